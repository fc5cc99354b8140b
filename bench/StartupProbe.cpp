// Linked into the start-up programs: ends the process once the first top-level window is exposed
// and has painted its first frame, so that a whole run measures start-up to the first shown
// window and no more.
// Qt runs the function below as the application object is made, before any window exists.
#include <QCoreApplication>
#include <QEvent>
#include <QWindow>

#include <cstdlib>

namespace {

class FirstExposure : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Expose) {
            const auto* window = qobject_cast<QWindow*>(watched);
            // Queued, so that the window first handles the event and paints its first frame.
            if (window && window->isTopLevel() && window->isExposed())
                QMetaObject::invokeMethod(
                    this, [] { std::_Exit(0); }, Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }
};

void InstallProbe()
{
    QCoreApplication::instance()->installEventFilter(new FirstExposure(QCoreApplication::instance()));
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallProbe)

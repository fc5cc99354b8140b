// The least a Qt Widgets program does to show a main window with text in it: the editor's
// start-up baseline. The text makes it load a font, as any window that says something must.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QMainWindow window;
    window.setCentralWidget(new QLabel(QStringLiteral("Tesslar")));
    window.show();
    return QApplication::exec();
}

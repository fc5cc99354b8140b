#include "StatusLine.h"

#include <QLabel>

#include <chrono>

#include "TrackDocument.h"
#include "UiTexts.h"
#include "Utf8.h"

namespace tesslar {

namespace {

QLabel* NewLabel(const char* name, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

}  // namespace

StatusLine::StatusLine(const TrackDocument& document, QWidget* parent)
    : QStatusBar(parent), document_(document), gameFolder_(NewLabel("StatusGameFolder", this)),
      disk_(NewLabel("StatusDisk", this)), passing_(NewLabel("StatusMessage", this))
{
    setObjectName(QStringLiteral("StatusBar1"));
    addWidget(gameFolder_, 1);
    addPermanentWidget(disk_);
    addPermanentWidget(passing_);
    disk_->hide();
    passing_->hide();
    passingTimer_.setSingleShot(true);
    passingTimer_.setInterval(std::chrono::seconds(5));
    connect(&passingTimer_, &QTimer::timeout, passing_, &QLabel::hide);
    document_.AddObserver(*this);
}

StatusLine::~StatusLine()
{
    document_.RemoveObserver(*this);
}

void StatusLine::SetGameFolder(const QString& folder)
{
    gameFolder_->setText(folder);
}

QString StatusLine::GameFolder() const
{
    return gameFolder_->text();
}

void StatusLine::ShowPassing(const QString& message)
{
    passing_->setText(message);
    passing_->show();
    passingTimer_.start();
}

void StatusLine::EditStateChanged()
{
    const EditState& state = document_.Edit();
    const QString file = FromUtf8(state.fileName);
    switch (state.disk) {
    case DiskState::AsRead:
        disk_->hide();
        return;
    case DiskState::Changed:
        disk_->setText(uitexts::ChangedOnDiskNotice(file));
        break;
    case DiskState::Removed:
        disk_->setText(uitexts::RemovedFromDiskNotice(file));
        break;
    }
    disk_->show();
}

}  // namespace tesslar

#include "moc_StatusLine.cpp"

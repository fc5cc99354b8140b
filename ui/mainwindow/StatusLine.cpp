/*
 * Builds the main window's status bar from three elided, selectable labels. The game folder fills
 * the stretching left part, while the disk notice and the passing message sit on the permanent
 * right side and stay hidden until needed. The folder label follows the game-folder observer, and
 * the disk notice follows the document's edit state. ShowPassing shows a message that a
 * single-shot timer hides again.
 */
#include "StatusLine.h"

#include <chrono>

#include "ElidedLabel.h"
#include "FileWatch.h"
#include "TrackDocument.h"
#include "UiTexts.h"
#include "Utf8.h"

namespace tesslar {

namespace {

ElidedLabel* NewLabel(const char* name, Qt::TextElideMode mode, QWidget* parent)
{
    auto* label = new ElidedLabel(mode, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

// Gone::File leaves the switch and yields the file's own notice, while a folder that has gone is
// named in place of the file.
QString GoneNotice(Gone gone, const QString& file)
{
    switch (gone) {
    case Gone::GameFolder:
        return uitexts::GameFolderGoneNotice();
    case Gone::CopsFolder:
        return uitexts::CopsFolderGoneNotice();
    case Gone::File:
        break;
    }
    return uitexts::RemovedFromDiskNotice(file);
}

}  // namespace

// A long game folder keeps both its start and its own name at its end.
StatusLine::StatusLine(const TrackDocument& document, const GameDirState& gameDir, QWidget* parent)
    : QStatusBar(parent), document_(document), gameDir_(gameDir),
      gameFolder_(NewLabel("StatusGameFolder", Qt::ElideMiddle, this)),
      disk_(NewLabel("StatusDisk", Qt::ElideRight, this)), passing_(NewLabel("StatusMessage", Qt::ElideRight, this))
{
    setObjectName(QStringLiteral("StatusBar1"));
    addWidget(gameFolder_, 1);
    addPermanentWidget(disk_);
    addPermanentWidget(passing_);
    disk_->hide();
    passing_->hide();
    // Each ShowPassing restarts the single-shot timer, so the label hides five seconds after the
    // latest message, whatever came before.
    passingTimer_.setSingleShot(true);
    passingTimer_.setInterval(std::chrono::seconds(5));
    connect(&passingTimer_, &QTimer::timeout, passing_, &QLabel::hide);
    observing_ = document_.Observe(*this);
    observingGameDir_ = gameDir_.Observe(*this);
    // Shows the current folder at once, without waiting for a change to be reported.
    GameDirChanged();
}

void StatusLine::GameDirChanged()
{
    gameFolder_->SetWholeText(FromUtf8(gameDir_.GameDir()));
}

void StatusLine::ShowPassing(const QString& message)
{
    passing_->SetWholeText(message);
    passing_->show();
    passingTimer_.start();
}

void StatusLine::EditStateChanged()
{
    ShowDiskState();
}

void StatusLine::ShowDiskState()
{
    const EditState& state = document_.Edit();
    const QString file = FromUtf8(state.fileName);
    // AsRead hides the notice and returns before show(); the other states set a text and fall
    // through to show().
    switch (state.disk) {
    case DiskState::AsRead:
        disk_->hide();
        return;
    case DiskState::Changed:
        disk_->SetWholeText(uitexts::ChangedOnDiskNotice(file));
        break;
    case DiskState::Removed:
        // What is gone is worked out from the track's path each time the notice is shown.
        disk_->SetWholeText(GoneNotice(WhatIsGone(document_.Track().path), file));
        break;
    }
    disk_->show();
}

}  // namespace tesslar

#include "moc_StatusLine.cpp"

// The main window's event handlers: each runs one command inside the error guard.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScopeGuard>
#include <QStandardPaths>

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "ErrorGuard.h"
#include "FileNames.h"
#include "SlotTree.h"
#include "TrackListBox.h"
#include "TrackStrip.h"
#include "UiTexts.h"
#include "Unit1.h"
#include "UnitAbout.h"
#include "UnitVersions.h"
#include "Utf8.h"

namespace {

// What Cut or Copy gave; nothing, while no track is shown, leaves the clipboard as it was.
void ToClipboard(const std::string& layout)
{
    if (!layout.empty())
        QGuiApplication::clipboard()->setText(tesslar::FromUtf8(layout));
}

}  // namespace

template <typename Command>
void TFormTesslar::guarded(Command&& command)
{
    tesslar::RunGuarded(this, std::forward<Command>(command));
}

bool TFormTesslar::event(QEvent* event)
{
    // The status bar shows GameDir and nothing else: menu status tips would wipe it.
    if (event->type() == QEvent::StatusTip)
        return true;
    if (event->type() == QEvent::WindowActivate)
        FormActivate();
    return QMainWindow::event(event);
}

bool TFormTesslar::eventFilter(QObject* watched, QEvent* event)
{
    // The menu's shortcuts win over the track list's edit field, but for Ctrl+X on selected text,
    // which cuts it there as in every field; elsewhere Ctrl+X exits.
    if (watched == comboBox1_ && event->type() == QEvent::ShortcutOverride) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const QKeySequence pressed(key->keyCombination());
        const QList<QAction*> actions = menuBar()->findChildren<QAction*>();
        const bool cuts = key->matches(QKeySequence::Cut) && comboBox1_->lineEdit()->hasSelectedText();
        if (!cuts &&
            std::any_of(actions.begin(), actions.end(), [&](const QAction* a) { return a->shortcut() == pressed; }))
            return true;
    }
    if (watched == label2_ && event->type() == QEvent::MouseButtonRelease)
        Label2Click();
    // With Shift or Ctrl the second click of a pair changes the selection again, as in the strip.
    else if (treeView1_ && watched == treeView1_->viewport() && event->type() == QEvent::MouseButtonDblClick &&
             !(static_cast<QMouseEvent*>(event)->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier)))
        treeView1DoubleClicked(static_cast<QMouseEvent*>(event)->position().toPoint());
    else if ((watched == treeView1_ || watched == trackStrip1_) && event->type() == QEvent::KeyPress &&
             slotKeyPress(static_cast<QKeyEvent*>(event)))
        return true;
    return QMainWindow::eventFilter(watched, event);
}

void TFormTesslar::treeView1DoubleClicked(QPoint at)
{
    // On the selected slot's position it opens the field; anywhere else it cycles, as it always has.
    if (treeView1_->OnSelectedPosition(at))
        TreeView1EditPosition();
    else
        TreeView1DblClick();
}

bool TFormTesslar::slotKeyPress(const QKeyEvent* event)
{
    // Only on a slot, and without Ctrl or Alt, so that the menu's shortcuts and the tree's own
    // search by typing stay as they are.
    if (!document_.Selected() || (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        return false;
    using Handler = void (TFormTesslar::*)();
    static const std::pair<int, Handler> keys[] = {
        {Qt::Key_0, &TFormTesslar::SpeedButton4Click},
        {Qt::Key_1, &TFormTesslar::SpeedButton1Click},
        {Qt::Key_2, &TFormTesslar::SpeedButton2Click},
        {Qt::Key_3, &TFormTesslar::SpeedButton3Click},
        {Qt::Key_4, &TFormTesslar::SpeedButton7Click},
        {Qt::Key_5, &TFormTesslar::SpeedButton5Click},
        {Qt::Key_6, &TFormTesslar::SpeedButton6Click},
        {Qt::Key_Plus, &TFormTesslar::SpeedButton8Click},
        {Qt::Key_Minus, &TFormTesslar::SpeedButton9Click},
        {Qt::Key_Space, &TFormTesslar::TreeView1DblClick},
        // The + key unshifted, where + needs Shift.
        {Qt::Key_Equal, &TFormTesslar::SpeedButton8Click},
        {Qt::Key_Return, &TFormTesslar::TreeView1EditPosition},
        {Qt::Key_Enter, &TFormTesslar::TreeView1EditPosition},
        {Qt::Key_F2, &TFormTesslar::TreeView1EditPosition},
    };
    for (const auto& [key, handler] : keys) {
        if (event->key() == key) {
            (this->*handler)();
            return true;
        }
    }
    return false;
}

void TFormTesslar::closeEvent(QCloseEvent* event)
{
    bool mayClose = false;
    guarded([this, &mayClose] { mayClose = commands_.MayExit(); });
    if (mayClose)
        event->accept();
    else
        event->ignore();
}

QMenu* TFormTesslar::createPopupMenu()
{
    // No menu for hiding the bars: nothing would bring them back.
    return nullptr;
}

void TFormTesslar::FormCreate()
{
    gameDir_.LoadGameDir();
}

void TFormTesslar::FormActivate()
{
    FileMayHaveChanged();
}

void TFormTesslar::FileMayHaveChanged()
{
    // Not while a question or dialog is up: the command that asked is still at work. The window
    // is activated again when it closes, and looks then.
    if (QApplication::activeModalWidget())
        return;
    guarded([this] { commands_.CheckFileOnDisk(); });
}

void TFormTesslar::ComboBox1Change(int selectedIndex)
{
    guarded([this, selectedIndex] { commands_.ChooseTrack(selectedIndex); });
}

bool TFormTesslar::takeCommandFocus()
{
    return trackStrip1_->hasFocus() || treeView1_->TakeFocus();
}

void TFormTesslar::TreeView1DblClick()
{
    guarded([this] {
        if (takeCommandFocus())
            commands_.Cycle();
    });
}

void TFormTesslar::TreeView1EditPosition()
{
    guarded([this] {
        if (takeCommandFocus())
            treeView1_->EditPosition();
    });
}

bool TFormTesslar::TreeView1PositionTyped(std::size_t slot, const std::string& typed)
{
    // After an error the guard has told, the field says nothing more.
    bool taken = true;
    guarded([this, slot, &typed, &taken] { taken = commands_.SetPosition(slot, typed); });
    return taken;
}

void TFormTesslar::TrackStrip1Dragged(tesslar::NudgeDirection direction)
{
    nudge(direction);
}

void TFormTesslar::TrackStrip1DragStarted()
{
    dragRun_.emplace(document_.HoldRun());
}

// A drag let go is one step of Undo; the next drag is another.
void TFormTesslar::TrackStrip1DragEnded()
{
    dragRun_.reset();
}

void TFormTesslar::putIn(std::optional<tesslar::CopKind> kind)
{
    guarded([this, kind] {
        const std::vector<std::size_t> slots = document_.Selection();
        if (takeCommandFocus())
            commands_.ApplyKind(slots, kind);
    });
}

// The slot is taken only once a view holds the focus: the tree taking it may have changed the selection.
void TFormTesslar::nudge(tesslar::NudgeDirection direction)
{
    guarded([this, direction] {
        if (takeCommandFocus())
            commands_.NudgeSlot(direction);
    });
}

void TFormTesslar::SpeedButton4Click()
{
    putIn(std::nullopt);
}

void TFormTesslar::SpeedButton1Click()
{
    putIn(tesslar::CopKind::BlackAndWhite);
}

void TFormTesslar::SpeedButton2Click()
{
    putIn(tesslar::CopKind::Blue);
}

void TFormTesslar::SpeedButton3Click()
{
    putIn(tesslar::CopKind::Green);
}

void TFormTesslar::SpeedButton7Click()
{
    putIn(tesslar::CopKind::LightBlue);
}

void TFormTesslar::SpeedButton5Click()
{
    putIn(tesslar::CopKind::Red);
}

void TFormTesslar::SpeedButton6Click()
{
    putIn(tesslar::CopKind::Yellow);
}

void TFormTesslar::SpeedButton8Click()
{
    nudge(tesslar::NudgeDirection::Up);
}

void TFormTesslar::SpeedButton9Click()
{
    nudge(tesslar::NudgeDirection::Down);
}

void TFormTesslar::Save1Click()
{
    // A position typed but not yet entered is saved too: leaving its field takes it, as a click
    // on Save would.
    const QWidget* focus = QApplication::focusWidget();
    if (focus && focus != treeView1_ && treeView1_->isAncestorOf(focus))
        treeView1_->setFocus();
    guarded([this] { commands_.Save(); });
}

void TFormTesslar::Reset1Click()
{
    guarded([this] { commands_.Reset(); });
}

void TFormTesslar::Exit1Click()
{
    // At once once nothing unsaved stands in the way: no close events, no clean-up.
    guarded([this] {
        if (commands_.MayExit())
            std::_Exit(0);
    });
}

void TFormTesslar::SaveCopyAs1Click()
{
    guarded([this] {
        // Copies go where the last one went in this run, else among the user's documents, never
        // into the game folder unasked.
        const QString folder =
            copyFolder_.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) : copyFolder_;
        QFileDialog dialog(this, QStringLiteral("Save Copy As"), folder, tesslar::uitexts::CopFileFilter());
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        // Without its suffix a copy would be hidden from Load From File's filter.
        dialog.setDefaultSuffix(QStringLiteral("cop"));
        dialog.selectFile(QString::fromStdString(tesslar::FileNameOf(document_.Track().path)));
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return;
        const QString path = dialog.selectedFiles().constFirst();
        copyFolder_ = QFileInfo(path).path();
        commands_.SaveCopyAs(path.toStdString());
    });
}

void TFormTesslar::LoadFromFile1Click()
{
    guarded([this] {
        const QString path = QFileDialog::getOpenFileName(this, QStringLiteral("Load From File"), lastFolder_,
                                                          tesslar::uitexts::CopFileFilter());
        if (path.isEmpty())
            return;
        lastFolder_ = QFileInfo(path).path();
        commands_.LoadFromFile(path.toStdString());
    });
}

void TFormTesslar::Versions1Click()
{
    guarded([this] {
        if (!document_.IsLoaded())
            return;
        const tesslar::TrackState& track = document_.Track();
        const std::vector<VersionRow> rows = VersionRows(track, versions_.List(track.path));
        const QString folder = QString::fromStdString(versions_.FolderOf(track.path));
        TFormVersions* dialog = madeOnFirstUse(formVersions_);
        dialog->KeepClearOf(trackStrip1_);
        // The chosen version's cops show on the strip for as long as the dialog is open.
        const QMetaObject::Connection ghosts =
            connect(dialog, &TFormVersions::GhostsChanged, trackStrip1_, &tesslar::TrackStrip::SetGhosts);
        const std::optional<std::string> chosen = [&] {
            const auto noGhosts = qScopeGuard([&] {
                disconnect(ghosts);
                trackStrip1_->SetGhosts({});
            });
            return dialog->Choose(rows, folder);
        }();
        if (chosen)
            commands_.RestoreVersion(*chosen);
    });
}

void TFormTesslar::BitBtnSaveClick()
{
    Save1Click();
}

void TFormTesslar::BitBtnResetClick()
{
    Reset1Click();
}

void TFormTesslar::BitBtnExitClick()
{
    Exit1Click();
}

void TFormTesslar::SetDir1Click()
{
    guarded([this] { commands_.SetDir(); });
}

void TFormTesslar::Undo1Click()
{
    guarded([this] { commands_.Undo(); });
}

void TFormTesslar::Cut1Click()
{
    guarded([this] { ToClipboard(commands_.Cut()); });
}

void TFormTesslar::Copy1Click()
{
    guarded([this] { ToClipboard(commands_.Copy()); });
}

void TFormTesslar::Paste1Click()
{
    guarded([this] { commands_.Paste(QGuiApplication::clipboard()->text().toStdString()); });
}

void TFormTesslar::Redo1Click()
{
    guarded([this] { commands_.Redo(); });
}

void TFormTesslar::About1Click()
{
    guarded([this] { madeOnFirstUse(formAbout_)->exec(); });
    label2Band_->setVisible(true);
}

void TFormTesslar::Label2Click()
{
    label2Band_->setVisible(false);
}

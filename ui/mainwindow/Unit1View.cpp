// The main window's side of CommandView (what the commands ask and tell the user), and what it
// draws itself of the document: the caption, the Edit menu, the buttons and the track list.
#include <QAbstractButton>
#include <QAction>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>

#include <algorithm>

#include "StatusLine.h"
#include "TrackListBox.h"
#include "UiTexts.h"
#include "Unit1.h"
#include "Unit2.h"
#include "Utf8.h"

using namespace tesslar;

// Turns the commands' questions and notices into modal Qt message boxes and the game-folder
// dialog, and maps the clicked buttons back to the command layer's answer types. Document
// notifications arrive through the observer methods. Track changes and kept tracks both redraw the
// track list from the document's track index. An edit-state change redraws the caption, the
// modified mark, the tooltips and the enabled state of the edit controls and Edit menu actions,
// all from the document's current edit state alone.
bool TFormTesslar::AskYesNo(const std::string& text, const std::optional<std::string>& caption)
{
    // Without a caption the application's display name becomes the title.
    const QString title = caption ? FromUtf8(*caption) : QGuiApplication::applicationDisplayName();
    QMessageBox box(QMessageBox::NoIcon, title, FromUtf8(text), QMessageBox::Yes | QMessageBox::No, this);
    // Yes is the default, so Enter answers yes.
    box.setDefaultButton(QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes;
}

void TFormTesslar::ShowMessage(const std::string& text, const std::string& caption, const std::string& details)
{
    QMessageBox box(QMessageBox::NoIcon, FromUtf8(caption), FromUtf8(text), QMessageBox::Ok, this);
    // The details show as the smaller text under the main one.
    box.setInformativeText(FromUtf8(details));
    box.exec();
}

SaveAnswer TFormTesslar::AskSaveChanges(const std::string& text, const std::string& caption)
{
    QMessageBox box(QMessageBox::Question, FromUtf8(caption), FromUtf8(text),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
    box.setDefaultButton(QMessageBox::Save);
    switch (box.exec()) {
    case QMessageBox::Save:
        return SaveAnswer::Save;
    case QMessageBox::Discard:
        return SaveAnswer::Discard;
    // Any other result, such as Cancel or Escape, counts as Cancel.
    default:
        return SaveAnswer::Cancel;
    }
}

OverwriteAnswer TFormTesslar::AskOverwrite(const std::string& text, const std::string& caption)
{
    QMessageBox box(QMessageBox::Warning, FromUtf8(caption), FromUtf8(text), QMessageBox::Cancel, this);
    // Button labels stay English in every language, as the given ones are.
    QPushButton* overwrite = box.addButton(QStringLiteral("Overwrite"), QMessageBox::DestructiveRole);
    QPushButton* reload = box.addButton(QStringLiteral("Reload"), QMessageBox::AcceptRole);
    overwrite->setObjectName(QStringLiteral("ButtonOverwrite"));
    reload->setObjectName(QStringLiteral("ButtonReload"));
    // Cancel is the default, so Enter neither overwrites nor reloads.
    box.setDefaultButton(QMessageBox::Cancel);
    box.exec();
    // The added buttons are told apart by pointer, since exec's return says nothing useful for
    // them.
    if (box.clickedButton() == overwrite)
        return OverwriteAnswer::Overwrite;
    if (box.clickedButton() == reload)
        return OverwriteAnswer::Reload;
    return OverwriteAnswer::Cancel;
}

std::optional<std::string> TFormTesslar::ChooseGameFolder(const std::optional<std::string>& start)
{
    TFormSetDir* dialog = FormSetDir();
    // Without a start, the dialog keeps whatever folder it held from an earlier opening, as it
    // lives as long as the window.
    if (start)
        dialog->SelectedDir = FromUtf8(*start);
    if (dialog->exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog->SelectedDir.toStdString();
}

void TFormTesslar::ShowPassingMessage(const std::string& text)
{
    statusBar1_->ShowPassing(FromUtf8(text));
}

void TFormTesslar::TrackChanged()
{
    showDocumentTrack();
}

void TFormTesslar::TrackKept()
{
    showDocumentTrack();
}

void TFormTesslar::showDocumentTrack()
{
    // With no track index, -1 goes to the list.
    comboBox1_->Show(document_.TrackIndex().value_or(-1));
}

void TFormTesslar::EditStateChanged()
{
    const EditState& state = document_.Edit();
    const QString name = FromUtf8(state.trackName);
    // Read-only wins over write-protected; with neither, the caption carries no track name.
    setWindowTitle(state.readOnly         ? uitexts::ReadOnlyCaption(name)
                   : state.writeProtected ? uitexts::WriteProtectedCaption(name)
                                          : uitexts::MainCaption());
    setWindowModified(state.modified);
    for (const auto& [button, tip] : editButtons_) {
        button->setEnabled(!state.readOnly);
        button->setToolTip(state.readOnly ? uitexts::ReadOnlyTip(name) : tip);
    }
    // A track counts as shown when its name is not empty.
    const bool shown = !state.trackName.empty();
    // Until a track is shown the slot buttons have no slot to act on.
    const auto edits = [this](const QAbstractButton* button) {
        return std::ranges::any_of(editButtons_, [button](const auto& edit) { return edit.first == button; });
    };
    for (QAbstractButton* button : slotButtons_)
        button->setEnabled(shown && !(state.readOnly && edits(button)));
    // Save hangs on read-only alone, not on a track being shown.
    save1_->setEnabled(!state.readOnly);
    saveCopyAs1_->setEnabled(shown);
    versions1_->setEnabled(shown && !state.readOnly);
    loadFromFile1_->setEnabled(shown && !state.readOnly);
    copy1_->setEnabled(shown);
    cut1_->setEnabled(shown && !state.readOnly);
    paste1_->setEnabled(shown && !state.readOnly);
    undo1_->setEnabled(state.undo.has_value());
    // With no undo step the caption gets an empty name.
    undo1_->setText(uitexts::UndoCaption(FromUtf8(state.undo.value_or(std::string()))));
    redo1_->setEnabled(state.redo.has_value());
    redo1_->setText(uitexts::RedoCaption(FromUtf8(state.redo.value_or(std::string()))));
}

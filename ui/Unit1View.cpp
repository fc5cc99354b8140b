// The main window's side of CommandView: what the commands see of the windows.
#include <QAbstractButton>
#include <QAction>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTreeWidget>

#include "Pictures.h"
#include "TrackListBox.h"
#include "UiTexts.h"
#include "Unit1.h"
#include "Unit2.h"

using namespace tesslar;

namespace {

// Converts with the string's explicit length, so text holding zero bytes is kept whole rather than
// cut at the first one.
QString fromUtf8(const std::string& text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

bool TFormTesslar::AskYesNo(const std::string& text, const std::optional<std::string>& caption)
{
    // Without a caption the box takes the application's display name as its title.
    const QString title = caption ? fromUtf8(*caption) : QGuiApplication::applicationDisplayName();
    QMessageBox box(QMessageBox::NoIcon, title, fromUtf8(text), QMessageBox::Yes | QMessageBox::No, this);
    // Yes is the default, so Enter answers yes.
    box.setDefaultButton(QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes;
}

void TFormTesslar::ShowMessage(const std::string& text, const std::string& caption, const std::string& details)
{
    QMessageBox box(QMessageBox::NoIcon, fromUtf8(caption), fromUtf8(text), QMessageBox::Ok, this);
    box.setDetailedText(fromUtf8(details));
    box.exec();
}

SaveAnswer TFormTesslar::AskSaveChanges(const std::string& text, const std::string& caption)
{
    QMessageBox box(QMessageBox::Question, fromUtf8(caption), fromUtf8(text),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
    // Save is the default; any other result, such as closing the box, falls to Cancel below.
    box.setDefaultButton(QMessageBox::Save);
    switch (box.exec()) {
    case QMessageBox::Save:
        return SaveAnswer::Save;
    case QMessageBox::Discard:
        return SaveAnswer::Discard;
    default:
        return SaveAnswer::Cancel;
    }
}

std::string TFormTesslar::DirDialogSelectedDir() const
{
    // The dialog keeps SelectedDir between uses; toStdString gives it back as UTF-8.
    return formSetDir_->SelectedDir.toStdString();
}

void TFormTesslar::SetDirDialogSelectedDir(const std::string& dir)
{
    formSetDir_->SelectedDir = fromUtf8(dir);
}

bool TFormTesslar::ExecDirDialog()
{
    // Modal; true only when the dialog was accepted by its Set button.
    return formSetDir_->exec() == QDialog::Accepted;
}

void TFormTesslar::SetStatusText(const std::string& text)
{
    statusBar()->showMessage(fromUtf8(text));
}

void TFormTesslar::TreeClear()
{
    treeView1_->clear();
}

void TFormTesslar::TreeAddRoot(const std::string& text)
{
    setImage(new QTreeWidgetItem(treeView1_, QStringList(fromUtf8(text))), TrackImage);
}

void TFormTesslar::TreeAddChild(const std::string& text)
{
    // A child goes under the first top-level item; with no root yet it becomes a top-level item
    // itself.
    if (QTreeWidgetItem* root = treeView1_->topLevelItem(0))
        new QTreeWidgetItem(root, QStringList(fromUtf8(text)));
    else
        new QTreeWidgetItem(treeView1_, QStringList(fromUtf8(text)));
}

void TFormTesslar::TreeExpandRoot()
{
    if (QTreeWidgetItem* root = treeView1_->topLevelItem(0))
        root->setExpanded(true);
}

bool TFormTesslar::TreeIsEmpty() const
{
    return treeView1_->topLevelItemCount() == 0;
}

TreeNode TFormTesslar::TreeSelected() const
{
    const QList<QTreeWidgetItem*> selected = treeView1_->selectedItems();
    if (selected.isEmpty())
        return TreeNode::None();
    QTreeWidgetItem* node = selected.front();
    // A child is reported by its position under its parent; a top-level item other than the first
    // reports None.
    if (QTreeWidgetItem* parent = node->parent())
        return TreeNode::Child(parent->indexOfChild(node));
    return node == treeView1_->topLevelItem(0) ? TreeNode::Root() : TreeNode::None();
}

void TFormTesslar::TreeShowSlot(int child, const std::string& text, SlotContent content)
{
    QTreeWidgetItem* root = treeView1_->topLevelItem(0);
    QTreeWidgetItem* found = root ? root->child(child) : nullptr;
    // With no root or a child index out of range, nothing changes.
    if (!found)
        return;
    setImage(found, ImageIndexOf(content));
    found->setText(0, fromUtf8(text));
}

void TFormTesslar::TreeSelectChild(int child)
{
    QTreeWidgetItem* root = treeView1_->topLevelItem(0);
    if (QTreeWidgetItem* found = root ? root->child(child) : nullptr) {
        treeView1_->setCurrentItem(found);
        treeView1_->scrollToItem(found);
    }
}

void TFormTesslar::setImage(QTreeWidgetItem* node, int image)
{
    // The image index is kept under ImageIndexRole beside the icon so it can be read back from the
    // item.
    node->setData(0, ImageIndexRole, image);
    // One icon serves as both the normal and the selected picture.
    node->setIcon(0, ImageListPicture(image));
}

void TFormTesslar::TreeSetFocus()
{
    treeView1_->setFocus(Qt::OtherFocusReason);
}

bool TFormTesslar::TreeHasFocus() const
{
    return treeView1_->hasFocus();
}

void TFormTesslar::TreeRepaint()
{
    // Repaints the tree's viewport only, leaving its items as they are.
    treeView1_->viewport()->update();
}

void TFormTesslar::InfoClear()
{
    memo1_->clear();
}

void TFormTesslar::InfoAppendLine(const std::string& line)
{
    memo1_->appendPlainText(fromUtf8(line));
}

int TFormTesslar::TrackListSelectedIndex() const
{
    // -1 from the first typed character until an item is chosen from the list again.
    return comboBox1_->SelectedIndex();
}

std::string TFormTesslar::TrackListText() const
{
    return comboBox1_->currentText().toStdString();
}

void TFormTesslar::TrackListShow(int index)
{
    comboBox1_->Show(index);
}

void TFormTesslar::ShowEditState(const EditState& state)
{
    const QString name = fromUtf8(state.trackName);
    setWindowTitle(state.readOnly ? uitexts::ReadOnlyCaption(name) : uitexts::MainCaption());
    setWindowModified(state.modified);
    // Read-only turns each edit control off and swaps its tooltip; the stored tip in editButtons_
    // comes back once the track is writable.
    for (const auto& [button, tip] : editButtons_) {
        button->setEnabled(!state.readOnly);
        button->setToolTip(state.readOnly ? uitexts::ReadOnlyTip(name) : tip);
    }
    save1_->setEnabled(!state.readOnly);
    undo1_->setEnabled(state.undo.has_value());
    // With no undo step the value is empty, so the item reads just "Undo".
    undo1_->setText(uitexts::UndoCaption(fromUtf8(state.undo.value_or(std::string()))));
    redo1_->setEnabled(state.redo.has_value());
    redo1_->setText(uitexts::RedoCaption(fromUtf8(state.redo.value_or(std::string()))));
}

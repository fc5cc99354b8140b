#include "Unit2.h"

#include <QComboBox>
#include <QDir>
#include <QFileSystemModel>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStorageInfo>
#include <QTimer>
#include <QTreeView>

#include <algorithm>
#include <vector>

#include "CommandError.h"
#include "DialogScale.h"
#include "ErrorGuard.h"
#include "Styling.h"
#include "UiTexts.h"

using tesslar::At96;

TFormSetDir::TFormSetDir(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormSetDir"));
    setWindowTitle(QStringLiteral("Set Dir"));
    setLayoutDirection(Qt::LeftToRight);
    // The size is given in 96-dpi units and scaled through At96, so the fixed dialog grows with
    // the screen's scale.
    setFixedSize(At96(406), At96(281));
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);
    createControls();
}

void TFormSetDir::createControls()
{
    auto* label1 = new QLabel(QStringLiteral("Укажите путь к директории с игрой"), this);
    label1->setObjectName(QStringLiteral("Label1"));
    label1->setGeometry(At96(39), At96(20), At96(346), label1->sizeHint().height());
    QFont italic = label1->font();
    italic.setItalic(true);
    label1->setFont(italic);
    tesslar::SetCaptionColour(label1, QPalette::WindowText, tesslar::Navy);

    model_ = new QFileSystemModel(this);
    // Folders only, with no files; Drives lets volume roots appear, and NoDotAndDotDot drops the
    // '.' and '..' entries.
    model_->setFilter(QDir::AllDirs | QDir::Drives | QDir::NoDotAndDotDot);
    model_->setReadOnly(true);
    directoryListBox1_ = new QTreeView(this);
    directoryListBox1_->setObjectName(QStringLiteral("DirectoryListBox1"));
    directoryListBox1_->setModel(model_);
    directoryListBox1_->setHeaderHidden(true);
    // Only the name column stays; the model's size, type and date columns are hidden.
    for (int column = 1; column < model_->columnCount(); ++column)
        directoryListBox1_->hideColumn(column);
    // A double-click opens the folder through DirectoryListBox1Open instead of just toggling its
    // branch.
    directoryListBox1_->setExpandsOnDoubleClick(false);
    directoryListBox1_->setIndentation(12);
    directoryListBox1_->setGeometry(At96(39), At96(49), At96(179), At96(120));
    directoryListBox1_->installEventFilter(this);
    connect(directoryListBox1_, &QTreeView::doubleClicked, this, &TFormSetDir::DirectoryListBox1Open);
    connect(model_, &QFileSystemModel::rowsInserted, this, [this](const QModelIndex& parent) {
        // hideOtherVolumes only hides the rows present when it runs, so rows the model adds later
        // under the view's root must be hidden again.
        if (parent == directoryListBox1_->rootIndex())
            hideOtherVolumes();
    });
    // Folders are listed and sorted in the background; keep the current one in sight meanwhile.
    auto* keepInSight = new QTimer(this);
    keepInSight->setSingleShot(true);
    // One shot of 50 ms, restarted by every batch, so the scroll happens once after a burst
    // settles: rows arriving at 0, 20 and 40 ms give one scroll at about 90 ms.
    keepInSight->setInterval(50);
    connect(keepInSight, &QTimer::timeout, this, [this] {
        directoryListBox1_->scrollTo(model_->index(currentFolder_), QAbstractItemView::PositionAtCenter);
    });
    connect(model_, &QFileSystemModel::rowsInserted, keepInSight, [this, keepInSight](const QModelIndex& parent) {
        // Only insertions under an ancestor of the current folder, judged by path prefix, can push
        // it out of sight.
        if (currentFolder_.startsWith(model_->filePath(parent)))
            keepInSight->start();
    });
    // Sorting rearranges rows without inserting any, so a layout change restarts the timer too.
    connect(model_, &QFileSystemModel::layoutChanged, keepInSight, qOverload<>(&QTimer::start));

    driveComboBox1_ = new QComboBox(this);
    driveComboBox1_->setObjectName(QStringLiteral("DriveComboBox1"));
    driveComboBox1_->setGeometry(At96(39), At96(177), At96(179),
                                 std::max(At96(22), driveComboBox1_->sizeHint().height()));
    connect(driveComboBox1_, &QComboBox::activated, this, &TFormSetDir::DriveComboBox1Change);

    label2_ = new QLabel(this);
    label2_->setObjectName(QStringLiteral("Label2"));
    tesslar::SetBold(label2_);
    label2_->setGeometry(At96(42), At96(218), At96(179), label2_->sizeHint().height());

    auto* button1 = new QPushButton(QStringLiteral("Set"), this);
    button1->setObjectName(QStringLiteral("Button1"));
    button1->setGeometry(At96(238), At96(129), At96(92), At96(31));
    auto* button2 = new QPushButton(QStringLiteral("Cancel"), this);
    button2->setObjectName(QStringLiteral("Button2"));
    button2->setGeometry(At96(238), At96(169), At96(92), At96(30));
    // Neither is a default button: Enter must not close the dialog.
    for (QPushButton* button : {button1, button2}) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }
    connect(button1, &QPushButton::clicked, this, &TFormSetDir::Button1Click);
    connect(button2, &QPushButton::clicked, this, &QDialog::reject);

    setTabOrder(directoryListBox1_, driveComboBox1_);
    setTabOrder(driveComboBox1_, button1);
    setTabOrder(button1, button2);
}

void TFormSetDir::fillDrives()
{
    // Filled once: later calls return at once, so volumes mounted after the first fill are not
    // listed.
    if (driveComboBox1_->count() > 0)
        return;
    std::vector<QStorageInfo> volumes;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        // Containers mount single files too; only folders can be browsed.
        if (volume.isValid() && volume.isReady() && QFileInfo(volume.rootPath()).isDir())
            volumes.push_back(volume);
    }
    // Sorted by root path so the box's order does not depend on the order the system reports
    // mounts.
    std::sort(volumes.begin(), volumes.end(),
              [](const QStorageInfo& a, const QStorageInfo& b) { return a.rootPath() < b.rootPath(); });
    for (const QStorageInfo& volume : volumes) {
        QString text = QDir::toNativeSeparators(volume.rootPath());
        if (!volume.name().isEmpty())
            text += QStringLiteral(" [%1]").arg(volume.name());
        // The shown text uses native separators and the volume's name, but the item data keeps the
        // '/' root path that showVolume finds with findData and DriveComboBox1Change opens.
        driveComboBox1_->addItem(text, volume.rootPath());
    }
}

QString TFormSetDir::CurrentFolder() const
{
    return QDir::toNativeSeparators(currentFolder_);
}

void TFormSetDir::OpenFolder(const QString& path)
{
    const QFileInfo info(path);
    // Checked before anything changes: an empty path, a non-folder or an unreadable folder throws
    // with the path in the message and leaves the shown folder as it was.
    if (path.isEmpty() || !info.isDir() || !QDir(info.absoluteFilePath()).isReadable())
        throw tesslar::CommandError(tesslar::uitexts::CannotOpenFolder(path).toStdString());

    // Listing volumes and folders is left until needed: it would slow every start-up.
    fillDrives();
    // Cleaning makes paths comparable with currentFolder_ and volumeRoot_: "/home/user/../user/"
    // becomes "/home/user".
    const QString folder = QDir::cleanPath(info.absoluteFilePath());
    QString root = QStorageInfo(folder).rootPath();
    // A folder with no volume root reported falls back to the file system's root.
    if (root.isEmpty())
        root = QDir::rootPath();
    // The model's root is reset only on a change of volume, so moving within one volume keeps what
    // it has already listed.
    if (root != volumeRoot_)
        showVolume(root);
    currentFolder_ = folder;

    const QModelIndex index = model_->index(folder);
    // Walks from the folder up through each ancestor, opening the whole chain down to it.
    for (QModelIndex opened = index; opened.isValid(); opened = opened.parent())
        directoryListBox1_->expand(opened);
    directoryListBox1_->setCurrentIndex(index);
    directoryListBox1_->scrollTo(index, QAbstractItemView::PositionAtCenter);
    updatePathLabel();
}

void TFormSetDir::showVolume(const QString& rootPath)
{
    volumeRoot_ = rootPath;
    model_->setRootPath(rootPath);
    // The view's root is the volume's parent, so the volume itself shows as the top folder.
    directoryListBox1_->setRootIndex(model_->index(rootPath).parent());
    // Rows already listed beside the volume are hidden now; later ones are caught by the
    // rowsInserted handler.
    hideOtherVolumes();
    const int drive = driveComboBox1_->findData(rootPath);
    // findData gives -1 for a volume missing from the box, and the box is then left as it was.
    if (drive >= 0)
        driveComboBox1_->setCurrentIndex(drive);
}

void TFormSetDir::hideOtherVolumes()
{
    const QModelIndex parent = directoryListBox1_->rootIndex();
    const QString root = QDir::cleanPath(volumeRoot_);
    for (int row = 0; row < model_->rowCount(parent); ++row) {
        const QString path = QDir::cleanPath(model_->filePath(model_->index(row, 0, parent)));
        // Paths are compared after cleaning, so only the row for this volume's root stays visible
        // among its siblings.
        directoryListBox1_->setRowHidden(row, parent, path != root);
    }
}

void TFormSetDir::updatePathLabel()
{
    const QString path = CurrentFolder();
    // Elided in the middle to the tree's width so both ends of a long path show; the full path
    // goes in the tooltip.
    label2_->setText(label2_->fontMetrics().elidedText(path, Qt::ElideMiddle, directoryListBox1_->width()));
    label2_->setToolTip(path);
}

void TFormSetDir::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Without a folder to go to, the list starts at the working folder: on the first showing
    // only, so a working folder that cannot be entered does not raise its error every time.
    if (!shownBefore_ && SelectedDir.isEmpty() && currentFolder_.isEmpty())
        tesslar::RunGuarded(this, [this] { OpenFolder(QDir::currentPath()); });
    shownBefore_ = true;
    // Once the dialog is up, so an error box can stand over it.
    QTimer::singleShot(0, this, [this] {
        // The dialog may have closed before this ran; then nothing is opened.
        if (isVisible())
            tesslar::RunGuarded(this, [this] { FormActivate(); });
    });
}

void TFormSetDir::keyPressEvent(QKeyEvent* event)
{
    // Enter and Esc do not close this dialog; only its buttons and the close box do.
    switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Accepting stops the event here, so QDialog never handles Esc as reject or Enter as the
        // default button.
        event->accept();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

bool TFormSetDir::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == directoryListBox1_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Enter in the tree opens its current folder, as a double-click does, and is swallowed
        // before reaching keyPressEvent.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            DirectoryListBox1Open(directoryListBox1_->currentIndex());
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TFormSetDir::FormActivate()
{
    // Nothing to do without a chosen folder or when it is already shown; the comparison is in
    // cleaned '/' form, so "C:\Games\" matches "C:/Games".
    if (SelectedDir.isEmpty() || QDir::cleanPath(QDir::fromNativeSeparators(SelectedDir)) == currentFolder_)
        return;
    OpenFolder(SelectedDir);
}

void TFormSetDir::DirectoryListBox1Open(const QModelIndex& index)
{
    if (!index.isValid())
        return;
    tesslar::RunGuarded(this, [this, &index] { OpenFolder(model_->filePath(index)); });
}

void TFormSetDir::DriveComboBox1Change(int index)
{
    // When opening the volume fails, the box goes back to the volume still shown so it does not
    // name one that is not open.
    if (!tesslar::RunGuarded(this, [this, index] { OpenFolder(driveComboBox1_->itemData(index).toString()); }))
        driveComboBox1_->setCurrentIndex(driveComboBox1_->findData(volumeRoot_));
}

void TFormSetDir::Button1Click()
{
    // Stored with native separators, as CurrentFolder gives it.
    SelectedDir = CurrentFolder();
    accept();
}

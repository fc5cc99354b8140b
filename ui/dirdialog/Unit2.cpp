#include "Unit2.h"

#include <QAbstractFileIconProvider>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QStorageInfo>
#include <QStyle>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

#include "CommandError.h"
#include "DialogScale.h"
#include "ErrorGuard.h"
#include "FolderList.h"
#include "FolderPaths.h"
#include "GamePlaces.h"
#include "Styling.h"
#include "UiTexts.h"

using tesslar::At96;

namespace {

// The first folder among what a file manager drops; empty when it drops no folder.
QString DroppedFolder(const QMimeData* data)
{
    for (const QUrl& url : data->urls()) {
        if (url.isLocalFile() && tesslar::CanEnter(url.toLocalFile()))
            return url.toLocalFile();
    }
    return {};
}

// Every entry of the list is a folder, so one picture serves them all. The default looks each
// entry up in the icon theme, on the user-interface thread too whenever a watched folder
// changes; in a busy folder that kept the dialog from answering keys.
class FolderIcons : public QAbstractFileIconProvider {
public:
    QIcon icon(IconType) const override { return folder_; }
    QIcon icon(const QFileInfo&) const override { return folder_; }

private:
    QIcon folder_ = QApplication::style()->standardIcon(QStyle::SP_DirIcon);
};

// Whether `place` ('/' separators) is `folder` or holds it.
bool Holds(const QString& place, const QString& folder)
{
    if (place.isEmpty())
        return false;
    return folder == place || folder.startsWith(place.endsWith(QLatin1Char('/')) ? place : place + QLatin1Char('/'));
}

}  // namespace

TFormSetDir::TFormSetDir(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormSetDir"));
    setWindowTitle(tr("Set Dir"));
    setLayoutDirection(Qt::LeftToRight);
    setAcceptDrops(true);
    createControls();
    // The given 406 x 281 left no room for the path field and the hint, and little for a Wine
    // prefix's depth of folders: the list gets the room beyond them.
    resize(QSize(500, 420).boundedTo(screen()->availableGeometry().size()));
}

TFormSetDir::~TFormSetDir()
{
    // The model's reader thread asks for folder pictures until the model is gone.
    delete model_;
}

void TFormSetDir::createControls()
{
    auto* label1 = new QLabel(tr("Specify the path to the game directory"), this);
    label1->setObjectName(QStringLiteral("Label1"));
    QFont italic = label1->font();
    italic.setItalic(true);
    label1->setFont(italic);
    tesslar::SetCaptionColour(label1, QPalette::WindowText, tesslar::colours::Navy);

    pathEdit_ = new QLineEdit(this);
    pathEdit_->setObjectName(QStringLiteral("pathEdit"));
    pathEdit_->setToolTip(tesslar::uitexts::PathFieldTip());
    // A folder dropped on the field opens, as anywhere on the dialog, instead of landing in it as text.
    pathEdit_->setAcceptDrops(false);
    connect(pathEdit_, &QLineEdit::returnPressed, this, &TFormSetDir::PathEditReturn);
    auto* toPathEdit = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_L), this);
    connect(toPathEdit, &QShortcut::activated, pathEdit_, [this] {
        pathEdit_->setFocus(Qt::ShortcutFocusReason);
        pathEdit_->selectAll();
    });

    createFolderList();

    driveComboBox1_ = new QComboBox(this);
    driveComboBox1_->setObjectName(QStringLiteral("DriveComboBox1"));
    driveComboBox1_->setMinimumHeight(At96(22));
    connect(driveComboBox1_, &QComboBox::activated, this, &TFormSetDir::DriveComboBox1Change);

    label2_ = new QLabel(this);
    label2_->setObjectName(QStringLiteral("Label2"));
    tesslar::SetBold(label2_);
    // Elided to the list's width, so a long path never widens the dialog.
    label2_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);

    copsHint_ = new QLabel(this);
    copsHint_->setObjectName(QStringLiteral("copsHint"));
    copsHint_->setWordWrap(true);

    auto* button1 = new QPushButton(tr("Set"), this);
    button1->setObjectName(QStringLiteral("Button1"));
    button1->setMinimumSize(At96(92), At96(31));
    button1->setToolTip(tesslar::uitexts::SetTip());
    auto* button2 = new QPushButton(tr("Cancel"), this);
    button2->setObjectName(QStringLiteral("Button2"));
    button2->setMinimumSize(At96(92), At96(30));
    // Neither is a default button: Enter must not close the dialog.
    for (QPushButton* button : {button1, button2}) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }
    connect(button1, &QPushButton::clicked, this, &TFormSetDir::Button1Click);
    connect(button2, &QPushButton::clicked, this, &QDialog::reject);

    // The given layout: the buttons beside the list's lower end, Cancel level with the volume box.
    auto* buttons = new QVBoxLayout;
    buttons->addStretch();
    buttons->addWidget(button1);
    buttons->addSpacing(At96(9));
    buttons->addWidget(button2);
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(At96(39), At96(20), At96(39), At96(20));
    layout->setHorizontalSpacing(At96(20));
    layout->addWidget(label1, 0, 0, 1, 2);
    layout->addWidget(pathEdit_, 1, 0, 1, 2);
    layout->addWidget(directoryListBox1_, 2, 0);
    layout->addLayout(buttons, 2, 1, 2, 1);
    layout->addWidget(driveComboBox1_, 3, 0);
    layout->addWidget(label2_, 4, 0);
    layout->addWidget(copsHint_, 5, 0, 1, 2);
    layout->setRowStretch(2, 1);
    layout->setColumnStretch(0, 1);

    setTabOrder(pathEdit_, directoryListBox1_);
    setTabOrder(directoryListBox1_, driveComboBox1_);
    setTabOrder(driveComboBox1_, button1);
    setTabOrder(button1, button2);
}

void TFormSetDir::createFolderList()
{
    model_ = new QFileSystemModel(this);
    folderIcons_ = std::make_unique<FolderIcons>();
    model_->setIconProvider(folderIcons_.get());
    // Hidden folders too: on Linux the game lives in Wine, Steam or Lutris prefixes below dot-folders.
    model_->setFilter(QDir::AllDirs | QDir::Hidden | QDir::Drives | QDir::NoDotAndDotDot);
    model_->setReadOnly(true);
    directoryListBox1_ = new FolderList(this, [this] { showWhatSetTakes(); });
    directoryListBox1_->setObjectName(QStringLiteral("DirectoryListBox1"));
    directoryListBox1_->setModel(model_);
    directoryListBox1_->setHeaderHidden(true);
    for (int column = 1; column < model_->columnCount(); ++column)
        directoryListBox1_->hideColumn(column);
    // Long folder names are shown whole, with a horizontal scroll bar, rather than cut.
    directoryListBox1_->header()->setStretchLastSection(false);
    directoryListBox1_->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    directoryListBox1_->setExpandsOnDoubleClick(false);
    directoryListBox1_->setIndentation(12);
    directoryListBox1_->setMinimumSize(At96(179), At96(120));
    directoryListBox1_->installEventFilter(this);
    connect(directoryListBox1_, &QTreeView::doubleClicked, this, &TFormSetDir::DirectoryListBox1Open);
    // A highlighted folder that vanishes is no longer what Set takes.
    connect(model_, &QFileSystemModel::rowsRemoved, this, &TFormSetDir::showWhatSetTakes);
    connect(model_, &QFileSystemModel::rowsInserted, this, [this](const QModelIndex& parent) {
        if (parent == directoryListBox1_->rootIndex())
            hideOtherVolumes();
    });
    // Folders are listed and sorted in the background; keep the current one in sight meanwhile.
    auto* keepInSight = new QTimer(this);
    keepInSight->setSingleShot(true);
    keepInSight->setInterval(50);
    connect(keepInSight, &QTimer::timeout, this, &TFormSetDir::keepOpenedFolderInSight);
    connect(model_, &QFileSystemModel::rowsInserted, keepInSight, [this, keepInSight](const QModelIndex& parent) {
        if (currentFolder_.startsWith(model_->filePath(parent)))
            keepInSight->start();
    });
    connect(model_, &QFileSystemModel::layoutChanged, keepInSight, qOverload<>(&QTimer::start));
}

// The machine's volumes, then the places where games live; listed afresh at every showing,
// as a disk may have been mounted or a game installed meanwhile.
void TFormSetDir::fillDrives()
{
    driveComboBox1_->clear();
    std::vector<QStorageInfo> volumes;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        // Containers mount single files too; only folders can be browsed.
        if (volume.isValid() && volume.isReady() && QFileInfo(volume.rootPath()).isDir())
            volumes.push_back(volume);
    }
    std::sort(volumes.begin(), volumes.end(),
              [](const QStorageInfo& a, const QStorageInfo& b) { return a.rootPath() < b.rootPath(); });
    for (const QStorageInfo& volume : volumes) {
        QString text = QDir::toNativeSeparators(volume.rootPath());
        if (!volume.name().isEmpty())
            text += QStringLiteral(" [%1]").arg(volume.name());
        driveComboBox1_->addItem(text, volume.rootPath());
    }

    const std::vector<tesslar::GamePlace> places = tesslar::FindGamePlaces(QDir::homePath());
    if (!places.empty())
        driveComboBox1_->insertSeparator(driveComboBox1_->count());
    for (const tesslar::GamePlace& place : places) {
        driveComboBox1_->addItem(tesslar::uitexts::GamePlaceText(place.kind, tesslar::TildePath(place.path)),
                                 place.path);
        driveComboBox1_->setItemData(driveComboBox1_->count() - 1, QDir::toNativeSeparators(place.path),
                                     Qt::ToolTipRole);
    }
    // The drop-down shows long entries whole, however narrow the box.
    driveComboBox1_->view()->setMinimumWidth(driveComboBox1_->view()->sizeHintForColumn(0));
}

QString TFormSetDir::CurrentFolder() const
{
    return QDir::toNativeSeparators(currentFolder_);
}

void TFormSetDir::OpenFolder(const QString& path)
{
    if (!tesslar::CanEnter(path))
        throw tesslar::CommandError(tesslar::uitexts::CannotOpenFolder(path).toStdString());

    const QString folder = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    QString root = QStorageInfo(folder).rootPath();
    if (root.isEmpty())
        root = QDir::rootPath();
    if (root != volumeRoot_)
        showVolume(root);
    currentFolder_ = folder;

    const QModelIndex index = model_->index(folder);
    for (QModelIndex opened = index; opened.isValid(); opened = opened.parent())
        directoryListBox1_->expand(opened);
    directoryListBox1_->ShowOpened(index);
    keepOpenedFolderInSight();
    showOpenedFolder();
}

void TFormSetDir::keepOpenedFolderInSight()
{
    directoryListBox1_->scrollTo(model_->index(currentFolder_), QAbstractItemView::PositionAtCenter);
    // Centring would scroll a wide column sideways, cutting off the start of every name.
    directoryListBox1_->horizontalScrollBar()->setValue(0);
}

void TFormSetDir::showVolume(const QString& rootPath)
{
    volumeRoot_ = rootPath;
    model_->setRootPath(rootPath);
    // The view's root is the volume's parent, so the volume itself shows as the top folder.
    directoryListBox1_->setRootIndex(model_->index(rootPath).parent());
    hideOtherVolumes();
}

void TFormSetDir::hideOtherVolumes()
{
    const QModelIndex parent = directoryListBox1_->rootIndex();
    const QString root = QDir::cleanPath(volumeRoot_);
    for (int row = 0; row < model_->rowCount(parent); ++row) {
        const QString path = QDir::cleanPath(model_->filePath(model_->index(row, 0, parent)));
        directoryListBox1_->setRowHidden(row, parent, path != root);
    }
}

// The path label and field, the volume box and the hint follow the opened folder.
void TFormSetDir::showOpenedFolder()
{
    const QString path = CurrentFolder();
    elidePathLabel();
    label2_->setToolTip(path);
    pathEdit_->setText(path);
    showPlaceOfOpenedFolder();
    showWhatSetTakes();
}

// Whether the opened folder holds the cops folder, or which game folder Set takes instead.
void TFormSetDir::showWhatSetTakes()
{
    const QString meant = tesslar::MeantGameFolder(currentFolder_, highlightedFolder());
    const bool elsewhere = meant != currentFolder_;
    const bool holdsCops = elsewhere || tesslar::HoldsCopsFolder(meant);
    if (elsewhere)
        copsHint_->setText(tesslar::uitexts::SetTakes(tesslar::TildePath(meant)));
    else
        copsHint_->setText(holdsCops ? tesslar::uitexts::HoldsCops() : tesslar::uitexts::NoCops());
    tesslar::SetCaptionColour(copsHint_, QPalette::WindowText,
                              holdsCops ? tesslar::colours::Green : tesslar::colours::Grey);
}

QString TFormSetDir::highlightedFolder() const
{
    const QModelIndex row = directoryListBox1_->Highlighted();
    return row.isValid() ? model_->filePath(row) : QString();
}

// The volume box shows the entry nearest the opened folder: a game place inside a volume wins.
void TFormSetDir::showPlaceOfOpenedFolder()
{
    int nearest = -1;
    qsizetype nearestLength = -1;
    for (int item = 0; item < driveComboBox1_->count(); ++item) {
        const QString place = driveComboBox1_->itemData(item).toString();
        if (Holds(place, currentFolder_) && place.size() > nearestLength) {
            nearest = item;
            nearestLength = place.size();
        }
    }
    driveComboBox1_->setCurrentIndex(nearest);
}

void TFormSetDir::elidePathLabel()
{
    label2_->setText(label2_->fontMetrics().elidedText(CurrentFolder(), Qt::ElideMiddle, directoryListBox1_->width()));
}

void TFormSetDir::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Restored from being minimised, the dialog stays where the user left it.
    if (event->spontaneous())
        return;
    tesslar::RunGuarded(this, [this] { FormActivate(); });
    directoryListBox1_->setFocus(Qt::OtherFocusReason);
}

void TFormSetDir::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    elidePathLabel();
}

void TFormSetDir::keyPressEvent(QKeyEvent* event)
{
    // Enter and Esc do not close this dialog; only its buttons and the close box do.
    switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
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
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            DirectoryListBox1Open(directoryListBox1_->currentIndex());
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TFormSetDir::dragEnterEvent(QDragEnterEvent* event)
{
    if (!DroppedFolder(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void TFormSetDir::dropEvent(QDropEvent* event)
{
    const QString folder = DroppedFolder(event->mimeData());
    if (folder.isEmpty())
        return;
    event->acceptProposedAction();
    tesslar::RunGuarded(this, [this, &folder] { OpenFolder(folder); });
}

void TFormSetDir::FormActivate()
{
    fillDrives();
    // Always an existing folder: one moved or deleted since it was chosen must not leave an
    // empty list, and Set an empty folder. An empty SelectedDir keeps the list where it is.
    const QString wanted = SelectedDir.isEmpty() ? currentFolder_ : SelectedDir;
    const QString folder = tesslar::NearestFolder(wanted);
    if (folder != currentFolder_)
        OpenFolder(folder);
    else
        showOpenedFolder();
}

void TFormSetDir::DirectoryListBox1Open(const QModelIndex& index)
{
    if (!index.isValid())
        return;
    tesslar::RunGuarded(this, [this, &index] { OpenFolder(model_->filePath(index)); });
}

void TFormSetDir::DriveComboBox1Change(int index)
{
    if (!tesslar::RunGuarded(this, [this, index] { OpenFolder(driveComboBox1_->itemData(index).toString()); }))
        showPlaceOfOpenedFolder();
}

void TFormSetDir::PathEditReturn()
{
    // On an error the typed text stays, for the user to mend.
    tesslar::RunGuarded(this, [this] { OpenFolder(tesslar::TypedFolder(pathEdit_->text(), currentFolder_)); });
}

void TFormSetDir::Button1Click()
{
    SelectedDir = QDir::toNativeSeparators(tesslar::MeantGameFolder(currentFolder_, highlightedFolder()));
    accept();
}

#include "moc_Unit2.cpp"

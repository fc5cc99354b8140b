/*
 * Builds and runs the Versions dialog: a single-selection tree of kept versions, a heading and
 * difference list for the chosen row, a read-only folder field with a copy button, and Restore and
 * Close buttons. Choose fills the tree through showRows, which keeps its own copy of the rows so
 * that an item's top-level index leads back to its VersionRow, then blocks in exec. Every
 * selection change runs showChosen, which updates the heading, the lines and Restore, and emits
 * the chosen row's ghosts or an empty list. showEvent moves the dialog off the widget given to
 * KeepClearOf when the two overlap.
 */
#include "UnitVersions.h"

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

#include "UiTexts.h"

TFormVersions::TFormVersions(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormVersions"));
    // Captions and labels stay English in every language, as the given ones are.
    setWindowTitle(QStringLiteral("Versions"));

    list_ = new QTreeWidget(this);
    list_->setObjectName(QStringLiteral("VersionList"));
    // The unnamed third column holds nothing but the original mark that showRows sets.
    list_->setHeaderLabels({QStringLiteral("Replaced"), QStringLiteral("Cops"), QString()});
    list_->setRootIsDecorated(false);
    // With single selection, Choose and showChosen only need to read the first selected item.
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    empty_ = new QLabel(tesslar::uitexts::NoVersionsKept(), this);
    empty_->setObjectName(QStringLiteral("NoVersions"));
    empty_->setWordWrap(true);
    heading_ = new QLabel(this);
    heading_->setObjectName(QStringLiteral("DifferenceHeading"));
    heading_->setWordWrap(true);
    differences_ = new QListWidget(this);
    differences_->setObjectName(QStringLiteral("DifferenceList"));
    differences_->setFocusPolicy(Qt::NoFocus);  // the arrows stay with the versions
    differences_->setSelectionMode(QAbstractItemView::NoSelection);

    folder_ = new QLineEdit(this);
    folder_->setObjectName(QStringLiteral("VersionsFolder"));
    folder_->setReadOnly(true);
    auto* copy = new QPushButton(QStringLiteral("Copy Path"), this);
    copy->setObjectName(QStringLiteral("ButtonCopyPath"));
    copy->setToolTip(tesslar::uitexts::CopyPathTip());
    connect(copy, &QPushButton::clicked, this, &TFormVersions::CopyPathClick);
    auto* folderRow = new QHBoxLayout;
    folderRow->addWidget(new QLabel(QStringLiteral("Kept in:"), this));
    folderRow->addWidget(folder_, 1);
    folderRow->addWidget(copy);

    auto* buttons = new QDialogButtonBox(this);
    restore_ = buttons->addButton(QStringLiteral("Restore"), QDialogButtonBox::AcceptRole);
    restore_->setObjectName(QStringLiteral("ButtonRestore"));
    restore_->setToolTip(tesslar::uitexts::RestoreTip());
    QPushButton* close = buttons->addButton(QDialogButtonBox::Close);
    close->setObjectName(QStringLiteral("ButtonClose"));
    // Restore has AcceptRole, so pressing it, like double-clicking a row, makes exec return
    // Accepted, which Choose reads as a restore.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(list_, &QTreeWidget::itemSelectionChanged, this, &TFormVersions::showChosen);
    connect(list_, &QTreeWidget::itemDoubleClicked, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(list_, 1);
    layout->addWidget(empty_);
    layout->addWidget(heading_);
    layout->addWidget(differences_, 1);
    layout->addLayout(folderRow);
    layout->addWidget(buttons);
    resize(520, 480);
}

std::optional<std::string> TFormVersions::Choose(const std::vector<VersionRow>& rows, const QString& folder)
{
    showRows(rows);
    folder_->setText(folder);
    if (exec() != QDialog::Accepted)
        return std::nullopt;
    const QList<QTreeWidgetItem*> selected = list_->selectedItems();
    // An accept with no row selected also gives nullopt.
    if (selected.isEmpty())
        return std::nullopt;
    // The item's top-level index is its row's index in rows_, because showRows adds exactly one
    // item per row, in order.
    return rows_[static_cast<std::size_t>(list_->indexOfTopLevelItem(selected.front()))].path;
}

void TFormVersions::showRows(const std::vector<VersionRow>& rows)
{
    // The copy lets showChosen and Choose index rows after the caller's vector is gone.
    rows_ = rows;
    list_->clear();
    for (const VersionRow& row : rows) {
        auto* item = new QTreeWidgetItem(list_);
        item->setText(0, row.when);
        item->setText(1, QString::number(row.cops));
        item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
        if (row.original)
            item->setText(2, tesslar::uitexts::GamesOriginal());
    }
    empty_->setVisible(rows.empty());
    // Selecting the first row at once leaves Restore ready; with no rows nothing is selected.
    if (!rows.empty())
        list_->setCurrentItem(list_->topLevelItem(0));
    // Called even with no rows so that Restore, the heading and the ghosts show that nothing is
    // chosen.
    showChosen();
    list_->setFocus();
}

void TFormVersions::showChosen()
{
    const QList<QTreeWidgetItem*> selected = list_->selectedItems();
    const VersionRow* row =
        selected.isEmpty() ? nullptr : &rows_[static_cast<std::size_t>(list_->indexOfTopLevelItem(selected.front()))];
    restore_->setEnabled(row != nullptr);
    heading_->setVisible(row != nullptr);
    // The list hides when no row is chosen and when the row has no lines, as for an unreadable
    // copy or one with the same cops.
    differences_->setVisible(row && !row->lines.isEmpty());
    differences_->clear();
    if (row) {
        heading_->setText(row->heading);
        differences_->addItems(row->lines);
    }
    // An empty vector tells the receiver to stop drawing ghosts.
    Q_EMIT GhostsChanged(row ? row->ghosts : std::vector<tesslar::GhostCop>());
}

void TFormVersions::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Nothing is moved unless KeepClearOf named a widget that is visible now.
    if (!clearOf_ || !clearOf_->isVisible())
        return;
    const QRect area(clearOf_->mapToGlobal(QPoint(0, 0)), clearOf_->size());
    const QRect frame = frameGeometry();
    // On overlap the dialog keeps its x and moves up so its frame ends at the widget's top, never
    // above the screen's available top: widget top 600 and frame height 480 give y 120, while
    // widget top 300 gives max(0, −180) = 0, where the dialog can still overlap.
    if (frame.intersects(area))
        move(frame.left(), std::max(screen()->availableGeometry().top(), area.top() - frame.height()));
}

void TFormVersions::CopyPathClick()
{
    QApplication::clipboard()->setText(folder_->text());
}

#include "moc_UnitVersions.cpp"

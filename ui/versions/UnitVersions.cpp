#include "UnitVersions.h"

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "UiTexts.h"

TFormVersions::TFormVersions(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormVersions"));
    // Captions and labels stay English in every language, as the given ones are.
    setWindowTitle(QStringLiteral("Versions"));

    list_ = new QTreeWidget(this);
    list_->setObjectName(QStringLiteral("VersionList"));
    list_->setHeaderLabels({QStringLiteral("Replaced"), QStringLiteral("Cops"), QString()});
    list_->setRootIsDecorated(false);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    empty_ = new QLabel(tesslar::uitexts::NoVersionsKept(), this);
    empty_->setObjectName(QStringLiteral("NoVersions"));
    empty_->setWordWrap(true);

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
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(list_, &QTreeWidget::itemSelectionChanged, this,
            [this] { restore_->setEnabled(!list_->selectedItems().isEmpty()); });
    connect(list_, &QTreeWidget::itemDoubleClicked, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(list_, 1);
    layout->addWidget(empty_);
    layout->addLayout(folderRow);
    layout->addWidget(buttons);
    resize(480, 360);
}

std::optional<std::string> TFormVersions::Choose(const std::vector<VersionRow>& rows, const QString& folder)
{
    showRows(rows);
    folder_->setText(folder);
    if (exec() != QDialog::Accepted)
        return std::nullopt;
    const QList<QTreeWidgetItem*> selected = list_->selectedItems();
    if (selected.isEmpty())
        return std::nullopt;
    return rows_[static_cast<std::size_t>(list_->indexOfTopLevelItem(selected.front()))].path;
}

void TFormVersions::showRows(const std::vector<VersionRow>& rows)
{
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
    if (!rows.empty())
        list_->setCurrentItem(list_->topLevelItem(0));
    restore_->setEnabled(!rows.empty());
    list_->setFocus();
}

void TFormVersions::CopyPathClick()
{
    QApplication::clipboard()->setText(folder_->text());
}

#include "moc_UnitVersions.cpp"

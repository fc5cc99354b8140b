#pragma once

#include <QItemSelectionModel>
#include <QPersistentModelIndex>
#include <QTreeView>

#include <functional>
#include <utility>

// The directory dialog's folder list, which knows the row the user highlighted with a click or a
// key. The current row and the selection alone do not tell: Qt moves them by itself too, when the
// list takes the focus or the folder under them vanishes.
class FolderList : public QTreeView {
public:
    explicit FolderList(QWidget* parent, std::function<void()> highlightChanged)
        : QTreeView(parent), highlightChanged_(std::move(highlightChanged))
    {
    }

    // Invalid when the user has highlighted nothing since the opened folder was shown.
    QModelIndex Highlighted() const { return highlighted_; }

    // Makes the opened folder's row the current one, which the user has not highlighted.
    void ShowOpened(const QModelIndex& index)
    {
        highlighted_ = QPersistentModelIndex();
        setCurrentIndex(index);
    }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        QTreeView::keyPressEvent(event);
        noteHighlight();
    }
    void mousePressEvent(QMouseEvent* event) override
    {
        QTreeView::mousePressEvent(event);
        noteHighlight();
    }
    // A drag with the button held moves the selection too.
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        QTreeView::mouseReleaseEvent(event);
        noteHighlight();
    }

private:
    void noteHighlight()
    {
        const QModelIndex current = currentIndex();
        const QPersistentModelIndex row = selectionModel()->isSelected(current) ? current : QModelIndex();
        if (row == highlighted_)
            return;
        highlighted_ = row;
        highlightChanged_();
    }

    std::function<void()> highlightChanged_;
    QPersistentModelIndex highlighted_;
};

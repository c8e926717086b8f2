#pragma once

#include <QStyledItemDelegate>

// Draws a column's check boxes in the middle of their cells (the item view puts them at the left
// edge) and ticks them by a click on the box or by Space, as the plain view does. For columns
// whose items hold only a check state. GUI thread only.
class CentredCheckDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

protected:
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

private:
    QRect checkRect(const QStyleOptionViewItem& option, const QModelIndex& index) const;
};

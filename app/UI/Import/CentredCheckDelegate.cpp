/*
 * Paints a cell through the widget's style in two passes, first the cell without its check box and
 * then the box in the centre, and turns clicks and keys into check state changes on the model.
 * Painting and hit testing share checkRect, so the area that reacts is the area that is drawn. The
 * delegate holds no state; the check state lives in the model.
 */
#include "UI/Import/CentredCheckDelegate.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace centredcheck {

QStyle* styleOf(const QStyleOptionViewItem& option)
{
    // An option without a widget falls back to the application's style.
    return option.widget ? option.widget->style() : QApplication::style();
}

} // namespace centredcheck

QRect CentredCheckDelegate::checkRect(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem itemOption(option);
    initStyleOption(&itemOption, index);
    const QRect natural = centredcheck::styleOf(option)->subElementRect(QStyle::SE_ItemViewItemCheckIndicator,
                                                                        &itemOption, option.widget);
    // Just the size of the style's own indicator is used, its place is not. A 16 x 16 box in a 100
    // x 30 cell at (0, 0) lands at (42, 7).
    return QStyle::alignedRect(option.direction, Qt::AlignCenter, natural.size(), option.rect);
}

void CentredCheckDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem itemOption(option);
    initStyleOption(&itemOption, index);
    QStyle* style = centredcheck::styleOf(option);
    // Read before the feature is cleared below, since afterwards the option no longer tells
    // whether the item has a box.
    const bool hasCheck = itemOption.features.testFlag(QStyleOptionViewItem::HasCheckIndicator);
    // The cell (background, selection, focus) without its box, then the box in the middle.
    itemOption.features &= ~QStyleOptionViewItem::HasCheckIndicator;
    style->drawControl(QStyle::CE_ItemViewItem, &itemOption, painter, option.widget);
    if (!hasCheck)
        return;
    QStyleOptionViewItem boxOption(itemOption);
    boxOption.rect = checkRect(option, index);
    // Clearing all three check bits first leaves exactly one set after the switch. The focus bit
    // goes too, because the focus belongs to the cell drawn above.
    boxOption.state &= ~(QStyle::State_On | QStyle::State_Off | QStyle::State_NoChange | QStyle::State_HasFocus);
    switch (itemOption.checkState) {
    case Qt::Checked: boxOption.state |= QStyle::State_On; break;
    case Qt::PartiallyChecked: boxOption.state |= QStyle::State_NoChange; break;
    case Qt::Unchecked: boxOption.state |= QStyle::State_Off; break;
    }
    style->drawPrimitive(QStyle::PE_IndicatorItemViewItemCheck, &boxOption, painter, option.widget);
}

bool CentredCheckDelegate::editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                                       const QModelIndex& index)
{
    const Qt::ItemFlags flags = model->flags(index);
    // All three conditions are needed: the item may be ticked by the user, is enabled and holds a
    // check state.
    if (!flags.testFlag(Qt::ItemIsUserCheckable) || !flags.testFlag(Qt::ItemIsEnabled) ||
        !index.data(Qt::CheckStateRole).isValid())
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // A click beside the box is left unhandled, so the view can treat it as an ordinary click
        // on the cell.
        if (mouse->button() != Qt::LeftButton || !checkRect(option, index).contains(mouse->pos()))
            return false;
        // Press and double click only hold the box; the release turns it.
        if (event->type() != QEvent::MouseButtonRelease)
            return true;
        break;
    }
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Space && key != Qt::Key_Select)
            return false;
        break;
    }
    default:
        return false;
    }
    // A partially checked box counts as not checked, so it turns to checked. The result is the
    // model's answer, so a refused change is reported as unhandled.
    const bool isChecked = index.data(Qt::CheckStateRole).toInt() == Qt::Checked;
    return model->setData(index, isChecked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
}

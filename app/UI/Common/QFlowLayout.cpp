/*
 * Flows items into rows with one walk, arrangeItems, that serves both sides of Qt's
 * height-for-width dialogue: heightForWidth runs it to measure, setGeometry to move the items.
 * Measured height and placed rows thus come from the same arithmetic, and a change to the wrapping
 * reaches both. Gaps are worked out anew for each item on each walk, so a changed style or parent
 * spacing counts at the next one.
 */
#include "UI/Common/QFlowLayout.h"

#include <QWidget>

#include <algorithm>

QFlowLayout::QFlowLayout(QWidget* parent, int margin, int horizontalSpacing, int verticalSpacing)
    : QLayout(parent), m_horizontalSpacing(horizontalSpacing), m_verticalSpacing(verticalSpacing)
{
    setContentsMargins(margin, margin, margin, margin);
}

QFlowLayout::~QFlowLayout()
{
    // takeAt unlinks the item before it is deleted and answers null once the list is empty, which
    // ends the loop.
    while (QLayoutItem* item = takeAt(0))
        delete item;
}

void QFlowLayout::addItem(QLayoutItem* item)
{
    m_items.append(item);
}

QLayoutItem* QFlowLayout::itemAt(int index) const
{
    // Qt walks a layout by raising the index until it gets null, so the range check is what ends
    // such a walk.
    return index >= 0 && index < m_items.size() ? m_items.at(index) : nullptr;
}

QLayoutItem* QFlowLayout::takeAt(int index)
{
    return index >= 0 && index < m_items.size() ? m_items.takeAt(index) : nullptr;
}

int QFlowLayout::count() const
{
    return m_items.size();
}

QSize QFlowLayout::sizeHint() const
{
    return minimumSize();
}

QSize QFlowLayout::minimumSize() const
{
    // The largest minimum in each direction, not a sum, since items can wrap: 80x20 and 50x30 with
    // margins of 5 give 90x40.
    QSize size;
    for (const QLayoutItem* item : m_items)
        size = size.expandedTo(item->minimumSize());
    const QMargins margins = contentsMargins();
    return size + QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
}

Qt::Orientations QFlowLayout::expandingDirections() const
{
    return {};
}

void QFlowLayout::setGeometry(const QRect& rect)
{
    // The base class keeps rect, which geometry() answers from.
    QLayout::setGeometry(rect);
    arrangeItems(rect, Mode::Place);
}

bool QFlowLayout::hasHeightForWidth() const
{
    return true;
}

int QFlowLayout::heightForWidth(int width) const
{
    // The zero height does no harm: the walk wraps on the width alone.
    return arrangeItems(QRect(0, 0, width, 0), Mode::Measure);
}

int QFlowLayout::arrangeItems(const QRect& rect, Mode mode) const
{
    const QMargins margins = contentsMargins();
    const QRect effective = rect.adjusted(margins.left(), margins.top(), -margins.right(), -margins.bottom());
    int x = effective.x();
    int y = effective.y();
    // Zero also marks a row that has taken nothing yet, so an item too wide for any row stays
    // there instead of wrapping again.
    int rowHeight = 0;

    for (QLayoutItem* item : m_items) {
        // Asked per item, because the fallback in gapFor depends on the item's own widget.
        const int horizontalGap = gapFor(item, m_horizontalSpacing, QStyle::PM_LayoutHorizontalSpacing, Qt::Horizontal);
        const int verticalGap = gapFor(item, m_verticalSpacing, QStyle::PM_LayoutVerticalSpacing, Qt::Vertical);
        const QSize hint = item->sizeHint();
        int nextX = x + hint.width() + horizontalGap;
        // The trailing gap need not fit; nothing wraps while the row has no height yet.
        if (x + hint.width() > effective.right() && rowHeight > 0) {
            x = effective.x();
            // The gap between rows is that of the item opening the new row. With width 100, gaps
            // of 10 and three 40x20 items, the third would end at 140, so it moves to y 30 and the
            // height becomes 50.
            y = y + rowHeight + verticalGap;
            // Computed again, as the first value started from the old row's x.
            nextX = x + hint.width() + horizontalGap;
            rowHeight = 0;
        }
        // The modes differ only here; measuring moves nothing.
        if (mode == Mode::Place)
            item->setGeometry(QRect(QPoint(x, y), hint));
        x = nextX;
        rowHeight = std::max(rowHeight, hint.height());
    }
    // y already holds rect's offset and the top margin, so the offset is taken off and only the
    // bottom margin added: rect at 200, margins of 5 and one row of 20 give 205 + 20 - 200 + 5 =
    // 30.
    return y + rowHeight - rect.y() + margins.bottom();
}

int QFlowLayout::gapFor(QLayoutItem* item, int spacing, QStyle::PixelMetric metric, Qt::Orientation orientation) const
{
    if (spacing >= 0)
        return spacing;
    // -1 means that the surroundings name no single spacing; 0 is a real answer and is used.
    const int surrounding = surroundingSpacing(metric);
    if (surrounding != -1)
        return surrounding;
    // Spacers and nested layouts have no widget: ask the style of the widget the layout sits on.
    const QWidget* owner = item->widget() ? item->widget() : parentWidget();
    if (!owner)
        return 0;
    return owner->style()->layoutSpacing(QSizePolicy::PushButton, QSizePolicy::PushButton, orientation);
}

int QFlowLayout::surroundingSpacing(QStyle::PixelMetric metric) const
{
    QObject* owner = parent();
    if (!owner)
        return -1;
    if (owner->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(owner);
        return widget->style()->pixelMetric(metric, nullptr, widget);
    }
    // A layout's parent is either a widget or another layout, so the cast holds once widgets are
    // ruled out.
    return static_cast<QLayout*>(owner)->spacing();
}

#pragma once

#include <QLayout>
#include <QList>
#include <QStyle>

// A layout that places its items left to right at their size hints and wraps them into further
// rows when the width runs out. A negative spacing takes the gap from the surroundings: the parent
// widget's style, the parent layout's spacing, else the push-button spacing of the item's style.
// An item wider than the row sits alone on its row and overflows. Owns its items.
class QFlowLayout : public QLayout {
public:
    // Becomes parent's layout; margin goes to all four sides.
    explicit QFlowLayout(QWidget* parent = nullptr, int margin = 0, int horizontalSpacing = -1,
                         int verticalSpacing = -1);
    ~QFlowLayout() override;

    void addItem(QLayoutItem* item) override;
    // Null for an index out of range.
    QLayoutItem* itemAt(int index) const override;
    // The caller owns the item; null (and nothing removed) for an index out of range.
    QLayoutItem* takeAt(int index) override;
    int count() const override;

    QSize sizeHint() const override;
    QSize minimumSize() const override;
    Qt::Orientations expandingDirections() const override;
    void setGeometry(const QRect& rect) override;
    bool hasHeightForWidth() const override;
    // The height the items take at that width, without moving them.
    int heightForWidth(int width) const override;

    // The configured gaps; negative means "from the surroundings".
    int horizontalSpacing() const { return m_horizontalSpacing; }
    int verticalSpacing() const { return m_verticalSpacing; }

private:
    enum class Mode { Place, Measure };
    int arrangeItems(const QRect& rect, Mode mode) const;
    int gapFor(QLayoutItem* item, int spacing, QStyle::PixelMetric metric, Qt::Orientation orientation) const;
    int surroundingSpacing(QStyle::PixelMetric metric) const;

    QList<QLayoutItem*> m_items;
    int m_horizontalSpacing;
    int m_verticalSpacing;
};

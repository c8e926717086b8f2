#pragma once

#include <QLabel>
#include <QList>
#include <QRect>

// The square that follows the pointer while a new element is inserted; it paints where the element
// would meet others or leave the content area. Mouse events pass through to the canvas.
class ElementPlaceHolderWidget : public QLabel {
    Q_OBJECT

public:
    explicit ElementPlaceHolderWidget(QWidget* parent);

    // A rectangle in the canvas's coordinates, kept in the placeholder's own.
    void addOverlapRect(const QRect& rect);
    void clearOverlapRects();
    QList<QRect> overlapRects() const { return m_overlapRects; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QList<QRect> m_overlapRects;
};

#pragma once

#include "UI/ReportEdit/ReportElementBaseWidget.h"

#include <QCursor>
#include <QPainterPath>

class ReportElementArrow;

// A red arrow on the page canvas, selected by a click on the drawn arrow and dragged as a whole or by
// either end. Its geometry is a box around the two points (canvas pixels); only the hit shape counts
// for clicks, so a press elsewhere in the box reaches what lies below. The element is written only
// when a drag ends. Without element it is the canvas's preview of an arrow being drawn.
class ReportElementArrowWidget : public ReportElementBaseWidget {
    Q_OBJECT

public:
    ReportElementArrowWidget(ReportElementArrow* element, QWidget* parent);
    explicit ReportElementArrowWidget(QWidget* parent);

    void setStartPoint(QPoint p);
    void setEndPoint(QPoint p);
    QPoint startPoint() const { return m_start; }
    QPoint endPoint() const { return m_end; }
    void markPlaced() { m_placed = true; }
    bool isArrowSelected() const { return m_arrowSelected; }
    // The hit shape in the widget's coordinates.
    QPainterPath getHitPath() const;

signals:
    void sglChangeElementFinish(ReportElementArrowWidget* m_pThis);

public slots:
    void setSelectState(bool state) override;
    void updateWidget() override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    ReportElementArrow* arrowElement() const;
    void fitGeometry();
    void hover(const QPoint& position);
    void drag(const QPoint& position);

    QPoint m_start;
    QPoint m_end;
    QRect m_fittedGeometry;
    QPoint m_pressPosition;
    bool m_pressed = false;
    int m_endIndex = -1;
    int m_dragMode = -1;
    QCursor m_savedCursor{Qt::ArrowCursor};
    bool m_arrowSelected = false;
    bool m_placed = false;
};

#pragma once

#include <QPointF>
#include <QRectF>
#include <QVector>

#include <Qt>

// The shape being built with a drawing tool (ids 2..9: point, line, temperature-difference line,
// rectangle, ellipse, polygon, stroke, three-phase). The scene hands it the presses, moves and
// releases it accepts; a finish says whether the shape is complete. Dragged shapes end on the left
// button's release, clicked ones (line and polygon) on the right button's. A line may also be
// dragged: a first press held and released more than 8 px away is a line between the two points.
// Plain value, no Qt objects.
class DrawingTool {
public:
    enum Tool {
        ToolSelect = 1,
        ToolPoint = 2,
        ToolLine = 3,
        ToolDifferenceLine = 4,
        ToolRectangle = 5,
        ToolEllipse = 6,
        ToolPolygon = 7,
        ToolStroke = 8,
        ToolThreePhase = 9,
    };
    // Two points are distinct when more than this apart in x or in y.
    static constexpr double kDistinctDistance = 8.0;

    enum class Outcome {
        Dropped, // finished without a shape
        Built,   // an object of the tool's kind from start and current point or the clicks
        Stroke,  // the stroke tool's rectangle (start and current point)
    };
    struct Finish {
        Outcome outcome = Outcome::Dropped;
        int tool = 0;
        QPointF startPoint;
        QPointF currentPoint;
        QVector<QPointF> clicks;
    };

    static bool isDrawingTool(int tool) { return tool >= ToolPoint && tool <= ToolThreePhase; }
    static bool distinct(const QPointF& a, const QPointF& b);

    void setTool(int tool) { m_tool = tool; }
    int tool() const { return m_tool; }
    bool isDrawing() const { return m_drawing; }
    // The pointer moved since the shape started (the point tool counts its press).
    bool isMoved() const { return m_moved; }
    QPointF startPoint() const { return m_startPoint; }
    QPointF currentPoint() const { return m_currentPoint; }
    const QVector<QPointF>& clicks() const { return m_clicks; }

    // A left press inside the drawing area (the caller checks area and object limit).
    void press(const QPointF& pos);
    // A pointer move inside the drawing area.
    void move(const QPointF& pos);
    // A release: finishes the shape when the button is the tool's finishing button while drawing,
    // or when it ends a line's first press dragged to another point (which becomes the second
    // vertex); false (nothing finished) otherwise.
    bool release(Qt::MouseButton button, Finish* finish);
    // Finishes a shape in progress by the tool's own rule, whatever the button (pointer left the
    // picture). False when nothing was being drawn.
    bool finishNow(Finish* finish);

private:
    static bool isClickedTool(int tool) { return tool == ToolLine || tool == ToolPolygon; }
    Finish complete();

    int m_tool = 0;
    bool m_drawing = false;
    bool m_moved = false;
    // A left press is held; m_dragged: the pointer moved meanwhile.
    bool m_pressed = false;
    bool m_dragged = false;
    QPointF m_startPoint;
    QPointF m_currentPoint;
    QPointF m_firstClick;
    QPointF m_lastClick;
    QVector<QPointF> m_clicks;
};

/*
 * Paints what lies over a picture: object outlines, extreme markers, labels, the read-out and the
 * preview of a shape in progress. The outline and preview methods choose a shape by object kind or
 * drawing tool and hand it as a callback to drawTwice, which strokes it with two pens. Shapes are
 * drawn in the painter's current coordinates and so follow its zoom, while label and read-out
 * boxes are mapped to the device first and filled with unscaled text. The drawing methods are
 * const and share the pens, the colours, the label font and its cached line height.
 */
#include "UI/Common/Canvas/OverlayPainter.h"

#include "UI/Common/Canvas/GraphicsItem.h"

#include "Common/Measure/AnalyseObjectKinds.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTextOption>

namespace overlaypainter {

// Uses whatever pen is set, so both passes of drawTwice can run it. The gap of 4 on each side of p
// keeps the centre dot apart from the arms.
void drawAxisSegments(QPainter* painter, const QPointF& p)
{
    painter->drawLine(QPointF(p.x() - 8, p.y()), QPointF(p.x() - 4, p.y()));
    painter->drawLine(QPointF(p.x() + 4, p.y()), QPointF(p.x() + 8, p.y()));
    painter->drawLine(QPointF(p.x(), p.y() - 8), QPointF(p.x(), p.y() - 4));
    painter->drawLine(QPointF(p.x(), p.y() + 4), QPointF(p.x(), p.y() + 8));
}

// One line, whatever the text: the box is measured for one line, and the default option would wrap
// at a bracket or a sign when the text's real width passes its integer width by a fraction.
const QTextOption& singleLine()
{
    static const QTextOption option = [] {
        QTextOption single;
        single.setWrapMode(QTextOption::NoWrap);
        return single;
    }();
    return option;
}

// Works on a copy, so the member pens passed in stay solid for the other shapes.
QPen dotted(QPen pen)
{
    pen.setStyle(Qt::DotLine);
    return pen;
}

} // namespace overlaypainter

OverlayPainter::OverlayPainter()
    : m_thinPen(QColor(255, 255, 255), 1), m_thickPen(Qt::black, 3), m_maxPen(Qt::red, 2), m_minPen(Qt::blue, 2),
      m_markerOutlinePen(Qt::black, 3)
{
    // Goes through the setter because it also fills m_lineHeight. Left at 0, the height limit in
    // drawLabel would be 4, and the inner box needs more than 4, so no label in this font would
    // appear.
    setLabelFont(QFont(QStringLiteral("Source Han Sans CN"), 12));
}

void OverlayPainter::setMarkerColour(const QColor& colour)
{
    // Changes just the thin pen; the maximum and minimum markers keep their own red and blue.
    m_thinPen.setColor(colour);
}

void OverlayPainter::setLabelFont(const QFont& font)
{
    m_labelFont = font;
    // Cached so that drawLabel need not measure the label font for each label. A font 18 high
    // gives 24, and drawLabel then accepts boxes up to 28 on the device.
    m_lineHeight = QFontMetrics(font).height() + 6;
}

// Runs draw twice, so the callback must give the same shape both times and must not set a pen
// itself. The wide pass comes first, otherwise it would cover the narrow one; with widths 3 and 1
// a dark rim of 1 stays on each side. The painter is left with the narrow pen and no brush, so a
// caller that needs its old state back saves it around the call.
void OverlayPainter::drawTwice(QPainter* painter, const QPen& wide, const QPen& narrow,
                               const std::function<void()>& draw) const
{
    painter->setBrush(Qt::NoBrush);
    painter->setPen(wide);
    draw();
    painter->setPen(narrow);
    draw();
}

void OverlayPainter::drawMarker(QPainter* painter, const QPointF& p, const QPen& colourPen) const
{
    drawTwice(painter, m_markerOutlinePen, colourPen, [&] {
        painter->drawPoint(p);
        overlaypainter::drawAxisSegments(painter, p);
    });
}

void OverlayPainter::drawExtremeMarkers(QPainter* painter, int markerType, const QPointF& maxPosition,
                                        const QPointF& minPosition) const
{
    // Two separate tests rather than an else, so type 3 passes both; the minimum is then drawn
    // last and lies on top where the positions coincide. Other types draw nothing.
    if (markerType == 1 || markerType == 3)
        drawMarker(painter, maxPosition, m_maxPen);
    if (markerType == 2 || markerType == 3)
        drawMarker(painter, minPosition, m_minPen);
}

void OverlayPainter::drawLabel(QPainter* painter, const QString& text, const QRectF& box) const
{
    drawLabel(painter, text, box, m_labelFont);
}

void OverlayPainter::drawLabel(QPainter* painter, const QString& text, const QRectF& box, const QFont& font) const
{
    if (text.isEmpty() || !box.isValid())
        return;
    // On the device, so the text keeps its size whatever the zoom.
    const QRectF shown = painter->worldTransform().mapRect(box);
    // The cached height holds for the label font alone; another font is measured here.
    const int lineHeight = font == m_labelFont ? m_lineHeight : QFontMetrics(font).height() + 6;
    // Compared in device pixels, so zooming in can hide a label: with a limit of 28, a box 20 high
    // is drawn at zoom 1 but not at zoom 2, where it is 40.
    if (shown.height() > lineHeight + 4)
        return;
    // The padding takes 12 from the width and 4 from the height, so a box that small or smaller on
    // the device has no room for text and is skipped before the background is filled.
    const QRectF inner = shown.adjusted(6, 2, -6, -2);
    if (!inner.isValid())
        return;
    painter->save();
    // The box was already mapped above; without this reset the transform would apply to it a
    // second time and would scale the text as well. The matching restore gives the caller its
    // transform, font and pen back.
    painter->resetTransform();
    painter->fillRect(shown, m_labelBackground);
    painter->setFont(font);
    painter->setPen(m_textColour);
    painter->drawText(inner, text, overlaypainter::singleLine());
    painter->restore();
}

void OverlayPainter::drawObjectOverlay(QPainter* painter, GraphicsItem* item, const QRectF& labelBox,
                                       const LabelStyle& style) const
{
    const int kind = item->type();
    if (kind != GraphicsKindPoint) {
        const GraphicsMarkerInfo markers = item->getMarkerInfo();
        if (markers.shown)
            drawExtremeMarkers(painter, markers.markerType, markers.maxPosition, markers.minPosition);
    }
    const GraphicsLabelInfo label = item->getLabelInfo(style);
    // The text comes from the item, but the position is the caller's labelBox. Label type 7 is
    // never drawn here, even when the item reports it as shown.
    if (label.shown && label.labelType != 7)
        drawLabel(painter, label.text, labelBox, style.font);
    if (kind == GraphicsKindRectangle || kind == GraphicsKindThreePhase) {
        const GraphicsRectInfo info = item->getRectInfo(style);
        // The boxes are used only once the item reports its geometry as ready. Each of the three
        // texts then passes drawLabel's own checks, so one may be left out while the others
        // appear.
        if (info.geometryReady && (info.positionShow == 1 || info.positionShow == 4)) {
            drawLabel(painter, info.cornerText, info.cornerBox, style.font);
            drawLabel(painter, info.widthText, info.widthBox, style.font);
            drawLabel(painter, info.heightText, info.heightBox, style.font);
        }
    }
}

void OverlayPainter::drawObjectOutline(QPainter* painter, const GraphicsItem* item) const
{
    const int kind = item->type();
    const GraphicsGeometry g = item->getGeometry();
    painter->save();
    // Horizontal and vertical edges stay sharp without smoothing, while slanted and curved ones
    // need it. The save above keeps this hint, and the pens set by drawTwice, from reaching the
    // caller.
    if (kind != GraphicsKindRectangle && kind != GraphicsKindThreePhase)
        painter->setRenderHint(QPainter::Antialiasing, true);
    switch (kind) {
    case GraphicsKindPoint:
        drawTwice(painter, m_thickPen, m_thinPen, [&] {
            painter->drawPoint(g.startPoint);
            painter->drawEllipse(g.startPoint, 6, 6);
        });
        break;
    case GraphicsKindLine:
        drawTwice(painter, m_thickPen, m_thinPen, [&] { painter->drawPolyline(g.vertices); });
        break;
    case GraphicsKindTemperatureDifferenceLine:
        drawTwice(painter, overlaypainter::dotted(m_thickPen), overlaypainter::dotted(m_thinPen),
                  [&] { painter->drawLine(g.startPoint, g.endPoint); });
        break;
    case GraphicsKindEllipse:
        drawTwice(painter, m_thickPen, m_thinPen, [&] { painter->drawEllipse(g.rect); });
        break;
    case GraphicsKindPolygon:
    case GraphicsKindOutline:
        drawTwice(painter, m_thickPen, m_thinPen, [&] { painter->drawPolygon(g.vertices); });
        break;
    case GraphicsKindRectangle:
    case GraphicsKindThreePhase:
        drawTwice(painter, m_thickPen, m_thinPen, [&] { painter->drawRect(g.rect); });
        break;
    default:
        break;
    }
    painter->restore();
}

void OverlayPainter::drawReadout(QPainter* painter, bool crossHair, const QPointF& pointer, const QString& text,
                                 const QRectF& box) const
{
    // The marker is drawn under the painter's transform, before the box is mapped and the
    // transform reset, so it stays on the picture position.
    if (crossHair) {
        drawTwice(painter, m_thickPen, m_thinPen, [&] {
            painter->drawPoint(pointer);
            painter->drawEllipse(pointer, 6, 6);
            overlaypainter::drawAxisSegments(painter, pointer);
        });
    }
    // Unlike drawLabel, this applies no test for empty text or height: the background is filled on
    // each call.
    const QRectF shown = painter->worldTransform().mapRect(box);
    painter->save();
    painter->resetTransform();
    painter->fillRect(shown, m_labelBackground);
    painter->setFont(m_labelFont);
    painter->setPen(m_textColour);
    painter->drawText(shown.adjusted(6, 2, -6, -2), text, overlaypainter::singleLine());
    painter->restore();
}

void OverlayPainter::drawProfilePoint(QPainter* painter, const QPointF& point) const
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    // Without a pen the discs have exactly their given radii, so the blue one leaves a white ring
    // 1 wide.
    painter->setPen(Qt::NoPen);
    painter->setBrush(Qt::white);
    painter->drawEllipse(point, 6, 6);
    painter->setBrush(Qt::blue);
    painter->drawEllipse(point, 5, 5);
    painter->restore();
}

void OverlayPainter::drawPreview(QPainter* painter, const DrawingTool& tool) const
{
    // A press without movement has no extent yet, so nothing is shown for it.
    if (!tool.isDrawing() || !tool.isMoved())
        return;
    const QPointF start = tool.startPoint();
    const QPointF current = tool.currentPoint();
    const QVector<QPointF>& clicks = tool.clicks();
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    auto drawClicked = [&](bool closed) {
        drawTwice(painter, m_thickPen, m_thinPen, [&] {
            const QPolygonF polygon(clicks);
            if (closed)
                painter->drawPolygon(polygon);
            else
                painter->drawPolyline(polygon);
        });
        // Solid lines join the finished clicks, and a dotted one leads from the last click to the
        // pointer. A current point of exactly (0, 0) counts as no position, which avoids a stray
        // line to the origin; last() needs a non-empty list.
        if (current != QPointF(0, 0) && !clicks.isEmpty())
            drawTwice(painter, overlaypainter::dotted(m_thickPen), overlaypainter::dotted(m_thinPen),
                      [&] { painter->drawLine(clicks.last(), current); });
    };
    switch (tool.tool()) {
    case DrawingTool::ToolPoint:
        drawTwice(painter, m_thickPen, m_thinPen, [&] {
            painter->drawPoint(start);
            painter->drawEllipse(start, 6, 6);
        });
        break;
    case DrawingTool::ToolLine:
        drawClicked(false);
        break;
    case DrawingTool::ToolPolygon:
        drawClicked(true);
        break;
    case DrawingTool::ToolDifferenceLine:
        drawTwice(painter, overlaypainter::dotted(m_thickPen), overlaypainter::dotted(m_thinPen),
                  [&] { painter->drawLine(start, current); });
        break;
    case DrawingTool::ToolRectangle:
    case DrawingTool::ToolStroke:
    case DrawingTool::ToolThreePhase:
        // Dragging up or left gives a negative size: from (50, 40) to (20, 10) it is -30 by -30,
        // which normalized() turns into a 30 by 30 rectangle at (20, 10).
        drawTwice(painter, m_thickPen, m_thinPen, [&] { painter->drawRect(QRectF(start, current).normalized()); });
        break;
    case DrawingTool::ToolEllipse:
        drawTwice(painter, m_thickPen, m_thinPen, [&] { painter->drawEllipse(QRectF(start, current).normalized()); });
        break;
    default:
        break;
    }
    painter->restore();
}

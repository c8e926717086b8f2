#pragma once

#include "UI/Common/Canvas/DrawingTool.h"
#include "UI/Common/Canvas/ObjectLabelLayout.h"

#include <QColor>
#include <QFont>
#include <QPen>
#include <QRectF>
#include <QString>

#include <functional>

class GraphicsItem;
class QPainter;

// What the scene draws above the picture: markers, labels, rectangle information, the pointer
// read-out, the profile point, the shape being built, and the objects themselves when a picture
// is exported. One painter serves the screen and the export, so both look alike. Every shape is
// drawn twice: a wide dark pen, then a narrower coloured one.
class OverlayPainter {
public:
    OverlayPainter();

    // The colour of outlines and markers (the thin pen).
    void setMarkerColour(const QColor& colour);
    QColor markerColour() const { return m_thinPen.color(); }
    void setLabelTextColour(const QColor& colour) { m_textColour = colour; }
    QColor labelTextColour() const { return m_textColour; }
    void setLabelFont(const QFont& font);
    const QFont& labelFont() const { return m_labelFont; }
    // The label font's height plus 6: labels taller than this plus 4 are not drawn.
    int labelLineHeight() const { return m_lineHeight; }

    // A dot at p and four segments 4 to 8 px away on the axes through it.
    void drawMarker(QPainter* painter, const QPointF& p, const QPen& colourPen) const;
    // The picture's maximum (type 1 or 3) and minimum (2 or 3) markers.
    void drawExtremeMarkers(QPainter* painter, int markerType, const QPointF& maxPosition,
                            const QPointF& minPosition) const;
    // text in its box (picture pixels) on the translucent background, in font at its own size on the
    // painter's device whatever the painter's zoom; nothing for an empty text, an invalid box or one
    // taller there than a line of font plus 10. Without a font: the label font.
    void drawLabel(QPainter* painter, const QString& text, const QRectF& box) const;
    void drawLabel(QPainter* painter, const QString& text, const QRectF& box, const QFont& font) const;
    // An object's markers (never a point's), label (in labelBox, where the scene placed it) and
    // rectangle information, laid out for style.
    void drawObjectOverlay(QPainter* painter, GraphicsItem* item, const QRectF& labelBox,
                           const LabelStyle& style) const;
    // An object's outline, for an exported picture.
    void drawObjectOutline(QPainter* painter, const GraphicsItem* item) const;
    // The pointer marker (with crossHair) and the read-out box, its text in the label font at its own
    // size on the painter's device.
    void drawReadout(QPainter* painter, bool crossHair, const QPointF& pointer, const QString& text,
                     const QRectF& box) const;
    // The profile point: a white disc of radius 6 and a blue one of radius 5 on it.
    void drawProfilePoint(QPainter* painter, const QPointF& point) const;
    // The shape being built, while it has moved.
    void drawPreview(QPainter* painter, const DrawingTool& tool) const;

private:
    void drawTwice(QPainter* painter, const QPen& wide, const QPen& narrow, const std::function<void()>& draw) const;

    QPen m_thinPen;
    QPen m_thickPen;
    QPen m_maxPen;
    QPen m_minPen;
    QPen m_markerOutlinePen;
    QColor m_textColour{255, 255, 255};
    QColor m_labelBackground{0, 0, 0, 155};
    QFont m_labelFont;
    int m_lineHeight = 0;
};

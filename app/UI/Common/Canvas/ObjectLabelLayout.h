#pragma once

#include "UI/Common/Canvas/ObjectGeometry.h"

#include <QFont>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QVector>

// The label of an analysis object as the scene draws it.
struct GraphicsLabelInfo {
    // Set by the object's first temperatures.
    bool shown = false;
    QString text;
    QRectF box;
    int labelType = 0;
};

// The object's maximum and minimum markers.
struct GraphicsMarkerInfo {
    bool shown = false;
    QPointF maxPosition;
    QPointF minPosition;
    // 0 none, 1 maximum, 2 minimum, 3 both.
    int markerType = 0;
};

// Position and size texts of a rectangle, each drawn as a label in its own box.
struct GraphicsRectInfo {
    bool geometryReady = false;
    QString cornerText;
    QRectF cornerBox;
    QString widthText;
    QRectF widthBox;
    QString heightText;
    QRectF heightBox;
    int positionShow = 0;
};

// What a label says: the object's name and temperatures with the display settings.
struct LabelContent {
    QString name;
    float maxTemperature = 0;
    float minTemperature = 0;
    float avgTemperature = 0;
    // The measurable range, already widened.
    float upperTemperature = 0;
    float lowerTemperature = 0;
    int tempUnit = 0;
    int precision = 1;
    int edition = 0;
    // 0 name and maximum, 1 name and minimum, 2 name and average, 3 maximum, 4 minimum, 5 average,
    // 6 name only, 7 no label.
    int labelType = 0;
    // 2 or 4 add a point's coordinates to its label.
    int positionShow = 0;
};

// How labels are drawn on one output (the screen at the view's zoom, a saved picture, a report
// picture): the font in output pixels and how many output pixels one picture pixel covers. Labels
// keep their font's size on the output whatever the zoom, so every length of a label's layout is
// measured in output pixels and divided by outputScale to place it in picture pixels.
struct LabelStyle {
    QFont font;
    double outputScale = 1.0;
};

// The texts and boxes of object labels and of a rectangle's information. Boxes are as wide as the
// text plus 12 and as high as the font plus 5 output pixels; they are kept inside the scene
// rectangle so labels at the picture's edges survive in saved pictures and reports.
class ObjectLabelLayout {
public:
    // The label text for the content; label type 7 (and any unknown type) keeps previousText.
    static QString labelText(int kind, const LabelContent& content, const QPointF& startPoint,
                             const QString& previousText);
    // The box of text placed by label position (0 centre, 1 top, 2 bottom, 3 left, 4 right) around
    // the object; an unknown position keeps previousBox. Null for an empty text.
    static QRectF labelBox(const ObjectGeometry& geometry, int labelPosition, const QString& text,
                           const LabelStyle& style, const QRectF& previousBox, const QRectF& sceneRect);
    // Corner, width and height of a rectangle (kind 4); empty texts for every other kind.
    static GraphicsRectInfo rectInfo(const ObjectGeometry& geometry, const LabelStyle& style, const QRectF& sceneRect);
    // box shifted into sceneRect; one larger than the scene keeps its left and top edge on it.
    static QRectF keepInside(const QRectF& box, const QRectF& sceneRect);
    // Labels of neighbouring objects kept apart: each box in turn (null ones pass through) moves off
    // the obstacles (markers, rectangle texts) and the boxes placed before it to the nearest free
    // place a whole box height above or below, else a whole width beside, kept inside sceneRect;
    // without a free place within reach it stays where it was. outputScale as in LabelStyle.
    // Markers are obstacles a label may touch but not cover. outlines[i] (where given) is the outline
    // of box i's object: a label also keeps off the other objects' outlines where a free place within
    // reach allows, and only then settles for crossing one.
    static QVector<QRectF> separate(const QVector<QRectF>& boxes, const QVector<QRectF>& obstacles,
                                    const QRectF& sceneRect, double outputScale = 1.0,
                                    const QVector<QRectF>& markers = {}, const QVector<QPainterPath>& outlines = {});
    // What a marker at point covers (its circle and the inner part of its cross), in picture pixels:
    // labels are kept off it.
    static QRectF markerArea(const QPointF& point);
    // The pointer read-out's box of size beside pointer, clear of the labels: the usual place
    // (below right, flipped at the scene's right and bottom edges) when it is free, else the first
    // free one of the other three corners around the pointer, else a corner pushed a few box
    // heights further away, else the usual place.
    // size is the box in picture pixels; the distances from the pointer are output pixels.
    static QRectF readoutBox(const QPointF& pointer, const QSizeF& size, const QRectF& sceneRect,
                             const QVector<QRectF>& labels, double outputScale = 1.0);
    // Text width + 12 by font height + 5, in output pixels.
    static QSizeF boxSize(const QString& text, const QFont& font);
    // The label style of a report picture: the picture (pictureSize pixels) is shown at shownSize
    // pixels of the printed frame (96 to the inch; an invalid size means its own size). It is drawn
    // enlarged (outputScale 1 to 4, about two drawn pixels to each printed one) with the settings'
    // font (fontPoints) made smaller where needed, so that a label is at most a tenth of the shown
    // picture high and its text at least 8 frame pixels (6 points) high when printed.
    static LabelStyle printedStyle(const QFont& settingsFont, const QSize& pictureSize, const QSizeF& shownSize);
    // The largest share of a report picture's shown height a label takes, and the smallest text
    // height on the printed frame in frame pixels.
    static constexpr double kPrintedLabelShare = 0.1;
    static constexpr int kSmallestPrintedTextPixels = 8;
};

#pragma once

#include "UI/Common/Canvas/ObjectGeometry.h"

#include <QFont>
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

// The texts and boxes of object labels and of a rectangle's information. Boxes are as wide as the
// text plus 12 and as high as the font plus 5; they are kept inside the scene rectangle so labels
// at the picture's edges survive in saved pictures and reports.
class ObjectLabelLayout {
public:
    // The label text for the content; label type 7 (and any unknown type) keeps previousText.
    static QString labelText(int kind, const LabelContent& content, const QPointF& startPoint,
                             const QString& previousText);
    // The box of text placed by label position (0 centre, 1 top, 2 bottom, 3 left, 4 right) around
    // the object; an unknown position keeps previousBox. Null for an empty text.
    static QRectF labelBox(const ObjectGeometry& geometry, int labelPosition, const QString& text, const QFont& font,
                           const QRectF& previousBox, const QRectF& sceneRect);
    // Corner, width and height of a rectangle (kind 4); empty texts for every other kind.
    static GraphicsRectInfo rectInfo(const ObjectGeometry& geometry, const QFont& font, const QRectF& sceneRect);
    // box shifted into sceneRect; one larger than the scene keeps its left and top edge on it.
    static QRectF keepInside(const QRectF& box, const QRectF& sceneRect);
    // Labels of neighbouring objects kept apart: each box in turn (null ones pass through) moves off
    // the obstacles and the boxes placed before it to the nearest free place a whole box height
    // above or below, else a whole width beside, kept inside sceneRect; without a free place
    // within reach it stays where it was.
    static QVector<QRectF> separate(const QVector<QRectF>& boxes, const QVector<QRectF>& obstacles,
                                    const QRectF& sceneRect);
    // The pointer read-out's box of size beside pointer, clear of the labels: the usual place
    // (below right, flipped at the scene's right and bottom edges) when it is free, else the first
    // free one of the other three corners around the pointer, else a corner pushed a few box
    // heights further away, else the usual place.
    static QRectF readoutBox(const QPointF& pointer, const QSizeF& size, const QRectF& sceneRect,
                             const QVector<QRectF>& labels);
    // Text width + 12 by font height + 5.
    static QSizeF boxSize(const QString& text, const QFont& font);
};

#pragma once

#include <QPoint>
#include <QPointF>
#include <QtGlobal>

#include <cstddef>

// Flips and quarter turns of row-major pixel buffers and of pixel positions. Pure functions: any
// thread.
enum PictureTransformType {
    PictureTransformFlipTopBottom = 1,
    PictureTransformFlipLeftRight = 2,
    PictureTransformTurn180 = 3,
    PictureTransformTurnClockwise = 4,        // a quarter turn; width and height swap
    PictureTransformTurnCounterClockwise = 5, // likewise
};

bool isPictureTransformType(int type);
// Whether the transform swaps width and height.
bool transformSwapsSize(int type);

// Writes the transform of source (rows x columns elements of elementSize bytes each: 1, 2 or 4)
// into destination, which must not overlap it; elements are moved as bytes, never converted. The
// result has rows x columns elements for flips and the half turn, columns x rows for the quarter
// turns. Nothing happens for another element size or a type outside 1..5.
void transformPixels(const void* source, void* destination, size_t elementSize, int rows, int columns, int type);

// Where pixel (x, y) of a width x height picture lands: flips mirror it, the clockwise quarter turn
// gives (height - 1 - y, x), the counter-clockwise one (y, width - 1 - x). A type outside 1..5 leaves
// it where it is.
QPoint transformPoint(const QPoint& point, int width, int height, int type);

// The pixel that contains a position: each coordinate rounded down, never to the nearest, since a
// pixel covers [n, n + 1).
QPoint pixelAt(const QPointF& position);

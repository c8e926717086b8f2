/*
 * Carries pixel buffers and pixel positions through the same five flips and turns. transformPixels
 * picks a moveElements instance by element size, and that fills each destination element by
 * working out its source; transformPoint goes the other way, from source position to destination.
 * Both describe one mapping, so a case changed in one needs the same change in the other, or
 * positions would part from their pixels.
 */
#include "Common/Measure/PictureTransform.h"

#include <cmath>
#include <cstring>

namespace picturetransform {

// Fills destination with the transform of source, rows x columns elements of Size bytes.
template <size_t Size> void moveElements(const uchar* source, uchar* destination, int rows, int columns, int type)
{
    const qint64 count = qint64(rows) * columns;
    // Copying bytes needs no alignment and keeps float bit patterns, NaN included, as they are.
    auto take = [&](qint64 to, qint64 from) { std::memcpy(destination + to * Size, source + from * Size, Size); };
    switch (type) {
    case PictureTransformFlipTopBottom:
        // The order within a row does not change, so whole rows are copied at once.
        for (int row = 0; row < rows; ++row)
            std::memcpy(destination + qint64(row) * columns * Size, source + qint64(rows - 1 - row) * columns * Size,
                        size_t(columns) * Size);
        break;
    case PictureTransformFlipLeftRight:
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < columns; ++column)
                take(qint64(row) * columns + column, qint64(row) * columns + columns - 1 - column);
        }
        break;
    case PictureTransformTurn180:
        // A half turn is the raster order reversed: with 6 elements, element 0 comes from element
        // 5.
        for (qint64 index = 0; index < count; ++index)
            take(index, count - 1 - index);
        break;
    case PictureTransformTurnClockwise:
        // columns rows of rows elements: (row i, column f) takes source (rows - 1 - f, i).
        for (int row = 0; row < columns; ++row) {
            // The rows 1 2 3 / 4 5 6 become 4 1 / 5 2 / 6 3: the bottom row turns into the left
            // column.
            for (int column = 0; column < rows; ++column)
                take(qint64(row) * rows + column, qint64(rows - 1 - column) * columns + row);
        }
        break;
    case PictureTransformTurnCounterClockwise:
        // (row i, column f) takes source (f, columns - 1 - i).
        for (int row = 0; row < columns; ++row) {
            // The rows 1 2 3 / 4 5 6 become 3 6 / 2 5 / 1 4.
            for (int column = 0; column < rows; ++column)
                take(qint64(row) * rows + column, qint64(column) * columns + columns - 1 - row);
        }
        break;
    default:
        break;
    }
}

} // namespace picturetransform

bool isPictureTransformType(int type)
{
    // Relies on the enum values being consecutive, with these two as first and last.
    return type >= PictureTransformFlipTopBottom && type <= PictureTransformTurnCounterClockwise;
}

bool transformSwapsSize(int type)
{
    return type == PictureTransformTurnClockwise || type == PictureTransformTurnCounterClockwise;
}

void transformPixels(const void* source, void* destination, size_t elementSize, int rows, int columns, int type)
{
    // A negative count must not get through: as size_t it would become a huge length in the row
    // copy.
    if (rows <= 0 || columns <= 0)
        return;
    const uchar* from = static_cast<const uchar*>(source);
    uchar* to = static_cast<uchar*>(destination);
    switch (elementSize) {
    case 1:
        picturetransform::moveElements<1>(from, to, rows, columns, type);
        break;
    case 2:
        picturetransform::moveElements<2>(from, to, rows, columns, type);
        break;
    case 4:
        picturetransform::moveElements<4>(from, to, rows, columns, type);
        break;
    default:
        break;
    }
}

QPoint transformPoint(const QPoint& point, int width, int height, int type)
{
    const int x = point.x();
    const int y = point.y();
    switch (type) {
    case PictureTransformFlipTopBottom:
        return QPoint(x, height - 1 - y);
    case PictureTransformFlipLeftRight:
        return QPoint(width - 1 - x, y);
    case PictureTransformTurn180:
        return QPoint(width - 1 - x, height - 1 - y);
    // In a picture 3 wide and 2 high, pixel (2, 1) lands at (0, 2).
    case PictureTransformTurnClockwise:
        return QPoint(height - 1 - y, x);
    case PictureTransformTurnCounterClockwise:
        return QPoint(y, width - 1 - x);
    default:
        return point;
    }
}

QPoint pixelAt(const QPointF& position)
{
    // A plain conversion to int would round -0.5 to 0 and pull a position outside the picture into
    // its first pixel; floor gives -1.
    return QPoint(int(std::floor(position.x())), int(std::floor(position.y())));
}

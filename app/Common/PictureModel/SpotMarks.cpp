/*
 * Keeps the mark setting in one process-wide atomic and paints the crosses onto an image. The two
 * halves are independent: drawSpotMarks works from the mode it is given and does not read the
 * stored one, so the caller chooses what applies.
 */
#include "Common/PictureModel/SpotMarks.h"

#include <QPainter>
#include <QPen>

#include <atomic>

namespace spotmarks {

std::atomic<int> s_mode{SpotMarksBoth};

void drawMark(QPainter& painter, const QPen& pen, const QPoint& at)
{
    painter.setPen(pen);
    const int x = at.x();
    const int y = at.y();
    painter.drawPoint(at);
    // For a point at x 100 the side arms run from 93 to 97 and from 103 to 107.
    painter.drawLine(x - 7, y, x - 3, y);
    painter.drawLine(x + 3, y, x + 7, y);
    painter.drawLine(x, y - 7, x, y - 3);
    painter.drawLine(x, y + 3, x, y + 7);
}

QPen markPen(Qt::GlobalColor colour, int width)
{
    return QPen(QBrush(colour), width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

} // namespace spotmarks

void setSpotMarkMode(int mode)
{
    // Relaxed order is enough because no other data is published along with the number.
    spotmarks::s_mode.store(mode, std::memory_order_relaxed);
}

int spotMarkMode()
{
    return spotmarks::s_mode.load(std::memory_order_relaxed);
}

void drawSpotMarks(QImage* picture, int mode, const QPoint& maximum, const QPoint& minimum)
{
    if (!picture || picture->isNull())
        return;
    const bool marksMaximum = mode == SpotMarksBoth || mode == SpotMarksMaximum;
    const bool marksMinimum = mode == SpotMarksBoth || mode == SpotMarksMinimum;
    // Mode 3 or an unknown one such as 7 sets neither flag and leaves before a painter is opened.
    if (!marksMaximum && !marksMinimum)
        return;
    QPainter painter(picture);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    // Both outlines go first, since a later black one would cover the other mark's colour where
    // they overlap.
    const QPen outline = spotmarks::markPen(Qt::black, 3);
    if (marksMaximum)
        spotmarks::drawMark(painter, outline, maximum);
    if (marksMinimum)
        spotmarks::drawMark(painter, outline, minimum);
    if (marksMaximum)
        spotmarks::drawMark(painter, spotmarks::markPen(Qt::red, 2), maximum);
    if (marksMinimum)
        spotmarks::drawMark(painter, spotmarks::markPen(Qt::blue, 2), minimum);
}

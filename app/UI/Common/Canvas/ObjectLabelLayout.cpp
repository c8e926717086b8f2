/*
 * Works out what the labels, size texts and pointer read-out on a picture say, and the boxes they
 * are drawn in. The functions share no state: each result follows from the arguments, and the
 * previous text or box is passed in to be kept where nothing new applies. Text is measured in
 * output pixels and divided by the output scale, because geometry and scene are in picture pixels.
 * The text from labelText sizes the box in labelBox; separate can then move such boxes apart, and
 * readoutBox looks for room among the labels it is given. printedStyle makes the font and scale
 * for a report picture, which the layout functions take like any other style.
 */
#include "UI/Common/Canvas/ObjectLabelLayout.h"

#include "Common/Measure/AnalyseObjectKinds.h"
#include "Common/Measure/PictureTransform.h"
#include "Common/TemperatureText.h"

#include <QFontMetrics>
#include <QSize>

#include <algorithm>
#include <cmath>

namespace objectlabel {

// The values of labelBox's plain int labelPosition. Numbers outside 0..4 can arrive, so the
// switches below need their default branches.
enum LabelPosition { Centre = 0, Top = 1, Bottom = 2, Left = 3, Right = 4 };

QRectF centredOn(const QPointF& centre, const QSizeF& size)
{
    return QRectF(centre.x() - size.width() / 2, centre.y() - size.height() / 2, size.width(), size.height());
}

// Beside the bounding box of points, rectangles and ellipses.
QRectF placeAroundBox(const QRectF& bounds, int position, const QSizeF& size, const QRectF& previous)
{
    const double w = size.width(), h = size.height();
    // y grows downwards, so Top subtracts the label's height from the upper edge while Bottom
    // starts at the lower one. No gap is added: the label's edge lies on the bounding box's edge.
    switch (position) {
    case Centre:
        return centredOn(bounds.center(), size);
    case Top:
        return QRectF(bounds.center().x() - w / 2, bounds.top() - h, w, h);
    case Bottom:
        return QRectF(bounds.center().x() - w / 2, bounds.bottom(), w, h);
    case Left:
        return QRectF(bounds.left() - w, bounds.center().y() - h / 2, w, h);
    case Right:
        return QRectF(bounds.right(), bounds.center().y() - h / 2, w, h);
    default:
        return previous;
    }
}

// Beside the point chosen for the position: top beside the highest, left beside the leftmost; gap
// picture pixels away.
QRectF placeBesidePoint(const QPointF& p, int position, const QSizeF& size, double gap, const QRectF& previous)
{
    // Centre has no meaning beside a single point and ends in default; labelBox handles it before
    // it comes here.
    const double w = size.width(), h = size.height();
    switch (position) {
    case Top:
        return QRectF(p.x() - w / 2, p.y() - h - gap, w, h);
    case Bottom:
        return QRectF(p.x() - w / 2, p.y() + gap, w, h);
    case Left:
        return QRectF(p.x() - w - gap, p.y() - h / 2, w, h);
    case Right:
        return QRectF(p.x() + gap, p.y() - h / 2, w, h);
    default:
        return previous;
    }
}

// The end point wins a tie, as the later of the two.
QPointF differenceLineAnchor(const QPointF& start, const QPointF& end, int position)
{
    // The strict comparisons let the end point win a tie: for (10,50) and (30,50), Top gives
    // (30,50). Right shares the default with unknown positions, whose anchor has no effect because
    // placeBesidePoint then returns the previous box.
    switch (position) {
    case Top:
        return start.y() < end.y() ? start : end;
    case Bottom:
        return start.y() > end.y() ? start : end;
    case Left:
        return start.x() < end.x() ? start : end;
    default:
        return start.x() > end.x() ? start : end;
    }
}

// The first vertex with the smallest y (top), largest y (bottom), smallest x (left) or largest x.
QPointF vertexAnchor(const QPolygonF& vertices, int position)
{
    // Needs at least one vertex, which labelBox ensures by leaving earlier when there are fewer
    // than two.
    QPointF best = vertices.first();
    for (const QPointF& vertex : vertices) {
        // Strict comparisons keep the earlier of equal vertices, so the label doesn't jump along a
        // level edge. An unknown position matches nothing and leaves the first vertex.
        const bool better = (position == Top && vertex.y() < best.y()) ||
                            (position == Bottom && vertex.y() > best.y()) ||
                            (position == Left && vertex.x() < best.x()) || (position == Right && vertex.x() > best.x());
        if (better)
            best = vertex;
    }
    return best;
}

// Boxes closer than this (output pixels) count as touching: labels keep a hair of space between them.
constexpr double kLabelGap = 2.0;
// How far a label beside a vertex stays from it, in output pixels.
constexpr double kVertexGap = 4.0;

// A zoom of 0, negative or not a number draws as 1.
double usableScale(double outputScale)
{
    // Callers divide by the result. NaN fails the first comparison; infinity passes it and is
    // caught by isfinite, as it would shrink every box to nothing.
    return outputScale > 0 && std::isfinite(outputScale) ? outputScale : 1.0;
}

bool overlapsAny(const QRectF& box, const QVector<QRectF>& others, double gap = kLabelGap)
{
    // Growing the box makes an edge-to-edge neighbour count as overlapping. With a gap of 0
    // nothing grows, and boxes that merely share an edge stay apart, which is how separate lets
    // labels touch markers.
    const QRectF grown = box.adjusted(-gap / 2, -gap / 2, gap / 2, gap / 2);
    for (const QRectF& other : others) {
        if (!other.isNull() && grown.intersects(other))
            return true;
    }
    return false;
}

// How far a label looks for a free place: this many box heights up or down, widths sideways.
constexpr int kVerticalSteps = 6;
constexpr int kSidewaysSteps = 2;

} // namespace objectlabel

QString ObjectLabelLayout::labelText(int kind, const LabelContent& content, const QPointF& startPoint,
                                     const QString& previousText)
{
    auto inRange = [&content](float value) {
        return formatTemperatureInRange(value, content.upperTemperature, content.lowerTemperature, content.tempUnit,
                                        content.precision, content.edition);
    };
    QString maxText = inRange(content.maxTemperature);
    QString minText = inRange(content.minTemperature);
    QString avgText = inRange(content.avgTemperature);
    if (kind == GraphicsKindTemperatureDifferenceLine) {
        // A difference line has one value, so all three texts become the maximum minus the minimum
        // and the label type changes only the wording around it. The difference is formatted
        // without the range limits, which apply to temperatures and not to differences.
        maxText = formatTemperatureDifference(content.tempUnit, content.precision,
                                              content.maxTemperature - content.minTemperature);
        minText = avgText = maxText;
    }
    QString text;
    switch (content.labelType) {
    case 0:
        text = content.name + QStringLiteral(":Tmax") + maxText;
        break;
    case 1:
        text = content.name + QStringLiteral(":Tmin") + minText;
        break;
    case 2:
        text = content.name + QStringLiteral(":Tavg") + avgText;
        break;
    case 3:
        text = QStringLiteral("Tmax") + maxText;
        break;
    case 4:
        text = QStringLiteral("Tmin") + minText;
        break;
    case 5:
        text = QStringLiteral("Tavg") + avgText;
        break;
    case 6:
        text = content.name;
        break;
    // The kept text already carries any coordinates: appending again would grow it on every repaint.
    default:
        return previousText;
    }
    // The pixel the point measures, never a rounded neighbour.
    if (kind == GraphicsKindPoint && (content.positionShow == 2 || content.positionShow == 4)) {
        // Appended to whatever the label type produced, so a name-only label of a point at pixel
        // 12,34 reads name(12,34).
        const QPoint pixel = pixelAt(startPoint);
        text += QStringLiteral("(%1,%2)").arg(pixel.x()).arg(pixel.y());
    }
    return text;
}

QSizeF ObjectLabelLayout::boxSize(const QString& text, const QFont& font)
{
    // The margins are output pixels like the font metrics, so callers must divide the whole size
    // by the scale and not the text part alone. A text 60 wide in a font 15 high gives 72 by 20,
    // which at scale 2 covers 36 by 10 picture pixels.
    const QFontMetrics metrics(font);
    return QSizeF(metrics.horizontalAdvance(text) + 12, metrics.height() + 5);
}

QRectF ObjectLabelLayout::labelBox(const ObjectGeometry& geometry, int labelPosition, const QString& text,
                                   const LabelStyle& style, const QRectF& previousBox, const QRectF& sceneRect)
{
    if (text.isEmpty())
        return previousBox;
    const double scale = objectlabel::usableScale(style.outputScale);
    const QSizeF size = boxSize(text, style.font) / scale;
    // Dividing by the scale keeps the distance the same on the output at any zoom: 4 picture
    // pixels at scale 1, 2 at scale 2.
    const double gap = objectlabel::kVertexGap / scale;
    const GraphicsGeometry& g = geometry.geometry();
    QRectF box = previousBox;
    switch (geometry.kind()) {
    case GraphicsKindPoint:
    case GraphicsKindRectangle:
    case GraphicsKindEllipse:
    case GraphicsKindThreePhase:
        box = objectlabel::placeAroundBox(geometry.boundingBox(), labelPosition, size, previousBox);
        break;
    case GraphicsKindTemperatureDifferenceLine:
        if (labelPosition == objectlabel::Centre)
            box = objectlabel::centredOn(geometry.boundingBox().center(), size);
        else
            box = objectlabel::placeBesidePoint(
                objectlabel::differenceLineAnchor(g.startPoint, g.endPoint, labelPosition), labelPosition, size, gap,
                previousBox);
        break;
    case GraphicsKindLine:
    case GraphicsKindPolygon:
    case GraphicsKindOutline:
        // A line or contour with fewer than two vertices keeps its previous box; this also keeps
        // vertexAnchor from reading the first vertex of an empty polygon.
        if (g.vertices.size() < 2)
            break;
        if (labelPosition == objectlabel::Centre)
            box = objectlabel::centredOn(geometry.boundingBox().center(), size);
        else
            box = objectlabel::placeBesidePoint(objectlabel::vertexAnchor(g.vertices, labelPosition), labelPosition,
                                                size, gap, previousBox);
        break;
    default:
        break;
    }
    // The previous box passes through here as well, so a kept box is still shifted when the scene
    // has become smaller.
    return keepInside(box, sceneRect);
}

GraphicsRectInfo ObjectLabelLayout::rectInfo(const ObjectGeometry& geometry, const LabelStyle& style,
                                             const QRectF& sceneRect)
{
    GraphicsRectInfo info;
    // Set before the kind is checked, so it holds for every kind. It is only passed on; the texts
    // and boxes below don't wait for it.
    info.geometryReady = geometry.isReady();
    if (geometry.kind() != GraphicsKindRectangle)
        return info;
    const QRectF& rect = geometry.geometry().rect;
    const QRectF bounds = geometry.boundingBox();
    // The pixels the rectangle measures: from the one under its top-left corner to the one under
    // its bottom-right corner, both included.
    const QPoint first = pixelAt(rect.topLeft());
    const QPoint last = pixelAt(rect.bottomRight());
    info.cornerText = QStringLiteral("(%1,%2)").arg(first.x()).arg(first.y());
    // Both end pixels count, hence the + 1: from pixel 10 to pixel 19 is a width of 10, and a
    // rectangle within a single pixel column has width 1.
    info.widthText = QString::number(last.x() - first.x() + 1);
    info.heightText = QString::number(last.y() - first.y() + 1);
    const double scale = objectlabel::usableScale(style.outputScale);
    const QSizeF cornerSize = boxSize(info.cornerText, style.font) / scale;
    const QSizeF widthSize = boxSize(info.widthText, style.font) / scale;
    const QSizeF heightSize = boxSize(info.heightText, style.font) / scale;
    const double inset = objectlabel::kVertexGap / scale;
    // The corner text lies inside the rectangle, a small inset from its top-left corner, whereas
    // the width and height texts lie outside, below and to the right of the bounding box.
    info.cornerBox = keepInside(QRectF(rect.topLeft() + QPointF(inset, inset), cornerSize), sceneRect);
    info.widthBox = keepInside(
        QRectF(bounds.center().x() - widthSize.width() / 2, bounds.bottom(), widthSize.width(), widthSize.height()),
        sceneRect);
    info.heightBox = keepInside(
        QRectF(bounds.right(), bounds.center().y() - heightSize.height() / 2, heightSize.width(), heightSize.height()),
        sceneRect);
    return info;
}

QVector<QRectF> ObjectLabelLayout::separate(const QVector<QRectF>& boxes, const QVector<QRectF>& obstacles,
                                            const QRectF& sceneRect, double outputScale, const QVector<QRectF>& markers,
                                            const QVector<QPainterPath>& outlines)
{
    using namespace objectlabel;
    const double gap = kLabelGap / usableScale(outputScale);
    auto blocked = [&](const QRectF& box, const QVector<QRectF>& taken) {
        // Labels and obstacles must keep the gap; markers are tested with 0, so a label may lie
        // right against one.
        return overlapsAny(box, taken, gap) || overlapsAny(box, markers, 0.0);
    };
    auto crossesOthers = [&](const QRectF& box, int own) {
        for (int index = 0; index < outlines.size(); ++index) {
            // The index ties each outline to the box at the same position, so both lists must be
            // in the same order for a label to be allowed over its own object. The list may be
            // shorter than the boxes; missing or empty outlines block nothing.
            if (index != own && !outlines.at(index).isEmpty() && outlines.at(index).intersects(box))
                return true;
        }
        return false;
    };
    QVector<QRectF> placed;
    placed.reserve(boxes.size());
    // Grows with each placed box, so the order of boxes sets their priority: earlier ones keep
    // their places and later ones give way.
    QVector<QRectF> taken = obstacles;
    for (int own = 0; own < boxes.size(); ++own) {
        const QRectF& box = boxes.at(own);
        QRectF chosen = box;
        if (!box.isNull() && (blocked(box, taken) || crossesOthers(box, own))) {
            // The box's own place comes first. A label that merely crosses another outline, and
            // finds no clear place, therefore stays put in the second search instead of moving to
            // another crossing.
            QVector<QRectF> candidates{box};
            const double down = box.height() + gap;
            const double aside = box.width() + gap;
            // The order is the preference, as the searches take the first match: one height down,
            // one up, two down, two up and so on, then sideways. A box 20 high with a gap of 2
            // tries offsets 22, -22, 44, -44. Near an edge keepInside can push a candidate back
            // over an occupied place, so every candidate is tested after the shift.
            for (int step = 1; step <= kVerticalSteps; ++step)
                candidates << keepInside(box.translated(0, step * down), sceneRect)
                           << keepInside(box.translated(0, -step * down), sceneRect);
            for (int step = 1; step <= kSidewaysSteps; ++step)
                candidates << keepInside(box.translated(step * aside, 0), sceneRect)
                           << keepInside(box.translated(-step * aside, 0), sceneRect);
            // Clear of everything first; else clear of labels and markers only.
            const auto clear = std::find_if(candidates.cbegin(), candidates.cend(), [&](const QRectF& candidate) {
                return !blocked(candidate, taken) && !crossesOthers(candidate, own);
            });
            const auto allowed = std::find_if(candidates.cbegin(), candidates.cend(),
                                              [&](const QRectF& candidate) { return !blocked(candidate, taken); });
            if (clear != candidates.cend())
                chosen = *clear;
            else if (allowed != candidates.cend())
                chosen = *allowed;
        }
        placed << chosen;
        // A box that found no free place is recorded too, so later labels avoid it where it really
        // is. Null boxes keep their index in the result but take up no room.
        if (!chosen.isNull())
            taken << chosen;
    }
    return placed;
}

QRectF ObjectLabelLayout::readoutBox(const QPointF& pointer, const QSizeF& size, const QRectF& sceneRect,
                                     const QVector<QRectF>& labels, double outputScale)
{
    // Output pixels, in picture pixels.
    const double s = 1.0 / objectlabel::usableScale(outputScale);
    const double gap = objectlabel::kLabelGap * s;
    // The text's own width and height, from which the box grows by 12 and 6.
    const double w = size.width() - 12 * s;
    // Taking the margins off here and adding them back below gives plain edges. With scale 1, size
    // 92 by 26 and the pointer at (100,100), w is 80 and h is 20: the box starts at x 116 or 8 and
    // at y 116 or 74. On the flipped sides its far edge ends exactly at the pointer.
    const double h = size.height() - 6 * s;
    const double right = pointer.x() + 16 * s;
    const double left = pointer.x() - w - 12 * s;
    const double below = pointer.y() + 16 * s;
    const double above = pointer.y() - h - 6 * s;
    // 28 is the 16 of distance plus the 12 of margin, so this asks whether the unflipped box's
    // right edge would pass the scene's; 22 is likewise 16 plus 6 for the bottom edge.
    const bool flipX = pointer.x() + w + 28 * s > sceneRect.right();
    const bool flipY = pointer.y() + h + 22 * s > sceneRect.bottom();
    const QRectF usual(flipX ? left : right, flipY ? above : below, size.width(), size.height());
    if (!objectlabel::overlapsAny(usual, labels, gap))
        return usual;
    // The four corners, the usual one first; then each pushed further away from the pointer, one
    // box height at a time, past a stack of labels.
    const struct {
        double x;
        double y;
        // The vertical direction leading away from the pointer: -1 for corners above it, 1 for
        // those below.
        double away;
    } corners[] = {{usual.x(), usual.y(), flipY ? -1.0 : 1.0},
                   {flipX ? right : left, flipY ? above : below, flipY ? -1.0 : 1.0},
                   {flipX ? left : right, flipY ? below : above, flipY ? 1.0 : -1.0},
                   {flipX ? right : left, flipY ? below : above, flipY ? 1.0 : -1.0}};
    // Step 0 tries the corners themselves, and all four are tried at one distance before the next,
    // so a near place on another side beats a far one on the usual side. Unlike the usual place,
    // these must lie wholly inside the scene.
    for (int step = 0; step <= objectlabel::kVerticalSteps; ++step) {
        for (const auto& corner : corners) {
            const QRectF candidate(QPointF(corner.x, corner.y + corner.away * step * (size.height() + gap)), size);
            if (sceneRect.contains(candidate) && !objectlabel::overlapsAny(candidate, labels, gap))
                return candidate;
        }
    }
    return usual;
}

QRectF ObjectLabelLayout::keepInside(const QRectF& box, const QRectF& sceneRect)
{
    if (box.isNull() || sceneRect.isEmpty())
        return box;
    QRectF inside = box;
    // Right and bottom come first so that left and top have the last word. A box 120 wide in a
    // scene from 0 to 100 is moved to -20, then back to 0, and its end sticks out on the right;
    // the reverse order would cut off the start of the text.
    if (inside.right() > sceneRect.right())
        inside.moveRight(sceneRect.right());
    if (inside.bottom() > sceneRect.bottom())
        inside.moveBottom(sceneRect.bottom());
    if (inside.left() < sceneRect.left())
        inside.moveLeft(sceneRect.left());
    if (inside.top() < sceneRect.top())
        inside.moveTop(sceneRect.top());
    return inside;
}

QRectF ObjectLabelLayout::markerArea(const QPointF& point)
{
    // The circle (radius 6) with its pen; the cross's outer ends may be covered.
    constexpr double kReach = 7.0;
    return QRectF(point.x() - kReach, point.y() - kReach, 2 * kReach, 2 * kReach);
}

LabelStyle ObjectLabelLayout::printedStyle(const QFont& settingsFont, const QSize& pictureSize, const QSizeF& shownSize)
{
    LabelStyle style;
    style.font = settingsFont;
    // Without a picture size there is nothing to divide by; the settings' font and scale 1 are
    // kept.
    if (pictureSize.width() <= 0 || pictureSize.height() <= 0)
        return style;
    const QSizeF shown = shownSize.isValid() && !shownSize.isEmpty() ? shownSize : QSizeF(pictureSize);
    constexpr double kLargestScale = 4.0;
    // Within the limits this gives two drawn pixels to each printed one. A 640 wide picture shown
    // 960 wide gets scale 3; shown 1920 wide it would need 6 and gets 4, which leaves 0.75 printed
    // pixels to each drawn one.
    style.outputScale = std::clamp(2.0 * shown.width() / pictureSize.width(), 1.0, kLargestScale);
    // Printed frame pixels to each drawn pixel.
    const double printedPerDrawn = shown.width() / (pictureSize.width() * style.outputScale);
    // The settings' size at 96 pixels to the inch, smaller while the box is too high for the picture.
    const double points = settingsFont.pointSizeF() > 0 ? settingsFont.pointSizeF() : 12.0;
    // A point is 4/3 of a pixel at 96 to the inch: 12 points become 16 pixels, while 5 points
    // would become 7 and are raised to 8.
    int printedPixels = std::max(kSmallestPrintedTextPixels, int(std::lround(points * 4.0 / 3.0)));
    QFont printed = settingsFont;
    // Only the height matters, so an empty text is measured. A picture shown 240 high allows a box
    // of 24, margin included. At the smallest size the loop ends without a test: legible text
    // takes precedence over the height limit.
    for (; printedPixels > kSmallestPrintedTextPixels; --printedPixels) {
        printed.setPixelSize(printedPixels);
        if (boxSize(QString(), printed).height() <= kPrintedLabelShare * shown.height())
            break;
    }
    // Turns the printed size back into drawn pixels, the unit LabelStyle expects: 16 printed
    // pixels at 0.5 printed to each drawn one need a 32 pixel font. The lower limit of 1 is there
    // because Qt accepts only pixel sizes above 0.
    style.font.setPixelSize(std::max(1, int(std::lround(printedPixels / printedPerDrawn))));
    return style;
}

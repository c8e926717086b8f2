/*
 * Converts a pair of temperatures to handle positions on a bar and back, and supplies the hit
 * tests, label placement and widget setup around that. A press or an arrow key becomes a drag
 * state with a pixel step, draggedValues turns it into candidate temperatures, and a layout call
 * decides whether these become the stored values. Each layout also leaves the handle positions
 * from which the segment rectangles and label starts are computed. A change of width, range or
 * values therefore shows there only after the next layout.
 */
#include "UI/ImageAnalyse/DoubleSliderGeometry.h"

#include "Common/AppResources.h"
#include "Common/TranslateKey.h"
#include "Common/UnitFormat.h"

#include <QPainter>
#include <QPen>
#include <QWidget>

#include <algorithm>
#include <cmath>

// A reversed or non-finite range is accepted here and only turned away later by hasPositions().
void DoubleSliderGeometry::setRange(float minimum, float maximum)
{
    m_minimum = minimum;
    m_maximum = maximum;
}

void DoubleSliderGeometry::setValues(float low, float high)
{
    m_low = low;
    m_high = high;
}

bool DoubleSliderGeometry::hasPositions() const
{
    // The span is tested as well as its ends because two finite floats can differ by more than a
    // float holds: -3e38 and 3e38 are both finite, their difference is infinite.
    return std::isfinite(m_minimum) && std::isfinite(m_maximum) && m_maximum > m_minimum && usableWidth() > 0 &&
           std::isfinite(m_maximum - m_minimum);
}

int DoubleSliderGeometry::positionOf(float value) const
{
    const int usable = usableWidth();
    // With a width of 226, U is 200: on a range of 0 to 100 the value 33.3 gives x = 66.6,
    // returned as 66.
    const float x = (value - m_minimum) / (m_maximum - m_minimum) * float(usable);
    // Clamped before the conversion, which is undefined for values beyond int; -1 and U + 1 still
    // read as beyond the ends.
    if (!(x > -1.0f))
        return -1;
    if (x > float(usable + 1))
        return usable + 1;
    // Truncation runs toward zero, so x = -0.5 gives 0 and, with U = 200, x = 200.8 gives 200:
    // less than a pixel beyond an end still counts as on the bar.
    return int(x);
}

float DoubleSliderGeometry::valueAt(int x) const
{
    // x includes the 13 pixels to the handle centre, which positionOf leaves out. With width 226
    // and a range of 0 to 100, x = 113 gives 100 / 200 of the span, so 50. x is not limited: a
    // point beside the bar yields a value outside the range. Needs a usable width other than zero.
    return (m_maximum - m_minimum) * (float(x - kHandleCentre) / float(usableWidth())) + m_minimum;
}

void DoubleSliderGeometry::draggedValues(int drag, int dx, float* low, float* high) const
{
    *low = m_low;
    *high = m_high;
    // On 0 to 100 with U = 200 a pixel is 0.5 degrees, so dx = 30 gives 15. For a band at 10 and
    // 90 the limits below are -10 and 10, the step shrinks to 10 and the result is 20 and 100. The
    // test that both values lie inside the range also keeps the lower limit at or below the upper
    // one, as std::clamp requires.
    float delta = (m_maximum - m_minimum) / float(usableWidth()) * float(dx);
    // Without positions the layout changes nothing anyway.
    const bool bounded = hasPositions();
    // The band stops at an end whole, rather than narrow against it.
    if (bounded && drag == DragBoth && m_low >= m_minimum && m_high <= m_maximum)
        delta = std::clamp(delta, m_minimum - m_low, m_maximum - m_high);
    // A handle dragged beyond an end stops there with the end's value, so the value reported is
    // the one it is drawn at, not the last one inside.
    const auto moved = [&](float value) {
        // A band that already reaches outside the range skips the limit above, so each of its
        // values is clamped alone here and its width can change.
        return bounded ? std::clamp(value + delta, m_minimum, m_maximum) : value + delta;
    };
    if (drag == DragLow || drag == DragBoth)
        *low = moved(*low);
    if (drag == DragHigh || drag == DragBoth)
        *high = moved(*high);
}

void DoubleSliderGeometry::placeWithoutPositions()
{
    m_lowX = 0;
    // A width below 26 makes the usable width negative; zero keeps the high handle from standing
    // left of the low one.
    m_highX = std::max(usableWidth(), 0);
}

// The positions are updated even when the values are refused, so after a false return the handles
// can stand where m_low and m_high do not put them.
bool DoubleSliderGeometry::layoutPair(float low, float high)
{
    if (!hasPositions()) {
        placeWithoutPositions();
        return false;
    }
    const int usable = usableWidth();
    int lowX = positionOf(low);
    int highX = positionOf(high);
    bool clamped = false;
    if (lowX < 0) {
        lowX = 0;
        clamped = true;
    }
    if (highX > usable) {
        highX = usable;
        clamped = true;
    }
    bool stored = false;
    // True for a gap of 26 pixels or less: 100 and 126 collide, 100 and 127 do not. m_highX still
    // holds the previous layout here, which is how the high handle's move to the left is noticed,
    // so it must not be assigned earlier. With low at 100 and high dragged from 150 to 110, high
    // ends at 127.
    if (lowX >= highX - (kMinimumHandleGap - 1)) {
        // The handle that moved toward the other yields; a high handle near the left end is pushed.
        if (highX <= kHandleWidth || highX < m_highX)
            highX = lowX + kMinimumHandleGap;
        else
            lowX = highX - kMinimumHandleGap;
        // A push beyond the right end would hide the high handle: keep the pair on the bar.
        if (highX > usable) {
            highX = usable;
            // With U = 200 and low at 190, high would be pushed to 217; the pair ends at 173 and
            // 200. If U is below 27 the gap cannot be kept: U = 20 gives 0 and 20.
            lowX = std::max(usable - kMinimumHandleGap, 0);
        }
    } else if (!clamped) {
        m_low = low;
        m_high = high;
        stored = true;
    }
    m_lowX = lowX;
    m_highX = highX;
    return stored;
}

// Only high is measured; low is stored along with it unchecked. No gap is enforced, as the other
// handle is not shown.
bool DoubleSliderGeometry::layoutHighOnly(float low, float high)
{
    if (!hasPositions()) {
        placeWithoutPositions();
        return false;
    }
    const int x = positionOf(high);
    const int clampedX = std::clamp(x, 0, usableWidth());
    // The hidden handle stands where its empty rectangle is.
    m_lowX = kHandleCentre;
    m_highX = clampedX;
    if (clampedX != x)
        return false;
    m_low = low;
    m_high = high;
    return true;
}

// Mirrors layoutHighOnly: low is measured, high is stored unchecked.
bool DoubleSliderGeometry::layoutLowOnly(float low, float high)
{
    if (!hasPositions()) {
        placeWithoutPositions();
        return false;
    }
    const int x = positionOf(low);
    const int clampedX = std::clamp(x, 0, usableWidth());
    m_lowX = clampedX;
    m_highX = kHandleCentre;
    if (clampedX != x)
        return false;
    m_low = low;
    m_high = high;
    return true;
}

void DoubleSliderGeometry::twoLabelStarts(int lowWidth, int highWidth, int* lowStart, int* highStart) const
{
    const int lowHalf = lowWidth / 2;
    const int highHalf = highWidth / 2;
    const int lowCentre = m_lowX + kHandleCentre;
    const int highCentre = m_highX + kHandleCentre;
    // With a low label 40 wide and its handle at 0, the centre 13 is less than 20, so the label
    // starts at 0.
    if (lowCentre < lowHalf) {
        // The low label cannot be centred: it starts at its handle, the high one follows it.
        *lowStart = m_lowX;
        if (highCentre < m_lowX + lowWidth + highHalf)
            *highStart = m_lowX + lowWidth;
        else if (highCentre > m_width - highHalf)
            *highStart = m_width - highWidth;
        else
            *highStart = highCentre - highHalf;
    } else if (lowCentre + lowWidth + highHalf > m_width) {
        *highStart = m_width - highWidth;
        *lowStart = m_width - highWidth - lowWidth;
    } else {
        *lowStart = lowCentre - lowHalf;
        // Left edges are compared in place of centres below, since the 13 pixel offset cancels
        // out. With width 226, labels 40 wide and handles at 100 and 110, 100 + 20 + 20 exceeds
        // 110, so low starts at 93 and high at 133, where low ends.
        if (highCentre > m_width - highHalf)
            *highStart = m_width - highWidth;
        else if (m_lowX + lowHalf + highHalf > m_highX)
            *highStart = lowCentre + lowHalf;
        else
            *highStart = highCentre - highHalf;
    }
}

int DoubleSliderGeometry::singleLabelStart(int handleX, int textWidth) const
{
    // With width 226 and a text of 60, a handle at 190 has its centre at 203, beyond 196, so the
    // text starts at 166; a handle at 5 gives 0.
    const int half = textWidth / 2;
    const int centre = handleX + kHandleCentre;
    if (centre > m_width - half)
        return m_width - textWidth;
    if (centre < half)
        return 0;
    return centre - half;
}

bool DoubleSliderGeometry::hoverTextStart(int hoverX, int textWidth, int* start) const
{
    // With width 226 and a text of 60, a mark at 20 has the text run right from 20, one at 100 has
    // it centred from 70, and one at 200 has it end at the mark, from 140. *start is left alone
    // when false is returned.
    const int half = textWidth / 2;
    const int barEnd = m_width - kHandleCentre;
    if (kHandleCentre < hoverX && hoverX < half)
        *start = hoverX;
    else if (barEnd - half < hoverX && hoverX < barEnd)
        *start = hoverX - textWidth;
    else if (half < hoverX && hoverX < barEnd - half)
        *start = hoverX - half;
    else
        return false;
    return true;
}

DoubleSliderGeometry::Drag DoubleSliderGeometry::dragAt(const QPoint& point, const QRect& lowHandle,
                                                        const QRect& highHandle, const QRect& band)
{
    // The order settles overlaps: middleSegment() runs from handle centre to handle centre, so
    // such a band lies under half of each handle and has to be tested last.
    if (lowHandle.contains(point))
        return DragLow;
    if (highHandle.contains(point))
        return DragHigh;
    if (band.contains(point))
        return DragBoth;
    return DragNone;
}

DoubleSliderGeometry::Drag DoubleSliderGeometry::keyDrag(int key, Qt::KeyboardModifiers modifiers, int* dx)
{
    // The step is in pixels, so its size in degrees depends on range and width. Only Shift is
    // looked at; other modifiers held with it change nothing.
    const int step = modifiers.testFlag(Qt::ShiftModifier) ? 10 : 1;
    switch (key) {
    case Qt::Key_Left:
        *dx = -step;
        return DragLow;
    case Qt::Key_Right:
        *dx = step;
        return DragLow;
    case Qt::Key_Down:
        *dx = -step;
        return DragHigh;
    case Qt::Key_Up:
        *dx = step;
        return DragHigh;
    default:
        return DragNone;
    }
}

void DoubleSliderGeometry::paintFocusFrame(QPainter& painter, const QWidget& slider)
{
    if (!slider.hasFocus())
        return;
    // Keeps the pen, brush and hint set here out of what the caller paints next.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(255, 255, 255), 1, Qt::DotLine));
    // A one pixel pen draws the right and bottom edges one pixel beyond the rectangle; without the
    // adjustment they would fall outside the widget.
    painter.drawRect(slider.rect().adjusted(0, 0, -1, -1));
    painter.restore();
}

Qt::CursorShape DoubleSliderGeometry::cursorAt(const QPoint& point, const QRect& lowHandle, const QRect& highHandle,
                                               const QRect& band)
{
    // Uses the same areas as dragAt, handles before band, so the cursor announces the drag a press
    // would start.
    if (lowHandle.contains(point) || highHandle.contains(point))
        return Qt::PointingHandCursor;
    if (band.contains(point))
        return Qt::SizeHorCursor;
    return Qt::ArrowCursor;
}

bool DoubleSliderGeometry::isActiveArea(const QPoint& point, const QWidget& slider)
{
    // At a height of 60, y from 2 through 57 counts.
    return QRect(0, 2, slider.width(), slider.height() - 4).contains(point);
}

void DoubleSliderGeometry::setUpSlider(QWidget* slider, const QString& objectName, int width,
                                       const char* accessibleNameKey)
{
    const int height = 60;
    initAppResources();
    slider->setObjectName(objectName);
    slider->resize(width, height);
    slider->setMinimumHeight(height);
    slider->setMaximumHeight(height);
    // Without tracking, Qt sends moves only while a button is held, and hovering would go
    // unnoticed.
    slider->setMouseTracking(true);
    // Lets a style sheet background be drawn on a plain QWidget subclass.
    slider->setAttribute(Qt::WA_StyledBackground);
    slider->setAccessibleName(translateKey(accessibleNameKey));
    slider->setFocusPolicy(Qt::TabFocus);
}

QString DoubleSliderGeometry::handlePicturePath()
{
    return QStringLiteral(":/image/analyse/ribbons_sliders.png");
}

QFont DoubleSliderGeometry::labelFont(int pointSize)
{
    QFont font(QStringLiteral("Source Han Sans CN"));
    font.setPointSize(pointSize);
    return font;
}

QString DoubleSliderGeometry::valueText(int unit, float celsius)
{
    switch (unit) {
    case TemperatureUnitCelsius:
        return QString::number(double(celsius), 'f', 1) + QChar(0x2103);
    case TemperatureUnitKelvin:
        return formatTemperature(unit, 1, celsius) + QLatin1Char('K');
    case TemperatureUnitFahrenheit:
        return formatTemperature(unit, 1, celsius) + QChar(0x2109);
    default:
        return QString();
    }
}

QString DoubleSliderGeometry::averageText(int unit, float celsius)
{
    const QString value = valueText(unit, celsius);
    // An unknown unit stays empty instead of leaving the prefix alone.
    return value.isEmpty() ? value : QStringLiteral("AvgT:") + value;
}

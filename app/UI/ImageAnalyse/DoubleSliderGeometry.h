#pragma once

#include <QFont>
#include <QPoint>
#include <QRect>
#include <QString>

class QPainter;
class QWidget;

// The geometry both temperature sliders (mapping and isotherm) share: two 26 x 41 handles at y 19
// whose centres mark their values on a bar from x 13 to W - 13, so a handle's left edge runs from 0
// to U = W - 26. Values are degrees Celsius; x(v) = (v - minimum) / (maximum - minimum) x U in single
// precision, truncated.
//
// A layout stores its values only when no handle had to be clamped to an end or pushed away from
// the other (handles stay at least 27 pixels apart, left edge to left edge), so a value set from
// beyond an end, or a drag against the other handle, keeps the last accepted values. A drag (or a
// key) takes a handle no further than an end, where it takes the end's value. A range that is
// empty, reversed or not finite, or a width of 26 or less, has no positions: the handles stand at
// 0 and U and drags change nothing. Plain data, GUI thread.
class DoubleSliderGeometry {
public:
    static constexpr int kHandleWidth = 26;
    static constexpr int kHandleHeight = 41;
    static constexpr int kHandleCentre = 13;
    static constexpr int kHandleTop = 19;
    static constexpr int kBarHeight = 24;
    static constexpr int kMinimumHandleGap = 27;

    // Drag states of the mouse handling.
    enum Drag { DragNone = 0, DragLow = 5, DragHigh = 7, DragBoth = 9 };

    void setWidth(int width) { m_width = width; }
    int width() const { return m_width; }
    int usableWidth() const { return m_width - kHandleWidth; }

    // Stores the range as given; the values stay.
    void setRange(float minimum, float maximum);
    float minimum() const { return m_minimum; }
    float maximum() const { return m_maximum; }
    // Stores the values as given, without a layout.
    void setValues(float low, float high);
    float lowValue() const { return m_low; }
    float highValue() const { return m_high; }
    // Whether values have positions: a finite range with maximum above minimum and U > 0.
    bool hasPositions() const;

    // x(value), clamped in floating point to -1 .. U + 1 before truncation, so anything beyond an
    // end reads as beyond it (a NaN as beyond the left end). Only meaningful with hasPositions().
    int positionOf(float value) const;
    // The temperature at bar x (the hover mark): (maximum - minimum) x ((x - 13) / U) + minimum.
    float valueAt(int x) const;
    // The values after a drag of dx pixels in the given state; (maximum - minimum) / U per pixel. A
    // dragged value stops at the range's ends; the band stops whole.
    void draggedValues(int drag, int dx, float* low, float* high) const;

    // Both handles for (low, high). Returns whether the values were stored.
    bool layoutPair(float low, float high);
    // Only the high (or only the low) handle, clamped alone; both values stored unless clamped.
    bool layoutHighOnly(float low, float high);
    bool layoutLowOnly(float low, float high);

    int lowX() const { return m_lowX; }
    int highX() const { return m_highX; }
    static QRect handleRect(int x) { return QRect(x, kHandleTop, kHandleWidth, kHandleHeight); }
    static QRect emptyRect() { return QRect(kHandleCentre, kHandleTop, 0, 0); }
    QRect leftSegment() const { return QRect(kHandleCentre, kHandleTop, m_lowX, kBarHeight); }
    QRect middleSegment() const { return QRect(m_lowX + kHandleCentre, kHandleTop, m_highX - m_lowX, kBarHeight); }
    QRect rightSegment() const
    {
        return QRect(m_highX + kHandleCentre, kHandleTop, m_width - m_highX - kHandleWidth, kBarHeight);
    }
    QRect wholeBar() const { return QRect(kHandleCentre, kHandleTop, m_width - kHandleWidth, kBarHeight); }

    // Where the two value labels start, from their widths (the three-case rule).
    void twoLabelStarts(int lowWidth, int highWidth, int* lowStart, int* highStart) const;
    // Where a lone value label of the handle at x starts: centred on the handle, kept inside.
    int singleLabelStart(int handleX, int textWidth) const;
    // Where the hover text starts, or false when it is not drawn.
    bool hoverTextStart(int hoverX, int textWidth, int* start) const;

    // The drag a left press at the point starts: on the low handle, else the high handle, else the
    // band between them (empty rectangles take nothing).
    static Drag dragAt(const QPoint& point, const QRect& lowHandle, const QRect& highHandle, const QRect& band);
    // The handle an arrow key moves on a focused slider and by how many pixels (dx): Left and Right
    // the low handle, Down and Up the high one, one pixel a press, ten with Shift; DragNone, dx
    // untouched, for any other key.
    static Drag keyDrag(int key, Qt::KeyboardModifiers modifiers, int* dx);
    // The frame a focused slider draws around itself, so the keyboard's place shows.
    static void paintFocusFrame(QPainter& painter, const QWidget& slider);
    // The cursor over the point while no drag is under way.
    static Qt::CursorShape cursorAt(const QPoint& point, const QRect& lowHandle, const QRect& highHandle,
                                    const QRect& band);
    // Moves count only inside (0, 2, W, H - 4).
    static bool isActiveArea(const QPoint& point, const QWidget& slider);
    // What both sliders are at construction: object name, size (height fixed at 60), mouse tracking,
    // styled background, accessible name, and focus by Tab only (a click leaves the focus where it
    // was, as on the tool buttons).
    static void setUpSlider(QWidget* slider, const QString& objectName, int width, const char* accessibleNameKey);
    // The handle picture, 26 x 41.
    static QString handlePicturePath();
    // The value labels' font: "Source Han Sans CN" at pointSize points.
    static QFont labelFont(int pointSize);

    // "%1℃", "%1K" or "%1℉" by unit, the value converted and written with one decimal; empty for
    // any other unit.
    static QString valueText(int unit, float celsius);
    // "AvgT:" followed by the value text.
    static QString averageText(int unit, float celsius);

private:
    void placeWithoutPositions();

    int m_width = 0;
    float m_minimum = 0.0f;
    float m_maximum = 100.0f;
    float m_low = 10.0f;
    float m_high = 90.0f;
    int m_lowX = 0;
    int m_highX = 0;
};

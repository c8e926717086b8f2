#pragma once

#include "UI/ImageAnalyse/DoubleSlider.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QRect>

// The mapping slider: a painted two-handle slider that sets the temperature span of the palette.
// The bar shows the palette between the handles and its end colours outside them; each handle
// carries its temperature, and hovering over the bar shows the temperature under the mouse.
// Dragging a handle or the bar between them reports the stored values on every move (DoubleSlider);
// the setters are silent. Temperatures are degrees Celsius; only the labels convert them.
//
// GUI thread, except setPaletteImage, which copies the image under the slider's mutex.
class ImageDoubleSlider : public DoubleSlider {
    Q_OBJECT

public:
    explicit ImageDoubleSlider(QWidget* parent = nullptr);

    // The range; the low value becomes the minimum and the high value the maximum.
    void setSliderRange(float minimum, float maximum);
    // Stores max(low, minimum) and min(high, maximum) (a NaN takes the range end), then lays out.
    void setSliderValue(float low, float high);
    // The upright palette bar (its first row the palette's hot end) and the colours left of the
    // low handle and right of the high handle.
    void setPaletteImage(const QImage& image, const QColor& lowEndColour, const QColor& highEndColour);
    // No picture: the handles go to the range's ends and no temperature is written, until the next
    // setSliderRange or setSliderValue.
    void clearValues();
    // Whether the labels show values (false after clearValues).
    bool showsValues() const { return m_showsValues; }

    float rangeMinimum() const { return m_geometry.minimum(); }
    float rangeMaximum() const { return m_geometry.maximum(); }
    QRect leftSegmentRect() const { return m_leftSegment; }
    QRect middleSegmentRect() const { return m_middleSegment; }
    QRect rightSegmentRect() const { return m_rightSegment; }
    bool isHovering() const { return m_isHovering; }
    int hoverX() const { return m_hoverX; }
    // Where the value labels start, as the next paint puts them.
    void labelStarts(int* lowStart, int* highStart) const;
    // The font of the value and hover texts.
    static QFont labelFont();

protected:
    void leaveEvent(QEvent* event) override;
    void layoutHandles(float low, float high) override;
    QRect dragBand() const override { return m_middleSegment; }
    void paintBar(QPainter& painter) override;
    void paintLabels(QPainter& painter) override;
    // The hover mark.
    void paintOverlay(QPainter& painter) override;
    void hoverAt(int x) override;
    // A press ends the hover mark; a release moves it to 0 and keeps it.
    void notePress() override { m_isHovering = false; }
    void noteRelease() override { m_hoverX = 0; }

private:
    bool m_showsValues = true;
    bool m_isHovering = false;
    int m_hoverX = 0;
    QRect m_leftSegment;
    QRect m_middleSegment;
    QRect m_rightSegment;
    QColor m_lowEndColour;
    QColor m_highEndColour;
    QList<QColor> m_fallbackColours;
};

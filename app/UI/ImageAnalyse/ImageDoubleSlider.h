#pragma once

#include "UI/ImageAnalyse/DoubleSliderGeometry.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QMutex>
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QWidget>

// The mapping slider: a painted two-handle slider that sets the temperature span of the palette.
// The bar shows the palette between the handles and its end colours outside them; each handle
// carries its temperature, and hovering over the bar shows the temperature under the mouse.
// Dragging a handle or the bar between them reports the stored values on every move; the setters
// are silent. Temperatures are degrees Celsius; only the labels convert them.
//
// GUI thread, except setPaletteImage, which copies the image under the slider's mutex.
class ImageDoubleSlider : public QWidget {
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

    float lowValue() const { return m_geometry.lowValue(); }
    float highValue() const { return m_geometry.highValue(); }
    float rangeMinimum() const { return m_geometry.minimum(); }
    float rangeMaximum() const { return m_geometry.maximum(); }
    QRect lowHandleRect() const { return m_lowHandle; }
    QRect highHandleRect() const { return m_highHandle; }
    QRect leftSegmentRect() const { return m_leftSegment; }
    QRect middleSegmentRect() const { return m_middleSegment; }
    QRect rightSegmentRect() const { return m_rightSegment; }
    bool isHovering() const { return m_isHovering; }
    int hoverX() const { return m_hoverX; }
    int temperatureUnit() const { return m_temperatureUnit; }
    // Where the value labels start, as the next paint puts them.
    void labelStarts(int* lowStart, int* highStart) const;
    // The font of the value and hover texts.
    static QFont labelFont();

signals:
    void sglUpdateSliderValue(float lowValue, float highValue);

public slots:
    // The unit of the labels; they are painted again at once.
    void onUpdateTemperUnit(int index);

protected:
    // The arrow keys move the handles (DoubleSliderGeometry::keyDrag) and report as a drag does.
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void layoutHandles(float low, float high);
    void paintBar(QPainter& painter);
    void paintLabels(QPainter& painter);
    void paintHover(QPainter& painter);

    DoubleSliderGeometry m_geometry;
    int m_temperatureUnit = 0;
    bool m_showsValues = true;
    int m_drag = DoubleSliderGeometry::DragNone;
    QPoint m_lastPosition;
    QPoint m_currentPosition;
    bool m_isHovering = false;
    int m_hoverX = 0;
    QRect m_lowHandle;
    QRect m_highHandle;
    QRect m_leftSegment;
    QRect m_middleSegment;
    QRect m_rightSegment;
    QColor m_lowEndColour;
    QColor m_highEndColour;
    QMutex m_paletteMutex;
    QImage m_paletteImage;
    QImage m_paintImage;
    QList<QColor> m_fallbackColours;
    QPixmap m_handlePicture;
};

#pragma once

#include "UI/ImageAnalyse/DoubleSliderGeometry.h"

#include <QImage>
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QWidget>

class QPainter;

// What the two temperature sliders (the mapping slider and the isotherm slider) share beyond their
// geometry: the handles' keys, mouse drags and resizing, the unit of their labels, the palette
// image, and the order of painting (bar, handles, labels, overlay, focus frame). A slider lays its
// handles out (a handle it does not show is an empty rectangle, which takes no press and no key),
// names the band a drag between the handles moves, and paints its bar and labels. Dragging a handle or the band reports the stored values on every move; the
// setters of the sliders are silent. GUI thread only (the palette panel hands the image in there).
class DoubleSlider : public QWidget {
    Q_OBJECT

public:
    float lowValue() const { return m_geometry.lowValue(); }
    float highValue() const { return m_geometry.highValue(); }
    QRect lowHandleRect() const { return m_lowHandle; }
    QRect highHandleRect() const { return m_highHandle; }
    int temperatureUnit() const { return m_temperatureUnit; }

signals:
    void sglUpdateSliderValue(float lowValue, float highValue);

public slots:
    // The unit of the labels; they are painted again at once.
    void onUpdateTemperUnit(int index);

protected:
    // Set up as DoubleSliderGeometry::setUpSlider says, with the handle picture and the stored unit.
    DoubleSlider(QWidget* parent, const QString& objectName, int width, const char* accessibleNameKey);

    // Lays the handles out for (low, high) at the slider's width now, storing the values when the
    // layout takes them.
    virtual void layoutHandles(float low, float high) = 0;
    // The band a press between the handles drags (empty: none).
    virtual QRect dragBand() const = 0;
    virtual void paintBar(QPainter& painter) = 0;
    // Whether the handles are painted (those not empty); true by default.
    virtual bool showsHandles() const { return true; }
    virtual void paintLabels(QPainter& painter) = 0;
    // Painted over the labels; nothing by default.
    virtual void paintOverlay(QPainter& painter) { Q_UNUSED(painter) }
    // The mouse at x over the slider while no drag is under way, and the presses and releases a
    // hover mark follows; nothing by default.
    virtual void hoverAt(int x) { Q_UNUSED(x) }
    virtual void notePress() {}
    virtual void noteRelease() {}

    // The image the next paints draw.
    void storePaletteImage(const QImage& image);
    // The image stored last (empty when none).
    const QImage& paletteImageToPaint() const;

    // The arrow keys move the handles (DoubleSliderGeometry::keyDrag): a slider that shows one
    // handle moves it with every arrow.
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

    DoubleSliderGeometry m_geometry;
    QRect m_lowHandle;
    QRect m_highHandle;

private:
    // Moves the dragged handles by dx pixels and reports the values.
    void dragBy(int drag, int dx);

    int m_temperatureUnit = 0;
    int m_drag = DoubleSliderGeometry::DragNone;
    QPoint m_lastPosition;
    QImage m_paletteImage;
    QPixmap m_handlePicture;
};

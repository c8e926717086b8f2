#pragma once

#include <QColor>
#include <QImage>
#include <QWidget>

// The colour picker's saturation-value square for one hue: saturation grows from left to right,
// value from black at the top to full at the bottom. Dragging (and a plain click, at its release)
// picks the colour under the marker. GUI thread only.
class IColorSquare : public QWidget {
    Q_OBJECT

public:
    explicit IColorSquare(QWidget* parent = nullptr);

    // Takes the colour's hue (0 for a colour without hue), saturation and value and puts the
    // marker on them; no signal.
    void setColor(const QColor& color);

    double hue() const { return m_hue; }
    double saturation() const { return m_saturation; }
    double value() const { return m_value; }
    double markerX() const { return m_markerX; }
    double markerY() const { return m_markerY; }
    // The plane as the next paint draws it.
    QImage planeImage() const;

signals:
    void sigColorSelected(QColor color);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void pickAt(const QPoint& position);

    double m_hue = 0.0;
    double m_saturation = 0.0;
    double m_value = 0.0;
    double m_markerX = 0.0;
    double m_markerY = 0.0;
    int m_pressed = 0;
    QImage m_plane;
};

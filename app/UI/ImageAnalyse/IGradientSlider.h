#pragma once

#include <QImage>
#include <QWidget>

// The colour picker's vertical hue strip, red at the top. A press chooses a hue silently; moves
// while the button is held, and the release, report it. GUI thread only.
class IGradientSlider : public QWidget {
    Q_OBJECT

public:
    explicit IGradientSlider(QWidget* parent = nullptr);

    // Taken only when 0 <= hue < 360 (a colour without hue reports -1); no signal.
    void setHue(int hue);
    int hue() const { return m_hue; }
    // The top of the marker for the current hue.
    int markerTop() const;

signals:
    void sigHValueChange(int value);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    int hueAt(int y) const;

    int m_hue = 0;
    int m_pressed = 0;
    QImage m_strip;
};

#pragma once

#include <QSlider>

// The playback position slider of the player bar: a press anywhere on it, with any button, moves
// the handle straight to that position and reports the value, also when it does not change; the
// press never starts a drag or a page step. Horizontal, with mouse tracking. GUI thread only.
class VideoPlaySlider : public QSlider {
    Q_OBJECT

public:
    explicit VideoPlaySlider(QWidget* parent = nullptr);

signals:
    void sglValueChanged(int value);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    bool m_isJumpOnPress = true;
};

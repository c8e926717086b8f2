#pragma once

#include <QList>
#include <QWidget>

#include <memory>

namespace Ui {
class PageSizeSlider;
}

// The zoom control of the report pages: a slider over eleven fixed zoom levels between a minus and a
// plus button, with the level in percent beside it. Every change of the slider value announces the
// level as a scale factor (index 5, 100 %, is 1.0). Starts at 100 % every time. GUI thread only.
class PageSizeSlider : public QWidget {
    Q_OBJECT

public:
    explicit PageSizeSlider(QWidget* parent = nullptr);
    ~PageSizeSlider() override;

    // The zoom levels in percent, slider index to level.
    static const QList<int>& zoomLevels();

signals:
    void sigPageSizeScaleChanged(float scale);

public slots:
    void onSliderChanged(int index);
    // One step down or up; nothing (and no signal) at the slider's bound.
    void decrease();
    void increase();
    // Buttons enabled away from the bounds, label "<level>%".
    void updateUI();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::unique_ptr<Ui::PageSizeSlider> ui;
};

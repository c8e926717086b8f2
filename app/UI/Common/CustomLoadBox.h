#pragma once

#include <QDialog>

#include <memory>

class QMovie;
class QTimer;

namespace Ui {
class CustomLoadBox;
}

// The modal busy box shown while a worker runs. startLoading blocks input at once; the animated
// picture appears only when the work lasts longer than showDelayMs. The owner closes the box with
// onCloseTimeOut when the worker's result arrives (harmless when the box is hidden), or an optional
// close time-out closes it. While loading, Escape and close requests are ignored: the box must not
// vanish while its worker still runs. GUI thread only; workers never touch it.
class CustomLoadBox : public QDialog {
    Q_OBJECT

public:
    static constexpr int showDelayMs = 1000;

    explicit CustomLoadBox(QWidget* parent = nullptr);
    ~CustomLoadBox() override;

    // The close time-out of the next startLoading in milliseconds; 0 or less: none (the default).
    void setTimeOut(int timeOutMs);
    // Shows the box (modal) without picture and (re)starts the show timer and, with a close
    // time-out, the close timer.
    void startLoading();

public slots:
    // Reveals the picture and starts its animation; later time-outs change nothing.
    void onTimeOut();
    // Stops both timers and the animation, hides the picture and the box.
    void onCloseTimeOut();
    // Ignored while loading; the owner ends the box with onCloseTimeOut.
    void reject() override;

private:
    std::unique_ptr<Ui::CustomLoadBox> ui;
    QMovie* m_movie = nullptr;
    // Both repeating; the show timer runs until onCloseTimeOut, the close timer triggers it.
    QTimer* m_showTimer = nullptr;
    QTimer* m_closeTimer = nullptr;
    int m_closeTimeOutMs = 0;
    bool m_isLoading = false;
};

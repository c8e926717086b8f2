#pragma once

#include <QDialog>
#include <QPointer>

#include <memory>

class QMovie;
class QTimer;
class QWindow;

namespace Ui {
class CustomLoadBox;
}

// The modal busy box shown while a worker runs. startLoading blocks input at once; the animated
// picture appears only when the work lasts longer than showDelayMs. The owner closes the box with
// onCloseTimeOut when the worker's result arrives (harmless when the box is hidden), or an optional
// close time-out closes it. While loading, Escape and close requests are ignored: the box must not
// vanish while its worker still runs. GUI thread only; workers never touch it.
//
// Two optional parts, hidden unless asked for: a progress line under the picture (setProgress) and
// a cancel button (setCancelable). The button only asks: it emits sglCancelRequested once and
// turns disabled; the owner stops its work and then closes the box as always. With the button
// offered, Escape asks the same, and so does a window system's close of another window: the box is
// then not modal to the window system (which would drop that close) but keeps all other input away
// itself, and once the owner has closed it the window is closed as asked.
class CustomLoadBox : public QDialog {
    Q_OBJECT

public:
    static constexpr int showDelayMs = 1000;

    explicit CustomLoadBox(QWidget* parent = nullptr);
    ~CustomLoadBox() override;

    // The close time-out of the next startLoading in milliseconds; 0 or less: none (the default).
    void setTimeOut(int timeOutMs);
    // Shows the box (modal) without picture and (re)starts the show timer and, with a close
    // time-out, the close timer. The cancel button, when offered, is enabled again.
    void startLoading();

    // Shows the progress line: the translation of key with %1 := done and %2 := total, such as
    // ("FILE_MANAGER_DOWNLOAD_PROGRESS", 2, 3). An empty key hides the line again.
    void setProgress(const QString& key, int done, int total);
    // Offers ("PUBLIC_MODULE_APP_CANCEL") or withdraws the cancel button.
    void setCancelable(bool isCancelable);
    bool isCancelRequested() const { return m_isCancelRequested; }
    // The window whose close (by the window system) asked the cancel, closed once the box closes;
    // null when the user's Cancel or Escape asked it.
    QWindow* closingWindow() const;

signals:
    // The user asked to stop the work; once per startLoading.
    void sglCancelRequested();

public slots:
    // Reveals the picture and starts its animation; later time-outs change nothing.
    void onTimeOut();
    // Stops both timers and the animation, hides the picture and the box.
    void onCloseTimeOut();
    // Ignored while loading (with the cancel button offered, it asks to cancel); the owner ends
    // the box with onCloseTimeOut.
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void onCancelClicked();
    // Grows the box, around its centre, when the optional parts need more room.
    void fitContents();

    std::unique_ptr<Ui::CustomLoadBox> ui;
    QMovie* m_movie = nullptr;
    // Both repeating; the show timer runs until onCloseTimeOut, the close timer triggers it.
    QTimer* m_showTimer = nullptr;
    QTimer* m_closeTimer = nullptr;
    int m_closeTimeOutMs = 0;
    bool m_isLoading = false;
    bool m_isCancelRequested = false;
    // A window whose close came while the box was loading: closed when the box closes.
    QPointer<QWindow> m_closeAfter;
};

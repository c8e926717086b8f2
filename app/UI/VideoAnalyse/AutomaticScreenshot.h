#pragma once

#include <QDialog>
#include <QPoint>
#include <QString>
#include <QTime>

#include <memory>

class QLineEdit;

namespace Ui {
class AutomaticScreenshot;
}

// The frameless settings dialog of the video page's automatic capture: interval capture (a picture
// every so many seconds, so many times) or fixed-frame capture (a picture every so many seconds
// between two times of the video's clock), and the folder of the pictures. Confirming checks each
// field on its own, puts a refused one back to its kept value without a message, emits
// sglAutomaticScreenshotChanged and hides; cancelling shows the kept values again. The values are
// not saved between runs. GUI thread only.
class AutomaticScreenshot : public QDialog {
    Q_OBJECT

public:
    explicit AutomaticScreenshot(QWidget* parent = nullptr);
    ~AutomaticScreenshot() override;

    // 0 interval capture, 1 fixed-frame capture.
    int getScreenshotType() const { return m_screenshotType; }
    // Seconds between pictures of interval capture, 3..1800.
    int getSpaceTime() const { return m_spaceTime; }
    // Pictures of interval capture, 1..10000.
    int getImageCount() const { return m_imageCount; }
    QTime getStartTime() const { return m_startTime; }
    QTime getStopTime() const { return m_stopTime; }
    // Seconds between pictures of fixed-frame capture, 3..1800.
    int getTimeSpace() const { return m_timeSpace; }
    QString getScreenshotPath() const { return m_screenshotPath; }
    void updateLanguage();

signals:
    void sglAutomaticScreenshotChanged();

public slots:
    void onPositionChanged(QPoint delta);
    void onConfirmChanged();
    void onCancelChanged();
    void onSelectSavePath();

private:
    // The field's number when it lies in lowest..highest; otherwise the field shows kept again.
    static int takeNumber(QLineEdit* edit, int lowest, int highest, int kept);
    void showStoredValues();

    std::unique_ptr<Ui::AutomaticScreenshot> ui;
    int m_screenshotType = 0;
    int m_spaceTime = 5;
    int m_imageCount = 10;
    int m_timeSpace = 5;
    QTime m_startTime{0, 0};
    QTime m_stopTime{0, 0};
    QString m_screenshotPath;
};

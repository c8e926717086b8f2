#pragma once

#include <QObject>

class QTimer;

// The period timer of the player bar's clocks: a QTimer whose timeout is passed on as
// sglVideoAnalyseTimeout. start restarts a running timer's period. GUI thread only.
class VideoAnalyseTimer : public QObject {
    Q_OBJECT

public:
    explicit VideoAnalyseTimer(QObject* parent = nullptr);
    ~VideoAnalyseTimer() override;

    // Milliseconds; 0 or less keeps the interval in force.
    void setInterval(int intervalMs);
    int interval() const;
    void start();
    void stop();
    bool isActive() const;

signals:
    void sglVideoAnalyseTimeout();

private:
    QTimer* m_timer;
};

#pragma once

#include <QApplication>
#include <QString>

class QSocketNotifier;

// The program's application object, which keeps the program to one instance per user. Its
// constructor tries the channel of a running instance for up to 500 ms: when one answers,
// isRunning() is true and the caller ends at once (the connection itself is the message, nothing
// is sent). Otherwise it listens on the channel, and each later start makes it emit
// showApplication. When it cannot listen, the program runs without the channel.
//
// The channel is a socket file only this user can reach: in $XDG_RUNTIME_DIR, or else in a
// folder "<temp>/<name>-<uid>" of mode 0700 owned by the user (another user's or a looser folder is
// refused, never cleaned). Its name is the application name, the program file's base name.
class SingleApplication : public QApplication {
    Q_OBJECT

public:
    static constexpr int answerTimeOutMs = 500;

    SingleApplication(int& argc, char** argv);
    ~SingleApplication() override;

    // True when another instance answered during construction.
    bool isRunning() const { return m_isRunning; }

    // Stops listening and removes the channel's file, at once: a later start then shows a window of
    // its own, however long this instance takes to end. GUI thread.
    void releaseChannel();

    // The channel's full path for applicationName, making the fallback folder when missing; empty
    // when the fallback folder cannot be made or is not safe to use.
    static QString serverNameFor(const QString& applicationName);

signals:
    // Once for every later start of the program.
    void showApplication();

private slots:
    void onNewlocalConnection();

private:
    void listen(const QString& serverName);

    bool m_isRunning = false;
    // The listening socket (-1 without the channel), its notifier and its file, removed at the end.
    int m_listenHandle = -1;
    QSocketNotifier* m_listenNotifier = nullptr;
    QString m_serverName;
};

#pragma once

#include "calorix/ftp/FtpProtocol.h"
#include "calorix/ftp/FtpUrlInfo.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <deque>
#include <optional>

class QTcpSocket;

// A small FTP client on QTcpSocket for listing and fetching files: connect, log in, list a
// folder, fetch a file, close. Passive data connections only (EPSV, then PASV when the server
// refuses EPSV), binary transfers.
//
// Every command call queues the command and returns its id, taken from one counter of the
// process; commands run one after the other. Every signal comes from the event loop, never from
// inside a call of this class, and each id gets commandStarted, then exactly one
// commandFinished(id, error). done(error) follows when no command is left; error is true when one
// of the commands since the last done failed.
//
// - connectToHost finishes at the server's greeting; a refused, unreachable or rejecting server
//   fails it. Any other command while unconnected (never connected, failed to connect, closed,
//   aborted) finishes with NotConnected as soon as its turn comes, close included, harmlessly.
// - login sends USER and, when asked, PASS. The password goes to the server only: it is never
//   logged nor kept in error texts.
// - list emits listInfo for each entry of the listing (Unix or DOS form) as it arrives; lines of
//   other forms are skipped. A server refusal (550 for a missing folder) fails the command and
//   leaves the connection usable. A listing over the limits (FtpProtocol.h) fails it.
// - get delivers the file's bytes through readyRead; readAll takes them. Unread bytes are kept
//   until the next command starts, so read them on readyRead to keep memory flat.
// - The address in a passive reply is ignored: data connections go to the control connection's
//   peer, so a server cannot point the client at another host.
// - A broken control stream (a line over 4 KiB, a reply over 64 KiB, no status code) or a data
//   connection that fails under way fails the command and closes the connection, as the
//   conversation is then out of step.
// - Names and paths holding CR, LF or NUL are refused (the command fails); they would smuggle
//   commands onto the control connection.
// - abort closes both connections; the running command and every queued one fail (Aborted).
// - No time-outs of its own: callers bound their waits and abort or delete a client that hangs.
// - Deleting the client, even mid-command, closes its connections and emits nothing more.
//
// GUI or any thread with an event loop; the object lives in one thread.
class FtpClient : public QObject {
    Q_OBJECT

public:
    enum State { Unconnected, HostLookup, Connecting, Connected, LoggedIn, Closing };
    Q_ENUM(State)
    enum Error { NoError, UnknownError, HostNotFound, ConnectionRefused, NotConnected, ProtocolError, Aborted };
    Q_ENUM(Error)
    enum Command { None, ConnectToHost, Login, List, Get, Close };
    Q_ENUM(Command)

    explicit FtpClient(QObject* parent = nullptr);
    ~FtpClient() override;

    int connectToHost(const QString& host, quint16 port = 21);
    // With an empty user, logs in as "anonymous".
    int login(const QString& user = QString(), const QString& password = QString());
    // The folder's entries (the login folder when dir is empty), path relative to the login folder
    // or absolute.
    int list(const QString& dir = QString());
    int get(const QString& file);
    int close();
    void abort();

    // Bytes of the running or last get not yet read.
    qint64 bytesAvailable() const;
    QByteArray readAll();

    State state() const { return m_state; }
    // Of the last command that failed; NoError until one does.
    Error error() const { return m_error; }
    QString errorString() const { return m_errorString; }
    // The running command's id and kind; 0 and None between commands.
    int currentId() const;
    Command currentCommand() const;
    bool hasPendingCommands() const { return !m_queue.empty(); }

signals:
    void listInfo(const FtpUrlInfo& info);
    void commandStarted(int id);
    void commandFinished(int id, bool error);
    void readyRead();
    void done(bool error);

private:
    struct PendingCommand {
        int id = 0;
        Command command = None;
        QString host;
        quint16 port = 0;
        QString user;
        QString password;
        QString path;
    };
    // What the user's signals carry, queued so that they are emitted from the event loop in order.
    struct Notice {
        enum Kind { Started, Finished, Entry, DataReady } kind = Started;
        int id = 0;
        bool error = false;
        FtpUrlInfo info;
    };
    // Where the running command stands in its conversation with the server.
    enum class Step { Idle, Greeting, User, Password, Type, Epsv, Pasv, DataConnecting, Transfer, Quit };

    int enqueue(PendingCommand command);
    void schedulePump();
    void pump();
    void startCommand();
    void post(Notice notice);
    void flushOne();

    void sendCommand(const QByteArray& line);
    void startPassive();
    void connectData(quint16 port);
    void handleReply(const calorix::ftp::FtpReply& reply);
    void maybeFinishTransfer();
    void drainData();

    void finishCurrent(bool failed, Error error = NoError, QString errorString = QString());
    // The conversation is out of step or gone: closes both connections and fails the running command.
    void breakOff(Error error, QString errorString);
    void closeData();
    void closeControl();

    void onControlConnected();
    void onControlReadyRead();
    void onControlDisconnected();
    void onControlError();
    void onDataConnected();
    void onDataDisconnected();
    void onDataError();

    QTcpSocket* m_control = nullptr;
    QTcpSocket* m_data = nullptr;
    calorix::ftp::FtpReplyParser m_replies;
    std::optional<calorix::ftp::FtpListingParser> m_listing;

    std::deque<PendingCommand> m_queue;
    std::optional<PendingCommand> m_current;
    Step m_step = Step::Idle;
    State m_state = Unconnected;
    Error m_error = NoError;
    QString m_errorString;

    bool m_isBinary = false;
    bool m_epsvRefused = false;
    bool m_transferCompleted = false; // the server's final reply to LIST or RETR came
    bool m_dataClosed = false;
    QByteArray m_received;

    std::deque<Notice> m_outbox;
    int m_finishedInOutbox = 0;
    bool m_batchFailed = false;
    bool m_pumpScheduled = false;
};

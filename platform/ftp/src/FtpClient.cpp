/*
 * Runs queued FTP commands one at a time as a state machine driven by socket signals. pump takes a
 * command and startCommand sends its first line; from then on handleReply chooses the next line
 * from m_step and the reply, until finishCurrent ends the command and schedules the pump again.
 * List and get add a second socket, and succeed once both the server's final reply and that
 * socket's close have been seen, in either order. Signals for the user are queued in m_outbox by
 * post and emitted by flushOne, so a slot never runs in the middle of a step.
 */
#include "calorix/ftp/FtpClient.h"

#include <QHostAddress>
#include <QMetaObject>
#include <QPointer>
#include <QSignalBlocker>
#include <QTcpSocket>

#include <atomic>

using calorix::ftp::FtpReply;

namespace {

// Atomic because clients in different threads share it. Pre-increment makes the first id 1, which
// leaves 0 free for currentId to mean that nothing is running.
std::atomic<int> g_lastCommandId{0};

// A CR or LF inside an argument would end the line sendCommand writes too early: "a\r\nNOOP" would
// go out as two commands, and the extra reply would be taken for the answer to a later one.
bool holdsLineBreak(const QString& text)
{
    return text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n')) || text.contains(QChar(0));
}

// Puts the code back in front of the text for errorString: code 550 with text "No such folder"
// gives "550 No such folder".
QString replyText(const FtpReply& reply)
{
    return QString::number(reply.code) + QLatin1Char(' ') +
           QString::fromUtf8(reply.text.constData(), reply.text.size());
}

} // namespace

// The control socket is made once and reused for each connection, so its signals are wired here
// only. The data socket is made anew for each transfer in connectData.
FtpClient::FtpClient(QObject* parent) : QObject(parent), m_control(new QTcpSocket(this))
{
    // Lets listInfo's argument travel through queued connections, for receivers in another thread.
    qRegisterMetaType<FtpUrlInfo>();
    connect(m_control, &QTcpSocket::connected, this, &FtpClient::onControlConnected);
    connect(m_control, &QTcpSocket::readyRead, this, &FtpClient::onControlReadyRead);
    connect(m_control, &QTcpSocket::disconnected, this, &FtpClient::onControlDisconnected);
    connect(m_control, &QTcpSocket::errorOccurred, this, &FtpClient::onControlError);
}

FtpClient::~FtpClient()
{
    // Nothing may reach this object any more: the sockets' last signals and posted notices die here.
    m_control->disconnect(this);
    {
        // disconnect(this) cut only the links to this object; the blocker also keeps abort from
        // signalling anyone else. The socket itself is deleted later, as a child, by the QObject
        // base.
        const QSignalBlocker blocker(m_control);
        m_control->abort();
    }
    if (m_data) {
        m_data->disconnect(this);
        const QSignalBlocker blocker(m_data);
        m_data->abort();
    }
}

// --- commands --------------------------------------------------------------------------------

int FtpClient::connectToHost(const QString& host, quint16 port)
{
    PendingCommand command;
    command.command = ConnectToHost;
    command.host = host;
    command.port = port;
    return enqueue(std::move(command));
}

int FtpClient::login(const QString& user, const QString& password)
{
    PendingCommand command;
    command.command = Login;
    command.user = user.isEmpty() ? QStringLiteral("anonymous") : user;
    command.password = user.isEmpty() && password.isEmpty() ? QStringLiteral("anonymous@") : password;
    return enqueue(std::move(command));
}

int FtpClient::list(const QString& dir)
{
    PendingCommand command;
    command.command = List;
    command.path = dir;
    return enqueue(std::move(command));
}

int FtpClient::get(const QString& file)
{
    PendingCommand command;
    command.command = Get;
    command.path = file;
    return enqueue(std::move(command));
}

int FtpClient::close()
{
    PendingCommand command;
    command.command = Close;
    return enqueue(std::move(command));
}

// Acts at once on the sockets and the queue, while the signals still come later from the event
// loop. With nothing running or queued it just closes the connection and posts nothing.
void FtpClient::abort()
{
    closeData();
    closeControl();
    m_state = Unconnected;
    if (!m_current && m_queue.empty())
        return;
    finishCurrent(true, Aborted, QStringLiteral("aborted"));
    std::deque<PendingCommand> queued;
    queued.swap(m_queue);
    // Commands that never ran still get their Started and Finished pair. With one command running
    // and two queued, three Finished notices are counted, and done waits for the last of them.
    for (const PendingCommand& command : queued) {
        post({Notice::Started, command.id, false, {}});
        ++m_finishedInOutbox;
        post({Notice::Finished, command.id, true, {}});
    }
    // Needed when commands were queued but none was running: finishCurrent then returns before it
    // sets the flag, and done would report success.
    m_batchFailed = true;
}

qint64 FtpClient::bytesAvailable() const
{
    return m_received.size();
}

QByteArray FtpClient::readAll()
{
    QByteArray bytes;
    bytes.swap(m_received);
    return bytes;
}

int FtpClient::currentId() const
{
    return m_current ? m_current->id : 0;
}

FtpClient::Command FtpClient::currentCommand() const
{
    return m_current ? m_current->command : None;
}

int FtpClient::enqueue(PendingCommand command)
{
    command.id = ++g_lastCommandId;
    const int id = command.id;
    m_queue.push_back(std::move(command));
    schedulePump();
    return id;
}

// The flag folds several requests into one posted call. As the call is queued, enqueue has
// returned the id to the caller before commandStarted can be emitted for it.
void FtpClient::schedulePump()
{
    if (m_pumpScheduled)
        return;
    m_pumpScheduled = true;
    QMetaObject::invokeMethod(
        this, [this] { pump(); }, Qt::QueuedConnection);
}

void FtpClient::pump()
{
    m_pumpScheduled = false;
    // A running command needs no retry here, since finishCurrent schedules the pump when it ends.
    if (m_current || m_queue.empty())
        return;
    m_current = std::move(m_queue.front());
    m_queue.pop_front();
    m_received.clear();
    post({Notice::Started, m_current->id, false, {}});
    startCommand();
}

void FtpClient::startCommand()
{
    // Refers into m_current, which finishCurrent resets, so each branch must return right after
    // calling it and not touch `command` again.
    const PendingCommand& command = *m_current;
    const bool isConnected = m_state == Connected || m_state == LoggedIn;
    switch (command.command) {
    case ConnectToHost:
        if (m_state != Unconnected) {
            finishCurrent(true, UnknownError, QStringLiteral("already connected"));
            return;
        }
        // Parser state, transfer type and the EPSV refusal belong to one connection, so a new one
        // starts without them.
        m_replies.reset();
        m_isBinary = false;
        m_epsvRefused = false;
        // A host that parses as a numeric address needs no lookup and starts as Connecting; a name
        // starts as HostLookup. Connected comes only with the greeting.
        m_state = QHostAddress(command.host).isNull() ? HostLookup : Connecting;
        m_step = Step::Greeting;
        m_control->connectToHost(command.host, command.port);
        return;
    case Login:
        if (!isConnected) {
            finishCurrent(true, NotConnected, QStringLiteral("not connected"));
            return;
        }
        if (holdsLineBreak(command.user) || holdsLineBreak(command.password)) {
            finishCurrent(true, UnknownError, QStringLiteral("user name or password holds a line break"));
            return;
        }
        m_step = Step::User;
        sendCommand("USER " + command.user.toUtf8());
        return;
    case List:
    case Get:
        if (!isConnected) {
            finishCurrent(true, NotConnected, QStringLiteral("not connected"));
            return;
        }
        if (holdsLineBreak(command.path)) {
            finishCurrent(true, UnknownError, QStringLiteral("path holds a line break"));
            return;
        }
        // The date is fixed when the command starts, so all entries of one listing are dated
        // against the same day.
        if (command.command == List)
            m_listing.emplace(QDate::currentDate());
        m_transferCompleted = false;
        m_dataClosed = false;
        if (m_isBinary) {
            startPassive();
        } else {
            m_step = Step::Type;
            sendCommand("TYPE I");
        }
        return;
    case Close:
        if (m_state == Unconnected) {
            finishCurrent(true, NotConnected, QStringLiteral("not connected"));
            return;
        }
        m_state = Closing;
        m_step = Step::Quit;
        sendCommand("QUIT");
        return;
    case None:
        break;
    }
    finishCurrent(true, UnknownError, QStringLiteral("unknown command"));
}

// Ends the running command but leaves the control connection as it is; breakOff is for when that
// must go too. Without a running command it only clears the transfer state. errorString is taken
// by value on purpose: callers pass m_listing->errorText(), and m_listing is destroyed here before
// the text is stored.
void FtpClient::finishCurrent(bool failed, Error error, QString errorString)
{
    closeData();
    m_listing.reset();
    m_step = Step::Idle;
    if (!m_current)
        return;
    const int id = m_current->id;
    m_current.reset();
    if (failed) {
        m_error = error;
        m_errorString = std::move(errorString);
        m_batchFailed = true;
    }
    // Counted until flushOne delivers the notice, so that done cannot overtake a commandFinished
    // still waiting in the outbox.
    ++m_finishedInOutbox;
    post({Notice::Finished, id, failed, {}});
    schedulePump();
}

// --- notices ---------------------------------------------------------------------------------

void FtpClient::post(Notice notice)
{
    // Bytes that came in chunks need one readyRead: readAll takes them all.
    if (notice.kind == Notice::DataReady && !m_outbox.empty() && m_outbox.back().kind == Notice::DataReady)
        return;
    m_outbox.push_back(std::move(notice));
    // One posted call a notice, each taking the oldest: a receiver that runs a nested event loop
    // still gets the rest, in order.
    QMetaObject::invokeMethod(
        this, [this] { flushOne(); }, Qt::QueuedConnection);
}

void FtpClient::flushOne()
{
    if (m_outbox.empty())
        return;
    // Taken out of the queue before emitting, because a slot may run a nested event loop that
    // calls flushOne again, or delete this client.
    const Notice notice = std::move(m_outbox.front());
    m_outbox.pop_front();
    const QPointer<FtpClient> self(this);
    switch (notice.kind) {
    case Notice::Started:
        emit commandStarted(notice.id);
        return;
    case Notice::Entry:
        emit listInfo(notice.info);
        return;
    case Notice::DataReady:
        emit readyRead();
        return;
    case Notice::Finished:
        --m_finishedInOutbox;
        emit commandFinished(notice.id, notice.error);
        // A slot of commandFinished may have deleted the client; no member may be read before this
        // check.
        if (!self)
            return;
        // Checked after the slots ran, so a command queued from commandFinished extends the batch
        // and puts done off.
        if (!m_current && m_queue.empty() && m_finishedInOutbox == 0) {
            const bool failed = m_batchFailed;
            // Cleared before emitting, so commands queued by a slot of done start a fresh tally.
            // Nothing may touch members after the emit, as the slot may delete the client.
            m_batchFailed = false;
            emit done(failed);
        }
        return;
    }
}

// --- the conversation ------------------------------------------------------------------------

void FtpClient::sendCommand(const QByteArray& line)
{
    m_control->write(line + "\r\n");
}

void FtpClient::startPassive()
{
    if (m_epsvRefused) {
        m_step = Step::Pasv;
        sendCommand("PASV");
    } else {
        m_step = Step::Epsv;
        sendCommand("EPSV");
    }
}

void FtpClient::connectData(quint16 port)
{
    // Also keeps at most one data socket alive.
    closeData();
    m_data = new QTcpSocket(this);
    connect(m_data, &QTcpSocket::connected, this, &FtpClient::onDataConnected);
    connect(m_data, &QTcpSocket::readyRead, this, &FtpClient::drainData);
    connect(m_data, &QTcpSocket::disconnected, this, &FtpClient::onDataDisconnected);
    connect(m_data, &QTcpSocket::errorOccurred, this, &FtpClient::onDataError);
    m_step = Step::DataConnecting;
    // Whatever address the passive reply named: only the control connection's peer is trusted.
    m_data->connectToHost(m_control->peerAddress(), port);
}

void FtpClient::handleReply(const FtpReply& reply)
{
    // A 1xx only announces a later reply, so the step stays: a 120 before the greeting's 220 just
    // means waiting longer.
    if (reply.isPreliminary() && m_step != Step::Transfer)
        return;
    switch (m_step) {
    case Step::Idle:
        // Unasked (a 421 before the server hangs up): the disconnection tells the rest.
        return;
    case Step::Greeting:
        if (reply.isCompletion()) {
            m_state = Connected;
            finishCurrent(false);
        } else {
            breakOff(UnknownError, replyText(reply));
        }
        return;
    case Step::User:
        if (reply.isCompletion()) {
            m_state = LoggedIn;
            // Some servers accept the user without a password, so a 2xx here already completes the
            // login. Of the 3xx replies only 331 leads on to PASS; a 332, which asks for an
            // account, fails the command.
            finishCurrent(false);
        } else if (reply.code == 331) {
            m_step = Step::Password;
            sendCommand("PASS " + m_current->password.toUtf8());
        } else {
            finishCurrent(true, UnknownError, replyText(reply));
        }
        return;
    case Step::Password:
        if (reply.isCompletion()) {
            m_state = LoggedIn;
            finishCurrent(false);
        } else {
            finishCurrent(true, UnknownError, replyText(reply));
        }
        return;
    case Step::Type:
        if (reply.isCompletion()) {
            m_isBinary = true;
            startPassive();
        } else {
            finishCurrent(true, UnknownError, replyText(reply));
        }
        return;
    case Step::Epsv:
        // Both the code and a readable port are required. "229 ... (|||6446|)" leads to
        // connectData(6446); anything else falls through to PASV.
        if (reply.code == 229) {
            if (const std::optional<quint16> port = calorix::ftp::parseEpsvPort(reply.text)) {
                connectData(*port);
                return;
            }
        }
        // Refused or unreadable: the older form, for the rest of this connection.
        m_epsvRefused = true;
        m_step = Step::Pasv;
        sendCommand("PASV");
        return;
    case Step::Pasv:
        if (reply.code == 227) {
            if (const std::optional<calorix::ftp::PassiveAddress> address = calorix::ftp::parsePasvReply(reply.text)) {
                connectData(address->port);
                return;
            }
            finishCurrent(true, ProtocolError, QStringLiteral("unreadable passive reply: ") + replyText(reply));
            return;
        }
        finishCurrent(true, UnknownError, replyText(reply));
        return;
    case Step::DataConnecting:
        // No command awaits a reply while the data socket connects, so only a 4xx or 5xx, such as
        // a 421, matters here.
        if (reply.isNegative())
            finishCurrent(true, UnknownError, replyText(reply));
        return;
    case Step::Transfer:
        if (reply.isPreliminary())
            return;
        if (reply.isCompletion()) {
            // The final reply and the data travel on separate connections, so a 226 may arrive
            // before the last bytes. Finishing here would cut the file short; maybeFinishTransfer
            // waits for the data socket to close.
            m_transferCompleted = true;
            maybeFinishTransfer();
        } else {
            // A refusal such as 550 ends the transfer only: finishCurrent drops the data socket
            // and the control connection stays usable.
            finishCurrent(true, UnknownError, replyText(reply));
        }
        return;
    case Step::Quit:
        closeControl();
        m_state = Unconnected;
        finishCurrent(false);
        return;
    }
}

// Called from both ends of a transfer, the final reply and the data socket's close; whichever
// comes second gets past the check.
void FtpClient::maybeFinishTransfer()
{
    if (m_step != Step::Transfer || !m_transferCompleted || !m_dataClosed)
        return;
    if (m_current->command == List) {
        std::vector<FtpUrlInfo> entries;
        // Parses a last line that had no line end. Its entry is posted before finishCurrent posts
        // Finished, so listInfo still precedes commandFinished.
        const bool ok = m_listing->finish(entries);
        for (FtpUrlInfo& entry : entries)
            post({Notice::Entry, 0, false, std::move(entry)});
        if (!ok) {
            finishCurrent(true, ProtocolError, m_listing->errorText());
            return;
        }
    }
    finishCurrent(false);
}

void FtpClient::drainData()
{
    // Bytes that arrive before the transfer step stay in the socket's buffer for a later call.
    if (!m_data || m_step != Step::Transfer)
        return;
    if (m_current->command == Get) {
        const QByteArray bytes = m_data->readAll();
        // The call from onDataDisconnected often finds nothing left; that must not cause a
        // readyRead.
        if (!bytes.isEmpty()) {
            m_received += bytes;
            post({Notice::DataReady, 0, false, {}});
        }
        return;
    }
    while (m_data && m_data->bytesAvailable() > 0) {
        const QByteArray chunk = m_data->read(64 * 1024);
        std::vector<FtpUrlInfo> entries;
        const bool ok = m_listing->feed(chunk.constData(), chunk.size(), entries);
        for (FtpUrlInfo& entry : entries)
            post({Notice::Entry, 0, false, std::move(entry)});
        if (!ok) {
            // The server is still sending and its final reply is still to come. With the control
            // connection kept open, that reply would be taken for the answer to the next command.
            breakOff(ProtocolError, m_listing->errorText());
            return;
        }
    }
}

// The state is set before finishCurrent, so the commands still queued find the client unconnected
// and finish with NotConnected.
void FtpClient::breakOff(Error error, QString errorString)
{
    closeData();
    closeControl();
    m_state = Unconnected;
    finishCurrent(true, error, std::move(errorString));
}

void FtpClient::closeData()
{
    if (!m_data)
        return;
    QTcpSocket* data = m_data;
    // Cleared before the abort, so that `if (!m_data)` in the callers further up the stack shows
    // the transfer is gone.
    m_data = nullptr;
    data->disconnect(this);
    {
        const QSignalBlocker blocker(data);
        data->abort();
    }
    // Possibly inside one of its own signals.
    data->deleteLater();
}

void FtpClient::closeControl()
{
    {
        // This socket is reused, so its signals are blocked rather than disconnected. Otherwise
        // abort would emit disconnected and enter onControlDisconnected in the middle of the
        // clean-up. The caller sets m_state.
        const QSignalBlocker blocker(m_control);
        m_control->abort();
    }
    m_replies.reset();
}

// --- socket events ---------------------------------------------------------------------------

void FtpClient::onControlConnected()
{
    if (m_state == HostLookup)
        m_state = Connecting;
}

void FtpClient::onControlReadyRead()
{
    // The state is tested again in both loops because handling a reply can close the connection,
    // for instance at the answer to QUIT; whatever was left is then dropped.
    while (m_state != Unconnected && m_control->bytesAvailable() > 0) {
        const QByteArray chunk = m_control->read(8 * 1024);
        if (!m_replies.feed(chunk.constData(), chunk.size())) {
            breakOff(ProtocolError, m_replies.errorText());
            return;
        }
        while (m_state != Unconnected && m_replies.hasReply())
            handleReply(m_replies.takeReply());
    }
}

void FtpClient::onControlDisconnected()
{
    // Replies that came with the hang-up first (a 221, a 421).
    onControlReadyRead();
    // One of those last replies may already have closed the connection and finished the command.
    if (m_state == Unconnected)
        return;
    // Read before finishCurrent resets the step. A server that hangs up after QUIT without
    // replying still counts as a clean close.
    const bool isClosing = m_step == Step::Quit;
    closeData();
    m_replies.reset();
    m_state = Unconnected;
    if (isClosing)
        finishCurrent(false);
    else
        finishCurrent(true, NotConnected, QStringLiteral("the server closed the connection"));
}

void FtpClient::onControlError()
{
    const QAbstractSocket::SocketError socketError = m_control->error();
    // An error while connecting brings no disconnected signal, so those are dealt with below; a
    // hang-up by the server does bring one.
    if (socketError == QAbstractSocket::RemoteHostClosedError || m_state == Unconnected)
        return; // the disconnection handles it
    Error error = UnknownError;
    if (m_step == Step::Greeting && socketError == QAbstractSocket::ConnectionRefusedError)
        error = ConnectionRefused;
    else if (m_step == Step::Greeting && socketError == QAbstractSocket::HostNotFoundError)
        error = HostNotFound;
    breakOff(error, m_control->errorString());
}

void FtpClient::onDataConnected()
{
    if (m_step != Step::DataConnecting)
        return;
    // Only now is LIST or RETR sent, with the data connection already open, so the reply handler
    // and drainData are both in the transfer step before the server can answer.
    m_step = Step::Transfer;
    if (m_current->command == List)
        sendCommand(m_current->path.isEmpty() ? QByteArray("LIST") : "LIST " + m_current->path.toUtf8());
    else
        sendCommand("RETR " + m_current->path.toUtf8());
}

void FtpClient::onDataDisconnected()
{
    // Takes the bytes still buffered at the close. A listing over its limits breaks off in there
    // and clears m_data, which is why it is checked afterwards.
    drainData();
    if (!m_data)
        return;
    m_dataClosed = true;
    maybeFinishTransfer();
}

void FtpClient::onDataError()
{
    if (!m_data)
        return;
    const QAbstractSocket::SocketError socketError = m_data->error();
    if (socketError == QAbstractSocket::RemoteHostClosedError)
        return; // the disconnection handles it
    const QString text = QStringLiteral("data connection: ") + m_data->errorString();
    if (m_step == Step::DataConnecting)
        finishCurrent(true, UnknownError, text); // nothing sent yet: the control connection is in step
    else
        breakOff(UnknownError, text);
}

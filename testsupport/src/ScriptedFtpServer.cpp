/*
 * Plays an FTP server whose replies, listings and files come from its options. One loopback server
 * accepts control connections and starts a thread for each session; another accepts data
 * connections into a queue shared by all sessions, from which LIST and RETR take the oldest.
 * m_mutex guards the command log, the queue, the session set and the flags. m_changed serves
 * several kinds of waiter, so each wait rechecks its own condition.
 */
#include "calorix/testsupport/ScriptedFtpServer.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <sys/socket.h>
#include <unistd.h>

namespace calorix::testsupport {

namespace {

std::string upperCase(std::string text)
{
    // Taken as unsigned char because toupper is undefined for negative values other than EOF.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

} // namespace

ScriptedFtpServer::ScriptedFtpServer(Options options) : m_options(std::move(options))
{
    LoopbackTcpServer::Options dataOptions;
    dataOptions.address = m_options.address;
    // Built before the control server, because a session may ask for the data port as soon as it
    // starts.
    m_dataServer = std::make_unique<LoopbackTcpServer>(
        [this](int connection, LoopbackTcpServer&) {
            std::lock_guard<std::mutex> lock(m_mutex);
            // Only queued here, so a client may connect before or after it sends the transfer
            // command.
            m_dataConnections.push_back(connection);
            m_changed.notify_all();
        },
        dataOptions);

    LoopbackTcpServer::Options controlOptions;
    controlOptions.address = m_options.address;
    controlOptions.port = m_options.port;
    m_controlServer = std::make_unique<LoopbackTcpServer>(
        [this](int connection, LoopbackTcpServer&) {
            std::lock_guard<std::mutex> lock(m_mutex);
            // Checked under the lock the destructor uses: a session added after its shutdown pass
            // would not be woken from its read, and the join would hang.
            if (m_stopping) {
                ::close(connection);
                return;
            }
            m_sessionConnections.insert(connection);
            // A thread per session leaves the accepting thread free for further clients.
            m_sessions.emplace_back([this, connection] { serveSession(connection); });
        },
        controlOptions);
}

ScriptedFtpServer::~ScriptedFtpServer()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
        // Wakes sessions blocked in a read.
        for (int connection : m_sessionConnections)
            ::shutdown(connection, SHUT_RDWR);
    }
    m_changed.notify_all();
    // Ends accepting first, so m_sessions cannot grow while it is joined. The mutex must be free
    // by now, since the accept handler takes it.
    m_controlServer.reset();
    for (std::thread& session : m_sessions)
        session.join();
    // Kept until the sessions are joined because they use its port. After this nothing adds to the
    // queue, and the connections no transfer took are closed.
    m_dataServer.reset();
    for (int connection : m_dataConnections)
        ::close(connection);
}

uint16_t ScriptedFtpServer::port() const
{
    return m_controlServer->port();
}

uint16_t ScriptedFtpServer::dataPort() const
{
    return m_dataServer->port();
}

std::vector<std::string> ScriptedFtpServer::commands() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Returns a copy, as sessions may go on adding commands.
    return m_commands;
}

// Commands logged before the call count too. The prefix is compared with the line as received, so
// case matters.
bool ScriptedFtpServer::waitForCommand(const std::string& prefix, int timeoutMs) const
{
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_changed.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] {
        return std::any_of(m_commands.begin(), m_commands.end(),
                           [&](const std::string& command) { return command.rfind(prefix, 0) == 0; });
    });
}

int ScriptedFtpServer::sessionCount() const
{
    return m_controlServer->acceptedCount();
}

int ScriptedFtpServer::dataConnectionCount() const
{
    return m_dataServer->acceptedCount();
}

void ScriptedFtpServer::release()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Stays set, so later transfers that would hang go straight on as well.
    m_released = true;
    m_changed.notify_all();
}

int ScriptedFtpServer::heldTransfers() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Counts the transfers that have reached their hang point so far; it does not fall when they
    // resume.
    return m_heldTransfers;
}

// Bytes after the line stay in the buffer for the next call, so commands sent together are handled
// one by one: "PASV\r\nLIST\r\n" yields PASV and keeps LIST. Text without a line end is dropped
// when the connection closes.
bool ScriptedFtpServer::readLine(int connection, std::string& buffer, std::string& line)
{
    for (;;) {
        const size_t end = buffer.find('\n');
        if (end != std::string::npos) {
            line = buffer.substr(0, end);
            buffer.erase(0, end + 1);
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            return true;
        }
        char chunk[1024];
        const ssize_t count = ::recv(connection, chunk, sizeof chunk, 0);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            return false;
        buffer.append(chunk, static_cast<size_t>(count));
    }
}

// Returns -1 on timeout, or on stopping with an empty queue. Otherwise the caller owns the
// descriptor and must close it.
int ScriptedFtpServer::takeDataConnection(int timeoutMs)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    if (!m_changed.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                            [this] { return m_stopping || !m_dataConnections.empty(); }) ||
        m_dataConnections.empty())
        return -1;
    const int connection = m_dataConnections.front();
    m_dataConnections.erase(m_dataConnections.begin());
    return connection;
}

// Sends the bytes over a data connection. On false the caller adds no closing reply: either 425
// has been sent or the server is stopping. Listings pass a null file and so cannot hang.
bool ScriptedFtpServer::transfer(int connection, const std::string& bytes, const File* file)
{
    const int data = takeDataConnection(5000);
    if (data < 0) {
        LoopbackTcpServer::sendAll(connection, "425 No data connection\r\n");
        return false;
    }
    LoopbackTcpServer::sendAll(connection, "150 Opening data connection\r\n");
    size_t sent = 0;
    if (file && file->hangs) {
        // Capped at the content: a hang point of 50 in a 10-byte file sends all 10 bytes, holds,
        // and then has nothing left to send.
        sent = std::min(file->bytesBeforeHang, bytes.size());
        LoopbackTcpServer::sendAll(data, bytes.substr(0, sent));
        // Locked only after sending, so a slow client does not block the other sessions.
        std::unique_lock<std::mutex> lock(m_mutex);
        ++m_heldTransfers;
        m_changed.notify_all();
        m_changed.wait(lock, [this] { return m_stopping || m_released; });
        if (m_stopping) {
            lock.unlock();
            ::close(data);
            return false;
        }
    }
    // Sends the rest, or everything if there was no hang. Closing the connection then marks the
    // end of the data for the client, before the final reply goes out.
    LoopbackTcpServer::sendAll(data, bytes.substr(sent));
    ::close(data);
    return true;
}

void ScriptedFtpServer::serveSession(int connection)
{
    if (m_options.greets) {
        LoopbackTcpServer::sendAll(connection, m_options.greeting);
    } else {
        std::unique_lock<std::mutex> lock(m_mutex);
        // A server that does not greet stays silent with the connection open until it is stopped;
        // the command loop is then skipped.
        m_changed.wait(lock, [this] { return m_stopping; });
    }
    std::string buffer;
    std::string line;
    while (m_options.greets && readLine(connection, buffer, line)) {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            // Logged before any reply goes out, so a client that has its answer will find the
            // command in the log.
            m_commands.push_back(line);
        }
        m_changed.notify_all();
        const size_t space = line.find(' ');
        // Only the verb is upper-cased: "retr My File.jpg" gives RETR and "My File.jpg". Without a
        // space the whole line is the verb.
        const std::string verb = upperCase(line.substr(0, space));
        const std::string argument = space == std::string::npos ? std::string() : line.substr(space + 1);

        // Scripted replies come first and replace the built-in handling, transfers and the QUIT
        // exit included. Their keys must be upper case to match.
        const auto scripted = m_options.replies.find(verb);
        if (scripted != m_options.replies.end()) {
            LoopbackTcpServer::sendAll(connection, scripted->second);
        } else if (verb == "USER") {
            LoopbackTcpServer::sendAll(connection, "331 Password required\r\n");
        } else if (verb == "PASS") {
            LoopbackTcpServer::sendAll(connection, "230 Logged in\r\n");
        } else if (verb == "TYPE") {
            LoopbackTcpServer::sendAll(connection, "200 Type set\r\n");
        } else if (verb == "EPSV") {
            LoopbackTcpServer::sendAll(connection, m_options.acceptsEpsv ? "229 Entering Extended Passive Mode (|||" +
                                                                               std::to_string(dataPort()) + "|)\r\n"
                                                                         : "500 EPSV not understood\r\n");
        } else if (verb == "PASV") {
            // The announced address can differ from the one the data server listens on.
            std::string address = m_options.passiveAddress.empty() ? m_options.address : m_options.passiveAddress;
            std::replace(address.begin(), address.end(), '.', ',');
            // The port is sent as two numbers: 50021 becomes 195,101, since 195 * 256 + 101 =
            // 50021.
            const uint16_t port = dataPort();
            LoopbackTcpServer::sendAll(connection, "227 Entering Passive Mode (" + address + "," +
                                                       std::to_string(port / 256) + "," + std::to_string(port % 256) +
                                                       ")\r\n");
        } else if (verb == "LIST") {
            // The argument must match a key exactly; LIST without one looks up the empty string.
            const auto listing = m_options.listings.find(argument);
            if (listing == m_options.listings.end()) {
                LoopbackTcpServer::sendAll(connection, "550 No such folder\r\n");
            } else if (listing->second.reply.rfind('2', 0) != 0) {
                // A reply that does not start with 2 is sent alone, without taking a data
                // connection.
                LoopbackTcpServer::sendAll(connection, listing->second.reply);
            } else if (transfer(connection, listing->second.bytes, nullptr)) {
                LoopbackTcpServer::sendAll(connection, listing->second.reply);
            }
        } else if (verb == "RETR") {
            const auto file = m_options.files.find(argument);
            if (file == m_options.files.end())
                LoopbackTcpServer::sendAll(connection, "550 No such file\r\n");
            else if (transfer(connection, file->second.bytes, &file->second))
                LoopbackTcpServer::sendAll(connection, "226 Transfer complete\r\n");
        } else if (verb == "QUIT") {
            LoopbackTcpServer::sendAll(connection, "221 Goodbye\r\n");
            break;
        } else {
            LoopbackTcpServer::sendAll(connection, "502 Not implemented\r\n");
        }
    }
    {
        // Removed before the close: the descriptor number may be reused at once, and the
        // destructor would then shut down an unrelated connection.
        std::lock_guard<std::mutex> lock(m_mutex);
        m_sessionConnections.erase(connection);
    }
    ::close(connection);
}

} // namespace calorix::testsupport

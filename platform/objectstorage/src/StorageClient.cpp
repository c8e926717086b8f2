/*
 * Fetches one object per call over a fresh HTTP or HTTPS connection and streams its body into the
 * caller's sink. A request passes through argument checks, signing, a polled connect, an optional
 * TLS handshake, sending, reading the reply head and then the body. The sink steers the transfer:
 * it can refuse the object, stop after a write or ask for a cancel, and the shared watchFired flag
 * makes errors that follow a cancel report as cancelled. Failures come back as an outcome with an
 * error code. A process-wide switch must be on before a request may start.
 */
#include "calorix/objectstorage/ObjectStorage.h"
#include "calorix/objectstorage/RequestSignature.h"

#include "CancelWatch.h"

#include <Poco/Exception.h>
#include <Poco/Net/Context.h>
#include <Poco/Net/HTTPResponse.h>
#include <Poco/Net/NetException.h>
#include <Poco/Net/NetSSL.h>
#include <Poco/Net/SSLException.h>
#include <Poco/Net/SecureStreamSocket.h>
#include <Poco/Net/SocketAddress.h>
#include <Poco/Net/StreamSocket.h>
#include <Poco/String.h>

#include <chrono>
#include <cstring>
#include <ctime>
#include <mutex>
#include <optional>
#include <sstream>
#include <vector>

namespace calorix::objectstorage {

namespace {

// Most bytes asked for in one receive; readReply allocates one buffer of this size for head and
// body.
constexpr size_t kChunkBytes = 128 * 1024;
constexpr size_t kMaxHeadBytes = 64 * 1024;
// The connect wait is cut into slices of this length, so a cancel is noticed after about 100 ms at
// the latest.
constexpr int kConnectPollMs = 100;

// Guards gInitialised only; the once_flag below does its own locking and is not reset by shutDown.
std::mutex gInitialisedMutex;
bool gInitialised = false;
std::once_flag gSslInitialised;

GetObjectOutcome failed(std::string code, std::string message)
{
    GetObjectOutcome outcome;
    outcome.errorCode = std::move(code);
    outcome.errorMessage = std::move(message);
    return outcome;
}

GetObjectOutcome cancelled()
{
    return failed("Cancelled", "the transfer was cancelled");
}

Poco::Net::Context::Ptr makeTlsContext(const ClientConfiguration& configuration)
{
    Poco::Net::Context::Params params;
    // Strict: the relaxed mode skips the host-name check for loopback addresses.
    params.verificationMode =
        configuration.verifyPeer ? Poco::Net::Context::VERIFY_STRICT : Poco::Net::Context::VERIFY_NONE;
    params.loadDefaultCAs = configuration.verifyPeer;
    params.caLocation = configuration.verifyPeer ? configuration.extraTrustedCertificateFile : std::string();
    Poco::Net::Context::Ptr context = new Poco::Net::Context(Poco::Net::Context::TLS_CLIENT_USE, params);
    context->requireMinimumProtocol(Poco::Net::Context::PROTO_TLSV1_2);
    // The certificate must name the host we asked for, not merely chain to a trusted root.
    context->enableExtendedCertificateVerification(configuration.verifyPeer);
    return context;
}

// Connects without blocking past the time-out, looking at the sink's cancel request meanwhile.
GetObjectOutcome connectSocket(Poco::Net::StreamSocket& socket, const Poco::Net::SocketAddress& address, int timeoutMs,
                               const ObjectSink& sink)
{
    try {
        socket.connectNB(address);
    } catch (const Poco::Exception& error) {
        return failed("ConnectFailed", error.displayText());
    }
    // The deadline is tested after each poll, so the wait can run over by up to one slice: with
    // 250 ms the polls end at about 100, 200 and 300 ms, and the time-out is reported at 300.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        // Asked before the first poll as well, so a cancel that is already set ends the wait at
        // once.
        if (sink.isCancelled())
            return cancelled();
        if (socket.poll(Poco::Timespan(0, kConnectPollMs * 1000),
                        Poco::Net::Socket::SELECT_WRITE | Poco::Net::Socket::SELECT_ERROR))
            break;
        if (std::chrono::steady_clock::now() >= deadline)
            return failed("ConnectTimeout", "no connection within " + std::to_string(timeoutMs) + " ms");
    }
    // The poll also returns for a failed connect; only the socket's pending error tells a refusal
    // from a connection.
    const int error = socket.impl()->socketError();
    if (error != 0)
        return failed("ConnectFailed", std::strerror(error));
    // connectNB left the socket non-blocking, but the handshake, sendAll and the receives rely on
    // blocking calls bounded by the socket's time-outs.
    socket.setBlocking(true);
    // An empty error code means connected; getObject tests that and not isSuccess, which is kept
    // for a complete body.
    return {};
}

// One sendBytes call may take only part of the data, so this repeats from the first unsent byte
// until the whole request is out.
void sendAll(Poco::Net::StreamSocket& socket, const std::string& bytes)
{
    size_t sent = 0;
    while (sent < bytes.size()) {
        const int count = socket.sendBytes(bytes.data() + sent, static_cast<int>(bytes.size() - sent));
        if (count <= 0)
            throw Poco::Net::NetException("the connection closed while sending");
        sent += static_cast<size_t>(count);
    }
}

// A receive does not stop at the blank line, so the first body bytes can arrive together with the
// head and must be handed on to readBody.
struct ReplyHead {
    Poco::Net::HTTPResponse response;
    std::string bodyStart; // body bytes that arrived with the head
};

// Reads up to the blank line that ends the head; false when the connection ends first or the head
// is too long or malformed.
bool readReplyHead(Poco::Net::StreamSocket& socket, std::vector<char>& chunk, ReplyHead& head)
{
    // A receive time-out is not caught in this method; it passes up to getObject, which reports it
    // as "Timeout" or "Cancelled".
    std::string received;
    size_t headEnd = std::string::npos;
    while (headEnd == std::string::npos) {
        // Tested before each receive, so at most 65536 + 131072 = 196608 bytes are ever held here.
        if (received.size() > kMaxHeadBytes)
            return false;
        const int count = socket.receiveBytes(chunk.data(), static_cast<int>(chunk.size()));
        if (count <= 0)
            return false;
        // The blank line may be split between two receives: if the first ends in "\r\n\r" and the
        // next starts with "\n", the match begins in the last three old bytes. Starting there
        // finds it without searching the whole text again.
        const size_t searchFrom = received.size() < 3 ? 0 : received.size() - 3;
        received.append(chunk.data(), static_cast<size_t>(count));
        headEnd = received.find("\r\n\r\n", searchFrom);
    }
    // The last chunk may have carried the end of the head past the limit, which the test in the
    // loop does not see.
    if (headEnd > kMaxHeadBytes)
        return false;
    // The four bytes of the blank line belong to the text, because Poco reads header fields up to
    // it.
    std::istringstream text(received.substr(0, headEnd + 4));
    try {
        head.response.read(text);
    } catch (const Poco::Exception&) {
        return false;
    }
    head.bodyStart = received.substr(headEnd + 4);
    return true;
}

// The reply's status code. Poco keeps any three-digit code in its status enum, whose named values
// end at 511: a code above that is no value our code may load from the enum, so the code is read
// back from the status line Poco writes.
int statusCodeOf(const Poco::Net::HTTPResponse& response)
{
    std::ostringstream head;
    response.write(head);
    std::istringstream line(head.str());
    std::string version;
    int code = 0;
    // The status line reads like "HTTP/1.1 799 ...", so the second word is the code.
    line >> version >> code;
    return code;
}

// Poco's text for a status code; its text for an unknown code above the enum's named values.
const std::string& reasonForStatus(int status)
{
    using Poco::Net::HTTPResponse;
    if (status < 0 || status > HTTPResponse::HTTP_NETWORK_AUTHENTICATION_REQUIRED)
        return HTTPResponse::HTTP_REASON_UNKNOWN;
    return HTTPResponse::getReasonForStatus(static_cast<HTTPResponse::HTTPStatus>(status));
}

// Streams exactly `length` body bytes into the sink.
GetObjectOutcome readBody(Poco::Net::StreamSocket& socket, std::vector<char>& chunk, const std::string& bodyStart,
                          uint64_t length, ObjectSink& sink, const std::atomic<bool>& watchFired)
{
    // A length of 0 skips both the early write and the loop, and succeeds without a call to write.
    uint64_t received = 0;
    // Bytes beyond the announced length are dropped: with a length of 10 and 12 bytes already
    // here, the sink gets 10.
    const uint64_t early = std::min<uint64_t>(bodyStart.size(), length);
    if (early > 0) {
        // A false from write ends the transfer as "Stopped", even if these were the last bytes.
        if (!sink.write(bodyStart.data(), static_cast<size_t>(early)))
            return failed("Stopped", "the receiver stopped the transfer");
        received = early;
    }
    while (received < length) {
        if (sink.isCancelled())
            return cancelled();
        // Never asks for more than the body still owes. For 300007 bytes with nothing early and
        // full receives, the requests are 131072, 131072 and 37863.
        const size_t wanted = static_cast<size_t>(std::min<uint64_t>(chunk.size(), length - received));
        int count = 0;
        try {
            count = socket.receiveBytes(chunk.data(), static_cast<int>(wanted));
        } catch (const Poco::TimeoutException&) {
            // The flag is looked at first, since a cancel may show up here as a time-out, an error
            // or a closed connection.
            return watchFired ? cancelled() : failed("Timeout", "no data for too long");
        } catch (const Poco::Exception& error) {
            if (watchFired)
                return cancelled();
            return failed("IncompleteBody", "the connection failed after " + std::to_string(received) + " of " +
                                                std::to_string(length) + " bytes: " + error.displayText());
        }
        if (count <= 0) {
            // A zero count is an orderly close by the peer, which is a failure here because bytes
            // are still owed.
            if (watchFired || sink.isCancelled())
                return cancelled();
            return failed("IncompleteBody", "the connection closed after " + std::to_string(received) + " of " +
                                                std::to_string(length) + " bytes");
        }
        if (!sink.write(chunk.data(), static_cast<size_t>(count)))
            return failed("Stopped", "the receiver stopped the transfer");
        received += static_cast<uint64_t>(count);
    }
    GetObjectOutcome outcome;
    outcome.isSuccess = true;
    outcome.metadata.contentLength = length;
    return outcome;
}

// Accepts only a 200 reply with a plain, announced length. The sink's begin is called after these
// checks, so an error reply's body never reaches the sink.
GetObjectOutcome readReply(Poco::Net::StreamSocket& socket, ObjectSink& sink, const std::atomic<bool>& watchFired)
{
    std::vector<char> chunk(kChunkBytes);
    ReplyHead head;
    if (!readReplyHead(socket, chunk, head))
        return watchFired ? cancelled() : failed("BadReply", "the storage sent no valid reply head");
    const Poco::Net::HTTPResponse& response = head.response;
    const int status = statusCodeOf(response);
    if (status != Poco::Net::HTTPResponse::HTTP_OK)
        return failed(std::to_string(status), reasonForStatus(status));
    // A missing header counts as "identity". A chunked body has another framing, so readBody's
    // count of raw bytes would not fit it.
    const std::string transferEncoding = response.get("Transfer-Encoding", "identity");
    if (!response.hasContentLength() || Poco::icompare(transferEncoding, "identity") != 0)
        return failed("MissingContentLength", "the reply does not announce its length");
    Poco::Int64 length = 0;
    try {
        length = response.getContentLength64();
    } catch (const Poco::Exception&) {
        return failed("BadReply", "the reply's length is not a number");
    }
    // Must come before the cast to unsigned, which would turn -1 into the largest 64-bit length.
    if (length < 0)
        return failed("BadReply", "the reply's length is negative");
    ObjectMetadata metadata;
    metadata.contentLength = static_cast<uint64_t>(length);
    if (!sink.begin(metadata))
        return failed("Stopped", "the receiver refused the object");
    return readBody(socket, chunk, head.bodyStart, metadata.contentLength, sink, watchFired);
}

} // namespace

bool isInitialised()
{
    std::lock_guard<std::mutex> lock(gInitialisedMutex);
    return gInitialised;
}

void initialise()
{
    // OpenSSL is set up once and left for the process's end: a request still running on another
    // thread may hold it when the switch goes off.
    std::call_once(gSslInitialised, [] { Poco::Net::initializeSSL(); });
    std::lock_guard<std::mutex> lock(gInitialisedMutex);
    gInitialised = true;
}

// Only new requests are refused from here on; getObject reads the switch once at its start, so
// running ones go on.
void shutDown()
{
    std::lock_guard<std::mutex> lock(gInitialisedMutex);
    gInitialised = false;
}

// A malformed endpoint does not throw here: m_address stays empty and each getObject call answers
// "InvalidEndpoint".
StorageClient::StorageClient(const std::string& endpoint, std::string accessKeyId, std::string accessKeySecret,
                             ClientConfiguration configuration)
    : m_address(parseServiceAddress(endpoint)), m_accessKeyId(std::move(accessKeyId)),
      m_accessKeySecret(std::move(accessKeySecret)), m_configuration(std::move(configuration))
{
}

// Works on locals and reads the members without changing them, so several threads may share one
// client as long as each brings its own sink. The checks before the try block return without
// touching the network.
GetObjectOutcome StorageClient::getObject(const std::string& bucket, const std::string& key, ObjectSink& sink) const
{
    if (!m_address)
        return failed("InvalidEndpoint", "the storage endpoint is not a valid address");
    if (bucket.empty() || key.empty())
        return failed("InvalidArgument", "the bucket or the object key is empty");
    if (!isInitialised())
        return failed("NotInitialised", "the storage is not initialised");
    if (sink.isCancelled())
        return cancelled();

    // One text serves both the Date header and the signature. Taking the time twice could give two
    // different seconds and a signature that does not match the header.
    const std::string date = httpDate(static_cast<int64_t>(std::time(nullptr)));
    // "Connection: close" fits the one request per socket, and the empty line at the end closes
    // the head.
    const std::string request =
        "GET " + objectRequestTarget(bucket, key) + " HTTP/1.1\r\nHost: " + hostHeaderValue(*m_address) +
        "\r\nDate: " + date +
        "\r\nAuthorization: " + authorizationHeader(m_accessKeyId, m_accessKeySecret, date, bucket, key) +
        "\r\nConnection: close\r\n\r\n";
    const bool isHttps = m_address->scheme == Scheme::Https;
    // Lives outside the try block because the catch handlers read it after the watch and the
    // sockets are gone.
    std::atomic<bool> watchFired{false};
    try {
        // Looks the host name up; a name that cannot be resolved throws and ends as
        // "NetworkError".
        const Poco::Net::SocketAddress address(m_address->host, m_address->port);
        Poco::Net::StreamSocket tcp(address.family());
        GetObjectOutcome connected = connectSocket(tcp, address, m_configuration.connectTimeoutMs, sink);
        if (!connected.errorCode.empty())
            return connected;
        // Timespan takes microseconds, so 300 ms becomes 300000. The limit applies to each single
        // send or receive, not to the whole transfer, and is set before the TLS handshake so that
        // it covers that too.
        const Poco::Timespan inactivity(0, static_cast<long>(m_configuration.inactivityTimeoutMs) * 1000);
        tcp.setReceiveTimeout(inactivity);
        tcp.setSendTimeout(inactivity);
        tcp.setNoDelay(true);
        std::optional<Poco::Net::SecureStreamSocket> secure;
        // Declared last, so it has stopped before any socket closes.
        const CancelWatch watch(tcp.impl()->sockfd(), sink, watchFired);
        if (isHttps) {
            try {
                // The handshake finishes before the request is sent, so a peer that fails
                // verification does not see the signed header. The host name is passed for the
                // certificate check.
                secure.emplace(
                    Poco::Net::SecureStreamSocket::attach(tcp, m_address->host, makeTlsContext(m_configuration)));
            } catch (const Poco::TimeoutException&) {
                return watchFired ? cancelled() : failed("Timeout", "no TLS handshake for too long");
            } catch (const Poco::Exception& error) {
                return watchFired ? cancelled() : failed("TlsFailed", error.displayText());
            }
        }
        // Both kinds are used through the base class from here on, so sending and reading need no
        // case for TLS.
        Poco::Net::StreamSocket& stream = secure ? static_cast<Poco::Net::StreamSocket&>(*secure) : tcp;
        sendAll(stream, request);
        return readReply(stream, sink, watchFired);
    } catch (const Poco::TimeoutException&) {
        // TimeoutException derives from Poco::Exception, and that from std::exception, so the
        // handlers must run from the narrowest to the widest.
        return watchFired ? cancelled() : failed("Timeout", "no answer for too long");
    } catch (const Poco::Exception& error) {
        return watchFired ? cancelled() : failed("NetworkError", error.displayText());
    } catch (const std::exception& error) {
        return failed("NetworkError", error.what());
    }
}

} // namespace calorix::objectstorage

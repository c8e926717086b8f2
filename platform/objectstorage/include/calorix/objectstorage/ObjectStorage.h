#pragma once

#include "calorix/objectstorage/ServiceAddress.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

// Fetches objects from a cloud object storage over its REST interface: one signed GET per object,
// the body streamed into a caller's sink. No event loop, no shared connection: any thread may call.
namespace calorix::objectstorage {

// The process-wide switch the storage needs before requests: set by initialise(), cleared by
// shutDown(). Both may be called any number of times from any thread; a request that starts while
// it is off fails with "NotInitialised" (one already running finishes).
bool isInitialised();
void initialise();
void shutDown();

struct ClientConfiguration {
    bool verifyPeer = true; // https: certificate chain and host name
    int connectTimeoutMs = 10000;
    int inactivityTimeoutMs = 60000; // longest wait for the next byte; a transfer has no total limit
    // A PEM file of certificates trusted besides the system's (empty: the system's only).
    std::string extraTrustedCertificateFile;
};

struct ObjectMetadata {
    uint64_t contentLength = 0;
};

// Where the body of an object goes. Called on the requesting thread, except isCancelled(), which is
// also read by a watcher thread while the request waits for the network.
class ObjectSink {
public:
    virtual ~ObjectSink() = default;
    // Before the first byte, with the announced length; false refuses the object.
    virtual bool begin(const ObjectMetadata& metadata)
    {
        (void)metadata;
        return true;
    }
    // The next piece of the body; false stops the transfer.
    virtual bool write(const char* data, size_t size) = 0;
    // True ends the request (within about 100 ms, whatever it is waiting for).
    virtual bool isCancelled() const { return false; }
};

// The result of a request. Error codes: the HTTP status as a number ("404") when the storage
// refused, or one of "InvalidEndpoint", "InvalidArgument", "NotInitialised", "ConnectFailed",
// "ConnectTimeout", "TlsFailed", "NetworkError", "Timeout", "BadReply", "MissingContentLength",
// "IncompleteBody", "Stopped" (the sink refused), "Cancelled". Messages never hold a key secret or
// a signature.
struct GetObjectOutcome {
    bool isSuccess = false;
    ObjectMetadata metadata;
    std::string errorCode;
    std::string errorMessage;
};

// A client of one storage endpoint with one access key. Constructing it touches no network; an
// endpoint that parseServiceAddress() refuses makes every request fail with "InvalidEndpoint" and
// nothing sent. The object is immutable: one client may serve any number of threads at once.
class StorageClient {
public:
    StorageClient(const std::string& endpoint, std::string accessKeyId, std::string accessKeySecret,
                  ClientConfiguration configuration = {});

    // Fetches bucket/key and streams its body into sink. Succeeds only when the storage answered 200
    // with a Content-Length and every announced byte arrived and was taken by the sink; a longer body
    // is cut at the announced length. Blocks until then.
    GetObjectOutcome getObject(const std::string& bucket, const std::string& key, ObjectSink& sink) const;

    const std::optional<ServiceAddress>& address() const { return m_address; }

private:
    std::optional<ServiceAddress> m_address;
    std::string m_accessKeyId;
    std::string m_accessKeySecret;
    ClientConfiguration m_configuration;
};

} // namespace calorix::objectstorage

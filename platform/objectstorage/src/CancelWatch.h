#pragma once

#include "calorix/objectstorage/ObjectStorage.h"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace calorix::objectstorage {

// Watches a request's sink while the requesting thread is blocked in the network (a TLS handshake,
// a receive): when the sink asks to cancel, the connection is shut down, which ends any blocked
// call at once. It works on a duplicate of the socket's descriptor, so the number it shuts down is
// never one the process has since reused. Stops and joins its thread on destruction.
class CancelWatch {
public:
    CancelWatch(int socketDescriptor, const ObjectSink& sink, std::atomic<bool>& fired);
    ~CancelWatch();
    CancelWatch(const CancelWatch&) = delete;
    CancelWatch& operator=(const CancelWatch&) = delete;

private:
    void run();

    int m_descriptor;
    const ObjectSink& m_sink;
    std::atomic<bool>& m_fired;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_finished = false;
    std::thread m_thread;
};

} // namespace calorix::objectstorage

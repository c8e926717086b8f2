/*
 * Counts opens of one path by draining inotify events from a non-blocking descriptor. The watch
 * starts in the constructor, so earlier opens are not counted, and each query adds the newly
 * queued events to a running total.
 */
#include "calorix/testsupport/FileOpenCounter.h"

#include <cstring>

#include <sys/inotify.h>
#include <unistd.h>

namespace calorix::testsupport {

FileOpenCounter::FileOpenCounter(const std::string& path)
{
    m_descriptor = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (m_descriptor >= 0 && ::inotify_add_watch(m_descriptor, path.c_str(), IN_OPEN) < 0) {
        ::close(m_descriptor);
        m_descriptor = -1;
    }
}

FileOpenCounter::~FileOpenCounter()
{
    if (m_descriptor >= 0)
        ::close(m_descriptor);
}

int FileOpenCounter::opens()
{
    // -1 tells a watch that could not be set up from a count of zero.
    if (m_descriptor < 0)
        return -1;
    // The kernel queues an open's event before the open returns: every open so far is here.
    alignas(inotify_event) char events[4096];
    for (;;) {
        const ssize_t got = ::read(m_descriptor, events, sizeof events);
        // An empty queue makes the non-blocking read fail, which ends the loop.
        if (got <= 0)
            break;
        // One read can return several records, each a header followed by event.len bytes of name.
        for (ssize_t offset = 0; offset + ssize_t(sizeof(inotify_event)) <= got;) {
            inotify_event event;
            std::memcpy(&event, events + offset, sizeof event);
            m_opens += (event.mask & IN_OPEN) != 0;
            offset += ssize_t(sizeof(inotify_event) + event.len);
        }
    }
    return m_opens;
}

} // namespace calorix::testsupport

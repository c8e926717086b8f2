#pragma once

// Writing all of a buffer to a file descriptor: a write may take fewer bytes than asked, or be
// interrupted by a signal before it took any; both go on where they stopped.

#include <cerrno>
#include <cstdint>
#include <cstddef>

#include <sys/types.h>
#include <unistd.h>

namespace calorix {

// The loop of a whole write: writeOnce(data, length, offset) is one attempt (a pwrite or a write)
// giving what the system call gave. False when an attempt failed or wrote nothing (errno says why;
// 0 when it wrote nothing); what was written before stays.
template <typename WriteOnce>
bool writeWhole(const void* data, uint64_t size, uint64_t offset, WriteOnce&& writeOnce)
{
    const auto* bytes = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t written = writeOnce(bytes, static_cast<size_t>(size), offset);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            if (written == 0)
                errno = 0;
            return false;
        }
        bytes += written;
        offset += static_cast<uint64_t>(written);
        size -= static_cast<uint64_t>(written);
    }
    return true;
}

// All of size bytes at offset of descriptor.
inline bool writeAllAt(int descriptor, uint64_t offset, const void* data, uint64_t size)
{
    return writeWhole(data, size, offset, [descriptor](const char* bytes, size_t length, uint64_t at) {
        return ::pwrite(descriptor, bytes, length, static_cast<off_t>(at));
    });
}

// All of size bytes at descriptor's position.
inline bool writeAll(int descriptor, const void* data, uint64_t size)
{
    return writeWhole(data, size, 0, [descriptor](const char* bytes, size_t length, uint64_t) {
        return ::write(descriptor, bytes, length);
    });
}

} // namespace calorix

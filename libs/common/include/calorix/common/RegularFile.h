#pragma once

// Opening a user's file for reading without hanging on what is not a file. Opening a FIFO for
// reading waits for a writer, and a device may never answer, so the path is opened without
// blocking and anything but a regular file is refused before a byte is read.

#include <cstdint>
#include <memory>
#include <new>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace calorix {

enum class RegularFileResult {
    Opened,
    CannotOpen, // missing, not permitted, or not a regular file (a FIFO, a folder, a device)
    TooLarge,   // larger than the caller's limit; nothing was read
    ReadFailed, // the read failed or the file changed size while it was read
};

// A regular file open for reading, closed by the destructor. Reads block as usual again.
class RegularFile {
public:
    RegularFile() = default;
    ~RegularFile();
    RegularFile(RegularFile&& other) noexcept;
    RegularFile& operator=(RegularFile&& other) noexcept;
    RegularFile(const RegularFile&) = delete;
    RegularFile& operator=(const RegularFile&) = delete;

    RegularFileResult open(const std::string& path);
    bool isOpen() const { return m_descriptor >= 0; }
    int descriptor() const { return m_descriptor; }
    uint64_t size() const { return m_size; }
    // Hands the descriptor over to the caller, who closes it; the object is closed afterwards.
    int release();
    void close();

private:
    int m_descriptor = -1;
    uint64_t m_size = 0;
};

// Whether path names a regular file that can be opened for reading (checked the same way).
bool isReadableRegularFile(const std::string& path);

// The largest still picture the libraries open. Cameras write stills of a few MB; the largest
// real one (a 1280 x 1024 raw frame, a visible picture of 8192 px a side, notes) stays far below,
// and a larger file would be read whole into memory for nothing.
constexpr uint64_t kLargestStillBytes = uint64_t(256) << 20;

// Reads a whole regular file of at most maxBytes bytes. An empty file gives Opened with no bytes.
RegularFileResult readRegularFile(const std::string& path, uint64_t maxBytes, std::vector<uint8_t>& bytes);

// The standard allocator, except that an element made without a value is left uninitialised: a
// vector of it grows without clearing memory the caller overwrites next.
template <typename T> struct UninitialisedAllocator : std::allocator<T> {
    template <typename U> struct rebind {
        using other = UninitialisedAllocator<U>;
    };
    UninitialisedAllocator() = default;
    template <typename U> UninitialisedAllocator(const UninitialisedAllocator<U>&) noexcept {}

    template <typename U> void construct(U* place) noexcept(std::is_nothrow_default_constructible<U>::value)
    {
        ::new (static_cast<void*>(place)) U;
    }
    template <typename U, typename... Arguments> void construct(U* place, Arguments&&... arguments)
    {
        ::new (static_cast<void*>(place)) U(std::forward<Arguments>(arguments)...);
    }
};

// A whole file's bytes, read without clearing the memory first.
using FileBytes = std::vector<uint8_t, UninitialisedAllocator<uint8_t>>;

// As above, into bytes that are not cleared before the read (a file of a few MB is read often).
RegularFileResult readRegularFile(const std::string& path, uint64_t maxBytes, FileBytes& bytes);

} // namespace calorix

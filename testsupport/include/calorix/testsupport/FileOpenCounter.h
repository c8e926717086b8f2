#pragma once

// Counts the opens of one file by anyone, from the kernel's notifications, while it lives: a test
// can say how often a call opened a file whatever reads it (FFmpeg, our own readers).

#include <string>

namespace calorix::testsupport {

class FileOpenCounter {
public:
    explicit FileOpenCounter(const std::string& path);
    ~FileOpenCounter();
    FileOpenCounter(const FileOpenCounter&) = delete;
    FileOpenCounter& operator=(const FileOpenCounter&) = delete;

    // The opens since construction; -1 when the file could not be watched.
    int opens();

private:
    int m_descriptor = -1;
    int m_opens = 0;
};

} // namespace calorix::testsupport

#pragma once

// Helpers of the program's fuzz targets.

#include "calorix/testsupport/TempDir.h"

#include <QFile>
#include <QString>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define CALORIX_FUZZ_LSAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define CALORIX_FUZZ_LSAN 1
#endif
#ifdef CALORIX_FUZZ_LSAN
#include <sanitizer/lsan_interface.h>
#endif

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace calorix::fuzzsupport {

// Pauses leak checking on this thread while it lives: for a call into a library whose own leaks are
// known (Qt's JSON parser, QtJsonLeakPause.cpp), never around a reader of ours.
class LeakCheckPause {
public:
    LeakCheckPause()
    {
#ifdef CALORIX_FUZZ_LSAN
        __lsan_disable();
#endif
    }
    ~LeakCheckPause()
    {
#ifdef CALORIX_FUZZ_LSAN
        __lsan_enable();
#endif
    }
    LeakCheckPause(const LeakCheckPause&) = delete;
    LeakCheckPause& operator=(const LeakCheckPause&) = delete;
};

// Writes the input to one file (named name) in a private folder of the run and returns its path,
// for readers that take a path.
inline QString writeInputFile(const uint8_t* data, size_t size, const char* name)
{
    static testsupport::TempDir folder;
    const QString path = QString::fromStdString(folder.filePath(name));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(reinterpret_cast<const char*>(data), qint64(size)) != qint64(size))
        std::abort();
    return path;
}

} // namespace calorix::fuzzsupport

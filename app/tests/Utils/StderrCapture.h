#pragma once

#include "calorix/testsupport/TempDir.h"

#include <string>

namespace calorix::apptest {

// Redirects this process's standard error into a temporary file while it lives.
class StderrCapture {
public:
    StderrCapture();
    ~StderrCapture();
    StderrCapture(const StderrCapture&) = delete;
    StderrCapture& operator=(const StderrCapture&) = delete;

    // What was written to standard error so far.
    std::string text() const;

private:
    testsupport::TempDir m_folder;
    std::string m_path;
    int m_savedDescriptor = -1;
};

} // namespace calorix::apptest

/*
 * Puts a temporary file in the place of the standard error descriptor, so output that bypasses the
 * stderr stream is caught too, and puts the saved descriptor back at the end.
 */
#include "StderrCapture.h"

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace calorix::apptest {

StderrCapture::StderrCapture() : m_path(m_folder.filePath("stderr"))
{
    const int descriptor = ::open(m_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (descriptor < 0)
        return;
    // Text buffered earlier still goes to the old target.
    std::fflush(stderr);
    m_savedDescriptor = ::dup(STDERR_FILENO);
    ::dup2(descriptor, STDERR_FILENO);
    ::close(descriptor);
}

StderrCapture::~StderrCapture()
{
    if (m_savedDescriptor < 0)
        return;
    std::fflush(stderr);
    ::dup2(m_savedDescriptor, STDERR_FILENO);
    ::close(m_savedDescriptor);
}

std::string StderrCapture::text() const
{
    std::fflush(stderr);
    return testsupport::readFileBytes(m_path);
}

} // namespace calorix::apptest

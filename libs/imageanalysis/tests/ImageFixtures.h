#pragma once

// Stills for the library's tests, made through the library's own writers or byte by byte.

#include "OrvelImageAnalysis.h"

#include "calorix/testsupport/TempDir.h"

#include <cstdint>
#include <string>
#include <vector>

namespace calorix::imageanalysis::fixtures {

// Collects the library's diagnostic lines while it lives.
class DebugCapture {
public:
    DebugCapture();
    ~DebugCapture();
    std::vector<std::string> lines() const;
    bool contains(const std::string& line) const;

private:
    struct State;
    State* m_state;
};

// Writes a small baseline JPEG to dir/name and returns its path.
std::string writeJpeg(const testsupport::TempDir& dir, const std::string& name, int variant = 0);

// A created grid image of width x height with a rising temperature matrix (20.0 + i / 100 degrees),
// a device name and measurement values; the caller closes it.
uint64_t createGridImage(int width, int height, const std::string& model = "QXk-05");

// A created Exif image (kind 1) of width x height under a device name, without data yet; the
// caller closes it.
uint64_t createExifImage(int width, int height, const std::string& model);

// Saves the image through a fresh JPEG to dir/name; the result of SaveAsInfraredImage.
int saveAs(uint64_t handle, const testsupport::TempDir& dir, const std::string& name);

std::vector<uint8_t> bytesOfFile(const std::string& path);
std::vector<uint8_t> bytesOf(const std::string& text);

// Closes the handle when it goes out of scope.
class ImageHandle {
public:
    explicit ImageHandle(uint64_t handle) : m_handle(handle) {}
    explicit ImageHandle(void* handle) : m_handle(reinterpret_cast<uintptr_t>(handle)) {}
    ~ImageHandle() { CloseInfraredImage(m_handle); }
    ImageHandle(const ImageHandle&) = delete;
    ImageHandle& operator=(const ImageHandle&) = delete;
    uint64_t get() const { return m_handle; }
    explicit operator bool() const { return m_handle != 0; }

private:
    uint64_t m_handle;
};

} // namespace calorix::imageanalysis::fixtures

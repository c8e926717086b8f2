#pragma once

#include <string>

namespace calorix::testsupport {

// A fresh folder under $TMPDIR (or /tmp), removed with everything in it on destruction.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& path() const { return m_path; }
    // path() + "/" + name
    std::string filePath(const std::string& name) const;
    // Writes bytes to path() + "/" + name and returns the full path.
    std::string writeFile(const std::string& name, const std::string& bytes) const;

private:
    std::string m_path;
};

std::string readFileBytes(const std::string& path);

} // namespace calorix::testsupport

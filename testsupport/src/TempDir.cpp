/*
 * Gives a test a folder of its own that lives as long as the TempDir object, with helpers to write
 * files into it and read files back. Failures to create or write throw, while those at removal are
 * ignored.
 */
#include "calorix/testsupport/TempDir.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <vector>

namespace calorix::testsupport {

TempDir::TempDir()
{
    const char* base = std::getenv("TMPDIR");
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/calorix-test-XXXXXX";
    // mkdtemp replaces the X letters in place, so it needs a writable copy with a closing zero.
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (!::mkdtemp(buffer.data()))
        throw std::runtime_error("mkdtemp failed for " + pattern);
    m_path = buffer.data();
}

TempDir::~TempDir()
{
    std::error_code ignored;
    // A folder whose rights a test took away could not be emptied, so the owner's are added back
    // first.
    std::filesystem::permissions(m_path, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(m_path, ignored);
}

std::string TempDir::filePath(const std::string& name) const
{
    return m_path + "/" + name;
}

std::string TempDir::writeFile(const std::string& name, const std::string& bytes) const
{
    const std::string path = filePath(name);
    // The name may hold subfolders, as in "a/b.txt".
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out)
        throw std::runtime_error("cannot write " + path);
    return path;
}

std::string readFileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace calorix::testsupport

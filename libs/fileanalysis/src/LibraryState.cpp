/*
 * Holds the one shared state object, built on first use, and compares path extensions.
 */
#include "LibraryState.h"

#include <cstring>

namespace calorix::fileanalysis {

LibraryState& libraryState()
{
    static LibraryState state;
    return state;
}

bool hasExtension(const char* path, std::string_view extension)
{
    if (path == nullptr)
        return false;
    const char* dot = std::strrchr(path, '.');
    if (dot == nullptr)
        return false;
    const std::string_view found(dot + 1);
    if (found.size() != extension.size())
        return false;
    for (size_t i = 0; i < found.size(); ++i) {
        // Only the path's letters are lowered, so `extension` must be given in lower case: "JPG"
        // would not match even "a.JPG".
        const char ch = found[i] >= 'A' && found[i] <= 'Z' ? static_cast<char>(found[i] - 'A' + 'a') : found[i];
        if (ch != extension[i])
            return false;
    }
    return true;
}

} // namespace calorix::fileanalysis

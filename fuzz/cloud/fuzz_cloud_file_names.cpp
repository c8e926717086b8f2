// Object keys from the gallery list become file names in the user's folder: whatever the key, the
// name taken is its last "/"-part and an accepted name can never leave the folder or hide in it
// as a special entry.

#include "StorageDownload.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string key(reinterpret_cast<const char*>(data), size);
    const std::string name = orveloss::fileNameOfKey(key);
    if (name.size() > key.size() || key.compare(key.size() - name.size(), name.size(), name) != 0)
        std::abort();
    if (!orveloss::isAcceptableFileName(name))
        return 0;
    if (name.empty() || name == "." || name == ".." ||
        name.find_first_of(std::string("/\\:\0", 4)) != std::string::npos)
        std::abort();
    for (const char character : name) {
        if (static_cast<unsigned char>(character) < 0x20 || character == 0x7F)
            std::abort();
    }
    return 0;
}

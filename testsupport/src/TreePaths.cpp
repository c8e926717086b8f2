/*
 * Finds the build and source trees from the running executable, so tests need no configured paths.
 * The build folder leads to the CMake cache, which names the source folder.
 */
#include "calorix/testsupport/TreePaths.h"

#include <filesystem>
#include <fstream>
#include <system_error>

namespace calorix::testsupport {

std::string buildFolder()
{
    std::error_code error;
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    // Takes the executable to lie one folder below the build folder: /b/tests/run gives /b.
    return error ? std::string() : executable.parent_path().parent_path().string();
}

std::string sourceFolder()
{
    // The cache is read at the first call only; later calls reuse the result, even an empty one.
    static const std::string folder = [] {
        std::ifstream cache(buildFolder() + "/CMakeCache.txt");
        const std::string key = "CMAKE_HOME_DIRECTORY:INTERNAL=";
        for (std::string line; std::getline(cache, line);) {
            if (line.compare(0, key.size(), key) == 0)
                return line.substr(key.size());
        }
        return std::string();
    }();
    return folder;
}

std::string buildPath(const std::string& relative)
{
    return buildFolder() + '/' + relative;
}

std::string sourcePath(const std::string& relative)
{
    return sourceFolder() + '/' + relative;
}

} // namespace calorix::testsupport

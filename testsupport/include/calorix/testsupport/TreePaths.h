#pragma once

#include <string>

namespace calorix::testsupport {

// Where a test finds files of the build folder and of the source tree. Read at run time, so that no
// compiled unit holds the path of one clone: a second clone built with the same compiler cache
// compiles nothing the cache already has.

// The build folder of the running test: the folder above the one its executable is in (every test
// and helper program is built into <build folder>/bin). Empty when the executable cannot be found.
std::string buildFolder();
// The source tree the build folder was configured from, as its CMakeCache.txt names it; empty when
// the cache cannot be read.
std::string sourceFolder();
// A path below either folder; relative has no leading slash.
std::string buildPath(const std::string& relative);
std::string sourcePath(const std::string& relative);

} // namespace calorix::testsupport

// Linked into every benchmark: the diagnostic lines of the measured code (this program's and every
// shared library's) are dropped, so the benchmark's table stands alone on the terminal.
#include "calorix/common/DebugOutput.h"

CALORIX_DEFINE_DEBUG_OUTPUT_HOOK()

namespace quietdebugoutput {

const bool isInstalled = [] {
    calorix::setDebugSink([](const std::string&) {});
    return true;
}();

} // namespace quietdebugoutput

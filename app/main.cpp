#include "Startup/StartupSteps.h"

#include "calorix/common/DebugOutput.h"

// The libraries' diagnostic lines come through this hook into the program's log.
CALORIX_DEFINE_DEBUG_OUTPUT_HOOK()

int main(int argc, char** argv)
{
    StartupSteps steps;
    return calorixMain(argc, argv, steps);
}

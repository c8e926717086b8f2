#include "Startup/StartupSteps.h"

int main(int argc, char** argv)
{
    StartupSteps steps;
    return calorixMain(argc, argv, steps);
}

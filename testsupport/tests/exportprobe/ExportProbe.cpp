#include "ExportProbe.h"

// Hidden by default visibility; must not show up in the dynamic symbol table.
int probeHelper(int value)
{
    return value * 2;
}

int ProbeAdd(int left, int right)
{
    return left + right;
}

int ExportProbe::value() const
{
    return probeHelper(21);
}

#pragma once

#include "calorix_export_probe_export.h"

// A tiny library that shows the export check at work in the harness's own tests.
extern "C" CALORIX_EXPORT_PROBE_EXPORT int ProbeAdd(int left, int right);

class CALORIX_EXPORT_PROBE_EXPORT ExportProbe {
public:
    int value() const;
};

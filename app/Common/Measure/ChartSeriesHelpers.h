#pragma once

#include "Common/ImageRecords.h"

#include <QList>
#include <QPointF>

// The point thinning and axis bounds of the chart series (line profile, histogram). No shared
// state: any thread may call them.

// Fills output (cleared first) with input reduced to about maxCount points: all of them when there
// are at most maxCount; otherwise the first, every index divisible by the step k and the last,
// where k is the smallest value from 2 to size - 1 with size / k <= maxCount - 2 (2 when none).
// Order is kept and no point comes twice. A null output is ignored.
void thinPointList(const QList<QPointF>& input, QList<QPointF>* output, int maxCount);
// The step k that thinning size points to about maxCount uses (see thinPointList).
int thinningStep(int size, int maxCount);
// The same for a line profile, which also keeps, in place, every point whose one-decimal
// temperature in tenths reaches trunc(maxTemp * 10) or falls to trunc(minTemp * 10); a NaN
// temperature (no value) is no extreme.
void thinDiagramPoints(const QList<AnalysePointTemp>& input, QList<AnalysePointTemp>* output, int maxCount,
                       float maxTemp, float minTemp);

// Chart axis bounds around a value: x > 0 gives the larger of x + 2 and x * 1.02, otherwise of
// x + 2 and x * 0.98 (lower bound: the smaller of x - 2 and x * 0.98, or x - 2 and x * 1.02). The sum
// is single precision, product and comparison double. The unset range ends (kUnsetRangeMaximum,
// kUnsetRangeMinimum) give no bound: infinity of their sign.
float expandUpperBound(float value);
float expandLowerBound(float value);

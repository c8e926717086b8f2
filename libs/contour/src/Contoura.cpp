/*
 * Exposes the warm-outline search with C linkage, for pictures of 16-bit or 32-bit values. Both
 * entry points go through one template, which clips the rectangle to the picture, runs
 * findWarmOutlines on it and appends what it finds to the caller's two vectors. Entries already in
 * those vectors stay, so a caller can gather several rectangles. Failure is not returned: a search
 * that throws leaves only a debug line.
 */
#include "Contoura.h"

#include "ContourPipeline.h"

#include "calorix/common/DebugOutput.h"

#include <exception>
#include <optional>

namespace {

using calorix::contour::ContourResult;
using calorix::contour::CropRectangle;

// Builds the result aside and appends it only once nothing can fail any more, so the caller's
// vectors are either fully extended or untouched, and no exception crosses the C boundary.
template <typename Value>
void appendWarmOutlines(const char* function, const Value* values, int rows, int cols, int x0, int y0, int x1, int y1,
                        std::vector<ContourStats>* stats, std::vector<ContourPointList>* contours)
{
    if (values == nullptr || stats == nullptr || contours == nullptr)
        return;
    // An overhanging rectangle is cut, not refused: columns -5 to 130 of a 120-column picture
    // become 0 to 120. It is declared outside the try block so the handlers can still print it.
    const std::optional<CropRectangle> rectangle = calorix::contour::clipRectangle(rows, cols, x0, y0, x1, y1);
    if (!rectangle)
        return;
    try {
        ContourResult found = calorix::contour::findWarmOutlines(values, rows, cols, *rectangle);
        if (found.contours.empty())
            return;
        // Both vectors reserve before either takes an element, so a failed allocation throws while
        // their sizes are unchanged.
        stats->reserve(stats->size() + found.stats.size());
        contours->reserve(contours->size() + found.contours.size());
        stats->insert(stats->end(), found.stats.begin(), found.stats.end());
        for (ContourPointList& contour : found.contours)
            contours->push_back(std::move(contour));
    } catch (const std::exception& error) {
        calorix::debugPrintf("%s: no outline for %dx%d at (%d, %d): %s", function, rectangle->width(),
                             rectangle->height(), rectangle->x0, rectangle->y0, error.what());
    } catch (...) {
        calorix::debugPrintf("%s: no outline for %dx%d at (%d, %d)", function, rectangle->width(), rectangle->height(),
                             rectangle->x0, rectangle->y0);
    }
}

} // namespace

extern "C" {

void GetContour(const int16_t* values, int rows, int cols, int x0, int y0, int x1, int y1,
                std::vector<ContourStats>* stats, std::vector<ContourPointList>* contours)
{
    appendWarmOutlines("GetContour", values, rows, cols, x0, y0, x1, y1, stats, contours);
}

void GetContourWithLongInput(const int32_t* values, int rows, int cols, int x0, int y0, int x1, int y1,
                             std::vector<ContourStats>* stats, std::vector<ContourPointList>* contours)
{
    appendWarmOutlines("GetContourWithLongInput", values, rows, cols, x0, y0, x1, y1, stats, contours);
}

} // extern "C"

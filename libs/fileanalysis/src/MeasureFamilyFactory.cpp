/*
 * Turns a camera model text into a new measurement family object: one catalogue lookup decides
 * both the debug line and the object made.
 */
#include "MeasureFamilyFactory.h"

#include "FileSeriesGMeasure.h"

#include "calorix/common/DebugOutput.h"
#include "calorix/common/ModelCatalogue.h"
#include "calorix/thermo/MeasureFactory.h"

#include <string>

namespace calorix::fileanalysis {

std::unique_ptr<thermo::baseMeasure> createMeasureFamily(const char* model)
{
    const FamilyRow* row = catalogue::findFamilyRow(FamilyTable::FileAnalysis, model);
    debugOutput(std::string("MeasureDevice:") + (row != nullptr ? row->logText : "UnknownDevice") + "\n");
    if (row == nullptr)
        return thermo::createFamilyMeasure(MeasureFamily::SeriesC, 0);
    // The missing row is settled above, so row may be read from here on. The engine gets the row's
    // own reference distance, the fallback 0.
    if (row->family == MeasureFamily::SeriesG)
        return std::make_unique<SeriesGMeasure>();
    return thermo::createFamilyMeasure(row->family, row->referenceDistance);
}

} // namespace calorix::fileanalysis

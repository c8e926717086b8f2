/*
 * Chooses the temperature converter for a live-stream device from its model name. Both functions
 * search the same catalogue table and fall back to SeriesC when no row matches. The caller owns
 * the converter, which still has to be bound to parameters and a curve before it has data to work
 * with.
 */
#include "calorix/livestream/LiveMeasureFactory.h"

#include "calorix/common/DebugOutput.h"
#include "calorix/livestream/GatedEmissivity.h"
#include "calorix/livestream/SeriesMMeasure.h"
#include "calorix/thermo/SeriesAMeasure.h"
#include "calorix/thermo/SeriesBMeasure.h"
#include "calorix/thermo/SeriesCMeasure.h"
#include "calorix/thermo/SeriesDMeasure.h"
#include "calorix/thermo/SeriesFMeasure.h"
#include "calorix/thermo/SeriesGMeasure.h"
#include "calorix/thermo/SeriesK2Measure.h"
#include "calorix/thermo/SeriesKMeasure.h"
#include "calorix/thermo/SeriesLMeasure.h"

namespace calorix::livestream {

MeasureFamily liveFamilyOf(const char* model)
{
    const FamilyRow* row = catalogue::findFamilyRow(FamilyTable::LiveStream, model);
    return row != nullptr ? row->family : MeasureFamily::SeriesC;
}

std::unique_ptr<thermo::baseMeasure> createLiveMeasure(const char* model)
{
    const FamilyRow* row = catalogue::findFamilyRow(FamilyTable::LiveStream, model);
    debugOutput(std::string("MeasureDevice:") + (row != nullptr ? row->logText : "UnknownDevice"));
    // A row whose family has no case here also ends at the SeriesC converter below, although
    // liveFamilyOf reports the row's own family for it. A new family therefore needs a case here
    // as well as its catalogue row.
    switch (row != nullptr ? row->family : MeasureFamily::SeriesC) {
    case MeasureFamily::SeriesA: {
        // The concrete type is kept in a local because setReferenceDistance has to be called
        // before the pointer is converted to the base type.
        auto measure = std::make_unique<GatedEmissivity<thermo::SeriesAMeasure>>();
        // No reference distance: the correction is skipped only where it is the identity anyway
        // (a distance of -1 is not above 0).
        measure->setReferenceDistance(-1);
        return measure;
    }
    case MeasureFamily::SeriesB:
        return std::make_unique<GatedEmissivity<thermo::SeriesBMeasure>>();
    case MeasureFamily::SeriesD:
        return std::make_unique<GatedEmissivity<thermo::SeriesDMeasure>>();
    case MeasureFamily::SeriesF:
        return std::make_unique<GatedEmissivity<thermo::SeriesFMeasure>>();
    case MeasureFamily::SeriesG:
        return std::make_unique<thermo::SeriesGMeasure>();
    case MeasureFamily::SeriesK:
        return std::make_unique<thermo::SeriesKMeasure>();
    case MeasureFamily::SeriesK2:
        return std::make_unique<thermo::SeriesK2Measure>();
    case MeasureFamily::SeriesL:
        return std::make_unique<thermo::SeriesLMeasure>();
    case MeasureFamily::SeriesM:
        return std::make_unique<SeriesMMeasure>();
    default:
        break;
    }
    return std::make_unique<GatedEmissivity<thermo::SeriesCMeasure>>();
}

} // namespace calorix::livestream

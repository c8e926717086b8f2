/*
 * Chooses the concrete measure for an image and hands it to the caller as an owned base pointer.
 * The image format decides first; for other formats the model name is looked up in the thermometry
 * family table, and the row found selects the class. SeriesCMeasure is the fallback both for a
 * model without a row and for a family without a class of its own here.
 */
#include "calorix/thermo/MeasureFactory.h"

#include "calorix/common/ModelCatalogue.h"
#include "calorix/thermo/GridMeasure.h"
#include "calorix/thermo/PelluraMeasure.h"
#include "calorix/thermo/ProtobufMeasure.h"
#include "calorix/thermo/SeriesA2Measure.h"
#include "calorix/thermo/SeriesAMeasure.h"
#include "calorix/thermo/SeriesBMeasure.h"
#include "calorix/thermo/SeriesCMeasure.h"
#include "calorix/thermo/SeriesDMeasure.h"
#include "calorix/thermo/SeriesEMeasure.h"
#include "calorix/thermo/SeriesFMeasure.h"
#include "calorix/thermo/SeriesGMeasure.h"
#include "calorix/thermo/SeriesH2Measure.h"
#include "calorix/thermo/SeriesH3Measure.h"
#include "calorix/thermo/SeriesH4Measure.h"
#include "calorix/thermo/SeriesHMeasure.h"
#include "calorix/thermo/SeriesJ2Measure.h"
#include "calorix/thermo/SeriesJ3Measure.h"
#include "calorix/thermo/SeriesJMeasure.h"
#include "calorix/thermo/SeriesK2Measure.h"
#include "calorix/thermo/SeriesKMeasure.h"
#include "calorix/thermo/SeriesLMeasure.h"

namespace calorix::thermo {

namespace {

// Keeps the concrete type until the distance is set and converts to the base pointer only on
// return. Family needs a default constructor and a setReferenceDistance.
template <typename Family> std::unique_ptr<baseMeasure> withReferenceDistance(int32_t referenceDistance)
{
    auto measure = std::make_unique<Family>();
    measure->setReferenceDistance(referenceDistance);
    return measure;
}

// Reads only the family and the reference distance of the row, and the distance matters to SeriesA
// and SeriesA2 alone.
std::unique_ptr<baseMeasure> createFamily(const FamilyRow& row)
{
    // There is no default label, so a compiler can warn when a new enumerator is left out; a value
    // outside the enumeration ends at the return below the switch.
    switch (row.family) {
    case MeasureFamily::SeriesA:
        return withReferenceDistance<SeriesAMeasure>(row.referenceDistance);
    case MeasureFamily::SeriesA2:
        return withReferenceDistance<SeriesA2Measure>(row.referenceDistance);
    case MeasureFamily::SeriesB:
        return std::make_unique<SeriesBMeasure>();
    case MeasureFamily::SeriesD:
        return std::make_unique<SeriesDMeasure>();
    case MeasureFamily::SeriesE:
        return std::make_unique<SeriesEMeasure>();
    case MeasureFamily::SeriesF:
        return std::make_unique<SeriesFMeasure>();
    case MeasureFamily::SeriesG:
        return std::make_unique<SeriesGMeasure>();
    case MeasureFamily::SeriesH:
        return std::make_unique<SeriesHMeasure>();
    case MeasureFamily::SeriesH2:
        return std::make_unique<SeriesH2Measure>();
    case MeasureFamily::SeriesH3:
        return std::make_unique<SeriesH3Measure>();
    case MeasureFamily::SeriesH4:
        return std::make_unique<SeriesH4Measure>();
    case MeasureFamily::SeriesJ:
        return std::make_unique<SeriesJMeasure>();
    case MeasureFamily::SeriesJ2:
        return std::make_unique<SeriesJ2Measure>();
    case MeasureFamily::SeriesJ3:
        return std::make_unique<SeriesJ3Measure>();
    case MeasureFamily::Pellura:
        return std::make_unique<PelluraMeasure>();
    case MeasureFamily::SeriesK:
        return std::make_unique<SeriesKMeasure>();
    case MeasureFamily::SeriesK2:
        return std::make_unique<SeriesK2Measure>();
    case MeasureFamily::SeriesL:
        return std::make_unique<SeriesLMeasure>();
    case MeasureFamily::SeriesC:
    // Family M is the camera stream library's own; the engine has no row of it.
    case MeasureFamily::SeriesM:
        break;
    }
    return std::make_unique<SeriesCMeasure>();
}

} // namespace

std::unique_ptr<baseMeasure> createMeasure(const char* model, int32_t format)
{
    // The two format checks come before the lookup, so for these formats the model name has no
    // influence and may be null.
    if (format == kImageFormatProtobuf)
        return std::make_unique<ProtobufMeasure>();
    if (format == kImageFormatGrid)
        return std::make_unique<GridMeasure>();
    // A null model is searched as an empty name, so the lookup always gets a valid string.
    const FamilyRow* row = catalogue::findFamilyRow(FamilyTable::Thermometry, model != nullptr ? model : "");
    if (row == nullptr)
        return std::make_unique<SeriesCMeasure>();
    return createFamily(*row);
}

// Skips both format and catalogue for a caller that already knows the family. The empty name and
// null pointer merely fill the temporary row, as createFamily does not read them.
std::unique_ptr<baseMeasure> createFamilyMeasure(MeasureFamily family, int32_t referenceDistance)
{
    return createFamily(FamilyRow{"", family, referenceDistance, nullptr});
}

} // namespace calorix::thermo

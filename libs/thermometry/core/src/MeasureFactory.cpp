#include "calorix/thermo/MeasureFactory.h"

#include "calorix/common/ModelCatalogue.h"
#include "calorix/thermo/ProtobufMeasure.h"
#include "calorix/thermo/SeriesA2Measure.h"
#include "calorix/thermo/SeriesAMeasure.h"
#include "calorix/thermo/SeriesBMeasure.h"
#include "calorix/thermo/SeriesCMeasure.h"
#include "calorix/thermo/SeriesDMeasure.h"
#include "calorix/thermo/SeriesEMeasure.h"
#include "calorix/thermo/SeriesFMeasure.h"

namespace calorix::thermo {

namespace {

template <typename Family> std::unique_ptr<baseMeasure> withReferenceDistance(int32_t referenceDistance)
{
    auto measure = std::make_unique<Family>();
    measure->setReferenceDistance(referenceDistance);
    return measure;
}

std::unique_ptr<baseMeasure> createFamily(const FamilyRow& row)
{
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
    case MeasureFamily::SeriesC:
    // Families without their own class yet measure as family C.
    case MeasureFamily::SeriesG:
    case MeasureFamily::SeriesH:
    case MeasureFamily::SeriesH2:
    case MeasureFamily::SeriesH3:
    case MeasureFamily::SeriesH4:
    case MeasureFamily::SeriesJ:
    case MeasureFamily::SeriesJ2:
    case MeasureFamily::SeriesJ3:
    case MeasureFamily::Pellura:
    case MeasureFamily::SeriesK:
    case MeasureFamily::SeriesK2:
    case MeasureFamily::SeriesL:
        break;
    }
    return std::make_unique<SeriesCMeasure>();
}

} // namespace

std::unique_ptr<baseMeasure> createMeasure(const char* model, int32_t format)
{
    if (format == kImageFormatProtobuf)
        return std::make_unique<ProtobufMeasure>();
    // Grid images measure as family C until their own measurement exists.
    if (format == kImageFormatGrid)
        return std::make_unique<SeriesCMeasure>();
    const FamilyRow* row = catalogue::findFamilyRow(FamilyTable::Thermometry, model != nullptr ? model : "");
    if (row == nullptr)
        return std::make_unique<SeriesCMeasure>();
    return createFamily(*row);
}

} // namespace calorix::thermo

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

#include <gtest/gtest.h>

#include <typeindex>

namespace calorix::thermo {
namespace {

// The class each catalogue family creates. Families without their own class yet measure as C.
std::type_index expectedClass(MeasureFamily family)
{
    switch (family) {
    case MeasureFamily::SeriesA:
        return typeid(SeriesAMeasure);
    case MeasureFamily::SeriesA2:
        return typeid(SeriesA2Measure);
    case MeasureFamily::SeriesB:
        return typeid(SeriesBMeasure);
    case MeasureFamily::SeriesD:
        return typeid(SeriesDMeasure);
    case MeasureFamily::SeriesE:
        return typeid(SeriesEMeasure);
    case MeasureFamily::SeriesF:
        return typeid(SeriesFMeasure);
    default:
        return typeid(SeriesCMeasure);
    }
}

std::type_index classOf(const baseMeasure& measure)
{
    return typeid(measure);
}

std::type_index createdClass(const char* model, int32_t format)
{
    return classOf(*createMeasure(model, format));
}

TEST(MeasureFactory, EveryCatalogueRowCreatesItsFamily)
{
    for (const FamilyRow& row : catalogue::familyRows(FamilyTable::Thermometry)) {
        const std::unique_ptr<baseMeasure> measure = createMeasure(row.model, 1);
        ASSERT_NE(measure, nullptr);
        EXPECT_EQ(classOf(*measure), expectedClass(row.family)) << row.model;
        if (row.family == MeasureFamily::SeriesA || row.family == MeasureFamily::SeriesA2) {
            EXPECT_EQ(static_cast<SeriesAMeasure&>(*measure).referenceDistance(), row.referenceDistance) << row.model;
        }
        EXPECT_EQ(createdClass(row.model, 0), expectedClass(row.family)) << row.model;
        EXPECT_EQ(createdClass(row.model, 4), expectedClass(row.family)) << row.model;
    }
}

TEST(MeasureFactory, UnknownModelsGetFamilyC)
{
    const char* rowModel = catalogue::familyRows(FamilyTable::Thermometry)[0].model; // a family A row
    ASSERT_EQ(createdClass(rowModel, 1), std::type_index(typeid(SeriesAMeasure)));
    const std::string lowered = "qxa-01";
    const std::string longer = std::string(rowModel) + "x";
    for (const char* model : {lowered.c_str(), longer.c_str(), "", static_cast<const char*>(nullptr)})
        EXPECT_EQ(createdClass(model, 1), std::type_index(typeid(SeriesCMeasure))) << (model ? model : "null");
}

TEST(MeasureFactory, GridAndProtobufImagesIgnoreTheModel)
{
    const char* rowModel = catalogue::familyRows(FamilyTable::Thermometry)[0].model;
    EXPECT_NE(createdClass(rowModel, kImageFormatGrid), std::type_index(typeid(SeriesAMeasure)));
    for (const char* model : {rowModel, "", static_cast<const char*>(nullptr)})
        EXPECT_EQ(createdClass(model, kImageFormatProtobuf), std::type_index(typeid(ProtobufMeasure)));
}

} // namespace
} // namespace calorix::thermo

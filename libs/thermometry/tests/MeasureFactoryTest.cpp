/*
 * Checks which concrete measure class createMeasure returns for a model string and an image
 * format. expectedClass holds the wanted mapping from family to class, and classOf and
 * createdClass reduce a created object to its dynamic type so the two can be compared. The tests
 * walk the catalogue rows, then models that match no row, then the two image formats that override
 * the model.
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

#include <gtest/gtest.h>

#include <set>
#include <typeindex>

namespace calorix::thermo {
namespace {

// The class each catalogue family creates.
std::type_index expectedClass(MeasureFamily family)
{
    // No default label, so a compiler that warns about unhandled enumerators points here when a
    // family is added.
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
    case MeasureFamily::SeriesG:
        return typeid(SeriesGMeasure);
    case MeasureFamily::SeriesH:
        return typeid(SeriesHMeasure);
    case MeasureFamily::SeriesH2:
        return typeid(SeriesH2Measure);
    case MeasureFamily::SeriesH3:
        return typeid(SeriesH3Measure);
    case MeasureFamily::SeriesH4:
        return typeid(SeriesH4Measure);
    case MeasureFamily::SeriesJ:
        return typeid(SeriesJMeasure);
    case MeasureFamily::SeriesJ2:
        return typeid(SeriesJ2Measure);
    case MeasureFamily::SeriesJ3:
        return typeid(SeriesJ3Measure);
    case MeasureFamily::Pellura:
        return typeid(PelluraMeasure);
    case MeasureFamily::SeriesK:
        return typeid(SeriesKMeasure);
    case MeasureFamily::SeriesK2:
        return typeid(SeriesK2Measure);
    case MeasureFamily::SeriesL:
        return typeid(SeriesLMeasure);
    case MeasureFamily::SeriesC:
    // Family M is the camera stream library's own; the engine has no row of it.
    case MeasureFamily::SeriesM:
        break;
    }
    // Reached by SeriesC and SeriesM through the break, and by a value outside the listed
    // enumerators.
    return typeid(SeriesCMeasure);
}

// typeid looks through the reference to the dynamic type, which works because the measure classes
// are polymorphic.
std::type_index classOf(const baseMeasure& measure)
{
    return typeid(measure);
}

std::type_index createdClass(const char* model, int32_t format)
{
    // The created object lives until the end of this full expression; the returned type_index
    // refers to static type information and outlives it.
    return classOf(*createMeasure(model, format));
}

TEST(MeasureFactory, EveryCatalogueRowCreatesItsFamily)
{
    // Rows sharing a family collapse to one entry, so the size counts distinct families. Comparing
    // it with SeriesL + 1 relies on the enumerators running from 0 to SeriesL without gaps.
    std::set<MeasureFamily> families;
    for (const FamilyRow& row : catalogue::familyRows(FamilyTable::Thermometry)) {
        families.insert(row.family);
        const std::unique_ptr<baseMeasure> measure = createMeasure(row.model, 1);
        // Fatal on null, because the checks below dereference the pointer.
        ASSERT_NE(measure, nullptr);
        EXPECT_EQ(classOf(*measure), expectedClass(row.family)) << row.model;
        // The cast below covers both families, so it depends on SeriesA2Measure deriving from
        // SeriesAMeasure.
        if (row.family == MeasureFamily::SeriesA || row.family == MeasureFamily::SeriesA2) {
            EXPECT_EQ(static_cast<SeriesAMeasure&>(*measure).referenceDistance(), row.referenceDistance) << row.model;
        }
        // Formats 0 and 4 must leave the choice to the model, just as format 1 does.
        EXPECT_EQ(createdClass(row.model, 0), expectedClass(row.family)) << row.model;
        EXPECT_EQ(createdClass(row.model, 4), expectedClass(row.family)) << row.model;
    }
    // Every family has a model, so the exports (and their fuzz target) reach each one.
    EXPECT_EQ(families.size(), static_cast<size_t>(MeasureFamily::SeriesL) + 1);
}

TEST(MeasureFactory, UnknownModelsGetFamilyC)
{
    const char* rowModel = catalogue::familyRows(FamilyTable::Thermometry)[0].model; // a family A row
    // Proves that the unaltered model matches its row; without this, the altered one falling back
    // to SeriesC would show nothing.
    ASSERT_EQ(createdClass(rowModel, 1), std::type_index(typeid(SeriesAMeasure)));
    const std::string lowered = "qxa-01";
    // One extra character must defeat the match, so a row's model as a mere prefix is not enough.
    const std::string longer = std::string(rowModel) + "x";
    // The cast gives the null entry the same type as the others, which the braced list needs to
    // deduce its element type.
    for (const char* model : {lowered.c_str(), longer.c_str(), "", static_cast<const char*>(nullptr)})
        EXPECT_EQ(createdClass(model, 1), std::type_index(typeid(SeriesCMeasure))) << (model ? model : "null");
}

TEST(MeasureFactory, GridAndProtobufImagesIgnoreTheModel)
{
    // With format 1 this model creates a SeriesAMeasure, so a grid or protobuf result shows that
    // the format outranks a catalogue match.
    const char* rowModel = catalogue::familyRows(FamilyTable::Thermometry)[0].model;
    for (const char* model : {rowModel, "", static_cast<const char*>(nullptr)}) {
        EXPECT_EQ(createdClass(model, kImageFormatGrid), std::type_index(typeid(GridMeasure)));
        EXPECT_EQ(createdClass(model, kImageFormatProtobuf), std::type_index(typeid(ProtobufMeasure)));
    }
}

} // namespace
} // namespace calorix::thermo

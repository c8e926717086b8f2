/*
 * Checks the plain records that carry an image's parameters, measuring objects and palettes: the
 * values they start with, that copies are independent, how colours are packed into words, and that
 * they pass through Qt's meta-type system. The last part depends on order:
 * registerImageRecordMetaTypes() must run before a type is looked up by name, and the shared
 * helper then checks one filled record after another.
 */
#include "Common/ImageRecords.h"

#include <QMetaType>
#include <QVariant>

#include <gtest/gtest.h>

namespace {

// A field added with a start value other than zero belongs in the first group of checks, since
// readers may leave fields unset.
TEST(ImageRecords, DefaultsAreZeroExceptPaletteIndexTransmittancesAndTheUnsetRange)
{
    const IMAGE_PARAMETERS parameters;
    EXPECT_EQ(parameters.mark.paletteIndex, 2);
    // A reader that sets no range leaves one that bounds nothing, not 0 to 0.
    EXPECT_EQ(parameters.base.rangeMaximum, kUnsetRangeMaximum);
    EXPECT_EQ(parameters.base.rangeMinimum, kUnsetRangeMinimum);
    // No real transmittance is negative, so -1 keeps "not set" apart from a stored 0.
    EXPECT_EQ(parameters.measure.atmosphericTransmittance, -1);
    EXPECT_EQ(parameters.measure.opticalTransmittance, -1);

    EXPECT_EQ(parameters.measure.emissivityPercent, 0);
    EXPECT_EQ(parameters.measure.distanceA5, 0);
    EXPECT_EQ(parameters.base.latitude, 0.0);
    EXPECT_TRUE(parameters.base.deviceTypeName.isEmpty());
    EXPECT_EQ(parameters.mark.importantLevel, 0);
    EXPECT_FALSE(parameters.mapping.manual);
    EXPECT_EQ(parameters.iso.secondBlue, 0);
    EXPECT_EQ(parameters.secondary.state, 0);

    const Analyser_T object;
    EXPECT_TRUE(object.name.isEmpty());
    EXPECT_TRUE(object.points.isEmpty());
    EXPECT_EQ(object.analyserType, 0);
    EXPECT_EQ(object.alarmLowerTenths, 0);
    EXPECT_EQ(IMAGE_MEASURE_TEMP_PARAM().centerTemperature, 0.0f);
    EXPECT_EQ(IMAGE_FAULT_ANALYSIS_PARAM().deviceTypeIndex, 0);
}

// Qt containers share their data until one side writes. Each write to the copy must therefore
// detach it, which a record holding a raw pointer to its points would not do.
TEST(ImageRecords, CopiedObjectsOwnTheirPoints)
{
    Analyser_T original;
    original.name = QStringLiteral("R1");
    original.points = {QPoint(1, 2), QPoint(3, 4)};
    Analyser_T copy = original;
    copy.points[0] = QPoint(9, 9);
    copy.points.append(QPoint(5, 5));
    copy.name[0] = QLatin1Char('E');
    EXPECT_EQ(original.points, QList<QPoint>({QPoint(1, 2), QPoint(3, 4)}));
    EXPECT_EQ(original.name, QStringLiteral("R1"));

    Analyser_T moved;
    // The copy is not read after the move. The three points are the changed first one, the
    // untouched second and the appended third.
    moved = std::move(copy);
    EXPECT_EQ(moved.points.size(), 3);
    EXPECT_NE(moved, original);
}

TEST(ImageRecords, ColourWordsIgnoreTheTopByte)
{
    // Words are laid out as top byte, red, green, blue. The first two rows differ in the top byte
    // alone and give the same colour.
    const struct {
        quint32 word;
        quint8 red, green, blue;
    } cases[] = {
        {0xFF123456u, 0x12, 0x34, 0x56},
        {0x00123456u, 0x12, 0x34, 0x56},
        {0x7FABCDEFu, 0xAB, 0xCD, 0xEF},
        {0xFFFF0000u, 0xFF, 0x00, 0x00}, // -65536 as a signed word: red
    };
    for (const auto& c : cases) {
        // Starts at 1, a value that no row expects, so an output left unwritten fails even where
        // the right answer is 0.
        quint8 red = 1, green = 1, blue = 1;
        isothermColourFromWord(c.word, &red, &green, &blue);
        EXPECT_EQ(red, c.red) << std::hex << c.word;
        EXPECT_EQ(green, c.green) << std::hex << c.word;
        EXPECT_EQ(blue, c.blue) << std::hex << c.word;
    }
    // Packing sets the top byte to FF, so 0x00123456 unpacked and packed again becomes 0xFF123456.
    EXPECT_EQ(isothermColourToWord(0x12, 0x34, 0x56), 0xFF123456u);
}

// Needs a record type with operator== that is declared as a meta-type. A failed ASSERT leaves only
// this helper, and the calling test goes on with the next record.
template <typename Record> void expectVariantRoundTrip(const char* name, const Record& record)
{
    // The lookup by name has to come before qMetaTypeId(), which registers the type by itself and
    // would hide a missing registration.
    const int id = QMetaType::type(name);
    ASSERT_NE(id, int(QMetaType::UnknownType)) << name;
    EXPECT_EQ(id, qMetaTypeId<Record>()) << name;
    const QVariant variant = QVariant::fromValue(record);
    EXPECT_EQ(variant.userType(), id) << name;
    // A copy made through the type's registered constructor, as queued signals do.
    void* copied = QMetaType::create(id, variant.constData());
    ASSERT_NE(copied, nullptr) << name;
    EXPECT_TRUE(*static_cast<Record*>(copied) == record) << name;
    // create() allocates on the heap, so the copy must be released through destroy() with the same
    // id. The check above it is an EXPECT, which doesn't return early and skip this.
    QMetaType::destroy(id, copied);
    EXPECT_TRUE(variant.value<Record>() == record) << name;
}

TEST(ImageRecords, MetaTypesResolveByNameAndSurviveAVariant)
{
    registerImageRecordMetaTypes();
    registerImageRecordMetaTypes(); // a second call is harmless

    // The fields get values other than their defaults; a copy that lost them would otherwise still
    // compare equal.
    Analyser_T object;
    object.name = QStringLiteral("L2");
    object.analyserType = 4;
    object.points = {QPoint(1, 1), QPoint(7, 3)};
    expectVariantRoundTrip("Analyser_T", object);

    IMAGE_PARAMETERS parameters;
    parameters.base.deviceTypeName = QStringLiteral("QXa-01");
    parameters.mark.textNotes = QStringLiteral("roof, north side");
    parameters.secondary.state = 2;
    expectVariantRoundTrip("IMAGE_PARAMETERS", parameters);

    IMAGE_MEASURE_PARAM measure;
    measure.emissivityPercent = 95;
    expectVariantRoundTrip("IMAGE_MEASURE_PARAM", measure);

    IMAGE_MEASURE_TEMP_PARAM temperatures;
    temperatures.maxPosition = QPoint(3, 4);
    temperatures.maxTemperature = 36.5f;
    expectVariantRoundTrip("IMAGE_MEASURE_TEMP_PARAM", temperatures);

    IMAGE_ISO_PARAM iso;
    iso.isoType = 4;
    iso.secondBlue = 200;
    expectVariantRoundTrip("IMAGE_ISO_PARAM", iso);

    IMAGE_MAPPING_PARAM mapping;
    mapping.manual = true;
    mapping.upperTemperature = 40.0f;
    expectVariantRoundTrip("IMAGE_MAPPING_PARAM", mapping);

    expectVariantRoundTrip("AnalysePointTemp", AnalysePointTemp{QPoint(5, 6), 21.5f});

    PaletteInfo palette;
    palette.info_list = {sRGB{0, 1, 2, 3}, sRGB{255, 4, 5, 6}};
    palette.h_value = 80;
    expectVariantRoundTrip("PaletteInfo", palette);
    // The list is registered as a type in its own right, so it is checked apart from the palette
    // that holds it.
    expectVariantRoundTrip("QList<sRGB>", palette.info_list);
}

} // namespace

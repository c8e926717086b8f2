/*
 * Checks how a parsed picture message becomes the module state a picture keeps for its temperature
 * calculation: narrowed integers, numbers from an embedded JSON text, calibration values and
 * curves. Each test starts from a complete message, changes a few fields and hands it to the
 * reader directly, without a file. Repeated reads go into the same picture, so its state carries
 * over from one read to the next; some checks depend on values that survive a read and others on
 * values that must be reset.
 */
#include "Common/PictureModel/InfraredImage.h"

#include "InfraredImageTestAccess.h"
#include "ProtobufPictureTestSupport.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

using calorix::testsupport::makeOrvelMessage;
using calorix::testsupport::OrvelPictureRecipe;
using Access = InfraredImageTestAccess;

class ProtobufModuleStateTest : public testing::Test {
protected:
    // No file is opened here, so the frame size that the reader works with has to be put in place
    // first; the size of the 8-bit buffer checked below follows from it.
    ProtobufModuleStateTest()
    {
        Access::parameters(m_image).base.width = 160;
        Access::parameters(m_image).base.height = 120;
    }

    bool read(const OrvelProto::OrvelIrImageData& message) { return Access::readOrvelModuleState(m_image, message); }
    // Refers to the picture's own state, so it shows the most recent read.
    const PictureModuleState& state() { return Access::moduleState(m_image); }
    // Only the JSON text differs from the default message, so a changed result can be traced to
    // the text.
    bool readJson(const char* json)
    {
        OrvelProto::OrvelIrImageData message = makeOrvelMessage();
        message.mutable_imagemeasuredata()->set_measuretempparamjsonstring(json);
        return read(message);
    }

    InfraredImage m_image;
};

TEST_F(ProtobufModuleStateTest, FamilyComesFromTheDeviceNameAndDefaultsToOne)
{
    const std::pair<calorix::ModelList, int> lists[] = {{calorix::ModelList::ProtobufA, 0},
                                                        {calorix::ModelList::ProtobufB, 1},
                                                        {calorix::ModelList::ProtobufC, 2},
                                                        {calorix::ModelList::ProtobufD, 3}};
    for (const auto& [list, family] : lists) {
        OrvelPictureRecipe recipe;
        // Takes the first model of the list, which therefore must not be empty.
        recipe.deviceName = *calorix::catalogue::models(list).begin();
        ASSERT_TRUE(read(makeOrvelMessage(recipe)));
        EXPECT_EQ(state().family, family) << recipe.deviceName;
    }
    OrvelPictureRecipe recipe;
    // The loop left family 3 behind, so reading 1 here shows that the default is really assigned.
    recipe.deviceName = "QXunknown";
    ASSERT_TRUE(read(makeOrvelMessage(recipe)));
    EXPECT_EQ(state().family, 1);
}

TEST_F(ProtobufModuleStateTest, RangeContrastBrightnessAndCountsAreStoredAsTheLibraryTakesThem)
{
    // The range is kept in one unsigned byte, so only the low eight bits remain: 256 becomes 0 and
    // -1 becomes 255.
    const struct {
        int measureRange;
        quint8 highRange;
    } ranges[] = {{0, 0}, {1, 1}, {2, 2}, {256, 0}, {-1, 255}};
    for (const auto& row : ranges) {
        OrvelProto::OrvelIrImageData message = makeOrvelMessage();
        message.mutable_imagemeasuredata()->set_measurerange(row.measureRange);
        // Narrowed in the same way: 260 - 256 = 4.
        message.mutable_imagemeasuredata()->set_curvecount(260);
        message.mutable_imagebaseinfo()->set_contrast(0);
        message.mutable_imagebaseinfo()->set_brightness(-7);
        ASSERT_TRUE(read(message));
        EXPECT_EQ(state().highRange, row.highRange) << row.measureRange;
        EXPECT_EQ(state().curveCount, 4);
        // Zero contrast and negative brightness are kept as they are, not replaced by a default or
        // clamped.
        EXPECT_EQ(state().contrast, 0);
        EXPECT_EQ(state().brightness, -7);
        EXPECT_EQ(state().segmentLength, 400);
        EXPECT_EQ(Access::y8(m_image).count(), 160 * 120);
    }
}

TEST_F(ProtobufModuleStateTest, JsonKeysReadAsIntegersOrNumbers)
{
    ModuleEnvParams& environment = Access::moduleState(m_image).environment;
    // Marks the bytes before the read, so that a reader clearing the whole structure would be
    // noticed.
    std::memset(environment.reserved108, 0x5A, sizeof environment.reserved108);
    // Covers both kinds of key with values of the wrong type or size. Integer keys accept only
    // JSON numbers, drop the fraction and wrap to the width of their field. Number keys also
    // accept booleans and numeric text, and read arrays and null as 0.
    ASSERT_TRUE(readJson(R"({"sLastShutterValue": 70000, "sCurrentShutterValue": -32769, "ucMtVersion": 258,
        "bLensCorrection": 3.7, "bShutterCorrection": true, "bNUCShutter": "1", "nucshutter_status": -2,
        "fEmissivity": "0.95", "fNearKf": true, "fFarKf": false, "fNearB": [1], "fFarB": null,
        "fRealDistance": 2.5, "fMinTemp": -20, "fTransmittance": " 0.8", "ucFocusGear": "3",
        "fCoefC2": 1e300})"));
    // Wraps to 16 bits: 70000 - 65536 = 4464, and on the next line -32769 + 65536 = 32767.
    EXPECT_EQ(environment.sLastShutterValue, 4464);
    EXPECT_EQ(environment.sCurrentShutterValue, 32767);
    EXPECT_EQ(environment.ucMtVersion, 2);
    EXPECT_EQ(environment.bLensCorrection, 3);
    EXPECT_EQ(environment.bShutterCorrection, 0) << "a boolean is no integer";
    EXPECT_EQ(environment.bNUCShutter, 0) << "nor is a text";
    EXPECT_EQ(environment.nucshutter_status, -2);
    EXPECT_EQ(environment.ucFocusGear, 0);
    // Text is accepted for a number key, unlike for the integer keys above.
    EXPECT_EQ(state().emissivity, 0.95f);
    EXPECT_EQ(environment.fNearKf, 1.0f);
    EXPECT_EQ(environment.fFarKf, 0.0f);
    EXPECT_EQ(environment.fNearB, 0.0f);
    EXPECT_EQ(environment.fFarB, 0.0f);
    EXPECT_EQ(environment.fRealDistance, 2.5f);
    EXPECT_EQ(state().tableStartTemperature, -20.0f);
    // The leading space in the text does not prevent the conversion.
    EXPECT_EQ(state().transmittance, 0.8f);
    // Too large for a float, so it stops at the largest finite value instead of becoming infinite.
    EXPECT_EQ(environment.fCoefC2, std::numeric_limits<float>::max());
    EXPECT_EQ(state().reflectedTemperature, 0.0f) << "missing";
    const uchar pattern[8] = {0x5A, 0x5A, 0x5A, 0x5A, 0x5A, 0x5A, 0x5A, 0x5A};
    EXPECT_EQ(std::memcmp(environment.reserved108, pattern, 8), 0) << "+108 and +112 are not the JSON's";

    // Text that is not an object zeroes every key.
    for (const char* text : {"[1,2]", "nonsense", "", "{\"fNearKf\": 2"}) {
        // Sets the keys to non-zero values first; otherwise zeroes after the next read would prove
        // nothing.
        ASSERT_TRUE(readJson(R"({"fNearKf": 2, "fMaxTemp": 150, "bEmissCorrection": 1})"));
        ASSERT_TRUE(readJson(text)) << text;
        EXPECT_EQ(environment.fNearKf, 0.0f) << text;
        EXPECT_EQ(environment.bEmissCorrection, 0) << text;
        EXPECT_EQ(state().upperTemperature, 0.0f) << text;
    }
}

TEST_F(ProtobufModuleStateTest, CalibrationDistancesAndTemperatures)
{
    // The far distance is the largest and the near distance the smallest of the first length
    // values. For 1, 3, 2 a length of 3 gives 3 and 1, and a length of 1 gives 1 and 1. The order
    // of the rows matters, because the last three expect what the third one left.
    const struct {
        std::vector<float> stored;
        int length;
        float far;
        float near;
    } cases[] = {
        {{1.0f, 3.0f, 2.0f}, 3, 3.0f, 1.0f}, {{1.0f, 3.0f, 2.0f}, 1, 1.0f, 1.0f},
        {{4.0f, 0.5f}, 9, 4.0f, 0.5f}, // never beyond the values stored
        {{7.0f, 8.0f}, 0, 4.0f, 0.5f}, // keeps the previous ones
        {{7.0f, 8.0f}, -1, 4.0f, 0.5f},      {{}, 2, 4.0f, 0.5f},
    };
    for (const auto& row : cases) {
        OrvelProto::OrvelIrImageData message = makeOrvelMessage();
        auto* measure = message.mutable_imagemeasuredata();
        measure->clear_distancearray();
        for (const float distance : row.stored)
            measure->add_distancearray(distance);
        measure->set_distancelength(row.length);
        ASSERT_TRUE(read(message));
        EXPECT_EQ(state().farDistance, row.far) << row.length;
        EXPECT_EQ(state().nearDistance, row.near) << row.length;
    }

    // At most ten focus temperatures, and a count and gear within them.
    OrvelProto::OrvelIrImageData message = makeOrvelMessage();
    auto* measure = message.mutable_imagemeasuredata();
    measure->clear_focusarray();
    // Stores 0, 10, ..., 110, two more than the state has room for.
    for (int i = 0; i < 12; ++i)
        measure->add_focusarray(float(10 * i));
    measure->set_focuslength(12);
    // A gear beyond the count is lowered to the count: 200 becomes 10 here and 2 after the next
    // read.
    measure->set_measuretempparamjsonstring(R"({"ucFocusGear": 200})");
    ASSERT_TRUE(read(message));
    EXPECT_EQ(state().calibrationCount, 10);
    EXPECT_EQ(state().calibrationTemperatures[9], 90.0f);
    EXPECT_EQ(state().environment.ucFocusGear, 10);
    measure->set_focuslength(2);
    ASSERT_TRUE(read(message));
    EXPECT_EQ(state().calibrationCount, 2);
    EXPECT_EQ(state().environment.ucFocusGear, 2);
    // The stated length is still 2 but one value is stored, so the smaller number decides.
    measure->clear_focusarray();
    measure->add_focusarray(25.0f);
    ASSERT_TRUE(read(message));
    EXPECT_EQ(state().calibrationCount, 1);
    EXPECT_EQ(state().calibrationTemperatures[0], 25.0f);
    // Held 10.0 from the earlier reads; unused places are zeroed and do not keep old temperatures.
    EXPECT_EQ(state().calibrationTemperatures[1], 0.0f);
}

TEST_F(ProtobufModuleStateTest, CurvesHoldFourSegmentsAndNeverMoreThanStored)
{
    // Lengths are bytes per curve and entries are two bytes, so 800 gives 400 entries. The number
    // of curves is the stated count, limited by the whole curves stored but at least four: 4800
    // bytes hold 6 curves, hence 6 * 400 = 2400 entries even for a count of 1000000. An odd 801 is
    // halved downwards to 400.
    const struct {
        const char* name;
        int curveLength;
        int curveCount;
        int storedBytes;
        bool accepted;
        qint64 entries;
    } cases[] = {
        {"as written", 800, 4, 3200, true, 1600},
        {"two curves stored", 800, 2, 1600, true, 1600},
        {"six curves", 800, 6, 4800, true, 2400},
        {"a count beyond the stored curves", 800, 1000000, 4800, true, 2400},
        {"no count", 800, 0, 3200, true, 1600},
        {"an odd length", 801, 4, 3204, true, 1600},
        {"a length of one entry", 2, 4, 8, true, 4},
        {"a length below one entry", 1, 4, 8, false, 0},
        {"a negative length", -800, 4, 3200, false, 0},
        {"a length beyond the stored bytes", 800, 1, 799, false, 0},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        OrvelProto::OrvelIrImageData message = makeOrvelMessage();
        auto* measure = message.mutable_imagemeasuredata();
        measure->set_curvelength(row.curveLength);
        measure->set_curvecount(row.curveCount);
        // Entry i holds 0x1000 + i.
        const auto entry = [](qint64 i) { return quint16(0x1000 + i); };
        std::string curves;
        // Entries are written low byte first, and each value differs from its neighbours, so a
        // shifted copy would be found.
        for (int i = 0; i < row.storedBytes / 2; ++i) {
            curves.push_back(char(entry(i) & 0xFF));
            curves.push_back(char(entry(i) >> 8));
        }
        // Supplies the odd last byte of the 799-byte case, which the loop of whole entries leaves
        // out.
        curves.resize(size_t(row.storedBytes), '\x77');
        measure->set_curvearray(curves);
        ASSERT_EQ(read(message), row.accepted);
        if (!row.accepted)
            continue;
        const PictureBuffer<quint16>& stored = state().curves;
        ASSERT_EQ(stored.count(), row.entries);
        // With two curves stored, entries 0 to 799 come from the message and 800 to 1599 must be
        // zero.
        const qint64 storedEntries = row.storedBytes / 2;
        for (qint64 i = 0; i < stored.count(); ++i)
            ASSERT_EQ(stored.data()[i], i < storedEntries ? entry(i) : 0) << i;
    }
}

} // namespace

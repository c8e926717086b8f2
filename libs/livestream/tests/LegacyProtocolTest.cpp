/*
 * Checks the byte-level decoding of the older camera protocol on buffers built in memory. The
 * helpers write the layout the decoders read, a 36-byte header, then records, then curves, all in
 * little-endian numbers, so a test can bend a single field. Parameter sets from a camera are read
 * as far as they make sense, and what came before a bad curve is kept. A cache file with a wrong
 * magic, an impossible count or a missing end is refused as a whole.
 */
#include "calorix/livestream/LegacyProtocol.h"
#include "calorix/common/ModelCatalogue.h"

#include <gtest/gtest.h>

#include <cstring>

namespace calorix::livestream {
namespace {

using namespace legacy;

std::vector<uint8_t> bytes(const std::string& text)
{
    return std::vector<uint8_t>(text.begin(), text.end());
}

// Standard base64 written with the cameras' alphabet.
std::string encodeVariant(const std::vector<uint8_t>& data)
{
    const std::string alphabet = catalogue::legacyBase64Alphabet();
    std::string text;
    for (size_t i = 0; i < data.size(); i += 3) {
        // Bytes missing from the last group count as zero: a lone 0x41 becomes 0x410000, written
        // as two characters and two fill characters.
        const uint32_t group = (uint32_t(data[i]) << 16) | (i + 1 < data.size() ? uint32_t(data[i + 1]) << 8 : 0) |
                               (i + 2 < data.size() ? data[i + 2] : 0);
        text += alphabet[(group >> 18) & 63];
        text += alphabet[(group >> 12) & 63];
        text += i + 1 < data.size() ? alphabet[(group >> 6) & 63] : '=';
        text += i + 2 < data.size() ? alphabet[group & 63] : '=';
    }
    return text;
}

void putI32(std::vector<uint8_t>& out, int32_t value)
{
    // Low byte first. The cast to unsigned keeps the shift of a negative number well defined: -2
    // becomes fe ff ff ff.
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<uint8_t>(static_cast<uint32_t>(value) >> shift));
}

std::vector<uint8_t> header(const std::string& model, int32_t records, int32_t curves)
{
    // Twelve bytes of name, padded with zeros, and six numbers of four bytes make the 36 bytes of
    // a header. The counts are whatever the caller says, so they can disagree with the data that
    // follows.
    std::vector<uint8_t> out(12, 0);
    std::memcpy(out.data(), model.data(), std::min<size_t>(model.size(), 12));
    for (int32_t value : {25, 8, 6, records, curves, 123})
        putI32(out, value);
    return out;
}

// The head is written as given: three keys and a byte length in the main layout, one key and a
// byte length in the range-keyed one. The length is not derived from the values, which lets a test
// state a wrong one.
void putCurve(std::vector<uint8_t>& out, std::vector<int32_t> head, const std::vector<int16_t>& values)
{
    for (int32_t value : head)
        putI32(out, value);
    for (int16_t value : values) {
        out.push_back(static_cast<uint8_t>(value));
        out.push_back(static_cast<uint8_t>(static_cast<uint16_t>(value) >> 8));
    }
}

TEST(LegacyProtocol, AReplyKeyCountsOnlyBetweenTheFirstByteAndTheLastValue)
{
    const std::string key = "OK&set_shutter=";
    struct Case {
        const char* reply;
        bool isPresent;
        int32_t value;
    };
    // The value is read like a decimal number in text: leading spaces and a sign are accepted,
    // reading stops at the first other character, no digits give 0, and a number too large stops
    // at 2147483647.
    const Case cases[] = {
        {"OK&set_shutter=1", false, 0},                       // at byte 0
        {"HTTP/1.1 200 OK\r\n\r\nOK&set_shutter=", false, 0}, // nothing after it
        {"xOK&set_shutter=1", true, 1},
        {"status\r\n\r\nOK&set_shutter= -12abc", true, -12},
        {"xOK&set_shutter=+7", true, 7},
        {"xOK&set_shutter=z", true, 0},
        {"xOK&set_shutter=99999999999", true, 2147483647},
        {"OK&set_shutter=1 OK&set_shutter=1", false, 0}, // the first occurrence decides
        {"", false, 0},
    };
    for (const Case& c : cases) {
        const std::vector<uint8_t> reply = bytes(c.reply);
        const std::optional<size_t> position = findReplyKey(reply, key);
        EXPECT_EQ(position.has_value(), c.isPresent) << c.reply;
        // Only a key that was found has a position to read the value from.
        if (position) {
            EXPECT_EQ(decimalValueAt(reply, *position), c.value) << c.reply;
        }
    }
}

TEST(LegacyProtocol, Base64VariantDecodesWholeGroupsWithTheCamerasAlphabet)
{
    const std::string alphabet = catalogue::legacyBase64Alphabet();
    // The first three bytes split into the six-bit values 0, 1, 2 and 3, and the next begins with
    // 63, so both ends of the alphabet are used.
    const std::vector<uint8_t> data = {0x00, 0x10, 0x83, 0xff, 0x7f, 0x41};
    const std::string text = encodeVariant(data);
    EXPECT_EQ(decodeBase64Variant(reinterpret_cast<const uint8_t*>(text.data()), text.size(), alphabet), data);

    // Seven characters: one group, the last three dropped.
    const std::string seven = text.substr(0, 7);
    EXPECT_EQ(decodeBase64Variant(reinterpret_cast<const uint8_t*>(seven.data()), 7, alphabet),
              (std::vector<uint8_t>{0x00, 0x10, 0x83}));
    // Fill characters are not removed, and the standard alphabet's text decodes to other bytes.
    const std::string filled = encodeVariant({0x41});
    // Fill counts as zero bits, so one encoded byte comes back as three and the caller has to know
    // the real length.
    EXPECT_EQ(decodeBase64Variant(reinterpret_cast<const uint8_t*>(filled.data()), 4, alphabet),
              (std::vector<uint8_t>{0x41, 0x00, 0x00}));
    const std::string standard = "AAAA";
    EXPECT_NE(decodeBase64Variant(reinterpret_cast<const uint8_t*>(standard.data()), 4, alphabet),
              (std::vector<uint8_t>{0, 0, 0}));
    // A byte outside the alphabet reads as 255.
    const std::string unknown = std::string(1, alphabet[0]) + "!" + alphabet[0] + alphabet[0];
    // The 255 is not cut to six bits: 255 >> 4 puts 0x0f into the first byte, where 63 would give
    // 0x03.
    EXPECT_EQ(decodeBase64Variant(reinterpret_cast<const uint8_t*>(unknown.data()), 4, alphabet)[0], 0x0f);
}

TEST(LegacyProtocol, MainLayoutRecordsAndCurvesWithByteCountingHeads)
{
    std::vector<uint8_t> data = header("QXa-06", 2, 2);
    // Record 0 holds 0 to 13 and record 1 holds 100 to 113. With three keys in front, values[10]
    // is the fourteenth number, 113.
    for (int32_t record = 0; record < 2; ++record)
        for (int32_t i = 0; i < 14; ++i)
            putI32(data, record * 100 + i);
    // The length counts bytes: 6 for three values of 16 bits.
    putCurve(data, {1, 0, 2, 6}, {-200, 0, 300});
    putCurve(data, {1, 1, 2, 5}, {7, 8}); // an odd length: its last byte belongs to no value
    // putCurve wrote four bytes for 7 and 8; this one completes the five that the head announces.
    data.push_back(0xee);
    // The last argument names the model that uses the range-keyed layout. The header says QXa-06,
    // so the main layout applies.
    const std::optional<FixParamSet> set = decodeFixParamSet(data.data(), data.size(), "QXr-01");
    ASSERT_TRUE(set);
    EXPECT_EQ(set->header.model(), "QXa-06");
    EXPECT_EQ(set->header.word25, 123);
    ASSERT_EQ(set->records.size(), 2u);
    EXPECT_EQ(set->records[1].gear, 100);
    EXPECT_EQ(set->records[1].values[10], 113);
    ASSERT_EQ(set->curves.size(), 2u);
    EXPECT_EQ(set->curves[0].values, (std::vector<int16_t>{-200, 0, 300}));
    EXPECT_EQ(set->curves[1].key1, 1);
    EXPECT_EQ(set->curves[1].values, (std::vector<int16_t>{7, 8}));
    EXPECT_TRUE(set->rangeRecords.empty());
}

TEST(LegacyProtocol, RangeKeyedLayoutForTheRangeKeyedModel)
{
    std::vector<uint8_t> data = header("QXr-01", 1, 1);
    // Writes the range 2 and then 1001 to 1033, 34 numbers in all, so values[32] is 1033.
    for (int32_t i = 0; i < 34; ++i)
        putI32(data, i == 0 ? 2 : 1000 + i);
    putCurve(data, {2, 4}, {11, 12});
    const std::optional<FixParamSet> set = decodeFixParamSet(data.data(), data.size(), "QXr-01");
    ASSERT_TRUE(set);
    EXPECT_TRUE(set->records.empty());
    ASSERT_EQ(set->rangeRecords.size(), 1u);
    EXPECT_EQ(set->rangeRecords[0].range, 2);
    EXPECT_EQ(set->rangeRecords[0].values[32], 1033);
    ASSERT_EQ(set->curves.size(), 1u);
    // The single key of this layout lands in key1, and the other two are filled with 0.
    EXPECT_EQ(set->curves[0].key0, 0);
    EXPECT_EQ(set->curves[0].key1, 2);
    EXPECT_EQ(set->curves[0].key2, 0);
    EXPECT_EQ(set->curves[0].values, (std::vector<int16_t>{11, 12}));
}

TEST(LegacyProtocol, ABadCurveHeadKeepsWhatCameBefore)
{
    struct Case {
        const char* name;
        std::vector<int32_t> secondHead;
        size_t curves;
    };
    // In each case the second head is bad and only the first curve remains.
    const Case cases[] = {
        {"byte length -2", {1, 0, 1, -2}, 1},
        {"negative key 0", {-1, 0, 1, 4}, 1},
        {"longer than the data", {1, 0, 1, 4000}, 1},
        {"over 32768 values", {1, 0, 1, 2 * 32769}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The header announces three curves and the third is well formed, but without a usable
        // length its start is unknown, so reading cannot go on to it.
        std::vector<uint8_t> data = header("QXa-06", 1, 3);
        for (int32_t i = 0; i < 14; ++i)
            putI32(data, i);
        putCurve(data, {1, 0, 0, 4}, {1, 2});
        putCurve(data, c.secondHead, {3, 4});
        putCurve(data, {1, 0, 2, 4}, {5, 6});
        const std::optional<FixParamSet> set = decodeFixParamSet(data.data(), data.size(), "QXr-01");
        // A bad curve does not cost the caller the set: header, record and first curve are still
        // handed out.
        ASSERT_TRUE(set);
        EXPECT_EQ(set->records.size(), 1u);
        EXPECT_EQ(set->curves.size(), c.curves);
    }
    // Records running past the data end the reading too; fewer than 36 bytes are no set.
    std::vector<uint8_t> data = header("QXa-06", 1000000, 1);
    // A million records are announced and four bytes follow. The result is a set without records,
    // not a failure.
    putI32(data, 5);
    EXPECT_TRUE(decodeFixParamSet(data.data(), data.size(), "QXr-01")->records.empty());
    EXPECT_FALSE(decodeFixParamSet(data.data(), 35, "QXr-01"));
}

TEST(LegacyProtocol, CacheFilesHoldValueCountsAndRefuseAnythingIncomplete)
{
    FixParamSet set;
    std::strcpy(set.header.modelName, "QXa-06");
    set.header.width = 8;
    set.header.height = 6;
    // The header's recordCount is not set here; the 2 read back below comes from the length of
    // this list.
    set.records.resize(2);
    set.records[1].values[3] = -77;
    set.curves.push_back({1, 0, 0, {-5, 6, 7}});
    set.curves.push_back({1, 0, 1, {}});
    const std::vector<uint8_t> file = encodeCacheFile(set);
    // Magic 4, header 36, two records of 14 numbers at 56 bytes each, a curve head of 16 with
    // three values in 6 bytes, and a bare head of 16 for the empty curve: 190 bytes.
    ASSERT_EQ(file.size(), 4u + 36 + 2 * 56 + (16 + 6) + 16);
    EXPECT_EQ(std::string(file.begin(), file.begin() + 4), "OVIR");
    // Offset 12 in a curve head follows its three 4-byte keys. The same curve sent by a camera
    // would say 6 here, the bytes, not 3.
    EXPECT_EQ(file[4 + 36 + 2 * 56 + 12], 3) << "curve heads in the file count values";

    FixParamSet read;
    ASSERT_TRUE(decodeCacheFile(file.data(), file.size(), read));
    EXPECT_EQ(read.header.model(), "QXa-06");
    EXPECT_EQ(read.header.recordCount, 2);
    EXPECT_EQ(read.records[1].values[3], -77);
    // The curve without values is kept as an entry of its own.
    ASSERT_EQ(read.curves.size(), 2u);
    EXPECT_EQ(read.curves[0].values, (std::vector<int16_t>{-5, 6, 7}));

    std::vector<uint8_t> wrongMagic = file;
    wrongMagic[0] = '*';
    EXPECT_FALSE(decodeCacheFile(wrongMagic.data(), wrongMagic.size(), read));
    // The cuts fall into the magic, the header, the records and the last curve's head, so each
    // part has its end checked.
    for (size_t cut : {size_t(3), size_t(30), size_t(100), file.size() - 1})
        EXPECT_FALSE(decodeCacheFile(file.data(), cut, read)) << cut;
    std::vector<uint8_t> hugeCount = file;
    // This is the top byte of the count, giving 0x7f000002. Times 56 bytes that no longer fits 32
    // bits, so a size check must not wrap.
    hugeCount[4 + 24 + 3] = 0x7f; // record count near 2^31
    EXPECT_FALSE(decodeCacheFile(hugeCount.data(), hugeCount.size(), read));
    std::vector<uint8_t> longCurve = file;
    // Sets the third byte of the count, adding 65536 to the 3. Cut to 16 bits it would read as 3
    // again and wrongly pass.
    longCurve[4 + 36 + 2 * 56 + 12 + 2] = 0x01; // 65539 values
    EXPECT_FALSE(decodeCacheFile(longCurve.data(), longCurve.size(), read));
}

} // namespace
} // namespace calorix::livestream

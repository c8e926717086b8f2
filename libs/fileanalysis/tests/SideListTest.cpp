/*
 * Exercises SideList, which holds records with variable-length parts (marks with bytes, analysers
 * and doodles with points) and turns them into a payload and back. Records enter through assign,
 * which copies them deeply, or through decode, which reads a payload; encode goes the other way.
 * The tests pin the payload sizes, the independence from the caller's memory and the behaviour on
 * cut, damaged or inconsistent input.
 */
#include "calorix/fileanalysis/SideLists.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace calorix::fileanalysis {
namespace {

// Every non-empty payload starts with a two-byte item count, which is the 2 in each expected size;
// the rest is the sum of the items.
TEST(SideLists, PayloadSizesFollowTheItems)
{
    SideList<FileVLMarkInfo> marks;
    EXPECT_TRUE(marks.encode().empty()) << "an empty list writes nothing";
    const uint8_t bytes[] = {7, 8, 9};
    // A record of length 0 may have a null pointer, and still takes its four-byte length field.
    const FileVLMarkInfo markRecords[] = {{3, bytes}, {0, nullptr}};
    ASSERT_TRUE(marks.assign(markRecords, 2));
    EXPECT_EQ(marks.encode().size(), 13u); // 2 + (4 + 3) + (4 + 0)

    const FilePoint points[5] = {{1, 2}, {3, 4}, {5, 6}, {7, 8}, {9, 10}};
    FileAnalyserInfo analyser{};
    analyser.pointCount = 5;
    analyser.points = points;
    SideList<FileAnalyserInfo> analysers;
    ASSERT_TRUE(analysers.assign(&analyser, 1));
    EXPECT_EQ(analysers.encode().size(), 2u + 164u);

    // With no points the item is down to its fixed 12 bytes.
    FileDoodleInfo doodle{};
    SideList<FileDoodleInfo> doodles;
    ASSERT_TRUE(doodles.assign(&doodle, 1));
    EXPECT_EQ(doodles.encode().size(), 2u + 12u);
}

// Sends one analyser through assign, encode and decode, and checks fields from its fixed part as
// well as both points.
TEST(SideLists, RoundTripCopiesHeadsAndUnitsDeeply)
{
    std::vector<FilePoint> points = {{1, -1}, {2, -2}};
    FileAnalyserInfo source{};
    std::strcpy(source.name, "L1");
    source.type = 2;
    source.results[1] = 456;
    source.alarmLimits[0] = 800;
    source.pointCount = 2;
    source.points = points.data();

    SideList<FileAnalyserInfo> list;
    ASSERT_TRUE(list.assign(&source, 1));
    points[0].x = 99; // the list holds its own copy
    const std::vector<uint8_t> payload = list.encode();

    SideList<FileAnalyserInfo> decoded;
    decoded.decode(payload.data(), payload.size());
    ASSERT_EQ(decoded.count(), 1);
    const FileAnalyserInfo& item = decoded.items()[0];
    EXPECT_STREQ(item.name, "L1");
    EXPECT_EQ(item.type, 2);
    EXPECT_EQ(item.results[1], 456);
    EXPECT_EQ(item.alarmLimits[0], 800);
    ASSERT_EQ(item.pointCount, 2);
    // Still 1, although the caller's point was changed to 99 before encoding.
    EXPECT_EQ(item.points[0].x, 1);
    EXPECT_EQ(item.points[1].y, -2);
}

// The payload is 2 count bytes, 4 + 4 for the first mark and 4 + 2 for the second, 16 in all. Cuts
// at each shorter length show that an item counts from its last byte on.
TEST(SideLists, DecodingKeepsOnlyWholeItems)
{
    const uint8_t first[] = {1, 2, 3, 4};
    const uint8_t second[] = {5, 6};
    const FileVLMarkInfo records[] = {{4, first}, {2, second}};
    SideList<FileVLMarkInfo> marks;
    ASSERT_TRUE(marks.assign(records, 2));
    std::vector<uint8_t> payload = marks.encode();

    SideList<FileVLMarkInfo> decoded;
    for (size_t cut = 0; cut < payload.size(); ++cut) {
        decoded.decode(payload.data(), cut);
        // The first item is whole from byte 10 on. The second needs all 16 bytes, which this loop
        // stops short of, so 1 is the most it can give.
        const int expected = cut >= 2 + 8 ? 1 : 0;
        EXPECT_EQ(decoded.count(), expected) << cut;
    }
    decoded.decode(payload.data(), payload.size());
    EXPECT_EQ(decoded.count(), 2);

    // A negative length stops the decoder; the count claims more items than follow.
    payload[2 + 8] = 0xff;
    // Offset 2 + 8 is where the second mark's length field starts; four bytes of 0xff make it -1.
    payload[2 + 8 + 1] = 0xff;
    payload[2 + 8 + 2] = 0xff;
    payload[2 + 8 + 3] = 0xff;
    payload[0] = 40;
    decoded.decode(payload.data(), payload.size());
    ASSERT_EQ(decoded.count(), 1);
    // The first item lies ahead of the damage and keeps its content.
    EXPECT_EQ(decoded.items()[0].data[3], 4);
}

// The item count is cut to 16 bits: 65537 is 0x10001, which leaves 1. Records that claim units
// without supplying them make assign fail.
TEST(SideLists, AssignKeepsTheLow16BitsAndRefusesMissingUnits)
{
    std::vector<FileDoodleInfo> doodles(65537);
    SideList<FileDoodleInfo> list;
    ASSERT_TRUE(list.assign(doodles.data(), 65537));
    EXPECT_EQ(list.count(), 1);
    // A negative count empties the list; cutting -5 to 16 bits would have given 65531 instead.
    EXPECT_TRUE(list.assign(doodles.data(), -5));
    EXPECT_EQ(list.count(), 0);

    ASSERT_TRUE(list.assign(doodles.data(), 3));
    doodles[1].pointCount = 2; // claims points but has none
    EXPECT_FALSE(list.assign(doodles.data(), 3));
    EXPECT_EQ(list.count(), 3) << "a refused call changes nothing";
    doodles[1].pointCount = -4; // taken as none
    ASSERT_TRUE(list.assign(doodles.data(), 3));
    EXPECT_EQ(list.items()[1].pointCount, 0);
}

} // namespace
} // namespace calorix::fileanalysis

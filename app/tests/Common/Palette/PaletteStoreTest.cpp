/*
 * Tests the palette store from loading through lookup, bars and rendering, then the device table
 * and the colour arithmetic under it. A store answers nothing until loadPalettes has run; after
 * that a type selects a group, an index selects a palette in it, and bars and rendered pixels
 * derive from that palette's 256 four-byte entries. The current palette is separate state,
 * replaced by setCurrentPalette and read by rendering, also from another thread. Each test builds
 * its own store, and the last tests check the compiled-in files and the device table themselves.
 */
#include "Common/AppResources.h"
#include "Common/Palette/LoadPaletteData.h"
#include "Common/Palette/PaletteColour.h"

#include "AppTestSupport.h"
#include "PaletteTestSupport.h"

#include "calorix/common/ModelCatalogue.h"
#include "calorix/testsupport/TempDir.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <map>
#include <thread>
#include <vector>

namespace {

using calorix::picturetest::TestPaletteStore;

// One type per group, in group order, with the palettes each group holds by default.
const struct {
    PaletteType type;
    int count;
} kGroups[] = {
    {PaletteType(11), 26}, {PaletteType(3), 6}, {PaletteType(0), 12}, {PaletteType(4), 8},  {PaletteType(7), 1},
    {PaletteType(5), 6},   {PaletteType(6), 6}, {PaletteType(8), 12}, {PaletteType(12), 6}, {PaletteType(14), 7},
};

// Asks for one type per group, so palettes that several types share are counted once. Indices run
// to 39, well past the largest group of 26, so a group that grew by a few palettes would change
// the total.
int countPalettes(const LoadPaletteData& store)
{
    int total = 0;
    for (const auto& group : kGroups) {
        for (int index = 0; index < 40; ++index)
            total += store.findPalette(group.type, index) != nullptr;
    }
    return total;
}

// Copies the bytes so that palettes compare by content. A null palette becomes an empty vector,
// which makes a comparison fail instead of reading through null.
std::vector<uchar> paletteOf(const uchar* palette)
{
    return palette ? std::vector<uchar>(palette, palette + kPaletteByteCount) : std::vector<uchar>();
}

// Builds the 1024 bytes of a palette whose entry n is n, n, n, 255, so a looked-up colour shows
// directly which entry it came from.
std::vector<uchar> greyRamp()
{
    std::vector<uchar> palette;
    for (int entry = 0; entry < 256; ++entry)
        palette.insert(palette.end(), {uchar(entry), uchar(entry), uchar(entry), 255});
    return palette;
}

// A device model whose palette type is type, from the catalogue.
QString modelOfType(int type)
{
    // Taking the prefix from the catalogue keeps the tests free of fixed model names. The added
    // "-X" does no harm because models are matched by their beginning. If no row has the type, the
    // test is marked as failed and an empty name is returned.
    for (const calorix::PaletteTypeRow& row : calorix::catalogue::paletteTypeRows()) {
        if (row.paletteType == type)
            return QString::fromLatin1(row.prefix) + QStringLiteral("-X");
    }
    ADD_FAILURE() << "no catalogue row of type " << type;
    return QString();
}

class PaletteStoreTest : public testing::Test {
protected:
    // GoogleTest makes a new fixture object for each test, so every test using it starts with
    // loaded palettes but with no current palette and no bar asked for.
    void SetUp() override { m_store.loadPalettes(); }
    TestPaletteStore m_store;
};

TEST_F(PaletteStoreTest, TypesSelectGroups)
{
    // Both group-2 sets are counted below; the default holds 90.
    EXPECT_EQ(countPalettes(m_store), 90);
    // Checks both ends of each group: the last index is found, while the index one past it and -1
    // give null.
    for (const auto& group : kGroups) {
        EXPECT_NE(m_store.findPalette(group.type, group.count - 1), nullptr) << group.type;
        EXPECT_EQ(m_store.findPalette(group.type, group.count), nullptr) << group.type;
        EXPECT_EQ(m_store.findPalette(group.type, -1), nullptr) << group.type;
    }
    // Comparing pointers, not bytes, shows that types 1 and 2 reach the same stored palettes as
    // type 0 and not copies. Types 9 and 10 share those of type 8 in the same way.
    for (int type : {1, 2})
        EXPECT_EQ(m_store.findPalette(PaletteType(type), 5), m_store.findPalette(PaletteType(0), 5)) << type;
    for (int type : {9, 10})
        EXPECT_EQ(m_store.findPalette(PaletteType(type), 11), m_store.findPalette(PaletteType(8), 11)) << type;
    for (int type : {15, -1, 1000}) {
        EXPECT_EQ(m_store.findPalette(PaletteType(type), 0), nullptr) << type;
        // The bar's size is reported even when there is no bar, so a caller can't take a written
        // width and height as a sign of success.
        int width = 0, height = 0;
        EXPECT_EQ(m_store.getPaletteBar(PaletteType(type), 0, &width, &height), nullptr) << type;
        EXPECT_EQ(width, 20);
        EXPECT_EQ(height, 256);
    }

    // Type 13 goes through the index map into the 26-palette group; other indices give palette 0.
    const struct {
        int index;
        int full;
    } mapped[] = {{0, 0}, {1, 1}, {2, 2}, {3, 4}, {4, 11}, {5, 9}, {6, 0}, {7, 0}, {-1, 0}};
    // Index 3 of the mapped type, for example, must give the very palette and bar of full index 4.
    // Indices 6, 7 and -1 fall back to palette 0 and not to null, unlike out-of-range indices of
    // the other types.
    for (const auto& c : mapped) {
        EXPECT_EQ(m_store.findPalette(PaletteTypeMapped, c.index), m_store.findPalette(PaletteTypeFull, c.full))
            << c.index;
        EXPECT_EQ(m_store.getPaletteBar(PaletteTypeMapped, c.index, nullptr, nullptr),
                  m_store.getPaletteBar(PaletteTypeFull, c.full, nullptr, nullptr))
            << c.index;
    }
}

TEST_F(PaletteStoreTest, BarsHoldTheHotEndOnTop)
{
    int width = 0, height = 0;
    const uchar* bar = m_store.getPaletteBar(PaletteTypeFull, 0, &width, &height);
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(width, 20);
    ASSERT_EQ(height, 256);
    const uchar* palette = m_store.findPalette(PaletteTypeFull, 2);
    const uchar* ironBar = m_store.getPaletteBar(PaletteTypeFull, 2, nullptr, nullptr);
    // A bar row is 20 pixels of 3 bytes, a palette entry 4 bytes, so only the first three bytes
    // are compared. Rows run against the entries: row 0 shows entry 255, and row 10 shows entry
    // 245, which starts at palette byte 980.
    for (int row = 0; row < 256; ++row) {
        for (int pixel = 0; pixel < 20; ++pixel) {
            const uchar* grey = bar + (row * 20 + pixel) * 3;
            ASSERT_TRUE(grey[0] == 255 - row && grey[1] == 255 - row && grey[2] == 255 - row) << row << "," << pixel;
            ASSERT_EQ(std::memcmp(ironBar + (row * 20 + pixel) * 3, palette + (255 - row) * 4, 3), 0) << row;
        }
    }

    // Both are cleared first, since the values left by the earlier call would otherwise satisfy
    // the size checks below.
    width = height = 0;
    EXPECT_EQ(m_store.getPaletteBar(PaletteType(3), 6, &width, &height), nullptr) << "beyond the group";
    EXPECT_EQ(width, 20);
    EXPECT_EQ(height, 256);
}

TEST_F(PaletteStoreTest, ThreadsAskingForABarAtOnceShareOneWholeBar)
{
    // Each test has a store of its own: these threads are the first to ask for its bars.
    constexpr int kThreads = 4;
    std::vector<std::vector<const uchar*>> seen(kThreads);
    std::atomic<int> ready{0};
    std::vector<std::thread> threads;
    for (int thread = 0; thread < kThreads; ++thread) {
        threads.emplace_back([&, thread] {
            // Each thread counts itself in and spins until all four have arrived. Without this the
            // first thread could finish all its bars before the last one starts, and nothing would
            // be asked for at once.
            ++ready;
            while (ready.load() < kThreads) {
            }
            // Each thread appends to its own inner vector, and the outer one was sized beforehand,
            // so the recording needs no lock. The test body reads the vectors after joining.
            for (int index = 0; index < 26; ++index)
                seen[thread].push_back(m_store.getPaletteBar(PaletteTypeFull, index, nullptr, nullptr));
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    // One shared pointer per index shows that the threads got the same bar. The last pixel of
    // every row is then compared with its palette entry, so an unfilled row or a mix-up between
    // indices shows.
    for (int index = 0; index < 26; ++index) {
        const uchar* bar = seen[0][index];
        ASSERT_NE(bar, nullptr) << index;
        for (int thread = 1; thread < kThreads; ++thread)
            EXPECT_EQ(seen[thread][index], bar) << index;
        const uchar* palette = m_store.findPalette(PaletteTypeFull, index);
        for (int row = 0; row < 256; ++row)
            ASSERT_EQ(std::memcmp(bar + row * 20 * 3 + 19 * 3, palette + (255 - row) * 4, 3), 0) << index << "," << row;
    }
}

TEST_F(PaletteStoreTest, RenderingLooksUpEveryPixel)
{
    std::vector<uchar> y8(256);
    for (int value = 0; value < 256; ++value)
        y8[value] = uchar(value);
    std::vector<quint32> pixels(256, 0xDEADBEEF);
    // The 16 x 16 frame holds each grey value once, so one call covers all 256 entries. In the
    // grey palette value 5 must come out as 0xFF050505.
    m_store.grayToPalette(pixels.data(), y8.data(), 16, 16, PaletteTypeFull, 0);
    for (int value = 0; value < 256; ++value)
        ASSERT_EQ(pixels[value], 0xFF000000u | quint32(value) * 0x010101u) << value;

    // An 8 x 8 frame of zeros must take entry 0 in every pixel. The entry is copied into a quint32
    // with memcpy, so the comparison holds the pixel to the four palette bytes as they lie in
    // memory. Only the first 64 of the 256 pixels belong to this frame.
    const std::vector<uchar> zeros(64, 0);
    m_store.grayToPalette(pixels.data(), zeros.data(), 8, 8, PaletteTypeFull, 2);
    quint32 entry0 = 0;
    std::memcpy(&entry0, m_store.findPalette(PaletteTypeFull, 2), 4);
    for (int pixel = 0; pixel < 64; ++pixel)
        ASSERT_EQ(pixels[pixel], entry0);

    // Missing palettes, null buffers and empty sizes leave the target alone.
    std::vector<quint32> untouched(256, 0xDEADBEEF);
    // Each call breaks one condition: an index past the six palettes of type 3, a width of 0, a
    // null source, a null target, and a height of 0 for the current palette. One comparison after
    // the last call covers them all, since a write by any of them would remain visible.
    m_store.grayToPalette(untouched.data(), y8.data(), 16, 16, PaletteType(3), 6);
    m_store.grayToPalette(untouched.data(), y8.data(), 0, 16, PaletteTypeFull, 0);
    m_store.grayToPalette(untouched.data(), nullptr, 16, 16, PaletteTypeFull, 0);
    m_store.grayToPalette(nullptr, y8.data(), 16, 16, PaletteTypeFull, 0);
    m_store.grayToCurrentPalette(untouched.data(), y8.data(), 16, 0);
    EXPECT_EQ(untouched, std::vector<quint32>(256, 0xDEADBEEF));
}

TEST_F(PaletteStoreTest, CurrentPaletteAndItsBar)
{
    std::vector<uchar> y8{0, 100, 255};
    std::vector<quint32> pixels(3, 0xDEADBEEF);
    int width = 0, height = 0;
    EXPECT_EQ(m_store.getCurrentPaletteBar(&width, &height), nullptr) << "no current palette yet";
    EXPECT_EQ(width, 20);
    // Rendering with no palette chosen still writes: the marker value must give way to 0 in all
    // three pixels. This differs from rendering with a missing palette by type and index, which
    // writes nothing.
    m_store.grayToCurrentPalette(pixels.data(), y8.data(), 3, 1);
    EXPECT_EQ(pixels, std::vector<quint32>(3, 0u)) << "the current palette starts all zero";

    ASSERT_TRUE(m_store.setCurrentPalette(PaletteTypeFull, 1, 100, 100, 50));
    const uchar* bar = m_store.getCurrentPaletteBar(&width, &height);
    ASSERT_NE(bar, nullptr);
    // Inverse grey at half value: entry 0 (255) becomes 127, at the bar's bottom row.
    const uchar* bottom = bar + 255 * 20 * 3;
    EXPECT_EQ(bottom[0], 127);
    // Value 0 takes entry 0, now 127 or 0x7F in each channel. Value 255 takes entry 255, which is
    // black in inverse grey and stays black when its value is halved.
    m_store.grayToCurrentPalette(pixels.data(), y8.data(), 3, 1);
    EXPECT_EQ(pixels[0], 0xFF7F7F7Fu);
    EXPECT_EQ(pixels[2], 0xFF000000u);

    // One call has a type without a group, the other an index one past the 26 palettes. Both must
    // be refused before anything is replaced, as the bar pointer and the next rendering confirm.
    EXPECT_FALSE(m_store.setCurrentPalette(PaletteType(15), 0, 100, 100, 100));
    EXPECT_FALSE(m_store.setCurrentPalette(PaletteTypeFull, 26, 100, 100, 100));
    EXPECT_EQ(m_store.getCurrentPaletteBar(nullptr, nullptr), bar) << "a failed call keeps the bar";
    m_store.grayToCurrentPalette(pixels.data(), y8.data(), 3, 1);
    EXPECT_EQ(pixels[0], 0xFF7F7F7Fu) << "and the palette";
}

// Uses a plain store in place of the fixture, because the fixture loads in SetUp. Lookups give
// null and choosing a palette fails, yet rendering still overwrites the pixels, from 1 to 0, with
// the all-zero palette.
TEST(PaletteStore, NothingBeforeLoading)
{
    TestPaletteStore store;
    EXPECT_EQ(store.findPalette(PaletteTypeFull, 0), nullptr);
    EXPECT_EQ(store.getPaletteBar(PaletteType(0), 0, nullptr, nullptr), nullptr);
    EXPECT_FALSE(store.setCurrentPalette(PaletteTypeFull, 0, 100, 100, 100));
    const uchar y8[2] = {7, 200};
    quint32 pixels[2] = {1, 1};
    store.grayToCurrentPalette(pixels, y8, 2, 1);
    EXPECT_EQ(pixels[0], 0u);
    EXPECT_EQ(pixels[1], 0u);
}

TEST(PaletteStore, AlternativeSetReplacesGroupTwo)
{
    TestPaletteStore store;
    // The choice of set is made before loading, since loading reads the files and a later load
    // keeps what is already stored.
    store.setUseCustomCdPalettes(true);
    store.loadPalettes();
    // The alternative set has 9 palettes where the default has 12, so the total is 90 - 12 + 9 =
    // 87. Type 1 belongs to the same group as type 0, hence index 8 is its last.
    EXPECT_EQ(countPalettes(store), 87);
    EXPECT_NE(store.findPalette(PaletteType(1), 8), nullptr);
    EXPECT_EQ(store.findPalette(PaletteType(1), 9), nullptr);
    // The pointer is kept across the second loading: an equal one afterwards shows that callers
    // holding a palette are not left with a replaced buffer.
    const uchar* first = store.findPalette(PaletteType(0), 0);
    store.loadPalettes();
    EXPECT_EQ(countPalettes(store), 87) << "a second loading keeps what is stored";
    EXPECT_EQ(store.findPalette(PaletteType(0), 0), first);
}

TEST(PaletteStore, MissingOrShortFileLowersItsGroupsBound)
{
    // A copy of the resources with one palette of group 1 missing and one of group 3 short.
    calorix::testsupport::TempDir folder;
    const QString root = QString::fromStdString(folder.path());
    initAppResources();
    // Cutting ":/palette" off each resource path keeps the subfolders, so the copy has the layout
    // the store expects under its root. The folders are created first because QFile::copy does not
    // make them.
    for (QDirIterator files(QStringLiteral(":/palette"), QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
        const QString source = files.next();
        const QString target = root + source.mid(QStringLiteral(":/palette").size());
        QDir().mkpath(QFileInfo(target).path());
        ASSERT_TRUE(QFile::copy(source, target)) << target.toStdString();
    }
    ASSERT_TRUE(QFile::remove(root + QStringLiteral("/android_b/palette_b_2.raw")));
    const QString shortFile = root + QStringLiteral("/net_measure_core/palette1_netCore.raw");
    ASSERT_TRUE(QFile::remove(shortFile)); // copies of resources are read-only
    // A palette file is 1024 bytes, so 1023 is the nearest length that must be refused.
    calorix::apptest::writeFile(shortFile, QByteArray(1023, 'x'));

    TestPaletteStore store(root);
    store.loadPalettes();
    // A group's bound is the number of palettes held, not the highest index stored. Type 3 loses
    // index 2 and holds five, so index 5 is cut off too, leaving 0, 1, 3 and 4. Type 4 loses index
    // 0 and then index 7. That is two per group, 90 - 4 = 86.
    EXPECT_EQ(countPalettes(store), 86) << "two missing, and each group's highest index hidden";
    EXPECT_NE(store.findPalette(PaletteType(3), 4), nullptr);
    EXPECT_EQ(store.findPalette(PaletteType(3), 5), nullptr) << "stored, but beyond the five held";
    EXPECT_EQ(store.findPalette(PaletteType(3), 2), nullptr) << "the failed index";
    EXPECT_EQ(store.getPaletteBar(PaletteType(3), 5, nullptr, nullptr), nullptr);
    EXPECT_EQ(store.findPalette(PaletteType(4), 0), nullptr) << "the short file";
    EXPECT_NE(store.findPalette(PaletteType(4), 6), nullptr);
    EXPECT_EQ(store.findPalette(PaletteType(4), 7), nullptr);
}

TEST(PaletteStore, DeviceModelsSelectTypesByFirstMatchingPrefix)
{
    const auto rows = calorix::catalogue::paletteTypeRows();
    ASSERT_EQ(rows.size(), 56u);
    // Each prefix is tried alone and with text after it. Both must give the row's own type, which
    // also fails if an earlier row catches the name first.
    for (const calorix::PaletteTypeRow& row : rows) {
        const QString prefix = QString::fromLatin1(row.prefix);
        EXPECT_EQ(LoadPaletteData::getPaletteType(prefix), row.paletteType) << row.prefix;
        EXPECT_EQ(LoadPaletteData::getPaletteType(prefix + QStringLiteral("Z-9")), row.paletteType) << row.prefix;
    }
    EXPECT_EQ(LoadPaletteData::getPaletteType(QStringLiteral("Bolometer")), 3) << "the single-letter row";
    EXPECT_EQ(LoadPaletteData::getPaletteType(QStringLiteral("bolometer")), 11) << "case-sensitive";
    EXPECT_EQ(LoadPaletteData::getPaletteType(QStringLiteral("xQXp6-01")), 11) << "a prefix, not a substring";
    // An empty name gets 11, the same type as a name that matches no row.
    EXPECT_EQ(LoadPaletteData::getPaletteType(QString()), 11);
    EXPECT_EQ(LoadPaletteData::getPaletteType(QStringLiteral("QXa-01")), 11);
}

TEST(PaletteStore, FileIndicesOfTypeThirteenDevices)
{
    // A type 13 device translates between its own indices and file indices, while any other type,
    // here 6, must pass the number through unchanged in both directions.
    const QString mapped = modelOfType(13);
    const QString other = modelOfType(6);
    const struct {
        int index;
        // Index 4 becomes file 11 and index 5 file 9. Indices outside the map, 7 and -1, come back
        // as they are, whereas findPalette gives palette 0 for them.
        int file;
    } toFile[] = {{0, 0}, {3, 4}, {4, 11}, {5, 9}, {7, 7}, {-1, -1}};
    for (const auto& c : toFile) {
        EXPECT_EQ(LoadPaletteData::toFilePaletteIndex(mapped, c.index), c.file) << c.index;
        EXPECT_EQ(LoadPaletteData::toFilePaletteIndex(other, c.index), c.index) << c.index;
    }
    const struct {
        // The way back finds the index whose file it is: 11 gives 4. Files 3 and 25 are in no
        // place of the map and give 0, so going there and back does not restore every file index.
        int file;
        int index;
    } fromFile[] = {{11, 4}, {9, 5}, {4, 3}, {3, 0}, {0, 0}, {25, 0}};
    for (const auto& c : fromFile) {
        EXPECT_EQ(LoadPaletteData::fromFilePaletteIndex(mapped, c.file), c.index) << c.file;
        EXPECT_EQ(LoadPaletteData::fromFilePaletteIndex(other, c.file), c.file) << c.file;
    }
}

TEST(PaletteColour, AdjustmentIsBitExact)
{
    // Grey at 100/100/100: truncation lowers exactly these entries by one.
    const std::vector<int> lowered{45,  53,  61,  83,  90,  99,  106, 115, 122, 166,
                                   180, 189, 198, 207, 212, 221, 230, 244, 253};
    std::vector<uchar> palette = greyRamp();
    // The palette is changed in place, given as 256 by 1 entries. Full percentages are not a
    // shortcut that leaves the bytes alone: they still pass through HSV and back.
    adjustPaletteHsv(palette.data(), 100, 100, 100, 256, 1);
    std::vector<int> changed;
    for (int entry = 0; entry < 256; ++entry) {
        const uchar* bytes = &palette[entry * 4];
        // An entry in the list is expected one lower, so 45 becomes 44 while 46 stays 46. Exact
        // values are demanded because a change in the order of the float operations or in the
        // rounding would move some entries.
        const int expected = entry - (std::count(lowered.begin(), lowered.end(), entry) ? 1 : 0);
        ASSERT_TRUE(bytes[0] == expected && bytes[1] == expected && bytes[2] == expected && bytes[3] == 255)
            << entry << ": " << int(bytes[0]);
    }

    // Pure red (bytes 0, 0, 255) has hue 240 in the stored byte order; half the hue makes it green.
    float hue = 0, saturation = 0, value = 0;
    rgbToHsv(0, 0, 255, &hue, &saturation, &value);
    EXPECT_EQ(hue, 240.0f);
    EXPECT_EQ(saturation, 1.0f);
    EXPECT_EQ(value, 1.0f);
    // The hue percentage scales the angle: 50 percent of 240 is 120, which is green. The fourth
    // byte is set to 255 whatever it was, as the first case shows with its 7.
    const struct {
        uchar in[4];
        int hue, saturation, value;
        uchar out[4];
    } cases[] = {
        {{0, 0, 255, 7}, 50, 100, 100, {0, 255, 0, 255}},    {{128, 128, 128, 255}, 100, 100, 50, {64, 64, 64, 255}},
        {{0, 0, 255, 255}, 0, 0, 100, {255, 255, 255, 255}}, // no saturation: white
        {{0, 0, 255, 255}, 150, 120, 100, {0, 0, 255, 255}}, // clamped to 100/100/100
        {{0, 0, 255, 255}, 50, 100, -20, {0, 0, 0, 255}},    // clamped to value 0
    };
    for (const auto& c : cases) {
        // The adjustment writes into its argument, so each case works on a copy and the table
        // stays constant.
        uchar entry[4] = {c.in[0], c.in[1], c.in[2], c.in[3]};
        adjustPaletteHsv(entry, c.hue, c.saturation, c.value, 1, 1);
        EXPECT_EQ(std::vector<uchar>(entry, entry + 4), std::vector<uchar>(c.out, c.out + 4))
            << c.hue << "/" << c.saturation << "/" << c.value;
    }
}

TEST(PaletteColour, NegativeSectorIsBlack)
{
    // A hue of -90 divided by 60 degrees lies below sector 0. The outputs start at 1, so the sum
    // is 0 only if the function writes all three of them.
    quint8 x = 1, y = 1, z = 1;
    hsvToRgb(-90.0f, 1.0f, 1.0f, &x, &y, &z);
    EXPECT_EQ(x + y + z, 0);
}

TEST_F(PaletteStoreTest, ConcurrentRenderingSeesWholePalettes)
{
    // Renders a ramp of every value while the GUI side switches the current palette: each frame
    // must come from one palette, never a mix.
    ASSERT_TRUE(m_store.setCurrentPalette(PaletteTypeFull, 0, 100, 100, 100));
    std::vector<uchar> y8(256);
    for (int value = 0; value < 256; ++value)
        y8[value] = uchar(value);
    // The two permitted frames are rendered before the second thread starts. As the ramp uses
    // every entry once, a frame is a full picture of the palette, and one entry from the other
    // palette is enough to differ from both.
    std::vector<quint32> grey(256), inverse(256);
    m_store.grayToCurrentPalette(grey.data(), y8.data(), 256, 1);
    ASSERT_TRUE(m_store.setCurrentPalette(PaletteTypeFull, 1, 100, 100, 100));
    m_store.grayToCurrentPalette(inverse.data(), y8.data(), 256, 1);

    std::atomic<bool> stop{false};
    std::atomic<int> mixed{0};
    // The renderer counts bad frames in an atomic and leaves the check to the test body, which
    // reads the count after the join.
    std::thread renderer([&] {
        std::vector<quint32> frame(256);
        while (!stop.load()) {
            m_store.grayToCurrentPalette(frame.data(), y8.data(), 256, 1);
            if (frame != grey && frame != inverse)
                ++mixed;
        }
    });
    // The current palette alternates between grey and inverse, and its bar is asked for after each
    // switch, so switching and bar requests both run while the other thread renders.
    for (int round = 0; round < 500; ++round) {
        ASSERT_TRUE(m_store.setCurrentPalette(PaletteTypeFull, round % 2, 100, 100, 100));
        ASSERT_NE(m_store.getCurrentPaletteBar(nullptr, nullptr), nullptr);
    }
    stop = true;
    renderer.join();
    EXPECT_EQ(mixed.load(), 0);
}

// The committed palette files and device table keep the invariants their generators state.
TEST(PaletteResources, CommittedPalettesKeepTheirInvariants)
{
    // The resources are registered before the walk over ":/palette", which would otherwise find no
    // files if nothing else had registered them.
    initAppResources();
    int files = 0;
    for (QDirIterator it(QStringLiteral(":/palette"), QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        QFile file(it.next());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
        const QByteArray bytes = file.readAll();
        ASSERT_EQ(bytes.size(), 1024) << file.fileName().toStdString();
        for (int entry = 0; entry < 256; ++entry)
            ASSERT_EQ(uchar(bytes[entry * 4 + 3]), 255) << file.fileName().toStdString() << " entry " << entry;
        ++files;
    }
    // The 90 palettes loaded by default and the 9 of the alternative group-2 set make 99 files.
    // The loop covers both sets, while a store loads one of them.
    EXPECT_EQ(files, 99);

    TestPaletteStore store;
    store.loadPalettes();
    const std::vector<uchar> grey = greyRamp();
    EXPECT_EQ(paletteOf(store.findPalette(PaletteTypeFull, 0)), grey);
    EXPECT_EQ(paletteOf(store.findPalette(PaletteTypeDefault, 0)), grey);
    // Inverts the three colour bytes and keeps the fourth at 255. Inverting that one too would
    // give 0.
    std::vector<uchar> inverse = grey;
    for (size_t byte = 0; byte < inverse.size(); ++byte)
        inverse[byte] = byte % 4 == 3 ? 255 : uchar(255 - inverse[byte]);
    EXPECT_EQ(paletteOf(store.findPalette(PaletteTypeFull, 1)), inverse);

    // Entries are stored blue, green, red and then the fixed 255, so 255, 0, 0 is blue. Palettes
    // 17 and 18 are held to opposite ends: one runs from blue to red, the other from red to blue.
    const std::vector<uchar> blue{255, 0, 0, 255}, red{0, 0, 255, 255};
    const std::vector<uchar> iceFire = paletteOf(store.findPalette(PaletteTypeFull, 17));
    const std::vector<uchar> reverse = paletteOf(store.findPalette(PaletteTypeFull, 18));
    EXPECT_EQ(std::vector<uchar>(iceFire.begin(), iceFire.begin() + 4), blue);
    EXPECT_EQ(std::vector<uchar>(iceFire.end() - 4, iceFire.end()), red);
    EXPECT_EQ(std::vector<uchar>(reverse.begin(), reverse.begin() + 4), red);
    EXPECT_EQ(std::vector<uchar>(reverse.end() - 4, reverse.end()), blue);

    // The size is asserted before indexing, since a missing palette arrives here as an empty
    // vector. Bytes 1020 to 1022 are the colour of entry 255.
    const std::vector<uchar> body = paletteOf(store.findPalette(PaletteType(7), 0));
    ASSERT_EQ(body.size(), 1024u);
    EXPECT_TRUE(body[0] > 0 && body[0] < 128 && body[1] == 0 && body[2] == 0) << "dark blue at entry 0";
    EXPECT_TRUE(body[1020] == body[1021] && body[1021] == body[1022] && body[1020] > 192) << "light grey at 255";
}

TEST(PaletteResources, DeviceTableKeepsItsInvariants)
{
    const auto rows = calorix::catalogue::paletteTypeRows();
    ASSERT_EQ(rows.size(), 56u);
    std::map<int, int> perType;
    int previousType = 0;
    for (size_t later = 0; later < rows.size(); ++later) {
        ++perType[rows[later].paletteType];
        EXPECT_GE(rows[later].paletteType, previousType) << "ascending type order";
        previousType = rows[later].paletteType;
        // The first matching row wins, so an earlier prefix that begins a later one would make the
        // later row unreachable: "A" before "AB" catches every "AB" name. Comparing over the
        // earlier prefix's length finds this, and duplicates as well.
        for (size_t earlier = 0; earlier < later; ++earlier) {
            EXPECT_NE(std::strncmp(rows[later].prefix, rows[earlier].prefix, std::strlen(rows[earlier].prefix)), 0)
                << rows[later].prefix << " is shadowed by " << rows[earlier].prefix;
        }
    }
    // The counts add up to the 56 rows. Types 0, 1 and 2 have no row, and comparing whole maps
    // also catches a type that should not be there.
    const std::map<int, int> expected{{3, 1}, {4, 2},   {5, 1},  {6, 14}, {7, 1},  {8, 4},
                                      {9, 2}, {10, 10}, {11, 3}, {12, 8}, {13, 8}, {14, 2}};
    EXPECT_EQ(perType, expected);
    // Type 3's row is one letter; that it begins no catalogue model is checked by the generator,
    // which sees the whole catalogue.
    EXPECT_EQ(std::strlen(rows[0].prefix), 1u);
}

} // namespace

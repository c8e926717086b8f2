/*
 * Checks how a custom palette is built, drawn and stored. A PaletteInfo becomes 256 entries of
 * four bytes, either by ramps between its key colours or from an adjusted base palette, and the
 * fixture's tests compare those entries, the pixels rendered with them and the colour bar. The
 * JSON tests then check what the parser makes of odd input and that written palettes read back
 * equal. The last one goes through the shared ConfigInfo instance and sets its text back to empty
 * at the end.
 */
#include "Common/ConfigInfo.h"
#include "Common/Palette/LoadPaletteData.h"
#include "Common/Palette/PaletteColour.h"

#include "PaletteTestSupport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// A store with the compiled-in palettes loaded.
class LoadedPaletteStore : public calorix::picturetest::TestPaletteStore {
public:
    // Adjusted palettes start from a base palette, so these have to be loaded before a test asks
    // for one.
    LoadedPaletteStore() { loadPalettes(); }
};

using calorix::picturetest::key;

// Sets only the keys. The mode keeps its default, under which the palette is built from the keys
// and not from a base palette.
PaletteInfo keyPalette(const QList<sRGB>& keys)
{
    PaletteInfo info;
    info.info_list = keys;
    return info;
}

// The bytes (blue, green, red, alpha) of one entry.
std::vector<int> entryOf(const uchar* palette, int entry)
{
    return {palette[entry * 4], palette[entry * 4 + 1], palette[entry * 4 + 2], palette[entry * 4 + 3]};
}

// The range is in bytes, from included and to excluded, so callers multiply an entry by 4: all
// after entry 100 starts at 101 * 4 = 404.
bool allZero(const uchar* bytes, int from, int to)
{
    for (int byte = from; byte < to; ++byte) {
        if (bytes[byte] != 0)
            return false;
    }
    return true;
}

class CustomPaletteTest : public testing::Test {
protected:
    std::unique_ptr<uchar[]> create(const PaletteInfo& info) const
    {
        // The store hands over a new array that the caller must free with delete[], which this
        // pointer does. A null result is passed on as null, so tests can check for it.
        return std::unique_ptr<uchar[]>(m_store.createCustomPalette(info));
    }
    LoadedPaletteStore m_store;
};

TEST_F(CustomPaletteTest, KeyColoursAreJoinedByRamps)
{
    const auto grey = create(keyPalette({key(0, 0, 0, 0), key(255, 255, 255, 255)}));
    for (int entry = 0; entry < 256; ++entry)
        ASSERT_EQ(entryOf(grey.get(), entry), std::vector<int>({entry, entry, entry, 255})) << entry;

    const auto redToBlue = create(keyPalette({key(0, 255, 0, 0), key(100, 0, 0, 255)}));
    // A key is given as index, red, green, blue, while the palette bytes run blue, green, red,
    // alpha; pure red therefore reads as 0, 0, 255, 255.
    EXPECT_EQ(entryOf(redToBlue.get(), 0), std::vector<int>({0, 0, 255, 255}));
    EXPECT_EQ(entryOf(redToBlue.get(), 100), std::vector<int>({255, 0, 0, 255}));
    EXPECT_EQ(entryOf(redToBlue.get(), 50), std::vector<int>({128, 0, 128, 255})) << "127.5 + 0.5, truncated";
    EXPECT_TRUE(allZero(redToBlue.get(), 101 * 4, 1024)) << "nothing above the last key, alpha included";

    // Keys in any order are sorted first; the caller's list stays as it was.
    const PaletteInfo reversed = keyPalette({key(200, 255, 255, 255), key(0, 0, 0, 0)});
    const auto sorted = create(reversed);
    EXPECT_EQ(entryOf(sorted.get(), 0), std::vector<int>({0, 0, 0, 255}));
    EXPECT_EQ(entryOf(sorted.get(), 200), std::vector<int>({255, 255, 255, 255}));
    EXPECT_TRUE(allZero(sorted.get(), 201 * 4, 1024));
    // The first key still has index 200, so the sort worked on a copy.
    EXPECT_EQ(reversed.info_list.first().index, 200);

    // One key or none: an all-zero palette, not null.
    for (const QList<sRGB>& keys : {QList<sRGB>{key(10, 1, 2, 3)}, QList<sRGB>{}}) {
        const auto palette = create(keyPalette(keys));
        ASSERT_NE(palette, nullptr);
        EXPECT_TRUE(allZero(palette.get(), 0, 1024));
    }
}

// Traced through the sort: black at 0 changes places with the red at the front, which gives black,
// green, blue, red; then blue at 100 changes places with red at 50. Red thus ends up behind green
// although it was given first.
TEST_F(CustomPaletteTest, ExchangeSortDecidesBetweenEqualIndices)
{
    // The exchange sort orders these as black, green, red, blue (a stable sort would put red
    // before green), and the later of the two keys at 50 wins entry 50.
    const auto palette =
        create(keyPalette({key(50, 255, 0, 0), key(50, 0, 255, 0), key(100, 0, 0, 255), key(0, 0, 0, 0)}));
    EXPECT_EQ(entryOf(palette.get(), 50), std::vector<int>({0, 0, 255, 255}));
    // Byte 1 is green: 255 * 49 / 50 = 249.9, and with 0.5 added and the fraction cut off that is
    // 250.
    EXPECT_EQ(entryOf(palette.get(), 49)[1], 250) << "the ramp from black reaches green at 50";

    sRGB keys[] = {key(50, 255, 0, 0), key(50, 0, 255, 0), key(100, 0, 0, 255), key(0, 0, 0, 0)};
    uchar direct[1024];
    // Unlike createCustomPalette, this call sorts the caller's own array, so a caller that needs
    // its order must pass a copy.
    buildPaletteFromKeyPoints(direct, keys, 4);
    EXPECT_EQ(keys[1].g, 255) << "sorted in place: green second";
    EXPECT_EQ(keys[2].r, 255);
}

TEST_F(CustomPaletteTest, AdjustedBasePalettes)
{
    PaletteInfo info;
    info.palette_mode = 1;
    info.palette_index = 0;
    info.h_value = info.s_value = info.v_value = 100;
    const auto adjusted = create(info);
    ASSERT_NE(adjusted, nullptr);
    EXPECT_EQ(entryOf(adjusted.get(), 44), std::vector<int>({44, 44, 44, 255}));
    // Even with 100 for all three values the grey does not come through unchanged: 44 stays 44,
    // but 45 comes out as 44. Both are pinned, so a change in rounding shows up here.
    EXPECT_EQ(entryOf(adjusted.get(), 45), std::vector<int>({44, 44, 44, 255})) << "one lower, as in the store";

    info.palette_mode = 2; // any mode but 0 is an adjusted base palette
    const auto modeTwo = create(info);
    ASSERT_NE(modeTwo, nullptr);
    EXPECT_EQ(std::vector<uchar>(adjusted.get(), adjusted.get() + 1024),
              std::vector<uchar>(modeTwo.get(), modeTwo.get() + 1024));

    info.palette_index = 26;
    // No base palette has this index, and the result is null, unlike a key palette with too few
    // keys, which gives zeros. Callers have to handle both.
    EXPECT_EQ(create(info), nullptr);
    int width = 0, height = 0;
    EXPECT_EQ(m_store.getCustomPaletteBar(&width, &height, info), nullptr);
    // The size is filled in even when no bar is returned, so only the pointer tells whether there
    // is one.
    EXPECT_EQ(width, 20);
    EXPECT_EQ(height, 256);
    std::vector<quint32> pixels(4, 0xDEADBEEF);
    const uchar y8[4] = {0, 1, 2, 3};
    m_store.grayToCustomPalette(pixels.data(), y8, 2, 2, info);
    EXPECT_EQ(pixels, std::vector<quint32>(4, 0xDEADBEEF)) << "no base palette: target untouched";
}

TEST_F(CustomPaletteTest, RenderingAndBars)
{
    const PaletteInfo info = keyPalette({key(0, 0, 0, 255), key(255, 255, 0, 0)});
    const uchar y8[3] = {0, 128, 255};
    std::vector<quint32> pixels(3);
    m_store.grayToCustomPalette(pixels.data(), y8, 3, 1, info);
    // As a number a pixel is alpha, red, green, blue from the high byte down: gray 0 takes the
    // opaque blue of the first key, gray 255 the opaque red of the last.
    EXPECT_EQ(pixels[0], 0xFF0000FFu);
    EXPECT_EQ(pixels[2], 0xFFFF0000u);

    // One key: every pixel 0, alpha included.
    m_store.grayToCustomPalette(pixels.data(), y8, 3, 1, keyPalette({key(3, 9, 9, 9)}));
    // The pixels still held the colours of the first rendering, so these zeros were written and
    // are not left over.
    EXPECT_EQ(pixels, std::vector<quint32>(3, 0u));

    int width = 0, height = 0;
    const std::unique_ptr<uchar[]> bar(m_store.getCustomPaletteBar(&width, &height, info));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(width, 20);
    EXPECT_EQ(height, 256);
    EXPECT_EQ(std::vector<int>(bar.get(), bar.get() + 3), std::vector<int>({0, 0, 255})) << "top row: entry 255";
    // The bar has three bytes a pixel, blue, green, red, and no padding: a row is 20 * 3 = 60
    // bytes, so the last pixel of the last row starts at 255 * 60 + 19 * 3 = 15357.
    const uchar* bottom = bar.get() + 255 * 60 + 19 * 3;
    EXPECT_EQ(std::vector<int>(bottom, bottom + 3), std::vector<int>({255, 0, 0})) << "bottom row: entry 0";
}

TEST(CustomPaletteJson, StoredTextsAndObjects)
{
    // Text that is not a JSON array gives no palettes, but each element of an array counts, even
    // one that is no object, so the list keeps the length of the array.
    const struct {
        const char* text;
        int count;
    } texts[] = {{"", 0}, {"[]", 0}, {"not json", 0}, {"{\"palette_mode\": 1}", 0}, {"[{}, 5, \"x\"]", 3}};
    for (const auto& c : texts)
        EXPECT_EQ(parseCustomPaletteJson(QString::fromUtf8(c.text)).size(), c.count) << c.text;

    const QList<PaletteInfo> palettes = parseCustomPaletteJson(QStringLiteral(
        R"([{"palette_mode": "1", "palette_index": 3.5, "h_value": 80,
             "info_list": [7, {"index": 256, "r": -1, "g": 511, "b": "9"}, {"index": 12}]},
            {"palette_mode": 1, "info_list": {"index": 3}}])"));
    ASSERT_EQ(palettes.size(), 2);
    const PaletteInfo& first = palettes.at(0);
    EXPECT_EQ(first.palette_mode, 0) << "a text is not a number";
    EXPECT_EQ(first.palette_index, 0) << "a fraction is not an integer";
    EXPECT_EQ(first.h_value, 80);
    ASSERT_EQ(first.info_list.size(), 3);
    EXPECT_EQ(first.info_list.at(0), key(0, 0, 0, 0)) << "a number element is a black key at 0";
    // 256 keeps 0, -1 keeps 255 and 511 keeps 255; the text "9" is not a number and gives 0.
    EXPECT_EQ(first.info_list.at(1), key(0, 255, 255, 0)) << "low 8 bits of each field";
    EXPECT_EQ(first.info_list.at(2), key(12, 0, 0, 0));
    EXPECT_TRUE(palettes.at(1).info_list.isEmpty()) << "an object is not a key list";
}

TEST(CustomPaletteJson, WrittenPalettesReadBackEqual)
{
    PaletteInfo keys = keyPalette({key(0, 10, 20, 30), key(128, 40, 50, 60), key(255, 250, 251, 252)});
    PaletteInfo adjusted;
    adjusted.palette_mode = 1;
    adjusted.palette_index = 25;
    adjusted.h_value = 90;
    adjusted.s_value = 80;
    adjusted.v_value = 70;
    adjusted.info_list = {key(5, 6, 7, 8)}; // kept whatever the mode
    for (const PaletteInfo& info : {keys, adjusted}) {
        const QJsonObject object = info.toJson();
        // The mode, the base palette index, the three adjustment values and the key list are
        // written whatever the mode.
        EXPECT_EQ(object.keys().size(), 6);
        EXPECT_EQ(PaletteInfo::fromJson(object), info);
    }

    // Through the configuration, in the form the dialog stores.
    const QString text = QString::fromUtf8(QJsonDocument(QJsonArray{keys.toJson(), adjusted.toJson()}).toJson());
    ConfigInfo::instance().setCustomPaletteJson(text);
    LoadedPaletteStore store;
    EXPECT_EQ(store.getCustomPalettes(), QList<PaletteInfo>({keys, adjusted}));
    // The same store now finds nothing, so it reads the configuration at each call and keeps no
    // earlier list. This also leaves the shared instance without palettes for the tests that
    // follow.
    ConfigInfo::instance().setCustomPaletteJson(QString());
    EXPECT_TRUE(store.getCustomPalettes().isEmpty());
}

} // namespace

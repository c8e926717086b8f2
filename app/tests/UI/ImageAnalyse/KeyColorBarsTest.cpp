/*
 * Checks the colour bars with two to five keys through their shared KeyColorSlider interface:
 * default keys, acceptance of key sets, picking, dragging and the preview. makeBar() builds a bar,
 * the tests act on it through its setters or simulated mouse events, and then read back the keys,
 * the selected key and the signal count. A key at position p is drawn at x = p + 5, so mouse
 * coordinates are 5 higher than the positions expected afterwards.
 */
#include "UI/ImageAnalyse/IFiveColorSlider.h"
#include "UI/ImageAnalyse/IFourColorSlider.h"
#include "UI/ImageAnalyse/IThreeColorSlider.h"
#include "UI/ImageAnalyse/ITwoColorSlider.h"

#include "Common/Palette/GradientBar.h"

#include "PaletteToolTestSupport.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

using namespace calorix::apptest;

namespace {

QList<int> positions(const QList<sRGB>& keys)
{
    QList<int> result;
    for (const sRGB& entry : keys)
        result.append(entry.index);
    return result;
}

std::unique_ptr<KeyColorSlider> makeBar(int keys)
{
    std::unique_ptr<KeyColorSlider> bar;
    switch (keys) {
    case 2:
        bar = std::make_unique<ITwoColorSlider>();
        break;
    case 3:
        bar = std::make_unique<IThreeColorSlider>();
        break;
    case 4:
        bar = std::make_unique<IFourColorSlider>();
        break;
    default:
        bar = std::make_unique<IFiveColorSlider>();
        break;
    }
    // The 266 pixels hold the 256 gradient columns plus 5 on either side, which is what x =
    // position + 5 in the mouse tests rests on; another width would need other coordinates.
    bar->setFixedSize(266, 36); // as the editor shows them
    return bar;
}

TEST(KeyColorBarsTest, NewBarsReportTheirDefaultKeys)
{
    const sRGB black = keyColor(0, 0, 0, 0);
    const QList<QList<sRGB>> expected = {
        {black, keyColor(255, 255, 255, 255)},
        {black, keyColor(122, 255, 0, 0), keyColor(255, 255, 255, 255)},
        {black, keyColor(80, 255, 0, 0), keyColor(165, 255, 120, 0), keyColor(255, 255, 255, 255)},
        {black, keyColor(59, 255, 0, 0), keyColor(123, 255, 120, 0), keyColor(187, 255, 255, 0),
         keyColor(255, 255, 255, 255)},
    };
    for (int keys = 2; keys <= 5; ++keys) {
        SCOPED_TRACE(keys);
        EXPECT_EQ(makeBar(keys)->getKeyColors(), expected.at(keys - 2));
    }
}

TEST(KeyColorBarsTest, TakeOnlyKeySetsOfTheirCountThatTheStoreAccepts)
{
    // The ends have to lie exactly at 0 and 255 and the inner keys between 11 and 244. Neighbours
    // have to be more than 10 apart, so 20 and 30 are refused, while 0 and 11 are accepted.
    const struct Case {
        const char* name;
        int bar;
        QList<int> positions;
        bool taken;
    } cases[] = {
        {"five keys", 5, {0, 11, 100, 244, 255}, true},
        {"four entries on the five-key bar", 5, {0, 11, 100, 255}, false},
        {"first key at 1", 5, {1, 11, 100, 200, 255}, false},
        {"first inner key at 10", 5, {0, 10, 100, 200, 255}, false},
        {"last inner key at 245", 5, {0, 11, 100, 245, 255}, false},
        {"inner keys only 10 apart", 5, {0, 20, 30, 200, 255}, false},
        {"three keys", 3, {0, 244, 255}, true},
        {"three keys, middle at 245", 3, {0, 245, 255}, false},
        {"two keys", 2, {0, 255}, true},
        {"two keys not at the ends", 2, {0, 254}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto bar = makeBar(c.bar);
        QList<sRGB> keys;
        // These colours differ from the default ones, so a set that was taken can't be mistaken
        // for the old one: position 0 gives (0, 255, 7), not black.
        for (int position : c.positions)
            keys.append(keyColor(position, position, 255 - position, 7));
        const QList<sRGB> before = bar->getKeyColors();
        EXPECT_EQ(bar->setKeyColors(keys), c.taken);
        // A refused set must leave the bar exactly as it was, with no key partly replaced.
        EXPECT_EQ(bar->getKeyColors(), c.taken ? keys : before);
    }
}

TEST(KeyColorBarsTest, APressPicksInnerKeysFirstThenTheEndsAndSetKeyColorsKeepsThePick)
{
    auto bar = makeBar(5); // inner keys at x 64, 128, 192
    QSignalSpy spy(bar.get(), &KeyColorSlider::sigSelectedColor);
    // The order of the rows matters, because an unchanged row keeps the pick of the row before: x
    // 11 leaves key 0 picked by x 10. Presses 5 pixels from an inner key still hit it (133 for
    // 128, 59 for 64), and x 256 picks the last key, drawn at 260.
    const struct Case {
        int x;
        int selected; // -1: unchanged
        QColor emitted;
    } cases[] = {
        {128 + 5, 2, QColor(255, 120, 0)}, {10, 0, QColor(0, 0, 0)},       {11, -1, QColor()},
        {256, 4, QColor(255, 255, 255)},   {64 - 5, 1, QColor(255, 0, 0)}, {100, -1, QColor()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        const int before = bar->selectedKey();
        spy.clear();
        pressAt(bar.get(), QPoint(c.x, 18));
        releaseAt(bar.get(), QPoint(c.x, 18));
        EXPECT_EQ(bar->selectedKey(), c.selected < 0 ? before : c.selected);
        ASSERT_EQ(spy.count(), c.selected < 0 ? 0 : 1);
        if (c.selected >= 0) {
            EXPECT_EQ(spy.first().at(0).value<QColor>(), c.emitted);
        }
    }
    // The press at x 59 picked key 1 and the one at x 100 left it so. The new set moves that key
    // from 59 to 30 without dropping the pick.
    ASSERT_TRUE(bar->setKeyColors({keyColor(0, 0, 0, 0), keyColor(30, 1, 1, 1), keyColor(90, 2, 2, 2),
                                   keyColor(150, 3, 3, 3), keyColor(255, 4, 4, 4)}));
    EXPECT_EQ(bar->selectedKey(), 1);
    bar->setSelectedColor(QColor(9, 8, 7));
    EXPECT_EQ(bar->getKeyColors().at(1), keyColor(30, 9, 8, 7));
    bar->resetKeyColors();
    EXPECT_EQ(bar->selectedKey(), 0);
}

TEST(KeyColorBarsTest, DraggingKeepsInnerKeysInsideAndApartAndReportsNothing)
{
    // Subtract 5 from x to follow a row. In the first one x 16 is position 11 and is taken, x 15
    // is position 10 and is refused, so the key stays at 11. In the neighbours row x 75 is
    // position 70, 11 away from the key at 59; x 74 would leave 10 and is refused.
    const struct Case {
        const char* name;
        int bar;
        std::initializer_list<int> xs; // press at the first
        QList<int> positions;
    } cases[] = {
        {"first inner key stops at position 11", 4, {85, 40, 16, 15, 0}, {0, 11, 165, 255}},
        {"last inner key stops at position 244", 4, {170, 230, 249, 250, 266}, {0, 80, 244, 255}},
        {"three-key bar's key does not reach 245", 3, {127, 250}, {0, 122, 255}},
        {"three-key bar's key reaches 244", 3, {127, 249}, {0, 244, 255}},
        {"neighbours stay more than 10 apart", 5, {128, 100, 75, 74, 60}, {0, 59, 70, 187, 255}},
        {"a refused step is skipped; the key follows again in reach", 5, {64, 300, 70}, {0, 65, 123, 187, 255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto bar = makeBar(c.bar);
        QSignalSpy spy(bar.get(), &KeyColorSlider::sigSelectedColor);
        const int* x = c.xs.begin();
        pressAt(bar.get(), QPoint(*x, 18));
        EXPECT_TRUE(bar->isDragging());
        for (++x; x != c.xs.end(); ++x)
            moveHeld(bar.get(), QPoint(*x, 18));
        releaseAt(bar.get(), QPoint(*(c.xs.end() - 1), 18));
        EXPECT_FALSE(bar->isDragging());
        EXPECT_EQ(spy.count(), 1); // the press only
        EXPECT_EQ(positions(bar->getKeyColors()), c.positions);
        // Whatever was dragged, the bar still shows a set the store accepts.
        EXPECT_TRUE(isValidGradientKeySet(bar->getKeyColors()));
    }
}

TEST(KeyColorBarsTest, PreviewIsTheGradientBarOfTheKeys)
{
    auto two = makeBar(2);
    const QImage preview = two->previewImage();
    ASSERT_EQ(preview.size(), QSize(256, 24));
    EXPECT_EQ(preview.pixelColor(0, 5), QColor(0, 0, 0));
    EXPECT_EQ(preview.pixelColor(255, 5), QColor(254, 254, 254));
    EXPECT_EQ(preview, createGradientBarImage(two->getKeyColors()));
    // Painted from x 5, under the handles.
    const QImage painted = two->grab().toImage();
    // A 24-pixel image centred in the 36-pixel bar starts at row 6, so row 10 of the bar
    // corresponds to row 4 of the preview.
    EXPECT_EQ(painted.pixelColor(5 + 128, 10), preview.pixelColor(128, 4));
}

} // namespace

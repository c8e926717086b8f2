/*
 * Checks how the analysis page presents palettes: the chooser's tiles, the palette button's icon
 * and tooltip, the colours read from a palette bar, and the switch between the mapping slider and
 * the isotherm slider. The tests call the page's slots directly, then read the outcome from
 * signals caught by a QSignalSpy or from child widgets found by object name. Tile positions run
 * through the family's own palettes first and the custom ones after them, and most index checks
 * rest on that order. A spy counts only what is emitted after its creation, so each one is made
 * just before the call it watches.
 */
#include "AnalysePageTestSupport.h"

#include "Common/Palette/LoadPaletteData.h"
#include "Common/PictureModel/ImageManagement.h"
#include "Common/TranslateKey.h"
#include "UI/ImageAnalyse/ImageAnalysePage.h"
#include "UI/ImageAnalyse/ImageAnalysePalettePanel.h"
#include "UI/ImageAnalyse/ImageAnalyseWidget.h"
#include "UI/ImageAnalyse/IsoDoubleSlider.h"
#include "UI/ImageAnalyse/PaletteCheckWidget.h"
#include "UI/ImageAnalyse/PalettePreviewWidget.h"
#include "UI/ImageAnalyse/PaletteWidgetInfo.h"

#include <QLabel>
#include <QMenu>
#include <QPixmap>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <cstring>

using analysepagetest::AnalysePageTest;

namespace {

// Each image gets its own red value, equal to its index, so no two previews in a list are alike.
QList<QImage> previews(int count)
{
    QList<QImage> images;
    for (int i = 0; i < count; ++i) {
        QImage image(8, 6, QImage::Format_RGB32);
        image.fill(QColor(i, 0, 0));
        images.append(image);
    }
    return images;
}

// The tests compare whole images, so the expected icon has to be stretched to the label's size
// with the same fast, aspect-ignoring scaling as the page's; smoother scaling would give other
// pixels.
QImage iconAt(const QLabel* label, const char* file)
{
    const QPixmap icon(QStringLiteral(":/image/analyse/") + QString::fromLatin1(file));
    return icon.scaled(label->size(), Qt::IgnoreAspectRatio, Qt::FastTransformation).toImage();
}

// The limits 24 and 30 lie inside the 20 to 36 range that the tests pass along with it. The slots
// take the parameters wrapped in a QVariant.
QVariant isotherm(int type)
{
    IMAGE_ISO_PARAM iso;
    iso.isoType = type;
    iso.lowerTemperature = 24.0f;
    iso.upperTemperature = 30.0f;
    iso.red = 255;
    iso.secondBlue = 255;
    return QVariant::fromValue(iso);
}

} // namespace

class AnalysePagePaletteTest : public AnalysePageTest {
protected:
    // Both lookups go by object name, so renaming these widgets in the page breaks the tests here.
    QLabel* icon() { return child<QLabel>("labelFakeColor"); }
    QToolButton* paletteButton() { return child<QToolButton>("toolFakeColor"); }
};

TEST_F(AnalysePagePaletteTest, TheChooserListsTheFamilyThenAtMostFiveCustomPalettesAndCustomTilesSayTheirPlace)
{
    // The family's own count is the tiles less the custom ones, of which five at most are listed.
    // Family 2 with 7 stored has 17 tiles: 12 of its own and 5 custom. Clicking tile 16 then sends
    // custom index 16 - 12 = 4. With nothing stored, family 3 has 6 tiles and tile 5 is sent as
    // plain index 5.
    struct Row {
        int family;
        int stored;
        int previews;
        int tiles;
        int clicked; // a tile clicked, -1 none
        bool custom; // what the page then sends
        int sentIndex;
    };
    const QList<Row> rows = {
        {11, 5, 31, 31, 30, true, 4}, {3, 5, 11, 11, 10, true, 4}, {3, 0, 6, 6, 5, false, 5},
        {2, 7, 17, 17, 16, true, 4},  {2, 2, 3, 14, 13, true, 1},  {7, 1, 2, 2, 1, true, 0},
    };
    // The this-> is required: the new reference is already in scope in its own initialiser and
    // hides the method of the same name.
    ImageAnalysePage& page = this->page();
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "family " << row.family << ", " << row.stored << " stored");
        // The number stored is set before the page is called, because the tile count depends on
        // it.
        storeCustomPalettes(row.stored);
        page.onUpdatePaletteColor(PaletteType(row.family), 0);
        QSignalSpy listed(&page, &ImageAnalysePage::sglSetPaletteInfo);
        page.onCreatePaletteWidget(PaletteType(row.family), previews(row.previews), 0);
        ASSERT_EQ(listed.count(), 1);
        const auto tiles = listed.at(0).at(0).value<QList<PaletteWidgetInfo>>();
        ASSERT_EQ(tiles.size(), row.tiles);
        for (int i = 0; i < tiles.size(); ++i) {
            EXPECT_EQ(tiles.at(i).index, i);
            // Family 2 with 2 stored gets 3 previews for 14 tiles, so tiles 3 to 13 must still be
            // listed, without a picture.
            EXPECT_EQ(tiles.at(i).image.isNull(), i >= row.previews) << "a missing preview is a null image";
            EXPECT_NE(tiles.at(i).nameKey, nullptr);
        }
        ASSERT_EQ(page.palettePreview()->tiles().size(), row.tiles);
        QSignalSpy chosen(&page, &ImageAnalysePage::sglPaletteChanged);
        // A real click on the tile widget covers the whole way from the chooser to the page's
        // outgoing signal.
        QTest::mouseClick(page.palettePreview()->tiles().at(row.clicked), Qt::LeftButton);
        ASSERT_EQ(chosen.count(), 1);
        EXPECT_EQ(chosen.at(0).at(0).toBool(), row.custom);
        EXPECT_EQ(chosen.at(0).at(1).toInt(), row.sentIndex);
    }
}

TEST_F(AnalysePagePaletteTest, FamilySevenHasOneTileAlwaysCheckedAndAlwaysNamedRainbowTwo)
{
    ImageAnalysePage& page = this->page();
    // One stored palette would add a second tile, as in the family 7 row of the chooser test.
    storeCustomPalettes(0);
    // Only 0 is a valid index in a family of one; 3 and 9 show that the index is ignored.
    for (int index : {0, 3, 9}) {
        SCOPED_TRACE(index);
        QSignalSpy listed(&page, &ImageAnalysePage::sglSetPaletteInfo);
        page.onCreatePaletteWidget(PaletteType(7), previews(1), index);
        const auto tiles = listed.at(0).at(0).value<QList<PaletteWidgetInfo>>();
        ASSERT_EQ(tiles.size(), 1);
        EXPECT_TRUE(tiles.at(0).checked);
        // The tile carries the untranslated key, compared here as text, while the tooltip below
        // shows its translation.
        EXPECT_STREQ(tiles.at(0).nameKey, "IMAGE_ANALYSE_RAINBOW_TWO");
        page.onUpdatePaletteColor(PaletteType(7), index);
        EXPECT_EQ(paletteButton()->toolTip(), translateKey("IMAGE_ANALYSE_RAINBOW_TWO"));
        EXPECT_EQ(icon()->pixmap(Qt::ReturnByValue).toImage(), iconAt(icon(), "tool_palette_12_RainBow2.png"));
    }
}

TEST_F(AnalysePagePaletteTest, IndexesOutsideTheFamilyShowItsFirstIconAndKeepTheButtonName)
{
    ImageAnalysePage& page = this->page();
    // A valid index first gives the button a name; without one, keeping the name would prove
    // nothing.
    page.onUpdatePaletteColor(PaletteType(3), 1);
    const QString named = paletteButton()->toolTip();
    ASSERT_FALSE(named.isEmpty());
    // Family 3 holds indexes 0 to 5, so these are the nearest misses on either side.
    for (int index : {-1, 6}) {
        SCOPED_TRACE(index);
        page.onUpdatePaletteColor(PaletteType(3), index);
        EXPECT_EQ(icon()->pixmap(Qt::ReturnByValue).toImage(), iconAt(icon(), "tool_palette_00_WhiteHot.png"));
        EXPECT_EQ(paletteButton()->toolTip(), named);
    }
    // The fallback belongs to the family and is not one common icon: family 12 falls back to icon
    // 02, family 3 to icon 00.
    page.onUpdatePaletteColor(PaletteType(12), 9);
    EXPECT_EQ(icon()->pixmap(Qt::ReturnByValue).toImage(), iconAt(icon(), "tool_palette_02_IronRed.png"));

    // An index beyond the combined list marks no tile and reaches the chooser as -1.
    QSignalSpy listed(&page, &ImageAnalysePage::sglSetPaletteInfo);
    // Six palettes and at most five custom ones make 11 tiles, so 40 is out of range however many
    // are stored.
    page.onCreatePaletteWidget(PaletteType(3), previews(6), 40);
    ASSERT_EQ(listed.count(), 1);
    EXPECT_EQ(listed.at(0).at(1).toInt(), -1);
    for (const PaletteWidgetInfo& tile : listed.at(0).at(0).value<QList<PaletteWidgetInfo>>())
        EXPECT_FALSE(tile.checked);

    // Type 15 gets the default family's names and icons.
    QSignalSpy listedDefault(&page, &ImageAnalysePage::sglSetPaletteInfo);
    // The 12 tiles equal family 2's own count, so this expects no custom palettes in the store.
    page.onCreatePaletteWidget(PaletteType(15), previews(12), 2);
    EXPECT_EQ(listedDefault.at(0).at(0).value<QList<PaletteWidgetInfo>>().size(), 12);
    page.onUpdatePaletteColor(PaletteType(15), 2);
    EXPECT_EQ(icon()->pixmap(Qt::ReturnByValue).toImage(), iconAt(icon(), "tool_palette_02_IronRed.png"));
    EXPECT_EQ(paletteButton()->toolTip(), translateKey("IMAGE_ANALYSE_IRON_RED"));
}

TEST_F(AnalysePagePaletteTest, ABarIsBlueGreenRedHotEndFirstAndCopied)
{
    // Two pixels wide, two rows: hot end first.
    uchar* bar = new uchar[12]{10, 20, 30, 11, 21, 31, 40, 50, 60, 41, 51, 61};
    // The buffer holds three bytes a pixel, 3 * 2 * 2 = 12. The hot colour comes from the first
    // pixel, where bytes 10, 20, 30 become red 30, green 20, blue 10. The cold one comes from the
    // last pixel of the last row, bytes 41, 51, 61, and not from that row's first pixel.
    const PaletteBarColours colours = ImageAnalysePalettePanel::barColours(bar, 2, 2);
    // Freed before any check on purpose: a QImage laid over a foreign buffer does not copy it, so
    // the result must own its pixels.
    delete[] bar;
    EXPECT_EQ(colours.hot, QColor(30, 20, 10));
    EXPECT_EQ(colours.cold, QColor(61, 51, 41));
    ASSERT_EQ(colours.image.size(), QSize(2, 2));
    EXPECT_EQ(QColor(colours.image.pixel(0, 0)), QColor(30, 20, 10)) << "the image outlives the freed bar";
    EXPECT_EQ(QColor(colours.image.pixel(1, 1)), QColor(61, 51, 41));
    EXPECT_TRUE(ImageAnalysePalettePanel::barColours(nullptr, 2, 2).image.isNull());
    // The bytes are valid here, so the zero width alone must lead to the null image.
    const uchar one[3] = {1, 2, 3};
    EXPECT_TRUE(ImageAnalysePalettePanel::barColours(one, 0, 2).image.isNull());
}

TEST_F(AnalysePagePaletteTest, IsothermTypesChooseTheSliderAndAnUnknownPaletteKeepsTheStack)
{
    ImageAnalysePage& page = this->page();
    auto* stack = child<QStackedWidget>("sliderStackedWidget");
    auto* autoMapping = child<QPushButton>("btnCustomRuler");
    auto* slider = child<IsoDoubleSlider>("isoSlider");
    for (int type = 1; type <= 5; ++type) {
        SCOPED_TRACE(type);
        // Going back to type 0 in each round means that stack page 1 and the disabled button can
        // only come from the next call, not from the previous type.
        page.onSetIsoDoubleSlider(isotherm(0), 20.0f, 36.0f, PaletteType(2), 2);
        EXPECT_EQ(stack->currentIndex(), 0);
        EXPECT_TRUE(autoMapping->isEnabled());
        page.onSetIsoDoubleSlider(isotherm(type), 20.0f, 36.0f, PaletteType(2), 2);
        EXPECT_EQ(stack->currentIndex(), 1);
        EXPECT_FALSE(autoMapping->isEnabled());
        if (type <= 4) {
            EXPECT_EQ(slider->isoType(), type);
        }
    }
    // Type 5 passes no values: the slider keeps type 4's.
    EXPECT_EQ(slider->isoType(), 4);

    // A palette the store does not know: type 0 still goes back to the mapping slider, other
    // types leave the stack and the button as they were.
    page.onSetIsoDoubleSlider(isotherm(0), 20.0f, 36.0f, PaletteType(15), 0);
    EXPECT_EQ(stack->currentIndex(), 0);
    EXPECT_TRUE(autoMapping->isEnabled());
    // With palette type 2 this same isotherm type switches to stack page 1, so the unknown palette
    // is what holds the stack at 0.
    page.onSetIsoDoubleSlider(isotherm(3), 20.0f, 36.0f, PaletteType(15), 0);
    EXPECT_EQ(stack->currentIndex(), 0);
    EXPECT_TRUE(autoMapping->isEnabled());
}

TEST_F(AnalysePagePaletteTest, CustomPalettesNeverTouchTheStoresCurrentPalette)
{
    ImageAnalysePage& page = this->page();
    LoadPaletteData* store = LoadPaletteData::instance();
    // Puts a known palette in the shared store, so there is a definite bar to compare with
    // afterwards.
    ASSERT_TRUE(store->setCurrentPalette(PaletteType(2), 4, 0, 0, 0));
    int width = 0;
    int height = 0;
    const uchar* current = store->getCurrentPaletteBar(&width, &height);
    ASSERT_NE(current, nullptr);
    // This QByteArray constructor copies the bytes. Keeping only the pointer could end in
    // comparing the store's buffer with itself, which would hide a change.
    const QByteArray before(reinterpret_cast<const char*>(current), 3 * width * height);

    PaletteInfo keys;
    // One palette of each mode: mode 0 is given by a list of colours, mode 1 by an index with h, s
    // and v values.
    keys.palette_mode = 0;
    keys.info_list = {sRGB{0, 0, 0, 255}, sRGB{255, 255, 0, 0}};
    PaletteInfo adjusted;
    adjusted.palette_mode = 1;
    adjusted.palette_index = 7;
    adjusted.h_value = 40;
    adjusted.s_value = 80;
    adjusted.v_value = 100;
    for (const PaletteInfo& info : {keys, adjusted}) {
        page.onUpdateCustomPaletteColor(info);
        page.onSetIsoDoubleSliderWihtPaletteInfo(isotherm(3), 20.0f, 36.0f, info);
        EXPECT_FALSE(icon()->pixmap(Qt::ReturnByValue).isNull());
    }
    // Pointer and size are fetched again, since the earlier ones need not hold after the page's
    // calls.
    current = store->getCurrentPaletteBar(&width, &height);
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(current), 3 * width * height), before);
    // Unlike an unknown palette type, a custom palette does let isotherm type 3 switch the stack.
    EXPECT_EQ(child<QStackedWidget>("sliderStackedWidget")->currentIndex(), 1);
}

TEST_F(AnalysePagePaletteTest, TheChooserGetsThePicturesPreviewsWhenItOpens)
{
    ImageAnalysePage& page = this->page();
    emit ImageManagement::instance()->sigImageSingleAnalysis(gridPicture("IRI_20240701_000000.jpg"), false);
    // The list is taken before the chooser opens and read again after it, so opening must fill
    // these same tile widgets; replacing them would leave the pointers stale.
    const QList<PaletteCheckWidget*> tiles = page.palettePreview()->tiles();
    // Stops the test before at(2) could go out of range.
    ASSERT_GT(tiles.size(), 2);
    EXPECT_TRUE(tiles.at(2)->image().isNull()) << "no preview before the chooser opens";

    // Emitting the menu's signal runs what opening it would run, without putting a pop-up on the
    // screen.
    emit page.paletteMenu()->aboutToShow();
    const QSize size = page.palettePreview()->previewSize();
    EXPECT_EQ(size, PaletteCheckWidget::imageSize()) << "one device pixel a pixel here";
    EXPECT_EQ(tiles.at(2)->image().size(), size);
    // The expected image is asked from the picture widget at the same size, so the tile must match
    // it pixel for pixel.
    EXPECT_EQ(tiles.at(2)->image(), page.singleWidget()->palettePreviews(size).at(2));
}

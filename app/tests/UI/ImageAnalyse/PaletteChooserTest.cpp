/*
 * Drives the palette chooser, a grid of picture tiles, through its slots and simulated mouse,
 * hover and language events. entries() makes the tile list, slotSetPaletteInfo() fills the chooser
 * with it, and the tests then read the tiles, their frame style sheets and the signals sent out. A
 * selection can be given both as a flag in an entry and as the slot's second argument. The edition
 * set through ConfigInfo outlives a chooser, so the test that changes it sets it back.
 */
#include "UI/ImageAnalyse/PaletteCheckWidget.h"
#include "UI/ImageAnalyse/PalettePreviewWidget.h"

#include "Common/ConfigInfo.h"
#include "Common/Translator.h"

#include "PaletteToolTestSupport.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace calorix::apptest;

namespace {

const char* const kNames[] = {"IMAGE_ANALYSE_WHITE_HOT", "IMAGE_ANALYSE_BLACK_HOT", "IMAGE_ANALYSE_IRON_RED",
                              "IMAGE_ANALYSE_LAVA_TYPE", "IMAGE_ANALYSE_HOT_IRON"};

// Entries from index 5 on are marked custom and share one name, which also keeps kNames from being
// read past its five items. The fill colour stays in range up to index 28, where 28 * 9 = 252; a
// longer list would need another formula.
QList<PaletteWidgetInfo> entries(int count, int selected = -1)
{
    QList<PaletteWidgetInfo> list;
    for (int index = 0; index < count; ++index) {
        QImage image(32, 24, QImage::Format_RGB32);
        image.fill(QColor(index * 9, 100, 255 - index * 9));
        const bool custom = index >= 5;
        list.append(
            {custom, index, image, custom ? "IMAGE_ANALYSE_CUSTOM_PALETTE_ONE" : kNames[index], index == selected});
    }
    return list;
}

// The tests compare the whole style sheet text, so even a change of spacing in the tile's style
// counts as a difference.
const QString kNormal = QStringLiteral("QFrame#framePalette{border: 4px solid rgba(204,204,204,1);}");

QString highlight(const char* colour, const char* alpha)
{
    return QStringLiteral("QFrame#framePalette{border: 4px solid rgba(%1,%2);}")
        .arg(QLatin1String(colour), QLatin1String(alpha));
}

int selectedFrames(const PalettePreviewWidget& chooser)
{
    int count = 0;
    for (const PaletteCheckWidget* tile : chooser.tiles())
        count += tile->isChecked() ? 1 : 0;
    return count;
}

TEST(PaletteChooserTest, LaysTilesOutFourARowByTheirIndex)
{
    PalettePreviewWidget chooser;
    auto* content = chooser.findChild<QWidget*>(QStringLiteral("paletteWidget"));
    auto* grid = chooser.findChild<QGridLayout*>(QStringLiteral("gridLayout"));
    ASSERT_NE(content, nullptr);
    ASSERT_NE(grid, nullptr);
    // Each height is the number of started rows times the tile height of 68: 9 tiles need three
    // rows, 204 pixels, and 26 need seven, 476. The same chooser is refilled for each count, so
    // shrinking from 26 to 0 is covered too.
    for (const auto& [count, height] : {std::pair{6, 136}, {8, 136}, {9, 204}, {26, 476}, {0, 0}}) {
        SCOPED_TRACE(count);
        chooser.slotSetPaletteInfo(entries(count), 0);
        EXPECT_EQ(content->height(), height);
        ASSERT_EQ(chooser.tiles().size(), count);
        for (int index = 0; index < count; ++index) {
            // Starting at -1 makes a tile that isn't in the grid fail the checks below, since
            // getItemPosition() leaves the values alone for an unknown index.
            int row = -1;
            int column = -1;
            int rowSpan = 0;
            int columnSpan = 0;
            grid->getItemPosition(grid->indexOf(chooser.tiles().at(index)), &row, &column, &rowSpan, &columnSpan);
            EXPECT_EQ(row, index / 4);
            EXPECT_EQ(column, index % 4);
            EXPECT_EQ(chooser.tiles().at(index)->size(), QSize(88, 68));
        }
    }
}

TEST(PaletteChooserTest, APressOnAnotherTileSelectsItAndReportsItsFlagAndIndex)
{
    PalettePreviewWidget chooser;
    chooser.slotSetPaletteInfo(entries(7, 2), 2);
    chooser.show();
    QSignalSpy changes(&chooser, &PalettePreviewWidget::sigPaletteChange);
    QTest::mousePress(chooser.tiles().at(2), Qt::LeftButton); // the selected tile: nothing
    EXPECT_EQ(changes.count(), 0);
    EXPECT_EQ(selectedFrames(chooser), 1);
    QTest::mousePress(chooser.tiles().at(6), Qt::LeftButton);
    ASSERT_EQ(changes.count(), 1);
    // entries() marks index 5 and up as custom, so tile 6 reports true and tile 1 further down
    // reports false.
    EXPECT_EQ(changes.first(), (QList<QVariant>{true, 6}));
    EXPECT_EQ(selectedFrames(chooser), 1);
    EXPECT_TRUE(chooser.tiles().at(6)->isChecked());
    EXPECT_EQ(chooser.tiles().at(2)->frameStyle(), kNormal);
    QTest::mousePress(chooser.tiles().at(1), Qt::RightButton); // any button
    EXPECT_EQ(changes.count(), 2);
    EXPECT_EQ(changes.last(), (QList<QVariant>{false, 1}));
    EXPECT_EQ(selectedFrames(chooser), 1);
    // Let go of the buttons: a press left held reaches the next test's mouse events.
    QTest::mouseRelease(chooser.tiles().at(1), Qt::RightButton);
    QTest::mouseRelease(chooser.tiles().at(6), Qt::LeftButton);
}

TEST(PaletteChooserTest, HoverShowsTheHighlightAtHalfStrengthInBlueOrAmber)
{
    for (const auto& [edition, colour] : {std::pair{0, "0,118,255"}, {8, "255,204,0"}}) {
        SCOPED_TRACE(edition);
        ConfigInfo::setVersionTypeForTesting(edition);
        PalettePreviewWidget chooser;
        chooser.slotSetPaletteInfo(entries(4, 1), 1);
        PaletteCheckWidget* selected = chooser.tiles().at(1);
        PaletteCheckWidget* other = chooser.tiles().at(3);
        EXPECT_EQ(selected->frameStyle(), highlight(colour, "1"));
        // Sending Enter and Leave straight to the tile needs neither a shown window nor a real
        // pointer. Hovering wins over the selection: the selected tile drops from full to half
        // strength and returns to full on Leave, while the other goes back to the grey frame.
        QEvent enter(QEvent::Enter);
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(selected, &enter);
        EXPECT_EQ(selected->frameStyle(), highlight(colour, "0.5"));
        QApplication::sendEvent(selected, &leave);
        EXPECT_EQ(selected->frameStyle(), highlight(colour, "1"));
        QApplication::sendEvent(other, &enter);
        EXPECT_TRUE(other->isHovered());
        EXPECT_EQ(other->frameStyle(), highlight(colour, "0.5"));
        QApplication::sendEvent(other, &leave);
        EXPECT_EQ(other->frameStyle(), kNormal);
    }
    ConfigInfo::setVersionTypeForTesting(0);
}

TEST(PaletteChooserTest, ARefillLeavesNoOldTileAndOddListsSelectNothing)
{
    PalettePreviewWidget chooser;
    chooser.show();
    chooser.slotSetPaletteInfo(entries(9, 4), 4);
    // These plain pointers can be used just until the deferred deletes are delivered below, so the
    // visibility check has to come first. The QPointer turns null when its tile is destroyed and
    // can be asked afterwards.
    const QList<PaletteCheckWidget*> old = chooser.tiles();
    QPointer<PaletteCheckWidget> firstOld = old.first();
    chooser.slotSetPaletteInfo(entries(3, 0), 0);
    auto* content = chooser.findChild<QWidget*>(QStringLiteral("paletteWidget"));
    // The old tiles must be out of the content widget even before they are deleted, or this would
    // count 12 instead of 3.
    EXPECT_EQ(content->findChildren<PaletteCheckWidget*>().size(), 3);
    for (PaletteCheckWidget* tile : old)
        EXPECT_FALSE(tile->isVisible());
    // No event loop runs in the test, so the pending deletes are delivered by hand.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(firstOld.isNull());

    chooser.slotSetPaletteInfo(entries(5), 7); // an index outside the list
    EXPECT_EQ(selectedFrames(chooser), 0);
    chooser.slotSetPaletteInfo({}, 0);
    EXPECT_TRUE(chooser.tiles().isEmpty());
    chooser.slotSetPaletteInfo(entries(3), 0);
    QImage red(8, 8, QImage::Format_RGB32);
    red.fill(Qt::red);
    const QImage third = chooser.tiles().at(2)->image();
    chooser.slotUpdateImages({red, red}); // fewer images than tiles
    EXPECT_EQ(chooser.tiles().at(0)->image(), red);
    EXPECT_EQ(chooser.tiles().at(2)->image(), third);
}

TEST(PaletteChooserTest, OnlyTheSelectedTilesNameIsPassedOnAfterALanguageChange)
{
    PalettePreviewWidget chooser;
    chooser.slotSetPaletteInfo(entries(5, 2), 2);
    QSignalSpy names(&chooser, &PalettePreviewWidget::sigUpdateName);
    EXPECT_EQ(names.count(), 0); // filling passes nothing on
    // The marked texts show that the widgets fetch their names again on the signal and don't keep
    // those from the filling.
    MarkingTranslator marking;
    emit Translator::instance().sglLanguageChanged();
    ASSERT_EQ(names.count(), 1);
    EXPECT_EQ(names.first().at(0).toString(), MarkingTranslator::marked(QStringLiteral("IMAGE_ANALYSE_IRON_RED")));
    auto* title = chooser.findChild<QLabel*>(QStringLiteral("labelTitle"));
    EXPECT_EQ(title->text(), MarkingTranslator::marked(QStringLiteral("IMAGE_ANALYSE_SELECT_PALETTE")));
    const PaletteCheckWidget* tile = chooser.tiles().at(0);
    auto* label = tile->findChild<QLabel*>(QStringLiteral("labelPaletteName"));
    // The tooltip carries the full name, while the label's text has to fit: 80 pixels is the tile
    // width of 88 less the 4-pixel border on both sides.
    EXPECT_EQ(label->toolTip(), MarkingTranslator::marked(QStringLiteral("IMAGE_ANALYSE_WHITE_HOT")));
    EXPECT_LE(QFontMetrics(label->font()).horizontalAdvance(label->text()), 80);

    chooser.slotSelectPalette(false, 4);
    // Drops whatever the selection itself sent, so that the count below covers the language change
    // alone.
    names.clear();
    emit Translator::instance().sglLanguageChanged();
    ASSERT_EQ(names.count(), 1);
    EXPECT_EQ(names.first().at(0).toString(), MarkingTranslator::marked(QStringLiteral("IMAGE_ANALYSE_HOT_IRON")));
}

} // namespace

/*
 * Checks the outer parts of the image analysis page: its widgets, sizes and menus, its state
 * before a picture is loaded, the chart panel's late creation, the folding side panels, and its
 * texts after a language change. The tests find widgets by object name through child<T>(), which
 * gives null for a name that is not there, so renaming a widget in the page breaks them. They
 * drive the page as a user would, by clicks, menu actions and combo box changes, or by emitting
 * the signals it listens to, and then read the widgets back. The edition in ConfigInfo and the
 * language in Translator are set outside the page, so a test that depends on one sets it before
 * building its own page.
 */
#include "AnalysePageTestSupport.h"

#include "AppTestSupport.h"
#include "Common/ConfigInfo.h"
#include "Common/TranslateKey.h"
#include "Common/Translator.h"
#include "UI/Common/Canvas/GraphicsView.h"
#include "UI/Common/FileDialogs.h"
#include "UI/Common/GeocoderLink.h"
#include "UI/ImageAnalyse/ImageAnalysePage.h"
#include "UI/ImageAnalyse/ImageAnalyseView.h"
#include "UI/ImageAnalyse/ImageAnalyseWidget.h"
#include "UI/ImageAnalyse/ImageChart.h"
#include "UI/ImageAnalyse/PalettePreviewWidget.h"

#include "MadeUpFileKinds.h"
#include "TextFitting.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using analysepagetest::AnalysePageTest;
using analysepagetest::expectBoundOnce;
using calorix::apptest::MarkingTranslator;
using calorix::apptest::ProgramLookInEnglish;

// Adds nothing to the shared fixture. GoogleTest names a suite after its fixture class, so this
// gives these tests a suite of their own.
class AnalysePageFrameTest : public AnalysePageTest {};

TEST_F(AnalysePageFrameTest, TheFormCarriesItsNamesAndFixedSizes)
{
    // One widget's expected size. A 0 leaves that direction unchecked, so {"functionalFrame", 0,
    // 34} tests the height alone, and {"imageAttribute", 0, 0} tests only that the widget exists.
    struct Row {
        const char* name;
        int width;  // 0: not fixed
        int height; // 0: not fixed
    };
    const QList<Row> rows = {
        {"functionalFrame", 0, 34},    {"btnSavePic", 30, 30},        {"btnFakeColor", 30, 30},
        {"labelFakeColor", 24, 24},    {"toolFakeColor", 120, 24},    {"btnHistogram", 30, 30},
        {"btnDiagram", 30, 30},        {"btnObjectData", 30, 30},     {"btnImageFusion", 30, 30},
        {"btnThreeDimen", 30, 30},     {"btnTextNotes", 30, 30},      {"btnVoiceNotes", 30, 30},
        {"btnPosNotes", 30, 30},       {"labelShowScale", 22, 22},    {"btnAnalyseObject", 30, 30},
        {"btnAnalyseBatch", 30, 30},   {"btnIsothermSet", 30, 30},    {"lineImageSave", 1, 14},
        {"lineIsothermSet", 1, 14},    {"leftShowWidget", 14, 0},     {"btnLeftShow", 12, 100},
        {"graphicsTool", 48, 0},       {"imageInfoWidget", 0, 24},    {"customBarRuler", 90, 0},
        {"sliderParentWidget", 0, 60}, {"sliderButtonWidget", 90, 0}, {"btnCustomRuler", 60, 24},
        {"imageAttribute", 0, 0},      {"rightShowWidget", 14, 0},    {"btnRightShow", 12, 100},
    };
    ImageAnalysePage& page = this->page();
    // The attribute panel's rows are 244 wide, and its scroll bar gets room beside them.
    page.ensurePolished();
    // The panel is wider than its rows by the scroll bar's size hint, which depends on the style:
    // a hint of 17 would make 261. The hint is read from the bar itself so that the test holds
    // under any style. A missing panel is passed over here and reported by its row in the loop
    // below.
    if (auto* panel = child<QWidget>("imageAttribute")) {
        EXPECT_EQ(panel->width(), 244 + panel->findChild<QScrollArea*>()->verticalScrollBar()->sizeHint().width());
    }
    // A size counts as fixed when minimum and maximum are the same. Both are compared, not the
    // current width or height, because a layout could give a flexible widget the right size by
    // chance.
    for (const Row& row : rows) {
        auto* widget = child<QWidget>(row.name);
        ASSERT_NE(widget, nullptr) << row.name;
        if (row.width > 0) {
            EXPECT_EQ(widget->minimumWidth(), row.width) << row.name;
            EXPECT_EQ(widget->maximumWidth(), row.width) << row.name;
        }
        if (row.height > 0) {
            EXPECT_EQ(widget->minimumHeight(), row.height) << row.name;
            EXPECT_EQ(widget->maximumHeight(), row.height) << row.name;
        }
    }
    // The fourteen groups in their order, each ending in its separator.
    const QStringList groups = {"imageSaveWidget",    "imageInputWidget", "exportDataWidget",  "smartAnalyseWidget",
                                "exportReportWidget", "fakeColorWidget",  "dataAnalyseWidget", "imageFusionWidget",
                                "threeDimenWidget",   "showNotesWidget",  "showScaleWidget",   "analyseObjectWidget",
                                "analyseBatchWidget", "isothermSetWidget"};
    QLayout* bar = child<QWidget>("functionalArea")->layout();
    // Fourteen groups and the spacer make 15 items. This has to stop the test when it fails, since
    // itemAt() returns null past the end and the loop dereferences what it gets.
    ASSERT_EQ(bar->count(), groups.size() + 1) << "the groups and the spacer";
    // Runs to the number of groups and not to the layout's count: the item left over is the
    // spacer, whose widget() is null.
    for (int i = 0; i < groups.size(); ++i) {
        QWidget* group = bar->itemAt(i)->widget();
        ASSERT_NE(group, nullptr);
        EXPECT_EQ(group->objectName(), groups.at(i));
        QLayout* inside = group->layout();
        // The separator is recognised by its position as the group's last item and by an object
        // name starting with "line", as in "lineImageSave".
        EXPECT_TRUE(inside->itemAt(inside->count() - 1)->widget()->objectName().startsWith("line"))
            << groups.at(i).toStdString();
    }
    // Only the minimum is checked for the buttons that carry text, so a longer translation may
    // still widen them.
    for (const char* name : {"btnImageInput", "btnExportData", "btnSmartAnalyse"})
        EXPECT_EQ(child<QPushButton>(name)->minimumWidth(), 70) << name;
    EXPECT_EQ(child<QPushButton>("btnExportReport")->minimumWidth(), 75);
    EXPECT_TRUE(child<QPushButton>("btnHistogram")->isCheckable());
    EXPECT_TRUE(child<QPushButton>("btnVoiceNotes")->isCheckable());
    EXPECT_FALSE(child<QPushButton>("btnThreeDimen")->isCheckable());
    EXPECT_EQ(child<QLabel>("labelColon")->text(), ":");

    // The picture stack: the single widget on page 0, the grid in a scroll area on page 1.
    auto* stack = child<QStackedWidget>("imageAnalyseStackedWidget");
    EXPECT_EQ(stack->widget(0)->objectName(), "page");
    EXPECT_EQ(stack->widget(1)->objectName(), "page_3");
    EXPECT_TRUE(stack->widget(0)->isAncestorOf(page.singleWidget()));
    EXPECT_TRUE(stack->widget(1)->isAncestorOf(page.gridView()));
    EXPECT_EQ(page.singleWidget()->objectName(), "imageAnalyseWidget");
    EXPECT_EQ(page.gridView()->objectName(), "imageAnalyseView");
    auto* sliders = child<QStackedWidget>("sliderStackedWidget");
    // Compares the class by its meta-object name, so the slider's header is not needed here. The
    // QByteArray on the right makes this a comparison of characters; two plain char pointers would
    // be compared by address.
    EXPECT_EQ(sliders->widget(0)->findChild<QWidget*>("customSlider")->metaObject()->className(),
              QByteArray("ImageDoubleSlider"));
    EXPECT_EQ(sliders->widget(1)->findChild<QWidget*>("isoSlider")->metaObject()->className(),
              QByteArray("IsoDoubleSlider"));

    // The two menus: saving on the save button, the palette chooser on the palette button.
    EXPECT_EQ(child<QPushButton>("btnSavePic")->menu(), page.saveMenu());
    ASSERT_EQ(page.saveMenu()->actions().size(), 2);
    EXPECT_TRUE(page.saveMenu()->toolTipsVisible());
    auto* palette = child<QToolButton>("toolFakeColor");
    EXPECT_EQ(palette->menu(), page.paletteMenu());
    // InstantPopup opens the palette menu as soon as the button is pressed, without triggering an
    // action of the button's own.
    EXPECT_EQ(palette->popupMode(), QToolButton::InstantPopup);
    EXPECT_EQ(palette->toolButtonStyle(), Qt::ToolButtonTextOnly);
    EXPECT_EQ(page.palettePreview()->size(), QSize(376, 265));
    EXPECT_TRUE(page.paletteMenu()->isAncestorOf(page.palettePreview()));
}

TEST_F(AnalysePageFrameTest, ItStartsWithOnlyTheImportButtonUsable)
{
    ImageAnalysePage& page = this->page();
    EXPECT_EQ(child<QStackedWidget>("imageAnalyseStackedWidget")->currentIndex(), 0);
    EXPECT_EQ(child<QStackedWidget>("sliderStackedWidget")->currentIndex(), 0);
    EXPECT_FALSE(page.batchMode());
    EXPECT_TRUE(page.singleWidgetActive());
    EXPECT_FALSE(page.pendingSmartAnalysis());
    // The same 2 is the index at which the hidden boxFakeColor stands further down, so the page's
    // palette and its list agree from the start.
    EXPECT_EQ(int(page.currentPaletteType()), 2);
    EXPECT_TRUE(child<QPushButton>("btnImageInput")->isEnabled());
    // Looked up as plain QWidget because the names mix push buttons, a tool button and combo
    // boxes.
    for (const char* name : {"btnSavePic", "boxFakeColor", "btnFakeColor", "toolFakeColor", "btnExportData",
                             "btnSmartAnalyse", "btnExportReport", "btnHistogram", "btnDiagram", "btnObjectData",
                             "btnImageFusion", "btnThreeDimen", "btnTextNotes", "btnVoiceNotes", "btnPosNotes",
                             "boxShowScale", "btnAnalyseObject", "btnAnalyseBatch", "btnIsothermSet"})
        EXPECT_FALSE(child<QWidget>(name)->isEnabled()) << name;
    EXPECT_FALSE(child<QWidget>("btnToolSelect")->isEnabled()) << "the drawing tools wait for a picture";
    // No web map is configured here: the position button's tip says what it needs.
    EXPECT_EQ(child<QPushButton>("btnPosNotes")->toolTip(),
              translateKey("IMAGE_ANALYSE_POS_NOTES") + '\n' + geocoderlink::missingHostText());
    // isHidden() reads the widget's own hidden state. isVisible() would also be false for a widget
    // that merely has a hidden ancestor, and so would prove less.
    for (const char* name : {"imageChartSlot", "leftShowWidget", "rightShowWidget", "boxFakeColor"})
        EXPECT_TRUE(child<QWidget>(name)->isHidden()) << name;
    EXPECT_TRUE(child<QToolButton>("toolFakeColor")->text().isEmpty());
    // ReturnByValue picks the overload that returns a QPixmap object, which is null when the label
    // has no picture.
    EXPECT_FALSE(child<QLabel>("labelFakeColor")->pixmap(Qt::ReturnByValue).isNull())
        << "the default family's iron red";
    auto* hidden = child<QComboBox>("boxFakeColor");
    EXPECT_EQ(hidden->count(), 12);
    EXPECT_EQ(hidden->currentIndex(), 2);
    EXPECT_EQ(hidden->toolTip(), hidden->currentText());
    EXPECT_EQ(child<QComboBox>("boxShowScale")->count(), 8);
    EXPECT_EQ(child<QComboBox>("boxShowScale")->currentIndex(), 0);
    expectBoundOnce(page, true, "constructed");
}

TEST_F(AnalysePageFrameTest, EditionsEightFourteenAndFifteenHaveNoSmartAnalysis)
{
    // Each pair holds an edition and whether its smart analysis group is there. 0 and 17 are the
    // counterexamples that keep the test from passing on a page that hides the group everywhere.
    const QList<QPair<int, bool>> editions = {{0, true}, {8, false}, {14, false}, {15, false}, {17, true}};
    for (const auto& edition : editions) {
        ConfigInfo::setVersionTypeForTesting(edition.first);
        // Built after the edition is set, and anew for each one, so that the constructor sees it.
        // The page is never shown, so the check below has to use isHidden(): isVisible() would be
        // false for every edition.
        ImageAnalysePage page;
        EXPECT_EQ(!page.findChild<QWidget*>("smartAnalyseWidget")->isHidden(), edition.second) << edition.first;
    }
}

TEST_F(AnalysePageFrameTest, TheImportButtonReachesTheFileChooserOnce)
{
    FileDialogAnswers answers;
    // The answer is queued before the click because the chooser asks for it while the click is
    // being handled. The unanswered count of 0 below shows that the click used it up.
    answers.cancel();
    QTest::mouseClick(child<QPushButton>("btnImageInput"), Qt::LeftButton);
    ASSERT_EQ(answers.requests().size(), 1);
    EXPECT_EQ(answers.requests().at(0).filter, "(*.jpg)");
    EXPECT_EQ(answers.unansweredCount(), 0);

    // A picture kind with a suffix of its own is offered there too.
    const calorix::apptest::ScopedOpenableKind madeUp(calorix::apptest::madeUpPictureKind());
    // Requests add up over the test, so the second click is expected to bring the size to 2 and
    // its request is read at index 1. A button connected twice would already have shown 2 after
    // the first click.
    answers.cancel();
    QTest::mouseClick(child<QPushButton>("btnImageInput"), Qt::LeftButton);
    ASSERT_EQ(answers.requests().size(), 2);
    // Qt separates the entries of a dialog's filter with ";;".
    EXPECT_EQ(answers.requests().at(1).filter, QStringLiteral("(*.jpg);;(*.thz)"));
}

TEST_F(AnalysePageFrameTest, TheChartPanelIsMadeInItsPlaceWhenFirstNeededWithWhatWasSent)
{
    ImageAnalysePage& page = this->page();
    EXPECT_EQ(child<ImageChart>("imageChart"), nullptr);
    QWidget* working = child<QWidget>("workingWidget");
    QLayout* row = working->parentWidget()->layout();
    // Taken before the panel exists, so the places checked later are relative: with the working
    // widget at 1, the chart has to be at 2 and the attribute panel has to have moved to 3.
    const int workingAt = row->indexOf(working);

    // The first report for the panel makes it, and the panel has the report.
    const QList<AnalysePointTemp> points = {{QPoint(3, 4), 21.5f}, {QPoint(5, 6), 30.25f}};
    // The panel is looked up right after this line without running the event loop, so the page has
    // to create it and hand it the points within the emit. A queued connection would fail here.
    emit page.singleWidget()->sglSetTempArray(points);
    auto* chart = child<ImageChart>("imageChart");
    ASSERT_NE(chart, nullptr);
    EXPECT_EQ(chart, page.chart());
    // Must stop the test on a wrong size, as at(1) below needs two entries.
    ASSERT_EQ(chart->pointTemperatures().size(), 2);
    EXPECT_EQ(chart->pointTemperatures().at(1).point, QPoint(5, 6));
    EXPECT_FLOAT_EQ(chart->pointTemperatures().at(1).temperature, 30.25f);
    // Hidden, fixed 372 wide, between the picture and the attribute panel.
    EXPECT_TRUE(chart->isHidden());
    EXPECT_EQ(chart->minimumWidth(), 372);
    EXPECT_EQ(chart->maximumWidth(), 372);
    EXPECT_EQ(row->indexOf(chart), workingAt + 1);
    EXPECT_EQ(row->indexOf(child<QWidget>("imageAttribute")), workingAt + 2);

    // Shown by the page's chart buttons, it takes its width in the row.
    page.onUpdateImageChart(true, false, false);
    EXPECT_TRUE(chart->isVisible());
    EXPECT_EQ(chart->width(), 372);

    // Made once: idle building goes on to the grid's tiles.
    EXPECT_TRUE(page.buildNextPart());
    EXPECT_EQ(page.findChildren<ImageChart*>().size(), 1);
}

TEST_F(AnalysePageFrameTest, TheSidePanelsFoldIntoStripsAndComeBack)
{
    ImageAnalysePage& page = this->page();
    // The object names that make up one side: the button that folds the panel, the panel, the
    // narrow strip that takes its place, and the strip's button that brings the panel back.
    struct Side {
        const char* hideButton;
        const char* panel;
        const char* strip;
        const char* stripButton;
    };
    for (const Side& side : {Side{"btnLeftHide", "graphicsTool", "leftShowWidget", "btnLeftShow"},
                             Side{"btnRightHide", "imageAttribute", "rightShowWidget", "btnRightShow"}}) {
        QTest::mouseClick(child<QPushButton>(side.hideButton), Qt::LeftButton);
        EXPECT_TRUE(child<QWidget>(side.panel)->isHidden()) << side.panel;
        EXPECT_FALSE(child<QWidget>(side.strip)->isHidden()) << side.strip;
        // Depends on the click before it: the strip, and with it this button, is hidden until the
        // panel has been folded.
        QTest::mouseClick(child<QPushButton>(side.stripButton), Qt::LeftButton);
        EXPECT_FALSE(child<QWidget>(side.panel)->isHidden()) << side.panel;
        EXPECT_TRUE(child<QWidget>(side.strip)->isHidden()) << side.strip;
    }
    EXPECT_TRUE(page.isVisible());
}

TEST_F(AnalysePageFrameTest, ShowScaleReachesTheSingleWidgetAndEveryGridCellWhateverTheBinding)
{
    ImageAnalysePage& page = this->page();
    const QStringList uids = gridPictures(2, "20240102");
    auto* box = child<QComboBox>("boxShowScale");
    // Chooses a scale type in the box and expects it in the single widget and in every tile,
    // whichever of the two the page is showing. The index passed must differ from the current one,
    // because a combo box reports no change when it is set to the index it already has. The box
    // starts at 0, so 3 and then 7, the last of its eight entries, are both real changes.
    const auto expectEverywhere = [&](int index, const char* where) {
        box->setCurrentIndex(index);
        EXPECT_EQ(page.singleWidget()->infraredView()->temperScaleType(), index) << where;
        for (int cell = 0; cell < ImageAnalyseView::kTileCount; ++cell)
            EXPECT_EQ(page.gridView()->tile(cell)->infraredView()->temperScaleType(), index) << where << " " << cell;
        EXPECT_EQ(box->toolTip(), box->currentText()) << where;
    };
    expectEverywhere(3, "single");
    // Moves the page from the single picture to the grid, so the second round starts from the
    // other binding.
    page.onImageBatchAnalysisWithId(uids);
    expectEverywhere(7, "grid");
}

TEST_F(AnalysePageFrameTest, SavingGoesThroughTheMenuToTheBoundTarget)
{
    ImageAnalysePage& page = this->page();
    // A spy counts only what is emitted after it is made, so both stand before the first trigger.
    QSignalSpy saves(&page, &ImageAnalysePage::sglSavePic);
    QSignalSpy savesAs(&page, &ImageAnalysePage::sglSaveAsPic);
    // Triggers the action itself, not the save button, which is disabled until a picture is open.
    // The page's signal is expected even with no picture bound.
    page.saveMenu()->actions().at(0)->trigger();
    EXPECT_EQ(saves.count(), 1);
    FileDialogAnswers answers;
    answers.cancel();
    // Binds a picture to the single widget first, so that the save-as has a target that asks for a
    // file name. The chooser's answer is already queued by then.
    page.onImageSingleAnalysisWithId(gridPicture("IRI_20240103_100000.jpg"), false);
    page.saveMenu()->actions().at(1)->trigger();
    EXPECT_EQ(savesAs.count(), 1);
    ASSERT_EQ(answers.requests().size(), 1) << "the single widget's save-as asked for a name";
    EXPECT_EQ(answers.requests().at(0).kind, FileDialogKind::SaveFile);
}

TEST_F(AnalysePageFrameTest, ALanguageChangeResolvesEveryTextAgain)
{
    ImageAnalysePage& page = this->page();
    auto* box = child<QComboBox>("boxShowScale");
    // Moved off the starting entry before the language changes, so the checks below can tell a
    // kept selection from one that fell back to 0 when the items were given new texts.
    box->setCurrentIndex(5);
    MarkingTranslator language;
    // Emitted by hand once the marking translator is in place; the page resolves its keys again in
    // answer to this signal. Each text that follows must then be the marked form of its key, and
    // one still in the old language fails.
    emit Translator::instance().sglLanguageChanged();
    const auto marked = [](const char* key) { return MarkingTranslator::marked(QString::fromLatin1(key)); };
    EXPECT_EQ(page.saveMenu()->actions().at(0)->text(), marked("IMAGE_ANALYSE_IMAGE_SAVE"));
    EXPECT_EQ(page.saveMenu()->actions().at(1)->toolTip(), marked("IMAGE_ANALYSE_IMAGE_SAVEAS"));
    // make_pair turns the literals into const char*, so all entries have one type whatever their
    // length, which the braced list needs.
    for (const auto& text : {std::make_pair("btnImageInput", "IMAGE_ANALYSE_IMAGE_INPUT"),
                             std::make_pair("btnExportData", "IMAGE_ANALYSE_EXPORT_DATA"),
                             std::make_pair("btnSmartAnalyse", "FILE_MANAGER_SMART_ANALYSE"),
                             std::make_pair("btnExportReport", "IMAGE_ANALYSE_EXPORT_REPORT")}) {
        EXPECT_EQ(child<QPushButton>(text.first)->text(), marked(text.second)) << text.first;
        EXPECT_EQ(child<QPushButton>(text.first)->toolTip(), marked(text.second)) << text.first;
    }
    for (const auto& tip : {std::make_pair("btnFakeColor", "IMAGE_ANALYSE_DEFINE_TYPE"),
                            std::make_pair("btnThreeDimen", "IMAGE_ANALYSE_THREED_MODE"),
                            std::make_pair("btnIsothermSet", "IMAGE_ANALYSE_TEMPER_LINE")}) {
        EXPECT_EQ(child<QPushButton>(tip.first)->toolTip(), marked(tip.second)) << tip.first;
        // These buttons show no text, so the translated name has to reach the user through the
        // tip, and assistive tools through the accessible name.
        EXPECT_TRUE(child<QPushButton>(tip.first)->text().isEmpty()) << tip.first;
        EXPECT_EQ(child<QPushButton>(tip.first)->accessibleName(), marked(tip.second)) << tip.first;
    }
    EXPECT_EQ(box->currentIndex(), 5);
    EXPECT_EQ(box->itemText(5), marked("IMAGE_ANALYSE_SHOW_AVERAGE"));
    // The tip repeats the selected entry, so it has to be renewed along with the items although
    // the index did not change.
    EXPECT_EQ(box->toolTip(), marked("IMAGE_ANALYSE_SHOW_AVERAGE"));
    EXPECT_EQ(child<QPushButton>("btnCustomRuler")->toolTip(), marked("PUBLIC_MODULE_APP_AUTO"));
    // The marked text may be too long for the button's 60 pixels. Either the whole text or one
    // ending in the ellipsis character U+2026 is accepted, while the tip above must hold it in
    // full.
    EXPECT_TRUE(child<QPushButton>("btnCustomRuler")->text().endsWith(QChar(0x2026)) ||
                child<QPushButton>("btnCustomRuler")->text() == marked("PUBLIC_MODULE_APP_AUTO"))
        << "elided to the button's width";
    EXPECT_EQ(child<QLabel>("labelColon")->text(), ":");
    EXPECT_EQ(child<QComboBox>("boxFakeColor")->itemText(2), marked("IMAGE_ANALYSE_IRON_RED"));
}

// In the smallest window (1280 pixels wide, of which the page gets 1276) of an edition that shows
// every button (3), each button of the tool bar shows its whole text, no two alike, its lists each of
// their items, and the range button its word, in every language.
TEST_F(AnalysePageFrameTest, EveryToolBarTextReadsWholeInTheSmallestWindowInEveryLanguage)
{
    const ProgramLookInEnglish look;
    ConfigInfo::setVersionTypeForTesting(3);
    for (const char* language : calorix::apptest::kEveryLanguage) {
        // Loaded before the page is built, so the constructor already takes its texts from this
        // language.
        Translator::instance().loadLanguage(QLatin1String(language));
        ImageAnalysePage page;
        page.resize(1276, 680);
        page.show();
        // Lets the pending layout and paint events run, so the widths measured below are those of
        // the shown page.
        QCoreApplication::processEvents();
        calorix::apptest::expectToolBarTextsWhole(*page.findChild<QWidget*>(QStringLiteral("functionalArea")),
                                                  language);
        const auto* range = page.findChild<QPushButton*>(QStringLiteral("btnCustomRuler"));
        // An elided text is stored in the button itself, so comparing with the full translation
        // reveals it. The width check after it covers the other case, a full text that is wider
        // than the room inside the button and would be cut when painted.
        EXPECT_EQ(range->text(), translateKey("PUBLIC_MODULE_APP_AUTO")) << language << " range button elided";
        EXPECT_LE(range->fontMetrics().horizontalAdvance(range->text()), calorix::apptest::textRoom(*range))
            << language << " range button cut";
    }
    // The edition is not tied to a page and would outlast this test, so it is set to 0 again for
    // those that follow.
    ConfigInfo::setVersionTypeForTesting(0);
}

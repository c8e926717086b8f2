/*
 * Checks how the analysis widget creates, measures, selects, copies and pastes measuring objects.
 * An object lives in up to three places: the widget's map by id, the picture's own map, and the
 * canvas as an item with the same id, and the tests compare these for agreement. Kinds on the
 * canvas and types in the stored record are numbered differently, so the two must not be mixed.
 * Selecting an object is followed by settle() before it is copied. Grids with known sizes,
 * positions and temperatures make the expected numbers exact.
 */
#include "AnalyseToolsTestSupport.h"
#include "ImageAnalyseTestSupport.h"

#include "Common/PictureModel/InfraredImage.h"
#include "Common/UnitFormat.h"
#include "UI/Common/Canvas/GraphicsItem.h"
#include "UI/Common/Canvas/GraphicsScene.h"
#include "UI/Common/Canvas/GraphicsView.h"
#include "UI/ImageAnalyse/ImageAnalyseClipboard.h"
#include "UI/ImageAnalyse/ImageAnalyseObjects.h"
#include "UI/ImageAnalyse/ImageAnalyseView.h"
#include "UI/ImageAnalyse/ImageAnalyseWidget.h"
#include "calorix/testsupport/DialogAnswerer.h"

#include <QApplication>
#include <QJsonObject>
#include <QKeySequence>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using analysetoolstest::AnalyseToolsTest;
using analysetoolstest::idOf;
using analysewidgettest::GridSetup;
using analysewidgettest::SignalRecorder;
using calorix::testsupport::DialogAnswerer;

namespace analyseobjectstest {

// Returns what is drawn, which can be fewer objects than the widget's map holds: unknown types and
// objects beyond the limit get no item.
QList<GraphicsItem*> itemsOf(const ImageAnalyseWidget& widget)
{
    return widget.infraredView()->graphicsScene()->graphicsItems();
}

// Names in the map, in id order.
QStringList namesOf(const ImageAnalyseWidget& widget)
{
    QStringList names;
    for (const Analyser_T& record : widget.analysers())
        names.append(record.name);
    return names;
}

// A 640 x 480 picture (the paste rule needs the camera's size) with R1 and R3.
GridSetup pastePicture()
{
    // R2 is left out so that the first free name lies between two taken ones. P1 sits at x 631,
    // where a shift of 10 would give 641, outside the 640 columns.
    GridSetup setup;
    setup.width = 640;
    setup.height = 480;
    setup.analysers = {analysewidgettest::gridObject("R1", 2, {QPoint(300, 200), QPoint(340, 230)}),
                       analysewidgettest::gridObject("R3", 2, {QPoint(10, 10), QPoint(40, 40)}),
                       analysewidgettest::gridObject("P1", 1, {QPoint(631, 100)})};
    return setup;
}

} // namespace analyseobjectstest

using analyseobjectstest::itemsOf;
using analyseobjectstest::namesOf;

class AnalyseWidgetObjectsTest : public AnalyseToolsTest {};

TEST_F(AnalyseWidgetObjectsTest, NewObjectsTakeTheirStoredKindTheLabelSettingAndLeaveTheParametersToThePicture)
{
    // The value 2 is expected back as labelPosition in each record created below.
    calorix::apptest::DisplaySettings::setValue("analyzeobj_curous_pos_default", 2);
    ImageAnalyseWidget widget;
    openGrid(widget, "IRI_20240830_000000.jpg", GridSetup());
    InfraredImage* picture = widget.picture();

    // kind is the canvas's number for a shape, storedType the number written to the record.
    struct Case {
        int kind;
        int storedType;
    };
    // The mapping cannot be reversed: kinds 4 and 8 are both stored as 2, and a stored 2 is drawn
    // as kind 4. Kind 9 has no stored type of its own and becomes 0.
    const Case cases[] = {{1, 1}, {2, 4}, {3, 6}, {4, 2}, {5, 3}, {6, 5}, {7, 7}, {8, 2}, {9, 0}};
    qint64 id = 500;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // Reset for each kind, so that the check at the end of the loop proves this creation
        // marked the picture as changed.
        widget.setModified(false);
        // Ids run from 501 to 509, so after the loop id still names the object N9, which the last
        // part of the test reuses.
        widget.onGraphicsItemCreated(++id, c.kind, QStringLiteral("N") + QString::number(c.kind),
                                     {QPoint(2, 2), QPoint(9, 9)});
        const Analyser_T record = widget.analysers().value(id);
        EXPECT_EQ(record.analyserType, c.storedType);
        EXPECT_EQ(record.labelPosition, 2);
        // 0: the picture's values, whatever they become.
        EXPECT_EQ(record.emissivityPercent, 0);
        EXPECT_EQ(record.emissivityType, 0);
        EXPECT_EQ(record.distanceDecimetres, 0);
        EXPECT_EQ(record.humidityPercent, 0);
        EXPECT_EQ(record.reflectedTenths, 0);
        EXPECT_EQ(picture->getAnalysers().value(id).analyserType, c.storedType) << "the picture has the map";
        EXPECT_TRUE(widget.isModified());
    }

    // An id the map knows only gets the new points.
    widget.onGraphicsItemCreated(id, 1, QStringLiteral("other"), {QPoint(5, 6)});
    EXPECT_EQ(widget.analysers().value(id).name, QStringLiteral("N9"));
    EXPECT_EQ(widget.analysers().value(id).points, (QList<QPoint>{QPoint(5, 6)}));
}

// A new record stores zeros for its parameters, and withPictureParameters() fills them in. This
// test shows which set it takes: the primary one in state 1, the secondary one in state 2.
TEST_F(AnalyseWidgetObjectsTest, NewObjectsMeasureWithTheSecondaryParametersWhenTheyDiffer)
{
    ImageAnalyseWidget widget;
    openGrid(widget, "IRI_20240830_000010.jpg", GridSetup());
    // Taken from a first picture with the default setup; the first case copies these values into
    // its secondary set to make the two equal.
    const IMAGE_MEASURE_PARAM primary = widget.picture()->getMeasureParam();
    auto secondaryJson = [](int emissivity, int type, int distance, int humidity, int reflected) {
        return QJsonObject{{"emiss", emissivity},
                           {"emiss_type", type},
                           {"distance", distance},
                           {"humidity", humidity},
                           {"reflect_temp", reflected}};
    };
    struct Case {
        const char* what;
        QJsonObject secondary;
        int state;
        Analyser_T expected;
    };
    // Expected in state 1. The type must be the primary one, although the secondary JSON carries
    // 9.
    Analyser_T own;
    own.emissivityPercent = primary.emissivityPercent;
    own.emissivityType = primary.emissivityType;
    own.distanceDecimetres = primary.distanceDecimetres;
    own.reflectedTenths = primary.reflectedTenths;
    // Expected in state 2, where each compared field comes from the secondary JSON: 80, 7, 55 and
    // 310.
    Analyser_T replaced;
    replaced.emissivityPercent = 80;
    replaced.emissivityType = 7;
    replaced.distanceDecimetres = 55;
    replaced.reflectedTenths = 310;
    // The first case differs from the primary set in the emissivity type alone and still yields
    // state 1, so the type does not count as a difference.
    const Case cases[] = {
        {"state 1: the same values",
         secondaryJson(primary.emissivityPercent, 9, primary.distanceDecimetres, primary.humidityPercent,
                       primary.reflectedTenths),
         1, own},
        {"state 2: other values", secondaryJson(80, 7, 55, 40, 310), 2, replaced},
    };
    int file = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GridSetup setup;
        setup.secondary = c.secondary;
        widget.setModified(false);
        // The counter gives each case its own file, ending in 000020 and 000021.
        openGrid(widget, "IRI_20240830_00002" + std::to_string(file++) + ".jpg", setup);
        InfraredImage* picture = widget.picture();
        // Checked first, because the expected values below make sense only for this state.
        ASSERT_EQ(picture->getImageParameters().secondary.state, c.state);
        widget.onGraphicsItemCreated(700, 4, QStringLiteral("R1"), {QPoint(2, 2), QPoint(9, 9)});
        const Analyser_T measuredWith = picture->withPictureParameters(widget.analysers().value(700));
        EXPECT_EQ(measuredWith.emissivityPercent, c.expected.emissivityPercent);
        EXPECT_EQ(measuredWith.emissivityType, c.expected.emissivityType);
        EXPECT_EQ(measuredWith.distanceDecimetres, c.expected.distanceDecimetres);
        EXPECT_EQ(measuredWith.reflectedTenths, c.expected.reflectedTenths);
        // It measures as the picture's working temperatures do.
        widget.onGraphicsItemCreated(701, 1, QStringLiteral("P1"), {QPoint(5, 5)});
        // Temperatures are indexed row by row, so the point (5, 5) is element 5 + 5 * width. The
        // object must agree with the picture's own reading there, in tenths.
        EXPECT_EQ(widget.analysers().value(701).maxTenths,
                  temperatureToTenths(picture->getPointTemperature(5 + 5 * picture->getWidth())));
    }
}

// The value is rounded to one decimal and then turned into tenths: 25.36 becomes 25.4 and is
// stored as 254, where cutting alone would give 253. Just below zero, -0.04 rounds to 0.
TEST_F(AnalyseWidgetObjectsTest, TemperaturesAreStoredInTenthsRoundedThenCut)
{
    GridSetup setup;
    // With a single row, the x of a point is also its index in the list of temperatures.
    setup.width = 4;
    setup.height = 1;
    setup.temperatures = {25.36f, -0.04f, 30.25f, 20.0f};
    setup.analysers = {analysewidgettest::gridObject("P1", 1, {QPoint(0, 0)}),
                       analysewidgettest::gridObject("P2", 1, {QPoint(1, 0)})};
    ImageAnalyseWidget widget;
    openGrid(widget, "IRI_20240830_000001.jpg", setup);
    EXPECT_EQ(widget.analysers().value(idOf(widget, "P1")).maxTenths, 254);
    EXPECT_EQ(widget.analysers().value(idOf(widget, "P2")).maxTenths, 0);
    // A point covers one value, so its average equals its maximum; reading it from the picture
    // also shows that the measured record was handed over.
    EXPECT_EQ(widget.picture()->getAnalysers().value(idOf(widget, "P1")).avgTenths, 254);
}

TEST_F(AnalyseWidgetObjectsTest, StoredObjectsComeBackUpToTheLimitAndAllAreKept)
{
    GridSetup setup;
    // The records add up to 35: one box, two with types that cannot be drawn (0 and 9) and 32
    // points. Of the 33 drawable ones 30 get an item, but the map and the picture keep all 35, so
    // the surplus is not lost.
    setup.analysers.append(analysewidgettest::gridObject("R1", 2, {QPoint(1, 1), QPoint(8, 8)}));
    setup.analysers.append(analysewidgettest::gridObject("X1", 0, {QPoint(3, 3)}));
    setup.analysers.append(analysewidgettest::gridObject("X2", 9, {QPoint(3, 3)}));
    for (int i = 0; i < 32; ++i)
        setup.analysers.append(
            analysewidgettest::gridObject(QStringLiteral("P%1").arg(i + 1), 1, {QPoint(10 + i, 20)}));
    ImageAnalyseWidget widget;
    DialogAnswerer answerer; // a warning while opening would take this and fail below
    answerer.pressEscape();
    openGrid(widget, "IRI_20240830_000002.jpg", setup);

    EXPECT_TRUE(answerer.seen().isEmpty()) << "opening warns about nothing";
    EXPECT_EQ(widget.analysers().size(), 35);
    EXPECT_EQ(widget.picture()->getAnalysers().size(), 35);
    const QList<GraphicsItem*> items = itemsOf(widget);
    EXPECT_EQ(items.size(), 30);
    for (GraphicsItem* item : items) {
        // The item's id is the key into the map, which is how a drawn object is matched with its
        // record.
        const Analyser_T record = widget.analysers().value(item->getId());
        EXPECT_NE(record.analyserType, 0);
        EXPECT_LT(record.analyserType, 8);
        if (record.name == QStringLiteral("R1")) {
            EXPECT_EQ(item->type(), 4) << "a stored three-phase box is a rectangle";
        }
    }
}

// Three flags go out with sglUpdateImageChart. The first is true for a line or a box, the second
// for a line alone, and the third as long as the picture has an object, selected or not.
TEST_F(AnalyseWidgetObjectsTest, TheSelectionSetsTheChartFlags)
{
    GridSetup setup;
    setup.analysers = {analysewidgettest::gridObject("P1", 1, {QPoint(30, 20)}),
                       analysewidgettest::gridObject("L1", 4, {QPoint(10, 30), QPoint(50, 30)}),
                       analysewidgettest::gridObject("R1", 2, {QPoint(10, 10), QPoint(20, 15)})};
    ImageAnalyseWidget widget;
    openGrid(widget, "IRI_20240830_000003.jpg", setup);

    struct Case {
        const char* object;
        QVariantList flags;
    };
    const Case cases[] = {
        {"P1", {false, false, true}},
        {"L1", {true, true, true}},
        {"R1", {true, false, true}},
        {nullptr, {false, false, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.object ? c.object : "none");
        // Each case starts from no selection, so that selecting the object is a real change and
        // sends the signal.
        widget.infraredView()->unselectAllItems();
        analysetoolstest::settle(widget);
        // Created after the unselecting has settled, so the first recorded signal belongs to this
        // case.
        SignalRecorder recorder(&widget);
        // With nothing to select no change would be reported, so the null case calls the slot
        // directly.
        if (c.object != nullptr)
            analysetoolstest::selectObject(widget, idOf(widget, QString::fromLatin1(c.object)));
        else
            widget.onSelectedAnalyserChanged();
        EXPECT_EQ(recorder.named("sglUpdateImageChart").first().arguments, c.flags);
        analysetoolstest::settle(widget);
    }

    // Removing every object turns all three off.
    for (const qint64 id : widget.analysers().keys())
        widget.onGraphicsItemRemoved(id);
    // A fresh recorder, so that signals sent while the objects were being removed are not taken
    // for the answer.
    SignalRecorder recorder(&widget);
    widget.onSelectedAnalyserChanged();
    EXPECT_EQ(recorder.named("sglUpdateImageChart").first().arguments, (QVariantList{false, false, false}));
}

TEST_F(AnalyseWidgetObjectsTest, APastedCopyTakesTheFirstFreeNameAndMovesWhenItFits)
{
    ImageAnalyseWidget widget;
    openGrid(widget, "IRI_20240830_000004.jpg", analyseobjectstest::pastePicture());

    analysetoolstest::selectObject(widget, idOf(widget, "R1"));
    analysetoolstest::settle(widget);
    widget.onCopyAnalyser();
    widget.setModified(false);
    widget.onPasteAnalyser();
    analysetoolstest::settle(widget);
    const qint64 r2 = idOf(widget, "R2");
    // idOf() gives 0 for a name it does not find, so this tells whether the paste produced an R2
    // at all.
    ASSERT_NE(r2, 0);
    // Both corners move by 10 in x and y: (300, 200) becomes (310, 210), so the size stays the
    // same.
    EXPECT_EQ(widget.analysers().value(r2).points, (QList<QPoint>{QPoint(310, 210), QPoint(350, 240)}));
    EXPECT_NE(widget.analysers().value(r2).maxTenths, 0) << "measured";
    EXPECT_TRUE(widget.picture()->getAnalysers().contains(r2));
    EXPECT_TRUE(widget.isModified());

    // A point near the right edge stays where it is; its copy is P2.
    analysetoolstest::selectObject(widget, idOf(widget, "P1"));
    analysetoolstest::settle(widget);
    widget.onCopyAnalyser();
    widget.onPasteAnalyser();
    analysetoolstest::settle(widget);
    // The shift is dropped as a whole when it does not fit: y stays 100 too, although 110 would
    // still be inside the picture.
    EXPECT_EQ(widget.analysers().value(idOf(widget, "P2")).points, (QList<QPoint>{QPoint(631, 100)}));

    // The copy survives opening another picture; a copy without a selection empties it.
    widget.setModified(false);
    openGrid(widget, "IRI_20240830_000005.jpg", analyseobjectstest::pastePicture());
    widget.onPasteAnalyser();
    analysetoolstest::settle(widget);
    // The newly opened picture has just P1, so a P2 here can only come from the copy made in the
    // previous picture.
    EXPECT_NE(idOf(widget, "P2"), 0);
    const int before = widget.analysers().size();
    // Copying with nothing selected clears what was copied before, and the paste after it adds
    // nothing.
    widget.infraredView()->unselectAllItems();
    widget.onCopyAnalyser();
    widget.onPasteAnalyser();
    EXPECT_EQ(widget.analysers().size(), before);
}

// Copying is still possible in a full picture; the refusal comes at the paste. It shows one
// message, resets the drawing tool once and leaves the map, the picture and the modified flag as
// they were.
TEST_F(AnalyseWidgetObjectsTest, APasteAtTheLimitIsRefusedAndStoresNothing)
{
    const GridSetup setup = analysetoolstest::fullPicture();
    ImageAnalyseWidget widget;
    openGrid(widget, "IRI_20240830_000006.jpg", setup);
    analysetoolstest::selectObject(widget, idOf(widget, "P1"));
    analysetoolstest::settle(widget);
    widget.onCopyAnalyser();
    // Cleared after the copy, so the final check speaks for the paste alone.
    widget.setModified(false);
    QSignalSpy reset(&widget, &ImageAnalyseWidget::sglResetGraphicsTool);
    DialogAnswerer answerer;
    answerer.clickButton(QStringLiteral("btnCWBConfirm"));
    widget.onPasteAnalyser();
    ASSERT_EQ(answerer.seen().size(), 1);
    // No language is loaded here, so the box shows the key itself.
    EXPECT_EQ(answerer.seen().first().text(QStringLiteral("labelCWBText")),
              QStringLiteral("VIDEO_ANALYSE_OBJECT_FULL"));
    EXPECT_EQ(reset.count(), 1);
    EXPECT_EQ(widget.analysers().size(), 30);
    // A refused object must not slip into the map under id 0, which the tests treat as no object.
    EXPECT_FALSE(widget.analysers().contains(0));
    EXPECT_EQ(widget.picture()->getAnalysers().size(), 30);
    EXPECT_FALSE(widget.isModified());
}

TEST_F(AnalyseWidgetObjectsTest, TheKeysCopyAndPasteOnlyInTheTileWhoseCanvasHasFocus)
{
    QStringList uids;
    // One picture for each tile, all with the same objects, so that a key acting in the wrong tile
    // would change that tile's count.
    for (int i = 0; i < ImageAnalyseView::kTileCount; ++i) {
        const QString path = analysewidgettest::writeGrid(m_dir, "IRI_20240831_00000" + std::to_string(i) + ".jpg",
                                                          analyseobjectstest::pastePicture());
        uids.append(analysewidgettest::registeredPicture(path)->getImageId());
    }
    QWidget window;
    // Layout, edit and view are children of the window on the stack, which deletes them when the
    // test ends.
    auto* layout = new QVBoxLayout(&window);
    // Stands for a panel outside the tiles: a place that can hold the focus and handles the copy
    // and paste keys itself.
    auto* panelEdit = new QLineEdit(&window);
    auto* view = new ImageAnalyseView(&window);
    layout->addWidget(panelEdit);
    layout->addWidget(view);
    window.resize(1400, 900);
    window.show();
    ASSERT_TRUE(view->batchAnalysisWithIds(uids));
    // The busy boxes of opening and of the charts take the activation: it comes back before a key.
    auto focusOn = [&window](QWidget* target) {
        QApplication::setActiveWindow(&window);
        target->setFocus();
        return target->hasFocus();
    };
    ImageAnalyseWidget* tile = view->tile(0);
    analysetoolstest::settle(*tile);
    // No warning may show (each would take an answer and fail the test below).
    DialogAnswerer answerer;
    // The busy box is left out, since it may show during normal work; another dialog would be
    // closed and recorded, and the last check would then fail.
    answerer.ignore(QStringLiteral("CustomLoadBox")).pressEscape();
    const int before = tile->analysers().size();
    // Counts for tiles 1 and up, so tile k is found at index k - 1.
    QList<int> others;
    for (int k = 1; k < ImageAnalyseView::kTileCount; ++k)
        others.append(view->tile(k)->analysers().size());

    // A platform may bind several key sequences to copy and to paste. Each pairing is tried, and
    // each round must leave the tile as it found it.
    for (const QKeySequence& copyKey : QKeySequence::keyBindings(QKeySequence::Copy)) {
        for (const QKeySequence& pasteKey : QKeySequence::keyBindings(QKeySequence::Paste)) {
            SCOPED_TRACE(copyKey.toString().toStdString() + " " + pasteKey.toString().toStdString());
            // Keys typed in a panel outside the tiles copy text, never objects.
            tile->infraredView()->unselectAllItems();
            tile->onCopyAnalyser(); // empties the copy
            // R1 is selected on purpose: if the keys typed in the edit reached the tile, there
            // would be something to copy and the count would grow.
            analysetoolstest::selectObject(*tile, idOf(*tile, "R1"));
            analysetoolstest::settle(*tile);
            ASSERT_TRUE(focusOn(panelEdit));
            QTest::keySequence(panelEdit, copyKey);
            QTest::keySequence(panelEdit, pasteKey);
            EXPECT_EQ(tile->analysers().size(), before);

            // The tile's canvas has focus: copy and paste act there, and only there.
            ASSERT_TRUE(focusOn(tile->infraredView()));
            // Paste follows copy without touching the selection; the copy is named R2 because R1
            // and R3 are taken.
            QTest::keySequence(tile->infraredView(), copyKey);
            QTest::keySequence(tile->infraredView(), pasteKey);
            analysetoolstest::settle(*tile);
            EXPECT_EQ(tile->analysers().size(), before + 1);
            EXPECT_NE(idOf(*tile, "R2"), 0);
            for (int k = 1; k < ImageAnalyseView::kTileCount; ++k)
                EXPECT_EQ(view->tile(k)->analysers().size(), others.at(k - 1)) << k;
            // Back to the stored objects for the next keys.
            analysetoolstest::selectObject(*tile, idOf(*tile, "R2"));
            analysetoolstest::settle(*tile);
            // Removes the pasted R2 from the canvas and, through it, from the map. Left in place,
            // it would throw off the count and take the name the next pairing expects.
            tile->infraredView()->graphicsScene()->removeSelectedItem();
            analysetoolstest::settle(*tile);
            // Stops the test at once, because later rounds compare with this same starting count.
            ASSERT_EQ(tile->analysers().size(), before);
        }
    }
    EXPECT_TRUE(answerer.seen().isEmpty());
}

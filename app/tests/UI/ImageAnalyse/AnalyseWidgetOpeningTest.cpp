/*
 * Opens pictures in real ImageAnalyseWidget objects and checks what the page is told and shown. A
 * typical test writes a picture into the fixture's folder, attaches a SignalRecorder, calls one of
 * the open methods, and compares the recorded signals, in order, with one shared sequence before
 * looking at single arguments and widget state. Modal boxes and file dialogs are answered from
 * queues, which have to be filled before the call that raises them because that call blocks until
 * it is answered. The failure tests pin down which openings close the shown picture and which
 * leave it alone. The last part swaps the low-level file read for a hook to prove that the parsed
 * bytes come from one read.
 */
#include "AnalyseWidgetTestSupport.h"

#include "AppTestSupport.h"
#include "Common/PictureModel/ImageManagement.h"
#include "Common/PictureModel/InfraredImage.h"
#include "Common/PictureModel/PictureSnapshot.h"
#include "Common/PictureModel/StillFileGuard.h"
#include "StallingFileReads.h"
#include "UI/Common/Canvas/GraphicsScene.h"
#include "UI/Common/Canvas/GraphicsView.h"
#include "UI/Common/FileDialogs.h"
#include "UI/Common/PaletteFamilies.h"
#include "UI/ImageAnalyse/ImageAnalyseWidget.h"
#include "UI/ImageAnalyse/PictureSurface.h"

#include "calorix/testsupport/DialogAnswerer.h"

#include "OvFileAnalysis.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QMap>
#include <QMetaMethod>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <mutex>

#include <sys/stat.h>
#include <unistd.h>

using analysewidgettest::AnalyseWidgetTest;
using analysewidgettest::GridSetup;
using analysewidgettest::SignalRecorder;
using calorix::apptest::MarkingTranslator;
using calorix::testsupport::DialogAnswerer;

namespace {

// The exact order of one successful opening, compared as a whole list, so an extra, missing or
// moved signal fails the tests that use it. The first seven entries are the resets sent before the
// new picture is known to be good: the failed-opening test takes them with mid(0, 7), so a reset
// added or removed here needs that count changed too.
const QList<QByteArray> kOpeningSequence = {
    "sglUpdateImageChart",         "sglUpdateBtnHistogram",  "sglUpdateBtnDiagram",
    "sglUpdateBtnObjectData",      "sglClearImageInfo",      "sglResetGraphicsTool",
    "sglResetAnalyPage",           "sglUpdateImageInfo",     "sglUpdateMappingSliderRange",
    "sglUpdateMappingSliderValue", "sglCreatePaletteWidget", "sglUpdatePaletteColor",
    "sglSetIsoDoubleSlider",       "sglSetIsoAvgValue",      "sglSetAttributeWithIRImage",
    "sglSetImportantLevel",        "sglImageOpenSuccess",    "sglImagePos",
};

// The label is found by its object name anywhere below the widget, so renaming it breaks this
// helper. An empty text is what a widget without a picture is expected to give.
QString labelText(const ImageAnalyseWidget& widget)
{
    return widget.findChild<QLabel*>("labelImageInfo")->text();
}

} // namespace

// An empty subclass groups these tests under their own suite name; the temporary folder m_dir and
// storeCustomPalettes() come from the shared fixture.
class AnalyseWidgetOpeningTest : public AnalyseWidgetTest {};

TEST_F(AnalyseWidgetOpeningTest, WidgetDeclaresEverySignalAndSlotThePageBinds)
{
    // The signals the page hears and the slots its controls reach are the picture surface's; the
    // widget declares the rest.
    const QMetaObject& meta = ImageAnalyseWidget::staticMetaObject;
    // methodOffset() is the index of the first method a class declares itself, while methodCount()
    // includes the inherited ones. Counting from the surface's offset to the widget's count
    // therefore covers both classes and leaves out what QWidget and QObject declare.
    const QMetaObject& surface = PictureSurface::staticMetaObject;
    int signalCount = 0;
    int slotCount = 0;
    // A signal or slot with default arguments has one entry per callable form in the meta-object,
    // so giving a parameter a default also changes these totals.
    for (int i = surface.methodOffset(); i < meta.methodCount(); ++i) {
        const QMetaMethod method = meta.method(i);
        signalCount += method.methodType() == QMetaMethod::Signal ? 1 : 0;
        slotCount += method.methodType() == QMetaMethod::Slot ? 1 : 0;
    }
    EXPECT_EQ(signalCount, 52);
    EXPECT_EQ(slotCount, 59);
    EXPECT_EQ(meta.method(surface.methodOffset()).name(), "sglImageOpenSuccess");
    // moc lists a class's signals before its slots, so indexes 0 to 35 are the surface's 36
    // signals and 36 is its first slot. Of the 52 signals counted above, 16 are thus declared
    // below the surface. Reordering declarations in the headers moves these positions even when
    // the totals stay the same.
    EXPECT_EQ(meta.method(surface.methodOffset() + 35).name(), "sglImagePos");
    EXPECT_EQ(meta.method(surface.methodOffset() + 36).name(), "onSavePic");
    EXPECT_EQ(meta.method(meta.methodOffset()).name(), "sglWidgetClicked");
    EXPECT_EQ(meta.method(meta.methodCount() - 1).name(), "onPasteAnalyser");
}

TEST_F(AnalyseWidgetOpeningTest, GridPictureWithVisibleCompanionSendsEveryPanelSignalInOrder)
{
    GridSetup setup;
    setup.withVisible = true;
    setup.paletteIndex = 4;
    setup.manualMapping = true;
    // Stored in tenths of a degree: 400 and 210 have to come back as 40.0 and 21.0 in the slider
    // value signal.
    setup.mappingHighTenths = 400;
    setup.mappingLowTenths = 210;
    const QString path = analysewidgettest::writeGrid(m_dir, "IRI_20240501_101500.jpg", setup);
    ImageAnalyseWidget widget;
    analysewidgettest::showAtPageSize(widget);
    // Attached after the widget is shown, so the recording starts empty of whatever showing and
    // resizing may send and can be compared with the sequence as a whole.
    SignalRecorder recorder(&widget);

    widget.openImageByPath(path);

    // An assertion that stops the test: the lookups by name below make sense only once the
    // expected signals are known to be there.
    ASSERT_EQ(recorder.names(), kOpeningSequence);
    InfraredImage* picture = widget.picture();
    ASSERT_NE(picture, nullptr);
    EXPECT_TRUE(picture->isOpened());
    const IMAGE_MEASURE_TEMP_PARAM whole = picture->getMeasureTempParam();
    EXPECT_FLOAT_EQ(whole.minTemperature, 20.0f);

    EXPECT_EQ(recorder.only("sglUpdateImageChart"), (QVariantList{false, false, false}));
    EXPECT_EQ(recorder.only("sglUpdateImageInfo").at(0).toString(), path);
    EXPECT_EQ(labelText(widget), "IRI_20240501_101500.jpg");
    const QVariantList range = recorder.only("sglUpdateMappingSliderRange");
    EXPECT_FLOAT_EQ(range.at(0).toFloat(), whole.minTemperature);
    EXPECT_FLOAT_EQ(range.at(1).toFloat(), whole.maxTemperature);
    // Low comes first, then high, the reverse of the order in which the setup names them. The
    // range signal before it carries the limits of the whole frame, this one the stored manual
    // window inside them.
    const QVariantList value = recorder.only("sglUpdateMappingSliderValue");
    EXPECT_FLOAT_EQ(value.at(0).toFloat(), 21.0f);
    EXPECT_FLOAT_EQ(value.at(1).toFloat(), 40.0f);

    const QVariantList previews = recorder.only("sglCreatePaletteWidget");
    // The grid's palette family is 11, which has 26 palettes in the table tested further down;
    // index 4 is the one stored in the file. Family and index travel together because an index
    // means nothing without its family.
    EXPECT_EQ(previews.at(0).value<PaletteType>(), PaletteType(11));
    // The tiles come without previews: those are made when the chooser opens.
    EXPECT_TRUE(previews.at(1).value<QList<QImage>>().isEmpty());
    EXPECT_EQ(widget.palettePreviews(QSize(80, 60)).size(), 26);
    EXPECT_EQ(previews.at(2).toInt(), 4);
    EXPECT_EQ(recorder.only("sglUpdatePaletteColor"), (QVariantList{QVariant::fromValue(PaletteType(11)), 4}));

    const QVariantList isoSlider = recorder.only("sglSetIsoDoubleSlider");
    // The isotherm slider reaches a tenth of the frame's span past both ends. A frame from 20 to
    // 60 degrees has a span of 40 and a margin of 4, which gives a slider from 16 to 64.
    const float margin = (whole.maxTemperature - whole.minTemperature) * 0.1f;
    EXPECT_EQ(isoSlider.at(0).value<IMAGE_ISO_PARAM>(), picture->getIsoParam());
    EXPECT_FLOAT_EQ(isoSlider.at(1).toFloat(), whole.minTemperature - margin);
    EXPECT_FLOAT_EQ(isoSlider.at(2).toFloat(), whole.maxTemperature + margin);

    // The panel gets the file's front picture as read at opening: it never reads the file itself.
    const QVariantList attribute = recorder.only("sglSetAttributeWithIRImage");
    EXPECT_EQ(attribute.at(0).value<IMAGE_PARAMETERS>(), picture->getImageParameters());
    EXPECT_EQ(attribute.at(1).value<IMAGE_MEASURE_TEMP_PARAM>(), whole);
    // A front picture below a thumbnail's least side: the rendering stands for it.
    EXPECT_EQ(attribute.at(2).value<QImage>(), picture->getIrImage());
    // The companion's picture at its own size. It is a null image when the file has no visible
    // picture, which the next test checks.
    EXPECT_EQ(attribute.at(3).value<QImage>().size(), QSize(128, 96));
    EXPECT_EQ(attribute.at(4).toString(), path);
    EXPECT_EQ(recorder.only("sglSetImportantLevel"), (QVariantList{false}));
    // The second value tells whether the picture is already fused, the third whether it can be
    // fused, the fourth is the stored isotherm type. The tests below vary these three one at a
    // time.
    EXPECT_EQ(recorder.only("sglImageOpenSuccess"), (QVariantList{false, false, true, 0}));

    EXPECT_FALSE(widget.isModified());
    EXPECT_TRUE(widget.isPictureShown());
    // Infrared starts on the main canvas, yet the visible view already has its scene, so a later
    // click on the thumbnail has something to swap in.
    EXPECT_FALSE(widget.isVisibleOnMain());
    EXPECT_EQ(widget.stackPage(), ImageAnalyseWidget::InfraredPage);
    EXPECT_NE(widget.visibleView()->graphicsScene(), nullptr);
    EXPECT_EQ(widget.infraredView()->graphicsScene()->sceneRect().size(), QSizeF(64, 48));
}

TEST_F(AnalyseWidgetOpeningTest, WithoutVisiblePictureNothingCanBeFused)
{
    const QString path = analysewidgettest::writeGrid(m_dir, "IRI_20240501_101501.jpg");
    ImageAnalyseWidget widget;
    SignalRecorder recorder(&widget);
    widget.openImageByPath(path);

    EXPECT_EQ(recorder.names(), kOpeningSequence);
    EXPECT_TRUE(recorder.only("sglSetAttributeWithIRImage").at(3).value<QImage>().isNull());
    EXPECT_EQ(recorder.only("sglImageOpenSuccess").at(2).toBool(), false);
    // The flag is true here with no visible picture at all, so it does not by itself prove that
    // one is on the main canvas; the missing scene on the next line tells the two cases apart.
    EXPECT_TRUE(widget.isVisibleOnMain());
    EXPECT_EQ(widget.visibleView()->graphicsScene(), nullptr);

    // Cleared so that the check after the click sees the click alone. With nothing to swap, the
    // click has to stay silent and not send an empty thumbnail.
    recorder.clear();
    widget.onThumbnailClicked();
    EXPECT_TRUE(recorder.names().isEmpty());
}

TEST_F(AnalyseWidgetOpeningTest, FusedPicturesShowTheirWholeRangeAndCannotBeFusedAgain)
{
    // Type 0 is an unfused picture and keeps its stored window of 25.0 to 30.0 degrees. Types 2
    // and 9 are fused: the same stored window is ignored and the sliders span the whole frame.
    // Type 1 also counts as unfused, as the thumbnail test shows.
    for (int fusionType : {0, 2, 9}) {
        SCOPED_TRACE(fusionType);
        GridSetup setup;
        setup.fusionType = fusionType;
        setup.withVisible = true;
        setup.manualMapping = true;
        setup.mappingHighTenths = 300;
        setup.mappingLowTenths = 250;
        const QString path =
            analysewidgettest::writeGrid(m_dir, "IRI_20240501_10150" + std::to_string(fusionType) + ".jpg", setup);
        ImageAnalyseWidget widget;
        SignalRecorder recorder(&widget);
        widget.openImageByPath(path);

        const IMAGE_MEASURE_TEMP_PARAM whole = widget.picture()->getMeasureTempParam();
        const QVariantList value = recorder.only("sglUpdateMappingSliderValue");
        const bool isFixed = fusionType != 0;
        EXPECT_FLOAT_EQ(value.at(0).toFloat(), isFixed ? whole.minTemperature : 25.0f);
        EXPECT_FLOAT_EQ(value.at(1).toFloat(), isFixed ? whole.maxTemperature : 30.0f);
        // The companion exists in each round, so the third value turns false for types 2 and 9
        // because the picture is fused, not because a visible picture is lacking.
        EXPECT_EQ(recorder.only("sglImageOpenSuccess"), (QVariantList{false, isFixed, !isFixed, 0}));
    }
}

TEST_F(AnalyseWidgetOpeningTest, TheStoredIsothermIsPaintedBeforeThePictureIsShown)
{
    for (int isoType = 0; isoType <= 4; ++isoType) {
        SCOPED_TRACE(isoType);
        GridSetup setup;
        setup.isoType = isoType;
        // Limits of 50.0 and 30.0 degrees, so the pixel of 55.0 looked at below lies above the
        // upper one. A different pair could move it into another band and change which types paint
        // it red.
        setup.isoHighTenths = 500;
        setup.isoLowTenths = 300;
        const QString path =
            analysewidgettest::writeGrid(m_dir, "IRI_20240502_00000" + std::to_string(isoType) + ".jpg", setup);
        ImageAnalyseWidget widget;
        SignalRecorder recorder(&widget);
        widget.openImageByPath(path);

        InfraredImage* picture = widget.picture();
        EXPECT_EQ(recorder.only("sglImageOpenSuccess").at(3).toInt(), isoType);
        EXPECT_EQ(recorder.only("sglSetIsoDoubleSlider").at(0).value<IMAGE_ISO_PARAM>().isoType, isoType);
        const QVariantList averages = recorder.only("sglSetIsoAvgValue");
        // Compared without tolerance: the signal has to pass on the picture's own value, not
        // compute a second one that may round differently.
        EXPECT_EQ(averages.at(0).toFloat(), picture->getIsoAvgValue1());
        // Pixel (46, 11) holds 55.0 degrees, in the red band (shades of pure red) of types 1 and 4
        // only; the canvas shows the painted rendering.
        const QImage shown = widget.infraredView()->getImageWithItems();
        const QRgb pixel = shown.pixel(46, 11);
        EXPECT_EQ(qRed(pixel) > 0 && qGreen(pixel) == 0 && qBlue(pixel) == 0, isoType == 1 || isoType == 4);
        EXPECT_EQ(shown.pixel(46, 11), picture->getIrImage().pixel(46, 11));
    }
}

TEST_F(AnalyseWidgetOpeningTest, CustomPalettesFollowTheFamilysOwnPreviews)
{
    // Stored before the picture is opened; the test on tile sizes covers a palette that is added
    // while a picture is already open.
    storeCustomPalettes(2);
    const QString path = analysewidgettest::writeGrid(m_dir, "IRI_20240503_000000.jpg");
    ImageAnalyseWidget widget;
    widget.openImageByPath(path);

    // At the picture's own size a preview is the picture rendered through the palette.
    InfraredImage* picture = widget.picture();
    const QList<QImage> previews = widget.palettePreviews(QSize(picture->getWidth(), picture->getHeight()));
    // 26 palettes of the family and 2 custom ones. The custom previews take indexes 26 and 27,
    // after the family's 0 to 25, so an index below the family size still means the same palette
    // however many are stored.
    ASSERT_EQ(previews.size(), 28);
    // QImage's comparison also looks at the pixel format, so a rendering in another format would
    // differ from an equal-looking preview. Converting it leaves just the pixels to decide.
    const auto rendered = [](const QImage& image) { return image.convertToFormat(QImage::Format_ARGB32); };
    EXPECT_EQ(previews.at(3), rendered(picture->getIrImageWithPalette(3)));
    const QList<PaletteInfo> custom = LoadPaletteData::instance()->getCustomPalettes();
    EXPECT_EQ(previews.at(26), rendered(picture->getIrImageWithCustomPalette(custom.at(0))));
    EXPECT_EQ(previews.at(27), rendered(picture->getIrImageWithCustomPalette(custom.at(1))));
    // Without this, two identical custom palettes would let the two checks above pass with their
    // order swapped.
    EXPECT_NE(previews.at(26), previews.at(27));
}

TEST_F(AnalyseWidgetOpeningTest, PreviewsAtTileSizeSampleThePictureAndAreKeptUntilItsMappingChanges)
{
    const QString path = analysewidgettest::writeGrid(m_dir, "IRI_20240503_000001.jpg");
    ImageAnalyseWidget widget;
    EXPECT_TRUE(widget.palettePreviews(QSize(8, 6)).isEmpty()) << "no picture";
    widget.openImageByPath(path);
    InfraredImage* picture = widget.picture();
    const int width = picture->getWidth();
    const int height = picture->getHeight();

    // Every preview pixel is the full rendering's pixel under the sample's centre.
    const QSize tile(10, 7);
    const QList<QImage> previews = widget.palettePreviews(tile);
    ASSERT_EQ(previews.size(), 26);
    const QImage full = picture->getIrImageWithPalette(5);
    ASSERT_EQ(previews.at(5).size(), tile);
    for (int y = 0; y < tile.height(); ++y) {
        for (int x = 0; x < tile.width(); ++x) {
            // Integer form of (x + 0.5) * width / tile width. At width 64, x = 0 gives 64 / 20 = 3
            // and x = 9 gives 19 * 64 / 20 = 60; at height 48, y = 6 gives 13 * 48 / 14 = 44.
            // Multiplying before dividing keeps the fraction until the last step, and the result
            // stays below the picture's size.
            const int column = (2 * x + 1) * width / (2 * tile.width());
            const int row = (2 * y + 1) * height / (2 * tile.height());
            ASSERT_EQ(previews.at(5).pixel(x, y), full.pixel(column, row)) << x << "," << y;
        }
    }

    // Asked again with nothing changed: the same images, not made again.
    EXPECT_EQ(widget.palettePreviews(tile).at(5).cacheKey(), previews.at(5).cacheKey());
    // A new mapping changes the grey levels: made again, from the new rendering.
    const IMAGE_MEASURE_TEMP_PARAM whole = picture->getMeasureTempParam();
    // The lower half of the frame's range is spread over the whole palette, so the grey levels
    // move far enough for the pixels to differ.
    widget.onManualMapping(whole.minTemperature, (whole.minTemperature + whole.maxTemperature) / 2);
    const QList<QImage> remapped = widget.palettePreviews(tile);
    EXPECT_NE(remapped.at(5).cacheKey(), previews.at(5).cacheKey());
    // A new key shows just that the images were made again; this comparison shows that they were
    // made from the new mapping.
    EXPECT_NE(remapped.at(5), previews.at(5));
    // The tile's last pixel by the same centre rule: 2 * 9 + 1 = 19 over 2 * 10 = 20, and 2 * 6 +
    // 1 = 13 over 2 * 7 = 14.
    EXPECT_EQ(remapped.at(5).pixel(9, 6),
              picture->getIrImageWithPalette(5).pixel((19 * width) / 20, (13 * height) / 14));
    // So do another size and a new custom palette.
    EXPECT_EQ(widget.palettePreviews(QSize(4, 3)).at(0).size(), QSize(4, 3));
    // The picture, its mapping and the tile size are unchanged, so the stored palettes must count
    // towards what makes the kept previews stale: 26 + 1 = 27.
    storeCustomPalettes(1);
    EXPECT_EQ(widget.palettePreviews(QSize(4, 3)).size(), 27);
}

TEST_F(AnalyseWidgetOpeningTest, PaletteFamilySizesFollowTheTable)
{
    // Pairs of family and number of palettes. The values -1 and 15 lie just outside the run from 0
    // to 14 and still give 12, so a family number the table does not know yields a usable size and
    // not zero.
    const QList<QPair<int, int>> table = {{7, 1},  {3, 6},  {5, 6},  {6, 6},   {12, 6},  {13, 6},
                                          {4, 8},  {8, 8},  {9, 10}, {2, 12},  {10, 12}, {11, 26},
                                          {14, 7}, {0, 12}, {1, 12}, {-1, 12}, {15, 12}};
    for (const auto& row : table)
        EXPECT_EQ(paletteFamilySize(row.first), row.second) << row.first;
}

TEST_F(AnalyseWidgetOpeningTest, AFlatPictureHasAnIsothermRangeOfZeroWidth)
{
    GridSetup setup;
    // With the lowest and highest temperature equal, the span is 0 and so is the tenth of it added
    // at each end: both slider limits fall on 23.5. This is the case in which code that divides by
    // the slider's width would divide by zero.
    setup.flat = true;
    setup.minimum = 23.5f;
    const QString path = analysewidgettest::writeGrid(m_dir, "IRI_20240504_000000.jpg", setup);
    ImageAnalyseWidget widget;
    SignalRecorder recorder(&widget);
    widget.openImageByPath(path);

    const QVariantList slider = recorder.only("sglSetIsoDoubleSlider");
    EXPECT_FLOAT_EQ(slider.at(1).toFloat(), 23.5f);
    EXPECT_FLOAT_EQ(slider.at(2).toFloat(), 23.5f);
}

TEST_F(AnalyseWidgetOpeningTest, RadiometricJpegAndProtobufPicturesOpenAlike)
{
    const QString jpeg = analysewidgettest::writeRadiometricJpeg(m_dir, "IRI_20240505_000000.jpg");
    const QString protobuf = analysewidgettest::writeProtobuf(m_dir, "IRI_20240505_000001.jpg");
    for (const QString& path : {jpeg, protobuf}) {
        SCOPED_TRACE(path.toStdString());
        ImageAnalyseWidget widget;
        SignalRecorder recorder(&widget);
        widget.openImageByPath(path);

        EXPECT_EQ(recorder.names(), kOpeningSequence);
        ASSERT_TRUE(widget.isPictureOpen());
        InfraredImage* picture = widget.picture();
        const QVariantList previews = recorder.only("sglCreatePaletteWidget");
        // The number comes from the family each file names, not from a fixed 26, because the two
        // formats need not use the same palettes. It holds as long as no custom palettes are
        // stored, since those would be added to it.
        EXPECT_EQ(widget.palettePreviews(QSize(8, 6)).size(), paletteFamilySize(picture->getPaletteType()));
        EXPECT_EQ(previews.at(2).toInt(), picture->getPaletteIndex());
        // Neither kind carries a visible picture here.
        EXPECT_EQ(recorder.only("sglImageOpenSuccess").at(2).toBool(), false);
        EXPECT_EQ(widget.infraredView()->graphicsScene()->sceneRect().size(),
                  QSizeF(picture->getWidth(), picture->getHeight()));
    }
}

TEST_F(AnalyseWidgetOpeningTest, AFrontPictureNoReaderTakesGoesToThePanelRendered)
{
    const QString path = analysewidgettest::writeGrid(m_dir, "IRI_20240506_000000.jpg");
    const QByteArray file = calorix::apptest::readFile(path);
    // The same grid block and trailer behind a front that is no picture, and behind a JPEG that
    // breaks off after its header. The trailer's first word is where the block starts.
    qint32 frontSize = 0;
    // The trailer's first word lies 20 bytes before the end of the file. It is copied with memcpy
    // because that position need not be aligned for a 32-bit read. Since the block follows the
    // front picture directly, its start is also the front's length.
    std::memcpy(&frontSize, file.constData() + file.size() - 20, sizeof frontSize);
    // Runs to the end of the file, so it carries the trailer along with the grid.
    const QByteArray block = file.mid(frontSize);
    struct Case {
        const char* name;
        QByteArray front;
    };
    // The first front keeps the old length and the second halves it. The stored start then no
    // longer fits: with a front of 3000 bytes the block would begin at 1500 while the trailer
    // still said 3000.
    const Case cases[] = {
        {"IRI_20240506_000001.jpg", QByteArray(frontSize, 'x')},
        {"IRI_20240506_000002.jpg", file.left(frontSize / 2)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QByteArray bytes = c.front + block;
        // The trailer names where the block starts.
        const qint32 offset = qint32(c.front.size());
        // Written for both cases, so the measurement data stays reachable and the front picture is
        // the one thing broken. Otherwise the open itself would fail and the fallback would not be
        // reached.
        std::memcpy(bytes.data() + bytes.size() - 20, &offset, sizeof offset);
        const QString broken = QString::fromStdString(m_dir.writeFile(c.name, bytes.toStdString()));
        ImageAnalyseWidget widget;
        SignalRecorder recorder(&widget);
        widget.openImageByPath(broken);
        ASSERT_TRUE(widget.isPictureOpen());
        EXPECT_EQ(recorder.names(), kOpeningSequence);
        const QVariantList attribute = recorder.only("sglSetAttributeWithIRImage");
        // An undecodable front must not fail the open: the sequence is complete and the panel gets
        // the infrared rendering in place of the front picture.
        EXPECT_EQ(attribute.at(2).value<QImage>(), widget.picture()->getIrImage());
        EXPECT_EQ(attribute.at(4).toString(), broken);
    }
}

TEST_F(AnalyseWidgetOpeningTest, FailedOpeningsLeaveAnEmptyWidgetWithoutPicture)
{
    const QString good = analysewidgettest::writeGrid(m_dir, "IRI_20240507_000000.jpg");
    const QString unreadable =
        QString::fromStdString(m_dir.writeFile("IRI_20240507_000001.jpg", "not a picture, only some text"));
    const QString missing = QString::fromStdString(m_dir.filePath("IRI_20240507_000002.jpg"));
    // The expected texts are built from message keys through marked(), so these checks depend on
    // which message is shown and not on its wording in some language.
    MarkingTranslator language;
    struct Case {
        QString path;
        const char* warning;
        // The reason in the log.
        QString logged;
    };
    const Case cases[] = {{unreadable, "IMAGE_ANALYSE_OPEN_FAIL", QStringLiteral("not a JPEG file")},
                          {missing, "IMAGE_CANNOT_FIND_FILE", QStringLiteral("no such file")}};
    for (const Case& c : cases) {
        ImageAnalyseWidget widget;
        // A good picture is opened first in each round, so the test can tell a widget that was
        // emptied from one that was never filled.
        widget.openImageByPath(good);
        ASSERT_TRUE(widget.isPictureOpen());
        // Kept to be asked after the failed open, when the widget no longer refers to it. The
        // picture object therefore has to outlive the widget's use of it.
        InfraredImage* previous = widget.picture();
        SignalRecorder recorder(&widget);
        DialogAnswerer answerer;
        answerer.clickButton("btnCWBConfirm");
        calorix::apptest::MessageCapture messages;

        // This call resets the page before it reads, so even a missing file closes the shown
        // picture. openImageByPath() behaves differently: it warns about a missing file and leaves
        // the shown picture open, as a later test checks.
        widget.openImage(c.path);

        ASSERT_EQ(answerer.seen().size(), 1);
        EXPECT_EQ(answerer.seen().at(0).text("labelCWBText"), MarkingTranslator::marked(c.warning));
        EXPECT_EQ(widget.picture(), nullptr);
        EXPECT_FALSE(previous->isOpened());
        EXPECT_EQ(widget.infraredView()->graphicsScene(), nullptr);
        EXPECT_EQ(labelText(widget), "");
        // The previous picture is closed: the page is told so, after the opening's resets.
        EXPECT_EQ(recorder.names(), kOpeningSequence.mid(0, 7) + QList<QByteArray>{"sglCloseImage"});
        const QStringList refusals = messages.warnings().filter(QStringLiteral("picture refused:"));
        // Other warnings may be logged as well; exactly one has to be the refusal, and it has to
        // name both the file and the reason.
        ASSERT_EQ(refusals.size(), 1) << messages.warnings().join('\n').toStdString();
        EXPECT_TRUE(refusals.first().contains(c.path)) << refusals.first().toStdString();
        EXPECT_TRUE(refusals.first().contains(c.logged)) << refusals.first().toStdString();
    }
}

// A picture on a disk that stops answering: the window keeps answering (a busy box with Cancel
// shows), the open ends at the stall limit with the disk named as the cause, or at once at Cancel
// with nothing said, and the picture shown before stays open.
TEST_F(AnalyseWidgetOpeningTest, APictureOnADiskThatStopsAnsweringEndsAtTheStallLimitOrAtCancel)
{
    const QString shown = analysewidgettest::writeGrid(m_dir, "IRI_20240509_000000.jpg");
    const QString stalled = analysewidgettest::writeGrid(m_dir, "IRI_20240509_000001.jpg");
    MarkingTranslator language;
    ImageAnalyseWidget widget;
    widget.openImageByPath(shown);
    ASSERT_TRUE(widget.isPictureOpen());
    // Recording starts after the good opening and runs over both stalls, so the final check covers
    // the two of them together.
    SignalRecorder recorder(&widget);
    {
        calorix::apptest::StallingFileReads disk(calorix::apptest::StallingFileReads::StallClock::PassesTheLimit);
        DialogAnswerer answerer;
        // The busy box is left alone, so the wait ends through the clock and not through a click.
        // It is not among the dialogs seen: the one counted is the warning that follows.
        answerer.ignore("CustomLoadBox").clickButton("btnCWBConfirm");
        calorix::apptest::MessageCapture messages;
        widget.openImage(stalled);
        EXPECT_TRUE(disk.isBlocked());
        ASSERT_EQ(answerer.seen().size(), 1);
        EXPECT_EQ(answerer.seen().at(0).text("labelCWBText"), MarkingTranslator::marked("IMAGE_ANALYSE_OPEN_STALLED"));
        EXPECT_EQ(messages.warnings().filter(QStringLiteral("its disk did not answer")).size(), 1);
    }
    {
        // The stall clock stands still: Cancel ends the wait.
        calorix::apptest::StallingFileReads disk;
        DialogAnswerer answerer;
        // Here the busy box is the one dialog seen, which also proves that no warning follows a
        // cancelled wait.
        answerer.clickButton("btnCLBCancel");
        widget.openImage(stalled);
        EXPECT_TRUE(disk.isBlocked());
        ASSERT_EQ(answerer.seen().size(), 1);
        EXPECT_EQ(answerer.seen().at(0).dialogObjectName, QStringLiteral("CustomLoadBox"));
    }
    // A stall leaves the page untouched, unlike an unreadable file, so the resets must wait until
    // the read has delivered.
    EXPECT_TRUE(recorder.names().isEmpty()) << "nothing of the shown picture was reset";
    EXPECT_TRUE(widget.isPictureOpen());
    EXPECT_EQ(widget.picture()->getFilePath(), shown);
}

TEST_F(AnalyseWidgetOpeningTest, MissingFilesAreWarnedAndTheShownPictureStays)
{
    const QString shown = analysewidgettest::writeGrid(m_dir, "IRI_20240508_000000.jpg");
    const QString deleted = analysewidgettest::writeGrid(m_dir, "IRI_20240508_000001.jpg");
    // The id is taken while the file still exists, so it belongs to a registered picture whose
    // file has since gone. That is a different case from an id nobody knows.
    const QString deletedUid = analysewidgettest::registeredPicture(deleted)->getImageId();
    ASSERT_TRUE(QFile::remove(deleted));
    MarkingTranslator language;
    ImageAnalyseWidget widget;
    widget.openImageByPath(shown);
    SignalRecorder recorder(&widget);
    DialogAnswerer answerer;
    // Two answers for four calls: the id and the path of the deleted file each raise a warning,
    // while the empty id and the empty path return without a dialog.
    answerer.clickButton("btnCWBConfirm").clickButton("btnCWBConfirm");

    EXPECT_FALSE(widget.openImageById(deletedUid));
    widget.openImageByPath(deleted);
    EXPECT_FALSE(widget.openImageById(QString()));
    widget.openImageByPath(QString());

    ASSERT_EQ(answerer.seen().size(), 2);
    for (const auto& seen : answerer.seen())
        EXPECT_EQ(seen.text("labelCWBText"), MarkingTranslator::marked("IMAGE_CANNOT_FIND_FILE"));
    EXPECT_TRUE(recorder.names().isEmpty());
    EXPECT_TRUE(widget.isPictureOpen());
    EXPECT_EQ(widget.picture()->getFilePath(), shown);
}

TEST_F(AnalyseWidgetOpeningTest, ChoosingAPictureOfTheBatchIsRefused)
{
    const QString member = analysewidgettest::writeGrid(m_dir, "IRI_20240509_000000.jpg");
    const QString other = analysewidgettest::writeGrid(m_dir, "IRI_20240509_000001.jpg");
    const QString uid = analysewidgettest::registeredPicture(member)->getImageId();
    MarkingTranslator language;
    ImageAnalyseWidget widget;
    // The unregistered id stands first on purpose: the search through the batch has to step over
    // it and still find the member behind it.
    widget.setBatchUidList({QStringLiteral("{not-registered}"), uid});
    FileDialogAnswers files;
    // One answer per call of onLoadImage(), used in this order: the batch member is refused, the
    // other file is opened, and the cancelled dialog leaves that one open.
    files.answer(member).answer(other).cancel();
    DialogAnswerer answerer;
    answerer.clickButton("btnCWBConfirm");

    widget.onLoadImage();
    EXPECT_EQ(widget.picture(), nullptr);
    ASSERT_EQ(answerer.seen().size(), 1);
    EXPECT_EQ(answerer.seen().at(0).text("labelCWBText"), MarkingTranslator::marked("IMAGE_ANALYSE_IN_LIST"));
    EXPECT_EQ(files.requests().at(0).caption, MarkingTranslator::marked("PUBLIC_MODULE_APP_OPEN"));
    EXPECT_EQ(files.requests().at(0).filter, "(*.jpg)");
    EXPECT_EQ(files.requests().at(0).startFolder, "");

    widget.onLoadImage();
    ASSERT_TRUE(widget.isPictureOpen());
    EXPECT_EQ(widget.picture()->getFilePath(), other);
    widget.onLoadImage();
    EXPECT_EQ(widget.picture()->getFilePath(), other);
}

TEST_F(AnalyseWidgetOpeningTest, TheThumbnailSwapsInfraredAndVisiblePictures)
{
    GridSetup setup;
    setup.withVisible = true;
    setup.fusionType = 1;
    const QString path = analysewidgettest::writeGrid(m_dir, "IRI_20240510_000000.jpg", setup);
    ImageAnalyseWidget widget;
    widget.openImageByPath(path);
    SignalRecorder recorder(&widget);

    // The first value tells whether infrared is now on the main canvas. Of the two images, the one
    // for the picture that moved into the thumbnail is filled and the other is null: after this
    // click infrared is the small one.
    widget.onThumbnailClicked();
    QVariantList swapped = recorder.only("sglThumbnailClicked");
    EXPECT_FALSE(swapped.at(0).toBool());
    EXPECT_TRUE(swapped.at(1).value<QImage>().isNull());
    EXPECT_EQ(swapped.at(2).value<QImage>(), widget.picture()->getIrImage());
    EXPECT_FALSE(swapped.at(3).toBool()) << "fusion type 1 is no fused picture";
    EXPECT_TRUE(widget.isVisibleOnMain());
    EXPECT_EQ(widget.stackPage(), ImageAnalyseWidget::VisiblePage);

    // The second click must restore the starting state. Clearing first makes the lookup by name
    // return this click's values.
    recorder.clear();
    widget.onThumbnailClicked();
    swapped = recorder.only("sglThumbnailClicked");
    EXPECT_TRUE(swapped.at(0).toBool());
    EXPECT_EQ(swapped.at(1).value<QImage>().size(), QSize(128, 96));
    EXPECT_TRUE(swapped.at(2).value<QImage>().isNull());
    EXPECT_FALSE(widget.isVisibleOnMain());
    EXPECT_EQ(widget.stackPage(), ImageAnalyseWidget::InfraredPage);
}

TEST_F(AnalyseWidgetOpeningTest, OpeningOverUnsavedChangesAsksFirst)
{
    struct Case {
        const char* button;
        bool opened;
        bool written;
    };
    const Case cases[] = {
        {"btnCTBSave", true, true},
        {"btnCTBUnSave", true, false},
        {"btnCTBCancel", false, false},
        {"btnCTBClose", false, false},
    };
    int round = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // A fresh pair of files for each round, because the Save round rewrites the first one.
        // Round 2, for example, uses names ending in 000020 and 0000021 less one leading digit
        // group.
        const std::string stamp = "IRI_20240511_00000" + std::to_string(round++);
        const QString first = analysewidgettest::writeGrid(m_dir, stamp + "0.jpg");
        const QString second = analysewidgettest::writeGrid(m_dir, stamp + "1.jpg");
        const QByteArray before = calorix::apptest::readFile(first);
        ImageAnalyseWidget widget;
        widget.openImageByPath(first);
        // A palette change counts as an unsaved change, which is what makes the next open ask.
        widget.onPaletteChanged(false, 7);
        ASSERT_TRUE(widget.isModified());
        DialogAnswerer answerer;
        answerer.clickButton(c.button);

        const bool started = widget.openImageById(analysewidgettest::registeredPicture(second)->getImageId());

        EXPECT_EQ(answerer.seen().size(), 1);
        EXPECT_EQ(started, c.opened);
        EXPECT_EQ(widget.picture()->getFilePath(), c.opened ? second : first);
        // Comparing whole files catches a write in the rounds that must not write as well as a
        // missing one after Save.
        EXPECT_EQ(calorix::apptest::readFile(first) != before, c.written);
        if (!c.opened) {
            // Refusing the open must also keep the changes, or the user would lose them by
            // choosing to stay.
            EXPECT_TRUE(widget.isModified());
            EXPECT_TRUE(widget.isPictureOpen());
        }
    }
    // The same path asks too: opening it again would read the file over the changes.
    const QString path = analysewidgettest::writeGrid(m_dir, "IRI_20240511_000099.jpg");
    ImageAnalyseWidget widget;
    widget.openImageByPath(path);
    widget.onAutoMapping();
    DialogAnswerer answerer;
    answerer.clickButton("btnCTBCancel");
    EXPECT_FALSE(widget.openImage(path));
    EXPECT_EQ(answerer.seen().size(), 1);
    EXPECT_TRUE(widget.isModified());
}

TEST_F(AnalyseWidgetOpeningTest, EnteringThePageAgainReopensTheLastPicture)
{
    const QString path = analysewidgettest::writeGrid(m_dir, "IRI_20240512_000000.jpg");
    ImageAnalyseWidget never;
    SignalRecorder silent(&never);
    never.enterPage();
    // With no earlier picture to return to, entering the page does nothing, not even the resets.
    EXPECT_TRUE(silent.names().isEmpty());

    ImageAnalyseWidget widget;
    widget.openImageByPath(path);
    widget.onCloseWidget();
    EXPECT_FALSE(widget.isPictureOpen());
    EXPECT_FALSE(widget.isPictureShown());
    SignalRecorder recorder(&widget);
    // Closing gives up the picture but the widget still knows which one it was. The reopening is a
    // complete one, with the whole sequence, because the page's controls were emptied by the
    // close.
    widget.enterPage();
    EXPECT_EQ(recorder.names(), kOpeningSequence);
    EXPECT_TRUE(widget.isPictureOpen());
    EXPECT_TRUE(widget.isPictureShown());
}

namespace {

// A disk whose files change as soon as the room has read them: each file named here is replaced
// (or, with empty bytes, removed) right after its read reached its end. A reader that goes back to
// the user's file by path finds the new one, so what the page shows tells which was parsed.
class FilesReplacedAfterTheirRead {
public:
    explicit FilesReplacedAfterTheirRead(QMap<QString, QByteArray> replacements) : m_state(std::make_shared<State>())
    {
        // Filled before the hook is installed, since a read on another thread may call the hook as
        // soon as it is in place.
        m_state->replacements = std::move(replacements);
        // The hook holds its own reference to the state, so a read still running when this object
        // is destroyed finds the mutex and the lists alive.
        setFileReadForTesting([state = m_state](int descriptor, uint8_t* buffer, size_t length, int64_t offset) {
            const ssize_t count = ::pread(descriptor, buffer, length, off_t(offset));
            struct stat status {};
            // The end is reached when offset plus count covers the file's size: for 1000 bytes
            // read in steps of 400, the third read starts at 800, returns 200 and meets it. A
            // failed read skips this block, so errno is still the one pread() set when it is
            // returned below.
            if (count >= 0 && ::fstat(descriptor, &status) == 0 && offset + count >= status.st_size) {
                // The hook gets just a descriptor, so the path is read back from Linux's link for
                // it. That is the resolved absolute path, and the keys of the map have to be
                // written the same way.
                const QString path = QFileInfo(QStringLiteral("/proc/self/fd/%1").arg(descriptor)).symLinkTarget();
                const std::lock_guard<std::mutex> lock(state->mutex);
                if (state->replacements.contains(path)) {
                    // Taken out of the map, so a file is replaced once and reads of the new file
                    // pass through unchanged.
                    const QByteArray bytes = state->replacements.take(path);
                    // Removing the name and creating a new file leaves the open descriptor on the
                    // old bytes. Writing into the existing file would change them under the
                    // reader.
                    QFile::remove(path);
                    if (!bytes.isEmpty()) {
                        QFile file(path);
                        file.open(QIODevice::WriteOnly);
                        file.write(bytes);
                    }
                    state->replaced << path;
                }
            }
            return count >= 0 ? int64_t(count) : int64_t(-errno);
        });
    }
    // The hook is global to the process, so it has to come off here or later tests would read
    // through it.
    ~FilesReplacedAfterTheirRead() { setFileReadForTesting({}); }
    QStringList replaced() const
    {
        // The copy is made while the lock is held, because a reading thread may be appending.
        const std::lock_guard<std::mutex> lock(m_state->mutex);
        return m_state->replaced;
    }

private:
    // The mutex guards both containers; they change together when a file is replaced.
    struct State {
        QMap<QString, QByteArray> replacements;
        QStringList replaced;
        std::mutex mutex;
    };
    std::shared_ptr<State> m_state;
};

// The whole frame's temperatures as the measurement file library gives them for a file's bytes.
std::vector<float> libraryTemperatures(const QByteArray& file, int pixelCount)
{
    // The library call below is given no buffer length, so pixelCount has to be the frame's width
    // times its height. The zeros remain if a call fails.
    std::vector<float> temperatures(size_t(pixelCount), 0.0f);
    StillFileScope scope(QStringLiteral("reference"));
    scope.closeFile(); // whichever picture holds the library reopens its own file when next used
    // Checked with EXPECT because the ASSERT macros return without a value and cannot be used in a
    // function that returns one.
    EXPECT_EQ(::openFileFromMemory(reinterpret_cast<const uint8_t*>(file.constData()), quint64(file.size())),
              FileOpenRadiometric);
    EXPECT_EQ(::startMeasure(), FileResultOk);
    EXPECT_EQ(::getImageTemperature(temperatures.data()), FileResultOk);
    scope.closeFile();
    return temperatures;
}

} // namespace

// The picture and its companion are read once, in the room: what the page shows and measures is
// what that read gave, even when the files change behind it at once (a disk that answers once and
// then serves other bytes or none). Saving writes the user's file, and later reads take what was
// written.
TEST_F(AnalyseWidgetOpeningTest, ThePictureIsParsedFromTheRoomsReadAndNeverReadAgainByPath)
{
    const QString path = analysewidgettest::writeRadiometricJpeg(m_dir, "IRI_20240510_000000.jpg", 32, 24);
    const QString companion = analysewidgettest::writeVisibleCompanion(path, 128, 96);
    const QByteArray original = calorix::apptest::readFile(path);
    // What the disk serves after the read: a picture of another kind and size.
    GridSetup otherKind;
    // 48 by 36 against the original's 32 by 24, so the width alone tells which file was parsed.
    otherKind.width = 48;
    otherKind.height = 36;
    const QByteArray replacement =
        calorix::apptest::readFile(analysewidgettest::writeGrid(m_dir, "grid.jpg", otherKind));
    const QString other = analysewidgettest::writeRadiometricJpeg(m_dir, "other.jpg", 48, 36);
    // Measured before the widget opens anything, from the bytes held in memory, so the reference
    // does not depend on the code under test.
    const std::vector<float> expected = libraryTemperatures(original, 32 * 24);

    ImageAnalyseWidget widget;
    SignalRecorder recorder(&widget);
    {
        // The picture's path will hold a grid of another kind and the companion will vanish, since
        // empty bytes mean removal. The block ends before Save, so later reads and writes meet an
        // ordinary disk.
        FilesReplacedAfterTheirRead disk({{path, replacement}, {companion, QByteArray()}});
        widget.openImageByPath(path);
        // The order also shows that the picture was read to its end before its companion.
        EXPECT_EQ(disk.replaced(), (QStringList{path, companion}));
    }
    ASSERT_EQ(recorder.names(), kOpeningSequence);
    InfraredImage* picture = widget.picture();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->getFilePath(), path);
    ASSERT_EQ(picture->getWidth(), 32) << "the file replaced after the read was parsed";
    std::vector<float> shown(expected.size(), 0.0f);
    ASSERT_TRUE(picture->getTemperatureMatrix(shown.data()));
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(picture->getVisibleImage().size(), QSize(128, 96)) << "the companion as read, though gone now";

    // Another file takes the library meanwhile: the picture measures its own bytes again.
    StillFileScope(QStringLiteral("other")).openFile(other);
    // The index runs row by row: column 5 of row 7 is 5 + 7 * 32 = 229. The library holds one file
    // at a time, so this value is right only if the picture puts its own bytes back first.
    EXPECT_FLOAT_EQ(picture->getPointTemperatureWithParam(5 + 7 * 32, Analyser_T()), expected[5 + 7 * 32]);

    // The page's Save goes to the user's path; what it wrote is what the picture reads from then on.
    picture->setTextNotes(QStringLiteral("noted"));
    // The note was set on the picture directly, not through the widget, so the test raises the
    // widget's flag itself.
    widget.setModified(true);
    ASSERT_TRUE(widget.onSavePic());
    const QByteArray written = calorix::apptest::readFile(path);
    // The path held the replacement grid until now. Save has to build the file from the bytes read
    // at opening and not from what lies on the disk.
    ASSERT_NE(written, replacement);
    ASSERT_NE(picture->fileSnapshot(), nullptr);
    EXPECT_EQ(picture->fileSnapshot()->bytes(), written);
    // The note changes the file but not the measurement: the saved bytes give the same
    // temperatures as the original ones.
    EXPECT_EQ(libraryTemperatures(written, 32 * 24), expected);
}

/*
 * Exercises the 3D temperature surface dialog on its own and as opened from the image analysis
 * widget. Tests of the dialog itself mostly build it through shownDialog, which makes the graph,
 * hands over palette and temperatures, and waits until the graph's window is exposed. Tests of the
 * widget go through runThreeDimen, which queues its checks before the call that runs the dialog.
 * Unit and precision, the surface creator and the language are shared by the whole process, so the
 * fixture or a scope guard puts them back. Pictures and saved images live in the test's own
 * folder.
 */
#include "AnalyseWidgetTestSupport.h"
#include "PaletteToolTestSupport.h"

#include "Common/Palette/LoadPaletteData.h"
#include "Common/PictureModel/InfraredImage.h"
#include "Common/TranslateKey.h"
#include "Common/Translator.h"
#include "Common/UnitFormat.h"
#include "UI/Common/FileDialogs.h"
#include "UI/ImageAnalyse/ImageAnalyseViewDialogs.h"
#include "UI/ImageAnalyse/ImageAnalyseWidget.h"
#include "UI/ImageAnalyse/ThreeDimenDialog.h"
#include "calorix/testsupport/DialogAnswerer.h"

#include <QCoreApplication>
#include <QFile>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QtDataVisualization/Q3DCamera>
#include <QtDataVisualization/Q3DScene>
#include <QtDataVisualization/Q3DSurface>
#include <QtDataVisualization/QSurface3DSeries>
#include <QtDataVisualization/QValue3DAxis>

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <link.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

using namespace QtDataVisualization;
using analysewidgettest::AnalyseWidgetTest;
using analysewidgettest::GridSetup;
using calorix::apptest::useTemperatureSettings;
using calorix::testsupport::DialogAnswerer;

namespace {

// Mesa unloads its OpenGL driver when Qt closes the display, before the leak check at exit: what the
// driver still holds then looks leaked, reported under whichever library lies below its old address.
// Marked never to be unloaded, the driver keeps that memory reachable; what our code leaks is still
// reported.
void keepOpenGlDriverLoaded()
{
    // Returning 0 from the callback keeps the walk going, so each loaded library is looked at;
    // another value would stop it at that library.
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void*) {
            // The name can be null, and std::string must not be built from a null pointer.
            const std::string name = info->dlpi_name != nullptr ? info->dlpi_name : "";
            const std::string suffix = "_dri.so";
            // The size test comes first because the subtraction is unsigned and would wrap for a
            // shorter name. For "swrast_dri.so", 13 characters less 7 makes the comparison start
            // at 6. RTLD_NOLOAD then loads nothing new, it only adds RTLD_NODELETE to the library
            // already in memory.
            if (name.size() > suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
                dlopen(name.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
}

// Adds to the widget fixture a known unit and precision, a clean surface creator after each test,
// and helpers for both ways of showing the dialog.
class ThreeDimenDialogTest : public AnalyseWidgetTest {
protected:
    void SetUp() override
    {
        // The base class sets up first and is torn down last, so its folder and settings surround
        // everything done here.
        AnalyseWidgetTest::SetUp();
        useTemperatureSettings(0, 1);
    }
    void TearDown() override
    {
        // Has to run while the driver is still loaded: with RTLD_NOLOAD, a library that has
        // already gone cannot be marked any more.
        keepOpenGlDriverLoaded();
        // The creator is static and outlives a dialog. Without this reset, the one returning null
        // in the last test would stay in force for whatever test runs next.
        ThreeDimenDialog::setSurfaceCreator({});
        // Objects given to deleteLater are destroyed only when this event is delivered, and a test
        // body has no event loop of its own to do it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        useTemperatureSettings(0, 1);
        AnalyseWidgetTest::TearDown();
    }

    QString folder() const { return QString::fromStdString(m_dir.path()); }
    QString inDir(const char* name) const { return QString::fromStdString(m_dir.filePath(name)); }

    // A dialog with a graph showing matrix, on screen as the program shows it: the software OpenGL
    // driver frees the buffers Qt's context creation left it only once the graph's window is drawn,
    // so a graph destroyed unseen would leave them to the end of the run.
    static std::unique_ptr<ThreeDimenDialog> shownDialog(const std::vector<float>& matrix, int width, int height,
                                                         float maximum, float minimum, const uchar* palette = nullptr)
    {
        // The checks in this helper are EXPECT, not ASSERT, because a fatal gtest assertion can
        // only be used in a function returning void.
        auto dialog = std::make_unique<ThreeDimenDialog>();
        // The graph has to exist before the later calls, since data, palette and exposure all
        // concern it. Palette and temperatures are set before showSurface, which turns them into
        // the series the tests read.
        EXPECT_TRUE(dialog->createSurface());
        dialog->setPalette(palette);
        dialog->setTemperatureData(matrix.data(), width, height, maximum, minimum);
        dialog->showSurface();
        dialog->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog->graph()));
        return dialog;
    }

    static QVector3D vertex(const ThreeDimenDialog& dialog, int row, int column)
    {
        // The first index is the picture's column and the second its row, the reverse of the usual
        // order. In the position, x is the picture row, y the temperature and z the picture
        // column.
        return dialog.series()->dataProxy()->itemAt(row, column)->position();
    }

    // Runs the widget's 3D view; during the run inspect sees the dialog, then the close button ends it.
    static void runThreeDimen(ImageAnalyseWidget& widget, const std::function<void(ThreeDimenDialog&)>& inspect,
                              bool escape = false)
    {
        // Captured by reference, which is sound because onThreeDimen returns only after the dialog
        // has been closed. It also shows that the checks really took place, as a timer that did
        // not fire would otherwise pass unnoticed.
        bool ran = false;
        // Must be queued before onThreeDimen, which does not return until the dialog is closed;
        // the timer then fires in the event loop running inside that call. With the widget as
        // context, the timer is dropped if the widget dies first.
        QTimer::singleShot(0, &widget, [&] {
            ThreeDimenDialog* dialog = widget.viewDialogs().threeDimenDialog();
            ASSERT_NE(dialog, nullptr);
            ASSERT_TRUE(dialog->isVisible());
            ran = true;
            inspect(*dialog);
            if (escape)
                QTest::keyClick(dialog, Qt::Key_Escape);
            else
                dialog->findChild<QPushButton*>(QStringLiteral("btnClose"))->click();
        });
        widget.onThreeDimen();
        EXPECT_TRUE(ran);
        EXPECT_EQ(widget.viewDialogs().threeDimenDialog(), nullptr);
    }
};

TEST_F(ThreeDimenDialogTest, EveryPixelIsAVertexAtRowColumnAndTemperature)
{
    // 3 columns, 2 rows; pixel (column c, row r) holds 10 r + c, one cell without a number.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Stored row after row, so the index is r * 3 + c: the nan at index 4 is row 1, column 1.
    const std::vector<float> matrix{0.0f, 1.0f, 2.0f, 10.0f, nan, 12.0f};
    auto dialog = shownDialog(matrix, 3, 2, 12.0f, 0.0f);
    QSurfaceDataProxy* proxy = dialog->series()->dataProxy();
    // The picture's width becomes the row count and its height the column count.
    ASSERT_EQ(proxy->rowCount(), 3);
    ASSERT_EQ(proxy->columnCount(), 2);
    // Picture column 2 in row 0 holds 2.0, so x is 0 for the row, y is 2 for the temperature and z
    // is 2 for the column.
    EXPECT_EQ(vertex(*dialog, 2, 0), QVector3D(0.0f, 2.0f, 2.0f));
    EXPECT_EQ(vertex(*dialog, 0, 1), QVector3D(1.0f, 10.0f, 0.0f));
    EXPECT_EQ(vertex(*dialog, 2, 1), QVector3D(1.0f, 12.0f, 2.0f));
    // The cell without a number sits at the bottom of the axis.
    EXPECT_EQ(vertex(*dialog, 1, 1), QVector3D(1.0f, 0.0f, 1.0f));
    // The axes end at the number of pixels, not at the last index: 2 picture rows give 2 on X and
    // 3 picture columns give 3 on Z.
    EXPECT_EQ(dialog->graph()->axisX()->max(), 2.0f);
    EXPECT_EQ(dialog->graph()->axisZ()->max(), 3.0f);
    EXPECT_EQ(dialog->graph()->axisX()->labelFormat(), QStringLiteral("%d"));
    EXPECT_EQ(dialog->graph()->axisX()->segmentCount(), 1);
    EXPECT_EQ(dialog->series()->itemLabelFormat(), QStringLiteral("(@xLabel,@zLabel) Temp: @yLabel"));
    EXPECT_EQ(dialog->series()->drawMode(), QSurface3DSeries::DrawSurface);
}

TEST_F(ThreeDimenDialogTest, TheTemperatureAxisFollowsUnitAndPrecision)
{
    // The minimum and maximum go into the dialog in degrees Celsius; the axis limits and the
    // vertex are expected in the unit of the case.
    struct Case {
        int unit;
        int precision;
        float minimum;
        float maximum;
        float axisMinimum;
        float axisMaximum;
        const char* format;
        // The vertex of the coldest pixel.
        float coldVertex;
    };
    // With precision 0 the limits widen to whole degrees, down at the cold end and up at the hot
    // end: -5.6 to 3.2 becomes -6 to 4. Conversion comes before rounding: in unit 2, 20.7 * 1.8 +
    // 32 = 69.26 gives 69, and 35.9 gives 96.62, hence 97.
    const Case cases[] = {
        {0, 0, 20.7f, 35.9f, 20.0f, 36.0f, "%d ", 20.7f},
        {0, 1, 20.7f, 35.9f, 20.7f, 35.9f, "%0.1f ", 20.7f},
        {0, 0, -5.6f, 3.2f, -6.0f, 4.0f, "%d ", -5.6f},
        {2, 1, 20.0f, 30.0f, 68.0f, 86.0f, "%0.1f ", 68.0f},
        {1, 1, 20.0f, 30.0f, 293.15f, 303.15f, "%0.1f ", 293.15f},
        {2, 0, 20.7f, 35.9f, 69.0f, 97.0f, "%d ", 69.26f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "unit " << c.unit << " precision " << c.precision << " from " << c.minimum);
        // Set before the dialog is built, so that axis and vertices are made under the unit and
        // precision of this case.
        useTemperatureSettings(c.unit, c.precision);
        const std::vector<float> matrix{c.minimum, c.maximum};
        auto dialog = shownDialog(matrix, 2, 1, c.maximum, c.minimum);
        QValue3DAxis* axis = dialog->graph()->axisY();
        EXPECT_NEAR(axis->min(), c.axisMinimum, 1e-3);
        EXPECT_NEAR(axis->max(), c.axisMaximum, 1e-3);
        EXPECT_EQ(axis->labelFormat(), QString::fromLatin1(c.format) + temperatureUnitText(c.unit));
        // Only the axis is rounded, not the data: in the last case the vertex stays at 69.26 while
        // the axis starts at 69.
        EXPECT_NEAR(vertex(*dialog, 0, 0).y(), c.coldVertex, 1e-3);
    }
}

TEST_F(ThreeDimenDialogTest, ThePaletteBecomesTheGradientFromColdToHot)
{
    // 256 entries of 4 bytes. Blue rises while green falls, so a swapped channel or a reversed
    // order would show in the first and last stops.
    std::vector<uchar> palette(1024);
    for (int k = 0; k < 256; ++k) {
        palette[4 * k] = uchar(k);           // blue
        palette[4 * k + 1] = uchar(255 - k); // green
        palette[4 * k + 2] = 7;              // red
        palette[4 * k + 3] = 99;             // ignored
    }
    const std::vector<float> matrix{1.0f, 2.0f};
    auto dialog = shownDialog(matrix, 2, 1, 2.0f, 1.0f, palette.data());
    const QGradientStops stops = dialog->series()->baseGradient().stops();
    ASSERT_EQ(stops.size(), 256);
    EXPECT_EQ(stops.first(), QGradientStop(0.0, QColor(7, 255, 0, 255)));
    // Stop k lies at k / 256, so the last one is just short of 1. The colour is opaque although
    // the fourth byte is 99.
    EXPECT_EQ(stops.last(), QGradientStop(255.0 / 256.0, QColor(7, 0, 255, 255)));
    EXPECT_EQ(dialog->series()->colorStyle(), Q3DTheme::ColorStyleRangeGradient);

    auto plain = shownDialog(matrix, 2, 1, 2.0f, 1.0f, nullptr);
    // No palette stops: Qt reports a gradient without stops as its default black to white.
    EXPECT_EQ(plain->series()->baseGradient().stops(), QLinearGradient().stops());
    EXPECT_EQ(plain->series()->dataProxy()->rowCount(), 2);
}

TEST_F(ThreeDimenDialogTest, ResetRestoresTheCameraAndASecondShowReplacesTheView)
{
    const std::vector<float> small{1.0f, 2.0f};
    auto dialog = shownDialog(small, 2, 1, 2.0f, 1.0f);
    Q3DCamera* camera = dialog->graph()->scene()->activeCamera();
    EXPECT_EQ(camera->zoomLevel(), ThreeDimenDialog::kResetZoom);
    EXPECT_EQ(camera->cameraPreset(), Q3DCamera::CameraPresetIsometricRightHigh);
    // Moves the view away from the preset, so that the checks after the click depend on the reset
    // and not on the starting position.
    camera->setCameraPosition(40.0f, 10.0f, 300.0f);
    dialog->findChild<QPushButton*>(QStringLiteral("btnResetPerspective"))->click();
    EXPECT_EQ(camera->zoomLevel(), ThreeDimenDialog::kResetZoom);
    EXPECT_EQ(camera->cameraPreset(), Q3DCamera::CameraPresetIsometricRightHigh);

    const std::vector<float> larger(4 * 3, 5.0f);
    // Here maximum equals minimum, so a picture of one single temperature, with no range at all,
    // must still give a surface.
    dialog->setTemperatureData(larger.data(), 4, 3, 5.0f, 5.0f);
    dialog->showSurface();
    EXPECT_EQ(dialog->series()->dataProxy()->rowCount(), 4);
    // The second show must swap the series: a leftover one would make this 2 and draw the old
    // surface along with the new.
    EXPECT_EQ(dialog->graph()->seriesList().size(), 1);
    EXPECT_EQ(dialog->container()->parentWidget()->objectName(), QStringLiteral("threeDimenFrame"));
}

TEST_F(ThreeDimenDialogTest, TheResetViewShowsEveryAxisLabelWhole)
{
    // A 160 x 120 picture with a hot spot: temperature labels as wide as "101.4 °C" on both sides.
    struct English {
        // The language belongs to the Translator singleton. The destructor sets it back even when
        // an ASSERT leaves the test early, and since the dialog is declared later, it is destroyed
        // first.
        English() { Translator::instance().loadLanguage(QStringLiteral("english")); }
        ~English() { Translator::instance().loadLanguage(QStringLiteral("none")); }
    } english;
    std::vector<float> matrix;
    // The outer loop runs over y, giving row after row. The peak at column 110, row 60 is 27.5 +
    // 73.9 = 101.4, matching the maximum handed over, and far from it the exponential fades to the
    // minimum of 27.5.
    for (int y = 0; y < 120; ++y)
        for (int x = 0; x < 160; ++x)
            matrix.push_back(27.5f + 73.9f * std::exp(-((x - 110) * (x - 110) + (y - 60) * (y - 60)) / 200.0f));
    auto dialog = shownDialog(matrix, 160, 120, 101.4f, 27.5f);
    const QImage view = dialog->renderView(dialog->graph()->size());
    ASSERT_FALSE(view.isNull());
    // Nothing but the window's colour in the outermost columns and rows: no label runs off the view.
    int touching = 0;
    // A grey value above 80 counts as something drawn, which takes the window's background to be
    // darker than that. Corner pixels are counted in both loops, which does not matter as the sum
    // must be 0.
    for (int y = 0; y < view.height(); ++y)
        for (int x : {0, 1, 2, view.width() - 3, view.width() - 2, view.width() - 1})
            touching += qGray(view.pixel(x, y)) > 80 ? 1 : 0;
    for (int x = 0; x < view.width(); ++x)
        for (int y : {0, 1, view.height() - 2, view.height() - 1})
            touching += qGray(view.pixel(x, y)) > 80 ? 1 : 0;
    EXPECT_EQ(touching, 0);
}

TEST_F(ThreeDimenDialogTest, SavingWritesAPngAndReportsItsFolder)
{
    const std::vector<float> matrix{1.0f, 2.0f, 3.0f, 4.0f};
    auto dialog = shownDialog(matrix, 2, 2, 4.0f, 1.0f);
    QSignalSpy saved(dialog.get(), &ThreeDimenDialog::sglFileSavePath);
    const QString dir = folder();
    dialog->setSaveDirectory(dir);
    FileDialogAnswers answers;

    // Cancelled: nothing.
    answers.cancel();
    // Each answer is queued before the save that uses it. Each save adds one request, so index 0
    // is the cancelled one and index 2 the one for the existing file.
    dialog->onSave3DImage();
    EXPECT_EQ(saved.count(), 0);
    EXPECT_EQ(answers.requests().at(0).startFolder, dir);
    EXPECT_EQ(answers.requests().at(0).filter, QStringLiteral("(*.png)"));

    // A name without suffix gets ".png"; the folder is reported and proposed next.
    answers.answer(inDir("surface"));
    dialog->onSave3DImage();
    ASSERT_EQ(saved.count(), 1);
    EXPECT_EQ(saved.at(0).at(0).toString(), dir);
    QImage written(inDir("surface.png"));
    EXPECT_EQ(written.size(), ThreeDimenDialog::kSavedViewSize);

    // An existing file is replaced.
    QFile old(inDir("old.PNG"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("not a picture");
    old.close();
    // The upper-case suffix has to count as a suffix. Were ".png" appended, old.PNG would keep its
    // text and could not be read as an image below.
    answers.answer(inDir("old.PNG"));
    dialog->onSave3DImage();
    EXPECT_EQ(saved.count(), 2);
    EXPECT_FALSE(QImage(inDir("old.PNG")).isNull());
    EXPECT_EQ(answers.requests().at(2).startFolder, dir);

    // A failed write warns, emits nothing and leaves the old file.
    dialog->setImageEncoder([](const QImage&, QIODevice& device) {
        // Some bytes go out before the failure is reported, so the old file survives only if the
        // encoder's device does not write straight over it.
        device.write("partial");
        return false;
    });
    const QByteArray before = [&] {
        QFile file(inDir("old.PNG"));
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }();
    DialogAnswerer answerer;
    // The answer is set up before the save, because the warning appears during that call and has
    // to be confirmed for it to return.
    answerer.clickButton(QStringLiteral("btnCWBConfirm"));
    answers.answer(inDir("old.PNG"));
    dialog->onSave3DImage();
    EXPECT_EQ(saved.count(), 2);
    ASSERT_EQ(answerer.seen().size(), 1);
    EXPECT_EQ(answerer.seen().at(0).text(QStringLiteral("labelCWBText")), translateKey("IMAGE_ANALYSE_SAVE_FAIL"));
    QFile after(inDir("old.PNG"));
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    EXPECT_EQ(after.readAll(), before);
}

// The program makes plain raster windows (no GL until the 3D view opens): the view still renders.
TEST_F(ThreeDimenDialogTest, TheViewRendersInAProgramOfRasterWindows)
{
    // The attribute holds for the whole application, so its earlier value is kept and set again at
    // the end.
    const bool wasRaster = QCoreApplication::testAttribute(Qt::AA_ForceRasterWidgets);
    QCoreApplication::setAttribute(Qt::AA_ForceRasterWidgets);
    {
        const std::vector<float> matrix{1.0f, 2.0f, 3.0f, 4.0f};
        auto dialog = shownDialog(matrix, 2, 2, 4.0f, 1.0f);
        dialog->setSaveDirectory(folder());
        FileDialogAnswers answers;
        answers.answer(inDir("raster"));
        dialog->onSave3DImage();
        const QImage written(inDir("raster.png"));
        ASSERT_EQ(written.size(), ThreeDimenDialog::kSavedViewSize);
        bool varies = false;
        // Looking at each seventh pixel is enough to find a drawn surface, and both loops end at
        // the first one that differs from the corner.
        for (int y = 0; y < written.height() && !varies; y += 7) {
            for (int x = 0; x < written.width() && !varies; x += 7)
                varies = written.pixel(x, y) != written.pixel(0, 0);
        }
        EXPECT_TRUE(varies) << "a rendered graph, not an empty picture";
    }
    QCoreApplication::setAttribute(Qt::AA_ForceRasterWidgets, wasRaster);
}

TEST_F(ThreeDimenDialogTest, CloseAsksToHideAndTheTitleBarMovesTheDialog)
{
    // No surface is created here: the close button and the title bar have to work without a graph.
    ThreeDimenDialog dialog;
    QSignalSpy hide(&dialog, &ThreeDimenDialog::sglDoHide3D);
    dialog.findChild<QPushButton*>(QStringLiteral("btnClose"))->click();
    EXPECT_EQ(hide.count(), 1);

    dialog.move(100, 100);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    const QPoint start = dialog.pos();
    QWidget* title = dialog.findChild<QWidget*>(QStringLiteral("TitleArea"));
    QTest::mousePress(title, Qt::LeftButton, {}, QPoint(300, 10));
    // Built by hand so that it reports the left button as held while no button caused it, as in a
    // real drag. From (300, 10) to (340, 25) the dialog must move by (40, 15).
    QMouseEvent move(QEvent::MouseMove, QPoint(340, 25), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(title, &move);
    QTest::mouseRelease(title, Qt::LeftButton, {}, QPoint(340, 25));
    EXPECT_EQ(dialog.pos(), start + QPoint(40, 15));
}

TEST_F(ThreeDimenDialogTest, TheWidgetHandsOverThePictureAndItsPalette)
{
    storeCustomPalettes(3);
    ImageAnalyseWidget widget;
    GridSetup setup;
    setup.width = 40;
    setup.height = 30;
    widget.openImageByPath(analysewidgettest::writeGrid(m_dir, "IRI_a.jpg", setup));
    ASSERT_TRUE(widget.isPictureOpen());
    InfraredImage* picture = widget.picture();

    widget.onPaletteChanged(true, 2);
    ASSERT_TRUE(widget.isCustomPalette());
    LoadPaletteData* palettes = LoadPaletteData::instance();
    // The caller owns the array createCustomPalette returns. Index 2 is the third palette, the one
    // chosen through onPaletteChanged above.
    std::unique_ptr<uchar[]> third(palettes->createCustomPalette(palettes->getCustomPalettes().at(2)));
    QPointer<ThreeDimenDialog> first;
    runThreeDimen(widget, [&](ThreeDimenDialog& dialog) {
        first = &dialog;
        // The contents are compared, not the pointers, because the expected palette is a separate
        // buffer made by this test.
        EXPECT_EQ(std::memcmp(dialog.palette(), third.get(), 1024), 0);
        EXPECT_EQ(dialog.series()->dataProxy()->rowCount(), 40);
        EXPECT_EQ(dialog.series()->dataProxy()->columnCount(), 30);
        EXPECT_EQ(dialog.saveDirectory(), folder());
        // Emitted by hand in place of a real save; the widget must remember the folder and give it
        // to the next dialog.
        emit dialog.sglFileSavePath(QStringLiteral("/folder/D"));
    });
    // The widget has already let go of its pointer; delivering the deferred deletion shows that
    // the dialog object itself is destroyed too.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());

    // Custom palettes deleted elsewhere: the built-in palette; the saved folder is proposed.
    storeCustomPalettes(1);
    const uchar* builtIn =
        palettes->findPalette(static_cast<PaletteType>(picture->getPaletteType()), picture->getPaletteIndex());
    runThreeDimen(widget, [&](ThreeDimenDialog& dialog) {
        // Here the pointers are compared: the dialog must be handed the built-in table itself, not
        // a copy of it.
        EXPECT_EQ(dialog.palette(), builtIn);
        EXPECT_EQ(dialog.saveDirectory(), QStringLiteral("/folder/D"));
    });
}

TEST_F(ThreeDimenDialogTest, EscapeEndsTheRunAndTheNextPictureShowsItsOwnSurface)
{
    ImageAnalyseWidget widget;
    GridSetup setup;
    setup.width = 20;
    setup.height = 10;
    widget.openImageByPath(analysewidgettest::writeGrid(m_dir, "IRI_small.jpg", setup));
    runThreeDimen(
        widget, [](ThreeDimenDialog& dialog) { EXPECT_EQ(dialog.series()->dataProxy()->rowCount(), 20); }, true);
    widget.threeDimenHide(); // harmless without a dialog

    // The second picture differs in both dimensions, so a surface kept from the first would show
    // in the row count as well as the column count.
    setup.width = 32;
    setup.height = 16;
    widget.openImageByPath(analysewidgettest::writeGrid(m_dir, "IRI_other.jpg", setup));
    runThreeDimen(widget, [](ThreeDimenDialog& dialog) {
        EXPECT_EQ(dialog.series()->dataProxy()->rowCount(), 32);
        EXPECT_EQ(dialog.series()->dataProxy()->columnCount(), 16);
    });
}

TEST_F(ThreeDimenDialogTest, AGraphThatCannotBeMadeIsWarnedAndLeavesNoDialog)
{
    ImageAnalyseWidget widget;
    widget.onThreeDimen(); // no picture: nothing
    EXPECT_EQ(widget.viewDialogs().threeDimenDialog(), nullptr);

    widget.openImageByPath(analysewidgettest::writeGrid(m_dir, "IRI_b.jpg"));
    // Set after the picture is open, so the failure falls on the graph alone. TearDown clears the
    // creator again.
    ThreeDimenDialog::setSurfaceCreator([] { return nullptr; });
    DialogAnswerer answerer;
    answerer.clickButton(QStringLiteral("btnCWBConfirm"));
    widget.onThreeDimen();
    ASSERT_EQ(answerer.seen().size(), 1);
    EXPECT_EQ(answerer.seen().at(0).text(QStringLiteral("labelCWBText")), translateKey("THREE_DIMEN_FAIL_TIP"));
    // After the failed attempt the widget must hold no half-made dialog, just as after a normal
    // run.
    EXPECT_EQ(widget.viewDialogs().threeDimenDialog(), nullptr);
}

} // namespace

// Takes screenshots of the image algorithm page in the main window as a person uses it: a folder
// of pictures imported through the file chooser, the thumbnail and list views, a search, a row
// dragged over a stitching tile (highlighted) and dropped on it, three overlapping shots stitched
// (whole and auto-cropped) and saved, the browser collapsed, a picture enlarged on the
// super-resolution tool, and the saved panorama opened on the image page. Run by hand under a
// display, for a person to look at (nothing compares them):
//   xvfb-run -a -s "-screen 0 1600x1000x24" build/bin/calorix_app_algorithm_screenshots <folder>

#include "Common/ConfigInfo.h"
#include "Common/Palette/LoadPaletteData.h"
#include "Common/PictureModel/ImageManagement.h"
#include "Common/PictureModel/InfraredImage.h"
#include "Database/SettingsDatabase.h"
#include "UI/Common/CustomLoadBox.h"
#include "UI/Common/CustomMessageBox.h"
#include "UI/Common/DragStarter.h"
#include "UI/Common/FileDialogs.h"
#include "UI/MainWindow/MainWindow.h"
#include "UI/ImageAlgorithm/ImageAlgorithmPage.h"
#include "UI/ImageAlgorithm/ImageManageWidget.h"
#include "UI/ImageAlgorithm/ImageResolutionRebuildPage.h"
#include "UI/ImageAlgorithm/ImageSplicePage.h"
#include "UI/Common/MyDragFileWidget.h"
#include "UI/ImageAlgorithm/MyDragFrame.h"

#include "ScreenshotSupport.h"
#include "Seamora.h"

#include "calorix/testsupport/RadiometricJpegFixtures.h"
#include "calorix/testsupport/SyntheticField.h"
#include "calorix/testsupport/TempDir.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QDrag>
#include <QFileInfo>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <QVBoxLayout>

#include <cmath>
#include <cstdio>
#include <functional>
#include <thread>

namespace {

// A warm spot on a cooler roof, moved a little from picture to picture.
QString writeScenePicture(const calorix::testsupport::TempDir& dir, int index)
{
    const int width = 160;
    const int height = 120;
    calorix::testsupport::RadiometricJpegRecipe recipe = calorix::testsupport::radiometricJpegRecipe(width, height);
    const double spotX = 40 + index * 7;
    const double spotY = 50 + (index % 3) * 12;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const double distance = std::hypot(x - spotX, y - spotY);
            const double value = 520 + y * 1.5 + 420 * std::exp(-distance * distance / 300.0);
            recipe.y16[size_t(y * width + x)] = int16_t(value);
        }
    }
    char name[64];
    std::snprintf(name, sizeof name, "IRI_20241114_10%02d%02d.jpg", index / 6, (index * 7) % 60);
    return calorix::testsupport::writeRadiometricJpeg(dir, name, recipe);
}

// Three shots across one wide scene, neighbours overlapping by 40 %, as a person pans the camera.
QStringList writePanoramaShots(const calorix::testsupport::TempDir& dir)
{
    const int width = 160;
    const int height = 120;
    const int columns[] = {0, 96, 192};
    const int sceneWidth = columns[2] + width;
    const std::vector<int16_t> scene = calorix::testsupport::syntheticField(sceneWidth, height, 600, 1400, 5);
    QStringList paths;
    for (int n = 0; n < 3; ++n) {
        calorix::testsupport::RadiometricJpegRecipe recipe = calorix::testsupport::radiometricJpegRecipe(width, height);
        recipe.y16 = calorix::testsupport::cutWindow(scene, sceneWidth, columns[n], 0, width, height);
        paths << calorix::testsupport::writeRadiometricJpeg(dir, "PIR_20241114_1200" + std::to_string(10 + n) + ".jpg",
                                                            recipe);
    }
    return paths;
}

int rowNamed(MyDragFileWidget* list, const QString& name)
{
    for (int row = 0; row < list->count(); ++row) {
        if (list->item(row)->text() == name)
            return row;
    }
    return 0;
}

bool shoot(QWidget& window, const QDir& folder, const char* fileName)
{
    QTest::qWait(300);
    return saveScreen(window.geometry(), folder.filePath(QLatin1String(fileName)));
}

void waitForScans(ImageManageWidget* browser)
{
    QSignalSpy finished(browser, &ImageManageWidget::sigUpdateFileThreadFinished);
    while (browser->isScanning())
        finished.wait(20000);
    QTest::qWait(100);
}

void dragRow(MyDragFileWidget* list, int row)
{
    const QRect area = list->visualItemRect(list->item(row));
    const QPoint press = area.center();
    QTest::mousePress(list->viewport(), Qt::LeftButton, Qt::NoModifier, press);
    QMouseEvent move(QEvent::MouseMove, press + QPoint(12, 12), list->viewport()->mapToGlobal(press + QPoint(12, 12)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(list->viewport(), &move);
}

// Drags a row of the list onto target; between the move and the drop, during() runs (a screenshot
// of the highlighted tile).
void dropRowOn(MyDragFileWidget* list, int row, QWidget* target, const std::function<void()>& during = {})
{
    ScopedDragRunner runner([&](QDrag* drag, Qt::DropActions supported, Qt::DropAction) {
        const QPoint at(60, 40);
        QDragEnterEvent enter(at, supported, drag->mimeData(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        QDragMoveEvent move(at, supported, drag->mimeData(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &move);
        if (during)
            during();
        QDropEvent drop(QPointF(at), supported, drag->mimeData(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &drop);
        return drop.isAccepted() ? drop.dropAction() : Qt::IgnoreAction;
    });
    // The press must land on the row: bring it into view first.
    list->scrollToItem(list->item(row));
    dragRow(list, row);
}

} // namespace

int main(int argc, char** argv)
{
    calorix::testsupport::TempDir home;
    qputenv("XDG_DATA_HOME", QByteArray::fromStdString(home.path()));
    QApplication application(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    QDir folder(QString::fromLocal8Bit(argv[1]));
    folder.mkpath(QStringLiteral("."));
    setUpProgramLook();
    LoadPaletteData::instance()->loadPalettes();
    if (!SettingsDatabase::openDatabase() || !SettingsDatabase::initAllTables())
        return 1;
    ConfigInfo::instance().setGeometry(QSize(1440, 860));

    calorix::testsupport::TempDir pictures;
    QStringList paths;
    for (int index = 0; index < 12; ++index)
        paths << writeScenePicture(pictures, index);
    const QStringList shots = writePanoramaShots(pictures);
    calorix::testsupport::TempDir results;
    const QString resultFolder = QString::fromStdString(results.path());

    bool ok = true;
    {
        MainWindow window;
        window.show();
        QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("btnImageAlgorithm")), Qt::LeftButton);
        auto* page = window.findChild<ImageAlgorithmPage*>();
        ImageManageWidget* browser = page->imageManageWidget();
        auto* list = browser->findChild<MyDragFileWidget*>(QStringLiteral("fileListWidget"));
        auto* splice = page->findChild<ImageSplicePage*>();
        ok &= shoot(window, folder, "algorithm_empty.png");

        FileDialogAnswers answers;
        answers.answer(paths + shots);
        QTest::mouseClick(page->findChild<QPushButton*>(QStringLiteral("btnFileInput")), Qt::LeftButton);
        waitForScans(browser);
        ok &= shoot(window, folder, "algorithm_thumbnails.png");

        QTest::mouseClick(browser->findChild<QPushButton*>(QStringLiteral("btnList")), Qt::LeftButton);
        waitForScans(browser);
        ok &= shoot(window, folder, "algorithm_list.png");

        browser->findChild<QLineEdit*>(QStringLiteral("lineEditSearch"))->setText(QStringLiteral("1001"));
        browser->findChild<QPushButton*>(QStringLiteral("btnSearch"))->click();
        waitForScans(browser);
        ok &= shoot(window, folder, "algorithm_search.png");
        browser->findChild<QLineEdit*>(QStringLiteral("lineEditSearch"))->clear();
        browser->findChild<QPushButton*>(QStringLiteral("btnSearch"))->click();
        waitForScans(browser);
        QTest::mouseClick(browser->findChild<QPushButton*>(QStringLiteral("btnThumbnail")), Qt::LeftButton);
        waitForScans(browser);

        // The three shots dragged onto the first three stitching tiles, the first one shown while
        // it hovers over its tile.
        const QList<MyDragFrame*> tiles = splice->tiles();
        for (int n = 0; n < 3; ++n) {
            const int row = rowNamed(list, QFileInfo(shots.at(n)).fileName());
            if (n == 0)
                dropRowOn(list, row, tiles.at(n), [&] { ok &= shoot(window, folder, "algorithm_tile_highlighted.png"); });
            else
                dropRowOn(list, row, tiles.at(n));
        }
        ok &= shoot(window, folder, "algorithm_splice_tiles.png");

        // The first stitching lingers in the library, so that the busy box shows its progress.
        splicework::SpliceCalls slow = splicework::libraryCalls();
        slow.stitch = [](std::vector<int16_t*> frames, SpliceResult* result, int32_t height, int32_t width) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2500));
            return Y16Seamora(std::move(frames), result, height, width);
        };
        splice->setSpliceCalls(slow);
        QSignalSpy stitched(splice, &ImageSplicePage::sigImageSpliceFinished);
        QTest::mouseClick(splice->findChild<QPushButton*>(QStringLiteral("btnImageSplice")), Qt::LeftButton);
        QTest::qWait(CustomLoadBox::showDelayMs + 300);
        ok &= shoot(window, folder, "algorithm_splice_busy.png");
        stitched.wait(60000);
        splice->setSpliceCalls(splicework::libraryCalls());
        ok &= shoot(window, folder, "algorithm_splice_result.png");
        answers.answer(resultFolder);
        QTest::mouseClick(page->findChild<QPushButton*>(QStringLiteral("btnSavePic")), Qt::LeftButton);
        ok &= shoot(window, folder, "algorithm_splice_saved.png");
        // The notice hides by itself.
        QTest::qWait(CustomMessageBox::hideDelayMs + 200);

        // Back to the tiles, auto crop ticked, stitched again.
        QTest::mouseClick(splice->findChild<QPushButton*>(QStringLiteral("btnReturn")), Qt::LeftButton);
        QTest::mouseClick(splice->findChild<QCheckBox*>(QStringLiteral("checkBCut")), Qt::LeftButton, Qt::NoModifier,
                          QPoint(8, 9));
        ok &= shoot(window, folder, "algorithm_splice_autocut.png");
        QTest::mouseClick(splice->findChild<QPushButton*>(QStringLiteral("btnImageSplice")), Qt::LeftButton);
        stitched.wait(60000);
        ok &= shoot(window, folder, "algorithm_splice_cropped.png");

        browser->findChild<QPushButton*>(QStringLiteral("btnLeftHide"))->click();
        ok &= shoot(window, folder, "algorithm_browser_collapsed.png");
        page->findChild<QPushButton*>(QStringLiteral("btnLeftShow"))->click();

        // The super-resolution tool: a row dropped on its tile, then enlarged.
        QTest::mouseClick(page->findChild<QPushButton*>(QStringLiteral("btnSuperRebuild")), Qt::LeftButton);
        auto* rebuild = page->findChild<ImageResolutionRebuildPage*>();
        dropRowOn(list, 2, rebuild->tile());
        ok &= shoot(window, folder, "algorithm_rebuild_source.png");
        QSignalSpy rebuilt(rebuild, &ImageResolutionRebuildPage::sigRebuildFinished);
        QTest::mouseClick(rebuild->findChild<QPushButton*>(QStringLiteral("btnRebuild")), Qt::LeftButton);
        rebuilt.wait(20000);
        ok &= shoot(window, folder, "algorithm_rebuild_result.png");

        // The saved panorama opened on the image page.
        const QStringList saved = QDir(resultFolder).entryList({QStringLiteral("SPIR_*.jpg")}, QDir::Files);
        if (saved.isEmpty()) {
            std::fprintf(stderr, "no panorama was saved\n");
            ok = false;
        } else {
            InfraredImage* panorama = ImageManagement::instance()->getImage(resultFolder + QLatin1Char('/') + saved.first());
            emit ImageManagement::instance()->sigImageSingleAnalysis(panorama->getImageId(), false);
            ok &= shoot(window, folder, "algorithm_splice_reopened.png");
        }
    }
    SettingsDatabase::removeAllConnections();
    return ok ? 0 : 1;
}

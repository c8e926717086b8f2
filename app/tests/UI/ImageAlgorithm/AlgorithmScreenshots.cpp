// Takes screenshots of the image algorithm page in the main window as a person uses it: a folder
// of pictures imported through the file chooser, the thumbnail and list views, a search, a row
// dragged over a picture tile (highlighted) and dropped on it, the browser collapsed, and a picture
// enlarged on the super-resolution tool. The stitching tool is not in this build: the tile stands on
// its empty page. Run by hand under a display, for a person to look at (nothing compares them):
//   xvfb-run -a -s "-screen 0 1600x1000x24" build/bin/calorix_app_algorithm_screenshots <folder>

#include "Common/ConfigInfo.h"
#include "Common/Palette/LoadPaletteData.h"
#include "Database/SettingsDatabase.h"
#include "UI/Common/DragStarter.h"
#include "UI/Common/FileDialogs.h"
#include "UI/FileManage/MainWindow.h"
#include "UI/ImageAlgorithm/ImageAlgorithmPage.h"
#include "UI/ImageAlgorithm/ImageManageWidget.h"
#include "UI/ImageAlgorithm/ImageResolutionRebuildPage.h"
#include "UI/ImageAlgorithm/MyDragFileWidget.h"
#include "UI/ImageAlgorithm/MyDragFrame.h"

#include "ScreenshotSupport.h"

#include "calorix/testsupport/RadiometricJpegFixtures.h"
#include "calorix/testsupport/TempDir.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QDrag>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <QVBoxLayout>

#include <cmath>
#include <cstdio>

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

    bool ok = true;
    {
        MainWindow window;
        window.show();
        QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("btnImageAlgorithm")), Qt::LeftButton);
        auto* page = window.findChild<ImageAlgorithmPage*>();
        ImageManageWidget* browser = page->imageManageWidget();
        auto* list = browser->findChild<MyDragFileWidget*>(QStringLiteral("fileListWidget"));
        ok &= shoot(window, folder, "algorithm_empty.png");

        // A tile on the stitching tool's page, as the tool pages will hold them.
        QWidget* splicePage = page->toolStack()->widget(0);
        auto* tileLayout = new QVBoxLayout(splicePage);
        tileLayout->setContentsMargins(40, 40, 40, 40);
        auto* tile = new MyDragFrame(splicePage);
        tile->setObjectName(QStringLiteral("screenshotTile"));
        tile->setFrameShape(QFrame::StyledPanel);
        tile->setId(1);
        tile->setMinimumSize(480, 360);
        tileLayout->addWidget(tile, 0, Qt::AlignCenter);

        FileDialogAnswers answers;
        answers.answer(paths);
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
        QTest::mouseClick(browser->findChild<QPushButton*>(QStringLiteral("btnThumbnail")), Qt::LeftButton);
        waitForScans(browser);

        // A row dragged over the tile (highlighted), then dropped on it.
        {
            ScopedDragRunner runner([&](QDrag* drag, Qt::DropActions supported, Qt::DropAction) {
                const QPoint at(120, 90);
                QDragEnterEvent enter(at, supported, drag->mimeData(), Qt::LeftButton, Qt::NoModifier);
                QApplication::sendEvent(tile, &enter);
                QDragMoveEvent move(at, supported, drag->mimeData(), Qt::LeftButton, Qt::NoModifier);
                QApplication::sendEvent(tile, &move);
                ok &= shoot(window, folder, "algorithm_tile_highlighted.png");
                QDropEvent drop(QPointF(at), supported, drag->mimeData(), Qt::LeftButton, Qt::NoModifier);
                QApplication::sendEvent(tile, &drop);
                return drop.isAccepted() ? drop.dropAction() : Qt::IgnoreAction;
            });
            dragRow(list, 4);
        }
        ok &= shoot(window, folder, "algorithm_tile_dropped.png");

        browser->findChild<QPushButton*>(QStringLiteral("btnLeftHide"))->click();
        ok &= shoot(window, folder, "algorithm_browser_collapsed.png");
        page->findChild<QPushButton*>(QStringLiteral("btnLeftShow"))->click();

        // The super-resolution tool: a row dropped on its tile, then enlarged.
        QTest::mouseClick(page->findChild<QPushButton*>(QStringLiteral("btnSuperRebuild")), Qt::LeftButton);
        auto* rebuild = page->findChild<ImageResolutionRebuildPage*>();
        {
            ScopedDragRunner runner([&](QDrag* drag, Qt::DropActions supported, Qt::DropAction) {
                const QPoint at(100, 80);
                QDragEnterEvent enter(at, supported, drag->mimeData(), Qt::LeftButton, Qt::NoModifier);
                QApplication::sendEvent(rebuild->tile(), &enter);
                QDragMoveEvent move(at, supported, drag->mimeData(), Qt::LeftButton, Qt::NoModifier);
                QApplication::sendEvent(rebuild->tile(), &move);
                QDropEvent drop(QPointF(at), supported, drag->mimeData(), Qt::LeftButton, Qt::NoModifier);
                QApplication::sendEvent(rebuild->tile(), &drop);
                return drop.isAccepted() ? drop.dropAction() : Qt::IgnoreAction;
            });
            dragRow(list, 2);
        }
        ok &= shoot(window, folder, "algorithm_rebuild_source.png");
        QSignalSpy rebuilt(rebuild, &ImageResolutionRebuildPage::sigRebuildFinished);
        QTest::mouseClick(rebuild->findChild<QPushButton*>(QStringLiteral("btnRebuild")), Qt::LeftButton);
        rebuilt.wait(20000);
        ok &= shoot(window, folder, "algorithm_rebuild_result.png");
    }
    SettingsDatabase::removeAllConnections();
    return ok ? 0 : 1;
}

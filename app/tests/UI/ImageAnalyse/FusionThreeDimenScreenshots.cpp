// Screenshots of the 3D temperature view and of the fusion wizard's two pages as a user sees them,
// with the program's fonts, style sheet and English texts. Run by hand under a display, for a person
// to look at (nothing compares them):
//   LIBGL_ALWAYS_SOFTWARE=1 xvfb-run -a -s "-screen 0 1600x1000x24" build/bin/calorix_app_fusion_three_dimen_screenshots <folder>

#include "Common/Palette/LoadPaletteData.h"
#include "Database/CredentialStore.h"
#include "Database/SettingsDatabase.h"
#include "Database/TableCommonSetting.h"
#include "UI/ImageAnalyse/ImageFusion.h"
#include "UI/ImageAnalyse/RegistrationPointDrawer.h"
#include "UI/ImageAnalyse/ThreeDimenDialog.h"

#include "ScreenshotSupport.h"

#include "calorix/testsupport/InMemoryCredentialStore.h"
#include "calorix/testsupport/TempDir.h"

#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QPushButton>
#include <QTest>

#include <cmath>
#include <cstdio>
#include <vector>

namespace {

const QRect kPageGeometry(10, 10, 1400, 900);

// A warm spot on a cooler, slightly tilted background.
std::vector<float> hotSpotMatrix(int width, int height)
{
    std::vector<float> matrix(size_t(width) * size_t(height));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const double dx = (x - width * 0.6) / (width * 0.15);
            const double dy = (y - height * 0.4) / (height * 0.2);
            matrix[size_t(y) * width + x] = float(22.0 + 0.02 * x + 14.0 * std::exp(-(dx * dx + dy * dy)));
        }
    }
    return matrix;
}

bool shootThreeDimen(const QDir& folder)
{
    const int width = 160;
    const int height = 120;
    const std::vector<float> matrix = hotSpotMatrix(width, height);
    float maximum = matrix.front();
    float minimum = matrix.front();
    for (float value : matrix) {
        maximum = std::max(maximum, value);
        minimum = std::min(minimum, value);
    }
    ThreeDimenDialog dialog;
    if (!dialog.createSurface()) {
        std::fprintf(stderr, "no 3D graph could be made\n");
        return false;
    }
    dialog.setPalette(LoadPaletteData::instance()->findPalette(PaletteType(0), 2));
    dialog.setTemperatureData(matrix.data(), width, height, maximum, minimum);
    dialog.setSaveDirectory(folder.path());
    dialog.showSurface();
    return shootCentred(&dialog, kPageGeometry, folder, "three_dimen_view.png", [] { QTest::qWait(800); });
}

// The hot spot through a palette, as the infrared canvas shows it.
QImage renderedInfrared(int width, int height)
{
    const std::vector<float> matrix = hotSpotMatrix(width, height);
    const uchar* palette = LoadPaletteData::instance()->findPalette(PaletteType(0), 2);
    QImage picture(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int k = std::max(0, std::min(255, int((matrix[size_t(y) * width + x] - 22.0f) / 17.0f * 255.0f)));
            picture.setPixel(x, y, palette != nullptr ? qRgb(palette[4 * k + 2], palette[4 * k + 1], palette[4 * k])
                                                      : qRgb(k, k, k));
        }
    }
    return picture;
}

// A daylight scene: sky, a wall with a window and a box where the infrared picture is warm.
QImage visibleScene(int width, int height)
{
    QImage picture(width, height, QImage::Format_RGB32);
    QPainter painter(&picture);
    painter.fillRect(picture.rect(), QColor(150, 190, 230));
    painter.fillRect(QRect(0, height / 3, width, height), QColor(170, 160, 140));
    painter.fillRect(QRect(width / 8, height / 2, width / 5, height / 4), QColor(60, 70, 90));
    painter.setPen(QPen(QColor(40, 40, 40), 3));
    painter.setBrush(QColor(200, 90, 40));
    painter.drawRect(QRect(int(width * 0.52), int(height * 0.28), width / 6, height / 4));
    return picture;
}

void clickPoint(ImageFusion& dialog, int id, QPoint infrared, QPoint visible)
{
    dialog.findChild<QPushButton*>(QStringLiteral("btnPoint%1").arg(id))->click();
    QTest::mouseClick(dialog.findChild<RegistrationPointDrawer*>(QStringLiteral("registrationDrawerIR")), Qt::LeftButton,
                      {}, infrared);
    QTest::mouseClick(dialog.findChild<RegistrationPointDrawer*>(QStringLiteral("registrationDrawerVL")), Qt::LeftButton,
                      {}, visible);
}

bool shootFusion(const QDir& folder)
{
    ImageFusion dialog;
    dialog.setVisibleImage(visibleScene(640, 480));
    dialog.setInfraredImage(renderedInfrared(320, 240), 320, 240);
    bool ok = shootCentred(&dialog, kPageGeometry, folder, "image_fusion_points.png", [&dialog] {
        clickPoint(dialog, 1, QPoint(60, 60), QPoint(70, 66));
        clickPoint(dialog, 2, QPoint(380, 90), QPoint(370, 100));
        clickPoint(dialog, 3, QPoint(200, 290), QPoint(210, 280));
        QTest::mouseMove(dialog.findChild<RegistrationPointDrawer*>(QStringLiteral("registrationDrawerVL")),
                         QPoint(250, 170));
        QTest::qWait(200);
    });
    ok &= shootCentred(&dialog, kPageGeometry, folder, "image_fusion_result.png", [&dialog] {
        clickPoint(dialog, 1, QPoint(60, 60), QPoint(70, 66));
        clickPoint(dialog, 2, QPoint(380, 90), QPoint(370, 100));
        clickPoint(dialog, 3, QPoint(200, 290), QPoint(210, 280));
        dialog.findChild<QPushButton*>(QStringLiteral("btnNextStep"))->click();
        QTest::qWait(200);
    });
    return ok;
}

} // namespace

int main(int argc, char** argv)
{
    calorix::testsupport::TempDir home;
    qputenv("XDG_DATA_HOME", QByteArray::fromStdString(home.filePath("data")));
    qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(home.filePath("config")));
    QApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    QDir().mkpath(folder.path());
    setUpProgramLook();
    CredentialStore::setInstance(std::make_shared<calorix::testsupport::InMemoryCredentialStore>());
    if (!SettingsDatabase::openDatabase())
        return 1;
    SettingsDatabase::initAllTables();
    LoadPaletteData::instance()->loadPalettes();

    const ScreenshotBackdrop page(kPageGeometry, QStringLiteral("rgb(46, 46, 46)"), QStringLiteral("Image page"));
    bool ok = true;
    ok &= shootThreeDimen(folder);
    ok &= shootFusion(folder);
    return ok ? 0 : 1;
}

// Screenshots of the 3D temperature view and of the fusion wizard's two pages as a user sees them,
// with the program's fonts, style sheet and English texts. Run by hand under a display, for a person
// to look at (nothing compares them):
//   LIBGL_ALWAYS_SOFTWARE=1 xvfb-run -a -s "-screen 0 1600x1000x24" build/bin/calorix_app_fusion_three_dimen_screenshots <folder>

#include "Common/Palette/LoadPaletteData.h"
#include "Database/CredentialStore.h"
#include "Database/SettingsDatabase.h"
#include "Database/TableCommonSetting.h"
#include "UI/ImageAnalyse/ThreeDimenDialog.h"

#include "ScreenshotSupport.h"

#include "calorix/testsupport/InMemoryCredentialStore.h"
#include "calorix/testsupport/TempDir.h"

#include <QApplication>
#include <QDir>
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
    return ok ? 0 : 1;
}

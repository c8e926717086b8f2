// Takes screenshots of the image analysis widget's tools as a user sees them, with the program's
// fonts, style sheet and English texts, on a grid picture made by testsupport's writer: an
// automatic contour with its object, a pasted copy beside its original, the selected line with the
// profile point marked, the picture turned clockwise, the collection message, the note dialog, and
// the files of an export (CSV and PNG, copied into the folder for a person to open). Run by hand
// under a display (nothing compares them):
//   xvfb-run -a -s "-screen 0 1600x1000x24" build/bin/calorix_app_analyse_tools_screenshots <folder>

#include "Common/Palette/LoadPaletteData.h"
#include "Common/PictureModel/InfraredImage.h"
#include "Database/TableCommonSetting.h"
#include "UI/Common/AnnotationDlg.h"
#include "UI/Common/Canvas/GraphicsItem.h"
#include "UI/Common/Canvas/GraphicsScene.h"
#include "UI/Common/Canvas/GraphicsView.h"
#include "UI/Common/ImageAnalyseWorkers.h"
#include "UI/ImageAnalyse/ImageAnalyseExport.h"
#include "UI/ImageAnalyse/ImageAnalyseToolActions.h"
#include "UI/ImageAnalyse/ImageAnalyseWidget.h"

#include "ScreenshotSupport.h"
#include "calorix/testsupport/GridPictureFixtures.h"
#include "calorix/testsupport/TempDir.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

#include <cmath>
#include <cstdio>

namespace analysetoolsscreenshots {

const QRect kPage(40, 40, 1200, 800);

// A warm valve left of centre on a gentle gradient, degrees.
float sceneTemperature(int x, int y, int width, int height)
{
    const double u = double(x) / width;
    const double v = double(y) / height;
    const double valve = 24.0 * std::exp(-(std::pow((u - 0.38) / 0.12, 2) + std::pow((v - 0.45) / 0.16, 2)));
    return float(21.0 + 6.0 * u + 3.0 * v + valve);
}

QJsonObject storedObject(const char* name, int type, const QList<QPoint>& points)
{
    QJsonArray stored;
    for (const QPoint& point : points)
        stored.append(QJsonObject{{"x", point.x()}, {"y", point.y()}});
    return QJsonObject{{"name", name}, {"analyser_type", type}, {"show_type", 1}, {"emiss", 95},
                       {"distance", 20}, {"humidity", 60},      {"reflect_temp", 250}, {"point", stored}};
}

QString writeScene(const calorix::testsupport::TempDir& dir)
{
    calorix::testsupport::GridPictureRecipe recipe;
    recipe.width = 640;
    recipe.height = 512;
    recipe.temperatures.resize(size_t(recipe.width) * recipe.height);
    for (int y = 0; y < recipe.height; ++y) {
        for (int x = 0; x < recipe.width; ++x)
            recipe.temperatures[size_t(y) * recipe.width + x] = sceneTemperature(x, y, recipe.width, recipe.height);
    }
    QImage front(recipe.width, recipe.height, QImage::Format_RGB32);
    front.fill(QColor(60, 60, 60));
    recipe.picture = front;
    recipe.document = QJsonObject{
        {"palette_param", QJsonObject{{"palette_index", 2}}},
        {"mark_param", QJsonObject{{"file_note", "Valve 3: flange warm on the left side.\n<check> again"}}},
        {"analyser_param", QJsonArray{storedObject("R1", 2, {{430, 90}, {560, 190}}),
                                      storedObject("L1", 4, {{60, 400}, {580, 360}}),
                                      storedObject("P1", 1, {{480, 300}})}},
    };
    return calorix::testsupport::writeGridPicture(dir, "IRI_20240301_101500.jpg", recipe);
}

void settle(ImageAnalyseWidget& widget)
{
    for (int round = 0; round < 10; ++round) {
        widget.workers().waitForAll();
        QTest::qWait(50);
        if (!widget.workers().isRunning())
            break;
    }
    QTest::qWait(150);
}

void select(ImageAnalyseWidget& widget, const QString& name)
{
    for (GraphicsItem* item : widget.infraredView()->graphicsScene()->graphicsItems()) {
        if (widget.analysers().value(item->getId()).name == name) {
            item->setSelected(true);
            emit item->sglGraphicsItemSelected(item->getId());
        }
    }
}

} // namespace analysetoolsscreenshots

int main(int argc, char** argv)
{
    using namespace analysetoolsscreenshots;
    QApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    QDir().mkpath(folder.path());
    calorix::testsupport::TempDir pictures;
    qputenv("XDG_DATA_HOME", QByteArray::fromStdString(pictures.filePath("data")));
    setUpProgramLook();
    TableCommonSetting::loadDefaultRows();
    LoadPaletteData::instance()->loadPalettes();
    ScreenshotBackdrop backdrop(kPage.adjusted(-40, -40, 40, 40), QStringLiteral("rgb(38, 38, 38)"));
    bool ok = true;

    ImageAnalyseWidget single;
    single.setSingleMode();
    single.setGeometry(kPage);
    single.show();
    if (!QTest::qWaitForWindowExposed(&single))
        std::fprintf(stderr, "window not exposed in time\n");
    single.openImageByPath(writeScene(pictures));
    settle(single);

    // A stroke over the valve: its outline becomes O1.
    single.onGraphicsSceneStroke(QRect(120, 110, 250, 240));
    settle(single);
    ok = saveScreen(kPage, folder.filePath(QStringLiteral("tools_contour.png"))) && ok;

    // R1 copied and pasted: R2 ten pixels down and right.
    select(single, QStringLiteral("R1"));
    settle(single);
    single.onCopyAnalyser();
    single.onPasteAnalyser();
    settle(single);
    ok = saveScreen(kPage, folder.filePath(QStringLiteral("tools_pasted_copy.png"))) && ok;

    // The line selected and a profile sample picked: the marker on the picture.
    single.infraredView()->unselectAllItems();
    select(single, QStringLiteral("L1"));
    settle(single);
    single.onUpdatePointShow(30);
    QTest::qWait(100);
    ok = saveScreen(kPage, folder.filePath(QStringLiteral("tools_profile_marker.png"))) && ok;

    // The export of every function into a folder of its own, copied for a person to open.
    const QString exportFolder = QString::fromStdString(pictures.filePath("export"));
    QDir().mkpath(exportFolder);
    const QList<qint64> ids = single.analysers().keys();
    for (const FUNCTIONTYPE function : {FUNCTION_HISTOGRAM, FUNCTION_LINE_PROFILE, FUNCTION_OBJECT_TEMPERATURES,
                                        FUNCTION_CONTRAST, FUNCTION_RECTANGLE_MATRIX, FUNCTION_FULL_MATRIX}) {
        for (const EXPORTTYPE format : {EXPORT_CSV, EXPORT_IMAGE}) {
            ImageAnalyseExport::Request request;
            request.function = function;
            request.format = format;
            request.ids = function == FUNCTION_FULL_MATRIX ? QList<qint64>() : ids;
            request.folder = exportFolder;
            single.exporter().start(request);
            settle(single);
        }
    }
    const QString exportCopy = folder.filePath(QStringLiteral("tools_export"));
    QDir().mkpath(exportCopy);
    for (const QString& name : QDir(exportFolder).entryList(QDir::Files))
        QFile::copy(exportFolder + QLatin1Char('/') + name, exportCopy + QLatin1Char('/') + name);

    // Turned clockwise, with its objects.
    single.onGraphicsToolChanged(ImageAnalyseToolActions::ToolRotateClockwise);
    settle(single);
    ok = saveScreen(kPage, folder.filePath(QStringLiteral("tools_rotated.png"))) && ok;
    single.onGraphicsToolChanged(ImageAnalyseToolActions::ToolRotateCounterClockwise);
    settle(single);

    // The collection message, shown for two seconds.
    single.onGraphicsToolChanged(ImageAnalyseToolActions::ToolCollection);
    QTest::qWait(300);
    ok = saveScreen(kPage, folder.filePath(QStringLiteral("tools_collected.png"))) && ok;
    QTest::qWait(2000);

    // The note dialog over the widget.
    AnnotationDlg note;
    note.setText(single.picture()->getImageParameters().mark.textNotes);
    note.move(kPage.center() - QPoint(300, 200));
    note.show();
    if (!QTest::qWaitForWindowExposed(&note))
        std::fprintf(stderr, "note dialog not exposed in time\n");
    QTest::qWait(100);
    ok = saveScreen(kPage, folder.filePath(QStringLiteral("tools_note_dialog.png"))) && ok;
    note.close();

    single.closeWithoutSave();
    return ok ? 0 : 1;
}

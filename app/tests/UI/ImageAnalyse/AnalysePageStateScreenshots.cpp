// Takes screenshots of the image analysis page in the program's window after the flows that decide
// what the page shows: a radiometric JPEG, a grid and a protobuf picture opened with the import
// button and mapped by hand with the slider's handles; objects drawn close together with the
// pointer beside them and a line drawn in one drag; a refused file (its warning, then the page);
// a save under a new name; the unit changed to kelvin and back; an export's notice. Run by hand
// under a display, for a person to look at (nothing compares them):
//   xvfb-run -a -s "-screen 0 1600x1000x24" build/bin/calorix_app_analyse_page_state_screenshots <folder>

#include "Common/GlobalAttribute.h"
#include "Common/Palette/LoadPaletteData.h"
#include "Common/PictureModel/InfraredImage.h"
#include "Database/TableCommonSetting.h"
#include "UI/Common/Canvas/GraphicsView.h"
#include "UI/Common/CustomWarningBox.h"
#include "UI/Common/FileDialogs.h"
#include "UI/MainWindow/MainWindow.h"
#include "UI/ImageAnalyse/ImageAnalyseExport.h"
#include "UI/ImageAnalyse/ImageAnalysePage.h"
#include "UI/ImageAnalyse/ImageAnalyseWidget.h"
#include "UI/ImageAnalyse/ImageDoubleSlider.h"

#include "AnalyseScenes.h"
#include "ScreenshotSupport.h"
#include "calorix/testsupport/TempDir.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QMenu>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>

#include <cstdio>

using namespace analysescenes;

namespace {

bool shoot(QWidget* window, const QDir& folder, const char* name)
{
    QTest::qWait(250);
    return saveScreen(window->frameGeometry(), folder.filePath(QString::fromLatin1(name)));
}

void click(QWidget* root, const char* objectName)
{
    if (auto* button = root->findChild<QAbstractButton*>(QString::fromLatin1(objectName)))
        QTest::mouseClick(button, Qt::LeftButton);
    QTest::qWait(100);
}

void openWithTheImportButton(ImageAnalysePage* page, const QString& path)
{
    FileDialogAnswers files;
    files.answer(path);
    click(page, "btnImageInput");
}

void sendMouse(QWidget* target, QEvent::Type type, const QPoint& position, Qt::MouseButton button,
               Qt::MouseButtons buttons)
{
    QMouseEvent event(type, position, target->mapToGlobal(position), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

void dragHandle(QWidget* slider, const QPoint& from, const QPoint& to)
{
    sendMouse(slider, QEvent::MouseMove, from, Qt::NoButton, Qt::NoButton);
    sendMouse(slider, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    for (int step = 1; step <= 6; ++step)
        sendMouse(slider, QEvent::MouseMove, from + (to - from) * step / 6, Qt::NoButton, Qt::LeftButton);
    sendMouse(slider, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
    QTest::qWait(100);
}

// The low handle a third of the way in, the high handle a sixth of the way back.
void mapByHand(ImageAnalysePage* page)
{
    auto* slider = page->findChild<ImageDoubleSlider*>(QStringLiteral("customSlider"));
    const int third = slider->width() / 3;
    dragHandle(slider, slider->lowHandleRect().center(), slider->lowHandleRect().center() + QPoint(third, 0));
    dragHandle(slider, slider->highHandleRect().center(), slider->highHandleRect().center() - QPoint(third / 2, 0));
}

// A click of the canvas at a picture pixel.
void clickOnCanvas(GraphicsView* view, const QPoint& pixel, Qt::MouseButton button = Qt::LeftButton)
{
    const QPoint at = view->mapFromScene(QPointF(pixel));
    QTest::mouseClick(view->viewport(), button, Qt::NoModifier, at);
    QTest::qWait(50);
}

// Shoots the window while the next modal box is up, then closes the box.
void shootModalThenClose(QWidget* window, const QDir& folder, const char* name, bool* ok)
{
    QTimer::singleShot(400, [=] {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QDialog*>(top);
            if (box != nullptr && box->isVisible() && box->isModal()) {
                *ok = saveScreen(window->frameGeometry(), folder.filePath(QString::fromLatin1(name))) && *ok;
                box->accept();
                return;
            }
        }
        std::fprintf(stderr, "no box for %s\n", name);
    });
}

} // namespace

int main(int argc, char** argv)
{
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

    const QString grid = writeGridScene(pictures, "IRI_20240301_101500.jpg", 0);
    const QString jpeg = writeRadiometricScene(pictures, "IRI_20240301_101700.jpg");
    const QString protobuf = writeProtobufScene(pictures, "IRI_20240301_101900.jpg");
    const QString broken = QString::fromStdString(pictures.writeFile("IRI_20240301_102000.jpg", "no picture at all"));
    bool ok = true;

    MainWindow window;
    window.move(0, 0);
    window.resize(1560, 960);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        std::fprintf(stderr, "window not exposed in time\n");
    click(&window, "btnImageAnalyse");
    auto* page = window.findChild<ImageAnalysePage*>();
    ImageAnalyseWidget* single = page->singleWidget();

    // Each kind opened with the import button, shown fitted, then mapped by hand.
    const struct {
        QString path;
        const char* opened;
        const char* mapped;
    } kinds[] = {{jpeg, "state_jpeg_opened.png", "state_jpeg_manual_mapping.png"},
                 {grid, "state_grid_opened.png", "state_grid_manual_mapping.png"},
                 {protobuf, "state_protobuf_opened.png", "state_protobuf_manual_mapping.png"}};
    for (const auto& kind : kinds) {
        openWithTheImportButton(page, kind.path);
        ok = shoot(&window, folder, kind.opened) && ok;
        mapByHand(page);
        hoverCanvas(single->infraredView(), QPoint(20, 20));
        ok = shoot(&window, folder, kind.mapped) && ok;
        page->leavePage();
        page->enterPage();
    }

    // Points close together on the grid picture, the pointer just beside them; a line dragged.
    openWithTheImportButton(page, grid);
    GraphicsView* canvas = single->infraredView();
    click(page, "btnToolPoint");
    for (const QPoint& pixel : {QPoint(240, 200), QPoint(250, 206), QPoint(258, 196), QPoint(630, 505)})
        clickOnCanvas(canvas, pixel);
    click(page, "btnToolSLine");
    dragOnCanvas(canvas, QPoint(60, 450), QPoint(560, 430));
    click(page, "btnToolSelect");
    hoverCanvas(canvas, QPoint(236, 188));
    ok = shoot(&window, folder, "state_labels_and_readout.png") && ok;

    // An export of the whole matrix, and its notice.
    ImageAnalyseExport::Request request;
    request.function = FUNCTION_FULL_MATRIX;
    request.format = EXPORT_CSV;
    request.folder = QString::fromStdString(pictures.filePath("export"));
    QDir().mkpath(request.folder);
    single->exporter().start(request);
    QTest::qWait(400);
    ok = shoot(&window, folder, "state_export_notice.png") && ok;

    // Save-as: the header and the attribute panel name the new file.
    single->onPaletteChanged(false, 5);
    {
        FileDialogAnswers files;
        files.answer(QString::fromStdString(pictures.filePath("IRI_20240301_103000.jpg")));
        page->saveMenu()->actions().at(1)->trigger();
    }
    ok = shoot(&window, folder, "state_saved_as.png") && ok;

    // Kelvin, then degrees Celsius again: the slider follows at once.
    emit GlobalAttribute::instance()->sglUpdateTempUnit(1);
    ok = shoot(&window, folder, "state_unit_kelvin.png") && ok;
    emit GlobalAttribute::instance()->sglUpdateTempUnit(0);
    ok = shoot(&window, folder, "state_unit_celsius.png") && ok;

    // A refused file: the warning over the page, then the page showing nothing.
    page->leavePage();
    page->enterPage();
    shootModalThenClose(&window, folder, "state_refused_warning.png", &ok);
    openWithTheImportButton(page, broken);
    ok = shoot(&window, folder, "state_refused_page.png") && ok;

    page->leavePage();
    return ok ? 0 : 1;
}

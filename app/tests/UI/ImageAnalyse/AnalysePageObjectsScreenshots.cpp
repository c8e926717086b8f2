// Takes screenshots of analysis objects on the image page in the window the program starts with, for
// each picture kind, as a user works with them: a picture opened through the import button, a point
// on its hottest pixel and a rectangle drawn with the mouse; the emissivity changed to 0.70 in the
// attribute panel with the pointer inside the rectangle; the single editor open on the rectangle,
// and after its emissivity was changed there; the batch editor open, and after it set a reflected
// temperature; another picture without objects opened after it. Run by hand under a display, for a
// person to look at (nothing compares them):
//   xvfb-run -a -s "-screen 0 1600x1000x24" build/bin/calorix_app_analyse_objects_screenshots <folder>

#include "Common/Palette/LoadPaletteData.h"
#include "Common/PictureModel/InfraredImage.h"
#include "Database/TableCommonSetting.h"
#include "UI/Common/Canvas/GraphicsView.h"
#include "UI/Common/FileDialogs.h"
#include "UI/MainWindow/CoreWindow.h"
#include "UI/MainWindow/MainWindow.h"
#include "UI/ImageAnalyse/ImageAnalysePage.h"
#include "UI/ImageAnalyse/ImageAnalyseWidget.h"
#include "UI/ImageAnalyse/MyCheckBox.h"

#include "AnalysePageObjectsFixtures.h"
#include "AnalyseScenes.h"
#include "ScreenshotSupport.h"
#include "calorix/testsupport/TempDir.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <functional>
#include <string>

using namespace analysescenes;

namespace {

void click(QWidget* root, const char* objectName)
{
    if (auto* button = root->findChild<QAbstractButton*>(QString::fromLatin1(objectName)))
        QTest::mouseClick(button, Qt::LeftButton);
    QTest::qWait(100);
}

bool shoot(QWidget* window, const QDir& folder, const std::string& name)
{
    QTest::qWait(300);
    return saveScreen(window->frameGeometry(), folder.filePath(QString::fromStdString(name)));
}

// Runs a modal dialog that button opens: once it shows, shoots the window with the dialog over it,
// then lets steps fill it in and confirm it.
bool shootDialog(QWidget* window, QWidget* page, const char* button, const QDir& folder, const std::string& name,
                 const std::function<void(QDialog*)>& steps)
{
    bool ok = false;
    QTimer::singleShot(500, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr)
            return;
        ok = saveScreen(window->frameGeometry().united(dialog->frameGeometry()),
                        folder.filePath(QString::fromStdString(name)));
        steps(dialog);
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("btnAOEConfirm")), Qt::LeftButton);
    });
    click(page, button);
    return ok;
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
    bool ok = true;

    MainWindow window;
    window.move(40, 40);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        std::fprintf(stderr, "window not exposed in time\n");
    window.findChild<CoreWindow*>()->onCurrentIndexChanged(1);
    ImageAnalysePage* page = window.findChild<ImageAnalysePage*>();
    ImageAnalyseWidget* single = page->singleWidget();

    const auto scene = [](int x, int y) { return sceneTemperature(x, y, 320, 240); };
    int file = 0;
    for (const analysepageobjects::PictureKind& kind : analysepageobjects::pictureKinds(320, 240, scene)) {
        std::string stem = kind.name;
        for (char& letter : stem)
            letter = letter == ' ' ? '_' : letter;
        stem = "objects_" + stem + "_";
        const QString path = kind.write(pictures, "IRI_20240601_1000" + std::to_string(10 + file++) + ".jpg");
        const QString without = kind.write(pictures, "IRI_20240601_1000" + std::to_string(10 + file++) + ".jpg");
        {
            FileDialogAnswers answers;
            answers.answer(path);
            click(page, "btnImageInput");
        }
        GraphicsView* canvas = single->infraredView();
        const int width = single->picture()->getWidth();
        const int height = single->picture()->getHeight();
        click(page, "btnToolPoint");
        const QPoint hottest = single->picture()->getMeasureTempParam().maxPosition;
        QTest::mouseClick(canvas->viewport(), Qt::LeftButton, Qt::NoModifier, canvas->mapFromScene(QPointF(hottest)));
        click(page, "btnToolRect");
        dragOnCanvas(canvas, QPoint(width * 2 / 10, height * 2 / 10), QPoint(width * 6 / 10, height * 7 / 10));
        ok = shoot(&window, folder, stem + "1_drawn.png") && ok;

        page->findChild<QComboBox*>(QStringLiteral("irpb_comboBoxEmissivity"))->setCurrentIndex(69);
        hoverCanvas(canvas, QPoint(width * 3 / 10, height * 6 / 10));
        ok = shoot(&window, folder, stem + "2_emissivity_070.png") && ok;

        ok = shootDialog(&window, page, "btnAnalyseObject", folder, stem + "3_editor.png",
                         [](QDialog* dialog) {
                             dialog->findChild<QComboBox*>(QStringLiteral("boxAOEEmissivity"))->setCurrentIndex(79);
                         }) &&
             ok;
        ok = shoot(&window, folder, stem + "4_edited.png") && ok;

        ok = shootDialog(&window, page, "btnAnalyseBatch", folder, stem + "5_batch_editor.png",
                         [](QDialog* dialog) {
                             for (MyCheckBox* box : dialog->findChildren<MyCheckBox*>())
                                 QTest::mouseClick(box->checkBox(), Qt::LeftButton);
                             auto* reflected = dialog->findChild<QLineEdit*>(QStringLiteral("editAOEReflex"));
                             reflected->selectAll();
                             QTest::keyClicks(reflected, QStringLiteral("30"));
                         }) &&
             ok;
        ok = shoot(&window, folder, stem + "6_batch_edited.png") && ok;

        // Opening another picture asks about the changed one: saved.
        {
            QTimer::singleShot(500, [] {
                if (QWidget* question = QApplication::activeModalWidget())
                    if (auto* save = question->findChild<QPushButton*>(QStringLiteral("btnCTBSave")))
                        QTest::mouseClick(save, Qt::LeftButton);
            });
            FileDialogAnswers answers;
            answers.answer(without);
            click(page, "btnImageInput");
        }
        ok = shoot(&window, folder, stem + "7_other_picture.png") && ok;
        page->leavePage();
        page->enterPage();
    }
    page->leavePage();
    return ok ? 0 : 1;
}

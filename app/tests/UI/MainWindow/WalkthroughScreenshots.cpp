// Walks through the real main window as an inspector works across its pages and takes a screenshot
// at every step: a folder of pictures imported in the file manager, one opened on the image page by
// a double click, a point, a rectangle and a line drawn, the emissivity changed, the picture saved
// and reopened from the file manager; a report of it from the image page with a table and a chart
// added, saved as Word and as PDF, its tab closed and the report reopened from the history, its
// infrared picture double-clicked; the quick-report wizard over three pictures; and closing the
// window over an edited picture and an edited report. What each step finds is printed (objects,
// emissivity, temperatures, saved files, message texts) for a person to compare with the pictures.
// It works on a settings database and pictures made in a temporary home. Run by hand under a display:
//   xvfb-run -a -s "-screen 0 1600x1000x24" build/bin/calorix_app_walkthrough_screenshots <folder>

#include "Common/ConfigInfo.h"
#include "Common/PictureModel/ImageManagement.h"
#include "Common/PictureModel/InfraredImage.h"
#include "Database/SettingsDatabase.h"
#include "ReportDocument/ReportPageTemplateManager.h"
#include "Startup/StartupSteps.h"
#include "UI/Common/Canvas/GraphicsView.h"
#include "UI/Common/FileDialogs.h"
#include "UI/FileManage/FileManager.h"
#include "UI/FileManage/FileManagerPage.h"
#include "UI/FileManage/FolderManager.h"
#include "UI/FileManage/ImageListWidget.h"
#include "UI/FileManage/ReportWizardDlg.h"
#include "UI/ImageAnalyse/ImageAnalysePage.h"
#include "UI/ImageAnalyse/ImageAnalyseView.h"
#include "UI/ImageAnalyse/ImageAnalyseWidget.h"
#include "UI/MainWindow/CoreWindow.h"
#include "UI/MainWindow/MainWindow.h"
#include "UI/ReportEdit/ReportDocumentWidget.h"
#include "UI/ReportEdit/ReportDocumentsWidget.h"
#include "UI/ReportEdit/ReportEditPage.h"
#include "UI/ReportEdit/ReportElementImageWidget.h"
#include "UI/ReportEdit/ReportFrameRenderer.h"
#include "UI/ReportEdit/ReportImageWidgetBar.h"
#include "UI/ReportEdit/ReportPageWidget.h"
#include "UI/ReportEdit/ReportWidgetDrawer.h"

#include "AnalyseScenes.h"
#include "ScreenshotSupport.h"

#include "Startup/ProgramFiles.h"
#include "calorix/testsupport/DialogAnswerer.h"
#include "calorix/testsupport/TempDir.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTreeWidget>

#include <cstdio>

using calorix::testsupport::DialogAnswerer;

namespace {

// Folder that receives the screenshots. main sets it from the first argument before the first
// picture is taken, and the helpers resolve bare names such as 01_start.png against it.
QDir g_folder;
// Sticky result behind the exit code: a picture that can't be saved, or a file list that doesn't
// fill in time, turns it false and nothing sets it back. Unexpected findings that are only printed
// leave it as it is.
bool g_ok = true;

void say(const QString& line)
{
    // The text goes in as an argument, not as the format, so a percent sign in a line is printed
    // as it stands.
    std::fprintf(stderr, "walk: %s\n", qPrintable(line));
}

void shoot(QWidget& window, const char* name)
{
    // The wait runs the event loop, so pending layout and painting get done before the screen is
    // read.
    QTest::qWait(300);
    // With &= the right side runs even after an earlier failure, so one bad picture doesn't stop
    // the later ones from being taken.
    g_ok &= saveScreen(window.frameGeometry(), g_folder.filePath(QLatin1String(name)));
}

// Every label text of a dialog, for the log.
QString textsOf(const QDialog* dialog)
{
    // Hidden labels are left out, so this must be called while the dialog is still shown; after it
    // closes the list would be empty.
    QStringList texts;
    for (const QLabel* label : dialog->findChildren<QLabel*>())
        if (label->isVisible() && !label->text().isEmpty())
            texts << label->text();
    return dialog->objectName() + QStringLiteral(": ") + texts.join(QStringLiteral(" | "));
}

// An answer that shoots the dialog over the window, logs its texts and clicks buttonName (or
// Escape when there is no such button).
std::function<void(QDialog*)> shootAndClick(QWidget& window, const char* shot, const char* buttonName)
{
    // The window is held by reference and the names as bare pointers, so the window must outlive
    // the answer and the names should be string literals.
    return [&window, shot, buttonName](QDialog* dialog) {
        QTest::qWait(300);
        // The united rectangle keeps a dialog that hangs over the window's edge whole in the
        // picture.
        g_ok &=
            saveScreen(window.frameGeometry().united(dialog->frameGeometry()), g_folder.filePath(QLatin1String(shot)));
        // Logged before the click, because closing the dialog hides the labels that textsOf looks
        // for.
        say(QStringLiteral("dialog %1").arg(textsOf(dialog)));
        if (auto* button = dialog->findChild<QAbstractButton*>(QLatin1String(buttonName)))
            button->click();
        else
            dialog->reject();
    };
}

// Searches all descendants of root by object name. A missing button is only printed and the walk
// goes on. A dialog that the click runs modally is over before this returns, so callers put their
// DialogAnswerer up first.
void click(QWidget* root, const char* objectName)
{
    if (auto* button = root->findChild<QAbstractButton*>(QString::fromLatin1(objectName)))
        QTest::mouseClick(button, Qt::LeftButton);
    else
        say(QStringLiteral("no button %1").arg(QLatin1String(objectName)));
    QTest::qWait(150);
}

void logPicture(const char* when, InfraredImage* picture)
{
    if (!picture) {
        say(QStringLiteral("%1: no picture").arg(QLatin1String(when)));
        return;
    }
    QStringList objects;
    // One local map serves both iterators; cbegin and cend taken from two separate calls could
    // belong to different maps. The objects come out in ascending id order.
    const QMap<qint64, Analyser_T> analysers = picture->getAnalysers();
    for (auto it = analysers.cbegin(); it != analysers.cend(); ++it) {
        // Zeroed for each object, so a value the query doesn't fill in prints as 0.00 and not as
        // leftover memory or the previous object's reading.
        IMAGE_MEASURE_TEMP_PARAM temps{};
        picture->getAnalyserTemperature(it.key(), temps);
        objects << QStringLiteral("%1(type %2) max %3 min %4 avg %5")
                       .arg(it.value().name)
                       .arg(it.value().analyserType)
                       .arg(temps.maxTemperature, 0, 'f', 2)
                       .arg(temps.minTemperature, 0, 'f', 2)
                       .arg(temps.avgTemperature, 0, 'f', 2);
    }
    const IMAGE_MEASURE_TEMP_PARAM whole = picture->getMeasureTempParam();
    // The percent sign after %3 has no digit behind it, so arg leaves it as text: an emissivity of
    // 85 reads "emissivity 85 % whole max".
    say(QStringLiteral("%1: %2 emissivity %3 % whole max %4 min %5 objects: %6")
            .arg(QLatin1String(when), QFileInfo(picture->getFilePath()).fileName())
            .arg(picture->getMeasureParam().emissivityPercent)
            .arg(whole.maxTemperature, 0, 'f', 2)
            .arg(whole.minTemperature, 0, 'f', 2)
            .arg(objects.join(QStringLiteral("; "))));
}

// The row must exist, as the item isn't checked. The item's rectangle is in viewport coordinates,
// which is why the mouse events go to the viewport and not to the list itself.
void doubleClickRow(ImageListWidget* list, int row)
{
    list->setCurrentRow(row);
    const QRect rect = list->visualItemRect(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
    QTest::qWait(400);
}

// Places an element of the insert button's kind on the canvas at the first free point of a column.
void placeElement(ReportEditPage* page, ReportPageCanvas* canvas, const char* insertButton)
{
    // Printed beside the count after the attempt: "3 -> 4" means the element was placed, equal
    // numbers mean it was not.
    const int before = canvas->getElementWidgets().size();
    click(page, insertButton);
    // Goes up the middle of the canvas in steps of 60. A canvas 1000 high is tried at 800, 740 and
    // so on up to 140, twelve points in all; one 300 high or less is not tried at all.
    for (int y = canvas->height() - 200; y > 100; y -= 60) {
        const QPoint at(canvas->width() / 2, y);
        // Events sent by hand reach exactly the widget they are given, without a search for what
        // lies under the mouse. So the child covering the point is looked up here, and the point
        // is mapped into its coordinates.
        QWidget* target = canvas->childAt(at) ? canvas->childAt(at) : canvas;
        QMouseEvent move(QEvent::MouseMove, target->mapFrom(canvas, at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        // Delivered before sendEvent returns, so the isPlacementBlocked below answers for this
        // point and not for the previous one.
        QApplication::sendEvent(target, &move);
        if (canvas->isPlacementBlocked())
            continue;
        // Press and release happen only at an unblocked point, and the loop ends there, so one
        // call places one element at most.
        QTest::mousePress(target, Qt::LeftButton, Qt::NoModifier, target->mapFrom(canvas, at));
        QTest::mouseRelease(target, Qt::LeftButton, Qt::NoModifier, target->mapFrom(canvas, at));
        break;
    }
    say(QStringLiteral("%1: elements %2 -> %3")
            .arg(QLatin1String(insertButton))
            .arg(before)
            .arg(canvas->getElementWidgets().size()));
}

void saveReportAs(QWidget& window, ReportDocumentsWidget* documents, const QString& path, const char* shot)
{
    // Both answerers live until the function ends, so they cover the file dialog and the message
    // that follows while saveCurrentReportAs is still running.
    FileDialogAnswers files;
    files.answer(path);
    DialogAnswerer answerer;
    answerer.ignore(QStringLiteral("CustomLoadBox")).act(shootAndClick(window, shot, "btnCWBConfirm"));
    documents->saveCurrentReportAs();
    // A file that was not written shows up as missing with size 0; the exit code doesn't change
    // for it.
    say(QStringLiteral("saved %1: exists %2 size %3")
            .arg(path)
            .arg(QFileInfo::exists(path))
            .arg(QFileInfo(path).size()));
    // Shows everything in the target folder, so after inspection.pdf the list should still hold
    // inspection.docx from the earlier save.
    const QStringList near = QFileInfo(path).dir().entryList(QDir::Files);
    say(QStringLiteral("files beside it: %1").arg(near.join(QStringLiteral(", "))));
}

} // namespace

int main(int argc, char** argv)
{
    // The directory and the two variables come before the application and the database, because
    // the standard paths are worked out from these variables. Declared first, the directory is
    // also destroyed last, after the window and the application.
    const calorix::testsupport::TempDir home;
    qputenv("XDG_DATA_HOME", QByteArray::fromStdString(home.filePath("data")));
    qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(home.filePath("config")));
    QApplication application(argc, argv);
    // Checked after QApplication is made, because it takes the options it knows, such as
    // -platform, out of argc and argv. What remains as argv[1] is then the folder.
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    g_folder = QDir(QString::fromLocal8Bit(argv[1]));
    g_folder.mkpath(QStringLiteral("."));
    setUpProgramLook();
    // The tables must be there before templates, palettes and the window are loaded. Exit code 1
    // stands for this failure as well as for a failed walk, 2 for a missing argument.
    if (!SettingsDatabase::openDatabase() || !SettingsDatabase::initAllTables())
        return 1;
    // As the program's start-up does before its window.
    StartupSteps steps;
    steps.loadPageTemplates();
    steps.loadPalettes();
    registerReportWidgetDrawer();
    registerOpenableFiles();
    registerReportFrameRenderer();
    registerQuickReportWizard();
    // A window of this size moved to (20, 20) ends at x 1460 and y 880, inside the 1600 by 1000
    // screen of the command given above.
    ConfigInfo::instance().setGeometry(QSize(1440, 860));

    const calorix::testsupport::TempDir pictures;
    QDir().mkpath(QString::fromStdString(pictures.filePath("site")));
    const std::string site = "site/";
    // The steps below pick pictures by row number. In name order row 0 is 101500, row 1 is 101600
    // and row 2 is this radiometric scene, although it is written first. A new file with an
    // earlier name would shift these rows.
    analysescenes::writeRadiometricScene(pictures, site + "IRI_20240301_101700.jpg");
    analysescenes::writeGridScene(pictures, site + "IRI_20240301_101500.jpg", 0);
    analysescenes::writeGridScene(pictures, site + "IRI_20240301_101600.jpg", 3);
    analysescenes::writeProtobufScene(pictures, site + "IRI_20240301_101900.jpg");
    // Beside the imported folder and not in it, so saved reports don't mix with the pictures being
    // listed.
    const QString reports = QString::fromStdString(pictures.filePath("reports"));
    QDir().mkpath(reports);

    MainWindow window;
    window.move(20, 20);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        say(QStringLiteral("window not exposed in time"));
    // Page shortcuts work only in the active window.
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window))
        say(QStringLiteral("the window is not active: page shortcuts will not reach it"));
    shoot(window, "01_start.png");

    // 1. The file manager: the folder imported, a picture opened on the image page.
    auto* filesPage = window.findChild<FileManagerPage*>();
    {
        // The block limits the prepared answer to the import click, so it can't reach a later file
        // dialog.
        FileDialogAnswers answers;
        answers.answer(QString::fromStdString(pictures.filePath("site")));
        QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("btn_import")), Qt::LeftButton);
    }
    FileManager* files = filesPage->fileManager();
    // Set up before the folder is chosen, since the list may finish filling inside onItemClicked
    // and a later spy would miss the signal.
    QSignalSpy filled(files, &FileManager::sigFillCompleted);
    QTreeWidget* tree = filesPage->folderManager()->tree();
    // Making an item current emits no itemClicked, so the slot is called by hand. The same goes
    // for the list row a few lines down.
    tree->setCurrentItem(tree->topLevelItem(0));
    filesPage->folderManager()->onItemClicked(tree->topLevelItem(0), 0);
    // The count is looked at first because wait only accepts a new signal: after a fill that is
    // already over it would sit out the 20 seconds and report failure.
    g_ok &= filled.count() > 0 || filled.wait(20000);
    ImageListWidget* list = files->listWidget();
    say(QStringLiteral("file manager rows: %1").arg(list->count()));
    list->setCurrentRow(0);
    files->onListWidgetItemSignalClicked();
    shoot(window, "02_files_imported.png");

    auto* imagePage = window.findChild<ImageAnalysePage*>();
    ImageAnalyseWidget* single = imagePage->singleWidget();
    doubleClickRow(list, 0);
    say(QStringLiteral("after double click: current page %1, picture open %2")
            .arg(window.coreWindow()->currentIndex())
            .arg(single->isPictureOpen()));
    shoot(window, "03_image_page_opened.png");
    InfraredImage* picture = single->picture();
    logPicture("opened", picture);
    // Kept as a string of its own, because the picture object may be gone by the time the reopened
    // file is compared with it.
    const QString openedPath = picture ? picture->getFilePath() : QString();

    // A point is a drag that starts and ends at (100, 100). The rectangle after it runs from (150,
    // 60) to (260, 160), so it is 110 wide and 100 high.
    click(imagePage, "btnToolPoint");
    analysescenes::dragOnCanvas(single->infraredView(), QPoint(100, 100), QPoint(100, 100));
    click(imagePage, "btnToolRect");
    analysescenes::dragOnCanvas(single->infraredView(), QPoint(150, 60), QPoint(260, 160));
    click(imagePage, "btnToolSLine");
    analysescenes::dragOnCanvas(single->infraredView(), QPoint(20, 220), QPoint(300, 200));
    click(imagePage, "btnToolSelect");
    // Index 49 is logged as 0.50 further down, so index n stands for (n + 1) / 100 and 84 for
    // 0.85. An index that is already current emits no change signal, so the value must differ from
    // the one the picture opens with.
    if (auto* emissivity = imagePage->findChild<QComboBox*>(QStringLiteral("irpb_comboBoxEmissivity")))
        emissivity->setCurrentIndex(84);
    shoot(window, "04_objects_and_emissivity.png");
    logPicture("drawn", single->picture());

    // Page switches mid-flow: the report editor and back, with the picture still edited.
    say(QStringLiteral("focus before F4: %1 (%2)")
            .arg(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QStringLiteral("none"))
            .arg(QApplication::focusWidget() ? QLatin1String(QApplication::focusWidget()->metaObject()->className())
                                             : QLatin1String("")));
    // Printed to explain a page that doesn't change: the button's shortcut has to match the key
    // sent next, and this window has to be the active one.
    if (auto* reportButton = window.findChild<QPushButton*>(QStringLiteral("btnReportEdit")))
        say(QStringLiteral("report button key %1, active window %2")
                .arg(reportButton->shortcut().toString())
                .arg(QApplication::activeWindow() == &window));
    QTest::keyClick(&window, Qt::Key_F4);
    shoot(window, "05_f4_mid_edit.png");
    say(QStringLiteral("after F4: current page %1").arg(window.coreWindow()->currentIndex()));
    // Still on index 1, the image page, means the key had no effect. The button is then clicked
    // instead so the walk can go on, and picture 05b exists only in that case.
    if (window.coreWindow()->currentIndex() == 1) {
        click(&window, "btnReportEdit");
        say(QStringLiteral("after the report button: current page %1, picture modified %2")
                .arg(window.coreWindow()->currentIndex())
                .arg(single->isModified()));
        shoot(window, "05b_report_button_mid_edit.png");
    }
    QTest::keyClick(&window, Qt::Key_F2);
    shoot(window, "06_f2_back.png");
    say(QStringLiteral("after F2: current page %1, modified %2")
            .arg(window.coreWindow()->currentIndex())
            .arg(single->isModified()));

    // No answerer is up here, so the save has to finish without a modal dialog, which would leave
    // the walk waiting.
    imagePage->onSavePic();
    say(QStringLiteral("after save: modified %1").arg(single->isModified()));
    shoot(window, "07_saved.png");
    click(&window, "btnFileManager");
    shoot(window, "08_back_to_files.png");
    // Relies on the list having kept the opened picture as its current row; the path comparison
    // below shows whether it did.
    doubleClickRow(list, list->currentRow());
    shoot(window, "09_reopened.png");
    logPicture("reopened", single->picture());
    if (single->picture() && single->picture()->getFilePath() != openedPath)
        say(QStringLiteral("FAULT: reopened %1, not %2").arg(single->picture()->getFilePath(), openedPath));

    // The emissivity of a radiometric JPEG: its temperatures must follow.
    click(&window, "btnFileManager");
    doubleClickRow(list, 2);
    logPicture("jpeg opened", single->picture());
    if (auto* emissivity = imagePage->findChild<QComboBox*>(QStringLiteral("irpb_comboBoxEmissivity")))
        emissivity->setCurrentIndex(49);
    QTest::qWait(300);
    logPicture("jpeg at emissivity 0.50", single->picture());
    shoot(window, "09b_jpeg_emissivity.png");
    {
        // The changed emissivity leaves the picture edited, so leaving the page brings up a
        // question. It runs inside the click, which is why the answerer is set up before it.
        DialogAnswerer answerer;
        answerer.ignore(QStringLiteral("CustomLoadBox"))
            .act(shootAndClick(window, "09c_leave_question.png", "btnCTBUnSave"));
        click(&window, "btnFileManager");
    }
    doubleClickRow(list, 0);
    logPicture("first again", single->picture());

    // 2. A report of the picture from the image page.
    click(imagePage, "btnExportReport");
    QTest::qWait(800);
    auto* reportPage = window.findChild<ReportEditPage*>();
    ReportDocumentsWidget* documents = reportPage->documentsWidget();
    say(QStringLiteral("after report button: current page %1").arg(window.coreWindow()->currentIndex()));
    shoot(window, "10_report_from_image_page.png");
    // Without an open report the whole part up to picture 18 is skipped, the history included.
    if (ReportDocumentWidget* report = documents->currentDocument()) {
        if (ReportPageCanvas* canvas = report->currentPage()) {
            // The canvas is read again because the current page can change when one is added; the
            // old pointer would put the table and chart on the page that is already filled.
            report->addEmptyReportPage();
            canvas = report->currentPage();
            placeElement(reportPage, canvas, "btnInsertTable");
            placeElement(reportPage, canvas, "btnHistogram");
            shoot(window, "11_report_table_chart.png");
        }
        saveReportAs(window, documents, reports + QStringLiteral("/inspection.docx"), "12_saved_word.png");
        saveReportAs(window, documents, reports + QStringLiteral("/inspection.pdf"), "13_saved_pdf.png");
        shoot(window, "14_report_saved.png");
        // Closed, then reopened from the history.
        say(QStringLiteral("before closing: %1 pages, report %2")
                .arg(documents->currentDocument()->pageCanvases().size())
                .arg(documents->currentDocument()->getReportPath()));
        // Index 0 is the one report made so far. It has just been saved, so no question is
        // expected and no answerer is up for one.
        documents->closeReportDocument(0);
        shoot(window, "15_report_closed.png");
        {
            DialogAnswerer answerer;
            answerer.act([&window](QDialog* dialog) {
                QTest::qWait(300);
                g_ok &= saveScreen(window.frameGeometry(), g_folder.filePath(QStringLiteral("16_history.png")));
                say(QStringLiteral("history %1").arg(textsOf(dialog)));
                auto* history = dialog->findChild<QListWidget*>();
                if (history && history->count() > 0) {
                    history->setCurrentRow(0);
                    const QRect rect = history->visualItemRect(history->item(0));
                    QTest::mouseClick(history->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
                    QTest::mouseDClick(history->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
                }
                say(QStringLiteral("history still shown after the double click: %1").arg(dialog->isVisible()));
                // A dialog that the double click didn't close has to be ended here, or the click
                // that opened it would not return.
                if (dialog->isVisible())
                    dialog->reject();
            });
            click(reportPage, "btnFileInput");
        }
        QTest::qWait(800);
        shoot(window, "17_report_reopened.png");
        ReportDocumentWidget* reopened = documents->currentDocument();
        if (reopened)
            say(QStringLiteral("current report %1, %2 pages")
                    .arg(reopened->getReportPath())
                    .arg(reopened->pageCanvases().size()));
        if (reopened && reopened->currentPage()) {
            say(QStringLiteral("reopened report pages: elements on current %1")
                    .arg(reopened->currentPage()->getElementWidgets().size()));
            // Its infrared picture double-clicked: the image page shows it.
            const QList<ReportElementImageWidget*> frames = reopened->currentPage()->getImageElementWidgets(31);
            // An empty list, a missing bar and a missing label all end in the same null label, and
            // so in the message below instead of a crash.
            auto* bar = frames.isEmpty() ? nullptr : frames.first()->findChild<ReportImageWidgetBar*>();
            if (auto* label = bar ? bar->findChild<QLabel*>(QStringLiteral("labelImage")) : nullptr) {
                QTest::mouseDClick(label, Qt::LeftButton);
                QTest::qWait(600);
            } else {
                say(QStringLiteral("no infrared picture on the reopened report's page"));
            }
            say(QStringLiteral("after report picture double click: page %1").arg(window.coreWindow()->currentIndex()));
            shoot(window, "18_report_picture_on_image_page.png");
            logPicture("from report", single->picture());
        }
    }

    // 3. The quick-report wizard over three pictures.
    click(&window, "btnFileManager");
    // Drops the row left over from the earlier steps, which could otherwise add a further picture
    // to the chosen three. With fewer than three rows the loop takes what there is.
    list->clearSelection();
    for (int row = 0; row < 3 && row < list->count(); ++row)
        list->item(row)->setSelected(true);
    // One report of the three as Word, then one report per picture as PDF.
    const struct {
        const char* button;
        // Starts with a slash because it is appended to the reports folder as it stands.
        const char* path;
        const char* wizardShot;
        const char* messageShot;
    } wizardRuns[] = {{"btnExport", "/wizard.docx", "19_wizard.png", "20_wizard_word_message.png"},
                      {"btnExportMore", "/each.pdf", "21_wizard_again.png", "22_wizard_pdf_message.png"}};
    for (const auto& run : wizardRuns) {
        const QString path = reports + QLatin1String(run.path);
        // A fresh answerer for each run, with two answers used in order: first the wizard, then
        // the message. The first holds run and path by reference, which is fine because both
        // outlast the click below.
        DialogAnswerer answerer;
        answerer.ignore(QStringLiteral("CustomLoadBox"))
            .act([&window, &run, &path](QDialog* wizard) {
                QTest::qWait(300);
                g_ok &= saveScreen(window.frameGeometry().united(wizard->frameGeometry()),
                                   g_folder.filePath(QLatin1String(run.wizardShot)));
                // Lives until the wizard has gone, so it also covers a file dialog that an export
                // opens later from the event loop.
                FileDialogAnswers files;
                files.answer(path);
                if (auto* button = wizard->findChild<QAbstractButton*>(QLatin1String(run.button)))
                    button->click();
                // The one-per-picture export runs from the event loop and ends the wizard itself.
                if (!QTest::qWaitFor([wizard] { return !wizard->isVisible(); }, 20000)) {
                    say(QStringLiteral("the wizard did not end"));
                    wizard->reject();
                }
            })
            .act(shootAndClick(window, run.messageShot, "btnCWBConfirm"));
        click(filesPage, "btnReport");
        say(QStringLiteral("wizard %1: files now %2")
                .arg(QLatin1String(run.button), QDir(reports).entryList(QDir::Files).join(QStringLiteral(", "))));
    }
    shoot(window, "23_after_wizard.png");

    // 6. Closing over an edited picture and an edited report: cancelled at each question.
    click(&window, "btnReportEdit");
    if (ReportDocumentWidget* report = documents->currentDocument()) {
        placeElement(reportPage, report->currentPage(), "btnInsertText");
        say(QStringLiteral("report modified: %1").arg(report->isModified()));
    }
    click(&window, "btnFileManager");
    doubleClickRow(list, 1);
    // Changing the palette is only a means to get an edited picture, so that closing the window
    // has something to ask about.
    if (single->isPictureOpen())
        single->onPaletteChanged(false, 4);
    {
        DialogAnswerer answerer;
        answerer.ignore(QStringLiteral("CustomLoadBox"))
            .act(shootAndClick(window, "24_close_picture_question.png", "btnCTBCancel"));
        // close returns false when the window refuses the close event, which is what a cancelled
        // question should lead to.
        say(QStringLiteral("close, picture question cancelled: closed %1").arg(window.close()));
    }
    shoot(window, "25_after_cancelled_close.png");
    say(QStringLiteral("picture modified after cancelled close: %1").arg(single->isModified()));
    {
        // This time the picture question is answered without cancelling, so closing moves on to
        // the report question. The answers have to stand in the order in which the window asks.
        DialogAnswerer answerer;
        answerer.ignore(QStringLiteral("CustomLoadBox"))
            .act(shootAndClick(window, "26_close_picture_question_again.png", "btnCTBUnSave"))
            .act(shootAndClick(window, "27_close_report_question.png", "btnCTBCancel"));
        // Since C++17 the chained calls are evaluated from left to right, so close has run its
        // questions before seen is counted. Swapping the two values would count too early.
        say(QStringLiteral("close, report question cancelled: closed %1, questions %2")
                .arg(window.close())
                .arg(answerer.seen().size()));
    }
    shoot(window, "28_after_report_question_cancelled.png");
    say(QStringLiteral("report still modified: %1, window shown %2")
            .arg(documents->hasUnsavedDocument())
            .arg(window.isVisible()));
    // Hidden and not closed, because the report is still edited and another close would ask again
    // with no answerer up.
    window.hide();
    say(g_ok ? QStringLiteral("done") : QStringLiteral("done with failures"));
    return g_ok ? 0 : 1;
}

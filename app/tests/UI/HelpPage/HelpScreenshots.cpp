// Screenshots of the help dialog for a person to look at: the manual the build made (first page,
// scrolled, in a wider viewer), the notes, the version page, saving a copy, and the line shown when
// no manual is installed. Run by hand under a display, for example:
//
//     xvfb-run -a -s "-screen 0 1600x1000x24" build/bin/calorix_app_help_screenshots /tmp/shots
//
// It reads the readme folder beside it, as the program does.

#include "Common/ConfigInfo.h"
#include "UI/Common/FileDialogs.h"
#include "UI/HelpPage/HelpPage.h"
#include "UI/HelpPage/ReadmeFiles.h"
#include "UI/HelpPage/pdfloader/PdfLoader.h"
#include "UI/HelpPage/pdfwidget/PdfWidget.h"

#include "ScreenshotSupport.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstdio>

namespace {

// Waits until the viewer's current run has delivered its pages.
void waitForManual(const HelpPage& page)
{
    auto* loader = page.findChild<PdfLoader*>();
    if (!loader)
        return;
    QSignalSpy finished(loader, &PdfLoader::sigPdfLoadFinished);
    if (loader->isLoading())
        finished.wait(60000);
    QTest::qWait(300);
}

void clickButton(const HelpPage& page, const char* name)
{
    page.findChild<QPushButton*>(QString::fromLatin1(name))->click();
}

} // namespace

int main(int argc, char** argv)
{
    // A data folder of its own: the configured language is set below, and the user's stays as it was.
    QTemporaryDir dataHome;
    qputenv("XDG_DATA_HOME", dataHome.path().toLocal8Bit());
    QApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
        return 2;
    }
    ConfigInfo::instance().setLanguage(QStringLiteral("english"));
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    QDir().mkpath(folder.path());
    setUpProgramLook();

    const QRect screen(0, 0, 1600, 1000);
    ScreenshotBackdrop backdrop(screen, QStringLiteral("rgb(236, 240, 244)"), QStringLiteral("Calorix"));
    bool saved = true;

    // Top-level windows: the backdrop's own colour rule would reach children.
    HelpPage page;
    page.move(screen.center() - QPoint(page.width() / 2, page.height() / 2));
    page.show();
    waitForManual(page);
    saved &= shootCentred(&page, screen, folder, "help-manual.png");

    page.show();
    waitForManual(page);
    saved &= shootCentred(&page, screen, folder, "help-manual-page3.png",
                          [&page] { page.findChild<PdfWidget*>(QStringLiteral("pdfView"))->showPage(2); });
    saved &= shootCentred(&page, screen, folder, "help-manual-keys.png", [&page] {
        auto* viewer = page.findChild<PdfWidget*>(QStringLiteral("pdfView"));
        viewer->showPage(viewer->getPageCount() - 3);
    });

    saved &= shootCentred(&page, screen, folder, "help-notes.png",
                          [&page] { clickButton(page, "hp_btnIterationInstruction"); });
    saved &=
        shootCentred(&page, screen, folder, "help-version.png", [&page] { clickButton(page, "hp_btnVersionUpdate"); });

    // Saving a copy: the chooser, then the notice once the copy is made.
    QTemporaryDir target;
    FileDialogRequest request;
    request.kind = FileDialogKind::SaveFile;
    request.parent = &page;
    request.caption = QStringLiteral("Save");
    request.startFolder = target.path();
    request.filter = QStringLiteral("PDF files (*.pdf)");
    std::unique_ptr<QFileDialog> chooser = FileDialogs::createDialog(request);
    saved &= shootCentred(&page, screen, folder, "help-save-chooser.png", [&chooser] { chooser->show(); });
    chooser->hide();
    saved &= shootCentred(&page, screen, folder, "help-save-done.png", [&page, &target] {
        FileDialogAnswers answers;
        answers.answer(target.filePath(QStringLiteral("Calorix manual")));
        clickButton(page, "hp_btnDownload");
    });

    // A dialog that finds no manual.
    QTemporaryDir emptyProgram;
    readmefiles::setProgramFolderForTesting(emptyProgram.path());
    HelpPage bare;
    saved &= shootCentred(&bare, screen, folder, "help-no-manual.png");
    // Saving without a manual: the warning, shot while it waits for its answer.
    bare.move(screen.center() - QPoint(bare.width() / 2, bare.height() / 2));
    bare.show();
    QTest::qWait(300);
    QTimer::singleShot(800, [&saved, &screen, &folder] {
        saved &= saveScreen(screen, folder.filePath(QStringLiteral("help-no-manual-save.png")));
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->objectName() == QLatin1String("CustomWarningBox") && window->isVisible())
                window->findChild<QPushButton*>(QStringLiteral("btnCWBConfirm"))->click();
        }
    });
    clickButton(bare, "hp_btnDownload");
    bare.hide();
    readmefiles::setProgramFolderForTesting(QString());

    // The viewer alone at a larger width: the pages follow it.
    PdfWidget wide;
    wide.setGeometry(40, 40, 1500, 920);
    wide.setStyleSheet(QStringLiteral("#pdfView { background-color: rgb(102, 102, 102); }"));
    wide.show();
    wide.loadPdf(QCoreApplication::applicationDirPath() + QStringLiteral("/readme/DravikUserManual.pdf"));
    if (auto* loader = wide.findChild<PdfLoader*>()) {
        QSignalSpy finished(loader, &PdfLoader::sigPdfLoadFinished);
        if (loader->isLoading())
            finished.wait(60000);
    }
    QTest::qWait(500);
    wide.showPage(1);
    QTest::qWait(300);
    saved &= saveScreen(screen, folder.filePath(QStringLiteral("help-viewer-wide.png")));
    return saved ? 0 : 1;
}

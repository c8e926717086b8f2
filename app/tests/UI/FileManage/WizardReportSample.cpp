// The quick-report wizard's report of 24 pictures, written as PDF and as Word into a folder for a
// person to read: pictures made by the measurement file library's own writer, every third one with
// analysis objects and every other one with a visible companion, the shipped templates (the default
// cover and content page), the wizard's own export with its save dialog answered. What each picture
// measures is printed beside, for comparison with the report's tables. Another shipped content
// template can be named by its file. Run by hand:
//   xvfb-run -a build/bin/calorix_app_wizard_report_sample <folder> [builtin_3_content_two.ovt]
// then, for instance, pdftoppm -r 60 -png <folder>/wizard.pdf <folder>/page

#include "Common/PictureModel/ImageManagement.h"
#include "Common/PictureModel/InfraredImage.h"
#include "Database/SettingsDatabase.h"
#include "Database/TableReportSetting.h"
#include "ReportDocument/OrvelReportPageTemplate.h"
#include "ReportDocument/ReportPageTemplateManager.h"
#include "Startup/StartupSteps.h"
#include "UI/Common/FileDialogs.h"
#include "UI/FileManage/ReportWizardDlg.h"
#include "UI/ReportEdit/ReportFrameRenderer.h"
#include "UI/ReportEdit/ReportWidgetDrawer.h"

#include "ScreenshotSupport.h"

#include "Startup/ProgramFiles.h"
#include "calorix/testsupport/DialogAnswerer.h"
#include "calorix/testsupport/RadiometricJpegFixtures.h"
#include "calorix/testsupport/TempDir.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>

#include <cmath>
#include <cstdio>

namespace {

using calorix::testsupport::analyserRecord;
using calorix::testsupport::RadiometricJpegRecipe;

constexpr int kPictures = 24;
constexpr int kWidth = 160;
constexpr int kHeight = 120;

// Picture n: a warm spot moving right and warming with n, on a ground warming to the right.
RadiometricJpegRecipe pictureRecipe(int n)
{
    RadiometricJpegRecipe recipe = calorix::testsupport::radiometricJpegRecipe(kWidth, kHeight);
    recipe.image.fields.rangeUpper = 1500;
    // Values are appended row by row below, so the list must start empty to end with exactly 160 x
    // 120 = 19200 of them.
    recipe.y16.clear();
    // The spot's centre runs from x = 30 for picture 0 to x = 122 for picture 23, so the objects
    // placed 15 columns to either side of it stay inside the 160 columns.
    const double spotX = 30.0 + 4.0 * n;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const double distance = std::hypot(x - spotX, y - 60.0);
            // At the centre the exponential is 1: picture 0 has 650 + 30 + 300 = 980 at (30, 60),
            // and picture 23 has 650 + 122 + 760 = 1532 at (122, 60). The spot's share falls to
            // about a third some 17 pixels away, and the sums stay far below the limit of int16_t.
            recipe.y16.push_back(int16_t(650 + x + int((300.0 + 20.0 * n) * std::exp(-distance * distance / 300.0))));
        }
    }
    // True for n = 0, 3, ... 21, which makes eight pictures. Records and point lists are matched
    // by position, so both must keep the same order: one point for P1 on the spot's centre, two
    // corners for R1 around it, two ends for L1 along row 100.
    if (n % 3 == 0) {
        recipe.analysers = {analyserRecord("P1", 1, 1), analyserRecord("R1", 2, 2), analyserRecord("L1", 4, 1)};
        recipe.analyserPoints = {
            {{int(spotX), 60}}, {{int(spotX) - 15, 45}, {int(spotX) + 15, 75}}, {{5, 100}, {155, 100}}};
    }
    return recipe;
}

void say(const QString& text)
{
    std::printf("%s\n", text.toLocal8Bit().constData());
}

} // namespace

int main(int argc, char** argv)
{
    const calorix::testsupport::TempDir home;
    // Set before the application object and the database exist, so that data and settings go to
    // the temporary folder and the user's own stay untouched.
    qputenv("XDG_DATA_HOME", QByteArray::fromStdString(home.filePath("data")));
    qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(home.filePath("config")));
    QApplication application(argc, argv);
    // Checked after QApplication is constructed, since that takes the options Qt knows out of argc
    // and argv; what remains are this program's own arguments.
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    folder.mkpath(QStringLiteral("."));
    setUpProgramLook();
    if (!SettingsDatabase::openDatabase() || !SettingsDatabase::initAllTables())
        return 1;
    StartupSteps steps;
    steps.loadPageTemplates();
    steps.loadPalettes();
    registerReportWidgetDrawer();
    registerOpenableFiles();
    registerReportFrameRenderer();
    // With automatic saving off, the export asks for a file name, and the loop at the end supplies
    // it.
    TableReportSetting::setSettingValue(QStringLiteral("use_export_auto_save"), 0);

    // Declared at this level because the wizard receives only ids: the files must still be there
    // when the reports are written, long after the pictures were closed.
    const calorix::testsupport::TempDir pictures;
    QStringList ids;
    for (int n = 0; n < kPictures; ++n) {
        // The minutes run from 10 to 33, so they keep two digits, the stamps differ, and the names
        // sort in the order of n.
        const std::string stamp = "20240301_10" + std::to_string(10 + n) + "00";
        const QString path =
            calorix::testsupport::writeRadiometricJpeg(pictures, "IRI_" + stamp + ".jpg", pictureRecipe(n));
        // The companion shares the stamp and must be on disk before the picture is opened below,
        // or the printed line would say "no". The hue steps by 30 from one companion to the next,
        // 0 for n = 0 up to 330 for n = 22, so no two have the same colour.
        if (n % 2 == 0) {
            QImage visible(kWidth, kHeight, QImage::Format_RGB32);
            visible.fill(QColor::fromHsv((n * 15) % 360, 120, 200));
            visible.save(QString::fromStdString(pictures.filePath("VIS_" + stamp + ".jpg")), "JPEG", 90);
        }
        InfraredImage* picture = ImageManagement::instance()->getImage(path);
        if (!picture->openImage()) {
            say(QStringLiteral("cannot open %1").arg(path));
            return 1;
        }
        const IMAGE_MEASURE_TEMP_PARAM whole = picture->getMeasureTempParam();
        QString line = QStringLiteral("%1: max %2 min %3 avg %4, visible %5")
                           .arg(QFileInfo(path).fileName())
                           .arg(whole.maxTemperature, 0, 'f', 2)
                           .arg(whole.minTemperature, 0, 'f', 2)
                           .arg(whole.avgTemperature, 0, 'f', 2)
                           .arg(picture->getVisibleImage().isNull() ? QStringLiteral("no") : QStringLiteral("yes"));
        const QMap<qint64, Analyser_T> analysers = picture->getAnalysers();
        // QMap iterates by key, so the objects are printed in the order of their ids. One that
        // yields no measurement is left out of the line.
        for (auto analyser = analysers.cbegin(); analyser != analysers.cend(); ++analyser) {
            IMAGE_MEASURE_TEMP_PARAM measured;
            if (picture->getAnalyserTemperature(analyser.key(), measured))
                line += QStringLiteral("; %1 max %2 min %3 avg %4")
                            .arg(analyser->name)
                            .arg(measured.maxTemperature, 0, 'f', 2)
                            .arg(measured.minTemperature, 0, 'f', 2)
                            .arg(measured.avgTemperature, 0, 'f', 2);
        }
        say(line);
        ids << picture->getImageId();
        picture->closeImage();
    }

    // Stays empty without a second argument, and the wizard then uses the default content page.
    QString contentTemplate;
    if (argc > 2) {
        for (const OrvelReportPageTemplate* pageTemplate :
             ReportPageTemplateManager::instance()->getContentTemplates()) {
            // Matching the end of the path lets the caller give just the file name. The loop does
            // not stop at a hit, so the last match counts.
            if (pageTemplate->getTemplateFilePath().endsWith(QString::fromLocal8Bit(argv[2])))
                contentTemplate = pageTemplate->getTemplateId();
        }
        if (contentTemplate.isEmpty()) {
            say(QStringLiteral("no content template %1").arg(QString::fromLocal8Bit(argv[2])));
            return 2;
        }
    }

    int failures = 0;
    // Each format gets a new wizard and its own answers, so nothing carries over from the PDF run
    // to the Word run.
    for (const char* name : {"wizard.pdf", "wizard.docx"}) {
        const QString path = folder.filePath(QLatin1String(name));
        // A file left by an earlier run would otherwise pass the size check below even if this
        // export wrote nothing.
        QFile::remove(path);
        ReportWizardDlg wizard(ids, QString(), contentTemplate);
        FileDialogAnswers answers;
        // Both the file name and the box answers are set up before the export starts, because its
        // dialogs open and close inside that one call.
        answers.answer(path);
        calorix::testsupport::DialogAnswerer boxes;
        boxes.ignore(QStringLiteral("CustomLoadBox")).clickButton(QStringLiteral("btnCWBConfirm"));
        wizard.onExportButtonClicked();
        // QFileInfo reports size 0 for a file that does not exist, so this covers a missing file
        // as well as an empty one.
        const bool written = QFileInfo(path).size() > 0;
        failures += written ? 0 : 1;
        say(QStringLiteral("%1 %2 (%3 bytes)")
                .arg(written ? QStringLiteral("wrote") : QStringLiteral("did not write"), path)
                .arg(QFileInfo(path).size()));
    }
    // A failed PDF does not keep the Word report from being tried; either failure makes the exit
    // code 1.
    return failures == 0 ? 0 : 1;
}

// The report document's files: saving the cache of a 20-page report with three bound 640 x 512
// infrared pictures a page, reopening it from the history, and loading 50 page templates with their
// thumbnails. Everything lives in a private folder (XDG_DATA_HOME points there).

#include "Common/Palette/LoadPaletteData.h"
#include "Common/PictureModel/ImageManagement.h"
#include "Common/PictureModel/InfraredImage.h"
#include "Common/UserFiles/RoomJob.h"
#include "Common/UserFiles/UserFileRoom.h"
#include "Database/TableCommonSetting.h"
#include "Database/TableReportSetting.h"
#include "ReportDocument/OrvelReportDocument.h"
#include "ReportDocument/OrvelReportPageTemplate.h"
#include "ReportDocument/ReportElementBase.h"
#include "ReportDocument/ReportPage.h"
#include "ReportDocument/ReportPageTemplateManager.h"
#include "UI/ReportEdit/ReportWidgetDrawer.h"

#include "calorix/common/RegularFile.h"
#include "calorix/testsupport/RadiometricJpegFixtures.h"
#include "calorix/testsupport/TempDir.h"

#include <QApplication>
#include <QFile>
#include <QImage>

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

namespace {

constexpr int kPages = 20;
constexpr int kSlots = 3;
constexpr int kTemplates = 50;

// Created at the first call, which prepare() makes before it constructs the application. Statics
// are destroyed in reverse, so the folder outlives both the application and the report.
calorix::testsupport::TempDir& folder()
{
    static calorix::testsupport::TempDir privateFolder;
    return privateFolder;
}

void prepare()
{
    static int argc = 1;
    static char name[] = "bench_report_document";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Set before the application exists and before any default rows load, so that data paths Qt
    // derives from it already lead into the private folder.
    qputenv("XDG_DATA_HOME", QByteArray::fromStdString(folder().filePath("data")));
    static QApplication application(argc, argv);
    registerReportWidgetDrawer();
    // The static initialiser runs the loading once per process, however often prepare() is called.
    static const bool ready = [] {
        TableCommonSetting::loadDefaultRows();
        TableReportSetting::loadDefaultRows();
        LoadPaletteData::instance()->loadPalettes();
        return true;
    }();
    Q_UNUSED(ready)
}

// A template of kSlots IrImage elements, a text each, and a 400 x 560 thumbnail.
OrvelReportPageTemplate* slotTemplate()
{
    // The page is only scaffolding and is gone when the function returns; the caller receives the
    // template as a bare pointer and must see to its lifetime.
    ReportPage page;
    for (int slot = 0; slot < kSlots; ++slot) {
        // Slots start at 72, 302 and 532, each 210 high with 20 between them. The picture ends at
        // x = 370 and its text begins at 380.
        page.addReportElement(31)->setGeometry(QRectF(90, 72 + 230 * slot, 280, 210));
        page.addReportElement(10)->setGeometry(QRectF(380, 72 + 230 * slot, 125, 210));
    }
    OrvelReportPageTemplate* pageTemplate = page.createPageTemplate();
    pageTemplate->setTemplateId(createTemplateId());
    QImage thumbnail(400, 560, QImage::Format_RGB32);
    thumbnail.fill(QColor(200, 210, 220));
    pageTemplate->setThumbnailImage(thumbnail);
    return pageTemplate;
}

// The 20-page report, made once.
OrvelReportDocument& report()
{
    prepare();
    // Constructed after prepare() has made the application, so the document is destroyed before
    // it.
    static std::unique_ptr<OrvelReportDocument> document = [] {
        calorix::testsupport::RadiometricJpegRecipe recipe = calorix::testsupport::radiometricJpegRecipe(640, 512);
        // Columns add 0 to 159 and the sine adds -299 to 299 after truncation, so values run from
        // 401 to 1158, well within int16_t. One wave takes about 251 rows.
        for (int y = 0; y < 512; ++y)
            for (int x = 0; x < 640; ++x)
                recipe.y16[size_t(y * 640 + x)] = int16_t(700 + x / 4 + int(300.0 * std::sin(y / 40.0)));
        QStringList ids;
        // 20 x 3 = 60 files with equal contents but separate names, so each slot of the report
        // gets a picture of its own.
        for (int index = 0; index < kPages * kSlots; ++index) {
            const QString path = calorix::testsupport::writeRadiometricJpeg(
                folder(), "IRI_" + std::to_string(index) + ".jpg", recipe);
            ids << ImageManagement::instance()->getImage(path)->getImageId();
        }
        OrvelReportPageTemplate* pageTemplate = slotTemplate();
        // createReport is given only the template's id, so the template has to be in the manager
        // before that call.
        ReportPageTemplateManager::instance()->addPageTemplate(pageTemplate);
        return std::unique_ptr<OrvelReportDocument>(
            OrvelReportDocument::createReport(ids, pageTemplate->getTemplateId(), QString()));
    }();
    // 60 ids over three slots must give exactly 20 pages. Any other count would make the timings
    // meaningless, so the process stops.
    if (document == nullptr || document->getPages().size() != kPages)
        std::abort();
    return *document;
}

void BM_SaveCache(benchmark::State& state)
{
    OrvelReportDocument& document = report();
    const QString cache = QString::fromStdString(folder().filePath("report.ovc"));
    for (auto _ : state) {
        if (document.saveCache(cache) != 0)
            state.SkipWithError("the cache was not written");
    }
    // Read after the timed loop, this is the size of the file the last save left.
    state.counters["bytes"] = double(QFile(cache).size());
}
BENCHMARK(BM_SaveCache)->Unit(benchmark::kMillisecond);

void BM_LoadHistoryReport(benchmark::State& state)
{
    OrvelReportDocument& document = report();
    const QString reportPath = QString::fromStdString(folder().filePath("report.docx"));
    const QString cache = QString::fromStdString(folder().filePath("history.ovc"));
    QFile reportFile(reportPath);
    // Opening for writing creates an empty file at the report's path; the contents parsed below
    // come from the cache alone. The cache has its own name, so this benchmark does not depend on
    // BM_SaveCache having run.
    if (!reportFile.open(QIODevice::WriteOnly) || document.saveCache(cache) != 0) {
        state.SkipWithError("no cache");
        return;
    }
    reportFile.close();
    // As the report page reopens it: the cache read in the room of users' files, then parsed.
    for (auto _ : state) {
        // The job holds its own reference to the result, so the buffer stays valid even if
        // runInRoom returns before the job ends. The result is looked at only after Done.
        auto read = std::make_shared<UserFileRead>();
        if (runInRoom([cache, read](RoomCall& call) {
                *read = readUserFile(cache, calorix::kLargestStillBytes, call.givesUpFunction());
            }) != RoomOutcome::Done ||
            read->result != ReadThroughResult::Read) {
            state.SkipWithError("the cache was not read");
            return;
        }
        // Owned inside the loop, so destroying the reopened report is part of each timed
        // iteration.
        std::unique_ptr<OrvelReportDocument> reopened(
            OrvelReportDocument::fromHistoryCache(reportPath, cache, read->bytes));
        if (reopened == nullptr || reopened->getPages().size() != kPages)
            state.SkipWithError("the history report did not open");
    }
}
BENCHMARK(BM_LoadHistoryReport)->Unit(benchmark::kMillisecond);

void BM_LoadPageTemplates(benchmark::State& state)
{
    prepare();
    // The library may call this function several times while choosing an iteration count. Saving
    // only once keeps the stored templates at 50.
    static const bool written = [] {
        // Nothing here creates the folder "none", so built-in templates do not add to the count
        // checked below.
        ReportPageTemplateManager::setBuiltInTemplateDirForTesting(QString::fromStdString(folder().filePath("none")));
        for (int index = 0; index < kTemplates; ++index) {
            std::unique_ptr<OrvelReportPageTemplate> pageTemplate(slotTemplate());
            if (!ReportPageTemplateManager::instance()->saveUserTemplate(pageTemplate.get()))
                return false;
        }
        return true;
    }();
    if (!written) {
        state.SkipWithError("the templates were not written");
        return;
    }
    for (auto _ : state) {
        // The count must be exactly 50 after every load, so a load has to replace the earlier
        // templates rather than add to them.
        ReportPageTemplateManager::loadPageTemplates();
        if (ReportPageTemplateManager::instance()->getContentTemplates().size() != kTemplates)
            state.SkipWithError("the templates did not load");
    }
    ReportPageTemplateManager::instance()->clear();
}
BENCHMARK(BM_LoadPageTemplates)->Unit(benchmark::kMillisecond);

} // namespace

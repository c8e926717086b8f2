// A 20-page report saved as .docx and as PDF as the editor saves it (made in memory, written whole in
// the room of users' files), from a warm cache: per page three
// IrImage elements whose 640 x 480 frames were drawn by an earlier export, two 5 x 4 tables, a text
// and two arrows; header text, logo, footer and page numbers. The file is replaced on disk each time.
// CPU is the whole process's (the pictures are encoded on threads of their own). "peak_rss_mb" is
// the process's peak so far.

#include "Common/UserFiles/RoomJob.h"
#include "Common/UserFiles/UserFileOperations.h"
#include "Database/TableCommonSetting.h"
#include "Database/TableReportSetting.h"
#include "ReportDocument/OrvelReportDocument.h"
#include "ReportDocument/ReportElementArrow.h"
#include "ReportDocument/ReportElementImage.h"
#include "ReportDocument/ReportElementTable.h"
#include "ReportDocument/ReportElementText.h"
#include "ReportDocument/ReportElementTextSegment.h"
#include "ReportDocument/ReportExport.h"
#include "ReportDocument/ReportFileWriter.h"
#include "ReportDocument/ReportPage.h"

#include "calorix/testsupport/TempDir.h"

#include <QApplication>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace {

constexpr int kPages = 20;

void ensureApplication()
{
    static int argc = 1;
    static char name[] = "bench_report_export";
    static char* argv[] = {name, nullptr};
    if (QCoreApplication::instance())
        return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication application(argc, argv);
    TableCommonSetting::loadDefaultRows();
    TableReportSetting::loadDefaultRows();
}

// A warm scene with a hot spot and noise, each frame its own.
QImage frame(int seed)
{
    QImage picture(640, 480, QImage::Format_RGB32);
    uint32_t noise = 2166136261u + uint32_t(seed);
    for (int y = 0; y < picture.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            noise = noise * 1664525u + 1013904223u;
            const int warm = std::max(0, 255 - (std::abs(x - 320) + std::abs(y - 240)) / 2);
            line[x] = qRgb(warm, int(noise >> 26) + 40, 255 - warm);
        }
    }
    return picture;
}

std::unique_ptr<OrvelReportDocument> warmReport()
{
    ensureApplication();
    auto document = std::make_unique<OrvelReportDocument>();
    auto* header = new ReportElementTextSegment();
    header->setText(QStringLiteral("Substation survey"));
    document->setPageHeader(header);
    auto* footer = new ReportElementTextSegment();
    footer->setText(QStringLiteral("Night shift"));
    document->setPageFooter(footer);
    QImage logo(200, 50, QImage::Format_ARGB32);
    logo.fill(Qt::darkGreen);
    document->setLogoImage(logo);
    ReportPageSetup setup = document->getPageSetup();
    setup.showPageNumber = 1;
    document->setPageSetup(setup);
    for (int pageIndex = 0; pageIndex < kPages; ++pageIndex) {
        ReportPage* page = document->addEmptyReportPage();
        for (int slot = 0; slot < 3; ++slot) {
            auto* picture = static_cast<ReportElementImage*>(page->addReportElement(ReportElementType::IrImage));
            // 480 x 360 pt is a 640 x 480 frame; the three overlap, as the writers do not care.
            picture->setGeometry(QRectF(57, 60 + 120 * slot, 480, 360));
            const QSize pixels = reportexport::framePixelSize(picture->getGeometry());
            picture->setRenderedImage(frame(pageIndex * 3 + slot), reportexport::renderedPictureKey(pixels));
        }
        for (int index = 0; index < 2; ++index) {
            auto* table = static_cast<ReportElementTable*>(page->addReportElement(ReportElementType::Table));
            table->setGeometry(QRectF(90, 220 + 200 * index, 415, 180));
            table->setTableSize(5, 4);
            for (int row = 0; row < 5; ++row)
                for (int column = 0; column < 4; ++column)
                    table->setCellText(row, column, QStringLiteral("R%1 C%2 %3.5").arg(row).arg(column).arg(pageIndex));
        }
        auto* text = static_cast<ReportElementText*>(page->addReportElement(ReportElementType::Text));
        text->setGeometry(QRectF(90, 640, 415, 80));
        text->setText(QStringLiteral("Hot spot on the right-hand breaker, 12 K over the others."));
        for (int index = 0; index < 2; ++index) {
            auto* arrow = static_cast<ReportElementArrow*>(page->addReportElement(ReportElementType::Arrow));
            arrow->setPositions(QPointF(120 + 100 * index, 760), QPointF(200 + 100 * index, 700));
        }
    }
    return document;
}

void reportPeak(benchmark::State& state)
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_rss_mb"] = double(usage.ru_maxrss) / 1024.0;
}

void saveReport(benchmark::State& state, const char* fileName)
{
    std::unique_ptr<OrvelReportDocument> document = warmReport();
    calorix::testsupport::TempDir folder;
    const QString target = QString::fromStdString(folder.filePath(fileName));
    for (auto _ : state) {
        QByteArray bytes;
        QString made;
        auto result = std::make_shared<userfiles::WriteResult>(userfiles::WriteResult::GivenUp);
        if (document->renderDocument(target, {}, &bytes, &made) != 0 ||
            runInRoom(
                [made, bytes, result](RoomCall& call) {
                    *result = userfiles::writeFile(made, bytes, call, &ReportFileWriter::writer());
                },
                {}, RoomJobKind::UserWork) != RoomOutcome::Done ||
            *result != userfiles::WriteResult::Written) {
            state.SkipWithError("not saved");
            return;
        }
        document->markSaved(made);
    }
    reportPeak(state);
}

void BM_SaveReportDocx(benchmark::State& state)
{
    saveReport(state, "report.docx");
}
BENCHMARK(BM_SaveReportDocx)->Unit(benchmark::kMillisecond)->Iterations(3)->MeasureProcessCPUTime();

void BM_SaveReportPdf(benchmark::State& state)
{
    saveReport(state, "report.pdf");
}
BENCHMARK(BM_SaveReportPdf)->Unit(benchmark::kMillisecond)->Iterations(3)->MeasureProcessCPUTime();

} // namespace

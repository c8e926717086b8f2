// Reads arbitrary bytes as the JSON form of a report page (what report caches and page templates
// hold, files anyone may edit), then writes it in both forms and reads the template form back. No
// input may crash the reader, allocate beyond the table limits, leave an element outside the
// page's content rectangle, or change on a second round trip.
//
// Input: the page's JSON text.
//
// Leak checking is paused only inside Qt's JSON parser (QtJsonLeakPause.cpp), and stays on for
// everything built from the result.

#include "ReportDocument/ReportElementBase.h"
#include "ReportDocument/ReportElementTable.h"
#include "ReportDocument/ReportPage.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdint>
#include <cstdlib>

namespace {

// The reader's warnings on malformed tables and elements are expected here by the million.
void dropMessage(QtMsgType, const QMessageLogContext&, const QString&) {}

void checkPage(const ReportPage& page)
{
    const QRectF content = page.contentRect();
    for (const ReportElementBase* element : page.getElements()) {
        if (element->getReportPage() != &page)
            std::abort();
        if (element->getElementType() == ReportElementType::Arrow)
            continue;
        const QRectF rect = element->getGeometry();
        if (rect.width() < 0 || rect.height() < 0 || rect.left() < content.left() || rect.top() < content.top() ||
            rect.right() > content.right() || rect.bottom() > content.bottom())
            std::abort();
        if (const auto* table = dynamic_cast<const ReportElementTable*>(element)) {
            if (table->getRowCount() > ReportElementTable::kMaxRows ||
                table->getColumnCount() > ReportElementTable::kMaxColumns)
                std::abort();
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Picture readers look up their plugins through the application object.
    static int argc = 1;
    static char name[] = "fuzz_report_pages";
    static char* argv[] = {name, nullptr};
    static QCoreApplication application(argc, argv);
    static const QtMessageHandler previous = qInstallMessageHandler(dropMessage);
    Q_UNUSED(previous)

    const QJsonObject json =
        QJsonDocument::fromJson(QByteArray::fromRawData(reinterpret_cast<const char*>(data), int(size))).object();
    ReportPage page;
    page.deserialize(json);
    checkPage(page);
    page.serialize(ReportJsonForm::Document);
    const QJsonObject once = page.serialize(ReportJsonForm::Template);

    ReportPage again;
    again.deserialize(once);
    checkPage(again);
    if (again.serialize(ReportJsonForm::Template) != once)
        std::abort();
    return 0;
}

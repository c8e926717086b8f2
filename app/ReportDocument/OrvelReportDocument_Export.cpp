// The report document written as a Word document or a PDF through the program's own writers (their
// plugin module, ReportWriters).

#include "ReportDocument/OrvelReportDocument.h"

#include "Common/Modules/PluginModule.h"
#include "ReportDocument/ReportExport.h"
#include "ReportDocument/ReportWriters.h"

#include <QBuffer>
#include <QFileInfo>
#include <QtDebug>

namespace {

// One flag for the whole process, shared by all documents; once set, every export fails until it
// is cleared again.
bool g_wordApplicationFails = false;

} // namespace

// Starts nothing: it succeeds unless the testing flag is set, and renderDocument asks it before
// building the export model.
bool OrvelReportDocument::initWordApplication()
{
    if (g_wordApplicationFails) {
        qWarning() << "load word com application failed";
        return false;
    }
    return true;
}

void OrvelReportDocument::releaseWordApplication() {}

void OrvelReportDocument::setWordApplicationFailsForTesting(bool fails)
{
    g_wordApplicationFails = fails;
}

// Renders into memory and writes no report file. Returns 0 when done, -2 when progress cancelled,
// kSaveWritersMissing when the writers' module cannot be used and -1 for other failures. *target
// is set on every return, *bytes only on 0. An empty path falls back to the report's own path.
int OrvelReportDocument::renderDocument(const QString& path, const SaveProgress& progress, QByteArray* bytes,
                                        QString* target)
{
    namespace we = calorix::wordexport;
    *target = path.isEmpty() ? m_reportPath : path;
    const QString& chosen = *target;
    if (chosen.isEmpty()) {
        qWarning() << "empty path";
        return -1;
    }
    if (m_contentPages.isEmpty()) {
        qWarning() << "A report document need at least one content page";
        return -1;
    }
    // Checked before anything is touched: any other suffix would write nothing.
    const QString suffix = QFileInfo(chosen).suffix().toLower();
    // The suffix was lowered first, so "Report.PDF" counts as a PDF too.
    const bool pdf = suffix == QLatin1String("pdf");
    if (!pdf && suffix != QLatin1String("docx")) {
        qWarning() << "unknown report file type:" << chosen;
        return -1;
    }
    if (!initWordApplication())
        return -1;
    // Known missing from an earlier export: nothing to prepare.
    if (isPluginModuleMissing(reportwriters::kModule)) {
        qWarning().noquote() << "report not saved:" << chosen << "- the module" << reportwriters::kModule
                             << "cannot be used";
        return kSaveWritersMissing;
    }

    const int pageCount = getPages().size();
    // Each page counts twice, once for building the model and once for writing it. With 3 pages
    // there are 6 steps: a done of 2 is reported as 2 of 6 in the first half and as 5 of 6 in the
    // second.
    const int stepCount = 2 * pageCount;
    bool cancelled = false;
    // The callback returns false to cancel; without a progress function it returns true each time,
    // so the export runs through.
    const we::ExportDocument model = reportexport::exportDocument(
        *this, [&](int done, int) { return !progress || progress(done, stepCount); }, &cancelled);
    if (cancelled)
        return -2;

    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    const we::ExportProgress writeProgress = [&](int done, int) {
        return !progress || progress(pageCount + done, stepCount);
    };
    const we::WriteResult result = reportwriters::write(pdf ? reportwriters::Format::Pdf : reportwriters::Format::Docx,
                                                        model, buffer, writeProgress);
    if (result.status == we::WriteStatus::Cancelled)
        return -2;
    if (!result.isWritten()) {
        qWarning() << "fail to export the report:" << chosen << result.reason;
        // Asked again because the module may turn out to be missing only during the write; this
        // tells that case from an ordinary failure.
        return isPluginModuleMissing(reportwriters::kModule) ? kSaveWritersMissing : -1;
    }
    *bytes = buffer.data();
    return 0;
}

void OrvelReportDocument::markSaved(const QString& target)
{
    qInfo().noquote() << "report saved:" << target;
    m_reportPath = target;
    setModified(false);
}

// For a save during which the document may have been edited: changes is the change count that the
// saved content stands for. If 7 was saved and the count is now 9, the report takes the new path
// but keeps its modified state, and false comes back.
bool OrvelReportDocument::markSavedAsOf(const QString& target, quint64 changes)
{
    if (changes == m_changeCount) {
        markSaved(target);
        return true;
    }
    qInfo().noquote() << "report saved:" << target << "(changed since: it stays modified)";
    m_reportPath = target;
    return false;
}

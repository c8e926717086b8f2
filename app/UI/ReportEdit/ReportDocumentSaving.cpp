// Saving and printing of ReportDocumentWidget: the Word or PDF export with its cache file and recent
// record, and printing page by page.

#include "UI/ReportEdit/ReportDocumentWidget.h"

#include "Common/AppPaths.h"
#include "Common/TranslateKey.h"
#include "Database/TableRecentRecord.h"
#include "Database/TableReportSetting.h"
#include "ReportDocument/OrvelReportDocument.h"
#include "ReportDocument/ReportFileWriter.h"
#include "ReportDocument/ReportPage.h"
#include "UI/Common/FileDialogs.h"
#include "UI/Common/PagePrinting.h"
#include "UI/Common/ProgressBox.h"
#include "UI/Common/RoomWait.h"
#include "UI/Common/UrlOpener.h"
#include "UI/ReportEdit/ReportPageWidget.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QUrl>
#include <QtDebug>

#include <exception>
#include <functional>
#include <memory>

namespace reportsaving {

const QString kWordFirst = QStringLiteral("Word (*.docx) ;; PDF (*.pdf)");
const QString kPdfFirst = QStringLiteral("PDF (*.pdf) ;; Word (*.docx)");

bool isPdfName(const QString& path)
{
    return path.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive);
}

bool isWordName(const QString& path)
{
    return path.endsWith(QLatin1String(".docx"), Qt::CaseInsensitive);
}

QString filterBySetting()
{
    return TableReportSetting::getSettingValue(QStringLiteral("reports_format")).toInt() == 1 ? kPdfFirst : kWordFirst;
}

// A typed name without either suffix takes the one of the filter left selected.
QString withSuffix(const QString& path, const QString& selectedFilter, const QString& filter)
{
    if (path.isEmpty() || isPdfName(path) || isWordName(path))
        return path;
    const QString chosen = selectedFilter.isEmpty() ? filter : selectedFilter;
    return path +
           (chosen.trimmed().startsWith(QLatin1String("PDF")) ? QStringLiteral(".pdf") : QStringLiteral(".docx"));
}

// Writes the report's file in the room of users' files: its folder may lie on a share that stopped
// answering. 0 written; -1 failed (logged); -2 the user gave up waiting, or the disk stopped answering
// during the rename (the user is told, now and once it returns, and landed runs if the file was
// written then, while parent lives); kSaveStalled its disk did not answer (logged). Whenever it is
// not 0 the report keeps its path and its changes.
int writeReportInRoom(QWidget* parent, const QString& path, const QByteArray& bytes,
                      const std::function<void()>& landed)
{
    RoomWriteWait how;
    how.receiver = parent;
    how.settled = [landed](const RoomWrite& settled) {
        if (settled.isWritten())
            landed();
    };
    const RoomWrite write =
        writeInRoom(parent, {ReportFileWriter::toWrite(path, bytes)}, QStringLiteral("the write of %1").arg(path), how);
    if (write.isWritten())
        return 0;
    if (write.isStalled())
        return ReportDocumentWidget::kSaveStalled;
    return write.isGivenUp() || write.isUnsettled() ? -2 : -1;
}

} // namespace reportsaving

QString reportCacheFileName(const QString& reportPath)
{
    const QString digest =
        QString::fromLatin1(QCryptographicHash::hash(reportPath.toUtf8(), QCryptographicHash::Md5).toHex());
    QDir folder(getAppDataPath());
    if (!folder.exists(QStringLiteral("ReportCache")))
        folder.mkpath(QStringLiteral("ReportCache"));
    return QFileInfo(folder.filePath(QStringLiteral("ReportCache/") + digest + QStringLiteral(".ovc")))
        .absoluteFilePath();
}

void ReportDocumentWidget::save()
{
    saveReport();
}

void ReportDocumentWidget::saveAs()
{
    saveReportAs();
}

ReportSaveResult ReportDocumentWidget::saveReport()
{
    if (!m_document || m_isBusy)
        return ReportSaveResult::Cancelled;
    QString reportPath = m_document->getReportPath();
    QString cachePath = m_document->getCachePath();
    bool isNew = false;
    if (reportPath.isEmpty()) {
        const QString filter = reportsaving::filterBySetting();
        QString selectedFilter;
        const QString answer = FileDialogs::getSaveFileName(this, translateKey("PUBLIC_MODULE_APP_SAVE"), QString(),
                                                            filter, &selectedFilter);
        if (answer.isEmpty())
            return ReportSaveResult::Cancelled;
        reportPath = reportsaving::withSuffix(answer, selectedFilter, filter);
        cachePath = reportCacheFileName(reportPath);
        isNew = true;
    } else if (cachePath.isEmpty()) {
        cachePath = reportCacheFileName(reportPath);
    }
    return exportTo(reportPath, cachePath, isNew);
}

ReportSaveResult ReportDocumentWidget::saveReportAs()
{
    if (!m_document || m_isBusy)
        return ReportSaveResult::Cancelled;
    const QString oldPath = m_document->getReportPath();
    QString startName = oldPath;
    QString filter = reportsaving::filterBySetting();
    if (reportsaving::isWordName(oldPath)) {
        startName.chop(5);
        filter = reportsaving::kWordFirst;
    } else if (reportsaving::isPdfName(oldPath)) {
        startName.chop(4);
        filter = reportsaving::kPdfFirst;
    }
    QString selectedFilter;
    const QString answer = FileDialogs::getSaveFileName(this, translateKey("PUBLIC_MODULE_APP_SAVEAS"), startName,
                                                        filter, &selectedFilter);
    if (answer.isEmpty())
        return ReportSaveResult::Cancelled;
    const QString reportPath = reportsaving::withSuffix(answer, selectedFilter, filter);
    return exportTo(reportPath, reportCacheFileName(reportPath), true);
}

int ReportDocumentWidget::saveDocument(QWidget* parent, OrvelReportDocument& document, const QString& path,
                                       const std::function<bool(int step, int stepCount)>& progress,
                                       const std::function<void(const QString& target, quint64 changes)>& landed)
{
    int result = -1;
    QByteArray bytes;
    QString target;
    try {
        result = document.renderDocument(path, progress, &bytes, &target);
    } catch (const std::exception& error) {
        qWarning() << "Word COM Application Error" << error.what();
        result = -1;
    }
    if (result != 0)
        return result;
    const quint64 changes = document.changeCount();
    result = reportsaving::writeReportInRoom(parent, target, bytes, [landed, target, changes] {
        if (landed)
            landed(target, changes);
    });
    if (result == 0)
        document.markSaved(target);
    return result;
}

ReportSaveResult ReportDocumentWidget::exportTo(const QString& reportPath, const QString& cachePath, bool record)
{
    m_isBusy = true;
    m_progressBox->start(tabTitle(), qMax(1, int(m_document->getPages().size()) * 2));
    const quint64 serial = m_documentSerial;
    const int result = saveDocument(
        this, *m_document, reportPath, [this](int step, int stepCount) { return m_progressBox->step(step, stepCount); },
        [=](const QString& target, quint64 changes) {
            // The file landed after the user was told its rename stalled: the report is saved there
            // as it would have been at once, unless another report took its place here.
            if (!m_document || m_documentSerial != serial)
                return;
            const bool isUnchanged = m_document->markSavedAsOf(target, changes);
            // The cache holds the report as it is now, which is the file's only if unchanged since.
            if (isUnchanged && !recordCache(reportPath, cachePath, record))
                emit sigSaveReportCacheError();
            emit sigSavedWhenLanded();
        });
    if (result != 0) {
        m_progressBox->finish();
        // Cancelled from the progress box: the old file, the path and the changes stay; no message.
        if (result != -2)
            emit sigSaveReportError(result);
        m_isBusy = false;
        emit sigWorkFinished();
        return result == -2 ? ReportSaveResult::Cancelled : ReportSaveResult::Failed;
    }
    const bool isRecorded = recordCache(reportPath, cachePath, record);
    m_progressBox->finish();
    emit sigSaveReportFinished();
    if (!isRecorded)
        emit sigSaveReportCacheError();
    if (TableReportSetting::getSettingValue(QStringLiteral("use_export_auto_save")).toBool())
        UrlOpener::openUrl(QUrl::fromLocalFile(reportPath));
    m_isBusy = false;
    emit sigWorkFinished();
    return ReportSaveResult::Saved;
}

bool ReportDocumentWidget::recordCache(const QString& reportPath, const QString& cachePath, bool record)
{
    if (m_document->saveCache(cachePath) != 0)
        return false;
    if (!record)
        return true;
    ReportRecentData row;
    row.report_format = QFileInfo(reportPath).suffix().compare(QLatin1String("pdf"), Qt::CaseInsensitive) == 0 ? 1 : 0;
    row.local_path = reportPath;
    row.actual_path = cachePath;
    row.save_time = QDateTime::currentMSecsSinceEpoch();
    return TableRecentRecord::addReportRecent(row);
}

QImage ReportDocumentWidget::pagePrintView(int pageIndex)
{
    if (pageIndex < 0 || pageIndex >= m_pages.size() || !m_printCanvas) {
        qWarning() << "page_index is out of range:" << pageIndex << m_pages.size();
        return QImage();
    }
    m_printCanvas->setReportPage(m_pages.at(pageIndex)->getReportPage());
    m_printCanvas->onRefreshPageContents();
    const QImage image = m_printCanvas->renderPageImage();
    // Dropped at once, so that no later refresh reaches a page deleted meanwhile.
    m_printCanvas->setReportPage(nullptr);
    return image;
}

void ReportDocumentWidget::print()
{
    if (!m_document || m_isBusy)
        return;
    bool isStarted = false;
    PagePrintJob job;
    job.parent = this;
    job.pageCount = int(m_pages.size());
    job.page = [this](int pageIndex) { return pagePrintView(pageIndex); };
    job.started = [this, &isStarted](int sheetCount) {
        isStarted = true;
        m_isBusy = true;
        m_progressBox->start(tabTitle(), qMax(1, sheetCount));
    };
    job.step = [this](int pagesDone) { return m_progressBox->step(pagesDone); };
    if (!printPages(std::move(job))) {
        qWarning().noquote() << "report not printed: the module" << kPagePrinterModule << "cannot be used";
        emit sigPrintModuleMissing();
        return;
    }
    if (!isStarted)
        return;
    m_progressBox->finish();
    m_isBusy = false;
    emit sigWorkFinished();
}

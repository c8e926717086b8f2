#include "UI/ImageAnalyse/ImageAnalyseExport.h"

#include "Common/PictureModel/InfraredImage.h"
#include "Common/TranslateKey.h"
#include "Database/TableCommonSetting.h"
#include "UI/Common/AnalyseExportFiles.h"
#include "UI/Common/DiagramImage.h"
#include "UI/Common/HistogramImage.h"
#include "UI/Common/ImageAnalyseWorkers.h"
#include "UI/ImageAnalyse/ImageAnalysePorts.h"
#include "UI/ImageAnalyse/ImageAnalysePrompts.h"
#include "UI/ImageAnalyse/ImageAnalyseSession.h"
#include "UI/ImageAnalyse/PictureSurface.h"
#include "calorix/common/LocalTime.h"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QPixmap>

#include <algorithm>

namespace imageanalyseexport {

int settingValue(const char* name)
{
    return TableCommonSetting::getSettingValue(QString::fromLatin1(name)).toInt();
}

QString stampNow()
{
    // Read through the libraries' clock, which tests fix, so a run that crosses a second still
    // names its files predictably. A leap second stamps as :59.
    const calorix::LocalDateTime now = calorix::localTimeNow();
    return analyseexport::fileStamp(
        QDateTime(QDate(now.year, now.month, now.day), QTime(now.hour, now.minute, std::min(now.second, 59))));
}

// Writes bytes under a free name in folder; the path goes to the outcome's written files, or the
// name to its failed ones.
void writeCsv(const QString& folder, const QString& baseName, const QByteArray& bytes,
              ImageAnalyseExport::Outcome* outcome)
{
    const QString path = analyseexport::freePath(folder, baseName, QStringLiteral(".csv"));
    if (analyseexport::writeFile(path, bytes))
        outcome->writtenFiles.append(path);
    else
        outcome->failedFiles.append(path.isEmpty() ? baseName + QStringLiteral(".csv") : QFileInfo(path).fileName());
}

bool measure(InfraredImage& picture, qint64 id, analyseexport::ObjectTemperatures* out)
{
    IMAGE_MEASURE_TEMP_PARAM temperatures;
    if (!picture.getAnalyserTemperature(id, temperatures))
        return false;
    out->maximum = temperatures.maxTemperature;
    out->minimum = temperatures.minTemperature;
    out->average = temperatures.avgTemperature;
    return true;
}

} // namespace imageanalyseexport

ImageAnalyseExport::ImageAnalyseExport(PictureSurface& surface, ImageAnalyseReports& reports,
                                       ImageAnalyseSession& session, ImageAnalysePrompts& prompts,
                                       ImageAnalyseWorkers& workers)
    : m_surface(surface), m_reports(reports), m_session(session), m_prompts(prompts), m_workers(workers)
{
}

QString ImageAnalyseExport::fileBaseName(qint64 id) const
{
    return analyseexport::safeObjectName(m_session.analysers().value(id).name, id);
}

void ImageAnalyseExport::runExportDialog()
{
    if (!m_session.isPictureOpen())
        return;
    ExportAnalyseData dialog;
    dialog.setAnalyseObjects(m_session.analysers());
    if (dialog.exec() != QDialog::Accepted || !m_session.isPictureOpen())
        return;
    Request request;
    request.function = dialog.getFunctionType();
    request.format = dialog.getExportType();
    request.ids = dialog.getSelectedIds();
    request.folder = dialog.getExportPath();
    start(request);
}

void ImageAnalyseExport::start(const Request& request)
{
    if (!m_session.isPictureOpen())
        return;
    InfraredImage* picture = m_session.picture();
    Job job;
    job.request = request;
    job.unit = imageanalyseexport::settingValue("temperature_unit");
    job.precision = imageanalyseexport::settingValue("precision_level");
    for (auto it = m_session.analysers().cbegin(); it != m_session.analysers().cend(); ++it)
        job.names.insert(it.key(), it->name);
    job.width = picture->getWidth();
    job.height = picture->getHeight();
    if (request.function == FUNCTION_FULL_MATRIX && request.format == EXPORT_CSV && job.width > 0 && job.height > 0) {
        job.matrix.resize(size_t(job.width) * size_t(job.height));
        if (!picture->getTemperatureMatrix(job.matrix.data()))
            job.matrix.clear();
    }
    m_prompts.showBusyBox();
    // The widget waits for its workers before it closes or changes the picture.
    m_workers.run([picture, job = std::move(job)] { return writeFiles(*picture, job); },
                  [this](const Outcome& outcome) { finish(outcome); });
}

ImageAnalyseExport::Outcome ImageAnalyseExport::writeFiles(InfraredImage& picture, const Job& job)
{
    using namespace analyseexport;
    Outcome outcome;
    const Request& request = job.request;
    outcome.folder = request.folder;
    const QString& folder = request.folder;
    auto nameOf = [&job](qint64 id) { return safeObjectName(job.names.value(id), id); };
    const bool isCsv = request.format == EXPORT_CSV;

    switch (request.function) {
    case FUNCTION_HISTOGRAM:
    case FUNCTION_LINE_PROFILE: {
        const bool isHistogram = request.function == FUNCTION_HISTOGRAM;
        if (!isCsv && request.format != EXPORT_IMAGE)
            break;
        for (const qint64 id : request.ids) {
            QList<QPointF> points;
            const bool computed =
                isHistogram ? picture.getHistogram(id, isCsv, points) : picture.getDiagram(id, isCsv, points);
            if (!computed)
                continue;
            if (!isCsv) {
                outcome.charts.append(Chart{isHistogram, id, points});
                continue;
            }
            const QByteArray text = isHistogram ? histogramCsv(points, job.unit, job.precision)
                                                : profileCsv(points, job.unit, job.precision);
            imageanalyseexport::writeCsv(folder, nameOf(id) + QLatin1Char('_') + imageanalyseexport::stampNow(), text,
                                         &outcome);
        }
        break;
    }
    case FUNCTION_OBJECT_TEMPERATURES:
    case FUNCTION_CONTRAST: {
        if (!isCsv)
            break;
        QList<ObjectTemperatures> measured;
        for (const qint64 id : request.ids) {
            ObjectTemperatures object;
            object.name = job.names.value(id);
            if (job.names.contains(id) && imageanalyseexport::measure(picture, id, &object))
                measured.append(object);
        }
        const bool isTable = request.function == FUNCTION_OBJECT_TEMPERATURES;
        const QString prefix = isTable ? QStringLiteral("AnalyserInfo_") : QStringLiteral("CompareInfo_");
        const QByteArray text = isTable ? objectTemperaturesCsv(measured, job.unit, job.precision)
                                        : contrastCsv(measured, job.unit, job.precision);
        imageanalyseexport::writeCsv(folder, prefix + imageanalyseexport::stampNow(), text, &outcome);
        break;
    }
    case FUNCTION_RECTANGLE_MATRIX:
        if (!isCsv)
            break;
        for (const qint64 id : request.ids) {
            QList<AnalysePointTemp> cells;
            if (!job.names.contains(id) || !picture.getAnalyserTempMatrix(id, cells))
                continue;
            imageanalyseexport::writeCsv(
                folder, nameOf(id) + QStringLiteral("_Temp_matrix_") + imageanalyseexport::stampNow(),
                rectangleMatrixCsv(cells, job.width, job.height, job.unit, job.precision), &outcome);
        }
        break;
    case FUNCTION_FULL_MATRIX:
        if (!isCsv || job.matrix.empty())
            break;
        imageanalyseexport::writeCsv(folder, QStringLiteral("Full_ Temp_matrix_") + imageanalyseexport::stampNow(),
                                     fullMatrixCsv(job.matrix.data(), job.width, job.height, job.unit, job.precision),
                                     &outcome);
        break;
    }
    return outcome;
}

void ImageAnalyseExport::finish(const Outcome& outcome)
{
    m_failedFiles = outcome.failedFiles;
    m_writtenFiles = outcome.writtenFiles;
    for (const Chart& chart : outcome.charts) {
        if (chart.isHistogram)
            m_reports.histogramWanted(chart.id, chart.points, outcome.folder);
        else
            m_reports.diagramWanted(chart.id, chart.points, outcome.folder);
    }
    m_reports.busyWorkDone();
    const QStringList failed = m_failedFiles;
    const QStringList written = m_writtenFiles;
    m_failedFiles.clear();
    m_writtenFiles.clear();
    if (!failed.isEmpty()) {
        m_prompts.warnText(translateKey("IMAGE_ANALYSE_EXPORT_FAIL") + QLatin1Char('\n') +
                           failed.join(QLatin1Char('\n')));
    } else if (!written.isEmpty()) {
        // Where the export went: the file itself, or the folder of several.
        const QString place = written.size() == 1 ? written.first() : QDir(outcome.folder).absolutePath();
        m_prompts.notify(translateKey("IMAGE_ANALYSE_EXPORT_DONE").arg(QDir::toNativeSeparators(place)));
    }
}

void ImageAnalyseExport::savePicture(const QPixmap& picture, const QString& folder, qint64 id)
{
    const QString baseName = fileBaseName(id) + QLatin1Char('_') + imageanalyseexport::stampNow();
    const QString path = analyseexport::freePath(folder, baseName, QStringLiteral(".png"));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (picture.save(&buffer, "PNG") && analyseexport::writeFile(path, bytes))
        m_writtenFiles.append(path);
    else
        m_failedFiles.append(path.isEmpty() ? baseName + QStringLiteral(".png") : QFileInfo(path).fileName());
}

void ImageAnalyseExport::writeHistogramPicture(qint64 id, const QList<QPointF>& points, const QString& folder)
{
    if (!m_session.isPictureOpen())
        return;
    const int precision = imageanalyseexport::settingValue("precision_level");
    const int unit = imageanalyseexport::settingValue("temperature_unit");
    IMAGE_MEASURE_TEMP_PARAM temperatures;
    if (!m_session.picture()->getAnalyserTemperature(id, temperatures))
        return;
    HistogramImage panel;
    const int series = panel.addSeries(Qt::red);
    panel.setTempRange(temperatures.minTemperature, temperatures.maxTemperature);
    panel.setPrecisionLevel(precision);
    panel.setPrecisionUnit(precision);
    panel.setTempUnit(unit);
    panel.setHistogramData(series, points);
    panel.setObjectTemp(m_session.analysers().value(id).name, temperatures, unit, precision);
    savePicture(panel.grab(), folder, id);
}

void ImageAnalyseExport::writeDiagramPicture(qint64 id, const QList<QPointF>& points, const QString& folder)
{
    if (!m_session.isPictureOpen())
        return;
    const int unit = imageanalyseexport::settingValue("temperature_unit");
    IMAGE_MEASURE_TEMP_PARAM temperatures;
    if (points.size() < 2 || !m_session.picture()->getAnalyserTemperature(id, temperatures))
        return;
    const int count = points.size();
    DiagramImage panel;
    const int series = panel.addSeries(Qt::red);
    panel.setSeriesPointsVisible(series, false);
    panel.setAxisXRange(1, 0, quint64(count - 1));
    panel.setAxisXTickCount(count);
    panel.setTempUnit(unit);
    panel.setDiagramData(series, unit, temperatures.maxTemperature, temperatures.minTemperature, points);
    // The profile panel always shows one decimal.
    panel.setObjectTemp(m_session.analysers().value(id).name, temperatures, unit, 1);
    savePicture(panel.grab(), folder, id);
}

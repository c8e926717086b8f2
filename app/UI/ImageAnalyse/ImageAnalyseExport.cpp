/*
 * Exports measurement data of the open picture as CSV files or chart pictures. A request from the
 * dialog becomes a job that carries copies of the settings, names and matrix; a worker turns it
 * into bytes or chart points in memory, and finish has the charts drawn, closes the busy box and
 * writes everything. Chart pictures reach finish through m_madeFiles, which addPicture appends to
 * while finish is reporting the charts. Disk access comes last, so an export cancelled before that
 * leaves no files behind.
 */
#include "UI/ImageAnalyse/ImageAnalyseExport.h"

#include "Common/PictureModel/InfraredImage.h"
#include "Common/TranslateKey.h"
#include "Database/TableCommonSetting.h"
#include "UI/Common/AnalyseExportFiles.h"
#include "UI/Common/CustomLoadBox.h"
#include "UI/Common/DiagramImage.h"
#include "UI/Common/DisplayHelpers.h"
#include "UI/Common/HistogramImage.h"
#include "UI/Common/ImageAnalyseWorkers.h"
#include "UI/Common/RoomWait.h"
#include "UI/ImageAnalyse/ImageAnalysePorts.h"
#include "UI/ImageAnalyse/ImageAnalysePrompts.h"
#include "UI/ImageAnalyse/ImageAnalyseSession.h"
#include "UI/ImageAnalyse/PictureSurface.h"
#include "calorix/common/AtomicFileWriter.h"
#include "calorix/common/LocalTime.h"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QPixmap>
#include <QtDebug>

#include <algorithm>
#include <memory>

namespace imageanalyseexport {

// A setting that is not a number reads as 0, the result of a failed toInt.
int settingValue(const char* name)
{
    return TableCommonSetting::getSettingValue(QString::fromLatin1(name)).toInt();
}

QString stampNow()
{
    // Read through the libraries' clock, which tests fix, so a run that crosses a second still
    // names its files predictably. A leap second stamps as :59.
    const calorix::LocalDateTime now = calorix::localTimeNow();
    // QTime accepts seconds only up to 59; a 60 would make the time invalid, so 23:59:60 is
    // stamped as 23:59:59.
    return analyseexport::fileStamp(
        QDateTime(QDate(now.year, now.month, now.day), QTime(now.hour, now.minute, std::min(now.second, 59))));
}

// Returned by reference so that the test setter can assign to it. It is null until a writer is
// set, and writeFiles copies it into each file it prepares.
std::shared_ptr<const calorix::AtomicFileWriter>& testWriter()
{
    static std::shared_ptr<const calorix::AtomicFileWriter> writer;
    return writer;
}

// The file of the outcome that holds bytes, written later under baseName or a free numbered name.
void addCsv(const QString& baseName, const QByteArray& bytes, ImageAnalyseExport::Outcome* outcome)
{
    outcome->files.append({baseName, QStringLiteral(".csv"), bytes});
}

// On false, out is left untouched, so a caller must not use its temperatures then.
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

// Reads the session's current names, unlike makeFiles, which uses the names copied into the job.
// For an unknown id the name is empty, and the id passed along is all safeObjectName has to go by.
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
    // exec() runs its own event loop, in which the picture may be closed, so the check made before
    // the dialog is repeated after it.
    if (dialog.exec() != QDialog::Accepted || !m_session.isPictureOpen())
        return;
    Request request;
    request.function = dialog.getFunctionType();
    request.format = dialog.getExportType();
    request.ids = dialog.getSelectedIds();
    request.folder = dialog.getExportPath();
    start(request);
}

// Gathers on the calling thread what the worker needs, so that makeFiles reads neither the
// settings nor the session's object map while the user goes on working. The picture itself is
// passed as a pointer and must outlive the run.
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
    // Only a full matrix export pays for this copy: a 640 x 480 picture takes 307200 values. If
    // reading fails the matrix is emptied, which makeFiles takes as the sign to make no file.
    if (request.function == FUNCTION_FULL_MATRIX && request.format == EXPORT_CSV && job.width > 0 && job.height > 0) {
        job.matrix.resize(size_t(job.width) * size_t(job.height));
        if (!picture->getTemperatureMatrix(job.matrix.data()))
            job.matrix.clear();
    }
    // Cancel from the start: a close of the window while the files are made is taken as one too,
    // and carried out once the export is given up (CustomLoadBox).
    auto isCancelled = std::make_shared<std::atomic<bool>>(false);
    // A box left from an earlier export is closed first, since m_busyBox can hold only one.
    closeBusyBox();
    m_busyBox = new CustomLoadBox(&m_surface);
    m_busyBox->setCancelable(true);
    // The flag is shared by this connection, the worker and the completion. Each holds its own
    // reference, so it stays valid even if the box is destroyed first.
    QObject::connect(m_busyBox, &CustomLoadBox::sglCancelRequested, m_busyBox, [isCancelled] { *isCancelled = true; });
    m_busyBox->startLoading();
    // The widget waits for its workers before it closes or changes the picture; they work from
    // memory only, so that wait never depends on a disk.
    m_workers.run([picture, job = std::move(job), isCancelled] { return makeFiles(*picture, job, *isCancelled); },
                  [this, isCancelled](const Outcome& outcome) { finish(outcome, isCancelled->load()); });
}

// Runs on a worker and works only from its arguments. A function and format that do not go
// together give an outcome without files or charts, for which finish writes nothing and shows no
// message. After a cancel it returns what was made so far, and finish discards it.
ImageAnalyseExport::Outcome ImageAnalyseExport::makeFiles(InfraredImage& picture, const Job& job,
                                                          const std::atomic<bool>& isCancelled)
{
    using namespace analyseexport;
    Outcome outcome;
    const Request& request = job.request;
    outcome.folder = request.folder;
    auto nameOf = [&job](qint64 id) { return safeObjectName(job.names.value(id), id); };
    const bool isCsv = request.format == EXPORT_CSV;

    switch (request.function) {
    case FUNCTION_HISTOGRAM:
    case FUNCTION_LINE_PROFILE: {
        const bool isHistogram = request.function == FUNCTION_HISTOGRAM;
        if (!isCsv && request.format != EXPORT_IMAGE)
            break;
        for (const qint64 id : request.ids) {
            // Cancel is looked at between objects, so the one being computed is still completed.
            if (isCancelled)
                break;
            QList<QPointF> points;
            const bool computed =
                isHistogram ? picture.getHistogram(id, isCsv, points) : picture.getDiagram(id, isCsv, points);
            // An object that yields no points is left out, and the others are still exported.
            if (!computed)
                continue;
            // Only the points are kept here: drawing a chart uses widgets and pixmaps, which Qt
            // allows on the GUI thread only, so that is left to finish.
            if (!isCsv) {
                outcome.charts.append(Chart{isHistogram, id, points});
                continue;
            }
            const QByteArray text = isHistogram ? histogramCsv(points, job.unit, job.precision)
                                                : profileCsv(points, job.unit, job.precision);
            imageanalyseexport::addCsv(nameOf(id) + QLatin1Char('_') + imageanalyseexport::stampNow(), text, &outcome);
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
            // The plain name, not the one made fit for a file name, because it goes into the
            // table's text.
            object.name = job.names.value(id);
            // An id whose object was not in the session when the job was made is skipped, as is
            // one without temperatures. All the others share one file.
            if (job.names.contains(id) && imageanalyseexport::measure(picture, id, &object))
                measured.append(object);
        }
        const bool isTable = request.function == FUNCTION_OBJECT_TEMPERATURES;
        const QString prefix = isTable ? QStringLiteral("AnalyserInfo_") : QStringLiteral("CompareInfo_");
        const QByteArray text = isTable ? objectTemperaturesCsv(measured, job.unit, job.precision)
                                        : contrastCsv(measured, job.unit, job.precision);
        imageanalyseexport::addCsv(prefix + imageanalyseexport::stampNow(), text, &outcome);
        break;
    }
    case FUNCTION_RECTANGLE_MATRIX:
        if (!isCsv)
            break;
        for (const qint64 id : request.ids) {
            if (isCancelled)
                break;
            // Declared inside the loop so that each object starts with an empty list and no cells
            // carry over from the one before.
            QList<AnalysePointTemp> cells;
            if (!job.names.contains(id) || !picture.getAnalyserTempMatrix(id, cells))
                continue;
            imageanalyseexport::addCsv(nameOf(id) + QStringLiteral("_Temp_matrix_") + imageanalyseexport::stampNow(),
                                       rectangleMatrixCsv(cells, job.width, job.height, job.unit, job.precision),
                                       &outcome);
        }
        break;
    case FUNCTION_FULL_MATRIX:
        // The matrix is also empty when start could not read it from the picture.
        if (!isCsv || job.matrix.empty())
            break;
        imageanalyseexport::addCsv(QStringLiteral("Full_ Temp_matrix_") + imageanalyseexport::stampNow(),
                                   fullMatrixCsv(job.matrix.data(), job.width, job.height, job.unit, job.precision),
                                   &outcome);
        break;
    }
    return outcome;
}

void ImageAnalyseExport::closeBusyBox()
{
    if (m_busyBox.isNull())
        return;
    // A close of the window that came meanwhile is carried out from here (CustomLoadBox).
    m_busyBox->onCloseTimeOut();
    // deleteLater keeps the box alive until control is back in the event loop, while the pointer
    // is cleared at once, so a second call finds nothing to close.
    m_busyBox->deleteLater();
    m_busyBox.clear();
}

void ImageAnalyseExport::finish(const Outcome& outcome, bool isCancelled)
{
    // Must come before the charts are reported: addPicture appends to this list, and assigning it
    // afterwards would drop the pictures.
    m_madeFiles = outcome.files;
    if (!isCancelled) {
        for (const Chart& chart : outcome.charts) {
            if (chart.isHistogram)
                m_reports.histogramWanted(chart.id, chart.points, outcome.folder);
            else
                m_reports.diagramWanted(chart.id, chart.points, outcome.folder);
        }
    }
    // Taken after the charts were reported, so it holds the CSV files and the pictures drawn
    // meanwhile. Clearing the member keeps them out of later work.
    const QList<MadeFile> files = m_madeFiles;
    m_madeFiles.clear();
    // The argument was read before the charts were drawn, so the box is asked again for a cancel
    // that came since. This has to precede closeBusyBox, which clears the pointer.
    isCancelled = isCancelled || (m_busyBox && m_busyBox->isCancelRequested());
    closeBusyBox();
    // Reported ahead of the early returns below, so that a cancelled or empty export ends the busy
    // state too.
    m_reports.busyWorkDone();
    if (isCancelled) {
        qInfo().noquote() << "export given up by the user:" << outcome.folder;
        return;
    }
    if (files.isEmpty())
        return;
    const Written written = writeFiles(&m_surface, outcome.folder, files);
    // Only Done goes on to the messages below, as the lists of written and failed files are filled
    // for that outcome alone.
    switch (written.outcome) {
    case RoomOutcome::Done:
        break;
    case RoomOutcome::Stalled:
        tellDidNotAnswer(&m_surface, QStringLiteral("PUBLIC_FILE_WRITE_STALLED"));
        return;
    case RoomOutcome::CommitStalled: // the write told the user
    case RoomOutcome::GivenUp:
    case RoomOutcome::Ended:
        return;
    }
    // One failure is enough for the warning: if one of three files fails, the user sees that
    // file's name and no message about the two that were written.
    if (!written.failedFiles.isEmpty()) {
        m_prompts.warnText(translateKey("IMAGE_ANALYSE_EXPORT_FAIL") + QLatin1Char('\n') +
                           written.failedFiles.join(QLatin1Char('\n')));
    } else if (!written.writtenFiles.isEmpty()) {
        // Where the export went: the file itself, or the folder of several.
        const QString place = written.writtenFiles.size() == 1 ? written.writtenFiles.first() : outcome.folder;
        m_prompts.notify(translateKey("IMAGE_ANALYSE_EXPORT_DONE").arg(QDir::toNativeSeparators(place)));
    }
}

ImageAnalyseExport::Written ImageAnalyseExport::writeFiles(QWidget* parent, const QString& folder,
                                                           const QList<MadeFile>& files)
{
    QList<userfiles::FileToWrite> toWrite;
    for (const MadeFile& made : files) {
        userfiles::FileToWrite file;
        // What the log and the user are told when no name can be found.
        file.path = made.baseName + made.suffix;
        file.bytes = made.bytes;
        file.isMade = made.isMade;
        // The folder, base name and suffix are captured by value because the function is kept in
        // the list and called after this loop has moved on.
        file.freeName = [folder, baseName = made.baseName, suffix = made.suffix](int number) {
            return analyseexport::numberedPath(folder, baseName, suffix, number);
        };
        file.writer = imageanalyseexport::testWriter();
        toWrite << file;
    }
    const RoomWrite write =
        writeInRoom(parent, toWrite, QStringLiteral("the export of data to %1").arg(folder));
    Written written;
    written.outcome = write.outcome;
    // Both lists stay empty here, so the caller has to look at the outcome before reading them.
    if (write.outcome != RoomOutcome::Done)
        return written;
    for (const userfiles::FileWritten& file : write.files) {
        // Written files are kept with their full path, which the success message shows, and failed
        // ones by file name only. A file given up goes into neither list.
        if (file.result == userfiles::WriteResult::Written)
            written.writtenFiles << file.path;
        else if (file.result != userfiles::WriteResult::GivenUp)
            written.failedFiles << fileNameOf(file.path);
    }
    return written;
}

// The writer is shared by every instance, so it stays in force until it is set again; null brings
// back the initial state.
void ImageAnalyseExport::setFileWriterForTesting(std::shared_ptr<const calorix::AtomicFileWriter> writer)
{
    imageanalyseexport::testWriter() = std::move(writer);
}

void ImageAnalyseExport::addPicture(const QPixmap& picture, qint64 id)
{
    // The buffer below writes straight into this object's bytes, so it is closed before the file
    // is copied into m_madeFiles.
    MadeFile file{fileBaseName(id) + QLatin1Char('_') + imageanalyseexport::stampNow(), QStringLiteral(".png"), {}};
    QBuffer buffer(&file.bytes);
    // A picture that cannot be encoded is listed as not written, as a file that could not be.
    file.isMade = buffer.open(QIODevice::WriteOnly) && picture.save(&buffer, "PNG");
    buffer.close();
    m_madeFiles.append(file);
}

// Adds the picture to m_madeFiles instead of saving it, which is why the folder is not used:
// finish writes the list to the folder of its outcome. An object without temperatures adds nothing
// and is not listed as failed.
void ImageAnalyseExport::writeHistogramPicture(qint64 id, const QList<QPointF>& points, const QString& /*folder*/)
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
    // grab() renders the panel without it being shown, so all data must be set before this call.
    addPicture(panel.grab(), id);
}

void ImageAnalyseExport::writeDiagramPicture(qint64 id, const QList<QPointF>& points, const QString& /*folder*/)
{
    if (!m_session.isPictureOpen())
        return;
    const int unit = imageanalyseexport::settingValue("temperature_unit");
    IMAGE_MEASURE_TEMP_PARAM temperatures;
    // A profile needs two points to span an axis: with one, count - 1 would be 0 and the range
    // would have no length.
    if (points.size() < 2 || !m_session.picture()->getAnalyserTemperature(id, temperatures))
        return;
    const int count = points.size();
    DiagramImage panel;
    const int series = panel.addSeries(Qt::red);
    panel.setSeriesPointsVisible(series, false);
    // The points are numbered from 0, so five points give an axis that ends at 4 and has five
    // ticks, one for each point.
    panel.setAxisXRange(1, 0, quint64(count - 1));
    panel.setAxisXTickCount(count);
    panel.setTempUnit(unit);
    // The maximum goes before the minimum here, the reverse of setTempRange in the histogram's
    // panel.
    panel.setDiagramData(series, unit, temperatures.maxTemperature, temperatures.minTemperature, points);
    // The profile panel always shows one decimal.
    panel.setObjectTemp(m_session.analysers().value(id).name, temperatures, unit, 1);
    addPicture(panel.grab(), id);
}

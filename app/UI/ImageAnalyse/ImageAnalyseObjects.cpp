/*
 * Keeps three holders of the analysis objects in step: the session's map, the picture's own copy
 * and the canvas items. Canvas events change the map, hand it to the picture and, for a new or
 * changed object, measure it. That order matters, because the picture measures from its own copy.
 * Results are stored in both places and reported through m_reports, while showTemperature puts
 * reported values on the item. Selection decides which charts and table are shown; setCharts must
 * have been called before a chart can be started.
 */
#include "UI/ImageAnalyse/ImageAnalyseObjects.h"

#include "Common/Measure/AnalyseObjectKinds.h"
#include "Common/PictureModel/InfraredImage.h"
#include "Common/UnitFormat.h"
#include "Database/TableCommonSetting.h"
#include "UI/Common/AnalyserParameterRows.h"
#include "UI/Common/Canvas/GraphicsView.h"
#include "UI/ImageAnalyse/IAnalyseObjectBatchEdit.h"
#include "UI/ImageAnalyse/IAnalyseObjectEdit.h"
#include "UI/ImageAnalyse/ImageAnalyseCharts.h"
#include "UI/ImageAnalyse/ImageAnalysePorts.h"
#include "UI/ImageAnalyse/ImageAnalysePrompts.h"
#include "UI/ImageAnalyse/ImageAnalyseSession.h"
#include "UI/ImageAnalyse/PictureSurface.h"

ImageAnalyseObjects::ImageAnalyseObjects(PictureSurface& surface, ImageAnalyseReports& reports,
                                         ImageAnalyseSession& session, ImageAnalysePrompts& prompts)
    : m_surface(surface), m_reports(reports), m_session(session), m_prompts(prompts)
{
}

int ImageAnalyseObjects::drawnObjectCount(const QMap<qint64, Analyser_T>& analysers)
{
    int count = 0;
    // Records whose stored type maps to shape 0 have no canvas shape and are not counted.
    for (const Analyser_T& record : analysers)
        count += analyserTypeToGraphicsType(record.analyserType) != 0 ? 1 : 0;
    return count;
}

Analyser_T ImageAnalyseObjects::newRecord(int kind, const QString& name, const QList<QPoint>& points, int labelPosition)
{
    // Every measurement parameter stays 0: the object measures with the picture's, whatever they
    // become.
    Analyser_T record;
    record.name = name;
    record.analyserType = graphicsTypeToAnalyserType(kind);
    record.labelPosition = labelPosition;
    record.points = points;
    return record;
}

void ImageAnalyseObjects::itemCreated(qint64 id, int kind, const QString& name, const QList<QPoint>& points)
{
    if (!m_session.isPictureOpen())
        return;
    InfraredImage* picture = m_session.picture();
    QMap<qint64, Analyser_T>& analysers = m_session.analysers();
    const auto existing = analysers.find(id);
    // An id already in the map keeps its name, parameters, label position and alarm; only its
    // shape is replaced. A new record is made just for an unknown id.
    if (existing != analysers.end()) {
        existing->points = points;
    } else {
        const int labelPosition =
            TableCommonSetting::getSettingValue(QStringLiteral("analyzeobj_curous_pos_default")).toInt();
        analysers.insert(id, newRecord(kind, name, points, labelPosition));
        m_session.infraredView()->setGraphicsItemLabelPos(id, labelPosition);
    }
    // Must come before the measurement: the picture looks the object up by id in its own copy and
    // would otherwise not know the new shape.
    picture->setAnalysers(analysers);
    refreshTemperature(id);
    m_reports.selectedObjectChanged();
    m_session.setModified(true);
}

void ImageAnalyseObjects::itemChanged(qint64 id)
{
    if (!m_session.isPictureOpen())
        return;
    QMap<qint64, Analyser_T>& analysers = m_session.analysers();
    const auto record = analysers.find(id);
    // An item without a record is ignored; no record is created for it here.
    if (record == analysers.end())
        return;
    // The canvas is the source of the shape, so the points are read back from the item and not
    // taken from the caller.
    record->points = m_session.infraredView()->getGraphicsItemPoints(id);
    m_session.picture()->setAnalysers(analysers);
    refreshTemperature(id);
    m_session.setModified(true);
    m_reports.selectedObjectChanged();
}

void ImageAnalyseObjects::itemRemoved(qint64 id)
{
    QMap<qint64, Analyser_T>& analysers = m_session.analysers();
    // Removing an unknown id changes nothing, so it does not mark the picture modified; the
    // selection report below goes out either way.
    if (analysers.remove(id) > 0) {
        if (InfraredImage* picture = m_session.picture())
            picture->setAnalysers(analysers);
        m_session.setModified(true);
    }
    m_reports.selectedObjectChanged();
}

void ImageAnalyseObjects::updateTemperature(qint64 id)
{
    InfraredImage* picture = m_session.picture();
    QMap<qint64, Analyser_T>& analysers = m_session.analysers();
    if (picture == nullptr || !analysers.contains(id))
        return;
    IMAGE_MEASURE_TEMP_PARAM temperatures;
    // When the measurement fails, the record keeps its earlier temperatures and nothing is
    // reported.
    if (!picture->getAnalyserTemperature(id, temperatures))
        return;
    // Works on a copy that is then written to both the picture and the map, so the two hold the
    // same results. The tenths and the unconverted measured values are stored side by side.
    Analyser_T record = analysers.value(id);
    record.maxTenths = temperatureToTenths(temperatures.maxTemperature);
    record.minTenths = temperatureToTenths(temperatures.minTemperature);
    record.avgTenths = temperatureToTenths(temperatures.avgTemperature);
    record.maxMeasured = temperatures.maxTemperature;
    record.minMeasured = temperatures.minTemperature;
    record.avgMeasured = temperatures.avgTemperature;
    picture->updateAnalyser(id, record);
    analysers.insert(id, record);
    // The values travel as a QVariant holding IMAGE_MEASURE_TEMP_PARAM, the type showTemperature
    // unpacks.
    m_reports.objectTemperaturesMeasured(id, QVariant::fromValue(temperatures));
}

void ImageAnalyseObjects::refreshTemperature(qint64 id)
{
    if (m_session.isPictureOpen() && m_session.analysers().contains(id))
        updateTemperature(id);
}

void ImageAnalyseObjects::loadFromPicture()
{
    if (!m_session.isPictureOpen())
        return;
    InfraredImage* picture = m_session.picture();
    GraphicsView* view = m_session.infraredView();
    QMap<qint64, Analyser_T>& analysers = m_session.analysers();
    analysers = picture->getAnalysers();
    int drawn = 0;
    for (auto it = analysers.cbegin(); it != analysers.cend(); ++it) {
        const Analyser_T& record = it.value();
        const int kind = analyserTypeToGraphicsType(record.analyserType);
        // Records of no known shape, and those beyond the canvas's limit (a file written elsewhere),
        // stay in the map and the file without an item; opening warns about neither.
        if (kind == 0 || drawn >= kObjectLimit)
            continue;
        // Only records that get an item count towards the limit, in ascending id: of 32 records
        // with a shape, the two with the highest ids get none.
        ++drawn;
        view->addGraphicsItemWithId(it.key(), kind, record.name, record.points);
        // Alarm type 0 leaves the item without an alarm. Limits are stored in tenths and the
        // canvas takes degrees, so 355 becomes 35.5.
        if (record.alarmType != 0) {
            view->setGraphicsItemAlarm(it.key(), record.alarmType, record.alarmUpperTenths / 10.0f,
                                       record.alarmLowerTenths / 10.0f);
        }
        refreshTemperature(it.key());
        view->setGraphicsItemLabelPos(it.key(), record.labelPosition);
    }
    picture->setAnalysers(analysers);
}

void ImageAnalyseObjects::showTemperature(qint64 id, const QVariant& temperatures)
{
    // Drops values for an object that is no longer in the map.
    if (!m_session.analysers().contains(id))
        return;
    const auto values = temperatures.value<IMAGE_MEASURE_TEMP_PARAM>();
    m_session.infraredView()->setGraphicsItemTemperature(id, values.maxTemperature, QPointF(values.maxPosition),
                                                         values.minTemperature, QPointF(values.minPosition),
                                                         values.avgTemperature);
}

void ImageAnalyseObjects::selectionChanged()
{
    if (!m_session.isPictureOpen())
        return;
    const QMap<qint64, Analyser_T>& analysers = m_session.analysers();
    // With no objects left, the chart and table flags are reset and no worker is started.
    if (analysers.isEmpty()) {
        ImageAnalyseCharts::resetFlags(m_session, m_surface);
        return;
    }
    m_session.setObjectDataShown(true);
    listObjects();
    emit m_surface.sglUpdateBtnObjectData(true);

    const qint64 id = m_session.infraredView()->getSelectedItemId();
    const Analyser_T record = analysers.value(id);
    // Id 0 means no selection. An id missing from the map yields a default record with an empty
    // name, so the name test sends that case to the else branch as well.
    if (id != 0 && !record.name.isEmpty()) {
        // The stored kind picks the charts: a point gets neither, a line gets histogram and
        // profile, and other kinds get the histogram only.
        if (record.analyserType == StoredKindPoint) {
            m_session.setHistogramShown(false);
            emit m_surface.sglUpdateBtnHistogram(false);
        } else {
            m_session.setHistogramShown(true);
            m_charts->startHistogram();
        }
        if (record.analyserType == StoredKindLine) {
            m_session.setDiagramShown(true);
            m_charts->startDiagram();
        } else {
            m_session.setDiagramShown(false);
            emit m_surface.sglUpdateBtnDiagram(false);
        }
    } else {
        m_session.setHistogramShown(false);
        m_session.setDiagramShown(false);
        emit m_surface.sglUpdateBtnHistogram(false);
        emit m_surface.sglUpdateBtnDiagram(false);
    }
    // Sent last, once the three flags have their final values for this selection.
    emit m_surface.sglUpdateImageChart(m_session.isHistogramShown(), m_session.isDiagramShown(),
                                       m_session.isObjectDataShown());
}

void ImageAnalyseObjects::parametersChanged()
{
    if (!m_session.isPictureOpen())
        return;
    // Measuring writes into the map: walk a copy of its ids.
    const QList<qint64> ids = m_session.analysers().keys();
    for (const qint64 id : ids)
        refreshTemperature(id);
    // Runs once after the loop, so the table and charts are built from the new temperatures and
    // not once per object.
    refreshViews();
}

void ImageAnalyseObjects::refreshViews()
{
    if (!m_session.isPictureOpen())
        return;
    const QMap<qint64, Analyser_T>& analysers = m_session.analysers();
    // Without objects the table lists nothing: the page empties it with the picture.
    if (analysers.isEmpty())
        return;
    listObjects();
    const qint64 id = m_session.infraredView()->getSelectedItemId();
    const Analyser_T record = analysers.value(id);
    if (id == 0 || record.name.isEmpty())
        return;
    // Only charts already shown are measured again; unlike selectionChanged, this leaves the flags
    // as they are. The kind is still checked, because a point has no histogram and only a line has
    // a profile.
    if (m_session.isHistogramShown() && record.analyserType != StoredKindPoint)
        m_charts->startHistogram();
    if (m_session.isDiagramShown() && record.analyserType == StoredKindLine)
        m_charts->startDiagram();
}

void ImageAnalyseObjects::listObjects()
{
    // The table marks values beyond the measuring range as the canvas labels do.
    const IMAGE_BASE_PARAM base = m_session.picture()->getImageBaseParam();
    // The range goes out before the rows, so that it is known when the values to be marked arrive.
    emit m_surface.sglSetTempRange(base.rangeMaximum, base.rangeMinimum);
    emit m_surface.sglSetTableItem(m_session.analysers());
}

void ImageAnalyseObjects::editSelected()
{
    if (!m_session.isPictureOpen())
        return;
    GraphicsView* view = m_session.infraredView();
    const qint64 id = view->getSelectedItemId();
    if (id == 0) {
        m_prompts.warn("VIDEO_ANALYSE_SELECT_OBJECT");
        return;
    }
    IAnalyseObjectEdit dialog(&m_surface);
    const Analyser_T current = m_session.analysers().value(id);
    // The dialog gets the record as stored, where 0 stands for the picture's parameter, and a
    // second one completed with the picture's parameters.
    dialog.setAnalyser(current, m_session.picture()->withPictureParameters(current));
    // The picture may be closed or the object deleted while the dialog runs.
    if (dialog.exec() != QDialog::Accepted || !m_session.isPictureOpen() || !m_session.analysers().contains(id))
        return;
    const Analyser_T record = dialog.getAnalyser();
    // The edited record must be in the map before itemChanged, which looks it up there, refreshes
    // its points from the canvas, hands it to the picture and measures with the new parameters.
    m_session.analysers().insert(id, record);
    view->setSelectedItemsLabelPos(record.labelPosition);
    view->setGraphicsItemName(id, record.name);
    view->setSelectedItemsAlarm(record.alarmType, record.alarmUpperTenths / 10.0f, record.alarmLowerTenths / 10.0f);
    itemChanged(id);
    m_session.picture()->setAnalysers(m_session.analysers());
    m_session.setModified(true);
}

void ImageAnalyseObjects::editBatch()
{
    if (!m_session.isPictureOpen())
        return;
    IAnalyseObjectBatchEdit dialog;
    dialog.setAnalyseObjects(m_session.analysers());
    // A default record has every parameter at 0, so completing it yields the picture's own
    // parameters.
    dialog.setPictureParameters(m_session.picture()->withPictureParameters(Analyser_T()));
    if (dialog.exec() != QDialog::Accepted || !m_session.isPictureOpen())
        return;
    const QList<qlonglong> ids = dialog.getSelectedIds();
    const Analyser_T common = dialog.getAnalyser();
    const AnalyserFields fields = dialog.getChangedFields();
    QMap<qint64, Analyser_T>& analysers = m_session.analysers();
    InfraredImage* picture = m_session.picture();
    GraphicsView* view = m_session.infraredView();
    for (const qlonglong id : ids) {
        const auto record = analysers.find(id);
        // Skips an object that was deleted while the dialog was open.
        if (record == analysers.end())
            continue;
        // Only what the user set: every other value of the object stays its own.
        *record = withChangedFields(*record, common, fields);
        // The picture measures its own copy of the object: it needs the new parameters first.
        picture->updateAnalyser(id, *record);
        view->setGraphicsItemLabelPos(id, record->labelPosition);
        view->setGraphicsItemAlarm(id, record->alarmType, record->alarmUpperTenths / 10.0f,
                                   record->alarmLowerTenths / 10.0f);
        // Measures after the picture has the new parameters; the map entry is replaced with one
        // that carries the new temperatures.
        refreshTemperature(id);
    }
    picture->setAnalysers(analysers);
    m_session.setModified(true);
    // The table and the open charts are refreshed once for the whole batch, after the last object
    // has been measured.
    refreshViews();
}

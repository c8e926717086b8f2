/*
 * Carries out the tool bar's commands on the open picture, then hands the tool to the infrared
 * canvas. Control enters at toolChanged, which refuses a drawing tool at the object limit, runs
 * the command behind the tool and checks the picture again before touching the canvas. Deleting
 * all objects, transforming and marking end by setting the session modified, which is what makes a
 * later save write them. The smart analysis and the report get only a file path or an id, not the
 * picture object.
 */
#include "UI/ImageAnalyse/ImageAnalyseToolActions.h"

#include "Common/Modules/AlgorithmModules.h"
#include "Common/Modules/PluginModule.h"
#include "Common/PictureModel/ImageManagement.h"
#include "Common/PictureModel/InfraredImage.h"
#include "UI/Common/Canvas/GraphicsView.h"
#include "UI/Common/CustomLoadBox.h"
#include "UI/Common/ImageAnalyseWorkers.h"
#include "UI/ImageAnalyse/FaultAnalysisDlg.h"
#include "UI/ImageAnalyse/ImageAnalyseCharts.h"
#include "UI/ImageAnalyse/ImageAnalyseColouring.h"
#include "UI/ImageAnalyse/ImageAnalyseObjects.h"
#include "UI/ImageAnalyse/ImageAnalyseOpening.h"
#include "UI/ImageAnalyse/ImageAnalysePrompts.h"
#include "UI/ImageAnalyse/ImageAnalyseSession.h"
#include "UI/ImageAnalyse/PictureSurface.h"

#include <QStringList>

namespace imageanalysetoolactions {

// Half the span a palette gets when it is mapped to an object of one temperature.
constexpr float kSingleTemperatureHalfSpan = 0.5f;

} // namespace imageanalysetoolactions

ImageAnalyseToolActions::ImageAnalyseToolActions(PictureSurface& surface, ImageAnalyseSession& session,
                                                 ImageAnalysePrompts& prompts, ImageAnalyseWorkers& workers,
                                                 ImageAnalyseObjects& objects, ImageAnalyseColouring& colouring)
    : m_surface(surface), m_session(session), m_prompts(prompts), m_workers(workers), m_objects(objects),
      m_colouring(colouring)
{
}

// The result 0 doubles as "not a transform", and toolChanged relies on it to tell these tools from
// the rest: ToolRotateHalf (16) gives 3 and goes to transform, ToolCollection (18) gives 0 and
// falls through to the next test.
int ImageAnalyseToolActions::transformModeOf(int tool)
{
    switch (tool) {
    case ToolRotateCounterClockwise:
        return 5;
    case ToolRotateClockwise:
        return 4;
    case ToolMirrorLeftRight:
        return 2;
    case ToolMirrorTopBottom:
        return 1;
    case ToolRotateHalf:
        return 3;
    default:
        return 0;
    }
}

void ImageAnalyseToolActions::toolChanged(int tool)
{
    if (!m_session.isPictureOpen())
        return;
    // Only ids 2 to 9 add objects, so only they are stopped at the limit; deleting stays possible
    // with a full picture. The canvas never receives the refused tool, and the signal tells the
    // tool bar side to reset its choice.
    if (tool >= ToolPoint && tool <= ToolThreePhase &&
        ImageAnalyseObjects::drawnObjectCount(m_session.analysers()) >= ImageAnalyseObjects::kObjectLimit) {
        m_prompts.warn("VIDEO_ANALYSE_OBJECT_FULL");
        emit m_surface.sglResetGraphicsTool();
        return;
    }
    if (tool == ToolDeleteAll)
        removeAllAnalysers();
    else if (transformModeOf(tool) != 0)
        transform(transformModeOf(tool));
    else if (tool == ToolCollection)
        toggleImportantLevel();
    else if (tool == ToolMapToObject)
        mapToSelectedAnalyser();
    // The dialog of a tool may have run while the picture went.
    if (m_session.isPictureOpen())
        m_session.infraredView()->setGraphicsTool(tool);
}

// The objects live in two places, the session's map and the picture, and both must be emptied or
// the deleted objects could come back from the one left. Setting the modified flag also raises the
// session's change count, so a write that lands late does not pass for one that includes this
// deletion.
void ImageAnalyseToolActions::removeAllAnalysers()
{
    if (!m_session.isPictureOpen())
        return;
    m_session.analysers().clear();
    m_session.picture()->clearAnalysers();
    ImageAnalyseCharts::resetFlags(m_session, m_surface);
    m_session.picture()->setAnalysers(m_session.analysers());
    m_session.setModified(true);
}

void ImageAnalyseToolActions::transform(int mode)
{
    if (!m_session.isPictureOpen())
        return;
    // Workers measure the picture: none may run while its data moves.
    m_workers.waitForAll();
    // When the transform fails, nothing is redrawn and the picture is not marked modified.
    if (m_session.picture()->transformImage(mode))
        refreshAfterTransform();
}

// Rebuilds everything shown from the transformed picture: the scene is emptied first, then come
// palette mapping, measuring, the hottest and coldest marks, the visible picture, the panel and
// last the objects.
void ImageAnalyseToolActions::refreshAfterTransform()
{
    if (!m_session.isPictureOpen())
        return;
    InfraredImage* picture = m_session.picture();
    GraphicsView* infraredView = m_session.infraredView();
    // A copy taken before anything below writes to the picture; the mapping, the measure range and
    // the panel all use this one state.
    const IMAGE_PARAMETERS parameters = picture->getImageParameters();
    infraredView->clearScene();
    m_colouring.applyMapping(parameters.mapping);
    infraredView->setMeasureEnabled(true);
    infraredView->setShowMaxMinCursor(true);

    IMAGE_MEASURE_PARAM measure = parameters.measure;
    // Secondary parameters, when switched on, take the place of the picture's own five values; the
    // other fields of measure stay as they were.
    if (parameters.secondary.state != 0) {
        measure.emissivityPercent = parameters.secondary.emissivityPercent;
        measure.emissivityType = parameters.secondary.emissivityType;
        measure.distanceDecimetres = parameters.secondary.distanceDecimetres;
        measure.humidityPercent = parameters.secondary.humidityPercent;
        measure.reflectedTenths = parameters.secondary.reflectedTenths;
    }
    // Set before the temperatures are read on the next line, so that those are asked for with
    // these parameters already in force.
    picture->setMeasureParam(measure);
    const IMAGE_MEASURE_TEMP_PARAM temperatures = picture->getMeasureTempParam();
    infraredView->setMeasureRange(parameters.base.rangeMaximum, parameters.base.rangeMinimum);
    infraredView->setMaxMinTempPos(QPointF(temperatures.maxPosition), QPointF(temperatures.minPosition));

    // Remains a null image when the picture has no visible-light part, and the panel signal below
    // then carries that null image.
    QImage visiblePicture;
    if (picture->getVisibleImageSize() <= 0) {
        m_session.setVisibleOnMain(true);
    } else {
        m_session.setVisibleOnMain(false);
        visiblePicture = picture->getVisibleImage();
        if (visiblePicture.width() > 0)
            m_session.visibleView()->setImage(visiblePicture);
    }

    const QString path = picture->getFilePath();
    const QVariant imageParam = QVariant::fromValue(parameters);
    const QVariant tempParam = QVariant::fromValue(temperatures);
    emit m_surface.sglSetAttributeWithIRImage(imageParam, tempParam, ImageAnalyseOpening::frontThumbnail(*picture),
                                              visiblePicture, path);

    // Comes after clearScene, which would otherwise wipe the objects just loaded onto the canvas.
    m_objects.loadFromPicture();
    m_session.setModified(true);
}

void ImageAnalyseToolActions::toggleImportantLevel()
{
    if (!m_session.isPictureOpen())
        return;
    InfraredImage* picture = m_session.picture();
    // Read before the change: the new level, the signal and the message all derive from the old
    // state, so the message for cancelling belongs to a picture that was important.
    const bool isImportant = picture->getImageParameters().mark.importantLevel > 0;
    picture->setImportantLevel(!isImportant);
    emit m_surface.sglSetImportantLevel(!isImportant);
    m_prompts.notify(isImportant ? QStringLiteral("IMAGE_ANALYSE_CANCEL_COLLECT")
                                 : QStringLiteral("IMAGE_ANALYSE_COLLECT_SUCCESS"));
    m_session.setModified(true);
}

void ImageAnalyseToolActions::mapToSelectedAnalyser()
{
    if (!m_session.isPictureOpen())
        return;
    const qint64 id = m_session.infraredView()->getSelectedItemId();
    if (id == 0) {
        m_prompts.warn("VIDEO_ANALYSE_SELECT_OBJECT");
        return;
    }
    // The canvas can name an item the session has no record of; there is no temperature to map to
    // then, so nothing happens.
    if (!m_session.analysers().contains(id))
        return;
    // Temperatures never measured would map the palette to 0..0.
    m_objects.refreshTemperature(id);
    // Copied after the refresh above, so it holds the new temperatures.
    const Analyser_T record = m_session.analysers().value(id);
    // Records hold tenths of a degree: 253 becomes 25.3.
    float low = record.minTenths / 10.0f;
    float high = record.maxTenths / 10.0f;
    // A palette needs a span above zero. An object with 253 for both ends gets 24.8 to 25.8; the
    // negated test also catches ends in the wrong order, which are replaced by a span of one
    // degree around their middle.
    if (!(low < high)) {
        const float value = (low + high) / 2.0f;
        low = value - imageanalysetoolactions::kSingleTemperatureHalfSpan;
        high = value + imageanalysetoolactions::kSingleTemperatureHalfSpan;
    }
    m_colouring.manualMapping(low, high);
}

void ImageAnalyseToolActions::smartAnalyse()
{
    if (!m_session.isPictureOpen())
        return;
    const QStringList paths{m_session.picture()->getFilePath()};
    // Building the dialog measures every picture it gets: the busy box shows meanwhile.
    auto* box = new CustomLoadBox(&m_surface);
    box->startLoading();
    FaultAnalysisDlg dialog(paths, &m_surface);
    box->onCloseTimeOut();
    // Deleted from the event loop rather than at once, so events still pending for the box do not
    // meet a destroyed object.
    box->deleteLater();
    if (dialog.isContourModuleMissing())
        m_prompts.warnText(pluginModuleMissingText("IMAGE_CONTOUR_MODULE_MISSING", kContouraModule));
    // Runs its own event loop, so this call returns only when the dialog is closed.
    dialog.exec();
}

void ImageAnalyseToolActions::exportReport()
{
    if (!m_session.isPictureOpen())
        return;
    emit ImageManagement::instance()->sigImageReport(QStringList{m_session.picture()->getImageId()});
}

/*
 * Keeps a copy of one object's record and places duplicates of it on the open picture. A paste
 * first adds the shape to the canvas, which supplies the id, then stores the record under that id
 * in the session's map, hands the map to the picture, and finally announces the new object to the
 * object list's handler.
 */
#include "UI/ImageAnalyse/ImageAnalyseClipboard.h"

#include "Common/Measure/AnalyseObjectKinds.h"
#include "Common/PictureModel/InfraredImage.h"
#include "UI/Common/Canvas/GraphicsView.h"
#include "UI/ImageAnalyse/AnalyserNaming.h"
#include "UI/ImageAnalyse/ImageAnalyseObjects.h"
#include "UI/ImageAnalyse/ImageAnalysePrompts.h"
#include "UI/ImageAnalyse/ImageAnalyseSession.h"
#include "UI/ImageAnalyse/PictureSurface.h"

ImageAnalyseClipboard::ImageAnalyseClipboard(PictureSurface& surface, ImageAnalyseSession& session,
                                             ImageAnalysePrompts& prompts, ImageAnalyseObjects& objects)
    : m_surface(surface), m_session(session), m_prompts(prompts), m_objects(objects)
{
}

void ImageAnalyseClipboard::copy()
{
    if (!m_session.isPictureOpen())
        return;
    const qint64 id = m_session.infraredView()->getSelectedItemId();
    const auto found = m_session.analysers().constFind(id);
    // An id that is selected on the canvas but has no record also empties the buffer.
    m_hasCopy = id != 0 && found != m_session.analysers().constEnd();
    m_buffer = m_hasCopy ? found.value() : Analyser_T();
}

void ImageAnalyseClipboard::paste()
{
    if (!m_session.isPictureOpen() || !m_hasCopy)
        return;
    QMap<qint64, Analyser_T>& analysers = m_session.analysers();
    if (ImageAnalyseObjects::drawnObjectCount(analysers) >= ImageAnalyseObjects::kObjectLimit) {
        m_prompts.warn("VIDEO_ANALYSE_OBJECT_FULL");
        emit m_surface.sglResetGraphicsTool();
        return;
    }
    InfraredImage* picture = m_session.picture();
    Analyser_T record = m_buffer;
    record.name = analysernaming::newObjectName(analysers, m_buffer.analyserType);
    record.points = analysernaming::pastedPoints(m_buffer.points, picture->getWidth(), picture->getHeight());
    // The copied temperatures were measured at the old place, perhaps on another picture, so they
    // do not carry over.
    record.maxTenths = 0;
    record.avgTenths = 0;
    record.minTenths = 0;

    GraphicsView* view = m_session.infraredView();
    const qint64 id =
        view->pasteGraphicsItem(analyserTypeToGraphicsType(record.analyserType), record.name, record.points);
    // The canvas refused it (its limit, which it warns about): nothing is stored.
    if (id == 0)
        return;
    view->setGraphicsItemLabelPos(id, record.labelPosition);
    // The record must be in the map before the picture receives it and before itemChanged() is
    // called with its id.
    analysers.insert(id, record);
    picture->setAnalysers(analysers);
    // Alarm type 0 means no alarm. The canvas takes degrees, so a stored limit of 365 tenths is
    // passed as 36.5.
    if (record.alarmType != 0)
        view->setGraphicsItemAlarm(id, record.alarmType, record.alarmUpperTenths / 10.0f,
                                   record.alarmLowerTenths / 10.0f);
    m_objects.itemChanged(id);
}

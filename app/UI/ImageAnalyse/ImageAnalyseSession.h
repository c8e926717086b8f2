#pragma once

#include "Common/ImageRecords.h"

#include <QMap>
#include <QPointer>
#include <QStringList>

class GraphicsView;
class InfraredImage;

// The state of the picture a picture view works on: the picture itself (owned by ImageManagement,
// guarded here so that it survives closing and can be opened again), whether it has unsaved
// changes, its analysis objects as the canvas holds them, which of its two pictures the main canvas
// shows, which chart panes describe it and the two canvases that show it. The view's concerns
// (opening, colouring, saving, objects, charts, ...) read and change it here. GUI thread only.
class ImageAnalyseSession {
public:
    InfraredImage* picture() const;
    void setPicture(InfraredImage* picture);
    // The picture pointer is set and the picture is open.
    bool isPictureOpen() const;

    bool isModified() const { return m_isModified; }
    void setModified(bool modified)
    {
        m_isModified = modified;
        if (modified)
            ++m_changes;
    }
    // How many times the picture was changed so far: a write that lands late clears the modified
    // flag only when nothing changed since it was made.
    quint64 changeCount() const { return m_changes; }

    // The analysis objects by id, as drawn on the infrared canvas.
    const QMap<qint64, Analyser_T>& analysers() const { return m_analysers; }
    QMap<qint64, Analyser_T>& analysers() { return m_analysers; }

    // The visible-light picture is on the main canvas (the infrared one on the thumbnail).
    bool isVisibleOnMain() const { return m_isVisibleOnMain; }
    void setVisibleOnMain(bool onMain) { m_isVisibleOnMain = onMain; }
    // A picture is shown (false: the empty tile).
    bool isPictureShown() const { return m_isPictureShown; }
    void setPictureShown(bool shown) { m_isPictureShown = shown; }

    bool isHistogramShown() const { return m_isHistogramShown; }
    bool isDiagramShown() const { return m_isDiagramShown; }
    bool isObjectDataShown() const { return m_isObjectDataShown; }
    void setHistogramShown(bool shown) { m_isHistogramShown = shown; }
    void setDiagramShown(bool shown) { m_isDiagramShown = shown; }
    void setObjectDataShown(bool shown) { m_isObjectDataShown = shown; }
    void clearChartFlags();

    // The view's two canvases: the infrared picture with its objects, and the visible-light picture.
    GraphicsView* infraredView() const { return m_infraredView; }
    GraphicsView* visibleView() const { return m_visibleView; }
    void setCanvases(GraphicsView* infrared, GraphicsView* visible)
    {
        m_infraredView = infrared;
        m_visibleView = visible;
    }

    // The ids of the batch the picture was opened from (empty for a picture of its own).
    QStringList batchUidList() const { return m_batchUidList; }
    void setBatchUidList(const QStringList& uids) { m_batchUidList = uids; }

private:
    QPointer<InfraredImage> m_picture;
    bool m_isModified = false;
    quint64 m_changes = 0;
    bool m_isVisibleOnMain = false;
    bool m_isPictureShown = true;
    QMap<qint64, Analyser_T> m_analysers;
    bool m_isHistogramShown = false;
    bool m_isDiagramShown = false;
    bool m_isObjectDataShown = false;
    QStringList m_batchUidList;
    GraphicsView* m_infraredView = nullptr;
    GraphicsView* m_visibleView = nullptr;
};

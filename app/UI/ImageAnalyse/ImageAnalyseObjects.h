#pragma once

#include "Common/ImageRecords.h"

#include <QList>
#include <QMap>
#include <QPoint>
#include <QString>
#include <QVariant>

class ImageAnalyseReports;
class ImageAnalyseCharts;
class ImageAnalysePrompts;
class ImageAnalyseSession;
class InfraredImage;
class PictureSurface;

// The analysis objects of an image analysis widget: the records the widget keeps beside the
// canvas items (QMap of item id to Analyser_T), kept in step with the canvas and with the picture,
// which gets the whole map after every change. Creation, change, removal, the temperatures of an
// object and their display, the chart buttons the selection allows, and the single and batch
// editors. Nothing happens without an open picture. GUI thread only.
class ImageAnalyseObjects {
public:
    // A picture holds at most this many objects on its canvas.
    static constexpr int kObjectLimit = 30;

    ImageAnalyseObjects(PictureSurface& surface, ImageAnalyseReports& reports, ImageAnalyseSession& session,
                        ImageAnalysePrompts& prompts);

    // The charts, made after the objects, whose workers a selection starts.
    void setCharts(ImageAnalyseCharts& charts) { m_charts = &charts; }

    void itemCreated(qint64 id, int kind, const QString& name, const QList<QPoint>& points);
    // Points read back from the item, map handed over, temperatures measured, modified,
    // sglSelectedAnalyserChanged. Editing, pasting and contours end with it too.
    void itemChanged(qint64 id);
    void itemRemoved(qint64 id);
    // Measures the object inside its shape with its own parameters, stores the tenths in the map and
    // the picture, and shows the values on its item (sglGetAnalyseTemp).
    void updateTemperature(qint64 id);
    void showTemperature(qint64 id, const QVariant& temperatures);
    // updateTemperature when the picture is open and the map holds the id.
    void refreshTemperature(qint64 id);
    // Puts the objects stored in the open picture on the infrared canvas and into the map.
    void loadFromPicture();
    // The chart flags the selection allows; starts the histogram and profile of the selected object.
    void selectionChanged();
    void editSelected();
    void editBatch();
    // The picture's measurement parameters changed: every object measures anew (those that leave a
    // parameter 0 with the picture's new one), then refreshViews.
    void parametersChanged();
    // When there are objects: the object table lists them as they are now, and the open histogram
    // or profile of the selected object is measured again.
    void refreshViews();
    // The picture's measuring range, then the objects, for the object table (open picture only).
    void listObjects();

    // The records that have an item on the canvas (a kind of shape); those beyond the limit, or of
    // no shape, stay in the map and in the file without one.
    static int drawnObjectCount(const QMap<qint64, Analyser_T>& analysers);
    // The record of a new object the canvas drew: its name, its stored kind, the label position of
    // the setting, every measurement parameter 0 (the picture's, whatever they become), no
    // temperatures.
    static Analyser_T newRecord(int kind, const QString& name, const QList<QPoint>& points, int labelPosition);

private:
    // The view the page binds: its signals, and the parent of dialogs.
    PictureSurface& m_surface;
    // The same view's reports of the work.
    ImageAnalyseReports& m_reports;
    ImageAnalyseSession& m_session;
    ImageAnalysePrompts& m_prompts;
    ImageAnalyseCharts* m_charts = nullptr;
};

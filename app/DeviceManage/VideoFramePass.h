#pragma once

#include "Common/Measure/AnalyseParam.h"
#include "DeviceManage/FrameMeasure.h"

#include <QDateTime>
#include <QImage>
#include <QMap>
#include <QPoint>
#include <QVariant>

#include <atomic>
#include <functional>
#include <mutex>

// How a mapped (8-bit) frame is coloured: with the palette store's current palette, or with
// palette paletteIndex of the family paletteType.
struct FramePalette {
    bool useCustomPalette = false;
    int paletteType = 0;
    int paletteIndex = 0;
};

// What the two recorded-video sources share of their passes (one pass every 10 ms on a thread of
// the source): which inputs changed since the last pass, the analysis areas and mouse position the
// page hands over, colouring a mapped frame and measuring a raw frame.
//
// A pass renders and measures only what a change calls for, so an unchanged frame is neither shown
// nor measured twice: a new frame calls for everything; a palette, mapping or play-state change for
// the picture; new areas or measurement parameters for the frame, object and mouse temperatures; a
// mouse move for the mouse temperature.
//
// Threads: markChanged, setMousePosition and setAreas on any thread; takeChanges and measure on the
// pass's thread.
class VideoFramePass {
public:
    enum Input {
        InputFrame = 0x1,
        InputDisplay = 0x2,
        InputMeasure = 0x4,
        InputMouse = 0x8,
        InputAll = 0xF,
    };

    void markChanged(int inputs)
    {
        m_changes.fetch_or(inputs);
        if (m_onChange)
            m_onChange();
    }
    bool hasChanges() const { return m_changes.load() != 0; }
    // Called with every change, on the thread that marks it; set before any change is marked.
    void setChangeListener(std::function<void()> onChange) { m_onChange = std::move(onChange); }
    // The inputs changed since the last call; they count as unchanged afterwards.
    int takeChanges() { return m_changes.exchange(0); }

    static bool needsPicture(int changes) { return (changes & (InputFrame | InputDisplay)) != 0; }
    // The parts of measureFrame the changes call for.
    static int measureParts(int changes);

    // The picture pixel under the mouse and the areas by object id (a value that is no AnalyseParam
    // becomes kind 0 with an empty path).
    void setMousePosition(QPoint position);
    void setAreas(const QMap<qint64, QVariant>& areas);

    // Measures the parts the changes call for on the current areas and mouse position.
    FrameMeasurement measure(const quint16* values, qint64 count, int width, int height, int changes,
                             FrameThermometer& thermometer);

    // width x height mapped values coloured by the palette store, as a picture of its own; a
    // palette that does not exist gives black. Null for an empty size.
    static QImage colourFrame(const uchar* gray, int width, int height, const FramePalette& palette);

private:
    std::atomic<int> m_changes{InputAll};
    std::function<void()> m_onChange;
    // A standard mutex, whose locking ThreadSanitizer sees (QMutex locks out of its sight).
    std::mutex m_areaMutex;
    QPoint m_mousePosition;
    QMap<qint64, AnalyseParam> m_areas;
};

// Emits a measurement through the source's three measurement signals: the frame's values, one
// object signal per object with one time for all, the mouse temperature; a frame without values
// tells so instead.
template <typename Source> void emitFrameMeasurement(Source* source, const FrameMeasurement& result)
{
    if (result.isWithoutValues)
        emit source->sglFrameWithoutValues();
    if (result.hasFrameResult)
        emit source->sglUpdateFrameMeasure(result.maxT, result.maxP, result.minT, result.minP, result.avgT,
                                           result.centreT);
    if (!result.objects.isEmpty()) {
        const QDateTime time = QDateTime::currentDateTime();
        for (const FrameMeasurement::ObjectResult& object : result.objects)
            emit source->sglUpdateAnalyseMeasure(object.id, object.maxT, object.maxP, object.minT, object.minP,
                                                 object.avgT, time);
    }
    if (result.hasMouseResult)
        emit source->sglUpdateMouseMeasure(result.mouseT);
}

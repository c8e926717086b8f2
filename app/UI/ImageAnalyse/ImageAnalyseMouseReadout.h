#pragma once

#include "Common/ImageRecords.h"

#include <QMap>
#include <QObject>
#include <QPoint>
#include <QTimer>

#include <functional>

class InfraredImage;

// The temperature under the mouse of an image analysis widget. The canvas reports every pixel the
// pointer crosses; only the latest position is measured, once per turn of the event loop, on the
// GUI thread (one hit test per object and one conversion), so a burst of moves costs one
// measurement and the value shown is always that of the last position.
class ImageAnalyseMouseReadout : public QObject {
public:
    // measure takes the position to measure (the widget's measureMouseTemperature).
    explicit ImageAnalyseMouseReadout(std::function<void(const QPoint&)> measure);

    // Remembers pos and has it measured in the next turn of the event loop.
    void positionReported(const QPoint& pos);
    // Forgets a position not measured yet (the picture is closing).
    void cancel();
    bool isPending() const { return m_timer.isActive(); }

    // The temperature at pos in degrees Celsius, not rounded (the read-out rounds once, in the unit
    // it shows): measured with the
    // parameters of the containing object of the highest id (objects tested in ascending id with
    // their stored shapes, a line along its segments), else with the picture's own. NaN outside
    // the picture, when it is not open, or where it has no value.
    static float temperatureAt(const InfraredImage& picture, const QMap<qint64, Analyser_T>& analysers,
                               const QPoint& pos);

private:
    std::function<void(const QPoint&)> m_measure;
    QTimer m_timer;
    QPoint m_position;
};

#pragma once

#include <QDateTime>
#include <QList>
#include <QPointF>
#include <QString>

#include <array>

// One measured temperature of an object: degrees Celsius, at the time the video source gave.
struct CurveSample {
    float value = 0.0f;
    QDateTime time;
};

// The three series of a curve slot, in the order the curve dialog's radio buttons list them.
enum class CurveKind { Maximum = 0, Minimum = 1, Average = 2 };

// One of the curve dialog's fixed slots; free while its object id is 0.
struct CurveSlot {
    qint64 objectId = 0;
    QString name;
    // The object is checked, so its curve is drawn.
    bool isShown = false;
    // The series drawn: 0 maximum, 1 minimum, 2 average.
    int curveType = 0;
    // Measurements since the object took the slot; counts on past the kept samples.
    int sampleCount = 0;
    // Per series, the newest samples (at most kSampleLimit), oldest first.
    std::array<QList<CurveSample>, 3> samples;
    // Per series, the newest samples drawn (at most kWindowLength), oldest first.
    std::array<QList<CurveSample>, 3> windows;
};

// What the object temperature curves hold, without any widget: 15 slots, each keeping the newest
// 3000 maxima, minima and averages of its object and the 35 of them that are drawn. Plain data,
// used on one thread at a time.
class VideoCurveStore {
public:
    static constexpr int kSlotCount = 15;
    static constexpr int kSampleLimit = 3000;
    static constexpr int kWindowLength = 35;

    const CurveSlot& slot(int index) const { return m_slots.at(size_t(index)); }
    // Slots in use.
    int objectCount() const { return m_objectCount; }
    // The slot holding the object, or -1.
    int slotOf(qint64 objectId) const;
    // The first free slot, or -1.
    int firstFreeSlot() const;

    // The slot takes the object, shown, with empty series. Ids of 0 are refused (0 marks free).
    bool assign(int index, qint64 objectId, const QString& name, int curveType);
    // Frees the slot and empties its series.
    void release(int index);
    void releaseAll();
    void setShown(int index, bool isShown);
    void setCurveType(int index, int curveType);

    // Appends one measurement to the object's three series, dropping each series' oldest sample
    // first once the slot has received kSampleLimit. The slot, or -1 for an object in no slot.
    int addMeasure(qint64 objectId, float maxT, float minT, float avgT, const QDateTime& time);
    // Refreshes the slot's window of its curve type from the newest samples and returns its points
    // (x from 1, y the temperature converted to the unit and precision).
    QList<QPointF> updateWindow(int index, int tempUnit, int precision);
    // The window of the slot's curve type as last refreshed.
    const QList<CurveSample>& shownWindow(int index) const;
    const QList<CurveSample>& shownSamples(int index) const;

private:
    std::array<CurveSlot, kSlotCount> m_slots;
    int m_objectCount = 0;
};

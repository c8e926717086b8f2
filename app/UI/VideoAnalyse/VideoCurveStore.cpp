/*
 * Keeps a fixed array of slots, each tying one object id to three parallel temperature series.
 * addMeasure finds the slot by id and appends to its series; updateWindow then copies the newest
 * part of the selected series into a separate window. shownWindow reads only that copy, so it lags
 * behind new samples and curve type changes until updateWindow runs again.
 */
#include "UI/VideoAnalyse/VideoCurveStore.h"

#include "Common/UnitFormat.h"

namespace {

// Falls back to the maximum series, so a stored curve type can index the three-element arrays
// unchecked.
int validCurveType(int curveType)
{
    return curveType >= 0 && curveType <= 2 ? curveType : 0;
}

} // namespace

int VideoCurveStore::slotOf(qint64 objectId) const
{
    // Free slots hold id 0, so without this test a search for 0 would return a free slot.
    if (objectId == 0)
        return -1;
    for (int i = 0; i < kSlotCount; ++i) {
        if (m_slots[size_t(i)].objectId == objectId)
            return i;
    }
    return -1;
}

int VideoCurveStore::firstFreeSlot() const
{
    for (int i = 0; i < kSlotCount; ++i) {
        if (m_slots[size_t(i)].objectId == 0)
            return i;
    }
    return -1;
}

bool VideoCurveStore::assign(int index, qint64 objectId, const QString& name, int curveType)
{
    if (index < 0 || index >= kSlotCount || objectId == 0)
        return false;
    CurveSlot& slot = m_slots[size_t(index)];
    // Taking over an occupied slot replaces its object, so the count grows only when the slot was
    // free.
    if (slot.objectId == 0)
        ++m_objectCount;
    slot = CurveSlot();
    slot.objectId = objectId;
    slot.name = name;
    slot.isShown = true;
    slot.curveType = validCurveType(curveType);
    return true;
}

void VideoCurveStore::release(int index)
{
    if (index < 0 || index >= kSlotCount)
        return;
    if (m_slots[size_t(index)].objectId != 0)
        --m_objectCount;
    m_slots[size_t(index)] = CurveSlot();
}

void VideoCurveStore::releaseAll()
{
    for (CurveSlot& slot : m_slots)
        slot = CurveSlot();
    m_objectCount = 0;
}

void VideoCurveStore::setShown(int index, bool isShown)
{
    if (index >= 0 && index < kSlotCount)
        m_slots[size_t(index)].isShown = isShown;
}

void VideoCurveStore::setCurveType(int index, int curveType)
{
    if (index >= 0 && index < kSlotCount)
        m_slots[size_t(index)].curveType = validCurveType(curveType);
}

int VideoCurveStore::addMeasure(qint64 objectId, float maxT, float minT, float avgT, const QDateTime& time)
{
    const int index = slotOf(objectId);
    if (index < 0)
        return -1;
    CurveSlot& slot = m_slots[size_t(index)];
    // This order must match the curve type numbers, as the position here picks the series.
    const std::array<float, 3> values = {maxT, minT, avgT};
    for (size_t kind = 0; kind < values.size(); ++kind) {
        QList<CurveSample>& samples = slot.samples[kind];
        // The oldest goes before the newest comes, so a series never holds more than the limit.
        if (slot.sampleCount >= kSampleLimit && !samples.isEmpty())
            samples.removeFirst();
        samples.append({values[kind], time});
    }
    ++slot.sampleCount;
    return index;
}

// The index is not checked and must be 0 to 14.
QList<QPointF> VideoCurveStore::updateWindow(int index, int tempUnit, int precision)
{
    CurveSlot& slot = m_slots[size_t(index)];
    const QList<CurveSample>& samples = slot.samples[size_t(slot.curveType)];
    // With 40 samples first is 5, so samples 5 to 39 become points with x from 1 to 35; with fewer
    // than 35 all are taken.
    const int first = qMax(0, samples.size() - kWindowLength);
    QList<CurveSample>& window = slot.windows[size_t(slot.curveType)];
    window = samples.mid(first);
    QList<QPointF> points;
    points.reserve(window.size());
    for (int k = 0; k < window.size(); ++k)
        points.append(QPointF(k + 1, convertTemperature(tempUnit, precision, window.at(k).value)));
    return points;
}

const QList<CurveSample>& VideoCurveStore::shownWindow(int index) const
{
    const CurveSlot& slot = m_slots[size_t(index)];
    return slot.windows[size_t(slot.curveType)];
}

const QList<CurveSample>& VideoCurveStore::shownSamples(int index) const
{
    const CurveSlot& slot = m_slots[size_t(index)];
    return slot.samples[size_t(slot.curveType)];
}

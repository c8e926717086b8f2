/*
 * Carries media units from the receive thread to the decode thread and thins out what gets
 * displayed. ReceiverAssembly gathers the payloads of one presentation time and pushes the
 * finished unit into FrameQueue, where pop() waits for it on the other side. One mutex guards the
 * queue, but the assembly's pending units have no lock, so startSession() and addPayload() must
 * not run at the same time. SkipFactor gets the depth as a plain number and keeps its own
 * counters.
 */
#include "Y8Units.h"

namespace calorix::livestream {

namespace {

constexpr int kIdrNalType = 5;
constexpr int kDepthLimit = 25;
constexpr int kChecksToChange = 5;

} // namespace

bool holdsIdrPicture(const uint8_t* data, size_t size)
{
    // A four-byte start code matches too, by its last three bytes. Header byte 0x67 gives type 7
    // and is passed over, while 0x65 gives 5, an IDR picture. Fewer than four bytes give false.
    for (size_t i = 0; i + 3 < size; ++i) {
        if (data[i] != 0 || data[i + 1] != 0 || data[i + 2] != 1)
            continue;
        const int type = data[i + 3] & 0x1F;
        // The first picture NAL unit decides.
        if (type >= 1 && type <= 5)
            return type == kIdrNalType;
        i += 2;
    }
    return false;
}

bool FrameQueue::push(MediaUnit& unit)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_units.size() >= kCapacity)
            return false;
        m_units.emplace_back(std::move(unit));
    }
    m_condition.notify_one();
    return true;
}

bool FrameQueue::pop(MediaUnit& unit, std::chrono::milliseconds wait)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_condition.wait_for(lock, wait, [this] { return !m_units.empty() || m_closed; });
    if (m_units.empty())
        return false;
    std::swap(unit, m_units.front());
    m_units.pop_front();
    return true;
}

int FrameQueue::count() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return static_cast<int>(m_units.size());
}

void FrameQueue::clear()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_units.clear();
}

void FrameQueue::close()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_closed = true;
    }
    m_condition.notify_all();
}

void FrameQueue::open()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_closed = false;
}

void ReceiverAssembly::startSession(std::vector<uint8_t> videoHeader)
{
    // m_isDroppingVideo stays as it is: after a loss, a new session's video also waits for a key
    // unit.
    m_videoHeader = std::move(videoHeader);
    m_headerPending = true;
    m_hasSessionPayload = false;
    for (Pending& pending : m_pending) {
        pending.hasPayload = false;
        pending.isOversized = false;
        pending.unit.data.clear();
    }
}

bool ReceiverAssembly::addPayload(int kind, const uint8_t* data, size_t size, int64_t pts)
{
    if (kind != VideoUnit && kind != AudioUnit)
        return false;
    const bool isFirst = !m_hasSessionPayload;
    m_hasSessionPayload = true;
    Pending& pending = m_pending[kind];
    if (pending.hasPayload && pts != pending.pts)
        finish(pending);
    if (!pending.hasPayload) {
        pending.hasPayload = true;
        pending.isOversized = false;
        pending.pts = pts;
        pending.unit.kind = kind;
        pending.unit.pts = pts;
        pending.unit.data.clear();
        if (kind == VideoUnit && m_headerPending) {
            pending.unit.data = m_videoHeader;
            m_headerPending = false;
        }
    }
    if (pending.isOversized)
        return isFirst;
    // Later payloads of this presentation time are ignored, but the flag survives until finish(),
    // which counts the unit as completed and dropped.
    if (pending.unit.data.size() + size > kMaxUnitBytes) {
        pending.isOversized = true;
        pending.unit.data.clear();
        return isFirst;
    }
    if (data != nullptr && size > 0)
        pending.unit.data.insert(pending.unit.data.end(), data, data + size);
    return isFirst;
}

void ReceiverAssembly::finish(Pending& pending)
{
    pending.hasPayload = false;
    m_unitCount.fetch_add(1);
    if (pending.isOversized) {
        ++m_droppedUnits;
        if (pending.unit.kind == VideoUnit)
            m_isDroppingVideo = true;
        return;
    }
    queue(pending.unit);
}

void ReceiverAssembly::queue(MediaUnit& unit)
{
    if (unit.kind == AudioUnit) {
        unit.isKey = true;
        if (!m_queue.push(unit))
            ++m_droppedUnits;
        return;
    }
    // The parameter sets put in front of a session's first unit have types above 5, so they do not
    // hide the picture behind them.
    unit.isKey = holdsIdrPicture(unit.data.data(), unit.data.size());
    if (m_isDroppingVideo && !unit.isKey) {
        ++m_droppedUnits;
        return;
    }
    if (m_queue.push(unit)) {
        m_isDroppingVideo = false;
    } else {
        ++m_droppedUnits;
        m_isDroppingVideo = true;
    }
}

bool SkipFactor::next(int queueDepth)
{
    // With a skip of 3 the first two calls return false and the third shows its picture. The depth
    // is compared with that of the last shown picture, so five shown pictures at a steady depth of
    // 30 raise the skip by one.
    if (++m_counter % m_skip != 0)
        return false;
    m_counter = 0;
    if (queueDepth > kDepthLimit) {
        if (queueDepth < m_previousDepth) {
            m_up = 0;
        } else if (++m_up == kChecksToChange) {
            m_up = 0;
            ++m_skip;
        }
    } else if (m_skip > 1) {
        if (queueDepth > m_previousDepth) {
            m_down = 0;
        } else if (++m_down == kChecksToChange) {
            m_down = 0;
            --m_skip;
        }
    }
    m_previousDepth = queueDepth;
    return true;
}

} // namespace calorix::livestream

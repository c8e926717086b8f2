/*
 * Copies what a session's callbacks deliver into one shared object under m_mutex, so a test can
 * inspect it while the streams keep running. The static callbacks find that object through
 * instance(), update it and wake waiters through changed(). The getters take the same mutex and
 * return copies. waitFor() joins both sides by re-evaluating a condition, usually built from those
 * getters, after wakeups. onRgb() also compares its picture with the luma that an earlier onYuv()
 * stored.
 */
#include "SessionEvents.h"

#include "OvFileAnalysis.h"

#include <cstdlib>

namespace calorix::livestream::test {

namespace {

// Every sampled pixel's BGR brightness must match its luma within this much.
constexpr int kLumaTolerance = 48;

} // namespace

SessionEvents& SessionEvents::instance()
{
    static SessionEvents events;
    return events;
}

void SessionEvents::clear()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_codes.clear();
    m_snapshotCodes.clear();
    m_videoFrames = m_rgbFrames = m_audioFrames = m_measureRecords = 0;
    m_lastRecord = MeasureStreamCallBack();
    m_lastY16.clear();
    m_lastLuma.clear();
    m_lastChromaU.clear();
    m_rgbFault.clear();
    // With m_lumaWidth at 0, onRgb() compares nothing until onYuv() has stored a new picture.
    m_rgbWidth = m_rgbHeight = m_lumaWidth = 0;
}

void SessionEvents::changed()
{
    m_condition.notify_all();
}

std::vector<int> SessionEvents::codes() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_codes;
}

bool SessionEvents::hasCode(int code) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const int seen : m_codes) {
        if (seen == code)
            return true;
    }
    return false;
}

int SessionEvents::videoFrames() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_videoFrames;
}

int SessionEvents::rgbFrames() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_rgbFrames;
}

int SessionEvents::audioFrames() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_audioFrames;
}

int SessionEvents::measureRecords() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_measureRecords;
}

MeasureStreamCallBack SessionEvents::lastRecord(std::vector<int16_t>* y16) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Values and record are copied under one lock, so both come from the same onMeasure() call.
    if (y16 != nullptr)
        *y16 = m_lastY16;
    return m_lastRecord;
}

// Empty means no mismatch was stored since clear(), which is also the case when no picture could
// be compared.
std::string SessionEvents::lastRgbFault() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_rgbFault;
}

std::vector<uint8_t> SessionEvents::lastLuma() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_lastLuma;
}

std::vector<uint8_t> SessionEvents::lastChromaU() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_lastChromaU;
}

int SessionEvents::rgbWidth() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_rgbWidth;
}

int SessionEvents::rgbHeight() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_rgbHeight;
}

std::vector<int> SessionEvents::snapshotCodes() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_snapshotCodes;
}

bool SessionEvents::waitFor(const std::function<bool()>& ready, std::chrono::milliseconds timeout) const
{
    // With a 250 ms timeout and no callbacks, the waits below end at about 100, 200 and 250 ms.
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    std::unique_lock<std::mutex> lock(m_mutex);
    while (true) {
        // ready() usually calls getters that lock m_mutex, which is not recursive, so holding it
        // here would deadlock.
        lock.unlock();
        if (ready())
            return true;
        // A callback landing between ready() and this lock wakes nobody; the capped wait below
        // picks its change up within about 100 ms.
        lock.lock();
        // Woken by every callback; the bounded wait covers conditions outside the callbacks.
        if (m_condition.wait_until(
                lock, std::min(deadline, std::chrono::steady_clock::now() + std::chrono::milliseconds(100))) ==
                std::cv_status::timeout &&
            std::chrono::steady_clock::now() >= deadline) {
            // One last check, so a condition met during the final wait still counts.
            lock.unlock();
            return ready();
        }
    }
}

bool SessionEvents::waitForCode(int code, std::chrono::milliseconds timeout) const
{
    // Codes stay until clear(), so one that arrived before this call satisfies it at once.
    return waitFor([this, code] { return hasCode(code); }, timeout);
}

int SessionEvents::onState(int code)
{
    SessionEvents& events = instance();
    std::lock_guard<std::mutex> lock(events.m_mutex);
    events.m_codes.push_back(code);
    events.changed();
    return 1;
}

int SessionEvents::onYuv(const LiveVideoStreamYUVCallBack* picture)
{
    SessionEvents& events = instance();
    std::lock_guard<std::mutex> lock(events.m_mutex);
    // A picture without luma changes nothing but still wakes waiters.
    if (picture->y != nullptr) {
        ++events.m_videoFrames;
        // Planes are read as tightly packed rows: 640 x 512 gives 327680 luma bytes and 81920 U
        // bytes.
        events.m_lastLuma.assign(picture->y, picture->y + static_cast<size_t>(picture->width) * picture->height);
        events.m_lumaWidth = picture->width;
        events.m_lastChromaU.assign(picture->u,
                                    picture->u + static_cast<size_t>(picture->width / 2) * (picture->height / 2));
    }
    events.changed();
    return 1;
}

int SessionEvents::onRgb(const LiveVideoStreamRGBCallBack* picture)
{
    SessionEvents& events = instance();
    std::lock_guard<std::mutex> lock(events.m_mutex);
    if (picture->pixels == nullptr)
        return 1;
    ++events.m_rgbFrames;
    events.m_rgbWidth = picture->width;
    events.m_rgbHeight = picture->height;
    // Rows of width x 3 bytes: every sampled pixel agrees with the luma at the same place.
    if (events.m_lumaWidth == picture->width &&
        events.m_lastLuma.size() == static_cast<size_t>(picture->width) * picture->height) {
        // Sampling keeps the time under the lock short: 640 x 512 needs 74 rows of 50 pixels.
        for (int y = 0; y < picture->height; y += 7) {
            for (int x = 0; x < picture->width; x += 13) {
                const uint8_t* bgr = picture->pixels + (static_cast<size_t>(y) * picture->width + x) * 3;
                // The weights add up to 256, so white (255, 255, 255) gives exactly 255.
                const int brightness = (29 * bgr[0] + 150 * bgr[1] + 77 * bgr[2]) / 256;
                // Stretches luma from 16..235 to 0..255 to match the BGR scale: 77 becomes 61 *
                // 255 / 219 = 71.
                const int luma = (events.m_lastLuma[static_cast<size_t>(y) * picture->width + x] - 16) * 255 / 219;
                if (std::abs(brightness - luma) > kLumaTolerance) {
                    // A later mismatch replaces this text, but a matching picture does not erase
                    // it; only clear() does.
                    events.m_rgbFault = "pixel " + std::to_string(x) + "," + std::to_string(y) + ": bgr " +
                                        std::to_string(brightness) + ", luma " + std::to_string(luma);
                }
            }
        }
    }
    events.changed();
    return 1;
}

int SessionEvents::onAudio(const LiveAudioStreamCallBack* sound)
{
    SessionEvents& events = instance();
    std::lock_guard<std::mutex> lock(events.m_mutex);
    if (sound->data != nullptr && sound->size > 0)
        ++events.m_audioFrames;
    events.changed();
    return 1;
}

int SessionEvents::onMeasure(const MeasureStreamCallBack* record)
{
    SessionEvents& events = instance();
    std::lock_guard<std::mutex> lock(events.m_mutex);
    ++events.m_measureRecords;
    events.m_lastRecord = *record;
    // The record only points at its values, so they are copied here and the stored pointer is then
    // nulled.
    events.m_lastY16.assign(record->y16, record->y16 + record->y16Count);
    events.m_lastRecord.y16 = nullptr;
    events.changed();
    return 1;
}

int SessionEvents::onSnapshot(int code, const char*, void**, int*, void** exifInfo)
{
    // Static, so the pointer handed out stays valid after the callback returns.
    static ExifSaveInfo exif = [] {
        ExifSaveInfo info{};
        info.make = "Calorix test";
        info.orientation = -1;
        info.resolutionUnit = -1;
        info.altitudeRef = -1;
        return info;
    }();
    if (code == 1 || code == 2)
        *exifInfo = &exif;
    SessionEvents& events = instance();
    std::lock_guard<std::mutex> lock(events.m_mutex);
    events.m_snapshotCodes.push_back(code);
    events.changed();
    return 1;
}

int SessionEvents::onSnapshotWithoutExif(int code, const char*, void**, int*, void**)
{
    SessionEvents& events = instance();
    std::lock_guard<std::mutex> lock(events.m_mutex);
    // exifInfo stays untouched, and the session tests then expect a closing code of -1 or -2
    // instead of 3 or 4.
    events.m_snapshotCodes.push_back(code);
    events.changed();
    return 1;
}

} // namespace calorix::livestream::test

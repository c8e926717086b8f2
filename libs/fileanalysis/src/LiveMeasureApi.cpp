// The live measure exports: one context in a slot and further ones in a list addressed by index.
// The slot and the list have one lock; each context has its own, taken for a whole call, so a stop
// waits for a call in progress on its context while other contexts go on.

#include "FileAnalysisApi.h"
#include "LibraryState.h"

#include "calorix/fileanalysis/ParamBlock.h"

#include <exception>
#include <optional>

namespace calorix::fileanalysis::api {

namespace live_api {

// What the temperature calls answer when no context could serve them or a standard exception ended
// the call; distinct from kNotMeasurable (-1000.0), which stands for a value that cannot be
// measured.
constexpr float kNoContext = -1.0f;
constexpr int16_t kNoContextRaw = -1;
using CurveEnd = RealTimeMeasureContext::CurveEnd;

// Hands out a shared copy made under the lock. The copy keeps the context alive after the lock is
// dropped, even if a stop empties the slot in the meantime.
std::shared_ptr<LiveContext> singleContext()
{
    LibraryState& state = libraryState();
    std::lock_guard<std::mutex> lock(state.liveContextsMutex);
    return state.liveContext;
}

std::shared_ptr<LiveContext> listedContext(int index)
{
    LibraryState& state = libraryState();
    std::lock_guard<std::mutex> lock(state.liveContextsMutex);
    // The negative test has to come before the cast, which would turn -1 into a huge size_t. A
    // null result also covers an entry inside the list that was stopped, so callers treat both
    // cases alike.
    if (index < 0 || static_cast<size_t>(index) >= state.multiLiveContexts.size())
        return nullptr;
    return state.multiLiveContexts[static_cast<size_t>(index)];
}

// Runs body on the context that locate() finds, under the context's lock; noContext when there is
// none (or it was released meanwhile) and when memory runs out.
template <typename Result, typename Locate, typename Body>
Result onContext(Locate&& locate, Result noContext, Body&& body)
{
    // Finding, locking and running the body all lie inside the try, so a std::exception from any
    // of them becomes noContext and does not leave the export.
    try {
        // locate() has dropped the lock of the slot and list by the time it returns, so waiting
        // below for a busy context does not hold up calls on other contexts. This reference is
        // declared before the lock guard and so destroyed after it: the mutex is unlocked before
        // the context can go away.
        const std::shared_ptr<LiveContext> live = locate();
        if (live == nullptr)
            return noContext;
        std::lock_guard<std::mutex> lock(live->mutex);
        // A stop can take the context out and release it between locate() and the lock. The shared
        // copy is then still valid memory but no longer a live context, and only a test under the
        // lock can tell.
        if (live->isReleased)
            return noContext;
        return body(live->context);
    } catch (const std::exception&) {
        return noContext;
    }
}

template <typename Result, typename Body> Result onSingle(Result noContext, Body&& body)
{
    // The slot form and the list form differ only in how the context is found; the locking and the
    // failure answer are the same. Result is deduced from noContext, so that argument also fixes
    // the type the export gets back.
    return onContext(singleContext, noContext, std::forward<Body>(body));
}

template <typename Result, typename Body> Result onListed(int index, Result noContext, Body&& body)
{
    return onContext([index] { return listedContext(index); }, noContext, std::forward<Body>(body));
}

// Every load builds the context's whole block from the caller's words.
std::optional<thermo::MeasureParamBlock> blockOf(const MeasureParamInfo* params)
{
    // A null pointer stays distinguishable from a filled block: it becomes an empty optional here
    // and a null block pointer in pointerTo(), and the context decides what to do without one.
    if (params == nullptr)
        return std::nullopt;
    return buildFrameBlock(*params);
}

const thermo::MeasureParamBlock* pointerTo(const std::optional<thermo::MeasureParamBlock>& block)
{
    // The pointer leads into the caller's optional and is valid only as long as that object.
    // start() and refresh() therefore hold the block in a named local until the context's call has
    // returned.
    return block ? &*block : nullptr;
}

int start(RealTimeMeasureContext& context, const char* model, const int16_t* y16, int y16Count, const int16_t* curve,
          int curveCount, const MeasureParamInfo* params)
{
    const std::optional<thermo::MeasureParamBlock> block = blockOf(params);
    return context.startMeasuring(model, y16, y16Count, curve, curveCount, pointerTo(block));
}

int refresh(RealTimeMeasureContext& context, const int16_t* y16, int y16Count, const int16_t* curve, int curveCount,
            const MeasureParamInfo* params)
{
    const std::optional<thermo::MeasureParamBlock> block = blockOf(params);
    return context.refreshMeasuring(y16, y16Count, curve, curveCount, pointerTo(block));
}

// Releases a context taken out of the slot or the list once a call in progress on it is done:
// whether it had a measurement family.
bool release(LiveContext& live)
{
    // Takes the context's own lock, so it waits for a running call. It must not be called with the
    // slot and list lock held, or that wait would block every other context too.
    std::lock_guard<std::mutex> lock(live.mutex);
    // Calls that fetched the context before it was taken out may still be queued on this mutex.
    // They find the flag once they get the lock and answer as if there were no context.
    live.isReleased = true;
    return live.context.stopMeasuring();
}

// What stopping a context taken out of the slot or the list answers; null when there was none.
int stopTaken(const std::shared_ptr<LiveContext>& live)
{
    if (live == nullptr)
        return FileResultFailed;
    // The context is gone from the slot or list in both cases; the answer tells only whether it
    // had a measurement family to drop.
    return release(*live) ? FileResultOk : FileResultNotApplicable;
}

} // namespace live_api

using live_api::CurveEnd;
using live_api::kNoContext;
using live_api::kNoContextRaw;
using live_api::onListed;
using live_api::onSingle;

// ---- The context in the slot ---------------------------------------------------------------------

int startRealTimeMeasure(const char* model, const int16_t* y16, int y16Count, const int16_t* curve, int curveCount,
                         const MeasureParamInfo* params)
{
    try {
        LibraryState& state = libraryState();
        // A unique_lock, not a lock_guard, because it has to be opened by hand before the load
        // starts. The test for an occupied slot and the filling of it share this one locked
        // stretch, so two starts at once cannot both succeed.
        std::unique_lock<std::mutex> slot(state.liveContextsMutex);
        if (state.liveContext != nullptr)
            return FileResultFailed;
        const auto live = std::make_shared<LiveContext>();
        // Locked before it is visible, so no call reaches it half started; a refused load leaves it
        // in the slot until stopRealTimeMeasure.
        std::lock_guard<std::mutex> lock(live->mutex);
        state.liveContext = live;
        // Up to here both locks are held, slot first and context second, the only place in these
        // exports that does so. The new context's mutex is free, so taking it cannot wait. Opening
        // the slot now lets the listed contexts go on during the load, while calls on this context
        // queue on its own mutex.
        slot.unlock();
        return live_api::start(live->context, model, y16, y16Count, curve, curveCount, params);
    } catch (const std::exception&) {
        return FileResultFailed;
    }
}

int refreshRealTimeMeasureParam(const int16_t* y16, int y16Count, const int16_t* curve, int curveCount,
                                const MeasureParamInfo* params)
{
    // The braces make Result an int, the type the body returns, whatever type the constant itself
    // has.
    return onSingle(int{FileResultFailed}, [&](RealTimeMeasureContext& context) {
        return live_api::refresh(context, y16, y16Count, curve, curveCount, params);
    });
}

int getRealTimeImageMapping(uint8_t* out, float* maxTemp, float* minTemp, int autoRange)
{
    return onSingle(
        -1, [&](RealTimeMeasureContext& context) { return context.mapToGray(out, maxTemp, minTemp, autoRange != 0); });
}

int getRealTimeImageTemperature(float* out)
{
    // The four constants are the ones substitutedParams() in MeasureSupport.cpp reads as not
    // given: the negative three are replaced by the block's values, and kNotMeasurable stands for
    // the stored reflected temperature.
    return getAdvancedRealTimeImageTemperature(out, -1.0f, -1.0f, -1, kNotMeasurable);
}

int getAdvancedRealTimeImageTemperature(float* out, float emissivity, float distance, int humidity, float reflected)
{
    return onSingle(int{FileResultFailed}, [&](RealTimeMeasureContext& context) {
        return context.frameTemperatures(out, emissivity, distance, humidity, reflected);
    });
}

float getRealTimePointTemperature(int x, int y)
{
    return getAdvancedRealTimePointTemperature(x, y, -1.0f, -1.0f, -1, kNotMeasurable);
}

float getAdvancedRealTimePointTemperature(int x, int y, float emissivity, float distance, int humidity, float reflected)
{
    return onSingle(kNoContext, [&](RealTimeMeasureContext& context) {
        return context.pointTemperature(x, y, emissivity, distance, humidity, reflected);
    });
}

float getRealTimeTemperatureWithY16(int16_t y16)
{
    return getAdvancedRealTimeTemperatureWithY16(y16, -1.0f, -1.0f, -1, kNotMeasurable);
}

float getAdvancedRealTimeTemperatureWithY16(int16_t y16, float emissivity, float distance, int humidity,
                                            float reflected)
{
    return onSingle(kNoContext, [&](RealTimeMeasureContext& context) {
        // The export takes the raw value as signed 16 bits, and the cast keeps the bit pattern
        // while reading it as unsigned: -1 becomes 65535, and 1000 stays 1000.
        return context.rawTemperature(static_cast<uint16_t>(y16), emissivity, distance, humidity, reflected);
    });
}

float getRealTimePointTemperatureWithoutCorrection(int x, int y)
{
    // Calls the overload that takes the point alone, so no emissivity, distance, humidity or
    // reflected temperature is passed on, not even as a mark for the stored ones.
    return onSingle(kNoContext, [&](RealTimeMeasureContext& context) { return context.pointTemperature(x, y); });
}

int16_t getRealTimeMinY16Value(float temperature)
{
    return getAdvancedRealTimeMinY16Value(temperature, -1.0f, -1.0f, -1, kNotMeasurable);
}

int16_t getAdvancedRealTimeMinY16Value(float temperature, float emissivity, float distance, int humidity,
                                       float reflected)
{
    // kNoContextRaw is an int16_t so that Result matches the export's type. Read as an unsigned
    // raw value, this -1 would be 65535.
    return onSingle(kNoContextRaw, [&](RealTimeMeasureContext& context) {
        return context.rawValue(temperature, CurveEnd::Low, emissivity, distance, humidity, reflected);
    });
}

int16_t getRealTimeMaxY16Value(float temperature)
{
    return getAdvancedRealTimeMaxY16Value(temperature, -1.0f, -1.0f, -1, kNotMeasurable);
}

int16_t getAdvancedRealTimeMaxY16Value(float temperature, float emissivity, float distance, int humidity,
                                       float reflected)
{
    return onSingle(kNoContextRaw, [&](RealTimeMeasureContext& context) {
        return context.rawValue(temperature, CurveEnd::High, emissivity, distance, humidity, reflected);
    });
}

int stopRealTimeMeasure()
{
    try {
        LibraryState& state = libraryState();
        // Declared outside the locked block so that the context outlives it and can be released
        // after the slot lock is gone.
        std::shared_ptr<LiveContext> live;
        {
            std::lock_guard<std::mutex> slot(state.liveContextsMutex);
            // Moving from a shared_ptr leaves it null, which is what startRealTimeMeasure() tests.
            // A new start can therefore succeed while this stop is still waiting for a call on the
            // old context.
            live = std::move(state.liveContext);
        }
        return live_api::stopTaken(live);
    } catch (const std::exception&) {
        return FileResultFailed;
    }
}

// ---- The listed contexts -------------------------------------------------------------------------

int startMultiRealTimeMeasure(const char* model, const int16_t* y16, int y16Count, const int16_t* curve, int curveCount,
                              const MeasureParamInfo* params)
{
    try {
        // Loaded before it is listed: nobody else can reach it yet.
        const auto live = std::make_shared<LiveContext>();
        // Needs no lock on the context, which is still known to this call alone. A refused load
        // drops it here and uses up no index, unlike the slot, where a refused context stays until
        // it is stopped.
        if (live_api::start(live->context, model, y16, y16Count, curve, curveCount, params) != FileResultOk)
            return FileResultFailed;
        LibraryState& state = libraryState();
        std::lock_guard<std::mutex> list(state.liveContextsMutex);
        state.multiLiveContexts.push_back(live);
        // Read under the same lock as the push_back, so starts running side by side get different
        // indexes. With three entries already listed, stopped ones included, the new context gets
        // index 3.
        return static_cast<int>(state.multiLiveContexts.size() - 1);
    } catch (const std::exception&) {
        return FileResultFailed;
    }
}

int refreshMultiRealTimeMeasureParam(int index, const int16_t* y16, int y16Count, const int16_t* curve, int curveCount,
                                     const MeasureParamInfo* params)
{
    // An index outside the list, a stopped entry and a context released during the wait all give
    // the -1 passed here; other answers come from the context itself.
    return onListed(index, -1, [&](RealTimeMeasureContext& context) {
        return live_api::refresh(context, y16, y16Count, curve, curveCount, params);
    });
}

int getMultiRealTimeImageMapping(int index, uint8_t* out, float* maxTemp, float* minTemp, int autoRange)
{
    return onListed(index, -1, [&](RealTimeMeasureContext& context) {
        return context.mapToGray(out, maxTemp, minTemp, autoRange != 0);
    });
}

int getMultiRealTimeImageTemperature(int index, float* out)
{
    // The index goes through unchanged and is looked up once, inside the advanced form. The
    // constants are the same marks for stored values that the slot's calls pass.
    return getMultiAdvancedRealTimeImageTemperature(index, out, -1.0f, -1.0f, -1, kNotMeasurable);
}

int getMultiAdvancedRealTimeImageTemperature(int index, float* out, float emissivity, float distance, int humidity,
                                             float reflected)
{
    return onListed(index, -1, [&](RealTimeMeasureContext& context) {
        return context.frameTemperatures(out, emissivity, distance, humidity, reflected);
    });
}

float getMultiRealTimePointTemperature(int index, int x, int y)
{
    return getMultiAdvancedRealTimePointTemperature(index, x, y, -1.0f, -1.0f, -1, kNotMeasurable);
}

float getMultiAdvancedRealTimePointTemperature(int index, int x, int y, float emissivity, float distance, int humidity,
                                               float reflected)
{
    return onListed(index, kNoContext, [&](RealTimeMeasureContext& context) {
        return context.pointTemperature(x, y, emissivity, distance, humidity, reflected);
    });
}

float getMultiRealTimeTemperatureWithY16(int index, int16_t y16)
{
    return getMultiAdvancedRealTimeTemperatureWithY16(index, y16, -1.0f, -1.0f, -1, kNotMeasurable);
}

float getMultiAdvancedRealTimeTemperatureWithY16(int index, int16_t y16, float emissivity, float distance, int humidity,
                                                 float reflected)
{
    return onListed(index, kNoContext, [&](RealTimeMeasureContext& context) {
        // Same reinterpretation as in the slot's call: the signed argument is widened by its bit
        // pattern, so -32768 is converted as 32768.
        return context.rawTemperature(static_cast<uint16_t>(y16), emissivity, distance, humidity, reflected);
    });
}

float getMultiRealTimePointTemperatureWithoutCorrection(int index, int x, int y)
{
    return onListed(index, kNoContext, [&](RealTimeMeasureContext& context) { return context.pointTemperature(x, y); });
}

int16_t getMultiRealTimeMinY16Value(int index, float temperature)
{
    return getMultiAdvancedRealTimeMinY16Value(index, temperature, -1.0f, -1.0f, -1, kNotMeasurable);
}

int16_t getMultiAdvancedRealTimeMinY16Value(int index, float temperature, float emissivity, float distance,
                                            int humidity, float reflected)
{
    return onListed(index, kNoContextRaw, [&](RealTimeMeasureContext& context) {
        return context.rawValue(temperature, CurveEnd::Low, emissivity, distance, humidity, reflected);
    });
}

int16_t getMultiRealTimeMaxY16Value(int index, float temperature)
{
    return getMultiAdvancedRealTimeMaxY16Value(index, temperature, -1.0f, -1.0f, -1, kNotMeasurable);
}

int16_t getMultiAdvancedRealTimeMaxY16Value(int index, float temperature, float emissivity, float distance,
                                            int humidity, float reflected)
{
    return onListed(index, kNoContextRaw, [&](RealTimeMeasureContext& context) {
        return context.rawValue(temperature, CurveEnd::High, emissivity, distance, humidity, reflected);
    });
}

int stopMultiRealTimeMeasure(int index)
{
    try {
        LibraryState& state = libraryState();
        std::shared_ptr<LiveContext> live;
        {
            std::lock_guard<std::mutex> list(state.liveContextsMutex);
            // The entry is emptied but not erased, because erasing would shift the indexes callers
            // hold. After stopping 1 in a list of three, index 2 still names the same context and
            // the next start gets 3. A second stop of 1 finds null and answers FileResultFailed.
            if (index >= 0 && static_cast<size_t>(index) < state.multiLiveContexts.size())
                live = std::move(state.multiLiveContexts[static_cast<size_t>(index)]);
        }
        return live_api::stopTaken(live);
    } catch (const std::exception&) {
        return FileResultFailed;
    }
}

int DisposeAllMultiRealTimeMeasure()
{
    try {
        LibraryState& state = libraryState();
        std::vector<std::shared_ptr<LiveContext>> listed;
        {
            std::lock_guard<std::mutex> list(state.liveContextsMutex);
            // The swap empties the shared list at once, and the releases, which may wait for
            // running calls, happen without the lock. Numbering begins again at 0, so a context
            // started during those waits is listed anew and is not touched by this call.
            listed.swap(state.multiLiveContexts);
        }
        bool hadFamily = false;
        for (const std::shared_ptr<LiveContext>& live : listed) {
            // Entries stopped one by one are null and are skipped. release() stands on the left of
            // the || below so that it runs for each remaining context; with the operands swapped,
            // the first true would leave the others unreleased.
            if (live != nullptr)
                hadFamily = live_api::release(*live) || hadFamily;
        }
        // An empty list, or one holding only stopped entries, ends up here with false and answers
        // FileResultNotApplicable.
        return hadFamily ? FileResultOk : FileResultNotApplicable;
    } catch (const std::exception&) {
        return FileResultNotApplicable;
    }
}

} // namespace calorix::fileanalysis::api

/*
 * Holds the state that a source's threads write and the caller's measurement queries read. Each
 * writer changes the frame under the state lock and raises its version. A query takes a snapshot,
 * compares that version with the one last loaded and hands the frame to the thermometry engine
 * only when they differ. Arrays are replaced whole, not edited in place, so a snapshot stays
 * consistent after the lock is released. A thread-local marker records which source's callback the
 * current thread is in.
 */
#include "IRVideoBase.h"

#include "OrvelThermometry.h"
#include "ParamWords.h"

#include <algorithm>
#include <cstring>

namespace calorix::videoanalysis {

namespace {
// One marker per thread, so a callback running on a stream thread does not make isCallingBack true
// on the caller's own thread.
thread_local const IRVideoBase* tCallingSource = nullptr;
} // namespace

IRVideoBase::CallbackScope::CallbackScope(const IRVideoBase* source) : m_previous(tCallingSource)
{
    tCallingSource = source;
}

IRVideoBase::CallbackScope::~CallbackScope()
{
    // Restoring the previous source instead of null keeps the marker right when a callback of one
    // source triggers a callback of another on the same thread.
    tCallingSource = m_previous;
}

IRVideoBase::IRVideoBase(const std::string& cameraAddress) : m_cameraClient(cameraAddress)
{
    initVideoParam(m_frame.blocks);
}

IRVideoBase::~IRVideoBase()
{
    // The thermometry object belongs to this source alone.
    if (m_thermometryHandle != 0)
        CloseThermometry(m_thermometryHandle);
}

int32_t IRVideoBase::seek(int64_t)
{
    return VideoResultSeekUnsupported;
}

double IRVideoBase::speed() const
{
    return kNoSpeed;
}

int32_t IRVideoBase::recordStart(const char*)
{
    return VideoResultRecordUnsupported;
}

int32_t IRVideoBase::recordStop()
{
    return VideoResultRecordUnsupported;
}

// The struct is copied without a lock, so set it before the source's threads start calling back.
// Null clears every callback, and callBack then skips them.
void IRVideoBase::setCallbacks(const VideoOpenCallbacks* callbacks)
{
    m_callbacks = callbacks ? *callbacks : VideoOpenCallbacks{};
}

bool IRVideoBase::isCallingBack() const
{
    return tCallingSource == this;
}

std::string IRVideoBase::modelName() const
{
    std::lock_guard<std::mutex> lock(m_stateMutex);
    return m_stream.modelName;
}

StreamDescription IRVideoBase::streamDescription() const
{
    std::lock_guard<std::mutex> lock(m_stateMutex);
    return m_stream;
}

// The model name is read at this moment and a handle already open is kept, so the source must have
// stored its model name before the first call.
void IRVideoBase::openThermometry()
{
    if (m_thermometryHandle == 0)
        m_thermometryHandle = OpenThermometry(modelName().c_str(), ImageFormatNone);
}

// Cheap despite the array sizes: the blocks are copied, but the arrays only gain a reference.
FrameState IRVideoBase::frameSnapshot() const
{
    std::lock_guard<std::mutex> lock(m_stateMutex);
    return m_frame;
}

FrameMeasureInfo IRVideoBase::frameMeasureInfo() const
{
    ImageMeasureParam measure;
    {
        std::lock_guard<std::mutex> lock(m_stateMutex);
        measure = m_frame.blocks.measure;
    }
    FrameMeasureInfo info;
    info.emissivityHundredths = measure.emissivityHundredths;
    info.distanceTenths = measure.distanceTenths;
    info.humidityPercent = measure.humidityPercent;
    info.reflectedTenths = measure.reflectedTenths;
    info.reservedTenths10 = measure.reservedTenths10;
    info.atmosphericTransmittance = measure.atmosphericTransmittance;
    info.opticalTransmittance = measure.opticalTransmittance;
    info.rangeMaximumTenths = measure.rangeMaximumTenths;
    info.rangeMinimumTenths = measure.rangeMinimumTenths;
    return info;
}

bool IRVideoBase::hasRawFrame() const
{
    std::lock_guard<std::mutex> lock(m_stateMutex);
    return m_frame.y16 && !m_frame.y16->empty();
}

namespace {
// Returns null for null values or a count of 0 or less, which the setters take as "keep the old
// array". The copy is made before they lock, so no allocation happens under the state lock.
template <typename Value> std::shared_ptr<const std::vector<Value>> copiedArray(const Value* values, int64_t count)
{
    if (!values || count <= 0)
        return nullptr;
    return std::make_shared<const std::vector<Value>>(values, values + count);
}
} // namespace

void IRVideoBase::setRawFrame(const int16_t* values, int64_t count)
{
    auto array = copiedArray(values, count);
    if (!array)
        return;
    std::lock_guard<std::mutex> lock(m_stateMutex);
    // The swap leaves the old array in the local, which is declared before the lock and so is
    // released after the mutex is free.
    m_frame.y16.swap(array);
    ++m_frame.version;
}

void IRVideoBase::setCurve(const int16_t* values, int64_t count)
{
    auto array = copiedArray(values, count);
    if (!array)
        return;
    std::lock_guard<std::mutex> lock(m_stateMutex);
    m_frame.curve.swap(array);
    ++m_frame.version;
}

void IRVideoBase::setTemperatureMatrix(const float* values, int64_t count)
{
    auto array = copiedArray(values, count);
    if (!array)
        return;
    std::lock_guard<std::mutex> lock(m_stateMutex);
    m_frame.temperatures.swap(array);
    ++m_frame.version;
}

void IRVideoBase::resetFrameState()
{
    FrameState fresh;
    initVideoParam(fresh.blocks);
    std::lock_guard<std::mutex> lock(m_stateMutex);
    // The version continues from the old one instead of restarting at 0: if version 7 was loaded,
    // the reset frame becomes 8 and the next query loads it. A repeated number would leave the old
    // frame in the engine.
    fresh.version = m_frame.version + 1;
    std::swap(m_frame, fresh);
}

// Runs with the query lock held by withLoadedFrame, which guards m_loadedVersion and
// m_loadedPixels. The loaded version starts at the highest uint64_t value, so even a frame at
// version 0 is loaded the first time.
void IRVideoBase::loadCurrentFrame()
{
    const FrameState frame = frameSnapshot();
    if (frame.version == m_loadedVersion)
        return;
    // The engine reads the arrays during the call only; the snapshot keeps them alive meanwhile.
    InfraredVideoParam param = frame.blocks;
    // Pointers inside the copied blocks are not kept alive by the snapshot, so they are cleared
    // and only the arrays the snapshot holds are filled in.
    param.note = ImageNoteParam{};
    param.measureData = ImageMeasureData{};
    if (frame.y16) {
        param.measureData.y16Count = int32_t(frame.y16->size());
        // The cast only suits the field's type; other snapshots may share this array, so it must
        // not be written through.
        param.measureData.y16 = const_cast<int16_t*>(frame.y16->data());
    }
    if (frame.curve) {
        param.measureData.curveCount = int32_t(frame.curve->size());
        param.measureData.curve = const_cast<int16_t*>(frame.curve->data());
    }
    if (frame.temperatures) {
        param.measureData.temperatureCount = int32_t(frame.temperatures->size());
        param.measureData.temperatures = const_cast<float*>(frame.temperatures->data());
    }
    param.calibrationRecordCount = 0;
    param.calibrationRecords = nullptr;
    SetThermometryInfoEx(m_thermometryHandle, &param);
    // The snapshot's version is stored, not the current one: a change made during the engine call
    // has a higher number and is loaded by the next query.
    m_loadedVersion = frame.version;
    const int64_t width = param.attribute.width, height = param.attribute.height;
    m_loadedPixels = width > 0 && height > 0 ? width * height : 0;
}

void IRVideoBase::storeMeasureOverrides(float emissivity, float distance, int32_t humidity, float reflectedTemp)
{
    // Rounding matters because 0.95f times 100 is slightly below 95 and truncation would give 94.
    // A distance of 2.5 becomes 25 tenths.
    const int32_t emissivityHundredths = saturatingRound(double(emissivity) * 100.0);
    const int32_t distanceTenths = saturatingRound(double(distance) * 10.0);
    const int32_t reflectedTenths = saturatingRound(double(reflectedTemp) * 10.0);
    std::lock_guard<std::mutex> lock(m_stateMutex);
    ImageMeasureParam& measure = m_frame.blocks.measure;
    // Unchanged words leave the version alone, so repeated queries with the same values do not
    // reload the frame into the engine.
    if (measure.emissivityHundredths == emissivityHundredths && measure.distanceTenths == distanceTenths &&
        measure.humidityPercent == humidity && measure.reflectedTenths == reflectedTenths)
        return;
    measure.emissivityHundredths = emissivityHundredths;
    measure.distanceTenths = distanceTenths;
    measure.humidityPercent = humidity;
    measure.reflectedTenths = reflectedTenths;
    ++m_frame.version;
}

VideoStreamInfo IRVideoBase::buildStreamInfo() const
{
    VideoStreamInfo info;
    std::memset(&info, 0, sizeof info);
    std::lock_guard<std::mutex> lock(m_stateMutex);
    info.width = m_stream.videoWidth;
    info.height = m_stream.videoHeight;
    info.videoFormat = 0;
    info.frameRate = m_stream.frameRate;
    info.durationUs = m_stream.videoDurationUs;
    info.audioFormat = 10;
    info.sampleFormat = m_stream.audioSampleFormat;
    info.sampleRate = m_stream.audioSampleRate;
    info.channels = m_stream.audioChannels;
    const ImageAttributeParam& attribute = m_frame.blocks.attribute;
    const int32_t dateTime[6] = {attribute.year, attribute.month,  attribute.day,
                                 attribute.hour, attribute.minute, attribute.second};
    std::memcpy(info.dateTime, dateTime, sizeof dateTime);
    // At most 60 bytes are copied; a shorter name is followed by the zeros from the memset.
    std::memcpy(info.modelName, m_stream.modelName.data(), std::min<size_t>(m_stream.modelName.size(), 60));
    return info;
}

} // namespace calorix::videoanalysis

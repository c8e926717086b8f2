/*
 * Drives one live camera through one of two clients, picked once at construction: HTTP for the
 * models in the LiveHttp list, the older protocol for the rest. Parameters are prepared first; the
 * frame decoders then fill the held measurement parameters and raise m_parametersReady, and until
 * then the temperature queries answer with failure values. m_mutex guards the state the decoders
 * write, while camera requests run outside it, so a slow answer does not block a reader.
 */
#include "calorix/livestream/CameraDevice.h"

#include "calorix/common/ModelCatalogue.h"

#include <algorithm>
#include <cstring>

namespace calorix::livestream {

// m_isNewProtocol is computed from the member m_model, not from the moved-from argument, so
// m_model has to be declared before it in the class.
CameraDevice::CameraDevice(const std::string& address, ParamCacheCallback callback, std::string model)
    : m_paramCacheCallback(callback), m_model(std::move(model)),
      m_isNewProtocol(catalogue::contains(ModelList::LiveHttp, m_model.c_str())), m_legacyClient(address),
      m_apiClient(address)
{
}

CameraDevice::~CameraDevice()
{
    m_paramCacheCallback = nullptr;
}

std::optional<std::string> CameraDevice::cameraModel() const
{
    if (m_isNewProtocol)
        return m_model;
    const std::optional<FixParamHeader> header = m_legacyClient.fixHeader();
    if (!header)
        return std::nullopt;
    return header->model();
}

int CameraDevice::frameRate() const
{
    if (m_isNewProtocol)
        return m_apiClient.baseMeasureHeader().videoFps;
    const std::optional<FixParamHeader> header = m_legacyClient.fixHeader();
    return header ? header->frameRate : -1;
}

bool CameraDevice::prepareParameters()
{
    return m_isNewProtocol ? prepareHttp() : prepareLegacy();
}

bool CameraDevice::prepareHttp()
{
    if (m_apiClient.getBaseMeasureParam() != 1)
        return false;
    const std::vector<MeasureCurve> curves = m_apiClient.measureCurves();
    // Without a curve there is nothing to install yet; the first frame asks again.
    if (!curves.empty()) {
        const std::vector<int16_t> values = curves.front().values();
        std::lock_guard<std::mutex> lock(m_mutex);
        m_measureParams.setCurve(values.data(), static_cast<int>(values.size()));
    }
    return true;
}

// The callback's first argument names the stage: 0 asks for a cache file to read, 1 follows the
// read, 2 asks for a file to write, 3 follows the write. A successful read ends the work after
// stage 1; otherwise the parameters are fetched from the camera.
bool CameraDevice::prepareLegacy()
{
    int32_t key = 0;
    if (!m_legacyClient.fetchParamsKey(key))
        return false;
    // The address of this string matters as well as its text: the write below compares pointers to
    // see whether the callback replaced path.
    static const char* const kEmptyPath = "";
    const char* path = kEmptyPath;
    if (m_paramCacheCallback)
        m_paramCacheCallback(0, key, &path);
    // A null or empty path skips the read and counts as 0, which leads to a fetch just as a failed
    // read does.
    const int readResult = path != nullptr && *path != '\0' ? m_legacyClient.readCacheFile(path) : 0;
    if (m_paramCacheCallback)
        m_paramCacheCallback(1, key, &path);
    if (readResult >= 1)
        return true;
    if (!m_legacyClient.fetchFixParams())
        return false;
    if (!m_paramCacheCallback)
        return true;
    // Reset so that the path given for reading is not taken for one given for writing.
    path = kEmptyPath;
    m_paramCacheCallback(2, key, &path);
    // Written only when the callback pointed path at a file of its own; failures are ignored.
    if (path != kEmptyPath && path != nullptr && *path != '\0')
        m_legacyClient.writeCacheFile(path);
    m_paramCacheCallback(3, key, &path);
    return true;
}

bool CameraDevice::reopenRtspServer()
{
    // The HTTP client reports success as 1 and the older one as a bool; comparing with 1 gives the
    // caller one meaning. The palette, focus and shutter calls do the same.
    return m_isNewProtocol ? m_apiClient.setRtspServerEnable(2) == 1 : m_legacyClient.requestRtspReconnect();
}

bool CameraDevice::setPalette(int32_t index)
{
    return m_isNewProtocol ? m_apiClient.setPaletteId(index) == 1 : m_legacyClient.setColorPalette(index);
}

bool CameraDevice::setFocus(int32_t action)
{
    return m_isNewProtocol ? m_apiClient.setFocus(action) == 1 : m_legacyClient.setFocus(action);
}

bool CameraDevice::setShutter(int32_t mode)
{
    return m_isNewProtocol ? m_apiClient.shutter(mode) == 1 : m_legacyClient.setShutter(mode);
}

// A newer camera is asked on each call, outside the lock; when the request fails, the last
// position received is returned. An older camera's position comes from its client's record, which
// refreshGps renews.
CameraGpsInfo CameraDevice::getGps()
{
    if (!m_isNewProtocol)
        return m_legacyClient.gpsRecord();
    CameraGpsInfo answer;
    const bool isAnswered = m_apiClient.getGpsInfo(answer) == 1;
    std::lock_guard<std::mutex> lock(m_mutex);
    if (isAnswered)
        m_gps = answer;
    return m_gps;
}

CameraGpsInfo CameraDevice::heldGps() const
{
    if (!m_isNewProtocol)
        return m_legacyClient.gpsRecord();
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_gps;
}

void CameraDevice::refreshGps()
{
    // The newer cameras take their position from getGps; they are not sent the older request.
    if (!m_isNewProtocol)
        m_legacyClient.fetchGps();
}

bool CameraDevice::parametersReady() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_parametersReady;
}

int32_t CameraDevice::currentGear() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_currentGear;
}

int32_t CameraDevice::currentLensKey() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_currentLensKey;
}

// The numbering follows the decoder: the main older one and the HTTP one store the frame's index 0
// to 3, the range-keyed one the index plus 1.
int32_t CameraDevice::currentRange() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_currentRange;
}

int32_t CameraDevice::paletteIndex() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_paletteIndex;
}

int32_t CameraDevice::rangeMax() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_rangeMax;
}

int32_t CameraDevice::rangeMin() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_rangeMin;
}

int32_t CameraDevice::legacyFamily() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_legacyFamily;
}

// Null until the first frame installs a block. Neither this nor the three getters below takes the
// lock, so the caller uses the result while no frame is being decoded.
const thermo::MeasureParamBlock* CameraDevice::measureBlock() const
{
    return m_measureParams.measureBlock();
}

const DetectorParamBlock* CameraDevice::detectorParams() const
{
    return m_measureParams.detectorParams();
}

const std::vector<int16_t>& CameraDevice::curve() const
{
    return m_measureParams.curve();
}

const std::vector<int16_t>& CameraDevice::y16() const
{
    return m_measureParams.y16();
}

void CameraDevice::fillMeasureRecord(MeasureStreamCallBack& record)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const std::vector<int16_t>& values = m_measureParams.y16();
    // Points into the held values and is no copy; the receiver must finish with it, or copy it,
    // before the next frame replaces them.
    record.y16 = values.empty() ? nullptr : values.data();
    record.y16Count = static_cast<int32_t>(values.size());
    record.paletteIndex = m_paletteIndex;
    // Stands in before the first frame, so that the word reads below need no null test.
    const thermo::MeasureParamBlock empty;
    const thermo::MeasureParamBlock& block = m_measureParams.measureBlock() ? *m_measureParams.measureBlock() : empty;
    record.emissivityHundredths = block.words[BlockWord::Emissivity];
    record.word3 = block.words[BlockWord::EmissivityType];
    record.word9 = block.words[BlockWord::Ambient];
    record.humidityPercent = block.words[BlockWord::Humidity];
    record.distanceDecimetres = block.words[BlockWord::Distance];
    record.reflectedTemperatureTenths = block.words[BlockWord::Reflected];
    record.width = block.words[BlockWord::Width];
    record.height = block.words[BlockWord::Height];
    const DetectorParamBlock* detector = m_measureParams.detectorParams();
    for (int i = 0; i < 8; ++i)
        record.detector[i] = detector ? detector->values[i] : 0;
    record.rangeIndex = block.words[BlockWord::MeasureRange];
    record.rangeMaxTenths = m_rangeMax;
    record.rangeMinTenths = m_rangeMin;
    record.lensKey = m_currentLensKey;
    record.atmosphericTransmittance = block.words[BlockWord::AtmosphericTransmittance];
    record.opticalTransmittance = block.words[BlockWord::OpticalTransmittance];
    // Without an image part these four fields keep what the caller's record held. The HTTP decoder
    // writes the same offsets with its first frame.
    if (const ::FileImageParamInfo* image = m_measureParams.imageParams()) {
        record.palette = readInt32At(image, 1500);
        record.hue = readInt32At(image, 1504);
        record.brightness = readInt32At(image, 1508);
        record.saturability = readInt32At(image, 1512);
    }
}

// out needs room for width x height floats. Before the first usable frame it is left untouched.
int CameraDevice::frameTemperatures(float* out, float emissivity, float distance, int humidity, float reflectedTemp)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_parametersReady)
        return LiveResultFailed;
    return m_measureParams.frameTemperature(out, emissivity, distance, humidity, reflectedTemp);
}

float CameraDevice::pointTemperature(int x, int y, float emissivity, float distance, int humidity, float reflectedTemp)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_parametersReady)
        return -1000.0f;
    return m_measureParams.pointTemperature(x, y, emissivity, distance, humidity, reflectedTemp);
}

float CameraDevice::rawTemperature(uint16_t raw, float emissivity, float distance, int humidity, float reflectedTemp)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_parametersReady)
        return -1000.0f;
    return m_measureParams.y16Temperature(raw, emissivity, distance, humidity, reflectedTemp);
}

CameraLocalParam CameraDevice::localParam() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_localParam;
}

// The values reach the measure block when the next frame is decoded, and then only if local
// parameters are enabled.
int CameraDevice::setLocalParam(const CameraLocalParam& param)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_localParam = param;
    return LiveResultOk;
}

void CameraDevice::setLocalParamEnabled(bool isEnabled)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_localParamEnabled = isEnabled;
}

// Call with m_mutex held, after the frame's own words are written and before refreshMeasure:
// earlier, the header would overwrite these values; later, the measure object would miss them
// until the next refresh.
void CameraDevice::applyLocalParam()
{
    thermo::MeasureParamBlock* block = m_measureParams.measureBlock();
    if (!m_localParamEnabled || block == nullptr)
        return;
    block->words[BlockWord::Emissivity] = m_localParam.emissivityHundredths;
    block->words[BlockWord::EmissivityType] = m_localParam.word3;
    block->words[BlockWord::Humidity] = m_localParam.humidityPercent;
    block->words[BlockWord::Distance] = m_localParam.distanceDecimetres;
    block->words[BlockWord::Reflected] = m_localParam.reflectedTemperatureTenths;
}

// Runs with m_mutex held on the first frame; the decoders take a non-null measure block as the
// sign that it has been done.
void CameraDevice::installFirstBlocks(const std::string& model, size_t maxModelBytes, int32_t frameRate, int32_t width,
                                      int32_t height)
{
    DeviceHeaderBlock header;
    // The frame rate starts at byte 12, so a longer name has to be cut.
    std::memcpy(header.bytes, model.data(), std::min(model.size(), maxModelBytes));
    header.setInt32At(12, frameRate);
    header.setInt32At(20, width);
    header.setInt32At(24, height);
    m_measureParams.setDeviceHeader(header);
    thermo::MeasureParamBlock block = thermo::MeasureParamBlock::withDefaults();
    // -1 stands until a decoder writes a value: the HTTP one sets both words, the main older one
    // the optical word.
    block.words[BlockWord::AtmosphericTransmittance] = -1;
    block.words[BlockWord::OpticalTransmittance] = -1;
    block.words[BlockWord::Width] = width;
    block.words[BlockWord::Height] = height;
    m_measureParams.setMeasureBlock(block);
}

} // namespace calorix::livestream

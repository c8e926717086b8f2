#pragma once

#include "calorix/livestream/CameraHttpApi.h"
#include "calorix/livestream/CameraRecords.h"
#include "calorix/livestream/LegacyCommandClient.h"
#include "calorix/livestream/MeasureParams.h"
#include "calorix/livestream/MeasureRecord.h"

#include <atomic>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace calorix::livestream {

// The caller's parameter-cache callback (OvLiveStream.h): stage 0 (before reading; *path may be
// pointed at the file to read), 1 (reading over), 2 (after a fetch from the camera; *path may be
// pointed at the file to write), 3 (writing over). key is the camera's parameter-set key. The path
// text must stay valid until the library's next call of the callback.
using ::ParamCacheCallback;

// What the raw-stream reader keeps for its frames and the decoder decides on a camera's first
// frame: where the raw values start and how the sensor is turned (0, 2 half, 3 quarter).
struct RawFrameLayout {
    int32_t dataOffset = 0;
    int32_t rotation = 0;
    std::vector<int16_t> scratch; // kept between frames
};

// The one opened camera: it picks the command protocol by model (the signed HTTP interface for
// the models of the catalogue's live HTTP list, the older text protocol for every other model,
// an empty one included), prepares the calibration, decodes every raw frame into the measurement
// parameters (CameraDevice_Frames.cpp) and serves temperatures, the measurement record, the
// snapshot block and the recording stamp from them.
//
// Threads: parseFrame, fillMeasureRecord, buildSnapshotParams and refreshGps run on the stream's
// processing thread; commands, temperature queries, local parameters and recordStartInfo on the
// caller's threads. A frame's decoding holds the object's lock only to read its keys and to apply
// its results, never during the camera requests it makes, so temperature queries are not held up
// by the network. The views (measureBlock ... y16) point into the store and stay valid until the
// next frame; read them on the processing thread or while no frame is decoded.
class CameraDevice {
public:
    CameraDevice(const std::string& address, ParamCacheCallback callback, std::string model);
    ~CameraDevice();
    CameraDevice(const CameraDevice&) = delete;
    CameraDevice& operator=(const CameraDevice&) = delete;

    bool isNewProtocol() const { return m_isNewProtocol; }
    // HTTP family: the model; legacy: the model of the fixed-parameter header, empty without one.
    std::optional<std::string> cameraModel() const;
    // HTTP family: the base-measure header's frame rate; legacy: the fixed-parameter header's,
    // -1 without one.
    int frameRate() const;

    // The start-up step: the HTTP calibration, or the legacy fixed parameters from the cache file
    // or the camera (with the callback's stages 0 to 3).
    bool prepareParameters();
    // Decodes one raw frame in place (the legacy decoder rotates its raw block). False when the
    // frame was rejected: the session then skips it. A frame is rejected also when the size the
    // camera declares (its HTTP calibration or its fixed-parameter header) lies outside 1..4096 a
    // side or does not match the frame's bytes; such a size reaches nothing above.
    bool parseFrame(uint8_t* frame, size_t length, RawFrameLayout& layout);
    // Frames rejected so far.
    uint64_t rejectedFrames() const { return m_rejectedFrames.load(); }

    // Commands; legacy value checks: palette 0..5 or nothing is sent, focus above 3 becomes 0,
    // shutter above 1 becomes 1.
    bool reopenRtspServer();
    bool setPalette(int32_t index);
    bool setFocus(int32_t action);
    bool setShutter(int32_t mode);

    // HTTP family: asks the camera and keeps a good answer; either family: the position held.
    CameraGpsInfo getGps();
    // The position held, without asking the camera.
    CameraGpsInfo heldGps() const;
    // Asks an older camera for its position (the HTTP family is not sent the older request).
    void refreshGps();

    bool parametersReady() const;
    int32_t currentGear() const;
    int32_t currentLensKey() const;
    int32_t currentRange() const;
    int32_t paletteIndex() const;
    int32_t rangeMax() const;
    int32_t rangeMin() const;
    int32_t legacyFamily() const;
    const thermo::MeasureParamBlock* measureBlock() const;
    const DetectorParamBlock* detectorParams() const;
    const std::vector<int16_t>& curve() const;
    const std::vector<int16_t>& y16() const;

    void fillMeasureRecord(MeasureStreamCallBack& record);
    // The 2236-byte parameter block of a radiometric JPEG snapshot: model, palette, hottest,
    // coldest and average temperature (tenths) with their positions, range, local time, detector
    // values and the measure block. The statistics leave out a 10-pixel border for the older
    // models of the catalogue's border list (frames above 20 rows and columns). Empty until the
    // first frame was decoded (CameraDevice_Snapshot.cpp).
    std::vector<uint8_t> buildSnapshotParams();
    // Stamps the held device header for a recording (palette, range at bytes 28-36, local time at
    // 40-63) and returns a copy; empty until the first frame was decoded.
    std::optional<DeviceHeaderBlock> recordStartInfo();
    // -1 (frame) or -1000.0 until the first frame was decoded.
    int frameTemperatures(float* out, float emissivity, float distance, int humidity, float reflectedTemp);
    float pointTemperature(int x, int y, float emissivity, float distance, int humidity, float reflectedTemp);
    float rawTemperature(uint16_t raw, float emissivity, float distance, int humidity, float reflectedTemp);

    CameraLocalParam localParam() const;
    int setLocalParam(const CameraLocalParam& param);
    // Takes effect from the next decoded frame.
    void setLocalParamEnabled(bool isEnabled);

    // The clients, for the session's open and for tests.
    CameraHttpApi& httpApi() { return m_apiClient; }
    LegacyCommandClient& legacyClient() { return m_legacyClient; }
    MeasureParams& measureParams() { return m_measureParams; }

private:
    bool prepareHttp();
    bool prepareLegacy();
    bool decodeFrame(uint8_t* frame, size_t length, RawFrameLayout& layout);
    bool parseLegacyFrame(uint8_t* frame, size_t length, RawFrameLayout& layout, const FixParamHeader& header);
    bool parseRangeKeyedFrame(const uint8_t* frame, size_t length, RawFrameLayout& layout,
                              const FixParamHeader& header);
    bool parseHttpFrame(const uint8_t* frame, size_t length);
    // An older camera's set fetched again and the curve of these keys installed; false (with the
    // debug line) when the set held has no such curve.
    bool refetchCurve(int32_t key0, int32_t key1, int32_t key2);
    // Words 2-6 from the local record when local mode is on (under the lock).
    void applyLocalParam();
    // The device header and a default measure block for a camera's first frame; the model text
    // takes at most maxModelBytes of the header's 12.
    void installFirstBlocks(const std::string& model, size_t maxModelBytes, int32_t frameRate, int32_t width,
                            int32_t height);

    ParamCacheCallback m_paramCacheCallback;
    bool m_parametersReady = false;
    bool m_localParamEnabled = false;
    int32_t m_currentGear = -1;
    int32_t m_currentLensKey = -1;
    int32_t m_currentRange = -1;
    int32_t m_paletteIndex = 0;
    // The camera's atmospheric and optical transmittance as last asked, and the frames until they
    // are asked again (the parsing thread's alone).
    int32_t m_atmosphericTransmittance = -1;
    int32_t m_opticalTransmittance = -1;
    int64_t m_framesUntilTransmittances = 0;
    int32_t m_rangeMax = 0;
    int32_t m_rangeMin = 0;
    int32_t m_legacyFamily = 0;
    const std::string m_model;
    const bool m_isNewProtocol;
    CameraLocalParam m_localParam;
    LegacyCommandClient m_legacyClient;
    MeasureParams m_measureParams;
    CameraHttpApi m_apiClient;
    CameraGpsInfo m_gps;
    std::atomic<uint64_t> m_rejectedFrames{0};
    mutable std::mutex m_mutex;
};

// Turns the raw block (W x H little-endian int16 values at block) in place: rotation 3 takes W
// rows of H values to H rows of W (out[y][x] = in[x][H - 1 - y]), rotation 2 reverses the values,
// 0 does nothing. scratch is kept between calls.
void rotateFrame(uint8_t* block, int width, int height, int rotation, std::vector<int16_t>& scratch);

} // namespace calorix::livestream

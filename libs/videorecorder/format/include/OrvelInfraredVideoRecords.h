#pragma once

// Records shared by OrvelInfraredVideoRecorder, OrvelInfraredVideoDecoder and their caller.
//
// They are plain structures with natural alignment; the fixed-size ones have their sizes pinned
// below so writer, reader and caller agree on every field. They carry no export attribute: only
// the two classes cross the library boundary as symbols, the records travel by reference.
//
// Stored quantities are scaled integers as the camera reports them; the libraries store and
// restore them without interpreting them. A value in a comment "(default N)" is what a freshly
// constructed record holds; every other field starts at zero and pointers start null.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// ---------------------------------------------------------------------------------------------
// Code tables
// ---------------------------------------------------------------------------------------------

// Picture codes: the recorder's options and frames and the decoder's output option.
enum VideoFrameFormat : int32_t {
    VideoFrameFormatNone = -1, // no picture
    VideoFrameFormatRgb24 = 0, // packed R, G, B; rows of 3 w bytes
    VideoFrameFormatBgr24 = 1, // rows of 3 w bytes
    VideoFrameFormatArgb = 2,  // rows of 4 w bytes
    VideoFrameFormatRgba = 3,
    VideoFrameFormatAbgr = 4,
    VideoFrameFormatBgra = 5,
    VideoFrameFormatYuv420p = 20, // three tight planes Y (w h), U and V (w h / 4 each)
    VideoFrameFormatH264 = 40,    // one H.264 access unit in Annex B form (recorder only)
};

// Audio block codes. The decoder always delivers PCM.
enum AudioFrameFormat : int32_t {
    AudioFrameFormatAac = 0, // one encoded AAC unit, written as it is
    AudioFrameFormatPcm = 10,
};

// Sample codes; every other code means "no format".
enum AudioSampleFormat : int32_t {
    AudioSampleFormatNone = -1,
    AudioSampleFormatU8 = 0,
    AudioSampleFormatS16 = 1,
    AudioSampleFormatS32 = 2,
    AudioSampleFormatFloat = 3,
    AudioSampleFormatU8Planar = 4,
    AudioSampleFormatS16Planar = 5,
    AudioSampleFormatS32Planar = 6,
    AudioSampleFormatFloatPlanar = 7,
};

// stream_param.data_format: 1 and 2 are two-byte values, 3 four-byte values; any other value
// means frames carry no values.
enum IrDataFormat : int32_t {
    IrDataFormatNone = 0,
    IrDataFormatY16 = 1,
    IrDataFormatRaw16 = 2,
    IrDataFormatRaw32 = 3,
};

// stream_param.compress_format: how IR frames are stored; any other value stores nothing.
enum IrCompressFormat : int32_t {
    IrCompressFormatNone = 0,   // values as they are
    IrCompressFormatDelta = 2,  // delta block codec: key and difference frames; -32768 comes back as 0
    IrCompressFormatOffset = 3, // offset block codec: every frame stands alone, keeps every 16-bit value
};

// ---------------------------------------------------------------------------------------------
// IR stream parameters: the metadata document of an infrared video
// ---------------------------------------------------------------------------------------------

struct IrStreamParam {
    int32_t ir_video_width = 0;  // values per row
    int32_t ir_video_height = 0; // picture rows, parameter rows not counted
    // 16-bit values of parameter rows each frame carries besides its picture; a whole number of
    // rows (rows = length / width).
    int32_t ir_data_header_length = 0;
    int32_t ir_data_header_type = 0; // parameter rows: 1 before the picture, 0 after it
    int32_t data_format = 0;         // IrDataFormat
    int32_t compress_format = 0;     // IrCompressFormat
};

// The camera's detector calibration words, stored and restored as reported.
struct IrDetectorParam {
    int32_t K_F = 0;
    int32_t Distance_a0 = 0, Distance_a1 = 0, Distance_a2 = 0, Distance_a3 = 0, Distance_a4 = 0;
    int32_t Distance_a5 = 0, Distance_a6 = 0, Distance_a7 = 0, Distance_a8 = 0;
    int32_t K1 = 0, K2 = 0, K3 = 0, K4 = 0, K5 = 0, K6 = 0, K7 = 0, K8 = 0, K9 = 0, K10 = 0, K11 = 0, K12 = 0, K13 = 0;
    int32_t E0 = 0, E1 = 0, E2 = 0, E3 = 0, E4 = 0, E5 = 0;
    int32_t KJ = 0, Br = 0, TK = 0, B1 = 0, B2 = 0;
    int32_t Shutter_temp = 0, Correction1 = 0, Correction2 = 0, JpmTemp = 0, JpmTempShutter = 0, ChangedRtemp = 0;
    int32_t DeltaY16 = 0;
    int32_t FID = 0, VSK = 0, Gain = 0, Int = 0;
    int32_t Last_shutter_temp = 0, Len_temp = 0, Last_len_temp = 0, humanAmbient = 0;
    bool isTempMapping = false;
    int32_t shutter_temp_init = 0;
    int32_t realtimeFocalPlaneTemperature = 2300;
    int32_t shutter_realtimeTemp = 2300;
    int32_t shutter_lastCalibrateTemp = 2300;
    int32_t ShutterColdStartTemp = 0;
    int32_t DeltaY16z = 0;
    int32_t DriftColdStartTemp = 0;
    int32_t Temp116 = 0;
};

struct IrMeasureParam {
    int32_t emiss = 0;
    int32_t emissType = 0;
    int32_t distance = 0;
    int32_t ambientTemp = 0;
    int32_t humidity = 0;
    int32_t reflectTemp = 0;
    int32_t atmosphericTransmittance = -1; // -1: not set
    int32_t opticalTransmittance = -1;     // -1: not set
};

struct IrPaletteParam {
    int32_t paletteIndex = 2;
    int32_t paletteIndexBase = 2;
    int32_t hueValue = -1;
    int32_t brightness = -1;
    int32_t saturation = -1;
};

struct IrMappingParam {
    int32_t mappingType = 0;
    int32_t mappingMaxT = 0;
    int32_t mappingMinT = 0;
};

// Isotherm.
struct IrIsoParam {
    int32_t isoType = 0;
    int32_t isoHighT = 0;
    int32_t isoLowT = 0;
    int32_t isoColor = -1;
    uint8_t isoColorR = 0, isoColorG = 0, isoColorB = 0;
    int32_t isoOtherColor = -1;
    uint8_t isoOtherColorR = 0, isoOtherColorG = 0, isoOtherColorB = 0;
};

struct IrFusionParam {
    int32_t fusionType = 0;
    int32_t fusionWidth = 0, fusionHeight = 0;
    int32_t fusionIRZoomX = 0, fusionIRZoomY = 0, fusionIROffsetX = 0, fusionIROffsetY = 0, fusionIROpacity = 0;
    int32_t fusionVLZoomX = 0, fusionVLZoomY = 0, fusionVLOffsetX = 0, fusionVLOffsetY = 0, fusionVLOpacity = 0;
};

// Position. GPSOn 0 means the record has no position; the document then carries GPSOn alone.
struct IrGisParam {
    int32_t GPSOn = 0;
    int32_t GPSLatitudeRef = 0, GPSLatitudeD = 0, GPSLatitudeM = 0, GPSLatitudeS = 0;
    int32_t GPSLongitudeRef = 0, GPSLongitudeD = 0, GPSLongitudeM = 0, GPSLongitudeS = 0;
    int32_t GPSAltitudeRef = 0, GPSAltitude = 0;
    double GPSLatitudeT = 0.0;
    double GPSLongitudeT = 0.0;
    int32_t GPSAltitudeT = 0;
};

// The curve header travels in the metadata document, the values in an IR packet of their own.
struct IrCurveParam {
    int32_t range = 0;
    int32_t lense = 0;
    int32_t gear = 0;
    int32_t curve_data_length = 0; // number of 16-bit values at curve_data
    // Handed to the recorder: the caller's values, valid while the recorder may write them (at
    // initRecorderContext and at every setIrStreamParams during a recording). From the decoder:
    // the decoder's own, valid until its clear() or destruction.
    int16_t* curve_data = nullptr;
};

struct OrvelIrStreamAllParams {
    IrStreamParam stream_param;
    IrDetectorParam detector_param;
    IrMeasureParam measure_param;
    IrPaletteParam palette_param;
    IrMappingParam mapping_param;
    IrIsoParam iso_param;
    IrFusionParam fusion_param;
    IrGisParam gis_param;
    IrCurveParam curve_param;
};

// ---------------------------------------------------------------------------------------------
// Device information and analysis objects
// ---------------------------------------------------------------------------------------------

// Strings in the platform's 8-bit encoding (UTF-8 here).
struct OrvelDeviceInfo {
    std::string device_name; // camera model; also the file's "Orvel Device Type" metadata
    std::string device_sn;
    std::string productor;
    std::string firmware_version;
    std::string version;
};

struct AnalysisObjectPoint {
    int32_t x = 0;
    int32_t y = 0;
};

// One analysis object as the caller keeps it; stored and restored without interpretation.
struct AnalysisObjectInfo {
    std::string name;
    int32_t analyserType = 0;
    int32_t showType = 0;
    int32_t emiss = 0;
    int32_t emissType = 0;
    int32_t distance = 0;
    int32_t humidity = 0;
    int32_t reflectTemp = 0;
    int32_t markType = 0;
    int32_t maxTemp = 0;
    int32_t avgTemp = 0;
    int32_t minTemp = 0;
    int32_t alarmType = 0;
    int32_t alarmMaxTemp = 0;
    int32_t alarmAvgTemp = 0;
    int32_t alarmMinTemp = 0;
    std::vector<AnalysisObjectPoint> points; // outline, in order
};

inline bool operator==(const AnalysisObjectPoint& left, const AnalysisObjectPoint& right)
{
    return left.x == right.x && left.y == right.y;
}

inline bool operator==(const AnalysisObjectInfo& left, const AnalysisObjectInfo& right)
{
    return left.name == right.name && left.analyserType == right.analyserType && left.showType == right.showType &&
           left.emiss == right.emiss && left.emissType == right.emissType && left.distance == right.distance &&
           left.humidity == right.humidity && left.reflectTemp == right.reflectTemp &&
           left.markType == right.markType && left.maxTemp == right.maxTemp && left.avgTemp == right.avgTemp &&
           left.minTemp == right.minTemp && left.alarmType == right.alarmType &&
           left.alarmMaxTemp == right.alarmMaxTemp && left.alarmAvgTemp == right.alarmAvgTemp &&
           left.alarmMinTemp == right.alarmMinTemp && left.points == right.points;
}

// ---------------------------------------------------------------------------------------------
// Recorder options and the three per-frame records
// ---------------------------------------------------------------------------------------------

struct OrvelVideoRecordOptions {
    int32_t videoFormat = 0;  // VideoFrameFormat of every picture that will be written
    int32_t reservedCode = 0; // carried, not read
    int32_t width = 0;        // picture size of the video stream
    int32_t height = 0;
    double frameRate = 0.0;    // frames per second; the stream's average rate is this truncated, over 1
    int64_t reservedValue = 0; // carried, not read
    bool hasAudio = false;     // the file gets an AAC stream
    int32_t audioFormat = -1;  // AudioFrameFormat of the blocks that will be written
    int32_t sampleFormat = -1; // AudioSampleFormat of PCM input
    int32_t sampleRate = 0;    // samples per second per channel
    int32_t channels = 0;      // 1 mono, any other value stereo
    bool hasIrData = false;    // the file gets the IR data stream
};

// One picture. The data is the caller's (recorder) or the decoder's (valid during the callback).
struct OrvelVideoFrameData {
    int32_t format = 0;    // VideoFrameFormat
    int64_t timestamp = 0; // microseconds: time of a raw picture, and of a decoded one from the stream start
    int64_t pts = 0;       // microseconds: presentation time of an H.264 access unit
    int64_t dts = 0;       // carried, not read
    int32_t width = 0;
    int32_t height = 0;
    int32_t length = 0; // bytes at data
    // Code 40: one access unit beginning with a four-byte start code (its fifth byte is the NAL
    // header). Code 20: planes Y, U, V back to back. Codes 0-5: packed rows with no gap between
    // them. Decoded pictures: rows padded to a multiple of 4 bytes.
    const uint8_t* data = nullptr;
};

// One block of audio.
struct OrvelAudioFrameData {
    int32_t format = 0;       // AudioFrameFormat
    int64_t timestamp = 0;    // microseconds from the stream start (decoder); not read by the recorder
    int32_t sampleFormat = 0; // AudioSampleFormat
    int32_t sampleRate = 0;
    int32_t channels = 0;
    int32_t sampleCount = 0; // samples per channel
    int32_t length = 0;      // bytes at data
    // AAC: one unit. PCM: one block, interleaved, or planes one after another for planar codes.
    const uint8_t* data = nullptr;
};

// One IR frame: ir_video_width x (ir_video_height + parameter rows) values, the parameter rows
// before or after the picture as ir_data_header_type says.
struct OrvelIrFrameData {
    int32_t dataType = 0; // 2: 16-bit raw detector values (the recorder takes the kind from data_format)
    uint32_t count = 0;   // 16-bit values at data (data format 3: four-byte values, read as pairs)
    const int16_t* data = nullptr;
};

// Layouts the caller compiles against; a change here is a change of the libraries' interface.
static_assert(sizeof(IrStreamParam) == 24, "IrStreamParam layout");
static_assert(sizeof(IrDetectorParam) == 232, "IrDetectorParam layout");
static_assert(offsetof(IrDetectorParam, isTempMapping) == 196, "IrDetectorParam layout");
static_assert(sizeof(IrMeasureParam) == 32, "IrMeasureParam layout");
static_assert(sizeof(IrPaletteParam) == 20, "IrPaletteParam layout");
static_assert(sizeof(IrMappingParam) == 12, "IrMappingParam layout");
static_assert(sizeof(IrIsoParam) == 28, "IrIsoParam layout");
static_assert(sizeof(IrFusionParam) == 52, "IrFusionParam layout");
static_assert(sizeof(IrGisParam) == 72 && offsetof(IrGisParam, GPSLatitudeT) == 48, "IrGisParam layout");
static_assert(sizeof(IrCurveParam) == 24, "IrCurveParam layout");
static_assert(sizeof(OrvelVideoRecordOptions) == 56 && offsetof(OrvelVideoRecordOptions, hasAudio) == 32 &&
                  offsetof(OrvelVideoRecordOptions, hasIrData) == 52,
              "OrvelVideoRecordOptions layout");
static_assert(sizeof(OrvelVideoFrameData) == 56 && offsetof(OrvelVideoFrameData, data) == 48,
              "OrvelVideoFrameData layout");
static_assert(sizeof(OrvelAudioFrameData) == 48 && offsetof(OrvelAudioFrameData, data) == 40,
              "OrvelAudioFrameData layout");
static_assert(sizeof(OrvelIrFrameData) == 16, "OrvelIrFrameData layout");

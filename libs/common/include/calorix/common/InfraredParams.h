#pragma once

// The two parameter records that cross library boundaries: InfraredImageParam, which the
// still-image library keeps per image and hands to the thermometry engine (SetThermometryInfo),
// and InfraredVideoParam, which the video library builds per frame (SetThermometryInfoEx). Their
// field order, widths and packing are fixed; every library includes this header and none
// redefines the records.
//
// Layout: little-endian, packed to 4-byte alignment, so an 8-byte pointer or double that follows
// a 4-byte field stays at a 4-byte offset. Read pointer and double fields by value; never bind a
// reference or take the address of a packed member.
//
// Units: x10 fields hold tenths of their unit, x100 hundredths, x1000 thousandths; temperatures
// are in degrees Celsius, distances in metres. Text fields are NUL-padded byte arrays, not
// necessarily NUL-terminated when full.
//
// "Measure word k" below is word k of the thermometry engine's 163-word parameter block, the
// word a field feeds. Fields called calibration or block words are carried between files, the
// records and the engine unchanged; their meaning belongs to the engine and the file formats.
//
// Ownership: each pointer with its count belongs to the record's owner, which allocates exactly
// count elements and frees them when replacing them or releasing the record. The libraries that
// receive a record by pointer read it and never keep or free its arrays.

#include <cstddef>
#include <cstdint>

namespace calorix {

#pragma pack(push, 4)

struct ImageAttributeParam {
    int32_t width;  // infrared width in pixels (measure word 0)
    int32_t height; // infrared height in pixels (measure word 1)
    int32_t year;   // capture date and time, default 2000-01-01 01:01:01
    int32_t month;
    int32_t day;
    int32_t hour;
    int32_t minute;
    int32_t second;
    int32_t fieldOfView;   // lens field-of-view angle; protobuf kind x10
    int32_t importance;    // importance level
    int32_t blockWordAt28; // Exif parameter-block word (read at byte 28, written at 16 and 28)
    int32_t reserved11;
    int32_t blockWordAt40; // Exif parameter-block word at byte 40
    int32_t reserved13;
    int32_t blockWordsAt20[4]; // Exif parameter-block words at bytes 20, 24, 32, 36
    uint16_t gridFormat;       // first two bytes of the grid block, default 256
    uint8_t reserved74[2];
    int32_t blockWordsAt1516[4]; // Exif parameter-block words at bytes 1516, 1520, 1576, 1580
    char deviceName[60];         // the model string given to OpenThermometry
    char serialNumber[60];
    char manufacturer[60];
    char extraText[60]; // the Exif kind carries block bytes 1524..1573 in the first 50 bytes
};

struct ImagePaletteParam {
    int32_t paletteIndex;     // default 2
    int32_t paletteIndexBase; // default 2
    int32_t hue;              // adjustments, default -1 each
    int32_t brightness;
    int32_t saturation;
};

struct ImageMappingParam {
    int32_t isManual;      // 1: the range below is used
    int32_t maximumTenths; // x10
    int32_t minimumTenths; // x10
};

struct ImageFusionParam {
    int32_t type;
    int32_t width;
    int32_t height;
    int32_t infraredZoomX; // x1000
    int32_t infraredZoomY; // x1000
    int32_t infraredOffsetX;
    int32_t infraredOffsetY;
    int32_t infraredOpacity; // x100
    int32_t visibleZoomX;    // x1000
    int32_t visibleZoomY;    // x1000
    int32_t visibleOffsetX;
    int32_t visibleOffsetY;
    int32_t visibleOpacity; // x100
};

struct ImageIsoParam {
    int32_t type;
    int32_t highTenths;  // x10
    int32_t lowTenths;   // x10
    int32_t colour;      // 0xAARRGGBB, default -1
    int32_t otherColour; // 0xAARRGGBB, default -1
};

struct ImageGpsParam {
    int32_t isPresent;
    double altitude;  // metres
    double latitude;  // degrees, south negative
    double longitude; // degrees, west negative
};

struct ImageNoteParam {
    int32_t textLength;
    char* text;
    int32_t audioLength;
    uint8_t* audio;
    int32_t customLength;
    uint8_t* custom;
};

struct ImageVisibleParam {
    int32_t headerWord; // carried only through the Set exports
    int32_t width;
    int32_t height;
    int32_t length; // bytes of the visible picture
    uint8_t* picture;
};

// Fifteen words; "measure" below names the engine's record words 0..14.
struct ImageMeasureParam {
    int32_t emissivityHundredths;     // measure 0 -> word 2
    int32_t emissivityType;           // measure 1 (Exif block word 3 only)
    int32_t curveMode;                // measure 2 -> word 130; 1: emissivity through the T1 table
    int32_t distanceTenths;           // measure 3 -> word 5
    int32_t humidityPercent;          // measure 4 -> word 4
    int32_t reflectedTenths;          // measure 5 -> word 6
    int32_t reservedTenths6;          // measure 6, tenths, read by the engine
    int32_t atmosphericTransmittance; // measure 7 -> word 136; -1 = not set
    int32_t opticalTransmittance;     // measure 8 -> word 137; x100, -1 = not set
    int32_t ambientTenths;            // measure 9 -> word 9
    int32_t reservedTenths10;         // measure 10, tenths, read by the engine
    int32_t reserved11;
    int32_t reserved12;
    int32_t rangeMaximumTenths; // measure 13
    int32_t rangeMinimumTenths; // measure 14
};

struct ImageMeasureData {
    int32_t y16Count; // int16 values, width x height of them
    int16_t* y16;
    int32_t curveCount; // int16 values
    int16_t* curve;
    int32_t temperatureCount; // float values, degrees (grid kind)
    float* temperatures;
};

// 199 words of detector and calibration values, "extra word 0..198" to the engine.
struct ImageExtraParam {
    int32_t measureRange;                // 0: gear -> word 27
    int32_t calibrationWords7And8[2];    // 1-2 -> words 7, 8; default -1
    int32_t reserved3[2];                // 3-4
    int32_t currentShutterTempTenths;    // 5 -> word 10; default -1
    int32_t firstShutterTemp;            // 6 -> word 134
    int32_t realTimeShutterTempTenths;   // 7; default 2300
    int32_t lastShutterTempTenths;       // 8 -> word 45
    int32_t reserved9[2];                // 9-10
    int32_t calibrationWord11;           // 11 -> word 11; default -1
    int32_t shutterCorrection;           // 12: switch
    int32_t currentLensTempTenths;       // 13
    int32_t realTimeLensTempTenths;      // 14 -> word 46
    int32_t lastLensTempTenths;          // 15 -> word 47
    int32_t calibrationWord12;           // 16 -> word 12; default -2
    int32_t lensCorrection;              // 17: switch
    int32_t calibrationWords24To26[3];   // 18-20 -> words 24..26
    int32_t realTimeFocusTempTenths;     // 21; default 2300
    int32_t distanceCompensation;        // 22: switch
    int32_t emissivityCorrection;        // 23: switch
    int32_t transmittanceCorrection;     // 24: switch
    int32_t nucShutter;                  // 25: switch
    int32_t nucShutterStatus;            // 26
    uint16_t lastShutterValue;           // 27, low half
    uint16_t currentShutterValue;        // 27, high half
    float lastFocusTemp;                 // 28
    float originalShutterTemp;           // 29
    float highShutterCorrCoefficient;    // 30
    float lowShutterCorrCoefficient;     // 31
    float nearGain;                      // 32
    float nearOffset;                    // 33
    float reserved34;                    // 34
    float farGain;                       // 35
    float farOffset;                     // 36
    float reserved37;                    // 37
    float initHighLensCorrFactor;        // 38; default -200.0
    float initLowLensCorrFactor;         // 39; default -850.0
    float highLensCorrFactor;            // 40; default 85000.0
    float lowLensCorrFactor;             // 41; default 20000.0
    float realDistance;                  // 42
    float distanceCoefficients[6];       // 43-48: A1, A2, B1, B2, C1, C2
    int32_t reserved49[16];              // 49-64 (49-59 feed the engine's module curve set)
    int32_t focusGear;                   // 65; the engine reads the low byte
    int32_t reserved66;                  // 66
    int32_t calibrationWord28;           // 67 -> word 28
    int32_t reserved68;                  // 68
    int32_t transmittanceHundredths;     // 69; default 100
    int32_t brightness;                  // 70
    int32_t contrast;                    // 71
    int32_t calibrationWord13;           // 72 -> word 13
    int32_t reserved73;                  // 73
    int32_t calibrationWord20;           // 74 -> word 20
    int32_t calibrationWord34;           // 75 -> word 34
    int32_t calibrationWord21;           // 76 -> word 21
    int32_t calibrationWord22;           // 77 -> word 22
    int32_t calibrationWord135;          // 78 -> word 135
    int32_t reserved79[15];              // 79-93
    int32_t calibrationWord35;           // 94 -> word 35
    int32_t calibrationWord23;           // 95 -> word 23
    int32_t reserved96;                  // 96
    int32_t calibrationWords14To19[6];   // 97-102 -> words 14..19
    int32_t calibrationWords131To133[3]; // 103-105 -> words 131..133
    int32_t reserved106[4];              // 106-109
    int32_t calibrationWord33;           // 110 -> word 33
    int32_t reserved111[9];              // 111-119
    int32_t measureDataVersion;          // 120; the engine reads the low byte
    int32_t curveWords48To125[78];       // 121-198 -> words 48..125
};

struct ImageSecondParam {
    int32_t state; // 2: secondary parameters in force, 0: none
    int32_t emissivity;
    int32_t distance;
    int32_t humidity;
    int32_t reflectedTemp;
};

struct ImagePoint {
    int32_t x;
    int32_t y;
};

struct ImageAnalyserRecord {
    char name[60];
    int32_t type;
    int32_t showType;
    int32_t emissivityHundredths;
    int32_t emissivityType;
    int32_t distanceTenths;
    int32_t humidityPercent;
    int32_t reflectedTenths;
    int32_t reserved[5]; // carried by the Set and Get exports only
    int32_t markType;
    int32_t maximumTenths;
    int32_t averageTenths;
    int32_t minimumTenths;
    int32_t alarmType;
    int32_t alarmMaximumTenths;
    int32_t alarmAverageTenths;
    int32_t alarmMinimumTenths;
    int32_t pointCount;
    ImagePoint* points;
};

struct ImageDoodleRecord {
    uint8_t header[8]; // carried unchanged
    int32_t pointCount;
    ImagePoint* points;
};

struct ImageVLMarkRecord {
    int32_t imageType;
    int32_t dataLength;
    uint8_t* data;
};

// One still image's parameters.
struct InfraredImageParam {
    ImageAttributeParam attribute;
    ImagePaletteParam palette;
    ImageMappingParam mapping;
    ImageFusionParam fusion;
    ImageIsoParam iso;
    ImageGpsParam gps;
    ImageNoteParam note;
    ImageVisibleParam visible;
    ImageMeasureParam measure;
    ImageMeasureData measureData;
    ImageExtraParam extra;
    ImageSecondParam second;
    int32_t analyserCount;
    ImageAnalyserRecord* analysers;
    int32_t doodleCount;
    ImageDoodleRecord* doodles;
    int32_t visibleMarkCount;
    ImageVLMarkRecord* visibleMarks;
};

// One video frame's parameters. Read as 32-bit words it is "video word 0..342": the measure block
// starts at word 112, the measure data at 127 (raw frame count, then its pointer; curve count at
// 130), the extra block at 136.
struct InfraredVideoParam {
    ImageAttributeParam attribute;
    ImagePaletteParam palette;
    ImageMappingParam mapping;
    ImageIsoParam iso;
    ImageGpsParam gps;
    ImageNoteParam note; // left empty by the video library
    ImageMeasureParam measure;
    ImageMeasureData measureData;
    ImageExtraParam extra;
    ImageSecondParam second;
    int32_t calibrationRecordCount; // left empty (0, null); the engine does not read it
    void* calibrationRecords;
};

#pragma pack(pop)

static_assert(sizeof(ImageAttributeParam) == 332, "attribute block size");
static_assert(offsetof(ImageAttributeParam, deviceName) == 92, "device name offset");
static_assert(sizeof(ImageGpsParam) == 28, "GPS block size");
static_assert(sizeof(ImageNoteParam) == 36, "note block size");
static_assert(sizeof(ImageVisibleParam) == 24, "visible block size");
static_assert(sizeof(ImageMeasureParam) == 15 * 4, "measure block size");
static_assert(sizeof(ImageMeasureData) == 36, "measure data size");
static_assert(sizeof(ImageExtraParam) == 199 * 4, "extra block size");
static_assert(offsetof(ImageExtraParam, measureDataVersion) == 120 * 4, "extra word 120");
static_assert(offsetof(ImageExtraParam, curveWords48To125) == 121 * 4, "extra word 121");
static_assert(sizeof(ImageAnalyserRecord) == 152, "analyser record size");
static_assert(sizeof(ImageDoodleRecord) == 20, "doodle record size");
static_assert(sizeof(ImageVLMarkRecord) == 16, "visible-light mark size");

static_assert(sizeof(InfraredImageParam) == 1472, "image record size");
static_assert(offsetof(InfraredImageParam, attribute.deviceName) == 92, "image device name");
static_assert(offsetof(InfraredImageParam, measure) == 524, "image measure block");
static_assert(offsetof(InfraredImageParam, measureData) == 584, "image measure data");
static_assert(offsetof(InfraredImageParam, extra) == 620, "image extra block");

static_assert(sizeof(InfraredVideoParam) == 1372, "video record size");
static_assert(offsetof(InfraredVideoParam, measure) == 448, "video measure block at word 112");
static_assert(offsetof(InfraredVideoParam, measureData) == 508, "video measure data at word 127");
static_assert(offsetof(InfraredVideoParam, measureData.curveCount) == 520, "video curve count at word 130");
static_assert(offsetof(InfraredVideoParam, extra) == 544, "video extra block at word 136");

// Default initialisation shared by the still-image and video libraries.
// The attribute block: zero, date 2000-01-01 01:01:01, grid format 256, texts empty.
void initAttributeParam(ImageAttributeParam& attribute);
// The extra block's defaults (the values marked "default" above), everything else zero.
void initExtraParam(ImageExtraParam& extra);
// A new image record: zero, then the attribute, palette (2, 2, -1, -1, -1), isotherm colours
// (-1, -1), transmittances (-1, -1) and extra defaults; all pointers null and counts 0.
void initImageParam(InfraredImageParam& param);
// A new video record with the same block defaults.
void initVideoParam(InfraredVideoParam& param);

} // namespace calorix

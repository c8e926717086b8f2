#ifndef OV_FILE_ANALYSIS_H
#define OV_FILE_ANALYSIS_H

/*
 * OvFileAnalysis: opens, measures and saves radiometric JPEG files.
 *
 * A radiometric JPEG is a baseline JPEG whose first segment is an EXIF block carrying the rights
 * holder "****" or "OVIR", followed by typed APP2..APP9 segments: the parameter block (APP2; its
 * presence makes the file radiometric), the calibration curve (APP3), the raw 16-bit frame "Y16"
 * (APP4), visible-light marks (APP5), a voice note (APP6), analysis objects (APP7), doodles (APP8)
 * and custom bytes (APP9). Integers inside these payloads are little-endian.
 *
 * State: the library has no handles. It keeps at most one open still file per process, in one
 * slot: openFile fills it, closeFile and the close-and-save functions empty it. All still-file,
 * save and body-temperature functions are serialised by one lock, so any thread may call them;
 * a caller that reads several items of one file keeps them consistent by calling from one thread.
 *
 * Ownership: arrays and texts the getters return belong to the library and stay valid until the
 * call that replaces that item or until the file is closed. Setters copy what they are given,
 * deep (mark bytes and point lists too); the caller keeps its arrays. No function keeps a pointer
 * to a caller's array after it returns.
 *
 * Units: temperatures in degrees Celsius as floats; in the records, temperatures are tenths of a
 * degree, emissivity hundredths, distance tenths of a metre, humidity percent. The arguments of
 * the Advanced functions are an emissivity fraction (0.95), a distance in metres, humidity in
 * percent and a reflected temperature in degrees; a negative emissivity, distance or humidity
 * stands for the file's own value, a reflected temperature of -1000.0 or below for the stored one.
 *
 * Results: 1 success, 0 "does not apply" (no file open, or a plain JPEG where a radiometric one is
 * needed), negative codes for failures, as each function lists. Temperature functions answer -1.0
 * when no file is open and -1000.0 when the value cannot be measured. The raw value -32768 (0x8000)
 * marks an invalid pixel. Null pointers where the function must read or write, and sizes below 1
 * where it needs a size, give the failure value and change nothing; so does running out of memory.
 * Paths are zero-terminated in the local 8-bit encoding.
 */

#include "calorix_fileanalysis_export.h"

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* One point of an analysis object or doodle, in pixels of the picture. */
typedef struct FilePoint {
    int32_t x;
    int32_t y;
} FilePoint;

/* Block bytes 0..1163 of the parameter block: the picture and device fields that the records
 * FileImageParamInfo and FileParamInfo share. */
typedef struct FileImageFields {
    char model[12];              /* camera model, zero-padded; 12 characters fill it without a zero */
    int32_t paletteIndex;        /* 12 */
    int32_t maxTemperature;      /* 16: highest temperature of the frame x10 */
    int32_t maxColumn;           /* 20 */
    int32_t maxRow;              /* 24 */
    int32_t minTemperature;      /* 28: lowest temperature x10 */
    int32_t minColumn;           /* 32 */
    int32_t minRow;              /* 36 */
    int32_t averageTemperature;  /* 40 */
    int32_t rangeUpper;          /* 44: upper limit of the temperature range x10 */
    int32_t rangeLower;          /* 48 */
    int32_t captureTime[6];      /* 52: year, month, day, hour, minute, second */
    int32_t isothermType;        /* 76 */
    int32_t isothermUpper;       /* 80: x10 */
    int32_t isothermLower;       /* 84: x10 */
    int32_t isothermColor;       /* 88: 0xRRGGBB */
    int32_t isothermSecondColor; /* 92: 0xRRGGBB */
    int32_t importance;          /* 96: 5 important, 0 not */
    char notes[1000];            /* 100: zero-terminated text */
    int32_t manualRange;         /* 1100: 1 when the mapping range is set by hand */
    int32_t manualUpper;         /* 1104: x10 */
    int32_t manualLower;         /* 1108: x10 */
    int32_t fusionType;          /* 1112: 2 and 9 show the first visible-light mark as the picture */
    uint8_t reserved[48];        /* 1116: zero in blocks the library builds */
} FileImageFields;

/* Block bytes 0..1583: the image and device part of the parameter block. */
typedef struct FileImageParamInfo {
    FileImageFields fields;
    uint8_t reservedTail[420]; /* block bytes 1164..1583: kept as read, never interpreted */
} FileImageParamInfo;

/* The view of the parameter block that getFileParamInfo fills and setFileParamInfo takes. */
typedef struct FileParamInfo {
    int32_t width;                    /* measure word 0 */
    int32_t height;                   /* word 1 */
    int32_t emissivity;               /* word 2, x100 */
    int32_t emissivityType;           /* word 3 */
    int32_t humidity;                 /* word 4, percent */
    int32_t distance;                 /* word 5, x10 metres */
    int32_t reflectedTemperature;     /* word 6, x10 */
    int32_t ambientTemperature;       /* word 9, x10 */
    FileImageFields fields;           /* block bytes 0..1163 */
    int32_t atmosphericTransmittance; /* word 136, -1 unset */
    int32_t opticalTransmittance;     /* word 137, -1 unset */
} FileParamInfo;

/* Words 0..130 of the measure part, as callers pass them in. Word 0 width, 1 height, 2 emissivity
 * x100, 3 emissivity type, 4 humidity, 5 distance x10, 6 reflected temperature x10, 9 ambient
 * temperature x10, 126 ambient x10 for the body-temperature correction, 127 its two switch bytes,
 * 130 curve mode; the camera families read further words. */
typedef struct MeasureParamInfo {
    int32_t words[131];
} MeasureParamInfo;

/* The whole measure part: words 0..130 as above, 131..137 (136 atmospheric and 137 optical
 * transmittance, -1 unset), 155..157 (2300 by default) and 162 (100 by default). */
typedef struct MeasureParamBlock {
    int32_t words[163];
} MeasureParamBlock;

#pragma pack(push, 4)

/* What getFileExifInfo fills. A text is a pointer into the library (valid until the file is
 * closed) and its byte length including the terminating zero; fields whose tag the file lacks
 * keep the caller's values. Rationals: resolutions, degrees and minutes are divided in integers,
 * seconds and altitude in floating point; a zero denominator reads as 0. */
typedef struct FileExifInfo {
    int32_t descriptionLength;
    const char* description;
    int32_t makeLength;
    const char* make;
    int32_t modelLength;
    const char* model;
    int32_t orientation;
    int32_t xResolution;
    int32_t yResolution;
    int32_t resolutionUnit;
    int32_t softwareLength;
    const char* software;
    int32_t dateTimeLength;
    const char* dateTime;
    int32_t rightsHolderLength;
    const char* rightsHolder;
    int32_t hasGps;           /* 1 when the file has a GPS directory */
    int32_t gpsVersionLength; /* 8 */
    const char* gpsVersion;   /* "2.2.0.0" */
    int32_t latitudeRefLength;
    const char* latitudeRef;
    int32_t latitudeDegrees;
    int32_t latitudeMinutes;
    double latitudeSeconds;
    int32_t longitudeRefLength;
    const char* longitudeRef;
    int32_t longitudeDegrees;
    int32_t longitudeMinutes;
    double longitudeSeconds;
    int32_t altitudeRef;
    double altitude;
} FileExifInfo;

/* What the save functions write into the EXIF segment. */
typedef struct ExifSaveInfo {
    const char* description; /* null: tag left out (so for every text) */
    const char* make;
    const char* model;
    int32_t orientation;    /* negative: left out */
    int32_t xResolution;    /* negative: left out; 0: written as 96 */
    int32_t yResolution;    /* likewise */
    int32_t resolutionUnit; /* negative: left out */
    const char* software;
    const char* dateTime;
    const char* rightsHolder; /* ignored: the library always writes "****" */
    int32_t hasGps;           /* above 0: write the GPS directory */
    const char* gpsVersion;   /* 7 characters, "2.2.0.0"; any other length leaves the tag out */
    const char* latitudeRef;  /* null: latitude left out */
    int32_t latitudeDegrees;
    int32_t latitudeMinutes;
    double latitudeSeconds;   /* stored to 1/10000 */
    const char* longitudeRef; /* null: longitude left out */
    int32_t longitudeDegrees;
    int32_t longitudeMinutes;
    double longitudeSeconds;
    int32_t altitudeRef; /* negative: altitude left out */
    double altitude;     /* stored to 1/10000 */
} ExifSaveInfo;

/* One visible-light mark: a byte string (the picture model keeps an encoded visible picture as the
 * first mark). */
typedef struct FileVLMarkInfo {
    int32_t length;
    const uint8_t* data;
} FileVLMarkInfo;

/* One analysis object. The library interprets only the point count; the head is stored as given. */
typedef struct FileAnalyserInfo {
    char name[60];
    int32_t type;
    int32_t showType;
    int32_t emissivity; /* x100; 0 or less: the picture's */
    int32_t emissivityType;
    int32_t distance;             /* x10; 0 or less: the picture's */
    int32_t humidity;             /* 0 or less: the picture's */
    int32_t reflectedTemperature; /* x10 */
    int32_t markType;
    int32_t results[3]; /* stored as given (writers may keep maximum, average, minimum x10) */
    int32_t alarmType;
    int32_t alarmLimits[3];
    int32_t pointCount;
    const FilePoint* points;
} FileAnalyserInfo;

/* One doodle: eight bytes the library stores as given, and its points. */
typedef struct FileDoodleInfo {
    uint8_t head[8];
    int32_t pointCount;
    const FilePoint* points;
} FileDoodleInfo;

#pragma pack(pop)

#ifdef __cplusplus
static_assert(sizeof(FileImageFields) == 1164, "block bytes 0..1163");
static_assert(sizeof(FileImageParamInfo) == 1584, "block bytes 0..1583");
static_assert(sizeof(FileParamInfo) == 1204 && offsetof(FileParamInfo, fields) == 32 &&
                  offsetof(FileParamInfo, atmosphericTransmittance) == 1196,
              "the parameter view");
static_assert(offsetof(FileImageFields, notes) == 100 && offsetof(FileImageFields, fusionType) == 1112, "image fields");
static_assert(sizeof(MeasureParamInfo) == 524 && sizeof(MeasureParamBlock) == 652, "measure words");
static_assert(sizeof(FileExifInfo) == 172 && offsetof(FileExifInfo, latitudeSeconds) == 124 &&
                  offsetof(FileExifInfo, altitude) == 164,
              "EXIF record, packed to 4");
static_assert(sizeof(ExifSaveInfo) == 136 && offsetof(ExifSaveInfo, hasGps) == 64 &&
                  offsetof(ExifSaveInfo, latitudeSeconds) == 92 && offsetof(ExifSaveInfo, altitude) == 128,
              "EXIF save record, packed to 4");
static_assert(sizeof(FileVLMarkInfo) == 12, "mark record");
static_assert(sizeof(FileAnalyserInfo) == 132 && offsetof(FileAnalyserInfo, pointCount) == 120,
              "analysis object record");
static_assert(sizeof(FileDoodleInfo) == 20 && offsetof(FileDoodleInfo, pointCount) == 8, "doodle record");
#endif

/* ---- Opening and closing ------------------------------------------------------------------ */

/* Opens a picture whose extension (text after the last ".", ASCII case ignored) is "jpg".
 * 1 plain JPEG with the EXIF marker (no parameter segment), 2 radiometric JPEG; the file stays
 * open only for these. 0 when a file is open already or the extension is not "jpg"; -1 cannot be
 * read; -2 empty; -3 not a JPEG; -4 the first segment is no readable big-endian EXIF block whose
 * first directory is at offset 8; -5 no rights holder "****" or "OVIR". */
OV_FILE_ANALYSIS_EXPORT int openFile(const char* path);

/* Releases the open file (measurement included): 1; 0 when no file is open. */
OV_FILE_ANALYSIS_EXPORT int closeFile(void);

/* ---- Parameters and side data ------------------------------------------------------------- */

/* Fills the fields whose tags the file has: 1; 0 when no file is open. Plain and radiometric. */
OV_FILE_ANALYSIS_EXPORT int getFileExifInfo(FileExifInfo* out);

/* Copies block bytes 0..1583, the whole measure part, or the parameter view: 1 for a radiometric
 * file; 0 otherwise. */
OV_FILE_ANALYSIS_EXPORT int getFileImageParamInfo(FileImageParamInfo* out);
OV_FILE_ANALYSIS_EXPORT int getFileMeasureParamInfo(MeasureParamBlock* out);
OV_FILE_ANALYSIS_EXPORT int getFileParamInfo(FileParamInfo* out);

/* Builds a parameter block (measure words 155..157 = 2300 and 162 = 100 by default) from the
 * first 1500 bytes of image and the 524 bytes of measure, and installs it: a file without a block
 * takes it whole; a file with one takes image bytes 12..43 and 76..1163, measure words 0..6, 9,
 * 126, 128, 129 and the two switch bytes of word 127 from it and keeps everything else (its model
 * above all). A measurement in progress
 * measures with the new values at once (derived values stay those of startMeasure). 1; -1 when no
 * file is open. A plain file stays plain until it is saved and opened again. */
OV_FILE_ANALYSIS_EXPORT int createFileParamInfo(const FileImageParamInfo* image, const MeasureParamInfo* measure);

/* As createFileParamInfo from the view: a file with a block takes image bytes 12..43 and 76..1163
 * and measure words 0..6, 9, 136 and 137 from it. 1; -1 when no file is open. */
OV_FILE_ANALYSIS_EXPORT int setFileParamInfo(const FileParamInfo* info);

/* Getters of a radiometric file's items: the array and its count (bytes for audio and custom
 * data), null with count 0 when the file has none. A plain file answers null and leaves the count
 * untouched, except getFileCustomInfo, which answers for both kinds. Setters replace the item with
 * a copy of count values (0 or less empties it) and return 1; -1 when no file is open or the
 * array is null with a positive count. Counts of marks, objects and doodles keep their low 16
 * bits. A curve replaced during a measurement is measured with at once. */
OV_FILE_ANALYSIS_EXPORT const int16_t* getFileCurveInfo(int* outCount);
OV_FILE_ANALYSIS_EXPORT int setFileCurveInfo(const int16_t* curve, int count);
OV_FILE_ANALYSIS_EXPORT const int16_t* getFileY16Info(int* outCount);
OV_FILE_ANALYSIS_EXPORT int setFileY16Info(const int16_t* y16, int count);
OV_FILE_ANALYSIS_EXPORT const FileVLMarkInfo* getFileVLMarksInfo(int* outCount);
OV_FILE_ANALYSIS_EXPORT int setFileVLMarksInfo(const FileVLMarkInfo* marks, int count);
OV_FILE_ANALYSIS_EXPORT const uint8_t* getFileAudioInfo(int* outLength);
OV_FILE_ANALYSIS_EXPORT int setFileAudioInfo(const uint8_t* data, int length);
OV_FILE_ANALYSIS_EXPORT const FileAnalyserInfo* getFileAnalysersInfo(int* outCount);
OV_FILE_ANALYSIS_EXPORT int setFileAnalysersInfo(const FileAnalyserInfo* list, int count);
OV_FILE_ANALYSIS_EXPORT const FileDoodleInfo* getFileDoodlesInfo(int* outCount);
OV_FILE_ANALYSIS_EXPORT int setFileDoodlesInfo(const FileDoodleInfo* list, int count);
OV_FILE_ANALYSIS_EXPORT const uint8_t* getFileCustomInfo(int* outLength);
OV_FILE_ANALYSIS_EXPORT int setFileCustomInfo(const uint8_t* data, int length);

/* ---- Measurement ---------------------------------------------------------------------------- */

/* Chooses the measurement family for the block's model (logging one "MeasureDevice:" line to the
 * debug output) and starts measuring: 1 when the file is radiometric with a curve and a Y16 frame;
 * 0 otherwise; -1 when no file is open. A second call starts afresh. */
OV_FILE_ANALYSIS_EXPORT int startMeasure(void);

/* Ends the measurement: 1; 0 when none runs; -1 when no file is open. */
OV_FILE_ANALYSIS_EXPORT int stopMeasure(void);

/* Temperature of a raw value with the file's parameters, or with the given ones. -1.0 without a
 * file; -1000.0 when not measuring or the curve is empty. */
OV_FILE_ANALYSIS_EXPORT float getTemperatureWithY16(int16_t y16);
OV_FILE_ANALYSIS_EXPORT float getAdvancedTemperatureWithY16(int16_t y16, float emissivity, float distance, int humidity,
                                                            float reflected);

/* Temperature of the Y16 pixel at column x, row y. -1.0 without a file; -1000.0 when not
 * measuring, outside the frame (measure words 0 and 1), on a Y16 frame shorter than width x height,
 * an empty curve, or the invalid raw value. */
OV_FILE_ANALYSIS_EXPORT float getPointTemperature(int x, int y);
OV_FILE_ANALYSIS_EXPORT float getAdvancedPointTemperature(int x, int y, float emissivity, float distance, int humidity,
                                                          float reflected);

/* Writes width x height temperatures, row by row, each as the point functions answer it: 1; 0 when
 * the file is plain or not being measured; -1 when no file is open. */
OV_FILE_ANALYSIS_EXPORT int getImageTemperature(float* out);
OV_FILE_ANALYSIS_EXPORT int getAdvancedImageTemperature(float* out, float emissivity, float distance, int humidity,
                                                        float reflected);

/* Maps the Y16 frame to width x height 8-bit values, the routine chosen by the block's model (the
 * count cut for the file library's K and L models, the percent cut for other models beginning with
 * "C", otherwise centred on the mean). With autoRange not 0 the routine chooses the raw range from
 * the frame and writes its temperatures to maxTemp and minTemp; with 0 the range is the one
 * between *minTemp and *maxTemp, which stay. Conversions use the file's emissivity, distance,
 * humidity and reflected temperature. 1; 0 when the file is plain; -1 when no file is open, no
 * measurement runs, the curve is empty or the Y16 frame is shorter than width x height. */
OV_FILE_ANALYSIS_EXPORT int imageMapping(uint8_t* out, float* maxTemp, float* minTemp, int autoRange);

/* Doubles an 8-bit picture of width x height into dst (2 width x 2 height bytes), mixing each new
 * pixel from its neighbours; dst may be src. 1; 0 when the file is plain; -1 when no file is open
 * or no measurement runs. */
OV_FILE_ANALYSIS_EXPORT int resizeMultiple(uint8_t* dst, const uint8_t* src, int width, int height);

/* ---- Saving ------------------------------------------------------------------------------------
 * Every save builds the whole new file in memory and replaces the target in one step (a temporary
 * file beside it, renamed over it); when that fails the old file stays as it was. Saves keep the
 * picture data and drop every other APP segment of the old file, APP0 included. */

/* Writes the open file back with its parameter block, curve, Y16 frame and side data, keeping the
 * EXIF segment it was opened with, then closes it: 1; -3 when the file cannot be written (it is
 * closed all the same); 0 when no file is open. */
OV_FILE_ANALYSIS_EXPORT int closeFileAndSaveMeasureParams(void);

/* As closeFileAndSaveMeasureParams with a new EXIF segment made from exif; -1 (the file stays
 * open) when exif is null. */
OV_FILE_ANALYSIS_EXPORT int closeFileAndSaveMeasureParamsWithExifInfo(const ExifSaveInfo* exif);

/* Writes the open file's picture as read at opening with a new EXIF segment and without any
 * radiometric data (the result is a plain JPEG with the marker), then closes it: 1; -1 when it
 * cannot be written; 0 when no file is open. */
OV_FILE_ANALYSIS_EXPORT int closeFileAndSaveExifInfo(const ExifSaveInfo* exif);

/* Replaces the APP segments of the JPEG at path by a new EXIF segment; radiometric data go with
 * them. Independent of the open file. 1; 0 when the extension is not "jpg"; -1 cannot be read or
 * written; -2 empty; -3 not a complete JPEG (start and end markers). */
OV_FILE_ANALYSIS_EXPORT int saveFileWithExifInfo(const char* path, const ExifSaveInfo* exif);

/* Gives the JPEG at destPath (typically a freshly rendered picture without EXIF) the open file's
 * EXIF fields and, for a radiometric file, its parameter block, curve, Y16 frame, marks, voice note,
 * analysis objects and doodles (not its custom bytes). 1; 0 when no file is open; -1 when destPath
 * is itself a picture with the marker (left untouched); -2 when destPath cannot be read or is not a
 * complete JPEG; -3 when it cannot be written. */
OV_FILE_ANALYSIS_EXPORT int saveToAnotherFile(const char* destPath);

/* Makes the JPEG at path a radiometric file from the given parts: a new EXIF segment, a block built
 * from the first 1500 bytes of image and the 524 bytes of measure, and the items (a count or
 * length of 0 leaves one out). Independent of the open file. 1; 0 when the extension is not "jpg"
 * or image or measure is null; -1 when curve or y16 is null or empty, an item array is null with a
 * positive count, or the file cannot be read or written; -2 empty; -3 not a complete JPEG. */
OV_FILE_ANALYSIS_EXPORT int saveFileWithExifAndMeasureInfo(
    const char* path, const ExifSaveInfo* exif, const FileImageParamInfo* image, const MeasureParamInfo* measure,
    const int16_t* curve, int curveCount, const int16_t* y16, int y16Count, const FileVLMarkInfo* marks, int markCount,
    const uint8_t* audio, int audioLength, const FileAnalyserInfo* analysers, int analyserCount,
    const FileDoodleInfo* doodles, int doodleCount, const uint8_t* custom, int customLength);

/* ---- Body temperature ----------------------------------------------------------------------- */

/* Turns a skin temperature measured on the open file into a body temperature when the file's
 * switch (measure word 127, byte 0) asks for it, by the ambient-based formula (byte 1 not 0, with
 * the ambient temperature of word 126) or a fixed polynomial (from 28.0 degrees up). 1, also when
 * the switch is off and the value stays; -1 when no radiometric file is open (value unchanged). */
OV_FILE_ANALYSIS_EXPORT int HumanTempCorrection(float* temperature);

#ifdef __cplusplus
} /* extern "C" */
#endif

#endif /* OV_FILE_ANALYSIS_H */

#ifndef OV_FILE_ANALYSIS_H
#define OV_FILE_ANALYSIS_H

/*
 * OvFileAnalysis: opens, measures and saves radiometric JPEG files, writes and replays raw record
 * files (.irov, see "Raw record files" below) and measures live frames a caller pushes in (see
 * "Live measure contexts").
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
 * The record slot and the live contexts have locks of their own (see their sections).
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

/* ---- Results ------------------------------------------------------------------------------------
 * The int results by name. Each function's comment says which it gives; the function returns
 * them as int, and the negative codes mean different failures in different groups, hence one
 * enumeration per group. */

/* What most functions give. */
enum FileResult {
    FileResultOk = 1,
    FileResultNotApplicable = 0, /* no file open, a plain JPEG where a radiometric one is needed, a
                                  * wrong extension: nothing was done */
    FileResultFailed = -1
};

/* openFile. */
enum FileOpenResult {
    FileOpenRadiometric = 2,
    FileOpenPlain = 1,
    FileOpenRefused = 0, /* a file is open already, or the extension is not "jpg" */
    FileOpenUnreadable = -1,
    FileOpenEmpty = -2,
    FileOpenNotJpeg = -3,
    FileOpenNoExifBlock = -4,
    FileOpenNoMarker = -5
};

/* The save functions' failures besides FileResultFailed. */
enum FileSaveResult {
    /* saveFileWithExifInfo, saveFileWithExifAndMeasureInfo, getRecordCurrFrameJPGData */
    FileSaveEmpty = -2,
    FileSaveIncompleteJpeg = -3,
    /* closeFileAndSaveMeasureParams and saveToAnotherFile */
    FileSaveUnwritable = -3,
    /* saveToAnotherFile: the destination cannot be read or is not a complete JPEG */
    FileSaveDestinationUnusable = -2
};

/* The raw record functions' failures besides FileResultFailed, which they give when no record is
 * in the state the function needs (or, for startRecord, the file cannot be made). */
enum RecordResult {
    RecordWriteFailed = -2,  /* recordOneFrame: the frame was not written; stopRecord: the header */
    RecordBadArgument = -3,  /* recordOneFrame: nothing written */
    RecordCannotOpen = -2,   /* openRecord */
    RecordTooSmall = -3,     /* openRecord, stopRecord: 21604 bytes or fewer */
    RecordNoMarker = -4,     /* openRecord */
    RecordOutOfMemory = -5,  /* openRecord */
    RecordIndexOutside = -2, /* setRecordIndex */
    RecordUnreadable = -3,   /* setRecordIndex: the file changed since it was opened */
    RecordBeingWritten = -2, /* getRecordCurrFrameY8Data */
    RecordEmptyY16 = -4,     /* getRecordCurrFrameJPGData */
    RecordNone = -10         /* getRecordCurrFrameY8Data, getRecordCurrFrameJPGData: no record */
};

/* ---- Opening and closing ------------------------------------------------------------------ */

/* Opens a picture whose extension (text after the last ".", ASCII case ignored) is "jpg".
 * 1 plain JPEG with the EXIF marker (no parameter segment), 2 radiometric JPEG; the file stays
 * open only for these. 0 when a file is open already or the extension is not "jpg"; -1 cannot be
 * read (also, without reading it, anything but a regular file and a file over 256 MiB); -2 empty; -3 not a JPEG; -4 the
 * first segment is no readable big-endian EXIF block whose first directory is at offset 8; -5 no rights holder "****"
 * or "OVIR". */
OV_FILE_ANALYSIS_EXPORT int openFile(const char* path);

/* Opens a picture from length bytes at bytes (a copy is taken; the caller keeps its bytes), as
 * openFile opens a file holding them: for a caller that has read the file already. The extension
 * rule does not apply, and the open file has no path: the functions that write the open file back
 * (closeFileAndSaveMeasureParams, ...WithExifInfo, closeFileAndSaveExifInfo) answer their
 * cannot-write code and close it. 1 plain, 2 radiometric; 0 when a file is open already; -1 when
 * bytes is null with a length above 0 or length is over 256 MiB; -2 when length is 0 (bytes may then
 * be null); -3, -4, -5 as openFile. */
OV_FILE_ANALYSIS_EXPORT int openFileFromMemory(const uint8_t* bytes, uint64_t length);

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

/* A radiometric file whose Y16 frame holds fewer values than its block's width x height (a file cut
 * short, or a block whose size does not fit its frame) opens, its items read and startMeasure
 * starts, but its frame is not measured: every temperature function below that reads the frame
 * answers its failure value, -1000.0 or -1, and imageMapping -1. The conversions of a given raw
 * value (the WithY16 functions) need no frame and answer. */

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
 * the file is plain or not being measured; -1 when no file is open, out is null, the curve is empty
 * or the Y16 frame is shorter than width x height (out is then left as it was). */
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
 * picture data and drop every other APP segment of the old file, APP0 included.
 * The parameter block is written back in the stored form it was read in (a payload of 2022, 2024,
 * 2132 or 2236 bytes), whatever the model name says, so no stored word is lost; a block built by
 * the library or read from a payload of another length is written in its model's form. */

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
 * analysis objects and doodles (not its custom bytes), the block in the form it was read in. 1; 0
 * when no file is open; -1 when destPath is itself a picture with the marker (left untouched); -2
 * when destPath cannot be read or is not a complete JPEG; -3 when it cannot be written. */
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

/* ---- Raw record files (.irov) -------------------------------------------------------------------
 * A raw record stores a radiometric video frame by frame, each frame with its own raw frame,
 * parameters, curve, analysis objects and position, so that every frame can be measured again.
 * This library writes records (startRecord, recordOneFrame, stopRecord) and replays them
 * (openRecord, setRecordIndex, the getters, closeRecord); the camera stream library writes the same
 * format. The format, as every writer must produce it and as the reader takes it:
 *
 *   file offset 0     "OVIR", four characters without a terminator
 *   file offset 4     RecordFileHeader, 1464 bytes: a RecordHeaderInfo (1068 bytes), 396 zero bytes
 *   file offset 1468  16 zero bytes, only when the header's model is on the extended-header list
 *   then              frame 0 (at 1468, or 1484 after the 16 bytes), frame 1, ... back to back
 *
 * The extended-header list is the union of the model catalogue's lists FileSeriesK, FileSeriesG and
 * FileSeriesL (19 models, compared whole and case-sensitively with the header's model text).
 *
 * A frame is an int32 size S (4 for the size word itself plus the bytes of all blocks), then its
 * blocks. A block is a uint16 code, an int32 length field n + 4 (its own four bytes and the data,
 * not the code) and n data bytes: n + 6 bytes in all. Every integer of the file is little-endian
 * (code 0xFFE2 is stored as E2 FF). The codes, in the order this library writes them:
 *   0xFFE2  the frame's MeasureParamBlock: 652 bytes (the whole block; what this library writes),
 *           548 (words 0..129 then 131..137; the camera library for the FileSeriesK and FileSeriesG
 *           models) or 524 (words 0..130). The reader goes by the length and only for other
 *           lengths by the header's model. Always written.
 *   0xFFE9  RecordFrameOtherParamBlock, 232 bytes. Always written; read only with 232 bytes.
 *   0xFFE3  the calibration curve, int16 values. Written when the frame has a curve.
 *   0xFFE4  the Y16 frame, int16 raw values row by row. Always written, possibly empty.
 *   0xFFE7  the analysis objects: uint16 count, then per object the first 120 bytes of its
 *           FileAnalyserInfo, an int32 point count p and p points of 8 bytes. Written when the
 *           frame has objects.
 *   0xFFE8  RecordFrameGpsBlock, 56 bytes (length field 60). Written when gps_enable is above 0;
 *           read only with length field 60.
 * Other codes are skipped. The header's frame count (header bytes 16..19, file offset 20) is 0 while
 * a record is written and is set when it is stopped.
 *
 * Replay takes the frames as they come: a frame without a curve, Y16, objects, other block or GPS
 * block keeps the previous frame's; the first curve read fixes the curve's count for the record (a
 * later curve of that count replaces it, one of another count is ignored), and so for the Y16
 * frame. A block whose length field is below 4 or runs past its frame ends the frame. The header's
 * count N is trusted when each of the first N frames is whole (size word at least 4, inside the
 * file); when N is 0 or less (a record cut off before it was stopped) or a frame is not whole, the
 * reader instead indexes every whole frame from the first one to the end of the file.
 *
 * Locking: one record lives per process, in one slot, either being written or being read. Every
 * record function takes the record lock, so frames may be written from a capture thread while
 * another thread stops the record (the stop waits for a frame in progress; a frame after it returns
 * -1), and a player thread may read while another thread closes. Arrays the getters return belong
 * to the library and stay valid until the next setRecordIndex or closeRecord.
 */

#pragma pack(push, 4)

/* The first 1068 bytes of a record's header. */
typedef struct RecordHeaderInfo {
    char model[12];     /* camera model, zero-padded; chooses the measurement family */
    int32_t frameRate;  /* 12: frames per second */
    int32_t frameCount; /* 16: set by stopRecord; getRecordHeaderInfo gives the frames it found */
    int32_t width;      /* 20: the size points are measured within */
    int32_t height;     /* 24 */
    int32_t paletteIndex;
    int32_t rangeUpper;     /* 32: upper limit of the temperature range x10 */
    int32_t rangeLower;     /* 36: lower limit x10 */
    int32_t startTime[6];   /* 40: year, month, day, hour, minute, second */
    uint8_t reserved[1004]; /* 64..1067: stored and returned unchanged */
} RecordHeaderInfo;

/* The header as stored after the marker. */
typedef struct RecordFileHeader {
    RecordHeaderInfo info;
    uint8_t zero[396];
} RecordFileHeader;

/* A frame's display settings (block 0xFFE9). */
typedef struct RecordFrameOtherParamBlock {
    int32_t manualRange; /* 1: the mapping range below is set by hand */
    int32_t rangeUpper;  /* x10 */
    int32_t rangeLower;  /* x10 */
    int32_t isothermType;
    int32_t isothermUpper; /* x10 */
    int32_t isothermLower; /* x10 */
    int32_t isothermColor;
    int32_t isothermSecondColor;
    int32_t reserved[50]; /* stored and returned unchanged */
} RecordFrameOtherParamBlock;

/* Words 0..7 of the current frame's RecordFrameOtherParamBlock. */
typedef struct RecordFrameOtherParamData {
    int32_t manualRange;
    int32_t rangeUpper;
    int32_t rangeLower;
    int32_t isothermType;
    int32_t isothermUpper;
    int32_t isothermLower;
    int32_t isothermColor;
    int32_t isothermSecondColor;
} RecordFrameOtherParamData;

/* A frame's position as callers give and get it. */
typedef struct RecordFrameGpsData {
    int32_t gps_enable;   /* above 0: the position is valid (and the frame stores it) */
    int32_t latitude_ref; /* 0 north, other values south */
    int32_t latitude_d;
    int32_t latitude_m;
    int32_t latitude_s;    /* seconds x1000 */
    int32_t longitude_ref; /* 0 east, other values west */
    int32_t longitude_d;
    int32_t longitude_m;
    int32_t longitude_s; /* seconds x1000 */
    int32_t altitude_ref;
    int32_t altitude; /* x1000 */
} RecordFrameGpsData;

/* The position as a frame stores it (block 0xFFE8): the x1000 words as their values (12345 is
 * stored as 12.345); reading multiplies by 1000 and truncates toward zero. */
typedef struct RecordFrameGpsBlock {
    int32_t gps_enable;
    int32_t latitude_ref;
    int32_t latitude_d;
    int32_t latitude_m;
    double latitude_s;
    int32_t longitude_ref;
    int32_t longitude_d;
    int32_t longitude_m;
    double longitude_s;
    int32_t altitude_ref;
    double altitude;
} RecordFrameGpsBlock;

/* Measure words 0..6, 9, 136 and 137 of the current frame. */
typedef struct RecordFrameParamData {
    int32_t width;
    int32_t height;
    int32_t emissivity; /* x100 */
    int32_t emissivityType;
    int32_t humidity;
    int32_t distance;             /* x10 metres */
    int32_t reflectedTemperature; /* x10 */
    int32_t ambientTemperature;   /* x10 */
    int32_t atmosphericTransmittance;
    int32_t opticalTransmittance;
} RecordFrameParamData;

/* What getRecordCurrFrameJPGData takes from the caller instead of the record's own values. */
typedef struct RecordJpgExportInfo {
    int32_t paletteIndex;
    int32_t manualRange;    /* 1 manual, 0 automatic */
    int32_t rangeUpper;     /* x10 */
    int32_t rangeLower;     /* x10 */
    int32_t emissivity;     /* x100, into measure word 2 */
    int32_t emissivityType; /* into measure word 3 */
} RecordJpgExportInfo;

#pragma pack(pop)

#ifdef __cplusplus
static_assert(sizeof(RecordHeaderInfo) == 1068 && offsetof(RecordHeaderInfo, frameCount) == 16 &&
                  offsetof(RecordHeaderInfo, width) == 20 && offsetof(RecordHeaderInfo, startTime) == 40,
              "record header");
static_assert(sizeof(RecordFileHeader) == 1464, "stored record header");
static_assert(sizeof(RecordFrameOtherParamBlock) == 232 && sizeof(RecordFrameOtherParamData) == 32,
              "other-parameter block");
static_assert(sizeof(RecordFrameGpsData) == 44, "caller's position");
static_assert(sizeof(RecordFrameGpsBlock) == 56 && offsetof(RecordFrameGpsBlock, latitude_s) == 16 &&
                  offsetof(RecordFrameGpsBlock, longitude_s) == 36 && offsetof(RecordFrameGpsBlock, altitude) == 48,
              "stored position, packed to 4");
static_assert(sizeof(RecordFrameParamData) == 40 && sizeof(RecordJpgExportInfo) == 24, "record records");
#endif

/* -- Writing -- */

/* Creates (or truncates) the record at path, whose extension must be "irov" (ASCII case ignored),
 * and writes the marker and header (the frame count as 0) and, for an extended-header model, the
 * 16 zero bytes. 1; 0 when the extension is not "irov"; -1 when a record is open (written or
 * read), header is null, or the file cannot be made or written. */
OV_FILE_ANALYSIS_EXPORT int startRecord(const char* path, const RecordHeaderInfo* header);

/* Appends one frame: the 652-byte measure block built from params (words 131 and above zero but
 * 155..157 = 2300 and 162 = 100), other, the curve when curveCount is above 0, the Y16 frame (count
 * 0 writes an empty one), the objects when analyserCount is above 0 (low 16 bits of the count;
 * point lists copied) and the position when gps->gps_enable is above 0. Returns the frame's size
 * S (above 0); -1 when no record is being written; -2 when the file cannot be written (the frame
 * is not counted and the file is cut back to its last whole frame); -3 when params, other or gps is
 * null, a count is negative, an array is null with a positive count, or an object claims points it
 * does not have (nothing written). Any thread; frames of concurrent calls never interleave. */
OV_FILE_ANALYSIS_EXPORT int recordOneFrame(const int16_t* curve, int curveCount, const int16_t* y16, int y16Count,
                                           const FileAnalyserInfo* analysers, int analyserCount,
                                           const MeasureParamInfo* params, const RecordFrameOtherParamBlock* other,
                                           const RecordFrameGpsData* gps);

/* Writes the number of frames recorded into the header, closes the file and empties the slot: 1;
 * -1 when no record is being written (a record being read stays open); -2 when the header cannot
 * be rewritten (the slot is emptied all the same; a reader still finds the frames); -3 when the
 * record is written whole but has 21604 bytes or fewer, so that openRecord refuses it (the file
 * stays). */
OV_FILE_ANALYSIS_EXPORT int stopRecord(void);

/* -- Replaying -- */

/* Opens a record for replay and loads frame 0 (a record without frames opens too). 1; 0 when the
 * extension is not "irov"; -1 when a record is open; -2 when the file cannot be opened or is no
 * regular file (a FIFO or a folder is not waited on); -3 when it has 21604 bytes or fewer; -4 when
 * it does not begin with "OVIR"; -5 when memory runs out. */
OV_FILE_ANALYSIS_EXPORT int openRecord(const char* path);

/* What openRecordCancellable answers besides openRecord's results. */
enum RecordOpenResult {
    RecordOpenUnanswered = -6, /* a read delivered nothing for 4000 ms: the disk stopped answering */
    RecordOpenGivenUp = -7     /* the caller gave the open up */
};

/* openRecord whose reads the caller can stop waiting for: every read of the record, while it opens
 * and while it is replayed until closeRecord, runs where the wait can end, so a failing disk or a
 * dead share holds neither the open nor a setRecordIndex. isGivenUp (may be null) is asked with user
 * while a read waits for the disk, also while it is blocked in the kernel, from the calling thread;
 * nonzero gives the read up. A read that delivers nothing for 4000 ms gives up too. Such a read is
 * left running until the kernel returns it; nothing of the caller's is touched meanwhile. Results as
 * openRecord, and RecordOpenUnanswered or RecordOpenGivenUp (no record is open then). After a read
 * of the open record gave up, setRecordIndex answers -3 at once. isGivenUp and user must stay
 * usable until closeRecord. */
OV_FILE_ANALYSIS_EXPORT int openRecordCancellable(const char* path, int (*isGivenUp)(void* user), void* user);

/* Closes the record: 1; -1 when there is none. A record being written is stopped as by stopRecord
 * (so its frame count is not lost), and its result is returned. */
OV_FILE_ANALYSIS_EXPORT int closeRecord(void);

/* The header as stored, but with the number of frames found at frameCount: 1; -1 when no record is
 * being read or out is null. */
OV_FILE_ANALYSIS_EXPORT int getRecordHeaderInfo(RecordHeaderInfo* out);

/* Loads frame frameIndex (0 .. frameCount - 1) as the current frame: 1; -1 when no record is being
 * read; -2 when the index is outside the frames; -3 when the file cannot be read (the file changed
 * since it was opened). On -2 and -3 the current frame stays. */
OV_FILE_ANALYSIS_EXPORT int setRecordIndex(int frameIndex);

/* The current frame's parameters: 1; -1 when no record is being read, no frame has a measure block
 * yet, or out is null. */
OV_FILE_ANALYSIS_EXPORT int getRecordCurrFrameParamData(RecordFrameParamData* out);
/* Words 0..7 of the current frame's other-parameter block: 1; -1 when no record is being read or
 * no frame had the block yet, or out is null. */
OV_FILE_ANALYSIS_EXPORT int getRecordCurrFrameOtherParamData(RecordFrameOtherParamData* out);

/* The current frame's curve, Y16 frame and analysis objects with their count (null with count 0
 * when the item is empty or no record is being read; null with the count untouched when there is
 * no record at all). A frame's Y16 frame is its own: empty when the frame stores none, or one whose
 * count is not the header's (or the frame's measure block's) width x height; never an earlier
 * frame's. A frame without a curve keeps the curve read before. */
OV_FILE_ANALYSIS_EXPORT const int16_t* getRecordCurrFrameCurveData(int* outCount);
OV_FILE_ANALYSIS_EXPORT const int16_t* getRecordCurrFrameY16Data(int* outCount);
OV_FILE_ANALYSIS_EXPORT const FileAnalyserInfo* getRecordCurrFrameAnalysersData(int* outCount);

/* The current frame's position (the last one a frame stored, zero before any): 1; -1 when no record
 * is being read or out is null. */
OV_FILE_ANALYSIS_EXPORT int getRecordCurrFrameGPSData(RecordFrameGpsData* out);

/* Temperatures of the current frame, with its emissivity, distance and humidity and the stored
 * reflected temperature, or with the given ones (negative emissivity, distance or humidity and a
 * reflected temperature of -1000.0 or below stand for the frame's own). -1.0 without a record;
 * -1000.0 when it is being written, the frame has no measure block or curve, and for points outside
 * the header's width and height, on a Y16 frame shorter than that, or on the raw value -32768. */
OV_FILE_ANALYSIS_EXPORT float getRecordCurrFrameTemperatureWithY16(int16_t y16);
OV_FILE_ANALYSIS_EXPORT float getAdvancedRecordCurrFrameTemperatureWithY16(int16_t y16, float emissivity,
                                                                           float distance, int humidity,
                                                                           float reflected);
OV_FILE_ANALYSIS_EXPORT float getRecordCurrFramePointTemperature(int x, int y);
OV_FILE_ANALYSIS_EXPORT float getAdvancedRecordCurrFramePointTemperature(int x, int y, float emissivity, float distance,
                                                                         int humidity, float reflected);

/* Writes header width x height temperatures into out, row by row, each as the point functions give
 * it: 1; -1 when no record is being read, the frame has no measure block or curve, its block's width
 * or height differs from the header's, its Y16 frame is missing or holds fewer values than width x
 * height, or out is null (out is then left as it was). */
OV_FILE_ANALYSIS_EXPORT int getRecordCurrFrameImageTemperature(float* out);
OV_FILE_ANALYSIS_EXPORT int getAdvancedRecordCurrFrameImageTemperature(float* out, float emissivity, float distance,
                                                                       int humidity, float reflected);

/* Maps the current frame (measure words 0 and 1 give its size) to 8 bits: the percent cut for models
 * beginning with "C", the count cut for the other FileSeriesK and FileSeriesL models, otherwise
 * centred on the mean. With autoRange not 0 the routine chooses the range and writes its
 * temperatures to maxTemp and minTemp; with 0 the range is the one between *minTemp and *maxTemp.
 * 1; -10 without a record; -2 when it is being written; -1 when the frame has no measure block,
 * pixelCount differs from width x height, there is no curve, the Y16 frame is shorter, or a
 * pointer is null. */
OV_FILE_ANALYSIS_EXPORT int getRecordCurrFrameY8Data(uint8_t* out, int pixelCount, float* maxTemp, float* minTemp,
                                                     int autoRange);

/* Makes the JPEG at jpgPath (normally a picture the caller has just rendered, without EXIF) a
 * radiometric picture of the current frame: a new EXIF segment, a parameter block (the header's
 * model, the palette and manual range of info or else of the header and the frame's other block,
 * the frame's highest and lowest raw values at their first position and the mean raw value as
 * temperatures x10, the header's range, the local time now, the frame's isotherm, its measure block
 * with info's emissivity and emissivity type), the frame's curve and Y16 frame and the given
 * analysis objects (when count is above 0). info may be null. The file is built in memory and
 * replaces jpgPath in one step. 1; -10 without a record; 0 when the extension is not "jpg"; -1 when
 * no record is being read, jpgPath already carries the EXIF marker (left untouched), analysers is
 * null with a positive count, or the file cannot be read or written; -2 when it is empty; -3 when it
 * is not a complete JPEG; -4 when the frame's Y16 frame is empty. */
OV_FILE_ANALYSIS_EXPORT int getRecordCurrFrameJPGData(const char* jpgPath, const RecordJpgExportInfo* info,
                                                      const FileAnalyserInfo* analysers, int count);

/* ---- Live measure contexts ----------------------------------------------------------------------
 * Measure the raw frames a caller receives from a camera. One context lives in a process-wide slot
 * (the functions without "Multi"); further ones live in a list and are addressed by the index that
 * startMultiRealTimeMeasure returned, which never changes: a stopped context leaves an empty entry,
 * and only DisposeAllMultiRealTimeMeasure empties the list so that indexes start again at 0.
 *
 * Parameters come as a MeasureParamInfo; each start and refresh builds the context's whole 652-byte
 * block from it anew (words 131 and above zero but 155..157 = 2300 and 162 = 100). Frames and
 * curves are copied; a curve count of 0 keeps the previous curve.
 *
 * Results: -1 or -1.0 when the context does not exist (for Multi also an index below 0, beyond the
 * list or naming an empty entry); -1000.0 when a temperature cannot be given (no curve, a point
 * outside the block's width and height, a frame shorter than that, the raw value -32768); -32768
 * from the raw-value functions when there is nothing to convert with. Advanced functions take an
 * emissivity fraction, metres, percent and degrees; negative emissivity, distance or humidity and a
 * reflected temperature of -1000.0 or below stand for the block's own.
 *
 * Locking: any thread may call; calls on one context are serialised, and a stop waits for a call
 * in progress on its context. Different contexts work in parallel.
 */

/* Creates the context in the slot with the measurement family of model, then loads: 1; -1 when the
 * context exists already, or when the load refuses (y16Count 0 or less, a null array with a
 * positive count, params null): the context then stays in the slot until stopRealTimeMeasure. */
OV_FILE_ANALYSIS_EXPORT int startRealTimeMeasure(const char* model, const int16_t* y16, int y16Count,
                                                 const int16_t* curve, int curveCount, const MeasureParamInfo* params);
/* Loads a new frame and parameters: 1; -1 without a context or when the load refuses (nothing
 * changes). */
OV_FILE_ANALYSIS_EXPORT int refreshRealTimeMeasureParam(const int16_t* y16, int y16Count, const int16_t* curve,
                                                        int curveCount, const MeasureParamInfo* params);
/* Maps the frame to width x height 8-bit values, always centred on the mean: with autoRange not 0
 * the routine chooses the range and writes its temperatures to maxTemp and minTemp; with 0 the
 * range is the one between *minTemp and *maxTemp. 1; -1 without a context, a curve or a complete
 * frame, or for a null pointer. */
OV_FILE_ANALYSIS_EXPORT int getRealTimeImageMapping(uint8_t* out, float* maxTemp, float* minTemp, int autoRange);
/* Writes width x height temperatures: 1; -1 without a context, without a loaded frame or for a
 * null out. */
OV_FILE_ANALYSIS_EXPORT int getRealTimeImageTemperature(float* out);
OV_FILE_ANALYSIS_EXPORT int getAdvancedRealTimeImageTemperature(float* out, float emissivity, float distance,
                                                                int humidity, float reflected);
OV_FILE_ANALYSIS_EXPORT float getRealTimePointTemperature(int x, int y);
OV_FILE_ANALYSIS_EXPORT float getAdvancedRealTimePointTemperature(int x, int y, float emissivity, float distance,
                                                                  int humidity, float reflected);
/* A raw value's temperature (no invalid-pixel test). */
OV_FILE_ANALYSIS_EXPORT float getRealTimeTemperatureWithY16(int16_t y16);
OV_FILE_ANALYSIS_EXPORT float getAdvancedRealTimeTemperatureWithY16(int16_t y16, float emissivity, float distance,
                                                                    int humidity, float reflected);
/* The family's conversion at the detector, without the offset correction: 0.0 for the families
 * without one (SeriesJ, J2, J3 and L). */
OV_FILE_ANALYSIS_EXPORT float getRealTimePointTemperatureWithoutCorrection(int x, int y);
/* The raw value of a temperature, the curve searched from its low (Min) or high (Max) end. */
OV_FILE_ANALYSIS_EXPORT int16_t getRealTimeMinY16Value(float temperature);
OV_FILE_ANALYSIS_EXPORT int16_t getAdvancedRealTimeMinY16Value(float temperature, float emissivity, float distance,
                                                               int humidity, float reflected);
OV_FILE_ANALYSIS_EXPORT int16_t getRealTimeMaxY16Value(float temperature);
OV_FILE_ANALYSIS_EXPORT int16_t getAdvancedRealTimeMaxY16Value(float temperature, float emissivity, float distance,
                                                               int humidity, float reflected);
/* Releases the context and empties the slot: 1 when it had a measurement family, else 0; -1 when
 * there is none. */
OV_FILE_ANALYSIS_EXPORT int stopRealTimeMeasure(void);

/* A new context in the list: its index (0 or above) when the load succeeds; -1 when it refuses (the
 * context is released and the list does not grow). */
OV_FILE_ANALYSIS_EXPORT int startMultiRealTimeMeasure(const char* model, const int16_t* y16, int y16Count,
                                                      const int16_t* curve, int curveCount,
                                                      const MeasureParamInfo* params);
OV_FILE_ANALYSIS_EXPORT int refreshMultiRealTimeMeasureParam(int index, const int16_t* y16, int y16Count,
                                                             const int16_t* curve, int curveCount,
                                                             const MeasureParamInfo* params);
OV_FILE_ANALYSIS_EXPORT int getMultiRealTimeImageMapping(int index, uint8_t* out, float* maxTemp, float* minTemp,
                                                         int autoRange);
OV_FILE_ANALYSIS_EXPORT int getMultiRealTimeImageTemperature(int index, float* out);
OV_FILE_ANALYSIS_EXPORT int getMultiAdvancedRealTimeImageTemperature(int index, float* out, float emissivity,
                                                                     float distance, int humidity, float reflected);
OV_FILE_ANALYSIS_EXPORT float getMultiRealTimePointTemperature(int index, int x, int y);
OV_FILE_ANALYSIS_EXPORT float getMultiAdvancedRealTimePointTemperature(int index, int x, int y, float emissivity,
                                                                       float distance, int humidity, float reflected);
OV_FILE_ANALYSIS_EXPORT float getMultiRealTimeTemperatureWithY16(int index, int16_t y16);
OV_FILE_ANALYSIS_EXPORT float getMultiAdvancedRealTimeTemperatureWithY16(int index, int16_t y16, float emissivity,
                                                                         float distance, int humidity, float reflected);
OV_FILE_ANALYSIS_EXPORT float getMultiRealTimePointTemperatureWithoutCorrection(int index, int x, int y);
OV_FILE_ANALYSIS_EXPORT int16_t getMultiRealTimeMinY16Value(int index, float temperature);
OV_FILE_ANALYSIS_EXPORT int16_t getMultiAdvancedRealTimeMinY16Value(int index, float temperature, float emissivity,
                                                                    float distance, int humidity, float reflected);
OV_FILE_ANALYSIS_EXPORT int16_t getMultiRealTimeMaxY16Value(int index, float temperature);
OV_FILE_ANALYSIS_EXPORT int16_t getMultiAdvancedRealTimeMaxY16Value(int index, float temperature, float emissivity,
                                                                    float distance, int humidity, float reflected);
/* Releases the context at index and empties its entry (later indexes stay): 1 when it had a
 * measurement family, else 0; -1 when there is none. */
OV_FILE_ANALYSIS_EXPORT int stopMultiRealTimeMeasure(int index);
/* Releases every listed context and empties the list: 1 when at least one had a measurement
 * family, else 0. */
OV_FILE_ANALYSIS_EXPORT int DisposeAllMultiRealTimeMeasure(void);

#ifdef __cplusplus
} /* extern "C" */
#endif

#endif /* OV_FILE_ANALYSIS_H */

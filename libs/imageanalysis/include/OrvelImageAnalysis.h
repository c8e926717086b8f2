#pragma once

// OrvelImageAnalysis: opens, creates and saves radiometric still images of four kinds under integer
// handles, answers temperature and gray-image queries through the thermometry engine, and colours
// gray images with the library's palettes. This header is for C++ callers; the functions have C
// linkage. The parameter records are those of calorix/common/InfraredParams.h.
//
// Kinds (ImageFormat of OrvelThermometry.h): 1 Exif radiometric JPEG, 2 grid (a JPEG followed by a
// float temperature matrix and JSON parameters), 3 protobuf (a JPEG followed by a serialised image
// message), 4 electric (an Exif file with a grid-style block appended). An existing file's kind is
// recognised from its bytes, never from its name.
//
// Handles: 1, 2, 3 ... in order of success for the life of the process, never reused; 0 means
// failure. OpenInfraredImage returns the handle as a pointer, CreateInfraredImage as an integer;
// every other function takes it back as the integer. An unknown or closed handle is refused: the
// integer functions answer -1, the temperature functions -1000000.0, the pointer functions null.
//
// Results: 0 success, -1 failure (bad handle, null or non-positive argument, unreadable or
// unwritable file). The temperature functions pass through what the engine answers otherwise.
//
// Threads: any thread may call any function for any handle. Calls on one image run one at a time
// (each takes the image's lock for its whole work); a close waits for calls in progress and later
// calls are refused. Pointers an image hands out (GetImageY16Data, GetImageAudioNote) stay valid
// until the image's next change of that data or its close.
//
// Memory: records and buffers given to a Set function are copied (deep, point arrays included);
// the caller keeps its own. What GetImageAnalyserArray and GetImageTextNote return belongs to the
// caller and is released with ReleaseImageAnalyserArray and ReleaseImageBuffer.
//
// Saving: the picture part comes from the JPEG at jpegPath (for Exif and electric images its body
// without APP segments, for grid and protobuf images the whole file). The output is replaced in
// one step; jpegPath is deleted only after the output is complete, and never when it is the output
// itself. On any failure the result is -1 and both files are left as they were.
//
// Diagnostics go to the libs/common debug sink as plain lines ("File is empty!\n" ...).

#include "calorix/common/InfraredParams.h"
#include "calorix_imageanalysis_export.h"

#include <cstdint>

// The sub-blocks the Get and Set functions copy whole, as every caller lays them out (packed to 4).
static_assert(sizeof(calorix::ImageAttributeParam) == 332 && sizeof(calorix::ImagePaletteParam) == 20 &&
                  sizeof(calorix::ImageMappingParam) == 12 && sizeof(calorix::ImageFusionParam) == 52 &&
                  sizeof(calorix::ImageIsoParam) == 20 && sizeof(calorix::ImageGpsParam) == 28 &&
                  sizeof(calorix::ImageNoteParam) == 36 && sizeof(calorix::ImageVisibleParam) == 24 &&
                  sizeof(calorix::ImageMeasureParam) == 60 && sizeof(calorix::ImageMeasureData) == 36 &&
                  sizeof(calorix::ImageExtraParam) == 796 && sizeof(calorix::ImageSecondParam) == 20,
              "parameter sub-block sizes");
static_assert(sizeof(calorix::ImageAnalyserRecord) == 152 && sizeof(calorix::ImageDoodleRecord) == 20 &&
                  sizeof(calorix::ImageVLMarkRecord) == 16,
              "array record sizes");

// The int results by name.
enum ImageResult : int32_t {
    ImageResultOk = 0,
    ImageResultFailed = -1,
};

// The temperature answer for a bad handle.
constexpr float kImageBadHandleTemperature = -1000000.0f;
// The temperature of an image that cannot be measured, as the engine answers for a pixel without a
// value.
constexpr float kImageNoTemperature = -1000.0f;

extern "C" {

// ---- Images -------------------------------------------------------------------------------------

// Opens the still at path: the handle as a pointer, or null when the path is null, the file is of
// no known kind or its reader refuses it. Anything but a regular file, and a file over 256 MiB,
// is refused without being read.
CALORIX_IMAGEANALYSIS_EXPORT void* OpenInfraredImage(const char* path);

// Closes the image and its thermometry object; unknown handles (0 included) are ignored. The two
// names are one function.
CALORIX_IMAGEANALYSIS_EXPORT void CloseInfraredImage(uint64_t handle);
CALORIX_IMAGEANALYSIS_EXPORT void DestroyInfraredImage(uint64_t handle);

// A new empty image of kind 1..4 with default parameters and a thermometry object for model and
// kind; 0 when model is null or the kind is outside 1..4. The model is not stored: set the device
// name through SetImageAttributeParam.
CALORIX_IMAGEANALYSIS_EXPORT uint64_t CreateInfraredImage(int kind, const char* model);

// Writes the image to the file it was opened from (-1 for a created image, which has none).
CALORIX_IMAGEANALYSIS_EXPORT int SaveInfraredImage(uint64_t handle, const char* jpegPath);
// Writes the image to destPath. A grid image needs a temperature matrix of width x height values,
// both sizes 1..65535.
CALORIX_IMAGEANALYSIS_EXPORT int SaveAsInfraredImage(uint64_t handle, const char* jpegPath, const char* destPath);

// ---- Parameters -----------------------------------------------------------------------------
// Setters marked "refreshes" load the changed record into the thermometry engine.

// Overwrites the fixed-size blocks and replaces notes, visible picture, measure data and the three
// arrays where the given record has them (non-null pointer, positive count). The secondary block is
// not taken. Does not refresh.
CALORIX_IMAGEANALYSIS_EXPORT int SetInfraredImageParam(uint64_t handle, const calorix::InfraredImageParam* param);

CALORIX_IMAGEANALYSIS_EXPORT int GetImageAttributeParam(uint64_t handle, calorix::ImageAttributeParam* out);
CALORIX_IMAGEANALYSIS_EXPORT int SetImageAttributeParam(uint64_t handle, const calorix::ImageAttributeParam* in);
CALORIX_IMAGEANALYSIS_EXPORT int GetImagePaletteParam(uint64_t handle, calorix::ImagePaletteParam* out);
CALORIX_IMAGEANALYSIS_EXPORT int SetImagePaletteParam(uint64_t handle, const calorix::ImagePaletteParam* in);
CALORIX_IMAGEANALYSIS_EXPORT int GetImageMappingParam(uint64_t handle, calorix::ImageMappingParam* out);
// Refreshes.
CALORIX_IMAGEANALYSIS_EXPORT int SetImageMappingParam(uint64_t handle, const calorix::ImageMappingParam* in);
CALORIX_IMAGEANALYSIS_EXPORT int GetImageISOParam(uint64_t handle, calorix::ImageIsoParam* out);
// Refreshes.
CALORIX_IMAGEANALYSIS_EXPORT int SetImageISOParam(uint64_t handle, const calorix::ImageIsoParam* in);
CALORIX_IMAGEANALYSIS_EXPORT int GetImageGPSParam(uint64_t handle, calorix::ImageGpsParam* out);
CALORIX_IMAGEANALYSIS_EXPORT int SetImageGPSParam(uint64_t handle, const calorix::ImageGpsParam* in);
CALORIX_IMAGEANALYSIS_EXPORT int GetImageMeasureParam(uint64_t handle, calorix::ImageMeasureParam* out);
// Refreshes.
CALORIX_IMAGEANALYSIS_EXPORT int SetImageMeasureParam(uint64_t handle, const calorix::ImageMeasureParam* in);
// Refreshes.
CALORIX_IMAGEANALYSIS_EXPORT int SetImageSecondParam(uint64_t handle, const calorix::ImageSecondParam* in);
// Refreshes.
CALORIX_IMAGEANALYSIS_EXPORT int SetImageExtraParam(uint64_t handle, const calorix::ImageExtraParam* in);
// Replaces the raw frame, the curve and the temperature matrix, each only when its pointer is
// non-null and its count positive. Refreshes.
CALORIX_IMAGEANALYSIS_EXPORT int SetImageMeasureData(uint64_t handle, const calorix::ImageMeasureData* in);
CALORIX_IMAGEANALYSIS_EXPORT int SetImageFusionParam(uint64_t handle, const calorix::ImageFusionParam* in);
// Replaces text note, audio note and custom data, each only when given (non-null, positive length).
CALORIX_IMAGEANALYSIS_EXPORT int SetImageNoteParam(uint64_t handle, const calorix::ImageNoteParam* in);
// Takes header word, width and height; the picture only when given.
CALORIX_IMAGEANALYSIS_EXPORT int SetImageVisibleParam(uint64_t handle, const calorix::ImageVisibleParam* in);

// ---- Arrays and notes -------------------------------------------------------------------------

// A deep copy of the analysis objects (release with ReleaseImageAnalyserArray) and their count;
// null when outCount is null, the handle is bad or there are none.
CALORIX_IMAGEANALYSIS_EXPORT calorix::ImageAnalyserRecord* GetImageAnalyserArray(uint64_t handle, int* outCount);
// Replace the array with a deep copy; -1 for null records or a count below 1 (the old array stays).
CALORIX_IMAGEANALYSIS_EXPORT int SetImageAnalyserArray(uint64_t handle, const calorix::ImageAnalyserRecord* records,
                                                       int count);
CALORIX_IMAGEANALYSIS_EXPORT int SetImageDoodleArray(uint64_t handle, const calorix::ImageDoodleRecord* records,
                                                     int count);
CALORIX_IMAGEANALYSIS_EXPORT int SetImageVLMarkArray(uint64_t handle, const calorix::ImageVLMarkRecord* records,
                                                     int count);
// The image's own raw frame and its count; null when there is none.
CALORIX_IMAGEANALYSIS_EXPORT const int16_t* GetImageY16Data(uint64_t handle, int* outCount);
// A copy of the text note (not terminated; release with ReleaseImageBuffer) and its length.
CALORIX_IMAGEANALYSIS_EXPORT char* GetImageTextNote(uint64_t handle, int* outLength);
CALORIX_IMAGEANALYSIS_EXPORT int SetImageTextNote(uint64_t handle, const void* text, int length);
// The image's own audio note and its length; null when there is none.
CALORIX_IMAGEANALYSIS_EXPORT const uint8_t* GetImageAudioNote(uint64_t handle, int* outLength);

// Release what GetImageAnalyserArray (with its count) and GetImageTextNote returned; null is
// ignored.
CALORIX_IMAGEANALYSIS_EXPORT void ReleaseImageAnalyserArray(calorix::ImageAnalyserRecord* records, int count);
CALORIX_IMAGEANALYSIS_EXPORT void ReleaseImageBuffer(void* buffer);

// ---- Gray images and colours ------------------------------------------------------------------

// Maps the image to width x height gray values. manualRange 1 maps [*minTemp, *maxTemp]; any
// other value lets the engine choose the range and writes it to *maxTemp and *minTemp. -1 also
// when the engine cannot map (a grid image without a full temperature matrix).
CALORIX_IMAGEANALYSIS_EXPORT int GetImageGrayData(uint64_t handle, uint8_t* grayOut, float* maxTemp, float* minTemp,
                                                  int manualRange);
// Colours width x height gray values with palette paletteIndex of the image's device model. 0 also
// when nothing was written (an index outside the model's palette set, an empty image).
CALORIX_IMAGEANALYSIS_EXPORT int ConvertGrayToBGRA(uint64_t handle, uint32_t* bgraOut, const uint8_t* gray,
                                                   int paletteIndex);
// The same for any model and size without an image; -1 for null pointers or non-positive sizes.
// Colours are 0xAARRGGBB (bytes blue, green, red, alpha in memory).
CALORIX_IMAGEANALYSIS_EXPORT int ConvertGrayToBGRAStatic(uint32_t* bgraOut, const uint8_t* gray, int width, int height,
                                                         const char* model, int paletteIndex);

// ---- Temperatures (degrees Celsius) -------------------------------------------------------------
// The Advanced forms first store emissivity x100, distance x10, humidity and reflected temperature
// x10 (rounded half away from zero) in the image's measure block and reload the engine when any of
// them changed; the engine then gets the caller's values unchanged.

// An image of a kind other than grid whose raw frame holds fewer than width x height values (a file
// cut short, a frame that does not fit the block's size, or none at all) opens, and its gray picture
// shows what the frame holds, but it is not measured: every temperature function that reads the
// frame answers its failure value, kImageNoTemperature from those that answer a temperature (point
// and secondary alike) and -1 from the image functions. A refused Advanced call stores nothing.
// The WithY16 functions convert the caller's raw value and need no frame: they answer wherever the
// image's curve was read (kImageNoTemperature without one).

CALORIX_IMAGEANALYSIS_EXPORT float GetTemperatureWithY16(uint64_t handle, int y16);
CALORIX_IMAGEANALYSIS_EXPORT float GetAdvancedTemperatureWithY16(uint64_t handle, int y16, float emissivity,
                                                                 float distance, int humidity, float reflectedTemp);
CALORIX_IMAGEANALYSIS_EXPORT float GetPointTemperature(uint64_t handle, int x, int y);
CALORIX_IMAGEANALYSIS_EXPORT float GetAdvancedPointTemperature(uint64_t handle, int x, int y, float emissivity,
                                                               float distance, int humidity, float reflectedTemp);
// width x height temperatures into out: 0, or -1 with out untouched when the engine has none, the
// image is not measured, or the engine answers no value for any of its pixels (a grid image whose
// temperatures it was not given). A refused Advanced call stores nothing.
CALORIX_IMAGEANALYSIS_EXPORT int GetImageTemperature(uint64_t handle, float* out);
CALORIX_IMAGEANALYSIS_EXPORT int GetAdvancedImageTemperature(uint64_t handle, float* out, float emissivity,
                                                             float distance, int humidity, float reflectedTemp);
// A temperature measured with the image's parameters recomputed under the given ones (grid images;
// other kinds answer what the engine answers, 0.0, or kImageNoTemperature when not measured).
// Stores nothing.
CALORIX_IMAGEANALYSIS_EXPORT float GetSecondaryTemperature(uint64_t handle, float temperature, float emissivity,
                                                           float distance, int humidity, float reflectedTemp);

} // extern "C"

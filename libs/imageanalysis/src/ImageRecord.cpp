/*
 * Keeps the heap buffers of an image record in step with their counts while records are filled,
 * copied and emptied. The replace functions check the input, make a full copy, free the buffer the
 * record held, and then store the new pointer and count together. Records with nested arrays go
 * through a duplicate and release pair that handles both levels. copyRecordInto is built from the
 * replace functions, so a part missing in its source leaves the record's own buffer in place,
 * while releaseRecordBuffers empties the record.
 */
#include "ImageRecord.h"

#include <string>

namespace calorix::imageanalysis {

ImageAnalyserRecord* duplicateAnalysers(const ImageAnalyserRecord* records, int count)
{
    ImageAnalyserRecord* copy = duplicateArray(records, count);
    for (int i = 0; copy != nullptr && i < count; ++i) {
        // duplicateArray copied the records byte for byte, so until this line copy[i].points is
        // still the source's array. Without an array of its own, both lists would free the same
        // points.
        copy[i].points = duplicateArray(records[i].points, records[i].pointCount);
        // A null source or a count below 1 gives a null array, and the count then becomes 0, so a
        // loop over pointCount does not touch it.
        copy[i].pointCount = copy[i].points != nullptr ? records[i].pointCount : 0;
    }
    return copy;
}

ImageDoodleRecord* duplicateDoodles(const ImageDoodleRecord* records, int count)
{
    ImageDoodleRecord* copy = duplicateArray(records, count);
    for (int i = 0; copy != nullptr && i < count; ++i) {
        copy[i].points = duplicateArray(records[i].points, records[i].pointCount);
        copy[i].pointCount = copy[i].points != nullptr ? records[i].pointCount : 0;
    }
    return copy;
}

ImageVLMarkRecord* duplicateMarks(const ImageVLMarkRecord* records, int count)
{
    ImageVLMarkRecord* copy = duplicateArray(records, count);
    for (int i = 0; copy != nullptr && i < count; ++i) {
        // Marks own a data array instead of points; it is swapped for a fresh copy for the same
        // reason.
        copy[i].data = duplicateArray(records[i].data, records[i].dataLength);
        copy[i].dataLength = copy[i].data != nullptr ? records[i].dataLength : 0;
    }
    return copy;
}

// count must be the one the list was made with: a smaller one leaks the remaining point arrays, a
// larger one reads past the end. The point arrays go first because their pointers live in the list
// itself. A null list is allowed.
void releaseAnalysers(ImageAnalyserRecord* records, int count)
{
    for (int i = 0; records != nullptr && i < count; ++i)
        delete[] records[i].points;
    delete[] records;
}

void releaseDoodles(ImageDoodleRecord* records, int count)
{
    for (int i = 0; records != nullptr && i < count; ++i)
        delete[] records[i].points;
    delete[] records;
}

void releaseMarks(ImageVLMarkRecord* records, int count)
{
    for (int i = 0; records != nullptr && i < count; ++i)
        delete[] records[i].data;
    delete[] records;
}

namespace {

const uint8_t* bytesOf(const void* source)
{
    return static_cast<const uint8_t*>(source);
}

} // namespace

bool replaceTextNote(InfraredImageParam& record, const void* text, int length)
{
    if (text == nullptr || length < 1)
        return false;
    // Copied before the old text is freed, so text may point into the record's own note, and an
    // allocation that throws leaves the record unchanged. Exactly length bytes are taken, with no
    // terminator added.
    char* copy = duplicateArray(static_cast<const char*>(text), length);
    delete[] record.note.text;
    record.note.text = copy;
    record.note.textLength = length;
    return true;
}

bool replaceAudioNote(InfraredImageParam& record, const void* audio, int length)
{
    if (audio == nullptr || length < 1)
        return false;
    uint8_t* copy = duplicateArray(bytesOf(audio), length);
    delete[] record.note.audio;
    record.note.audio = copy;
    record.note.audioLength = length;
    return true;
}

bool replaceCustomData(InfraredImageParam& record, const void* custom, int length)
{
    if (custom == nullptr || length < 1)
        return false;
    uint8_t* copy = duplicateArray(bytesOf(custom), length);
    delete[] record.note.custom;
    record.note.custom = copy;
    record.note.customLength = length;
    return true;
}

bool replaceVisiblePicture(InfraredImageParam& record, const void* picture, int length)
{
    if (picture == nullptr || length < 1)
        return false;
    uint8_t* copy = duplicateArray(bytesOf(picture), length);
    delete[] record.visible.picture;
    record.visible.picture = copy;
    record.visible.length = length;
    return true;
}

bool replaceY16(InfraredImageParam& record, const void* values, int count)
{
    if (values == nullptr || count < 1)
        return false;
    // count is in values, not bytes: 3 values read 6 bytes.
    int16_t* copy = arrayFromBytes<int16_t>(values, count);
    delete[] record.measureData.y16;
    record.measureData.y16 = copy;
    record.measureData.y16Count = count;
    return true;
}

bool replaceCurve(InfraredImageParam& record, const void* values, int count)
{
    if (values == nullptr || count < 1)
        return false;
    int16_t* copy = arrayFromBytes<int16_t>(values, count);
    delete[] record.measureData.curve;
    record.measureData.curve = copy;
    record.measureData.curveCount = count;
    return true;
}

bool replaceTemperatures(InfraredImageParam& record, const void* values, int count)
{
    if (values == nullptr || count < 1)
        return false;
    float* copy = arrayFromBytes<float>(values, count);
    delete[] record.measureData.temperatures;
    record.measureData.temperatures = copy;
    record.measureData.temperatureCount = count;
    return true;
}

bool replaceAnalysers(InfraredImageParam& record, const ImageAnalyserRecord* records, int count)
{
    if (records == nullptr || count < 1)
        return false;
    // The deep copy is complete before the old list goes, so records may be the record's own
    // array. The release needs the old analyserCount, so the count is overwritten only afterwards.
    ImageAnalyserRecord* copy = duplicateAnalysers(records, count);
    releaseAnalysers(record.analysers, record.analyserCount);
    record.analysers = copy;
    record.analyserCount = count;
    return true;
}

bool replaceDoodles(InfraredImageParam& record, const ImageDoodleRecord* records, int count)
{
    if (records == nullptr || count < 1)
        return false;
    ImageDoodleRecord* copy = duplicateDoodles(records, count);
    releaseDoodles(record.doodles, record.doodleCount);
    record.doodles = copy;
    record.doodleCount = count;
    return true;
}

bool replaceMarks(InfraredImageParam& record, const ImageVLMarkRecord* records, int count)
{
    if (records == nullptr || count < 1)
        return false;
    ImageVLMarkRecord* copy = duplicateMarks(records, count);
    releaseMarks(record.visibleMarks, record.visibleMarkCount);
    record.visibleMarks = copy;
    record.visibleMarkCount = count;
    return true;
}

void releaseRecordBuffers(InfraredImageParam& record)
{
    delete[] record.note.text;
    delete[] record.note.audio;
    delete[] record.note.custom;
    // Resets pointers and lengths together, so a second call finds nulls and frees nothing twice.
    record.note = ImageNoteParam{};
    delete[] record.visible.picture;
    record.visible.picture = nullptr;
    // Only the picture and its length are cleared here; headerWord, width and height keep their
    // values.
    record.visible.length = 0;
    delete[] record.measureData.y16;
    delete[] record.measureData.curve;
    delete[] record.measureData.temperatures;
    record.measureData = ImageMeasureData{};
    releaseAnalysers(record.analysers, record.analyserCount);
    record.analysers = nullptr;
    record.analyserCount = 0;
    releaseDoodles(record.doodles, record.doodleCount);
    record.doodles = nullptr;
    record.doodleCount = 0;
    releaseMarks(record.visibleMarks, record.visibleMarkCount);
    record.visibleMarks = nullptr;
    record.visibleMarkCount = 0;
}

void copyRecordInto(InfraredImageParam& record, const InfraredImageParam& source)
{
    record.attribute = source.attribute;
    record.palette = source.palette;
    record.mapping = source.mapping;
    record.fusion = source.fusion;
    record.iso = source.iso;
    record.gps = source.gps;
    record.measure = source.measure;
    record.extra = source.extra;
    // A false result only means that the source has nothing for that buffer, so it is ignored and
    // the record keeps what it had.
    replaceTextNote(record, source.note.text, source.note.textLength);
    replaceAudioNote(record, source.note.audio, source.note.audioLength);
    replaceCustomData(record, source.note.custom, source.note.customLength);
    record.visible.headerWord = source.visible.headerWord;
    record.visible.width = source.visible.width;
    record.visible.height = source.visible.height;
    replaceVisiblePicture(record, source.visible.picture, source.visible.length);
    replaceY16(record, source.measureData.y16, source.measureData.y16Count);
    replaceCurve(record, source.measureData.curve, source.measureData.curveCount);
    replaceTemperatures(record, source.measureData.temperatures, source.measureData.temperatureCount);
    replaceAnalysers(record, source.analysers, source.analyserCount);
    replaceDoodles(record, source.doodles, source.doodleCount);
    replaceMarks(record, source.visibleMarks, source.visibleMarkCount);
}

std::string fieldText(const char* field, size_t size)
{
    // A field filled to the last byte has no NUL; memchr then gives null and the whole size is
    // taken. With size 4, the bytes A B 0 0 give "AB" and A B C D give "ABCD".
    const auto* end = static_cast<const char*>(std::memchr(field, 0, size));
    return std::string(field, end != nullptr ? static_cast<size_t>(end - field) : size);
}

void setFieldText(char* field, size_t size, const std::string& text)
{
    // Zeroing first clears the tail of a longer earlier text. A text of size bytes or more fills
    // the field without a terminator, which fieldText can read back: with size 4, "ABCDE" is
    // stored as "ABCD".
    std::memset(field, 0, size);
    std::memcpy(field, text.data(), std::min(size, text.size()));
}

} // namespace calorix::imageanalysis

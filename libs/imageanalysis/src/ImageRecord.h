#pragma once

// Ownership of the buffers an InfraredImageParam points to: every buffer is a new[] array of
// exactly its count, owned by the record, replaced and released only through these functions.
// Packed members are never bound by reference: each helper takes and gives pointers by value.

#include "calorix/common/InfraredParams.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace calorix::imageanalysis {

// A new array of count elements copied from bytes that need not be aligned for T (file payloads);
// null for a count below 1 or no bytes.
template <typename T> T* arrayFromBytes(const void* bytes, int64_t count)
{
    if (bytes == nullptr || count < 1)
        return nullptr;
    T* copy = new T[static_cast<size_t>(count)];
    std::memcpy(static_cast<void*>(copy), bytes, static_cast<size_t>(count) * sizeof(T));
    return copy;
}

// The same from an array of T. Plain records only: nested buffers are copied by the typed helpers
// below.
template <typename T> T* duplicateArray(const T* source, int64_t count)
{
    return arrayFromBytes<T>(source, count);
}

// Deep copies, the point arrays and mark data included.
ImageAnalyserRecord* duplicateAnalysers(const ImageAnalyserRecord* records, int count);
ImageDoodleRecord* duplicateDoodles(const ImageDoodleRecord* records, int count);
ImageVLMarkRecord* duplicateMarks(const ImageVLMarkRecord* records, int count);
void releaseAnalysers(ImageAnalyserRecord* records, int count);
void releaseDoodles(ImageDoodleRecord* records, int count);
void releaseMarks(ImageVLMarkRecord* records, int count);

// Each replaces one buffer of the record with a copy of the given one (count or length included);
// a null source or a count below 1 leaves the record's buffer as it is and returns false.
bool replaceTextNote(InfraredImageParam& record, const void* text, int length);
bool replaceAudioNote(InfraredImageParam& record, const void* audio, int length);
bool replaceCustomData(InfraredImageParam& record, const void* custom, int length);
bool replaceVisiblePicture(InfraredImageParam& record, const void* picture, int length);
// The measure data from count values (int16, int16, float) at any alignment.
bool replaceY16(InfraredImageParam& record, const void* values, int count);
bool replaceCurve(InfraredImageParam& record, const void* values, int count);
bool replaceTemperatures(InfraredImageParam& record, const void* values, int count);
bool replaceAnalysers(InfraredImageParam& record, const ImageAnalyserRecord* records, int count);
bool replaceDoodles(InfraredImageParam& record, const ImageDoodleRecord* records, int count);
bool replaceMarks(InfraredImageParam& record, const ImageVLMarkRecord* records, int count);

// Points each record (analysis object or doodle) at its point array and count, none for an empty
// one, so that the list can be handed to a replace function, which copies both levels.
template <typename Record> void attachPoints(std::vector<Record>& records, std::vector<std::vector<ImagePoint>>& points)
{
    for (size_t i = 0; i < records.size(); ++i) {
        records[i].points = points[i].empty() ? nullptr : points[i].data();
        records[i].pointCount = static_cast<int32_t>(points[i].size());
    }
}

// Frees every buffer and array and zeroes their counts; the fixed-size blocks stay.
void releaseRecordBuffers(InfraredImageParam& record);

// SetInfraredImageParam: fixed-size blocks overwritten (the secondary block excepted), buffers and
// arrays replaced where the source has them.
void copyRecordInto(InfraredImageParam& record, const InfraredImageParam& source);

// Text of a fixed field up to its first NUL.
std::string fieldText(const char* field, size_t size);
void setFieldText(char* field, size_t size, const std::string& text);

} // namespace calorix::imageanalysis

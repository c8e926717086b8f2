/*
 * Turns raw Y16 values into temperatures or gray pictures, once for the frames of a record and
 * once for live frames. Each context owns the block and curve and binds them to its family object
 * again after changing them, while the Y16 values are handed over only at measuring time, as a
 * MeasuredFrame view. A record frame is read between beginFrame and endFrame and then refreshed by
 * the caller; a live frame is copied, bound and refreshed in one call.
 */
#include "FrameContexts.h"

#include "MeasureFamilyFactory.h"

#include "calorix/fileanalysis/ParamBlock.h"
#include "calorix/thermo/NumericGuards.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace calorix::fileanalysis {

namespace frame_contexts {

// The view borrows the storage of y16, so it holds only until that vector is next changed; the
// contexts build a new one for each call. Without a block the curve counts as empty.
MeasuredFrame frameOf(const thermo::MeasureParamBlock* block, const std::vector<int16_t>& y16,
                      const std::vector<int16_t>& curve, int32_t width, int32_t height)
{
    MeasuredFrame frame;
    frame.y16 = y16.data();
    frame.y16Count = static_cast<int64_t>(y16.size());
    frame.curveCount = block != nullptr ? static_cast<int64_t>(curve.size()) : 0;
    frame.width = width;
    frame.height = height;
    return frame;
}

// Both mapToGray methods dereference their block after this test alone. That holds because a
// context without a block builds its frame with width 0, which is refused here.
bool canMap(const MeasuredFrame& frame, uint8_t* out, float* maxTemp, float* minTemp)
{
    return out != nullptr && maxTemp != nullptr && minTemp != nullptr && frame.width >= 1 && frame.height >= 1 &&
           frame.isComplete();
}

} // namespace frame_contexts

// ---- RecordFrameContext -----------------------------------------------------------------------

RecordFrameContext::RecordFrameContext() : m_mappingWorkArea(std::make_unique<thermo::MappingWorkArea>()) {}

void RecordFrameContext::setHeader(const std::string& model, int32_t width, int32_t height)
{
    m_headerWidth = width;
    m_headerHeight = height;
    // The size above has been taken over by now, so a second header with another model and 640 x
    // 480 changes the size but leaves both model and family as they were.
    if (m_family != nullptr)
        return; // a later header does not change the family
    m_model = model;
    m_family = createMeasureFamily(model.c_str());
    followParts();
}

void RecordFrameContext::readBlock(const uint8_t* payload, uint64_t length)
{
    // This block lives on across frames, so words that a shorter stored block does not carry keep
    // their earlier values.
    if (!m_block)
        m_block = std::make_unique<thermo::MeasureParamBlock>(frameBlockForReading());
    decodeFrameBlock(payload, length, m_model, *m_block);
    // The first block of a frame starts from a fresh one; a second block in the same frame is
    // decoded over the first. Both decodes use m_model, so the header has to be set before.
    if (!m_frameHasBlock)
        m_frameOwnBlock = frameBlockForReading();
    decodeFrameBlock(payload, length, m_model, m_frameOwnBlock);
    m_frameHasBlock = true;
    followParts();
}

std::vector<uint8_t> RecordFrameContext::writeBlock() const
{
    return m_block ? encodeFrameBlock(*m_block, m_model) : std::vector<uint8_t>();
}

void RecordFrameContext::setBlock(const thermo::MeasureParamBlock& block)
{
    if (!m_block)
        m_block = std::make_unique<thermo::MeasureParamBlock>();
    *m_block = block;
    // The frame's own block is not touched here, so a block set this way has no say in the size
    // check of endFrame.
    followParts();
}

void RecordFrameContext::setCurve(const int16_t* values, int count)
{
    // A negative count is taken as 0 and empties the curve, since an end before the start would be
    // an invalid range.
    m_curve.assign(values, values + (count > 0 ? count : 0));
    // Assigning can move the vector's storage, so the family must be given the new address and
    // count.
    followParts();
}

void RecordFrameContext::setY16(const int16_t* values, int count)
{
    // No rebinding is needed, because the family gets these values through the frame view of each
    // measuring call.
    m_y16.assign(values, values + (count > 0 ? count : 0));
}

void RecordFrameContext::readCurve(const uint8_t* payload, uint64_t length)
{
    acceptStoredValues(m_curve, payload, length);
    followParts();
}

void RecordFrameContext::beginFrame()
{
    // Only the Y16 values and the block flag are reset; the block, the curve and the analysis
    // objects of the frame before stay until they are replaced.
    m_y16.clear();
    m_frameHasBlock = false;
}

void RecordFrameContext::readY16(const uint8_t* payload, uint64_t length)
{
    m_y16.clear();
    // An odd last byte is dropped: 9 bytes give 4 values.
    const uint64_t count = length / 2;
    // Counts are passed on as 32-bit numbers elsewhere, so a larger payload leaves the frame
    // without values.
    if (count > static_cast<uint64_t>(std::numeric_limits<int32_t>::max()))
        return;
    m_y16.resize(static_cast<size_t>(count));
    // Copying bytes avoids any demand on the payload's alignment, and the test keeps a null
    // payload of length 0 away from memcpy.
    if (count > 0)
        std::memcpy(m_y16.data(), payload, static_cast<size_t>(count) * 2);
}

void RecordFrameContext::endFrame()
{
    // Values that do not fit the frame are no frame's values: the frame is left without values.
    // Only the header and the frame's own block say what fits, never a frame read before.
    const int64_t headerCells = MeasuredFrame{nullptr, 0, 0, m_headerWidth, m_headerHeight}.cellCount();
    const int64_t blockCells = m_frameHasBlock ? MeasuredFrame{nullptr, 0, 0, m_frameOwnBlock.words[BlockWord::Width],
                                                               m_frameOwnBlock.words[BlockWord::Height]}
                                                     .cellCount()
                                               : 0;
    const auto count = static_cast<int64_t>(m_y16.size());
    // Matching either size is enough. With a header of 256 x 192 (49152) and an own block of 160 x
    // 120 (19200), both of these counts stay and 30000 values are cleared.
    if ((headerCells > 0 || blockCells > 0) && count != headerCells && count != blockCells)
        m_y16.clear();
}

bool RecordFrameContext::readAnalysers(const uint8_t* payload, uint64_t length)
{
    if (payload == nullptr || length < 1) {
        m_analysers.clear();
        return false;
    }
    m_analysers.decode(payload, length);
    return true;
}

void RecordFrameContext::refresh()
{
    // followParts only binds, and nothing else in this class calls refreshParams, so the caller
    // decides when all parts of a frame are in place.
    if (m_family != nullptr)
        m_family->refreshParams();
}

void RecordFrameContext::followParts()
{
    if (m_family == nullptr)
        return;
    // The block may still be null and the curve empty, as the header usually makes the family
    // first. The measuring methods therefore check for a block before they use the family.
    m_family->bindParams(m_block.get());
    m_family->bindCurve(m_curve.data(), static_cast<int32_t>(m_curve.size()));
}

MeasuredFrame RecordFrameContext::headerFrame() const
{
    return frame_contexts::frameOf(m_block.get(), m_y16, m_curve, m_headerWidth, m_headerHeight);
}

MeasuredFrame RecordFrameContext::blockFrame() const
{
    return frame_contexts::frameOf(m_block.get(), m_y16, m_curve, m_block ? m_block->words[BlockWord::Width] : 0,
                                   m_block ? m_block->words[BlockWord::Height] : 0);
}

float RecordFrameContext::rawTemperature(int16_t raw, float emissivity, float distance, int humidity, float reflected)
{
    // The curve is tested here because this path builds no frame view that could report it
    // missing.
    if (m_family == nullptr || m_block == nullptr || m_curve.empty())
        return kNotMeasurable;
    const thermo::ConversionParams params = substitutedParams(*m_block, emissivity, distance, humidity, reflected);
    return m_family->y16ToTemperature(raw, params.emissivity, params.distance, params.humidity, params.reflectedTemp);
}

float RecordFrameContext::pointTemperature(int column, int row, float emissivity, float distance, int humidity,
                                           float reflected)
{
    if (m_family == nullptr || m_block == nullptr)
        return kNotMeasurable;
    return measurePoint(*m_family, headerFrame(), column, row,
                        substitutedParams(*m_block, emissivity, distance, humidity, reflected));
}

int RecordFrameContext::frameTemperatures(float* out, float emissivity, float distance, int humidity, float reflected)
{
    if (m_block == nullptr || out == nullptr || m_family == nullptr)
        return FileResultFailed;
    const MeasuredFrame frame = blockFrame();
    const MeasuredFrame points = headerFrame();
    // A matrix of nothing but the no-value answer would pass for a measurement: refuse it instead.
    if (!frame.isComplete() || !points.isComplete())
        return FileResultFailed;
    if (frame.width == points.width && frame.height == points.height) {
        // With equal sizes the parameters are worked out once and the whole frame is converted in
        // one pass.
        measureFrame(*m_family, frame, substitutedParams(*m_block, emissivity, distance, humidity, reflected), out);
        return FileResultOk;
    }
    // Cells walk the block's size while points lie within the header's.
    for (int32_t row = 0; row < frame.height; ++row) {
        // The caller's buffer is sized by the block: a 160 x 120 block writes 19200 values, row by
        // row, whatever the header says.
        for (int32_t column = 0; column < frame.width; ++column)
            *out++ = pointTemperature(column, row, emissivity, distance, humidity, reflected);
    }
    return FileResultOk;
}

int RecordFrameContext::mapToGray(uint8_t* out, float* maxTemp, float* minTemp, bool autoRange)
{
    const MeasuredFrame frame = blockFrame();
    if (m_family == nullptr || !frame_contexts::canMap(frame, out, maxTemp, minTemp))
        return FileResultFailed;
    // The mapping curve is chosen by the model of the first header, the same one the family was
    // made for.
    mapFrameToGray(*m_family, *m_block, frame, mappingCurveFor(m_model, MappingRule::RecordFrame), out, maxTemp,
                   minTemp, autoRange, *m_mappingWorkArea);
    return FileResultOk;
}

// ---- RealTimeMeasureContext -------------------------------------------------------------------

RealTimeMeasureContext::RealTimeMeasureContext() : m_mappingWorkArea(std::make_unique<thermo::MappingWorkArea>()) {}

int RealTimeMeasureContext::startMeasuring(const char* model, const int16_t* y16, int y16Count, const int16_t* curve,
                                           int curveCount, const thermo::MeasureParamBlock* params)
{
    // Tested before anything is copied, so a second start leaves the running measurement as it
    // was.
    if (m_family != nullptr)
        return -2;
    // stopMeasuring releases the work area that the constructor made, so a restart needs a new
    // one.
    if (!m_mappingWorkArea)
        m_mappingWorkArea = std::make_unique<thermo::MappingWorkArea>();
    m_family = createMeasureFamily(model);
    // If this refuses the input, the family is already in place: the caller goes on with
    // refreshMeasuring, since another start would answer -2 until stopMeasuring is called.
    return refreshMeasuring(y16, y16Count, curve, curveCount, params);
}

int RealTimeMeasureContext::refreshMeasuring(const int16_t* y16, int y16Count, const int16_t* curve, int curveCount,
                                             const thermo::MeasureParamBlock* params)
{
    // Everything is tested before the first copy, so a refused refresh keeps the previous frame,
    // curve and block. A null curve is accepted only with a count of 0 or less.
    if (m_family == nullptr || y16Count <= 0 || y16 == nullptr || params == nullptr ||
        (curve == nullptr && curveCount > 0))
        return FileResultFailed;
    if (!m_block)
        m_block = std::make_unique<thermo::MeasureParamBlock>(thermo::MeasureParamBlock::withDefaults());
    *m_block = *params;
    m_y16.assign(y16, y16 + y16Count);
    if (curveCount > 0)
        m_curve.assign(curve, curve + curveCount);
    m_family->bindParams(m_block.get());
    m_family->bindCurve(m_curve.data(), static_cast<int32_t>(m_curve.size()));
    // Comes last because the derived values have to follow from the block and curve just bound.
    m_family->refreshParams();
    return FileResultOk;
}

bool RealTimeMeasureContext::stopMeasuring()
{
    // Must be read before the reset, as isMeasuring looks at the family. The family then goes
    // before the block and curve it was bound to.
    const bool wasMeasuring = isMeasuring();
    m_family.reset();
    m_mappingWorkArea.reset();
    m_block.reset();
    m_y16 = {};
    m_curve = {};
    return wasMeasuring;
}

MeasuredFrame RealTimeMeasureContext::frame() const
{
    // A live frame has no header, so the block's width and height are its only size, for points as
    // well as for whole frames.
    return frame_contexts::frameOf(m_block.get(), m_y16, m_curve, m_block ? m_block->words[BlockWord::Width] : 0,
                                   m_block ? m_block->words[BlockWord::Height] : 0);
}

float RealTimeMeasureContext::rawTemperature(uint16_t raw, float emissivity, float distance, int humidity,
                                             float reflected)
{
    if (m_family == nullptr || m_block == nullptr || m_curve.empty())
        return kNotMeasurable;
    const thermo::ConversionParams params = substitutedParams(*m_block, emissivity, distance, humidity, reflected);
    // The cast keeps the 16 bits and changes only how they are read: 65535 goes in as -1.
    return m_family->y16ToTemperature(static_cast<int16_t>(raw), params.emissivity, params.distance, params.humidity,
                                      params.reflectedTemp);
}

float RealTimeMeasureContext::pointTemperature(int column, int row, float emissivity, float distance, int humidity,
                                               float reflected)
{
    if (m_family == nullptr || m_block == nullptr)
        return kNotMeasurable;
    return measurePoint(*m_family, frame(), column, row,
                        substitutedParams(*m_block, emissivity, distance, humidity, reflected));
}

float RealTimeMeasureContext::pointTemperature(int column, int row)
{
    if (m_family == nullptr || m_block == nullptr)
        return kNotMeasurable;
    // Empty when the cell has no raw value that can be measured, which must not reach the
    // conversion.
    const std::optional<int16_t> raw = measurableRaw(frame(), column, row);
    if (!raw)
        return kNotMeasurable;
    // These placeholder arguments stand for "not given", so the block's stored values are used
    // throughout.
    const thermo::ConversionParams params = substitutedParams(*m_block, -1.0f, -1.0f, -1, kNotMeasurable);
    return m_family->y16ToCurveTemperature(*raw, params.emissivity, params.distance, params.humidity,
                                           params.reflectedTemp);
}

int RealTimeMeasureContext::frameTemperatures(float* out, float emissivity, float distance, int humidity,
                                              float reflected)
{
    if (m_family == nullptr || m_block == nullptr || out == nullptr)
        return FileResultFailed;
    measureFrame(*m_family, frame(), substitutedParams(*m_block, emissivity, distance, humidity, reflected), out);
    return FileResultOk;
}

int16_t RealTimeMeasureContext::rawValue(float temperature, CurveEnd end, float emissivity, float distance,
                                         int humidity, float reflected)
{
    if (m_family == nullptr || m_block == nullptr)
        return thermo::kInvalidRaw;
    // The same substitution as in rawTemperature, so equal arguments describe equal conditions in
    // both directions. No Y16 frame is needed here.
    const thermo::ConversionParams params = substitutedParams(*m_block, emissivity, distance, humidity, reflected);
    if (end == CurveEnd::Low)
        return m_family->temperatureToY16Low(temperature, params.emissivity, params.distance, params.humidity,
                                             params.reflectedTemp);
    return m_family->temperatureToY16High(temperature, params.emissivity, params.distance, params.humidity,
                                          params.reflectedTemp);
}

int RealTimeMeasureContext::mapToGray(uint8_t* out, float* maxTemp, float* minTemp, bool autoRange)
{
    const MeasuredFrame measured = frame();
    if (m_family == nullptr || !frame_contexts::canMap(measured, out, maxTemp, minTemp))
        return FileResultFailed;
    // startMeasuring does not keep the model text, so the mapping curve follows from the RealTime
    // rule instead.
    mapFrameToGray(*m_family, *m_block, measured, mappingCurveFor({}, MappingRule::RealTime), out, maxTemp, minTemp,
                   autoRange, *m_mappingWorkArea);
    return FileResultOk;
}

} // namespace calorix::fileanalysis

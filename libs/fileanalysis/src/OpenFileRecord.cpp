/*
 * Holds the parts of one open picture file in memory and measures on them. Stored runs are taken
 * in through readBlock() and acceptRun(), or set by the caller, and segmentPayloads() turns the
 * parts back into bytes. The measure context works on the record's own block, curve and raw
 * values, and its family is bound to the block and curve by pointer. Each change to either must
 * therefore be followed by followRecord(), and measuring has to stop before they are dropped.
 */
#include "OpenFileRecord.h"

#include "MeasureFamilyFactory.h"
#include "MeasureSupport.h"

#include "calorix/common/ByteReader.h"
#include "calorix/fileanalysis/JpegLayout.h"

#include <cstring>

namespace calorix::fileanalysis {

namespace open_file_record {

std::vector<uint8_t> bytesOf(const std::vector<int16_t>& values)
{
    std::vector<uint8_t> bytes(values.size() * 2);
    if (!values.empty())
        std::memcpy(bytes.data(), values.data(), bytes.size()); // little-endian, as stored
    return bytes;
}

MeasuredFrame frameOf(const OpenFileRecord& record)
{
    MeasuredFrame frame;
    // Borrowed, not copied: the frame is good only until the raw values next change, so callers
    // build a new one for each call.
    frame.y16 = record.y16().data();
    frame.y16Count = static_cast<int64_t>(record.y16().size());
    frame.curveCount = static_cast<int64_t>(record.curve().size());
    // Without a block the size stays 0 x 0. Such a frame has no cells and still counts as complete
    // once there is a curve, which is why mapToGray() tests the sides separately.
    if (const ParamBlock* block = record.block()) {
        frame.width = block->word(BlockWord::Width);
        frame.height = block->word(BlockWord::Height);
    }
    return frame;
}

} // namespace open_file_record

bool FileMeasureContext::startMeasuring()
{
    const ParamBlock* block = m_record.block();
    // Tested before anything is stopped, so a refused start leaves a running measurement
    // untouched.
    if (block == nullptr || m_record.curve().empty() || m_record.y16().empty())
        return false;
    stopMeasuring();
    // Both objects are made as locals first. If the second allocation throws, neither member has
    // been set and the context is simply not measuring.
    auto family = createMeasureFamily(block->model().c_str());
    auto mappingWorkArea = std::make_unique<thermo::MappingWorkArea>();
    m_family = std::move(family);
    m_mappingWorkArea = std::move(mappingWorkArea);
    // The new family is bound to nothing yet. This needs m_family in place, and has to come before
    // refreshParams(), which works on the bound block.
    followRecord();
    m_family->refreshParams();
    return true;
}

bool FileMeasureContext::stopMeasuring()
{
    // Read before the resets, which would make the answer false each time.
    const bool wasMeasuring = isMeasuring();
    m_family.reset();
    m_mappingWorkArea.reset();
    return wasMeasuring;
}

// Gives the family the current addresses of block and curve, as assigning or resizing the curve
// can move its values. The family object itself is kept even if a new block names another model;
// only startMeasuring() picks one.
void FileMeasureContext::followRecord()
{
    if (!isMeasuring())
        return;
    ParamBlock* block = m_record.block();
    m_family->bindParams(block != nullptr ? &block->measure : nullptr);
    const std::vector<int16_t>& curve = m_record.curve();
    m_family->bindCurve(curve.data(), static_cast<int32_t>(curve.size()));
}

float FileMeasureContext::valueTemperature(int16_t raw, float emissivity, float distance, int humidity, float reflected)
{
    // The caller's value needs the curve and parameters only, not the frame's values.
    if (!isMeasuring() || m_record.curve().empty())
        return kNotMeasurable;
    // The block can be used without a null test: startMeasuring() refuses to run without one, and
    // clear(), which drops it, stops measuring first.
    const thermo::ConversionParams params =
        substitutedParams(m_record.block()->measure, emissivity, distance, humidity, reflected);
    return m_family->y16ToTemperature(raw, params.emissivity, params.distance, params.humidity, params.reflectedTemp);
}

float FileMeasureContext::pointTemperature(int column, int row, float emissivity, float distance, int humidity,
                                           float reflected)
{
    if (!isMeasuring())
        return kNotMeasurable;
    return measurePoint(*m_family, open_file_record::frameOf(m_record), column, row,
                        substitutedParams(m_record.block()->measure, emissivity, distance, humidity, reflected));
}

int FileMeasureContext::frameTemperatures(float* out, float emissivity, float distance, int humidity, float reflected)
{
    if (!isMeasuring())
        return FileResultNotApplicable;
    // A matrix of nothing but the no-value answer would pass for a measurement: refuse it instead.
    const MeasuredFrame frame = open_file_record::frameOf(m_record);
    if (!frame.isComplete())
        return FileResultFailed;
    measureFrame(*m_family, frame,
                 substitutedParams(m_record.block()->measure, emissivity, distance, humidity, reflected), out);
    return FileResultOk;
}

int FileMeasureContext::mapToGray(uint8_t* out, float* maxTemp, float* minTemp, bool autoRange)
{
    const MeasuredFrame frame = open_file_record::frameOf(m_record);
    // The range pointers are required even with autoRange, because the chosen range is written
    // back through them.
    if (!isMeasuring() || out == nullptr || maxTemp == nullptr || minTemp == nullptr || frame.width < 1 ||
        frame.height < 1 || !frame.isComplete())
        return FileResultFailed;
    const ParamBlock& block = *m_record.block();
    // The curve is chosen from the block's present model at each call, unlike the family, which
    // was fixed at the start.
    mapFrameToGray(*m_family, block.measure, frame, mappingCurveFor(block.model(), MappingRule::StillFile), out,
                   maxTemp, minTemp, autoRange, *m_mappingWorkArea);
    return FileResultOk;
}

void OpenFileRecord::clear()
{
    // Has to come first: the family is bound to the block and curve that the next lines drop.
    m_measure.stopMeasuring();
    m_block.reset();
    m_keptBlockForm.reset();
    m_y16.clear();
    m_curve.clear();
    m_audio.clear();
    m_marks.clear();
    m_analysers.clear();
    m_doodles.clear();
    m_custom.clear();
}

void OpenFileRecord::readBlock(const uint8_t* payload, uint64_t length)
{
    if (!m_block)
        m_block = std::make_unique<ParamBlock>(ParamBlock::forReading());
    // The form found while decoding is kept so that writeBlock() can encode the block in it again.
    m_keptBlockForm = decodePictureBlock(payload, length, *m_block);
    m_measure.followRecord();
}

std::vector<uint8_t> OpenFileRecord::writeBlock() const
{
    return m_block ? encodePictureBlock(*m_block, m_keptBlockForm) : std::vector<uint8_t>();
}

void OpenFileRecord::installBlock(const ParamBlock& given, BlockSource source)
{
    // A block already held is overlaid in place, under the rules for the given source; only the
    // first one is copied whole.
    if (m_block)
        overlayBlock(given, source, *m_block);
    else
        m_block = std::make_unique<ParamBlock>(given);
    m_measure.followRecord();
}

void OpenFileRecord::setCurve(const int16_t* values, int count)
{
    // A count of zero or less empties the curve, and values is then not read.
    m_curve.assign(values, values + (count > 0 ? count : 0));
    m_measure.followRecord();
}

void OpenFileRecord::setY16(const int16_t* values, int count)
{
    // Needs no followRecord(), since the family is not bound to the raw values; frameOf() fetches
    // them afresh for each measurement.
    m_y16.assign(values, values + (count > 0 ? count : 0));
}

void OpenFileRecord::acceptRun(uint16_t marker, const uint8_t* payload, uint64_t length)
{
    // A parameter run is not handled here but goes through readBlock(). Markers without a case are
    // ignored.
    switch (marker) {
    case JpegMarker::Curve:
        acceptStoredValues(m_curve, payload, length);
        m_measure.followRecord();
        break;
    case JpegMarker::Y16:
        acceptStoredValues(m_y16, payload, length);
        break;
    case JpegMarker::VisibleMarks:
        m_marks.decode(payload, length);
        break;
    case JpegMarker::Audio:
        // Audio, like the custom bytes below, is replaced whole by each further run, whereas curve
        // and raw values accept only a run of the count they already hold.
        m_audio.assign(payload, payload + length);
        break;
    case JpegMarker::Analysers:
        m_analysers.decode(payload, length);
        break;
    case JpegMarker::Doodles:
        m_doodles.decode(payload, length);
        break;
    case JpegMarker::Custom:
        m_custom.assign(payload, payload + length);
        break;
    default:
        break;
    }
}

std::vector<std::pair<uint16_t, std::vector<uint8_t>>> OpenFileRecord::segmentPayloads() const
{
    std::vector<std::pair<uint16_t, std::vector<uint8_t>>> payloads;
    // The list has the same eight entries in the same order whatever the record holds. A missing
    // block, curve or sound gives an empty payload, not a missing entry, so the caller has to deal
    // with empty ones.
    payloads.emplace_back(JpegMarker::Parameters, writeBlock());
    payloads.emplace_back(JpegMarker::Curve, open_file_record::bytesOf(m_curve));
    payloads.emplace_back(JpegMarker::Y16, open_file_record::bytesOf(m_y16));
    payloads.emplace_back(JpegMarker::VisibleMarks, m_marks.encode());
    payloads.emplace_back(JpegMarker::Audio, m_audio);
    payloads.emplace_back(JpegMarker::Analysers, m_analysers.encode());
    payloads.emplace_back(JpegMarker::Doodles, m_doodles.encode());
    payloads.emplace_back(JpegMarker::Custom, m_custom);
    return payloads;
}

} // namespace calorix::fileanalysis

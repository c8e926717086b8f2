// The decoding of raw frames into the measurement parameters, one decoder per camera family.
#include "calorix/livestream/CameraDevice.h"

#include "calorix/common/DebugOutput.h"
#include "calorix/common/MeasureValues.h"
#include "calorix/common/ModelCatalogue.h"
#include "calorix/thermo/NumericGuards.h"

#include <algorithm>
#include <cstring>

namespace calorix::livestream {

namespace {

// Every decoder reads header fields up to byte 283; a shorter frame is rejected.
constexpr size_t kHeaderFieldBytes = 284;
// No camera's frame is larger than this a side. A size outside 1..4096 is a broken declaration,
// and a page that sized its buffers from it could ask for gigabytes.
constexpr int64_t kLargestFrameSide = 4096;

bool isFrameSide(int64_t side)
{
    return side >= 1 && side <= kLargestFrameSide;
}

// The isotherm colours (ARGB, opaque) by index; 10 to 15 give the first.
constexpr uint32_t kIsothermColours[10] = {0xFFFF0000, 0xFFFFAA00, 0xFFFFFF00, 0xFF00FF00, 0xFF00FFFF,
                                           0xFF00A2FF, 0xFF6B79FF, 0xFFFF00FF, 0xFFFFFFFF, 0xFFFF8080};

int32_t isothermColour(int index)
{
    return static_cast<int32_t>(index >= 0 && index < 10 ? kIsothermColours[index] : kIsothermColours[0]);
}

// The low byte comes first: 0x38 0xFF is 0xFF38, which reads as -200.
int16_t readInt16(const uint8_t* bytes)
{
    return static_cast<int16_t>(static_cast<uint16_t>(bytes[0] | bytes[1] << 8));
}

// The parameter header at the start of a frame (callers checked its length).
class FrameFields {
public:
    // Keeps a bare pointer: the frame must outlive this object, and no accessor checks its offset.
    // The length test against kHeaderFieldBytes covers the highest field read, the two bytes at
    // 282.
    explicit FrameFields(const uint8_t* frame) : m_frame(frame) {}
    int16_t at(int offset) const { return readInt16(m_frame + offset); }
    uint16_t unsignedAt(int offset) const { return static_cast<uint16_t>(at(offset)); }
    uint8_t byteAt(int offset) const { return m_frame[offset]; }
    bool hasMagic() const { return m_frame[0] == 0x55 && m_frame[1] == 0xAA; }
    // The value at 20 packs four fields. For 0x2315 the palette index is 3 (bits 8-11);
    // writeDetectorBlock reads isotherm type 1 from bits 4-6 and the colour indexes 5 and 2 from
    // the lowest and highest four bits.
    int32_t paletteIndex() const { return (unsignedAt(20) >> 8) & 15; }
    int32_t rangeIndex() const { return unsignedAt(42) & 3; }
    // Range index and gear share the value at 42: 0x0021 gives range 1 and gear 2.
    int32_t gear() const { return (unsignedAt(42) >> 4) & 15; }

private:
    const uint8_t* m_frame;
};

void rejectShortFrame(size_t length)
{
    debugOutput("帧头为空...");
    debugPrintf("Invaild frmae, size is: %zu", length);
}

// A frame whose declared size is out of range or does not match its bytes.
void rejectDeclaredSize(int64_t width, int64_t height, size_t length)
{
    debugPrintf("Invaild frmae, size is: %zu, declared %lld x %lld", length, static_cast<long long>(width),
                static_cast<long long>(height));
}

// Whether a frame of length bytes holds the header row and rows of W + 2 values of the HTTP and
// range-keyed layouts: exactly, or (isAtLeast) at least.
bool holdsLinkedRows(int64_t width, int64_t height, size_t length, bool isAtLeast)
{
    // The sides are checked before they are multiplied, so a broken declaration cannot overflow
    // the product.
    if (!isFrameSide(width) || !isFrameSide(height))
        return false;
    // One extra row for the header and two link values per row: 640 x 512 needs 642 * 513 * 2 =
    // 658692 bytes.
    const auto needed = static_cast<uint64_t>((width + 2) * (height + 1) * 2);
    return isAtLeast ? length >= needed : length == needed;
}

void rejectMissingRecord()
{
    debugOutput("无法获取测温参数...");
}

void rejectMagic()
{
    debugOutput("不正确的帧格式...");
}

// The checks the range-keyed and HTTP decoders start with: a header to read and the magic.
bool hasReadableHeader(const uint8_t* frame, size_t length)
{
    if (length <= 2 || length < kHeaderFieldBytes) {
        rejectShortFrame(length);
        return false;
    }
    if (!FrameFields(frame).hasMagic()) {
        rejectMagic();
        return false;
    }
    return true;
}

// The detector block's values 0-7 from the frame header.
// The shutter and sensor temperatures of the range-keyed and extended-header frames, in the
// block's hundredths (the sensors' frame values are scaled by 100 / 16).
void writeSensorTemperatures(thermo::MeasureParamBlock& block, const FrameFields& fields)
{
    block.words[BlockWord::ShutterTemperature] = fields.at(32);
    // Multiplying before dividing keeps the fraction: 405 gives 40500 / 16 = 2531, where 405 / 16
    // * 100 would give 2500. The product is formed in int, which holds it for any 16-bit value.
    block.words[BlockWord::SensorTemperatureA] = fields.at(58) * 100 / 16;
    block.words[BlockWord::SensorTemperatureB] = fields.at(68) * 100 / 16;
    block.words[BlockWord::SensorTemperatureC] = fields.at(90) * 100 / 16;
}

// Call with m_mutex held. The block is created once and then updated in place, so values 4 and 5
// keep their last setting when the isotherm type does not use them: type 1 sets value 4, type 2
// sets value 5, types 3 and 4 set both, and other types neither.
void writeDetectorBlock(MeasureParams& params, const FrameFields& fields, bool isExtendedHeader)
{
    if (!params.detectorParams())
        params.setDetectorParams(DetectorParamBlock());
    int32_t* values = params.detectorParams()->values;
    const bool isFlagClear = (fields.byteAt(8) & 3) == 0;
    // With the extended header, a set flag clears values 1 and 2 along with value 0; the other
    // layouts read offsets 276 and 278 whatever the flag says.
    if (isExtendedHeader && !isFlagClear) {
        values[0] = values[1] = values[2] = 0;
    } else {
        values[0] = isFlagClear ? 1 : 0;
        values[1] = fields.at(276);
        values[2] = fields.at(278);
    }
    const uint16_t isotherm = fields.unsignedAt(20);
    const int32_t type = (isotherm >> 4) & 7;
    values[3] = type;
    if (type == 1 || type == 3 || type == 4)
        values[4] = fields.at(280);
    if (type == 2 || type == 3 || type == 4)
        values[5] = fields.at(282);
    values[6] = isothermColour(isotherm & 15);
    values[7] = isothermColour((isotherm >> 12) & 15);
}

// W x H little-endian values starting at bytes.
std::vector<int16_t> valuesAt(const uint8_t* bytes, size_t count)
{
    // The caller guarantees 2 * count readable bytes. Reading byte by byte needs no alignment, so
    // any offset into a frame will do.
    std::vector<int16_t> values(count);
    for (size_t i = 0; i < count; ++i)
        values[i] = readInt16(bytes + 2 * i);
    return values;
}

struct MeasuringRange {
    int32_t max;
    int32_t min;
};

// The main older decoder's range by range index and sub-family; empty for index 3 (unchanged).
std::optional<MeasuringRange> legacyRange(int32_t rangeIndex, int32_t family, const std::string& model)
{
    // Limits are in tenths of a degree: 1500 is 150.0 and -200 is -20.0. The three model lists
    // matter for family 1 alone, and A is tested before B, so a model in both would get the A row.
    const bool isA = catalogue::contains(ModelList::LiveRotatedRangeA, model.c_str());
    const bool isB = catalogue::contains(ModelList::LiveRotatedRangeB, model.c_str());
    const bool isC = catalogue::contains(ModelList::LiveRotatedRangeC, model.c_str());
    switch (rangeIndex) {
    case 0:
        if (family == 1)
            return MeasuringRange{isC ? 3500 : 1500, -200};
        return MeasuringRange{family == 2 ? 3500 : 1500, -200};
    case 1:
        if (family == 1)
            return isA ? MeasuringRange{6500, 1500} : (isB ? MeasuringRange{6500, 1000} : MeasuringRange{8000, 1500});
        return family == 2 ? MeasuringRange{5000, -200} : MeasuringRange{8000, 1500};
    case 2:
        if (family == 1)
            return MeasuringRange{15000, 6500};
        return family == 2 ? MeasuringRange{6500, -200} : MeasuringRange{15000, 8000};
    default:
        return std::nullopt;
    }
}

// A value cut to 16 bits: truncated toward zero, saturating; empty when it is no number.
std::optional<int32_t> cutToInt16(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    return thermo::truncateSaturating<int16_t>(value);
}

} // namespace

// Rewrites the image in place from a copy in scratch; other rotations leave it alone. The caller
// guarantees positive sides and 2 * width * height bytes at block, where width and height are
// those of the result. Rotation 3 is a quarter turn: with W = 3 and H = 2 the input rows (a b)(c
// d)(e f) become (b d f)(a c e). Rotation 2 reverses the order of all values, a half turn.
void rotateFrame(uint8_t* block, int width, int height, int rotation, std::vector<int16_t>& scratch)
{
    if (rotation != 2 && rotation != 3)
        return;
    const size_t w = static_cast<size_t>(width);
    const size_t h = static_cast<size_t>(height);
    scratch = valuesAt(block, w * h);
    for (size_t k = 0; k < w * h; ++k) {
        int16_t value = 0;
        if (rotation == 3) {
            // Output row y, column x takes input row x (of W), column H - 1 - y (of H).
            const size_t y = k / w;
            const size_t x = k % w;
            value = scratch[x * h + (h - 1 - y)];
        } else {
            value = scratch[w * h - 1 - k];
        }
        block[2 * k] = static_cast<uint8_t>(value);
        block[2 * k + 1] = static_cast<uint8_t>(static_cast<uint16_t>(value) >> 8);
    }
}

// Call without m_mutex: the fetch waits on the camera, and the lock is taken here for the
// installation alone. The main older decoder passes gear, range index and lens, the range-keyed
// one 0, range number and 0. On false the callers drop the frame with their stored keys unchanged,
// so the next frame tries again.
bool CameraDevice::refetchCurve(int32_t key0, int32_t key1, int32_t key2)
{
    // The camera may have changed its set; the one held stays when the fetch fails.
    m_legacyClient.fetchFixParams();
    const std::optional<FixCurve> curve = m_legacyClient.findCurve(key0, key1, key2);
    if (!curve) {
        debugOutput("无法获取温度曲线...");
        return false;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    m_measureParams.setCurve(curve->values.data(), static_cast<int>(curve->values.size()));
    return true;
}

// Counts the frames refused as a whole. An HTTP frame whose link values disagree still counts as
// decoded, because its parameters are taken up.
bool CameraDevice::parseFrame(uint8_t* frame, size_t length, RawFrameLayout& layout)
{
    const bool isDecoded = decodeFrame(frame, length, layout);
    if (!isDecoded)
        ++m_rejectedFrames;
    return isDecoded;
}

// Chooses the decoder. HTTP models do not use layout; older models need the fixed header, so a
// frame that arrives before it is refused.
bool CameraDevice::decodeFrame(uint8_t* frame, size_t length, RawFrameLayout& layout)
{
    if (frame == nullptr)
        return false;
    if (m_isNewProtocol)
        return parseHttpFrame(frame, length);
    const std::optional<FixParamHeader> header = m_legacyClient.fixHeader();
    if (!header)
        return false;
    if (header->model() == catalogue::models(ModelList::LiveRangeKeyed)[0])
        return parseRangeKeyedFrame(frame, length, layout, *header);
    return parseLegacyFrame(frame, length, layout, *header);
}

// Works in three steps: the header fields go into the block under the lock; if gear, range or lens
// changed, the matching curve and record are fetched without it; then record, raw values and
// detector block are installed under the lock again.
bool CameraDevice::parseLegacyFrame(uint8_t* frame, size_t length, RawFrameLayout& layout, const FixParamHeader& header)
{
    const int64_t width = header.width;
    const int64_t height = header.height;
    const int64_t pixels = width * height;
    if (!isFrameSide(width) || !isFrameSide(height)) {
        rejectDeclaredSize(width, height, length);
        return false;
    }
    // A first test that leaves the header row out; the full one follows below, once the size of
    // that row is known.
    if (length < static_cast<uint64_t>(pixels * 2) || length < kHeaderFieldBytes) {
        rejectShortFrame(length);
        return false;
    }
    const FrameFields fields(frame);
    if (!fields.hasMagic()) {
        rejectMagic();
        return false;
    }
    const std::string model = header.model();

    bool isFirst = false;
    int32_t family = 0;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        isFirst = m_measureParams.measureBlock() == nullptr;
        family = m_legacyFamily;
    }
    // Later frames reuse the rotation and offset that the first frame stored in layout, so the
    // caller must pass the same layout object for the whole stream.
    int32_t rotation = layout.rotation;
    int32_t dataOffset = layout.dataOffset;
    int32_t emissivityMode = 0;
    if (isFirst) {
        // A rotated camera sends W rows of H values, so its header row has H values too: for 384 x
        // 288 the image starts at byte 576 instead of 768.
        if (catalogue::contains(ModelList::LiveRotated, model.c_str())) {
            rotation = 3;
            dataOffset = static_cast<int32_t>(height * 2); // the header row holds H values
            family = 1;
        } else if (catalogue::contains(ModelList::LiveFlipped, model.c_str())) {
            rotation = 2;
            dataOffset = static_cast<int32_t>(width * 2);
            family = 1;
        } else {
            rotation = 0;
            dataOffset = static_cast<int32_t>(width * 2);
            family = catalogue::contains(ModelList::LiveWideRange, model.c_str()) ? 2 : 0;
        }
        // A request to the camera, so it is made before the lock is taken, and with a first frame
        // only.
        emissivityMode = m_legacyClient.queryEmissMode();
    }
    // Comes before anything is stored: a refused first frame leaves no block behind, and the next
    // one is treated as the first again. A rotated 384 x 288 frame needs 576 + 221184 = 221760
    // bytes.
    if (dataOffset < 0 || length < static_cast<uint64_t>(dataOffset) + static_cast<uint64_t>(pixels * 2)) {
        rejectShortFrame(length);
        return false;
    }

    const int32_t rangeIndex = fields.rangeIndex();
    const int32_t gear = fields.gear();
    // Family 0 takes the lens from bits 2-3 of the value at 52, the other families from the lowest
    // four bits of the value at 60. A value of 0x000C gives lens 3 in the first case and 12 in the
    // second.
    const int32_t lens = family == 0 ? (fields.unsignedAt(52) >> 2) & 3 : fields.unsignedAt(60) & 15;
    bool haveKeysChanged = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (isFirst) {
            installFirstBlocks(model, 12, header.frameRate, header.width, header.height);
            thermo::MeasureParamBlock& block = *m_measureParams.measureBlock();
            block.words[BlockWord::ResultOffset] = 324;
            block.words[BlockWord::EmissivityGate] = 0;
            block.words[BlockWord::CalibrationTemperature] = header.word25;
            block.words[BlockWord::EmissivityMode] = emissivityMode;
            m_legacyFamily = family;
            layout.rotation = rotation;
            layout.dataOffset = dataOffset;
        }
        thermo::MeasureParamBlock& block = *m_measureParams.measureBlock();
        // Integer division drops the last digit: 3157 becomes 315.
        block.words[BlockWord::CurrentTemperature] = fields.at(32) / 10;
        block.words[BlockWord::DriftReferenceTemperature] = fields.at(66) / 10;
        block.words[BlockWord::CurveOffsetA] = fields.at(258);
        block.words[BlockWord::CurveStartValue] = fields.at(260);
        block.words[BlockWord::Emissivity] = fields.at(262);
        block.words[BlockWord::EmissivityType] = 0;
        block.words[BlockWord::Humidity] = fields.at(264);
        block.words[BlockWord::Distance] = fields.at(266);
        block.words[BlockWord::Reflected] = fields.at(268);
        block.words[BlockWord::Ambient] = fields.at(270);
        block.words[BlockWord::RawOffset] = block.words[BlockWord::OpticalTransmittance] = fields.at(272);
        block.words[BlockWord::CurveOffsetB] = fields.at(274);
        m_paletteIndex = fields.paletteIndex();
        block.words[BlockWord::MeasureRange] = rangeIndex;
        // Range index 3 has no entry, so the limits of the previous range stay.
        if (const std::optional<MeasuringRange> range = legacyRange(rangeIndex, family, model)) {
            m_rangeMax = range->max;
            m_rangeMin = range->min;
        }
        // Compares with the keys of the last installed record. They move only when a new record is
        // installed, so a failed fetch is repeated with the next frame.
        haveKeysChanged = gear != m_currentGear || rangeIndex != m_currentRange || lens != m_currentLensKey;
    }

    std::optional<FixParamRecord> record;
    // The lock is free here, as refetchCurve takes it itself and a std::mutex cannot be locked
    // twice by one thread.
    if (haveKeysChanged) {
        if (!refetchCurve(gear, rangeIndex, lens))
            return false;
        // Note the records' other key order.
        record = m_legacyClient.findFixRecord(gear, lens, rangeIndex);
        if (!record) {
            rejectMissingRecord();
            return false;
        }
    }

    // Turns the caller's buffer itself. No refusal follows this line, so a refused frame keeps its
    // bytes, while an accepted rotated one must not be decoded a second time.
    rotateFrame(frame + dataOffset, static_cast<int>(width), static_cast<int>(height), rotation, layout.scratch);
    std::vector<int16_t> values = valuesAt(frame + dataOffset, static_cast<size_t>(pixels));
    std::lock_guard<std::mutex> lock(m_mutex);
    thermo::MeasureParamBlock& block = *m_measureParams.measureBlock();
    if (record) {
        m_currentGear = gear;
        m_currentLensKey = lens;
        m_currentRange = rangeIndex;
        // The record's values land on consecutive words from word 13 on, so their order in the
        // record has to be the order of the block.
        std::copy(std::begin(record->values), std::end(record->values), block.words + 13);
    }
    m_measureParams.setY16(values.data(), static_cast<int>(values.size()));
    // The order counts from here: local values replace those of the header, and refreshMeasure
    // then hands block and curve to the measure object together.
    applyLocalParam();
    m_parametersReady = true;
    m_measureParams.refreshMeasure();
    writeDetectorBlock(m_measureParams, fields, false);
    return true;
}

// Works with a single key, the range number, which is the frame's index plus 1 and so runs from 1
// to 4. The stored range changes only after both curve and record were found; until then each new
// frame repeats the fetch.
bool CameraDevice::parseRangeKeyedFrame(const uint8_t* frame, size_t length, RawFrameLayout& layout,
                                        const FixParamHeader& header)
{
    if (!hasReadableHeader(frame, length))
        return false;
    // At least, not exactly: bytes after the linked rows are ignored.
    if (!holdsLinkedRows(header.width, header.height, length, true)) {
        rejectDeclaredSize(header.width, header.height, length);
        return false;
    }
    const FrameFields fields(frame);
    const int32_t rangeNumber = fields.rangeIndex() + 1;
    bool hasRangeChanged = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_measureParams.measureBlock() == nullptr)
            installFirstBlocks(header.model(), 12, header.frameRate, header.width, header.height);
        // The layout is filled in for the caller; the copy loop below finds its rows without it.
        layout.dataOffset = header.width * 2;
        layout.rotation = 0;
        thermo::MeasureParamBlock& block = *m_measureParams.measureBlock();
        writeSensorTemperatures(block, fields);
        block.words[BlockWord::Emissivity] = fields.at(262);
        block.words[BlockWord::Humidity] = fields.at(264);
        block.words[BlockWord::Distance] = fields.at(266);
        block.words[BlockWord::Reflected] = fields.at(268);
        block.words[BlockWord::OutputScale] = fields.at(270);
        // The high half is at 102 and the low half at 100: 0x0001 and 0x0000 give 65536 / 512 =
        // 128. The halves are joined unsigned, so a set top bit is not shifted into a signed
        // value.
        const auto combined = static_cast<int32_t>(uint32_t(fields.unsignedAt(102)) << 16 | fields.unsignedAt(100));
        block.words[BlockWord::DriftFactor] = combined / 512;
        m_paletteIndex = fields.paletteIndex();
        block.words[BlockWord::MeasureRange] = rangeNumber;
        m_rangeMin = -200;
        // In tenths of a degree: number 1 reaches 550.0, number 2 1200.0, and numbers 3 and 4
        // 150.0.
        m_rangeMax = rangeNumber == 1 ? 5500 : (rangeNumber == 2 ? 12000 : 1500);
        hasRangeChanged = rangeNumber != m_currentRange;
    }

    std::optional<RangeKeyedRecord> record;
    if (hasRangeChanged) {
        if (!refetchCurve(0, rangeNumber, 0))
            return false;
        record = m_legacyClient.findRangeRecord(rangeNumber);
        if (!record) {
            rejectMissingRecord();
            return false;
        }
    }

    const int64_t width = header.width;
    const int64_t height = header.height;
    std::vector<int16_t> image(static_cast<size_t>(width * height));
    for (int64_t y = 0; y < height; ++y) {
        // Row y + 1 skips the header row, and the inner loop stops before the two link values. At
        // width 640 the image begins at byte 1284.
        const uint8_t* row = frame + 2 * (y + 1) * (width + 2);
        for (int64_t x = 0; x < width; ++x)
            image[static_cast<size_t>(y * width + x)] = readInt16(row + 2 * x);
    }

    std::lock_guard<std::mutex> lock(m_mutex);
    thermo::MeasureParamBlock& block = *m_measureParams.measureBlock();
    if (record) {
        // Record value k (after the range number) goes to these words.
        static const int kWords[33] = {BlockWord::DistanceCoefficient0,
                                       BlockWord::DistanceCoefficient1,
                                       BlockWord::DistanceCoefficient2,
                                       BlockWord::DistanceCoefficient3,
                                       BlockWord::DistanceCoefficient4,
                                       BlockWord::DistanceCoefficient5,
                                       BlockWord::EmissivityTerm0,
                                       BlockWord::EmissivityTerm1,
                                       BlockWord::EmissivityTerm2,
                                       BlockWord::EmissivityTerm3,
                                       BlockWord::EmissivityTerm4,
                                       BlockWord::EmissivityTerm5,
                                       BlockWord::DriftTerm,
                                       BlockWord::OffsetSquareTerm,
                                       BlockWord::OffsetLinearTerm,
                                       BlockWord::Coefficient135,
                                       BlockWord::FocalCorrectionScale,
                                       BlockWord::Coefficient139,
                                       BlockWord::FocalCorrectionSquareTerm,
                                       BlockWord::FocalCorrectionLinearTerm,
                                       BlockWord::FocalCorrectionConstantTerm,
                                       BlockWord::DivisorLinearTerm,
                                       BlockWord::DivisorSquareTerm,
                                       BlockWord::DivisorOffset,
                                       BlockWord::GainFactor,
                                       BlockWord::GainCoefficient,
                                       BlockWord::DivisorBase,
                                       BlockWord::DivisorSwitchTemperature,
                                       BlockWord::RawOffset,
                                       BlockWord::IndexOffset,
                                       BlockWord::OutputOffset,
                                       BlockWord::DriftStartTemperature,
                                       BlockWord::FocalTemperature};
        // The position in kWords is the contract with the record: moving an entry sends a
        // coefficient to another word. DriftFactor is not in the table, as the frame header
        // supplies it above.
        for (int k = 0; k < 33; ++k)
            block.words[kWords[k]] = record->values[k];
        block.words[BlockWord::MeasureRange] = rangeNumber;
        m_currentRange = rangeNumber;
    }
    m_measureParams.setY16(image.data(), static_cast<int>(image.size()));
    applyLocalParam();
    m_parametersReady = true;
    m_measureParams.refreshMeasure();
    writeDetectorBlock(m_measureParams, fields, false);
    return true;
}

// Parameters come at three rates: the header fields with every frame, the transmittances about
// once a second, and curve and calibration when the range index changes. The camera requests run
// first, without the lock; the rest works on their results under it. True is returned even when
// the raw values are not taken, and those held before then stay in use.
bool CameraDevice::parseHttpFrame(const uint8_t* frame, size_t length)
{
    if (!hasReadableHeader(frame, length))
        return false;
    const FrameFields fields(frame);
    bool isFirst = false;
    int32_t currentRange = 0;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        isFirst = m_measureParams.measureBlock() == nullptr;
        currentRange = m_currentRange;
    }
    // The camera requests of this frame, made without the lock.
    const BaseMeasureHeader header = m_apiClient.baseMeasureHeader();
    if (!holdsLinkedRows(header.videoWidth, header.videoHeight, length, false)) {
        rejectDeclaredSize(header.videoWidth, header.videoHeight, length);
        return false;
    }
    PaletteSettings palette;
    const bool hasPalette = isFirst && m_apiClient.getPaletteId(palette) == 1;
    // Asked with the first frame and then once a second of frames: two connections to the camera
    // with every frame cost more than all the rest of a frame's work, for settings that change only
    // when someone changes them on the camera.
    if (m_framesUntilTransmittances <= 0) {
        // Cleared before the requests, so that a reading from the previous refresh is not carried
        // on.
        m_atmosphericTransmittance = -1;
        m_opticalTransmittance = -1;
        m_apiClient.getAtmosphericTransmittance(m_atmosphericTransmittance);
        m_apiClient.getOpticalTransmittance(m_opticalTransmittance);
        // At 25 frames a second a request with frame 1 is followed by the next with frame 26,
        // since this frame is counted off too. A rate of 0 or less asks with each frame.
        m_framesUntilTransmittances = std::max<int64_t>(header.videoFps, 1);
    }
    --m_framesUntilTransmittances;
    const int32_t atmospheric = m_atmosphericTransmittance;
    const int32_t optical = m_opticalTransmittance;
    const int32_t rangeIndex = fields.rangeIndex();
    std::vector<MeasureCurve> curves;
    std::vector<MeasureContent> contents;
    // If the request fails, both lists stay empty: the frame is decoded with the calibration
    // already held, and as m_currentRange is unchanged the next frame asks again.
    if (rangeIndex != currentRange && m_apiClient.getBaseMeasureParam() == 1) {
        curves = m_apiClient.measureCurves();
        contents = m_apiClient.measureContents();
    }

    std::lock_guard<std::mutex> lock(m_mutex);
    if (isFirst) {
        installFirstBlocks(header.cameraName, 11, header.videoFps, header.videoWidth, header.videoHeight);
        m_measureParams.measureBlock()->words[BlockWord::EmissivityMode] = 1;
        ::FileImageParamInfo image{};
        if (hasPalette) {
            writeInt32At(&image, 12, palette.palette_id);
            // A non-zero palette_flag takes the index from the frame; otherwise the camera's
            // palette id serves both offsets, 12 and 1500.
            writeInt32At(&image, 1500, palette.palette_flag != 0 ? fields.paletteIndex() : palette.palette_id);
            writeInt32At(&image, 1504, palette.hue);
            writeInt32At(&image, 1508, palette.brightness);
            writeInt32At(&image, 1512, palette.saturability);
        }
        m_measureParams.setImageParams(image);
    }
    thermo::MeasureParamBlock& block = *m_measureParams.measureBlock();
    block.words[BlockWord::CurveOffsetA] = fields.at(258);
    block.words[BlockWord::CurveStartValue] = fields.at(260);
    block.words[BlockWord::Emissivity] = fields.at(262);
    block.words[BlockWord::Humidity] = fields.at(264);
    block.words[BlockWord::Distance] = fields.at(266);
    block.words[BlockWord::Reflected] = fields.at(268);
    block.words[BlockWord::FirstShutterTemperature] = fields.at(270);
    block.words[BlockWord::CurveOffsetB] = fields.at(274);
    block.words[BlockWord::AtmosphericTransmittance] = atmospheric;
    block.words[BlockWord::OpticalTransmittance] = optical;
    m_paletteIndex = fields.paletteIndex();

    if (!curves.empty()) {
        // The first curve is the one installed, and the calibration sets are matched against its
        // gear, lens and range, not against the fields of the frame.
        const MeasureCurve& curve = curves.front();
        const std::vector<int16_t> values = curve.values();
        m_measureParams.setCurve(values.data(), static_cast<int>(values.size()));
        // Every matching calibration set is applied in turn; the last one wins.
        for (const MeasureContent& content : contents) {
            if (content.measure_gear != curve.gear || content.camera_lens != curve.lens ||
                content.measure_range_index != curve.tempRang)
                continue;
            block.words[BlockWord::MeasureGear] = content.measure_gear;
            // Whole degrees become tenths: 150 gives 1500. The product is formed in 64 bits and
            // clamped, which keeps a huge value from wrapping.
            m_rangeMax =
                static_cast<int32_t>(thermo::clampInt64(int64_t(content.measure_range_max) * 10, INT32_MIN, INT32_MAX));
            m_rangeMin =
                static_cast<int32_t>(thermo::clampInt64(int64_t(content.measure_range_min) * 10, INT32_MIN, INT32_MAX));
            m_currentGear = content.measure_gear;
            block.words[BlockWord::GainFactor] = content.k_j;
            block.words[BlockWord::GainCoefficient] = content.k_f;
            block.words[BlockWord::DivisorBase] = content.b_r;
            block.words[BlockWord::DivisorSwitchTemperature] = content.t_k;
            block.words[BlockWord::RawOffset] = content.s_delta_y16;
            block.words[BlockWord::IndexOffset] = content.delta_y16;
            block.words[BlockWord::DriftStartTemperature] = content.drift_cold_start_temp;
            block.words[BlockWord::FocalTemperature] = content.shutter_cold_start_temp;
            // Reached only for a matching set. When none matches, the curve is installed but the
            // range still counts as changed, so the next frame fetches again.
            m_currentRange = rangeIndex;
            static const int kDistanceWords[9] = {
                BlockWord::DistanceCoefficient0, BlockWord::DistanceCoefficient1, BlockWord::DistanceCoefficient2,
                BlockWord::DistanceCoefficient3, BlockWord::DistanceCoefficient4, BlockWord::DistanceCoefficient5,
                BlockWord::DistanceCoefficient6, BlockWord::DistanceCoefficient7, BlockWord::DistanceCoefficient8};
            static const int kKWords[13] = {BlockWord::DriftTerm,
                                            BlockWord::DriftFactor,
                                            BlockWord::OffsetSquareTerm,
                                            BlockWord::OffsetLinearTerm,
                                            BlockWord::Coefficient135,
                                            BlockWord::FocalCorrectionScale,
                                            BlockWord::Coefficient139,
                                            BlockWord::FocalCorrectionSquareTerm,
                                            BlockWord::FocalCorrectionLinearTerm,
                                            BlockWord::FocalCorrectionConstantTerm,
                                            BlockWord::DivisorLinearTerm,
                                            BlockWord::DivisorSquareTerm,
                                            BlockWord::DivisorOffset};
            static const int kBWords[2] = {BlockWord::OutputOffset, BlockWord::OffsetConstantTerm};
            // Entries are placed by position, and the bounds keep a longer list from running past
            // the word tables. A shorter list leaves the remaining words at their earlier values.
            for (size_t i = 0; i < content.distance.size() && i < 9; ++i)
                block.words[kDistanceWords[i]] = content.distance[i].value;
            // Counts on from EmissivityTerm0 without a table, so the six term words have to stay
            // adjacent in the block.
            for (size_t i = 0; i < content.emission.size() && i < 6; ++i)
                block.words[BlockWord::EmissivityTerm0 + i] = content.emission[i].value;
            for (size_t i = 0; i < content.k.size() && i < 13; ++i)
                block.words[kKWords[i]] = content.k[i].value;
            for (size_t i = 0; i < content.b.size() && i < 2; ++i)
                block.words[kBWords[i]] = content.b[i].value;
        }
    }

    // Raw values: exactly (W + 2) x (H + 1) values whose link values agree row to row.
    const int64_t width = block.words[BlockWord::Width];
    const int64_t height = block.words[BlockWord::Height];
    // The size is the block's, set with the first frame, whereas the check at the top used the one
    // the camera reports now. If the camera changes its video size the two differ, and the raw
    // values held stay.
    if (holdsLinkedRows(width, height, length, false)) {
        const int64_t stride = width + 2;
        bool isLinked = true;
        // The last value of a row must equal the last but one of the next row; at width 640 these
        // are the values 641 and 640. One mismatch ends the loop and the image is not taken.
        for (int64_t row = 0; row + 2 <= height && isLinked; ++row)
            isLinked = readInt16(frame + 2 * (row * stride + stride - 1)) ==
                       readInt16(frame + 2 * ((row + 1) * stride + stride - 2));
        if (isLinked) {
            std::vector<int16_t> image(static_cast<size_t>(width * height));
            for (int64_t y = 0; y < height; ++y) {
                for (int64_t x = 0; x < width; ++x)
                    image[static_cast<size_t>(y * width + x)] = readInt16(frame + 2 * ((y + 1) * stride + x));
            }
            m_measureParams.setY16(image.data(), static_cast<int>(image.size()));
            // Raised only with raw values in place, so the temperature queries go on failing until
            // a properly linked frame has arrived.
            m_parametersReady = true;
        }
    }
    applyLocalParam();

    const bool isExtendedHeader = catalogue::contains(ModelList::LiveExtendedHeader, m_model.c_str());
    if (isExtendedHeader) {
        writeSensorTemperatures(block, fields);
        // The comparison is signed, and 4 or more leaves the factor as it was. The pair 3 and
        // 0xFFFF gives 262143 / 512 = 511; a negative high half can lead far below the 16-bit
        // range, which the clamp catches.
        if (fields.at(102) < 4) {
            const int32_t combined =
                static_cast<int32_t>(uint32_t(fields.unsignedAt(102)) << 16 | fields.unsignedAt(100));
            block.words[BlockWord::DriftFactor] = thermo::clampToInt16(combined / 512);
        }
        const float u = fromHundredths(block.words[BlockWord::ShutterTemperature]);
        const auto s = static_cast<float>(block.words[BlockWord::DivisorSwitchTemperature]);
        // Sets the gain coefficient from shutter temperature u and switch temperature s. Up to s
        // it is term 0 alone. Above it, with s = 30, u = 35 and terms 0 to 3 of 100, 20, 10 and 5:
        // 5 / 10 * 20 + 5 = 15, then 15 / 10 + 100 = 101.5, cut to 101.
        if (s >= u) {
            block.words[BlockWord::GainCoefficient] = block.words[BlockWord::EmissivityTerm0];
        } else if (block.words[BlockWord::EmissivityTerm2] != 0) {
            // A zero divisor keeps word 13 as it is.
            const float scaled = (u - s) / static_cast<float>(block.words[BlockWord::EmissivityTerm2]) *
                                     static_cast<float>(block.words[BlockWord::EmissivityTerm1]) +
                                 static_cast<float>(block.words[BlockWord::EmissivityTerm3]);
            if (const std::optional<int32_t> word13 =
                    cutToInt16(static_cast<double>(scaled) / 10.0 + block.words[BlockWord::EmissivityTerm0]))
                block.words[BlockWord::GainCoefficient] = *word13;
        }
        block.words[BlockWord::Ambient] = fields.at(270);
    }
    // Has to follow the last change to the block: the measure object works from what it took up at
    // its latest refresh, so a word written after this would wait for the next frame.
    m_measureParams.refreshMeasure();
    writeDetectorBlock(m_measureParams, fields, isExtendedHeader);
    return true;
}

} // namespace calorix::livestream

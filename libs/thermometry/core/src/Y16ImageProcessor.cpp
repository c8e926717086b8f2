/*
 * Turns one raw 16-bit frame into an 8-bit gray or coloured image in four steps that process()
 * runs in order: filters, gray mapping, refinements, palette. The raw frame lives in m_work;
 * filters write to m_stageOutput and the two are swapped. The 8-bit image lives in m_output, and
 * m_secondOutput holds the source for steps that cannot work in place. Rotation changes the frame
 * size and enlargement changes the output size, while m_width and m_height stay as constructed.
 * Tables, kernels and filter state are kept between frames and rebuilt or allocated when a setting
 * calls for it.
 */
#include "calorix/thermo/Y16ImageProcessor.h"

#include "Y16Internal.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace calorix::thermo {

namespace {

using y16::detail::clampToByteRange;

// Windows and kernels wider than this count as this wide: the widened frames grow with them.
constexpr int32_t kLargestWindow = 127;

// Brings a width into 1 to 127, so 0 or a negative setting counts as 1 and 200 counts as 127. Even
// widths pass through unchanged.
int32_t windowSize(int32_t setting)
{
    return std::clamp(setting, 1, kLargestWindow);
}

// A new sigma that finds this many tables empties the whole cache instead of dropping one entry.
constexpr size_t kRangeTableCacheSize = 8;

// Enlargements beyond this count as this: the output buffers grow with the square of the scale.
constexpr float kLargestScale = 16.0f;

} // namespace

// The tables are built even when the size is unusable; a non-positive width or height then returns
// before any size is stored or frame buffer is filled.
Y16ImageProcessor::Y16ImageProcessor(int32_t width, int32_t height, float scale)
{
    // Only enlargement is possible: 0.5 becomes 1 and 40 becomes 16. A NaN fails the comparison
    // and becomes 1 as well.
    m_scale = scale >= 1.0f ? std::min(scale, kLargestScale) : 1.0f;
    m_temporalSigma = m_settings.temporalFilter.sigma;
    m_temporalTable = y16::temporalTable(m_temporalSigma);
    // The returned references are not needed here; the calls fill the caches so that the first
    // frame does not pay for the tables and kernels of the initial settings.
    rangeTableFor(m_settings.columnFilter.rangeSigma);
    rangeTableFor(m_settings.spatialFilter.rangeSigma);
    kernelFor(3, m_settings.spatialFilter.gaussianSigmaTenths, m_spatialKernel, m_spatialKernelSize,
              m_spatialKernelSigma);
    kernelFor(m_settings.detailEnhancement.detailKernelSize, m_settings.detailEnhancement.detailSigmaTenths,
              m_detailKernel, m_detailKernelSize, m_detailKernelSigma);
    if (width <= 0 || height <= 0)
        return;
    m_width = width;
    m_height = height;
    const size_t count = pixelCount();
    m_work.assign(count, 0);
    m_stageOutput.resize(count);
    // Room for four bytes a pixel of the enlarged image.
    const auto outputBytes =
        static_cast<size_t>(std::ceil(static_cast<double>(count) * 4.0 * m_scale * static_cast<double>(m_scale)));
    // For 256 x 192 at scale 2 this is 49152 x 4 x 4 = 786432 bytes, which holds 512 x 384 pixels
    // of four bytes.
    m_output.resize(outputBytes);
    std::fill(m_output.begin(), m_output.begin() + static_cast<std::ptrdiff_t>(count), uint8_t{0});
    m_secondOutput.resize(outputBytes);
    // Capacity only, for a frame ten pixels wider and taller than the image; the size is left to
    // the filters that use the buffer.
    m_widened.reserve((static_cast<size_t>(width) + 10) * (static_cast<size_t>(height) + 10));
    m_stripes.allocate(width, height); // the column filter is on from the start
    m_outputWidth = m_frameWidth = width;
    m_outputHeight = m_frameHeight = height;
    m_outputByteCount = count;
}

Y16ImageProcessor::~Y16ImageProcessor() = default;

size_t Y16ImageProcessor::pixelCount() const
{
    return y16::detail::pixelCount(m_width, m_height);
}

// The stored state goes together with the switch, so a filter turned on again starts from state
// newly allocated in runFilters().
void Y16ImageProcessor::disableTemporalFilter()
{
    m_settings.temporalFilter.isOn = false;
    m_temporal.release();
}

void Y16ImageProcessor::disableColumnFilter()
{
    m_settings.columnFilter.isOn = false;
    // Both stripe directions work in m_stripes, so it may go only when the other filter is off
    // too. runFilters() allocates it again on demand.
    if (!m_settings.rowFilter.isOn)
        m_stripes.release();
}

void Y16ImageProcessor::disableRowFilter()
{
    m_settings.rowFilter.isOn = false;
    if (!m_settings.columnFilter.isOn)
        m_stripes.release();
}

// Mode 2 needs two intermediate images, sized here ahead of the first frame; every other mode
// empties them. mapGray() asks for the buffers again, so it does not depend on this preparation.
void Y16ImageProcessor::setGrayMode(int32_t mode)
{
    m_settings.grayMapping.mode = mode;
    if (mode == 2) {
        blendLinear(pixelCount());
        blendPlateau(pixelCount());
    } else {
        m_blendLinear = {};
        m_blendPlateau = {};
    }
}

// Copies already held are dropped even when the flags do not change; the next process() fills new
// ones. Room for the unscaled image is enough for both, because the gray copy is taken before the
// enlargement.
void Y16ImageProcessor::setCopies(bool isY16CopyOn, bool isGrayCopyOn)
{
    m_settings.copies.isY16CopyOn = isY16CopyOn;
    m_settings.copies.isGrayCopyOn = isGrayCopyOn;
    m_y16Copy = {};
    m_grayCopy = {};
    if (isY16CopyOn)
        m_y16Copy.values.reserve(pixelCount());
    if (isGrayCopyOn)
        m_grayCopy.values.reserve(pixelCount());
}

// The three frames are stored together or not at all: one null pointer clears all of them. Each
// pointer must supply pixelCount() values, which are copied, so the caller's buffers may go
// afterwards.
void Y16ImageProcessor::setCorrectionFrames(const uint16_t* first, const uint16_t* second, const uint16_t* map)
{
    if (first == nullptr || second == nullptr || map == nullptr || pixelCount() == 0) {
        m_correctionFirst = {};
        m_correctionSecond = {};
        m_correctionMap = {};
        return;
    }
    const size_t count = pixelCount();
    m_correctionFirst.assign(first, first + count);
    m_correctionSecond.assign(second, second + count);
    m_correctionMap.assign(map, map + count);
}

// Finds the table by its sigma or builds it. A later call can clear the cache, so use the
// reference at once and do not hold it across another call.
const y16::RangeTable& Y16ImageProcessor::rangeTableFor(int32_t sigma)
{
    for (const auto& [builtSigma, table] : m_rangeTables) {
        if (builtSigma == sigma)
            return table;
    }
    if (m_rangeTables.size() >= kRangeTableCacheSize)
        m_rangeTables.clear();
    m_rangeTables.emplace_back(sigma, y16::rangeTable(sigma));
    return m_rangeTables.back().second;
}

// The kernel and the two built values form one cache slot owned by the caller. The spatial filter
// and the detail path pass separate slots, so using both in one frame does not force a rebuild
// each time.
const std::vector<int32_t>& Y16ImageProcessor::kernelFor(int32_t size, int32_t sigmaTenths,
                                                         std::vector<int32_t>& kernel, int32_t& builtSize,
                                                         int32_t& builtSigma)
{
    // The empty test covers the first call, when the built values say nothing about a kernel yet.
    if (kernel.empty() || builtSize != size || builtSigma != sigmaTenths) {
        kernel = y16::gaussianKernel(size, sigmaTenths);
        builtSize = size;
        builtSigma = sigmaTenths;
    }
    return kernel;
}

// Created on first use, so a processor that maps only in mode 3, or not at all, does without the
// workspace.
y16::GrayWorkspace& Y16ImageProcessor::grayWorkspace()
{
    if (!m_grayWorkspace)
        m_grayWorkspace = std::make_unique<y16::GrayWorkspace>();
    return *m_grayWorkspace;
}

// Grows but does not shrink, and the pointer holds only until the buffer is next resized or
// emptied.
uint8_t* Y16ImageProcessor::blendLinear(size_t count)
{
    if (m_blendLinear.size() < count)
        m_blendLinear.resize(count);
    return m_blendLinear.data();
}

// Kept apart from the linear image because blendGray() reads both at the same time.
uint8_t* Y16ImageProcessor::blendPlateau(size_t count)
{
    if (m_blendPlateau.size() < count)
        m_blendPlateau.resize(count);
    return m_blendPlateau.data();
}

// The filters replace the contents of m_work, so a new raw frame has to be loaded before each
// call; otherwise the filtered frame would be filtered again.
void Y16ImageProcessor::process()
{
    if (pixelCount() == 0)
        return;
    // An earlier run may have left rotated or enlarged sizes and a coloured byte count, so every
    // run starts again from the constructed size.
    m_frameWidth = m_outputWidth = m_width;
    m_frameHeight = m_outputHeight = m_height;
    m_outputByteCount = pixelCount();
    m_outputComponents = 1;
    runFilters();
    runGrayMapping();
    runRefinements();
    runPalette();
}

// Each stage reads the result of the one before it, so the order is part of the result. A stage
// that writes to m_stageOutput must be followed by the swap, or its work is lost; bad pixel
// replacement works in place and needs none.
void Y16ImageProcessor::runFilters()
{
    const Y16ProcessorSettings& s = m_settings;
    const size_t count = pixelCount();
    // The result is computed from the three stored frames alone, so it takes the place of whatever
    // was loaded into m_work.
    if (s.frameDifference.isOn && hasCorrectionFrames()) {
        y16::frameDifference(m_correctionFirst.data(), m_correctionSecond.data(), m_correctionMap.data(), count,
                             m_stageOutput.data());
        swapWithStageOutput();
    }
    // The first map value doubles as a switch: zero there skips the replacement for the whole
    // frame. The presence test comes first because an empty map has no element 0.
    if (s.badPixels.isOn && hasCorrectionFrames() && m_correctionMap[0] != 0)
        y16::replaceBadPixels(m_work.data(), m_width, m_height, m_correctionMap.data());
    if (s.temporalFilter.isOn) {
        if (!m_temporal.isAllocated())
            m_temporal.allocate(m_width, m_height);
        // The sigma setting can change between frames, so the table is compared with the value it
        // was built for.
        if (m_temporalSigma != s.temporalFilter.sigma) {
            m_temporalSigma = s.temporalFilter.sigma;
            m_temporalTable = y16::temporalTable(m_temporalSigma);
        }
        y16::temporalFilter(m_work.data(), m_width, m_height, m_temporalTable, m_temporal, m_stageOutput.data());
        swapWithStageOutput();
    }
    // Columns go first, so the row filter sees a frame already cleared of column stripes when both
    // are on.
    const std::pair<const Y16ProcessorSettings::StripeFilter*, y16::StripeDirection> stripeFilters[] = {
        {&s.columnFilter, y16::StripeDirection::Columns}, {&s.rowFilter, y16::StripeDirection::Rows}};
    for (const auto& [filter, direction] : stripeFilters) {
        if (!filter->isOn)
            continue;
        if (!m_stripes.isAllocated())
            m_stripes.allocate(m_width, m_height);
        // A copy takes the limited window, which leaves the configured value as it was set.
        y16::StripeSettings stripes = filter->stripes;
        stripes.window = windowSize(stripes.window);
        y16::removeStripes(m_work.data(), m_width, m_height, direction, stripes, rangeTableFor(filter->rangeSigma),
                           m_stripes, m_stageOutput.data());
        swapWithStageOutput();
    }
    // Other modes must skip the swap as well, since it would bring in a stage output that this
    // stage never wrote.
    if (s.spatialFilter.isOn && (s.spatialFilter.mode == 0 || s.spatialFilter.mode == 1)) {
        if (s.spatialFilter.mode == 0) {
            // Always a 3 x 3 kernel, whatever the window setting.
            const std::vector<int32_t>& kernel = kernelFor(3, s.spatialFilter.gaussianSigmaTenths, m_spatialKernel,
                                                           m_spatialKernelSize, m_spatialKernelSigma);
            y16::convolve(m_work.data(), m_width, m_height, kernel, 3, m_stageOutput.data(), m_widened);
        } else {
            const int32_t window = windowSize(s.spatialFilter.window);
            y16::edgePreservingAverage(m_work.data(), m_width, m_height, window, window,
                                       rangeTableFor(s.spatialFilter.rangeSigma), m_stageOutput.data(), nullptr,
                                       m_widened);
        }
        swapWithStageOutput();
    }
    // Flip and rotation follow the filters, so stripes still lie along the frame's own columns and
    // rows, and the temporal filter sees the same orientation in every frame.
    if (s.flip.isOn) {
        y16::flipFrame(m_work.data(), m_frameWidth, m_frameHeight, s.flip.mode, m_stageOutput.data());
        swapWithStageOutput();
    }
    if (s.rotation.isOn) {
        // A true result means that the sides changed places, as when 256 x 192 becomes 192 x 256.
        // The buffers are swapped either way.
        if (y16::rotateFrame(m_work.data(), m_frameWidth, m_frameHeight, s.rotation.mode, m_stageOutput.data()))
            std::swap(m_frameWidth, m_frameHeight);
        swapWithStageOutput();
    }
    m_outputWidth = m_frameWidth;
    m_outputHeight = m_frameHeight;
}

// Maps raw values to bytes with the curve of the current mode. The frame is m_work on the plain
// path and the smoothed base on the detail path, which also sets windowedManual; that flag matters
// in mode 3 only.
void Y16ImageProcessor::mapGray(const int16_t* frame, size_t count, bool windowedManual, uint8_t* out)
{
    const auto& g = m_settings.grayMapping;
    // Both parameter sets are filled by position, so their values must stay in the order the
    // structs expect.
    const y16::LinearParams linear{g.tailPerMille, g.linearRange, g.linearLevel, g.minimumSpan, g.gainCap};
    const y16::PlateauParams plateau{g.plateau, g.tailPerMille, g.equalisationSpan, g.equalisationLevel};
    switch (g.mode) {
    case 0:
        rememberLinearSpan(y16::grayModeLinear(frame, count, linear, grayWorkspace(), out).span);
        break;
    case 1:
        y16::grayModePlateau(frame, count, plateau, grayWorkspace(), out);
        break;
    case 2: {
        uint8_t* linearImage = blendLinear(count);
        uint8_t* plateauImage = blendPlateau(count);
        // One call produces both images, and the span of the linear curve then decides how
        // strongly each counts in the blend.
        const int32_t span =
            y16::grayModesLinearAndPlateau(frame, count, linear, plateau, grayWorkspace(), linearImage, plateauImage)
                .linear.span;
        rememberLinearSpan(span);
        y16::blendGray(linearImage, plateauImage, count, y16::grayBlendWeight(span), out);
        break;
    }
    case 3:
        if (windowedManual)
            y16::grayModeWindowedLinear(frame, count, g.manualMaximum, g.manualMinimum, g.linearRange, g.linearLevel,
                                        out);
        else
            y16::grayModeManual(frame, count, g.manualMaximum, g.manualMinimum, g.smallSpan, out);
        break;
    default:
        break; // no curve: the output keeps what it held
    }
}

void Y16ImageProcessor::runGrayMapping()
{
    const size_t count = pixelCount();
    // Taken after flip and rotation but before mapping, hence the frame size rather than m_width
    // and m_height.
    if (m_settings.copies.isY16CopyOn) {
        m_y16Copy.values.assign(m_work.begin(), m_work.begin() + static_cast<std::ptrdiff_t>(count));
        m_y16Copy.width = m_frameWidth;
        m_y16Copy.height = m_frameHeight;
    }
    if (m_settings.grayMapping.isOn) {
        if (m_settings.detailEnhancement.isOn)
            runDetailPath(count, m_output.data());
        else
            mapGray(m_work.data(), count, false, m_output.data());
    }
    // Sharpening, enlargement and palette later reuse this buffer for their own source, so the
    // plain gray image stays here only if none of them runs.
    std::memcpy(m_secondOutput.data(), m_output.data(), count);
}

// Splits the frame into an edge-preserving average, the base, and a detail layer, which is the
// base minus its own Gaussian-smoothed copy. Only the base goes through the gray curve; the detail
// is added to the bytes afterwards.
void Y16ImageProcessor::runDetailPath(size_t count, uint8_t* out)
{
    const auto& d = m_settings.detailEnhancement;
    m_detailBase.resize(count);
    m_detailSmooth.resize(count);
    m_detail.resize(count);
    const int32_t window = windowSize(d.baseWindow);
    // The range sigma is the spatial filter's, so changing that setting alters this path even
    // while the spatial filter is off.
    y16::edgePreservingAverage(m_work.data(), m_frameWidth, m_frameHeight, window, window,
                               rangeTableFor(m_settings.spatialFilter.rangeSigma), m_detailBase.data(), nullptr,
                               m_widened);
    const int32_t kernelSize = windowSize(d.detailKernelSize);
    const std::vector<int32_t>& kernel =
        kernelFor(kernelSize, d.detailSigmaTenths, m_detailKernel, m_detailKernelSize, m_detailKernelSigma);
    y16::convolve(m_detailBase.data(), m_frameWidth, m_frameHeight, kernel, kernelSize, m_detailSmooth.data(),
                  m_widened);
    // A base of 3000 over a smooth value of 2960 gives 40 and is cut to 25. The limit bounds the
    // halo at strong edges and keeps the difference, which can reach 65535, within 16 bits.
    for (size_t i = 0; i < count; ++i)
        m_detail[i] = static_cast<int16_t>(std::clamp(m_detailBase[i] - m_detailSmooth[i], -25, 25));

    mapGray(m_detailBase.data(), count, true, out);
    // Runs before the detail is added, so the equalisation does not amplify the detail.
    if (d.isLocalEqualisationOn)
        y16::equaliseLocally(out, m_frameWidth, m_frameHeight, d.equalisation, m_equalisation);
    const auto gain = static_cast<float>(d.detailGainSixteenths);
    for (size_t i = 0; i < count; ++i) {
        // The gain counts in sixteenths: gain 32 and detail 10 add 32 x 10 / 16 = 20, so a gray
        // value of 240 reaches 260 and is held at 255.
        const float value = gain * static_cast<float>(m_detail[i]) * 0.0625f + static_cast<float>(out[i]);
        out[i] = static_cast<uint8_t>(clampToByteRange(static_cast<int64_t>(value)));
    }
}

// The byte corrections come before the enlargement, so they touch fewer pixels and sharpening
// compares true neighbours rather than interpolated ones.
void Y16ImageProcessor::runRefinements()
{
    const Y16ProcessorSettings& s = m_settings;
    const size_t count = pixelCount();
    uint8_t* out = m_output.data();
    if (s.lookUpTable.isOn)
        y16::applyLookUpTable(out, count, s.lookUpTable.table);
    if (s.sharpening.isOn) {
        // Sharpening reads all eight neighbours of a pixel, so it needs a source that is not being
        // overwritten.
        std::memcpy(m_secondOutput.data(), out, count);
        y16::sharpen(m_secondOutput.data(), m_outputWidth, m_outputHeight, s.sharpening.strength, out);
    }
    if (s.brightnessContrast.isOn)
        y16::adjustBrightnessContrast(out, count, s.brightnessContrast.brightness, s.brightnessContrast.contrast);
    if (s.copies.isGrayCopyOn) {
        m_grayCopy.values.assign(out, out + count);
        m_grayCopy.width = m_outputWidth;
        m_grayCopy.height = m_outputHeight;
    }
    // An exact comparison is enough, because the constructor stores exactly 1 for every scale that
    // does not enlarge.
    if (m_scale != 1.0f) {
        // Fractions are cut off: 255 pixels at scale 1.5 give 382.
        const auto width = static_cast<int32_t>(static_cast<float>(m_outputWidth) * m_scale);
        const auto height = static_cast<int32_t>(static_cast<float>(m_outputHeight) * m_scale);
        std::memcpy(m_secondOutput.data(), out, count);
        y16::resizeGray(m_secondOutput.data(), m_outputWidth, m_outputHeight, m_scale, s.resize.method, width, height,
                        out);
        m_outputWidth = width;
        m_outputHeight = height;
    }
    m_outputByteCount = y16::detail::pixelCount(m_outputWidth, m_outputHeight);
}

// Gives one raw value for each output pixel, so it has to run after runRefinements() has set the
// output size.
const int16_t* Y16ImageProcessor::isothermRaw()
{
    const size_t count = y16::detail::pixelCount(m_outputWidth, m_outputHeight);
    // Rotation keeps the count and has already turned m_work along with the image, so equal counts
    // mean equal positions.
    if (count == pixelCount())
        return m_work.data();
    // After a resize each pixel takes the raw value of its nearest source pixel.
    m_isothermRaw.resize(count);
    const float ratio = 1.0f / m_scale;
    for (int32_t i = 0; i < m_outputHeight; ++i) {
        // Same ratio and truncation as resizeGray(), so raw and gray values stay aligned: at scale
        // 2, output row 383 reads row 191.
        const int32_t y = std::min(static_cast<int32_t>(static_cast<float>(i) * ratio), m_frameHeight - 1);
        for (int32_t j = 0; j < m_outputWidth; ++j) {
            const int32_t x = std::min(static_cast<int32_t>(static_cast<float>(j) * ratio), m_frameWidth - 1);
            m_isothermRaw[static_cast<size_t>(i) * m_outputWidth + j] =
                m_work[static_cast<size_t>(y) * m_frameWidth + x];
        }
    }
    return m_isothermRaw.data();
}

void Y16ImageProcessor::runPalette()
{
    const auto& p = m_settings.palette;
    if (!p.isOn)
        return;
    y16::IsothermColouring isotherm;
    if (p.isIsothermOn) {
        isotherm.mode = p.isothermMode;
        isotherm.high = p.isothermHigh;
        isotherm.low = p.isothermLow;
        isotherm.colourAbove = p.colourAbove;
        isotherm.colourBelow = p.colourBelow;
        isotherm.raw = isothermRaw();
        // Enlarging only repeats raw values, so the extremes of m_work serve for the enlarged
        // frame too. process() has ruled out an empty frame, so both iterators can be read.
        const auto [lowest, highest] = std::minmax_element(m_work.begin(), m_work.end());
        isotherm.frameMaximum = *highest;
        isotherm.frameMinimum = *lowest;
    }
    const size_t count = y16::detail::pixelCount(m_outputWidth, m_outputHeight);
    // Coloured pixels take up to four bytes, so writing them over the gray source would destroy
    // values not yet read.
    std::memcpy(m_secondOutput.data(), m_output.data(), count);
    const int32_t components = y16::colourise(m_secondOutput.data(), m_outputWidth, m_outputHeight, p.index,
                                              p.pixelFormat, p.isIsothermOn ? &isotherm : nullptr, m_output.data());
    if (components == 0)
        return; // an unknown format writes nothing
    m_outputComponents = components;
    // Bytes cannot be derived from the components: for RGB565 colourise() returns 3, while a pixel
    // takes 2 bytes.
    m_outputByteCount = y16::colouredSize(p.pixelFormat, m_outputWidth, m_outputHeight);
}

// Uses a processor of its own for the one call, so no temporal state or setting carries over
// between frames, at the cost of building the tables each time. Scale 1 keeps the result at one
// byte for each input pixel.
void Y16ImageProcessor::mapFrame(const int16_t* y16, uint8_t* gray, int32_t width, int32_t height, int16_t maxRaw,
                                 int16_t minRaw, int32_t smallSpan, bool autoRange)
{
    Y16ImageProcessor processor(width, height, 1.0f);
    processor.mapOneFrame(y16, gray, maxRaw, minRaw, smallSpan, autoRange);
}

// The local s refers to m_settings itself, so direct writes and the setters act on the same
// values. The disable functions are used where a filter also owns buffers.
void Y16ImageProcessor::mapOneFrame(const int16_t* y16, uint8_t* gray, int16_t maxRaw, int16_t minRaw,
                                    int32_t smallSpan, bool autoRange)
{
    if (pixelCount() == 0)
        return;
    Y16ProcessorSettings& s = m_settings;
    s.frameDifference.isOn = false;
    s.badPixels.isOn = false;
    disableTemporalFilter();
    s.spatialFilter.isOn = false;
    disableColumnFilter();
    disableRowFilter();
    setCopies(true, true);
    s.palette.pixelFormat = y16::PixelFormatRgb;
    s.rotation.isOn = false;
    // With the palette off m_output stays at one byte a pixel, which the final copy into gray
    // relies on.
    s.palette.isOn = false;
    // The automatic range blends the linear and plateau curves and ignores maxRaw and minRaw; the
    // manual one uses them as its limits. The small span has an effect in the manual case only.
    if (autoRange) {
        setGrayMode(2);
    } else {
        setGrayMode(3);
        s.grayMapping.manualMaximum = maxRaw;
        s.grayMapping.manualMinimum = minRaw;
    }
    s.grayMapping.linearLevel = 100;
    s.grayMapping.smallSpan = smallSpan;
    std::memcpy(m_work.data(), y16, pixelCount() * sizeof(int16_t));
    process();
    std::memcpy(gray, m_output.data(), pixelCount());
}

} // namespace calorix::thermo

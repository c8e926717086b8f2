#pragma once

// The stages of the Y16 frame engine as plain functions, so that libraries which carry a variant
// of the engine (the module library's) can assemble their own chain from them. Y16ImageProcessor
// runs them in its fixed order.
//
// Frames are row by row: width x height values, width and height positive. Weights are in
// 4096ths and gains in 1024ths; each function says which divisions are arithmetic shifts and
// which truncate toward zero (they differ on negative values). Borders repeat the edge pixels.
// The functions keep no state beyond the buffers they are given; any thread may call them on its
// own buffers.

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <utility>
#include <vector>

namespace calorix::thermo::y16 {

// An allocator whose resize() leaves new elements of plain types unwritten: frame buffers are
// always written by their stage before they are read, and writing megabytes of zeros per frame
// (with the page faults that brings) would cost more than the mapping itself.
template <typename T> struct UninitialisedAllocator : std::allocator<T> {
    template <typename U> struct rebind {
        using other = UninitialisedAllocator<U>;
    };
    UninitialisedAllocator() = default;
    template <typename U> UninitialisedAllocator(const UninitialisedAllocator<U>&) noexcept {}
    template <typename U> void construct(U* place) noexcept { ::new (static_cast<void*>(place)) U; }
    template <typename U, typename... Args> void construct(U* place, Args&&... args)
    {
        ::new (static_cast<void*>(place)) U(std::forward<Args>(args)...);
    }
};

template <typename T> using FrameBuffer = std::vector<T, UninitialisedAllocator<T>>;

// --- Tables ------------------------------------------------------------------------------------

constexpr int kRangeTableSize = 512;
constexpr int kTemporalTableSize = 128;
using RangeTable = std::array<int32_t, kRangeTableSize>;
using TemporalTable = std::array<int32_t, kTemporalTableSize>;

// Entry i = trunc(exp(-i^2 / (2 sigma^2)) x 4096 + 0.5) in single precision; a tap whose
// difference from the centre is d takes entry min(d, 511).
RangeTable rangeTable(int32_t sigma);

// Entry i = trunc(((2x / (x + 1))^5) x 4096) with x = exp(-i^2 / (2 sigma^2)), single precision:
// how much of the previous frame a pixel keeps at motion i.
TemporalTable temporalTable(int32_t sigma);

// A size x size Gaussian kernel (size odd, at least 1) with sigma = sigmaTenths / 10, row by
// row: each weight rounded to 4096ths, then divided by the single-precision sum of the weights
// (so the entries sum to a little under 4096).
std::vector<int32_t> gaussianKernel(int32_t size, int32_t sigmaTenths);

// --- 16-bit stages -----------------------------------------------------------------------------

// Copies the frame into `widened` with padX columns added on each side and padY rows above and
// below, repeating the edge pixels; `widened` is resized to fit.
void widenFrame(const int16_t* frame, int32_t width, int32_t height, int32_t padX, int32_t padY,
                FrameBuffer<int16_t>& widened);

// Edge-preserving average over a windowWidth x windowHeight window: each tap weighs
// table[min(|tap - centre|, 511)]; the result is the weighted sum divided by the sum of the
// weights (64-bit, truncating), or the centre pixel when that sum is not positive. With
// meanWeights, each pixel's sum of weights divided by the number of taps is stored there too.
void edgePreservingAverage(const int16_t* frame, int32_t width, int32_t height, int32_t windowWidth,
                           int32_t windowHeight, const RangeTable& table, int16_t* out, int16_t* meanWeights,
                           FrameBuffer<int16_t>& widened);

// Convolution with a size x size kernel in 4096ths: the weighted sum shifted right by 12
// (arithmetic shift).
void convolve(const int16_t* frame, int32_t width, int32_t height, const std::vector<int32_t>& kernel, int32_t size,
              int16_t* out, FrameBuffer<int16_t>& widened);

struct StripeSettings {
    int32_t window = 9;
    int32_t weightThreshold = 3500;
    int32_t clamp = 20;
};

// Working buffers of the two stripe filters, shared between them.
struct StripeBuffers {
    FrameBuffer<int16_t> smoothed;
    FrameBuffer<int16_t> meanWeights;
    FrameBuffer<int32_t> residuals;
    FrameBuffer<int32_t> columnOffsets;
    FrameBuffer<int32_t> rowOffsets;
    FrameBuffer<int16_t> widened;

    void allocate(int32_t width, int32_t height);
    void release();
    bool isAllocated() const { return !smoothed.empty(); }
};

enum class StripeDirection {
    Columns, // one offset per column, from a horizontal window
    Rows,    // one offset per row, from a vertical window
};

// Removes stripes: residual = pixel - its edge-preserving average along the stripe direction's
// window, clamped to +-clamp; each column (row) loses the integer mean of the residuals of its
// pixels whose mean weight reaches the threshold (0 when none), clamped to +-clamp.
void removeStripes(const int16_t* frame, int32_t width, int32_t height, StripeDirection direction,
                   const StripeSettings& settings, const RangeTable& table, StripeBuffers& buffers, int16_t* out);

// Buffers and state of the temporal noise filter.
struct TemporalState {
    FrameBuffer<int16_t> previous;
    FrameBuffer<int16_t> motion;
    FrameBuffer<int16_t> blended;
    FrameBuffer<int32_t> differences;
    FrameBuffer<int16_t> widenedCurrent;
    FrameBuffer<int16_t> widenedPrevious;
    int32_t frameCount = 0;

    void allocate(int32_t width, int32_t height);
    void release();
    bool isAllocated() const { return !previous.empty(); }
};

// Blends each pixel with the previous frame by its motion (the sum of the absolute differences
// over 4 x 2 neighbours, shifted right by 3): motion above 127 keeps the pixel, otherwise
// (pixel x (4096 - w) + previous x w) >> 12 with w = table[motion]. The first frame passes
// unchanged. The result becomes the previous frame.
void temporalFilter(const int16_t* frame, int32_t width, int32_t height, const TemporalTable& table,
                    TemporalState& state, int16_t* out);

// (a - b) x (gain & 0x7FFF) / 8192 per pixel, truncating toward zero, clamped to 16 bits; bit 15
// of a gain word marks a bad pixel.
void frameDifference(const uint16_t* a, const uint16_t* b, const uint16_t* gains, size_t count, int16_t* out);

// In place: every pixel marked bad (bit 15 of its map word) takes the median of its good
// neighbours in the 3 x 3 window (for an even count, half of each middle value added); with no
// good neighbour it stays.
void replaceBadPixels(int16_t* frame, int32_t width, int32_t height, const uint16_t* map);

// Flip mode 0 mirrors left and right, 1 turns upside down, 2 does both; other modes copy.
void flipFrame(const int16_t* frame, int32_t width, int32_t height, int32_t mode, int16_t* out);

// Rotation mode 0 turns 90 degrees clockwise, 2 counter-clockwise (both swap width and height),
// 1 by 180 degrees; other modes copy. Returns whether width and height swapped.
bool rotateFrame(const int16_t* frame, int32_t width, int32_t height, int32_t mode, int16_t* out);

// --- Gray modes --------------------------------------------------------------------------------

constexpr int32_t kHistogramOffset = 32768;
constexpr size_t kHistogramSize = 65536;

// Histogram and running sums of the gray modes, made once per engine.
struct GrayWorkspace {
    FrameBuffer<uint16_t> histogram = FrameBuffer<uint16_t>(kHistogramSize);
    FrameBuffer<uint32_t> runningSums = FrameBuffer<uint32_t>(kHistogramSize);
    FrameBuffer<uint8_t> grayOfValue = FrameBuffer<uint8_t>(kHistogramSize); // by histogram index
};

struct LinearParams {
    int32_t tailPerMille = 10;
    int32_t range = 200;
    int32_t level = 20;
    int32_t minimumSpan = 128;
    int32_t gainCap = 4; // in units of 1024
};

struct LinearResult {
    int32_t lowRaw;
    int32_t highRaw;
    int32_t mean;
    int32_t span;
    int32_t gain; // in 1024ths
};

// Mode 0, linear with tail cut: the cut indices are where the running count of a 16-bit
// histogram (counters stop at 65535) first reaches n x tail / 1000 on a non-zero counter, from
// each end; the gain (range x 1024) / divisor, the divisor widening spans below the minimum by
// four per missing unit, is capped; pixel = level - (mean x gain) / 1024 + (value x gain) / 1024,
// the divisions truncating toward zero, clamped to 0..255.
LinearResult grayModeLinear(const int16_t* frame, size_t count, const LinearParams& params, GrayWorkspace& workspace,
                            uint8_t* out);

struct PlateauParams {
    int32_t plateau = 200;
    int32_t tailPerMille = 10;
    int32_t span = 230;
    int32_t level = 80;
};

struct PlateauResult {
    int32_t span;    // between the cut indices
    int32_t plateau; // the clip level used
};

// Mode 1, plateau equalisation: the histogram clipped at the plateau (a quarter of it when the
// cut span is below 128), its running sums scaled to min(span, cut span) around the level.
PlateauResult grayModePlateau(const int16_t* frame, size_t count, const PlateauParams& params, GrayWorkspace& workspace,
                              uint8_t* out);

struct LinearAndPlateau {
    LinearResult linear;
    PlateauResult plateau;
};

// Mode 2's two curves of one frame, each into its own image: what grayModeLinear and then
// grayModePlateau give, with the histogram filled once.
LinearAndPlateau grayModesLinearAndPlateau(const int16_t* frame, size_t count, const LinearParams& linear,
                                           const PlateauParams& plateau, GrayWorkspace& workspace, uint8_t* linearOut,
                                           uint8_t* plateauOut);

// Mode 2's weight of the linear image for the span mode 0 found: 1.0 up to 20, 0.8 up to 100,
// falling from 0.996 to 0.204 up to 299, 0.2 from 300.
float grayBlendWeight(int32_t span);

// Mode 2's blend: trunc(linear x w + plateau x (1 - w)), clamped.
void blendGray(const uint8_t* linear, const uint8_t* plateau, size_t count, float weight, uint8_t* out);

// Mode 3, manual linear between minimum and maximum: spans below 128 widen by 8 per missing unit
// (below 64 by 16 with the small-span switch); gain 522240 / span capped at 4096; the minimum maps
// to 0 and the output saturates halfway up the range.
int32_t manualGain(int16_t maximum, int16_t minimum, int32_t smallSpan);
void grayModeManual(const int16_t* frame, size_t count, int16_t maximum, int16_t minimum, int32_t smallSpan,
                    uint8_t* out);
// grayModeManual for a range the user set: a value at or below minimum gives 0 and any other value
// at or above maximum 255 (equal or reversed ends: 255 above minimum); the line between them stands.
void grayModeManualKeepingSides(const int16_t* frame, size_t count, int16_t maximum, int16_t minimum, int32_t smallSpan,
                                uint8_t* out);

// The detail path's manual curve: level - range / 2 below the minimum, level + range / 2 above
// the maximum, linear between them.
void grayModeWindowedLinear(const int16_t* frame, size_t count, int16_t maximum, int16_t minimum, int32_t range,
                            int32_t level, uint8_t* out);

// --- Detail enhancement ------------------------------------------------------------------------

struct EqualisationSettings {
    int32_t tilesAcross = 2;
    int32_t tilesDown = 2;
    int32_t outputSpan = 255;
    int32_t clipFactor = 5;
    bool usesPreviousTables = false;
};

// Tile tables of the local equalisation, kept from frame to frame.
struct EqualisationState {
    std::vector<int32_t> tables;       // tiles x 256, this frame's
    std::vector<uint8_t> storedTables; // tiles x 256, of the frame before
    std::vector<uint8_t> equalised;
    int32_t frameCount = 0;
};

// Contrast-limited equalisation by tiles, interpolated bilinearly between the four nearest tile
// centres, then shifted back to the image's mean. A grid with more tiles than pixels shrinks to
// fit. In place.
void equaliseLocally(uint8_t* image, int32_t width, int32_t height, const EqualisationSettings& settings,
                     EqualisationState& state);

// --- 8-bit stages ------------------------------------------------------------------------------

void applyLookUpTable(uint8_t* image, size_t count, const std::array<uint8_t, 256>& table);

// Inner pixels become trunc(p (1 + s) - m s) with m the mean of the eight neighbours (sum >> 3),
// clamped; the border is copied.
void sharpen(const uint8_t* image, int32_t width, int32_t height, float strength, uint8_t* out);

// p -> m + brightness + (p - m) x contrast / 128 - 128 around the rounded mean m; 128 and 128
// leave the image unchanged.
void adjustBrightnessContrast(uint8_t* image, size_t count, int32_t brightness, int32_t contrast);

enum class ResizeMethod : int32_t {
    Nearest = 0,
    Bilinear = 1,
};

// Scales to trunc(width x scale) x trunc(height x scale) pixels.
void resizeGray(const uint8_t* image, int32_t width, int32_t height, float scale, ResizeMethod method, int32_t outWidth,
                int32_t outHeight, uint8_t* out);

} // namespace calorix::thermo::y16

#pragma once

// The engine's 16-bit frame engine: one raw frame of width x height signed values runs through a
// fixed chain of stages into one byte a pixel (or pixels of a colour format):
//
//   frame difference -> bad pixels -> temporal filter -> column stripes -> row stripes ->
//   spatial filter -> flip -> rotation -> [16-bit copy] -> gray mapping (or the detail path) ->
//   look-up table -> sharpening -> brightness/contrast -> [8-bit copy] -> resize -> palette
//
// Every stage has a switch and parameters in settings(); the order never changes. Stage buffers
// exist only while their stage is on: switching a stage on (by its setter or in the settings)
// allocates them at the next process() at the latest, and the disable functions free them. The
// stages are plain functions in Y16Stages.h and Y16Palette.h, so a library that needs a variant
// of the engine can override mapGray() or assemble its own chain.
//
// A processor is used by one thread at a time; different processors are independent. Memory
// failures throw std::bad_alloc. An engine made for an empty frame (width or height not
// positive) does nothing.

#include "calorix/thermo/Y16Palette.h"
#include "calorix/thermo/Y16Stages.h"

#include <array>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace calorix::thermo {

struct Y16ProcessorSettings {
    // Needs the stored frames of setCorrectionFrames().
    struct {
        bool isOn = false;
    } frameDifference;
    // Needs the correction map of setCorrectionFrames() (and its first word non-zero).
    struct {
        bool isOn = false;
    } badPixels;
    struct {
        bool isOn = false;
        int32_t sigma = 8;
        int32_t windowWidth = 4; // the motion window is always 4 x 2
        int32_t windowHeight = 2;
    } temporalFilter;
    struct StripeFilter {
        bool isOn = false;
        y16::StripeSettings stripes;
        int32_t rangeSigma = 25;
    };
    StripeFilter columnFilter{true, {}, 25};
    StripeFilter rowFilter{false, {}, 25};
    struct {
        bool isOn = false;
        int32_t mode = 0; // 0: 3 x 3 Gaussian kernel; 1: edge-preserving average
        int32_t gaussianSigmaTenths = 5;
        int32_t rangeSigma = 5; // of the edge-preserving average and the detail path's base
        int32_t window = 3;     // of mode 1
    } spatialFilter;
    struct {
        bool isOn = false;
        int32_t mode = 0; // 0 left-right, 1 upside down, 2 both
    } flip;
    struct {
        bool isOn = false;
        int32_t mode = 0; // 0 clockwise, 1 by 180 degrees, 2 counter-clockwise
    } rotation;
    struct {
        bool isOn = false;
        int32_t baseWindow = 3;
        int32_t detailKernelSize = 3;
        int32_t detailGainSixteenths = 48;
        int32_t detailSigmaTenths = 15;
        bool isLocalEqualisationOn = false;
        y16::EqualisationSettings equalisation;
    } detailEnhancement;
    struct {
        bool isOn = true;
        int32_t mode = 1; // 0 linear with tail cut, 1 plateau equalisation, 2 blend of both, 3 manual
        int32_t tailPerMille = 10;
        int32_t linearRange = 200;
        int32_t linearLevel = 20;
        int32_t minimumSpan = 128;
        int32_t equalisationLevel = 80;
        int32_t plateau = 200;
        int32_t equalisationSpan = 230;
        int16_t manualMaximum = 0; // raw values of mode 3
        int16_t manualMinimum = 0;
        int32_t smallSpan = 0; // non-zero: mode 3 widens only spans below 64
        int32_t gainCap = 4;   // of mode 0, in units of 1024
    } grayMapping;
    struct {
        bool isOn = false;
        std::array<uint8_t, 256> table{};
    } lookUpTable;
    struct {
        bool isOn = false;
        float strength = 1.0f;
    } sharpening;
    struct {
        bool isOn = false;
        int32_t brightness = 128;
        int32_t contrast = 128;
    } brightnessContrast;
    struct {
        y16::ResizeMethod method = y16::ResizeMethod::Bilinear; // runs whenever the scale is not 1
    } resize;
    struct {
        bool isOn = true;
        int32_t index = 2;
        int32_t pixelFormat = y16::PixelFormatBgr;
        bool isIsothermOn = false;
        int32_t isothermMode = 0;
        int32_t isothermHigh = 5000;
        int32_t isothermLow = 2000;
        uint32_t colourAbove = 0;
        uint32_t colourBelow = 255;
    } palette;
    struct {
        bool isY16CopyOn = false;  // the 16-bit frame before the gray mapping
        bool isGrayCopyOn = false; // the 8-bit image before the resize
    } copies;
};

class Y16ImageProcessor {
public:
    // scale below 1 (or NaN) counts as 1 and above 16 as 16; with a scale above 1 the output grows
    // to trunc(width x scale) x trunc(height x scale) pixels.
    Y16ImageProcessor(int32_t width, int32_t height, float scale = 1.0f);
    virtual ~Y16ImageProcessor();
    Y16ImageProcessor(const Y16ImageProcessor&) = delete;
    Y16ImageProcessor& operator=(const Y16ImageProcessor&) = delete;

    Y16ProcessorSettings& settings() { return m_settings; }
    const Y16ProcessorSettings& settings() const { return m_settings; }

    // Each clears its switch and frees the buffers only its stage used (the stripe filters share
    // theirs, freed when both are off).
    void disableTemporalFilter();
    void disableColumnFilter();
    void disableRowFilter();
    // Mode 2 allocates its two byte frames; leaving it frees them.
    void setGrayMode(int32_t mode);
    void setCopies(bool isY16CopyOn, bool isGrayCopyOn);
    // The frame-difference inputs (two frames and the gain map with bit 15 marking bad pixels),
    // copied; each must hold width x height values. Null for any of them forgets all three.
    void setCorrectionFrames(const uint16_t* first, const uint16_t* second, const uint16_t* map);

    int32_t width() const { return m_width; }
    int32_t height() const { return m_height; }
    // The input of the next process(): width x height values (null for an empty frame).
    int16_t* workFrame() { return m_work.empty() ? nullptr : m_work.data(); }

    // Runs the chain once.
    void process();

    // The result: outputWidth() x outputHeight() bytes, or outputByteCount() bytes of the pixel
    // format when the palette stage ran.
    const uint8_t* output() const { return m_output.empty() ? nullptr : m_output.data(); }
    int32_t outputWidth() const { return m_outputWidth; }
    int32_t outputHeight() const { return m_outputHeight; }
    size_t outputByteCount() const { return m_outputByteCount; }
    int32_t outputComponentCount() const { return m_outputComponents; }
    // The copies of the last process() with their dimensions (empty while switched off).
    template <typename Value> struct FrameCopy {
        std::vector<Value> values;
        int32_t width = 0;
        int32_t height = 0;
    };
    const FrameCopy<int16_t>& y16Copy() const { return m_y16Copy; }
    const FrameCopy<uint8_t>& grayCopy() const { return m_grayCopy; }
    // The span the last mode-0 mapping found (mode 2 weighs by it).
    int32_t lastLinearSpan() const { return m_lastLinearSpan; }

    // Which optional buffers exist; for checking that switched-off stages hold no memory.
    bool hasStripeBuffers() const { return m_stripes.isAllocated(); }
    bool hasTemporalBuffers() const { return m_temporal.isAllocated(); }
    bool hasBlendBuffers() const { return !m_blendLinear.empty(); }
    bool hasCopyBuffers() const { return m_y16Copy.values.capacity() > 0 || m_grayCopy.values.capacity() > 0; }

    // Maps one frame with only the gray mapping acting: mode 3 between minRaw and maxRaw when
    // autoRange is false, otherwise mode 2 (the blend of the tail-cut line at level 100 and the
    // plateau equalisation). Writes width x height bytes to gray.
    static void mapFrame(const int16_t* y16, uint8_t* gray, int32_t width, int32_t height, int16_t maxRaw,
                         int16_t minRaw, int32_t smallSpan, bool autoRange);
    // The same on this processor's size, switching its stages as mapFrame does; a caller that maps
    // frame after frame keeps one processor and saves the buffers' set-up (the result is the same).
    void mapOneFrame(const int16_t* y16, uint8_t* gray, int16_t maxRaw, int16_t minRaw, int32_t smallSpan,
                     bool autoRange);

protected:
    // The gray mapping of one 16-bit frame (count values) by the gray mode; the detail path calls
    // it for its base frame. windowedManual: mode 3 takes the detail path's windowed curve.
    virtual void mapGray(const int16_t* frame, size_t count, bool windowedManual, uint8_t* out);

    y16::GrayWorkspace& grayWorkspace();
    // Mode 2's two byte frames (allocated when missing).
    uint8_t* blendLinear(size_t count);
    uint8_t* blendPlateau(size_t count);
    void rememberLinearSpan(int32_t span) { m_lastLinearSpan = span; }

private:
    size_t pixelCount() const;
    bool hasCorrectionFrames() const { return !m_correctionMap.empty(); }
    void runFilters();
    void runGrayMapping();
    void runDetailPath(size_t count, uint8_t* out);
    void runRefinements();
    void runPalette();
    const int16_t* isothermRaw();
    void swapWithStageOutput() { m_work.swap(m_stageOutput); }
    const y16::RangeTable& rangeTableFor(int32_t sigma);
    const std::vector<int32_t>& kernelFor(int32_t size, int32_t sigmaTenths, std::vector<int32_t>& kernel,
                                          int32_t& builtSize, int32_t& builtSigma);

    Y16ProcessorSettings m_settings;
    int32_t m_width = 0;
    int32_t m_height = 0;
    float m_scale = 1.0f;

    // Tables, rebuilt when their parameters change.
    y16::TemporalTable m_temporalTable{};
    int32_t m_temporalSigma = 0;
    std::vector<std::pair<int32_t, y16::RangeTable>> m_rangeTables;
    std::vector<int32_t> m_spatialKernel;
    int32_t m_spatialKernelSize = 0;
    int32_t m_spatialKernelSigma = 0;
    std::vector<int32_t> m_detailKernel;
    int32_t m_detailKernelSize = 0;
    int32_t m_detailKernelSigma = 0;

    // Frames of the chain.
    y16::FrameBuffer<int16_t> m_work;
    y16::FrameBuffer<int16_t> m_stageOutput;
    y16::FrameBuffer<uint8_t> m_output;
    y16::FrameBuffer<uint8_t> m_secondOutput;
    y16::FrameBuffer<int16_t> m_widened;
    int32_t m_frameWidth = 0; // of the 16-bit frame after the rotation
    int32_t m_frameHeight = 0;
    int32_t m_outputWidth = 0;
    int32_t m_outputHeight = 0;
    size_t m_outputByteCount = 0;
    int32_t m_outputComponents = 1;

    // Stage buffers and state.
    std::vector<uint16_t> m_correctionFirst;
    std::vector<uint16_t> m_correctionSecond;
    std::vector<uint16_t> m_correctionMap;
    y16::TemporalState m_temporal;
    y16::StripeBuffers m_stripes;
    y16::FrameBuffer<uint8_t> m_blendLinear;
    y16::FrameBuffer<uint8_t> m_blendPlateau;
    y16::FrameBuffer<int16_t> m_detailBase;
    y16::FrameBuffer<int16_t> m_detailSmooth;
    y16::FrameBuffer<int16_t> m_detail;
    y16::EqualisationState m_equalisation;
    FrameCopy<int16_t> m_y16Copy;
    FrameCopy<uint8_t> m_grayCopy;
    y16::FrameBuffer<int16_t> m_isothermRaw;
    std::unique_ptr<y16::GrayWorkspace> m_grayWorkspace;
    int32_t m_lastLinearSpan = 0;
};

} // namespace calorix::thermo

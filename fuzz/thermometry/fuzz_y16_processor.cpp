// Drives the frame engine with settings and small frames taken from the input: every stage's
// switch and parameters, the correction frames, the scale and the palette format are arbitrary,
// and two frames run through one engine so the temporal filter and the local equalisation use
// their state. No combination may reach undefined behaviour or write past the output.
//
// Input layout, read front to back (missing bytes read as zero): u8 width, u8 height, u8 scale,
// u32 switches, the stage parameters in the order of the settings, then the frames' values.

#include "calorix/thermo/Y16ImageProcessor.h"

#include "calorix/common/ByteReader.h"

#include <algorithm>
#include <vector>

using calorix::ByteReader;
using calorix::thermo::Y16ImageProcessor;
using calorix::thermo::Y16ProcessorSettings;

namespace {

enum Switch : uint32_t {
    FrameDifference = 1u << 0,
    BadPixels = 1u << 1,
    Temporal = 1u << 2,
    ColumnStripes = 1u << 3,
    RowStripes = 1u << 4,
    Spatial = 1u << 5,
    Flip = 1u << 6,
    Rotation = 1u << 7,
    Detail = 1u << 8,
    LocalEqualisation = 1u << 9,
    PreviousTables = 1u << 10,
    GrayMapping = 1u << 11,
    LookUpTable = 1u << 12,
    Sharpening = 1u << 13,
    BrightnessContrast = 1u << 14,
    Palette = 1u << 15,
    Isotherm = 1u << 16,
    Y16Copy = 1u << 17,
    GrayCopy = 1u << 18,
    CorrectionFrames = 1u << 19,
    NearestResize = 1u << 20,
    EmptyFrame = 1u << 21,
};

// Windows up to 11 pixels (and the non-positive ones) cover every stage's paths on frames of 16
// pixels; wider ones only slow the search down.
constexpr int32_t kWindowSpread = 12;

int32_t signedByte(ByteReader& input)
{
    return static_cast<int8_t>(input.u8());
}

void readStripes(ByteReader& input, Y16ProcessorSettings::StripeFilter& filter, bool isOn)
{
    filter.isOn = isOn;
    filter.stripes.window = signedByte(input) % kWindowSpread;
    filter.stripes.weightThreshold = input.i16();
    filter.stripes.clamp = input.i16();
    filter.rangeSigma = signedByte(input);
}

void readSettings(ByteReader& input, uint32_t switches, Y16ImageProcessor& processor)
{
    Y16ProcessorSettings& s = processor.settings();
    const auto isOn = [switches](uint32_t bit) { return (switches & bit) != 0; };
    s.frameDifference.isOn = isOn(FrameDifference);
    s.badPixels.isOn = isOn(BadPixels);
    s.temporalFilter.isOn = isOn(Temporal);
    s.temporalFilter.sigma = signedByte(input);
    readStripes(input, s.columnFilter, isOn(ColumnStripes));
    readStripes(input, s.rowFilter, isOn(RowStripes));
    s.spatialFilter.isOn = isOn(Spatial);
    s.spatialFilter.mode = input.u8() % 3;
    s.spatialFilter.gaussianSigmaTenths = signedByte(input);
    s.spatialFilter.rangeSigma = signedByte(input);
    s.spatialFilter.window = signedByte(input) % kWindowSpread;
    s.flip.isOn = isOn(Flip);
    s.flip.mode = signedByte(input);
    s.rotation.isOn = isOn(Rotation);
    s.rotation.mode = signedByte(input);
    auto& detail = s.detailEnhancement;
    detail.isOn = isOn(Detail);
    detail.baseWindow = signedByte(input) % kWindowSpread;
    detail.detailKernelSize = signedByte(input) % 9;
    detail.detailGainSixteenths = input.i16();
    detail.detailSigmaTenths = signedByte(input);
    detail.isLocalEqualisationOn = isOn(LocalEqualisation);
    detail.equalisation.tilesAcross = signedByte(input);
    detail.equalisation.tilesDown = signedByte(input);
    detail.equalisation.outputSpan = input.i32();
    detail.equalisation.clipFactor = input.i32();
    detail.equalisation.usesPreviousTables = isOn(PreviousTables);
    auto& gray = s.grayMapping;
    gray.isOn = isOn(GrayMapping);
    processor.setGrayMode(input.u8() % 5);
    gray.tailPerMille = input.i32();
    gray.linearRange = input.i32();
    gray.linearLevel = input.i32();
    gray.minimumSpan = input.i32();
    gray.equalisationLevel = input.i32();
    gray.plateau = input.i32();
    gray.equalisationSpan = input.i32();
    gray.manualMaximum = input.i16();
    gray.manualMinimum = input.i16();
    gray.smallSpan = input.u8() & 1;
    gray.gainCap = signedByte(input);
    s.lookUpTable.isOn = isOn(LookUpTable);
    for (uint8_t& entry : s.lookUpTable.table)
        entry = input.u8();
    s.sharpening.isOn = isOn(Sharpening);
    s.sharpening.strength = input.f32();
    s.brightnessContrast.isOn = isOn(BrightnessContrast);
    s.brightnessContrast.brightness = input.i32();
    s.brightnessContrast.contrast = input.i32();
    s.resize.method = isOn(NearestResize) ? calorix::thermo::y16::ResizeMethod::Nearest
                                          : calorix::thermo::y16::ResizeMethod::Bilinear;
    auto& palette = s.palette;
    palette.isOn = isOn(Palette);
    palette.index = signedByte(input);
    palette.pixelFormat = signedByte(input) % 14;
    palette.isIsothermOn = isOn(Isotherm);
    palette.isothermMode = signedByte(input);
    palette.isothermHigh = input.i16();
    palette.isothermLow = input.i16();
    palette.colourAbove = input.u32();
    palette.colourBelow = input.u32();
    processor.setCopies(isOn(Y16Copy), isOn(GrayCopy));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    ByteReader input(data, size);
    int width = 1 + input.u8() % 16;
    int height = 1 + input.u8() % 16;
    const float scale = 1.0f + static_cast<float>(input.u8() % 17) / 8.0f;
    const uint32_t switches = input.u32();
    if (switches & EmptyFrame)
        width = 0;
    Y16ImageProcessor processor(width, height, scale);
    readSettings(input, switches, processor);

    const size_t count = static_cast<size_t>(processor.width()) * static_cast<size_t>(processor.height());
    if (switches & CorrectionFrames) {
        std::vector<uint16_t> frames(3 * count);
        for (uint16_t& value : frames)
            value = input.u16();
        processor.setCorrectionFrames(frames.data(), frames.data() + count, frames.data() + 2 * count);
    }
    for (int round = 0; round < 2; ++round) {
        if (int16_t* work = processor.workFrame()) {
            for (size_t i = 0; i < count; ++i)
                work[i] = input.i16();
        }
        processor.process();
        // The result stays inside the buffer the engine made for it: four bytes a pixel of the
        // enlarged image.
        const size_t pixels = static_cast<size_t>(processor.outputWidth()) * processor.outputHeight();
        if (processor.outputByteCount() > 4 * pixels || processor.outputWidth() > 3 * std::max(width, height))
            __builtin_trap();
        volatile uint8_t sink = 0;
        for (size_t i = 0; i < processor.outputByteCount(); ++i)
            sink = sink ^ processor.output()[i];
    }
    return 0;
}

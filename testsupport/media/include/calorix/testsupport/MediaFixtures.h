#pragma once

// Media made at test time with FFmpeg's own encoders, and an independent look into media files:
// what tests of the video libraries compare their results with.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace calorix::testsupport {

using MediaBytes = std::vector<uint8_t>;

// Keeps FFmpeg's own log to errors, so encoder statistics do not flood test output.
void quietMediaLogs();

// A packed RGB24 picture (rows of 3 w bytes) whose content depends on index: a gradient with a
// moving square, so consecutive pictures differ and encode to real slices.
MediaBytes makeRgbPicture(int width, int height, int index);

// Encodes the pictures of makeRgbPicture with libx264 into H.264 access units in Annex B form
// (four-byte start codes), one per call, with no frame delay.
class H264UnitMaker {
public:
    H264UnitMaker(int width, int height, int frameRate);
    ~H264UnitMaker();
    H264UnitMaker(const H264UnitMaker&) = delete;
    H264UnitMaker& operator=(const H264UnitMaker&) = delete;

    // The next unit; a forced key is an IDR unit with its parameter sets in front.
    MediaBytes next(bool forceKey = false);

    // NAL unit types of a unit, in order.
    static std::vector<int> nalTypes(const MediaBytes& unit);
    // The unit without the NAL units of the given types (for example 7 and 8, its parameter sets).
    static MediaBytes withoutNalTypes(const MediaBytes& unit, const std::vector<int>& types);

private:
    struct State;
    std::unique_ptr<State> m_state;
};

// Encodes a tone with FFmpeg's "aac" encoder into raw AAC units, one per call.
class AacUnitMaker {
public:
    AacUnitMaker(int sampleRate, int channels);
    ~AacUnitMaker();
    AacUnitMaker(const AacUnitMaker&) = delete;
    AacUnitMaker& operator=(const AacUnitMaker&) = delete;

    MediaBytes next();
    int samplesPerUnit() const;

private:
    struct State;
    std::unique_ptr<State> m_state;
};

// Interleaved signed 16-bit samples of a tone: count samples per channel, starting at sample
// `first` so consecutive blocks join without a step.
std::vector<int16_t> makeToneS16(int sampleRate, int channels, int64_t first, int count);

// A WAV file, built byte by byte, of `samples` silent 16-bit mono samples: a container FFmpeg
// reads that has no video.
std::string makeSilentWav(int sampleRate, uint32_t samples);

struct ProbedStream {
    int index = -1;
    std::string mediaType; // "video", "audio", "data"
    std::string codecName;
    int codecTag = 0;
    int timeBaseNumerator = 0;
    int timeBaseDenominator = 0;
    int64_t duration = 0; // in the stream's time base; 0 when unknown
    int extradataSize = 0;
    int width = 0;
    int height = 0;
    int sampleRate = 0;
    int channels = 0;
    int averageFrameRateNumerator = 0;
    int averageFrameRateDenominator = 0;
};

struct ProbedPacket {
    int stream = -1;
    int64_t pts = 0;
    int64_t dts = 0;
    int64_t duration = 0;
    bool isKey = false;
    MediaBytes data;
};

// A file as libavformat demuxes it: container, tags, streams and every packet in file order.
struct ProbedFile {
    bool opened = false;
    std::string formatName;
    std::map<std::string, std::string> tags;
    std::vector<ProbedStream> streams;
    std::vector<ProbedPacket> packets;

    const ProbedStream* firstStream(const std::string& mediaType) const;
    std::vector<const ProbedPacket*> packetsOf(int stream) const;
};

ProbedFile probeMediaFile(const std::string& path);

// Decodes a file's video and audio with FFmpeg alone: pictures and samples per channel.
struct DecodedCounts {
    int pictures = 0;
    int64_t audioSamples = 0;
};
DecodedCounts decodeMediaFile(const std::string& path);

// Writes H.264 access units as H264UnitMaker gives them (the first a key unit with its parameter
// sets) into a new container ("mp4", "matroska", ...): unit i is shown at i / frameRate seconds.
// Muxer options as for remuxMediaFile. False on any failure.
bool writeH264File(const std::string& path, const std::string& format, const std::vector<MediaBytes>& units, int width,
                   int height, int frameRate, const std::map<std::string, std::string>& options = {});

// Copies a file's streams into a new container ("mp4", "matroska", ...) with muxer options such
// as {"movflags", "faststart"}. False on any failure.
bool remuxMediaFile(const std::string& input, const std::string& output, const std::string& format,
                    const std::map<std::string, std::string>& options = {});

} // namespace calorix::testsupport

// A recorder-made recording cut inside one of its fragments, as a power cut or a full disk leaves
// it, and now and then with some bytes of the cut fragment overwritten by the input. The decoder's
// bounded open and Decodrix over the bytes in memory either refuse it or play it to its end; a
// clean cut after a whole fragment always opens in both and plays every picture of the whole
// fragments before it (one before any whole picture may be refused: it holds none to show).
#include "BoundedInput.h"
#include "Decodrix.h"
#include "Mp4Boxes.h"
#include "TestRecording.h"
#include "calorix/common/DebugOutput.h"

extern "C" {
#include <libavutil/log.h>
}

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <unistd.h>

using namespace calorix::irvideo;

namespace {

struct Seed {
    std::string folder;
    std::string bytes;
    std::vector<testing::Mp4Box> fragments;
};

// The seed's folder, removed at exit.
std::string g_folder;

void removeFolder()
{
    for (const char* name : {"/recorded.mp4", "/cut.mp4"})
        std::remove((g_folder + name).c_str());
    ::rmdir(g_folder.c_str());
}

const Seed& seed()
{
    static const Seed made = [] {
        av_log_set_level(AV_LOG_QUIET);
        calorix::setDebugSink([](const std::string&) {});
        Seed seed;
        char folder[] = "/tmp/fuzz_mp4_cut_open.XXXXXX";
        if (!::mkdtemp(folder))
            std::abort();
        seed.folder = folder;
        g_folder = folder;
        std::atexit(&removeFolder);
        const std::string path = seed.folder + "/recorded.mp4";
        if (!testing::writeTestRecording(path, testing::everyStreamRecipe(8)).ok)
            std::abort();
        std::ifstream file(path, std::ios::binary);
        seed.bytes.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
        seed.fragments = testing::mp4BoxesOf(seed.bytes, "moof");
        if (seed.fragments.size() < 3)
            std::abort();
        return seed;
    }();
    return made;
}

struct OpenState {
    OpenProgress progress;
    static int interrupted(void* self) { return static_cast<OpenState*>(self)->progress.stalled() ? 1 : 0; }
};

// The pictures the decoder's open reads from the file, or -1 when it refuses the file.
int64_t picturesThroughDecoderOpen(const std::string& path)
{
    OpenState state;
    OpenedInput input;
    if (openBoundedInput(path, {&OpenState::interrupted, &state}, state.progress, {}, input) < 0)
        return -1;
    const int video = av_find_best_stream(input.get(), AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    PacketPtr packet = makePacket();
    int64_t pictures = 0;
    for (int reads = 0; reads < 4096 && av_read_frame(input.get(), packet.get()) >= 0; ++reads) {
        pictures += packet->stream_index == video ? 1 : 0;
        av_packet_unref(packet.get());
    }
    return pictures;
}

// The frames Decodrix shows of the bytes in memory, or -1 when it refuses them.
int64_t framesThroughDecodrix(const std::string& bytes)
{
    decodrix::Decodrix decoder;
    decodrix::DecoderSettingsBase settings;
    settings.sourceType = "memory";
    settings.memoryData = reinterpret_cast<const uint8_t*>(bytes.data());
    settings.memorySize = bytes.size();
    if (!decoder.initDecoder(settings) || !decoder.start())
        return -1;
    int64_t frames = 0;
    while (frames < 4096 && decoder.waitForNextFrame(std::chrono::seconds(20)) && decoder.nextFrame())
        ++frames;
    decoder.stop();
    return frames;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const Seed& made = seed();
    if (size < 3)
        return 0;
    const size_t fragment = data[0] % made.fragments.size();
    const size_t start = made.fragments[fragment].offset;
    const size_t next = fragment + 1 < made.fragments.size() ? made.fragments[fragment + 1].offset : made.bytes.size();
    const size_t length = start + (size_t(data[1]) | size_t(data[2]) << 8) % (next - start + 1);
    std::string cut = made.bytes.substr(0, length);
    // The rest of the input overwrites bytes of the cut fragment, two position bytes and a value each.
    bool isClean = true;
    for (size_t i = 3; i + 2 < size && length > start; i += 3) {
        cut[start + (size_t(data[i]) | size_t(data[i + 1]) << 8) % (length - start)] = char(data[i + 2]);
        isClean = false;
    }
    const std::string path = made.folder + "/cut.mp4";
    if (std::FILE* file = std::fopen(path.c_str(), "wb")) {
        std::fwrite(cut.data(), 1, cut.size(), file);
        std::fclose(file);
    } else {
        std::abort();
    }
    const int64_t whole = testing::samplesInWholeFragments(cut, 1);
    const int64_t decoded = picturesThroughDecoderOpen(path);
    const int64_t shown = framesThroughDecodrix(cut);
    if (isClean && whole > 0 && (decoded < whole || shown < whole))
        __builtin_trap(); // a whole fragment before a clean cut was lost
    return 0;
}

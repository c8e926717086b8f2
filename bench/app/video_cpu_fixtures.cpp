// Writes what scripts/bench-video-cpu shows in the real program, made by the project's own writers:
//   <folder>/recorded.irov   a radiometric video of the newest camera line (width x height, 25 fps,
//                            `seconds` long) from the recorder library
//   <folder>/camera.json     the fake streaming camera's command scenario for a live camera of
//                            liveWidth x liveHeight at 25 fps
//   <folder>/camera.cxrs     its raw stream: a warm spot moving over a slope, one second of frames
// Usage: video_cpu_fixtures <folder> [width height seconds liveWidth liveHeight]

#include "RecordedVideoFiles.h"

#include "calorix/common/ModelCatalogue.h"
#include "calorix/testsupport/CameraFrames.h"
#include "calorix/testsupport/RawStreamScript.h"
#include "calorix/testsupport/TempDir.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

constexpr int kFramesPerSecond = 25;

int argumentOr(int argc, char** argv, int index, int fallback)
{
    return argc > index ? std::atoi(argv[index]) : fallback;
}

std::string liveModel()
{
    return calorix::catalogue::models(calorix::ModelList::LiveHttp)[0];
}

// The camera's model, stream size and rate, and a calibration that puts the frames at about 20 to
// 60 degrees.
std::string cameraScenario(int width, int height)
{
    const std::string prefix = "/api/v1/measure/";
    std::string zeros;
    for (int i = 0; i < 9; ++i)
        zeros += std::string(i ? "," : "") + R"({"id":)" + std::to_string(i) + R"(,"value":0})";
    const std::string calibration = R"({"device_name":")" + liveModel() + R"(","width":)" + std::to_string(width) +
                                    R"(,"height":)" + std::to_string(height) + R"(,"fps":)" +
                                    std::to_string(kFramesPerSecond) +
                                    R"(,"transfer_type":0,"content":{"k_f":30,"distance":[)" + zeros + "]}}";
    return "{\"" + prefix + "getDeviceInfo\":" + calibration + ",\"" + prefix + "getBaseMeasureParam\":" + calibration +
           ",\"" + prefix + "getRtspConfigInfo\":" + calibration + "}";
}

bool writeCameraScript(const std::string& path, int width, int height)
{
    calorix::testsupport::RawStreamScript script(1400, kFramesPerSecond);
    script.setSequenced(calorix::catalogue::contains(calorix::ModelList::LiveSequenced, liveModel().c_str()));
    calorix::testsupport::CameraFrameBuilder builder;
    builder.setRangeAndGear(0, 0).set(calorix::testsupport::CameraFrameBuilder::Emissivity, 95);
    for (int index = 0; index < kFramesPerSecond; ++index) {
        // Raw values between 0x300 and 0x7ff hold no frame marker (55 AA) in their bytes.
        std::vector<int16_t> image(size_t(width) * size_t(height));
        const int spotX = width / 8 + index * (width * 3 / 4) / kFramesPerSecond;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const bool isSpot = x >= spotX && x < spotX + width / 10 && y >= height / 3 && y < height / 2;
                image[size_t(y) * size_t(width) + size_t(x)] =
                    int16_t(0x300 + (x * 600 / width) + (y * 400 / height) + (isSpot ? 200 : 0));
            }
        }
        script.addFrame(builder.http(width, height, image));
    }
    script.write(path);
    return std::filesystem::exists(path);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <folder> [width height seconds liveWidth liveHeight]\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[1];
    const int width = argumentOr(argc, argv, 2, 384);
    const int height = argumentOr(argc, argv, 3, 288);
    const int seconds = argumentOr(argc, argv, 4, 12);
    const int liveWidth = argumentOr(argc, argv, 5, 320);
    const int liveHeight = argumentOr(argc, argv, 6, 240);
    std::filesystem::create_directories(folder);

    // The recorder writes into a folder of its own, whose file is then moved into place.
    calorix::testsupport::TempDir scratch;
    const std::string written =
        calorix::apptest::writeInfraredMp4(scratch, "recorded.irov", seconds * kFramesPerSecond, true, width, height);
    if (written.empty()) {
        std::fprintf(stderr, "the recorder could not write the video\n");
        return 1;
    }
    std::filesystem::copy_file(written, folder + "/recorded.irov", std::filesystem::copy_options::overwrite_existing);

    std::ofstream(folder + "/camera.json") << cameraScenario(liveWidth, liveHeight);
    if (!writeCameraScript(folder + "/camera.cxrs", liveWidth, liveHeight)) {
        std::fprintf(stderr, "the camera's raw stream could not be written\n");
        return 1;
    }
    std::printf("%s/recorded.irov %s/camera.json %s/camera.cxrs\n", folder.c_str(), folder.c_str(), folder.c_str());
    return 0;
}

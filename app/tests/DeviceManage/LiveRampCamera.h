#pragma once

// A whole fake camera of the first model that speaks the HTTP command interface (see
// FakeStreamingCamera.h), streaming one raw ramp frame in a loop: the tests and screenshot
// programs of the live camera share it.

#include "calorix/common/ModelCatalogue.h"
#include "calorix/testsupport/CameraFrames.h"
#include "calorix/testsupport/FakeStreamingCamera.h"
#include "calorix/testsupport/RawStreamScript.h"

#include <memory>
#include <string>

namespace calorix::apptest {

inline std::string liveRampModel()
{
    return catalogue::models(ModelList::LiveHttp)[0];
}

// The camera's answers: its model and a raw stream of width x height, with a calibration whose gain
// and distance terms put the ramp between 0 and 165 degrees.
inline std::string liveRampScenario(int width, int height)
{
    const std::string prefix = "/api/v1/measure/";
    std::string zeros;
    for (int i = 0; i < 9; ++i)
        zeros += std::string(i ? "," : "") + R"({"id":)" + std::to_string(i) + R"(,"value":0})";
    const std::string calibration = R"({"device_name":")" + liveRampModel() + R"(","width":)" + std::to_string(width) +
                                    R"(,"height":)" + std::to_string(height) +
                                    R"(,"fps":10,"transfer_type":0,"content":{"k_f":30,"distance":[)" + zeros + "]}}";
    return "{\"" + prefix + "getDeviceInfo\":" + calibration + ",\"" + prefix + "getBaseMeasureParam\":" + calibration +
           ",\"" + prefix + "getRtspConfigInfo\":" + calibration + "}";
}

// Writes the ramp's payload script into the camera's folder and returns its path.
inline std::string writeLiveRampScript(const testsupport::FakeStreamingCamera& camera, int width, int height)
{
    testsupport::RawStreamScript script(1400, 10);
    script.setSequenced(catalogue::contains(ModelList::LiveSequenced, liveRampModel().c_str()));
    testsupport::CameraFrameBuilder builder;
    builder.setRangeAndGear(0, 0).set(testsupport::CameraFrameBuilder::Emissivity, 95);
    script.addFrame(builder.http(width, height, testsupport::CameraFrameBuilder::rampImage(width, height, 200)));
    const std::string path = camera.filePath("ramp.cxrs");
    script.write(path);
    return path;
}

// Starts the camera and its ramp; null when it did not come up.
inline std::unique_ptr<testsupport::FakeStreamingCamera> startLiveRampCamera(int width, int height, int lifetimeSeconds)
{
    testsupport::FakeStreamingCamera::Options options;
    options.commandScenario = liveRampScenario(width, height);
    options.videoSize = std::to_string(width) + "x" + std::to_string(height);
    options.lifetimeSeconds = lifetimeSeconds;
    auto camera = std::make_unique<testsupport::FakeStreamingCamera>(options);
    if (!camera->isReady() ||
        !camera->controlStreams(R"({"raw":{"script":")" + writeLiveRampScript(*camera, width, height) + "\"}}"))
        return nullptr;
    return camera;
}

} // namespace calorix::apptest

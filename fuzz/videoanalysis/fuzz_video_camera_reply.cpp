// The camera API's replies: the judge, then every record reader on the reply's message.
#include "CameraApiClient.h"
#include "FuzzInput.h"

#include <json/json.h>

using namespace calorix::videoanalysis;

namespace {

// Feeds a status and a body to the reply judge and hands an accepted message to four readers in
// turn. The body is this reply, with measure, device, palette and GPS fields, after some damage,
// or free text. A refused reply ends the run before any reader sees it.
const char kValidReply[] =
    R"({"retcode":"0","retmsg":"success","message":{"header":{"camera_name":"QTN-01","video_fps":25,)"
    R"("video_width":384,"video_height":288},"contents":[{"index":0,"measure_gear":1,"camera_lens":0,)"
    R"("measure_range":{"index":0,"max":150,"min":-20},"k_f":1000,"distance":[{"id":0,"value":100}],)"
    R"("emission":[{"id":0,"value":200}],"k":[{"id":0,"value":300}],"b":[{"id":0,"value":400}]}],)"
    R"("measure_curves":[{"index":0,"gear":1,"lens":0,"tempRang":0,"curve_length":4,"curve_data":[1,2,3,4]}],)"
    R"("palette_id":3,"palette_flag":1,"gps_enable":1,"latitude_s":12345,"device_name":"QTN-01"}})";

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    calorix::irvideo::fuzzing::FuzzInput input(data, size);
    // A first byte divisible by 8 gives 500: 16 makes a failed reply, 17 a normal one.
    const int status = input.byte() % 8 == 0 ? 500 : 200;
    const std::string body = input.documentText(kValidReply);
    Json::Value message;
    std::string printed;
    if (judgeCameraReply("/api/v1/measure/getBaseMeasureParam", status, body, message, &printed) != 0)
        return 0;
    BaseMeasureParam param;
    CameraDeviceInfo info;
    PaletteSettings palette;
    CameraGpsRecord gps;
    // An exception from one reader skips those after it, so the GPS reader runs only on messages
    // the first three got through.
    try {
        readBaseMeasureParam(message, param);
        readDeviceInfo(message, info);
        readPaletteSettings(message, palette);
        readGpsRecord(message, gps);
    } catch (const Json::Exception&) {
        // The client catches these; a reader must never throw anything else.
    }
    return 0;
}

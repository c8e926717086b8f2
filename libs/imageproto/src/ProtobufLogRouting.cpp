// Protobuf's own log lines (a string field that is not UTF-8, a message too deep to parse) go to
// the program's log instead of stderr. The handler is process-wide and this library is the one
// user of protobuf in the process, so it is installed when the library is loaded.
#include "calorix/common/DebugOutput.h"

#include <google/protobuf/stubs/logging.h>

#include <string>

namespace orvelimageproto {

const char* levelName(google::protobuf::LogLevel level)
{
    switch (level) {
    case google::protobuf::LOGLEVEL_INFO:
        return "info";
    case google::protobuf::LOGLEVEL_WARNING:
        return "warning";
    case google::protobuf::LOGLEVEL_ERROR:
        return "error";
    default:
        return "fatal";
    }
}

void routeProtobufLine(google::protobuf::LogLevel level, const char* filename, int line, const std::string& message)
{
    calorix::debugPrintf("protobuf %s %s:%d: %s", levelName(level), filename ? filename : "?", line, message.c_str());
}

const bool kRouted = (google::protobuf::SetLogHandler(&routeProtobufLine), true);

} // namespace orvelimageproto

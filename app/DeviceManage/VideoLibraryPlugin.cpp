// The plugin module of the video sources' libraries: the implementations over the real libraries.
#include "DeviceManage/VideoLibraryPlugin.h"

#include "DeviceManage/OrvelVideoAnalysisLibrary.h"
#include "DeviceManage/OvFileRecordLibrary.h"
#include "DeviceManage/OvLiveStreamLibrary.h"

extern "C" __attribute__((visibility("default"))) const VideoLibraries* calorixVideoLibraries()
{
    static OvLiveStreamLibrary liveCamera;
    static OrvelVideoAnalysisLibrary videoAnalysis;
    static OvFileRecordLibrary recordPlayback;
    static const VideoLibraries libraries{&liveCamera, &videoAnalysis, &recordPlayback};
    return &libraries;
}

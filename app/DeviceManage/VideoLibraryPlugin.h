#pragma once

#include "DeviceManage/LiveCameraLibrary.h"
#include "DeviceManage/RecordPlaybackLibrary.h"
#include "DeviceManage/VideoAnalysisLibrary.h"

#include <QString>
#include <QStringList>

#include <chrono>

// The video sources' libraries (the camera stream, the infrared video and the record and MP4
// players, with FFmpeg under them) live in a plugin module beside the program, loaded when a video
// source is first made rather than before main. The module exports one C function by this name,
// which gives the three libraries; they live until the process ends.
struct VideoLibraries {
    LiveCameraLibrary* liveCamera = nullptr;
    VideoAnalysisLibrary* videoAnalysis = nullptr;
    RecordPlaybackLibrary* recordPlayback = nullptr;
};
using VideoLibrariesEntry = const VideoLibraries* (*)();
constexpr const char kVideoLibrariesEntry[] = "calorixVideoLibraries";
// The module's file name (without folder).
constexpr const char kVideoLibrariesModule[] = "libcalorix_video_libraries.so";

// The folders searched for the module (pluginModuleFolders()).
QStringList videoLibraryFolders();
// Loads the module from the first of folders that has it and returns its libraries; null (with a
// warning in the log) when no folder has it or it cannot be loaded or lacks the entry.
const VideoLibraries* loadVideoLibrariesFrom(const QStringList& folders);
// The program's libraries, loaded once from videoLibraryFolders(); null when missing. The GUI thread
// never loads them itself: its first call starts the load on the global pool. A call that finds the
// load running elsewhere waits for it at most kVideoLibrariesWait (a module on a stalled disk), then
// answers null with the module counted as missing until the load ends.
const VideoLibraries* videoLibraries();
constexpr std::chrono::milliseconds kVideoLibrariesWait{10000};
// For tests: the wait of the calls after this one.
void setVideoLibrariesWait(std::chrono::milliseconds wait);

// The first plugin module a live camera needs that cannot be loaded: the camera exchange (the probe
// and the camera's commands) or the video libraries (its streams), each loaded first if no call did
// yet; null when both are there. Any thread; it may load a module, so not the GUI thread's to call.
const char* missingLiveCameraModule();

// What the video sources use when the module is missing or broken: every open fails (the page then
// asks isPluginModuleMissing to tell that from a file or camera that cannot be opened), every other
// call does nothing.
LiveCameraLibrary& missingLiveCameraLibrary();
VideoAnalysisLibrary& missingVideoAnalysisLibrary();
RecordPlaybackLibrary& missingRecordPlaybackLibrary();

#include "Startup/ProgramFiles.h"

#include "Common/OpenableFiles.h"
#include "Common/PictureModel/PictureKind.h"
#include "DeviceManage/VideoSourceFactory.h"

void registerOpenableFiles()
{
    OpenableFiles& registry = OpenableFiles::instance();
    // Pictures before videos: a suffix both take opens as a picture.
    for (const OpenableFileKind& kind : pictureKindFiles())
        registry.add(kind);
    // A picture kind the program adds beside the built-in ones is added here (addPictureKind, which
    // registers its file too), so its suffix also opens as a picture before any video's.
    for (const VideoSourceFactory& factory : videoSourceFactories()) {
        for (const OpenableFileKind& kind : factory.files)
            registry.add(kind);
    }
}

// The protobuf kind (a JPEG, one protobuf message and a 21-byte trailer): its readers and writer.
// Not built yet: every operation reports failure.
#include "Common/InfraredImage.h"

bool InfraredImage::openPictureWithOrvel(const QString&)
{
    return false;
}

bool InfraredImage::openPictureWithOrvelStaticParam(const QString&)
{
    return false;
}

bool InfraredImage::savePictureWithOrvel(bool, const QString&, const qint16*, int, int, bool, const QImage&)
{
    return false;
}

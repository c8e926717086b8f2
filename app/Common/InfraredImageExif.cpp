// The radiometric JPEG kind, read and written through the measurement file library: its readers
// and writers. Not built yet: every operation reports failure.
#include "Common/InfraredImage.h"

bool InfraredImage::openPictureWithExif(const QString&)
{
    return false;
}

bool InfraredImage::openPictureWithExifStaticParam(const QString&)
{
    return false;
}

bool InfraredImage::savePictureWithExif(bool, const QString&, const qint16*, int, int, bool, const QImage&)
{
    return false;
}

bool InfraredImage::saveFusionPictureWithExif(const QString&, const QImage&)
{
    return false;
}

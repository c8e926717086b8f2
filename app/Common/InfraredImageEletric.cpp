// The grid kind (a picture, the grid block with its JSON and a trailer): its readers and writers.
// Not built yet: every operation reports failure.
#include "Common/InfraredImage.h"

bool InfraredImage::openPictureWithEletric(const QString&)
{
    return false;
}

bool InfraredImage::openPictureWithEletricStaticParam(const QString&)
{
    return false;
}

bool InfraredImage::savePictureWithEletric(bool, const QString&, const float*, int, int, bool, const QImage&)
{
    return false;
}

bool InfraredImage::saveFusionPictureWithEletric(bool, const QString&, const QImage&)
{
    return false;
}

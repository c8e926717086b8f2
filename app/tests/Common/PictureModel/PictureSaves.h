#pragma once

// The picture's saves as the window runs them: the file made in memory by the picture's writer,
// then written to the user's disk through the room and taken by the picture (writeMadePicture), as
// the picture page's Save and the fusion wizard's save do. Tests of the kinds' writers save through
// these, so what they check is what a user's save writes. GUI thread, in a widget application (the
// write's busy box shows when it takes longer than a moment).

#include "Common/PictureModel/InfraredImage.h"
#include "UI/ImageAnalyse/PictureFileWrite.h"

#include <QImage>
#include <QString>

#include <optional>

namespace calorix::picturetest {

// Save: the picture written back into its own file. True when written.
inline bool saveInPlace(InfraredImage& picture)
{
    const std::optional<InfraredImage::MadeFile> made = picture.makeSavedFile();
    return made && writeMadePicture(nullptr, picture, *made, WriteOver::Existing) == PictureWrite::Written;
}

// The fusion wizard's save: a new file at path with fused as its front picture. True when written.
inline bool saveFused(InfraredImage& picture, const QImage& fused, const QString& path)
{
    const std::optional<InfraredImage::MadeFile> made = picture.makeFusionFile(fused, path);
    return made && writeMadePicture(nullptr, picture, *made, WriteOver::Nothing) == PictureWrite::Written;
}

} // namespace calorix::picturetest

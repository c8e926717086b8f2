#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

// Visible-light pictures that come with infrared pictures: companion files beside them and
// pictures embedded in them. Both are outside input, so only JPEG and PNG are decoded, and only
// when the decoder reports at most kMaxVisiblePictureSide pixels a side before anything is
// allocated; anything else counts as a picture that cannot be decoded. Any thread (QImage only).

constexpr int kMaxVisiblePictureSide = 8192;

// The companion of an infrared picture file: the same folder and its file name with the
// case-sensitive prefix "IRI" changed to "VIS", else "SRIR" to "SRVI", else "PIR" to "PVI"; empty
// for any other name.
QString visibleCompanionPath(const QString& infraredPath);

enum class CompanionPictureResult {
    Missing,    // no companion name, or no file by that name
    Loaded,     // *picture holds the decoded companion
    Unreadable, // the file exists but cannot be decoded
};

// Reads the companion of infraredPath. Its stored orientation is applied when it asks for a turn by
// 90 degrees clockwise, 90 degrees counter-clockwise (rotate-270) or 180 degrees; mirrored
// orientations are left as stored.
CompanionPictureResult loadCompanionPicture(const QString& infraredPath, QImage* picture);

// The same from the companion's bytes already read: null when they cannot be decoded.
QImage loadCompanionPictureFromBytes(const QByteArray& bytes);

// Decodes picture bytes embedded in a file (format from the content, no orientation); null when
// they cannot be decoded.
QImage decodeEmbeddedPicture(const QByteArray& bytes);

// Decodes a picture file's bytes already read by the rules above, its stored orientation applied as
// loadCompanionPicture applies it, for a preview: a picture stored narrower or lower than
// minimumSide pixels counts as not decodable, and a JPEG may be decoded reduced by a power of two (at
// most 8) that still leaves at least reducedHeight rows once turned (0: full size). Null when not
// decoded.
QImage loadPicturePreviewFromBytes(const QByteArray& bytes, int minimumSide, int reducedHeight);

// Encodes picture in format ("jpeg", "png", or a file suffix Qt knows) at the encoder's default
// quality; empty when the picture is null or the format cannot be written.
QByteArray encodePicture(const QImage& picture, const QByteArray& format);

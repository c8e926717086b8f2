#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <vector>

class PictureSnapshot;
class QWidget;

// Writing the result of an image algorithm tool as a radiometric picture of its source's kind.

// picture with the palette's colour bar painted at its right edge, vertically centred; a null
// image when the palette has no bar.
QImage withPaletteBar(const QImage& picture, int paletteType, int paletteIndex);

// The names a result may take, in order of choice: folder + "/" + prefix + "yyyyMMdd_HHmmss" (the
// local time now) + ".jpg", then "_2", "_3" ... before ".jpg", so two saves in one second keep
// both. The first that names nothing is taken (the write's free-name step, in the room). Text only.
QStringList resultPathCandidates(const QString& folder, const QString& prefix);

// The enlarged or stitched data of a picture: 16-bit values that are raw Y16 (hasY16) or
// temperatures x 100, width x height of them.
struct AlgorithmResultData {
    int width = 0;
    int height = 0;
    bool hasY16 = true;
    std::vector<int16_t> values;
};

// The bytes of the result file of data and picture, made through a private picture of sourcePath
// read from sourceSnapshot (the room's read of it, so neither the source's disk nor a picture open
// on a page is touched), in the source's kind: raw values for the Y16 kinds, temperatures (values /
// 100 rounded to one decimal) otherwise. The kind's writer writes into the program's temporary
// folder, whose file is read back and removed: the user's folder is written once, whole, by the
// caller (in the room). Empty when there is no snapshot, the source does not open, the data does not
// match its size or the writer fails. Any thread.
QByteArray algorithmResultBytes(const QString& sourcePath, const std::shared_ptr<const PictureSnapshot>& sourceSnapshot,
                                const AlgorithmResultData& data, const QImage& picture);

// How a result's save in the room ended. Unsettled: the disk stopped answering during the rename; the
// write tells the user, now and once it returns.
enum class ResultSave { Saved, Failed, Stalled, Unsettled, GivenUp };
// Writes bytes under the first free name of candidates (resultPathCandidates) through the one write
// of users' files (writeInRoom, RoomWait.h), whole or not at all, while the window answers (a busy
// box with Cancel when it lasts); *savedPath (when given) the name taken. GUI thread.
ResultSave saveResultInRoom(QWidget* parent, const QStringList& candidates, const QByteArray& bytes,
                            QString* savedPath = nullptr);

// Temperatures as hundredths of a degree in 16 bits: truncated toward zero and saturated to
// -327.68 .. 327.67 degrees; NaN gives the low end.
int16_t toHundredths(float celsius);

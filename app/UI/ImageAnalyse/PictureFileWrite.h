#pragma once

#include "Common/PictureModel/InfraredImage.h"
#include "Common/UserFiles/UserFileOperations.h"

#include <QByteArray>
#include <QString>

#include <functional>

class QWidget;

namespace calorix {
class AtomicFileWriter;
}

// How a file the picture page made in memory (a saved picture, a fused picture, the 3D view)
// came out of its write to the user's disk.
enum class PictureWrite {
    Written,
    Gone,      // the file to be replaced is no longer there: nothing written
    Taken,     // the new file's name is taken: nothing written
    Failed,    // the folder took no new file or the write failed: the old file as it was
    Stalled,   // the disk did not answer within the stall limit: the old file as it was
    Unsettled, // the disk stopped answering during the rename: told the user; settled comes later
    GivenUp,   // the user's Cancel, or the program's end: the old file as it was
};

// What the file at path must be before the write (Existing: the file the picture was read from,
// Gone when it is no longer there; Nothing: a new file, Taken when the name is taken).
using WriteOver = userfiles::WriteOver;

// Writes bytes as the file at path through the one write of users' files (writeInRoom, RoomWait.h),
// the check of over in the same job, while the window answers (the busy box with Cancel after a
// moment): the user's work that the program's end finishes while the disk answers. The old file
// stays whole on every outcome but Written, and a write given up or stalled leaves no temporary file
// once its disk answers. writer: the seams of the picture's writer, when given. Unsettled: once the
// rename returned, the user is told what became of the file and settled runs with Written or Failed
// (unless parent is gone by then). GUI thread.
PictureWrite writePictureFile(QWidget* parent, const QString& path, const QByteArray& bytes, WriteOver over,
                              const calorix::AtomicFileWriter* writer = nullptr,
                              std::function<void(PictureWrite settled)> settled = {});

// A picture's file that its kind's writer made in memory (InfraredImage::makeSavedFile for Save,
// makeFusionFile for a fused picture) written to made.target by writePictureFile with the picture's
// writer seams. Once it is written, at once or when a rename that stalled returns, the picture takes
// it (takeWrittenFile: what it reads from then on) unless the picture is gone by then; landedLate then
// runs for the caller's part (unless parent is gone). GUI thread.
PictureWrite writeMadePicture(QWidget* parent, InfraredImage& picture, const InfraredImage::MadeFile& made,
                              WriteOver over, std::function<void()> landedLate = {});

// Tells the user how a write ended when there is more to say (not for Written, Unsettled and
// GivenUp): a disk that did not answer through tellDidNotAnswer over parent, anything else in the
// page's warning box (warn, given the message key).
void tellPictureWrite(QWidget* parent, PictureWrite outcome, const std::function<void(const char* key)>& warn);

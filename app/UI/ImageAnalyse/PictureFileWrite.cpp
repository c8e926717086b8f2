/*
 * Writes a picture's bytes through writeInRoom and reduces the result to one PictureWrite value.
 * That value can reach the caller as the return value or through the settled callback, and both
 * pass through pictureWriteOf. writeMadePicture also tells the picture about its written file, and
 * tellPictureWrite picks the message for an outcome.
 */
#include "UI/ImageAnalyse/PictureFileWrite.h"

#include "UI/Common/RoomWait.h"

#include "calorix/common/AtomicFileWriter.h"

#include <QPointer>
#include <QWidget>

namespace {

PictureWrite pictureWriteOf(const RoomWrite& write)
{
    // No default label, so a compiler can warn when an enumerator is added and not handled here.
    switch (write.outcome) {
    case RoomOutcome::Done:
        break;
    case RoomOutcome::Stalled:
        return PictureWrite::Stalled;
    case RoomOutcome::CommitStalled:
        return PictureWrite::Unsettled;
    case RoomOutcome::GivenUp:
    case RoomOutcome::Ended:
        return PictureWrite::GivenUp;
    }
    // Reached only for Done; the other outcomes return before result() is read.
    switch (write.result()) {
    case userfiles::WriteResult::Written:
        return PictureWrite::Written;
    case userfiles::WriteResult::Gone:
        return PictureWrite::Gone;
    case userfiles::WriteResult::Taken:
        return PictureWrite::Taken;
    case userfiles::WriteResult::CannotCreate:
    case userfiles::WriteResult::CannotWrite:
        return PictureWrite::Failed;
    case userfiles::WriteResult::GivenUp:
        break;
    }
    return PictureWrite::GivenUp;
}

} // namespace

PictureWrite writePictureFile(QWidget* parent, const QString& path, const QByteArray& bytes, WriteOver over,
                              const calorix::AtomicFileWriter* writer, std::function<void(PictureWrite)> settled)
{
    RoomWriteWait how;
    how.receiver = parent;
    // Wrapped only when given, since calling an empty std::function throws.
    if (settled)
        how.settled = [settled = std::move(settled)](const RoomWrite& write) { settled(pictureWriteOf(write)); };
    return pictureWriteOf(writeInRoom(parent, {userfiles::fileToWrite(path, bytes, writer, over)},
                                      QStringLiteral("the write of %1").arg(path), how));
}

PictureWrite writeMadePicture(QWidget* parent, InfraredImage& picture, const InfraredImage::MadeFile& made,
                              WriteOver over, std::function<void()> landedLate)
{
    // The callback may run when the picture is already gone. So take holds a weak pointer and its
    // own copy of made, and does nothing once the picture is deleted.
    const QPointer<InfraredImage> held(&picture);
    const auto take = [held, made] {
        if (held)
            held->takeWrittenFile(made);
    };
    const PictureWrite written = writePictureFile(parent, made.target, made.bytes, over, &picture.fileWriterSteps(),
                                                  [take, landedLate = std::move(landedLate)](PictureWrite settled) {
                                                      // Other outcomes that arrive this way are dropped
                                                      // here: the picture keeps its state and landedLate
                                                      // is not called.
                                                      if (settled != PictureWrite::Written)
                                                          return;
                                                      take();
                                                      if (landedLate)
                                                          landedLate();
                                                  });
    // The write succeeded within the call, so the picture is told here; landedLate belongs to the
    // callback alone.
    if (written == PictureWrite::Written)
        take();
    return written;
}

void tellPictureWrite(QWidget* parent, PictureWrite outcome, const std::function<void(const char* key)>& warn)
{
    const char* key = nullptr;
    switch (outcome) {
    case PictureWrite::Gone:
        key = "IMAGE_CANNOT_FIND_SAVE_FILE";
        break;
    case PictureWrite::Taken:
        key = "IMAGE_FUSION_WARDNING_TIP";
        break;
    case PictureWrite::Failed:
        key = "IMAGE_ANALYSE_SAVE_FAIL";
        break;
    case PictureWrite::Stalled:
        // This outcome has its own way of telling and does not go through warn.
        tellDidNotAnswer(parent, QStringLiteral("PUBLIC_FILE_WRITE_STALLED"));
        return;
    // These three end without a message, so a caller that must tell them apart has to look at the
    // outcome itself.
    case PictureWrite::Written:
    case PictureWrite::Unsettled:
    case PictureWrite::GivenUp:
        return;
    }
    // Each case above sets a key or returns, so key is null only for a value outside the
    // enumeration.
    if (key != nullptr)
        warn(key);
}

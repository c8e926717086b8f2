#include "UI/ImageAnalyse/PictureFileWrite.h"

#include "UI/Common/RoomWait.h"

#include <QWidget>

namespace {

PictureWrite pictureWriteOf(const RoomWrite& write)
{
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
    if (settled)
        how.settled = [settled = std::move(settled)](const RoomWrite& write) { settled(pictureWriteOf(write)); };
    return pictureWriteOf(writeInRoom(parent, {userfiles::fileToWrite(path, bytes, writer, over)},
                                      QStringLiteral("the write of %1").arg(path), how));
}

const char* pictureWriteMessage(PictureWrite outcome)
{
    switch (outcome) {
    case PictureWrite::Gone:
        return "IMAGE_CANNOT_FIND_SAVE_FILE";
    case PictureWrite::Taken:
        return "IMAGE_FUSION_WARDNING_TIP";
    case PictureWrite::Failed:
        return "IMAGE_ANALYSE_SAVE_FAIL";
    case PictureWrite::Stalled:
        return "PUBLIC_FILE_WRITE_STALLED";
    case PictureWrite::Written:
    case PictureWrite::Unsettled:
    case PictureWrite::GivenUp:
        break;
    }
    return nullptr;
}

#include "UI/ImageAnalyse/PictureFileWrite.h"

#include "UI/Common/RoomWait.h"

#include "calorix/common/AtomicFileWriter.h"

#include <QtDebug>

#include <memory>

PictureWrite writePictureFile(QWidget* parent, const QString& path, const QByteArray& bytes, WriteOver over,
                              const calorix::AtomicFileWriter* writer)
{
    // Shared with the job, which may outlive this call (and the caller's writer) when given up.
    auto outcome = std::make_shared<PictureWrite>(PictureWrite::GivenUp);
    auto ownWriter = writer ? std::make_shared<calorix::AtomicFileWriter>(*writer) : nullptr;
    const RoomOutcome room = waitInRoom(
        parent,
        [outcome, ownWriter, path, bytes, over](RoomCall& call) {
            if (over != WriteOver::Anything) {
                const userfiles::FileFacts facts = userfiles::factsOf(path, call);
                if (call.givesUp())
                    return;
                if (over == WriteOver::Existing && !facts.isFile) {
                    *outcome = PictureWrite::Gone;
                    return;
                }
                if (over == WriteOver::Nothing && facts.exists) {
                    *outcome = PictureWrite::Taken;
                    return;
                }
            }
            switch (userfiles::writeFile(path, bytes, call, ownWriter.get())) {
            case userfiles::WriteResult::Written:
                *outcome = PictureWrite::Written;
                break;
            case userfiles::WriteResult::CannotCreate:
            case userfiles::WriteResult::CannotWrite:
                *outcome = PictureWrite::Failed;
                break;
            case userfiles::WriteResult::GivenUp:
                *outcome = PictureWrite::GivenUp;
                break;
            }
        },
        RoomJobKind::UserWork, QStringLiteral("the write of %1").arg(path));
    switch (room) {
    case RoomOutcome::Done:
        break;
    case RoomOutcome::Stalled:
        qWarning().noquote() << "file not written:" << path << "- the disk of its folder did not answer";
        return PictureWrite::Stalled;
    case RoomOutcome::GivenUp:
    case RoomOutcome::Ended:
        qInfo().noquote() << "file not written:" << path << "- given up; the old file stays as it was";
        return PictureWrite::GivenUp;
    }
    // The job returned: nothing else touches what it set.
    switch (*outcome) {
    case PictureWrite::Written:
        break;
    case PictureWrite::Gone:
        qWarning().noquote() << "file not written:" << path << "- it is no longer there";
        break;
    case PictureWrite::Taken:
        qInfo().noquote() << "file not written:" << path << "- the name is taken";
        break;
    case PictureWrite::Failed:
        qWarning().noquote() << "file not written:" << path << "- its folder took no new file or the write failed";
        break;
    case PictureWrite::Stalled:
    case PictureWrite::GivenUp:
        qInfo().noquote() << "file not written:" << path << "- given up; the old file stays as it was";
        break;
    }
    return *outcome;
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
    case PictureWrite::GivenUp:
        break;
    }
    return nullptr;
}

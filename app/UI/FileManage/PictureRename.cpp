/*
 * Renames selected pictures on disk, takes the visible partner of each infrared one along, and
 * then moves the registered pictures to their new paths. The disk work (renamePicture) runs in the
 * room and only records outcomes; followRenames applies them to the registry afterwards on the GUI
 * thread. renameSelectedPictures ties the steps together: ask for the name, wait for the room,
 * follow the renames, report a stalled disk, rescan.
 */
#include "UI/FileManage/PictureRename.h"

#include "Common/PictureModel/ImageManagement.h"
#include "Common/PictureModel/InfraredImage.h"
#include "UI/Common/ImageListManager.h"
#include "UI/Common/ImportChecks.h"
#include "UI/Common/RoomWait.h"
#include "UI/FileManage/FileRenameDlg.h"

#include <QMap>

#include <memory>
#include <mutex>

namespace picturerename {

struct Prefix {
    const char* own;
    // The visible partner's prefix, or null for prefixes without partner.
    const char* partner;
};

// Tested from the top: the infrared prefixes with their partners, then the visible ones.
const Prefix kPrefixes[] = {{"IRI", "VIS"},   {"SRIR", "SRVI"},  {"PIR", "PVI"},
                            {"VIS", nullptr}, {"SRVI", nullptr}, {"PVI", nullptr}};

// Only the leading letters are compared, with case; an underscore after them is not required. Null
// means the name has no known prefix.
const Prefix* prefixOf(const QString& fileName)
{
    for (const Prefix& candidate : kPrefixes) {
        if (fileName.startsWith(QLatin1String(candidate.own)))
            return &candidate;
    }
    return nullptr;
}

// Registered pictures at the old path follow the file, so a later save writes the renamed file.
void followRename(const QString& oldPath, const QString& newPath)
{
    const QMap<QString, InfraredImage*> images = ImageManagement::instance()->getImageMap();
    for (InfraredImage* image : images) {
        // Paths are compared as plain strings, so the old path must be spelled exactly as the
        // registry holds it.
        if (image != nullptr && image->getFilePath() == oldPath)
            image->setFilePath(newPath);
    }
}

// The picture at path, at index of count selected, renamed to name, with its partner.
PictureRenameOutcome renamePicture(const QString& path, const QString& name, int index, int count, RoomCall& call)
{
    // Without a slash lastIndexOf gives -1, so the folder is empty and the whole path is the file
    // name.
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    const QString folder = path.left(slash + 1);
    const QString fileName = path.mid(slash + 1);

    PictureRenameOutcome outcome;
    outcome.oldPath = path;
    const Prefix* prefix = prefixOf(fileName);
    const QString newName = renamedFileName(fileName, name, index, count);
    outcome.newPath = folder + newName;
    // Never over an existing file.
    outcome.renamed = userfiles::renamePath(path, outcome.newPath, call);
    // The partner waits for the infrared file's success, so a refused rename leaves the pair under
    // matching names.
    if (outcome.renamed && prefix != nullptr && prefix->partner != nullptr) {
        const QLatin1String partner(prefix->partner);
        // Both partner names swap the own prefix for the partner's and keep the rest. With the
        // name "Site" for a single picture, IRI_0001.jpg becomes IRI_Site.jpg, and VIS_0001.jpg
        // becomes VIS_Site.jpg.
        outcome.partnerOldPath = folder + partner + fileName.mid(int(qstrlen(prefix->own)));
        outcome.partnerNewPath = folder + partner + newName.mid(int(qstrlen(prefix->own)));
        outcome.partnerRenamed = userfiles::renamePath(outcome.partnerOldPath, outcome.partnerNewPath, call);
    }
    return outcome;
}

} // namespace picturerename

QString renamedFileName(const QString& fileName, const QString& name, int index, int count)
{
    // The number is filled in before the name is joined, so a "%1" typed in the name stays as it
    // is. The second of three pictures (index 1) named "Site" gets "Site[2]", and IRI_0007.JPG
    // then becomes IRI_Site[2].JPG.
    const QString base = count == 1 ? name : name + QStringLiteral("[%1]").arg(index + 1);
    const int dot = fileName.lastIndexOf(QLatin1Char('.'));
    const QString extension = dot < 0 ? QString() : fileName.mid(dot);
    const picturerename::Prefix* prefix = picturerename::prefixOf(fileName);
    const QString ownPrefix = prefix ? QLatin1String(prefix->own) + QLatin1Char('_') : QString();
    return ownPrefix + base + extension;
}

QList<PictureRenameOutcome> renamePictures(const QStringList& paths, const QString& name, RoomCall& call)
{
    QList<PictureRenameOutcome> outcomes;
    if (name.isEmpty())
        return outcomes;
    // Giving up is checked between pictures, so the list may be shorter than paths but holds every
    // picture tried.
    for (int index = 0; index < paths.size() && !call.givesUp(); ++index)
        outcomes.append(picturerename::renamePicture(paths.at(index), name, index, int(paths.size()), call));
    return outcomes;
}

void followRenames(const QList<PictureRenameOutcome>& outcomes)
{
    for (const PictureRenameOutcome& outcome : outcomes) {
        if (outcome.renamed)
            picturerename::followRename(outcome.oldPath, outcome.newPath);
        if (outcome.partnerRenamed)
            picturerename::followRename(outcome.partnerOldPath, outcome.partnerNewPath);
    }
}

QList<PictureRenameOutcome> renameSelectedPictures(QWidget* parent, const QStringList& paths)
{
    if (paths.isEmpty()) {
        showNothingTickedTip(parent);
        return {};
    }
    QString name;
    {
        FileRenameDlg dialog(parent);
        const QString first = paths.first().mid(paths.first().lastIndexOf(QLatin1Char('/')) + 1);
        const int count = int(paths.size());
        // The preview uses the same naming function as the renaming itself, at index 0, so it
        // shows the first picture's real target.
        dialog.setResultPreview([first, count](const QString& typed) {
            const QString result = renamedFileName(first, typed, 0, count);
            return count > 1 ? result + QStringLiteral(", ...") : result;
        });
        if (dialog.exec() != QDialog::Accepted)
            return {};
        name = dialog.getFileName();
    }
    if (name.isEmpty())
        return {};
    // What was renamed before a Cancel or a silent disk is followed too.
    struct Progress {
        std::mutex mutex;
        QList<PictureRenameOutcome> outcomes;
    };
    // Shared with the job, because the wait can end on a Cancel or a silent disk while the job
    // still holds and fills it.
    auto progress = std::make_shared<Progress>();
    const RoomOutcome waited = waitInRoom(
        parent,
        [paths, name, progress](RoomCall& call) {
            // Loops here rather than through renamePictures, so each outcome is recorded as soon
            // as its picture is done and is there even if the wait ends early.
            for (int index = 0; index < paths.size() && !call.givesUp(); ++index) {
                const PictureRenameOutcome outcome =
                    picturerename::renamePicture(paths.at(index), name, index, int(paths.size()), call);
                // Locked only for the append, after the disk work, so a slow disk cannot hold up
                // the GUI thread at this mutex.
                const std::lock_guard<std::mutex> lock(progress->mutex);
                progress->outcomes.append(outcome);
            }
        },
        RoomJobKind::UserWork, QStringLiteral("the renaming of %1 pictures").arg(paths.size()));
    QList<PictureRenameOutcome> outcomes;
    {
        const std::lock_guard<std::mutex> lock(progress->mutex);
        outcomes = progress->outcomes;
    }
    // Runs on the copy whatever the wait's outcome, since files already renamed need their
    // registered paths moved in any case.
    followRenames(outcomes);
    if (waited == RoomOutcome::Stalled)
        tellDidNotAnswer(parent, QStringLiteral("FILE_MANAGER_FOLDER_STALLED"));
    ImageListManager* scanner = ImageListManager::instance();
    // Setting the same folder again makes the scanner list it anew; with no folder set there is
    // nothing to rescan.
    if (!scanner->getFolderPath().isEmpty())
        scanner->setFolderPath(scanner->getFolderPath());
    return outcomes;
}

/*
 * Carries out the disk work on a user's files as a chain of single requests. Between them the code
 * asks givesUp and reports answered, so a long job on a slow disk is judged request by request and
 * can stop in between. A write or rename also passes through beginCommit and endCommit, which mark
 * the stretch where the new name is put in place. writeUserFile ties the steps together: bytes
 * first, then the folder, then a free name or a check of the old file, and writeFile last.
 */
#include "Common/UserFiles/UserFileOperations.h"

#include "Common/UserFiles/RoomJob.h"

#include "calorix/common/AtomicFileWriter.h"
#include "calorix/common/RegularFile.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <cerrno>

#include <sys/stat.h>
#include <unistd.h>

namespace userfiles {

namespace {

// Qt's wildcard matching, case-insensitive, as QDir's name filters match.
QList<QRegularExpression> wildcards(const QStringList& nameFilters)
{
    // The converted pattern is anchored at both ends, so it has to match the whole name: "*.jpg"
    // takes "IMG.JPG" but not "a.jpg.bak".
    QList<QRegularExpression> patterns;
    for (const QString& filter : nameFilters)
        patterns << QRegularExpression(QRegularExpression::wildcardToRegularExpression(filter),
                                       QRegularExpression::CaseInsensitiveOption);
    return patterns;
}

bool matchesAny(const QList<QRegularExpression>& patterns, const QString& name)
{
    if (patterns.isEmpty())
        return true;
    for (const QRegularExpression& pattern : patterns) {
        if (pattern.match(name).hasMatch())
            return true;
    }
    return false;
}

} // namespace

FileFacts factsOf(const QString& path, RoomCall& call)
{
    FileFacts facts;
    // A job given up gets the same all-false facts as a missing file, so a caller has to ask
    // givesUp before it trusts them.
    if (path.isEmpty() || call.givesUp())
        return facts;
    const QFileInfo info(path);
    facts.exists = info.exists();
    call.answered();
    // Asked before the early return below, because a link that leads nowhere does not exist and
    // still occupies the name.
    facts.isSymLink = info.isSymLink();
    call.answered();
    if (!facts.exists)
        return facts;
    facts.isFile = info.isFile();
    facts.isFolder = info.isDir();
    facts.isReadable = info.isReadable();
    facts.isWritable = info.isWritable();
    facts.size = info.size();
    facts.lastModified = info.lastModified();
    call.answered();
    return facts;
}

FolderListing listFolder(const QString& folder, const QStringList& nameFilters, ListWhat what, RoomCall& call)
{
    FolderListing listing;
    if (folder.isEmpty() || call.givesUp())
        return listing;
    const QFileInfo info(folder);
    const bool isFolder = info.isDir() && info.isReadable();
    call.answered();
    if (!isFolder)
        return listing;
    const QList<QRegularExpression> patterns = wildcards(nameFilters);
    QDirIterator entries(folder, QDir::AllEntries | QDir::NoDotAndDotDot);
    while (entries.hasNext()) {
        // A fresh listing drops the entries gathered so far, so a partial list is not mistaken for
        // a short folder.
        if (call.givesUp())
            return FolderListing();
        entries.next();
        const QFileInfo entry = entries.fileInfo();
        FolderEntry found;
        found.name = entry.fileName();
        found.path = entry.filePath();
        found.isFolder = entry.isDir();
        found.isSymLink = entry.isSymLink();
        call.answered();
        // Name filters apply to files alone. With "*.jpg" and FilesAndFolders, a folder "trip"
        // stays and "notes.txt" is skipped; with Folders, files are skipped whatever their name.
        if (found.isFolder ? what == ListWhat::Files
                           : (what == ListWhat::Folders || !matchesAny(patterns, found.name)))
            continue;
        found.size = found.isFolder ? 0 : entry.size();
        found.lastModified = entry.lastModified();
        call.answered();
        listing.entries << found;
    }
    // Asked once more after the loop, since the job may have been given up during the last entry.
    listing.isListed = !call.givesUp();
    if (!listing.isListed)
        listing.entries.clear();
    return listing;
}

WriteResult writeFile(const QString& path, const QByteArray& bytes, RoomCall& call,
                      const calorix::AtomicFileWriter* writer)
{
    const calorix::AtomicFileWriter plain;
    calorix::AtomicWriteWatch watch;
    // These three let the writer report and ask from within its own steps; without them the whole
    // write would count as one request.
    watch.answered = [&call] { call.answered(); };
    watch.givesUp = [&call] { return call.givesUp(); };
    watch.beginCommit = [&call] { return call.beginCommit(); };
    const calorix::AtomicWriteResult written = (writer ? *writer : plain)
                .write(QFile::encodeName(path).toStdString(), bytes.constData(), uint64_t(bytes.size()), watch);
    // Called for every result, failures included, so that no way out of the write leaves the call
    // in its commit phase.
    call.endCommit();
    switch (written) {
    case calorix::AtomicWriteResult::Written:
        return WriteResult::Written;
    case calorix::AtomicWriteResult::CannotCreate:
        return WriteResult::CannotCreate;
    case calorix::AtomicWriteResult::CannotWrite:
        return WriteResult::CannotWrite;
    case calorix::AtomicWriteResult::GivenUp:
        break;
    }
    // GivenUp arrives here by its break. The switch has no default, so a compiler can warn when a
    // new result is not handled.
    return WriteResult::GivenUp;
}

QByteArray readHead(const QString& path, qint64 largestBytes, RoomCall& call)
{
    if (call.givesUp())
        return QByteArray();
    calorix::RegularFile file;
    const bool isOpened = file.open(QFile::encodeName(path).toStdString()) == calorix::RegularFileResult::Opened;
    call.answered();
    if (!isOpened || call.givesUp())
        return QByteArray();
    // The smaller of the limit and the file's size, with a negative limit counted as 0: a limit of
    // 4096 on a 100-byte file makes a buffer of 100, a limit of -1 makes one of 0.
    QByteArray head(int(std::min<uint64_t>(uint64_t(std::max<qint64>(largestBytes, 0)), file.size())), Qt::Uninitialized);
    qint64 done = 0;
    while (done < head.size() && !call.givesUp()) {
        const ssize_t got = ::pread(file.descriptor(), head.data() + done, size_t(head.size() - done), off_t(done));
        // A signal interrupted the call before any byte came: the same offset is tried again,
        // after the loop has asked givesUp.
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        done += got;
        call.answered();
    }
    if (call.givesUp())
        return QByteArray();
    // The buffer began uninitialized, so the part that was not filled must go: 60 bytes read of
    // 100 leave a head of 60.
    head.truncate(int(done));
    // Not null for an empty file that opened.
    return head.isNull() ? QByteArray("") : head;
}

bool removeFile(const QString& path, RoomCall& call)
{
    if (call.givesUp())
        return false;
    const bool isRemoved = QFile::remove(path);
    call.answered();
    return isRemoved;
}

bool removeFolder(const QString& path, RoomCall& call)
{
    if (call.givesUp())
        return false;
    // Entry by entry, so each answer counts against the stall limit and a Cancel stops between them.
    QDirIterator entries(path, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                         QDirIterator::Subdirectories);
    // Folders are only collected during the walk: rmdir takes empty ones only, and the iterator
    // still has to go into them.
    QStringList folders;
    while (entries.hasNext()) {
        // What was removed before this point stays removed, so false can also mean a folder that
        // is partly emptied.
        if (call.givesUp())
            return false;
        entries.next();
        const QFileInfo entry = entries.fileInfo();
        call.answered();
        // A link to a folder is removed as a link, like a file; what it leads to is left alone.
        if (entry.isDir() && !entry.isSymLink()) {
            // The walk meets a folder before its contents, so prepending puts the inner ones
            // first: "a", then "a/b", becomes "a/b", "a". The top folder is appended last for the
            // same reason.
            folders.prepend(entry.filePath());
        } else if (!QFile::remove(entry.filePath())) {
            return false;
        }
        call.answered();
    }
    folders << path;
    for (const QString& folder : folders) {
        if (call.givesUp() || !QDir().rmdir(folder))
            return false;
        call.answered();
    }
    return true;
}

bool renamePath(const QString& from, const QString& to, RoomCall& call)
{
    if (call.givesUp())
        return false;
    const QFileInfo target(to);
    const bool exists = target.exists() || target.isSymLink();
    call.answered();
    // The commit is asked for last, so a taken name never begins one, and a refusal leaves nothing
    // to end.
    if (exists || !call.beginCommit())
        return false;
    const bool isRenamed = QDir().rename(from, to);
    call.answered();
    call.endCommit();
    return isRenamed;
}

bool makeFolder(const QString& path, RoomCall& call)
{
    if (call.givesUp())
        return false;
    // Also true when the folder is there already, so callers need not look first. The whole chain
    // of folders counts as one request.
    const bool isMade = QDir().mkpath(path);
    call.answered();
    return isMade;
}

NewFolderResult makeNewFolder(const QString& path, RoomCall& call)
{
    if (call.givesUp())
        return NewFolderResult::GivenUp;
    // mkdir does not follow a link at the last name, so even one that leads nowhere gives EEXIST.
    // The mode is narrowed by the process's umask.
    const int made = ::mkdir(QFile::encodeName(path).constData(), 0777);
    // Kept at once, because answered() may make calls that change errno.
    const int error = errno;
    call.answered();
    if (made == 0)
        return NewFolderResult::Made;
    switch (error) {
    case EEXIST:
        return NewFolderResult::Taken;
    case EACCES:
    case EPERM:
    case EROFS:
        return NewFolderResult::NotPermitted;
    case ENAMETOOLONG:
    case EINVAL:
    case EILSEQ:
        return NewFolderResult::BadName;
    default:
        return NewFolderResult::Failed;
    }
}

namespace {

// The first name of freeName that names nothing on the disk; empty when none does or the job was
// given up.
QString firstFreeName(const std::function<QString(int number)>& freeName, RoomCall& call)
{
    // There is no upper bound here: the search ends at a free name, an empty answer or a job given
    // up, so freeName must run out by itself if it is to end sooner. With "a.jpg" taken and "a
    // (2).jpg" free, it returns at number 2.
    for (int number = 1; !call.givesUp(); ++number) {
        const QString candidate = freeName(number);
        if (candidate.isEmpty())
            return QString();
        // A dangling link counts as taken too: writing through it could land anywhere.
        const bool exists = QFileInfo::exists(candidate) || QFileInfo(candidate).isSymLink();
        call.answered();
        if (!exists)
            return candidate;
    }
    return QString();
}

} // namespace

QString firstFreePath(const QStringList& candidates, RoomCall& call)
{
    return firstFreeName(freeNameAmong(candidates), call);
}

FileToWrite fileToWrite(const QString& path, const QByteArray& bytes, const calorix::AtomicFileWriter* writer,
                        WriteOver over)
{
    FileToWrite file;
    file.path = path;
    file.bytes = bytes;
    file.over = over;
    // Without a writer this stays null, and writeFile then uses a plain one.
    if (writer)
        file.writer = std::make_shared<calorix::AtomicFileWriter>(*writer);
    return file;
}

std::function<QString(int number)> freeNameAmong(const QStringList& candidates)
{
    // value() answers an empty string past the end, which is what stops the search: two names give
    // an empty third. The list is captured by value, so the function may outlive the caller's.
    return [candidates](int number) { return candidates.value(number - 1); };
}

FileWritten writeUserFile(const FileToWrite& file, RoomCall& call, const std::function<void(const QString& path)>& writing)
{
    // GivenUp is set from the start, so the early returns after givesUp need only hand this back.
    FileWritten written{file.path, WriteResult::GivenUp};
    if (call.givesUp())
        return written;
    QByteArray made;
    if (file.make) {
        made = file.make();
        // Our own work, not the disk's silence: the stall limit counts from the next request.
        call.answered();
    }
    // Emptiness counts as failure only for bytes that make produced; an empty file.bytes is
    // written as an empty file. Refused here, before a folder is made or a name looked for.
    if (!file.isMade || (file.make && made.isEmpty())) {
        written.result = WriteResult::CannotWrite;
        return written;
    }
    if (file.makesFolder) {
        // Everything before the last slash: "/home/a/b.txt" gives "/home/a", and a bare "b.txt"
        // gives an empty string, which skips the step.
        const QString folder = file.path.section(QLatin1Char('/'), 0, -2);
        if (!folder.isEmpty() && !makeFolder(folder, call)) {
            written.result = call.givesUp() ? WriteResult::GivenUp : WriteResult::CannotCreate;
            return written;
        }
    }
    if (file.freeName) {
        const QString free = firstFreeName(file.freeName, call);
        if (free.isEmpty()) {
            // An empty name means either that the names ran out or that the job was given up;
            // givesUp tells which.
            written.result = call.givesUp() ? WriteResult::GivenUp : WriteResult::CannotCreate;
            return written;
        }
        written.path = free;
    } else if (file.over != WriteOver::Anything) {
        const FileFacts facts = factsOf(file.path, call);
        // Must come before the checks below: the all-false facts of a job given up would otherwise
        // read as Gone for Existing, or as a free name for Nothing.
        if (call.givesUp())
            return written;
        if (file.over == WriteOver::Existing && !facts.isFile) {
            written.result = WriteResult::Gone;
            return written;
        }
        if (file.over == WriteOver::Nothing && (facts.exists || facts.isSymLink)) {
            written.result = WriteResult::Taken;
            return written;
        }
    }
    // Told once the path is settled and before the write begins, so it also hears of files whose
    // write then fails.
    if (writing)
        writing(written.path);
    written.result = writeFile(written.path, file.make ? made : file.bytes, call, file.writer.get());
    return written;
}

} // namespace userfiles

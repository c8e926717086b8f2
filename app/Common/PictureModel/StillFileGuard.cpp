/*
 * Serialises the use of the library's single file slot and records whose file is in it. The
 * constructor locks and the destructor unlocks, so the methods between them use the holder without
 * locking again. useFile builds on openFile, which clears the holder, and records the new one
 * through takeHold only after every step has succeeded.
 */
#include "Common/PictureModel/StillFileGuard.h"

#include "Common/PictureModel/PictureSnapshot.h"

#include "OvFileAnalysis.h"

#include <QFile>

#include <mutex>

namespace stillfileguard {

// The session: one lock for every scope, and the id of the picture whose file the library holds
// (empty when none).
struct Session {
    std::mutex mutex;
    QString holder;
};

Session& session()
{
    static Session state;
    return state;
}

} // namespace stillfileguard

StillFileScope::StillFileScope(const QString& owner) : m_owner(owner)
{
    // The mutex is not recursive, so a second scope on the same thread must not be opened while
    // this one lives.
    stillfileguard::session().mutex.lock();
}

StillFileScope::~StillFileScope()
{
    stillfileguard::session().mutex.unlock();
}

bool StillFileScope::holdsFile() const
{
    // An empty holder means none, so an owner without an id must not match it.
    return !m_owner.isEmpty() && stillfileguard::session().holder == m_owner;
}

int StillFileScope::openFile(const QString& path)
{
    return openFile(path, nullptr);
}

int StillFileScope::openFile(const QString& path, const PictureSnapshot* snapshot)
{
    closeFile();
    // A snapshot takes the library's rule for the name from the file it was read from.
    const int dot = path.lastIndexOf(QLatin1Char('.'));
    // Applies to snapshots only: "a.JPG" passes, while "a.jpeg" or a name without a dot is
    // refused.
    if (snapshot != nullptr && (dot < 0 || path.mid(dot + 1).compare(QLatin1String("jpg"), Qt::CaseInsensitive) != 0))
        return FileOpenRefused;
    const int result = snapshot != nullptr ? ::openFileFromMemory(snapshot->data(), quint64(snapshot->size()))
                                           : ::openFile(QFile::encodeName(path).constData());
    if (result == FileOpenPlain)
        ::closeFile();
    return result;
}

void StillFileScope::takeHold()
{
    stillfileguard::session().holder = m_owner;
}

void StillFileScope::closeFile()
{
    ::closeFile();
    stillfileguard::session().holder.clear();
}

void StillFileScope::releaseHold(bool stopMeasureFirst)
{
    if (!holdsFile())
        return;
    // The measurement is stopped while its file is still open.
    if (stopMeasureFirst)
        ::stopMeasure();
    closeFile();
}

bool StillFileScope::useFile(const QString& path, const FileParamInfo& held, const qint16* y16, int count)
{
    return useFile(path, nullptr, held, y16, count);
}

bool StillFileScope::useFile(const QString& path, const PictureSnapshot* snapshot, const FileParamInfo& held,
                             const qint16* y16, int count)
{
    // The holder's state is not installed again, so a changed held or y16 has no effect here.
    if (holdsFile())
        return true;
    // Each step runs only if the one before succeeded; a count of zero or less skips the raw
    // frame.
    const bool ready = openFile(path, snapshot) == FileOpenRadiometric && ::setFileParamInfo(&held) == FileResultOk &&
                       (count <= 0 || ::setFileY16Info(y16, count) == FileResultOk) && ::startMeasure() == FileResultOk;
    if (!ready) {
        closeFile();
        return false;
    }
    takeHold();
    return true;
}

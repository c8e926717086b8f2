#include "UI/Common/FileDialogs.h"

#include "Common/UserFiles/RoomJob.h"
#include "Common/UserFiles/UserFileOperations.h"
#include "Common/UserFiles/UserFileRoom.h"
#include "UI/Common/RoomWait.h"
#include "UI/Common/UserFileDialog.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>
#include <QtDebug>

#include <memory>
#include <mutex>

namespace {

FileDialogAnswers* g_fileDialogAnswers = nullptr;

const QString kFilterSeparator = QStringLiteral(";;");

// "Name (patterns)" as QFileDialog reads it; without parentheses the whole entry is patterns.
const QRegularExpression& namedFilterPattern()
{
    static const QRegularExpression pattern(QStringLiteral("^(.*)\\(([^()]*)\\)\\s*$"));
    return pattern;
}

QString foldPatternCase(const QString& patterns)
{
    QString folded;
    folded.reserve(patterns.size() * 4);
    bool isInsideSet = false;
    for (const QChar character : patterns) {
        if (character == QLatin1Char('['))
            isInsideSet = true;
        else if (character == QLatin1Char(']'))
            isInsideSet = false;
        const QChar lower = character.toLower();
        const QChar upper = character.toUpper();
        if (isInsideSet || lower == upper) {
            folded.append(character);
            continue;
        }
        folded.append(QLatin1Char('['));
        folded.append(lower);
        folded.append(upper);
        folded.append(QLatin1Char(']'));
    }
    return folded;
}

QStringList splitFilter(const QString& filter)
{
    QStringList entries;
    const QStringList parts = filter.split(kFilterSeparator, Qt::SkipEmptyParts);
    for (const QString& part : parts) {
        const QString entry = part.trimmed();
        if (!entry.isEmpty())
            entries.append(entry);
    }
    return entries;
}

QString foldEntryCase(const QString& entry)
{
    const QRegularExpressionMatch match = namedFilterPattern().match(entry);
    if (!match.hasMatch())
        return foldPatternCase(entry);
    return match.captured(1) + QLatin1Char('(') + foldPatternCase(match.captured(2)) + QLatin1Char(')');
}

FileDialogRequest makeRequest(FileDialogKind kind, QWidget* parent, const QString& caption, const QString& startFolder,
                              const QString& filter, const QString* selectedFilter)
{
    FileDialogRequest request;
    request.kind = kind;
    request.parent = parent;
    request.caption = caption;
    request.startFolder = startFolder;
    request.filter = filter;
    if (selectedFilter)
        request.selectedFilter = *selectedFilter;
    return request;
}

// Qt's dialog keeps its last folder, recent places and side bar in its own settings, and looks at
// each on the GUI thread as it is made.
const QString kQtSettingsOwner = QStringLiteral("QtProject");
const QString kQtDialogGroup = QStringLiteral("FileDialog");

// Qt's dialog reads its settings as it is made and writes them whole as it is destroyed, on the GUI
// thread, and QSettings flushes every write to its disk (an fdatasync): on a home folder on a share,
// or a local disk busy with other work, the window would wait there for the disk. So while the
// program runs, Qt's dialogs keep their settings in a copy on a file system in memory, made from the
// user's file at the first dialog; the end of each dialog writes the copy back to the user's file in
// the room, off the GUI thread (one write at a time, the newest copy last).
class QtDialogSettings {
public:
    static QtDialogSettings& instance()
    {
        static QtDialogSettings settings;
        return settings;
    }

    // Before a dialog reads its settings (GUI thread): the first time, the copy is made and Qt's user
    // settings are kept there from now on. Without a place for it they stay in the user's file.
    void use()
    {
        if (m_isUsed)
            return;
        m_isUsed = true;
        m_userFile = QSettings(QSettings::UserScope, kQtSettingsOwner).fileName();
        const QString places[] = {QStringLiteral("/dev/shm"),
                                  QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation)};
        for (const QString& place : places) {
            if (place.isEmpty() || !QFileInfo(place).isDir())
                continue;
            auto folder = std::make_unique<QTemporaryDir>(place + QStringLiteral("/Calorix-file-dialogs-XXXXXX"));
            if (folder->isValid()) {
                m_folder = std::move(folder);
                break;
            }
        }
        if (!m_folder)
            return;
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_folder->path());
        m_copyFile = QSettings(QSettings::UserScope, kQtSettingsOwner).fileName();
        QFile::copy(m_userFile, m_copyFile);
    }

    // After a dialog: the copy goes to the user's file in the room. GUI thread.
    void writeBack()
    {
        if (m_copyFile.isEmpty())
            return;
        {
            const std::lock_guard<std::mutex> lock(m_writing->mutex);
            m_writing->userFile = m_userFile;
            if (m_writing->isRunning) {
                m_writing->isAgain = true;
                return;
            }
            m_writing->isRunning = true;
        }
        userfileroom::run([writing = m_writing, copyFile = m_copyFile] {
            std::unique_lock<std::mutex> lock(writing->mutex);
            for (;;) {
                const QString userFile = writing->userFile;
                writing->isAgain = false;
                lock.unlock();
                {
                    const QSettings copy(copyFile, QSettings::IniFormat);
                    QSettings user(userFile, QSettings::IniFormat);
                    const QStringList keys = copy.allKeys();
                    for (const QString& key : keys)
                        user.setValue(key, copy.value(key));
                }
                lock.lock();
                if (!writing->isAgain) {
                    writing->isRunning = false;
                    return;
                }
            }
        });
    }

    QString setUserFolderForTesting(const QString& folder)
    {
        use();
        const QFileInfo userFile(m_userFile);
        m_userFile = folder + QLatin1Char('/') + userFile.fileName();
        return userFile.absolutePath();
    }

private:
    struct Writing {
        std::mutex mutex;
        QString userFile;
        bool isRunning = false;
        // The copy changed while it was being written.
        bool isAgain = false;
    };

    bool m_isUsed = false;
    QString m_userFile;
    QString m_copyFile;
    std::unique_ptr<QTemporaryDir> m_folder;
    const std::shared_ptr<Writing> m_writing = std::make_shared<Writing>();
};

// Where a chooser opens, as the room found it.
struct StartPlace {
    QString folder;
    // Proposed in the name field.
    QString fileName;
    // The side bar's places that answered (URLs as Qt stores them).
    QStringList places;
    // The folder asked for did not answer: the chooser opens at home.
    bool isStalled = false;
};

QStringList qtPlaces()
{
    QSettings settings(QSettings::UserScope, kQtSettingsOwner);
    settings.beginGroup(kQtDialogGroup);
    const QStringList places = settings.value(QStringLiteral("shortcuts")).toStringList();
    if (!places.isEmpty())
        return places;
    // Qt's own first side bar: the computer and the home folder.
    return {QStringLiteral("file:"), QUrl::fromLocalFile(QDir::homePath()).toString()};
}

// Where the last chooser was: this run's, else the one Qt kept from an earlier run.
QString lastFolder()
{
    const QString shown = UserFileDialog::lastShownFolder();
    if (!shown.isEmpty())
        return shown;
    QSettings settings(QSettings::UserScope, kQtSettingsOwner);
    settings.beginGroup(kQtDialogGroup);
    return QUrl(settings.value(QStringLiteral("lastVisited")).toString()).toLocalFile();
}

// Looks in the room at the folder (or file) the chooser opens at and at the side bar's places,
// which Qt looks at again on the GUI thread as it makes the dialog. The home folder stands for
// what did not answer; it is taken for the program's own (its settings live under it).
StartPlace startPlaceOf(const FileDialogRequest& request)
{
    const QString wanted = request.startFolder.isEmpty() ? lastFolder() : request.startFolder;
    const QStringList places = qtPlaces();
    struct Found {
        std::mutex mutex;
        bool knowsWanted = false;
        userfiles::FileFacts wanted;
        bool knowsParent = false;
        userfiles::FileFacts parent;
        QStringList places;
    };
    auto found = std::make_shared<Found>();
    const RoomOutcome outcome = waitInRoom(
        request.parent.data(),
        [wanted, places, found](RoomCall& call) {
            bool isFolder = false;
            if (!wanted.isEmpty()) {
                const userfiles::FileFacts facts = userfiles::factsOf(wanted, call);
                isFolder = facts.isFolder;
                const std::lock_guard<std::mutex> lock(found->mutex);
                found->wanted = facts;
                found->knowsWanted = !call.givesUp();
            }
            if (!wanted.isEmpty() && !isFolder) {
                const userfiles::FileFacts facts = userfiles::factsOf(dialogpath::parentOf(wanted), call);
                const std::lock_guard<std::mutex> lock(found->mutex);
                found->parent = facts;
                found->knowsParent = !call.givesUp();
            }
            for (const QString& place : places) {
                const QString folder = QUrl(place).toLocalFile();
                const bool isThere = folder.isEmpty() || userfiles::factsOf(folder, call).isFolder;
                if (call.givesUp())
                    return;
                const std::lock_guard<std::mutex> lock(found->mutex);
                if (isThere)
                    found->places << place;
            }
        },
        RoomJobKind::Read, QStringLiteral("a file dialog's start at %1").arg(wanted));

    const std::lock_guard<std::mutex> lock(found->mutex);
    StartPlace start;
    start.places = found->places;
    if (found->knowsWanted && found->wanted.isFolder) {
        start.folder = wanted;
        return start;
    }
    if (found->knowsParent && found->parent.isFolder) {
        start.folder = dialogpath::parentOf(wanted);
        start.fileName = dialogpath::nameOf(wanted);
        return start;
    }
    start.folder = QDir::homePath();
    if (start.places.isEmpty())
        start.places = QStringList{QStringLiteral("file:"), QUrl::fromLocalFile(start.folder).toString()};
    if (found->knowsWanted && !found->wanted.exists) {
        start.fileName = dialogpath::nameOf(wanted); // a name in a folder that is not there, as Qt proposes it
    } else if (!found->knowsWanted && !wanted.isEmpty()) {
        start.isStalled = outcome == RoomOutcome::Stalled;
        // A save keeps its proposed name, whatever its folder did.
        if (request.kind == FileDialogKind::SaveFile && dialogpath::nameOf(wanted).contains(QLatin1Char('.')))
            start.fileName = dialogpath::nameOf(wanted);
    }
    if (outcome == RoomOutcome::Stalled)
        qInfo().noquote() << "file dialog: the disk of" << wanted << "or of a side bar place did not answer";
    return start;
}

// What Qt reads as it makes the dialog: only places that answered just now, and no list of recent
// places (Qt would look them up on the GUI thread as its "look in" list opens).
void prepareQtSettings(const StartPlace& start)
{
    QSettings settings(QSettings::UserScope, kQtSettingsOwner);
    settings.beginGroup(kQtDialogGroup);
    settings.setValue(QStringLiteral("lastVisited"), QUrl::fromLocalFile(start.folder).toString());
    settings.setValue(QStringLiteral("history"), QStringList());
    settings.setValue(QStringLiteral("shortcuts"), start.places);
}

// Qt's dialog writes its own folder (the program's) as the last visited one as it closes: the
// folder the user last saw goes back in its place, for the next run.
void keepLastFolder()
{
    const QString shown = UserFileDialog::lastShownFolder();
    if (shown.isEmpty())
        return;
    QSettings settings(QSettings::UserScope, kQtSettingsOwner);
    settings.beginGroup(kQtDialogGroup);
    settings.setValue(QStringLiteral("lastVisited"), QUrl::fromLocalFile(shown).toString());
}

} // namespace

QString FileDialogs::getOpenFileName(QWidget* parent, const QString& caption, const QString& startFolder,
                                     const QString& filter, QString* selectedFilter)
{
    const FileDialogRequest request =
        makeRequest(FileDialogKind::OpenFile, parent, caption, startFolder, filter, selectedFilter);
    return runChooser(request, selectedFilter).value(0);
}

QStringList FileDialogs::getOpenFileNames(QWidget* parent, const QString& caption, const QString& startFolder,
                                          const QString& filter, QString* selectedFilter)
{
    const FileDialogRequest request =
        makeRequest(FileDialogKind::OpenFiles, parent, caption, startFolder, filter, selectedFilter);
    return runChooser(request, selectedFilter);
}

QString FileDialogs::getSaveFileName(QWidget* parent, const QString& caption, const QString& startFolder,
                                     const QString& filter, QString* selectedFilter)
{
    const FileDialogRequest request =
        makeRequest(FileDialogKind::SaveFile, parent, caption, startFolder, filter, selectedFilter);
    return runChooser(request, selectedFilter).value(0);
}

QString FileDialogs::getExistingDirectory(QWidget* parent, const QString& caption, const QString& startFolder)
{
    const FileDialogRequest request =
        makeRequest(FileDialogKind::Folder, parent, caption, startFolder, QString(), nullptr);
    return runChooser(request, nullptr).value(0);
}

QStringList FileDialogs::runChooser(const FileDialogRequest& request, QString* selectedFilter)
{
    if (g_fileDialogAnswers) {
        const FileDialogAnswers::Answer answer = g_fileDialogAnswers->take(request);
        if (!answer.isShown) {
            if (selectedFilter && !answer.paths.isEmpty() && !answer.selectedFilter.isEmpty())
                *selectedFilter = answer.selectedFilter;
            return answer.paths;
        }
    }
    std::unique_ptr<QFileDialog> dialog = createDialog(request);
    auto* chooser = static_cast<UserFileDialog*>(dialog.get());
    QStringList chosen;
    if (chooser->exec() == QDialog::Accepted) {
        chosen = chooser->chosenFiles();
        if (selectedFilter && !request.filter.isEmpty())
            *selectedFilter = chooser->selectedNameFilter();
    }
    dialog.reset();
    return chosen;
}

std::unique_ptr<QFileDialog> FileDialogs::createDialog(const FileDialogRequest& request)
{
    QtDialogSettings::instance().use();
    const StartPlace start = startPlaceOf(request);
    if (start.isStalled)
        tellDidNotAnswer(request.parent.data(), QStringLiteral("FILE_DIALOG_START_STALLED"));
    prepareQtSettings(start);
    auto dialog = std::make_unique<UserFileDialog>(request.parent.data(), request.caption, start.folder);
    // Once Qt's dialog has written its settings, as its last step.
    QObject::connect(dialog.get(), &QObject::destroyed, [] {
        keepLastFolder();
        QtDialogSettings::instance().writeBack();
    });
    switch (request.kind) {
    case FileDialogKind::OpenFile:
        dialog->setFileMode(QFileDialog::ExistingFile);
        break;
    case FileDialogKind::OpenFiles:
        dialog->setFileMode(QFileDialog::ExistingFiles);
        break;
    case FileDialogKind::SaveFile:
        dialog->setAcceptMode(QFileDialog::AcceptSave);
        dialog->setFileMode(QFileDialog::AnyFile);
        break;
    case FileDialogKind::Folder:
        dialog->setFileMode(QFileDialog::Directory);
        dialog->setOption(QFileDialog::ShowDirsOnly);
        break;
    }

    const QStringList shownFilters = splitFilter(request.filter);
    if (request.kind != FileDialogKind::Folder && !shownFilters.isEmpty()) {
        QStringList foldedFilters;
        for (const QString& entry : shownFilters)
            foldedFilters.append(foldEntryCase(entry));
        dialog->setNameFilters(foldedFilters);
        // The dialog filters by its stored (folded) list; its list of file types shows the caller's
        // texts, which is also what selectedNameFilter() then returns.
        if (auto* typeList = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"))) {
            for (int index = 0; index < typeList->count() && index < shownFilters.size(); ++index)
                typeList->setItemText(index, shownFilters.at(index));
        }
        if (!request.selectedFilter.isEmpty())
            dialog->selectNameFilter(request.selectedFilter.trimmed());
    }
    dialog->start(start.folder, start.fileName);
    return dialog;
}

QString FileDialogs::setQtSettingsFolderForTesting(const QString& folder)
{
    return QtDialogSettings::instance().setUserFolderForTesting(folder);
}

QString FileDialogs::caseInsensitiveFilter(const QString& filter)
{
    QStringList foldedFilters;
    for (const QString& entry : splitFilter(filter))
        foldedFilters.append(foldEntryCase(entry));
    return foldedFilters.join(kFilterSeparator);
}

FileDialogAnswers::FileDialogAnswers()
{
    Q_ASSERT(!g_fileDialogAnswers);
    g_fileDialogAnswers = this;
}

FileDialogAnswers::~FileDialogAnswers()
{
    if (g_fileDialogAnswers == this)
        g_fileDialogAnswers = nullptr;
}

FileDialogAnswers& FileDialogAnswers::answer(const QString& path, const QString& selectedFilter)
{
    m_answers.append(Answer{QStringList{path}, selectedFilter});
    return *this;
}

FileDialogAnswers& FileDialogAnswers::answer(const QStringList& paths, const QString& selectedFilter)
{
    m_answers.append(Answer{paths, selectedFilter});
    return *this;
}

FileDialogAnswers& FileDialogAnswers::cancel()
{
    m_answers.append(Answer{});
    return *this;
}

FileDialogAnswers& FileDialogAnswers::showDialog()
{
    Answer shown;
    shown.isShown = true;
    m_answers.append(shown);
    return *this;
}

FileDialogAnswers::Answer FileDialogAnswers::take(const FileDialogRequest& request)
{
    m_requests.append(request);
    if (m_answers.isEmpty()) {
        ++m_unansweredCount;
        return {};
    }
    return m_answers.takeFirst();
}

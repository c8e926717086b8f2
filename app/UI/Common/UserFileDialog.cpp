#include "UI/Common/UserFileDialog.h"

#include "Common/TranslateKey.h"
#include "Common/UserFiles/RoomJob.h"
#include "Common/UserFiles/UserFileOperations.h"
#include "UI/Common/RoomWait.h"

#include <QAction>
#include <QComboBox>
#include <QCompleter>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileSystemModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMessageBox>
#include <QPersistentModelIndex>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QSignalBlocker>
#include <QStringListModel>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>
#include <QUrl>
#include <QVBoxLayout>
#include <QVector>
#include <QtDebug>

#include <initializer_list>
#include <memory>

#include <unistd.h>

namespace {

// Qt's item role for a place's address in the "look in" list and the side bar.
constexpr int kUrlRole = Qt::UserRole + 1;

QString g_lastShownFolder;

// "~" and "~/..." as the home folder; other user's homes are not looked up.
QString withHome(const QString& typed)
{
    if (typed == QLatin1String("~"))
        return QDir::homePath();
    if (typed.startsWith(QLatin1String("~/")))
        return QDir::homePath() + typed.mid(1);
    return typed;
}

bool isAbsolute(const QString& path)
{
    return path.startsWith(QLatin1Char('/'));
}

// The patterns of a filter entry as the caller wrote it ("Pictures (*.jpg *.png)").
QStringList patternsOf(const QString& filter)
{
    static const QRegularExpression named(QStringLiteral("\\(([^()]*)\\)\\s*$"));
    const QRegularExpressionMatch match = named.match(filter);
    const QString patterns = match.hasMatch() ? match.captured(1) : filter;
    return patterns.split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// A folder of the program's own that a dialog shows as it closes: Qt keeps the folder last shown
// for the next dialog and looks at it on the GUI thread there, and this folder's listing, queued
// behind every listing the model asked for before, tells when the model's thread is free.
const QString& retirementFolder()
{
    static QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/calorix-file-dialog-XXXXXX"));
    static const QString path = folder.isValid() ? QDir::cleanPath(folder.path()) : QString();
    return path;
}

// Models of closed dialogs whose listing thread may still be held by a disk.
QSet<QFileSystemModel*>& retiringModels()
{
    static QSet<QFileSystemModel*> models;
    return models;
}

// How many numbered names ("New Folder (2)" ...) a new folder is offered before the plain one is
// proposed anyway (the disk then says it is taken).
constexpr int kProposedFolderNames = 99;

// The new folder's facts, asked here so that the model, given this copy, reads them from it rather
// than from the disk: QFileInfo keeps what it was asked.
QFileInfo lookedAt(const QString& path, RoomCall& call)
{
    QFileInfo info(path);
    info.setCaching(true);
    const bool isThere = info.exists() && info.isDir();
    call.answered();
    (void)info.isSymLink();
    (void)info.isHidden();
    (void)info.permissions();
    (void)info.size();
    (void)info.lastModified();
    call.answered();
    return isThere ? info : QFileInfo();
}

} // namespace

UserFileDialog::UserFileDialog(QWidget* parent, const QString& caption, const QString& folder)
    : QFileDialog(parent, caption, folder)
{
    // Qt's own dialog: the platform's may match names case-sensitively, and it ignores the style sheet.
    setOption(QFileDialog::DontUseNativeDialog);
    // Qt's creating, renaming and deleting would run on the GUI thread, as would the permissions
    // lookup behind them (the dialog's own new folder asks the room instead).
    setOption(QFileDialog::ReadOnly);
    setOption(QFileDialog::DontResolveSymlinks);
    setOption(QFileDialog::DontUseCustomDirectoryIcons);
    if (QFileSystemModel* model = fileSystemModel()) {
        // A watch is added on the GUI thread, by path, for every folder listed.
        model->setOption(QFileSystemModel::DontWatchForChanges);
    }
    rewire();
}

UserFileDialog::~UserFileDialog()
{
    const QString shown = shownFolder();
    if (!shown.isEmpty() && shown != retirementFolder())
        g_lastShownFolder = shown;
    QFileSystemModel* model = fileSystemModel();
    const QString retirement = retirementFolder();
    if (!model || retirement.isEmpty())
        return;
    // The model's destructor waits for its listing thread, which a disk may hold: it outlives the
    // dialog until that thread has listed the program's own folder, asked for after all else.
    QObject::disconnect(model, nullptr, this, nullptr);
    if (QAbstractItemView* list = listView())
        QObject::disconnect(list->selectionModel(), nullptr, this, nullptr);
    setDirectory(retirement);
    model->setParent(nullptr);
    retiringModels().insert(model);
    connect(model, &QFileSystemModel::directoryLoaded, model, [model, retirement](const QString& path) {
        if (QDir::cleanPath(path) != retirement || !retiringModels().remove(model))
            return;
        model->deleteLater();
    });
}

QString UserFileDialog::lastShownFolder()
{
    return g_lastShownFolder;
}

void UserFileDialog::start(const QString& folder, const QString& fileName)
{
    if (!folder.isEmpty())
        setDirectory(folder);
    // "Back" starts from the folder the user is shown first, whatever Qt went through as it made
    // the dialog (it shows the start folder before this dialog follows its folders).
    m_history = shownFolder().isEmpty() ? QStringList() : QStringList{shownFolder()};
    m_historyAt = m_history.size() - 1;
    onRootPathChanged(shownFolder());
    if (!fileName.isEmpty()) {
        // What QFileDialog::selectFile shows, without looking the file up in the model (a stat).
        m_isSettingText = true;
        lineEdit()->setText(fileName);
        m_isSettingText = false;
    }
    updateAcceptButton();
    updateNewFolderButton();
}

QString UserFileDialog::shownFolder() const
{
    const QFileSystemModel* model = fileSystemModel();
    return model ? model->rootPath() : QString();
}

QLineEdit* UserFileDialog::lineEdit() const
{
    return findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
}

QFileSystemModel* UserFileDialog::fileSystemModel() const
{
    return findChild<QFileSystemModel*>(QStringLiteral("qt_filesystem_model"));
}

QAbstractItemView* UserFileDialog::listView() const
{
    return findChild<QListView*>(QStringLiteral("listView"));
}

bool UserFileDialog::replace(QObject* sender, const char* signal, const char* qtSlot)
{
    if (sender && QObject::disconnect(sender, signal, this, qtSlot))
        return true;
    m_isRewired = false;
    qWarning().noquote() << "file dialog: Qt's" << qtSlot << "was not found; it may ask the disk on the GUI thread";
    return false;
}

void UserFileDialog::rewire()
{
    QFileSystemModel* model = fileSystemModel();
    QLineEdit* edit = lineEdit();
    QAbstractItemView* list = listView();
    auto* tree = findChild<QTreeView*>(QStringLiteral("treeView"));
    if (!model || !edit || !list || !tree) {
        m_isRewired = false;
        qWarning("file dialog: Qt's widgets were not found; the dialog may ask the disk on the GUI thread");
        return;
    }

    // Qt completes, selects and judges a typed name by looking it up on the GUI thread.
    replace(edit, SIGNAL(textChanged(QString)), SLOT(_q_autoCompleteFileName(QString)));
    replace(edit, SIGNAL(textChanged(QString)), SLOT(_q_updateOkButton()));
    connect(edit, &QLineEdit::textChanged, this, &UserFileDialog::onTextChanged);
    m_completions = new QStringListModel(this);
    m_completer = new QCompleter(m_completions, this);
    m_completer->setCaseSensitivity(Qt::CaseInsensitive);
    // Qt's completer stays the dialog's (Qt keeps using it) but no longer serves the name field.
    edit->setCompleter(m_completer);

    QItemSelectionModel* selection = list->selectionModel();
    replace(selection, SIGNAL(selectionChanged(QItemSelection,QItemSelection)), SLOT(_q_selectionChanged()));
    replace(selection, SIGNAL(currentChanged(QModelIndex,QModelIndex)), SLOT(_q_currentChanged(QModelIndex)));
    connect(selection, &QItemSelectionModel::selectionChanged, this, &UserFileDialog::onSelectionChanged);
    connect(selection, &QItemSelectionModel::currentChanged, this, &UserFileDialog::onCurrentChanged);

    connect(model, &QFileSystemModel::directoryLoaded, this, &UserFileDialog::onDirectoryLoaded);

    // Qt looks at every folder shown once more, on the GUI thread, to enable "up".
    replace(model, SIGNAL(rootPathChanged(QString)), SLOT(_q_pathChanged(QString)));
    connect(model, &QFileSystemModel::rootPathChanged, this, &UserFileDialog::onRootPathChanged);

    // Going to a place asks the room first.
    const std::initializer_list<std::pair<const char*, void (UserFileDialog::*)()>> buttons = {
        {"backButton", &UserFileDialog::goBack},
        {"forwardButton", &UserFileDialog::goForward},
        {"toParentButton", &UserFileDialog::goUp},
    };
    const std::initializer_list<const char*> qtButtonSlots = {SLOT(_q_navigateBackward()), SLOT(_q_navigateForward()),
                                                              SLOT(_q_navigateToParent())};
    auto qtSlot = qtButtonSlots.begin();
    for (const auto& [name, go] : buttons) {
        auto* button = findChild<QToolButton*>(QLatin1String(name));
        replace(button, SIGNAL(clicked()), *qtSlot++);
        if (button)
            connect(button, &QToolButton::clicked, this, go);
    }
    if (auto* up = findChild<QAction*>(QStringLiteral("qt_goto_parent_action"))) {
        replace(up, SIGNAL(triggered()), SLOT(_q_navigateToParent()));
        connect(up, &QAction::triggered, this, &UserFileDialog::goUp);
    }
    if (auto* lookIn = findChild<QComboBox*>(QStringLiteral("lookInCombo"))) {
        // Its signal's name differs between Qt 5.15 builds.
        if (!QObject::disconnect(lookIn, SIGNAL(textActivated(QString)), this, SLOT(_q_goToDirectory(QString))))
            replace(lookIn, SIGNAL(activated(QString)), SLOT(_q_goToDirectory(QString)));
        connect(lookIn, QOverload<int>::of(&QComboBox::activated), this, &UserFileDialog::onLookIn);
    }
    if (QWidget* sidebar = findChild<QWidget*>(QStringLiteral("sidebar"))) {
        replace(sidebar, SIGNAL(goToUrl(QUrl)), SLOT(_q_goToUrl(QUrl)));
        connect(sidebar, SIGNAL(goToUrl(QUrl)), this, SLOT(onSidebarUrl(QUrl)));
    }

    // Qt's menu reads permissions on the GUI thread, and all it offers but "show hidden" is off.
    for (QAbstractItemView* view : {list, static_cast<QAbstractItemView*>(tree)}) {
        replace(view, SIGNAL(customContextMenuRequested(QPoint)), SLOT(_q_showContextMenu(QPoint)));
        connect(view, &QWidget::customContextMenuRequested, this, [this, view](const QPoint& at) {
            QMenu menu(view);
            if (QAction* hidden = findChild<QAction*>(QStringLiteral("qt_show_hidden_action")))
                menu.addAction(hidden);
            QAction* newFolder = findChild<QAction*>(QStringLiteral("qt_new_folder_action"));
            if (newFolder && offersNewFolder() && m_isNewFolderRewired)
                menu.addAction(newFolder);
            menu.exec(view->viewport()->mapToGlobal(at));
        });
        // Backspace and Alt+Left go up and back inside Qt, past the buttons.
        view->installEventFilter(this);
    }
    // Qt makes a new folder through the model, on the GUI thread; the dialog's own asks the room.
    if (auto* newFolder = findChild<QToolButton*>(QStringLiteral("newFolderButton"))) {
        m_isNewFolderRewired = replace(newFolder, SIGNAL(clicked()), SLOT(_q_createDirectory()));
        connect(newFolder, &QToolButton::clicked, this, &UserFileDialog::makeNewFolder);
        newFolder->hide(); // until start() knows whether the dialog saves or chooses a folder
        // Qt turns it off with every folder shown, as its model takes no new folder.
        newFolder->installEventFilter(this);
    } else {
        m_isNewFolderRewired = false;
    }
    if (auto* newFolder = findChild<QAction*>(QStringLiteral("qt_new_folder_action"))) {
        m_isNewFolderRewired = replace(newFolder, SIGNAL(triggered()), SLOT(_q_createDirectory())) && m_isNewFolderRewired;
        connect(newFolder, &QAction::triggered, this, &UserFileDialog::makeNewFolder);
    }

    // Qt's own list of places visited would be looked up on the GUI thread as the "look in" list opens.
    setHistory(QStringList());
}

bool UserFileDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::EnabledChange && watched->objectName() == QLatin1String("newFolderButton")) {
        auto* button = static_cast<QWidget*>(watched);
        if (button->isEnabled() != canMakeFolderHere())
            button->setEnabled(canMakeFolderHere());
        return false;
    }
    if (event->type() == QEvent::KeyPress && qobject_cast<QAbstractItemView*>(watched)) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Backspace) {
            goUp();
            return true;
        }
        if (key->key() == Qt::Key_Back || (key->key() == Qt::Key_Left && key->modifiers() == Qt::AltModifier)) {
            goBack();
            return true;
        }
    }
    return QFileDialog::eventFilter(watched, event);
}

void UserFileDialog::changeEvent(QEvent* event)
{
    QFileDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        updateNewFolderButton();
}

void UserFileDialog::onTextChanged(const QString& text)
{
    if (!m_isSettingText && lineEdit()->hasFocus()) {
        // Typed names win over rows picked before.
        listView()->selectionModel()->clearSelection();
        listForCompletion(text);
    }
    updateAcceptButton();
}

void UserFileDialog::onSelectionChanged()
{
    // As Qt does: the picked files' names (folders too when choosing one) in the name field.
    const bool isChoosingFolder = fileMode() == QFileDialog::Directory;
    QStringList names;
    for (const QModelIndex& row : listView()->selectionModel()->selectedRows()) {
        if (!isChoosingFolder && fileSystemModel()->isDir(row))
            continue;
        names << row.data().toString();
    }
    if (names.size() > 1) {
        for (QString& name : names)
            name = QLatin1Char('"') + name + QLatin1Char('"');
    }
    QLineEdit* edit = lineEdit();
    if (!names.isEmpty() && !edit->hasFocus() && edit->isVisible()) {
        m_isSettingText = true;
        edit->setText(names.join(QLatin1Char(' ')));
        m_isSettingText = false;
    }
    updateAcceptButton();
}

void UserFileDialog::onCurrentChanged(const QModelIndex& current)
{
    updateAcceptButton();
    emit currentChanged(current.data(QFileSystemModel::FilePathRole).toString());
}

void UserFileDialog::onRootPathChanged(const QString&)
{
    const QString path = shownFolder();
    if (auto* up = findChild<QToolButton*>(QStringLiteral("toParentButton")))
        up->setEnabled(!path.isEmpty());
    if (auto* sidebar = findChild<QListView*>(QStringLiteral("sidebar"))) {
        // Only marked: a change of the current row would go there.
        QItemSelectionModel* marks = sidebar->selectionModel();
        marks->clearSelection();
        const QUrl url = QUrl::fromLocalFile(path);
        for (int row = 0; row < sidebar->model()->rowCount(); ++row) {
            const QModelIndex place = sidebar->model()->index(row, 0);
            if (place.data(kUrlRole).toUrl() == url) {
                marks->select(place, QItemSelectionModel::Select);
                break;
            }
        }
    }
    // Shows the new folder in the "look in" list.
    setHistory(QStringList());
    if (!m_isMovingInHistory && m_history.value(m_historyAt) != path) {
        while (m_history.size() > m_historyAt + 1)
            m_history.removeLast();
        m_history << path;
        m_historyAt = m_history.size() - 1;
    }
    if (auto* back = findChild<QToolButton*>(QStringLiteral("backButton")))
        back->setEnabled(m_historyAt > 0);
    if (auto* forward = findChild<QToolButton*>(QStringLiteral("forwardButton")))
        forward->setEnabled(m_historyAt + 1 < m_history.size());
    updateAcceptButton();
    updateNewFolderButton();
}

void UserFileDialog::updateAcceptButton()
{
    auto* buttons = findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    QPushButton* button = buttons ? buttons->button(acceptMode() == QFileDialog::AcceptOpen ? QDialogButtonBox::Open
                                                                                            : QDialogButtonBox::Save)
                                  : nullptr;
    if (!button || !listView() || !lineEdit())
        return;
    // Whether the names are there is the room's to say, when the user accepts.
    bool isNamed = listView()->selectionModel()->hasSelection() || !lineEdit()->text().isEmpty();
    if (fileMode() == QFileDialog::Directory)
        isNamed = isNamed || !shownFolder().isEmpty();
    button->setEnabled(isNamed);
}

void UserFileDialog::listForCompletion(const QString& text)
{
    if (text.contains(QLatin1Char('"')))
        return;
    const int slash = text.lastIndexOf(QLatin1Char('/'));
    const QString typedFolder = slash < 0 ? QString() : text.left(slash + 1);
    QString folder = withHome(typedFolder);
    if (!isAbsolute(folder)) {
        if (shownFolder().isEmpty())
            return;
        folder = shownFolder() + QLatin1Char('/') + folder;
    }
    folder = QDir::cleanPath(folder);
    // Listed already, or its listing still runs (one that stalled is not asked again per keystroke).
    if (folder == m_completionFolder)
        return;
    m_completionFolder = folder;
    m_completions->setStringList({});
    // The folder typed before is no longer wanted: its listing stops at its next step.
    m_completionJob.giveUp();
    const bool isChoosingFolder = fileMode() == QFileDialog::Directory;
    const QStringList patterns = isChoosingFolder ? QStringList() : patternsOf(selectedNameFilter());
    const userfiles::ListWhat what =
        testOption(QFileDialog::ShowDirsOnly) ? userfiles::ListWhat::Folders : userfiles::ListWhat::FilesAndFolders;
    auto listing = std::make_shared<userfiles::FolderListing>();
    const quint64 run = ++m_completionRun;
    m_completionJob = RoomJob::start(
        [folder, patterns, what, listing](RoomCall& call) {
            *listing = userfiles::listFolder(folder, patterns, what, call);
        },
        RoomJobKind::Read, QStringLiteral("a file dialog's list of %1").arg(folder));
    whenRoomJobEnds(this, m_completionJob, [this, run, typedFolder, listing](RoomOutcome outcome) {
        // A listing a newer folder took over from offers nothing.
        if (run != m_completionRun)
            return;
        m_completionJob = RoomJob();
        if (outcome != RoomOutcome::Done || !listing->isListed)
            return;
        QStringList names;
        for (const userfiles::FolderEntry& entry : listing->entries)
            names << typedFolder + entry.name + (entry.isFolder ? QStringLiteral("/") : QString());
        names.sort(Qt::CaseInsensitive);
        m_completions->setStringList(names);
        QLineEdit* edit = lineEdit();
        if (edit->hasFocus() && !edit->text().isEmpty()) {
            m_completer->setCompletionPrefix(edit->text());
            m_completer->complete();
        }
    });
}

QStringList UserFileDialog::namedFiles() const
{
    QStringList files;
    for (const QModelIndex& row : listView()->selectionModel()->selectedRows())
        files << row.data(QFileSystemModel::FilePathRole).toString();
    if (!files.isEmpty())
        return files;
    const QString text = lineEdit()->text();
    const QString folder = shownFolder();
    if (text.isEmpty()) {
        if (fileMode() != QFileDialog::ExistingFile && fileMode() != QFileDialog::ExistingFiles && !folder.isEmpty())
            files << folder;
        return files;
    }
    QStringList names;
    if (!text.contains(QLatin1Char('"'))) {
        names << text;
    } else {
        // "one" "two": every other piece is a name.
        const QStringList pieces = text.split(QLatin1Char('"'));
        for (int index = 1; index < pieces.size(); index += 2)
            names << pieces.at(index);
    }
    for (const QString& name : names) {
        const QString path = withHome(name);
        if (isAbsolute(path))
            files << path;
        else if (!folder.isEmpty())
            files << (folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/')) + path;
    }
    return files;
}

void UserFileDialog::accept()
{
    const QStringList files = namedFiles();
    if (files.isEmpty())
        return;
    QLineEdit* edit = lineEdit();
    if (edit->text() == QLatin1String("..")) {
        goUp();
        const QSignalBlocker blocker(edit);
        edit->selectAll();
        return;
    }

    // What each name is, and for a new name the longest name its folder takes, as the room finds
    // them. Read only once the job is done.
    struct Check {
        QVector<userfiles::FileFacts> facts;
        long longestName = -1;
    };
    auto check = std::make_shared<Check>();
    const FileMode mode = fileMode();
    const RoomOutcome outcome = waitInRoom(
        this,
        [files, check, isNewNameAllowed = mode == QFileDialog::AnyFile](RoomCall& call) {
            for (const QString& file : files) {
                check->facts << userfiles::factsOf(file, call);
                if (call.givesUp())
                    return;
            }
            if (isNewNameAllowed && !check->facts.first().exists) {
                check->longestName =
                    ::pathconf(QFile::encodeName(dialogpath::parentOf(files.first())).constData(), _PC_NAME_MAX);
                call.answered();
            }
        },
        RoomJobKind::Read, QStringLiteral("a file dialog's look at %1").arg(files.first()));
    if (outcome == RoomOutcome::Stalled) {
        sayStalled();
        return;
    }
    if (outcome != RoomOutcome::Done)
        return; // given up: the user goes on choosing

    // Qt's own rules and words from here on.
    const QString first = files.first();
    const userfiles::FileFacts& firstFacts = check->facts.first();
    if (mode == QFileDialog::Directory) {
        if (!firstFacts.exists) {
            QMessageBox::warning(this, windowTitle(),
                                 QFileDialog::tr("%1\nDirectory not found.\nPlease verify the "
                                                 "correct directory name was given.")
                                     .arg(dialogpath::nameOf(first)));
            return;
        }
        if (firstFacts.isFolder)
            finish(files);
        return;
    }
    if (mode == QFileDialog::AnyFile) {
        if (firstFacts.isFolder) {
            setDirectory(first);
            return;
        }
        if (!firstFacts.exists && check->longestName >= 0 && dialogpath::nameOf(first).length() > check->longestName)
            return;
        if (firstFacts.exists && !testOption(QFileDialog::DontConfirmOverwrite) &&
            acceptMode() == QFileDialog::AcceptSave &&
            QMessageBox::warning(
                this, windowTitle(),
                QFileDialog::tr("%1 already exists.\nDo you want to replace it?").arg(dialogpath::nameOf(first)),
                QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
            return;
        finish({first});
        return;
    }
    for (int index = 0; index < files.size(); ++index) {
        const userfiles::FileFacts& facts = check->facts.at(index);
        if (!facts.exists) {
            QMessageBox::warning(this, windowTitle(),
                                 QFileDialog::tr("%1\nFile not found.\nPlease verify the "
                                                 "correct file name was given.")
                                     .arg(dialogpath::nameOf(files.at(index))));
            return;
        }
        if (facts.isFolder) {
            setDirectory(files.at(index));
            edit->clear();
            return;
        }
    }
    finish(files);
}

void UserFileDialog::finish(const QStringList& files)
{
    m_chosen = files;
    emit filesSelected(files);
    if (files.size() == 1)
        emit fileSelected(files.first());
    QDialog::accept();
}

bool UserFileDialog::goToCheckedFolder(const QString& path)
{
    if (path.isEmpty()) {
        // The list of drives: nothing to ask.
        setDirectory(fileSystemModel()->myComputer().toString());
        return true;
    }
    auto facts = std::make_shared<userfiles::FileFacts>();
    const RoomOutcome outcome = waitInRoom(
        this, [path, facts](RoomCall& call) { *facts = userfiles::factsOf(path, call); }, RoomJobKind::Read,
        QStringLiteral("a file dialog's look at %1").arg(path));
    if (outcome == RoomOutcome::Stalled) {
        sayStalled();
        return false;
    }
    if (outcome != RoomOutcome::Done)
        return false;
    if (!facts->isFolder) {
        QMessageBox::warning(this, windowTitle(),
                             QFileDialog::tr("%1\nDirectory not found.\nPlease verify the "
                                             "correct directory name was given.")
                                 .arg(path));
        return false;
    }
    setDirectory(path);
    return true;
}

void UserFileDialog::goBack()
{
    if (m_historyAt <= 0)
        return;
    m_isMovingInHistory = true;
    const bool isThere = goToCheckedFolder(m_history.at(m_historyAt - 1));
    m_isMovingInHistory = false;
    if (isThere)
        --m_historyAt;
    onRootPathChanged(shownFolder());
}

void UserFileDialog::goForward()
{
    if (m_historyAt + 1 >= m_history.size())
        return;
    m_isMovingInHistory = true;
    const bool isThere = goToCheckedFolder(m_history.at(m_historyAt + 1));
    m_isMovingInHistory = false;
    if (isThere)
        ++m_historyAt;
    onRootPathChanged(shownFolder());
}

void UserFileDialog::goUp()
{
    const QString shown = shownFolder();
    if (shown.isEmpty())
        return;
    goToCheckedFolder(shown == QLatin1String("/") ? QString() : dialogpath::parentOf(shown));
}

void UserFileDialog::onLookIn(int index)
{
    auto* lookIn = findChild<QComboBox*>(QStringLiteral("lookInCombo"));
    const QUrl url = lookIn ? lookIn->itemData(index, kUrlRole).toUrl() : QUrl();
    if (url.isValid())
        goToCheckedFolder(url.toLocalFile());
}

void UserFileDialog::onSidebarUrl(const QUrl& url)
{
    if (url.isValid())
        goToCheckedFolder(url.toLocalFile());
}

bool UserFileDialog::offersNewFolder() const
{
    return m_isNewFolderRewired && (acceptMode() == QFileDialog::AcceptSave || fileMode() == QFileDialog::Directory);
}

bool UserFileDialog::canMakeFolderHere() const
{
    return offersNewFolder() && !shownFolder().isEmpty(); // not in the list of drives
}

void UserFileDialog::updateNewFolderButton()
{
    const bool canMake = canMakeFolderHere();
    if (auto* button = findChild<QToolButton*>(QStringLiteral("newFolderButton"))) {
        button->setVisible(offersNewFolder());
        button->setEnabled(canMake);
        button->setAccessibleName(QFileDialog::tr("Create New Folder"));
    }
    if (auto* action = findChild<QAction*>(QStringLiteral("qt_new_folder_action")))
        action->setEnabled(canMake);
}

void UserFileDialog::makeNewFolder()
{
    const QString folder = shownFolder();
    if (folder.isEmpty() || !offersNewFolder())
        return;
    const auto pathOf = [&folder](const QString& name) {
        return (folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/')) + name;
    };
    // A free name is proposed, in the words Qt's own dialog names a new folder with.
    const QString newFolder = QFileDialog::tr("New Folder");
    QStringList candidates;
    for (int number = 1; number <= kProposedFolderNames; ++number)
        candidates << pathOf(number == 1 ? newFolder : QStringLiteral("%1 (%2)").arg(newFolder).arg(number));
    // True when the room's job returned; a disk that did not answer is said so, a Cancel is let go.
    const auto isAnswered = [this](RoomOutcome outcome, const QString& where) {
        if (outcome == RoomOutcome::Stalled) {
            qWarning().noquote() << "file dialog: no new folder" << where << "- its disk did not answer";
            sayStalled();
        }
        return outcome == RoomOutcome::Done;
    };
    auto free = std::make_shared<QString>();
    const RoomOutcome looked = waitInRoom(
        this, [candidates, free](RoomCall& call) { *free = userfiles::firstFreePath(candidates, call); },
        RoomJobKind::Read, QStringLiteral("a file dialog's look for a free name in %1").arg(folder));
    if (!isAnswered(looked, QStringLiteral("in ") + folder))
        return;
    QString name = free->isEmpty() ? newFolder : dialogpath::nameOf(*free);
    // Qt's own words for a name its dialog cannot give a file.
    const auto sayNameUnusable = [this](const QString& unusable) {
        QMessageBox::warning(this, QFileSystemModel::tr("Invalid filename"),
                             QFileSystemModel::tr("<b>The name \"%1\" cannot be used.</b><p>Try using another name, "
                                                  "with fewer characters or no punctuation marks.")
                                 .arg(unusable.toHtmlEscaped()));
    };

    // Asked again after a name the disk refused as such, with the name as it was typed.
    for (;;) {
        if (!askNewFolderName(&name))
            return;
        if (name == QLatin1String(".") || name == QLatin1String("..") || name.contains(QLatin1Char('/')) ||
            name.contains(QChar::Null)) {
            sayNameUnusable(name);
            continue;
        }
        const QString path = pathOf(name);
        struct Made {
            userfiles::NewFolderResult result = userfiles::NewFolderResult::GivenUp;
            QFileInfo info;
        };
        auto made = std::make_shared<Made>();
        const RoomOutcome making = waitInRoom(
            this,
            [path, made](RoomCall& call) {
                made->result = userfiles::makeNewFolder(path, call);
                if (made->result == userfiles::NewFolderResult::Made)
                    made->info = lookedAt(path, call);
            },
            RoomJobKind::UserWork, QStringLiteral("a new folder %1").arg(path));
        if (!isAnswered(making, QStringLiteral("at ") + path))
            return;
        switch (made->result) {
        case userfiles::NewFolderResult::Made:
            qInfo().noquote() << "file dialog: new folder" << path;
            showNewFolder(path, made->info);
            return;
        case userfiles::NewFolderResult::Taken:
            QMessageBox::warning(this, windowTitle(), translateKey("FILE_DIALOG_NEW_FOLDER_TAKEN").arg(name));
            continue;
        case userfiles::NewFolderResult::BadName:
            sayNameUnusable(name);
            continue;
        case userfiles::NewFolderResult::NotPermitted:
            qInfo().noquote() << "file dialog: no new folder at" << path << "- not permitted";
            QMessageBox::warning(this, windowTitle(), translateKey("FILE_DIALOG_NEW_FOLDER_NOT_PERMITTED"));
            return;
        case userfiles::NewFolderResult::Failed:
            qInfo().noquote() << "file dialog: no new folder at" << path << "- the disk refused it";
            QMessageBox::warning(this, windowTitle(), translateKey("FILE_DIALOG_NEW_FOLDER_NOT_MADE").arg(name));
            return;
        case userfiles::NewFolderResult::GivenUp:
            return;
        }
    }
}

bool UserFileDialog::askNewFolderName(QString* name)
{
    QDialog box(this);
    box.setObjectName(QStringLiteral("newFolderNameBox"));
    box.setWindowTitle(QFileDialog::tr("Create New Folder"));
    auto* label = new QLabel(translateKey("FILE_DIALOG_NEW_FOLDER_NAME"), &box);
    label->setObjectName(QStringLiteral("newFolderNameLabel"));
    auto* edit = new QLineEdit(*name, &box);
    edit->setObjectName(QStringLiteral("newFolderNameEdit"));
    edit->setAccessibleName(label->text());
    label->setBuddy(edit);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &box);
    buttons->setObjectName(QStringLiteral("newFolderNameButtons"));
    QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
    connect(edit, &QLineEdit::textChanged, ok, [ok](const QString& text) { ok->setEnabled(!text.trimmed().isEmpty()); });
    ok->setEnabled(!name->trimmed().isEmpty());
    connect(buttons, &QDialogButtonBox::accepted, &box, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, &box, &QDialog::reject);
    auto* layout = new QVBoxLayout(&box);
    layout->addWidget(label);
    layout->addWidget(edit);
    layout->addWidget(buttons);
    // Room for a long name in any script (a CJK font's average character is a wide one).
    box.setMinimumWidth(box.fontMetrics().horizontalAdvance(QString(40, QLatin1Char('n'))));
    // The proposed name is selected: typing replaces it, as in Qt's own dialog.
    edit->selectAll();
    edit->setFocus();
    if (box.exec() != QDialog::Accepted)
        return false;
    *name = edit->text();
    return true;
}

QModelIndex UserFileDialog::tellModelOf(const QString& path, const QFileInfo& info)
{
    QFileSystemModel* model = fileSystemModel();
    const QString folder = dialogpath::parentOf(path);
    const QString name = dialogpath::nameOf(path);
    if (folder != shownFolder() || !info.exists())
        return QModelIndex();
    // The model learns of a folder's entries from its listing thread through this slot of its own,
    // here with the facts the room just read: nothing is asked of the disk.
    const QVector<QPair<QString, QFileInfo>> updates{qMakePair(name, info)};
    if (!QMetaObject::invokeMethod(model, "_q_fileSystemChanged", Qt::DirectConnection, Q_ARG(QString, folder),
                                   QGenericArgument("QVector<QPair<QString,QFileInfo> >", &updates)))
        return QModelIndex();
    // Found among the rows shown (a look-up by path asks the disk for a path the model does not know).
    const QModelIndex root = listView()->rootIndex();
    for (int row = 0; row < model->rowCount(root); ++row) {
        const QModelIndex index = model->index(row, 0, root);
        if (index.data(QFileSystemModel::FileNameRole).toString() == name)
            return index;
    }
    return QModelIndex();
}

void UserFileDialog::showNewFolder(const QString& path, const QFileInfo& info)
{
    const QModelIndex made = tellModelOf(path, info);
    if (!made.isValid()) {
        // Another Qt, or a name the filters hide (".name"): the dialog goes into the new folder.
        goToCheckedFolder(path);
        return;
    }
    m_madeFolders.insert(path, info);
    QAbstractItemView* list = listView();
    list->selectionModel()->setCurrentIndex(made, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    auto* tree = findChild<QTreeView*>(QStringLiteral("treeView"));
    QAbstractItemView* shown = tree && tree->isVisible() ? static_cast<QAbstractItemView*>(tree) : list;
    shown->setFocus();
    // Once the model has sorted it in.
    const QPersistentModelIndex kept(made);
    QTimer::singleShot(0, shown, [shown, kept] {
        if (kept.isValid())
            shown->scrollTo(kept);
    });
}

void UserFileDialog::onDirectoryLoaded(const QString& folder)
{
    // A listing read before a new folder was made drops it from the model as it ends: it is told
    // again, once (a listing that ends later was read after it was made).
    for (auto made = m_madeFolders.begin(); made != m_madeFolders.end();) {
        if (dialogpath::parentOf(made.key()) != QDir::cleanPath(folder)) {
            ++made;
            continue;
        }
        const bool wasSelected = listView()->selectionModel()->hasSelection();
        const QModelIndex index = tellModelOf(made.key(), made.value());
        if (index.isValid() && !wasSelected)
            listView()->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect |
                                                                     QItemSelectionModel::Rows);
        made = m_madeFolders.erase(made);
    }
}

void UserFileDialog::sayStalled()
{
    tellDidNotAnswer(this, QStringLiteral("FILE_DIALOG_STALLED"));
}

namespace dialogpath {

QString parentOf(const QString& path)
{
    const QString clean = QDir::cleanPath(path);
    const int slash = clean.lastIndexOf(QLatin1Char('/'));
    return slash <= 0 ? QStringLiteral("/") : clean.left(slash);
}

QString nameOf(const QString& path)
{
    return QDir::cleanPath(path).section(QLatin1Char('/'), -1);
}

} // namespace dialogpath

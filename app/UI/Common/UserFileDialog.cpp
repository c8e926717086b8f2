#include "UI/Common/UserFileDialog.h"

#include "Common/UserFiles/RoomJob.h"
#include "Common/UserFiles/UserFileOperations.h"
#include "UI/Common/CustomWarningBox.h"
#include "UI/Common/RoomWait.h"

#include <QAction>
#include <QComboBox>
#include <QCompleter>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileSystemModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QSignalBlocker>
#include <QStringListModel>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTreeView>
#include <QUrl>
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

} // namespace

UserFileDialog::UserFileDialog(QWidget* parent, const QString& caption, const QString& folder)
    : QFileDialog(parent, caption, folder)
{
    // Qt's own dialog: the platform's may match names case-sensitively, and it ignores the style sheet.
    setOption(QFileDialog::DontUseNativeDialog);
    // Creating, renaming and deleting would run on the GUI thread, as would the permissions lookup
    // behind them.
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
    if (!fileName.isEmpty()) {
        // What QFileDialog::selectFile shows, without looking the file up in the model (a stat).
        m_isSettingText = true;
        lineEdit()->setText(fileName);
        m_isSettingText = false;
    }
    updateAcceptButton();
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
            menu.exec(view->viewport()->mapToGlobal(at));
        });
        // Backspace and Alt+Left go up and back inside Qt, past the buttons.
        view->installEventFilter(this);
    }
    if (auto* newFolder = findChild<QToolButton*>(QStringLiteral("newFolderButton")))
        newFolder->hide();

    // Qt's own list of places visited would be looked up on the GUI thread as the "look in" list opens.
    setHistory(QStringList());
}

bool UserFileDialog::eventFilter(QObject* watched, QEvent* event)
{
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

void UserFileDialog::sayStalled()
{
    CustomWarningBox box(this);
    box.setObjectName(QStringLiteral("fileDialogStalledBox"));
    box.setTitle(QStringLiteral("PUBLIC_MODULE_MESSAGE_WARN"));
    box.setText(QStringLiteral("FILE_DIALOG_STALLED"));
    box.exec();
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

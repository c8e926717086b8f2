#include "UI/Common/FileDialogs.h"

#include <QComboBox>
#include <QFileDialog>
#include <QRegularExpression>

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
        if (selectedFilter && !answer.paths.isEmpty() && !answer.selectedFilter.isEmpty())
            *selectedFilter = answer.selectedFilter;
        return answer.paths;
    }
    const std::unique_ptr<QFileDialog> dialog = createDialog(request);
    if (dialog->exec() != QDialog::Accepted)
        return {};
    if (selectedFilter && !request.filter.isEmpty())
        *selectedFilter = dialog->selectedNameFilter();
    return dialog->selectedFiles();
}

std::unique_ptr<QFileDialog> FileDialogs::createDialog(const FileDialogRequest& request)
{
    auto dialog = std::make_unique<QFileDialog>(request.parent.data(), request.caption, request.startFolder);
    // Qt's own dialog: the platform's may match names case-sensitively, and it ignores the style sheet.
    dialog->setOption(QFileDialog::DontUseNativeDialog);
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
    if (request.kind == FileDialogKind::Folder || shownFilters.isEmpty())
        return dialog;
    QStringList foldedFilters;
    for (const QString& entry : shownFilters)
        foldedFilters.append(foldEntryCase(entry));
    dialog->setNameFilters(foldedFilters);
    // The dialog filters by its stored (folded) list; its list of file types shows the caller's texts,
    // which is also what selectedNameFilter() then returns.
    if (auto* typeList = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"))) {
        for (int index = 0; index < typeList->count() && index < shownFilters.size(); ++index)
            typeList->setItemText(index, shownFilters.at(index));
    }
    if (!request.selectedFilter.isEmpty())
        dialog->selectNameFilter(request.selectedFilter.trimmed());
    return dialog;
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

FileDialogAnswers::Answer FileDialogAnswers::take(const FileDialogRequest& request)
{
    m_requests.append(request);
    if (m_answers.isEmpty()) {
        ++m_unansweredCount;
        return {};
    }
    return m_answers.takeFirst();
}

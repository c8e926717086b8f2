/*
 * Runs the help dialog: it switches between the manual, the release notes and the version facts,
 * and saves a copy of the manual on request. The page buttons lead to slots that change the
 * stacked page, set which bottom buttons show and load what the page needs. Loading is governed by
 * pending flags: updateTexts raises those for the notes and the language name, and the loaders'
 * callers or updateVersionInfo lower them once the content is read. showEvent goes back to the
 * first page, fills the pages and only then calls updateTexts, so these two flags are up again
 * when it ends. The manual has no such flag and is looked for at each load.
 */
#include "UI/HelpPage/HelpPage.h"

#include "Common/AppPaths.h"
#include "Common/CommonTables.h"
#include "Common/ConfigInfo.h"
#include "Common/EditionFeatures.h"
#include "Common/Modules/PluginModule.h"
#include "Common/TranslateKey.h"
#include "Common/Translator.h"
#include "UI/Common/CustomMessageBox.h"
#include "UI/Common/CustomTipsBox.h"
#include "UI/Common/CustomWarningBox.h"
#include "UI/Common/DisplayHelpers.h"
#include "UI/Common/FileDialogs.h"
#include "UI/Common/RoomWait.h"
#include "UI/HelpPage/ReadmeFiles.h"
#include "UI/HelpPage/pdfloader/PdfDocument.h"
#include "calorix/common/AtomicFileWriter.h"
#include "ui_HelpPage.h"

#include <QFile>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QMutexLocker>
#include <QScreen>
#include <QSysInfo>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QtDebug>

namespace helppage {

// Returns a reference to the one stored pointer, so setFileWriterForTesting assigns through it and
// onDownloadPdf reads the same value. It starts as null.
std::shared_ptr<const calorix::AtomicFileWriter>& testWriter()
{
    static std::shared_ptr<const calorix::AtomicFileWriter> writer;
    return writer;
}

} // namespace helppage

namespace {

// The values are indices into hp_PageStackedWidget, so they must follow the order of the pages in
// the form.
enum HelpStackPage { ManualPage = 0, NotesPage = 1, VersionPage = 2 };

// Room the bottom buttons keep between their border and an elided text.
constexpr int kButtonTextInset = 10;

// The whole text as tooltip and accessible name, and as much of it as fits on the button.
void setElidedButtonText(QAbstractButton* button, const QString& text)
{
    // The cut depends on the button's width at this moment: a button 100 wide leaves 90 for the
    // text. A later change of width does not cut again by itself; the next updateTexts does, and
    // showEvent calls it.
    button->setText(getElidedText(button->font(), text, button->width() - kButtonTextInset));
    button->setToolTip(text);
    button->setAccessibleName(text);
}

// For buttons that show their text uncut, so no tooltip is set.
void setButtonText(QAbstractButton* button, const QString& text)
{
    button->setText(text);
    button->setAccessibleName(text);
}

// The notes hold a paragraph or a list item ("- ") to a line and flow to the box's width; an item's
// wrapped lines start under its text, not under the dash.
void hangListItems(QTextEdit* notes)
{
    // Measured in the document's default font, so the hanging indent is as wide as the dash and
    // space really drawn in that font.
    const qreal dashWidth = QFontMetricsF(notes->document()->defaultFont()).horizontalAdvance(QStringLiteral("- "));
    QTextCursor cursor(notes->document());
    for (QTextBlock block = notes->document()->begin(); block.isValid(); block = block.next()) {
        if (!block.text().startsWith(QLatin1String("- ")))
            continue;
        // Starts from the block's present format because setBlockFormat replaces the whole of it;
        // only the margin and the indent change.
        QTextBlockFormat format = block.blockFormat();
        format.setLeftMargin(dashWidth);
        // The indent counts from the left margin and applies to the first line alone. With a dash
        // 9 wide, the first line starts at 9 - 9 = 0 and the wrapped lines at 9.
        format.setTextIndent(-dashWidth);
        cursor.setPosition(block.position());
        cursor.setBlockFormat(format);
    }
}

} // namespace

HelpPage::HelpPage(QWidget* parent) : QDialog(parent), ui(std::make_unique<Ui::HelpPage>())
{
    // Before the widgets: a change of flags re-parents the dialog and restyles all it holds.
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    ui->setupUi(this);
    // Room around the notes; the browser's own padding would also push its scroll bar in.
    ui->hpis_textIterationLog->document()->setDocumentMargin(16);
    initPage();
    initConnections();
}

// Defined here, where ui_HelpPage.h makes Ui::HelpPage a complete type; the header only declares
// it, and the unique_ptr could not delete it there.
HelpPage::~HelpPage() = default;

bool HelpPage::editionOffersManual(int edition)
{
    return editionfeatures::showsManual(edition);
}

QString HelpPage::resolutionText(const QSize& size)
{
    return QString::number(size.width()) + QLatin1Char('*') + QString::number(size.height());
}

// Sets the state the dialog has before its first show. Neither the manual nor the notes are loaded
// here; showEvent does that.
void HelpPage::initPage()
{
    updateTexts();
    if (!editionOffersManual(ConfigInfo::getVersionType()))
        ui->hp_btnUserManual->hide();
    selectFirstPage();
    ui->hpvu_systemLanguage->hide();
    ui->hpvu_labelSystemLanguage->hide();
    ui->hp_btnDownload->hide();
    ui->hpvu_labelCopyright->hide();
    ui->hpvu_copyright->hide();
    ui->hp_btnUpdate->hide();
    // Stays hidden until loadUserManual has found out whether the manual can be shown.
    ui->hp_labelManualMissing->hide();
    m_currentLanguage = ConfigInfo::instance().getLanguage();
}

// The page buttons are connected to clicked, which setChecked does not emit, so the slots and
// selectFirstPage can check a button without starting a second load.
void HelpPage::initConnections()
{
    connect(&Translator::instance(), &Translator::sglLanguageChanged, this, &HelpPage::updateTexts);
    connect(ui->hp_btnUserManual, &QPushButton::clicked, this, &HelpPage::onUserUserManualShow);
    connect(ui->hp_btnIterationInstruction, &QPushButton::clicked, this, &HelpPage::onIterationInstructionShow);
    connect(ui->hp_btnVersionUpdate, &QPushButton::clicked, this, &HelpPage::onVersionUpdateShow);
    connect(ui->hp_btnDownload, &QPushButton::clicked, this, &HelpPage::onDownloadPdf);
    connect(ui->hp_btnUpdate, &QPushButton::clicked, this, &HelpPage::onShowUpdateDialog);
    connect(ui->btnClose, &QPushButton::clicked, this, [this] { emit sglDoHideHelpPage(); });
    connect(ui->hp_btnApply, &QPushButton::clicked, this, [this] { emit sglDoHideHelpPage(); });
    connect(ui->HelpPage_TitleArea, &CustomMoveable::sglPositionChanged, this, &HelpPage::onPositionChanged);
}

// The notes and the version facts are loaded before updateTexts on purpose: updateTexts raises
// both flags again, so the next show, or the next press of their page buttons, reads them afresh.
void HelpPage::showEvent(QShowEvent* event)
{
    const bool offersManual = selectFirstPage();
    ui->hp_btnDownload->setVisible(offersManual);
    if (offersManual)
        loadUserManual();
    if (m_isNotesPending) {
        loadIterationInstruction();
        m_isNotesPending = false;
    }
    updateVersionInfo();
    updateTexts();
    QDialog::showEvent(event);
}

// Changes only the page and the checked button. The caller uses the result to decide on the
// download button and on loading the manual.
bool HelpPage::selectFirstPage()
{
    const bool offersManual = editionOffersManual(ConfigInfo::getVersionType());
    ui->hp_PageStackedWidget->setCurrentIndex(offersManual ? ManualPage : NotesPage);
    (offersManual ? ui->hp_btnUserManual : ui->hp_btnIterationInstruction)->setChecked(true);
    return offersManual;
}

void HelpPage::onUserUserManualShow()
{
    ui->hp_PageStackedWidget->setCurrentIndex(ManualPage);
    // Keeps the button in step with the page when the slot is called by something other than a
    // click.
    ui->hp_btnUserManual->setChecked(true);
    ui->hp_btnDownload->show();
    loadUserManual();
    ui->hp_btnUpdate->hide();
}

void HelpPage::onIterationInstructionShow()
{
    ui->hp_PageStackedWidget->setCurrentIndex(NotesPage);
    ui->hp_btnIterationInstruction->setChecked(true);
    ui->hp_btnDownload->hide();
    // After a load the flag stays down until updateTexts runs again, so going back and forth
    // between the pages does not read the file each time.
    if (m_isNotesPending) {
        loadIterationInstruction();
        m_isNotesPending = false;
    }
    ui->hp_btnUpdate->hide();
}

// Cheap to call repeatedly, since updateVersionInfo fills only the rows still marked pending.
void HelpPage::onVersionUpdateShow()
{
    ui->hp_btnVersionUpdate->setChecked(true);
    ui->hp_PageStackedWidget->setCurrentIndex(VersionPage);
    ui->hp_btnDownload->hide();
    ui->hpvu_labelDownloadUpdate->hide();
    ui->hpvu_btnDownloadUpdate->hide();
    ui->hp_btnUpdate->hide();
    updateVersionInfo();
}

void HelpPage::onDownloadPdf()
{
    // Looked for before the chooser opens, so the user is not asked for a place when there is
    // nothing to copy.
    const QString manual = readmefiles::findReadmeFile(QString::fromLatin1(readmefiles::kManualFileName));
    if (manual.isEmpty()) {
        showWarning("HELP_PAGE_MANUAL_MISSING");
        return;
    }
    const QString chosen = FileDialogs::getSaveFileName(this, translateKey("PUBLIC_MODULE_APP_SAVE"), QString(),
                                                        translateKey("HELP_PAGE_FILTER_PDF"));
    // An empty name means nothing was chosen, and the copy ends without a message.
    if (chosen.isEmpty())
        return;
    // The chooser asked about the name as typed; the ".pdf" added here can lead to another, existing
    // file, which is replaced only when the user says so: the write refuses a taken name in its own
    // job, and the question follows.
    const bool isSuffixAdded = !chosen.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive);
    userfiles::FileToWrite file;
    // For example, "guide" becomes "guide.pdf" and may not replace a file unasked, while
    // "guide.PDF" passes the case-insensitive test, stays as typed and may.
    file.path = isSuffixAdded ? chosen + QLatin1String(".pdf") : chosen;
    file.over = isSuffixAdded ? userfiles::WriteOver::Nothing : userfiles::WriteOver::Anything;
    // The manual is the program's own file, read whole in the job before the target is touched (so
    // a target that is the manual itself is copied intact); a manual that cannot be read is a copy
    // that failed.
    file.make = [manual] {
        // The path is captured by value, so the job does not depend on this function's local
        // variable.
        QFile input(manual);
        if (!input.open(QIODevice::ReadOnly))
            return QByteArray();
        const QByteArray content = input.readAll();
        // readAll can return the part read before an error, so the error state is checked to keep
        // a cut-off manual from being saved as a whole one.
        return input.error() == QFileDevice::NoError ? content : QByteArray();
    };
    file.writer = helppage::testWriter();
    const QString what = QStringLiteral("the copy of the manual to %1").arg(file.path);
    RoomWrite write = writeInRoom(this, {file}, what);
    // Taken can come up here only when the suffix was added, since a name used as typed is written
    // with WriteOver::Anything.
    if (write.outcome == RoomOutcome::Done && write.result() == userfiles::WriteResult::Taken) {
        CustomTipsBox question(this);
        question.setTitle(QStringLiteral("PUBLIC_MODULE_MESSAGE_TIPS"));
        question.setText(QStringLiteral("HELP_PAGE_DOWNLOAD_REPLACE"));
        if (question.exec() != QDialog::Accepted)
            return;
        // Only the permission to replace changes; the path, the source of the bytes and the writer
        // are those of the first try.
        file.over = userfiles::WriteOver::Anything;
        write = writeInRoom(this, {file}, what);
    }
    // The order matters: the stalled, given-up and unsettled cases are taken out first, and
    // whatever is left and not written counts as a failed copy.
    if (write.isStalled())
        tellDidNotAnswer(this, QStringLiteral("PUBLIC_FILE_WRITE_STALLED"));
    else if (write.isGivenUp() || write.isUnsettled())
        return; // the old file as it was, or the user told already
    else if (write.isWritten())
        showNotice("PUBLIC_SAVE_SUCCESS");
    else
        showWarning("HELP_PAGE_DOWNLOAD_FAIL");
}

// The writer is shared by all HelpPage objects and stays in use until another call replaces it;
// passing null restores the default.
void HelpPage::setFileWriterForTesting(std::shared_ptr<const calorix::AtomicFileWriter> writer)
{
    helppage::testWriter() = std::move(writer);
}

// The title area reports a distance, not a position, so it is added to where the dialog stands
// now.
void HelpPage::onPositionChanged(QPoint delta)
{
    move(pos() + delta);
}

void HelpPage::onShowUpdateDialog()
{
    emit sglShowCheckUpdateDlg();
}

// Sets the texts in the current language, at construction, at each show and on a change of
// language. The notes and the language name are only marked pending, to be read when their page is
// next loaded.
void HelpPage::updateTexts()
{
    m_isLanguageNamePending = true;
    m_isNotesPending = true;
    m_currentLanguage = ConfigInfo::instance().getLanguage();

    // Set first, because the window title and the accessible name below are read back from this
    // label.
    ui->hp_labelHelpPageTitle->setText(translateKey("MENU_WINDOW_APP_HELP"));
    // The window title is what the window list and task bar show, not the form's "Dialog".
    setWindowTitle(ui->hp_labelHelpPageTitle->text());
    setAccessibleName(ui->hp_labelHelpPageTitle->text());
    setButtonText(ui->hp_btnUserManual, translateKey("HELP_PAGE_USER_MANUAL"));
    setButtonText(ui->hp_btnIterationInstruction, translateKey("HELP_PAGE_ITREATION_INSTRUCTION"));
    setButtonText(ui->hp_btnVersionUpdate, translateKey("HELP_PAGE_VERSION_UPDATE"));
    setElidedButtonText(ui->hp_btnDownload, translateKey("HELP_PAGE_DOWNLOAD_DATA"));
    setElidedButtonText(ui->hp_btnUpdate, translateKey("HELP_PAGE_UPDATE_CHECK"));
    setElidedButtonText(ui->hp_btnApply, translateKey("PUBLIC_MODULE_APP_CONFIRM"));
    ui->hpvu_labelLocalVersion->setText(translateKey("HELP_PAGE_LOCAL_SYSTEM_VERSION"));
    ui->hpvu_labelSystemLanguage->setText(translateKey("HELP_PAGE_SYSTEM_LANGUAGE"));
    ui->hpvu_labelSoftwareLanguage->setText(translateKey("HELP_PAGE_SOFTWARE_LANGUAGE"));
    ui->hpvu_labelMonitor->setText(translateKey("HELP_PAGE_MONITOR_RESOLUTION"));
    ui->hpvu_labelSoftwareAddress->setText(translateKey("HELP_PAGE_SOFTWARE_ADDRESS"));
    ui->hpvu_labelSoftwareVersion->setText(translateKey("HELP_PAGE_SOFTWARE_VERSION"));
    ui->hpvu_labelDownloadUpdate->setText(translateKey("HELP_PAGE_UPDATE_TITLE"));
    setButtonText(ui->hpvu_btnDownloadUpdate, translateKey("HELP_PAGE_UPDATE_OPERATE"));
    // Chosen by what the last loadUserManual found, so a change of language keeps the same reason
    // on show.
    ui->hp_labelManualMissing->setText(manualMissingText());

    // Icon-only and text-less controls still have a name for screen readers.
    nameCloseButton(ui->btnClose);
    ui->pdfView->setAccessibleName(translateKey("HELP_PAGE_USER_MANUAL"));
    ui->hpis_textIterationLog->setAccessibleName(translateKey("HELP_PAGE_ITREATION_INSTRUCTION"));
}

// Tries to show the manual, then leaves either the viewer or the explaining label visible, never
// both.
void HelpPage::loadUserManual()
{
    const QString manual = readmefiles::findReadmeFile(QString::fromLatin1(readmefiles::kManualFileName));
    // Looked for at every call, so a manual placed later shows at the next one. A viewer known to be
    // missing is not asked again.
    const bool isShown =
        !manual.isEmpty() && !isPluginModuleMissing(kPdfDocumentModule) && ui->pdfView->loadPdf(manual);
    // Asked again after the attempt, so a module that turns out to be missing during loadPdf
    // counts too. It must be set before manualMissingText is called below, which picks its message
    // by it.
    m_isManualViewerMissing = !manual.isEmpty() && isPluginModuleMissing(kPdfDocumentModule);
    QString logged;
    if (manual.isEmpty())
        logged = QStringLiteral("user manual not shown: %1 is in neither %2 nor %3")
                     .arg(QLatin1String(readmefiles::kManualFileName), readmefiles::programReadmeFolder(),
                          readmefiles::sharedReadmeFolder());
    else if (m_isManualViewerMissing)
        logged = QStringLiteral("user manual not shown: the module %1 cannot be used")
                     .arg(QLatin1String(kPdfDocumentModule));
    else if (!isShown)
        logged = QStringLiteral("user manual not shown: %1 cannot be opened").arg(manual);
    // Logs only when the reason differs from the last one. A success stores an empty text, so the
    // same failure after it is logged again.
    if (!logged.isEmpty() && logged != m_manualLogged)
        qWarning().noquote() << logged;
    m_manualLogged = logged;
    ui->hp_labelManualMissing->setText(manualMissingText());
    ui->pdfView->setVisible(isShown);
    ui->hp_labelManualMissing->setVisible(!isShown);
}

QString HelpPage::manualMissingText() const
{
    return m_isManualViewerMissing ? pluginModuleMissingText("HELP_PAGE_MANUAL_MODULE_MISSING", kPdfDocumentModule)
                                   : translateKey("HELP_PAGE_MANUAL_MISSING");
}

// Replaces the notes with the file named after m_currentLanguage, which updateTexts keeps up to
// date; a value of "en" would look for "en.txt".
void HelpPage::loadIterationInstruction()
{
    // Held to the end of the method. The mutex is not recursive, so nothing called from here may
    // load the notes again.
    QMutexLocker locker(&m_notesMutex);
    ui->hpis_textIterationLog->clear();
    const QString name = m_currentLanguage + QStringLiteral(".txt");
    const QString path = readmefiles::findReadmeFile(name);
    QFile file(path);
    // A damaged installation: the place of the notes says what is missing rather than stay blank.
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        if (path.isEmpty())
            qWarning().noquote() << "release notes not shown:" << name << "is in neither"
                                 << readmefiles::programReadmeFolder() << "nor" << readmefiles::sharedReadmeFolder();
        else
            qWarning().noquote() << "release notes not shown:" << path << "cannot be read:" << file.errorString();
        // Set as plain text, so nothing in the message or the file name is taken for markup.
        ui->hpis_textIterationLog->setPlainText(
            translateKey("HELP_PAGE_NOTES_MISSING").arg(QStringLiteral("readme/") + name));
        return;
    }
    QString text;
    while (!file.atEnd()) {
        QByteArray line = file.readLine();
        // A line is cut at its first NUL, its line break included: "ab", NUL, "cd" gives "ab", and
        // the next line of the file continues right after it.
        const int nulAt = line.indexOf('\0');
        if (nulAt >= 0)
            line.truncate(nulAt);
        // Decoding line by line is sound in UTF-8, as the line-break byte never occurs inside a
        // multi-byte character.
        text += QString::fromUtf8(line);
    }
    // setText guesses between plain and rich text, so notes that look like HTML are shown
    // formatted. The list items are indented afterwards, because setting the text replaces the
    // blocks and their formats.
    ui->hpis_textIterationLog->setText(text);
    hangListItems(ui->hpis_textIterationLog);
}

void HelpPage::updateVersionInfo()
{
    // This flag is never raised again, so the values from the first call stay, even if the screen
    // resolution changes later.
    if (m_isSystemInfoPending) {
        m_systemVersionText = getSystemVersionText();
        ui->hpvu_localVersion->setText(m_systemVersionText);
        m_screenResolutionText = getScreenResolutionText();
        ui->hpvu_monitor->setText(m_screenResolutionText);
        m_softwareAddressText = readmefiles::programFolder();
        ui->hpvu_softwareAddress->setText(m_softwareAddressText);
        m_softwareVersionText = getAppFileVersion();
        ui->hpvu_softwareVersion->setText(m_softwareVersionText);
        m_isSystemInfoPending = false;
    }
    if (m_isLanguageNamePending) {
        m_softwareLanguageText = getSoftwareLanguageText();
        ui->hpvu_softwareLanguage->setText(m_softwareLanguageText);
        m_isLanguageNamePending = false;
    }
}

QString HelpPage::getSystemVersionText() const
{
    return QSysInfo::prettyProductName();
}

// The geometry is in device-independent pixels: where Qt scales by 2, a 3840*2160 screen reads
// "1920*1080". Without a primary screen the row stays empty.
QString HelpPage::getScreenResolutionText() const
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? resolutionText(screen->geometry().size()) : QString();
}

QString HelpPage::getSoftwareLanguageText() const
{
    // Read at this moment, not the language the texts were last set in.
    const int index = getLanguageIndex(ConfigInfo::instance().getLanguage());
    // The list depends on the edition, so an index valid in one may lie outside another's; the row
    // is then left empty.
    const QStringList keys = languageNameKeys(ConfigInfo::getVersionType());
    if (index < 0 || index >= keys.size())
        return QString();
    return translateKey(keys.at(index));
}

// Takes the text key, not the translated text, and returns only when the user has closed the box.
void HelpPage::showWarning(const char* textKey)
{
    CustomWarningBox box(this);
    box.setText(QString::fromLatin1(textKey));
    box.exec();
}

void HelpPage::showNotice(const char* textKey)
{
    // Created at the first notice and reused, unlike the warning box, which lives for one call.
    if (!m_messageBox)
        m_messageBox = new CustomMessageBox(this);
    m_messageBox->setText(QString::fromLatin1(textKey));
    m_messageBox->showMessage();
}

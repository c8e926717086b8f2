/*
 * Runs the quick-report dialog: the user picks pictures, a content template and perhaps a cover,
 * then exports one report of all pictures or one per picture. Both exports render to bytes on the
 * GUI thread and hand these to the room for writing. The single export does this in one call. The
 * per-picture export keeps its state in m_pictureExport and moves on by zero timers, from
 * exportNextPicture through pictureWritten until finishPictureExport reports and accepts. The Word
 * application is held from its start to that finish, so an exit in between must release it.
 */
#include "UI/FileManage/ReportWizardDlg.h"

#include "ui_ReportWizardDlg.h"

#include "Common/Modules/PluginModule.h"
#include "Common/OpenableFiles.h"
#include "Common/PictureModel/ImageManagement.h"
#include "Common/PictureModel/InfraredImage.h"
#include "Common/TranslateKey.h"
#include "Common/UserFiles/UserFileRoom.h"
#include "Database/TableReportSetting.h"
#include "ReportDocument/OrvelReportDocument.h"
#include "ReportDocument/OrvelReportPageTemplate.h"
#include "ReportDocument/ReportFileWriter.h"
#include "ReportDocument/ReportPageTemplateManager.h"
#include "ReportDocument/ReportWriters.h"
#include "UI/Common/CustomLoadBox.h"
#include "UI/Common/CustomTipsBox.h"
#include "UI/Common/CustomWarningBox.h"
#include "UI/Common/DisplayHelpers.h"
#include "UI/Common/FileDialogs.h"
#include "UI/Common/RoomPictureReads.h"
#include "UI/Common/RoomWait.h"
#include "UI/Common/UrlOpener.h"
#include "UI/FileManage/ImageItem.h"
#include "UI/FileManage/PageItem.h"
#include "UI/FileManage/QuickReportWizard.h"

#include <QDir>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTimer>
#include <QUrl>
#include <QtDebug>

#include <atomic>
#include <memory>

namespace {

// Pixels moved per click on an arrow button.
const int kScrollStep = 200;
// The user gave up waiting for a write: it is left behind in the room, the old file as it was.
const int kWriteGivenUp = -100;
// The disk of the report's folder did not answer in time: the same, and the user is told.
const int kWriteStalled = -101;
// chooseReportPath compares the chooser's selected filter with the PDF text, so the offered filter
// and the compared one must come from the same constant.
const char* const kWordFilter = "Word (*.docx)";
const char* const kPdfFilter = "PDF (*.pdf)";

// The layout is installed on contents and owned by it. A widget takes one layout, so this may run
// once per contents widget.
QHBoxLayout* rowLayout(QWidget* contents, int margin, int spacing)
{
    contents->setStyleSheet(QStringLiteral("background-color:transparent;border:none;"));
    auto* layout = new QHBoxLayout(contents);
    layout->setContentsMargins(margin, margin, margin, margin);
    layout->setSpacing(spacing);
    return layout;
}

void scrollBy(QScrollArea* area, int delta)
{
    // The scroll bar clamps the value to its range, so no end check is needed: at 150 a step of
    // -200 asks for -50 and stops at the minimum.
    area->horizontalScrollBar()->setValue(area->horizontalScrollBar()->value() + delta);
}

bool hasReportSuffix(const QString& path)
{
    // "site.PDF" passes, while "site.v2" does not and later becomes "site.v2.docx" or
    // "site.v2.pdf".
    return path.endsWith(QLatin1String(".docx"), Qt::CaseInsensitive) ||
           path.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive);
}

// Writes the report in the room while the window answers (a busy box with Cancel when it lasts):
// 0 written, -1 failed, kWriteGivenUp when the user gave up waiting or the disk stopped answering
// during the rename (told by the write), kWriteStalled when the disk did not answer in time.
int writeReportInRoom(QWidget* parent, const QString& path, const QByteArray& bytes)
{
    // Folds the outcome into the same int that renderDocument returns, so onExportButtonClicked
    // can choose its message in one chain. The stalled and given-up cases must be told apart from
    // -1 here, or a cancelled write would be shown as a failure.
    const RoomWrite write = writeInRoom(parent, path, bytes, &ReportFileWriter::writer());
    if (write.isStalled())
        return kWriteStalled;
    if (write.isGivenUp() || write.isUnsettled())
        return kWriteGivenUp;
    return write.isWritten() ? 0 : -1;
}

} // namespace

QString numberedReportPath(const QString& chosen, int number)
{
    // Text only: the chosen folder is the user's, and the disk is not asked here.
    const int nameStart = chosen.lastIndexOf(QLatin1Char('/')) + 1;
    // The name is cut off before the dot is looked for, so a dot in a folder is not taken for a
    // suffix: "a.b/site" with 2 gives "a.b/site-2", and "a.b/c.d.pdf" with 3 gives
    // "a.b/c.d-3.pdf".
    const QString name = chosen.mid(nameStart);
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    const QString numbered = dot < 0
                                 ? QStringLiteral("%1-%2").arg(name).arg(number)
                                 : QStringLiteral("%1-%2.%3").arg(name.left(dot)).arg(number).arg(name.mid(dot + 1));
    return chosen.left(nameStart) + numbered;
}

ReportWizardDlg::ReportWizardDlg(const QStringList& imageIds, const QString& coverTemplateId,
                                 const QString& contentTemplateId, QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::ReportWizardDlg>()), m_imageIds(imageIds.mid(0, kMaxPictures))
{
    // Before the widgets: a change of flags re-parents the dialog and restyles all it holds.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    ui->setupUi(this);

    // All kMaxPictures slots are made once and reused. Later changes to the selection refill or
    // clear them through fillImageSlots, so no slot is created or deleted while its own delete
    // signal is being handled.
    QHBoxLayout* pictureRow = rowLayout(ui->ImageScrollAreaContents, 1, 6);
    for (int i = 0; i < kMaxPictures; ++i) {
        auto* slot = new ImageItem(ui->ImageScrollAreaContents);
        connect(slot, &ImageItem::sigDeleteButtonClicked, this, &ReportWizardDlg::onImageDelete);
        pictureRow->addWidget(slot);
        m_imageSlots.append(slot);
    }
    pictureRow->addStretch();
    fillImageSlots();

    // Template types and page kinds are numbered the opposite way round: getTemplateType() is 1
    // for a cover and 0 for content, while buildTemplateRow takes 0 for covers and 1 for content.
    // Both ids must be settled before the rows are built, because buildTemplateRow puts the
    // default into an id that is still empty.
    ReportPageTemplateManager* store = ReportPageTemplateManager::instance();
    const OrvelReportPageTemplate* cover = store->getPageTemplate(coverTemplateId);
    m_coverTemplateId = cover && cover->getTemplateType() == 1 ? coverTemplateId : QString();
    const OrvelReportPageTemplate* content = store->getPageTemplate(contentTemplateId);
    m_contentTemplateId = content && content->getTemplateType() == 0 ? contentTemplateId : QString();
    buildTemplateRow(store->getCoverTemplates(), 0);
    buildTemplateRow(store->getContentTemplates(), 1);

    m_loadBox = new CustomLoadBox(this);
    m_autoOpen = TableReportSetting::getSettingValue(QStringLiteral("use_export_auto_save")).toBool();
    // 0 puts Word first in the save chooser, and another value puts PDF first. A setting that does
    // not convert to a number gives 0.
    m_reportFormat = TableReportSetting::getSettingValue(QStringLiteral("reports_format")).toInt();
    setTexts();

    connect(ui->btnClose, &QPushButton::clicked, this, &ReportWizardDlg::onCloseButtonClicked);
    connect(ui->btnImageLeft, &QPushButton::clicked, this, &ReportWizardDlg::onImageLeftButtonClicked);
    connect(ui->btnImageRight, &QPushButton::clicked, this, &ReportWizardDlg::onImageRightButtonClicked);
    connect(ui->btnCoverLeft, &QPushButton::clicked, this, &ReportWizardDlg::onCoverPageLeftButtonClicked);
    connect(ui->btnCoverRight, &QPushButton::clicked, this, &ReportWizardDlg::onCoverPageRightButtonClicked);
    connect(ui->btnContentLeft, &QPushButton::clicked, this, &ReportWizardDlg::onContentPageLeftButtonClicked);
    connect(ui->btnContentRight, &QPushButton::clicked, this, &ReportWizardDlg::onContentPageRightButtonClicked);
    connect(ui->btnImageImport, &QPushButton::clicked, this, &ReportWizardDlg::onImportImageButtonClicked);
    connect(ui->btnDeleteAll, &QPushButton::clicked, this, &ReportWizardDlg::onDeleteAllButtonClicked);
    connect(ui->btnExport, &QPushButton::clicked, this, &ReportWizardDlg::onExportButtonClicked);
    connect(ui->btnExportMore, &QPushButton::clicked, this, &ReportWizardDlg::onExportMoreButtonClicked);
    // Outside a per-picture export there is no job to cancel, so the request is ignored. During
    // one, the flag is read at the start of the next exportNextPicture, which then finishes
    // instead of making another report.
    connect(m_loadBox, &CustomLoadBox::sglCancelRequested, this, [this] {
        if (!m_pictureExport)
            return;
        // A write under way is given up by the same Cancel (writeInRoom under this box).
        m_pictureExport->cancelled = true;
    });
    // Rows without built-in templates are explained once the wizard shows.
    const QString problem = store->builtInTemplatesProblem();
    if (!problem.isEmpty())
        QMetaObject::invokeMethod(
            this,
            [this, problem] {
                if (isVisible())
                    showMessage("PUBLIC_MODULE_MESSAGE_WARN", problem);
            },
            Qt::QueuedConnection);
}

// Defined here because the header only declares Ui::ReportWizardDlg, and the unique_ptr needs the
// complete type to delete it.
ReportWizardDlg::~ReportWizardDlg() = default;

void ReportWizardDlg::buildTemplateRow(const QList<OrvelReportPageTemplate*>& templates, int pageKind)
{
    const bool cover = pageKind == 0;
    QWidget* contents = cover ? ui->CoverPageScrollAreaContents : ui->ContentPageScrollAreaContents;
    QHBoxLayout* row = rowLayout(contents, 9, 16);
    const OrvelReportPageTemplate* fallback = cover
                                                  ? ReportPageTemplateManager::instance()->getDefaultCoverTemplate()
                                                  : ReportPageTemplateManager::instance()->getDefaultContentTemplate();
    // A reference to the member, so a default picked in the loop becomes the dialog's real choice
    // and not just a checked button.
    QString& chosen = cover ? m_coverTemplateId : m_contentTemplateId;
    for (const OrvelReportPageTemplate* pageTemplate : templates) {
        const QString id = pageTemplate->getTemplateId();
        auto* item = new PageItem(contents);
        item->setPageTemplate(id, pageKind);
        // Must come before the checked state is set, so that the default item itself shows as
        // checked. If no template is the default, the choice stays empty; for content,
        // readyToExport then stops the export.
        if (chosen.isEmpty() && pageTemplate == fallback)
            chosen = id;
        if (cover) {
            item->setCoverPageChecked(id == chosen);
            m_coverItems.insert(id, item);
            connect(item, &PageItem::sigCoverPageRadioClicked, this, &ReportWizardDlg::onCoverPageRadioClicked);
        } else {
            item->setContentPageChecked(id == chosen);
            m_contentItems.insert(id, item);
            connect(item, &PageItem::sigContentPageRadioClicked, this, &ReportWizardDlg::onContentPageRadioClicked);
        }
        row->addWidget(item);
    }
    row->addStretch();
}

void ReportWizardDlg::setTexts()
{
    ui->lbTitle->setText(translateKey("FILE_MANAGER_QUICK_REPORT"));
    setAccessibleName(ui->lbTitle->text());
    nameCloseButton(ui->btnClose);
    ui->lab_CoverPage->setText(translateKey("REPORT_WIZARD_COVER_PAGE"));
    ui->lab_ContentPage->setText(translateKey("REPORT_WIZARD_CONTENT_PAGE"));
    ui->lab_SelectImage->setText(translateKey("REPORT_WIZARD_CONTENT_IMAGE"));
    const std::pair<QPushButton*, const char*> buttons[] = {{ui->btnImageImport, "IMAGE_ANALYSE_IMAGE_INPUT"},
                                                            {ui->btnExport, "IMAGE_ANALYSE_EXPORT_REPORT"},
                                                            {ui->btnExportMore, "REPORT_WIZARD_EXPORT_MORE"}};
    for (const auto& [button, key] : buttons) {
        button->setText(translateKey(key));
        button->setToolTip(translateKey(key));
    }
}

PageItem* ReportWizardDlg::pageItem(const QString& templateId) const
{
    // Covers are looked up first, then content pages; an id found in neither map gives a null
    // pointer.
    return m_coverItems.value(templateId, m_contentItems.value(templateId));
}

void ReportWizardDlg::getSelectedTemplateIds(QString& coverTemplateId, QString& contentTemplateId) const
{
    coverTemplateId = m_coverTemplateId;
    contentTemplateId = m_contentTemplateId;
}

void ReportWizardDlg::fillImageSlots()
{
    // Slot i shows m_imageIds[i] and the slots past the end are cleared. With three ids, slots 0
    // to 2 are filled and 3 to 99 emptied. Call this after each change to m_imageIds, since the
    // slots do not follow the list by themselves.
    for (int i = 0; i < m_imageSlots.size(); ++i) {
        if (i < m_imageIds.size())
            m_imageSlots[i]->setImage(m_imageIds[i]);
        else
            m_imageSlots[i]->clearImage();
    }
}

void ReportWizardDlg::onCloseButtonClicked()
{
    reject();
}

void ReportWizardDlg::onImageLeftButtonClicked()
{
    scrollBy(ui->ImageScrollArea, -kScrollStep);
}

void ReportWizardDlg::onImageRightButtonClicked()
{
    scrollBy(ui->ImageScrollArea, kScrollStep);
}

void ReportWizardDlg::onCoverPageLeftButtonClicked()
{
    scrollBy(ui->CoverPageScrollArea, -kScrollStep);
}

void ReportWizardDlg::onCoverPageRightButtonClicked()
{
    scrollBy(ui->CoverPageScrollArea, kScrollStep);
}

void ReportWizardDlg::onContentPageLeftButtonClicked()
{
    scrollBy(ui->ContentPageScrollArea, -kScrollStep);
}

void ReportWizardDlg::onContentPageRightButtonClicked()
{
    scrollBy(ui->ContentPageScrollArea, kScrollStep);
}

void ReportWizardDlg::onImportImageButtonClicked()
{
    const QStringList chosen =
        FileDialogs::getOpenFileNames(this, translateKey("PUBLIC_MODULE_APP_OPEN"), QString(),
                                      OpenableFiles::instance().openFilter(OpeningPage::Picture));
    // Read in the room first: the opens below then parse what was read, never the user's disk. A
    // file that is no picture is skipped without a word; one whose disk did not answer is told.
    PictureReadsEnd readsEnd = PictureReadsEnd::Answered;
    const QStringList paths = readPicturesInRoom(this, chosen, &readsEnd);
    if (readsEnd == PictureReadsEnd::Stalled)
        tellDidNotAnswer(this, QStringLiteral("PUBLIC_FILE_STALLED"), "PUBLIC_MODULE_MESSAGE_WARN");
    for (const QString& path : paths) {
        // Checked before each picture because one choice may cross the limit: with 98 ids held and
        // five readable pictures chosen, two are added and the rest are dropped.
        if (m_imageIds.size() >= kMaxPictures)
            break;
        InfraredImage* picture = ImageManagement::instance()->getImage(path);
        // A picture open elsewhere (the image page, perhaps with unsaved work) stays open.
        const bool wasOpen = picture->isOpened();
        // The id is taken while the picture is open, before the close below. A picture whose
        // parameters do not parse adds nothing.
        if (picture->openImageStaticParam())
            m_imageIds.append(picture->getImageId());
        if (!wasOpen)
            picture->closeImage();
    }
    fillImageSlots();
}

void ReportWizardDlg::onCoverPageRadioClicked(QString id)
{
    // The clicked item's own state is left alone; the others are unchecked here. An id that
    // matches no item therefore unchecks the whole row, and an empty one leaves the report without
    // a cover, which readyToExport allows.
    for (auto item = m_coverItems.constBegin(); item != m_coverItems.constEnd(); ++item) {
        if (item.key() != id)
            item.value()->setCoverPageChecked(false);
    }
    m_coverTemplateId = id;
}

void ReportWizardDlg::onContentPageRadioClicked(QString id)
{
    // Unlike the cover row, the clicked item is set to checked as well, so a click on the current
    // content page cannot leave the row without a choice.
    for (auto item = m_contentItems.constBegin(); item != m_contentItems.constEnd(); ++item)
        item.value()->setContentPageChecked(item.key() == id);
    m_contentTemplateId = id;
}

void ReportWizardDlg::onImageDelete(QString id)
{
    // Takes out the first entry with this id, since duplicates are allowed: A, B, A becomes B, A.
    // The refill then moves the later pictures up one slot.
    m_imageIds.removeOne(id);
    fillImageSlots();
}

void ReportWizardDlg::onDeleteAllButtonClicked()
{
    m_imageIds.clear();
    fillImageSlots();
}

void ReportWizardDlg::showMessage(const char* titleKey, const QString& text)
{
    // Blocks in a local event loop until the user closes the box, so a caller's next step, such as
    // accept(), waits for the answer.
    CustomWarningBox box(this);
    box.setTitle(QString::fromLatin1(titleKey));
    box.setText(text);
    box.exec();
}

bool ReportWizardDlg::readyToExport()
{
    // Pictures are checked before the content template, so only one message appears when both are
    // missing. The cover is not checked because it is optional.
    if (m_imageIds.isEmpty()) {
        showMessage("PUBLIC_MODULE_MESSAGE_TIPS", QStringLiteral("FAST_REPORT_SELECT_IMAGE_TIPS"));
        return false;
    }
    if (m_contentTemplateId.isEmpty()) {
        showMessage("PUBLIC_MODULE_MESSAGE_TIPS", QStringLiteral("FAST_REPORT_SELECT_CONTENT_TIPS"));
        return false;
    }
    return true;
}

QString ReportWizardDlg::chooseReportPath()
{
    const QString word = QString::fromLatin1(kWordFilter);
    const QString pdf = QString::fromLatin1(kPdfFilter);
    // The preferred format goes first in the list. The blanks around the separator are why the
    // selected filter is trimmed before it is compared.
    const QString filter =
        m_reportFormat == 0 ? word + QStringLiteral(" ;; ") + pdf : pdf + QStringLiteral(" ;; ") + word;
    QString selected;
    QString path =
        FileDialogs::getSaveFileName(this, translateKey("PUBLIC_MODULE_APP_SAVE"), QString(), filter, &selected);
    if (path.isEmpty() || hasReportSuffix(path))
        return path;
    // Reached only for a path without a report suffix. The selected filter decides, and the
    // settings' format stands in when the chooser names none: "site" with an empty filter and
    // format 1 becomes "site.pdf".
    const bool pdfChosen = selected.trimmed().isEmpty() ? m_reportFormat != 0 : selected.trimmed() == pdf;
    return path + (pdfChosen ? QStringLiteral(".pdf") : QStringLiteral(".docx"));
}

void ReportWizardDlg::onExportButtonClicked()
{
    if (!readyToExport())
        return;
    const QString path = chooseReportPath();
    if (path.isEmpty())
        return;
    // The writer runs no event loop: the box is painted once now and its line repainted by progress.
    m_loadBox->startLoading();
    m_loadBox->onTimeOut();
    m_loadBox->repaint();
    // Stays -1 when no document can be created, which ends in the general failure message. Later
    // it holds the render's code and, after a render that gave 0, the write's.
    int result = -1;
    QByteArray bytes;
    QString target;
    {
        std::unique_ptr<OrvelReportDocument> document(
            OrvelReportDocument::createReport(m_imageIds, m_contentTemplateId, m_coverTemplateId));
        if (document) {
            // No report file is written at this point: the render fills bytes with the content and
            // target with the path to write it to. Both are declared outside the block because the
            // document is destroyed at its end, before the wait for the disk.
            result = document->renderDocument(
                path,
                [this](int step, int count) {
                    m_loadBox->setProgress(QStringLiteral("IMAGE_ALGORITHM_LOAD_PROGRESS"), step, count);
                    m_loadBox->repaint();
                    return true;
                },
                &bytes, &target);
        }
    }
    // The progress box is taken down before the write, which brings up a busy box of its own if it
    // lasts.
    m_loadBox->setProgress(QString(), 0, 0);
    m_loadBox->onCloseTimeOut();
    // Made here, written in the room: the chosen folder may be on a share that stopped answering.
    if (result == 0)
        result = writeReportInRoom(this, target, bytes);
    if (result == OrvelReportDocument::kSaveWritersMissing)
        showMessage("PUBLIC_MODULE_MESSAGE_WARN",
                    pluginModuleMissingText("REPORT_EXPORT_MODULE_MISSING", reportwriters::kModule));
    else if (result == kWriteStalled)
        tellDidNotAnswer(this, QStringLiteral("REPORT_EXPORT_STALLED"), "PUBLIC_MODULE_MESSAGE_WARN");
    else if (result == kWriteGivenUp)
        ; // the user's Cancel, or a rename the write tells of itself: nothing to say
    else if (result != 0)
        showMessage("PUBLIC_MODULE_MESSAGE_WARN", QStringLiteral("REPORT_SAVE_DOCUMENT_TIP3"));
    // An opened report tells the user it was written; one that no program opens needs the message.
    else if (!m_autoOpen || !UrlOpener::openUrl(QUrl::fromLocalFile(target)))
        showMessage("PUBLIC_MODULE_MESSAGE_TIPS", QStringLiteral("REPORT_WIZARD_EXPORT_FINISHED_TIPS"));
    // The wizard closes as accepted whatever the result was; only the early returns above leave it
    // open.
    accept();
}

void ReportWizardDlg::onExportMoreButtonClicked()
{
    // The window answers while a per-picture export runs, so the button can be pressed again; a
    // second job would replace the one in progress.
    if (m_pictureExport || !readyToExport())
        return;
    const QString chosen = chooseReportPath();
    if (chosen.isEmpty())
        return;
    // From here on, the exits of this method call releaseWordApplication, except when starting it
    // failed. Once the job is under way, finishPictureExport does it.
    if (!OrvelReportDocument::initWordApplication()) {
        showMessage("PUBLIC_MODULE_MESSAGE_WARN", QStringLiteral("REPORT_SAVE_DOCUMENT_TIP3"));
        accept();
        return;
    }
    // Held locally until the overwrite question is answered. While m_pictureExport is empty, an
    // early return has no job to undo.
    auto job = std::make_unique<PictureExport>();
    for (int i = 0; i < m_imageIds.size(); ++i)
        job->targets << numberedReportPath(chosen, i + 1);
    // Looked for in the room: a share that stopped answering blocks even the question.
    auto anyExists = std::make_shared<bool>(false);
    // The task may be left behind in the room after this method has returned, so it captures its
    // own copy of the targets and shares the flag instead of referring to locals. One existing
    // file is enough to ask, so the search stops at the first.
    const RoomOutcome outcome = waitInRoom(this, [anyExists, targets = job->targets](RoomCall& call) {
        for (const QString& target : targets) {
            if (call.givesUp())
                return;
            if (userfiles::factsOf(target, call).exists) {
                *anyExists = true;
                return;
            }
        }
    });
    // Without a full answer it is unknown what would be overwritten, so nothing is exported. A
    // stalled disk is told; a wait the user gave up is not.
    if (outcome != RoomOutcome::Done) {
        OrvelReportDocument::releaseWordApplication();
        if (outcome == RoomOutcome::Stalled)
            tellDidNotAnswer(this, QStringLiteral("REPORT_EXPORT_STALLED"), "PUBLIC_MODULE_MESSAGE_WARN");
        accept();
        return;
    }
    if (*anyExists) {
        CustomTipsBox question(this);
        question.setTitle(QStringLiteral("PUBLIC_MODULE_MESSAGE_TIPS"));
        question.setText(QStringLiteral("REPORT_WIZARD_OVERWRITE_TIPS"));
        // Declining leaves the wizard open with its choices, so the user can try another name.
        if (question.exec() != 1) {
            OrvelReportDocument::releaseWordApplication();
            return;
        }
    }
    // From here the Cancel handler and exportNextPicture find the job. The first report is made
    // from the event loop, after this click has been handled and the box has had its start.
    m_pictureExport = std::move(job);
    m_loadBox->setCancelable(true);
    m_loadBox->startLoading();
    m_loadBox->onTimeOut();
    m_loadBox->setProgress(QStringLiteral("IMAGE_ALGORITHM_LOAD_PROGRESS"), 0, m_pictureExport->targets.size());
    QTimer::singleShot(0, this, &ReportWizardDlg::exportNextPicture);
}

void ReportWizardDlg::exportNextPicture()
{
    PictureExport& job = *m_pictureExport;
    // The single way out of the chain: a cancel, the last report, and a stalled disk that moved
    // next to the end all arrive here on a later turn.
    if (job.cancelled || job.next >= job.targets.size()) {
        finishPictureExport();
        return;
    }
    // next is advanced before the work, so it also serves as the count of reports dealt with:
    // while the first target is handled, index is 0 and next is 1, and progress shows 1 of the
    // total.
    const int index = job.next++;
    const QString target = job.targets[index];
    QByteArray bytes;
    QString written;
    std::unique_ptr<OrvelReportDocument> document(
        OrvelReportDocument::createReport({m_imageIds[index]}, m_contentTemplateId, m_coverTemplateId));
    // A report that cannot be made is noted as failed and the export goes on with the next
    // picture. Nothing is written for it, so pictureWritten is bypassed and its progress step is
    // repeated here.
    if (!document || document->renderDocument(target, {}, &bytes, &written) != 0) {
        job.failed << target;
        m_loadBox->setProgress(QStringLiteral("IMAGE_ALGORITHM_LOAD_PROGRESS"), job.next, job.targets.size());
        emit pictureExportProgress(job.next, job.targets.size());
        QTimer::singleShot(0, this, &ReportWizardDlg::exportNextPicture);
        return;
    }
    // Written in the room under the wizard's busy box, whose Cancel gives the write up; the window
    // goes on answering.
    RoomWriteWait how;
    how.underBox = m_loadBox;
    // The call returns once the write has ended or been given up, and pictureWritten then
    // schedules the next report. At most one write is therefore waited for at a time.
    pictureWritten(target, writeInRoom(this, {ReportFileWriter::toWrite(written, bytes)},
                                       QStringLiteral("the report export to %1").arg(written), how));
}

void ReportWizardDlg::pictureWritten(const QString& target, const RoomWrite& write)
{
    if (!m_pictureExport)
        return;
    PictureExport& job = *m_pictureExport;
    // A write that ended just as the user gave up counts as ended. One given up is not written and
    // not said to be: the user asked for it. One whose rename the disk held was told by the write.
    if (write.outcome == RoomOutcome::Done)
        (write.result() == userfiles::WriteResult::Written ? job.written : job.failed) << target;
    else if (write.isStalled())
        job.stalled << target;
    m_loadBox->setProgress(QStringLiteral("IMAGE_ALGORITHM_LOAD_PROGRESS"), job.next, job.targets.size());
    emit pictureExportProgress(job.next, job.targets.size());
    // Its disk is silent: the reports after it would most likely wait out the limit each, so they are
    // not made, and said to be unwritten with it.
    if (write.isStalled() || write.isUnsettled()) {
        // With five targets and the second one stalled, next is 2: mid(2) adds the third to fifth
        // to stalled, and next becomes 5, so the coming turn finishes the export.
        job.stalled << job.targets.mid(job.next);
        job.next = job.targets.size();
    }
    QTimer::singleShot(0, this, &ReportWizardDlg::exportNextPicture);
}

void ReportWizardDlg::finishPictureExport()
{
    // Moving the job out empties m_pictureExport first, so a late Cancel finds nothing to mark,
    // while the results stay readable until the end of this method.
    const std::unique_ptr<PictureExport> job = std::move(m_pictureExport);
    m_loadBox->setProgress(QString(), 0, 0);
    m_loadBox->setCancelable(false);
    m_loadBox->onCloseTimeOut();
    OrvelReportDocument::releaseWordApplication();
    const auto names = [](const QStringList& paths) {
        QStringList shown;
        for (const QString& path : paths)
            shown << QDir::toNativeSeparators(path);
        return shown.join(QLatin1Char('\n'));
    };
    // One message is shown, and the order sets which: failures come before stalled writes, and
    // those before a cancel. A missing writer module is named as the cause instead of listing the
    // files. After a cancel the written files are listed, since the export covers only part of the
    // pictures.
    if (!job->failed.isEmpty() && isPluginModuleMissing(reportwriters::kModule)) {
        showMessage("PUBLIC_MODULE_MESSAGE_WARN",
                    pluginModuleMissingText("REPORT_EXPORT_MODULE_MISSING", reportwriters::kModule));
    } else if (!job->failed.isEmpty()) {
        showMessage("PUBLIC_MODULE_MESSAGE_WARN",
                    translateKey("IMAGE_ANALYSE_EXPORT_FAIL") + QLatin1Char('\n') + names(job->failed));
    } else if (!job->stalled.isEmpty()) {
        tellDidNotAnswer(this, translateKey("REPORT_EXPORT_STALLED") + QLatin1Char('\n') + names(job->stalled),
                         "PUBLIC_MODULE_MESSAGE_WARN");
    } else if (job->cancelled) {
        showMessage("PUBLIC_MODULE_MESSAGE_TIPS",
                    translateKey("REPORT_WIZARD_EXPORT_FINISHED_TIPS") + QLatin1Char('\n') + names(job->written));
    } else {
        showMessage("PUBLIC_MODULE_MESSAGE_TIPS", QStringLiteral("REPORT_WIZARD_EXPORT_FINISHED_TIPS"));
    }
    accept();
}

void ReportWizardDlg::mousePressEvent(QMouseEvent* event)
{
    // The window has no frame, so its head area stands in for the title bar: a drag starts only
    // from a left press inside it.
    if (event->button() == Qt::LeftButton && ui->HeadWidget->geometry().contains(event->pos())) {
        m_isPressed = true;
        m_pressPosition = event->pos();
    }
    QDialog::mousePressEvent(event);
}

void ReportWizardDlg::mouseMoveEvent(QMouseEvent* event)
{
    // Positions are relative to the dialog, so the press point stays the fixed reference while the
    // window follows. Pressed at (40,10) and now at (45,12), a window at (100,100) moves to
    // (105,102), which puts the pointer back over (40,10).
    if (m_isPressed && event->pos() != m_pressPosition)
        move(pos() + event->pos() - m_pressPosition);
    QDialog::mouseMoveEvent(event);
}

void ReportWizardDlg::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        m_isPressed = false;
        m_pressPosition = QPoint();
    }
    QDialog::mouseReleaseEvent(event);
}

void registerQuickReportWizard()
{
    // The dialog lives for one call and blocks in exec(). The template ids are copied before it is
    // destroyed, and only on acceptance, so a rejected run returns empty ids.
    QuickReportWizard::setRunner([](const QuickReportWizardRequest& request) {
        ReportWizardDlg dialog(request.imageIds, request.coverTemplateId, request.contentTemplateId, request.parent);
        QuickReportWizardResult result;
        result.accepted = dialog.exec() == QDialog::Accepted;
        if (result.accepted)
            dialog.getSelectedTemplateIds(result.coverTemplateId, result.contentTemplateId);
        return result;
    });
}

/*
 * Shows one report as a stack of page canvases with a thumbnail column beside it, and turns the
 * user's edits into changes of the report. The page list, the stack and the column are changed
 * together, so that one index means the same page in the list and in the column. Set-up and text
 * edits go into the report first; a signal then makes the canvases draw it again. Pages are added
 * through one path and deleted through another, and both mark the report modified. Without a
 * report, the getters give fixed fallbacks and the edits do nothing.
 */
#include "UI/ReportEdit/ReportDocumentWidget.h"

#include "Common/PictureModel/ImageManagement.h"
#include "Common/PictureModel/InfraredImage.h"
#include "Common/TranslateKey.h"
#include "ReportDocument/OrvelReportDocument.h"
#include "ReportDocument/OrvelReportPageTemplate.h"
#include "ReportDocument/ReportElementImage.h"
#include "ReportDocument/ReportElementTextSegment.h"
#include "ReportDocument/ReportPage.h"
#include "ReportDocument/ReportPageTemplateManager.h"
#include "UI/Common/CustomTipsBox.h"
#include "UI/Common/CustomWarningBox.h"
#include "UI/Common/ProgressBox.h"
#include "UI/Common/RoomPictureReads.h"
#include "UI/Common/RoomWait.h"
#include "UI/ReportEdit/ReportElementImageWidget.h"
#include "UI/ReportEdit/ReportFooterWidget.h"
#include "UI/ReportEdit/ReportHeaderWidget.h"
#include "UI/ReportEdit/ReportPageManageWidget.h"
#include "UI/ReportEdit/ReportPageWidget.h"

#include "ui_ReportDocumentWidget.h"

#include <QtDebug>

ReportDocumentWidget::ReportDocumentWidget(QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::ReportDocumentWidget>())
{
    ui->setupUi(this);
    // These three boxes are children of the widget and are used again for many messages, so
    // whoever shows the warning or tips box sets its title and text first; otherwise those of the
    // previous message would still stand.
    m_warningBox = new CustomWarningBox(this);
    m_tipsBox = new CustomTipsBox(this);
    m_progressBox = new ProgressBox(this);

    ReportPageManageWidget* column = ui->PageManage;
    connect(column, &ReportPageManageWidget::sigAddDefaultPage, this, &ReportDocumentWidget::addDefaultTemplatePage);
    connect(column, &ReportPageManageWidget::sigAddLastTemplatePage, this, &ReportDocumentWidget::addLastTemplatePage);
    // Only passed on: which template to use is not known here. The page is made when
    // addTemplatePage is called with an id.
    connect(column, &ReportPageManageWidget::sigAddTemplatePage, this, &ReportDocumentWidget::sigAddReportTemplatePage);
    connect(column, &ReportPageManageWidget::sigDeletePage, this, &ReportDocumentWidget::onDeletePage);
    connect(column, &ReportPageManageWidget::sigSelectedPageChanged, this, &ReportDocumentWidget::onSelectPage);
    connect(column, &ReportPageManageWidget::sigPageSizeScaleChanged, this,
            &ReportDocumentWidget::onPageSizeScaleChanged);
}

// The canvases let go of their pages while the ui object and the thumbnail column still exist.
ReportDocumentWidget::~ReportDocumentWidget()
{
    clearPageWidgets();
}

// Looked up on each call rather than stored, so it stays right when pages are inserted or removed
// before the current one. -1 means that no page is current.
int ReportDocumentWidget::currentPageIndex() const
{
    return m_currentPage ? int(m_pages.indexOf(m_currentPage)) : -1;
}

QString ReportDocumentWidget::getReportFileName() const
{
    return m_document ? m_document->getReportFileName() : QString();
}

// A report without a file name is titled with the translated word for a new report and this
// widget's number, so number 3 gives that word followed by "_3". The progress box shows the same
// title while saving and printing.
QString ReportDocumentWidget::tabTitle() const
{
    const QString fileName = getReportFileName();
    if (!fileName.isEmpty())
        return fileName;
    return QStringLiteral("%1_%2").arg(translateKey("REPORT_EDIT_NEW_REPORT")).arg(m_documentNumber);
}

QString ReportDocumentWidget::getReportPath() const
{
    return m_document ? m_document->getReportPath() : QString();
}

bool ReportDocumentWidget::isNewEmptyDocument() const
{
    return m_document && m_document->isNewEmptyDocument();
}

bool ReportDocumentWidget::isModified() const
{
    return m_document && m_document->isModified();
}

// 90 is the answer while no report is set, and 72 in the vertical counterpart; neither is written
// to a report.
int ReportDocumentWidget::pageHorizonMargin() const
{
    return m_document ? m_document->getPageSetup().horizonMargin : 90;
}

int ReportDocumentWidget::pageVerticalMargin() const
{
    return m_document ? m_document->getPageSetup().verticalMargin : 72;
}

int ReportDocumentWidget::headerLogoPosition() const
{
    return m_document ? m_document->getPageSetup().headerLogoAlignment : 0;
}

bool ReportDocumentWidget::isShowPageNumber() const
{
    return m_document && m_document->getPageSetup().showPageNumber != 0;
}

// Without a report the logo counts as enabled, whereas isShowPageNumber answers false in that
// case.
bool ReportDocumentWidget::isLogoEnabled() const
{
    return m_document ? m_document->getPageSetup().logoEnabled : true;
}

QImage ReportDocumentWidget::logoImage() const
{
    return m_document ? m_document->getLogoImage() : QImage();
}

QString ReportDocumentWidget::pageHeaderText() const
{
    const ReportElementTextSegment* header = m_document ? m_document->getPageHeader() : nullptr;
    return header ? header->getText() : QString();
}

QString ReportDocumentWidget::pageFooterText() const
{
    const ReportElementTextSegment* footer = m_document ? m_document->getPageFooter() : nullptr;
    return footer ? footer->getText() : QString();
}

// Rebuilds the canvases, stack and thumbnails for another report, or empties them for null.
// Setting the report already shown does nothing. The former report is not deleted here, and the
// zoom carries over to the new pages.
void ReportDocumentWidget::setReportDocument(OrvelReportDocument* document)
{
    if (document == m_document)
        return;
    // Taken before the pointer is overwritten. The first report set on a fresh widget therefore
    // sends no page selection, while a later change does, even a change to null.
    const bool isReplacement = m_document != nullptr;
    m_document = document;
    // The serial tells reports apart where the pointer may not, as a new report can get the
    // address of a freed one. A save that lands late compares it in exportTo before marking
    // anything saved.
    ++m_documentSerial;
    clearPageWidgets();
    if (m_document) {
        for (ReportPage* page : m_document->getPages()) {
            ReportPageCanvas* canvas = createPageWidget(page);
            m_pages.append(canvas);
            ui->stackedWidgetReportPage->addWidget(canvas);
            ui->PageManage->appendPageThumb(canvas);
        }
        if (!m_pages.isEmpty())
            showCurrent(0);
    }
    // Made once and kept across reports. pagePrintView lends it one page at a time; it belongs to
    // neither the page list nor the stack, so paging and zooming do not touch it.
    if (!m_printCanvas) {
        m_printCanvas = new ReportPageCanvas(this);
        connect(this, &ReportDocumentWidget::sigUpdatePageContents, m_printCanvas,
                &ReportPageCanvas::sigRefreshPageContents);
        // Fixed at 1, so that the printed image does not depend on the zoom chosen on screen.
        m_printCanvas->setPageSizeScale(1.0f);
        emit m_printCanvas->sigRefreshPageContents();
        m_printCanvas->hide();
    }
    // The print canvas never keeps a page a later refresh could reach after it was freed.
    m_printCanvas->setReportPage(nullptr);
    // Sent even when the new report has no page; the signal then carries null, and listeners drop
    // the page of the former report.
    if (isReplacement)
        emit sigSelectedPageChanged(m_currentPage);
    // A panel bound to this widget while it showed another document reads the page set-up again:
    // the widget it is bound to is still the same, so nothing else tells it the values changed.
    emit sigPageAttributesChanged();
}

// Makes the canvas for a page at the current zoom and wires it up, but adds it to no list; the
// caller places it in the page list, the stack and the column. A null page gives a null canvas.
ReportPageCanvas* ReportDocumentWidget::createPageWidget(ReportPage* page)
{
    if (!page)
        return nullptr;
    auto* canvas = new ReportPageCanvas(this);
    canvas->setPageSizeScale(m_zoom);
    canvas->setReportPage(page);
    emit canvas->sigRefreshPageContents();
    connect(canvas, &ReportPageCanvas::sigStopAddReportElement, this, &ReportDocumentWidget::sigStopAddReportElement);
    connect(canvas, &ReportPageCanvas::sigPageContentsChanged, this, &ReportDocumentWidget::onPageContentsChanged);
    // A single emit of sigUpdatePageContents reaches each page's canvas this way, which is how a
    // changed margin, logo or header shows on the pages that are not current too.
    connect(this, &ReportDocumentWidget::sigUpdatePageContents, canvas, &ReportPageCanvas::sigRefreshPageContents);
    connect(canvas, &ReportPageCanvas::sigAddReportElement, this, &ReportDocumentWidget::onAddReportElement);
    connect(canvas, &ReportPageCanvas::sigCurrentElementWidgetChanged, this,
            &ReportDocumentWidget::onSelectPageElement);
    connect(canvas, &ReportPageCanvas::sigIrImageDoubleClicked, this, &ReportDocumentWidget::sigIrImageDoubleClicked);
    // The header and footer belong to the report, not to a page: text typed on one canvas is
    // stored in the report and comes back to the others with the next refresh.
    connect(canvas->getHeaderField(), &ReportPageTextField::sigTextChanged, this,
            &ReportDocumentWidget::setPageHeaderText);
    connect(canvas->getFooterField(), &ReportPageTextField::sigTextChanged, this,
            &ReportDocumentWidget::setPageFooterText);
    // Queued: the message box runs its own loop, which should not start inside the canvas's press.
    connect(canvas, &ReportPageCanvas::sigPlacementRefused, this, &ReportDocumentWidget::onPlacementRefused,
            Qt::QueuedConnection);
    return canvas;
}

ReportPageManageWidget* ReportDocumentWidget::pageColumn() const
{
    return ui->PageManage;
}

// Empties the view without touching the report's pages. The thumbnails go first, as they were made
// from the canvases. Each canvas then drops its page at once but is deleted only later by the
// event loop, so a signal still being handled in it can return.
void ReportDocumentWidget::clearPageWidgets()
{
    ui->PageManage->clearPageThumbs();
    for (ReportPageCanvas* canvas : qAsConst(m_pages)) {
        ui->stackedWidgetReportPage->removeWidget(canvas);
        canvas->setReportPage(nullptr);
        canvas->deleteLater();
    }
    m_pages.clear();
    m_currentPage = nullptr;
}

void ReportDocumentWidget::showCurrent(int index)
{
    // An index outside the list, such as -1 after the last page went, gives null and leaves no
    // page current. The member is set before the column is told, so if the column answers with its
    // own selection signal, onSelectPage finds the page already current and stops.
    m_currentPage = m_pages.value(index);
    if (m_currentPage) {
        ui->stackedWidgetReportPage->setCurrentWidget(m_currentPage);
        ui->PageManage->setCurrentPage(index);
    }
}

void ReportDocumentWidget::addEmptyReportPage()
{
    if (m_document)
        addPageWidget(m_document->addEmptyReportPage());
}

void ReportDocumentWidget::addDefaultTemplatePage()
{
    if (m_document)
        addPageWidget(m_document->addDefaultTemplatePage());
}

void ReportDocumentWidget::addLastTemplatePage()
{
    if (m_document)
        addPageWidget(m_document->addLastTemplatePage());
}

// Adds a page made from the template with this id; an unknown id changes nothing. A report keeps
// one front cover, so a second one has to replace the first, after the user agrees.
void ReportDocumentWidget::addTemplatePage(const QString& pageTemplateId)
{
    if (!m_document)
        return;
    const OrvelReportPageTemplate* pageTemplate =
        ReportPageTemplateManager::instance()->getPageTemplate(pageTemplateId);
    if (!pageTemplate)
        return;
    if (pageTemplate->getTemplateType() == ReportPageType::FrontCover && m_document->getCoverPage()) {
        m_tipsBox->setTitle(QStringLiteral("PUBLIC_MODULE_MESSAGE_TIPS"));
        m_tipsBox->setText(QStringLiteral("REPORT_DELETE_PAGE_TIP3"));
        m_tipsBox->setConfirmText(QStringLiteral("PUBLIC_MODULE_APP_CONFIRM"));
        m_tipsBox->setCancelText(QStringLiteral("PUBLIC_MODULE_APP_CANCEL"));
        // Any answer but 1 leaves the old cover in place and adds nothing.
        if (m_tipsBox->exec() != 1)
            return;
        // The cover is at index 0 because addPageWidget puts it there. deletePage is called
        // directly, since onDeletePage would ask again and refuse when the cover is the only page.
        deletePage(0);
    }
    addPageWidget(m_document->addTemplatePage(pageTemplateId));
}

// The common end of the ways to add a page: the report has already made it, and this gives it a
// canvas and makes it current. The callers have checked m_document, which is used here unchecked.
void ReportDocumentWidget::addPageWidget(ReportPage* page)
{
    ReportPageCanvas* canvas = createPageWidget(page);
    if (!canvas)
        return;
    int index = int(m_pages.size());
    // A cover goes before the other pages, whatever page is current; other pages go to the end.
    // The list, stack and column must get the same position, or a click on a thumbnail would open
    // the wrong page.
    if (page->getPageType() == ReportPageType::FrontCover) {
        index = 0;
        m_pages.insert(0, canvas);
        ui->stackedWidgetReportPage->insertWidget(0, canvas);
        ui->PageManage->insertPageThumb(0, canvas);
    } else {
        m_pages.append(canvas);
        ui->stackedWidgetReportPage->addWidget(canvas);
        ui->PageManage->appendPageThumb(canvas);
    }
    // A page put in front shifts the others, so they are all drawn again, not just the new one.
    for (ReportPageCanvas* each : qAsConst(m_pages))
        emit each->sigRefreshPageContents();
    showCurrent(index);
    m_document->setModified();
    emit sigPageAttributesChanged();
    emit sigSelectedPageChanged(m_currentPage);
}

void ReportDocumentWidget::onDeletePage(int pageIndex)
{
    // The page column sends -1 when no page is current.
    if (!m_document || pageIndex < 0 || pageIndex >= m_pages.size())
        return;
    // The user cannot delete the last page. The check is here and not in deletePage, which may
    // empty the report for a moment while a cover is replaced.
    if (m_pages.size() == 1) {
        m_warningBox->setTitle(QStringLiteral("PUBLIC_MODULE_MESSAGE_WARN"));
        m_warningBox->setText(QStringLiteral("REPORT_DELETE_PAGE_TIP"));
        m_warningBox->exec();
        return;
    }
    m_tipsBox->setTitle(QStringLiteral("PUBLIC_MODULE_MESSAGE_TIPS"));
    m_tipsBox->setText(QStringLiteral("REPORT_DELETE_PAGE_TIP2"));
    m_tipsBox->setConfirmText(QStringLiteral("PUBLIC_MODULE_APP_CONFIRM"));
    m_tipsBox->setCancelText(QStringLiteral("PUBLIC_MODULE_APP_CANCEL"));
    if (m_tipsBox->exec() == 1)
        deletePage(pageIndex);
}

// Deletes without asking. It takes the page out of the list, stack, report and column, selects a
// neighbour if the page was current, and only then frees it. That order matters, because the
// canvas still points to the page until near the end.
void ReportDocumentWidget::deletePage(int pageIndex)
{
    if (!m_document || pageIndex < 0 || pageIndex >= m_pages.size())
        return;
    ReportPageCanvas* canvas = m_pages.takeAt(pageIndex);
    ui->stackedWidgetReportPage->removeWidget(canvas);
    ReportPage* page = canvas->getReportPage();
    // Takes the page out of the report without freeing it; the delete below does that, once
    // nothing here uses the page.
    m_document->removePage(page);
    // The thumbnail goes first, so the column's indexes name the remaining pages when one is selected.
    ui->PageManage->removePageThumb(pageIndex);
    if (canvas == m_currentPage) {
        canvas->resetPageState();
        // The page that moves into the gap becomes current, or the new last one. Of three pages,
        // deleting index 0 shows the new index 0; deleting index 2 leaves two pages, so min(2, 1)
        // shows index 1. With none left the index is -1 and no page is current.
        showCurrent(qMin(pageIndex, int(m_pages.size()) - 1));
        emit sigSelectedPageChanged(m_currentPage);
    } else {
        // The current page stays, but its index may have moved: with page 2 current, deleting page
        // 0 makes it page 1, and the column must mark that one.
        ui->PageManage->setCurrentPage(currentPageIndex());
    }
    // The canvas lets go of the page before the page is freed: a refresh still queued for it then
    // finds no page.
    canvas->setReportPage(nullptr);
    canvas->deleteLater();
    delete page;
    for (ReportPageCanvas* each : qAsConst(m_pages))
        each->updatePageNumber();
    m_document->setModified();
}

void ReportDocumentWidget::onSelectPage(int pageIndex)
{
    // Choosing the current page again is ignored, which also ends the round trip when showCurrent
    // itself moved the column's selection.
    if (pageIndex == currentPageIndex() || pageIndex < 0 || pageIndex >= m_pages.size())
        return;
    showCurrent(pageIndex);
    m_currentPage->setPageSizeScale(m_zoom);
    emit m_currentPage->sigRefreshPageContents();
    emit sigSelectedPageChanged(m_currentPage);
}

// The zoom is kept for canvases made later and applied to those that exist. It is a matter of view
// only, so the report is not marked modified.
void ReportDocumentWidget::onPageSizeScaleChanged(float scale)
{
    m_zoom = scale;
    for (ReportPageCanvas* canvas : qAsConst(m_pages)) {
        canvas->setPageSizeScale(scale);
        // A canvas not shown would otherwise keep its elements laid out for the old size until it is
        // picked, and a grab of it for its thumbnail meanwhile would show them misplaced.
        if (canvas != m_currentPage)
            emit canvas->sigRefreshPageContents();
    }
    if (m_currentPage)
        m_currentPage->onRefreshPageContents();
}

void ReportDocumentWidget::startAddReportElement(int reportElementType)
{
    if (m_currentPage)
        m_currentPage->startAddReportElement(reportElementType);
}

void ReportDocumentWidget::cancelAddReportElement()
{
    if (m_currentPage)
        m_currentPage->cancelAddReportElement();
}

void ReportDocumentWidget::deleteSelectedElement()
{
    if (m_currentPage)
        m_currentPage->deleteSelectedElement();
}

void ReportDocumentWidget::resetPageState()
{
    if (m_currentPage)
        m_currentPage->resetPageState();
}

void ReportDocumentWidget::onAddReportElement(QWidget* elementWidget)
{
    emit sigAddReportElement(elementWidget);
}

void ReportDocumentWidget::onSelectPageElement(QWidget* elementWidget)
{
    emit sigSelectedPageItemChanged(elementWidget);
}

// Shared by the page setters: the edit works on a copy, and only a real difference is stored,
// marked modified and drawn. Setting a margin of 90 to 90 again therefore leaves the report
// unmodified. It does not send sigPageAttributesChanged, unlike changeSegmentText.
template <typename Edit> void ReportDocumentWidget::changePageSetup(Edit edit)
{
    if (!m_document)
        return;
    ReportPageSetup setup = m_document->getPageSetup();
    const ReportPageSetup before = setup;
    edit(setup);
    if (setup == before)
        return;
    m_document->setPageSetup(setup);
    m_document->setModified();
    emit sigUpdatePageContents();
}

void ReportDocumentWidget::setPageHorizonMargin(int margin)
{
    changePageSetup([margin](ReportPageSetup& setup) { setup.horizonMargin = margin; });
}

void ReportDocumentWidget::setPageVerticalMargin(int margin)
{
    changePageSetup([margin](ReportPageSetup& setup) { setup.verticalMargin = margin; });
}

void ReportDocumentWidget::setHeaderLogoPosition(int position)
{
    changePageSetup([position](ReportPageSetup& setup) { setup.headerLogoAlignment = position; });
}

void ReportDocumentWidget::setShowPageNumber(bool show)
{
    // The set-up holds this as a number, where any value but 0 counts as shown when read back.
    changePageSetup([show](ReportPageSetup& setup) { setup.showPageNumber = show ? 1 : 0; });
}

void ReportDocumentWidget::setEnableLogo(bool enable)
{
    changePageSetup([enable](ReportPageSetup& setup) { setup.logoEnabled = enable; });
}

void ReportDocumentWidget::setPageHeaderText(const QString& text)
{
    changeSegmentText(true, text);
}

void ReportDocumentWidget::setPageFooterText(const QString& text)
{
    changeSegmentText(false, text);
}

// Serves both the attribute setters and the text fields on the canvases. A report without the
// segment gets one on first use.
void ReportDocumentWidget::changeSegmentText(bool isHeader, const QString& text)
{
    if (!m_document)
        return;
    ReportElementTextSegment* segment = isHeader ? m_document->getPageHeader() : m_document->getPageFooter();
    if (!segment) {
        segment = new ReportElementTextSegment;
        if (isHeader)
            m_document->setPageHeader(segment);
        else
            m_document->setPageFooter(segment);
    }
    // Ends the chain when a text already stored comes in again, for instance from a field; without
    // it the report would be marked modified and redrawn for nothing.
    if (segment->getText() == text)
        return;
    segment->setText(text);
    m_document->setModified();
    emit sigUpdatePageContents();
    // The text may have been typed on a page, so whoever shows the page attributes has to read it
    // again.
    emit sigPageAttributesChanged();
}

void ReportDocumentWidget::setLogoImage(const QImage& image)
{
    if (!m_document)
        return;
    // A deep copy, so the report's logo does not share pixels with the caller's image. No
    // comparison is made here: setting the same logo again still marks the report modified.
    m_document->setLogoImage(image.copy());
    m_document->setModified();
    emit sigUpdatePageContents();
}

// Fills the empty infrared places with the given pictures, from the current page to the last, in
// list order. It counts the places, reads the files, opens the pictures, places as many as fit and
// finally tells what was left out. Pages before the current one are not looked at.
void ReportDocumentWidget::importImage(const QStringList& imageList)
{
    if (!m_document)
        return;
    const int first = currentPageIndex();
    int freeSlots = 0;
    // With no current page, first is -1, the loop does not run and no place is found, so the
    // function returns before first is used as an index further down.
    for (int index = qMax(0, first); first >= 0 && index < m_pages.size(); ++index) {
        for (ReportElementImage* element :
             m_pages.at(index)->getReportPage()->getImageElements(ReportElementType::IrImage))
            freeSlots += element->getImagePath().isEmpty() ? 1 : 0;
    }
    if (imageList.isEmpty())
        return;
    if (freeSlots == 0) {
        m_warningBox->setTitle(QStringLiteral("PUBLIC_MODULE_MESSAGE_WARN"));
        m_warningBox->setText(QStringLiteral("REPORT_IMPORT_IMAGE_WARNING2"));
        m_warningBox->exec();
        return;
    }
    // Read in the room first: the opens below then parse what was read, never the user's disk.
    PictureReadsEnd readsEnd = PictureReadsEnd::Answered;
    const QStringList readable = readPicturesInRoom(this, imageList, &readsEnd);
    QStringList ids;
    for (const QString& path : imageList) {
        InfraredImage* image = ImageManagement::instance()->getImage(path);
        // Only pictures that were both read and opened go on to be placed; the others are taken
        // out of the manager again.
        if (readable.contains(path) && image->openImageStaticParam())
            ids.append(image->getImageId());
        else
            ImageManagement::instance()->removeImage(path);
    }
    // The pictures left unread by the user's Cancel or a silent disk are no fault of theirs: they
    // are not counted as unusable, and a silent disk is told as such.
    const bool isAnswered = readsEnd == PictureReadsEnd::Answered;
    if (readsEnd == PictureReadsEnd::Stalled)
        tellDidNotAnswer(this, QStringLiteral("PUBLIC_FILE_STALLED"), "PUBLIC_MODULE_MESSAGE_WARN");
    // Nothing usable, but the reading was cut short: the user cancelled or has just been told of
    // the silent disk, so the warning about unusable pictures would be wrong.
    if (ids.isEmpty() && !isAnswered)
        return;
    if (ids.isEmpty()) {
        m_warningBox->setTitle(QStringLiteral("PUBLIC_MODULE_MESSAGE_WARN"));
        m_warningBox->setText(QStringLiteral("REPORT_IMPORT_IMAGE_WARNING1"));
        m_warningBox->exec();
        return;
    }
    // For example, six pictures of which one cannot be opened give five ids; with three free
    // places, unreadable is 1, withoutPlace is 2 and placed is 3. After a reading cut short
    // unreadable is 0, whatever is missing.
    const int unreadable = isAnswered ? int(imageList.size() - ids.size()) : 0;
    const int withoutPlace = qMax(0, int(ids.size()) - freeSlots);
    // Cut to the number of places before filling; the excess is already counted in withoutPlace.
    ids = ids.mid(0, freeSlots);
    const int placed = int(ids.size());
    for (int index = first; index < m_pages.size() && !ids.isEmpty(); ++index) {
        ReportPageCanvas* canvas = m_pages.at(index);
        // Each page visited becomes the current one, so the user ends on the last page the import
        // reached.
        onSelectPage(index);
        for (ReportElementImage* element : canvas->getReportPage()->getImageElements(ReportElementType::IrImage)) {
            if (ids.isEmpty())
                break;
            if (element->getImagePath().isEmpty())
                element->setImageId(ids.takeFirst());
        }
        emit canvas->sigRefreshPageContents();
        // Leads to onPageContentsChanged, which marks the report modified; setting an image id on
        // the element does not go through a setter of this widget.
        emit canvas->sigPageContentsChanged();
    }
    if (unreadable > 0 || withoutPlace > 0)
        reportImportLeftOut(placed, unreadable, withoutPlace);
}

// Called only when at least one count is above 0. If both are, the general message is used and
// gets their sum: 3 placed, 1 unreadable and 2 without a place are told as 3 placed and 3 left
// out.
void ReportDocumentWidget::reportImportLeftOut(int placed, int unreadable, int withoutPlace)
{
    const char* key = "REPORT_IMPORT_IMAGE_LEFT_OUT";
    if (unreadable == 0)
        key = "REPORT_IMPORT_IMAGE_NO_PLACE";
    else if (withoutPlace == 0)
        key = "REPORT_IMPORT_IMAGE_UNREADABLE";
    // A box of its own: the numbers stay with a box for its whole life.
    auto* box = new CustomWarningBox(this);
    box->setTitle(QStringLiteral("PUBLIC_MODULE_MESSAGE_TIPS"));
    box->setTextWithArgs(QLatin1String(key), placed, unreadable + withoutPlace);
    box->exec();
    box->deleteLater();
}

// Tells why an element could not be put where the user wanted it. A refusal not listed here
// returns without a box, so a new kind needs its own case and text key.
void ReportDocumentWidget::onPlacementRefused(int refusal)
{
    const char* key = nullptr;
    switch (refusal) {
    case ReportPageCanvas::RefusedOverlap:
        key = "REPORT_PLACE_ELEMENT_OVERLAP";
        break;
    case ReportPageCanvas::RefusedOutsideMargins:
        key = "REPORT_PLACE_ELEMENT_OUTSIDE";
        break;
    case ReportPageCanvas::RefusedArrowLimit:
        key = "REPORT_INSERT_ARROW_LIMIT";
        break;
    default:
        return;
    }
    m_warningBox->setTitle(QStringLiteral("PUBLIC_MODULE_MESSAGE_TIPS"));
    m_warningBox->setText(QLatin1String(key));
    m_warningBox->exec();
}

void ReportDocumentWidget::undo() {}

void ReportDocumentWidget::redo() {}

// Reached from the canvases when their contents change, and from importImage for each page it
// visits.
void ReportDocumentWidget::onPageContentsChanged()
{
    if (m_document)
        m_document->setModified();
}

/*
 * Keeps a report's pages and shared parts together and fills them from page templates. The add
 * functions end in insertPage, which takes ownership and sorts a page by type into the cover slot
 * or the content list; with a template, applyPageTemplate runs first. Pages are raw pointers the
 * document deletes itself, while the header, footer and font set-up are held by unique_ptr.
 * Templates only fill gaps, so the first one to supply a value wins over later ones.
 */
#include "ReportDocument/OrvelReportDocument.h"

#include "ReportDocument/OrvelReportPageTemplate.h"
#include "ReportDocument/ReportBuilder.h"
#include "ReportDocument/ReportElementTextSegment.h"
#include "ReportDocument/ReportPage.h"
#include "ReportDocument/ReportPageTemplateManager.h"

#include <QFileInfo>
#include <QtDebug>

OrvelReportDocument::OrvelReportDocument() = default;

OrvelReportDocument::~OrvelReportDocument()
{
    m_fontSetup.reset();
    m_pageHeader.reset();
    m_pageFooter.reset();
    clearPages();
}

// Ownership passes in on every path: after a null result the page is already deleted and its
// pointer must not be used. The page itself must not be null, as its type is read at once.
ReportPage* OrvelReportDocument::insertPage(ReportPage* page)
{
    switch (page->getPageType()) {
    case ReportPageType::ContentPage:
        m_contentPages.append(page);
        break;
    case ReportPageType::FrontCover:
        // Putting the current cover in again must not delete it, since the same pointer is stored
        // right after.
        if (m_coverPage != page)
            delete m_coverPage;
        m_coverPage = page;
        break;
    default:
        delete page;
        return nullptr;
    }
    page->setReportDocument(this);
    return page;
}

ReportPage* OrvelReportDocument::addEmptyReportPage()
{
    return insertPage(new ReportPage());
}

ReportPage* OrvelReportDocument::addPageFromTemplate(const OrvelReportPageTemplate* pageTemplate,
                                                     const QString& missingWarning)
{
    if (pageTemplate == nullptr) {
        qWarning().noquote() << missingWarning;
        return addEmptyReportPage();
    }
    // Must come before insertPage: the template's page set-up is taken only while the document has
    // no page.
    applyPageTemplate(*pageTemplate);
    if (ReportPage* page = insertPage(pageTemplate->createReportPage()))
        return page;
    // Callers rely on a page; one of a type no document keeps is already deleted.
    qWarning() << "page template type is not a cover or content page:" << pageTemplate->getTemplateId();
    return addEmptyReportPage();
}

ReportPage* OrvelReportDocument::addDefaultTemplatePage()
{
    return addPageFromTemplate(ReportPageTemplateManager::instance()->getDefaultContentTemplate(),
                               QStringLiteral("Can not find default page template"));
}

ReportPage* OrvelReportDocument::addLastTemplatePage()
{
    return addPageFromTemplate(ReportPageTemplateManager::instance()->getLastUsedTemplate(),
                               QStringLiteral("Can not find last used page template"));
}

ReportPage* OrvelReportDocument::addTemplatePage(const QString& templateId)
{
    return addPageFromTemplate(ReportPageTemplateManager::instance()->getPageTemplate(templateId),
                               QStringLiteral("Can not find page template: %1").arg(templateId));
}

void OrvelReportDocument::applyPageTemplate(const QString& templateId)
{
    if (const OrvelReportPageTemplate* pageTemplate =
            ReportPageTemplateManager::instance()->getPageTemplate(templateId))
        applyPageTemplate(*pageTemplate);
}

void OrvelReportDocument::applyPageTemplate(const OrvelReportPageTemplate& pageTemplate)
{
    // Comes first because logoEnabled, tested further down, may arrive with this set-up.
    if (m_coverPage == nullptr && m_contentPages.isEmpty())
        setPageSetup(pageTemplate.getPageSetup());
    if (m_pageHeader == nullptr) {
        const QString text = pageTemplate.getPageHeaderText();
        // An empty text creates no segment, so the slot stays null and a later template can still
        // fill it.
        if (!text.isEmpty()) {
            m_pageHeader = std::make_unique<ReportElementTextSegment>();
            m_pageHeader->setText(text);
        }
    }
    if (m_pageFooter == nullptr) {
        const QString text = pageTemplate.getPageFooterText();
        if (!text.isEmpty()) {
            m_pageFooter = std::make_unique<ReportElementTextSegment>();
            m_pageFooter->setText(text);
        }
    }
    if (m_pageSetup.logoEnabled && m_logo.isNull()) {
        const QImage logo = pageTemplate.getLogoImage();
        if (!logo.isNull())
            m_logo = logo;
    }
}

// A logo already taken from a template or set by a caller stays, since only a null one is filled.
void OrvelReportDocument::takeDefaultLogo()
{
    if (m_pageSetup.logoEnabled && m_logo.isNull())
        m_logo = ReportBuilder::defaultLogoImage();
}

QString OrvelReportDocument::getReportFileName() const
{
    return m_reportPath.isEmpty() ? QString() : QFileInfo(m_reportPath).fileName();
}

// The count rises even when the flag is already set: bytes made at count 4 are out of date once
// another setModified(true) makes it 5. Passing false leaves the count alone but still clears
// m_newEmpty.
void OrvelReportDocument::setModified(bool modified)
{
    if (modified)
        ++m_changeCount;
    m_modified = modified;
    m_newEmpty = false;
}

void OrvelReportDocument::removePage(ReportPage* page)
{
    if (page == nullptr)
        return;
    // The type is read from the page, so it must still be alive when it is taken out.
    if (page->getPageType() == ReportPageType::ContentPage && m_contentPages.contains(page))
        m_contentPages.removeAll(page);
    else if (page == m_coverPage)
        m_coverPage = nullptr;
}

void OrvelReportDocument::clearPages()
{
    delete m_coverPage;
    m_coverPage = nullptr;
    // The member list is emptied before its pages are deleted, so it holds no dangling pointers
    // while their destructors run.
    const QList<ReportPage*> pages = m_contentPages;
    m_contentPages.clear();
    qDeleteAll(pages);
}

QList<ReportPage*> OrvelReportDocument::getPages() const
{
    QList<ReportPage*> pages;
    if (m_coverPage != nullptr)
        pages.append(m_coverPage);
    return pages + m_contentPages;
}

int OrvelReportDocument::getPageIndex(const ReportPage* page) const
{
    if (page == nullptr)
        return -1;
    if (page == m_coverPage)
        return 0;
    const int index = m_contentPages.indexOf(const_cast<ReportPage*>(page));
    if (index < 0)
        return -1;
    // With a cover, the content page at list index 1 is at position 2 in getPages; without one it
    // is at 1.
    return m_coverPage != nullptr ? index + 1 : index;
}

// Returns a copy, so changes to the result reach the document only through setFontSetup.
ReportFontSetup OrvelReportDocument::getFontSetup() const
{
    return m_fontSetup != nullptr ? *m_fontSetup : ReportFontSetup();
}

void OrvelReportDocument::setFontSetup(const ReportFontSetup& setup)
{
    if (m_fontSetup == nullptr)
        m_fontSetup = std::make_unique<ReportFontSetup>();
    *m_fontSetup = setup;
}

void OrvelReportDocument::clearFontSetup()
{
    m_fontSetup.reset();
}

void OrvelReportDocument::setPageSetup(const ReportPageSetup& setup)
{
    m_pageSetup = setup;
    // Reaches only the pages the document holds at this moment, the cover included.
    for (ReportPage* page : getPages()) {
        page->setHorizonMargin(setup.horizonMargin);
        page->setVerticalMargin(setup.verticalMargin);
    }
}

void OrvelReportDocument::setPageHeader(ReportElementTextSegment* header)
{
    // Calling reset with the pointer already held would delete the segment and leave m_pageHeader
    // pointing at freed memory.
    if (header != m_pageHeader.get())
        m_pageHeader.reset(header);
}

void OrvelReportDocument::setPageFooter(ReportElementTextSegment* footer)
{
    // The same guard as for the header: handing back the current footer must not delete it.
    if (footer != m_pageFooter.get())
        m_pageFooter.reset(footer);
}

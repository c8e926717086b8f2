#pragma once

#include "ReportDocument/ReportRecords.h"

#include <QImage>
#include <QList>

#include <memory>

class ReportElementTextSegment;
class ReportPage;

// One report: an optional front cover, the content pages in order, the document-wide font set-up,
// the page header and footer texts, the header logo and the page set-up. It owns its pages and
// segments; pages and elements ask it for inherited values. Plain class, GUI thread only; deleted
// through its own type.
class OrvelReportDocument {
public:
    OrvelReportDocument();
    ~OrvelReportDocument();
    OrvelReportDocument(const OrvelReportDocument&) = delete;
    OrvelReportDocument& operator=(const OrvelReportDocument&) = delete;

    // --- Pages ---

    // A new empty content page, appended and given this document.
    ReportPage* addEmptyReportPage();
    // Takes the page out (the content list or the cover slot) without deleting it; the caller owns
    // it. A page not in the document changes nothing.
    void removePage(ReportPage* page);
    // Deletes the cover and every content page.
    void clearPages();
    // The cover first (when there is one), then the content pages.
    QList<ReportPage*> getPages() const;
    ReportPage* getCoverPage() const { return m_coverPage; }
    // The position in getPages; -1 for null or a page not in the document.
    int getPageIndex(const ReportPage* page) const;

    // --- Document-wide values ---

    // The own set-up, or the defaults when the document has none.
    ReportFontSetup getFontSetup() const;
    // Creates the own set-up on first use and copies every member.
    void setFontSetup(const ReportFontSetup& setup);
    bool hasOwnFontSetup() const { return m_fontSetup != nullptr; }
    void clearFontSetup();
    ReportPageSetup getPageSetup() const { return m_pageSetup; }
    // Stores all members, then gives every page (in getPages order) the new margins, which rescale
    // their elements.
    void setPageSetup(const ReportPageSetup& setup);
    // The segments are owned; a setter deletes the previous segment unless it is handed the one it
    // holds. Null removes it.
    ReportElementTextSegment* getPageHeader() const { return m_pageHeader.get(); }
    void setPageHeader(ReportElementTextSegment* header);
    ReportElementTextSegment* getPageFooter() const { return m_pageFooter.get(); }
    void setPageFooter(ReportElementTextSegment* footer);
    QImage getLogoImage() const { return m_logo; }
    void setLogoImage(const QImage& logo) { m_logo = logo; }

private:
    // Puts an owned page in its place by type: a content page is appended, a front cover takes the
    // cover slot (deleting a cover already there), any other type is deleted and null returned.
    // The kept page is given this document.
    ReportPage* insertPage(ReportPage* page);

    QList<ReportPage*> m_contentPages;
    ReportPage* m_coverPage = nullptr;
    std::unique_ptr<ReportFontSetup> m_fontSetup;
    ReportPageSetup m_pageSetup;
    std::unique_ptr<ReportElementTextSegment> m_pageHeader;
    std::unique_ptr<ReportElementTextSegment> m_pageFooter;
    QImage m_logo;
};

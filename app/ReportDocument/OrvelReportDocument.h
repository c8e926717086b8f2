#pragma once

#include "ReportDocument/ReportRecords.h"

#include <QByteArray>
#include <QImage>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class OrvelReportPageTemplate;
class ReportElementTextSegment;
class ReportPage;

// One report: an optional front cover, the content pages in order, the document-wide font set-up,
// the page header and footer texts, the header logo and the page set-up, and the paths of the report
// file and of the cache it was reopened from. It owns its pages and segments; pages and elements ask
// it for inherited values. It is made from page templates and pictures (OrvelReportDocument_Creation
// .cpp), has a JSON form (_Json.cpp) and a cache form (_Cache.cpp). Plain class, GUI thread only; no
// operation runs the event loop, so nothing can change the document while it is written.
class OrvelReportDocument {
public:
    OrvelReportDocument();
    virtual ~OrvelReportDocument();
    OrvelReportDocument(const OrvelReportDocument&) = delete;
    OrvelReportDocument& operator=(const OrvelReportDocument&) = delete;

    // --- Creation (the caller owns the result) ---

    // A report on the pictures of imageIds (ids of ImageManagement): the cover of coverTemplateId when
    // it is not empty, then pages of the content template until every picture has an infrared slot, in
    // the given order and the pages' element order. Ids whose picture is unknown or unreadable are
    // left out; a picture that cannot be opened uses up its slot, which stays empty. Pictures opened
    // for the work are closed again; open ones stay open. Modified. Null (with a logged warning) for
    // an unknown content or non-empty cover template id, a content template that is not a content
    // page or has no infrared slot, or no readable picture.
    static OrvelReportDocument* createReport(const QStringList& imageIds, const QString& contentTemplateId,
                                             const QString& coverTemplateId);
    // One page of the default content template (an empty content page when there is none) and the
    // default logo when the logo is enabled; not modified, flagged as new and empty.
    static OrvelReportDocument* createEmptyReport();
    // The document of a cache file's bytes (_Cache.cpp), read already (in the room of users' files),
    // with both paths, which are only kept, not looked at; not modified. Null (with a logged warning)
    // when the cache's header is not a JSON object or it holds no content page.
    static OrvelReportDocument* fromHistoryCache(const QString& reportPath, const QString& cachePath,
                                                 const QByteArray& cacheBytes);

    // --- Pages ---

    // A page of the default content template, the last-used template or the given template, taken
    // over where the document lacks a header, footer, logo or set-up (applyPageTemplate) and put in
    // place by its type. A template that is missing, or whose pages the document does not keep, gives
    // an empty content page and a logged warning. Never null.
    ReportPage* addDefaultTemplatePage();
    ReportPage* addLastTemplatePage();
    ReportPage* addTemplatePage(const QString& templateId);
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
    // Takes over from the template what the document lacks: its page set-up while the document has no
    // page, its header and footer texts where the document has none, its logo while the logo is
    // enabled and the document's is null. Nothing for an unknown id; nothing is ever replaced.
    void applyPageTemplate(const QString& templateId);

    // --- State ---

    QString getReportPath() const { return m_reportPath; }
    // The report path's file name (the editor's tab title); empty without a path.
    QString getReportFileName() const;
    // The cache the document was reopened from; empty otherwise.
    QString getCachePath() const { return m_cachePath; }
    bool isModified() const { return m_modified; }
    // Sets the flag and ends the untouched state of a new empty document.
    void setModified(bool modified = true);
    // Counts setModified(true): a save whose file lands later knows whether the document changed
    // since its bytes were made.
    quint64 changeCount() const { return m_changeCount; }
    bool isNewEmptyDocument() const { return m_newEmpty; }

    // --- Forms ---

    // flag: ReportJsonForm, passed on unchanged to the segments and pages.
    // The JSON form: "ObjectType", "VersionInfo", "page_setup", "report_pages" (cover first), and
    // "font_setup", "page_header", "page_footer", "logo_image" where there is one.
    virtual QJsonObject serializeToJson(int flag) const;
    // The cache form: the compact header JSON (with "page_count" instead of the pages, and the logo
    // only while it is enabled), then one compact page JSON per page, each a QDataStream byte array.
    virtual QByteArray serialize(int flag) const;
    // Reads the JSON form, replacing everything; a missing font set-up, header, footer or logo drops
    // the document's own.
    virtual void deserialize(const QJsonObject& json);
    // Reads the cache form, replacing everything; bytes whose header is not a JSON object change
    // nothing (logged). Pages are read while records remain, at most "page_count" of them.
    virtual void deserialize(const QByteArray& bytes);
    // Writes the cache form to path, replaced whole: 0; -1 (logged, the old file as it was) for an
    // empty path or a failed write. The cache path member stays as it is.
    int saveCache(const QString& path) const;

    // --- Export (_Export.cpp) ---

    // Called with (step, stepCount) after each page converted and each page written; false cancels.
    using SaveProgress = std::function<bool(int step, int stepCount)>;
    // The report as a Word document (".docx") or a PDF (".pdf", either in any case) for path, or for
    // the report path when path is empty, made whole in memory: its bytes, and in *target the path
    // they are for; nothing is written (the window writes them in the room of users' files, where the
    // target's disk may stop answering). 0 when made; -1 (logged) for no path, no content page or
    // another suffix; -2 when the progress callback cancelled; kSaveWritersMissing (logged) when the
    // writers' module cannot be loaded. Runs no event loop; a caller that lets events run from
    // progress must keep the document alive and unchanged.
    static constexpr int kSaveWritersMissing = -3;
    int renderDocument(const QString& path, const SaveProgress& progress, QByteArray* bytes, QString* target);
    // The file made for target was written: target becomes the report path and the document is no
    // longer modified.
    void markSaved(const QString& target);
    // The same for a file whose bytes were made when changeCount() was changes and that landed later:
    // the document stays modified when it changed since. True when it did not (the file is the
    // document as it is).
    bool markSavedAsOf(const QString& target, quint64 changes);
    // The writers run in the program, so there is nothing to start: true (unless a test says
    // otherwise), and releasing does nothing. Batches of exports still bracket themselves with them.
    static bool initWordApplication();
    static void releaseWordApplication();
    // Makes initWordApplication (and so renderDocument) fail while set.
    static void setWordApplicationFailsForTesting(bool fails);

private:
    // What the two forms share before their pages: "ObjectType", "VersionInfo", "font_setup",
    // "page_header", "page_footer", "page_setup", and "logo_image" when the logo is not null and
    // (withDisabledLogo or the logo is enabled).
    QJsonObject headerJson(int flag, bool withDisabledLogo) const;
    // Reads those keys back (every absent one drops the document's own value).
    void readHeader(const QJsonObject& json);
    // Reads the cache form; false (nothing changed) when its header is not a JSON object.
    bool readCache(const QByteArray& bytes);
    // Puts an owned page in its place by type: a content page is appended, a front cover takes the
    // cover slot (deleting a cover already there), any other type is deleted and null returned.
    // The kept page is given this document.
    ReportPage* insertPage(ReportPage* page);
    // A new page read from its stored form within the document's margins, put in place by type.
    void insertStoredPage(const QJsonObject& json);
    // The page of the template (applied first) put in place, or an empty content page when there is
    // no template or its page is not kept; missingWarning is logged when there is none.
    ReportPage* addPageFromTemplate(const OrvelReportPageTemplate* pageTemplate, const QString& missingWarning);
    void applyPageTemplate(const OrvelReportPageTemplate& pageTemplate);
    // The edition's default logo when the logo is enabled and the document has none.
    void takeDefaultLogo();

    QList<ReportPage*> m_contentPages;
    ReportPage* m_coverPage = nullptr;
    std::unique_ptr<ReportFontSetup> m_fontSetup;
    ReportPageSetup m_pageSetup;
    std::unique_ptr<ReportElementTextSegment> m_pageHeader;
    std::unique_ptr<ReportElementTextSegment> m_pageFooter;
    QImage m_logo;
    QString m_reportPath;
    QString m_cachePath;
    bool m_modified = false;
    quint64 m_changeCount = 0;
    bool m_newEmpty = false;
};

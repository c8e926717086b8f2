#pragma once

#include "ReportDocument/ReportRecords.h"

#include <QImage>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <memory>

class OrvelReportDocument;
class OrvelReportPageTemplate;
class ReportElementArrow;
class ReportElementBase;
class ReportElementImage;

// One page of a report (a cover or a content page) or of a page template: it owns its elements,
// keeps its margins and an optional font set-up, rescales its elements when the margins change,
// hands them out in reading order and in rows, relays picture changes to the elements that follow
// a key element, and reads and writes its JSON form. Sheet: 595 x 842 points. Plain class, GUI
// thread only.
class ReportPage {
public:
    ReportPage();
    virtual ~ReportPage();
    ReportPage(const ReportPage&) = delete;
    ReportPage& operator=(const ReportPage&) = delete;

    int getPageType() const { return m_pageType; }
    void setPageType(int type) { m_pageType = type; }
    OrvelReportDocument* getReportDocument() const { return m_document; }
    // Stores the document and takes over its margins (rescaling the elements).
    void setReportDocument(OrvelReportDocument* document);
    // The document's set-up; without one the page's margins, alignment 0, no page number, logo on.
    ReportPageSetup getPageSetup() const;
    int getHorizonMargin() const { return m_horizonMargin; }
    int getVerticalMargin() const { return m_verticalMargin; }
    // Rescale every element (arrows too) to the content width or height the new margin leaves,
    // then store it. The same margin changes nothing; a margin leaving no content area stores the
    // margin without rescaling.
    void setHorizonMargin(int margin);
    void setVerticalMargin(int margin);
    // Own set-up, else the document's, else the defaults.
    ReportFontSetup getFontSetup() const;
    void setFontSetup(const ReportFontSetup& setup);
    bool hasOwnFontSetup() const { return m_fontSetup != nullptr; }
    // The document's logo while its logo is enabled; else null.
    QImage getLogoImage() const;
    // The document's index of this page (cover 0); -1 without a document.
    int getPageIndex() const;

    // A new element of the type with a fresh id, owned by the page; null when the code makes none.
    ReportElementBase* addReportElement(int type);
    // Takes the element out (every occurrence) without deleting it; the caller owns it. Removing an
    // IrImage element empties its followers.
    void deleteElement(ReportElementBase* element);
    // The first element with the id; null when none.
    ReportElementBase* findElement(const QString& elementId) const;
    QList<ReportElementBase*> getElements() const { return m_elements; }
    // Reading order (ReportBuilder::sortInReadingOrder), arrows last in list order.
    QList<ReportElementBase*> getSortedElements() const;
    // One row per element in reading order, arrows and leftOut (may be null) left out.
    QList<ReportElementRow> getElementRows(ReportElementBase* leftOut = nullptr) const;
    QList<ReportElementArrow*> getArrowElements() const;
    // The picture elements of one type (-1: all), in list order.
    QList<ReportElementImage*> getImageElements(int type = -1) const;
    void clearElements();

    // Refreshes every follower of the IrImage element with that id from its picture (opened for
    // the work when it was not open); nothing for an id of no IrImage element.
    void updateRelatedElement(const QString& keyElementId);
    // Empties what every follower of that id took from its key's picture.
    void clearRelatedElement(const QString& keyElementId);

    // The content rectangle elements read from JSON are kept in: a point inside the margins.
    QRectF contentRect() const;

    // A new template (the caller owns it) whose contents are this page in template form, as indented
    // JSON; its type, id and name are the caller's to set.
    OrvelReportPageTemplate* createPageTemplate() const;

    // "ObjectType", "page_type", own "font_setup", "report_elements"; in the template form also
    // "page_setup" and the document's header, footer and logo.
    virtual QJsonObject serialize(int flag) const;
    // Replaces type, font set-up, margins and elements; elements other than arrows are clipped to
    // the content rectangle.
    virtual void deserialize(const QJsonObject& json);

private:
    void appendElement(ReportElementBase* element);
    // Maps every element from the content span (contentRect) oldMargin leaves to the one newMargin
    // leaves; nothing when the margins are equal or either leaves no span.
    void rescaleElements(Qt::Orientation orientation, int oldMargin, int newMargin);
    static QString newElementId();

    int m_pageType = ReportPageType::ContentPage;
    OrvelReportDocument* m_document = nullptr;
    QList<ReportElementBase*> m_elements;
    std::unique_ptr<ReportFontSetup> m_fontSetup;
    int m_horizonMargin = 90;
    int m_verticalMargin = 72;
};

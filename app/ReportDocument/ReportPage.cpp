/*
 * Keeps one report sheet's elements and their geometry in step with the page margins. A margin
 * change maps the elements linearly from the old content span to the new one, and the new margin
 * is stored only afterwards because the mapping needs both values. Elements join the list through
 * appendElement, which ties them to the page, and leave it through deleteElement, which gives
 * ownership to the caller, or clearElements, which deletes them. Set-up queries go to the document
 * where one is attached. Followers are tied to a key picture by element id alone, and deserialize
 * rebuilds type, margins and elements in an order that matters.
 */
#include "ReportDocument/ReportPage.h"

#include "ReportDocument/OrvelReportDocument.h"
#include "ReportDocument/OrvelReportPageTemplate.h"
#include "ReportDocument/ReportBuilder.h"
#include "ReportDocument/ReportElementArrow.h"
#include "ReportDocument/ReportElementImage.h"
#include "ReportDocument/ReportElementTextSegment.h"
#include "ReportDocument/ReportPictureScope.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QUuid>

#include <algorithm>

namespace reportpage {

// Indexed directly by page type in serialize and deserialize, so the order of the names must match
// the ReportPageType values.
const char* const kPageTypeNames[] = {"ContentPage", "FrontCover", "BackCover"};

// The geometry an element read from a file keeps: within content, cut to it where it reaches out;
// one wholly outside moves to content's top-left corner, no larger than content.
QRectF clippedGeometry(const QRectF& geometry, const QRectF& content)
{
    // With a negative width left() lies beyond right(), and the overlap test below would take the
    // element for one outside: 100 to 50 would fail although both ends lie in a content of 91 to
    // 504.
    const QRectF rect = geometry.width() < 0 || geometry.height() < 0 ? geometry.normalized() : geometry;
    if (content.contains(rect))
        return rect;
    const double left = std::max(rect.left(), content.left());
    const double top = std::max(rect.top(), content.top());
    const double right = std::min(rect.right(), content.right());
    const double bottom = std::min(rect.bottom(), content.bottom());
    // The strict comparison keeps a rect that only touches an edge, or has no width, in its place.
    // With content from 91 to 504, an element from 520 to 600 gives left 520 and right 504, so it
    // counts as outside and moves.
    if (right < left || bottom < top)
        return QRectF(content.topLeft(),
                      QSizeF(std::min(rect.width(), content.width()), std::min(rect.height(), content.height())));
    return QRectF(QPointF(left, top), QPointF(right, bottom));
}

// The content rectangle margins leave on the sheet: a point inside them.
QRectF contentRectFor(int horizonMargin, int verticalMargin)
{
    // The default margins 90 and 72 give x 91 to 504 and y 73 to 769. The width turns negative
    // from a horizontal margin of 297 on (593 - 594), which rescaleElements has to check for.
    return QRectF(horizonMargin + 1, verticalMargin + 1, 593.0 - 2.0 * horizonMargin, 840.0 - 2.0 * verticalMargin);
}

// Position along one side mapped from the content span starting at oldStart to the one at newStart;
// multiplied before dividing, so both ends of the span map exactly.
double mappedPosition(double position, double oldStart, double oldSpan, double newStart, double newSpan)
{
    // The caller must rule out an oldSpan of 0. Going from margin 90 to 50, the right edge 504
    // becomes 413 * 493 / 413 + 51 = 544, and the middle 297.5 stays at 297.5.
    return (position - oldStart) * newSpan / oldSpan + newStart;
}

} // namespace reportpage

ReportPage::ReportPage() = default;

ReportPage::~ReportPage()
{
    m_fontSetup.reset();
    clearElements();
}

void ReportPage::setReportDocument(OrvelReportDocument* document)
{
    m_document = document;
    // Detaching keeps the margins last taken over, and getPageSetup answers from them afterwards.
    if (document == nullptr)
        return;
    const ReportPageSetup setup = document->getPageSetup();
    // Goes through the setters so that elements already on the page are rescaled to the document's
    // margins.
    setHorizonMargin(setup.horizonMargin);
    setVerticalMargin(setup.verticalMargin);
}

ReportPageSetup ReportPage::getPageSetup() const
{
    if (m_document != nullptr)
        return m_document->getPageSetup();
    ReportPageSetup setup;
    setup.horizonMargin = m_horizonMargin;
    setup.verticalMargin = m_verticalMargin;
    return setup;
}

void ReportPage::setHorizonMargin(int margin)
{
    // Has to come before the store: with the member already overwritten, old and new margin would
    // be equal and no element would move.
    rescaleElements(Qt::Horizontal, m_horizonMargin, margin);
    m_horizonMargin = margin;
}

void ReportPage::setVerticalMargin(int margin)
{
    rescaleElements(Qt::Vertical, m_verticalMargin, margin);
    m_verticalMargin = margin;
}

// Works on one axis at a time. The other axis enters contentRectFor with its current margin and
// its coordinates pass through unchanged, so the two setters can be called in either order.
void ReportPage::rescaleElements(Qt::Orientation orientation, int oldMargin, int newMargin)
{
    if (newMargin == oldMargin)
        return;
    const bool isHorizontal = orientation == Qt::Horizontal;
    const QRectF oldContent = isHorizontal ? reportpage::contentRectFor(oldMargin, m_verticalMargin)
                                           : reportpage::contentRectFor(m_horizonMargin, oldMargin);
    const QRectF newContent = isHorizontal ? reportpage::contentRectFor(newMargin, m_verticalMargin)
                                           : reportpage::contentRectFor(m_horizonMargin, newMargin);
    const double oldStart = isHorizontal ? oldContent.left() : oldContent.top();
    const double newStart = isHorizontal ? newContent.left() : newContent.top();
    const double oldSpan = isHorizontal ? oldContent.width() : oldContent.height();
    const double newSpan = isHorizontal ? newContent.width() : newContent.height();
    // Guards the division and keeps a negative span from mirroring the elements. A later change
    // away from such a margin is skipped too, so the elements keep the geometry they had before
    // it.
    if (newSpan <= 0 || oldSpan <= 0)
        return;
    const auto map = [&](double position) {
        return reportpage::mappedPosition(position, oldStart, oldSpan, newStart, newSpan);
    };
    // Content maps onto content, so what lay inside the margins stays inside them.
    for (ReportElementBase* element : qAsConst(m_elements)) {
        // Both edges are mapped rather than position and size, so elements that shared an edge
        // before still share it afterwards.
        const QRectF rect = element->getGeometry();
        QRectF mapped = isHorizontal
                            ? QRectF(QPointF(map(rect.left()), rect.top()), QPointF(map(rect.right()), rect.bottom()))
                            : QRectF(QPointF(rect.left(), map(rect.top())), QPointF(rect.right(), map(rect.bottom())));
        // A rounding step past the edge would be cut at the next open; arrows are never cut.
        if (element->getElementType() != ReportElementType::Arrow && oldContent.contains(rect) &&
            !newContent.contains(mapped))
            mapped = reportpage::clippedGeometry(mapped, newContent);
        element->setGeometry(mapped);
    }
}

ReportFontSetup ReportPage::getFontSetup() const
{
    if (m_fontSetup != nullptr)
        return *m_fontSetup;
    if (m_document != nullptr)
        return m_document->getFontSetup();
    return ReportFontSetup();
}

void ReportPage::setFontSetup(const ReportFontSetup& setup)
{
    // A null pointer means that the page follows its document, so the first call here is what
    // makes the page stop following it.
    if (m_fontSetup == nullptr)
        m_fontSetup = std::make_unique<ReportFontSetup>();
    *m_fontSetup = setup;
}

QImage ReportPage::getLogoImage() const
{
    if (m_document != nullptr && m_document->getPageSetup().logoEnabled)
        return m_document->getLogoImage();
    return QImage();
}

int ReportPage::getPageIndex() const
{
    return m_document != nullptr ? m_document->getPageIndex(this) : -1;
}

QString ReportPage::newElementId()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

void ReportPage::appendElement(ReportElementBase* element)
{
    // The page is set before the element is listed, so code that walks the list finds each element
    // already tied to this page.
    element->setReportPage(this);
    m_elements.append(element);
}

ReportElementBase* ReportPage::addReportElement(int type)
{
    ReportElementBase* element = ReportBuilder::createElement(type);
    if (element == nullptr)
        return nullptr;
    // The id is given before the element joins the list, so findElement can find it from the
    // start.
    element->setElementId(newElementId());
    appendElement(element);
    return element;
}

void ReportPage::deleteElement(ReportElementBase* element)
{
    // An element that is not on this page is left as it is: its page pointer, its ownership and
    // the followers stay unchanged.
    if (element == nullptr || m_elements.removeAll(element) == 0)
        return;
    // The caller owns it now: it must not reach back into this page.
    element->setReportPage(nullptr);
    // The element is already out of the list but still alive, so its type and id can be read. Its
    // followers stay on the page and are only emptied.
    if (element->getElementType() == ReportElementType::IrImage)
        clearRelatedElement(element->getElementId());
}

ReportElementBase* ReportPage::findElement(const QString& elementId) const
{
    for (ReportElementBase* element : m_elements) {
        if (element->getElementId() == elementId)
            return element;
    }
    return nullptr;
}

QList<ReportElementBase*> ReportPage::getSortedElements() const
{
    QList<ReportElementBase*> others;
    QList<ReportElementBase*> arrows;
    for (ReportElementBase* element : m_elements)
        (element->getElementType() == ReportElementType::Arrow ? arrows : others).append(element);
    return ReportBuilder::sortInReadingOrder(others) + arrows;
}

QList<ReportElementRow> ReportPage::getElementRows(ReportElementBase* leftOut) const
{
    QList<ReportElementRow> rows;
    for (ReportElementBase* element : getSortedElements()) {
        if (element->getElementType() == ReportElementType::Arrow || element == leftOut)
            continue;
        rows.append(ReportElementRow{element->getGeometry(), {element}});
    }
    return rows;
}

// The cast relies on the type code: an element that reports Arrow must really be a
// ReportElementArrow, since nothing checks it at run time.
QList<ReportElementArrow*> ReportPage::getArrowElements() const
{
    QList<ReportElementArrow*> arrows;
    for (ReportElementBase* element : m_elements) {
        if (element->getElementType() == ReportElementType::Arrow)
            arrows.append(static_cast<ReportElementArrow*>(element));
    }
    return arrows;
}

QList<ReportElementImage*> ReportPage::getImageElements(int type) const
{
    QList<ReportElementImage*> images;
    for (ReportElementBase* element : m_elements) {
        const int elementType = element->getElementType();
        // As with the arrows, the static cast is valid only while each type accepted by
        // isImageElementType belongs to a class derived from ReportElementImage.
        if (ReportBuilder::isImageElementType(elementType) && (type == -1 || type == elementType))
            images.append(static_cast<ReportElementImage*>(element));
    }
    return images;
}

void ReportPage::clearElements()
{
    // The list is emptied before the deletion, so an element destructor that reaches back into the
    // page finds no half-deleted neighbours.
    const QList<ReportElementBase*> elements = m_elements;
    m_elements.clear();
    qDeleteAll(elements);
}

void ReportPage::updateRelatedElement(const QString& keyElementId)
{
    // findElement may return null, which dynamic_cast passes on as null, so an unknown id and an
    // element of another class both end at the next check.
    const auto* key = dynamic_cast<const ReportElementImage*>(findElement(keyElementId));
    if (key == nullptr || key->getElementType() != ReportElementType::IrImage || key->getImagePath().isEmpty())
        return;
    // Opened once for every follower, closed again after them when it was not open.
    const ReportPictureScope scope(key->getImagePath());
    // When the picture cannot be opened the followers keep what they last showed; they are not
    // emptied.
    if (!scope.isOpen())
        return;
    // The loop runs over a copy, so an update that adds to or removes from the page's list does
    // not disturb the iteration.
    const QList<ReportElementBase*> elements = m_elements;
    for (ReportElementBase* element : elements) {
        if (element->getRelatedKeyElementId() == keyElementId)
            element->updateRelatedContents();
    }
}

void ReportPage::clearRelatedElement(const QString& keyElementId)
{
    // Needs neither the key element nor its picture, because followers are matched by id. This is
    // why deleteElement can call it after taking the key out of the list.
    const QList<ReportElementBase*> elements = m_elements;
    for (ReportElementBase* element : elements) {
        if (element->getRelatedKeyElementId() == keyElementId)
            element->clearRelatedContents();
    }
}

QRectF ReportPage::contentRect() const
{
    return reportpage::contentRectFor(m_horizonMargin, m_verticalMargin);
}

OrvelReportPageTemplate* ReportPage::createPageTemplate() const
{
    auto* pageTemplate = new OrvelReportPageTemplate();
    pageTemplate->setTemplateContents(QJsonDocument(serialize(ReportJsonForm::Template)).toJson());
    return pageTemplate;
}

QJsonObject ReportPage::serialize(int flag) const
{
    QJsonObject json;
    json.insert(QStringLiteral("ObjectType"), QStringLiteral("ReportPage"));
    // A type outside the range would index past the names, so it is left out; deserialize then
    // reads the page as a ContentPage.
    if (m_pageType >= ReportPageType::ContentPage && m_pageType <= ReportPageType::BackCover)
        json.insert(QStringLiteral("page_type"), QLatin1String(reportpage::kPageTypeNames[m_pageType]));
    // Written only for a page with its own set-up. A missing key tells deserialize that the page
    // follows its document.
    if (m_fontSetup != nullptr)
        json.insert(QStringLiteral("font_setup"), ReportBuilder::fontSetupToJson(*m_fontSetup));
    QJsonArray elements;
    // Elements are written in list order, not reading order, so loading restores the same list
    // order.
    for (const ReportElementBase* element : m_elements)
        elements.append(element->serialize(flag));
    json.insert(QStringLiteral("report_elements"), elements);
    // A template has to stand without its document, so what the page otherwise asks the document
    // for is written into it.
    if (flag == ReportJsonForm::Template) {
        json.insert(QStringLiteral("page_setup"), ReportBuilder::pageSetupToJson(getPageSetup()));
        if (m_document != nullptr && m_document->getPageHeader() != nullptr)
            json.insert(QStringLiteral("page_header"),
                        m_document->getPageHeader()->serialize(ReportJsonForm::Template));
        if (m_document != nullptr && m_document->getPageFooter() != nullptr)
            json.insert(QStringLiteral("page_footer"),
                        m_document->getPageFooter()->serialize(ReportJsonForm::Template));
        const QImage logo = getLogoImage();
        if (!logo.isNull())
            json.insert(QStringLiteral("logo_image"), QString::fromLatin1(ReportBuilder::imageToBase64(logo)));
    }
    return json;
}

void ReportPage::deserialize(const QJsonObject& json)
{
    const QString typeName = json.value(QStringLiteral("page_type")).toString();
    // Set first, so a missing or unknown name leaves a ContentPage.
    m_pageType = ReportPageType::ContentPage;
    for (int type = ReportPageType::ContentPage; type <= ReportPageType::BackCover; ++type) {
        if (typeName == QLatin1String(reportpage::kPageTypeNames[type]))
            m_pageType = type;
    }
    const QJsonValue font = json.value(QStringLiteral("font_setup"));
    // Only a missing key drops the own set-up. A value that is there but is not an object reads as
    // an empty object and still gives the page its own set-up.
    if (font.isUndefined())
        m_fontSetup.reset();
    else
        setFontSetup(ReportBuilder::fontSetupFromJson(font.toObject()));
    const QJsonValue pageSetup = json.value(QStringLiteral("page_setup"));
    // Without this key the page keeps the margins it has, for example those taken over from its
    // document.
    if (!pageSetup.isUndefined()) {
        const ReportPageSetup setup = ReportBuilder::pageSetupFromJson(pageSetup.toObject());
        // Stored directly instead of through the setters: the old elements are about to be
        // deleted, and the new ones come in coordinates that already suit these margins.
        m_horizonMargin = setup.horizonMargin;
        m_verticalMargin = setup.verticalMargin;
    }
    clearElements();
    // Must follow the margins above, because the clipping below measures against the content they
    // leave.
    const QRectF content = contentRect();
    const QJsonArray elements = json.value(QStringLiteral("report_elements")).toArray();
    for (const QJsonValue& value : elements) {
        ReportElementBase* element = ReportBuilder::createElementFromJson(value.toObject());
        if (element == nullptr)
            continue;
        // Set ahead of the clipping so that setGeometry runs on an element that knows its page;
        // appendElement then sets the same pointer again.
        element->setReportPage(this);
        if (element->getElementType() != ReportElementType::Arrow) {
            const QRectF geometry = element->getGeometry();
            const QRectF clipped = reportpage::clippedGeometry(geometry, content);
            // The geometry is set only when clipping changed it. With the default margins, an
            // element from x 80 to 200 becomes 91 to 200, and one from 100 to 200 is left alone.
            if (clipped != geometry)
                element->setGeometry(clipped);
        }
        appendElement(element);
    }
}

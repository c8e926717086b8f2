/*
 * Keeps the widgets of one page in step with its stored elements, lays out the margin fields,
 * paints the margin marks and renders the page to pictures. setReportPage swaps the page and
 * rebuilds the element widgets; the header, footer and logo get their places only in
 * onRefreshPageContents, which runs from the event loop. Page measures are in points and become
 * pixels through pixelScale, so positions depend on m_zoom and need a new layout after a zoom
 * change. Element widgets report back through signals connected in createElementWidget, which
 * clearElementWidgets must cut before a page goes away.
 */
#include "UI/ReportEdit/ReportPageWidget.h"

#include "ReportDocument/OrvelReportDocument.h"
#include "ReportDocument/OrvelReportPageTemplate.h"
#include "ReportDocument/ReportBuilder.h"
#include "ReportDocument/ReportElementArrow.h"
#include "ReportDocument/ReportElementBase.h"
#include "ReportDocument/ReportElementImage.h"
#include "ReportDocument/ReportElementTable.h"
#include "ReportDocument/ReportElementText.h"
#include "ReportDocument/ReportElementTextSegment.h"
#include "ReportDocument/ReportPage.h"
#include "UI/ReportEdit/ElementPlaceHolderWidget.h"
#include "UI/ReportEdit/ReportElementArrowWidget.h"
#include "UI/ReportEdit/ReportElementImageWidget.h"
#include "UI/ReportEdit/ReportElementTableWidget.h"
#include "UI/ReportEdit/ReportElementTextWidget.h"
#include "UI/ReportEdit/ReportFooterWidget.h"
#include "UI/ReportEdit/ReportHeaderWidget.h"
#include "UI/ReportEdit/ReportPixelScale.h"

#include <QLabel>
#include <QPainter>
#include <QStyleOption>

#include <cmath>

using ReportPixelScale::layoutPixels;

namespace {

// Page-setup values without a page.
constexpr int kDefaultHorizonMargin = 90;
constexpr int kDefaultVerticalMargin = 72;

} // namespace

ReportPageWidget::ReportPageWidget(QWidget* parent) : QWidget(parent), m_documentWidget(parent)
{
    fixCanvasSize();
    m_header = new ReportHeaderWidget(this);
    m_footer = new ReportFooterWidget(this);
    m_pageNumberLabel = new QLabel(this);
    m_pageNumberLabel->setObjectName(QStringLiteral("labelPageNumber"));
    m_pageNumberLabel->setAlignment(Qt::AlignCenter);
    // Clicks on the label fall through to the canvas.
    m_pageNumberLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_logoLabel = new QLabel(this);
    m_logoLabel->setObjectName(QStringLiteral("labelLogo"));
    m_logoLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_header->show();
    m_footer->show();
    m_pageNumberLabel->show();
    m_logoLabel->show();
    setMouseTracking(true);
    // Queued, so a caller may change several things after asking for a refresh and the layout
    // still sees the final values. A direct connection would lay out in the middle of the caller's
    // work.
    connect(this, &ReportPageWidget::sigRefreshPageContents, this, &ReportPageWidget::onRefreshPageContents,
            Qt::QueuedConnection);
}

// QWidget's own destructor deletes the child widgets right after this body. The element widgets
// are disconnected first, because a signal they sent during that deletion would reach a canvas
// whose own members are already gone.
ReportPageWidget::~ReportPageWidget()
{
    clearElementWidgets();
    if (m_placeholder != nullptr)
        m_placeholder->deleteLater();
    m_header->deleteLater();
    m_footer->deleteLater();
    m_pageNumberLabel->deleteLater();
}

double ReportPageWidget::pixelScale() const
{
    return ReportPixelScale::factor(m_zoom);
}

// The size is fixed so that no surrounding layout can stretch the sheet. Fractions are cut off: a
// zoom of 0.5 gives 397 x 561 pixels.
void ReportPageWidget::fixCanvasSize()
{
    setFixedSize(int(795.0f * m_zoom), int(1123.0f * m_zoom));
}

// In points, not pixels. The fallback lets getMarginBox and painting work before a page is set.
int ReportPageWidget::horizonMargin() const
{
    return m_page != nullptr ? m_page->getPageSetup().horizonMargin : kDefaultHorizonMargin;
}

int ReportPageWidget::verticalMargin() const
{
    return m_page != nullptr ? m_page->getPageSetup().verticalMargin : kDefaultVerticalMargin;
}

// The text belongs to the document, not to the page, so it is reached through the page. A missing
// page, document or header gives an empty string.
QString ReportPageWidget::headerText() const
{
    const OrvelReportDocument* document = m_page != nullptr ? m_page->getReportDocument() : nullptr;
    const ReportElementTextSegment* header = document != nullptr ? document->getPageHeader() : nullptr;
    return header != nullptr ? header->getText() : QString();
}

QString ReportPageWidget::footerText() const
{
    const OrvelReportDocument* document = m_page != nullptr ? m_page->getReportDocument() : nullptr;
    const ReportElementTextSegment* footer = document != nullptr ? document->getPageFooter() : nullptr;
    return footer != nullptr ? footer->getText() : QString();
}

// 595 x 842 points is the A4 sheet. With the default margins the corners are (90, 72) and (505,
// 770) in points. A QRect made from two points includes both of them, so its width is the
// difference plus one.
QRect ReportPageWidget::getMarginBox() const
{
    const double d = pixelScale();
    const int h = horizonMargin();
    const int v = verticalMargin();
    return QRect(QPoint(layoutPixels(h, d), layoutPixels(v, d)),
                 QPoint(layoutPixels(595 - h, d), layoutPixels(842 - v, d)));
}

// One point inside the margin box on each side, so elements stay off the margin lines: the default
// margins give (91, 73) to (504, 769) in points.
QRect ReportPageWidget::getContentRect() const
{
    const double d = pixelScale();
    const int h = horizonMargin();
    const int v = verticalMargin();
    return QRect(QPoint(layoutPixels(h + 1, d), layoutPixels(v + 1, d)),
                 QPoint(layoutPixels(594 - h, d), layoutPixels(841 - v, d)));
}

// Setting the same pointer again does nothing, so elements added to the page elsewhere are not
// picked up this way. The canvas keeps a bare pointer: set another page, or null, before the
// current one is deleted.
void ReportPageWidget::setReportPage(ReportPage* page)
{
    if (page == m_page)
        return;
    // An insertion has taken the mouse from the header and footer fields, which outlive the page
    // change. Resetting m_state alone would leave them unresponsive; cancelInsertion gives it
    // back.
    if (m_state == Inserting)
        cancelInsertion();
    m_state = Idle;
    m_placementBlocked = false;
    clearElementWidgets();
    m_page = page;
    if (m_page != nullptr) {
        // A new child widget lies above its older siblings, so this order is also the stacking
        // order. Elements of a type without a widget are skipped and stay in the page.
        for (ReportElementBase* element : m_page->getSortedElements()) {
            ReportElementBaseWidget* widget = createElementWidget(element);
            if (widget == nullptr)
                continue;
            widget->show();
            widget->updateWidget();
        }
    }
    // Arrows go above all other elements. Raising them in list order keeps the first arrow lowest,
    // which raiseBelowArrows relies on.
    for (ReportElementArrowWidget* arrow : arrowWidgets())
        arrow->raise();
    updatePageNumber();
}

// Changes the sheet's size only. The margin fields keep their old places until refreshPageContents
// has been called and its pass has run. Listeners of the signal already see the new zoom and size.
void ReportPageWidget::setPageSizeScale(float scale)
{
    if (scale == m_zoom)
        return;
    m_zoom = scale;
    fixCanvasSize();
    emit sigPageSizeScaleChanged(scale);
}

QList<ReportElementImageWidget*> ReportPageWidget::getImageElementWidgets(int type) const
{
    QList<ReportElementImageWidget*> widgets;
    for (ReportElementBaseWidget* widget : m_elementWidgets) {
        auto* image = qobject_cast<ReportElementImageWidget*>(widget);
        if (image != nullptr && (type == -1 || image->elementType() == type))
            widgets.append(image);
    }
    return widgets;
}

// Shared by page loading, placeElement and finishArrow. The widget is added to m_elementWidgets
// but not shown, which is left to the caller. Null comes back for a null element or a type without
// a widget, and then the list is unchanged. The casts hold only as long as the type number matches
// the element's class.
ReportElementBaseWidget* ReportPageWidget::createElementWidget(ReportElementBase* element)
{
    if (element == nullptr)
        return nullptr;
    const int type = element->getElementType();
    ReportElementBaseWidget* widget = nullptr;
    if (ReportBuilder::isTextElementType(type))
        widget = new ReportElementTextWidget(static_cast<ReportElementText*>(element), this);
    else if (ReportBuilder::isTableElementType(type))
        widget = new ReportElementTableWidget(static_cast<ReportElementTable*>(element), this);
    else if (ReportBuilder::isImageElementType(type))
        widget = new ReportElementImageWidget(static_cast<ReportElementImage*>(element), this);
    else if (type == ReportElementType::Arrow)
        widget = new ReportElementArrowWidget(static_cast<ReportElementArrow*>(element), this);
    if (widget == nullptr)
        return nullptr;
    // Every connection made here has the canvas as its receiver, so the single disconnect in
    // clearElementWidgets cuts them all. Keep to that when adding one.
    connect(widget, &ReportElementBaseWidget::sigElementSelected, this, &ReportPageWidget::onElementSelected);
    connect(widget, &ReportElementBaseWidget::sigElementContentChanged, this,
            &ReportPageWidget::onElementContentChanged);
    connect(widget, &ReportElementBaseWidget::sigElementChanged, this, &ReportPageWidget::onChangeElementGeometry);
    connect(widget, &ReportElementBaseWidget::sigElementRelease, this,
            &ReportPageWidget::onChangeElementGeometryFinished);
    if (auto* image = qobject_cast<ReportElementImageWidget*>(widget)) {
        connect(image, &ReportElementImageWidget::sigLoadIrImage, this, &ReportPageWidget::onIrImageLoaded);
        connect(image, &ReportElementImageWidget::sigLoadIrImageError, this, &ReportPageWidget::onIrImageLoadError);
        connect(image, &ReportElementImageWidget::sigIrImageDoubleClicked, this,
                &ReportPageWidget::sigIrImageDoubleClicked);
    }
    if (auto* arrow = qobject_cast<ReportElementArrowWidget*>(widget)) {
        connect(arrow, &ReportElementArrowWidget::sglChangeElementFinish, this,
                &ReportPageWidget::sigPageContentsChanged);
        arrow->markPlaced();
    }
    m_elementWidgets.append(widget);
    return widget;
}

// The order matters: signals are cut first, so nothing the later steps set off comes back to the
// canvas, and the element is forgotten before the caller can delete it. deleteLater keeps a widget
// alive until the event loop, in case one of its own handlers led here.
void ReportPageWidget::clearElementWidgets()
{
    m_currentWidget = nullptr;
    // Cut loose at once: a page may be deleted right after, before the deferred deletion runs.
    for (ReportElementBaseWidget* widget : qAsConst(m_elementWidgets)) {
        disconnect(widget, nullptr, this, nullptr);
        widget->forgetElement();
        widget->hide();
        widget->deleteLater();
    }
    m_elementWidgets.clear();
}

QList<ReportElementArrowWidget*> ReportPageWidget::arrowWidgets() const
{
    QList<ReportElementArrowWidget*> arrows;
    for (ReportElementBaseWidget* widget : m_elementWidgets) {
        if (auto* arrow = qobject_cast<ReportElementArrowWidget*>(widget))
            arrows.append(arrow);
    }
    return arrows;
}

// Brings the widget to the front of the other elements without covering an arrow. The first arrow
// in the list is taken as the lowest one, so going under it means going under all of them.
void ReportPageWidget::raiseBelowArrows(QWidget* widget)
{
    const QList<ReportElementArrowWidget*> arrows = arrowWidgets();
    if (arrows.isEmpty())
        widget->raise();
    else
        widget->stackUnder(arrows.first());
}

void ReportPageWidget::refreshPageContents()
{
    emit sigRefreshPageContents();
}

// The page may have been set to null between the request and this pass, hence the check. The
// logo's place must be set before its picture, and the signal comes last so that listeners find
// the layout finished.
void ReportPageWidget::onRefreshPageContents()
{
    if (m_page == nullptr)
        return;
    fixCanvasSize();
    const double d = pixelScale();
    const int v = verticalMargin();
    const QRect box = getMarginBox();
    const int left = box.left();
    const int top = box.top();
    const int right = box.right();
    const int bottom = box.bottom();
    const ReportPageSetup setup = m_page->getPageSetup();

    // Heights and widths of the logo box, 45 and 90 points, plus one pixel for the margin line: at
    // d = 1.5 they are 68 and 136.
    const int a = int(45 * d + 1);
    const int b = int(90 * d + 1);
    switch (setup.headerLogoAlignment) {
    case 1:
        // Centred on the sheet, not between the margins: (595 - 90) / 2 is 252 in whole points.
        // With a top margin of 72 the box starts at 27 points and ends just above the margin line.
        m_logoLabel->setGeometry(int(252 * d), int((v - 45) * d - 1), int(90 * d), int(45 * d));
        m_logoLabel->setAlignment(Qt::AlignCenter);
        break;
    case 2:
        m_logoLabel->setGeometry(QRect(QPoint(right - b, top - a), QPoint(right - 1, top - 1)));
        m_logoLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        break;
    default:
        m_logoLabel->setGeometry(QRect(QPoint(left + 1, top - a), QPoint(left + b, top - 1)));
        m_logoLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        break;
    }
    const QImage logo = m_page->getLogoImage();
    if (setup.logoEnabled && !logo.isNull()) {
        // Scaled to the label's size, which is why the geometry is set above. The proportions are
        // kept: a 300 x 100 logo in a 135 x 67 label becomes 135 x 45.
        m_logoLabel->setPixmap(
            QPixmap::fromImage(logo.scaled(m_logoLabel->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
        m_logoLabel->show();
    } else {
        m_logoLabel->hide();
    }

    // The header takes the strip from 60 to 45 points above the top margin, so it lies over the
    // logo box and does not cover it.
    m_header->setGeometry(QRect(QPoint(left + 1, top - int(60 * d + 1)), QPoint(right - 1, top - a)));
    m_header->setScale(m_zoom);
    m_header->setText(headerText());

    // The footer is 15 points high and ends halfway down the bottom margin. With v = 72, m is 36
    // and the strip runs from 21 to 36 points below the margin line, or 32 to 55 pixels at d =
    // 1.5. Its last 30 points on the right are kept for the page number.
    const int m = v / 2;
    const int y1 = bottom + int((m - 15) * d + 1);
    const int y2 = bottom + int(m * d + 1);
    const int c = right - int(30 * d + 1);
    m_footer->setGeometry(QRect(QPoint(left + 1, y1), QPoint(c, y2)));
    m_footer->setScale(m_zoom);
    m_footer->setText(footerText());
    m_pageNumberLabel->setGeometry(QRect(QPoint(c, y1), QPoint(right - 1, y2)));

    updatePageNumber();
    updateLogoImage();
    updateReportElements();
    update();
    emit sigPageContentsRefreshed();
}

// Page indexes start at 0 and printed numbers at 1. The font has to follow the zoom by hand: 9
// points at zoom 1, 13.5 at 1.5.
void ReportPageWidget::updatePageNumber()
{
    if (m_page == nullptr || m_page->getPageSetup().showPageNumber == 0) {
        m_pageNumberLabel->hide();
        return;
    }
    m_pageNumberLabel->setText(QString::number(m_page->getPageIndex() + 1));
    QFont font = m_pageNumberLabel->font();
    font.setPointSizeF(9.0 * double(m_zoom));
    m_pageNumberLabel->setFont(font);
    m_pageNumberLabel->show();
}

// Concerns logo elements lying on the page; the logo in the margin is set in
// onRefreshPageContents.
void ReportPageWidget::updateLogoImage()
{
    for (ReportElementBaseWidget* widget : qAsConst(m_elementWidgets)) {
        if (widget->elementType() == ReportElementType::Logo)
            widget->updateWidget();
    }
}

void ReportPageWidget::updateReportElements()
{
    for (ReportElementBaseWidget* widget : qAsConst(m_elementWidgets))
        widget->updateWidget();
}

// All element widgets are brought up to date before the change is announced, not just the one that
// loaded its image.
void ReportPageWidget::onIrImageLoaded(ReportElementImageWidget* pThis, QString path)
{
    Q_UNUSED(pThis)
    Q_UNUSED(path)
    updateReportElements();
    emit sigPageContentsChanged();
}

void ReportPageWidget::onIrImageLoadError(ReportElementImageWidget* pThis, QString path)
{
    Q_UNUSED(pThis)
    Q_UNUSED(path)
    emit sigIrImageLoadError();
}

void ReportPageWidget::onElementContentChanged(ReportElementBaseWidget* element_widget)
{
    Q_UNUSED(element_widget)
    emit sigPageContentsChanged();
}

void ReportPageWidget::onChangeElementGeometryFinished(ReportElementBaseWidget* element_widget)
{
    Q_UNUSED(element_widget)
    emit sigPageContentsChanged();
}

// A plain QWidget subclass has to draw PE_Widget itself for a style sheet background to appear.
void ReportPageWidget::paintEvent(QPaintEvent* event)
{
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
    QWidget::paintEvent(event);
    // Set only while renderPageImage grabs the page, so margin marks never reach the printed
    // picture.
    if (m_rendering)
        return;
    // Two strokes of 18 points at each corner, pointing away from the box and stopping one pixel
    // short of it: with l = 135 and length = 27 the upper left one covers x from 108 to 134.
    const QRect box = getMarginBox();
    const int length = layoutPixels(18, pixelScale());
    painter.setPen(QPen(Qt::lightGray, 1));
    const int l = box.left();
    const int t = box.top();
    const int r = box.right();
    const int b = box.bottom();
    painter.drawLine(l - length, t, l - 1, t);
    painter.drawLine(l, t - length, l, t - 1);
    painter.drawLine(r + 1, t, r + length, t);
    painter.drawLine(r, t - length, r, t - 1);
    painter.drawLine(l - length, b, l - 1, b);
    painter.drawLine(l, b + 1, l, b + length);
    painter.drawLine(r + 1, b, r + length, b);
    painter.drawLine(r, b + 1, r, b + length);
}

// grab paints the canvas and its children before it returns, so m_rendering and the hidden fields
// need to hold only across that call. The picture has the canvas's current size, so its resolution
// follows the zoom.
QImage ReportPageWidget::renderPageImage()
{
    m_rendering = true;
    if (m_header->text().isEmpty())
        m_header->hide();
    if (m_footer->text().isEmpty())
        m_footer->hide();
    // The selection is dropped for good here, while grabThumbnail puts it back.
    if (m_currentWidget != nullptr)
        m_currentWidget->setSelectState(false);
    m_currentWidget = nullptr;
    for (ReportElementImageWidget* image : getImageElementWidgets(-1))
        image->setPlaceholderHidden(true);
    update();
    const QImage picture = grab().toImage();
    m_header->show();
    m_footer->show();
    m_rendering = false;
    update();
    return picture;
}

// m_currentWidget stays as it is and only the frame goes off and on again, so taking a thumbnail
// does not disturb the user's selection. Margin marks stay in the picture, as m_rendering is not
// set.
QPixmap ReportPageWidget::grabThumbnail()
{
    ReportElementBaseWidget* current = m_currentWidget;
    if (current != nullptr)
        current->setSelectState(false);
    const QPixmap picture = grab();
    if (current != nullptr)
        current->setSelectState(true);
    return picture;
}

OrvelReportPageTemplate* ReportPageWidget::createPageTemplate()
{
    if (m_page == nullptr)
        return nullptr;
    // Ends an insertion or selection first, so that neither a placeholder nor a selection frame
    // gets into the thumbnail. The selection is not restored.
    resetPageState();
    OrvelReportPageTemplate* pageTemplate = m_page->createPageTemplate();
    if (pageTemplate != nullptr)
        pageTemplate->setThumbnail(grab());
    return pageTemplate;
}

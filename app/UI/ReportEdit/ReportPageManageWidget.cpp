/*
 * Keeps a column of page thumbnails in step with the owner's pages and turns clicks on buttons,
 * menu, slider and thumbnails into signals. The order in m_thumbs, the order in the layout and the
 * index held by each thumbnail must agree, so insertion and removal change list and layout
 * together and renumber what follows. m_currentIndex is -1 when no page is current. Selection runs
 * two ways: setCurrentPage takes it silently from the owner, while onThumbSelected takes it from a
 * click and announces it.
 */
#include "UI/ReportEdit/ReportPageManageWidget.h"

#include "ui_ReportPageManageWidget.h"

#include "Common/TranslateKey.h"
#include "Common/Translator.h"
#include "UI/ReportEdit/PageSizeSlider.h"
#include "UI/ReportEdit/ReportPageThumbWidget.h"
#include "UI/ReportEdit/ReportPageWidget.h"

#include <QMenu>

namespace {
// Room kept around a thumbnail scrolled into view.
constexpr int kScrollMargin = 50;
} // namespace

ReportPageManageWidget::ReportPageManageWidget(QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::ReportPageManageWidget>())
{
    ui->setupUi(this);
    auto* menu = new QMenu(ui->toolButtonNewReportPage);
    // A QMenu does not show the tool tips of its actions unless told to.
    menu->setToolTipsVisible(true);
    // Both actions start without text and get it from retranslateTexts, so they must exist before
    // the constructor calls it.
    m_lastTemplateAction = menu->addAction(QString());
    m_templateAction = menu->addAction(QString());
    ui->toolButtonNewReportPage->setMenu(menu);

    connect(ui->toolButtonNewReportPage, &QToolButton::clicked, this, &ReportPageManageWidget::sigAddDefaultPage);
    connect(m_lastTemplateAction, &QAction::triggered, this, &ReportPageManageWidget::sigAddLastTemplatePage);
    connect(m_templateAction, &QAction::triggered, this, &ReportPageManageWidget::sigAddTemplatePage);
    // The index is read at the moment of the click, not when the connection is made. It is -1 when
    // no page is current.
    connect(ui->btnDeleteReportPage, &QPushButton::clicked, this, [this]() { emit sigDeletePage(m_currentIndex); });
    connect(ui->widgetPageSize, &PageSizeSlider::sigPageSizeScaleChanged, this,
            &ReportPageManageWidget::sigPageSizeScaleChanged);
    connect(&Translator::instance(), &Translator::sglLanguageChanged, this, &ReportPageManageWidget::retranslateTexts);
    retranslateTexts();
}

ReportPageManageWidget::~ReportPageManageWidget() = default;

void ReportPageManageWidget::retranslateTexts()
{
    const QString newDefault = translateKey("REPORT_PAGE_NEW_DEFAULT");
    ui->toolButtonNewReportPage->setText(newDefault);
    ui->toolButtonNewReportPage->setToolTip(newDefault);
    ui->toolButtonNewReportPage->setAccessibleName(newDefault);
    const QString lastTemplate = translateKey("REPORT_PAGE_NEW_LAST_TEMPLATE");
    m_lastTemplateAction->setText(lastTemplate);
    m_lastTemplateAction->setToolTip(lastTemplate);
    const QString pickTemplate = translateKey("REPORT_PAGE_NEW_TEMPLATE");
    m_templateAction->setText(pickTemplate);
    m_templateAction->setToolTip(pickTemplate);
    const QString deletePage = translateKey("REPORT_PAGE_DELETE");
    ui->btnDeleteReportPage->setAccessibleName(deletePage);
    ui->btnDeleteReportPage->setToolTip(deletePage);
}

void ReportPageManageWidget::appendPageThumb(ReportPageWidget* page_widget)
{
    insertPageThumb(m_thumbs.size(), page_widget);
}

// index runs from 0 to the present number of thumbnails, the latter meaning append. The page
// itself is not touched, only its thumbnail.
void ReportPageManageWidget::insertPageThumb(int index, ReportPageWidget* page_widget)
{
    auto* thumb = new ReportPageThumbWidget(ui->scrollAreaWidgetThumbPages);
    thumb->setPageIndex(index);
    thumb->setPageWidget(page_widget);
    connect(thumb, &ReportPageThumbWidget::sigThumbPageSelected, this, &ReportPageManageWidget::onThumbSelected);
    ui->verticalLayoutPages->insertWidget(index, thumb);
    // The layout would show it only from the event loop; shown now, it is laid out (and scrolled
    // to) when it is selected right away.
    thumb->show();
    m_thumbs.insert(index, thumb);
    // The new thumbnail already has its number, so only those behind it move up by one.
    renumberFrom(index + 1);
    // The same page stays current: with page 2 current, an insertion at 1 makes it 3, while one at
    // 3 leaves it alone.
    if (m_currentIndex >= 0 && m_currentIndex >= index)
        ++m_currentIndex;
}

void ReportPageManageWidget::removePageThumb(int index)
{
    if (index < 0 || index >= m_thumbs.size())
        return;
    ReportPageThumbWidget* thumb = m_thumbs.takeAt(index);
    ui->verticalLayoutPages->removeWidget(thumb);
    // deleteLater keeps the object alive until control returns to the event loop, so it is hidden
    // now to vanish at once. The delay also lets a handler of that thumbnail finish if the removal
    // began there.
    thumb->hide();
    thumb->deleteLater();
    // After removing 1 of four, the former 2 and 3 become 1 and 2. Removing the last leaves
    // nothing to renumber.
    renumberFrom(index);
    // The current index keeps naming the same page, so the owner's next setCurrentPage deselects the
    // right thumbnail.
    if (m_currentIndex == index)
        m_currentIndex = -1;
    else if (m_currentIndex > index)
        --m_currentIndex;
}

void ReportPageManageWidget::clearPageThumbs()
{
    for (ReportPageThumbWidget* thumb : qAsConst(m_thumbs)) {
        ui->verticalLayoutPages->removeWidget(thumb);
        thumb->hide();
        thumb->deleteLater();
    }
    m_thumbs.clear();
    // Without this reset, setCurrentPage(0) on a newly filled list could take page 0 for already
    // current and leave it unselected.
    m_currentIndex = -1;
}

void ReportPageManageWidget::renumberFrom(int index)
{
    for (int position = index; position < m_thumbs.size(); ++position)
        m_thumbs.at(position)->setPageIndex(position);
}

void ReportPageManageWidget::setCurrentPage(int index)
{
    if (index == m_currentIndex)
        return;
    if (m_currentIndex >= 0 && m_currentIndex < m_thumbs.size())
        m_thumbs.at(m_currentIndex)->setSelected(false);
    if (index >= 0 && index < m_thumbs.size())
        m_thumbs.at(index)->setSelected(true);
    // Stored even when no thumbnail has this index, so passing -1 leaves nothing selected. Code
    // that uses the value as a position checks its range first.
    m_currentIndex = index;
    scrollToThumb(index);
}

void ReportPageManageWidget::scrollToThumb(int index)
{
    if (index < 0 || index >= m_thumbs.size())
        return;
    // Lay the list out now rather than running the event loop, which could run a queued page
    // deletion in the middle of a page operation.
    ui->verticalLayoutPages->activate();
    // The content widget must take its new size first, since ensureWidgetVisible works from the
    // present geometry.
    ui->scrollAreaThumbPages->widget()->adjustSize();
    ui->scrollAreaThumbPages->ensureWidgetVisible(m_thumbs.at(index), kScrollMargin, kScrollMargin);
}

// The clicked thumbnail has already marked itself selected before it signals, so only the previous
// one is changed here.
void ReportPageManageWidget::onThumbSelected(int page_index)
{
    if (page_index == m_currentIndex)
        return;
    if (m_currentIndex >= 0 && m_currentIndex < m_thumbs.size())
        m_thumbs.at(m_currentIndex)->setSelected(false);
    // Set before the signal goes out, so an owner that answers with setCurrentPage for the same
    // index returns from it at once.
    m_currentIndex = page_index;
    scrollToThumb(page_index);
    emit sigSelectedPageChanged(page_index);
}

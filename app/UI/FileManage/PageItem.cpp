/*
 * Shows one page template and turns clicks on its radio button, or on its preview, into a signal
 * carrying the template id. The kind given to setPageTemplate decides which of the two buttons is
 * visible, and later calls use that same kind to read or click the right one.
 */
#include "UI/FileManage/PageItem.h"

#include "ui_PageItem.h"

#include "ReportDocument/OrvelReportPageTemplate.h"
#include "ReportDocument/ReportPageTemplateManager.h"

#include <QMouseEvent>

PageItem::PageItem(QWidget* parent) : QFrame(parent), ui(std::make_unique<Ui::PageItem>())
{
    ui->setupUi(this);
    // An auto-exclusive radio button cannot be unchecked by a click; with this off, a second click
    // clears the cover choice.
    ui->radio_CoverPage->setAutoExclusive(false);
    ui->lab_Page->installEventFilter(this);
    connect(ui->radio_CoverPage, &QRadioButton::clicked, this, &PageItem::onCoverPageRadioClicked);
    connect(ui->radio_ContentPage, &QRadioButton::clicked, this, &PageItem::onContentPageRadioClicked);
}

PageItem::~PageItem() = default;

void PageItem::setPageTemplate(const QString& templateId, int pageKind)
{
    m_templateId = templateId;
    m_pageKind = pageKind;
    // Every kind other than 1 is handled as a cover page, here and in isChecked and eventFilter.
    ui->radio_ContentPage->setVisible(pageKind == 1);
    ui->radio_CoverPage->setVisible(pageKind != 1);
    m_template = ReportPageTemplateManager::instance()->getPageTemplate(templateId);
    if (!m_template)
        return;
    const QPixmap thumbnail = m_template->getThumbnail();
    ui->lab_Page->setPixmap(thumbnail.isNull() ? QPixmap() : thumbnail.scaledToHeight(190, Qt::SmoothTransformation));
    ui->lab_Name->setText(m_template->getTemplateName());
    ui->lab_Name->setToolTip(m_template->getTemplateName());
}

void PageItem::setCoverPageChecked(bool checked)
{
    // setChecked does not emit clicked, so a state set from code sends no signal back to the
    // caller.
    ui->radio_CoverPage->setChecked(checked);
}

void PageItem::setContentPageChecked(bool checked)
{
    ui->radio_ContentPage->setChecked(checked);
}

bool PageItem::isChecked() const
{
    return m_pageKind == 1 ? ui->radio_ContentPage->isChecked() : ui->radio_CoverPage->isChecked();
}

void PageItem::onCoverPageRadioClicked()
{
    // clicked comes after the button has changed, so isChecked is already the new state.
    emit sigCoverPageRadioClicked(ui->radio_CoverPage->isChecked() ? m_templateId : QString());
}

void PageItem::onContentPageRadioClicked()
{
    emit sigContentPageRadioClicked(m_templateId);
}

bool PageItem::eventFilter(QObject* watched, QEvent* event)
{
    // Without a preview picture the press does nothing. Otherwise click() acts as a user's click
    // would, so the state changes and the signal goes out through the same slots.
    if (watched == ui->lab_Page && event->type() == QEvent::MouseButtonPress &&
        !ui->lab_Page->pixmap(Qt::ReturnByValue).isNull())
        (m_pageKind == 1 ? ui->radio_ContentPage : ui->radio_CoverPage)->click();
    return QFrame::eventFilter(watched, event);
}

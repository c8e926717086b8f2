/*
 * Shows one stored template by its id and reports clicks and renames. setTemplateId looks the id
 * up in the template store and fills the picture, the name field and its tooltip; the id it keeps
 * is what a later rename uses to find the template again. The end of an edit leads to
 * onEditFinished, which puts the new name into the template and has the store save it. The
 * selected flag is set by the owner or by a click and decides whether paintEvent draws the frame.
 */
#include "UI/ReportEdit/ReportTemplatePageItem.h"

#include "ui_ReportTemplatePageItem.h"

#include "Common/ConfigInfo.h"
#include "Common/TranslateKey.h"
#include "Common/Translator.h"
#include "ReportDocument/OrvelReportPageTemplate.h"
#include "ReportDocument/ReportPageTemplateManager.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPen>
#include <QStyleOption>

ReportTemplatePageItem::ReportTemplatePageItem(QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::ReportTemplatePageItem>())
{
    ui->setupUi(this);
    // Both stay hidden until setDefault or setEditable shows them.
    ui->label_default_template->hide();
    ui->btn_edit_template_name->hide();
    updateWidgetsText();
    connect(&Translator::instance(), &Translator::sglLanguageChanged, this,
            &ReportTemplatePageItem::updateWidgetsText);
    connect(ui->btn_edit_template_name, &QPushButton::clicked, this, &ReportTemplatePageItem::onEditTemplatePageName);
    // editingFinished comes on Return and also on loss of focus, so leaving the field commits the
    // name too.
    connect(ui->lineEdit_template_name, &QLineEdit::editingFinished, this, &ReportTemplatePageItem::onEditFinished);
}

ReportTemplatePageItem::~ReportTemplatePageItem() = default;

void ReportTemplatePageItem::updateWidgetsText()
{
    ui->label_default_template->setText(QStringLiteral("(%1)").arg(translateKey("REPORT_TEMPLATE_DEFAULT")));
    ui->btn_edit_template_name->setToolTip(translateKey("REPORT_TEMPLATE_RENAME"));
    ui->btn_edit_template_name->setAccessibleName(translateKey("REPORT_TEMPLATE_RENAME"));
}

void ReportTemplatePageItem::setTemplateId(const QString& id)
{
    if (id == m_templateId)
        return;
    const OrvelReportPageTemplate* pageTemplate = ReportPageTemplateManager::instance()->getPageTemplate(id);
    if (pageTemplate) {
        const QPixmap thumbnail = pageTemplate->getThumbnail();
        // A null thumbnail is passed on as it is, because QPixmap::scaled warns about a null
        // pixmap. Others are scaled to the size the label has at the time of this call.
        ui->label_image->setPixmap(thumbnail.isNull() ? thumbnail
                                                      : thumbnail.scaled(ui->label_image->size(), Qt::IgnoreAspectRatio,
                                                                         Qt::SmoothTransformation));
        ui->lineEdit_template_name->setText(pageTemplate->getTemplateName());
        ui->lineEdit_template_name->setToolTip(pageTemplate->getTemplateName());
        m_templateId = id;
    } else {
        ui->label_image->setPixmap(QPixmap());
        ui->lineEdit_template_name->clear();
        ui->lineEdit_template_name->setToolTip(QString());
        m_templateId.clear();
    }
    setAccessibleName(ui->lineEdit_template_name->text());
    update();
}

void ReportTemplatePageItem::setSelected(bool selected)
{
    m_isSelected = selected;
    update();
}

void ReportTemplatePageItem::setDefault(bool isDefault)
{
    m_isDefault = isDefault;
    ui->label_default_template->setVisible(isDefault);
}

void ReportTemplatePageItem::setEditable(bool editable)
{
    ui->btn_edit_template_name->setVisible(editable);
}

void ReportTemplatePageItem::onEditTemplatePageName()
{
    emit sigPageItemSelected(this);
    ui->lineEdit_template_name->setReadOnly(false);
    ui->lineEdit_template_name->selectAll();
    ui->lineEdit_template_name->setFocus();
}

void ReportTemplatePageItem::onEditFinished()
{
    QLineEdit* field = ui->lineEdit_template_name;
    // Done before the first return, so the field ends read-only on every path.
    field->setReadOnly(true);
    OrvelReportPageTemplate* pageTemplate = ReportPageTemplateManager::instance()->getPageTemplate(m_templateId);
    if (!pageTemplate)
        return;
    const QString name = field->text();
    if (name.isEmpty()) {
        field->setText(pageTemplate->getTemplateName());
        return;
    }
    // An unchanged name ends here, so merely leaving the field writes nothing to the store.
    if (name == pageTemplate->getTemplateName())
        return;
    pageTemplate->setTemplateName(name);
    field->setToolTip(name);
    setAccessibleName(name);
    // A failed write is logged by the store; the new name stays for this run.
    ReportPageTemplateManager::instance()->saveUserTemplate(pageTemplate);
}

void ReportTemplatePageItem::mousePressEvent(QMouseEvent* event)
{
    // The flag is set before the signal, so a receiver already sees isSelected() as true. A
    // further click on a selected item emits nothing.
    if (event->button() == Qt::LeftButton && !m_isSelected) {
        m_isSelected = true;
        emit sigPageItemSelected(this);
    }
    QWidget::mousePressEvent(event);
}

void ReportTemplatePageItem::paintEvent(QPaintEvent* event)
{
    // A QWidget subclass with its own paintEvent must draw PE_Widget itself, or a style sheet
    // background would not appear.
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
    if (m_isSelected) {
        const bool isEdition8 = ConfigInfo::getVersionType() == 8;
        // The line is centred on the label's edge, so half its width falls outside the picture.
        painter.setPen(QPen(isEdition8 ? QColor(255, 204, 0) : QColor(QStringLiteral("#0076FF")), isEdition8 ? 4 : 5));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(ui->label_image->geometry());
    }
    QWidget::paintEvent(event);
}

#include "UI/ReportEdit/ReportAttributesWidget.h"

#include "Common/TranslateKey.h"
#include "Common/Translator.h"
#include "UI/ReportEdit/DiagramAttributesWidget.h"
#include "UI/ReportEdit/ImageAttributesWidget.h"
#include "UI/ReportEdit/PageAttributesWidget.h"
#include "UI/ReportEdit/ReportElementBaseWidget.h"
#include "UI/ReportEdit/ReportElementImageWidget.h"
#include "UI/ReportEdit/ReportElementTableWidget.h"
#include "UI/ReportEdit/ReportElementTextWidget.h"
#include "UI/ReportEdit/ReportPageWidget.h"
#include "UI/ReportEdit/TableAttributesWidget.h"
#include "UI/ReportEdit/TextAttributesWidget.h"

#include "ui_ReportAttributesWidget.h"

#include <QPainter>
#include <QStyleOption>

ReportAttributesWidget::ReportAttributesWidget(QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::ReportAttributesWidget>())
{
    ui->setupUi(this);
    onLanguageChanged();
    // The form shows every element panel; without a document none of them has anything to edit.
    updateAttributeWidgets();
    connect(&Translator::instance(), &Translator::sglLanguageChanged, this, &ReportAttributesWidget::onLanguageChanged);
    connect(ui->btnRightHide, &QPushButton::clicked, this, &ReportAttributesWidget::sigWidgetHide);
}

ReportAttributesWidget::~ReportAttributesWidget() = default;

void ReportAttributesWidget::onLanguageChanged()
{
    ui->attributeTitleText->setText(translateKey("REPORT_ATTRIBUTES_SETTINGS"));
    ui->btnRightHide->setAccessibleName(ui->attributeTitleText->text());
}

void ReportAttributesWidget::setCurrentEditDocument(ReportDocumentWidget* widget)
{
    if (widget == m_document)
        return;
    m_document = widget && widget->reportDocument() ? widget : nullptr;
    m_page = m_document ? m_document->currentPage() : nullptr;
    m_element = m_page ? m_page->getCurrentElementWidget() : nullptr;
    updateAttributeWidgets();
}

void ReportAttributesWidget::setCurrentEditPage(ReportPageCanvas* page)
{
    if (page == m_page)
        return;
    m_page = page;
    m_element = page ? page->getCurrentElementWidget() : nullptr;
    updateAttributeWidgets();
}

void ReportAttributesWidget::setCurrentReportElement(QWidget* widget)
{
    auto* element = qobject_cast<ReportElementBaseWidget*>(widget);
    if (element == m_element)
        return;
    m_element = element;
    updateAttributeWidgets();
}

namespace reportattributes {

// Binds panel to the element widget taken as its concrete class and shows it; a widget of another
// class leaves the panel unbound and hidden.
template <typename Panel, typename ElementWidget> void bindAndShow(Panel* panel, ReportElementBaseWidget* element)
{
    if (auto* widget = qobject_cast<ElementWidget*>(element)) {
        panel->setEditElement(widget);
        panel->show();
    }
}

} // namespace reportattributes

void ReportAttributesWidget::updateAttributeWidgets()
{
    using reportattributes::bindAndShow;
    ++m_refreshCount;
    ui->widget_page_attributes->setCurrentEditDocument(m_document);
    // Every element panel forgets its element first, so nothing carries over to the next one.
    ui->widget_text_attributes->setEditElement(nullptr);
    ui->widget_table_attributes->setEditElement(nullptr);
    ui->widget_image_attributes->setEditElement(nullptr);
    ui->widget_diagram_attributes->setEditElement(nullptr);
    ui->widget_text_attributes->hide();
    ui->widget_table_attributes->hide();
    ui->widget_image_attributes->hide();
    ui->widget_diagram_attributes->hide();
    if (!m_element)
        return;
    switch (m_element->elementType()) {
    case ReportElementType::Text:
    case ReportElementType::SmartAnalyze:
        bindAndShow<TextAttributesWidget, ReportElementTextWidget>(ui->widget_text_attributes, m_element);
        break;
    case ReportElementType::Table:
    case ReportElementType::ImageArguments:
    case ReportElementType::ObjectData:
    case ReportElementType::Notes:
    case ReportElementType::ObjectCompare:
        bindAndShow<TableAttributesWidget, ReportElementTableWidget>(ui->widget_table_attributes, m_element);
        break;
    case ReportElementType::Image:
    case ReportElementType::IrImage:
    case ReportElementType::VlImage:
        bindAndShow<ImageAttributesWidget, ReportElementImageWidget>(ui->widget_image_attributes, m_element);
        break;
    case ReportElementType::Histogram:
    case ReportElementType::Diagram:
        bindAndShow<DiagramAttributesWidget, ReportElementImageWidget>(ui->widget_diagram_attributes, m_element);
        break;
    default:
        // Titles, logos and arrows have no panel of their own.
        break;
    }
}

void ReportAttributesWidget::paintEvent(QPaintEvent*)
{
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}

ReportDocumentWidget* ReportAttributesWidget::currentEditDocument() const
{
    return m_document;
}

ReportPageCanvas* ReportAttributesWidget::currentEditPage() const
{
    return m_page;
}

ReportElementBaseWidget* ReportAttributesWidget::currentReportElement() const
{
    return m_element;
}

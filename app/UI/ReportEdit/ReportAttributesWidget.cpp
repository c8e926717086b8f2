/*
 * Shows the settings that belong to the current selection: the page settings panel and, under it,
 * at most one panel for the selected element. The selection is a chain of document, page and
 * element. Each of the three setters replaces its link, derives the links below it and calls
 * updateAttributeWidgets, which unbinds the element panels and then binds the one that fits.
 * Element panels are created when first needed and kept for later use.
 */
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

#include <QBoxLayout>
#include <QPainter>
#include <QStyleOption>

ReportAttributesWidget::ReportAttributesWidget(QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::ReportAttributesWidget>())
{
    ui->setupUi(this);
    onLanguageChanged();
    // With nothing selected yet, this puts the page panel into its state without a document.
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

// Page and element are always taken anew from the document widget, so neither can still point into
// the previous document.
void ReportAttributesWidget::setCurrentEditDocument(ReportDocumentWidget* widget)
{
    if (widget == m_document)
        return;
    // A widget that holds no report document counts as none, which also clears page and element.
    m_document = widget && widget->reportDocument() ? widget : nullptr;
    m_page = m_document ? m_document->currentPage() : nullptr;
    m_element = m_page ? m_page->getCurrentElementWidget() : nullptr;
    updateAttributeWidgets();
}

// Leaves the document as it is and picks up the element already selected on the new page, if there
// is one.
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
    // The cast gives null for a null widget and for one of another class; both clear the selection
    // and hide the element panels.
    auto* element = qobject_cast<ReportElementBaseWidget*>(widget);
    if (element == m_element)
        return;
    m_element = element;
    updateAttributeWidgets();
}

// The panel pointer is taken by reference, so the member passed in is set on the first call and
// returned unchanged on later ones.
template <typename Panel> Panel* ReportAttributesWidget::elementPanel(Panel*& panel, const char* objectName)
{
    if (panel != nullptr)
        return panel;
    QWidget* pagePanel = ui->widget_page_attributes;
    // The new panel gets the same parent as the page panel, which also owns and deletes it.
    panel = new Panel(pagePanel->parentWidget());
    panel->setObjectName(QString::fromLatin1(objectName));
    panel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    panel->hide();
    // At most one element panel shows at a time, right under the page settings.
    auto* column = qobject_cast<QBoxLayout*>(pagePanel->parentWidget()->layout());
    // A panel created later is inserted above the earlier ones. This does not show, because the
    // others are hidden.
    column->insertWidget(column->indexOf(pagePanel) + 1, panel);
    return panel;
}

namespace reportattributes {

// Unbinds and hides a panel made before.
template <typename Panel> void unbind(Panel* panel)
{
    if (panel == nullptr)
        return;
    // The panel lets go of its element before it is hidden, so a hidden panel holds no reference
    // to a widget that may be deleted.
    panel->setEditElement(nullptr);
    panel->hide();
}

} // namespace reportattributes

void ReportAttributesWidget::updateAttributeWidgets()
{
    using reportattributes::unbind;
    ++m_refreshCount;
    // Comes before the early return below, because the page settings depend on the document alone
    // and must follow it even without an element.
    ui->widget_page_attributes->setCurrentEditDocument(m_document);
    // Every element panel forgets its element first, so nothing carries over to the next one.
    unbind(m_textPanel);
    unbind(m_tablePanel);
    unbind(m_imagePanel);
    unbind(m_diagramPanel);
    // All element panels are already unbound and hidden here, so this leaves just the page
    // settings.
    if (!m_element)
        return;
    // Binds the panel to the element widget taken as its concrete class and shows it; a widget of
    // another class leaves every panel unbound and hidden.
    const auto bindAndShow = [this](auto*& panel, const char* objectName, auto* widget) {
        if (widget == nullptr)
            return;
        elementPanel(panel, objectName)->setEditElement(widget);
        panel->show();
    };
    // The element type chooses the panel and the cast checks the widget's class. Several types
    // share a panel because the same widget class displays them.
    switch (m_element->elementType()) {
    case ReportElementType::Text:
    case ReportElementType::SmartAnalyze:
        bindAndShow(m_textPanel, "widget_text_attributes", qobject_cast<ReportElementTextWidget*>(m_element));
        break;
    case ReportElementType::Table:
    case ReportElementType::ImageArguments:
    case ReportElementType::ObjectData:
    case ReportElementType::Notes:
    case ReportElementType::ObjectCompare:
        bindAndShow(m_tablePanel, "widget_table_attributes", qobject_cast<ReportElementTableWidget*>(m_element));
        break;
    case ReportElementType::Image:
    case ReportElementType::IrImage:
    case ReportElementType::VlImage:
        bindAndShow(m_imagePanel, "widget_image_attributes", qobject_cast<ReportElementImageWidget*>(m_element));
        break;
    case ReportElementType::Histogram:
    case ReportElementType::Diagram:
        // The same widget class as for pictures, but charts get a panel of their own, so the type
        // and not the class has to decide.
        bindAndShow(m_diagramPanel, "widget_diagram_attributes", qobject_cast<ReportElementImageWidget*>(m_element));
        break;
    default:
        // Titles, logos and arrows have no panel of their own.
        break;
    }
}

// Needed for a style sheet to paint the background of this QWidget subclass.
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

/*
 * Moves the font and the related picture between the panel's controls and one bound text element.
 * setEditElement swaps the element inside a rebind and fillFromElement loads the controls; later
 * choices of a picture go through setRelatedElementId to the element, and font changes run through
 * the shared base panel, which asks fontElement for its target.
 */
#include "UI/ReportEdit/TextAttributesWidget.h"

#include "Common/TranslateKey.h"
#include "Common/Translator.h"
#include "UI/Common/DisplayHelpers.h"
#include "UI/ReportEdit/AttributePanelBinding.h"
#include "UI/ReportEdit/AttributePanelSizes.h"
#include "UI/ReportEdit/ReportElementTextWidget.h"
#include "UI/ReportEdit/ReportPageWidget.h"

#include "ui_TextAttributesWidget.h"

#include <QListView>

// The binding receives the function that connects the element's controls; the language and fold
// connections are made once in the body and do not depend on an element.
TextAttributesWidget::TextAttributesWidget(QWidget* parent)
    : FontAttributesPanel(parent), ui(std::make_unique<Ui::TextAttributesWidget>()),
      m_binding(std::make_unique<AttributePanelBinding>(
          [this](AttributePanelBinding& binding) { connectElementSignals(binding); }))
{
    ui->setupUi(this);
    onLanguageChanged();
    ui->comboBox_related_image->setView(new QListView(ui->comboBox_related_image));
    setFontControls({ui->comboBox_font, ui->comboBox_font_size, ui->btn_bold, ui->btn_italic, ui->btn_underline,
                     ui->btn_left, ui->btn_center, ui->btn_right});
    connect(&Translator::instance(), &Translator::sglLanguageChanged, this, &TextAttributesWidget::onLanguageChanged);
    connect(ui->btnFold, &QPushButton::clicked, ui->widget_content, &QWidget::setHidden);
}

TextAttributesWidget::~TextAttributesWidget()
{
    // The controls outlive the members of this class, as the QWidget base destructor deletes them,
    // so their signals are cut off first.
    m_binding->disconnectAll();
}

ReportElementBaseWidget* TextAttributesWidget::fontElement() const
{
    return m_element;
}

void TextAttributesWidget::onLanguageChanged()
{
    ui->label_title->setText(translateKey("REPORT_ATTRIBUTES_TEXT_PARAMS"));
    // The fold button shows a picture only: it goes by the bar's title.
    ui->btnFold->setAccessibleName(ui->label_title->text());
    nameFontButtons();
    fitTextColumn({{ui->label_related_image, translateKey("REPORT_ATTRIBUTES_RELATED_IMAGE")}}, kReportPanelLabelWidth,
                  kReportPanelLabelRoom);
}

void TextAttributesWidget::connectElementSignals(AttributePanelBinding& binding)
{
    binding.add(ui->comboBox_related_image, &ReportIrImagesComboBox::sigElementSelected, this,
                &TextAttributesWidget::setRelatedElementId);
    addFontConnections(binding);
}

void TextAttributesWidget::setEditElement(ReportElementTextWidget* widget)
{
    // Swapping and filling in one step keeps the loaded values from being written to an element as
    // if the user had entered them.
    m_binding->rebind([this, widget] {
        m_element = widget;
        fillFromElement();
    });
}

void TextAttributesWidget::fillFromElement()
{
    // Without an element the content is disabled as a whole, and the font controls are not
    // refilled.
    if (!m_element) {
        ui->comboBox_related_image->clear();
        ui->widget_content->setEnabled(false);
        return;
    }
    showFontSetup(m_element->getFontSetup());
    const int type = m_element->elementType();
    // Plain text hides the picture choice and SmartAnalyze shows it; with another type the row
    // stays as it was.
    if (type == ReportElementType::Text)
        ui->widget_related_image->hide();
    else if (type == ReportElementType::SmartAnalyze)
        ui->widget_related_image->show();
    ReportPageWidget* page = m_element->getPageWidget();
    ui->comboBox_related_image->setCurrentReportPage(page ? page->getReportPage() : nullptr,
                                                     m_element->getRelatedKeyElementId());
    ui->widget_content->setEnabled(true);
}

void TextAttributesWidget::setRelatedElementId(QString element_id)
{
    // The pointer is null when nothing is bound or the element has been deleted, and the choice is
    // then dropped.
    if (m_element)
        m_element->setRelatedKeyElementId(element_id);
}

ReportElementTextWidget* TextAttributesWidget::editElement() const
{
    return m_element;
}

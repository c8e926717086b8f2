/*
 * Lets the user choose a picture element's kind and its related infrared picture through two combo
 * boxes. setEditElement() swaps the element and fills the controls inside a rebind, and from then
 * on the slots write the user's choices to that element. The kind box is handled by position: 0 is
 * infrared, 1 visible-light and 2 ordinary. kEntryKeys, fillFromElement() and setImageType() all
 * depend on this order, so change them together with the form's entries.
 */
#include "UI/ReportEdit/ImageAttributesWidget.h"

#include "Common/TranslateKey.h"
#include "Common/Translator.h"
#include "ReportDocument/ReportRecords.h"
#include "UI/Common/DisplayHelpers.h"
#include "UI/ReportEdit/AttributePanelBinding.h"
#include "UI/ReportEdit/AttributePanelSizes.h"
#include "UI/ReportEdit/ReportElementImageWidget.h"
#include "UI/ReportEdit/ReportPageWidget.h"

#include "ui_ImageAttributesWidget.h"

#include <QListView>

namespace imageattributes {

// Indexed by the position of an entry in the kind box, so it needs at least as many keys as the
// form has entries.
constexpr const char* kEntryKeys[] = {"REPORT_ATTRIBUTES_IMAGE_TYPE_IR", "REPORT_ATTRIBUTES_IMAGE_TYPE_VL",
                                      "REPORT_ATTRIBUTES_IMAGE_TYPE_NORMAL"};

} // namespace imageattributes

ImageAttributesWidget::ImageAttributesWidget(QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::ImageAttributesWidget>()),
      m_binding(std::make_unique<AttributePanelBinding>(
          [this](AttributePanelBinding& binding) { connectElementSignals(binding); }))
{
    ui->setupUi(this);
    onLanguageChanged();
    ui->comboBox_image_type->setView(new QListView(ui->comboBox_image_type));
    ui->comboBox_related_image->setView(new QListView(ui->comboBox_related_image));
    connect(&Translator::instance(), &Translator::sglLanguageChanged, this, &ImageAttributesWidget::onLanguageChanged);
    connect(ui->btnFold, &QPushButton::clicked, ui->widget_content, &QWidget::setHidden);
}

ImageAttributesWidget::~ImageAttributesWidget()
{
    // The combo boxes are child widgets, deleted by the QWidget base after this class's own
    // members are gone. Dropping the connections first keeps a late signal from reaching a slot
    // that uses those members.
    m_binding->disconnectAll();
}

void ImageAttributesWidget::onLanguageChanged()
{
    ui->label_title->setText(translateKey("REPORT_ATTRIBUTES_IMAGE_PARAMS"));
    // The form's label width, widened to the whole text as far as the list beside it allows.
    fitTextColumn({{ui->label_image_type, translateKey("REPORT_ATTRIBUTES_IMAGE_TYPE")},
                   {ui->label_related_image, translateKey("REPORT_ATTRIBUTES_RELATED_IMAGE")}},
                  kReportPanelLabelWidth, kReportPanelLabelRoom);
    // Entries are renamed in place rather than cleared and added again, so the selection stays and
    // no index change reaches setImageType(), which would set the element's kind.
    for (int entry = 0; entry < ui->comboBox_image_type->count(); ++entry)
        ui->comboBox_image_type->setItemText(entry, translateKey(imageattributes::kEntryKeys[entry]));
    ui->comboBox_image_type->setToolTip(ui->comboBox_image_type->currentText());
}

void ImageAttributesWidget::connectElementSignals(AttributePanelBinding& binding)
{
    binding.add(ui->comboBox_related_image, &ReportIrImagesComboBox::sigElementSelected, this,
                &ImageAttributesWidget::setRelatedElementId);
    binding.add(ui->comboBox_image_type, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                &ImageAttributesWidget::setImageType);
}

void ImageAttributesWidget::setEditElement(ReportElementImageWidget* widget)
{
    m_binding->rebind([this, widget] {
        m_element = widget;
        fillFromElement();
    });
}

void ImageAttributesWidget::fillFromElement()
{
    if (!m_element) {
        // Index -1 selects no entry, so an unbound panel shows no kind.
        ui->comboBox_image_type->setCurrentIndex(-1);
        ui->comboBox_image_type->setToolTip(QString());
        ui->comboBox_related_image->clear();
        ui->widget_content->setEnabled(false);
        return;
    }
    refillPictures();
    const int type = m_element->elementType();
    // A kind other than infrared or visible-light shows as entry 2. The connections are down
    // during the fill, so this does not alter the element's own type.
    ui->comboBox_image_type->setCurrentIndex(type == ReportElementType::IrImage   ? 0
                                             : type == ReportElementType::VlImage ? 1
                                                                                  : 2);
    ui->widget_related_image->setVisible(type == ReportElementType::VlImage);
    ui->comboBox_image_type->setToolTip(ui->comboBox_image_type->currentText());
    ui->widget_content->setEnabled(true);
}

void ImageAttributesWidget::refillPictures()
{
    ReportPageWidget* page = m_element->getPageWidget();
    ui->comboBox_related_image->setCurrentReportPage(page ? page->getReportPage() : nullptr,
                                                     m_element->getRelatedKeyElementId());
}

// Runs with the connections live, unlike fillFromElement(): if refilling the picture box emits
// sigElementSelected, setRelatedElementId() passes the id on to the element.
void ImageAttributesWidget::setImageType(int index)
{
    if (!m_element)
        return;
    ui->comboBox_image_type->setToolTip(ui->comboBox_image_type->currentText());
    // m_element is a QPointer and is tested again further down, because it turns null if this call
    // leads to the element widget being deleted.
    m_element->setImageType(index == 0   ? ReportElementType::IrImage
                            : index == 1 ? ReportElementType::VlImage
                                         : ReportElementType::Image);
    ui->widget_related_image->setVisible(index == 1);
    // The element's own kind may have taken it into or out of the page's infrared pictures.
    if (m_element)
        refillPictures();
}

void ImageAttributesWidget::setRelatedElementId(QString element_id)
{
    if (m_element)
        m_element->setRelatedKeyElementId(element_id);
}

ReportElementImageWidget* ImageAttributesWidget::editElement() const
{
    return m_element;
}

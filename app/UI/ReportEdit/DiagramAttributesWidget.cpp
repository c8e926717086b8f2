#include "UI/ReportEdit/DiagramAttributesWidget.h"

#include "Common/TranslateKey.h"
#include "Common/Translator.h"
#include "ReportDocument/ReportElementImage.h"
#include "ReportDocument/ReportPage.h"
#include "UI/Common/DisplayHelpers.h"
#include "UI/ReportEdit/AttributePanelBinding.h"
#include "UI/ReportEdit/ReportElementImageWidget.h"
#include "UI/ReportEdit/ReportPageWidget.h"

#include "ui_DiagramAttributesWidget.h"

#include <QLabel>
#include <QLayout>
#include <QListView>
#include <QResizeEvent>
#include <QSignalBlocker>

#include <algorithm>

namespace diagramattributes {

// The form's label width; a list narrower than this no longer shows an object's name whole.
constexpr int kLabelWidth = 84;
constexpr int kListMinimumWidth = 90;
// Before the panel is laid out it counts as this wide.
constexpr int kNarrowestPanel = 200;

} // namespace diagramattributes

DiagramAttributesWidget::DiagramAttributesWidget(QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::DiagramAttributesWidget>()),
      m_binding(std::make_unique<AttributePanelBinding>(
          [this](AttributePanelBinding& binding) { connectElementSignals(binding); }))
{
    ui->setupUi(this);
    onLanguageChanged();
    ui->comboBox_related_image->setView(new QListView(ui->comboBox_related_image));
    ui->comboBox_analyze_object->setView(new QListView(ui->comboBox_analyze_object));
    connect(&Translator::instance(), &Translator::sglLanguageChanged, this,
            &DiagramAttributesWidget::onLanguageChanged);
    connect(ui->btnFold, &QPushButton::clicked, ui->widget_content, &QWidget::setHidden);
}

DiagramAttributesWidget::~DiagramAttributesWidget()
{
    m_binding->disconnectAll();
}

void DiagramAttributesWidget::onLanguageChanged()
{
    ui->label_title->setText(translateKey("REPORT_ATTRIBUTES_CHART_PARAMS"));
    // The fold button shows a picture only: it goes by the bar's title.
    ui->btnFold->setAccessibleName(ui->label_title->text());
    fitTexts();
}

void DiagramAttributesWidget::fitTexts()
{
    using namespace diagramattributes;
    // The labels take what their texts need of the row and share it, so the lists line up; the
    // lists, which show short object names, take the rest.
    const QMargins margins = ui->widget_content->layout()->contentsMargins();
    const int row = std::max(width(), kNarrowestPanel) - margins.left() - margins.right();
    const int room = row - kListMinimumWidth;
    const int picture =
        fitText(ui->label_related_image, translateKey("REPORT_ATTRIBUTES_RELATED_IMAGE"), kLabelWidth, room);
    const int object =
        fitText(ui->label_analyze_object, translateKey("REPORT_ATTRIBUTES_ANALYZE_OBJECT"), kLabelWidth, room);
    for (QLabel* label : {ui->label_related_image, ui->label_analyze_object}) {
        label->setMaximumWidth(std::max(label->maximumWidth(), std::max(picture, object)));
        label->setMinimumWidth(std::max(picture, object));
    }
    ui->comboBox_related_image->setMinimumWidth(kListMinimumWidth);
    ui->comboBox_analyze_object->setMinimumWidth(kListMinimumWidth);
}

void DiagramAttributesWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (event->size().width() != event->oldSize().width())
        fitTexts();
}

void DiagramAttributesWidget::connectElementSignals(AttributePanelBinding& binding)
{
    binding.add(ui->comboBox_related_image, &ReportIrImagesComboBox::sigElementSelected, this,
                &DiagramAttributesWidget::setRelatedElementId);
    binding.add(ui->comboBox_analyze_object, &ReportAnalyzeObjectComboBox::sigAnalyzeObjectSelected, this,
                &DiagramAttributesWidget::setRelatedObject);
}

void DiagramAttributesWidget::setEditElement(ReportElementImageWidget* widget)
{
    m_binding->rebind([this, widget] {
        m_element = widget;
        fillFromElement();
    });
}

void DiagramAttributesWidget::fillFromElement()
{
    if (!m_element) {
        ui->comboBox_related_image->clear();
        const QSignalBlocker blocker(ui->comboBox_analyze_object);
        ui->comboBox_analyze_object->clear();
        ui->widget_content->setEnabled(false);
        return;
    }
    ReportPageWidget* page = m_element->getPageWidget();
    ui->comboBox_related_image->setCurrentReportPage(page ? page->getReportPage() : nullptr,
                                                     m_element->getRelatedKeyElementId());
    fillObjects();
    ui->widget_content->setEnabled(true);
}

void DiagramAttributesWidget::fillObjects()
{
    {
        // Emptying the list is no choice of the user's: it must not wipe the element's object name.
        const QSignalBlocker blocker(ui->comboBox_analyze_object);
        ui->comboBox_analyze_object->clear();
    }
    ReportPageWidget* pageWidget = m_element->getPageWidget();
    ReportPage* page = pageWidget ? pageWidget->getReportPage() : nullptr;
    if (!page)
        return;
    auto* related = dynamic_cast<ReportElementImage*>(page->findElement(m_element->getRelatedKeyElementId()));
    if (!related)
        return;
    ui->comboBox_analyze_object->setCurrentIrImage(related->getImagePath(), m_element->elementType());
    ui->comboBox_analyze_object->setCurrentAnalyzeObject(m_element->getRelatedAnalyzeObject());
}

void DiagramAttributesWidget::setRelatedElementId(QString element_id)
{
    if (!m_element)
        return;
    m_element->setRelatedKeyElementId(element_id);
    // Connected by now: when the new picture's list puts another entry first for the element's
    // object name, the element follows it.
    if (m_element)
        fillObjects();
}

void DiagramAttributesWidget::setRelatedObject(QString object_id)
{
    if (m_element)
        m_element->setRelatedAnalyzeObject(object_id);
}

ReportElementImageWidget* DiagramAttributesWidget::editElement() const
{
    return m_element;
}

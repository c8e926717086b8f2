/*
 * Moves table settings between the panel's controls and one bound table element. setEditElement
 * swaps the element inside a rebind, and fillFromElement loads the controls from it; after that a
 * change in a control leads to a slot that writes it to the element. The element pointer becomes
 * null when the element is deleted, so the slots test it before use. A comparison table adds check
 * boxes for temperature kinds and for the related picture's objects, which loadObjectCompareConfig
 * refreshes when the type or the related picture changes.
 */
#include "UI/ReportEdit/TableAttributesWidget.h"

#include "Common/TranslateKey.h"
#include "Common/Translator.h"
#include "ReportDocument/ReportElementImage.h"
#include "ReportDocument/ReportPage.h"
#include "UI/Common/DisplayHelpers.h"
#include "UI/ReportEdit/AttributePanelBinding.h"
#include "UI/ReportEdit/AttributePanelSizes.h"
#include "UI/ReportEdit/MyObjectCheckBox.h"
#include "UI/ReportEdit/ReportAnalyzeObjectComboBox.h"
#include "UI/ReportEdit/ReportElementTableWidget.h"
#include "UI/ReportEdit/ReportPageWidget.h"

#include "ui_TableAttributesWidget.h"

#include <QListView>
#include <QSignalBlocker>

#include <utility>

namespace tableattributes {

// The element type each entry of the kind box writes.
constexpr int kTypeOfEntry[] = {ReportElementType::Table, ReportElementType::ImageArguments,
                                ReportElementType::ObjectData, ReportElementType::ObjectCompare};
// In the same order as kTypeOfEntry, since both are indexed by the box entry. onLanguageChanged
// reads one key for each entry of the box, so the box must not have more entries than this list.
constexpr const char* kEntryKeys[] = {"REPORT_ATTRIBUTES_TABLE_TYPE_NORMAL", "REPORT_ATTRIBUTES_TABLE_TYPE_PARAM",
                                      "REPORT_ATTRIBUTES_TABLE_TYPE_OBJECT", "REPORT_ATTRIBUTES_TABLE_TYPE_COMPARE"};

// The kind box entry of an element type; a notes table, like any type without entry, shows the
// ordinary one.
int entryOfType(int type)
{
    // The inverse of kTypeOfEntry for the listed types: ObjectCompare gives 3, and kTypeOfEntry[3]
    // is ObjectCompare again. A new kind needs a change here, in both arrays and in the range
    // check of setTableType.
    switch (type) {
    case ReportElementType::ImageArguments:
        return 1;
    case ReportElementType::ObjectData:
        return 2;
    case ReportElementType::ObjectCompare:
        return 3;
    default:
        return 0;
    }
}

} // namespace tableattributes

// The binding is handed the function that connects the controls which write to the element.
// Connections that do not depend on an element, for the language and the fold button, are made
// once in the body.
TableAttributesWidget::TableAttributesWidget(QWidget* parent)
    : FontAttributesPanel(parent), ui(std::make_unique<Ui::TableAttributesWidget>()),
      m_binding(std::make_unique<AttributePanelBinding>(
          [this](AttributePanelBinding& binding) { connectElementSignals(binding); }))
{
    ui->setupUi(this);
    onLanguageChanged();
    ui->comboBox_table_type->setView(new QListView(ui->comboBox_table_type));
    ui->comboBox_related_image->setView(new QListView(ui->comboBox_related_image));
    setFontControls({ui->comboBox_font, ui->comboBox_font_size, ui->btn_bold, ui->btn_italic, ui->btn_underline,
                     ui->btn_left, ui->btn_center, ui->btn_right});
    connect(&Translator::instance(), &Translator::sglLanguageChanged, this, &TableAttributesWidget::onLanguageChanged);
    // The fold button's checked state is passed straight to setHidden: checked hides the content,
    // unchecked shows it.
    connect(ui->btnFold, &QPushButton::clicked, ui->widget_content, &QWidget::setHidden);
    // A count typed digit by digit takes effect when it is entered: "16" must not pass through 1,
    // which would drop every row after the first on its way.
    ui->spinBox_table_rows->setKeyboardTracking(false);
    ui->spinBox_table_cols->setKeyboardTracking(false);
}

TableAttributesWidget::~TableAttributesWidget()
{
    // The child controls are destroyed later, by the QWidget base destructor, when the members of
    // this class are already gone. A signal sent by one of them at that point must no longer reach
    // a slot here.
    m_binding->disconnectAll();
}

ReportElementBaseWidget* TableAttributesWidget::fontElement() const
{
    return m_element;
}

void TableAttributesWidget::onLanguageChanged()
{
    // Set before the fold button's name below, which is read back from this label.
    ui->label_title->setText(translateKey("REPORT_ATTRIBUTES_TABLE_PARAMS"));
    // The fold button shows a picture only: it goes by the bar's title.
    ui->btnFold->setAccessibleName(ui->label_title->text());
    nameFontButtons();
    fitTextColumn({{ui->label_table_type, translateKey("REPORT_ATTRIBUTES_TABLE_TYPE")},
                   {ui->label_related_image, translateKey("REPORT_ATTRIBUTES_RELATED_IMAGE")}},
                  kReportPanelLabelWidth, kReportPanelLabelRoom);
    // Rows and columns share one line with their two spin boxes.
    for (const auto& [label, key] : {std::make_pair(ui->label_table_rows, "REPORT_ATTRIBUTES_TABLE_ROWS"),
                                     std::make_pair(ui->label_table_cols, "REPORT_ATTRIBUTES_TABLE_COLUMNS")})
        fitText(label, translateKey(key), kReportPanelCountLabelWidth, kReportPanelCountLabelRoom);
    ui->label_cell_attributes->setText(translateKey("REPORT_ATTRIBUTES_TABLE_CELL_ATTRIBUTES"));
    ui->label_compare_type->setText(translateKey("REPORT_ATTRIBUTES_TEMP_TYPE"));
    ui->label_compare_objects->setText(translateKey("REPORT_ATTRIBUTES_COMPARED_OBJECTS"));
    // Changes the texts but not the current index, so setTableType is not triggered. The tooltip
    // copies the current text and therefore has to follow the loop.
    for (int entry = 0; entry < ui->comboBox_table_type->count(); ++entry)
        ui->comboBox_table_type->setItemText(entry, translateKey(tableattributes::kEntryKeys[entry]));
    ui->comboBox_table_type->setToolTip(ui->comboBox_table_type->currentText());
    ui->spinBox_table_rows->setAccessibleName(translateKey("REPORT_ATTRIBUTES_TABLE_ROWS"));
    ui->spinBox_table_cols->setAccessibleName(translateKey("REPORT_ATTRIBUTES_TABLE_COLUMNS"));
}

void TableAttributesWidget::connectElementSignals(AttributePanelBinding& binding)
{
    addFontConnections(binding);
    binding.add(ui->comboBox_related_image, &ReportIrImagesComboBox::sigElementSelected, this,
                &TableAttributesWidget::setRelatedElementId);
    binding.add(ui->comboBox_table_type, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                &TableAttributesWidget::setTableType);
    binding.add(ui->spinBox_table_rows, QOverload<int>::of(&QSpinBox::valueChanged), this,
                &TableAttributesWidget::setTableRows);
    binding.add(ui->spinBox_table_cols, QOverload<int>::of(&QSpinBox::valueChanged), this,
                &TableAttributesWidget::setTableColumns);
    // All three boxes share one slot, which reads their states itself and ignores the state the
    // signal carries.
    for (QCheckBox* box : {ui->checkBox_compare_max_temp, ui->checkBox_compare_min_temp, ui->checkBox_compare_avg_temp})
        binding.add(box, &QCheckBox::stateChanged, this, &TableAttributesWidget::tempTypeCheckStateChanged);
}

void TableAttributesWidget::setEditElement(ReportElementTableWidget* widget)
{
    // The element is swapped and the controls are filled in the same step, so values loaded for
    // the new element cannot be taken for user input on either element.
    m_binding->rebind([this, widget] {
        m_element = widget;
        fillFromElement();
    });
}

void TableAttributesWidget::fillFromElement()
{
    if (!m_element) {
        // Index -1 leaves the kind box without a selection. Clearing a spin box empties its text,
        // while its value stays what it was.
        ui->comboBox_table_type->setCurrentIndex(-1);
        ui->comboBox_table_type->setToolTip(QString());
        ui->comboBox_related_image->clear();
        ui->spinBox_table_rows->clear();
        ui->spinBox_table_cols->clear();
        ui->widget_content->setEnabled(false);
        return;
    }
    showFontSetup(m_element->getFontSetup());
    const int type = m_element->elementType();
    // For a notes table this shows entry 0. With the connections dropped setTableType does not
    // run, so the element keeps its own type.
    ui->comboBox_table_type->setCurrentIndex(tableattributes::entryOfType(type));
    ui->widget_related_image->setVisible(type == ReportElementType::ImageArguments ||
                                         type == ReportElementType::ObjectData ||
                                         type == ReportElementType::ObjectCompare);
    showCompareBlocks(type == ReportElementType::ObjectCompare);
    // Needed here because setTableType, which otherwise loads the comparison set-up, does not run
    // while the panel is being filled. The tooltip below is set by hand for the same reason.
    if (type == ReportElementType::ObjectCompare)
        loadObjectCompareConfig();
    ui->comboBox_table_type->setToolTip(ui->comboBox_table_type->currentText());
    ReportPageWidget* page = m_element->getPageWidget();
    // An element without a page widget gives the box a null page.
    ui->comboBox_related_image->setCurrentReportPage(page ? page->getReportPage() : nullptr,
                                                     m_element->getRelatedKeyElementId());
    ui->spinBox_table_rows->setValue(m_element->getRowCount());
    ui->spinBox_table_cols->setValue(m_element->getColumnCount());
    ui->widget_content->setEnabled(true);
}

void TableAttributesWidget::showCompareBlocks(bool shown)
{
    ui->widget_compare_types->setVisible(shown);
    ui->widget_compare_objects->setVisible(shown);
}

void TableAttributesWidget::setTableType(int index)
{
    if (!m_element)
        return;
    ui->comboBox_table_type->setToolTip(ui->comboBox_table_type->currentText());
    // An index outside 1 to 3 falls back to the ordinary table: 3 gives ObjectCompare, while -1,
    // which a combo box reports when nothing is selected, gives Table.
    const int entry = index >= 1 && index <= 3 ? index : 0;
    m_element->setTableType(tableattributes::kTypeOfEntry[entry]);
    ui->widget_related_image->setVisible(entry != 0);
    showCompareBlocks(entry == 3);
    // Runs after the element has its new type and the blocks are switched, since it reads the
    // comparison settings from the element and may write defaults to it.
    if (entry == 3)
        loadObjectCompareConfig();
}

void TableAttributesWidget::setTableRows(int value)
{
    // The box covers rows and columns together, so neither count can be edited while the table is
    // being changed.
    ui->widget_table_size->setEnabled(false);
    if (m_element)
        m_element->setTableRows(value);
    ui->widget_table_size->setEnabled(true);
    // Disabling the row took the focus away from the box being typed in.
    ui->spinBox_table_rows->setFocus(Qt::OtherFocusReason);
}

void TableAttributesWidget::setTableColumns(int value)
{
    ui->widget_table_size->setEnabled(false);
    if (m_element)
        m_element->setTableColumns(value);
    ui->widget_table_size->setEnabled(true);
    // As for the rows, the focus lost by disabling the size controls goes back to the box that was
    // used.
    ui->spinBox_table_cols->setFocus(Qt::OtherFocusReason);
}

void TableAttributesWidget::setRelatedElementId(QString element_id)
{
    if (!m_element)
        return;
    m_element->setRelatedKeyElementId(element_id);
    // The pointer is tested again because it turns null if the element is deleted during the call
    // above. A different picture has different objects, so the object boxes of a comparison table
    // must be built anew.
    if (m_element && m_element->elementType() == ReportElementType::ObjectCompare)
        loadObjectCompareConfig();
}

void TableAttributesWidget::tempTypeCheckStateChanged()
{
    ui->widget_compare_types->setEnabled(false);
    ui->widget_compare_objects_2->setEnabled(false);
    // The three states go over together, in the order maximum, minimum, average. If the element
    // ends up with none of them, the next loadObjectCompareConfig turns all three on.
    if (m_element)
        m_element->setCompareTempTypes(ui->checkBox_compare_max_temp->isChecked(),
                                       ui->checkBox_compare_min_temp->isChecked(),
                                       ui->checkBox_compare_avg_temp->isChecked());
    ui->widget_compare_types->setEnabled(true);
    ui->widget_compare_objects_2->setEnabled(true);
}

// Both arguments are ignored: the whole choice is collected again from the boxes. They stand in
// position order, so ticks on the first and third box give the list 0, 2.
void TableAttributesWidget::objectCheckStateChanged(qlonglong, bool)
{
    ui->widget_compare_types->setEnabled(false);
    ui->widget_compare_objects_2->setEnabled(false);
    if (m_element) {
        QList<qint64> ticked;
        for (int index = 0; index < ui->layout_compare_objects_2->count(); ++index) {
            // A layout item that holds no widget, or another kind of widget, gives null here and
            // is skipped.
            auto* box = qobject_cast<MyObjectCheckBox*>(ui->layout_compare_objects_2->itemAt(index)->widget());
            if (box && box->isChecked())
                ticked.append(box->objectId());
        }
        m_element->setComparedObjects(ticked);
        // The table's refill puts the first two objects back into an emptied list: the boxes show
        // what the element keeps, never a choice it does not hold.
        const QList<qint64> kept = m_element ? m_element->getComparedObjects() : ticked;
        for (int index = 0; index < ui->layout_compare_objects_2->count(); ++index) {
            if (auto* box = qobject_cast<MyObjectCheckBox*>(ui->layout_compare_objects_2->itemAt(index)->widget())) {
                // Without the blocker, correcting a tick could send sigObjectChecked and enter
                // this slot again in the middle of the loop.
                const QSignalBlocker blocker(box);
                box->setChecked(kept.contains(box->objectId()));
            }
        }
    }
    ui->widget_compare_types->setEnabled(true);
    ui->widget_compare_objects_2->setEnabled(true);
}

// Works in two steps: the kind boxes are set from the element, then the object boxes are thrown
// away and built anew from the related picture. The old boxes go before any of the checks on that
// picture, so an early return leaves an empty list rather than the objects of a previous picture.
void TableAttributesWidget::loadObjectCompareConfig()
{
    {
        // Showing the kinds writes nothing back through the check boxes.
        const AttributePanelBinding::Pause pause(*m_binding);
        bool maximum = m_element && m_element->isCompareMaxTemp();
        bool minimum = m_element && m_element->isCompareMinTemp();
        bool average = m_element && m_element->isCompareAvgTemp();
        // No kind set counts as not yet configured. The default is stored in the element as well
        // as shown, so the two agree.
        if (m_element && !maximum && !minimum && !average) {
            m_element->setCompareTempTypes(true, true, true);
            maximum = minimum = average = true;
        }
        ui->checkBox_compare_max_temp->setChecked(maximum);
        ui->checkBox_compare_min_temp->setChecked(minimum);
        ui->checkBox_compare_avg_temp->setChecked(average);
    }

    // takeAt hands over the layout item, and deleting the item does not delete its widget, so both
    // are deleted. The boxes go at once, so this method must not be called from a signal of one of
    // them.
    while (QLayoutItem* item = ui->layout_compare_objects_2->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    if (!m_element)
        return;
    ReportPageWidget* pageWidget = m_element->getPageWidget();
    ReportPage* page = pageWidget ? pageWidget->getReportPage() : nullptr;
    auto* related =
        page ? dynamic_cast<ReportElementImage*>(page->findElement(m_element->getRelatedKeyElementId())) : nullptr;
    // The related element must be an infrared picture with an image path; otherwise there is
    // nothing to list.
    if (!related || related->getElementType() != ReportElementType::IrImage || related->getImagePath().isEmpty())
        return;
    QMap<qint64, Analyser_T> objects;
    if (!ReportAnalyzeObjectComboBox::readAnalysisObjects(related->getImagePath(), &objects))
        return;
    QList<qint64> compared = m_element->getComparedObjects();
    // With a single object nothing is preselected and its box stays unticked.
    if (compared.isEmpty() && objects.size() >= 2) {
        compared = {0, 1};
        m_element->setComparedObjects(compared);
    }
    // QMap iterates by ascending key, so objects with ids 4, 9 and 12 get positions 0, 1 and 2. A
    // stored choice of 0 and 2 then ticks those with ids 4 and 12.
    qlonglong position = 0;
    for (const Analyser_T& object : qAsConst(objects)) {
        auto* box = new MyObjectCheckBox(object.name, ui->widget_compare_objects_2);
        box->setObjectId(position);
        box->setFixedHeight(30);
        // Ticked before the signal is connected, so showing the stored choice does not write it
        // back.
        box->setChecked(compared.contains(position));
        connect(box, &MyObjectCheckBox::sigObjectChecked, this, &TableAttributesWidget::objectCheckStateChanged);
        ui->layout_compare_objects_2->addWidget(box);
        ++position;
    }
}

ReportElementTableWidget* TableAttributesWidget::editElement() const
{
    return m_element;
}

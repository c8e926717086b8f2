/*
 * Collects the choices for a data export and holds them in members for the getters; it writes no
 * export itself. setAnalyseObjects supplies the objects, and a change of function rebuilds the
 * check boxes and the format list from them. The check boxes and the select-all box both maintain
 * the map of checked objects, whose size decides the select-all state and, with the folder and
 * function, whether confirming is allowed. onConfirm applies that same test again before
 * accepting.
 */
#include "UI/ImageAnalyse/ExportAnalyseData.h"

#include "Common/TranslateKey.h"
#include "UI/Common/DisplayHelpers.h"
#include "UI/Common/FileDialogs.h"
#include "UI/Common/QFlowLayout.h"
#include "UI/ImageAnalyse/MyCheckBox.h"
#include "ui_ExportAnalyseData.h"

#include <algorithm>

namespace {

// An analyser type other than these three is still offered for the histogram, the object
// temperatures and the contrast, which do not ask for a particular one.
constexpr int kAnalyserPoint = 1;
constexpr int kAnalyserRectangle = 2;
constexpr int kAnalyserLine = 4;

// The order must match FUNCTIONTYPE, because onFunctionChanged casts the list index to that enum.
const char* const kFunctionKeys[] = {
    "IMAGE_ANALYSE_DATA_HISTOGRAM",  "VIDEO_ANALYSE_TEMPER_CURVE",     "VIDEO_ANALYSE_OBJECT_TEMPER",
    "VIDEO_ANALYSE_CONTRAST_TEMPER", "IMAGE_ANALYSE_RECT_TEMP_MATRIX", "IMAGE_ANALYSE_FULL_TEMP_MATRIX",
};

// The format items are the same in every language.
const QString kCsvItem = QStringLiteral(".CSV");
const QString kPngItem = QStringLiteral(".PNG");

bool isOfferedForFunction(FUNCTIONTYPE function, int analyserType)
{
    // Without a default label a compiler can warn about an enumerator that has no case; the return
    // after the switch takes values outside the enum.
    switch (function) {
    case FUNCTION_HISTOGRAM:
        return analyserType != kAnalyserPoint;
    case FUNCTION_LINE_PROFILE:
        return analyserType == kAnalyserLine;
    case FUNCTION_OBJECT_TEMPERATURES:
    case FUNCTION_CONTRAST:
        return true;
    case FUNCTION_RECTANGLE_MATRIX:
        return analyserType == kAnalyserRectangle;
    case FUNCTION_FULL_MATRIX:
        return false;
    }
    return false;
}

bool offersImageFormat(FUNCTIONTYPE function)
{
    return function == FUNCTION_HISTOGRAM || function == FUNCTION_LINE_PROFILE;
}

} // namespace

ExportAnalyseData::ExportAnalyseData(QWidget* parent) : QDialog(parent), ui(std::make_unique<Ui::ExportAnalyseData>())
{
    // Before the widgets: a change of flags re-parents the dialog and restyles all it holds.
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    ui->setupUi(this);

    // The lists are filled before the signals are connected: the first item added becomes current
    // and would otherwise run onFunctionChanged while m_objectLayout is still null.
    for (const char* key : kFunctionKeys)
        ui->boxEADFunction->addItem(translateKey(key));
    ui->boxEADType->addItem(kCsvItem);
    ui->boxEADType->addItem(kPngItem);

    ui->labelEADTitle->setText(translateKey("IMAGE_ANALYSE_EXPORT_DATA"));
    setAccessibleName(ui->labelEADTitle->text());
    ui->labelEADFunction->setText(translateKey("VIDEO_ANALYSE_DATA_FUNCTION"));
    ui->labelEADSelect->setText(translateKey("VIDEO_ANALYSE_DATA_OBJECT_SELECT"));
    ui->boxEADSelectAll->setText(translateKey("VIDEO_ANALYSE_SELECT_ALL_OBJECT"));
    ui->labelEADType->setText(translateKey("VIDEO_ANALYSE_EXPORT_TYPE"));
    ui->labelEADPos->setText(translateKey("VIDEO_ANALYSE_EXPORT_POS"));
    ui->btnEADPos->setText(translateKey("PUBLIC_MODULE_APP_SELECT"));
    ui->btnEADConfirm->setText(translateKey("PUBLIC_MODULE_APP_CONFIRM"));
    ui->btnEADCancel->setText(translateKey("PUBLIC_MODULE_APP_CANCEL"));
    ui->boxEADFunction->setToolTip(ui->boxEADFunction->currentText());
    nameCloseButton(ui->btnEADClose);
    ui->boxEADFunction->setAccessibleName(ui->labelEADFunction->text());
    ui->boxEADType->setAccessibleName(ui->labelEADType->text());
    ui->editEADPos->setAccessibleName(ui->labelEADPos->text());

    // The function row and the grid below it are separate layouts: one label width lines up their
    // fields. Measured in the style sheet's font.
    ensurePolished();
    // The widest hint counts for all three: 80, 95 and 60 give 95.
    const int labelWidth = std::max({ui->labelEADFunction->sizeHint().width(), ui->labelEADType->sizeHint().width(),
                                     ui->labelEADPos->sizeHint().width()});
    for (QLabel* label : {ui->labelEADFunction, ui->labelEADType, ui->labelEADPos})
        label->setMinimumWidth(labelWidth);

    // Function 5 hides the object rows; the fields below stay where they are.
    for (QWidget* objectRow : {static_cast<QWidget*>(ui->labelEADSelect), static_cast<QWidget*>(ui->boxEADSelectAll),
                               static_cast<QWidget*>(ui->eadScrollArea)}) {
        // sizePolicy() returns a copy, so the change takes effect only through setSizePolicy.
        QSizePolicy policy = objectRow->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        objectRow->setSizePolicy(policy);
    }

    // Adding and removing check boxes goes through this pointer, so it has to exist before the
    // slots connected below can run.
    m_objectLayout = new QFlowLayout(ui->eadObjectWidget, 0, 20, 10);
    ui->btnEADConfirm->setEnabled(false);

    connect(ui->eadTitleWidget, &CustomMoveable::sglPositionChanged, this, &ExportAnalyseData::onPositionChanged);
    connect(ui->boxEADFunction, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &ExportAnalyseData::onFunctionChanged);
    connect(ui->boxEADType, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &ExportAnalyseData::onExportTypeChanged);
    // clicked is emitted for user clicks but not for setCheckState, so the slots can update this
    // box without setting off onSelectAll.
    connect(ui->boxEADSelectAll, &QCheckBox::clicked, this, &ExportAnalyseData::onSelectAll);
    connect(ui->btnEADPos, &QPushButton::clicked, this, &ExportAnalyseData::onSelectExportPath);
    connect(ui->btnEADConfirm, &QPushButton::clicked, this, &ExportAnalyseData::onConfirm);
    connect(ui->btnEADCancel, &QPushButton::clicked, this, &ExportAnalyseData::onCancel);
    // Hiding a dialog ends its exec() with the result still at Rejected, so the close button
    // counts as a cancel for the caller.
    connect(ui->btnEADClose, &QPushButton::clicked, this, &QWidget::hide);
}

ExportAnalyseData::~ExportAnalyseData() = default;

void ExportAnalyseData::setAnalyseObjects(const QMap<qlonglong, Analyser_T>& objects)
{
    m_allObjects = objects;
    m_functionType = FUNCTION_HISTOGRAM;
    // The old boxes carry ids of the previous objects and go before the new ones are added.
    removeObjectCheckBoxes();
    for (auto it = objects.cbegin(); it != objects.cend(); ++it) {
        // The same filter as isOfferedForFunction applies to the histogram, the function set
        // above.
        if (it->analyserType != kAnalyserPoint)
            addObjectCheckBox(it.key(), it->name);
    }
}

// A frameless window has no system title bar to drag; the title widget reports an offset, which is
// added to the current position.
void ExportAnalyseData::onPositionChanged(QPoint delta)
{
    move(pos() + delta);
}

void ExportAnalyseData::onFunctionChanged()
{
    // Undoes the hiding at the end of this method, in case the previous function was the full
    // matrix.
    ui->labelEADSelect->show();
    ui->boxEADSelectAll->show();
    ui->eadScrollArea->show();
    // Removing the boxes does not empty this map, and getSelectedIds() would go on returning
    // objects chosen for the former function.
    m_checkedObjects.clear();
    removeObjectCheckBoxes();
    ui->boxEADSelectAll->setCheckState(Qt::Unchecked);
    ui->boxEADSelectAll->setTristate(false);

    const int index = ui->boxEADFunction->currentIndex();
    // Indexes 0 to 4 map straight to the enum. Index 5, and the -1 a combo box has with nothing
    // current, both become the full matrix, which offers no objects.
    m_functionType = (index >= FUNCTION_HISTOGRAM && index <= FUNCTION_RECTANGLE_MATRIX) ? FUNCTIONTYPE(index)
                                                                                         : FUNCTION_FULL_MATRIX;
    for (auto it = m_allObjects.cbegin(); it != m_allObjects.cend(); ++it) {
        if (isOfferedForFunction(m_functionType, it->analyserType))
            addObjectCheckBox(it.key(), it->name);
    }
    ui->boxEADType->clear();
    ui->boxEADType->addItem(kCsvItem);
    if (offersImageFormat(m_functionType))
        ui->boxEADType->addItem(kPngItem);

    // Clearing the list moves its index to -1, which onExportTypeChanged reads as an image, and
    // the first item added moves it back to 0. Assigning here leaves CSV whatever those signals
    // did.
    m_exportType = EXPORT_CSV;
    if (m_functionType == FUNCTION_FULL_MATRIX) {
        ui->labelEADSelect->hide();
        ui->boxEADSelectAll->hide();
        // Its frame would stay as an empty box.
        ui->eadScrollArea->hide();
    }
    updateConfirmButton();
    ui->boxEADFunction->setToolTip(ui->boxEADFunction->currentText());
}

void ExportAnalyseData::onExportTypeChanged()
{
    // Relies on CSV being the first item; any index but 0 means an image.
    m_exportType = ui->boxEADType->currentIndex() != 0 ? EXPORT_IMAGE : EXPORT_CSV;
}

void ExportAnalyseData::slotAnalyzeObjCheckedChange(qlonglong id, bool checked)
{
    // An id that is not among the current objects leaves the selection alone, but the select-all
    // box and the confirm button are still refreshed.
    if (m_allObjects.contains(id)) {
        if (checked)
            m_checkedObjects.insert(id, m_allObjects.value(id));
        else
            m_checkedObjects.remove(id);
    }
    const int checkedCount = m_checkedObjects.size();
    // With three boxes, three checked objects show the full state, one or two the partial one, and
    // none the empty one.
    if (checkedCount == m_checkBoxes.size()) {
        ui->boxEADSelectAll->setCheckState(Qt::Checked);
    } else if (checkedCount > 0) {
        // Setting the partial state turns the box into a three-state one by itself, which is why
        // two states are restored below once the partial state is left.
        ui->boxEADSelectAll->setCheckState(Qt::PartiallyChecked);
    } else {
        ui->boxEADSelectAll->setCheckState(Qt::Unchecked);
    }
    // Partial only shows the selection: a click on the box then selects all, the next none.
    if (ui->boxEADSelectAll->checkState() != Qt::PartiallyChecked)
        ui->boxEADSelectAll->setTristate(false);
    updateConfirmButton();
}

void ExportAnalyseData::onSelectAll(bool checked)
{
    if (m_checkBoxes.isEmpty())
        return;
    // A click on a partial box arrives with three states still enabled, so both the state and the
    // two-state mode are set again.
    ui->boxEADSelectAll->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    ui->boxEADSelectAll->setTristate(false);
    for (MyCheckBox* box : qAsConst(m_checkBoxes)) {
        // The map is updated here directly, so the selection does not depend on the box reporting
        // its change. If it does report, inserting or removing the same id twice gives the same
        // result.
        box->setChecked(checked);
        if (!checked)
            m_checkedObjects.remove(box->id());
        else if (m_allObjects.contains(box->id()))
            m_checkedObjects.insert(box->id(), m_allObjects.value(box->id()));
    }
    updateConfirmButton();
}

void ExportAnalyseData::onSelectExportPath()
{
    const QString folder = FileDialogs::getExistingDirectory(this, translateKey("PUBLIC_MODULE_APP_OPEN"), QString());
    if (!folder.isEmpty()) {
        m_exportPath = folder;
        ui->editEADPos->setText(folder);
        ui->editEADPos->setToolTip(folder);
    }
    updateConfirmButton();
}

void ExportAnalyseData::onConfirm()
{
    // The slot is public and can be called without the button, so the button's disabled state is
    // not relied on.
    if (isConfirmAllowed())
        accept();
}

void ExportAnalyseData::onCancel()
{
    reject();
}

void ExportAnalyseData::addObjectCheckBox(qlonglong id, const QString& name)
{
    auto* box = new MyCheckBox(id, name);
    box->setFixedWidth(MyCheckBox::kListWidth);
    connect(box, &MyCheckBox::sigAnalyzeObjCheckedChange, this, &ExportAnalyseData::slotAnalyzeObjCheckedChange);
    // This list and the layout gain a box together here and lose it together in
    // removeObjectCheckBoxes; onSelectAll and the count of boxes depend on that.
    m_checkBoxes.append(box);
    m_objectLayout->addWidget(box);
}

void ExportAnalyseData::removeObjectCheckBoxes()
{
    // takeAt gives up the item without deleting it or its widget, so both are deleted here, the
    // widget first because it is reached through the item. The deletion is immediate: calling this
    // from a check box's own signal would destroy the sender. The list is cleared afterwards, as
    // its pointers no longer point to live boxes.
    while (QLayoutItem* item = m_objectLayout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    m_checkBoxes.clear();
}

bool ExportAnalyseData::isConfirmAllowed() const
{
    if (m_exportPath.isEmpty())
        return false;
    if (m_functionType == FUNCTION_FULL_MATRIX)
        return true;
    // With one object checked the contrast stays blocked, while the other functions that take
    // objects can be confirmed.
    const int needed = m_functionType == FUNCTION_CONTRAST ? 2 : 1;
    return m_checkedObjects.size() >= needed;
}

void ExportAnalyseData::updateConfirmButton()
{
    ui->btnEADConfirm->setEnabled(isConfirmAllowed());
}

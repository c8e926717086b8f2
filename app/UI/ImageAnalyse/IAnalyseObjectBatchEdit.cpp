/*
 * Lets the user check several objects and fill in one common record for them. The constructor
 * builds the parameter rows, shows defaults and only then connects the signals; setAnalyseObjects
 * then makes one check box per object. Clicks on a box and on the select-all box both end in
 * m_checkedObjects, from which the select-all mark, the confirm button and getSelectedIds are
 * derived. The parameter values live in the record held by the rows, not in this class.
 */
#include "UI/ImageAnalyse/IAnalyseObjectBatchEdit.h"

#include "Common/TranslateKey.h"
#include "UI/Common/DisplayHelpers.h"
#include "UI/Common/QFlowLayout.h"
#include "UI/ImageAnalyse/MyCheckBox.h"
#include "ui_IAnalyseObjectBatchEdit.h"

namespace {

constexpr int kDefaultLabelPosition = 1;
constexpr int kDefaultEmissivityPercent = 98;

} // namespace

IAnalyseObjectBatchEdit::IAnalyseObjectBatchEdit(QWidget* parent)
    : AnalyserParameterDialog(parent), ui(std::make_unique<Ui::IAnalyseObjectBatchEdit>())
{
    // Before the widgets: a change of flags re-parents the dialog and restyles all it holds.
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    ui->setupUi(this);
    ui->aoeTitleWidget->setAttribute(Qt::WA_StyledBackground);
    m_objectLayout = new QFlowLayout(ui->eadObjectWidget, 0, 20, 10);

    createRows(AnalyserParameterWidgets::of(ui.get()));
    ui->labelAOETitle->setText(translateKey("IMAGE_ANALYSE_ANALYSE_BATCH"));
    setAccessibleName(ui->labelAOETitle->text());
    nameCloseButton(ui->btnAOEClose);
    ui->labelEADSelect->setText(translateKey("VIDEO_ANALYSE_DATA_OBJECT_SELECT"));
    ui->boxEADSelectAll->setText(translateKey("VIDEO_ANALYSE_SELECT_ALL_OBJECT"));
    rows().setTexts();
    showDefaults();

    // Last, so that showing the defaults ran no slot.
    connectParameterRows(this, ui.get());
    // clicked comes only from the user, so the setCheckState calls in updateSelectionState do not
    // run onSelectAll.
    connect(ui->boxEADSelectAll, &QCheckBox::clicked, this, &IAnalyseObjectBatchEdit::onSelectAll);
}

IAnalyseObjectBatchEdit::~IAnalyseObjectBatchEdit()
{
    // ui goes away with this class's members, while the child widgets live until the QWidget
    // destructor; a signal sent in between would reach slots that use ui.
    disconnectFormWidgets();
}

void IAnalyseObjectBatchEdit::showDefaults()
{
    ui->boxAOEPos->setCurrentIndex(kDefaultLabelPosition);
    ui->boxAOEPos->setToolTip(ui->boxAOEPos->currentText());
    ui->btnAOEDefine->setChecked(true);
    ui->boxAOEEmissivity->show();
    // The list starts at one percent, so 98 percent is index 97.
    ui->boxAOEEmissivity->setCurrentIndex(kDefaultEmissivityPercent - 1);
    ui->boxAOEEmissivityType->hide();
    rows().showDistance(0);
    ui->boxAOEHumidity->setCurrentIndex(0);
    for (QLineEdit* edit : {ui->editAOEReflex, ui->editAOEHTemper, ui->editAOELTemper})
        rows().showTemperature(edit, 0);
    ui->boxAOEAlarm->setCurrentIndex(0);
    ui->boxAOEAlarm->setToolTip(ui->boxAOEAlarm->currentText());
    ui->editAOEHTemper->setEnabled(false);
    ui->editAOELTemper->setEnabled(false);

    // A reference to the rows' own record, so the assignments below bring it into line with the
    // widgets set above.
    Analyser_T& common = rows().record();
    common = Analyser_T();
    common.labelPosition = kDefaultLabelPosition;
    common.emissivityPercent = kDefaultEmissivityPercent;
    ui->btnAOEConfirm->setEnabled(false);
}

void IAnalyseObjectBatchEdit::setPictureParameters(const Analyser_T& pictureParameters)
{
    // Copied field by field, so that the name and label position of pictureParameters stay out of
    // the common record.
    Analyser_T common;
    common.labelPosition = kDefaultLabelPosition;
    common.emissivityPercent = pictureParameters.emissivityPercent;
    common.emissivityType = pictureParameters.emissivityType;
    common.distanceDecimetres = pictureParameters.distanceDecimetres;
    common.humidityPercent = pictureParameters.humidityPercent;
    common.reflectedTenths = pictureParameters.reflectedTenths;
    rows().showRecord(common);
}

void IAnalyseObjectBatchEdit::setAnalyseObjects(const QMap<qlonglong, Analyser_T>& objects)
{
    m_objects = objects;
    for (MyCheckBox* box : qAsConst(m_boxes)) {
        m_objectLayout->removeWidget(box);
        // Deleted at once, not later, so this method must not be called from a slot that one of
        // these boxes is running.
        delete box;
    }
    m_boxes.clear();
    m_checkedObjects.clear();
    for (auto object = objects.cbegin(); object != objects.cend(); ++object) {
        auto* box = new MyCheckBox(object.key(), object.value().name, nullptr);
        box->setFixedWidth(MyCheckBox::kListWidth);
        connect(box, &MyCheckBox::sigAnalyzeObjCheckedChange, this,
                &IAnalyseObjectBatchEdit::slotAnalyzeObjCheckedChange);
        m_boxes.append(box);
        m_objectLayout->addWidget(box);
    }
    updateSelectionState();
}

QList<qlonglong> IAnalyseObjectBatchEdit::getSelectedIds() const
{
    return m_checkedObjects.keys();
}

Analyser_T IAnalyseObjectBatchEdit::getAnalyser() const
{
    return rows().record();
}

AnalyserFields IAnalyseObjectBatchEdit::getChangedFields() const
{
    return rows().changedFields();
}

void IAnalyseObjectBatchEdit::slotAnalyzeObjCheckedChange(qlonglong id, bool checked)
{
    // An id that is not among the current objects is ignored, so m_checkedObjects stays a subset
    // of m_objects.
    if (!m_objects.contains(id))
        return;
    if (checked)
        m_checkedObjects.insert(id, m_objects.value(id));
    else
        m_checkedObjects.remove(id);
    updateSelectionState();
}

void IAnalyseObjectBatchEdit::updateSelectionState()
{
    Qt::CheckState state = Qt::PartiallyChecked;
    // Tested first, because without any boxes both sizes are 0 and the mark would show as checked.
    // With three boxes, two checked ones give the partial mark and three the full one.
    if (m_checkedObjects.isEmpty())
        state = Qt::Unchecked;
    else if (m_checkedObjects.size() == m_boxes.size())
        state = Qt::Checked;
    ui->boxEADSelectAll->setCheckState(state);
    ui->btnAOEConfirm->setEnabled(!m_checkedObjects.isEmpty());
}

void IAnalyseObjectBatchEdit::onSelectAll(bool checked)
{
    if (m_boxes.isEmpty())
        return;
    // Once the partial mark has been shown, the box is tristate and a click on an empty mark makes
    // it partial; this turns it into a full mark.
    ui->boxEADSelectAll->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    for (MyCheckBox* box : qAsConst(m_boxes)) {
        box->setChecked(checked);
        // The map is updated here as well, so it is right whether or not setChecked reports back
        // through slotAnalyzeObjCheckedChange. Doing both does no harm, since the map is keyed by
        // id.
        if (!checked)
            m_checkedObjects.remove(box->id());
        else if (m_objects.contains(box->id()))
            m_checkedObjects.insert(box->id(), m_objects.value(box->id()));
    }
    ui->btnAOEConfirm->setEnabled(!m_checkedObjects.isEmpty());
}

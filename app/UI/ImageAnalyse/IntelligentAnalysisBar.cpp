/*
 * Runs the fault diagnosis panel of one picture, from the temperatures to the judged texts and the
 * title strip's colour. Temperatures come from the contour run, from ticked objects or from
 * typing, and end up in m_t0, m_t1 and m_t2, which analyseFault reads together with the two combo
 * boxes. The constructor fills the widgets before it connects their signals, so the filling steps
 * call the slots they need directly. Afterwards a changed edit or combo box leads back to
 * analyseFault, whose new verdict replaces the advice, including words the user typed. The picture
 * is looked up by path, not held as a pointer.
 */
#include "UI/ImageAnalyse/IntelligentAnalysisBar.h"

#include "Common/Measure/AutoContourTemperatures.h"
#include "Common/Modules/AlgorithmModules.h"
#include "Common/Modules/PluginModule.h"
#include "Common/PictureModel/ImageManagement.h"
#include "Common/PictureModel/InfraredImage.h"
#include "Common/TranslateKey.h"
#include "UI/Common/CustomLoadBox.h"
#include "UI/Common/CustomWarningBox.h"
#include "UI/Common/DisplayHelpers.h"
#include "UI/Common/ImageAnalyseWorkers.h"
#include "UI/ImageAnalyse/FaultJudgement.h"
#include "ui_IntelligentAnalysisBar.h"

#include <QCheckBox>
#include <QEventLoop>
#include <QHBoxLayout>
#include <QPainter>
#include <QPixmap>
#include <QRegularExpressionValidator>

namespace {

// A whole number from -40 to 2000 without leading zeros, optionally a point and up to two digits.
const char kTemperaturePattern[] =
    "^((-40|-[1-3][0-9]|-[0-9])|([0-9]|[1-9][0-9]|[1-9][0-9][0-9]|[1][0-9][0-9][0-9]|2000))(\\.[0-9]{0,2})?$";

// The pencil of the two edit buttons, drawn rather than shipped as a picture.
QIcon editIcon()
{
    // The points below are pixels of this 18 by 18 pixmap, so another size needs other points. The
    // transparent fill has to come before the painter draws, because a new QPixmap starts with
    // undefined content.
    QPixmap pixmap(18, 18);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(221, 221, 221), 1.4));
    painter.setBrush(Qt::NoBrush);
    // Five corners run from the blunt end at the top right to the tip at (3, 15). drawPolygon
    // joins the last to the first, and the line drawn after it marks off the blunt end.
    const QPointF body[] = {{12.5, 2.5}, {15.5, 5.5}, {6.5, 14.5}, {3.0, 15.0}, {3.5, 11.5}};
    painter.drawPolygon(body, 5);
    painter.drawLine(QPointF(10.5, 4.5), QPointF(13.5, 7.5));
    return QIcon(pixmap);
}

} // namespace

IntelligentAnalysisBar::IntelligentAnalysisBar(const QString& path, QWidget* parent)
    : QFrame(parent), ui(std::make_unique<Ui::IntelligentAnalysisBar>()), m_path(path)
{
    ui->setupUi(this);
    // The form's height at most: in a roomy dialog the space below the panels stays empty rather
    // than stretching the advice box.
    setMaximumHeight(height());
    // Filling comes before connecting: with the signals live, writing three temperatures and two
    // box indexes would judge half-filled inputs several times over.
    initAnalysisBar();
    initConnections();
}

IntelligentAnalysisBar::~IntelligentAnalysisBar() = default;

void IntelligentAnalysisBar::initAnalysisBar()
{
    initTexts();
    ui->AnalyserScrollArea->hide();
    // A file name may contain characters that read as markup; plain text shows them as they are.
    ui->TitleText->setTextFormat(Qt::PlainText);
    ui->TitleText->setText(fileNameOf(m_path));
    ui->DeviceTypeBox->setCurrentIndex(0);
    addObjectCheckBoxes();

    const IMAGE_FAULT_ANALYSIS_PARAM stored = ImageManagement::instance()->getImage(m_path)->getFaultAnalysisParam();
    // Index 0 is the blank entry, which onSaveButtonClicked refuses to store, so an index above 0
    // means that a result was saved for this picture. The saved temperatures are then shown and
    // the contour run is skipped.
    if (stored.deviceTypeIndex > 0) {
        restoreResult(stored);
    } else {
        ui->radio_Auto->setChecked(true);
        // The run sets just the members; the next call writes them into the edits and judges them.
        calculateAutoTemperatures();
        onGetAnalysisTempFinished();
    }

    // The edits stay locked until the pencil button unlocks them, while text set from code still
    // gets through.
    for (QLineEdit* edit : {ui->text_T0, ui->text_T1, ui->text_T2})
        edit->setReadOnly(true);
    ui->text_ReferenceProposal->setReadOnly(true);
    // One validator, owned by the panel, serves all three edits. It accepts "85.25" but rejects a
    // third decimal, as in "85.255", and a whole number above the limit, as in "2001".
    auto* validator =
        new QRegularExpressionValidator(QRegularExpression(QString::fromLatin1(kTemperaturePattern)), this);
    for (QLineEdit* edit : {ui->text_T0, ui->text_T1, ui->text_T2})
        edit->setValidator(validator);
}

void IntelligentAnalysisBar::initTexts()
{
    ui->lab_DeviceName->setText(translateKey("INTELLIGENT_ANALYSIS_SELECT"));
    ui->lab_DataAnalysis->setText(translateKey("INTELLIGENT_ANALYSIS_DATA_ANALYSIS"));
    ui->lab_FaultCateGory->setText(translateKey("INTELLIGENT_ANALYSIS_FAULT_TYPE"));
    ui->lab_DamegeMultiolier->setText(translateKey("INTELLIGENT_ANALYSIS_FAULT_LEVEL"));
    ui->lab_ReferenceProposal->setText(translateKey("INTELLIGENT_ANALYSIS_FAULT_RESULT"));
    ui->lab_Analyser->setText(translateKey("REPORT_ATTRIBUTES_ANALYZE_OBJECT"));
    ui->radio_Auto->setText(translateKey("LEDGER_AUTOTRACE"));
    ui->radio_Analyser->setText(translateKey("LEDGER_ANALYSIS_OBJECTS_TWO_LEAST"));

    // The row captions share the width of the longest, so what they name starts in one column.
    const QList<QLabel*> captions = {ui->lab_Analyser,      ui->lab_DeviceName,       ui->lab_DataAnalysis,
                                     ui->lab_FaultCateGory, ui->lab_DamegeMultiolier, ui->lab_ReferenceProposal};
    int captionWidth = 0;
    for (QLabel* caption : captions) {
        // The size hint depends on the font, and a style sheet's font counts only once the label
        // is polished. Without this the width could be measured with the wrong font before the
        // panel is first shown.
        caption->ensurePolished();
        captionWidth = qMax(captionWidth, caption->sizeHint().width());
    }
    for (QLabel* caption : captions)
        caption->setMinimumWidth(captionWidth);

    // The blank entry takes index 0, so the box index equals the device type number, which counts
    // from 1. Saving, restoring and judging all rely on this match.
    ui->DeviceTypeBox->addItem(QString());
    for (int deviceType = 1; deviceType <= faultjudgement::kDeviceTypeCount; ++deviceType)
        ui->DeviceTypeBox->addItem(translateKey(faultjudgement::deviceTypeKey(deviceType)));

    // Names for screen readers and tips for the controls that show no text of their own.
    ui->DeviceTypeBox->setAccessibleName(ui->lab_DeviceName->text());
    ui->DeviceBox->setAccessibleName(ui->lab_DeviceName->text());
    ui->text_T0->setAccessibleName(QStringLiteral("T0"));
    ui->text_T1->setAccessibleName(QStringLiteral("T1"));
    ui->text_T2->setAccessibleName(QStringLiteral("T2"));
    ui->text_ReferenceProposal->setAccessibleName(ui->lab_ReferenceProposal->text());
    const QIcon pencil = editIcon();
    ui->ModifyButton->setIcon(pencil);
    ui->ModifyButton->setToolTip(translateKey("INTELLIGENT_ANALYSIS_EDIT_TEMPERATURES"));
    ui->ModifyButton->setAccessibleName(ui->ModifyButton->toolTip());
    ui->text_ModifyButton->setIcon(pencil);
    ui->text_ModifyButton->setToolTip(translateKey("INTELLIGENT_ANALYSIS_EDIT_SUGGESTION"));
    ui->text_ModifyButton->setAccessibleName(ui->text_ModifyButton->toolTip());
}

// Builds one check box per analysis object. Boxes and objects are kept under the same keys, which
// is how onAnalyserBoxButtonClicked gets from a ticked box to its object's maximum. The map is
// filled here once, so the panel goes on with the objects as they were when it was built.
void IntelligentAnalysisBar::addObjectCheckBoxes()
{
    InfraredImage* picture = ImageManagement::instance()->getImage(m_path);
    m_objects = picture->getAnalysers();
    auto* strip = new QHBoxLayout(ui->AnalyserScrollAreaWidgetContents);
    strip->setContentsMargins(1, 1, 1, 1);
    strip->setSpacing(6);
    for (auto object = m_objects.cbegin(); object != m_objects.cend(); ++object) {
        auto* box = new QCheckBox(object.value().name, ui->AnalyserScrollAreaWidgetContents);
        box->setAccessibleName(object.value().name);
        m_objectBoxes.insert(object.key(), box);
        strip->addWidget(box);
        // clicked reports the user's clicks and not a setChecked call from code.
        connect(box, &QCheckBox::clicked, this, &IntelligentAnalysisBar::onAnalyserBoxButtonClicked);
    }
    strip->addStretch();
    // Scoped to the strip itself: the boxes keep their own frames, so an unticked box stays visible.
    ui->AnalyserScrollAreaWidgetContents->setStyleSheet(
        QStringLiteral("#AnalyserScrollAreaWidgetContents{background-color:transparent;border:none;}"));
}

// Puts a saved result back while no signal is connected yet, so each dependent step is called by
// hand. Which objects were ticked is not part of the result: the boxes start unticked, and the
// saved temperatures stand until the user ticks one.
void IntelligentAnalysisBar::restoreResult(const IMAGE_FAULT_ANALYSIS_PARAM& stored)
{
    if (stored.mode != 0) {
        ui->radio_Analyser->setChecked(true);
        ui->AnalyserScrollArea->show();
    } else {
        ui->radio_Auto->setChecked(true);
    }
    m_t0 = stored.t0;
    m_t1 = stored.t1;
    m_t2 = stored.t2;
    showTemperature(ui->text_T0, m_t0);
    showTemperature(ui->text_T1, m_t1);
    showTemperature(ui->text_T2, m_t2);
    ui->DeviceTypeBox->setCurrentIndex(stored.deviceTypeIndex);
    // Fills the part box for this type. It has to run before the part index is set, since an index
    // cannot be selected in an empty box.
    onDeviceTypeIndexChanged(stored.deviceTypeIndex);
    ui->DeviceBox->setCurrentIndex(stored.partIndex);
    analyseFault();
    // The fault type and level are judged afresh in today's language; the advice may hold the
    // user's own words.
    ui->text_ReferenceProposal->setPlainText(stored.adviceText);
}

// Copies the temperatures out of the picture first, hands the copy to a worker and waits for its
// result. Only members change here; callers follow up with onGetAnalysisTempFinished to show and
// judge them.
void IntelligentAnalysisBar::calculateAutoTemperatures()
{
    m_isContourModuleMissing = false;
    std::optional<TemperatureFrame> frame = copyTemperatureFrame(ImageManagement::instance()->getImage(m_path));
    if (!frame)
        return;
    FaultTemperatures temperatures;
    ImageAnalyseWorkers workers;
    QEventLoop loop;
    // Connected before the work starts, so the signal that ends the wait finds its receiver.
    connect(this, &IntelligentAnalysisBar::sigGetAnalysisTempFinished, &loop, &QEventLoop::quit);
    // The frame is moved into the task, which therefore works on its own data and not on the
    // picture. The result handler writes to a local variable by reference; that variable lives on
    // because this method stays in loop.exec() until the signal arrives.
    workers.run([copy = std::move(*frame)]() { return computeAutoContourTemperatures(copy); },
                [this, &temperatures](const FaultTemperatures& result) {
                    temperatures = result;
                    emit sigGetAnalysisTempFinished();
                });
    loop.exec();
    // No region because the contour library is missing, not because the picture has none.
    m_isContourModuleMissing = !temperatures.hasRegion && isPluginModuleMissing(kContouraModule);
    // Taken over even when no region was found, so the previous temperatures do not survive a
    // completed run.
    m_t0 = temperatures.t0;
    m_t1 = temperatures.t1;
    m_t2 = temperatures.t2;
}

void IntelligentAnalysisBar::initConnections()
{
    connect(ui->DeviceTypeBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &IntelligentAnalysisBar::onDeviceTypeIndexChanged);
    connect(ui->DeviceBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &IntelligentAnalysisBar::onDeviceIndexChanged);
    connect(ui->ModifyButton, &QPushButton::clicked, this, &IntelligentAnalysisBar::onModifyButtonClicked);
    connect(ui->text_ModifyButton, &QPushButton::clicked, this, &IntelligentAnalysisBar::onTextModifyButtonClicked);
    connect(ui->text_T0, &QLineEdit::textChanged, this, &IntelligentAnalysisBar::onTextLineT0Changed);
    connect(ui->text_T1, &QLineEdit::textChanged, this, &IntelligentAnalysisBar::onTextLineT1Changed);
    connect(ui->text_T2, &QLineEdit::textChanged, this, &IntelligentAnalysisBar::onTextLineT2Changed);
    // Like the check boxes, the radio buttons are connected by clicked, so setChecked in code
    // starts no contour run.
    connect(ui->radio_Analyser, &QRadioButton::clicked, this, &IntelligentAnalysisBar::onRadioAnalyserButtonClicked);
    connect(ui->radio_Auto, &QRadioButton::clicked, this, &IntelligentAnalysisBar::onRadioAutoButtonClicked);
}

// Stores the inputs along with the texts as they stand, so edited advice is kept. With the blank
// device type selected nothing is stored, and an earlier saved result remains.
void IntelligentAnalysisBar::onSaveButtonClicked()
{
    const int deviceType = ui->DeviceTypeBox->currentIndex();
    if (deviceType <= 0)
        return;
    IMAGE_FAULT_ANALYSIS_PARAM result;
    result.mode = ui->radio_Analyser->isChecked() ? 1 : 0;
    result.deviceTypeIndex = deviceType;
    result.partIndex = ui->DeviceBox->currentIndex();
    result.t0 = m_t0;
    result.t1 = m_t1;
    result.t2 = m_t2;
    result.faultText = ui->text_FaultCateGory->text();
    result.levelText = ui->text_DamegeMultiolier->text();
    result.adviceText = ui->text_ReferenceProposal->toPlainText();
    ImageManagement::instance()->getImage(m_path)->setFaultAnalysisParam(result);
}

// Rebuilds the part list for the new type and judges again. Once the signals are connected,
// clearing the box and adding its first entry can each change the current index and so run
// onDeviceIndexChanged in between; the call at the end judges the finished list.
void IntelligentAnalysisBar::onDeviceTypeIndexChanged(int index)
{
    ui->DeviceBox->clear();
    if (index < 1) {
        // Emptied here because analyseFault leaves the texts untouched when its outcome is NoRule.
        setResultTexts(QString(), QString(), QString());
    } else {
        for (const QString& part : faultjudgement::partKeys(index))
            ui->DeviceBox->addItem(translateKey(part));
    }
    ui->DeviceTypeBox->setToolTip(ui->DeviceTypeBox->currentText());
    analyseFault();
}

void IntelligentAnalysisBar::onDeviceIndexChanged(int index)
{
    Q_UNUSED(index)
    ui->DeviceBox->setToolTip(ui->DeviceBox->currentText());
    analyseFault();
}

// Unlocks all three temperatures at once, and nothing in this class locks them again.
void IntelligentAnalysisBar::onModifyButtonClicked()
{
    for (QLineEdit* edit : {ui->text_T0, ui->text_T1, ui->text_T2})
        edit->setReadOnly(false);
    ui->text_T1->setFocus();
}

void IntelligentAnalysisBar::onTextModifyButtonClicked()
{
    ui->text_ReferenceProposal->setReadOnly(false);
    ui->text_ReferenceProposal->setFocus();
}

void IntelligentAnalysisBar::onTextLineT0Changed(QString str)
{
    takeTemperatureText(str, ui->text_T0, m_t0);
}

void IntelligentAnalysisBar::onTextLineT1Changed(QString str)
{
    takeTemperatureText(str, ui->text_T1, m_t1);
}

void IntelligentAnalysisBar::onTextLineT2Changed(QString str)
{
    takeTemperatureText(str, ui->text_T2, m_t2);
}

// Runs at each change of the text, so a half-typed number is judged too: on the way to "-12" the
// lone "-" counts as 0, then -1 is judged, then -12.
void IntelligentAnalysisBar::takeTemperatureText(const QString& text, QLineEdit* edit, float& temperature)
{
    if (text.isEmpty()) {
        // Runs this again with "0".
        edit->setText(QStringLiteral("0"));
        return;
    }
    temperature = text.toFloat();
    analyseFault();
}

// Reads the value back from the edit, so the judgement uses the number on screen: the third
// decimal of 36.456 is dropped from both. The read-back is needed because an unchanged text sends
// no textChanged, and during construction nothing is connected to it.
void IntelligentAnalysisBar::showTemperature(QLineEdit* edit, float& temperature)
{
    edit->setText(faultjudgement::judgementTemperatureText(temperature));
    temperature = edit->text().toFloat();
}

// The shared last step after a contour run or a ticked object. With the signals connected, a
// changed edit already triggers a judgement; the final call covers the case where no text changed.
void IntelligentAnalysisBar::onGetAnalysisTempFinished()
{
    showTemperature(ui->text_T0, m_t0);
    showTemperature(ui->text_T1, m_t1);
    showTemperature(ui->text_T2, m_t2);
    analyseFault();
}

// Shows the boxes and leaves the temperatures alone; they change at the first click on a box.
void IntelligentAnalysisBar::onRadioAnalyserButtonClicked()
{
    ui->AnalyserScrollArea->show();
}

void IntelligentAnalysisBar::onRadioAutoButtonClicked()
{
    ui->AnalyserScrollArea->hide();
    auto* busyBox = new CustomLoadBox(this);
    // Started before the calculation, whose nested event loop lets the box repaint while the
    // worker is busy.
    busyBox->startLoading();
    calculateAutoTemperatures();
    busyBox->onCloseTimeOut();
    busyBox->deleteLater();
    onGetAnalysisTempFinished();
    if (m_isContourModuleMissing) {
        CustomWarningBox warning(this);
        warning.setTitle(QStringLiteral("PUBLIC_MODULE_MESSAGE_TIPS"));
        warning.setText(pluginModuleMissingText("IMAGE_CONTOUR_MODULE_MISSING", kContouraModule));
        warning.exec();
    }
}

// Takes T1 from the hottest and T2 from the coolest of the ticked objects' maxima. Maxima of 853,
// 600 and 412 tenths give T1 = 85.3 and T2 = 41.2; the middle one has no effect. A single ticked
// object gives T1 equal to T2, and with none ticked both keep their last values.
void IntelligentAnalysisBar::onAnalyserBoxButtonClicked()
{
    bool anyTicked = false;
    qint32 hottest = 0;
    qint32 coolest = 0;
    for (auto box = m_objectBoxes.cbegin(); box != m_objectBoxes.cend(); ++box) {
        if (!box.value()->isChecked())
            continue;
        const qint32 maximum = m_objects.value(box.key()).maxTenths;
        if (!anyTicked) {
            // The first ticked object sets both ends. Starting from 0 instead would make 0 the
            // hottest value among objects that are all below freezing.
            hottest = coolest = maximum;
            anyTicked = true;
        } else {
            hottest = qMax(hottest, maximum);
            coolest = qMin(coolest, maximum);
        }
    }
    if (anyTicked) {
        m_t1 = float(hottest) / 10.0f;
        m_t2 = float(coolest) / 10.0f;
    }
    // T0 is the ambient temperature from the picture's own parameters, also held in tenths, and is
    // refreshed even when no box is ticked.
    const IMAGE_PARAMETERS parameters = ImageManagement::instance()->getImage(m_path)->getImageParameters();
    m_t0 = float(parameters.measure.ambientTenths) / 10.0f;
    onGetAnalysisTempFinished();
}

void IntelligentAnalysisBar::setResultTexts(const QString& faultType, const QString& level, const QString& advice)
{
    ui->text_FaultCateGory->setText(faultType);
    ui->text_DamegeMultiolier->setText(level);
    ui->text_ReferenceProposal->setPlainText(advice);
}

// Judges from the members, not from the edits, so they must be up to date before the call. The
// part index is -1 while the part box is empty, as with the blank device type or in the middle of
// a rebuild, and judgeFault receives it like that.
void IntelligentAnalysisBar::analyseFault()
{
    using namespace faultjudgement;
    const int deviceType = ui->DeviceTypeBox->currentIndex();
    const FaultJudgement judgement = judgeFault(deviceType, ui->DeviceBox->currentIndex(), m_t0, m_t1, m_t2);
    m_temperatureDifference = judgement.temperatureDifference;
    m_relativeDifference = judgement.relativeDifference;

    ui->lab_T1_1->setText(judgementTemperatureText(m_t1));
    ui->lab_T1_2->setText(judgementTemperatureText(m_t1));
    ui->lab_T2_2->setText(judgementTemperatureText(m_t2));
    ui->lab_Result1->setText(relativeDifferenceText(m_relativeDifference));
    ui->lab_Result2->setText(temperatureDifferenceText(m_temperatureDifference));

    switch (judgement.outcome) {
    case Outcome::Normal:
    case Outcome::Fault:
        setResultTexts(translateKey(judgement.faultTypeKey), translateKey(judgement.levelKey),
                       translateKey(judgement.adviceKey));
        m_isFault = judgement.outcome == Outcome::Fault;
        break;
    case Outcome::NoVerdict:
        // No earlier verdict may stand for inputs the rules leave open.
        setResultTexts(QString(), QString(), QString());
        m_isFault = false;
        break;
    // Texts and fault flag stay as the previous judgement left them, and the strip below is
    // coloured from that kept flag and the current device type.
    case Outcome::NoRule:
        break;
    }
    ui->TitleFrame->setStyleSheet(titleStripStyle(m_isFault, deviceType));
}

/*
 * Runs the curve dialog on a fixed set of slots: one index ties together a store entry, a
 * check-box row, a read-out row, a colour and three chart series. Measurements go into the store,
 * and a queued flush copies the current windows of the shown slots to the chart. Check boxes and
 * radio buttons change the store first, and series visibility is then derived from it. Object id 0
 * marks a free slot, so the loops walk all slots and skip those. Hiding through the handlers here
 * also resets the dialog, which drops the samples.
 */
#include "UI/VideoAnalyse/VAnalyseObjectCurve.h"

#include "Common/GlobalAttribute.h"
#include "Common/TranslateKey.h"
#include "Common/Translator.h"
#include "Common/UnitFormat.h"
#include "Database/TableCommonSetting.h"
#include "UI/Common/CustomWarningBox.h"
#include "UI/Common/DisplayHelpers.h"
#include "UI/Common/FileDialogs.h"
#include "UI/Common/QFlowLayout.h"
#include "UI/Common/RoomWait.h"
#include "UI/VideoAnalyse/AnalyseShowItem.h"
#include "UI/VideoAnalyse/VideoCaptureRules.h"
#include "UI/VideoAnalyse/VideoCurveExport.h"
#include "ui_VAnalyseObjectCurve.h"

#include <QBuffer>
#include <QPixmap>
#include <QVBoxLayout>

namespace videocurve {

// The colour at an index is shared by the slot's check-box row, its three series and its read-out
// row, so the order matters. If kSlotCount grows without new entries here, the rest of the array
// is filled with zeros and those curves come out black.
constexpr std::array<QRgb, VideoCurveStore::kSlotCount> kSlotColours = {
    qRgb(255, 0, 0),     qRgb(255, 127, 0),  qRgb(255, 255, 0),   qRgb(0, 255, 0),     qRgb(0, 255, 255),
    qRgb(0, 0, 255),     qRgb(139, 0, 255),  qRgb(159, 230, 184), qRgb(255, 159, 127), qRgb(251, 114, 147),
    qRgb(231, 188, 243), qRgb(55, 162, 218), qRgb(157, 150, 245), qRgb(150, 191, 255), qRgb(255, 219, 92)};
// Both filters serve twice: joined as the choices of the save dialog, and compared with the filter
// it hands back. The text must be the same in both places or the suffix choice fails.
const QString kPngFilter = QStringLiteral("PNG Files(*.png)");
const QString kCsvFilter = QStringLiteral("CSV Files(*.csv)");

} // namespace videocurve

// The order matters in several places. The flow layout must exist before addCurveSlot adds rows to
// it, and the rows and series must exist before resetAnalyseCurve walks them. The stored
// temperature unit is applied after updateLanguage, and setTemperUnit then replaces the unit text
// set there.
VAnalyseObjectCurve::VAnalyseObjectCurve(QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::VAnalyseObjectCurve>())
{
    // Before the widgets: a change of flags re-parents the dialog and restyles all it holds.
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    ui->setupUi(this);
    updateLanguage();
    CustomChartWidget* chart = ui->customChartView;
    chart->setDataWatchMode(CustomChartWidget::DataWatchPressAndDrag);
    chart->setAxisXRange(CustomChartWidget::AxisXDateTime, 1, VideoCurveStore::kWindowLength);
    chart->setAxisXTickCount(VideoCurveStore::kWindowLength);
    // The same limits as the initial values of m_axisYMinimum and m_axisYMaximum, so the accessors
    // agree with the chart before the first frame arrives.
    chart->setAxisYRange(0.0f, 30.0f);
    chart->setAxisYTickCount(6);
    chart->setAxisXLabelsVisible(false);
    chart->setAxisXTitleVisible(true);
    new QFlowLayout(ui->analyseGroup, 0, 0, 10);
    // Level with the first row of objects.
    ui->layoutVOCObjects->setAlignment(ui->boxCheckAll, Qt::AlignTop);
    ui->layoutVOCObjects->setContentsMargins(12, 8, 12, 0);
    for (int i = 0; i < VideoCurveStore::kSlotCount; ++i)
        addCurveSlot(i);
    createReadout();
    m_warningBox = new CustomWarningBox(this);
    resetAnalyseCurve();
    setTemperUnit(TableCommonSetting::getSettingValue(QStringLiteral("temperature_unit")).toInt());
    m_precision = TableCommonSetting::getSettingValue(QStringLiteral("precision_level")).toInt();

    connect(ui->vocTitleWidget, &CustomMoveable::sglPositionChanged, this, &VAnalyseObjectCurve::onPositionChanged);
    connect(chart, &CustomChartWidget::sigPressUpdateDataWatch, this, &VAnalyseObjectCurve::onUpdateDataWatch);
    connect(chart, &CustomChartWidget::sigStopDataWatch, this, &VAnalyseObjectCurve::onStopDataWatch);
    connect(ui->btnVOCClose, &QPushButton::clicked, this, &VAnalyseObjectCurve::onHideAnalyseCurve);
    connect(ui->btnVOCConfirm, &QPushButton::clicked, this, &VAnalyseObjectCurve::onHideAnalyseCurve);
    // The signal is clicked, which Qt sends for user clicks but not for setChecked. Reset and
    // start can therefore set these buttons without running the handler; the same holds for the
    // check-all box below.
    for (QRadioButton* button : {ui->boxVOCHigh, ui->boxVOCLow, ui->boxVOCAvg})
        connect(button, &QRadioButton::clicked, this, &VAnalyseObjectCurve::onCurveTypeChanged);
    connect(ui->boxCheckAll, &QCheckBox::clicked, this, &VAnalyseObjectCurve::onBoxCheckAllChecked);
    connect(ui->btnExportVData, &QPushButton::clicked, this, &VAnalyseObjectCurve::onExportAnalyseData);
    connect(GlobalAttribute::instance(), &GlobalAttribute::sglUpdateTempUnit, this,
            &VAnalyseObjectCurve::onUpdateTemperUnit);
    connect(GlobalAttribute::instance(), &GlobalAttribute::sglUpdatePrecisionUnit, this,
            &VAnalyseObjectCurve::onUpdatePrecisionUnit);
    connect(&Translator::instance(), &Translator::sglLanguageChanged, this, &VAnalyseObjectCurve::updateLanguage);
}

// Defined here, where the generated Ui class is complete; the unique_ptr could not delete the
// forward-declared type from the header.
VAnalyseObjectCurve::~VAnalyseObjectCurve() = default;

// Builds what one slot needs on the chart and in the list of objects. Nothing is created later:
// taking or freeing a slot only shows, hides, fills or clears these parts.
void VAnalyseObjectCurve::addCurveSlot(int index)
{
    const QColor colour = QColor::fromRgb(videocurve::kSlotColours[size_t(index)]);
    auto* row = new AnalyseShowItem(true, ui->analyseGroup);
    row->setObjectName(QStringLiteral("curveItem%1").arg(index));
    row->setColor(colour);
    ui->analyseGroup->layout()->addWidget(row);
    connect(row, &AnalyseShowItem::sglCheckBoxClicked, this, &VAnalyseObjectCurve::onCurveItemChecked);
    m_rows[size_t(index)] = row;
    // Kind 0 is the maximum, 1 the minimum and 2 the average, the same numbers as checkedCurveType
    // returns. All three share the colour because at most one of them is visible.
    for (size_t kind = 0; kind < 3; ++kind)
        m_series[size_t(index)][kind] = ui->customChartView->addLineSeries(colour);
}

// Builds the read-out panel as a child of the chart, so the chart's mouse positions can be used
// directly to place it. It has one row per slot, in the same order and colours as the curves.
void VAnalyseObjectCurve::createReadout()
{
    m_readout = new QWidget(ui->customChartView);
    m_readout->setObjectName(QStringLiteral("VideoCurveValue"));
    m_readout->setAttribute(Qt::WA_StyledBackground);
    // The selector names the panel itself, so the half-transparent background does not spread to
    // the rows inside it.
    m_readout->setStyleSheet(QStringLiteral("QWidget#VideoCurveValue{background-color:rgba(0,0,0,0.5);}"));
    auto* layout = new QVBoxLayout(m_readout);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(6);
    // The rows sit at the panel's foot, next to the pressed point.
    layout->addStretch();
    for (int i = 0; i < VideoCurveStore::kSlotCount; ++i) {
        auto* row = new AnalyseShowItem(false, m_readout);
        row->setObjectName(QStringLiteral("readoutItem%1").arg(i));
        row->setColor(QColor::fromRgb(videocurve::kSlotColours[size_t(i)]));
        row->hide();
        layout->addWidget(row);
        m_readoutRows[size_t(i)] = row;
    }
    m_readout->hide();
}

void VAnalyseObjectCurve::resetAnalyseCurve()
{
    m_isActive = false;
    ui->boxVOCHigh->setChecked(true);
    ui->boxCheckAll->setChecked(false);
    ui->boxCheckAll->hide();
    for (int i = 0; i < VideoCurveStore::kSlotCount; ++i) {
        m_rows[size_t(i)]->setChecked(false);
        m_rows[size_t(i)]->hide();
        for (const int series : m_series[size_t(i)])
            ui->customChartView->clearSeries(series);
    }
    m_store.releaseAll();
    // A flush that is already queued cannot be taken back. With the flag cleared it arrives, finds
    // nothing pending and leaves the chart alone.
    m_isRedrawPending = false;
}

void VAnalyseObjectCurve::showAnalyseCurve(const QMap<qint64, QString>& objects)
{
    // The first updateTemperRange after this replaces the extremes instead of widening those of
    // the previous run.
    m_isRangeReset = true;
    m_isActive = true;
    // Must match the curve type 0 passed to takeObject below.
    ui->boxVOCHigh->setChecked(true);
    m_store.releaseAll();
    int slot = 0;
    for (auto object = objects.constBegin(); object != objects.constEnd() && slot < VideoCurveStore::kSlotCount;
         ++object) {
        // Id 0 means a free slot in the store, so such an entry cannot be taken. The slot number
        // advances only for taken objects: ids 0, 4 and 9 put 4 into slot 0 and 9 into slot 1.
        if (object.key() == 0)
            continue;
        takeObject(slot++, object.key(), object.value(), 0);
    }
    // Also hides the series of the slots left empty; takeObject only turns on the one series it
    // needs.
    updateCurveVisible();
    if (m_store.objectCount() > 0) {
        ui->boxCheckAll->setChecked(true);
        ui->boxCheckAll->show();
    }
}

// Fills a slot whose series are hidden or about to be put right by updateCurveVisible: only the
// series of curveType is switched on here, the other two are not switched off. The slot must be in
// range, and curveType must be 0 to 2, since it indexes m_series.
void VAnalyseObjectCurve::takeObject(int slot, qint64 id, const QString& name, int curveType)
{
    m_store.assign(slot, id, name, curveType);
    AnalyseShowItem* row = m_rows[size_t(slot)];
    row->setName(name);
    row->setChecked(true);
    row->show();
    for (const int series : m_series[size_t(slot)])
        ui->customChartView->clearSeries(series);
    ui->customChartView->setSeriesVisible(m_series[size_t(slot)][size_t(curveType)], true);
}

// Empties one slot and leaves the others where they are, so the remaining objects keep their
// colours. The gap may lie in the middle, and a later object can fill it.
void VAnalyseObjectCurve::freeSlot(int slot)
{
    m_store.release(slot);
    m_rows[size_t(slot)]->setChecked(false);
    m_rows[size_t(slot)]->hide();
    for (const int series : m_series[size_t(slot)]) {
        ui->customChartView->clearSeries(series);
        ui->customChartView->setSeriesVisible(series, false);
    }
}

void VAnalyseObjectCurve::addAnalyseMeasure(qlonglong id, float maxT, float minT, float avgT, const QDateTime& time)
{
    if (!m_isActive || m_store.objectCount() <= 0)
        return;
    m_store.addMeasure(id, maxT, minT, avgT, time);
    // The samples are stored at once and only the drawing waits, so several objects measured in
    // one turn share one pass over the series.
    scheduleRedraw();
}

// The flag lets one queued call stand for many measurements. The queued connection runs it when
// control returns to the event loop, after the current handler has finished.
void VAnalyseObjectCurve::scheduleRedraw()
{
    if (m_isRedrawPending)
        return;
    m_isRedrawPending = true;
    QMetaObject::invokeMethod(this, &VAnalyseObjectCurve::flushRedraw, Qt::QueuedConnection);
}

// Runs from the queue or by a direct call. After a direct call the queued one finds the flag
// cleared and does nothing, so the same data is not drawn twice.
void VAnalyseObjectCurve::flushRedraw()
{
    if (!m_isRedrawPending)
        return;
    m_isRedrawPending = false;
    updateCurveData();
}

// Fills only the visible kind of each shown slot. The other two series may hold old points or
// none, which is why a change of curve type has to call this after switching visibility.
void VAnalyseObjectCurve::updateCurveData()
{
    for (int i = 0; i < VideoCurveStore::kSlotCount; ++i) {
        const CurveSlot& slot = m_store.slot(i);
        if (slot.objectId == 0 || !slot.isShown)
            continue;
        const QList<QPointF> points = m_store.updateWindow(i, m_tempUnit, m_precision);
        if (!points.isEmpty())
            ui->customChartView->replaceSeriesData(m_series[size_t(i)][size_t(slot.curveType)], points);
    }
}

void VAnalyseObjectCurve::updateTemperRange(float minT, float maxT)
{
    if (!m_isActive || m_store.objectCount() <= 0)
        return;
    // The extremes are kept in degrees Celsius and only grow apart: after a frame of 20 to 30, one
    // of 18 to 28 gives 18 to 30.
    if (m_isRangeReset) {
        m_rangeMaximum = maxT;
        m_rangeMinimum = minT;
        m_isRangeReset = false;
    } else {
        m_rangeMaximum = qMax(m_rangeMaximum, maxT);
        m_rangeMinimum = qMin(m_rangeMinimum, minT);
    }
    // The margin is added after the conversion, so it is 2 degrees of the displayed unit: 20 to 30
    // Celsius gives an axis of 18 to 32, and the same extremes in Fahrenheit, 68 to 86, give 66 to
    // 88.
    m_axisYMinimum = convertTemperature(m_tempUnit, m_precision, m_rangeMinimum) - 2.0f;
    m_axisYMaximum = convertTemperature(m_tempUnit, m_precision, m_rangeMaximum) + 2.0f;
    ui->customChartView->setAxisYRange(m_axisYMinimum, m_axisYMaximum);
}

// Sets every series from the store, so it can be called after any change of objects, check marks
// or curve type. A series is visible only if its slot is taken, checked and of this kind.
void VAnalyseObjectCurve::updateCurveVisible()
{
    for (int i = 0; i < VideoCurveStore::kSlotCount; ++i) {
        const CurveSlot& slot = m_store.slot(i);
        for (size_t kind = 0; kind < 3; ++kind) {
            const bool isVisible = slot.objectId != 0 && slot.isShown && int(kind) == slot.curveType;
            ui->customChartView->setSeriesVisible(m_series[size_t(i)][kind], isVisible);
        }
    }
}

// Returns 0 for high, 1 for low and 2 for average. High is also the answer when no button is
// checked, so the result is a valid index into m_series.
int VAnalyseObjectCurve::checkedCurveType() const
{
    if (ui->boxVOCLow->isChecked())
        return 1;
    return ui->boxVOCAvg->isChecked() ? 2 : 0;
}

void VAnalyseObjectCurve::onCurveTypeChanged()
{
    const int curveType = checkedCurveType();
    // Free slots are set too, so all slots agree on the type. An object taken later gets it again
    // from checkedCurveType.
    for (int i = 0; i < VideoCurveStore::kSlotCount; ++i)
        m_store.setCurveType(i, curveType);
    updateCurveVisible();
    updateCurveData();
}

// Copies the rows' check marks into the store. All taken rows are read again, so the handler need
// not know which one was clicked.
void VAnalyseObjectCurve::onCurveItemChecked()
{
    int checked = 0;
    for (int i = 0; i < VideoCurveStore::kSlotCount; ++i) {
        if (m_store.slot(i).objectId == 0)
            continue;
        const bool isChecked = m_rows[size_t(i)]->isChecked();
        m_store.setShown(i, isChecked);
        checked += isChecked ? 1 : 0;
    }
    // Checked only if no taken row is unchecked: with three objects and two checked, 2 differs
    // from 3 and the box is cleared.
    ui->boxCheckAll->setChecked(checked == m_store.objectCount());
    updateCurveVisible();
}

// The opposite direction to onCurveItemChecked: the box decides, and both the row and the store
// entry follow. They must change together, because the rows decide the check-all state while the
// store decides what is drawn.
void VAnalyseObjectCurve::onBoxCheckAllChecked()
{
    const bool isChecked = ui->boxCheckAll->isChecked();
    for (int i = 0; i < VideoCurveStore::kSlotCount; ++i) {
        if (m_store.slot(i).objectId == 0)
            continue;
        m_rows[size_t(i)]->setChecked(isChecked);
        m_store.setShown(i, isChecked);
    }
    updateCurveVisible();
}

void VAnalyseObjectCurve::onGraphicsItemCreated(qlonglong id, int /*type*/, QString name)
{
    const int count = m_store.objectCount();
    // A new object is taken only while the dialog is visible and already has at least one object.
    // A full store, id 0 or an id that already has a slot is ignored. The upper limit on the count
    // also guarantees a free slot for takeObject.
    if (isHidden() || !m_isActive || count < 1 || count >= VideoCurveStore::kSlotCount || id == 0 ||
        m_store.slotOf(id) >= 0)
        return;
    // Looks at the objects already there. The new row starts checked, so it cannot change the
    // answer: if one earlier object is unchecked, the check-all box stays clear.
    bool isAllChecked = true;
    for (int i = 0; i < VideoCurveStore::kSlotCount; ++i) {
        if (m_store.slot(i).objectId != 0 && !m_rows[size_t(i)]->isChecked())
            isAllChecked = false;
    }
    takeObject(m_store.firstFreeSlot(), id, name, checkedCurveType());
    ui->boxCheckAll->setChecked(isAllChecked);
}

void VAnalyseObjectCurve::onGraphicsItemRemoved(qlonglong id)
{
    if (isHidden() || !m_isActive || m_store.objectCount() <= 0)
        return;
    const int slot = m_store.slotOf(id);
    // An id without a slot, such as an object beyond the first fifteen, frees nothing.
    if (slot >= 0)
        freeSlot(slot);
    // The dialog closes itself with its last object. It must return here, as the reset has already
    // cleared and hidden the check-all box.
    if (m_store.objectCount() <= 0) {
        hide();
        resetAnalyseCurve();
        return;
    }
    bool isAllChecked = true;
    for (int i = 0; i < VideoCurveStore::kSlotCount; ++i) {
        if (m_store.slot(i).objectId != 0 && !m_rows[size_t(i)]->isChecked())
            isAllChecked = false;
    }
    ui->boxCheckAll->setChecked(isAllChecked);
}

void VAnalyseObjectCurve::onGraphicsItemCleared()
{
    if (isHidden() || !m_isActive || m_store.objectCount() <= 0)
        return;
    hide();
    resetAnalyseCurve();
}

// The frameless window has no title bar of its own; the title widget reports how far it was
// dragged and the dialog moves by that much.
void VAnalyseObjectCurve::onPositionChanged(QPoint delta)
{
    move(pos() + delta);
}

// Close and confirm both end here, so confirming also drops the samples. Starting again begins
// with empty curves.
void VAnalyseObjectCurve::onHideAnalyseCurve()
{
    hide();
    resetAnalyseCurve();
}

// Rebuilds the read-out for one press or drag position. Every row is hidden first, then those of
// taken and checked slots are shown again, so a curve unchecked since the last call does not
// linger.
void VAnalyseObjectCurve::onUpdateDataWatch(int index, QPoint mPos)
{
    bool isAnyShown = false;
    for (int i = 0; i < VideoCurveStore::kSlotCount; ++i) {
        AnalyseShowItem* row = m_readoutRows[size_t(i)];
        row->hide();
        const CurveSlot& slot = m_store.slot(i);
        if (slot.objectId == 0 || !slot.isShown)
            continue;
        const QList<CurveSample>& window = m_store.shownWindow(i);
        // Windows can differ in length, as objects may be added at different times, and QList::at
        // needs a valid index.
        if (index >= 0 && index < window.size())
            updateWatchRow(i, window.at(index));
        row->show();
        isAnyShown = true;
    }
    // As high as the rows it shows and never past the chart's edges: the dialog's chart is lower
    // than a panel sized for all fifteen rows, whose top would be cut off.
    const int chartHeight = ui->customChartView->height();
    // Drops the cached size hint, since rows were just shown and hidden. Hidden rows take no space
    // in a Qt layout, so the new hint covers the visible ones.
    m_readout->layout()->invalidate();
    const int height = qMin(m_readout->layout()->sizeHint().height(), chartHeight);
    m_readout->setFixedHeight(height);
    m_readout->adjustSize();
    const int width = m_readout->width();
    int left = mPos.x();
    // Flips the panel to the left of the pointer where it would cross the right edge: at x 500
    // with a panel 200 wide on a chart 600 wide, 700 is too far and the panel starts at 300.
    if (mPos.x() + width > ui->customChartView->width())
        left = mPos.x() - width;
    // The panel's foot is level with the pointer as long as it fits. With a chart 300 high and a
    // panel of 120, a press at y 250 puts the top at 130, and one at y 80 would give -40 and is
    // held at 0. The height was capped at the chart's, so the upper bound cannot fall below 0.
    m_readout->move(left, qBound(0, mPos.y() - height, chartHeight - height));
    m_readout->setVisible(isAnyShown);
    if (isAnyShown)
        m_readout->raise();
}

void VAnalyseObjectCurve::updateWatchRow(int slot, const CurveSample& sample)
{
    m_readoutRows[size_t(slot)]->setName(sample.time.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")) +
                                         QStringLiteral("  ") + m_store.slot(slot).name + QStringLiteral(": ") +
                                         formatTemperatureWithUnit(m_tempUnit, m_precision, sample.value));
}

void VAnalyseObjectCurve::onStopDataWatch()
{
    m_readout->hide();
}

// Sets the unit for the read-out, the CSV and the chart together. The unit text is cached for the
// CSV header, so it has to change along with the number.
void VAnalyseObjectCurve::setTemperUnit(int unit)
{
    m_tempUnit = unit;
    m_unitText = temperatureUnitText(unit);
    ui->customChartView->setTempUnit(unit);
}

void VAnalyseObjectCurve::onUpdateTemperUnit(int index)
{
    setTemperUnit(index);
}

void VAnalyseObjectCurve::onUpdatePrecisionUnit(int index)
{
    m_precision = index;
    ui->customChartView->setPrecisionUnit(index);
}

void VAnalyseObjectCurve::updateLanguage()
{
    ui->labelVOCTitle->setText(translateKey("VIDEO_ANALYSE_OBJECT_CURVE"));
    setAccessibleName(ui->labelVOCTitle->text());
    ui->boxCheckAll->setText(translateKey("PUBLIC_MODULE_SELECTED_ALL"));
    ui->boxVOCHigh->setText(translateKey("IMAGE_ANALYSE_SHOW_HIGH"));
    ui->boxVOCLow->setText(translateKey("IMAGE_ANALYSE_SHOW_LOW"));
    ui->boxVOCAvg->setText(translateKey("IMAGE_ANALYSE_SHOW_AVERAGE"));
    // Applies the style sheet now, so that the font and minimum width are settled before the
    // caption is fitted.
    ui->btnExportVData->ensurePolished();
    // Before the first layout the current width may not be meaningful, hence the larger of it and
    // the minimum. The caption gets 8 pixels less than that, for example 92 of 100.
    setElidedText(ui->btnExportVData, translateKey("IMAGE_ANALYSE_EXPORT_DATA"),
                  qMax(ui->btnExportVData->width(), ui->btnExportVData->minimumWidth()) - 8);
    ui->btnExportVData->setAccessibleName(ui->btnExportVData->toolTip());
    ui->btnVOCConfirm->setText(translateKey("PUBLIC_MODULE_APP_CONFIRM"));
    nameCloseButton(ui->btnVOCClose);
    // Refreshed with the captions, so a later export takes its header's unit from the same call.
    m_unitText = temperatureUnitText(m_tempUnit);
}

// Builds the whole CSV in memory, with one column entry per taken and checked object, in slot
// order. Unchecked objects are left out.
QByteArray VAnalyseObjectCurve::exportCsv() const
{
    QList<videocurveexport::CurveColumn> columns;
    for (int i = 0; i < VideoCurveStore::kSlotCount; ++i) {
        const CurveSlot& slot = m_store.slot(i);
        if (slot.objectId != 0 && slot.isShown)
            columns.append({slot.name, slot.curveType, m_store.shownSamples(i)});
    }
    return videocurveexport::header(columns, m_unitText) + videocurveexport::rows(columns, m_tempUnit, m_precision);
}

// Cuts the header line off the full CSV, or returns an empty string when the text does not begin
// with a header. Together with getExportRows it gives back the whole export: what one leaves out,
// the other returns.
QString VAnalyseObjectCurve::getExportHeader() const
{
    const QByteArray csv = exportCsv();
    const int lineEnd = csv.indexOf('\n');
    return csv.startsWith("Number,Time") ? QString::fromUtf8(csv.left(lineEnd + 1)) : QString();
}

QString VAnalyseObjectCurve::getExportRows() const
{
    const QByteArray csv = exportCsv();
    return QString::fromUtf8(csv.startsWith("Number,Time") ? csv.mid(csv.indexOf('\n') + 1) : csv);
}

// Asks for a file, makes the bytes, then writes them. The format is settled before anything is
// made, and an empty result stops the export before the write, so no existing file is replaced by
// an empty one.
void VAnalyseObjectCurve::onExportAnalyseData()
{
    const QString folder = m_lastExportFolder.isEmpty() ? defaultPicturesFolder() : m_lastExportFolder;
    // Read once, so that the date and time parts of the name belong together even around midnight.
    const QDateTime now = QDateTime::currentDateTime();
    const QString proposed = folder + QStringLiteral("/IRI_") + now.toString(QStringLiteral("yyyyMMdd")) +
                             QLatin1Char('_') + now.toString(QStringLiteral("hhmmss"));
    QString filter = videocurve::kPngFilter;
    QString path =
        FileDialogs::getSaveFileName(this, translateKey("PUBLIC_MODULE_APP_SAVE"), proposed,
                                     videocurve::kPngFilter + QStringLiteral(";;") + videocurve::kCsvFilter, &filter);
    // Cancelled: the remembered folder stays as it was.
    if (path.isEmpty())
        return;
    // From the text alone: the window asks the chosen folder nothing.
    m_lastExportFolder = folderOf(path);
    // The proposed name has no suffix, so the chosen filter supplies one: "curve" under the CSV
    // filter becomes "curve.csv". A suffix the user typed is kept.
    if (videocapture::suffixOf(path).isEmpty())
        path = withFileSuffix(path, filter == videocurve::kCsvFilter ? QStringLiteral(".csv") : QStringLiteral(".png"));
    // The suffix decides the format, not the filter: "curve.CSV" typed under the PNG filter is
    // still written as CSV.
    const bool isCsv = videocapture::suffixOf(path).compare(QLatin1String("csv"), Qt::CaseInsensitive) == 0;
    // Made here, in memory (the samples shown, a grab of the chart): only the write may wait on a
    // share that stopped answering, and it waits in the room with the busy box and its Cancel.
    const QByteArray bytes = exportBytes(isCsv);
    if (bytes.isEmpty()) {
        warnExportFailed(path);
        return;
    }
    const RoomWrite write = writeInRoom(this, path, bytes);
    if (write.isGivenUp() || write.isUnsettled())
        return; // the old file as it was, or the user told already
    if (write.isStalled())
        tellDidNotAnswer(this, QStringLiteral("PUBLIC_FILE_WRITE_STALLED"));
    else if (!write.isWritten())
        warnExportFailed(path);
}

// An empty array means failure to the caller. The grab renders a widget, so this has to run on the
// GUI thread and cannot move into the write that follows.
QByteArray VAnalyseObjectCurve::exportBytes(bool isCsv)
{
    if (isCsv)
        return exportCsv();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!ui->widgetRender->grab().save(&buffer, "PNG"))
        return QByteArray();
    return bytes;
}

void VAnalyseObjectCurve::warnExportFailed(const QString& path)
{
    warn(translateKey("IMAGE_ANALYSE_EXPORT_FAIL") + QLatin1Char('\n') + path);
}

void VAnalyseObjectCurve::warn(const QString& text)
{
    m_warningBox->setTitle(QStringLiteral("PUBLIC_MODULE_MESSAGE_TIPS"));
    m_warningBox->setText(text);
    // exec runs its own event loop, so another warning can arrive while the box is open. It then
    // only replaces the text instead of opening the box a second time.
    if (m_warningBox->isHidden())
        m_warningBox->exec();
}

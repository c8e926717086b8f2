/*
 * Shows the measurements of a picture's objects in three foldable panes: a histogram, a
 * temperature profile and a table with one row per object. Results are pushed in from outside
 * through the set methods, which keep the points and extremes in members and then fill the labels
 * and draw the chart. The temperature unit and precision are read from the stored settings at
 * construction and afterwards follow the signals of GlobalAttribute; each text is formatted with
 * the values in force at that moment. setTempRange() has to come before setTableItem(), which
 * checks the table's temperatures against that range.
 */
#include "UI/ImageAnalyse/ImageChart.h"

#include "ui_ImageChart.h"

#include "Common/ConfigInfo.h"
#include "Common/GlobalAttribute.h"
#include "Common/Measure/ChartSeriesHelpers.h"
#include "Common/TemperatureText.h"
#include "Common/TranslateKey.h"
#include "Common/Translator.h"
#include "Common/UnitFormat.h"
#include "Database/TableCommonSetting.h"
#include "UI/Common/DisplayHelpers.h"

#include <QHeaderView>
#include <QLabel>

namespace imagechart {

constexpr int kPaneHeight = 300;
constexpr int kObjectPaneHeight = 310;
// Frame height of a folded pane, whose body is hidden so that only the strip with its button
// remains.
constexpr int kCollapsedHeight = 25;
// Must equal the number of texts setTableItem() builds per row (number, name and three
// temperatures) and the number of header labels in updateWidgetsText().
constexpr int kColumnCount = 5;

} // namespace imagechart

// setupUi() has to run first, because the panes copy widget pointers out of ui. The settings are
// loaded before the signals that change them are connected, and the three frames start hidden
// until a show method is called with true.
ImageChart::ImageChart(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::ImageChart>())
{
    ui->setupUi(this);
    // The values are the outer frame, the body that folding hides, the fold button, the unfolded
    // height and the collapsed flag.
    m_histogramPane = {ui->histogramFrame, ui->hisFrame, ui->btnHistogramHide, imagechart::kPaneHeight, false};
    m_diagramPane = {ui->diagramFrame, ui->diaFrame, ui->btnDiagramHide, imagechart::kPaneHeight, false};
    m_objectDataPane = {ui->objectDataFrame, ui->objFrame, ui->btnObjectDataHide, imagechart::kObjectPaneHeight, false};
    init();
    initConnections();
    ui->histogramFrame->hide();
    ui->diagramFrame->hide();
    ui->objectDataFrame->hide();
}

ImageChart::~ImageChart() = default;

// toInt() yields 0 for a setting that holds no number, so each of the three settings then falls
// back to 0; for the cursor setting that means shown.
void ImageChart::init()
{
    updateWidgetsText();
    initTable();
    initDiagram();
    applyTempUnit(TableCommonSetting::getSettingValue(QStringLiteral("temperature_unit")).toInt());
    m_precision = TableCommonSetting::getSettingValue(QStringLiteral("precision_level")).toInt();
    ui->graphicsViewDiagram->setPrecisionUnit(m_precision);
    onUpdateAnalyzeObjCurousShow(TableCommonSetting::getSettingValue(QStringLiteral("analyzeobj_curous_show")).toInt());
    // Without tracking, cellEntered arrives only while a mouse button is held down, and
    // onCellEntered() could not set tooltips on plain hovering.
    ui->objectDataTableWidget->setMouseTracking(true);
    // Names from picture files are data, never markup.
    ui->labelHObject->setTextFormat(Qt::PlainText);
    ui->labelDObject->setTextFormat(Qt::PlainText);
}

// The number column gets 38 pixels, and name, maximum and minimum 60 each; the average, as the
// last section, stretches over whatever width remains.
void ImageChart::initTable()
{
    QTableWidget* table = ui->objectDataTableWidget;
    QHeaderView* header = table->horizontalHeader();
    header->resizeSection(0, 38);
    for (int column = 1; column <= 3; ++column)
        header->resizeSection(column, 60);
    header->setStretchLastSection(true);
    header->setDefaultAlignment(Qt::AlignCenter);
    header->setFixedHeight(29);
    header->setHighlightSections(false);
    table->verticalHeader()->hide();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::NoSelection);
    table->setAutoScroll(false);
    table->setFrameShape(QFrame::NoFrame);
    table->setFocusPolicy(Qt::NoFocus);
}

void ImageChart::initDiagram()
{
    CustomChartWidget* chart = ui->graphicsViewDiagram;
    chart->setBackgroundColor(QColor(83, 83, 83));
    // The profile's one series is created here and its index kept; diagramGenerate() puts each new
    // profile into this same series.
    m_profileSeriesIndex = chart->addLineSeries(QColor(255, 0, 0));
    chart->setSeriesPointsVisible(m_profileSeriesIndex, false);
}

// The application-wide senders know this panel as the receiver, so Qt drops these connections when
// it is destroyed.
void ImageChart::initConnections()
{
    connect(&Translator::instance(), &Translator::sglLanguageChanged, this, &ImageChart::updateWidgetsText);
    connect(ui->btnDiagramHide, &QPushButton::clicked, this, &ImageChart::onHideDiagram);
    connect(ui->btnHistogramHide, &QPushButton::clicked, this, &ImageChart::onHideHistogram);
    connect(ui->btnObjectDataHide, &QPushButton::clicked, this, &ImageChart::onHideObjectData);
    connect(GlobalAttribute::instance(), &GlobalAttribute::sglUpdateTempUnit, this, &ImageChart::onUpdateTemperUnit);
    connect(GlobalAttribute::instance(), &GlobalAttribute::sglUpdatePrecisionUnit, this,
            &ImageChart::onUpdatePrecisionUnit);
    connect(ui->objectDataTableWidget, &QTableWidget::cellEntered, this, &ImageChart::onCellEntered);
    // Signal to signal: the chart's notice is passed on unchanged to whoever listens to this
    // panel.
    connect(ui->graphicsViewDiagram, &CustomChartWidget::sigUpdatePointShow, this, &ImageChart::sigUpdatePointShow);
    connect(GlobalAttribute::instance(), &GlobalAttribute::sglUpdateAnalyzeObjCurousShow, this,
            &ImageChart::onUpdateAnalyzeObjCurousShow);
}

// Takes degrees Celsius and formats them in the current unit and precision. It applies no range
// check, unlike the table, which uses formatTemperatureInRange().
QString ImageChart::temperatureText(float celsius) const
{
    return formatTemperatureWithUnit(m_tempUnit, m_precision, celsius);
}

// --- Results ---

void ImageChart::setHistogramInfo(const QString& name, float tMin, float tMax, float tAvg, const QList<QPointF>& points)
{
    // histogramGenerate() takes no arguments and reads the points and both extremes from members,
    // so all three must be stored before it is called.
    m_histogramPoints = points;
    ui->labelHObject->setText(name + QLatin1Char(':'));
    ui->labelHMaxValue->setText(temperatureText(tMax));
    ui->labelHMinValue->setText(temperatureText(tMin));
    ui->labelHAvgValue->setText(temperatureText(tAvg));
    m_histogramMax = tMax;
    m_histogramMin = tMin;
    histogramGenerate();
}

void ImageChart::histogramGenerate()
{
    HistogramWidget* histogram = ui->histogramWidget;
    const int index = histogram->addBarSeries();
    histogram->setTempRange(m_histogramMin, m_histogramMax);
    histogram->setPrecisionUnit(m_precision);
    histogram->setTempUnit(m_tempUnit);
    histogram->setHistogramData(index, m_histogramPoints);
}

void ImageChart::setDiagramInfo(const QString& name, float tMin, float tMax, float tAvg, const QList<QPointF>& points)
{
    m_diagramPoints = points;
    ui->labelDObject->setText(name + QLatin1Char(':'));
    ui->labelDMaxValue->setText(temperatureText(tMax));
    ui->labelDMinValue->setText(temperatureText(tMin));
    ui->labelDAvgValue->setText(temperatureText(tAvg));
    m_diagramMax = tMax;
    m_diagramMin = tMin;
    diagramGenerate();
}

void ImageChart::diagramGenerate()
{
    // With no points the method leaves early: setDiagramInfo() has already changed the labels, but
    // the chart is not touched. The check also protects the range below, where a count of 0 would
    // turn -1 into a huge quint64.
    const int count = m_diagramPoints.size();
    if (count <= 0)
        return;
    CustomChartWidget* chart = ui->graphicsViewDiagram;
    chart->setCursorLineEnabled(true);
    chart->setDataWatchMode(1);
    // The axis runs over point indexes with one tick for each point: 5 points give the range 0 to
    // 4 and 5 ticks.
    chart->setAxisXRange(1, 0, quint64(count - 1));
    chart->setAxisXTickCount(count);
    chart->setTempUnit(m_tempUnit);
    chart->setDiagramData(m_profileSeriesIndex, m_tempUnit, m_diagramMax, m_diagramMin, m_diagramPoints);
}

void ImageChart::onSetTempArray(const QList<AnalysePointTemp>& array)
{
    m_pointTemps = array;
    ui->graphicsViewDiagram->setTempArray(m_pointTemps);
}

// The maximum comes first here, whereas setHistogramInfo() and setDiagramInfo() take the minimum
// first. Nothing is redrawn; the range is used at the next setTableItem().
void ImageChart::setTempRange(float tMax, float tMin)
{
    m_rangeMax = tMax;
    m_rangeMin = tMin;
}

void ImageChart::setTableItem(const QMap<qint64, Analyser_T>& map)
{
    QTableWidget* table = ui->objectDataTableWidget;
    // Removes the cells but keeps the headers and the row count, so an empty map leaves the
    // existing rows blank.
    table->clearContents();
    const float upper = expandUpperBound(m_rangeMax);
    const float lower = expandLowerBound(m_rangeMin);
    if (map.isEmpty())
        return;
    // The rows must exist before setItem() can place cells in them; a smaller map also drops the
    // surplus rows here.
    table->setRowCount(map.size());
    const int edition = ConfigInfo::getVersionType();
    int row = 0;
    // QMap iterates in ascending key order, so the first column is the position in that order and
    // not the object's id: ids 4, 9 and 12 are numbered 1, 2 and 3.
    for (auto it = map.cbegin(); it != map.cend(); ++it, ++row) {
        const Analyser_T& object = it.value();
        // As measured, so the unit conversion rounds once.
        const float values[] = {shownMaximum(object), shownMinimum(object), shownAverage(object)};
        QStringList texts = {QString::number(row + 1), object.name};
        for (float value : values)
            texts.append(formatTemperatureInRange(value, upper, lower, m_tempUnit, m_precision, edition));
        for (int column = 0; column < imagechart::kColumnCount; ++column) {
            auto* cell = new QTableWidgetItem(texts.at(column));
            cell->setTextAlignment(Qt::AlignCenter);
            // The table takes ownership of the cell and deletes it when it is replaced or cleared.
            table->setItem(row, column, cell);
        }
    }
}

// --- Panes ---

void ImageChart::toggleCollapsed(Pane& pane)
{
    // The flag still holds the old state in these two lines and is flipped only afterwards. An
    // open pane has collapsed false, so its body is hidden, its frame shrinks to 25 and the flag
    // becomes true.
    pane.body->setVisible(pane.collapsed);
    pane.frame->setFixedHeight(pane.collapsed ? pane.fullHeight : imagechart::kCollapsedHeight);
    pane.collapsed = !pane.collapsed;
    // Brings the button in line with the flag. setChecked() does not emit clicked, so this cannot
    // trigger the fold slot again.
    pane.hideButton->setChecked(pane.collapsed);
}

// Unfolds the pane whatever show says; show decides only whether the frame is visible. A pane the
// user had folded therefore comes back open.
void ImageChart::expand(Pane& pane, bool show)
{
    pane.collapsed = false;
    pane.body->setVisible(true);
    pane.frame->setFixedHeight(pane.fullHeight);
    pane.hideButton->setChecked(false);
    pane.frame->setVisible(show);
}

void ImageChart::onHideHistogram()
{
    toggleCollapsed(m_histogramPane);
}

void ImageChart::onHideDiagram()
{
    toggleCollapsed(m_diagramPane);
}

void ImageChart::onHideObjectData()
{
    toggleCollapsed(m_objectDataPane);
}

void ImageChart::showHistogram(bool show)
{
    expand(m_histogramPane, show);
}

void ImageChart::showDiagram(bool show)
{
    expand(m_diagramPane, show);
}

void ImageChart::showObjectData(bool show)
{
    expand(m_objectDataPane, show);
}

// --- Settings ---

void ImageChart::applyTempUnit(int unit)
{
    m_tempUnit = unit;
    ui->graphicsViewDiagram->setTempUnit(unit);
    ui->histogramWidget->setAxisTitleUnit(unit);
}

void ImageChart::onUpdateTemperUnit(int index)
{
    applyTempUnit(index);
}

void ImageChart::onUpdatePrecisionUnit(int index)
{
    m_precision = index;
    ui->graphicsViewDiagram->setPrecisionUnit(index);
}

// 0 shows the cursor and 1 hides it, the reverse of what the parameter's name suggests. Any other
// value leaves it as it is.
void ImageChart::onUpdateAnalyzeObjCurousShow(int isShow)
{
    if (isShow == 0)
        ui->graphicsViewDiagram->setCursorShow(true);
    else if (isShow == 1)
        ui->graphicsViewDiagram->setCursorShow(false);
}

void ImageChart::onCellEntered(int row, int column)
{
    // Only the name column gets a tooltip, so a name too long for its cell can still be read. It
    // is set on entering the cell, and a cell without an item is passed over.
    if (column != 1)
        return;
    if (QTableWidgetItem* cell = ui->objectDataTableWidget->item(row, column))
        cell->setToolTip(cell->text());
}

// --- Texts ---

void ImageChart::setCaption(QWidget* widget, const char* key)
{
    // Grows from the form's 47 pixels to the whole word and its colon; only a very long word is cut.
    constexpr int kFormWidth = 47;
    constexpr int kRoom = 130;
    // The cast is unchecked, so callers must pass a QLabel.
    auto* label = static_cast<QLabel*>(widget);
    const QString text = translateKey(key);
    const QString caption = text + QLatin1Char(':');
    const int width = fitText(label, caption, kFormWidth, kRoom);
    if (label->text() != caption) {
        // Reached when the label does not hold the whole caption after fitText(). The colon's
        // width is set aside before the word is cut, so the colon survives: with a width of 130
        // and a colon of 4, the word gets 126.
        const int colon = label->fontMetrics().horizontalAdvance(QLatin1Char(':'));
        label->setText(getElidedText(label->font(), text, width - colon) + QLatin1Char(':'));
    }
    label->setToolTip(text);
    label->setAccessibleName(text);
}

// Runs at construction and at each change of language. It renews only the fixed texts; object
// names and temperatures already shown stay.
void ImageChart::updateWidgetsText()
{
    ui->labelHistogram->setText(translateKey("IMAGE_ANALYSE_DATA_HISTOGRAM"));
    ui->labelDiagram->setText(translateKey("IMAGE_ANALYSE_DATA_DIAGRAM"));
    ui->labelObjectData->setText(translateKey("IMAGE_ANALYSE_OBJECT_DATA"));
    setCaption(ui->labelHTempMax, "IMAGE_ANALYSE_SHOW_HIGH");
    setCaption(ui->labelDTempMax, "IMAGE_ANALYSE_SHOW_HIGH");
    setCaption(ui->labelHTempMin, "IMAGE_ANALYSE_SHOW_LOW");
    setCaption(ui->labelDTempMin, "IMAGE_ANALYSE_SHOW_LOW");
    setCaption(ui->labelHTempAvg, "IMAGE_ANALYSE_SHOW_AVERAGE");
    setCaption(ui->labelDTempAvg, "IMAGE_ANALYSE_SHOW_AVERAGE");
    // The order must match the texts setTableItem() puts in a row: number, name, maximum, minimum,
    // average.
    ui->objectDataTableWidget->setHorizontalHeaderLabels(
        {translateKey("PUBLIC_MODULE_SERIAL_NUMBER"), translateKey("FILE_MANAGER_NAME"),
         translateKey("IMAGE_ANALYSE_SHOW_HIGH"), translateKey("IMAGE_ANALYSE_SHOW_LOW"),
         translateKey("IMAGE_ANALYSE_SHOW_AVERAGE")});
    ui->histogramWidget->setAxisTitleUnit(m_tempUnit);
    ui->btnHistogramHide->setAccessibleName(translateKey("IMAGE_ANALYSE_DATA_HISTOGRAM"));
    ui->btnDiagramHide->setAccessibleName(translateKey("IMAGE_ANALYSE_DATA_DIAGRAM"));
    ui->btnObjectDataHide->setAccessibleName(translateKey("IMAGE_ANALYSE_OBJECT_DATA"));
    // Tab stops on the scrolled panel too, so the keys can scroll it.
    ui->scrollArea->setAccessibleName(translateKey("IMAGE_ANALYSE_OBJECT_DATA"));
}

/*
 * Measures the pictures on a grid of tiles, whole or inside drawn regions, and draws maximum,
 * minimum and average as a chart that can be exported. Two kinds of worker run, one for a region
 * drawn on the canvas and one for the whole grid, merge their results into m_entries; neither
 * starts while the other is running, and they share the busy box and the cancel flag. rebuildChart
 * turns the entries into points without measuring again, so a new unit or precision needs just a
 * redraw. The value panel and the CSV export use the points and rows kept from the last rebuild.
 * showStackPage moves between tiles, canvas and chart and sets the controls that belong to each.
 */
#include "UI/ImageAlgorithm/ImageTrendAnalyzePage.h"

#include "Common/GlobalAttribute.h"
#include "Common/Modules/AlgorithmModules.h"
#include "Common/Modules/PluginModule.h"
#include "Common/TranslateKey.h"
#include "Common/Translator.h"
#include "Database/TableCommonSetting.h"
#include "UI/Common/AnalyseExportFiles.h"
#include "UI/Common/CustomLoadBox.h"
#include "UI/Common/CustomMessageBox.h"
#include "UI/Common/CustomTipsBox.h"
#include "UI/Common/CustomWarningBox.h"
#include "UI/Common/DisplayHelpers.h"
#include "UI/Common/FileDialogs.h"
#include "UI/Common/ImageAnalyseWorkers.h"
#include "UI/Common/RoomWait.h"
#include "UI/ImageAlgorithm/MyDragFrame.h"
#include "UI/ImageAlgorithm/TrendComputation.h"
#include "UI/ImageAlgorithm/TrendExport.h"
#include "UI/ImageAlgorithm/TrendValuePanel.h"

#include "ui_ImageTrendAnalyzePage.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QMetaType>

#include <algorithm>

namespace imagetrendpage {

const char* const kProgressKey = "IMAGE_ALGORITHM_LOAD_PROGRESS";
constexpr int kBottomBarMargin = 12;
// The form's widths of the bottom bar's texts, and how far each may grow before its text is elided.
constexpr int kModeWidth = 61;
constexpr int kRadioWidth = 81;
constexpr int kRadioRoom = 160;
constexpr int kSortRoom = 240;
constexpr int kButtonWidth = 120;
constexpr int kButtonRoom = 180;

} // namespace imagetrendpage

// initWidgets comes first because it creates the workers, the chart series and the value panel
// that the connected slots use.
ImageTrendAnalyzePage::ImageTrendAnalyzePage(QWidget* parent) : QWidget(parent), ui(new Ui::ImageTrendAnalyzePage)
{
    ui->setupUi(this);
    initWidgets();
    initConnections();
    retranslate();
}

// The flag has to be set before the wait; the other way round the wait would last until the whole
// run is done.
ImageTrendAnalyzePage::~ImageTrendAnalyzePage()
{
    // A running computation stops before its next picture and stops waiting for a read, which the
    // room of users' files keeps, so this wait is short even on a disk that stopped answering; its
    // result is dropped with the runner.
    cancelComputation();
    m_workers->waitForAll();
    // The region's busy box has no parent that would delete it. If no box is there, the pointer is
    // null and the delete does nothing.
    delete m_loadBox.data();
}

void ImageTrendAnalyzePage::initWidgets()
{
    // The margins that centre the working area grow with the page and would count in its minimum
    // size, so the page could never shrink again; its own minimum keeps the layout from asking that.
    setMinimumSize(1, 1);
    // Ids run from 1 in the order of frames(); onSetCheckState and onReplaceImage look tiles up by
    // them.
    const QList<MyDragFrame*> tiles = frames();
    for (int i = 0; i < tiles.size(); ++i)
        tiles.at(i)->setId(i + 1);
    // Belongs to the custom mode checked below. setChecked does not emit clicked, so
    // onSelectMeasureType does not run for this first state and its effects are set by hand, here
    // and at m_measureType.
    setFramesContourMode(false);
    ui->radioBCustomMode->setChecked(true);
    // Runs before the value panel exists, which is why showStackPage tests that pointer.
    showStackPage(TilePage);
    ui->cbAllSelectLineType->setCheckState(Qt::Checked);
    ui->checkBMaxT->setChecked(true);
    ui->checkBMinT->setChecked(true);
    ui->checkBAvgT->setChecked(true);
    const std::pair<QCheckBox*, int> lineBoxes[] = {{ui->checkBMaxT, trendchart::LineMaximum},
                                                    {ui->checkBMinT, trendchart::LineMinimum},
                                                    {ui->checkBAvgT, trendchart::LineAverage}};
    for (const auto& [box, lineType] : lineBoxes) {
        box->setIcon(trendchart::lineKeyIcon(lineType));
        box->setIconSize(QSize(trendchart::kLineKeySide, trendchart::kLineKeySide));
    }
    // Must agree with the three boxes checked above, since no slot fills the list at this point.
    m_lineTypes = {trendchart::LineMaximum, trendchart::LineMinimum, trendchart::LineAverage};
    m_measureType = trendchart::MeasureWholePicture;
    qRegisterMetaType<QList<QVector<QPoint>>>("QList<QVector<QPoint>>");
    // Read once here; later changes arrive through the signals of GlobalAttribute. The unit has to
    // be known before initChart is called with it. A value that is not a number becomes 0.
    m_tempUnit = TableCommonSetting::getSettingValue(QStringLiteral("temperature_unit")).toInt();
    m_precisionUnit = TableCommonSetting::getSettingValue(QStringLiteral("precision_level")).toInt();
    m_workers = new ImageAnalyseWorkers(this);
    trendchart::initChart(*ui->tempChartView, m_tempUnit, &m_trendSeries);
    // A child of the widget around the chart, which is also the widget that the picture export
    // grabs.
    m_valueWidget = new TrendValuePanel(ui->imageTrendCenterWidget);
}

void ImageTrendAnalyzePage::initConnections()
{
    connect(&Translator::instance(), &Translator::sglLanguageChanged, this, &ImageTrendAnalyzePage::retranslate);
    for (MyDragFrame* tile : frames()) {
        connect(tile, &MyDragFrame::sigCheckedState, this, &ImageTrendAnalyzePage::onSetCheckState);
        connect(tile, &MyDragFrame::sigDoubleClick, this, &ImageTrendAnalyzePage::onDoubleClickPaintWidget);
        // Direct: the answer is read back through the reference.
        connect(tile, &MyDragFrame::sigJudgeDropEnable, this, &ImageTrendAnalyzePage::onJudgeDropEnable,
                Qt::DirectConnection);
        connect(tile, &MyDragFrame::sigDeleteImage, this, &ImageTrendAnalyzePage::onDeleteImage);
        connect(tile, &MyDragFrame::sigSendReplaceImage, this, &ImageTrendAnalyzePage::onReplaceImage);
    }
    connect(ui->imagePaintWidget, &imageAlogorithmPaintWidget::sigUpdateImageInfo, this,
            &ImageTrendAnalyzePage::onFinishPaintRect);
    connect(ui->imagePaintWidget, &imageAlogorithmPaintWidget::sigPaintFinished, this,
            &ImageTrendAnalyzePage::onCalRegionTemp);
    connect(ui->btnGenetateTrend, &QPushButton::clicked, this, &ImageTrendAnalyzePage::onGenerateTrend);
    connect(ui->btnReturn, &QPushButton::clicked, this, &ImageTrendAnalyzePage::onReturnImage);
    connect(ui->btnExportTrend, &QPushButton::clicked, this, &ImageTrendAnalyzePage::onExportTrendData);
    // A click on the "all" box selects all unless all are selected: its third state is only shown.
    connect(ui->cbAllSelectLineType, &QCheckBox::clicked, this,
            [this] { onSelectAllLineType(m_lineTypes.size() != trendchart::LineTypeCount); });
    // clicked is used and not toggled: it comes from the user's click, so when onSelectAllLineType
    // sets the three boxes from code, onSelectLineType is not called for each of them.
    for (QCheckBox* box : {ui->checkBMaxT, ui->checkBMinT, ui->checkBAvgT})
        connect(box, &QCheckBox::clicked, this, &ImageTrendAnalyzePage::onSelectLineType);
    connect(ui->radioBCustomMode, &QRadioButton::clicked, this, &ImageTrendAnalyzePage::onSelectMeasureType);
    connect(ui->radioBPreciseMode, &QRadioButton::clicked, this, &ImageTrendAnalyzePage::onSelectMeasureType);
    connect(ui->checkBDateSore, &QCheckBox::clicked, this, &ImageTrendAnalyzePage::onSortData);
    connect(ui->tempChartView, &CustomChartWidget::sigUpdateDataWatch, this, &ImageTrendAnalyzePage::onUpdateDataWatch);
    connect(ui->tempChartView, &CustomChartWidget::sigStopDataWatch, this, &ImageTrendAnalyzePage::onStopDataWatch);
    // The end of a run passes through the page's own signals. These connections are direct within
    // the page's thread, so the slot has finished when the emit returns, and the code after an
    // emit relies on the busy box being closed.
    connect(this, &ImageTrendAnalyzePage::sigImageTrendCalFinished, this,
            &ImageTrendAnalyzePage::onImageTrendCalFinished);
    connect(this, &ImageTrendAnalyzePage::sigCalRegionTempFinished, this,
            &ImageTrendAnalyzePage::onCalRegionTempFinished);
    connect(GlobalAttribute::instance(), &GlobalAttribute::sglUpdateTempUnit, this,
            &ImageTrendAnalyzePage::onUpdateTempUnit);
    connect(GlobalAttribute::instance(), &GlobalAttribute::sglUpdatePrecisionUnit, this,
            &ImageTrendAnalyzePage::onUpdatePrecisionUnit);
}

void ImageTrendAnalyzePage::retranslate()
{
    // For the buttons whose texts are not fitted to a width: text, tooltip and accessible name are
    // the same translation.
    const auto plain = [](QAbstractButton* button, const char* key) {
        button->setText(translateKey(key));
        button->setToolTip(translateKey(key));
        button->setAccessibleName(translateKey(key));
    };
    ui->lbTrendAnalyzeTitle->setText(translateKey("IMAGE_ALGORITHM_TREND_ANALYSE"));
    ui->lbTrendAnalyzeTitle->setToolTip(translateKey("IMAGE_ALGORITHM_TREND_ANALYSE"));
    plain(ui->cbAllSelectLineType, "PUBLIC_MODULE_SELECTED_ALL");
    plain(ui->checkBMaxT, "IMAGE_ANALYSE_SHOW_HIGH");
    plain(ui->checkBMinT, "IMAGE_ANALYSE_SHOW_LOW");
    plain(ui->checkBAvgT, "IMAGE_ANALYSE_SHOW_AVERAGE");
    // Whole texts, the form's widths as the least; only a text past its room is elided.
    using namespace imagetrendpage;
    fitText(ui->lbMode, translateKey("IMAGE_ALGORITHM_MODE"), kModeWidth, 2 * kModeWidth);
    fitText(ui->radioBCustomMode, translateKey("IMAGE_ALGORITHM_CUSTOM_MODE"), kRadioWidth, kRadioRoom);
    fitText(ui->radioBPreciseMode, translateKey("IMAGE_ALGORITHM_PRECISE_MODE"), kRadioWidth, kRadioRoom);
    fitText(ui->checkBDateSore, translateKey("IMAGE_ALGORITHM_TREND_DATE_SORE"), 0, kSortRoom);
    fitText(ui->btnGenetateTrend, translateKey("IMAGE_ALGORITHM_GENERATE_IMAGE_TREND"), kButtonWidth, kButtonRoom);
    fitText(ui->btnReturn, translateKey("PUBLIC_MODULE_APP_LAST_PROCESS"), kButtonWidth, kButtonRoom);
    fitText(ui->btnExportTrend, translateKey("IMAGE_ANALYSE_EXPORT_DATA"), kButtonWidth, kButtonRoom);
}

QList<MyDragFrame*> ImageTrendAnalyzePage::frames() const
{
    QList<MyDragFrame*> tiles = ui->imageFrameManage->findChildren<MyDragFrame*>();
    // By the number in the name: imageFrame1 .. imageFrame25, row by row.
    std::sort(tiles.begin(), tiles.end(), [](const MyDragFrame* left, const MyDragFrame* right) {
        // "imageFrame" has 10 letters, so mid(10) leaves the number: "imageFrame12" gives 12.
        // Compared as text, imageFrame10 would come before imageFrame2.
        return left->objectName().mid(10).toInt() < right->objectName().mid(10).toInt();
    });
    return tiles;
}

void ImageTrendAnalyzePage::setFramesContourMode(bool contourMode)
{
    for (MyDragFrame* tile : frames())
        tile->setContourMode(contourMode);
}

// The one place that changes the page, so that the buttons and the mode controls always fit the
// page shown. The generate button stays visible on the other pages but is disabled there.
void ImageTrendAnalyzePage::showStackPage(int page)
{
    ui->trendStackedWidget->setCurrentIndex(page);
    ui->btnGenetateTrend->show();
    ui->btnGenetateTrend->setEnabled(page == TilePage);
    ui->btnReturn->setVisible(page != TilePage);
    ui->btnExportTrend->setEnabled(page == ChartPage);
    for (QWidget* control : {static_cast<QWidget*>(ui->lbMode), static_cast<QWidget*>(ui->radioBCustomMode),
                             static_cast<QWidget*>(ui->radioBPreciseMode), static_cast<QWidget*>(ui->checkBDateSore)})
        control->setVisible(page == TilePage);
    // The panel shows values of the chart and would otherwise still be open when the chart is next
    // shown.
    if (page != ChartPage && m_valueWidget != nullptr)
        m_valueWidget->hide();
}

// The working area's width comes from the height, as three rows of 4:3 tiles. With a height of 900
// and a title and button of 40 each, 740 is left, a row gets 246 and the area 984; in a page 1400
// wide the margin is 208.
void ImageTrendAnalyzePage::updateWidgetMargins()
{
    const int side = ((height() - ui->lbTrendAnalyzeTitle->height() - ui->btnGenetateTrend->height() - 80) / 3) * 4;
    // A page too narrow for this width keeps the margins it had.
    if (side > width())
        return;
    const int margin = (width() - side) / 2;
    for (QWidget* page : {ui->imageManagePage, ui->imagePaintPage, ui->imageTrendPage})
        page->layout()->setContentsMargins(margin, 40, margin, 0);
    // A little room above and below the bar, so its two rows never touch the page's edge.
    ui->imageTrendBottom->layout()->setContentsMargins(margin, imagetrendpage::kBottomBarMargin, margin,
                                                       imagetrendpage::kBottomBarMargin);
}

void ImageTrendAnalyzePage::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    updateWidgetMargins();
}

// --- Tiles ---

void ImageTrendAnalyzePage::onSetCheckState(int id, bool /*state*/)
{
    // Exactly the tile with this id ends up checked; the state that was sent is not used.
    for (MyDragFrame* tile : frames())
        tile->setChecked(tile->getId() == id);
}

// Answers through dragEnable and reserves the path in the same step, so the same path is refused
// until onDeleteImage removes it.
void ImageTrendAnalyzePage::onJudgeDropEnable(QString path, bool& dragEnable)
{
    if (m_imagePaths.contains(path)) {
        dragEnable = false;
        return;
    }
    dragEnable = true;
    m_imagePaths.append(path);
}

void ImageTrendAnalyzePage::onDeleteImage(QString path)
{
    m_imagePaths.removeOne(path);
    // The measured values go with the picture; dropped again later, it starts without them.
    m_entries.remove(path);
}

void ImageTrendAnalyzePage::onReplaceImage(int id, int replaceOrDel, QString path, QPixmap originalImage, QPixmap image,
                                           QList<QVector<QPoint>> contours)
{
    // 0 means that the picture left its tile, which is the same as a deletion; 1 puts a picture on
    // the tile with this id. Other values are ignored.
    if (replaceOrDel == 0) {
        onDeleteImage(path);
        return;
    }
    if (replaceOrDel != 1)
        return;
    for (MyDragFrame* tile : frames()) {
        if (tile->getId() == id) {
            tile->setImage(path, originalImage, image, contours);
            return;
        }
    }
}

// Nothing is measured here; the mode counts from the next generate. The radio buttons are hidden
// on the chart page, so the mode does not change beneath a chart that is redrawn for a new unit.
void ImageTrendAnalyzePage::onSelectMeasureType()
{
    if (ui->radioBCustomMode->isChecked()) {
        m_measureType = trendchart::MeasureWholePicture;
        setFramesContourMode(false);
    } else if (ui->radioBPreciseMode->isChecked()) {
        m_measureType = trendchart::MeasureRegion;
        setFramesContourMode(true);
    }
}

void ImageTrendAnalyzePage::onSortData()
{
    // Takes effect when the chart is next built; m_entries is not reordered.
    m_sortType = ui->checkBDateSore->isChecked() ? trendchart::SortCaptureTime : trendchart::SortTileOrder;
}

// --- Canvas ---

void ImageTrendAnalyzePage::onDoubleClickPaintWidget(MyDragFrame* dragFrame, QPixmap image,
                                                     QList<QVector<QPoint>> contours)
{
    // An empty tile has nothing to draw on, so the page stays on the tiles.
    if (dragFrame == nullptr || !dragFrame->hasImage()) {
        warn(QStringLiteral("IMAGE_ALGORITHM_TIPS_TREND_GENERATE_ERROR1"));
        return;
    }
    showStackPage(CanvasPage);
    // Remembered because onFinishPaintRect, which brings the outlines back, is not told which tile
    // they belong to.
    m_currentFrame = dragFrame;
    const QString path = dragFrame->getPath();
    ui->imagePaintWidget->setImageInfo(imageAlogorithmPaintWidget::RectangleMode, image, contours, path);
    // The picture itself is read by the first gesture's worker.
    m_entries.ensure(path);
}

void ImageTrendAnalyzePage::onCalRegionTemp(bool paintRect, QImage /*img*/, QString path, QPoint leftTopP,
                                            QPoint rightBottomP)
{
    // A gesture made while a run is going on is dropped, not queued: a second run would replace
    // m_cancel, and the first could no longer be cancelled.
    if (isComputing() || path.isEmpty())
        return;
    trendcomputation::RegionJob job = m_entries.prepareRegion(path, leftTopP, rightBottomP, paintRect);
    // A new flag for each run, so a cancel of an earlier one does not carry over. It has to be in
    // place before the busy box starts, whose cancel sets whatever m_cancel points to.
    m_cancel = std::make_shared<std::atomic<bool>>(false);
    job.cancel = m_cancel;
    // Parentless, as the region's busy box always was; its Cancel ends the wait for the picture.
    startLoadBox(nullptr, 0);
    // Fetched before the worker starts and handed to it by value.
    const trendcomputation::ContourFunction contour = trendcomputation::contourFunction();
    m_workers->run([job, contour] { return trendcomputation::measureRegion(job, contour); },
                   [this](const trendcomputation::RegionResult& result) {
                       // Merged before the signal, so that whoever listens to it already finds the
                       // new values in m_entries.
                       m_entries.mergeRegion(result);
                       // The slot closes the busy box, so the messages below do not open under it.
                       // A stalled read is told first; the missing module is named only when the
                       // measurement ran and gave no outlines.
                       emit sigCalRegionTempFinished(result.paintRect, result.measurement.outlines);
                       if (result.isStalled)
                           tellDidNotAnswer(this, QStringLiteral("IMAGE_ANALYSE_OPEN_STALLED"));
                       else if (result.isMeasured && result.measurement.outlines.isEmpty() &&
                                isPluginModuleMissing(kContouraModule))
                           warn(pluginModuleMissingText("IMAGE_CONTOUR_MODULE_MISSING", kContouraModule));
                   });
}

void ImageTrendAnalyzePage::onCalRegionTempFinished(bool paintRect, QList<QVector<QPoint>> contours)
{
    closeLoadBox();
    // Without paintRect the canvas gets an empty list, whatever outlines the measurement returned.
    ui->imagePaintWidget->setContours(paintRect ? contours : QList<QVector<QPoint>>());
}

void ImageTrendAnalyzePage::onFinishPaintRect(QImage /*img*/, QList<QVector<QPoint>> contours)
{
    // Null as long as no tile has been opened on the canvas.
    if (m_currentFrame != nullptr) {
        m_currentFrame->setContours(contours);
        m_currentFrame->update();
    }
    showStackPage(TilePage);
}

void ImageTrendAnalyzePage::onReturnImage()
{
    // A drawing reaches its tile through onFinishPaintRect, the slot of the canvas's
    // sigUpdateImageInfo. Coming back from the chart there is no drawing to pass on, so the canvas
    // is left alone.
    if (ui->trendStackedWidget->currentIndex() == CanvasPage)
        ui->imagePaintWidget->sendImageInfo();
    showStackPage(TilePage);
}

// --- Generating ---

bool ImageTrendAnalyzePage::isComputing() const
{
    return m_workers->isRunning();
}

// Before the first run there is no flag. Setting it after a run has ended does no harm, as the
// next run brings a new one.
void ImageTrendAnalyzePage::cancelComputation()
{
    if (m_cancel)
        m_cancel->store(true);
}

void ImageTrendAnalyzePage::onGenerateTrend()
{
    if (isComputing())
        return;
    // Empty tiles are listed too, so an index stays the tile's place, and the filled ones are
    // counted apart. Tiles 1 and 3 filled give "a", "", "b" and so on, with occupied at 2.
    QStringList tilePaths;
    int occupied = 0;
    for (MyDragFrame* tile : frames()) {
        tilePaths.append(tile->getPath());
        occupied += tile->getPath().isEmpty() ? 0 : 1;
    }
    // A trend needs two pictures at least. The refusal uses the signal of a finished run, so its
    // slot shows the text; there is no busy box to close yet.
    if (occupied < 2) {
        emit sigImageTrendCalFinished(false, translateKey("IMAGE_ALGORITHM_TIPS_TREND_GENERATE_ERROR2"));
        return;
    }
    const QList<trendcomputation::GenerateJob> jobs = m_entries.prepareGenerate(tilePaths, m_measureType);
    // Flag and counter are shared objects captured by value: the lambdas keep those of their own
    // run even when the members point to newer ones.
    m_cancel = std::make_shared<std::atomic<bool>>(false);
    m_progress = std::make_shared<std::atomic<int>>(0);
    startLoadBox(this, jobs.size());
    const std::shared_ptr<std::atomic<bool>> cancel = m_cancel;
    const std::shared_ptr<std::atomic<int>> progress = m_progress;
    const trendcomputation::ContourFunction contour = trendcomputation::contourFunction();
    m_workers->run(
        [this, jobs, cancel, progress, contour] {
            // The count is stored first and the page told afterwards. showProgress reads the
            // counter when it runs, so several waiting calls show the newest count and not a
            // series of old ones.
            const auto report = [this, progress](int done) {
                progress->store(done);
                // Posted to the page, which waits for this job before it goes.
                m_workers->post([this] { showProgress(); });
            };
            return trendcomputation::generate(jobs, *cancel, report, contour);
        },
        [this, cancel](const QList<trendcomputation::GenerateResult>& results) {
            // Done before the checks below, so what was measured is kept also when the run was
            // cancelled, stalled or lacked the module.
            m_entries.mergeGenerate(results);
            // A picture whose disk did not answer ended the run: said instead of a chart.
            if (std::any_of(results.cbegin(), results.cend(),
                            [](const trendcomputation::GenerateResult& result) { return result.isStalled; })) {
                // false with an empty text closes the busy box and says nothing; the message on
                // the next line then names the reason.
                emit sigImageTrendCalFinished(false, QString());
                tellDidNotAnswer(this, QStringLiteral("IMAGE_ANALYSE_OPEN_STALLED"));
                return;
            }
            // Pictures measured without values because the library is missing: said instead of a chart.
            const bool isModuleMissing =
                std::any_of(results.cbegin(), results.cend(),
                            [](const trendcomputation::GenerateResult& result) {
                                // Counts a picture that was read and measured but has no value.
                                // The module is asked about only if there is such a picture, so a
                                // plain run without gaps skips that question.
                                return result.isMeasured && result.picture.isRead() && !result.values.hasValue();
                            }) &&
                isPluginModuleMissing(kContouraModule);
            // A cancelled generate keeps what it measured and draws nothing.
            emit sigImageTrendCalFinished(
                !cancel->load() && !isModuleMissing,
                isModuleMissing ? pluginModuleMissingText("IMAGE_CONTOUR_MODULE_MISSING", kContouraModule) : QString());
        });
}

// Calls posted by the worker may arrive when the box is gone already, and a region's run has a
// total of 0; in both cases nothing is shown.
void ImageTrendAnalyzePage::showProgress()
{
    if (m_loadBox != nullptr && m_progress && m_progressTotal > 0)
        m_loadBox->setProgress(QString::fromLatin1(imagetrendpage::kProgressKey), m_progress->load(), m_progressTotal);
}

void ImageTrendAnalyzePage::startLoadBox(QWidget* parent, int total)
{
    // There is one busy box at most: one left over is closed before m_loadBox is replaced.
    closeLoadBox();
    m_loadBox = new CustomLoadBox(parent);
    m_progressTotal = total;
    m_loadBox->setCancelable(true);
    connect(m_loadBox.data(), &CustomLoadBox::sglCancelRequested, this, &ImageTrendAnalyzePage::cancelComputation);
    // A region's run passes 0, as it has a single picture and no count to show.
    if (total > 0)
        m_loadBox->setProgress(QString::fromLatin1(imagetrendpage::kProgressKey), 0, total);
    m_loadBox->startLoading();
}

void ImageTrendAnalyzePage::closeLoadBox()
{
    if (m_loadBox == nullptr)
        return;
    // The order matters: the box is closed, then left to the event loop for deletion, and the
    // pointer is cleared at once so that showProgress does not reach a box about to go.
    m_loadBox->onCloseTimeOut();
    m_loadBox->deleteLater();
    m_loadBox = nullptr;
}

void ImageTrendAnalyzePage::onImageTrendCalFinished(bool state, QString errorText)
{
    closeLoadBox();
    if (!state) {
        // An empty text means that there is nothing to say here: the user cancelled, or another
        // message follows.
        if (!errorText.isEmpty())
            warn(errorText);
        return;
    }
    rebuildChart(true);
}

// Builds points, series and rows from m_entries and goes to the chart page; returns false when
// there is nothing to draw. announce is true after a generate and false for a redraw after a
// change of unit or precision, which must not repeat the warnings.
bool ImageTrendAnalyzePage::rebuildChart(bool announce)
{
    const trendchart::TrendChartPoints chart =
        trendchart::buildChartPoints(m_entries.entries(), m_measureType, m_sortType, m_tempUnit, m_precisionUnit);
    // The order the points really have, used for the axis and the value panel. It can differ from
    // m_sortType, the order asked for, when the sorting fell back.
    m_chartSortType = chart.sortType;
    m_rows = chart.rows;
    m_pictureCount = chart.rows.size();
    // Each line is kept twice: m_trendPoints with the full points for the value panel, and
    // m_trendSeries with the bare coordinates that the chart draws.
    for (int line = 0; line < trendchart::LineTypeCount; ++line) {
        m_trendPoints[line] = chart.lines[line];
        QList<QPointF> points;
        for (const TrendPoint& point : chart.lines[line])
            points.append(point.point);
        m_trendSeries[line].points = points;
    }
    // The pictures that give no point in this mode; the warning lists them under its first line,
    // one on each line.
    const QStringList withoutValues = m_entries.picturesWithoutValues(m_measureType);
    const QString noData =
        translateKey("IMAGE_ALGORITHM_TIPS_TREND_NO_DATA") + QLatin1Char('\n') + withoutValues.join(QLatin1Char('\n'));
    // The maximum line decides for all three. Without a point in it the page is not changed, so
    // after a generate the user stays where he was and gets the warning.
    if (chart.lines[trendchart::LineMaximum].isEmpty()) {
        if (announce)
            warn(noData);
        return false;
    }
    updateChart();
    showStackPage(ChartPage);
    if (!announce)
        return true;
    // The chart is on screen by now; this names the pictures that are missing from it.
    if (!withoutValues.isEmpty())
        warn(noData);
    // The choice follows what was drawn, otherwise the next redraw would ask for the capture time
    // again. setChecked does not emit clicked, so m_sortType has to be set here and not by
    // onSortData.
    if (chart.fellBack) {
        m_sortType = trendchart::SortTileOrder;
        warn(QStringLiteral("IMAGE_ALGORITHM_TIPS_TREND_GENERATE_ERROR4"));
        ui->checkBDateSore->setChecked(false);
    }
    return true;
}

void ImageTrendAnalyzePage::onUpdateTempUnit(int tempUnit)
{
    m_tempUnit = tempUnit;
    // The view gets the unit on each page. The points are converted again only when the chart is
    // showing; otherwise the next generate builds them with the new unit.
    ui->tempChartView->setTempUnit(tempUnit);
    if (ui->trendStackedWidget->currentIndex() == ChartPage)
        rebuildChart(false);
}

// The precision goes into the building of the points, so a visible chart is rebuilt rather than
// just repainted.
void ImageTrendAnalyzePage::onUpdatePrecisionUnit(int precisionUnit)
{
    m_precisionUnit = precisionUnit;
    if (ui->trendStackedWidget->currentIndex() == ChartPage)
        rebuildChart(false);
}

// --- Chart ---

void ImageTrendAnalyzePage::updateChart()
{
    // Changes which lines are drawn without building the points again, so a click on a line's box
    // is cheap.
    trendchart::updateChart(*ui->tempChartView, m_trendSeries, m_lineTypes, m_chartSortType, m_pictureCount);
}

void ImageTrendAnalyzePage::onSelectLineType(bool /*checked*/)
{
    // Built anew from the boxes, so the order is always maximum, minimum, average and does not
    // depend on the order of the clicks.
    m_lineTypes.clear();
    if (ui->checkBMaxT->isChecked())
        m_lineTypes.append(trendchart::LineMaximum);
    if (ui->checkBMinT->isChecked())
        m_lineTypes.append(trendchart::LineMinimum);
    if (ui->checkBAvgT->isChecked())
        m_lineTypes.append(trendchart::LineAverage);
    // Three lines chosen give a checked box, none an unchecked one, and one or two the partial
    // state.
    const Qt::CheckState all = m_lineTypes.size() == trendchart::LineTypeCount ? Qt::Checked
                               : m_lineTypes.isEmpty()                         ? Qt::Unchecked
                                                                               : Qt::PartiallyChecked;
    ui->cbAllSelectLineType->setCheckState(all);
    updateChart();
}

// setChecked does not emit clicked, so onSelectLineType stays silent and the list is filled here,
// with one update of the chart at the end.
void ImageTrendAnalyzePage::onSelectAllLineType(bool checked)
{
    for (QCheckBox* box : {ui->checkBMaxT, ui->checkBMinT, ui->checkBAvgT})
        box->setChecked(checked);
    if (checked)
        m_lineTypes = {trendchart::LineMaximum, trendchart::LineMinimum, trendchart::LineAverage};
    else
        m_lineTypes.clear();
    // The click has already moved the box to its own next state, which may be the partial one;
    // this sets the state that fits the lines.
    ui->cbAllSelectLineType->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    updateChart();
}

void ImageTrendAnalyzePage::onUpdateDataWatch(int data_index, QPoint current_mouse_pos)
{
    // Reads the points of the last rebuild, so the panel agrees with the drawn chart in values and
    // order.
    m_valueWidget->showValues(m_trendPoints, m_lineTypes, m_chartSortType, data_index, current_mouse_pos,
                              ui->tempChartView->height(), m_tempUnit, m_precisionUnit);
}

void ImageTrendAnalyzePage::onStopDataWatch()
{
    m_valueWidget->hide();
}

// --- Export ---

void ImageTrendAnalyzePage::onExportTrendData()
{
    // Without a chosen line neither kind of export would hold a curve, so the user is told before
    // a file name is asked for.
    if (m_lineTypes.isEmpty()) {
        warn(QStringLiteral("IMAGE_ALGORITHM_TIPS_TREND_EXPORT_ERROR"));
        return;
    }
    QString selectedFilter;
    const QString chosen = FileDialogs::getSaveFileName(this, translateKey("PUBLIC_MODULE_APP_SAVE"), QString(),
                                                        trendexport::fileFilter(), &selectedFilter);
    if (chosen.isEmpty())
        return;
    // The typed name and the chosen filter together decide the format and the final path.
    const trendexport::Target target = trendexport::exportTarget(chosen, selectedFilter);
    // The chosen folder is asked and written in the room of users' files: it may lie on a share
    // that stopped answering. The chooser asked about the name as typed; the suffix added here can
    // lead to another file, which is replaced only when the user says so.
    auto exists = std::make_shared<bool>(false);
    if (target.path != chosen) {
        // The answer is held by a shared pointer that the job owns too: when the wait ends before
        // the job does, the job still writes into memory that exists.
        const RoomOutcome outcome = waitInRoom(
            this, [exists, path = target.path](RoomCall& call) { *exists = userfiles::factsOf(path, call).exists; });
        if (outcome == RoomOutcome::Stalled)
            tellDidNotAnswer(this, QStringLiteral("PUBLIC_FILE_WRITE_STALLED"));
        // Without an answer it is not known whether a file would be replaced, so nothing is
        // written.
        if (outcome != RoomOutcome::Done)
            return;
    }
    if (*exists) {
        CustomTipsBox question(this);
        question.setTitle(QStringLiteral("PUBLIC_MODULE_MESSAGE_TIPS"));
        question.setText(QStringLiteral("IMAGE_ALGORITHM_TIPS_TREND_EXPORT_REPLACE"));
        // Any answer other than 1 leaves the existing file as it is.
        if (question.exec() != 1)
            return;
    }
    // Made here and not in the room, because the picture export grabs a widget, which is allowed
    // in the GUI thread only.
    const QByteArray bytes = exportBytes(target.format == trendexport::Format::Csv);
    // Checked before the write, so a failed export does not replace an existing file with an empty
    // one.
    if (bytes.isEmpty()) {
        warn(translateKey("IMAGE_ANALYSE_EXPORT_FAIL") + QLatin1Char('\n') + QDir::toNativeSeparators(target.path));
        return;
    }
    const RoomWrite write = writeInRoom(this, target.path, bytes);
    if (write.isGivenUp() || write.isUnsettled())
        return; // the old file as it was, or the user told already
    // Has a message of its own and is therefore tested before the general failure below.
    if (write.isStalled()) {
        tellDidNotAnswer(this, QStringLiteral("PUBLIC_FILE_WRITE_STALLED"));
        return;
    }
    if (!write.isWritten()) {
        warn(translateKey("IMAGE_ANALYSE_EXPORT_FAIL") + QLatin1Char('\n') + QDir::toNativeSeparators(target.path));
        return;
    }
    // Made when first shown.
    if (m_messageBox == nullptr)
        m_messageBox = new CustomMessageBox(this);
    m_messageBox->setText(QStringLiteral("PUBLIC_SAVE_SUCCESS"));
    m_messageBox->showMessage();
}

QByteArray ImageTrendAnalyzePage::exportBytes(bool asCsv)
{
    // The table has the rows of the last rebuild and the lines chosen now, in the current unit.
    if (asCsv)
        return trendexport::trendCsv(m_rows, m_lineTypes, m_tempUnit);
    // The grab paints the widget with its visible children, so the picture shows the chart as it
    // is on screen, with just the chosen lines.
    return trendexport::pngBytes(ui->imageTrendCenterWidget->grab().toImage());
}

// Waits until the user closes the box, so code after a call runs only then; in rebuildChart two
// warnings therefore appear one after the other.
void ImageTrendAnalyzePage::warn(const QString& text)
{
    // Made when first shown.
    if (m_warningBox == nullptr)
        m_warningBox = new CustomWarningBox(this);
    m_warningBox->setTitle(QStringLiteral("PUBLIC_MODULE_MESSAGE_TIPS"));
    m_warningBox->setText(text);
    m_warningBox->exec();
}

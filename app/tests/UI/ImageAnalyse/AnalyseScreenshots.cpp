// Takes screenshots of the analysis tools as a user sees them, with the program's fonts, style
// sheet and English texts: the export options dialog, the tip box, both charts on a page, and the
// histogram and profile panels as an export renders them. Run by hand under a display, for a
// person to look at (nothing compares them):
//   xvfb-run -a -s "-screen 0 1600x1000x24" build/bin/calorix_app_analyse_screenshots <folder>

#include "UI/Common/CustomChartWidget.h"
#include "UI/Common/DiagramImage.h"
#include "UI/Common/FileDialogs.h"
#include "UI/Common/HistogramImage.h"
#include "UI/Common/HistogramWidget.h"
#include "UI/ImageAnalyse/CustomAnalyserBox.h"
#include "UI/ImageAnalyse/ExportAnalyseData.h"
#include "UI/ImageAnalyse/MyCheckBox.h"

#include "AnalyseTestRecords.h"
#include "ScreenshotSupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QHBoxLayout>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QtCharts/QLineSeries>

#include <cmath>
#include <cstdio>

namespace {

const QRect kPageGeometry(40, 40, 1000, 640);

bool shoot(QWidget* widget, const QDir& folder, const char* fileName, const std::function<void()>& whileShown = {})
{
    return shootCentred(widget, kPageGeometry, folder, fileName, whileShown);
}

bool saveGrab(QWidget* widget, const QDir& folder, const char* fileName)
{
    const QString path = folder.filePath(QString::fromLatin1(fileName));
    const bool saved = widget->grab().save(path);
    std::printf("%s %s\n", saved ? "wrote" : "could not write", path.toLocal8Bit().constData());
    return saved;
}

// A bell-shaped histogram over 20.0 to 32.0 degrees in steps of 0.25.
QList<QPointF> histogramPoints()
{
    QList<QPointF> points;
    for (int i = 0; i <= 48; ++i) {
        const double temperature = 20.0 + i * 0.25;
        points.append(
            QPointF(temperature, std::round(80.0 * std::exp(-std::pow((temperature - 26.0) / 2.5, 2))) / 10.0));
    }
    return points;
}

// A profile along a line crossing a warm spot.
QList<QPointF> profilePoints()
{
    QList<QPointF> points;
    for (int i = 0; i < 60; ++i)
        points.append(QPointF(i, 22.0 + 9.0 * std::exp(-std::pow((i - 35) / 8.0, 2)) + 0.4 * std::sin(i)));
    return points;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    QDir().mkpath(folder.path());
    setUpProgramLook();

    const ScreenshotBackdrop page(kPageGeometry);
    bool ok = true;

    // The export dialog with a picture's objects, two of them checked and a folder chosen.
    QMap<qlonglong, Analyser_T> objects;
    objects.insert(1, analyserRecord("P1", 1));
    objects.insert(2, analyserRecord("R1", 2));
    objects.insert(3, analyserRecord("L1", 4));
    objects.insert(4, analyserRecord("C1", 3));
    objects.insert(5, analyserRecord("R2", 2));
    objects.insert(6, analyserRecord("S1", 5));
    objects.insert(7, analyserRecord("L2", 4));
    objects.insert(8, analyserRecord("Transformer", 2));
    ExportAnalyseData exportDialog;
    exportDialog.setAnalyseObjects(objects);
    FileDialogAnswers answers;
    answers.answer(QStringLiteral("/home/inspector/Exports/2024-05-21 Substation"));
    exportDialog.onSelectExportPath();
    const QList<MyCheckBox*> boxes = exportDialog.findChildren<MyCheckBox*>();
    for (int i = 0; i < 2 && i < boxes.size(); ++i)
        boxes.at(i)->checkBox()->click();
    ok &= shoot(&exportDialog, folder, "export_dialog.png");
    exportDialog.findChild<QComboBox*>(QStringLiteral("boxEADFunction"))->setCurrentIndex(FUNCTION_FULL_MATRIX);
    ok &= shoot(&exportDialog, folder, "export_dialog_full_matrix.png");

    // The tip box on both pages.
    CustomAnalyserBox tip;
    tip.setTitle(QStringLiteral("PUBLIC_MODULE_MESSAGE_TIPS"));
    tip.setText(QStringLiteral("IMAGE_HISTOGRAM_OBJECT_INVALID"));
    tip.setButtonText(QStringLiteral("PUBLIC_MODULE_APP_CONFIRM"));
    tip.setCurrentPage(0);
    ok &= shoot(&tip, folder, "tip_box_histogram.png");
    tip.setCurrentPage(1);
    ok &= shoot(&tip, folder, "tip_box_profile.png");

    // Both charts side by side on a page, as the image page's chart area shows them.
    QWidget charts;
    // Only the page itself: a rule for every widget would reach the chart's tooltip too.
    charts.setObjectName(QStringLiteral("chartsPage"));
    charts.setStyleSheet(QStringLiteral("#chartsPage { background-color: rgb(83, 83, 83); }"));
    charts.resize(960, 320);
    auto* row = new QHBoxLayout(&charts);
    auto* histogram = new HistogramWidget(&charts);
    auto* profile = new CustomChartWidget(&charts);
    row->addWidget(histogram);
    row->addWidget(profile);
    const int bars = histogram->addBarSeries();
    histogram->setTempRange(20.0f, 32.0f);
    histogram->setPrecisionUnit(1);
    histogram->setTempUnit(0);
    histogram->setHistogramData(bars, histogramPoints());
    const QList<QPointF> profileData = profilePoints();
    QList<AnalysePointTemp> profileTemps;
    for (const QPointF& point : profileData)
        profileTemps.append(AnalysePointTemp{QPoint(100 + int(point.x()), 80), float(point.y())});
    profile->setCursorLineEnabled(true);
    profile->setDataWatchMode(CustomChartWidget::DataWatchClick);
    profile->setAxisXRange(CustomChartWidget::AxisXValue, 0, quint64(profileData.size() - 1));
    profile->setAxisXTickCount(profileData.size());
    profile->setTempUnit(0);
    const int line = profile->addLineSeries(QColor(255, 0, 0));
    profile->setDiagramData(line, 0, 31.2f, 21.6f, profileData);
    profile->setTempArray(profileTemps);
    ok &= shoot(&charts, folder, "charts.png", [profile] {
        const QPointF target = profile->chart()->mapToPosition(QPointF(35, 31.0), profile->series(1));
        const QPoint click = profile->mapFromScene(profile->chart()->mapToScene(target));
        QTest::mouseClick(profile->viewport(), Qt::LeftButton, Qt::NoModifier, click);
    });

    // The panels as an export renders them.
    HistogramImage histogramPanel;
    const int panelBars = histogramPanel.addSeries(QColor(255, 0, 0));
    histogramPanel.setTempRange(20.0f, 32.0f);
    histogramPanel.setPrecisionLevel(1);
    histogramPanel.setPrecisionUnit(1);
    histogramPanel.setTempUnit(0);
    histogramPanel.setHistogramData(panelBars, histogramPoints());
    histogramPanel.setObjectTemp(QStringLiteral("R1"), measureTempRecord(32.0f, 20.0f, 26.1f), 0, 1);
    ok &= saveGrab(&histogramPanel, folder, "histogram_panel.png");

    DiagramImage profilePanel;
    const int panelLine = profilePanel.addSeries(QColor(255, 0, 0));
    profilePanel.setSeriesPointsVisible(panelLine, false);
    profilePanel.setAxisXRange(CustomChartWidget::AxisXValue, 0, quint64(profileData.size() - 1));
    profilePanel.setAxisXTickCount(profileData.size());
    profilePanel.setTempUnit(0);
    profilePanel.setDiagramData(panelLine, 0, 31.2f, 21.6f, profileData);
    profilePanel.setObjectTemp(QStringLiteral("L1"), measureTempRecord(31.2f, 21.6f, 24.9f), 0, 1);
    ok &= saveGrab(&profilePanel, folder, "profile_panel.png");
    return ok ? 0 : 1;
}

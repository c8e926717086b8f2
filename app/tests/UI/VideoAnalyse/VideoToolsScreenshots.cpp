// Takes screenshots of the video page's tools as a user sees them, with the program's fonts, style
// sheet and English texts, over a plain dark page: the player control bar (live face connected and
// recording, recorded-video face playing), the object editor, the curve dialog with its read-out
// and the automatic capture settings. Run by hand under a display, for a person to look at
// (nothing compares them):
//   xvfb-run -a -s "-screen 0 1600x1000x24" build/bin/calorix_app_video_tools_screenshots <folder>

#include "UI/Common/CustomChartWidget.h"
#include "UI/Common/CustomComboBox.h"
#include "UI/VideoAnalyse/AutomaticScreenshot.h"
#include "UI/VideoAnalyse/PlayerControlWidget.h"
#include "UI/VideoAnalyse/VAnalyseObjectCurve.h"
#include "UI/VideoAnalyse/VAnalyseObjectEdit.h"

#include "ScreenshotSupport.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimeEdit>

#include <QTest>
#include <cmath>

#include <cstdio>

namespace {

const QString kPageColour = QStringLiteral("rgb(57, 57, 57)");

// One bar is carried through four states, so each picture depends on the setters called before it.
// A failed shot does not stop the later ones, because &= evaluates its right side every time.
bool shootPlayerBar(const QDir& folder)
{
    const QRect area(20, 20, 1000, 112);
    // Declared before the bar and so destroyed after it, which keeps the page behind the bar for
    // every shot.
    const ScreenshotBackdrop page(area, kPageColour);
    PlayerControlWidget bar;
    bar.resize(960, 72);
    bar.setPlayerMode(0);
    bar.setDeviceConnected(true);
    bar.setDeviceName(QStringLiteral("no such model"));
    bar.setRecordEnabled(true);
    bar.setDisconnectEnabled(true);
    bar.setConnectTimerRunning(true);
    // Runs the timeout handler by hand, so the picture need not wait for a timer tick.
    bar.onConnectTimerTimeout();
    bar.setRecording(true);
    bar.setRecordTimerRunning(true);
    bool ok = shootCentred(&bar, area, folder, "player_bar_live.png");
    // Mode 0 was set above already. This repeated call is the only step between the live picture
    // and the disconnected one.
    bar.setPlayerMode(0);
    ok &= shootCentred(&bar, area, folder, "player_bar_live_disconnected.png");
    bar.setPlayerMode(1);
    bar.setPlayRange(0, 1000);
    // The position and the times agree: 420 of 1000 is 42 percent, and 1:24 of 3:20 is 84 of 200
    // seconds, the same share. Change them together.
    bar.setPlayPosition(420);
    bar.setTotalTime(QTime(0, 3, 20));
    bar.setPlayTime(QTime(0, 1, 24));
    bar.setPlaybackControlsEnabled(true);
    bar.setPlaying(true);
    ok &= shootCentred(&bar, area, folder, "player_bar_playback.png");
    bar.resetRecordControls();
    ok &= shootCentred(&bar, area, folder, "player_bar_playback_empty.png");
    return ok;
}

bool shootObjectEditor(const QDir& folder)
{
    const QRect area(20, 20, 480, 440);
    const ScreenshotBackdrop page(area, kPageColour);
    VAnalyseObjectEdit editor;
    editor.onUpdatePrecisionUnit(1);
    editor.setShowPosition(1);
    // findChild returns null when no child has this type and object name, so the names used here
    // must follow the editor's.
    editor.findChild<CustomComboBox*>(QStringLiteral("boxAOEAlarm"))->setCurrentIndex(3);
    editor.findChild<QLineEdit*>(QStringLiteral("editAOEHTemper"))->setText(QStringLiteral("85.0"));
    editor.findChild<QLineEdit*>(QStringLiteral("editAOELTemper"))->clear();
    bool ok = shootCentred(&editor, area, folder, "object_editor.png");
    // Only the alarm choice changes; nothing here resets the limits entered for the first picture.
    editor.findChild<CustomComboBox*>(QStringLiteral("boxAOEAlarm"))->setCurrentIndex(0);
    ok &= shootCentred(&editor, area, folder, "object_editor_no_alarm.png");
    return ok;
}

bool shootCurves(const QDir& folder)
{
    const QRect area(20, 20, 680, 580);
    const ScreenshotBackdrop page(area, kPageColour);
    VAnalyseObjectCurve curves;
    QMap<qint64, QString> objects;
    for (int i = 1; i <= 6; ++i)
        objects.insert(i, (i % 2 ? QStringLiteral("P%1") : QStringLiteral("R%1")).arg(i));
    // The names alternate by id: P1, R2, P3, R4, P5, R6.
    curves.showAnalyseCurve(objects);
    // A fixed start keeps the time stamps the same in every run: 10:00:00 to 10:00:49.
    const QDateTime start(QDate(2026, 12, 14), QTime(10, 0, 0));
    for (int second = 0; second < 50; ++second) {
        for (qint64 id = 1; id <= 6; ++id) {
            // Bases run from 25 (id 1) to 40 (id 6). With the wave of at most 2 and the spread of
            // 1.5, values stay between 21.5 and 43.5, inside the 20 to 44 range set below. The id
            // also shifts the phase, so the curves do not move in step.
            const float base = 22.0f + 3.0f * float(id);
            const float wave = 2.0f * std::sin(float(second) / 4.0f + float(id));
            curves.addAnalyseMeasure(id, base + wave + 1.5f, base + wave - 1.5f, base + wave, start.addSecs(second));
        }
        curves.updateTemperRange(20.0f, 44.0f);
    }
    curves.flushRedraw();
    bool ok = shootCentred(&curves, area, folder, "curves.png");
    ok &= shootCentred(&curves, area, folder, "curves_readout.png", [&curves] {
        auto* chart = curves.findChild<CustomChartWidget*>(QStringLiteral("customChartView"));
        // Measured when the lambda runs, from the chart's size at that moment: a chart 600 wide is
        // pressed at x = 400.
        const QPoint press(chart->width() * 2 / 3, chart->height() - 60);
        // The button is not released here, so the chart is left in its pressed state. The viewport
        // is the widget that receives a scroll area's mouse events.
        QTest::mousePress(chart->viewport(), Qt::LeftButton, Qt::NoModifier, press);
        QTest::qWait(100);
    });
    return ok;
}

bool shootCaptureSettings(const QDir& folder)
{
    const QRect area(20, 20, 680, 500);
    const ScreenshotBackdrop page(area, kPageColour);
    AutomaticScreenshot settings;
    bool ok = shootCentred(&settings, area, folder, "capture_settings.png");
    settings.findChild<QRadioButton*>(QStringLiteral("btnASFrameType"))->setChecked(true);
    settings.findChild<QTimeEdit*>(QStringLiteral("editASStartTime"))->setTime(QTime(0, 0, 10));
    settings.findChild<QTimeEdit*>(QStringLiteral("editASStopTime"))->setTime(QTime(0, 2, 30));
    ok &= shootCentred(&settings, area, folder, "capture_settings_fixed_frame.png");
    return ok;
}

} // namespace

// Exits with 2 when the folder argument is absent, 1 when a shot failed and 0 when all succeeded.
int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    QDir().mkpath(folder.path());
    // Comes before any widget is built, so each is created under the program's look.
    setUpProgramLook();
    bool ok = shootPlayerBar(folder);
    ok &= shootObjectEditor(folder);
    ok &= shootCurves(folder);
    ok &= shootCaptureSettings(folder);
    return ok ? 0 : 1;
}

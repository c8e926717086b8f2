// The player control bar: clicks and shortcuts to signals, the two faces' states, the wall-clock
// clocks on a fixed time of day, and the camera name by edition.

#include "UI/VideoAnalyse/PlayerControlWidget.h"

#include "Common/CommonTables.h"
#include "Common/ConfigInfo.h"
#include "Common/GlobalAttribute.h"
#include "PanelsTestSupport.h"
#include "UI/Common/CustomComboBox.h"
#include "UI/VideoAnalyse/VideoAnalyseTimer.h"
#include "UI/VideoAnalyse/VideoPlaySlider.h"

#include <calorix/common/LocalTime.h>

#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <QTimeEdit>

#include <functional>
#include <memory>
#include <utility>

using panelstest::PanelTest;

namespace {

class PlayerControlWidgetTest : public PanelTest {
protected:
    void SetUp() override
    {
        PanelTest::SetUp();
        calorix::setLocalTimeSource([this] { return m_now; });
        bar = std::make_unique<PlayerControlWidget>();
        bar->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(bar.get()));
        PlayerControlWidget* watched = bar.get();
        const auto note = [this](const char* name) { return [this, name] { m_signals << QString::fromLatin1(name); }; };
        const auto noteValue = [this](const char* name) {
            return [this, name](int value) {
                m_signals << QString::fromLatin1(name) + QLatin1Char(' ') + QString::number(value);
            };
        };
        QObject::connect(watched, &PlayerControlWidget::sglStartRecording, note("sglStartRecording"));
        QObject::connect(watched, &PlayerControlWidget::sglStopRecording, note("sglStopRecording"));
        QObject::connect(watched, &PlayerControlWidget::sglDisconnectDevice, note("sglDisconnectDevice"));
        QObject::connect(watched, &PlayerControlWidget::sglStopRecordVideo, note("sglStopRecordVideo"));
        QObject::connect(watched, &PlayerControlWidget::sglLastRecordVideo, note("sglLastRecordVideo"));
        QObject::connect(watched, &PlayerControlWidget::sglPlayRecordVideo, note("sglPlayRecordVideo"));
        QObject::connect(watched, &PlayerControlWidget::sglPauseRecordVideo, note("sglPauseRecordVideo"));
        QObject::connect(watched, &PlayerControlWidget::sglNextRecordVideo, note("sglNextRecordVideo"));
        QObject::connect(watched, &PlayerControlWidget::sglSeekRecordByTime, noteValue("sglSeekRecordByTime"));
        QObject::connect(watched, &PlayerControlWidget::sglSeekRecordByPos, noteValue("sglSeekRecordByPos"));
        QObject::connect(watched, &PlayerControlWidget::sglPlaySpeedChanged, noteValue("sglPlaySpeedChanged"));
    }
    void TearDown() override
    {
        bar.reset();
        calorix::setLocalTimeSource({});
        ConfigInfo::setVersionTypeForTesting(0);
        PanelTest::TearDown();
    }

    template <typename Widget = QWidget> Widget* child(const char* name) const
    {
        auto* found = bar->findChild<Widget*>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    void setTimeOfDay(int hour, int minute, int second) { m_now = {2026, 12, 14, hour, minute, second}; }
    QString clock(const char* name) const { return child<QTimeEdit>(name)->time().toString("HH:mm:ss"); }

    // Every signal of the bar, with its argument, since the last call.
    QStringList takeSignals() { return std::exchange(m_signals, {}); }

    std::unique_ptr<PlayerControlWidget> bar;

private:
    calorix::LocalDateTime m_now{2026, 12, 14, 10, 0, 0};
    QStringList m_signals;
};

TEST_F(PlayerControlWidgetTest, ClicksGiveTheirSignals)
{
    bar->setPlayerMode(1);
    bar->setPlaybackControlsEnabled(true);
    bar->setRecordEnabled(true);
    bar->setDisconnectEnabled(true);
    EXPECT_TRUE(takeSignals().isEmpty());
    const auto click = [this](const char* name) { QTest::mouseClick(child<QPushButton>(name), Qt::LeftButton); };
    const auto jumpTo = [this, click](QTime time) {
        child<QTimeEdit>("editJumpTime")->setTime(time);
        click("btnJumpTime");
    };
    const struct {
        std::function<void()> action;
        QStringList expected;
    } cases[] = {
        {[&] { click("btnRecordState"); }, {"sglStartRecording"}},
        {[&] { click("btnRecordState"); }, {"sglStopRecording"}},
        {[&] { click("btnDisconnectDevice"); }, {"sglDisconnectDevice"}},
        {[&] { click("btnStopVideo"); }, {"sglStopRecordVideo"}},
        {[&] { click("btnPreviousFrame"); }, {"sglLastRecordVideo"}},
        {[&] { click("btnPlayVideo"); }, {"sglPlayRecordVideo"}},
        {[&] { click("btnPlayVideo"); }, {"sglPauseRecordVideo"}},
        {[&] { click("btnNextFrame"); }, {"sglNextRecordVideo"}},
        {[&] { jumpTo(QTime(1, 2, 3)); }, {"sglSeekRecordByTime 3723"}},
        {[&] { jumpTo(QTime(0, 0, 0)); }, {"sglSeekRecordByTime 0"}},
        {[&] { child<CustomComboBox>("boxQuickPlay")->setCurrentText("1.5X"); }, {"sglPlaySpeedChanged 2"}},
        {[&] {
             auto* slider = child<VideoPlaySlider>("sliderPlayTime");
             QTest::mousePress(slider, Qt::LeftButton, {}, QPoint(slider->width() / 2, slider->height() / 2));
             QTest::mouseRelease(slider, Qt::LeftButton, {}, QPoint(slider->width() / 2, slider->height() / 2));
         },
         {"sglSeekRecordByPos 50"}},
        // The page's own changes never emit, but a speed reset reports normal speed.
        {[&] {
             bar->setPlaying(true);
             bar->setRecording(true);
             bar->setPlayPosition(70);
         },
         {}},
        {[&] { bar->resetRecordControls(); }, {"sglPlaySpeedChanged 0"}},
        {[&] { bar->resetRecordControls(); }, {}},
    };
    for (const auto& c : cases) {
        c.action();
        EXPECT_EQ(takeSignals(), c.expected);
    }
    EXPECT_EQ(QStringList({"1X", "1.2X", "1.5X", "2X"}),
              QStringList({child<CustomComboBox>("boxQuickPlay")->itemText(0),
                           child<CustomComboBox>("boxQuickPlay")->itemText(1),
                           child<CustomComboBox>("boxQuickPlay")->itemText(2),
                           child<CustomComboBox>("boxQuickPlay")->itemText(3)}));
}

TEST_F(PlayerControlWidgetTest, ClocksCountWallClockSeconds)
{
    bar->setDeviceConnected(true);
    bar->setConnectTimerRunning(true);
    const struct {
        int hour, minute, second;
        const char* shown;
    } ticks[] = {
        {10, 0, 0, "00:00:01"}, // the first tick steps one second
        {10, 0, 1, "00:00:02"},
        {10, 0, 6, "00:00:07"}, // a stalled event loop catches up
        {10, 0, 6, "00:00:07"}, // a second timer tick within the same second adds nothing
    };
    for (const auto& t : ticks) {
        setTimeOfDay(t.hour, t.minute, t.second);
        bar->onConnectTimerTimeout();
        EXPECT_EQ(clock("editConnectTime"), t.shown);
    }
    EXPECT_EQ(bar->getConnectTime(), QTime(0, 0, 7));
    // A restart goes on from the shown time.
    bar->setConnectTimerRunning(true);
    setTimeOfDay(10, 0, 8);
    bar->onConnectTimerTimeout();
    EXPECT_EQ(clock("editConnectTime"), "00:00:09");
    bar->setConnectTimerRunning(false);
    EXPECT_EQ(clock("editConnectTime"), "00:00:00");
    EXPECT_EQ(bar->getConnectTime(), QTime(0, 0));

    // Through midnight, on the record clock, which counts on its own.
    bar->setRecordTimerRunning(true);
    for (const auto& t : {std::make_pair(QTime(23, 59, 58), "00:00:01"), std::make_pair(QTime(23, 59, 59), "00:00:02"),
                          std::make_pair(QTime(0, 0, 1), "00:00:04")}) {
        setTimeOfDay(t.first.hour(), t.first.minute(), t.first.second());
        bar->onRecordTimerTimeout();
        EXPECT_EQ(clock("editRecordTime"), t.second);
    }
    EXPECT_EQ(clock("editConnectTime"), "00:00:00");
    bar->resetLiveControls();
    EXPECT_EQ(clock("editRecordTime"), "00:00:00");
}

TEST_F(PlayerControlWidgetTest, TheClockTimerRestartsAndKeepsItsInterval)
{
    VideoAnalyseTimer timer;
    timer.setInterval(1000);
    timer.setInterval(0);
    timer.setInterval(-5);
    EXPECT_EQ(timer.interval(), 1000);
    timer.start();
    timer.start();
    EXPECT_TRUE(timer.isActive());
    timer.stop();
    EXPECT_FALSE(timer.isActive());
}

TEST_F(PlayerControlWidgetTest, ShortcutsComeFromTheSettingsAndTheHub)
{
    setShortcut("shortcut_video_toolbar_stop", QString());
    setShortcut("shortcut_video_toolbar_start_pause", QStringLiteral("Space"));
    bar = std::make_unique<PlayerControlWidget>();
    auto* stop = child<QPushButton>("btnStopVideo");
    auto* play = child<QPushButton>("btnPlayVideo");
    auto* jump = child<QPushButton>("btnJumpTime");
    // An empty value gives no key and a tooltip without parentheses.
    EXPECT_TRUE(stop->shortcut().isEmpty());
    EXPECT_EQ(stop->toolTip(), "SETTING_PAGE_HOTKEY_VIDEO_STOP");
    EXPECT_EQ(play->shortcut(), QKeySequence(Qt::Key_Space));
    EXPECT_EQ(play->toolTip(), "VIDEO_ANALYSE_START_PLAYING(Space)");
    bar->setPlaying(true);
    EXPECT_EQ(play->toolTip(), "VIDEO_ANALYSE_PAUSE_PLAYING(Space)");
    EXPECT_EQ(jump->toolTip(), "SETTING_PAGE_HOTKEY_VIDEO_SKIP_FRAME(Enter)");

    GlobalAttribute* hub = GlobalAttribute::instance();
    emit hub->sglUpdateShortcutVideoStop(QStringLiteral("Ctrl+S"));
    EXPECT_EQ(stop->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
    EXPECT_EQ(stop->toolTip(), "SETTING_PAGE_HOTKEY_VIDEO_STOP(Ctrl+S)");
    emit hub->sglUpdateShortcutVideoStartOrPause(QString());
    EXPECT_EQ(play->toolTip(), "VIDEO_ANALYSE_PAUSE_PLAYING");

    // Disabled: no keys, tooltips kept; then one key back.
    emit hub->sglUpdateShortcutEnable(false);
    for (const char* name : {"btnStopVideo", "btnPlayVideo", "btnPreviousFrame", "btnNextFrame", "btnJumpTime"})
        EXPECT_TRUE(child<QPushButton>(name)->shortcut().isEmpty()) << name;
    EXPECT_EQ(stop->toolTip(), "SETTING_PAGE_HOTKEY_VIDEO_STOP(Ctrl+S)");
    emit hub->sglUpdateShortcutVideoNextFrame(QStringLiteral("N"));
    EXPECT_EQ(child<QPushButton>("btnNextFrame")->shortcut(), QKeySequence(Qt::Key_N));
    EXPECT_TRUE(child<QPushButton>("btnPreviousFrame")->shortcut().isEmpty());

    // Enabled again: every key from the table (the hub's values were not saved there).
    emit hub->sglUpdateShortcutEnable(true);
    EXPECT_TRUE(stop->shortcut().isEmpty());
    EXPECT_EQ(child<QPushButton>("btnPreviousFrame")->shortcut(), QKeySequence(Qt::Key_Left));
}

TEST_F(PlayerControlWidgetTest, AShortcutActsAsAClick)
{
    bar->setPlayerMode(1);
    bar->setPlaybackControlsEnabled(true);
    bar->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(bar.get()));
    // A shortcut clicks its button after the button's short press animation.
    const std::pair<Qt::Key, const char*> presses[] = {{Qt::Key_Space, "sglPlayRecordVideo"},
                                                       {Qt::Key_Right, "sglNextRecordVideo"},
                                                       {Qt::Key_Space, "sglPauseRecordVideo"}};
    for (const auto& press : presses) {
        QTest::keyClick(bar->windowHandle(), press.first);
        QStringList seen;
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                seen << takeSignals();
                return !seen.isEmpty();
            },
            30000));
        EXPECT_EQ(seen, QStringList({press.second}));
    }
}

TEST_F(PlayerControlWidgetTest, FacesEnableWhatThePageSets)
{
    const QStringList playback = {"btnStopVideo", "btnPreviousFrame", "btnPlayVideo", "btnNextFrame",
                                  "editJumpTime", "btnJumpTime",      "boxQuickPlay", "sliderPlayTime"};
    const auto enabledOnes = [&](const QStringList& names) {
        QStringList enabled;
        for (const QString& name : names) {
            if (child(name.toLatin1().constData())->isEnabled())
                enabled << name;
        }
        return enabled;
    };
    EXPECT_EQ(child<QStackedWidget>("videoControlWidget")->currentIndex(), 0);
    EXPECT_TRUE(enabledOnes(playback).isEmpty());
    EXPECT_TRUE(enabledOnes({"btnRecordState", "btnDisconnectDevice"}).isEmpty());
    EXPECT_EQ(child<QLabel>("labelDeviceStateR")->text(), "VIDEO_ANALYSE_DEVICE_NOTCONNECTED");
    EXPECT_EQ(child<QLabel>("labelDeviceStateL")->styleSheet(), "background-color:rgba(255,0,0,1)");

    bar->setDeviceConnected(true);
    bar->setRecordEnabled(true);
    bar->setDisconnectEnabled(true);
    EXPECT_EQ(enabledOnes({"btnRecordState", "btnDisconnectDevice"}).size(), 2);
    EXPECT_EQ(child<QLabel>("labelDeviceStateR")->text(), "VIDEO_ANALYSE_DEVICE_CONNECTED");
    EXPECT_EQ(child<QLabel>("labelDeviceStateL")->styleSheet(), "background-color:rgba(0,255,0,1)");

    bar->setPlayerMode(1);
    EXPECT_EQ(child<QStackedWidget>("videoControlWidget")->currentIndex(), 1);
    EXPECT_TRUE(enabledOnes({"btnRecordState", "btnDisconnectDevice"}).isEmpty());
    bar->setPlaybackControlsEnabled(true);
    EXPECT_EQ(enabledOnes(playback), playback);
    bar->setSeekControlsEnabled(false);
    EXPECT_EQ(enabledOnes(playback), QStringList({"btnStopVideo", "btnPlayVideo"}));
    bar->setPlayTime(QTime(0, 1, 2));
    EXPECT_EQ(bar->getPlayTime(), QTime(0, 1, 2));
    bar->resetRecordControls();
    EXPECT_TRUE(enabledOnes(playback).isEmpty());
    EXPECT_EQ(bar->getPlayTime(), QTime(0, 0));
}

TEST_F(PlayerControlWidgetTest, TheCameraNameFollowsTheEdition)
{
    const QMap<QString, QString>& general = deviceModelDisplayNames();
    const QMap<QString, QString>& twelve = editionDeviceModelNames().value(12);
    const QMap<QString, QString>& sixteen = editionDeviceModelNames().value(16);
    ASSERT_FALSE(general.isEmpty());
    ASSERT_FALSE(twelve.isEmpty());
    ASSERT_FALSE(sixteen.isEmpty());
    const struct {
        int edition;
        QString model;
        QString shown;
    } cases[] = {
        {0, general.firstKey(), general.first()},
        {0, QStringLiteral("no such model"), QStringLiteral("Camera")},
        {5, general.firstKey(), QStringLiteral("Camera")},
        {12, twelve.firstKey(), twelve.first()},
        {16, sixteen.firstKey(), sixteen.first()},
        {16, QStringLiteral("no such model"), QStringLiteral("Camera")},
    };
    auto* label = child<QLabel>("labelDeviceNameR");
    for (const auto& c : cases) {
        ConfigInfo::setVersionTypeForTesting(c.edition);
        bar->setDeviceName(c.model);
        EXPECT_EQ(label->text(), c.shown) << c.edition << " " << c.model.toStdString();
    }
    // An empty name keeps the last one; the reset of a disconnect names no camera.
    bar->setDeviceName(QString());
    EXPECT_EQ(label->text(), "Camera");
    bar->resetLiveControls();
    EXPECT_TRUE(label->text().isEmpty());
}

// Typed digits reach the jump field's time however the user comes to type them, and the jump sends
// what the field shows. The field refused every digit typed after a click (the section under the
// cursor was full), and a click that activated the window sent them to the hours.
TEST_F(PlayerControlWidgetTest, TypedDigitsReachTheJumpTime)
{
    bar->setPlayerMode(1);
    bar->setPlaybackControlsEnabled(true);
    auto* field = child<QTimeEdit>("editJumpTime");
    auto* text = field->findChild<QLineEdit*>();
    ASSERT_NE(text, nullptr);
    // 0 hours, 1 minutes, 2 seconds: a click on the section's second digit.
    const auto clickSection = [&](int section) {
        text->setCursorPosition(section * 3 + 1);
        const QRect cursor = text->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        QTest::mouseClick(text, Qt::LeftButton, {}, QPoint(cursor.center().x(), text->height() / 2));
    };
    const auto jump = [&] { QTest::mouseClick(child<QPushButton>("btnJumpTime"), Qt::LeftButton); };
    // What the user does, step by step: h, m, s click the hours, minutes, seconds; T tabs into the
    // field; A gives it the focus as the window's activation does; U presses the up arrow; J jumps;
    // digits and ':' are typed.
    const auto act = [&](const char* steps) {
        for (const char* step = steps; *step != 0; ++step) {
            switch (*step) {
            case 'h':
            case 'm':
            case 's':
                clickSection(*step == 'h' ? 0 : (*step == 'm' ? 1 : 2));
                break;
            case 'T':
            case 'A':
                field->clearFocus();
                field->setFocus(*step == 'T' ? Qt::TabFocusReason : Qt::ActiveWindowFocusReason);
                break;
            case 'U':
                QTest::keyClick(field, Qt::Key_Up);
                break;
            case 'J':
                jump();
                break;
            default:
                QTest::keyClicks(field, QString(QLatin1Char(*step)));
                break;
            }
        }
    };
    const struct {
        const char* steps;
        int seconds;
    } cases[] = {
        {"s14", 14},                      // a click on the seconds, then 14
        {"s7", 7},                        // one digit
        {"m3s05", 185},                   // the minutes, then the seconds
        {"h011234", 3600 + 12 * 60 + 34}, // the hours, on over the minutes and seconds
        {"T0:2:5", 125},                  // tabbed in, with separators
        {"s20J33", 33},                   // again after a jump, without a click
        {"sU9", 9},                       // after an arrow key
        {"As14", 14},                     // after the window's activation
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.steps);
        field->clearFocus();
        field->setTime(QTime(0, 0));
        takeSignals();
        act(c.steps);
        jump();
        const QStringList sent = takeSignals();
        ASSERT_FALSE(sent.isEmpty());
        EXPECT_EQ(sent.last(), QStringLiteral("sglSeekRecordByTime %1").arg(c.seconds));
        EXPECT_EQ(field->time().toString("HH:mm:ss"), QTime(0, 0).addSecs(c.seconds).toString("HH:mm:ss"));
    }
}

// A click into a window that is not active: the press comes first, and the focus after it, from
// the window's activation, which selects the hours of a field that never had the focus. The digits
// typed still reach the section clicked (they gave 14:00:00 for a click on the seconds and 14).
TEST_F(PlayerControlWidgetTest, ADigitReachesTheClickedSectionWhenTheFocusComesAfterTheClick)
{
    bar->setPlayerMode(1);
    bar->setPlaybackControlsEnabled(true);
    auto* field = child<QTimeEdit>("editJumpTime");
    auto* text = field->findChild<QLineEdit*>();
    ASSERT_NE(text, nullptr);
    ASSERT_FALSE(field->hasFocus());
    text->setCursorPosition(7);
    const QPoint seconds(text->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x(), text->height() / 2);
    // Not spontaneous: the application gives no focus with it, as with an inactive window.
    QMouseEvent press(QEvent::MouseButtonPress, seconds, text->mapToGlobal(seconds), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(text, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, seconds, text->mapToGlobal(seconds), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(text, &release);
    field->setFocus(Qt::ActiveWindowFocusReason);
    ASSERT_TRUE(field->hasFocus());
    QTest::keyClicks(field, QStringLiteral("14"));
    takeSignals();
    QTest::mouseClick(child<QPushButton>("btnJumpTime"), Qt::LeftButton);
    EXPECT_EQ(takeSignals(), QStringList{QStringLiteral("sglSeekRecordByTime 14")});
    EXPECT_EQ(field->time().toString("HH:mm:ss"), QStringLiteral("00:00:14"));
}

} // namespace

/*
 * Runs a control bar with a live side (connection and recording clocks) and a playback side
 * (slider, times, speed, jump field), switched by setPlayerMode. User actions leave as signals,
 * and the owner reports the real state back through the setters. The checked states of the record
 * and play buttons are the state itself: icons, tool tips and the choice of signal follow from
 * them. Each clock is advanced by tick from its own timer and cleared by zero. Shortcuts are read
 * from the stored settings at start and arrive through GlobalAttribute when they change.
 */
#include "UI/VideoAnalyse/PlayerControlWidget.h"

#include "Common/CommonTables.h"
#include "Common/GlobalAttribute.h"
#include "Common/HotkeyText.h"
#include "Common/TranslateKey.h"
#include "Common/Translator.h"
#include "Database/TableShortcutsSetting.h"
#include "UI/Common/DisplayHelpers.h"
#include "UI/VideoAnalyse/VideoAnalyseTimer.h"
#include "ui_PlayerControlWidget.h"

#include <calorix/common/LocalTime.h>

#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace playercontrol {

// Sets only how often the clocks are refreshed. After the first tick the elapsed time is measured
// from the wall clock, so a late timeout loses no seconds.
constexpr int kClockIntervalMs = 1000;
constexpr int kSecondsPerDay = 24 * 3600;
// Row names in the shortcut settings; they must match the stored rows, or the buttons come up
// without their keys.
constexpr const char* kStopRow = "shortcut_video_toolbar_stop";
constexpr const char* kPlayRow = "shortcut_video_toolbar_start_pause";
constexpr const char* kPreviousRow = "shortcut_video_toolbar_pre_frame";
constexpr const char* kNextRow = "shortcut_video_toolbar_next_frame";
constexpr const char* kSkipRow = "shortcut_video_toolbar_skip_frame";

QString storedShortcut(const char* row)
{
    return TableShortcutsSetting::getSettingValue(QLatin1String(row)).toString();
}

// The translated name followed by "(shortcut)", or the name alone without a shortcut.
QString tooltipWithShortcut(const char* key, const QString& shortcut)
{
    return hotkeytext::nameWithKey(translateKey(key), shortcut);
}

// The buttons show pictures only, so the tool tip's text also serves as the name that screen
// readers announce.
void setTooltip(QWidget* widget, const QString& text)
{
    widget->setToolTip(text);
    widget->setAccessibleName(text);
}

// Typed digits reach a time field's section: a click selects the section it hits, and a digit
// typed into a full section replaces it. The field itself refuses every digit while its cursor
// stands in a full section without a selection (after a click, a jump, the arrow keys), and the
// first focus it gets from the window's activation selects its hours: a click into a window that
// was not active took the digits meant for the seconds there.
class TypedTimeSections : public QObject {
public:
    // Owned by the field, so the filter lives exactly as long as the widget it points to. It has
    // to be installed on both objects: presses arrive at the inner line edit, focus changes at the
    // field.
    TypedTimeSections(QTimeEdit* field, QLineEdit* text) : QObject(field), m_field(field), m_text(text) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress: {
            const auto* press = static_cast<QMouseEvent*>(event);
            if (watched != m_text || press->button() != Qt::LeftButton || !m_field->isEnabled())
                break;
            // The cursor position is worked out from the click here, because the line edit's own
            // press handling is skipped.
            const int position = m_text->cursorPositionAt(press->pos());
            selectSectionAt(position);
            // The focus comes after the press when the click activates the window.
            m_clickedPosition = m_field->hasFocus() ? -1 : position;
            // Consumed, as the line edit would otherwise move the cursor and drop the selection
            // just made.
            return true;
        }
        case QEvent::FocusIn: {
            // A negative position means that the focus came without a waiting click, for example
            // by Tab; the field's own choice of section then stands.
            if (watched != m_field || m_clickedPosition < 0)
                break;
            // The field's own handling first (it selects a section of its choice), then the click's.
            static_cast<QObject*>(m_field)->event(event);
            selectSectionAt(m_clickedPosition);
            m_clickedPosition = -1;
            // The field has already handled the event through the direct call above; letting it
            // pass would handle it a second time.
            return true;
        }
        // Forgets a waiting click, so that a later focus by keyboard does not jump to an old
        // position.
        case QEvent::FocusOut:
            if (watched == m_field)
                m_clickedPosition = -1;
            break;
        case QEvent::KeyPress: {
            const QString typed = static_cast<QKeyEvent*>(event)->text();
            const bool isDigit = typed.size() == 1 && typed.at(0).isDigit();
            const QDateTimeEdit::Section section = m_field->currentSection();
            // With the cursor in a seconds section showing "07", typing 4 first selects the
            // section, so the 4 replaces both digits. A section holding one digit is left alone
            // and takes the second. An existing selection is respected, since the digit overwrites
            // it anyway.
            if (isDigit && !m_text->hasSelectedText() && section != QDateTimeEdit::NoSection &&
                m_field->sectionText(section).size() >= 2)
                m_field->setSelectedSection(section);
            // Not consumed: the filter only prepares the selection, and the field itself enters
            // the digit.
            break;
        }
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    // The cursor goes first, because the field derives its current section from where the cursor
    // stands.
    void selectSectionAt(int position)
    {
        m_text->setCursorPosition(position);
        m_field->setSelectedSection(m_field->currentSection());
    }

    QTimeEdit* m_field;
    QLineEdit* m_text;
    // Where a click put the cursor while the field had no focus yet; -1 for none.
    int m_clickedPosition = -1;
};

QTime timeOfDayNow()
{
    // QTime accepts seconds from 0 to 59 only. Without the limit below, 23:59:60 would make an
    // invalid time, from which tick could not measure a step.
    const calorix::LocalDateTime now = calorix::localTimeNow();
    // A leap second reads as the second before it.
    return QTime(now.hour, now.minute, qMin(now.second, 59));
}

// Record and Recording, like Play and Pause, are the two faces of one checkable button; the others
// look the same in both states.
enum class Glyph { Record, Recording, Stop, Previous, Play, Pause, Next, Jump };

// The buttons' pictures, drawn so that they need no image files and stay sharp at any scale.
QPixmap glyphPixmap(Glyph glyph, const QColor& colour)
{
    // All coordinates below refer to this 40 by 40 square with its centre at 20,20. The buttons
    // show it at 22 or 18 pixels, so it is scaled down rather than up.
    constexpr int kSide = 40;
    QPixmap pixmap(kSide, kSide);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    // left and right are the horizontal limits; the height always runs from 10 to 30 with the tip
    // at 20. triangle(13, 31, true) has its base at x 13 and its tip at 31, while triangle(15, 30,
    // false) has its base at 30 and its tip at 15.
    const auto triangle = [&](qreal left, qreal right, bool pointsRight) {
        QPainterPath path;
        const qreal tipX = pointsRight ? right : left;
        const qreal baseX = pointsRight ? left : right;
        path.moveTo(baseX, 10);
        path.lineTo(tipX, 20);
        path.lineTo(baseX, 30);
        path.closeSubpath();
        painter.drawPath(path);
    };
    switch (glyph) {
    case Glyph::Record:
        // The two recording pictures replace the colour passed in with their own red.
        painter.setBrush(QColor(230, 40, 40));
        painter.drawEllipse(QRectF(8, 8, 24, 24));
        break;
    case Glyph::Recording:
        painter.setBrush(QColor(230, 40, 40));
        painter.drawRoundedRect(QRectF(10, 10, 20, 20), 3, 3);
        break;
    case Glyph::Stop:
        painter.drawRect(QRectF(11, 11, 18, 18));
        break;
    case Glyph::Previous:
        painter.drawRect(QRectF(10, 10, 4, 20));
        triangle(15, 30, false);
        break;
    case Glyph::Play:
        triangle(13, 31, true);
        break;
    case Glyph::Pause:
        painter.drawRect(QRectF(11, 10, 6, 20));
        painter.drawRect(QRectF(23, 10, 6, 20));
        break;
    case Glyph::Next:
        triangle(10, 25, true);
        painter.drawRect(QRectF(26, 10, 4, 20));
        break;
    case Glyph::Jump:
        triangle(8, 20, true);
        triangle(20, 32, true);
        break;
    }
    return pixmap;
}

// offGlyph while unchecked, onGlyph while checked; greyed when disabled.
QIcon glyphIcon(Glyph offGlyph, Glyph onGlyph)
{
    const QColor normal(230, 230, 230);
    const QColor disabled(110, 110, 110);
    QIcon icon;
    icon.addPixmap(glyphPixmap(offGlyph, normal), QIcon::Normal, QIcon::Off);
    icon.addPixmap(glyphPixmap(onGlyph, normal), QIcon::Normal, QIcon::On);
    // Disabled pictures are given for both states, so a button disabled while checked keeps its
    // checked face.
    icon.addPixmap(glyphPixmap(offGlyph, disabled), QIcon::Disabled, QIcon::Off);
    icon.addPixmap(glyphPixmap(onGlyph, disabled), QIcon::Disabled, QIcon::On);
    return icon;
}

} // namespace playercontrol

PlayerControlWidget::PlayerControlWidget(QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::PlayerControlWidget>())
{
    ui->setupUi(this);
    resize(960, 72);
    // A plain QWidget subclass paints the background of its style sheet only with this attribute.
    setAttribute(Qt::WA_StyledBackground);
    // The order matters: the speed signal is driven by the index, and resetRecordControls relies
    // on index 0 being normal speed.
    for (const char* speed : {"1X", "1.2X", "1.5X", "2X"})
        ui->boxQuickPlay->addItem(QString::fromLatin1(speed));
    ui->btnRecordState->setIcon(
        playercontrol::glyphIcon(playercontrol::Glyph::Record, playercontrol::Glyph::Recording));
    ui->btnStopVideo->setIcon(playercontrol::glyphIcon(playercontrol::Glyph::Stop, playercontrol::Glyph::Stop));
    ui->btnPreviousFrame->setIcon(
        playercontrol::glyphIcon(playercontrol::Glyph::Previous, playercontrol::Glyph::Previous));
    // Shows the action a click will take: the play triangle while paused, the bars while playing.
    ui->btnPlayVideo->setIcon(playercontrol::glyphIcon(playercontrol::Glyph::Play, playercontrol::Glyph::Pause));
    ui->btnNextFrame->setIcon(playercontrol::glyphIcon(playercontrol::Glyph::Next, playercontrol::Glyph::Next));
    ui->btnJumpTime->setIcon(playercontrol::glyphIcon(playercontrol::Glyph::Jump, playercontrol::Glyph::Jump));
    for (QAbstractButton* button :
         {static_cast<QAbstractButton*>(ui->btnRecordState), static_cast<QAbstractButton*>(ui->btnStopVideo),
          static_cast<QAbstractButton*>(ui->btnPreviousFrame), static_cast<QAbstractButton*>(ui->btnPlayVideo),
          static_cast<QAbstractButton*>(ui->btnNextFrame)})
        button->setIconSize(QSize(22, 22));
    ui->btnJumpTime->setIconSize(QSize(18, 18));
    // A shortcut would give a focusable button the focus, and its key's release would then click
    // it a second time: Space would start and at once pause playing.
    for (QWidget* button : {static_cast<QWidget*>(ui->btnStopVideo), static_cast<QWidget*>(ui->btnPreviousFrame),
                            static_cast<QWidget*>(ui->btnPlayVideo), static_cast<QWidget*>(ui->btnNextFrame),
                            static_cast<QWidget*>(ui->btnJumpTime)})
        button->setFocusPolicy(Qt::NoFocus);
    // A device name containing markup is shown as written instead of being rendered.
    ui->labelDeviceNameR->setTextFormat(Qt::PlainText);
    // QTimeEdit does not expose its line edit publicly, so it is looked up among the children. If
    // none were found, the field would simply keep Qt's standard behaviour.
    if (auto* typedTime = ui->editJumpTime->findChild<QLineEdit*>()) {
        auto* sections = new playercontrol::TypedTimeSections(ui->editJumpTime, typedTime);
        typedTime->installEventFilter(sections);
        ui->editJumpTime->installEventFilter(sections);
    }
    updateLanguage();
    updateShortcuts(true);
    // The timers must exist before the reset calls below, since resetLiveControls stops them.
    m_connectTimer = new VideoAnalyseTimer(this);
    m_connectTimer->setInterval(playercontrol::kClockIntervalMs);
    m_recordTimer = new VideoAnalyseTimer(this);
    m_recordTimer->setInterval(playercontrol::kClockIntervalMs);
    resetLiveControls();
    resetRecordControls();
    ui->videoControlWidget->setCurrentIndex(0);
    // Connected last, so that building and resetting the bar emits nothing.
    connectControls();
}

PlayerControlWidget::~PlayerControlWidget() = default;

// Buttons whose click means one thing are linked straight to a signal. Record, play and jump go
// through a handler, because the signal depends on the checked state or needs a value from a
// field.
void PlayerControlWidget::connectControls()
{
    connect(&Translator::instance(), &Translator::sglLanguageChanged, this, &PlayerControlWidget::updateLanguage);
    connect(m_connectTimer, &VideoAnalyseTimer::sglVideoAnalyseTimeout, this,
            &PlayerControlWidget::onConnectTimerTimeout);
    connect(m_recordTimer, &VideoAnalyseTimer::sglVideoAnalyseTimeout, this,
            &PlayerControlWidget::onRecordTimerTimeout);
    connect(ui->btnRecordState, &QPushButton::clicked, this, &PlayerControlWidget::onRecordButtonClicked);
    connect(ui->btnDisconnectDevice, &QPushButton::clicked, this, &PlayerControlWidget::sglDisconnectDevice);
    connect(ui->btnStopVideo, &QPushButton::clicked, this, &PlayerControlWidget::sglStopRecordVideo);
    connect(ui->btnPreviousFrame, &QPushButton::clicked, this, &PlayerControlWidget::sglLastRecordVideo);
    connect(ui->btnPlayVideo, &QPushButton::clicked, this, &PlayerControlWidget::onPlayButtonClicked);
    connect(ui->btnNextFrame, &QPushButton::clicked, this, &PlayerControlWidget::sglNextRecordVideo);
    connect(ui->btnJumpTime, &QPushButton::clicked, this, &PlayerControlWidget::onJumpButtonClicked);
    connect(ui->sliderPlayTime, &VideoPlaySlider::sglValueChanged, this, &PlayerControlWidget::sglSeekRecordByPos);
    // This fires for changes made in code as well, so resetRecordControls also sends
    // sglPlaySpeedChanged when another speed had been chosen.
    connect(ui->boxQuickPlay, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &PlayerControlWidget::sglPlaySpeedChanged);
    // These signals bring edited shortcuts into the running bar, so it need not be rebuilt to use
    // them.
    GlobalAttribute* hub = GlobalAttribute::instance();
    connect(hub, &GlobalAttribute::sglUpdateShortcutVideoStop, this, &PlayerControlWidget::onUpdateShortcutVideoStop);
    connect(hub, &GlobalAttribute::sglUpdateShortcutVideoStartOrPause, this,
            &PlayerControlWidget::onUpdateShortcutVideoStartOrPause);
    connect(hub, &GlobalAttribute::sglUpdateShortcutVideoPreFrame, this,
            &PlayerControlWidget::onUpdateShortcutVideoPreFrame);
    connect(hub, &GlobalAttribute::sglUpdateShortcutVideoNextFrame, this,
            &PlayerControlWidget::onUpdateShortcutVideoNextFrame);
    connect(hub, &GlobalAttribute::sglUpdateShortcutVideoSkipFrame, this,
            &PlayerControlWidget::onUpdateShortcutVideoSkipFrame);
    connect(hub, &GlobalAttribute::sglUpdateShortcutEnable, this, &PlayerControlWidget::onUpdateShortcutEnable);
}

// Both sides are cleared whichever page is asked for, even the one already showing. The owner
// therefore has to set names, ranges and enabled states after this call, not before it.
void PlayerControlWidget::setPlayerMode(int page)
{
    resetLiveControls();
    resetRecordControls();
    ui->videoControlWidget->setCurrentIndex(page);
}

void PlayerControlWidget::resetLiveControls()
{
    setDeviceConnected(false);
    // "Not connected" names no camera.
    ui->labelDeviceNameR->clear();
    m_connectTimer->stop();
    zero(&m_connectClock, ui->editConnectTime);
    setRecording(false);
    ui->btnRecordState->setEnabled(false);
    m_recordTimer->stop();
    zero(&m_recordClock, ui->editRecordTime);
    ui->btnDisconnectDevice->setEnabled(false);
}

void PlayerControlWidget::resetRecordControls()
{
    // The range is put back before the value, so that 0 is a valid position whatever range the
    // last recording used.
    ui->sliderPlayTime->setRange(0, 100);
    ui->sliderPlayTime->setValue(0);
    ui->editTotalTime->setTime(QTime(0, 0));
    ui->editPlayTime->setTime(QTime(0, 0));
    // Cleared separately from the field, because getPlayTime answers from this member.
    m_playTime = QTime(0, 0);
    setPlaying(false);
    ui->boxQuickPlay->setCurrentIndex(0);
    // Playback stays disabled until the owner enables it.
    setPlaybackControlsEnabled(false);
    ui->editJumpTime->setTime(QTime(0, 0));
}

void PlayerControlWidget::setDeviceConnected(bool connected)
{
    // Kept so that updateLanguage can choose the right state text again in the new language.
    m_isConnected = connected;
    ui->labelDeviceStateL->setStyleSheet(connected ? QStringLiteral("background-color:rgba(0,255,0,1)")
                                                   : QStringLiteral("background-color:rgba(255,0,0,1)"));
    ui->labelDeviceStateR->setStyleSheet(connected ? QStringLiteral("color:rgba(255,255,255,1)")
                                                   : QStringLiteral("color:rgba(255,0,0,1)"));
    ui->labelDeviceStateR->setText(
        translateKey(connected ? "VIDEO_ANALYSE_DEVICE_CONNECTED" : "VIDEO_ANALYSE_DEVICE_NOTCONNECTED"));
}

void PlayerControlWidget::setDeviceName(const QString& name)
{
    // An empty name leaves the text shown so far; clearing it is left to resetLiveControls.
    if (name.isEmpty())
        return;
    ui->labelDeviceNameR->setText(deviceModelDisplayName(name));
}

// Starting leaves the clock's value alone, while stopping sets it to zero. Whoever needs the
// connection's length must call getConnectTime before stopping.
void PlayerControlWidget::setConnectTimerRunning(bool run)
{
    if (run) {
        m_connectTimer->start();
        return;
    }
    m_connectTimer->stop();
    zero(&m_connectClock, ui->editConnectTime);
}

// Follows the same rule for the recording clock. The two clocks are independent, so a recording
// can end while the connection time runs on.
void PlayerControlWidget::setRecordTimerRunning(bool run)
{
    if (run) {
        m_recordTimer->start();
        return;
    }
    m_recordTimer->stop();
    zero(&m_recordClock, ui->editRecordTime);
}

void PlayerControlWidget::setRecording(bool on)
{
    // setChecked does not emit clicked, so the owner can call this in answer to sglStartRecording
    // or sglStopRecording without setting off another signal.
    ui->btnRecordState->setChecked(on);
    updateRecordTooltip();
}

void PlayerControlWidget::setRecordEnabled(bool enabled)
{
    ui->btnRecordState->setEnabled(enabled);
}

void PlayerControlWidget::setDisconnectEnabled(bool enabled)
{
    ui->btnDisconnectDevice->setEnabled(enabled);
}

void PlayerControlWidget::setPlaying(bool on)
{
    // Changes the button's face and hint only; neither sglPlayRecordVideo nor sglPauseRecordVideo
    // is sent.
    ui->btnPlayVideo->setChecked(on);
    updatePlayTooltip(playercontrol::storedShortcut(playercontrol::kPlayRow));
}

void PlayerControlWidget::setPlayRange(int min, int max)
{
    ui->sliderPlayTime->setRange(min, max);
}

void PlayerControlWidget::setPlayPosition(int value)
{
    ui->sliderPlayTime->setValue(value);
}

void PlayerControlWidget::setPlayTime(const QTime& time)
{
    // Kept in full, milliseconds included, because showTime skips updates within a second and the
    // field alone would lag behind.
    m_playTime = time;
    showTime(ui->editPlayTime, time);
}

void PlayerControlWidget::setTotalTime(const QTime& time)
{
    showTime(ui->editTotalTime, time);
}

void PlayerControlWidget::showTime(QTimeEdit* field, const QTime& time)
{
    // Called with every frame. The fields show whole seconds, and setting a time converts it
    // through the local time zone and repaints the field: only a new second is set.
    const auto seconds = [](const QTime& value) { return value.isValid() ? value.msecsSinceStartOfDay() / 1000 : -1; };
    // Going from 00:00:01.040 to 00:00:01.080 stays in second 1 and is skipped; 00:00:02.000 is
    // set. An invalid time counts as -1, so it is not mistaken for midnight, which counts as 0.
    if (seconds(field->time()) != seconds(time))
        field->setTime(time);
}

void PlayerControlWidget::setPlaybackControlsEnabled(bool enabled)
{
    ui->btnStopVideo->setEnabled(enabled);
    ui->btnPlayVideo->setEnabled(enabled);
    setSeekControlsEnabled(enabled);
}

// Separate from setPlaybackControlsEnabled, so that seeking, stepping and speed can be blocked
// while stop and play stay usable.
void PlayerControlWidget::setSeekControlsEnabled(bool enabled)
{
    for (QWidget* control : {static_cast<QWidget*>(ui->btnPreviousFrame), static_cast<QWidget*>(ui->btnNextFrame),
                             static_cast<QWidget*>(ui->editJumpTime), static_cast<QWidget*>(ui->btnJumpTime),
                             static_cast<QWidget*>(ui->boxQuickPlay), static_cast<QWidget*>(ui->sliderPlayTime)})
        control->setEnabled(enabled);
}

QTime PlayerControlWidget::getConnectTime() const
{
    return m_connectClock.elapsed;
}

QTime PlayerControlWidget::getPlayTime() const
{
    return m_playTime;
}

void PlayerControlWidget::updateShortcuts(bool enable)
{
    // An empty key sequence removes the button's shortcut. Enabling reads the stored rows again,
    // so changes made while the keys were off are picked up. Tool tips are not touched here and go
    // on naming the shortcut.
    const auto keyOf = [enable](const char* row) {
        return enable ? hotkeytext::keySequence(playercontrol::storedShortcut(row)) : QKeySequence();
    };
    ui->btnStopVideo->setShortcut(keyOf(playercontrol::kStopRow));
    ui->btnPlayVideo->setShortcut(keyOf(playercontrol::kPlayRow));
    ui->btnPreviousFrame->setShortcut(keyOf(playercontrol::kPreviousRow));
    ui->btnNextFrame->setShortcut(keyOf(playercontrol::kNextRow));
    ui->btnJumpTime->setShortcut(keyOf(playercontrol::kSkipRow));
}

void PlayerControlWidget::updateLanguage()
{
    ui->labelDeviceStateR->setText(
        translateKey(m_isConnected ? "VIDEO_ANALYSE_DEVICE_CONNECTED" : "VIDEO_ANALYSE_DEVICE_NOTCONNECTED"));
    ui->labelConnectTime->setText(translateKey("VIDEO_ANALYSE_CONNECTED_TIME"));
    ui->labelDeviceNameL->setText(translateKey("VIDEO_ANALYSE_CONNECT_NAME"));
    ui->btnDisconnectDevice->ensurePolished();
    setElidedText(ui->btnDisconnectDevice, translateKey("VIDEO_ANALYSE_DEVICE_DISCONNECT"),
                  ui->btnDisconnectDevice->width());
    // The button's own text may be cut short, so the name is taken from the tool tip.
    ui->btnDisconnectDevice->setAccessibleName(ui->btnDisconnectDevice->toolTip());
    ui->labelQuickPaly->setText(translateKey("VIDEO_ANALYSE_PLAY_SPEED"));
    ui->boxQuickPlay->setAccessibleName(ui->labelQuickPaly->text());
    // Balances the speed caption, so that the playback buttons stay centred.
    ui->labelQuickPaly->ensurePolished();
    // The caption's width may still be that of the old text, hence the larger of width and size
    // hint. A caption 60 wide with a hint of 72, beside a box of 80, gives a spacer of 152.
    ui->labelCenterSpacer->setFixedWidth(qMax(ui->labelQuickPaly->width(), ui->labelQuickPaly->sizeHint().width()) +
                                         ui->boxQuickPlay->width());
    updateRecordTooltip();
    playercontrol::setTooltip(
        ui->btnStopVideo, playercontrol::tooltipWithShortcut("SETTING_PAGE_HOTKEY_VIDEO_STOP",
                                                             playercontrol::storedShortcut(playercontrol::kStopRow)));
    playercontrol::setTooltip(ui->btnPreviousFrame, playercontrol::tooltipWithShortcut(
                                                        "SETTING_PAGE_HOTKEY_VIDEO_PREV_FRAME",
                                                        playercontrol::storedShortcut(playercontrol::kPreviousRow)));
    // The wording depends on whether the button is checked, so a language change during playback
    // keeps the pause hint.
    updatePlayTooltip(playercontrol::storedShortcut(playercontrol::kPlayRow));
    playercontrol::setTooltip(
        ui->btnNextFrame, playercontrol::tooltipWithShortcut("SETTING_PAGE_HOTKEY_VIDEO_NEXT_FRAME",
                                                             playercontrol::storedShortcut(playercontrol::kNextRow)));
    playercontrol::setTooltip(
        ui->btnJumpTime, playercontrol::tooltipWithShortcut("SETTING_PAGE_HOTKEY_VIDEO_SKIP_FRAME",
                                                            playercontrol::storedShortcut(playercontrol::kSkipRow)));
    // Reuses the jump button's hint, so it must come after the call that sets it.
    ui->editJumpTime->setAccessibleName(ui->btnJumpTime->toolTip());
    ui->sliderPlayTime->setAccessibleName(translateKey("VIDEO_ANALYSE_PLAY_POSITION"));
}

void PlayerControlWidget::onConnectTimerTimeout()
{
    tick(&m_connectClock, ui->editConnectTime);
}

void PlayerControlWidget::onRecordTimerTimeout()
{
    tick(&m_recordClock, ui->editRecordTime);
}

// This handler and its siblings use the text the signal brings rather than the stored row, so the
// result does not depend on whether the setting has been saved yet.
void PlayerControlWidget::onUpdateShortcutVideoStop(QString shortcut)
{
    setKey(ui->btnStopVideo, "SETTING_PAGE_HOTKEY_VIDEO_STOP", shortcut);
}

void PlayerControlWidget::onUpdateShortcutVideoStartOrPause(QString shortcut)
{
    // Does not use setKey, which takes one fixed name; this button's name changes between play and
    // pause.
    ui->btnPlayVideo->setShortcut(hotkeytext::keySequence(shortcut));
    updatePlayTooltip(shortcut);
}

void PlayerControlWidget::onUpdateShortcutVideoPreFrame(QString shortcut)
{
    setKey(ui->btnPreviousFrame, "SETTING_PAGE_HOTKEY_VIDEO_PREV_FRAME", shortcut);
}

void PlayerControlWidget::onUpdateShortcutVideoNextFrame(QString shortcut)
{
    setKey(ui->btnNextFrame, "SETTING_PAGE_HOTKEY_VIDEO_NEXT_FRAME", shortcut);
}

void PlayerControlWidget::onUpdateShortcutVideoSkipFrame(QString shortcut)
{
    setKey(ui->btnJumpTime, "SETTING_PAGE_HOTKEY_VIDEO_SKIP_FRAME", shortcut);
}

void PlayerControlWidget::onUpdateShortcutEnable(bool shortcutEnable)
{
    updateShortcuts(shortcutEnable);
}

void PlayerControlWidget::onRecordButtonClicked()
{
    // A checkable button has already toggled when clicked arrives, so checked here means that
    // recording was just asked for. The button shows this before the owner has acted;
    // setRecording(false) takes it back if no recording comes about.
    updateRecordTooltip();
    if (ui->btnRecordState->isChecked())
        emit sglStartRecording();
    else
        emit sglStopRecording();
}

void PlayerControlWidget::onPlayButtonClicked()
{
    // The toggle has already happened here too, so the hint and the signal both follow the new
    // state.
    updatePlayTooltip(playercontrol::storedShortcut(playercontrol::kPlayRow));
    if (ui->btnPlayVideo->isChecked())
        emit sglPlayRecordVideo();
    else
        emit sglPauseRecordVideo();
}

void PlayerControlWidget::onJumpButtonClicked()
{
    // A section typed short ("00:00:2") counts as typed: the field keeps its last whole time until
    // it is told to read its text.
    ui->editJumpTime->interpretText();
    const QTime time = ui->editJumpTime->time();
    // The position is sent as seconds from 00:00:00: 01:02:03 becomes 3600 + 120 + 3 = 3723.
    emit sglSeekRecordByTime(time.hour() * 3600 + time.minute() * 60 + time.second());
}

void PlayerControlWidget::tick(WallClock* clock, QTimeEdit* display)
{
    const QTime now = playercontrol::timeOfDayNow();
    // The first tick has no earlier reading to measure from and counts as one second, the length
    // of the timer's interval.
    int stepSeconds = 1;
    if (clock->isFirstTick) {
        clock->isFirstTick = false;
    } else {
        // Negative across midnight; modulo a day it is the seconds that passed.
        stepSeconds =
            ((clock->previousTick.secsTo(now) % playercontrol::kSecondsPerDay) + playercontrol::kSecondsPerDay) %
            playercontrol::kSecondsPerDay;
    }
    // Each step is measured from the previous tick. From 10:00:02 to 10:00:05 adds 3 seconds in
    // one go; from 23:59:59 to 00:00:01 secsTo gives -86398, and adding a day makes it 2.
    clock->previousTick = now;
    // QTime wraps at the end of a day, so after 24 hours the count begins again at 00:00:00.
    clock->elapsed = clock->elapsed.addSecs(stepSeconds);
    display->setTime(clock->elapsed);
}

// Replaces the whole clock and not just the elapsed time, so that the pause until the next start
// is not counted.
void PlayerControlWidget::zero(WallClock* clock, QTimeEdit* display)
{
    *clock = WallClock();
    display->setTime(clock->elapsed);
}

// The caller passes the shortcut in, because during a change it holds the new text while other
// callers read the stored one.
void PlayerControlWidget::updatePlayTooltip(const QString& shortcut)
{
    const char* key = ui->btnPlayVideo->isChecked() ? "VIDEO_ANALYSE_PAUSE_PLAYING" : "VIDEO_ANALYSE_START_PLAYING";
    playercontrol::setTooltip(ui->btnPlayVideo, playercontrol::tooltipWithShortcut(key, shortcut));
}

void PlayerControlWidget::updateRecordTooltip()
{
    // None of the shortcut rows belongs to recording, so this hint is the bare translated name.
    playercontrol::setTooltip(ui->btnRecordState,
                              translateKey(ui->btnRecordState->isChecked() ? "VIDEO_ANALYSE_STOP_RECORDING"
                                                                           : "VIDEO_ANALYSE_START_RECORDING"));
}

// Sets key and hint together, so that the hint names the key that works. An empty shortcut removes
// the key and leaves the name alone in the hint.
void PlayerControlWidget::setKey(QAbstractButton* button, const char* key, const QString& shortcut)
{
    button->setShortcut(hotkeytext::keySequence(shortcut));
    playercontrol::setTooltip(button, playercontrol::tooltipWithShortcut(key, shortcut));
}

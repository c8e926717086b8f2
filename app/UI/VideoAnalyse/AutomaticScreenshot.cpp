/*
 * Works with two sets of values: what the fields show, and the members, which hold the last
 * accepted settings. showStoredValues copies members to fields; onConfirmChanged checks the fields
 * and copies them to the members before it emits its signal, so a receiver calling the getters
 * reads the new values. Cancel and the close button share one handler that refills the fields. The
 * captions are set at construction and again on every language change.
 */
#include "UI/VideoAnalyse/AutomaticScreenshot.h"

#include "Common/AppPaths.h"
#include "Common/TranslateKey.h"
#include "Common/Translator.h"
#include "UI/Common/DisplayHelpers.h"
#include "UI/Common/FileDialogs.h"
#include "ui_AutomaticScreenshot.h"

namespace automaticscreenshot {

// Both spacing fields, the interval one and the fixed-frame one, share this range in seconds.
constexpr int kShortestSpacing = 3;
constexpr int kLongestSpacing = 1800;
constexpr int kFewestPictures = 1;
constexpr int kMostPictures = 10000;
// Radio buttons elide their text short of their width by the room of the indicator.
constexpr int kRadioIndicatorRoom = 15;

// Polishing first puts the style sheet's font in place, without which the text would be measured
// in the wrong one. The larger of current and minimum width counts, since a widget not laid out
// yet may be narrower than it will be. With a width of 120 and a lessWidth of 15 the text gets 105
// pixels.
template <typename Widget> void setElided(Widget* widget, const char* key, int lessWidth = 0)
{
    const QString text = translateKey(key);
    widget->ensurePolished();
    setElidedText(widget, text, qMax(widget->width(), widget->minimumWidth()) - lessWidth);
    widget->setAccessibleName(text);
}

} // namespace automaticscreenshot

AutomaticScreenshot::AutomaticScreenshot(QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::AutomaticScreenshot>())
{
    // Before the widgets: a change of flags re-parents the dialog and restyles all it holds.
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    ui->setupUi(this);
    // Must come before showStoredValues, which copies this path into its field.
    m_screenshotPath = getAppDataPath();
    showStoredValues();
    updateLanguage();
    connect(ui->asTitleWidget, &CustomMoveable::sglPositionChanged, this, &AutomaticScreenshot::onPositionChanged);
    connect(ui->btnASConfirm, &QPushButton::clicked, this, &AutomaticScreenshot::onConfirmChanged);
    connect(ui->btnASCancel, &QPushButton::clicked, this, &AutomaticScreenshot::onCancelChanged);
    connect(ui->btnASClose, &QPushButton::clicked, this, &AutomaticScreenshot::onCancelChanged);
    connect(ui->btnASPath, &QPushButton::clicked, this, &AutomaticScreenshot::onSelectSavePath);
    connect(&Translator::instance(), &Translator::sglLanguageChanged, this, &AutomaticScreenshot::updateLanguage);
}

// Defined here because the header only forward-declares the Ui class, and unique_ptr needs the
// complete type to delete it.
AutomaticScreenshot::~AutomaticScreenshot() = default;

void AutomaticScreenshot::showStoredValues()
{
    (m_screenshotType != 0 ? ui->btnASFrameType : ui->btnASAutoType)->setChecked(true);
    ui->editASSpaceTime->setText(QString::number(m_spaceTime));
    ui->editASImageCount->setText(QString::number(m_imageCount));
    ui->editASTimeSpace->setText(QString::number(m_timeSpace));
    ui->editASStartTime->setTime(m_startTime);
    ui->editASStopTime->setTime(m_stopTime);
    ui->editASPath->setText(m_screenshotPath);
}

int AutomaticScreenshot::takeNumber(QLineEdit* edit, int lowest, int highest, int kept)
{
    // A text that is no number counts as 0, which every range refuses.
    const int typed = edit->text().trimmed().toInt();
    // With the range 3..1800 and a kept value of 5, "12" gives 12, while "2", "abc" and an empty
    // field give 5 and are overwritten with it.
    if (typed >= lowest && typed <= highest)
        return typed;
    edit->setText(QString::number(kept));
    return kept;
}

void AutomaticScreenshot::onConfirmChanged()
{
    m_screenshotType = ui->btnASAutoType->isChecked() ? 0 : 1;
    m_spaceTime = takeNumber(ui->editASSpaceTime, automaticscreenshot::kShortestSpacing,
                             automaticscreenshot::kLongestSpacing, m_spaceTime);
    m_imageCount = takeNumber(ui->editASImageCount, automaticscreenshot::kFewestPictures,
                              automaticscreenshot::kMostPictures, m_imageCount);
    // Has to be settled before the times are looked at, as the window check below compares against
    // it.
    m_timeSpace = takeNumber(ui->editASTimeSpace, automaticscreenshot::kShortestSpacing,
                             automaticscreenshot::kLongestSpacing, m_timeSpace);
    // The window must hold at least one spacing, measured with the spacing now in force; an end
    // earlier in the day gives a negative window.
    const QTime start = ui->editASStartTime->time();
    const QTime stop = ui->editASStopTime->time();
    // With a spacing of 5, 10:00:00 to 10:00:05 passes and 10:00:00 to 10:00:04 does not; 23:59:00
    // to 00:01:00 counts as -86280 seconds and is refused. The two times are taken or put back as
    // a pair, so the kept window never mixes an old end with a new one.
    if (start.secsTo(stop) < m_timeSpace) {
        ui->editASStartTime->setTime(m_startTime);
        ui->editASStopTime->setTime(m_stopTime);
    } else {
        m_startTime = start;
        m_stopTime = stop;
    }
    m_screenshotPath = ui->editASPath->text();
    emit sglAutomaticScreenshotChanged();
    hide();
}

void AutomaticScreenshot::onCancelChanged()
{
    // The dialog is only hidden, so without this the abandoned input would still be there when it
    // is shown again.
    showStoredValues();
    hide();
}

void AutomaticScreenshot::onSelectSavePath()
{
    const QString folder = FileDialogs::getExistingDirectory(this, translateKey("PUBLIC_MODULE_APP_SAVE"), QString());
    // An empty result means that no folder was chosen; the kept path and the field stay as they
    // are.
    if (folder.isEmpty())
        return;
    // Taken at once: a later Cancel keeps it.
    m_screenshotPath = folder;
    ui->editASPath->setText(folder);
}

void AutomaticScreenshot::onPositionChanged(QPoint delta)
{
    // The frameless window has no system title bar to drag, so the title widget reports each
    // movement and the dialog shifts by it.
    move(pos() + delta);
}

void AutomaticScreenshot::updateLanguage()
{
    ui->labelASTitle->setText(translateKey("VIDEO_ANALYSE_AUTO_SCREENSHOT"));
    setAccessibleName(ui->labelASTitle->text());
    automaticscreenshot::setElided(ui->btnASAutoType, "VIDEO_ANALYSE_AUTO_TYPE",
                                   automaticscreenshot::kRadioIndicatorRoom);
    automaticscreenshot::setElided(ui->labelASSpaceTime, "VIDEO_ANALYSE_SPACE_TIME");
    automaticscreenshot::setElided(ui->labelASImageCount, "VIDEO_ANALYSE_IMAGE_COUNT");
    ui->labelASUnitOne->setText(translateKey("VIDEO_ANALYSE_UNIT_SECOND"));
    ui->labelASUnitThree->setText(translateKey("VIDEO_ANALYSE_UNIT_SECOND"));
    ui->labelASUnitTwo->setText(translateKey("VIDEO_ANALYSE_UNIT_SHEETS"));
    automaticscreenshot::setElided(ui->btnASFrameType, "VIDEO_ANALYSE_FRAME_TYPE",
                                   automaticscreenshot::kRadioIndicatorRoom);
    ui->labelASStartTime->setText(translateKey("VIDEO_ANALYSE_START_TIME"));
    automaticscreenshot::setElided(ui->labelASStopTime, "VIDEO_ANALYSE_STOP_TIME");
    ui->labelASTimeSpace->setText(translateKey("VIDEO_ANALYSE_TIME_SPACE"));
    ui->labelASPath->setText(translateKey("VIDEO_ANALYSE_SCREENSHOT_PATH"));
    automaticscreenshot::setElided(ui->btnASPath, "VIDEO_ANALYSE_PATH_BROWSER");
    ui->btnASConfirm->setText(translateKey("PUBLIC_MODULE_APP_CONFIRM"));
    ui->btnASCancel->setText(translateKey("PUBLIC_MODULE_APP_CANCEL"));
    nameCloseButton(ui->btnASClose);
    // The fields are named after their captions, so these lines must follow the ones that set
    // them. Captions that may be elided are read from their tool tip, the others from their text.
    ui->editASSpaceTime->setAccessibleName(ui->labelASSpaceTime->toolTip());
    ui->editASImageCount->setAccessibleName(ui->labelASImageCount->toolTip());
    ui->editASStartTime->setAccessibleName(ui->labelASStartTime->text());
    ui->editASStopTime->setAccessibleName(ui->labelASStopTime->toolTip());
    ui->editASTimeSpace->setAccessibleName(ui->labelASTimeSpace->text());
    ui->editASPath->setAccessibleName(ui->labelASPath->text());
}

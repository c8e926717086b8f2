/*
 * Connects most buttons straight to signals and handles two things itself: which controls a camera
 * model gets, and folding the panel. The checked state of the collapse button records whether the
 * panel is folded, and updateCollapseButton derives the sign and the hint from it. This lets
 * updateTexts refresh everything after a language change without altering the fold.
 */
#include "UI/VideoAnalyse/DeviceControlBar.h"

#include "Common/CommonTables.h"
#include "Common/TranslateKey.h"
#include "Common/Translator.h"
#include "UI/Common/DisplayHelpers.h"
#include "ui_DeviceControlBar.h"

#include <algorithm>

DeviceControlBar::DeviceControlBar(QWidget* parent) : QFrame(parent), ui(std::make_unique<Ui::DeviceControlBar>())
{
    // Before the widgets: a change of flags re-parents the bar and restyles all it holds.
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    ui->setupUi(this);
    updateTexts();
    connect(&Translator::instance(), &Translator::sglLanguageChanged, this, &DeviceControlBar::updateTexts);
    connect(ui->btnDCBMin, &QPushButton::clicked, this, &DeviceControlBar::onCollapseClicked);
    connect(ui->btnDCDScene, &QPushButton::clicked, this, &DeviceControlBar::sglDeviceSceneCompensate);
    connect(ui->btnDCDShutter, &QPushButton::clicked, this, &DeviceControlBar::sglDeviceShutterCompensate);
    connect(ui->btnAutoFocus, &QPushButton::clicked, this, &DeviceControlBar::sglDeviceAutoFucusStart);
    // The camera drives the focus only while the button is held.
    connect(ui->btnNearFocus, &QPushButton::pressed, this, &DeviceControlBar::sglDeviceNearFucusStart);
    // Qt also emits released when the pointer is dragged off the held button, and pressed again
    // when it comes back, so the focus stops and restarts with it.
    connect(ui->btnNearFocus, &QPushButton::released, this, &DeviceControlBar::sglDeviceNearFucusStop);
    connect(ui->btnFarFocus, &QPushButton::pressed, this, &DeviceControlBar::sglDeviceFarFucusStart);
    connect(ui->btnFarFocus, &QPushButton::released, this, &DeviceControlBar::sglDeviceFarFucusStop);
}

DeviceControlBar::~DeviceControlBar() = default;

void DeviceControlBar::setDeviceName(const QString& deviceName)
{
    // With a prefix "AB", "AB12" is reduced, but "ab12" and "XAB1" are not. An empty prefix list
    // leaves every camera the full set.
    const QStringList& prefixes = deviceControlReducedPrefixes();
    const bool isReduced = std::any_of(prefixes.begin(), prefixes.end(), [&](const QString& prefix) {
        return deviceName.startsWith(prefix, Qt::CaseSensitive);
    });
    // Set in both directions, so that a full camera connected after a reduced one gets its
    // controls back.
    ui->btnDCDScene->setVisible(!isReduced);
    ui->foucsWidget->setVisible(!isReduced);
}

void DeviceControlBar::updateTexts()
{
    ui->labelDCBTitle->setText(translateKey("VIDEO_ANALYSE_CONTROL_DEVICE"));
    ui->labelCompensate->setText(translateKey("VIDEO_ANALYSE_MANUAL_COMPEN"));
    ui->labelFocusing->setText(translateKey("VIDEO_ANALYSE_FOCUS_CONTROL"));
    setButtonText(ui->btnDCDShutter, "VIDEO_ANALYSE_MANUAL_SHUTTER");
    setButtonText(ui->btnDCDScene, "VIDEO_ANALYSE_MANUAL_SCENE");
    setButtonText(ui->btnAutoFocus, "VIDEO_ANALYSE_AUTO_FOCUS");
    setButtonText(ui->btnFarFocus, "VIDEO_ANALYSE_FAR_FOCUS");
    setButtonText(ui->btnNearFocus, "VIDEO_ANALYSE_MEAR_FOCUS");
    updateCollapseButton();
}

void DeviceControlBar::onCollapseClicked()
{
    // isHidden tells whether the frame itself was hidden; isVisible would also be false while the
    // bar or a parent is not shown.
    const bool isCollapsing = !ui->frameDCBFunc->isHidden();
    ui->frameDCBFunc->setVisible(!isCollapsing);
    // Set explicitly, so the button agrees with the frame whatever the click did to its checked
    // state.
    ui->btnDCBMin->setChecked(isCollapsing);
    updateCollapseButton();
}

void DeviceControlBar::updateCollapseButton()
{
    const bool isCollapsed = ui->btnDCBMin->isChecked();
    // A minus collapses, a plus expands.
    ui->btnDCBMin->setText(isCollapsed ? QStringLiteral("+") : QStringLiteral("\u2212"));
    // The hint names what the next click will do, not the present state.
    const QString action = translateKey(isCollapsed ? "PUBLIC_MODULE_APP_SHOW" : "PUBLIC_MODULE_APP_HIDE");
    ui->btnDCBMin->setToolTip(action);
    ui->btnDCBMin->setAccessibleName(action);
}

void DeviceControlBar::setButtonText(QPushButton* button, const char* key)
{
    // The text is drawn inside the button's border and padding.
    constexpr int kTextInset = 4;
    const QString text = translateKey(key);
    // The style sheet's font, which the button takes only when it is polished.
    button->ensurePolished();
    // A button 80 pixels wide leaves 76 for the text; the tool tip keeps the full wording.
    button->setText(getElidedText(button->font(), text, button->width() - kTextInset));
    button->setToolTip(text);
    button->setAccessibleName(text);
}

/*
 * Drives a real device control bar with simulated mouse and key input and checks what it emits and
 * shows. ControlBar builds and shows the bar, and its connections append one short word per signal
 * to a list. A test acts on child widgets found by object name, then empties that list with
 * takeSignals and compares it, so order and surplus signals count as well as presence. The other
 * tests read widget state directly after a change of camera name, a collapse or a change of
 * language.
 */
#include "UI/VideoAnalyse/DeviceControlBar.h"

#include "Common/CommonTables.h"
#include "Common/TranslateKey.h"
#include "Common/Translator.h"

#include "AppTestSupport.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using calorix::apptest::MarkingTranslator;

namespace {

// A bar shown on its own, with the signals it gave in their order.
class ControlBar {
public:
    // Connects before showing, so a signal given while the bar appears would be recorded too. The
    // exposure check is an EXPECT because gtest's ASSERT macros return from the function, which a
    // constructor does not allow.
    ControlBar() : m_bar(std::make_unique<DeviceControlBar>())
    {
        // The inner lambdas keep the address of this object, so a ControlBar must stay where it
        // was built for as long as its bar lives.
        const auto note = [this](const char* name) { return [this, name] { m_signals << QString::fromLatin1(name); }; };
        DeviceControlBar* bar = m_bar.get();
        QObject::connect(bar, &DeviceControlBar::sglDeviceSceneCompensate, note("scene"));
        QObject::connect(bar, &DeviceControlBar::sglDeviceShutterCompensate, note("shutter"));
        QObject::connect(bar, &DeviceControlBar::sglDeviceAutoFucusStart, note("auto start"));
        QObject::connect(bar, &DeviceControlBar::sglDeviceAutoFucusStop, note("auto stop"));
        QObject::connect(bar, &DeviceControlBar::sglDeviceNearFucusStart, note("near start"));
        QObject::connect(bar, &DeviceControlBar::sglDeviceNearFucusStop, note("near stop"));
        QObject::connect(bar, &DeviceControlBar::sglDeviceFarFucusStart, note("far start"));
        QObject::connect(bar, &DeviceControlBar::sglDeviceFarFucusStop, note("far stop"));
        m_bar->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(m_bar.get()));
    }

    template <typename Child = QWidget> Child* child(const char* name) const
    {
        // The search goes through nested children and needs both the object name and the type to
        // match. A miss is reported with the name.
        Child* found = m_bar->findChild<Child*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    DeviceControlBar& bar() const { return *m_bar; }
    // Leaves an empty list behind, so the next comparison sees only what was emitted after this
    // call.
    QStringList takeSignals() { return std::exchange(m_signals, {}); }

private:
    std::unique_ptr<DeviceControlBar> m_bar;
    QStringList m_signals;
};

TEST(DeviceControlBarTest, ButtonsGiveTheirSignalsAndFocusRunsWhileHeld)
{
    ControlBar control;
    QTest::mouseClick(control.child<QPushButton>("btnDCDScene"), Qt::LeftButton);
    QTest::mouseClick(control.child<QPushButton>("btnDCDShutter"), Qt::LeftButton);
    QTest::mouseClick(control.child<QPushButton>("btnAutoFocus"), Qt::LeftButton);
    // A full click on auto focus gives a start and no stop, unlike the near and far buttons below,
    // which stop on release.
    EXPECT_EQ(control.takeSignals(), QStringList({"scene", "shutter", "auto start"}));

    for (const char* name : {"btnNearFocus", "btnFarFocus"}) {
        SCOPED_TRACE(name);
        const QString which = QString::fromLatin1(name).contains(QLatin1String("Near")) ? "near" : "far";
        auto* button = control.child<QPushButton>(name);
        QTest::mousePress(button, Qt::LeftButton);
        EXPECT_EQ(control.takeSignals(), QStringList({which + " start"})) << "the focus runs while the button is held";
        QTest::mouseRelease(button, Qt::LeftButton);
        EXPECT_EQ(control.takeSignals(), QStringList({which + " stop"}));
        // The same held from the keyboard.
        button->setFocus();
        // Space presses a focused push button and its release lets go, so start and stop are
        // expected together, in that order.
        QTest::keyPress(button, Qt::Key_Space);
        QTest::keyRelease(button, Qt::Key_Space);
        EXPECT_EQ(control.takeSignals(), QStringList({which + " start", which + " stop"}));
    }
}

TEST(DeviceControlBarTest, CamerasWhoseModelBeginsWithAReducedPrefixShowOnlyTheShutter)
{
    const QStringList& prefixes = deviceControlReducedPrefixes();
    // Fatal, because the cases below index both entries and at(1) on a shorter list would be out
    // of range.
    ASSERT_EQ(prefixes.size(), 2);
    struct Case {
        QString model;
        bool isReduced;
    };
    // The match is a case-sensitive "begins with": a prefix alone counts as reduced, while the
    // same letters after an "X" or in lower case do not.
    const Case cases[] = {
        {prefixes.at(0) + "01", true},
        {prefixes.at(1) + "05", true},
        {prefixes.at(0), true},
        {"X" + prefixes.at(0) + "01", false}, // inside the name, not at its start
        {prefixes.at(1).toLower() + "01", false},
        {QStringLiteral("QXk-03"), false},
        {QString(), false},
    };
    ControlBar control;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.model.toStdString());
        // Each case follows another camera, so a reduced one also shows the controls coming back.
        control.bar().setDeviceName(test.isReduced ? QStringLiteral("QXk-03") : prefixes.at(0) + "02");
        // For the model "QXk-03" the bar was just given the first prefix plus "02", which hid the
        // scene button and focus controls, so this call has to bring them back. An empty name must
        // do the same.
        control.bar().setDeviceName(test.model);
        EXPECT_EQ(control.child("btnDCDScene")->isHidden(), test.isReduced);
        EXPECT_EQ(control.child("foucsWidget")->isHidden(), test.isReduced);
        EXPECT_TRUE(control.child("btnDCDShutter")->isVisible());
    }
}

TEST(DeviceControlBarTest, CollapsingLeavesTheTitleRow)
{
    ControlBar control;
    auto* collapse = control.child<QPushButton>("btnDCBMin");
    // Read before the first click, as the text to compare with once collapsed and again after
    // expanding.
    const QString hideText = collapse->accessibleName();
    QTest::mouseClick(collapse, Qt::LeftButton);
    EXPECT_TRUE(control.child("frameDCBFunc")->isHidden());
    EXPECT_TRUE(control.child("frameDCBTitle")->isVisible());
    EXPECT_TRUE(collapse->isChecked());
    EXPECT_NE(collapse->accessibleName(), hideText) << "the button says what it does next";
    QTest::mouseClick(collapse, Qt::LeftButton);
    EXPECT_TRUE(control.child("frameDCBFunc")->isVisible());
    // A child counts as visible only if its ancestors are too, so this also shows that nothing
    // between the button and the window stayed hidden.
    EXPECT_TRUE(control.child("btnAutoFocus")->isVisible());
    EXPECT_FALSE(collapse->isChecked());
    EXPECT_EQ(collapse->accessibleName(), hideText);
}

TEST(DeviceControlBarTest, ButtonTextsAreElidedToTheButtonWithTheFullTextAsTip)
{
    ControlBar control;
    EXPECT_EQ(control.child<QLabel>("labelDCBTitle")->text(), translateKey("VIDEO_ANALYSE_CONTROL_DEVICE"));
    MarkingTranslator language;
    // The bar already took its texts when it was built, so the test sends the language signal
    // itself to have them read again while the marking translator is alive.
    emit Translator::instance().sglLanguageChanged();
    const struct {
        const char* button;
        const char* key;
    } buttons[] = {
        {"btnDCDShutter", "VIDEO_ANALYSE_MANUAL_SHUTTER"}, {"btnDCDScene", "VIDEO_ANALYSE_MANUAL_SCENE"},
        {"btnAutoFocus", "VIDEO_ANALYSE_AUTO_FOCUS"},      {"btnFarFocus", "VIDEO_ANALYSE_FAR_FOCUS"},
        {"btnNearFocus", "VIDEO_ANALYSE_MEAR_FOCUS"},
    };
    for (const auto& entry : buttons) {
        SCOPED_TRACE(entry.button);
        auto* button = control.child<QPushButton>(entry.button);
        const QString full = MarkingTranslator::marked(QString::fromLatin1(entry.key));
        EXPECT_EQ(button->toolTip(), full);
        EXPECT_EQ(button->accessibleName(), full);
        // The marked key is wider than the button: its start and an ellipsis, inside the button.
        const QString shown = button->text();
        // Fatal, because the next check chops one character and takes it to be the ellipsis; what
        // is left must be the start of the full text.
        ASSERT_TRUE(shown.endsWith(QChar(0x2026))) << shown.toStdString();
        EXPECT_TRUE(full.startsWith(shown.chopped(1)));
        EXPECT_LT(button->fontMetrics().horizontalAdvance(shown), button->width());
    }
    EXPECT_EQ(control.child<QLabel>("labelFocusing")->text(),
              MarkingTranslator::marked(QStringLiteral("VIDEO_ANALYSE_FOCUS_CONTROL")));
}

} // namespace

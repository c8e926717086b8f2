// The video attribute panel: its form, the relays of its bars' signals, and what its setters show.

#include "UI/VideoAnalyse/VideoAttribute.h"

#include "AppTestSupport.h"
#include "Common/TranslateKey.h"
#include "Common/Translator.h"
#include "PanelsTestSupport.h"
#include "UI/Common/CustomComboBox.h"
#include "UI/Common/InfraredParamBar.h"
#include "UI/VideoAnalyse/DeviceControlBar.h"

#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>
#include <QVBoxLayout>

#include <functional>
#include <memory>

using calorix::apptest::MarkingTranslator;
using panelstest::PanelTest;

namespace {

// Builds a new panel for each test and reaches the widgets inside it by object name, so those
// names are part of what the tests fix. Calls go in through the panel's setters or through its
// child widgets, and results are read back from label texts, widget states or a list of relayed
// signals. Visibility checks need the panel shown first, because Qt reports every child of an
// unshown window as not visible.
class VideoAttributeTest : public PanelTest {
protected:
    // The base fixture is set up before the panel is constructed, so anything it prepares is
    // already in place when the panel's constructor runs.
    void SetUp() override
    {
        PanelTest::SetUp();
        panel = std::make_unique<VideoAttribute>();
    }

    // Searches the panel's whole object tree, not just its direct children, and works for layouts
    // as well as widgets because both are QObjects. A missing name or a wrong type fails the test
    // with the name in the message. The expectation does not stop the test, so the caller then
    // receives null.
    template <typename Widget = QWidget> Widget* child(const char* name) const
    {
        auto* found = panel->findChild<Widget*>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    // Reads the label's stored text, which works even while the label is hidden.
    QString text(const char* name) const { return child<QLabel>(name)->text(); }

    // Owned by the fixture, so the pointers that child() returns are valid only until the fixture
    // is destroyed at the end of the test.
    std::unique_ptr<VideoAttribute> panel;
};

TEST_F(VideoAttributeTest, TheFormHasItsNamesAndSizes)
{
    // The width is pinned, with minimum and maximum both 244, while the height of 535 is only the
    // starting size.
    EXPECT_EQ(panel->size(), QSize(244, 535));
    EXPECT_EQ(panel->minimumWidth(), 244);
    EXPECT_EQ(panel->maximumWidth(), 244);
    EXPECT_EQ(panel->windowTitle(), QStringLiteral("Form"));
    EXPECT_EQ(child<QFrame>("attributeTitle")->minimumHeight(), 26);
    EXPECT_EQ(child<QFrame>("attributeTitle")->maximumHeight(), 26);
    auto* hide = child<QPushButton>("btnRightHide");
    EXPECT_EQ(hide->minimumSize(), QSize(22, 22));
    EXPECT_EQ(hide->maximumSize(), QSize(22, 22));
    // The button carries no text, so its accessible name is the only wording that assistive tools
    // can read out.
    EXPECT_TRUE(hide->text().isEmpty());
    EXPECT_EQ(hide->accessibleName(), translateKey("PUBLIC_MODULE_APP_HIDE"));
    auto* area = child<QScrollArea>("attributeArea");
    EXPECT_EQ(area->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_TRUE(area->widgetResizable());
    EXPECT_EQ(child<QVBoxLayout>("verticalLayout")->spacing(), 12);
    EXPECT_EQ(child<QVBoxLayout>("verticalLayout_2")->spacing(), 0);
    EXPECT_EQ(text("attributeTitleText"), translateKey("FILE_ATTRIBUTE_TITEL_VIDEO"));
    // The bars in their order, down the scroll area.
    const QList<QWidget*> bars{child("deviceControlBar"), child("infraredParamBar"), child("measureParamBar"),
                               child("imageParamBar")};
    // The layout index is the position from top to bottom, so swapping two bars or inserting an
    // item between them fails here.
    auto* layout = child<QVBoxLayout>("verticalLayout");
    for (int index = 0; index < bars.size(); ++index)
        EXPECT_EQ(layout->itemAt(index)->widget(), bars[index]) << index;
    // The video subset of each bar.
    panel->show();
    // This means something only after show(): before it, isVisible() would be false for every
    // child, including those the video page does use.
    EXPECT_FALSE(child("irpb_labelEmissivityType")->isVisible());
    EXPECT_FALSE(child("mpb_labelCenterTemperValue")->isVisible());
}

TEST_F(VideoAttributeTest, EveryRelayFiresOnceWithItsValue)
{
    // One log collects all relays as text, so a single comparison at the end checks values, order
    // and number of calls together.
    QStringList relayed;
    // Returns a slot that appends a fixed name. It keeps the name as a pointer, which is fine for
    // the string literals passed here, and refers to the log, which must outlive every emission.
    const auto note = [&](const char* name) { return [&relayed, name] { relayed << QLatin1String(name); }; };
    VideoAttribute* source = panel.get();
    QObject::connect(source, &VideoAttribute::sglClickHideButton, note("hide"));
    QObject::connect(source, &VideoAttribute::sglVideoEmissChanged,
                     [&](int value) { relayed << QStringLiteral("emiss %1").arg(value); });
    QObject::connect(source, &VideoAttribute::sglVideoDistanceChanged,
                     [&](int value) { relayed << QStringLiteral("distance %1").arg(value); });
    QObject::connect(source, &VideoAttribute::sglDeviceSceneCompensate, note("scene"));
    QObject::connect(source, &VideoAttribute::sglDeviceShutterCompensate, note("shutter"));
    QObject::connect(source, &VideoAttribute::sglDeviceAutoFucusStart, note("auto start"));
    QObject::connect(source, &VideoAttribute::sglDeviceAutoFucusStop, note("auto stop"));
    QObject::connect(source, &VideoAttribute::sglDeviceNearFucusStart, note("near start"));
    QObject::connect(source, &VideoAttribute::sglDeviceNearFucusStop, note("near stop"));
    QObject::connect(source, &VideoAttribute::sglDeviceFarFucusStart, note("far start"));
    QObject::connect(source, &VideoAttribute::sglDeviceFarFucusStop, note("far stop"));
    panel->show();
    // The click below goes to a real window, so the test stops here if the window never appears.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(panel.get()));

    QTest::mouseClick(child<QPushButton>("btnRightHide"), Qt::LeftButton);
    // The user's entries in the parameter bar, as the video page enables them.
    panel->setVideoInfraredParam(20, 95, 50, 250, -1, -1);
    // Neither this call nor the setter before it may be relayed as a user's change: the final list
    // holds only the distance and emissivity entered below.
    panel->setEmissDistanceEnabled(true);
    auto* distance = child<QLineEdit>("irpb_editFullImageDistance");
    // Setting text from code does not emit editingFinished, so the signal is emitted by hand. The
    // relayed distance is in tenths: 3.5 arrives as 35, and differs from the 20 set above.
    distance->setText(QStringLiteral("3.5"));
    emit distance->editingFinished();
    // The relayed emissivity is one more than the list index, so index 79 arrives as 80. The value
    // set earlier was 95, so this is a real change of selection.
    child<CustomComboBox>("irpb_comboBoxEmissivity")->setCurrentIndex(79);
    // The device controls' signals, each once.
    auto* controls = child<DeviceControlBar>("deviceControlBar");
    // Emitting the bar's own signals skips its buttons, so this part checks only the forwarding
    // from bar to panel.
    emit controls->sglDeviceSceneCompensate();
    emit controls->sglDeviceShutterCompensate();
    emit controls->sglDeviceAutoFucusStart();
    emit controls->sglDeviceAutoFucusStop();
    emit controls->sglDeviceNearFucusStart();
    emit controls->sglDeviceNearFucusStop();
    emit controls->sglDeviceFarFucusStart();
    emit controls->sglDeviceFarFucusStop();
    // Comparing the complete list also catches a relay connected twice, which would add a repeated
    // entry, and two relays crossed over.
    EXPECT_EQ(relayed, (QStringList{"hide", "distance 35", "emiss 80", "scene", "shutter", "auto start", "auto stop",
                                    "near start", "near stop", "far start", "far stop"}));
}

TEST_F(VideoAttributeTest, TheSettersFillTheBarsAndClearingLeavesTheInputsDisabled)
{
    panel->show();
    // The distance is again in tenths, so 25 is shown as 2.5, while the humidity of 55 is shown
    // unchanged.
    panel->setVideoInfraredParam(25, 93, 55, 215, 97, 100);
    panel->setEmissDistanceEnabled(true);
    EXPECT_EQ(child<QLineEdit>("irpb_editFullImageDistance")->text(), QStringLiteral("2.5"));
    EXPECT_EQ(child<QLineEdit>("irpb_editRelativeHumidity")->text(), QStringLiteral("55"));
    EXPECT_TRUE(child("irpb_editAtmosTransmissivity")->isVisible()) << "both transmittances are set";
    // Both inputs are checked as enabled here so that finding them disabled after clearing proves
    // a change.
    EXPECT_TRUE(child("irpb_comboBoxEmissivity")->isEnabled());
    EXPECT_TRUE(child("irpb_editFullImageDistance")->isEnabled());

    // This setter takes the highest temperature first, the opposite order to setVideoTempRange
    // below.
    panel->setMeasureRange(150.0f, -20.0f);
    // The first two values are the maximum and the minimum, shown with one decimal, so 21 reads
    // 21.0.
    panel->setFrameMeasure(36.5f, 21.0f, 28.25f, 30.0f);
    EXPECT_EQ(text("mpb_labelMaxTemperValue"), QStringLiteral("36.5"));
    EXPECT_EQ(text("mpb_labelMinTemperValue"), QStringLiteral("21.0"));
    // The page gives the lowest first; the panel passes both on as they come.
    panel->setVideoTempRange(-20.0f, 150.0f);
    // Only the start is compared, which leaves the text after the range open. The numbers must
    // appear lowest first.
    EXPECT_TRUE(text("ipb_labelMeasureTemperRangeValue").startsWith(QStringLiteral("-20.0~150.0")))
        << text("ipb_labelMeasureTemperRangeValue").toStdString();
    panel->setVideoAttributeParamWithoutRange(QStringLiteral("QTN-02"), QStringLiteral("1.2 MB"),
                                              QStringLiteral("2025-01-02 03:04:05"), QString(),
                                              QStringLiteral("160*64"));
    EXPECT_EQ(text("ipb_labelIRResolutionValue"), QStringLiteral("160*64"));
    EXPECT_EQ(text("ipb_labelShootTimeValue"), QStringLiteral("2025-01-02 03:04:05"));
    panel->setFileInfoVisible(false);
    EXPECT_FALSE(child("ipb_labelFileSizeValue")->isVisible());
    panel->setDeviceControlVisible(false);
    // isHidden() reports the bar's own hidden state, whereas isVisible() would also be false if a
    // parent were hidden.
    EXPECT_TRUE(child("deviceControlBar")->isHidden());

    // The labels checked next were filled above, so empty texts show that clearing removed real
    // content.
    panel->clearAttribute();
    EXPECT_TRUE(text("mpb_labelMaxTemperValue").isEmpty());
    EXPECT_TRUE(text("ipb_labelIRResolutionValue").isEmpty());
    EXPECT_FALSE(child("irpb_comboBoxEmissivity")->isEnabled());
    EXPECT_FALSE(child("irpb_editFullImageDistance")->isEnabled());
}

TEST_F(VideoAttributeTest, ALanguageChangeTranslatesTheTitleAgain)
{
    MarkingTranslator marking;
    // Installing does not hand over ownership, so the translator has to be removed before this
    // local object goes away.
    QCoreApplication::installTranslator(&marking);
    // The signal is emitted by hand to stand for a language switch; the title must then be looked
    // up again by its key, not kept from construction.
    emit Translator::instance().sglLanguageChanged();
    EXPECT_EQ(text("attributeTitleText"), MarkingTranslator::marked(QStringLiteral("FILE_ATTRIBUTE_TITEL_VIDEO")));
    QCoreApplication::removeTranslator(&marking);
    emit Translator::instance().sglLanguageChanged();
    // With the marking translator gone, a second signal must bring the ordinary text back, which
    // shows that the refresh works more than once.
    EXPECT_EQ(text("attributeTitleText"), translateKey("FILE_ATTRIBUTE_TITEL_VIDEO"));
}

} // namespace

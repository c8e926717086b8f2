#include "UI/Common/CustomBarRuler.h"

#include "Common/GlobalAttribute.h"
#include "PanelsTestSupport.h"

#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>

#include <cmath>

using panelstest::PanelTest;

namespace {

class CustomBarRulerTest : public PanelTest {
protected:
    QLineEdit* field(const char* name) { return ruler->findChild<QLineEdit*>(QLatin1String(name)); }
    QLineEdit* high() { return field("editHighTemper"); }
    QLineEdit* low() { return field("editLowTemper"); }
    // Types into one field and leaves it, as the user does.
    void type(QLineEdit* edit, const QString& text)
    {
        edit->setText(text);
        emit edit->editingFinished();
    }
    void manual(int unit)
    {
        ruler = std::make_unique<CustomBarRuler>();
        emit GlobalAttribute::instance()->sglUpdateTempUnit(unit);
        ruler->setAutoMapping(false);
    }

    std::unique_ptr<CustomBarRuler> ruler;
};

TEST_F(CustomBarRulerTest, EveryFinishedManualEditAnnouncesTheStoredRange)
{
    const struct {
        int unit;
        const char* lowText;
        const char* highText;
        float low;
        float high;
        const char* lowShown;
        const char* highShown;
    } cases[] = {
        {0, "-40", "2000", -40.0f, 2000.0f, "-40.0", "2000.0"},
        {0, "-40.1", "2000", 0.0f, 100.0f, "0.0", "100.0"},
        {0, "-40", "2000.1", 0.0f, 100.0f, "0.0", "100.0"},
        {0, "50", "50", 0.0f, 100.0f, "0.0", "100.0"},
        {0, "12.34", "80", 12.3f, 80.0f, "12.3", "80.0"},
        {0, "nan", "80", 0.0f, 100.0f, "0.0", "100.0"},
        {0, "", "80", 0.0f, 100.0f, "0.0", "100.0"},
        {1, "233.1", "300", 0.0f, 100.0f, "273.1", "373.1"},
        {1, "233.2", "300", -39.95f, 26.85f, "233.2", "300.0"},
        {1, "-10", "300", 0.0f, 100.0f, "273.1", "373.1"},
        {2, "-40", "3632", -40.0f, 2000.0f, "-40.0", "3632.0"},
        {2, "-40", "3632.1", 0.0f, 100.0f, "32.0", "212.0"},
    };
    for (const auto& c : cases) {
        manual(c.unit);
        QSignalSpy announced(ruler.get(), &CustomBarRuler::sglUpdateManualMapping);
        low()->setText(QString::fromLatin1(c.lowText));
        type(high(), QString::fromLatin1(c.highText));
        ASSERT_EQ(announced.count(), 1) << c.lowText << " " << c.highText;
        EXPECT_FLOAT_EQ(announced.at(0).at(0).toFloat(), c.low) << c.unit << " " << c.lowText;
        EXPECT_FLOAT_EQ(announced.at(0).at(1).toFloat(), c.high) << c.unit << " " << c.highText;
        EXPECT_EQ(low()->text(), QString::fromLatin1(c.lowShown)) << c.unit << " " << c.lowText;
        EXPECT_EQ(high()->text(), QString::fromLatin1(c.highShown)) << c.unit << " " << c.highText;
    }
}

TEST_F(CustomBarRulerTest, PrecisionShowsAtTheNextRewriteAndGettersReadTheFields)
{
    manual(0);
    emit GlobalAttribute::instance()->sglUpdatePrecisionUnit(0);
    EXPECT_EQ(high()->text(), "100.0") << "no rewrite on a precision change";
    QSignalSpy announced(ruler.get(), &CustomBarRuler::sglUpdateManualMapping);
    type(low(), "12.34");
    EXPECT_EQ(low()->text(), "12");
    EXPECT_EQ(high()->text(), "100");
    EXPECT_FLOAT_EQ(announced.at(0).at(0).toFloat(), 12.3f);

    // An emptied field is refilled with the stored value and the stored range goes out again.
    type(high(), "");
    ASSERT_EQ(announced.count(), 2);
    EXPECT_EQ(high()->text(), "100");
    EXPECT_FLOAT_EQ(announced.at(1).at(1).toFloat(), 100.0f);

    high()->setText("451.5");
    EXPECT_FLOAT_EQ(ruler->getHighTemperValue(), 451.5f);
    high()->setText("inf");
    EXPECT_FLOAT_EQ(ruler->getHighTemperValue(), 0.0f);
    EXPECT_FLOAT_EQ(ruler->getLowTemperValue(), 12.0f);
}

TEST_F(CustomBarRulerTest, AutomaticMappingFollowsTheSliderAndIgnoresEdits)
{
    CustomBarRuler automatic;
    EXPECT_TRUE(automatic.findChild<QLineEdit*>("editHighTemper")->isReadOnly());
    QSignalSpy announced(&automatic, &CustomBarRuler::sglUpdateManualMapping);
    automatic.setMappingValue(20.0f, 35.5f);
    EXPECT_EQ(automatic.findChild<QLineEdit*>("editHighTemper")->text(), "35.5");
    EXPECT_EQ(automatic.findChild<QLineEdit*>("editLowTemper")->text(), "20.0");
    emit automatic.findChild<QLineEdit*>("editLowTemper")->editingFinished();
    EXPECT_EQ(announced.count(), 0);

    automatic.setAutoMapping(false);
    EXPECT_FALSE(automatic.findChild<QLineEdit*>("editHighTemper")->isReadOnly());
    automatic.setMappingValue(1.0f, 2.0f);
    EXPECT_EQ(automatic.findChild<QLineEdit*>("editHighTemper")->text(), "35.5") << "manual mapping keeps its values";

    automatic.setEditEnabled(false);
    automatic.setEditEnabled(true);
    EXPECT_FALSE(automatic.findChild<QLineEdit*>("editHighTemper")->isEnabled());
}

TEST_F(CustomBarRulerTest, AUnitChangeRewritesTheFields)
{
    CustomBarRuler ruler;
    emit GlobalAttribute::instance()->sglUpdateTempUnit(2);
    EXPECT_EQ(ruler.findChild<QLineEdit*>("editLowTemper")->text(), "32.0");
    EXPECT_EQ(ruler.findChild<QLineEdit*>("editHighTemper")->text(), "212.0");
    EXPECT_EQ(ruler.findChild<QLabel*>("labelHighTemper")->text(), "PUBLIC_TEMP_UNIT_FAHRENHEIT");
    emit GlobalAttribute::instance()->sglUpdatePrecisionUnit(0);
    emit GlobalAttribute::instance()->sglUpdateTempUnit(2);
    EXPECT_EQ(ruler.findChild<QLineEdit*>("editHighTemper")->text(), "212");
}

TEST_F(CustomBarRulerTest, TheSquaresContinueTheBarsEnds)
{
    CustomBarRuler ruler;
    ruler.resize(90, 400);
    const int h = ruler.height();
    QImage plain = ruler.grab().toImage();
    EXPECT_EQ(plain.pixelColor(80, 30), QColor(255, 254, 199)) << "default gradient's top";
    EXPECT_EQ(plain.pixelColor(80, h - 30), QColor(5, 0, 35));

    QImage bar(20, 256, QImage::Format_RGB888);
    for (int y = 0; y < 256; ++y) {
        for (int x = 0; x < 20; ++x)
            bar.setPixelColor(x, y, QColor(255 - y, 0, y));
    }
    ruler.setPaletteImage(bar, QColor(0, 0, 255), QColor(255, 0, 0));
    const QImage shown = ruler.grab().toImage();
    EXPECT_EQ(shown.pixelColor(80, 30), QColor(255, 0, 0));
    EXPECT_EQ(shown.pixelColor(80, h - 30), QColor(0, 0, 255));
    const QColor middle = shown.pixelColor(80, h / 2);
    EXPECT_NEAR(middle.red(), 128, 8);
    EXPECT_NEAR(middle.blue(), 128, 8);
}

} // namespace

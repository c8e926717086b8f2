/*
 * Checks the texts a MeasureParamBar shows for a picture's highest, lowest, average and centre
 * temperatures. A measuring range, once set, is widened a little, and a value beyond it is
 * replaced by the limit with a > or < sign. The tests set the range and then the temperatures,
 * read the four labels, and repeat this across units, precision and editions. They also cover
 * clearing the values, folding the panel and hiding the centre row.
 */
#include "UI/Common/MeasureParamBar.h"

#include "Common/ConfigInfo.h"
#include "Common/GlobalAttribute.h"
#include "PanelsTestSupport.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <limits>

using panelstest::PanelTest;
using panelstest::pictureTemperatures;

namespace {

// Reads the labels in the order pictureTemperatures takes its arguments: highest, lowest, average,
// centre. A case can thus be compared as one list.
QStringList shownValues(const MeasureParamBar& bar)
{
    QStringList texts;
    for (const char* name : {"mpb_labelMaxTemperValue", "mpb_labelMinTemperValue", "mpb_labelAvgTemperValue",
                             "mpb_labelCenterTemperValue"})
        texts << bar.findChild<QLabel*>(QLatin1String(name))->text();
    return texts;
}

using MeasureParamBarTest = PanelTest;

TEST_F(MeasureParamBarTest, ValuesBeyondTheWidenedRangeShowTheLimit)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct {
        const char* what;
        // False means setMeasureRange is not called at all, which differs from a range of 0..0:
        // the first clips nothing, the second clips at 2 and -2.
        bool hasRange;
        // In these cases the upper limit moves up by 2 % (150 to 153, 550 to 561) but by 2 degrees
        // when it is 0, and the lower limit moves down by 2 degrees. A value exactly on a widened
        // limit, such as 153.0 or 18.0, is shown plainly, and a NaN leaves its label empty.
        float high;
        float low;
        int edition;
        // Range and temperatures stay in Celsius whatever the unit. With unit 2 the limit 153 is
        // shown as >307.4, and a centre of 0.0 lies under 18, so it reads <64.4 and not 32.0.
        int unit;
        IMAGE_MEASURE_TEMP_PARAM values;
        QStringList shown;
    } cases[] = {
        {"range 20..150 widens to 153 and 18",
         true,
         150,
         20,
         0,
         0,
         pictureTemperatures(153.5f, 17.9f, 18.0f, 153.0f),
         {">153.0", "<18.0", "18.0", "153.0"}},
        {"range -20..550 widens to 561 and -22",
         true,
         550,
         -20,
         0,
         0,
         pictureTemperatures(561.5f, -22.5f, 25.0f, nan),
         {">561.0", "<-22.0", "25.0", ""}},
        {"nothing is clipped before a range",
         false,
         0,
         0,
         0,
         0,
         pictureTemperatures(3000.0f, -300.0f, 0.5f, -0.5f),
         {"3000.0", "-300.0", "0.5", "-0.5"}},
        {"a range of 0..0 widens to 2 and -2",
         true,
         0,
         0,
         0,
         0,
         pictureTemperatures(2.5f, -2.5f, 1.0f, 0.0f),
         {">2.0", "<-2.0", "1.0", "0.0"}},
        {"edition 17 shows plain values",
         true,
         150,
         20,
         17,
         0,
         pictureTemperatures(153.5f, 17.9f, 18.0f, 30.0f),
         {"153.5", "17.9", "18.0", "30.0"}},
        {"Fahrenheit limits are converted",
         true,
         150,
         20,
         0,
         2,
         pictureTemperatures(153.5f, 17.9f, 100.0f, 0.0f),
         {">307.4", "<64.4", "212.0", "<64.4"}},
    };
    for (const auto& c : cases) {
        // Set before the bar is built, so that the edition holds from its construction on.
        ConfigInfo::setVersionTypeForTesting(c.edition);
        MeasureParamBar bar;
        if (c.unit != 0)
            emit GlobalAttribute::instance()->sglUpdateTempUnit(c.unit);
        if (c.hasRange)
            bar.setMeasureRange(c.high, c.low);
        // Comes after the unit and the range, so the texts are made with both already in place.
        bar.setTemperature(c.values);
        EXPECT_EQ(shownValues(bar), c.shown) << c.what;
        emit GlobalAttribute::instance()->sglUpdateTempUnit(0);
    }
}

TEST_F(MeasureParamBarTest, PrecisionShowsWithTheNextUnitAndClearingKeepsTheRecord)
{
    MeasureParamBar bar;
    bar.setMeasureRange(150, 20);
    bar.setTemperature(pictureTemperatures(100.3f, 30.0f, 160.0f, 25.5f));
    EXPECT_EQ(shownValues(bar), QStringList({"100.3", "30.0", ">153.0", "25.5"}));
    // Precision is only noted here. The unit signal that follows makes the texts again and applies
    // both: 100.3 becomes 373.45 K and shows 373, and the clipped 160 shows its limit of 426.15 K
    // as >426.
    emit GlobalAttribute::instance()->sglUpdatePrecisionUnit(0);
    EXPECT_EQ(shownValues(bar), QStringList({"100.3", "30.0", ">153.0", "25.5"})) << "precision alone rewrites nothing";
    emit GlobalAttribute::instance()->sglUpdateTempUnit(1);
    EXPECT_EQ(shownValues(bar), QStringList({"373", "303", ">426", "299"}));
    EXPECT_EQ(bar.findChild<QLabel*>("mpb_labelCentigrade3")->text(), "PUBLIC_TEMP_UNIT_KELVIN");

    bar.clearTemperature();
    EXPECT_EQ(shownValues(bar), QStringList({"", "", "", ""}));
    // A unit change normally rewrites the labels, so this proves that cleared values do not come
    // back with it.
    emit GlobalAttribute::instance()->sglUpdateTempUnit(0);
    EXPECT_EQ(shownValues(bar), QStringList({"", "", "", ""})) << "a unit change leaves cleared values empty";
}

TEST_F(MeasureParamBarTest, TheFoldButtonAndTheCentreRow)
{
    MeasureParamBar bar;
    bar.show();
    auto* fold = bar.findChild<QPushButton*>("btnFold");
    QWidget* function = bar.findChild<QWidget*>("mpb_FunctionFrame");
    // The button is checked while the panel is folded, so its state and the frame's visibility
    // must change together on both clicks.
    QTest::mouseClick(fold, Qt::LeftButton);
    EXPECT_TRUE(function->isHidden());
    EXPECT_TRUE(fold->isChecked());
    QTest::mouseClick(fold, Qt::LeftButton);
    EXPECT_FALSE(function->isHidden());
    EXPECT_FALSE(fold->isChecked());
    bar.hideCenterTemperature();
    EXPECT_TRUE(bar.findChild<QWidget*>("mpb_centerTemperWidget")->isHidden());
}

} // namespace

/*
 * Pins the program's fixed suffixes, names, colours and number tables to literal values, so that
 * changing one by accident fails here, and checks how a template path gets its suffix.
 */
#include "Common/ProgramConstants.h"

#include <gtest/gtest.h>

namespace {

TEST(ProgramConstants, TemplatePathsGetTheSuffixOnce)
{
    EXPECT_EQ(templateSuffix(), QStringLiteral(".ovt"));
    // An existing suffix is recognised in any case and left as typed. Another suffix such as .ovc
    // is kept and extended, and one on a folder does not count for the file.
    const struct {
        const char* path;
        const char* expected;
    } cases[] = {
        {"abc", "abc.ovt"},
        {"abc.ovt", "abc.ovt"},
        {"abc.OVT", "abc.OVT"},
        {"abc.ovc", "abc.ovc.ovt"},
        {"dir.ovt/abc", "dir.ovt/abc.ovt"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(withTemplateSuffix(QLatin1String(c.path)), QLatin1String(c.expected)) << c.path;
}

TEST(ProgramConstants, TablesHoldTheirValues)
{
    EXPECT_EQ(reportFormatVersion(), QStringLiteral("V1.2"));
    EXPECT_EQ(reportCacheSuffix(), QStringLiteral(".ovc"));
    EXPECT_EQ(templateFolderName(), QStringLiteral("template"));

    EXPECT_EQ(paletteIndexMapType13().value(3), 4);
    EXPECT_EQ(paletteIndexMapType13().value(5), 9);
    EXPECT_EQ(paletteIndexMapType13().size(), 6);

    // The scales run from 50 to 200 percent, with 100 in the middle at index 5.
    const QList<int>& percents = pageScalePercents();
    ASSERT_EQ(percents.size(), 11);
    EXPECT_EQ(percents.first() / 100.0, 0.5);
    EXPECT_EQ(percents.last() / 100.0, 2.0);
    EXPECT_EQ(percents.at(5) / 100.0, 1.0);

    ASSERT_EQ(objectCurveColors().size(), 15);
    EXPECT_EQ(objectCurveColors().at(6), QColor(139, 0, 255));
    EXPECT_EQ(objectCurveColors().at(14), QColor(255, 219, 92));
    EXPECT_EQ(trendSeriesColors().value(1), QColor(0, 0, 255));
    EXPECT_EQ(chartBackgroundColor(), QColor(83, 83, 83));
    EXPECT_EQ(outlineShadowColor(), QColor(Qt::black));
    EXPECT_EQ(outlineColor(), QColor(Qt::white));
}

} // namespace

/*
 * Checks that a simulated click reaches a button in a shown window and that the fixture JPEG loads
 * through QImage as plain grey, with or without a JFIF start.
 */
#include "calorix/testsupport/JpegFixtures.h"

#include <gtest/gtest.h>

#include <QImage>

#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

TEST(Harness, WidgetIsDrivenOffscreen)
{
    QWidget parent;
    auto* button = new QPushButton(QStringLiteral("Measure"), &parent);
    parent.resize(200, 80);
    parent.show();
    // The spy must be connected before the click, as it counts only later signals.
    QSignalSpy clicked(button, &QPushButton::clicked);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(clicked.count(), 1);
}

TEST(Harness, BaselineJpegFixtureDecodesAsFlatGrey)
{
    for (const auto start : {calorix::testsupport::JpegStart::Bare, calorix::testsupport::JpegStart::Jfif}) {
        const std::string bytes = calorix::testsupport::makeBaselineJpeg(20, 9, 3, start);
        QImage image;
        ASSERT_TRUE(
            image.loadFromData(reinterpret_cast<const uchar*>(bytes.data()), static_cast<int>(bytes.size()), "JPG"));
        EXPECT_EQ(image.size(), QSize(20, 9));
        EXPECT_EQ(qGray(image.pixel(0, 0)), 128);
        // The corner opposite (0, 0) in a 20 by 9 picture.
        EXPECT_EQ(qGray(image.pixel(19, 8)), 128);
    }
}

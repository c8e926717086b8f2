#include <gtest/gtest.h>

#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

TEST(Harness, WidgetIsDrivenOffscreen)
{
    QWidget parent;
    auto* button = new QPushButton(QStringLiteral("Measure"), &parent);
    parent.resize(200, 80);
    parent.show();
    QSignalSpy clicked(button, &QPushButton::clicked);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(clicked.count(), 1);
}

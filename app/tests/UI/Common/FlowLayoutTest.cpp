#include "UI/Common/QFlowLayout.h"

#include <QPushButton>
#include <QSpacerItem>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// A container with three 50 x 20 widgets in a flow layout with the given gaps and no margin.
struct FlowFixture {
    explicit FlowFixture(int horizontalSpacing = 20, int verticalSpacing = 10)
    {
        layout = new QFlowLayout(&container, 0, horizontalSpacing, verticalSpacing);
        for (int i = 0; i < 3; ++i) {
            auto* item = new QWidget(&container);
            item->setFixedSize(50, 20);
            layout->addWidget(item);
            items.append(item);
        }
        // Hidden widgets take no room in a layout: show them (offscreen).
        container.show();
    }

    QWidget container;
    QFlowLayout* layout = nullptr;
    QList<QWidget*> items;
};

TEST(FlowLayoutTest, WrapsWhenAnItemWouldPassTheLastPixelColumn)
{
    struct Case {
        int width;
        QList<QPoint> positions;
        int height;
    };
    // At 121 the second item ends on the last column (119 < 120) and fits; at 120 it would end past
    // the right edge (column 119) and wraps, and so does the third.
    const Case cases[] = {
        {121, {{0, 0}, {70, 0}, {0, 30}}, 50},
        {120, {{0, 0}, {0, 30}, {0, 60}}, 80},
        {500, {{0, 0}, {70, 0}, {140, 0}}, 20},
        {30, {{0, 0}, {0, 30}, {0, 60}}, 80}, // wider than the row: alone, overflowing
    };
    for (const Case& c : cases) {
        FlowFixture flow;
        const QRect before = flow.items.at(0)->geometry();
        EXPECT_EQ(flow.layout->heightForWidth(c.width), c.height) << c.width;
        EXPECT_EQ(flow.items.at(0)->geometry(), before) << "measuring moves nothing";
        flow.layout->setGeometry(QRect(0, 0, c.width, 200));
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(flow.items.at(i)->geometry(), QRect(c.positions.at(i), QSize(50, 20)))
                << c.width << " item " << i;
    }
}

TEST(FlowLayoutTest, MarginsIndentTheRowsAndAddToTheHeight)
{
    QWidget container;
    auto* layout = new QFlowLayout(&container, 5, 20, 10);
    auto* item = new QWidget(&container);
    item->setFixedSize(50, 20);
    layout->addWidget(item);
    container.show();
    EXPECT_EQ(layout->heightForWidth(100), 5 + 20 + 5);
    layout->setGeometry(QRect(0, 0, 100, 100));
    EXPECT_EQ(item->geometry(), QRect(5, 5, 50, 20));
    EXPECT_EQ(layout->minimumSize(), QSize(60, 30));
    EXPECT_EQ(layout->sizeHint(), layout->minimumSize());
    EXPECT_EQ(layout->expandingDirections(), Qt::Orientations());
    EXPECT_TRUE(layout->hasHeightForWidth());
}

TEST(FlowLayoutTest, IndexesOutOfRangeGiveNullAndChangeNothing)
{
    FlowFixture flow;
    for (int index : {-1, 3}) {
        EXPECT_EQ(flow.layout->itemAt(index), nullptr);
        EXPECT_EQ(flow.layout->takeAt(index), nullptr);
    }
    EXPECT_EQ(flow.layout->count(), 3);
    QLayoutItem* taken = flow.layout->takeAt(1);
    ASSERT_NE(taken, nullptr);
    EXPECT_EQ(taken->widget(), flow.items.at(1));
    EXPECT_EQ(flow.layout->count(), 2);
    EXPECT_EQ(flow.layout->itemAt(1)->widget(), flow.items.at(2));
    delete taken;
}

TEST(FlowLayoutTest, NegativeSpacingsComeFromTheSurroundings)
{
    // A parent widget: its style's layout spacing.
    FlowFixture fromStyle(-1, -1);
    QStyle* style = fromStyle.container.style();
    const int styleGap = style->pixelMetric(QStyle::PM_LayoutHorizontalSpacing, nullptr, &fromStyle.container);
    const int expectedGap =
        styleGap != -1 ? styleGap
                       : style->layoutSpacing(QSizePolicy::PushButton, QSizePolicy::PushButton, Qt::Horizontal);
    fromStyle.layout->setGeometry(QRect(0, 0, 500, 100));
    EXPECT_EQ(fromStyle.items.at(1)->x(), 50 + expectedGap);

    // A parent layout: that layout's spacing.
    QWidget outer;
    auto* outerLayout = new QFlowLayout(&outer, 0, 0, 0);
    outerLayout->setSpacing(7);
    auto* inner = new QFlowLayout(nullptr, 0, -1, -1);
    outerLayout->addItem(inner);
    EXPECT_EQ(inner->parent(), nullptr) << "addItem does not reparent";
    inner->setParent(outerLayout);
    auto* a = new QPushButton(&outer);
    auto* b = new QPushButton(&outer);
    a->setFixedSize(50, 20);
    b->setFixedSize(50, 20);
    inner->addWidget(a);
    inner->addWidget(b);
    outer.show();
    inner->setGeometry(QRect(0, 0, 500, 100));
    EXPECT_EQ(b->x(), 57);
}

TEST(FlowLayoutTest, AnItemWithoutWidgetTakesItsGapFromTheParentStyleOrNone)
{
    // Without any parent there is no style to ask: the gap is 0.
    QFlowLayout orphan(nullptr, 0, -1, -1);
    orphan.addItem(new QSpacerItem(50, 20));
    orphan.addItem(new QSpacerItem(50, 20));
    orphan.setGeometry(QRect(0, 0, 500, 100));
    EXPECT_EQ(orphan.itemAt(1)->geometry().topLeft(), QPoint(50, 0));
    EXPECT_EQ(orphan.heightForWidth(60), 40) << "second row right under the first";
}

} // namespace

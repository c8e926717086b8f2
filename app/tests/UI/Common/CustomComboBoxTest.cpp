/*
 * Checks the list behind CustomComboBox: it is a plain QListView owned by the box, single rows can
 * be hidden, and row heights follow the box's font. Both tests reach the list through view() and
 * measure it without opening the popup.
 */
#include "UI/Common/CustomComboBox.h"

#include <QFontMetrics>
#include <QListView>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

TEST(CustomComboBoxTest, PopupIsAPlainListViewWhoseRowsCanBeHidden)
{
    QWidget parent;
    CustomComboBox box(&parent);
    EXPECT_EQ(box.parentWidget(), &parent);
    auto* list = qobject_cast<QListView*>(box.view());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(QByteArray(list->metaObject()->className()), QByteArray("QListView"));
    EXPECT_EQ(box.findChild<QListView*>(), list) << "owned by the box";

    box.addItems({"Celsius", "Kelvin", "Fahrenheit"});
    // Hiding belongs to the view, so the model keeps its three rows: index 2 below is still
    // Fahrenheit and does not move up to 1.
    list->setRowHidden(1, true);
    EXPECT_TRUE(list->isRowHidden(1));
    QSignalSpy changed(&box, &QComboBox::currentTextChanged);
    box.setCurrentIndex(2);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toString(), QStringLiteral("Fahrenheit"));
}

TEST(CustomComboBoxTest, RowsTakeANewFontWhenTheListIsNextMeasured)
{
    QWidget parent;
    CustomComboBox box(&parent);
    box.addItems({"Celsius", "Kelvin", "Fahrenheit"});
    auto* list = qobject_cast<QListView*>(box.view());
    ASSERT_NE(list, nullptr);
    list->setRowHidden(1, true);
    const QModelIndex first = box.model()->index(0, 0);
    const QModelIndex last = box.model()->index(2, 0);
    const int smallHeight = list->visualRect(first).height();

    // The large font comes first and must raise the rows above their starting height; the small
    // one then checks that rows still hold their text and stay packed after a font change
    // downwards.
    for (const int pixels : {40, 9}) {
        QFont font = box.font();
        font.setPixelSize(pixels);
        box.setFont(font);
        const QRect row = list->visualRect(first);
        EXPECT_GE(row.height(), QFontMetrics(font).height()) << pixels << " px";
        if (pixels > 20) {
            EXPECT_GT(row.height(), smallHeight);
        }
        EXPECT_TRUE(list->isRowHidden(1));
        EXPECT_EQ(list->visualRect(last).top(), row.bottom() + 1) << "the hidden row takes no room";
    }
}

} // namespace

#include "UI/Common/CustomComboBox.h"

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
    list->setRowHidden(1, true);
    EXPECT_TRUE(list->isRowHidden(1));
    QSignalSpy changed(&box, &QComboBox::currentTextChanged);
    box.setCurrentIndex(2);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toString(), QStringLiteral("Fahrenheit"));
}

} // namespace

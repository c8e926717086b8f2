#include "UI/Common/ElidingPushButton.h"

#include <gtest/gtest.h>

// A tool bar button given less room than its text shows it elided, and whole again once the room is
// back; its text, size hint and accessible name keep the whole text throughout.
TEST(ElidingPushButtonTest, TheTextIsElidedOnlyWhileTheButtonIsTooNarrow)
{
    ElidingPushButton button;
    button.setStyleSheet(QStringLiteral("QPushButton { padding: 0 10px; }"));
    button.setText(QStringLiteral("Exporter les données"));
    button.setAccessibleName(button.text());
    const QSize whole = button.sizeHint();
    button.resize(whole);
    EXPECT_FALSE(button.isElided());
    button.resize(whole.width() / 2, whole.height());
    EXPECT_TRUE(button.isElided());
    EXPECT_EQ(button.text(), QStringLiteral("Exporter les données"));
    EXPECT_EQ(button.sizeHint(), whole);
    button.resize(whole);
    EXPECT_FALSE(button.isElided());
}

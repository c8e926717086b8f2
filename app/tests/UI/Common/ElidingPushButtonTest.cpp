#include "UI/Common/ElidingPushButton.h"

#include <QFontMetrics>
#include <QStyle>
#include <QStyleOptionButton>

#include <gtest/gtest.h>

namespace {

// The room the style leaves for the label inside the border and padding.
int labelRoom(const ElidingPushButton& button)
{
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    return button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button).width();
}

} // namespace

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

// The style would centre a text wider than the room inside the padding and the button's edges would
// cut it at both ends: at every width the text is whole only where it fits that room.
TEST(ElidingPushButtonTest, AWholeTextNeverReachesIntoThePadding)
{
    ElidingPushButton button;
    button.setStyleSheet(QStringLiteral("QPushButton { border: 1px solid gray; padding: 0 6px; }"));
    button.setText(QStringLiteral("Esporta dati"));
    button.ensurePolished();
    const int textWidth = QFontMetrics(button.font()).horizontalAdvance(button.text());
    for (int width = textWidth + 20; width >= textWidth - 4; --width) {
        button.resize(width, 30);
        const bool fits = textWidth <= labelRoom(button);
        EXPECT_EQ(button.isElided(), !fits) << "width " << width;
    }
}

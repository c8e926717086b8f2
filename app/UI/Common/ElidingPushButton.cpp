#include "UI/Common/ElidingPushButton.h"

#include <QFontMetrics>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStylePainter>

#include <algorithm>

ElidingPushButton::ElidingPushButton(QWidget* parent) : QPushButton(parent) {}

bool ElidingPushButton::isElided() const
{
    return shownText() != text();
}

QString ElidingPushButton::shownText() const
{
    // A whole text may take the padding too, down to a few pixels on each side; an elided one keeps
    // to the room the style leaves inside the border and padding, where it is centred.
    constexpr int kLeastSideRoom = 4;
    const QFontMetrics metrics(font());
    if (metrics.horizontalAdvance(text()) <= width() - 2 * kLeastSideRoom)
        return text();
    QStyleOptionButton option;
    initStyleOption(&option);
    const int room = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this).width();
    return metrics.elidedText(text(), Qt::ElideRight, std::max(0, room));
}

void ElidingPushButton::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text = shownText();
    painter.drawControl(QStyle::CE_PushButton, option);
}

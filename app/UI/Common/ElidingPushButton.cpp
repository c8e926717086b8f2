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
    // The style centres the label inside the border and padding and draws past them when it is
    // wider, where the button's edges cut it on both sides: a text that does not fit that room is
    // elided to it.
    QStyleOptionButton option;
    initStyleOption(&option);
    const int room = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this).width();
    return QFontMetrics(font()).elidedText(text(), Qt::ElideRight, std::max(0, room));
}

void ElidingPushButton::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text = shownText();
    painter.drawControl(QStyle::CE_PushButton, option);
}

#include "UI/Common/ElidingPushButton.h"

#include <QFontMetrics>
#include <QStyleOptionButton>
#include <QStylePainter>

ElidingPushButton::ElidingPushButton(QWidget* parent) : QPushButton(parent) {}

bool ElidingPushButton::isElided() const
{
    return shownText() != text();
}

QString ElidingPushButton::shownText() const
{
    // What the style puts around the text (padding, border) at the size hint, kept at any width.
    const QFontMetrics metrics(font());
    const int around = sizeHint().width() - metrics.horizontalAdvance(text());
    const int room = width() - around;
    if (room >= metrics.horizontalAdvance(text()))
        return text();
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

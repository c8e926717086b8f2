/*
 * Fits texts to labels and buttons, maps points and sizes between a picture and the widget showing
 * it, and cuts paths and numbers as text. The text functions polish the widget first, then measure
 * in its font, and elide through getElidedText; fitTextColumn builds on fitText. The geometry
 * functions check for empty sizes before they divide, and the path functions work on the string
 * alone.
 */
#include "UI/Common/DisplayHelpers.h"

#include "Common/TranslateKey.h"

#include <QAbstractButton>
#include <QDir>
#include <QFontMetrics>
#include <QLabel>
#include <QStandardPaths>

#include <algorithm>
#include <cmath>

namespace displayhelpers {

double roundHalfUp(double value)
{
    // Halves go upward for negative values too: 2.5 gives 3 and -2.5 gives -2, where std::round
    // would give -3.
    return std::floor(value + 0.5);
}

} // namespace displayhelpers

QString getElidedText(const QFont& font, const QString& text, int width)
{
    const QString elided = QFontMetrics(font).elidedText(text, Qt::ElideRight, width);
    // With too little room even for the ellipsis, Qt returns an empty string; the whole text then
    // comes back and can be wider than width.
    return elided.isEmpty() ? text : elided;
}

void setElidedText(QLabel* label, const QString& text, int width)
{
    // Until the widget is polished, font() may not yet be the style sheet's, and the text would be
    // measured in the wrong font.
    label->ensurePolished();
    label->setText(getElidedText(label->font(), text, width));
    label->setToolTip(text);
}

void setElidedText(QAbstractButton* button, const QString& text, int width)
{
    button->ensurePolished();
    button->setText(getElidedText(button->font(), text, width));
    button->setToolTip(text);
}

int fitTextColumn(const QList<QPair<QLabel*, QString>>& labels, int minimumWidth, int roomWidth)
{
    int width = minimumWidth;
    // The widest need is known only after the last label, so a second pass sets the common width.
    // Needs of 80, 130 and 95 with a minimum of 100 give all three 130.
    for (const auto& [label, text] : labels)
        width = std::max(width, fitText(label, text, minimumWidth, roomWidth));
    for (const auto& entry : labels) {
        entry.first->setMaximumWidth(std::max(entry.first->maximumWidth(), width));
        entry.first->setMinimumWidth(width);
    }
    return width;
}

int setWrappedText(QLabel* label, const QString& text, int width, int maxLines)
{
    label->ensurePolished();
    label->setWordWrap(false);
    label->setToolTip(text);
    const QFontMetrics metrics(label->font());
    QStringList lines;
    // Words are packed greedily. At width 100, with a space of 5 and words of 60, 50 and 30, the
    // second would make 115 and starts a new line, and the third joins it at 85.
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString joined = lines.isEmpty() ? word : lines.last() + QLatin1Char(' ') + word;
        if (!lines.isEmpty() && metrics.horizontalAdvance(joined) <= width)
            lines.last() = joined;
        else
            lines << word;
    }
    const bool fits = std::all_of(lines.cbegin(), lines.cend(),
                                  [&](const QString& line) { return metrics.horizontalAdvance(line) <= width; });
    // An empty or blank text gives no lines and still counts as one. A text that fits on one line
    // also comes here, and eliding leaves it unchanged.
    if (lines.size() <= 1 || lines.size() > maxLines || !fits) {
        label->setText(getElidedText(label->font(), text, width));
        return 1;
    }
    label->setText(lines.join(QLatin1Char('\n')));
    return lines.size();
}

namespace displayhelpers {

template <typename TextWidget>
int fitWidgetText(TextWidget* widget, const QString& text, int minimumWidth, int roomWidth)
{
    widget->ensurePolished();
    widget->setText(text);
    int needed = widget->sizeHint().width();
    // For example, a check box that needs 150 for a text of 130 has 20 around it; in a room of 120
    // the text is elided to 100.
    if (needed > roomWidth) {
        // What the widget adds around its text (indicator, padding) keeps its room; the text gives way.
        const int around = needed - QFontMetrics(widget->font()).horizontalAdvance(text);
        widget->setText(getElidedText(widget->font(), text, roomWidth - around));
        needed = roomWidth;
    }
    // A minimumWidth above roomWidth wins: roomWidth limits the text, not the width returned.
    const int width = std::max(minimumWidth, needed);
    widget->setMaximumWidth(std::max(widget->maximumWidth(), width));
    widget->setMinimumWidth(width);
    widget->setToolTip(text);
    widget->setAccessibleName(text);
    return width;
}

} // namespace displayhelpers

int fitText(QLabel* label, const QString& text, int minimumWidth, int roomWidth)
{
    return displayhelpers::fitWidgetText(label, text, minimumWidth, roomWidth);
}

int fitText(QAbstractButton* button, const QString& text, int minimumWidth, int roomWidth)
{
    return displayhelpers::fitWidgetText(button, text, minimumWidth, roomWidth);
}

void toggleFoldedFrame(bool* expanded, QWidget* functionFrame, QAbstractButton* foldButton)
{
    *expanded = !*expanded;
    // The button's checked state is the opposite of the frame's visibility, so both are set from
    // the flag just flipped.
    functionFrame->setVisible(*expanded);
    foldButton->setChecked(!*expanded);
}

bool getFitScale(int srcWidth, int srcHeight, int dstWidth, int dstHeight, float* scale)
{
    if (!scale || srcWidth < 1 || srcHeight < 1 || dstWidth < 1 || dstHeight < 1)
        return false;
    // Both axes must pass. For a 1001 x 800 source the integer halves are 500 and 400, so a 500 x
    // 400 target gives 0.5 and a 499 x 400 one gives 0.25.
    if (dstWidth >= srcWidth && dstHeight >= srcHeight)
        *scale = 1.0f;
    else if (dstWidth < srcWidth / 2 || dstHeight < srcHeight / 2)
        *scale = 0.25f;
    else
        *scale = 0.5f;
    return true;
}

float getDisplayZoom(const QSize& picture, const QSize& canvas)
{
    constexpr int kLargestZoom = 2;
    if (picture.isEmpty() || canvas.isEmpty())
        return 1.0f;
    if (picture.width() > canvas.width() || picture.height() > canvas.height()) {
        float scale = 1.0f;
        getFitScale(picture.width(), picture.height(), canvas.width(), canvas.height(), &scale);
        return scale;
    }
    // The tighter axis decides: 300 x 200 on 1000 x 500 allows 3 and 2, so 2; 640 x 512 on 1000 x
    // 1100 allows 1 and 2, so 1.
    const int factor = qMin(canvas.width() / picture.width(), canvas.height() / picture.height());
    return float(qBound(1, factor, kLargestZoom));
}

QPoint scalePoint(const QPoint& point, const QSize& from, const QSize& to)
{
    if (from.isEmpty() || to.isEmpty())
        return QPoint(0, 0);
    const double ratioX = double(to.width()) / from.width();
    const double ratioY = double(to.height()) / from.height();
    // From 640 x 480 to 320 x 240, (5, 3) becomes (2.5, 1.5) and rounds to (3, 2).
    return QPoint(int(displayhelpers::roundHalfUp(point.x() * ratioX)),
                  int(displayhelpers::roundHalfUp(point.y() * ratioY)));
}

QPoint pictureAt(const QPoint& point, const QSize& from, const QSize& to)
{
    if (from.isEmpty() || to.isEmpty())
        return QPoint(0, 0);
    // Adding 0.5 measures from the middle of the widget pixel. On a widget 4 wide showing a
    // picture 2 wide, x = 1 maps to 0.75, inside pixel 0, where scalePoint would round 0.5 up to
    // 1.
    return pixelAt(
        QPointF((point.x() + 0.5) * to.width() / from.width(), (point.y() + 0.5) * to.height() / from.height()));
}

QRect scaleRect(const QRect& rect, const QSize& from, const QSize& to)
{
    if (from.isEmpty() || to.isEmpty())
        return QRect();
    const QRect normalised = rect.normalized();
    const double ratioX = double(to.width()) / from.width();
    const double ratioY = double(to.height()) / from.height();
    // Position and size are rounded separately, so the far edge can differ from a scaled edge: at
    // ratio 0.5, x 1 and width 1 both become 1 and the result ends at 2, not 1.
    return QRect(int(displayhelpers::roundHalfUp(normalised.x() * ratioX)),
                 int(displayhelpers::roundHalfUp(normalised.y() * ratioY)),
                 int(displayhelpers::roundHalfUp(normalised.width() * ratioX)),
                 int(displayhelpers::roundHalfUp(normalised.height() * ratioY)));
}

QString withFileSuffix(const QString& path, const QString& suffix)
{
    return path.endsWith(suffix, Qt::CaseInsensitive) ? path : path + suffix;
}

QString fileNameOf(const QString& path)
{
    // Without a slash lastIndexOf gives -1, so the cut starts at 0 and returns the whole path; a
    // path ending in a slash gives an empty name.
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

QString folderOf(const QString& path)
{
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    if (slash < 0)
        return QString();
    // For a file at the root, left(0) would be empty and look like a path without a folder.
    return slash == 0 ? QStringLiteral("/") : path.left(slash);
}

QString defaultPicturesFolder()
{
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    return !pictures.isEmpty() ? pictures : QDir::homePath();
}

int getLeadingDigits(int value, int count)
{
    if (count <= 0)
        return 0;
    // A minus sign cut off alone, as in (-5, 1), does not parse, and toInt gives 0.
    return QString::number(value).left(count).toInt();
}

void nameCloseButton(QAbstractButton* button)
{
    const QString close = translateKey("PUBLIC_MODULE_APP_CLOSE");
    button->setAccessibleName(close);
    button->setToolTip(close);
}

/*
 * Holds the sizing, font and placeholder helpers of the picture frames. The size functions are
 * plain integer arithmetic that clamps negative room to 0, while the label helpers work on the
 * font and size a label has at the time of the call.
 */
#include "UI/ReportEdit/ReportFrameSupport.h"

#include <QFontMetrics>
#include <QHash>
#include <QLabel>

namespace reportframe {

namespace {
const char* const kFrameFamily = "Source Han Sans CN";
}

QString frameStyleSheet(int pixelSize)
{
    return QStringLiteral("QLabel{font-family:Source Han Sans CN;font-size:%1px;color:rgb(0,0,0);}"
                          "QWidget{background-color:rgb(255,255,255);}")
        .arg(pixelSize);
}

QSize fitPicture(QSize picture, QSize room)
{
    const int roomWidth = qMax(0, room.width());
    const int roomHeight = qMax(0, room.height());
    if (picture.width() <= 0 || picture.height() <= 0)
        return QSize(roomWidth, roomHeight);
    // Each side is tried at full room and the one that fits wins. In a 300 x 300 room a 640 x 480
    // picture would be 225 high at full width, giving 300 x 225; a 480 x 640 one would be 400
    // high, so it becomes 225 x 300.
    const double heightAtFullWidth = double(roomWidth) / picture.width() * picture.height();
    const double widthAtFullHeight = double(roomHeight) / picture.height() * picture.width();
    if (int(heightAtFullWidth) < roomHeight)
        return QSize(roomWidth, int(heightAtFullWidth));
    return QSize(int(widthAtFullHeight), roomHeight);
}

QSize infraredPictureRoom(QSize frame)
{
    // The time row (16), the name row (a line of the 12 px font) and the scale column (the widest of
    // unit, top and bottom temperature at 12 px).
    constexpr int kRows = 16 + 18;
    constexpr int kColumn = 40;
    return QSize(qMax(0, frame.width() - kColumn), qMax(0, frame.height() - kRows));
}

QPixmap placeholder(const QString& resourcePath)
{
    // A path that fails to load is kept too, as a null pixmap, and is not tried again.
    static QHash<QString, QPixmap> loaded;
    auto found = loaded.find(resourcePath);
    if (found == loaded.end())
        found = loaded.insert(resourcePath, QPixmap(resourcePath));
    return found.value();
}

void showPlaceholder(QLabel* label, const QString& resourcePath)
{
    const QPixmap picture = placeholder(resourcePath);
    if (picture.isNull() || label->width() <= 0 || label->height() <= 0) {
        label->setPixmap(QPixmap());
        return;
    }
    label->setPixmap(picture.scaled(label->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

int textHeight(QLabel* label, const QString& text)
{
    return QFontMetrics(label->font()).boundingRect(text).height();
}

void setFrameFamily(QLabel* label)
{
    QFont font = label->font();
    font.setFamily(QString::fromLatin1(kFrameFamily));
    label->setFont(font);
}

} // namespace reportframe

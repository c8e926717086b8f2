#pragma once

#include "calorix/testsupport/TempDir.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QMap>
#include <QPixmap>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <string>

class QMimeData;
class QWidget;

namespace calorix::algorithmtest {

// Sends the enter, move and drop events of a drag carrying mime to target at position, as the
// platform does; the drop's action when the target accepted every step, Qt::IgnoreAction otherwise.
Qt::DropAction deliverDrop(QWidget* target, const QMimeData* mime, const QPoint& position,
                           Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction);

// What a drag that went through the drag seam carried.
struct RecordedDrag {
    QObject* source = nullptr;
    QMap<QString, QByteArray> formats;
    QPixmap pixmap;
    QPoint hotSpot;
    Qt::DropActions supported;
};

// Records every drag the code under test starts while it lives. With a target set, each drag is
// delivered there (deliverDrop) and ends with the target's answer; otherwise it ends with
// endAction.
class DragRecorder {
public:
    DragRecorder();
    ~DragRecorder();
    DragRecorder(const DragRecorder&) = delete;
    DragRecorder& operator=(const DragRecorder&) = delete;

    QList<RecordedDrag> drags;
    QWidget* target = nullptr;
    QPoint targetPosition{10, 10};
    Qt::DropAction endAction = Qt::IgnoreAction;
};

// Runs a drag of mime from source through the drag seam and delivers it to target: the drop of a
// drag this program started. The target's answer.
Qt::DropAction dropFromProgram(QWidget* source, QMimeData* mime, QWidget* target, const QPoint& position);

// Presses the left button at press in widget, then moves to move with the button held.
void pressAndMove(QWidget* widget, const QPoint& press, const QPoint& move);

// A radiometric picture of width x height written by the file library's own writer into dir;
// its path. The raw values differ from picture to picture by seed.
QString writeAlgorithmPicture(const testsupport::TempDir& dir, const std::string& name, int width = 16,
                              int height = 12, int seed = 0);
// count pictures named IRI_<prefix>_<n>.jpg; their paths in order.
QStringList writeAlgorithmPictures(const testsupport::TempDir& dir, int count, const std::string& prefix = "a",
                                   int width = 16, int height = 12);

// A plain picture with distinct pixels.
QImage patternImage(int width, int height, QRgb base = qRgb(40, 80, 120));

} // namespace calorix::algorithmtest

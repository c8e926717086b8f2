#pragma once

#include <QList>
#include <QPixmap>
#include <QPoint>
#include <QString>
#include <QVector>

class QDropEvent;
class QMimeData;

// The two ways a picture is dragged inside the program, each with its MIME type and payload:
// from a picture list onto a picture tile or a report picture element, and from one picture tile
// to another. Only this program writes and reads these payloads; the drop side tests the format
// and isOwnDrag before decoding. GUI thread (pixmaps).

constexpr char kFileItemDragMimeType[] = "image/file_item_drag";
constexpr char kNineCellDragMimeType[] = "image/nine_cell_drag";

// A picture dragged from a file list.
struct FileItemDragData {
    QString path;
    QPixmap image;         // the list's thumbnail
    QPixmap originalImage; // the picture at full size
};

// A picture dragged from one picture tile to another.
struct NineCellDragData {
    qint32 id = 0; // the tile it comes from
    QString path;
    QPixmap image;         // as the tile shows it
    QPixmap originalImage; // at full size
    QList<QVector<QPoint>> contours;
};

// A new QMimeData holding the payload under its type; the caller hands it to the QDrag, which owns
// it from then on.
QMimeData* encodeFileItemDragData(const FileItemDragData& data);
QMimeData* encodeNineCellDragData(const NineCellDragData& data);

// The record in mime's payload. A missing format, a null mime or short or damaged data leave the
// fields not read empty (see DragPayloadCodec.h); decoding never fails loudly.
FileItemDragData decodeFileItemDragData(const QMimeData* mime);
NineCellDragData decodeNineCellDragData(const QMimeData* mime);

// True when the drag started in this program (a widget of this process is its source, or the drag
// runs through DragStarter). Drop targets refuse other drags: the payloads are the program's own.
bool isOwnDrag(const QDropEvent* event);

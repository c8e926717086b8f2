/*
 * Feeds the picture tool tests with made-up input: drag and mouse events sent straight to widgets,
 * and pictures whose pixels come from simple formulas. Both drag helpers put a runner into
 * DragStarter, so a drag ends in a lambda here, and a delivery plays the enter, move and drop in
 * turn. The runner must be in place before the code under test starts its drag.
 */
#include "AlgorithmTestSupport.h"

#include "UI/Common/DragStarter.h"

#include "calorix/testsupport/RadiometricJpegFixtures.h"

#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QWidget>

namespace calorix::algorithmtest {

Qt::DropAction deliverDrop(QWidget* target, const QMimeData* mime, const QPoint& position, Qt::DropActions actions)
{
    QDragEnterEvent enter(position, actions, mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    // A target that refuses the enter was never entered, so it gets neither a move nor a leave.
    if (!enter.isAccepted())
        return Qt::IgnoreAction;
    QDragMoveEvent move(position, actions, mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &move);
    // This target did accept the enter, so a leave lets it undo what it did then, such as a
    // highlight.
    if (!move.isAccepted()) {
        QDragLeaveEvent leave;
        QApplication::sendEvent(target, &leave);
        return Qt::IgnoreAction;
    }
    QDropEvent drop(QPointF(position), actions, mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    return drop.isAccepted() ? drop.dropAction() : Qt::IgnoreAction;
}

DragRecorder::DragRecorder()
{
    DragStarter::install([this](QDrag* drag, Qt::DropActions supported, Qt::DropAction) {
        RecordedDrag record;
        record.source = drag->source();
        // The bytes are copied out because the mime data belongs to the drag, while the record is
        // read after the drag is over.
        for (const QString& format : drag->mimeData()->formats())
            record.formats.insert(format, drag->mimeData()->data(format));
        record.pixmap = drag->pixmap();
        record.hotSpot = drag->hotSpot();
        record.supported = supported;
        drags.append(record);
        // The target is looked at when a drag runs, so a test may set or change it after making
        // the recorder.
        if (target)
            return deliverDrop(target, drag->mimeData(), targetPosition, supported);
        return endAction;
    });
}

DragRecorder::~DragRecorder()
{
    // The runner holds this object's address, so it must not outlive it.
    DragStarter::install(nullptr);
}

Qt::DropAction dropFromProgram(QWidget* source, QMimeData* mime, QWidget* target, const QPoint& position)
{
    ScopedDragRunner runner([target, position](QDrag* drag, Qt::DropActions supported, Qt::DropAction) {
        return deliverDrop(target, drag->mimeData(), position, supported);
    });
    auto* drag = new QDrag(source);
    // The drag takes ownership of mime, so the caller passes a heap object and does not delete it.
    drag->setMimeData(mime);
    return DragStarter::exec(drag, Qt::CopyAction | Qt::MoveAction);
}

void pressAndMove(QWidget* widget, const QPoint& press, const QPoint& move)
{
    QMouseEvent pressEvent(QEvent::MouseButtonPress, press, widget->mapToGlobal(press), Qt::LeftButton,
                           Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &pressEvent);
    QMouseEvent moveEvent(QEvent::MouseMove, move, widget->mapToGlobal(move), Qt::NoButton, Qt::LeftButton,
                          Qt::NoModifier);
    QApplication::sendEvent(widget, &moveEvent);
}

QString writeAlgorithmPicture(const testsupport::TempDir& dir, const std::string& name, int width, int height,
                              int seed)
{
    testsupport::RadiometricJpegRecipe recipe = testsupport::radiometricJpegRecipe(width, height);
    // Values stay within 500 to 1099; pixel 100 with seed 1 gives 500 + 713 % 600 = 613.
    for (size_t i = 0; i < recipe.y16.size(); ++i)
        recipe.y16[i] = int16_t(500 + (int(i) * 7 + seed * 13) % 600);
    return testsupport::writeRadiometricJpeg(dir, name, recipe);
}

QStringList writeAlgorithmPictures(const testsupport::TempDir& dir, int count, const std::string& prefix, int width,
                                   int height)
{
    QStringList paths;
    for (int n = 0; n < count; ++n)
        paths << writeAlgorithmPicture(dir, "IRI_" + prefix + "_" + std::to_string(n) + ".jpg", width, height, n);
    return paths;
}

QImage patternImage(int width, int height, QRgb base)
{
    QImage image(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y) {
        // Red steps by 9 per column and green by 11 per row, both wrapping at 256: with the
        // default base, pixel (30, 2) gets red 310 % 256 = 54 and green 102.
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb((qRed(base) + x * 9) % 256, (qGreen(base) + y * 11) % 256, qBlue(base)));
    }
    return image;
}

} // namespace calorix::algorithmtest

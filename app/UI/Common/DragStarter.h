#pragma once

#include <QPointer>
#include <Qt>

#include <functional>

class QDrag;
class QMimeData;

// Every drag the program starts goes through here, so that tests can run it: QDrag::exec blocks in
// the platform's own loop on a real display and does nothing on the offscreen one. While a drag
// runs through this seam, its payload counts as the program's own (isOwnDrag), also when a test
// delivers the drop events itself.
//
// exec takes ownership of drag (created with new and its source as parent) and deletes it later,
// as QDrag::exec does. GUI thread only.
//
//     ScopedDragRunner runner([&](QDrag* drag, Qt::DropActions, Qt::DropAction) {
//         return deliverDrop(tile, drag->mimeData(), QPoint(10, 10));
//     });
class DragStarter {
public:
    using Runner = std::function<Qt::DropAction(QDrag* drag, Qt::DropActions supported, Qt::DropAction defaultAction)>;

    // The action the drop ended with; Qt::IgnoreAction when it was cancelled or refused.
    static Qt::DropAction exec(QDrag* drag, Qt::DropActions supported,
                               Qt::DropAction defaultAction = Qt::IgnoreAction);
    // True while a drag that exec started carries mime.
    static bool isRunningWith(const QMimeData* mime);
    // An empty runner restores QDrag::exec.
    static void install(Runner runner);

private:
    static QPointer<QDrag>& runningDrag();
};

// Installs runner while it lives; restores QDrag::exec afterwards.
class ScopedDragRunner {
public:
    explicit ScopedDragRunner(DragStarter::Runner runner) { DragStarter::install(std::move(runner)); }
    ~ScopedDragRunner() { DragStarter::install(nullptr); }
    ScopedDragRunner(const ScopedDragRunner&) = delete;
    ScopedDragRunner& operator=(const ScopedDragRunner&) = delete;
};

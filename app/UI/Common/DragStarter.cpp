/*
 * Runs a drag through the installed runner or, without one, through QDrag::exec, and keeps it
 * marked as running until that returns. The mark is a QPointer, so it becomes null if the drag is
 * deleted early.
 */
#include "UI/Common/DragStarter.h"

#include <QDrag>

namespace {

DragStarter::Runner& installedRunner()
{
    static DragStarter::Runner runner;
    return runner;
}

} // namespace

QPointer<QDrag>& DragStarter::runningDrag()
{
    static QPointer<QDrag> drag;
    return drag;
}

Qt::DropAction DragStarter::exec(QDrag* drag, Qt::DropActions supported, Qt::DropAction defaultAction)
{
    if (!drag)
        return Qt::IgnoreAction;
    // Restoring the earlier drag at the end keeps an outer drag marked when another runs inside
    // it.
    const QPointer<QDrag> outer = runningDrag();
    runningDrag() = drag;
    Qt::DropAction action = Qt::IgnoreAction;
    if (installedRunner()) {
        action = installedRunner()(drag, supported, defaultAction);
        drag->deleteLater();
    } else {
        // QDrag::exec deletes the drag later itself.
        action = drag->exec(supported, defaultAction);
    }
    runningDrag() = outer;
    return action;
}

bool DragStarter::isRunningWith(const QMimeData* mime)
{
    return mime && runningDrag() && runningDrag()->mimeData() == mime;
}

void DragStarter::install(Runner runner)
{
    installedRunner() = std::move(runner);
}

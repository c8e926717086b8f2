/*
 * Keeps the one registered drawer in a file-level pointer, with a flag beside it that limits the
 * warning about a missing drawer.
 */
#include "ReportDocument/ReportPictureDrawer.h"

#include <QtGlobal>

namespace {

ReportPictureDrawer* g_drawer = nullptr;
bool g_absenceLogged = false;

} // namespace

void ReportPictureDrawer::setDrawer(ReportPictureDrawer* drawer)
{
    g_drawer = drawer;
    // Registering null clears the flag too, so the next drawing asked for without a drawer warns
    // again.
    g_absenceLogged = false;
}

ReportPictureDrawer* ReportPictureDrawer::drawer()
{
    return g_drawer;
}

ReportPictureDrawer* ReportPictureDrawer::drawerForDrawing()
{
    if (g_drawer == nullptr && !g_absenceLogged) {
        g_absenceLogged = true;
        qWarning("no report picture drawer registered: report pictures and charts stay empty");
    }
    return g_drawer;
}

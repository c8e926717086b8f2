/*
 * Plugs readPictureInRoom into the report model; the window is looked up at each read, and the
 * main window stands in when none is active.
 */
#include "UI/ReportEdit/ReportPictureReader.h"

#include "Common/GlobalAttribute.h"
#include "ReportDocument/ReportPictureScope.h"
#include "UI/Common/RoomPictureReads.h"

#include <QApplication>
#include <QWidget>

void registerReportPictureReader()
{
    ReportPictureScope::setPictureReader([](InfraredImage& picture) {
        QWidget* window = QApplication::activeWindow();
        return readPictureInRoom(window != nullptr ? window : GlobalAttribute::instance()->getMainWindow(), picture);
    });
}

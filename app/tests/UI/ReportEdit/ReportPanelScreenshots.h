#pragma once

#include <QDir>
#include <QString>

class QWidget;
class ReportEditPage;

// On a new page of the current report: an infrared picture of path with a comparison table, a
// smart-analysis text and a temperature chart following it; each is selected in turn and the
// window and the attribute panel are saved as report_panel_<kind>_window.png and
// report_panel_<kind>.png. False when a screenshot could not be saved.
bool shootAttributePanels(QWidget& window, ReportEditPage& page, const QDir& folder, const QString& path);

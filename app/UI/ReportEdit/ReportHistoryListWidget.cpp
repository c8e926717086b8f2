/*
 * Fills one history row from a recorded report and switches its look between normal and selected.
 * The icon comes from the shared placeholder store, and all texts are cut from the path string.
 * The owner of the list has to call setSelected when the current row changes, as the row does not
 * follow the selection itself.
 */
#include "UI/ReportEdit/ReportHistoryListWidget.h"

#include "ui_ReportHistoryListWidget.h"

#include "Common/ConfigInfo.h"
#include "UI/ReportEdit/ReportFrameSupport.h"

#include <QDir>

namespace {

// The object name in the selector confines the colours to the row's frame; the labels inside keep
// their own style.
const char* const kNormalRowStyle = "QFrame#reportItemFrame{background-color:rgba(102, 102, 102, 1);"
                                    "border-bottom: 1px solid rgba(153, 153, 153, 1);}";
const char* const kSelectedRowStyle = "QFrame#reportItemFrame{background-color:rgba(136, 136, 136, 1);"
                                      "border-bottom: 1px solid rgba(136, 136, 136, 1);}";

QString formatIconPath(int reportFormat)
{
    const QString folder = ConfigInfo::getVersionType() == 8 ? QStringLiteral(":/image_Tavrik/report/")
                                                             : QStringLiteral(":/image/report/");
    return folder + (reportFormat == 0 ? QStringLiteral("pop_doc_word.png") : QStringLiteral("pop_doc_pdf.png"));
}

} // namespace

ReportHistoryListWidget::ReportHistoryListWidget(QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::ReportHistoryListWidget>())
{
    ui->setupUi(this);
    setSelected(false);
}

ReportHistoryListWidget::~ReportHistoryListWidget() = default;

void ReportHistoryListWidget::setReportInfo(int reportFormat, const QString& reportPath, const QString& cachePath)
{
    m_reportPath = reportPath;
    m_cachePath = cachePath;
    // The shared pixmap stays at full size, and only the copy made for this row is scaled.
    const QPixmap icon = reportframe::placeholder(formatIconPath(reportFormat));
    ui->lbFileIcon->setPixmap(
        icon.isNull() ? QPixmap()
                      : icon.scaled(ui->lbFileIcon->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    // Names only, from the recorded path (as the save dialog gave it): the disk is not asked here.
    const QString fileName = reportPath.section(QLatin1Char('/'), -1);
    const QString folder = reportPath.section(QLatin1Char('/'), 0, -2);
    ui->lbFileName->setText(fileName);
    ui->lbFilePath->setText(QDir::toNativeSeparators(folder.isEmpty() ? QStringLiteral("/") : folder));
    // The row is known by its report's name, and its folder says which of two equal names it is.
    setAccessibleName(fileName);
    setAccessibleDescription(QDir::toNativeSeparators(reportPath));
}

void ReportHistoryListWidget::setSelected(bool selected)
{
    setStyleSheet(QString::fromLatin1(selected ? kSelectedRowStyle : kNormalRowStyle));
}

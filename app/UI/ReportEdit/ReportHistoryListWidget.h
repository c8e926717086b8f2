#pragma once

#include <QString>
#include <QWidget>

#include <memory>

namespace Ui {
class ReportHistoryListWidget;
}

// One row of the report history: the format's icon, the report's file name and its folder. Keeps
// the report's path and its cache file's path. GUI thread only.
class ReportHistoryListWidget : public QWidget {
    Q_OBJECT

public:
    explicit ReportHistoryListWidget(QWidget* parent = nullptr);
    ~ReportHistoryListWidget() override;

    // Format 0 shows the Word icon, any other the PDF icon.
    void setReportInfo(int reportFormat, const QString& reportPath, const QString& cachePath);
    void setSelected(bool selected);
    QString getReportPath() const { return m_reportPath; }
    QString getCachePath() const { return m_cachePath; }

private:
    std::unique_ptr<Ui::ReportHistoryListWidget> ui;
    QString m_reportPath;
    QString m_cachePath;
};

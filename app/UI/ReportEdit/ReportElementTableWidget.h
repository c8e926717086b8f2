#pragma once

#include "UI/ReportEdit/ReportElementBaseWidget.h"

#include <QList>

#include <memory>

class QTableWidgetItem;
class ReportElementTable;

namespace Ui {
class ReportElementTableWidget;
}

// A table element on the page canvas: its title line and a grid of cells the user types into. The
// grid is refilled with its edit signals disconnected, so filling writes nothing back; the title line
// counts as one more row when the cells are sized.
class ReportElementTableWidget : public ReportElementBaseWidget {
    Q_OBJECT

public:
    ReportElementTableWidget(ReportElementTable* element, QWidget* parent);
    ~ReportElementTableWidget() override;

    ReportElementTable* getElement() const;
    virtual void setElement(ReportElementTable* element);
    int getRowCount() const;
    int getColumnCount() const;
    bool isCompareMaxTemp() const;
    bool isCompareMinTemp() const;
    bool isCompareAvgTemp() const;
    QList<qint64> getComparedObjects() const;

    void setTableType(int type);
    void setTableRows(int rows);
    void setTableColumns(int columns);
    void setCompareTempTypes(bool max, bool min, bool avg);
    void setComparedObjects(const QList<qint64>& positions);

    bool eventFilter(QObject* watched, QEvent* event) override;

public slots:
    void onCellTextEditFinished(QTableWidgetItem* item);
    void onTitleTextEditFinished();
    // Refreshes the default titles and labels after a language change (not connected by the editor).
    void onLanguageChanged();
    void setRelatedKeyElementId(QString id) override;
    void setWidgetGeometry(QRect rect) override;
    void updateWidget() override;

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void updateSelectState() override;

private:
    // Row heights (the title line first) and column widths for a widget of that size.
    void sizeCells(const QSize& size);
    void connectEdits();
    void disconnectEdits();
    // The ending of every content setter: redraw and report.
    void refreshAfterChange();

    std::unique_ptr<Ui::ReportElementTableWidget> ui;
};

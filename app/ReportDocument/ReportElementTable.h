#pragma once

#include "ReportDocument/ReportElementBase.h"

#include <QList>

#include <memory>

class ReportElementTableCell;
class ReportElementTextSegment;

// A grid of text cells under a title: a plain table (Table), the picture parameters
// (ImageArguments), the analysis objects (ObjectData), notes (Notes) or object comparisons
// (ObjectCompare). Cells are never deleted by a resize: shrinking hides and empties them, growing
// shows them again before new ones are made. Picture tables follow a key element and fill their
// value cells from its picture (updateRelatedContents, ReportTableFiller).
class ReportElementTable : public ReportElementBase {
public:
    // Sizes beyond these are refused like non-positive ones.
    static constexpr int kMaxRows = 256;
    static constexpr int kMaxColumns = 64;

    ReportElementTable();
    ~ReportElementTable() override;

    // A table type (20..24) becomes the type and gives true; any other code changes nothing.
    bool setTableType(int type);
    // Ignored (size kept) unless both counts are positive and within the limits; see the class.
    void setTableSize(int rows, int columns);
    int getRowCount() const { return m_rows; }
    int getColumnCount() const { return m_columns; }
    // Null outside the visible grid.
    ReportElementTableCell* getCell(int row, int column) const;
    // Both ignored outside the visible grid.
    void setCellText(int row, int column, const QString& text);
    void setCellKind(int row, int column, int kind, int field);
    // The width or height of every cell at that visible column or row, hidden ones included.
    void setColumnWidth(int column, double width);
    void setRowHeight(int row, double height);

    // The title's text, or the type's default title when there is none or it is empty.
    QString getTableTitle() const;
    // Creates the title segment when there is none.
    void setTableTitle(const QString& title);
    // The title segment; null when a read without "table_title" dropped it.
    ReportElementTextSegment* getTitleSegment() const { return m_title.get(); }
    static QString getDefaultTableTitle(int type);

    void setCompareTemps(bool maximum, bool minimum, bool average);
    bool getCompareMaxTemp() const { return m_compareMax; }
    bool getCompareMinTemp() const { return m_compareMin; }
    bool getCompareAvgTemp() const { return m_compareAvg; }
    // Positions in the key picture's ascending object list; stored sorted.
    void setComparedObjects(const QList<qint64>& positions);
    QList<qint64> getComparedObjects() const { return m_comparedObjects; }

    // Stores the rectangle and shares its height and width evenly among the visible rows and
    // columns.
    void setGeometry(const QRectF& geometry) override;
    QJsonObject serialize(int flag) const override;
    void deserialize(const QJsonObject& json) override;
    // Fills the value cells from the key element's picture (ReportTableFiller).
    void updateRelatedContents() override;
    // Empties picture-derived texts: value cells of ImageArguments and ObjectData, rows 1 and below
    // of ObjectCompare.
    void clearRelatedContents() override;

private:
    // Hides a cell: empty text and the table's font set-up as its own.
    void blankHiddenCell(ReportElementTableCell* cell) const;

    int m_rows = 0;
    int m_columns = 0;
    // Row lists of cells, owned; may be longer and wider than the visible size.
    QList<QList<ReportElementTableCell*>> m_cells;
    std::unique_ptr<ReportElementTextSegment> m_title;
    bool m_compareMax = false;
    bool m_compareMin = false;
    bool m_compareAvg = false;
    QList<qint64> m_comparedObjects;
};

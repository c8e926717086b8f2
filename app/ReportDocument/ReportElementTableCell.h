#pragma once

#include "ReportDocument/ReportElementBase.h"

class ReportElementTable;

// One cell of a table: its text, grid position, kind (plain, label, value) and field code. Made and
// deleted only by its table. Of the base it uses the alignment, an own font set-up and the width
// and height the table gives it; it always shows its table's effective font set-up.
class ReportElementTableCell : public ReportElementBase {
public:
    explicit ReportElementTableCell(ReportElementTable* table);
    ~ReportElementTableCell() override;

    ReportElementTable* getTable() const { return m_table; }
    int getRow() const { return m_row; }
    int getColumn() const { return m_column; }
    void setCellPosition(int row, int column);
    // The kind (ReportCellKind).
    int getCellType() const { return m_kind; }
    int getField() const { return m_field; }
    void setCellKind(int kind, int field);
    QString getCellText() const { return m_text; }
    void setCellText(const QString& text) { m_text = text; }

    // The owning table's effective set-up (the defaults without a table).
    ReportFontSetup getFontSetup() const override;
    // "alignment", "font_setup", "type", "field" when set; "cell_text" in the document form when
    // not empty.
    QJsonObject serialize(int flag) const override;
    // Reads those keys; a label cell left without text takes its field's translated label.
    void deserialize(const QJsonObject& json) override;

private:
    ReportElementTable* m_table;
    QString m_text;
    int m_row = -1;
    int m_column = -1;
    int m_kind = 0;
    int m_field = 0;
};

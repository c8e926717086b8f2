/*
 * Holds one grid cell and turns it into a small JSON object and back. Writing leaves out a kind,
 * field or text at its default, and reading puts the default back for a missing key, so the two
 * must stay in step. The grid position is not in the JSON and is set separately through
 * setCellPosition.
 */
#include "ReportDocument/ReportElementTableCell.h"

#include "ReportDocument/ReportElementTable.h"
#include "ReportDocument/ReportTableFields.h"

ReportElementTableCell::ReportElementTableCell(ReportElementTable* table)
    : ReportElementBase(ReportElementType::TableCell), m_table(table)
{
}

ReportElementTableCell::~ReportElementTableCell() = default;

void ReportElementTableCell::setCellPosition(int row, int column)
{
    m_row = row;
    m_column = column;
}

void ReportElementTableCell::setCellKind(int kind, int field)
{
    m_kind = kind;
    m_field = field;
}

ReportFontSetup ReportElementTableCell::getFontSetup() const
{
    // The cell's own set-up still goes through the JSON, but what is shown comes from the table.
    return m_table != nullptr ? m_table->getFontSetup() : ReportFontSetup();
}

QJsonObject ReportElementTableCell::serialize(int flag) const
{
    QJsonObject json;
    writeAlignmentAndFont(json);
    if (m_kind != ReportCellKind::Plain)
        json.insert(QStringLiteral("type"), m_kind);
    if (m_field != ReportTableField::None)
        json.insert(QStringLiteral("field"), m_field);
    // Outside the document form the text is dropped, so a label cell read back from it takes the
    // fresh label in deserialize.
    if (flag == ReportJsonForm::Document && !m_text.isEmpty())
        json.insert(QStringLiteral("cell_text"), m_text);
    return json;
}

void ReportElementTableCell::deserialize(const QJsonObject& json)
{
    readAlignmentAndFont(json);
    m_text = json.value(QStringLiteral("cell_text")).toString();
    m_kind = json.value(QStringLiteral("type")).toInt(ReportCellKind::Plain);
    m_field = json.value(QStringLiteral("field")).toInt(ReportTableField::None);
    // Labels follow the current language whenever a template or cache is read.
    if (m_kind == ReportCellKind::Label && m_text.isEmpty())
        m_text = reportFieldLabel(m_field);
}

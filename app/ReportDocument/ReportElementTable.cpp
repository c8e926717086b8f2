/*
 * Manages a grid of cells whose stored size can exceed its visible size. m_cells owns the cells
 * and only grows, while m_rows and m_columns say how much of it is in use; getCell, serialize and
 * the clearing code stay within those counts. Shrinking blanks the cells that drop out, and
 * growing again reuses them. The table type decides the default title, which texts go into a
 * template and which cells are emptied when the key element's contents go away.
 */
#include "ReportDocument/ReportElementTable.h"

#include "Common/TranslateKey.h"
#include "Common/UnitFormat.h"
#include "ReportDocument/ReportBuilder.h"
#include "ReportDocument/ReportElementTableCell.h"
#include "ReportDocument/ReportElementTextSegment.h"
#include "ReportDocument/ReportTableFields.h"
#include "ReportDocument/ReportTableFiller.h"

#include <QJsonArray>
#include <QtDebug>

ReportElementTable::ReportElementTable()
    : ReportElementBase(ReportElementType::Table), m_title(std::make_unique<ReportElementTextSegment>())
{
}

ReportElementTable::~ReportElementTable()
{
    // Walks the stored rows and not the visible counts, so hidden cells are freed too.
    for (const QList<ReportElementTableCell*>& row : qAsConst(m_cells))
        qDeleteAll(row);
}

bool ReportElementTable::setTableType(int type)
{
    if (!ReportBuilder::isTableElementType(type))
        return false;
    // Only the code changes; size, cells and typed title stay. A table without a typed title shows
    // the new type's default from now on.
    setElementType(type);
    return true;
}

void ReportElementTable::blankHiddenCell(ReportElementTableCell* cell) const
{
    // Lets a cell that comes back into view start empty and in the table's current font. Its kind
    // and geometry are left alone.
    cell->setCellText(QString());
    cell->setFontSetup(getFontSetup());
}

void ReportElementTable::setTableSize(int rows, int columns)
{
    // A refused size leaves the table as it was, which also covers a loaded file without row or
    // column counts, since those are read as 0.
    if (rows <= 0 || columns <= 0)
        return;
    if (rows > kMaxRows || columns > kMaxColumns) {
        qWarning() << "table size refused:" << rows << "x" << columns;
        return;
    }
    // Compares with the stored rows, not the visible ones. Going from 4 rows to 2 blanks rows 2
    // and 3 but keeps them, and going back to 4 shows them again without creating cells.
    if (m_cells.size() < rows) {
        // New rows take the stored width, hidden columns included, so all rows stay equally long.
        // In an empty table the width is 0 and the column loop below creates the cells.
        const int width = m_cells.isEmpty() ? 0 : m_cells.first().size();
        while (m_cells.size() < rows) {
            QList<ReportElementTableCell*> row;
            for (int column = 0; column < width; ++column) {
                auto* cell = new ReportElementTableCell(this);
                // The row is appended only after it is filled, so m_cells.size() is still its own
                // index here.
                cell->setCellPosition(m_cells.size(), column);
                row.append(cell);
            }
            m_cells.append(row);
        }
    } else {
        // m_rows still holds the old count, which limits the blanking to rows that were visible
        // until now; it must not be assigned before this loop.
        for (int row = rows; row < m_rows && row < m_cells.size(); ++row) {
            for (ReportElementTableCell* cell : qAsConst(m_cells[row]))
                blankHiddenCell(cell);
        }
    }
    m_rows = rows;
    for (int row = 0; row < m_cells.size(); ++row) {
        QList<ReportElementTableCell*>& cells = m_cells[row];
        if (cells.size() < columns) {
            while (cells.size() < columns) {
                auto* cell = new ReportElementTableCell(this);
                cell->setCellPosition(row, cells.size());
                cells.append(cell);
            }
        } else {
            // Relies on the old m_columns in the same way, and runs for hidden rows as well.
            for (int column = columns; column < m_columns && column < cells.size(); ++column)
                blankHiddenCell(cells.at(column));
        }
    }
    m_columns = columns;
}

ReportElementTableCell* ReportElementTable::getCell(int row, int column) const
{
    // Checked against the visible size, so a hidden cell gives null even though it exists. The
    // stored grid is never smaller than these counts, which keeps the access below within bounds.
    if (row < 0 || column < 0 || row >= m_rows || column >= m_columns)
        return nullptr;
    return m_cells.at(row).at(column);
}

void ReportElementTable::setCellText(int row, int column, const QString& text)
{
    if (ReportElementTableCell* cell = getCell(row, column))
        cell->setCellText(text);
}

void ReportElementTable::setCellKind(int row, int column, int kind, int field)
{
    if (ReportElementTableCell* cell = getCell(row, column))
        cell->setCellKind(kind, field);
}

void ReportElementTable::setColumnWidth(int column, double width)
{
    if (column < 0 || column >= m_columns)
        return;
    // Hidden rows are included, so they already fit the column when they reappear. Only the width
    // changes; the left edge stays and neighbouring columns are not moved.
    for (const QList<ReportElementTableCell*>& row : qAsConst(m_cells)) {
        if (column < row.size()) {
            ReportElementTableCell* cell = row.at(column);
            QRectF rect = cell->getGeometry();
            rect.setWidth(width);
            cell->setGeometry(rect);
        }
    }
}

void ReportElementTable::setRowHeight(int row, double height)
{
    if (row < 0 || row >= m_rows)
        return;
    for (ReportElementTableCell* cell : qAsConst(m_cells[row])) {
        QRectF rect = cell->getGeometry();
        rect.setHeight(height);
        cell->setGeometry(rect);
    }
}

QString ReportElementTable::getTableTitle() const
{
    // The default is returned but not written to the title, so it keeps following the table type
    // and the translation.
    if (m_title != nullptr && !m_title->getText().isEmpty())
        return m_title->getText();
    return getDefaultTableTitle(getElementType());
}

void ReportElementTable::setTableTitle(const QString& title)
{
    if (m_title == nullptr)
        m_title = std::make_unique<ReportElementTextSegment>();
    m_title->setText(title);
}

QString ReportElementTable::getDefaultTableTitle(int type)
{
    switch (type) {
    case ReportElementType::ImageArguments:
        return translateKey("REPORT_TABLE_TITLE_PARAM");
    case ReportElementType::ObjectData:
        return translateKey("REPORT_TABLE_TITLE_OBJECT");
    case ReportElementType::Notes:
        return translateKey("REPORT_TABLE_TITLE_NOTES");
    case ReportElementType::ObjectCompare:
        return translateKey("REPORT_TABLE_TITLE_COMPARE");
    default:
        return translateKey("REPORT_TABLE_TITLE_NORMAL");
    }
}

void ReportElementTable::setCompareTemps(bool maximum, bool minimum, bool average)
{
    m_compareMax = maximum;
    m_compareMin = minimum;
    m_compareAvg = average;
}

void ReportElementTable::setComparedObjects(const QList<qint64>& positions)
{
    m_comparedObjects = positions;
    std::sort(m_comparedObjects.begin(), m_comparedObjects.end());
}

void ReportElementTable::setGeometry(const QRectF& geometry)
{
    ReportElementBase::setGeometry(geometry);
    // Splits the space evenly and overwrites widths and heights set one by one, even when the
    // table only moves. For 300 x 100 with 4 rows and 3 columns, each cell becomes 100 wide and 25
    // high. With no rows or columns the loops do not run, so nothing is divided by 0.
    for (int row = 0; row < m_rows; ++row)
        setRowHeight(row, geometry.height() / m_rows);
    for (int column = 0; column < m_columns; ++column)
        setColumnWidth(column, geometry.width() / m_columns);
}

QJsonObject ReportElementTable::serialize(int flag) const
{
    QJsonObject json = ReportElementBase::serialize(flag);
    json.insert(QStringLiteral("rows"), m_rows);
    json.insert(QStringLiteral("columns"), m_columns);
    if (m_title != nullptr)
        json.insert(QStringLiteral("table_title"), m_title->serialize(flag));
    // Texts typed into plain tables belong in templates; picture-derived texts do not.
    const int cellFlag = getElementType() == ReportElementType::Table && flag == ReportJsonForm::Template
                             ? ReportJsonForm::Document
                             : flag;
    QJsonArray rows;
    // Hidden cells are not written, so they do not outlive saving and loading.
    for (int row = 0; row < m_rows; ++row) {
        QJsonArray cells;
        for (int column = 0; column < m_columns; ++column)
            cells.append(m_cells.at(row).at(column)->serialize(cellFlag));
        rows.append(cells);
    }
    json.insert(QStringLiteral("table_cells"), rows);
    if (getElementType() == ReportElementType::ObjectCompare) {
        json.insert(QStringLiteral("compare_max_temp"), m_compareMax);
        json.insert(QStringLiteral("compare_min_temp"), m_compareMin);
        json.insert(QStringLiteral("compare_avg_temp"), m_compareAvg);
        if (flag == ReportJsonForm::Document) {
            QJsonArray positions;
            for (qint64 position : m_comparedObjects)
                positions.append(double(position));
            json.insert(QStringLiteral("compared_objects"), positions);
        }
    }
    return json;
}

void ReportElementTable::deserialize(const QJsonObject& json)
{
    ReportElementBase::deserialize(json);
    // The cells must exist before their contents are read below.
    setTableSize(json.value(QStringLiteral("rows")).toInt(0), json.value(QStringLiteral("columns")).toInt(0));
    ReportElementTextSegment::readOptional(json.value(QStringLiteral("table_title")), &m_title);
    const QJsonArray rows = json.value(QStringLiteral("table_cells")).toArray();
    if (rows.size() != m_rows)
        qWarning() << "table rows not match" << m_rows << rows.size();
    // The smaller count wins on both axes. If the file states 3 rows but holds 2, the table has 3
    // and the last keeps what its cells already contained.
    for (int row = 0; row < qMin(m_rows, rows.size()); ++row) {
        const QJsonArray cells = rows.at(row).toArray();
        if (cells.size() != m_columns)
            qWarning() << "table columns not match" << m_columns << cells.size();
        for (int column = 0; column < qMin(m_columns, cells.size()); ++column)
            m_cells.at(row).at(column)->deserialize(cells.at(column).toObject());
    }
    if (getElementType() == ReportElementType::ObjectCompare) {
        m_compareMax = json.value(QStringLiteral("compare_max_temp")).toBool(false);
        m_compareMin = json.value(QStringLiteral("compare_min_temp")).toBool(false);
        m_compareAvg = json.value(QStringLiteral("compare_avg_temp")).toBool(false);
        const QJsonValue positions = json.value(QStringLiteral("compared_objects"));
        // Forms other than Document lack this key, and the current list is then kept.
        if (!positions.isUndefined()) {
            m_comparedObjects.clear();
            // File order is kept until the editor sets a list.
            for (const QJsonValue& position : positions.toArray())
                m_comparedObjects.append(truncateToInt(position.toDouble(0.0)));
        }
    }
}

void ReportElementTable::updateRelatedContents()
{
    ReportTableFiller::update(*this);
}

void ReportElementTable::clearRelatedContents()
{
    const int type = getElementType();
    if (type == ReportElementType::ImageArguments || type == ReportElementType::ObjectData) {
        for (int row = 0; row < m_rows; ++row) {
            for (int column = 0; column < m_columns; ++column) {
                ReportElementTableCell* cell = getCell(row, column);
                // Only value cells are emptied, so the labels beside them remain.
                if (cell->getCellType() == ReportCellKind::Value)
                    cell->setCellText(QString());
            }
        }
    } else if (type == ReportElementType::ObjectCompare && m_rows > 1) {
        // Starts at 1 because row 0 keeps its text. Types not named here, such as plain tables and
        // notes, are not cleared at all.
        for (int row = 1; row < m_rows; ++row) {
            for (int column = 0; column < m_columns; ++column)
                getCell(row, column)->setCellText(QString());
        }
    }
}

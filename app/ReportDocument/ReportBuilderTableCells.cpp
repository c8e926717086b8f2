// ReportBuilder::setupTableCells: the label and value layout of picture tables from the report
// settings.

#include "ReportDocument/ReportBuilder.h"

#include "Common/TranslateKey.h"
#include "Database/TableReportSetting.h"
#include "ReportDocument/ReportElementTable.h"
#include "ReportDocument/ReportElementTableCell.h"
#include "ReportDocument/ReportTableFields.h"

#include <QList>

#include <algorithm>

namespace reporttablecells {

// One field a picture table can show, with the setting that switches it on. The position in the
// arrays below matters: the enabled entries, in array order, become consecutive rows of a
// parameter table or columns of an object table.
struct Entry {
    // The ReportSetting row that enables it; null for the object name, which is always shown.
    const char* setting;
    // Must not be 0, because the functions that extend a table use 0 for "no field".
    int field;
};

// Rows of the parameter table in their shown order, which is not the fields' order. The average row
// is enabled by "image_embed_gps_info" and the GPS row by "action_redo_count": the names the
// settings store them under.
const Entry kParameterRows[] = {
    {"image_embed_file_name", ReportTableField::FileName},
    {"image_embed_report_create_date", ReportTableField::ReportDate},
    {"image_embed_report_create_time", ReportTableField::ReportTime},
    {"image_embed_capture_date", ReportTableField::CaptureDate},
    {"image_embed_capture_time", ReportTableField::CaptureTime},
    {"image_embed_dev_type", ReportTableField::DeviceType},
    {"image_embed_humidity", ReportTableField::Humidity},
    {"image_embed_emissivity", ReportTableField::Emissivity},
    {"image_embed_distance", ReportTableField::Distance},
    {"image_embed_high_temperature", ReportTableField::MaxTemperature},
    {"image_embed_low_temperature", ReportTableField::MinTemperature},
    {"image_embed_gps_info", ReportTableField::AvgTemperature},
    {"action_redo_count", ReportTableField::Gps},
    {"REPORTS_SETTING_IMAGE_EMBED_REFLECTT_TEMP", ReportTableField::ReflectedTemperature},
    {"REPORTS_SETTING_IMAGE_EMBED_ATMOSPHERIC_TRANSMITTANCE", ReportTableField::AtmosphericTransmissivity},
    {"REPORTS_SETTING_IMAGE_EMBED_OPTICS_TRANSMITTANCE", ReportTableField::WindowTransmissivity},
};

// Columns of the object table after the name, in their shown order.
const Entry kObjectColumns[] = {
    {nullptr, ReportTableField::ObjectName},
    {"object_embed_high_temperature", ReportTableField::ObjectMax},
    {"object_embed_low_temperature", ReportTableField::ObjectMin},
    {"object_embed_average_temperature", ReportTableField::ObjectAvg},
    {"object_embed_emissivity", ReportTableField::ObjectEmissivity},
    {"object_embed_reflect_temperature", ReportTableField::ObjectReflected},
    {"object_embed_distance", ReportTableField::ObjectDistance},
    {"object_embed_humidity", ReportTableField::ObjectHumidity},
    {"object_embed_Atmospheric_transmittance", ReportTableField::ObjectAtmospheric},
    {"object_embed_optics_transmittance", ReportTableField::ObjectWindow},
};

// Reads the settings anew on each call and closes the gaps left by disabled entries: with only the
// file name and the emissivity enabled the result has two fields, which land in rows 0 and 1. A
// setting whose value is not a number counts as off.
template <size_t N> QList<int> enabledFields(const Entry (&entries)[N])
{
    QList<int> fields;
    for (const Entry& entry : entries) {
        if (entry.setting == nullptr ||
            TableReportSetting::getSettingValue(QString::fromLatin1(entry.setting)).toInt() != 0)
            fields.append(entry.field);
    }
    return fields;
}

// Makes the cell plain and drops its text, whoever put it there. Use clearMarkedCell where text
// typed into a plain cell has to survive.
void clearCell(ReportElementTableCell* cell)
{
    if (cell == nullptr)
        return;
    cell->setCellKind(ReportCellKind::Plain, ReportTableField::None);
    cell->setCellText(QString());
}

// Clears only label and value cells left from an earlier layout; a cell that is already plain
// keeps its text.
void clearMarkedCell(ReportElementTableCell* cell)
{
    if (cell != nullptr && cell->getCellType() != ReportCellKind::Plain)
        clearCell(cell);
}

// Null cells are passed over, so callers need not test what getCell returns. Value cells are
// placed with an empty text, which removes whatever an earlier field showed there.
void placeCell(ReportElementTableCell* cell, int kind, int field, const QString& text)
{
    if (cell == nullptr)
        return;
    cell->setCellKind(kind, field);
    cell->setCellText(text);
}

// Gives each enabled field one row, with its label in column 0 and its value in column 1. With
// three fields enabled, a 6 x 2 table gets pairs in rows 0 to 2, and rows 3 to 5 lose only their
// old markings. With ten enabled, the last four are not shown, as the table is never enlarged
// here.
void layOutParameters(ReportElementTable& table)
{
    const QList<int> fields = enabledFields(kParameterRows);
    for (int row = 0; row < table.getRowCount(); ++row) {
        if (row < fields.size()) {
            placeCell(table.getCell(row, 0), ReportCellKind::Label, fields.at(row), reportFieldLabel(fields.at(row)));
            placeCell(table.getCell(row, 1), ReportCellKind::Value, fields.at(row), QString());
        } else {
            clearMarkedCell(table.getCell(row, 0));
            clearMarkedCell(table.getCell(row, 1));
        }
        // Columns past the pair carry no field, so only markings from an earlier layout are
        // removed.
        for (int column = 2; column < table.getColumnCount(); ++column)
            clearMarkedCell(table.getCell(row, column));
    }
}

// Works by column: row 0 takes the label and the rows below it the values of the same field.
// Column 0 is the object name, since its entry comes first and needs no setting. With the name,
// maximum and average enabled in five columns, columns 0 to 2 are filled and columns 3 and 4 lose
// their old markings.
void layOutObjects(ReportElementTable& table)
{
    const QList<int> fields = enabledFields(kObjectColumns);
    for (int column = 0; column < table.getColumnCount(); ++column) {
        if (column < fields.size()) {
            const int field = fields.at(column);
            placeCell(table.getCell(0, column), ReportCellKind::Label, field, reportFieldLabel(field));
            for (int row = 1; row < table.getRowCount(); ++row)
                placeCell(table.getCell(row, column), ReportCellKind::Value, field, QString());
        } else {
            for (int row = 0; row < table.getRowCount(); ++row)
                clearMarkedCell(table.getCell(row, column));
        }
    }
}

// Depends on the table's own three switches, not on the report settings. Labels start at column 1
// of row 0, and every other cell is cleared completely, including typed text, so running it again
// wipes the body of the table.
void layOutComparison(ReportElementTable& table)
{
    const QString delta = translateKey("PUBLIC_MODULE_DELTA");
    QList<std::pair<int, QString>> labels;
    if (table.getCompareMaxTemp())
        labels.append({ReportTableField::CompareMax, QStringLiteral("%1Tmax").arg(delta)});
    if (table.getCompareMinTemp())
        labels.append({ReportTableField::CompareMin, QStringLiteral("%1Tmin").arg(delta)});
    if (table.getCompareAvgTemp())
        labels.append({ReportTableField::CompareAvg, QStringLiteral("%1Tavg").arg(delta)});
    const int columns = table.getColumnCount();
    // The bound is columns - 1 because column 0 stays free: with two columns and three switches
    // on, only the maximum is labelled.
    for (int index = 0; index < labels.size() && index < columns - 1; ++index)
        placeCell(table.getCell(0, index + 1), ReportCellKind::Label, labels.at(index).first, labels.at(index).second);
    // Starts behind the last label: two labels in five columns leave columns 3 and 4 to clear.
    // When the labels fill or exceed the width the loop does not run.
    for (int column = labels.size() + 1; column < columns; ++column)
        clearCell(table.getCell(0, column));
    for (int row = 1; row < table.getRowCount(); ++row) {
        for (int column = 0; column < columns; ++column)
            clearCell(table.getCell(row, column));
    }
    clearCell(table.getCell(0, 0));
}

// One new coordinate is enough. When a 6 x 2 table grows to 8 x 3, the first new row is 6 and the
// first new column 2, so cells (1, 2) and (7, 0) are new while (5, 1) is not.
bool isAdded(int row, int column, int firstNewRow, int firstNewColumn)
{
    return row >= firstNewRow || column >= firstNewColumn;
}

// The field a label cell names; 0 for any other cell.
int labelField(const ReportElementTableCell* cell)
{
    return cell != nullptr && cell->getCellType() == ReportCellKind::Label ? cell->getField() : 0;
}

// First collects the fields the old part shows, then hands the enabled ones still missing to the
// new rows, one each. If the two old rows show the file name and the report date and humidity is
// enabled as well, growing to four rows puts humidity in row 2 and leaves row 3 plain.
void addParameters(ReportElementTable& table, int firstNewRow, int firstNewColumn)
{
    QList<int> shown;
    for (int row = 0; row < firstNewRow && row < table.getRowCount(); ++row) {
        // Stays within the old part, because the added cells have not been laid out yet and must
        // not count as shown.
        for (int column = 0; column < firstNewColumn && column < table.getColumnCount(); ++column) {
            const ReportElementTableCell* cell = table.getCell(row, column);
            // A value cell counts as well as a label, so a field whose label was overwritten is
            // not added a second time.
            if (cell->getCellType() != ReportCellKind::Plain)
                shown.append(cell->getField());
        }
    }
    QList<int> missing;
    for (const int field : enabledFields(kParameterRows)) {
        if (!shown.contains(field))
            missing.append(field);
    }
    for (int row = 0; row < table.getRowCount(); ++row) {
        // A row it had gets the value cell of its label in a new second column.
        const int had = row < firstNewRow ? labelField(table.getCell(row, 0)) : 0;
        // Each new row uses up one missing field; once none is left, the row's cells become plain
        // and empty.
        const int added = row >= firstNewRow && !missing.isEmpty() ? missing.takeFirst() : 0;
        for (int column = 0; column < table.getColumnCount(); ++column) {
            if (!isAdded(row, column, firstNewRow, firstNewColumn))
                continue;
            ReportElementTableCell* cell = table.getCell(row, column);
            // At most one of the two is set: added is 0 in an old row and had is 0 in a new one.
            const int field = added != 0 ? added : had;
            if (field != 0 && column == 0)
                placeCell(cell, ReportCellKind::Label, field, reportFieldLabel(field));
            else if (field != 0 && column == 1)
                placeCell(cell, ReportCellKind::Value, field, QString());
            else
                clearCell(cell);
        }
    }
}

void addObjects(ReportElementTable& table, int firstNewRow, int firstNewColumn)
{
    // With no old rows there is no label row to read the columns' fields from, so the whole table
    // is laid out.
    if (firstNewRow <= 0) {
        layOutObjects(table);
        return;
    }
    QList<int> shown;
    // The labels in row 0 decide which field a column shows, so only they are read here.
    for (int column = 0; column < firstNewColumn && column < table.getColumnCount(); ++column) {
        if (const int field = labelField(table.getCell(0, column)))
            shown.append(field);
    }
    QList<int> missing;
    for (const int field : enabledFields(kObjectColumns)) {
        if (!shown.contains(field))
            missing.append(field);
    }
    for (int column = 0; column < table.getColumnCount(); ++column) {
        // An old column keeps the field of its label, and a new one takes the next missing field
        // or 0. When a 4 x 5 table grows to 5 x 6, row 4 gets value cells matching the labels of
        // columns 0 to 4, and column 5 gets the next missing field from its label down.
        const int field = column >= firstNewColumn ? (missing.isEmpty() ? 0 : missing.takeFirst())
                                                   : labelField(table.getCell(0, column));
        for (int row = 0; row < table.getRowCount(); ++row) {
            if (!isAdded(row, column, firstNewRow, firstNewColumn))
                continue;
            ReportElementTableCell* cell = table.getCell(row, column);
            // Covers new columns left without a field and new rows under an old column that has no
            // label. Row 0 is never new at this point, so the label branch below is reached only
            // for new columns.
            if (field == 0)
                clearCell(cell);
            else if (row == 0)
                placeCell(cell, ReportCellKind::Label, field, reportFieldLabel(field));
            else
                placeCell(cell, ReportCellKind::Value, field, QString());
        }
    }
}

} // namespace reporttablecells

void ReportBuilder::setupAddedTableCells(ReportElementTable* table, int firstNewRow, int firstNewColumn)
{
    if (table == nullptr)
        return;
    // A negative index is treated as 0, which makes every cell count as new.
    firstNewRow = std::max(0, firstNewRow);
    firstNewColumn = std::max(0, firstNewColumn);
    switch (table->getElementType()) {
    case ReportElementType::ImageArguments:
        reporttablecells::addParameters(*table, firstNewRow, firstNewColumn);
        break;
    case ReportElementType::ObjectData:
        reporttablecells::addObjects(*table, firstNewRow, firstNewColumn);
        break;
    case ReportElementType::ObjectCompare:
        setupTableCells(table);
        break;
    // Tables without picture fields, such as Table and Notes, get their new cells cleared
    // outright; the old cells are not touched.
    default:
        for (int row = 0; row < table->getRowCount(); ++row) {
            for (int column = 0; column < table->getColumnCount(); ++column) {
                if (reporttablecells::isAdded(row, column, firstNewRow, firstNewColumn))
                    reporttablecells::clearCell(table->getCell(row, column));
            }
        }
        break;
    }
}

void ReportBuilder::setupTableCells(ReportElementTable* table)
{
    if (table == nullptr)
        return;
    switch (table->getElementType()) {
    // A plain table has no fields of its own, so labels and values left in it are removed while
    // typed text stays.
    case ReportElementType::Table:
        for (int row = 0; row < table->getRowCount(); ++row) {
            for (int column = 0; column < table->getColumnCount(); ++column)
                reporttablecells::clearMarkedCell(table->getCell(row, column));
        }
        break;
    case ReportElementType::ImageArguments:
        reporttablecells::layOutParameters(*table);
        break;
    case ReportElementType::ObjectData:
        reporttablecells::layOutObjects(*table);
        break;
    case ReportElementType::ObjectCompare:
        reporttablecells::layOutComparison(*table);
        break;
    // Notes tables end here and keep their cells as they are.
    default:
        break;
    }
}

// Table elements and their cells, and the layout of picture tables from the report settings.

#include "ReportDocument/ReportBuilder.h"
#include "ReportDocument/ReportElementTable.h"
#include "ReportDocument/ReportElementTableCell.h"
#include "ReportDocument/ReportElementTextSegment.h"
#include "ReportDocument/ReportPage.h"
#include "ReportDocument/ReportTableFields.h"

#include "ReportTestSupport.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

#include <memory>
#include <set>

namespace {

using calorix::apptest::MarkingTranslator;
using reporttest::ReportSettingsOverride;
using reporttest::ScopedReportSetting;

// The static_cast checks nothing, so type must be a number for which the builder creates a table;
// the tests here use 20 to 24. The unique_ptr takes the raw pointer at once, so the table is freed
// even when a failed ASSERT leaves the test early.
std::unique_ptr<ReportElementTable> makeTable(int type)
{
    return std::unique_ptr<ReportElementTable>(static_cast<ReportElementTable*>(ReportBuilder::createElement(type)));
}

// Gathers the addresses of the cells, not their contents, so two results are equal only when the
// very same objects are in reach. Positions are not compared, and a cell out of reach adds a null
// entry to the set.
std::set<const ReportElementTableCell*> allCells(const ReportElementTable& table, int rows, int columns)
{
    std::set<const ReportElementTableCell*> cells;
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column)
            cells.insert(table.getCell(row, column));
    return cells;
}

// Kind, field and text of a cell in one text, for compact tables of expectations.
std::string describe(const ReportElementTableCell* cell)
{
    // "none" keeps a cell that is out of reach apart from a visible empty one, which reads "0/0/".
    if (cell == nullptr)
        return "none";
    // Kind 1 with field 9 and the text "abc" gives "1/9/abc". An empty text still leaves the last
    // slash, as in "2/7/".
    return std::to_string(cell->getCellType()) + "/" + std::to_string(cell->getField()) + "/" +
           cell->getCellText().toStdString();
}

// Expectations name the translation key rather than words of one language. Tests that compare with
// it keep a MarkingTranslator alive from their start, so that labels are marked in the same way.
QString marked(const char* key)
{
    return MarkingTranslator::marked(QString::fromLatin1(key));
}

} // namespace

TEST(ReportTableTest, ResizingHidesAndShowsCellsAndNeverDeletesThem)
{
    auto table = makeTable(20);
    ReportFontSetup font;
    font.fontSize = 13;
    table->setFontSetup(font);
    // Row 4 is one of those hidden by the shrink to three rows below, so this text shows what
    // hiding does to contents.
    table->setCellText(4, 1, "typed");
    const auto before = allCells(*table, 6, 2);

    table->setTableSize(3, 2);
    EXPECT_EQ(table->getRowCount(), 3);
    EXPECT_EQ(table->getCell(3, 0), nullptr) << "a hidden row is out of reach";
    table->setTableSize(6, 2);
    EXPECT_EQ(allCells(*table, 6, 2), before) << "the same cells come back";
    // The object is the same as before, but its text is gone: hiding a cell empties it.
    EXPECT_TRUE(table->getCell(4, 1)->getCellText().isEmpty());
    EXPECT_TRUE(table->getCell(4, 1)->hasOwnFontSetup()) << "a hidden cell keeps the table's set-up";
    // Cell (0, 1) stayed visible throughout and has no font set-up of its own, unlike (4, 1),
    // which was hidden for a while.
    EXPECT_FALSE(table->getCell(0, 1)->hasOwnFontSetup());

    // Column 2 has not been shown before, so each of its cells must come with the right row,
    // column and table.
    table->setTableSize(6, 3);
    for (int row = 0; row < 6; ++row) {
        ASSERT_NE(table->getCell(row, 2), nullptr);
        EXPECT_EQ(table->getCell(row, 2)->getRow(), row);
        EXPECT_EQ(table->getCell(row, 2)->getColumn(), 2);
        EXPECT_EQ(table->getCell(row, 2)->getTable(), table.get());
    }
    table->setCellText(0, 2, "x");
    // The column is hidden while the rows grow from six to eight, so the steps below check both
    // the new row's numbering and the emptied text in column 2.
    table->setTableSize(6, 2);
    table->setTableSize(8, 2);
    EXPECT_EQ(table->getCell(7, 1)->getRow(), 7);
    table->setTableSize(8, 3);
    EXPECT_TRUE(table->getCell(0, 2)->getCellText().isEmpty()) << "shown again, empty";

    // Refused sizes keep the table as it is.
    for (const auto& size : {std::pair<int, int>{0, 2}, {3, -1}, {257, 2}, {2, 65}, {1000000000, 2}}) {
        // The pairs break a bound in the rows or in the columns. A refusal covers the whole size:
        // {3, -1} has a usable row count, yet the table keeps its eight rows as well as its three
        // columns.
        table->setTableSize(size.first, size.second);
        EXPECT_EQ(table->getRowCount(), 8);
        EXPECT_EQ(table->getColumnCount(), 3);
    }
    // Row 8 is one past the last row. Writes outside the table must return without effect, just as
    // reading there gives null.
    table->setCellText(8, 0, "outside");
    table->setCellKind(-1, 0, 1, 1);
    EXPECT_EQ(table->getCell(-1, 0), nullptr);
}

TEST(ReportTableTest, GeometrySharesTheSizeEvenlyAmongVisibleCells)
{
    auto table = makeTable(21);
    // With six rows and two columns each cell gets 400 / 2 = 200 by 120 / 6 = 20. The table's own
    // offset of (91, 100) does not reach the cells, which stay at (0, 0).
    table->setGeometry(QRectF(91, 100, 400, 120));
    for (int row = 0; row < 6; ++row) {
        for (int column = 0; column < 2; ++column) {
            EXPECT_EQ(table->getCell(row, column)->getGeometry().size(), QSizeF(200, 20)) << row << column;
            EXPECT_EQ(table->getCell(row, column)->getGeometry().topLeft(), QPointF(0, 0)) << "positions stay";
        }
    }
    // Hidden rows take no share: four visible rows give 100 / 4 = 25 each, where six would give
    // less than 17.
    table->setTableSize(4, 2);
    table->setGeometry(QRectF(91, 100, 300, 100));
    EXPECT_EQ(table->getCell(3, 1)->getGeometry().size(), QSizeF(150, 25));
}

TEST(ReportTableTest, JsonFormsKeepTypedTextsButNotPictureTexts)
{
    reporttest::prepareReportEnvironment();
    const MarkingTranslator language;
    auto plain = makeTable(20);
    plain->setElementId("p");
    plain->setCellText(0, 0, "typed");
    plain->setTableTitle("My table");
    // Form 2 is the template form and form 1 the document form. A typed text is part of the
    // layout, so it is kept even in a template.
    const QJsonObject plainTemplate = plain->serialize(2);
    // A cell of kind 0 and field 0 writes neither number, only its text.
    EXPECT_EQ(plainTemplate.value("table_cells").toArray().at(0).toArray().at(0),
              QJsonObject({{"cell_text", "typed"}}));
    EXPECT_EQ(plainTemplate.value("table_title"), QJsonObject({{"text", "My table"}}));
    EXPECT_EQ(plainTemplate.value("rows"), 6);
    // The comparison switches are written for table type 24, as a later test shows, and not for a
    // plain table.
    EXPECT_FALSE(plainTemplate.contains("compare_max_temp"));

    auto parameters = makeTable(21);
    // Under the settings in force here the first row is field 2, with its label in column 0 and
    // its value in column 1. The date set next plays the part of a text filled in from a picture.
    ReportBuilder::setupTableCells(parameters.get());
    parameters->setCellText(0, 1, "2024-03-07");
    const QJsonObject parametersTemplate = parameters->serialize(2);
    const QJsonArray firstRow = parametersTemplate.value("table_cells").toArray().at(0).toArray();
    // The template leaves out both texts: the label can be rebuilt from its field in whatever
    // language is current, and the value belongs to one report.
    EXPECT_EQ(firstRow.at(0), QJsonObject({{"type", 1}, {"field", 2}}));
    EXPECT_EQ(firstRow.at(1), QJsonObject({{"type", 2}, {"field", 2}}));
    EXPECT_EQ(parameters->serialize(1).value("table_cells").toArray().at(0).toArray().at(1),
              QJsonObject({{"type", 2}, {"field", 2}, {"cell_text", "2024-03-07"}}));

    // Read back, label cells take their labels in the current language.
    std::unique_ptr<ReportElementBase> read(ReportBuilder::createElementFromJson(parametersTemplate));
    // A checked cast, since the type that the builder made out of the JSON is itself under test
    // here.
    auto* readTable = dynamic_cast<ReportElementTable*>(read.get());
    ASSERT_NE(readTable, nullptr);
    EXPECT_EQ(readTable->getCell(0, 0)->getCellText(), marked("SETTING_PAGE_REPORT_REPORT_DATE"));
    EXPECT_TRUE(readTable->getCell(0, 1)->getCellText().isEmpty());
    EXPECT_EQ(readTable->getTableTitle(), marked("REPORT_TABLE_TITLE_PARAM")) << "an empty title reads the default";

    // A missing title gives the default; a size the table refuses keeps the size.
    QJsonObject objects = makeTable(22)->serialize(1);
    objects.remove("table_title");
    // 1e9 fits into an int, so it is the table's own size limit that refuses it, and type 22 keeps
    // the four rows it starts with.
    objects.insert("rows", 1e9);
    // This frees the previous table, so readTable dangles until the next line sets it again.
    read.reset(ReportBuilder::createElementFromJson(objects));
    readTable = static_cast<ReportElementTable*>(read.get());
    // Without a title in the JSON no title segment exists, and getTableTitle() answers with the
    // default of the table's type until a title is set.
    EXPECT_EQ(readTable->getTitleSegment(), nullptr);
    EXPECT_EQ(readTable->getTableTitle(), marked("REPORT_TABLE_TITLE_OBJECT"));
    EXPECT_EQ(readTable->getRowCount(), 4);
    EXPECT_EQ(readTable->getColumnCount(), 5);
    readTable->setTableTitle("Objects");
    EXPECT_EQ(readTable->getTableTitle(), "Objects");
}

TEST(ReportTableTest, ComparisonsKeepTheFileOrderUntilTheEditorSetsAList)
{
    auto compare = makeTable(24);
    // The switches stand for maximum, minimum and average, in that order.
    compare->setCompareTemps(true, false, true);
    compare->setComparedObjects({3, 1});
    // The setter sorts the list, so {3, 1} comes back as {1, 3}. Reading from JSON does not sort,
    // as the end of this test shows.
    EXPECT_EQ(compare->getComparedObjects(), (QList<qint64>{1, 3}));
    const QJsonObject document = compare->serialize(1);
    EXPECT_EQ(document.value("compared_objects"), (QJsonArray{1, 3}));
    EXPECT_EQ(document.value("compare_max_temp"), true);
    EXPECT_EQ(document.value("compare_min_temp"), false);
    const QJsonObject templateForm = compare->serialize(2);
    // The template form keeps the three switches but drops the list of objects, so a table made
    // from it starts with none.
    EXPECT_FALSE(templateForm.contains("compared_objects"));

    std::unique_ptr<ReportElementBase> read(ReportBuilder::createElementFromJson(templateForm));
    auto* readTable = static_cast<ReportElementTable*>(read.get());
    EXPECT_TRUE(readTable->getComparedObjects().isEmpty());
    EXPECT_TRUE(readTable->getCompareMaxTemp() && !readTable->getCompareMinTemp() && readTable->getCompareAvgTemp());

    QJsonObject unsorted = document;
    // Four cases in one list: 3 before 1 must keep its order, the text "x" reads as 0, and 1e30 is
    // held to 2147483647, the largest signed 32-bit number.
    unsorted.insert("compared_objects", QJsonArray{3, 1, "x", 1e30});
    readTable->deserialize(unsorted);
    EXPECT_EQ(readTable->getComparedObjects(), (QList<qint64>{3, 1, 0, 2147483647}));
}

TEST(ReportTableTest, CellArraysThatDoNotMatchAreReadAsFarAsTheyAgree)
{
    auto table = makeTable(20);
    const QJsonObject json = QJsonDocument::fromJson(R"({"ObjectType":"ReportElement","element_type":"Table",
        "rows":2,"columns":2,"table_cells":[[{"cell_text":"a"},{"cell_text":"b"},{"cell_text":"c"}]]})")
                                 .object();
    // Row 1 stays visible when the table shrinks from six rows to two, so the resize does not
    // empty this text. The JSON has no array for row 1, so nothing overwrites it either, while the
    // surplus "c" in row 0 finds no column.
    table->setCellText(1, 0, "kept");
    table->deserialize(json);
    EXPECT_EQ(table->getRowCount(), 2);
    EXPECT_EQ(table->getCell(0, 0)->getCellText(), "a");
    EXPECT_EQ(table->getCell(0, 1)->getCellText(), "b");
    EXPECT_EQ(table->getCell(1, 0)->getCellText(), "kept");
}

TEST(ReportTableTest, ClearingEmptiesOnlyPictureTexts)
{
    auto parameters = makeTable(21);
    // Both cells carry field 4 and differ only in kind, 1 for a label and 2 for a value. Clearing
    // must go by the kind and empty just the value.
    parameters->setCellKind(0, 0, 1, 4);
    parameters->setCellText(0, 0, "label");
    parameters->setCellKind(0, 1, 2, 4);
    parameters->setCellText(0, 1, "value");
    parameters->clearRelatedContents();
    EXPECT_EQ(parameters->getCell(0, 0)->getCellText(), "label");
    EXPECT_TRUE(parameters->getCell(0, 1)->getCellText().isEmpty());

    auto compare = makeTable(24);
    // Neither cell is given a kind here, so in a comparison table the position decides: row 0
    // keeps its text and the rows below are emptied.
    compare->setCellText(0, 1, "header");
    compare->setCellText(2, 0, "pair");
    compare->clearRelatedContents();
    EXPECT_EQ(compare->getCell(0, 1)->getCellText(), "header");
    EXPECT_TRUE(compare->getCell(2, 0)->getCellText().isEmpty());

    auto notes = makeTable(23);
    // Table type 23 keeps its texts even in a cell marked as a picture value.
    notes->setCellKind(1, 1, 2, 0);
    notes->setCellText(1, 1, "note");
    notes->clearRelatedContents();
    EXPECT_EQ(notes->getCell(1, 1)->getCellText(), "note");
}

TEST(ReportTableTest, ParameterRowsFollowTheSettingsInTheirShownOrder)
{
    reporttest::prepareReportEnvironment();
    const MarkingTranslator language;
    const char* const all[] = {"image_embed_file_name",        "image_embed_report_create_date",
                               "image_embed_capture_date",     "image_embed_capture_time",
                               "image_embed_dev_type",         "image_embed_humidity",
                               "image_embed_emissivity",       "image_embed_distance",
                               "image_embed_high_temperature", "image_embed_report_create_time"};
    {
        // The block ends this override before the second half of the test sets up its own.
        ReportSettingsOverride on;
        for (const char* name : all)
            on.set(name, 1);
        auto table = makeTable(21);
        table->setTableSize(6, 3);
        // A marked cell in a column that the layout does not use. Left alone, it would go on
        // showing a stale value beside the new rows.
        table->setCellKind(2, 2, 2, 9);
        table->setCellText(2, 2, "stray");
        ReportBuilder::setupTableCells(table.get());
        // Ten settings are on but the table has six rows, so the layout stops after field 6. The
        // report time is last in the list above and still lands in row 2, because the builder
        // fixes the order.
        const int fields[] = {1, 2, 3, 4, 5, 6};
        const char* labels[] = {"SETTING_PAGE_REPORT_PIC_FILE_NAME", "SETTING_PAGE_REPORT_REPORT_DATE",
                                "SETTING_PAGE_REPORT_REPORT_TIME",   "SETTING_PAGE_REPORT_PIC_DATE",
                                "SETTING_PAGE_REPORT_PIC_TIME",      "SETTING_PAGE_REPORT_PIC_DEVTYPE"};
        for (int row = 0; row < 6; ++row) {
            EXPECT_EQ(describe(table->getCell(row, 0)),
                      "1/" + std::to_string(fields[row]) + "/" + marked(labels[row]).toStdString());
            EXPECT_EQ(describe(table->getCell(row, 1)), "2/" + std::to_string(fields[row]) + "/");
        }
        EXPECT_EQ(describe(table->getCell(2, 2)), "0/0/") << "marked cells beyond column 1 are cleared";
    }
    // Three rows on: humidity (9), emissivity (8), distance (7) come in that order; rows 3 to 5 are
    // cleared in columns 0 and 1, a plain typed cell stays.
    ReportSettingsOverride settings;
    // All thirteen switches are set to 0 first, these ten and the three below, so that the number
    // of rows does not depend on default settings.
    for (const char* name : all)
        settings.set(name, 0);
    for (const char* name : {"image_embed_low_temperature", "image_embed_gps_info", "action_redo_count"})
        settings.set(name, 0);
    for (const char* name : {"image_embed_humidity", "image_embed_emissivity", "image_embed_distance"})
        settings.set(name, 1);
    auto table = makeTable(21);
    ReportBuilder::setupTableCells(table.get());
    // Both cells lie below the three rows in use. The marked one is left over from a layout and
    // must go; the plain one holds a user's text and must stay.
    table->setCellKind(3, 0, 1, 11);
    table->setCellText(3, 0, "old label");
    table->setCellText(4, 1, "typed");
    ReportBuilder::setupTableCells(table.get());
    EXPECT_EQ(describe(table->getCell(0, 0)), "1/9/" + marked("INFRARED_PARAM_RELATIVE_HUMIDITY").toStdString());
    EXPECT_EQ(describe(table->getCell(1, 0)), "1/8/" + marked("SETTING_PAGE_REPORT_EMISS").toStdString());
    EXPECT_EQ(describe(table->getCell(2, 1)), "2/7/");
    EXPECT_EQ(describe(table->getCell(3, 0)), "0/0/");
    EXPECT_EQ(describe(table->getCell(4, 1)), "0/0/typed");

    // The average row is switched by "image_embed_gps_info", the GPS row by "action_redo_count".
    settings.set("image_embed_gps_info", 1);
    settings.set("action_redo_count", 1);
    // Five rows are now on, so rows 3 and 4 are laid out again. The text typed into (4, 1) lasted
    // only while no row needed the cell; now it gives way to the value of field 13.
    ReportBuilder::setupTableCells(table.get());
    EXPECT_EQ(describe(table->getCell(3, 1)), "2/12/");
    EXPECT_EQ(describe(table->getCell(4, 1)), "2/13/");
}

TEST(ReportTableTest, ObjectAndComparisonLayoutsAndTheTypesLeftAlone)
{
    reporttest::prepareReportEnvironment();
    const MarkingTranslator language;
    const char* const objectKeys[] = {"object_embed_high_temperature",    "object_embed_low_temperature",
                                      "object_embed_average_temperature", "object_embed_distance",
                                      "object_embed_emissivity",          "object_embed_humidity",
                                      "object_embed_reflect_temperature", "object_embed_Atmospheric_transmittance",
                                      "object_embed_optics_transmittance"};
    {
        ReportSettingsOverride off;
        for (const char* name : objectKeys)
            off.set(name, 0);
        auto objects = makeTable(22);
        // A value left from an earlier layout, in a column that has no setting switched on any
        // more.
        objects->setCellKind(2, 3, 2, 1003);
        objects->setCellText(2, 3, "36.5");
        ReportBuilder::setupTableCells(objects.get());
        // Field 1010 has no switch among these keys, so it fills column 0 even with all of them
        // off: a label in row 0 and values below.
        EXPECT_EQ(describe(objects->getCell(0, 0)), "1/1010/" + marked("REPORT_TABLE_TITLE_OBJECT").toStdString());
        for (int row = 1; row < 4; ++row)
            EXPECT_EQ(describe(objects->getCell(row, 0)), "2/1010/");
        EXPECT_EQ(describe(objects->getCell(2, 3)), "0/0/");
        EXPECT_EQ(describe(objects->getCell(0, 1)), "0/0/");
    }
    {
        // Defaults: maximum, minimum, average, emissivity; emissivity (1005) comes before distance.
        const ScopedReportSetting distance("object_embed_distance", 1);
        auto objects = makeTable(22);
        // Seven columns for six fields, so the last column shows that an unused one keeps field 0.
        objects->setTableSize(4, 7);
        ReportBuilder::setupTableCells(objects.get());
        const int fields[] = {1010, 1001, 1002, 1003, 1005, 1004, 0};
        for (int column = 0; column < 7; ++column)
            EXPECT_EQ(objects->getCell(3, column)->getField(), fields[column]) << column;
    }

    auto compare = makeTable(24);
    // Three temperatures are switched on, but beside column 0 there is room for two, so maximum
    // and minimum are placed and the average is dropped.
    compare->setTableSize(4, 3);
    compare->setCompareTemps(true, true, true);
    compare->setCellKind(0, 0, 1, 1010);
    compare->setCellText(0, 0, "x");
    compare->setCellText(2, 2, "typed");
    ReportBuilder::setupTableCells(compare.get());
    const std::string delta = marked("PUBLIC_MODULE_DELTA").toStdString();
    EXPECT_EQ(describe(compare->getCell(0, 1)), "1/1011/" + delta + "Tmax");
    EXPECT_EQ(describe(compare->getCell(0, 2)), "1/1012/" + delta + "Tmin");
    EXPECT_EQ(describe(compare->getCell(0, 0)), "0/0/");
    // Stricter than types 20 and 21, which keep plain typed text: here a text without a kind goes
    // as well.
    EXPECT_EQ(describe(compare->getCell(2, 2)), "0/0/") << "every cell below row 0 is cleared";

    // A second call changes nothing.
    const QJsonObject once = compare->serialize(1);
    ReportBuilder::setupTableCells(compare.get());
    // The document form holds texts, kinds and fields together, so a change in any of them would
    // show.
    EXPECT_EQ(compare->serialize(1), once);

    auto notes = makeTable(23);
    notes->setCellKind(0, 0, 1, 1);
    notes->setCellText(0, 0, "note");
    const QJsonObject notesBefore = notes->serialize(1);
    ReportBuilder::setupTableCells(notes.get());
    // Type 23 is left as it is, even where a cell is marked as a label.
    EXPECT_EQ(notes->serialize(1), notesBefore);

    auto plain = makeTable(20);
    plain->setCellKind(0, 0, 1, 4);
    plain->setCellText(0, 0, "label");
    plain->setCellText(1, 1, "typed");
    ReportBuilder::setupTableCells(plain.get());
    // A plain table has no layout of its own, so marked cells are cleared and typed text is kept.
    EXPECT_EQ(describe(plain->getCell(0, 0)), "0/0/");
    EXPECT_EQ(describe(plain->getCell(1, 1)), "0/0/typed");
    // There is nothing to compare: the call passes by returning from a null table.
    ReportBuilder::setupTableCells(nullptr);
}

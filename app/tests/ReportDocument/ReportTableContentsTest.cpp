// Table contents from the key element's picture: the value formats, the parameter, object and
// comparison tables, and the picture's open state.

#include "Common/PictureModel/ImageManagement.h"
#include "Common/PictureModel/InfraredImage.h"
#include "Common/TranslateKey.h"
#include "Common/UnitFormat.h"
#include "ReportDocument/ReportBuilder.h"
#include "ReportDocument/ReportElementImage.h"
#include "ReportDocument/ReportElementTable.h"
#include "ReportDocument/ReportElementTableCell.h"
#include "ReportDocument/ReportPage.h"
#include "ReportDocument/ReportTableFields.h"
#include "ReportDocument/ReportTableFiller.h"

#include "ReportTestSupport.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using reporttest::ScopedCommonSetting;
using reporttest::ScopedEdition;

// Unit texts come from the translation table, so the expectations hold in whichever language is
// loaded.
QString celsius()
{
    return translateKey("PUBLIC_TEMP_UNIT_CELSIUS");
}

QString fahrenheit()
{
    return translateKey("PUBLIC_TEMP_UNIT_FAHRENHEIT");
}

QString kelvin()
{
    return translateKey("PUBLIC_TEMP_UNIT_KELVIN");
}

// Keeps empty cells as empty strings, so comparing a row also checks the number of columns.
QStringList rowTexts(const ReportElementTable& table, int row)
{
    QStringList texts;
    for (int column = 0; column < table.getColumnCount(); ++column)
        texts << table.getCell(row, column)->getCellText();
    return texts;
}

QStringList emptyTexts(int count)
{
    QStringList texts;
    for (int index = 0; index < count; ++index)
        texts << QString();
    return texts;
}

} // namespace

TEST(ReportTableValuesTest, ValuesFollowUnitsPrecisionAndEdition)
{
    reporttest::prepareReportEnvironment();
    IMAGE_BASE_PARAM base;
    base.rangeMinimum = -20.0f;
    base.rangeMaximum = 150.0f;
    const float noValue = std::numeric_limits<float>::quiet_NaN();
    // Unit 0 is Celsius, 1 kelvin and 2 Fahrenheit: 36.46 degrees become 36.46 x 1.8 + 32 =
    // 97.628, shown as 97.6. A reading outside the range is replaced by a limit a little beyond
    // it, so 160 shows as >153.0 for an upper end of 150, and -30 as <-22.0 for a lower end of
    // -20. Edition 17 shows the same 160 as it is. A value that is not a number becomes a dash.
    const struct {
        int unit;
        int precision;
        int edition;
        float value;
        QString text;
    } temperatures[] = {
        {0, 0, 1, 36.46f, "36" + celsius()},
        {0, 1, 1, 36.46f, "36.5" + celsius()},
        {2, 1, 1, 36.46f, "97.6" + fahrenheit()},
        {1, 0, 1, 0.0f, "273" + kelvin()},
        {0, 1, 1, 160.0f, ">" + QString("153.0") + celsius()},
        {0, 1, 1, -30.0f, "<" + QString("-22.0") + celsius()},
        {0, 1, 17, 160.0f, "160.0" + celsius()},
        {0, 1, 1, noValue, "-"},
    };
    for (const auto& entry : temperatures) {
        SCOPED_TRACE(entry.text.toStdString());
        const ScopedCommonSetting unit("temperature_unit", entry.unit);
        const ScopedCommonSetting precision("precision_level", entry.precision);
        const ScopedEdition edition(entry.edition);
        EXPECT_EQ(ReportTableFiller::rangedTemperatureText(entry.value, base), entry.text);
    }
    EXPECT_EQ(ReportTableFiller::temperatureText(noValue), "-");

    const ScopedCommonSetting precision("precision_level", 1);
    // Distances are stored in tenths of a metre: 254 is 25.4 m, which is exactly 1000 inches. Zero
    // and negative values give a dash in place of a number, and an unknown unit code leaves the
    // number without a unit.
    const struct {
        int distanceUnit;
        int decimetres;
        QString text;
    } distances[] = {{0, 25, "2.5m"}, {1, 254, "1000.0in"}, {2, 0, "-"}, {0, -1, "-"}, {3, 20, "2.0"}};
    for (const auto& entry : distances) {
        const ScopedCommonSetting unit("distance_unit", entry.distanceUnit);
        EXPECT_EQ(ReportTableFiller::distanceText(entry.decimetres), entry.text) << entry.decimetres;
    }
    EXPECT_EQ(ReportTableFiller::emissivityText(95), "0.95");
    // Zero is a value for emissivity but counts as absent for humidity, which shows a dash.
    EXPECT_EQ(ReportTableFiller::emissivityText(0), "0.00");
    EXPECT_EQ(ReportTableFiller::humidityText(60), "60%");
    EXPECT_EQ(ReportTableFiller::humidityText(0), "-");

    // The start holds the hemisphere letter and the whole degrees of the latitude. Zero counts as
    // north and east, so a position of 0, 0 is still shown when the picture says it has one.
    const struct {
        bool present;
        double latitude;
        double longitude;
        QString start;
    } positions[] = {
        {false, 1.0, 1.0, ""}, {true, -33.5, 151.25, "S33"}, {true, 47.25, -8.5, "N47"}, {true, 0.0, 0.0, "N0"}};
    for (const auto& entry : positions) {
        IMAGE_BASE_PARAM gps;
        gps.gpsPresent = entry.present;
        gps.latitude = entry.latitude;
        gps.longitude = entry.longitude;
        const QString text = ReportTableFiller::gpsText(gps);
        if (entry.present) {
            EXPECT_TRUE(text.startsWith(entry.start)) << text.toStdString();
            // The part after the first space is the longitude, whose letter must follow its sign.
            EXPECT_EQ(text.section(' ', 1).left(1), entry.longitude >= 0 ? "E" : "W") << text.toStdString();
            // Both numbers are formatted from their absolute values, so the sign shows in the
            // letter alone and never as a minus. The longitude letter is taken from the text
            // itself, since the check above has already covered it.
            EXPECT_EQ(text, QStringLiteral("%1%2 %3%4")
                                .arg(entry.start.left(1), formatGpsCoordinate(qAbs(entry.latitude)),
                                     text.section(' ', 1).left(1), formatGpsCoordinate(qAbs(entry.longitude))));
        } else {
            EXPECT_TRUE(text.isEmpty());
        }
    }

    ReportTableFiller::PictureFacts facts;
    facts.filePath = "/pictures/IRI_1.jpg";
    facts.parameters.base.year = 2024;
    facts.parameters.base.month = 3;
    facts.parameters.base.day = 7;
    facts.parameters.base.hour = 9;
    facts.parameters.base.minute = 5;
    facts.parameters.base.second = 3;
    facts.parameters.measure.atmosphericTransmittance = -1;
    facts.parameters.measure.opticalTransmittance = 85;
    // The current time is part of the facts, so the report date and time can be checked without
    // the real clock. The 59 seconds show that the time is cut to minutes, not rounded: 08:04, not
    // 08:05.
    facts.now = QDateTime(QDate(2025, 1, 2), QTime(8, 4, 59));
    const ScopedCommonSetting unit("temperature_unit", 0);
    EXPECT_EQ(ReportTableFiller::parameterValue(1, facts), "IRI_1.jpg");
    EXPECT_EQ(ReportTableFiller::parameterValue(2, facts), "2025-01-02");
    EXPECT_EQ(ReportTableFiller::parameterValue(3, facts), "08:04");
    // The picture's own date and hour are written without leading zeros, unlike the report's date
    // and time above; minutes and seconds keep two digits.
    EXPECT_EQ(ReportTableFiller::parameterValue(4, facts), "2024-3-7");
    EXPECT_EQ(ReportTableFiller::parameterValue(5, facts), "9:05:03");
    // A transmittance of -1 means there is no value and shows as a dash.
    EXPECT_EQ(ReportTableFiller::parameterValue(15, facts), "-");
    EXPECT_EQ(ReportTableFiller::parameterValue(16, facts), "85%");
    facts.parameters.measure.atmosphericTransmittance = 95;
    EXPECT_EQ(ReportTableFiller::parameterValue(15, facts), "95%") << "a transmissivity is a percentage";
    EXPECT_EQ(ReportTableFiller::parameterValue(17, facts), "");
}

// Gives each test a page with one key element that shows the object picture. Tests add a table,
// prepare its cells and then link it to the key, which fills it at once.
class ReportTableContentsTest : public reporttest::ReportPictureTest {
protected:
    // Needs the picture path from the base class already in its constructor; GoogleTest calls
    // SetUp only after this has run.
    ReportTableContentsTest() { m_key = reporttest::addStoredKeyElement(m_page, m_objectPicture); }

    // Returns a table that is not linked yet, so a test can still change cells before the first
    // filling. Without layOut the cells get no kinds or fields, for tests that set their own or
    // want to see what filling does alone.
    ReportElementTable* addTable(int type, int rows, int columns, bool layOut = true)
    {
        auto* table = static_cast<ReportElementTable*>(m_page.addReportElement(type));
        table->setTableSize(rows, columns);
        if (layOut)
            ReportBuilder::setupTableCells(table);
        return table;
    }

    // The picture's objects in id order, measured.
    QList<IMAGE_MEASURE_TEMP_PARAM> measuredObjects()
    {
        // Leaves the picture open, so a test that wants to start with a closed one must close it
        // afterwards.
        InfraredImage* picture = registered(m_objectPicture, true);
        QList<IMAGE_MEASURE_TEMP_PARAM> result;
        // The map is sorted by id, so an index in the result is the same position that
        // setComparedObjects takes: 0 is P1, 1 is R1 and 2 is L1.
        for (qint64 id : picture->getAnalysers().keys()) {
            IMAGE_MEASURE_TEMP_PARAM measured;
            EXPECT_TRUE(picture->getAnalyserTemperature(id, measured));
            result << measured;
        }
        return result;
    }

    ReportPage m_page;
    ReportElementImage* m_key = nullptr;
};

TEST_F(ReportTableContentsTest, TheParameterTableShowsThePicturesFacts)
{
    const ScopedCommonSetting unit("temperature_unit", 0);
    const ScopedCommonSetting precision("precision_level", 1);
    reporttest::ReportSettingsOverride settings;
    // The row numbers checked below hold for this choice of settings only. With the report's own
    // date and time switched off, the rows after the file name are the picture's date and time.
    for (const char* name : {"image_embed_file_name", "image_embed_capture_date", "image_embed_capture_time",
                             "action_redo_count", "REPORTS_SETTING_IMAGE_EMBED_REFLECTT_TEMP"})
        settings.set(name, 1);
    settings.set("image_embed_report_create_date", 0);
    settings.set("image_embed_report_create_time", 0);
    ReportElementTable* table = addTable(21, 12, 2);
    table->setRelatedKeyElementId(m_key->getElementId());
    // Date and time come from the data stored in the picture, not from its name: the name says 1
    // January at 12:00:00, the table 5 March at 6:07:08.
    const QList<QStringList> expected = {
        {translateKey("SETTING_PAGE_REPORT_PIC_FILE_NAME"), "IRI_20240101_120000.jpg"},
        {translateKey("SETTING_PAGE_REPORT_PIC_DATE"), "2024-3-5"},
        {translateKey("SETTING_PAGE_REPORT_PIC_TIME"), "6:07:08"},
        {translateKey("INFRARED_PARAM_RELATIVE_HUMIDITY"), "70%"},
        {translateKey("SETTING_PAGE_REPORT_EMISS"), "0.95"},
        {translateKey("SETTING_PAGE_REPORT_DISTANCE"), "2.0m"},
    };
    for (int row = 0; row < expected.size(); ++row)
        EXPECT_EQ(rowTexts(*table, row), expected.at(row)) << row;
    EXPECT_TRUE(rowTexts(*table, 6).at(1).endsWith(celsius())) << "maximum";
    EXPECT_TRUE(rowTexts(*table, 9).at(1).startsWith("N30")) << rowTexts(*table, 9).at(1).toStdString();
    EXPECT_TRUE(rowTexts(*table, 9).at(1).contains(" W8")) << rowTexts(*table, 9).at(1).toStdString();
    EXPECT_EQ(rowTexts(*table, 10).at(1), "20.0" + celsius()) << "reflected";
    EXPECT_FALSE(registered(m_objectPicture, false)->isOpened()) << "a picture opened for the work is closed again";
}

TEST_F(ReportTableContentsTest, ObjectTablesFillPairsOrRowsOfObjects)
{
    const ScopedCommonSetting unit("temperature_unit", 0);
    const ScopedCommonSetting precision("precision_level", 1);
    const QList<IMAGE_MEASURE_TEMP_PARAM> measured = measuredObjects();
    // Measuring opened the picture. It is closed again so that filling the table has to open it by
    // itself.
    registered(m_objectPicture, false)->closeImage();
    const auto text = [](float celsiusValue) { return formatTemperatureWithUnit(0, 1, celsiusValue); };

    // Pair layout: 5 columns hold two objects; the fifth column keeps its text.
    ReportElementTable* pairs = addTable(22, 3, 5, false);
    for (int row = 0; row < 3; ++row) {
        // Field 1001 is the maximum and 1005 the emissivity. Even columns are labels (kind 1) and
        // odd ones values (kind 2), so columns 0 and 1 belong to the first object and 2 and 3 to
        // the second.
        const int field = row == 0 ? 1001 : row == 1 ? 1005 : 1010;
        for (int column = 0; column < 4; ++column)
            pairs->setCellKind(row, column, column % 2 == 0 ? 1 : 2, field);
        pairs->setCellText(row, 4, "spare");
    }
    pairs->setCellText(2, 0, "name label");
    pairs->setRelatedKeyElementId(m_key->getElementId());
    EXPECT_EQ(
        rowTexts(*pairs, 0),
        (QStringList{"P1 " + translateKey("IMAGE_ANALYSE_SHOW_HIGH"), text(measured.at(0).maxTemperature),
                     "R1 " + translateKey("IMAGE_ANALYSE_SHOW_HIGH"), text(measured.at(1).maxTemperature), "spare"}));
    EXPECT_EQ(rowTexts(*pairs, 1).at(3), "0.95") << "the object takes the picture's emissivity";
    EXPECT_EQ(rowTexts(*pairs, 2).at(0), "name label") << "code 1010 pairs are left as they are";

    // Column layout: 4 rows on a picture with 2 objects fill rows 1 and 2 and empty row 3.
    InfraredImage* picture = registered(m_objectPicture, true);
    QMap<qint64, Analyser_T> two = picture->getAnalysers();
    // Drops L1, the last in id order, so P1 and R1 keep their places and the measured values above
    // still match by index. The map is a copy and changes the picture only through setAnalysers.
    two.remove(two.lastKey());
    picture->setAnalysers(two);
    ReportElementTable* rows = addTable(22, 4, 5);
    // Old text in a row that has no object, to show that such rows are cleared and not just
    // skipped.
    rows->setCellText(3, 2, "stale");
    rows->setRelatedKeyElementId(m_key->getElementId());
    EXPECT_EQ(rowTexts(*rows, 0).at(0), translateKey("REPORT_TABLE_TITLE_OBJECT"));
    EXPECT_EQ(rowTexts(*rows, 1),
              (QStringList{"P1", text(measured.at(0).maxTemperature), text(measured.at(0).minTemperature),
                           text(measured.at(0).avgTemperature), "0.95"}));
    EXPECT_EQ(rowTexts(*rows, 2).at(0), "R1");
    EXPECT_EQ(rowTexts(*rows, 3), emptyTexts(5));
    EXPECT_TRUE(picture->isOpened()) << "a picture open before stays open";
}

TEST_F(ReportTableContentsTest, ComparisonTablesFillPairsOfValidPositions)
{
    const ScopedCommonSetting unit("temperature_unit", 0);
    const ScopedCommonSetting precision("precision_level", 1);
    const QList<IMAGE_MEASURE_TEMP_PARAM> measured = measuredObjects();
    registered(m_objectPicture, false)->closeImage();
    const QString delta = translateKey("PUBLIC_MODULE_DELTA");
    // Rounds both temperatures first and subtracts afterwards, so the difference agrees with the
    // two values a reader sees in the object table. With 36.46 and 30.04 that is 36.5 - 30.0 =
    // 6.5, where subtracting first would give 6.4.
    const auto difference = [&measured](int first, int second) {
        const int tenths = int(roundToOneDecimal(measured.at(first).maxTemperature) * 10) -
                           int(roundToOneDecimal(measured.at(second).maxTemperature) * 10);
        return QString::number(tenths / 10.0, 'f', 1) + celsius();
    };

    ReportElementTable* table = addTable(24, 4, 3);
    table->setCompareTemps(true, false, true);
    // addTable has already laid out the cells, but before the temperatures were chosen, so the
    // layout is made again for the two columns Tmax and Tavg.
    ReportBuilder::setupTableCells(table);
    table->setRelatedKeyElementId(m_key->getElementId());
    // Nothing was chosen before linking, so the first two objects are taken and written back to
    // the table. They make one pair, which is why row 2 stays empty.
    EXPECT_EQ(table->getComparedObjects(), (QList<qint64>{0, 1})) << "the default pair is stored";
    EXPECT_EQ(rowTexts(*table, 0), (QStringList{"", delta + "Tmax", delta + "Tavg"}));
    EXPECT_EQ(rowTexts(*table, 1).at(0), "P1 " + delta + " R1");
    EXPECT_EQ(rowTexts(*table, 1).at(1), difference(0, 1));
    EXPECT_EQ(table->getCell(1, 1)->getField(), 1011);
    EXPECT_EQ(rowTexts(*table, 2), emptyTexts(3));

    // Three objects make the pairs 0-1, 0-2 and 1-2, one to a row in that order. The page then
    // refills what is linked to the key.
    table->setComparedObjects({0, 1, 2});
    m_page.updateRelatedElement(m_key->getElementId());
    EXPECT_EQ(rowTexts(*table, 1).at(0), "P1 " + delta + " R1");
    EXPECT_EQ(rowTexts(*table, 2).at(0), "P1 " + delta + " L1");
    EXPECT_EQ(rowTexts(*table, 3).at(0), "R1 " + delta + " L1");
    EXPECT_EQ(rowTexts(*table, 3).at(1), difference(1, 2));

    // No valid pair is left: position 2 cannot be compared with itself, and 7 is beyond the three
    // objects. The rows filled a moment ago must be emptied.
    table->setComparedObjects({2, 2, 7});
    m_page.updateRelatedElement(m_key->getElementId());
    for (int row = 1; row < 4; ++row)
        EXPECT_EQ(rowTexts(*table, row), emptyTexts(3)) << row;

    // Only the minimum: one header in column 1; further columns are emptied in the pair rows.
    ReportElementTable* minimum = addTable(24, 3, 4, false);
    minimum->setCompareTemps(false, true, false);
    minimum->setCellText(1, 3, "stale");
    minimum->setRelatedKeyElementId(m_key->getElementId());
    EXPECT_EQ(rowTexts(*minimum, 0).at(1), delta + "Tmin");
    // Kind 0 is neither label nor value. With one temperature chosen, only column 1 carries
    // results, and the cells to its right lose their role as well as their text.
    EXPECT_EQ(minimum->getCell(1, 2)->getCellType(), 0);
    EXPECT_TRUE(rowTexts(*minimum, 1).at(3).isEmpty());
}

TEST_F(ReportTableContentsTest, DifferencesAreScaledNotConvertedAndStaleResultsRemeasured)
{
    const ScopedCommonSetting unit("temperature_unit", 2);
    const ScopedCommonSetting precision("precision_level", 0);
    InfraredImage* picture = registered(m_objectPicture, true);
    // Stored results that no longer match the objects: they are measured afresh.
    QMap<qint64, Analyser_T> objects = picture->getAnalysers();
    for (Analyser_T& object : objects) {
        // Stored results are in tenths, so 9999 would be 999.9 degrees for every object.
        object.maxTenths = 9999;
        object.minTenths = 9999;
        object.avgTenths = 9999;
    }
    picture->setAnalysers(objects);
    ReportElementTable* table = addTable(24, 3, 2, false);
    table->setCompareTemps(true, false, false);
    // The repeated 0 must be skipped so that row 1 shows the pair 0-1. Pairing 0 with itself, or
    // using the equal stored 9999 of both objects, would print a difference of 0, which the check
    // below rules out.
    table->setComparedObjects({0, 0, 1});
    table->setRelatedKeyElementId(m_key->getElementId());
    EXPECT_NE(rowTexts(*table, 1).at(1), "0" + fahrenheit());
    // The fresh results are also written back to the picture, not just shown in the table.
    EXPECT_NE(picture->getAnalysers().first().maxTenths, 9999);

    // Two objects with equal temperatures differ by 0 degrees in any unit, not by 32.
    objects = picture->getAnalysers();
    Analyser_T copy = objects.first();
    copy.name = "P2";
    // The next free id puts the copy last, at position 3 after P1, R1 and L1.
    objects.insert(objects.lastKey() + 1, copy);
    picture->setAnalysers(objects);
    table->setComparedObjects({0, 3});
    table->updateRelatedContents();
    // A difference is multiplied by 1.8 without adding 32: 10 degrees Celsius apart are 18
    // Fahrenheit apart, and 0 stays 0.
    EXPECT_EQ(rowTexts(*table, 1),
              (QStringList{"P1 " + translateKey("PUBLIC_MODULE_DELTA") + " P2", "0" + fahrenheit()}));
}

TEST_F(ReportTableContentsTest, PlainAndNotesTablesAreNeverFilled)
{
    ReportElementTable* plain = addTable(20, 2, 2, false);
    // A value cell with field 1, the file name, would show the picture's name if tables of this
    // type were filled.
    plain->setCellKind(0, 1, 2, 1);
    plain->setRelatedKeyElementId(m_key->getElementId());
    EXPECT_TRUE(plain->getCell(0, 1)->getCellText().isEmpty());
    ReportElementTable* notes = addTable(23, 2, 2, false);
    notes->setCellKind(0, 1, 2, 1);
    notes->setCellText(0, 1, "note");
    notes->setRelatedKeyElementId(m_key->getElementId());
    EXPECT_EQ(notes->getCell(0, 1)->getCellText(), "note");
    // The picture was not even opened, so these tables are left alone before any reading starts.
    EXPECT_FALSE(registered(m_objectPicture, false)->isOpened());

    // A key whose picture cannot be read leaves the table as it is, and the registry without it.
    ReportElementImage* missing =
        reporttest::addStoredKeyElement(m_page, QString::fromStdString(m_folder.filePath("IRI_missing.jpg")));
    ReportElementTable* parameters = addTable(21, 6, 2);
    parameters->setCellText(0, 1, "kept");
    // Counted after the second key element was added, so a change in the number can come only from
    // linking the table.
    const int registeredBefore = ImageManagement::instance()->getImageMap().size();
    parameters->setRelatedKeyElementId(missing->getElementId());
    EXPECT_EQ(parameters->getCell(0, 1)->getCellText(), "kept");
    EXPECT_EQ(ImageManagement::instance()->getImageMap().size(), registeredBefore);
}

/*
 * Pins the exact text the analysis export produces: how a Celsius reading becomes a cell, how
 * object names are fitted to a cell or a file name, and how whole tables are laid out. The unit is
 * passed as 0 for Celsius, 1 for Kelvin or 2 for Fahrenheit, next to the number of decimals.
 * Single cells and names come first; the table tests then compare complete CSV text, so a change
 * in rounding or quoting can show in several tests at once.
 */
#include "UI/Common/AnalyseExportFiles.h"

#include "calorix/testsupport/TempDir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

using namespace analyseexport;

namespace {

ObjectTemperatures temperatures(const QString& name, float maximum, float minimum, float average)
{
    ObjectTemperatures object;
    object.name = name;
    object.maximum = maximum;
    object.minimum = minimum;
    object.average = average;
    return object;
}

QList<QByteArray> emptyCells(int count)
{
    QList<QByteArray> cells;
    for (int i = 0; i < count; ++i)
        cells.append(QByteArray());
    return cells;
}

} // namespace

TEST(AnalyseExportFilesTest, TemperatureCellsFollowUnitAndPrecision)
{
    struct Case {
        int unit;
        int precision;
        float celsius;
        const char* text;
    };
    const float noValue = std::numeric_limits<float>::quiet_NaN();
    // Rounding comes after the conversion: 25 is 298.15 K and reads 298.2 with one decimal, and
    // -40.5 with none goes away from zero to -41. A value that rounds to zero keeps its minus sign
    // here, and NaN gives an empty cell.
    const Case cases[] = {
        {2, 1, 25.0f, "77.0"},  {2, 0, 25.0f, "77"},   {1, 1, 25.0f, "298.2"}, {1, 0, 25.0f, "298"},
        {0, 1, -0.04f, "-0.0"}, {0, 0, -40.5f, "-41"}, {0, 1, noValue, ""},    {2, 0, noValue, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(temperatureCell(c.unit, c.precision, c.celsius), QByteArray(c.text));
    }
}

TEST(AnalyseExportFilesTest, TextCellsAreQuotedAndNeverReadAsFormulas)
{
    struct Case {
        QString name;
        QByteArray cell;
    };
    // A comma, a quote or a line break puts the cell in quotes, with inner quotes doubled. A
    // leading =, +, - or @ gets an apostrophe, which lands inside the quotes when both rules
    // apply. The UTF-8 literal is split before "che" because its c would otherwise be read as one
    // more hex digit.
    const Case cases[] = {
        {"R1", "R1"},
        {"a,b", "\"a,b\""},
        {"say \"hi\"", "\"say \"\"hi\"\"\""},
        {"two\nlines", "\"two\nlines\""},
        {"=SUM(A1)", "'=SUM(A1)"},
        {"+1", "'+1"},
        {"-5", "'-5"},
        {"@cmd", "'@cmd"},
        {"=1,2", "\"'=1,2\""},
        {QString::fromUtf8("Fläche ℃"), QByteArray("Fl\xc3\xa4" "che \xe2\x84\x83")},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        EXPECT_EQ(textCell(c.name), c.cell);
    }
}

TEST(AnalyseExportFilesTest, OnlyPlainNamesBecomeFileNames)
{
    struct Case {
        QString name;
        QString fileName;
    };
    // A name is kept whole or replaced whole by Object and the number passed in; nothing is
    // stripped, so ../x does not turn into x. Three dots are an ordinary name, unlike one or two.
    const Case cases[] = {
        {"R1", "R1"},           {"a,b", "a,b"},         {"=SUM(A1)", "=SUM(A1)"}, {"", "Object7"},
        {".", "Object7"},       {"..", "Object7"},      {"../x", "Object7"},     {"a/b", "Object7"},
        {"a\\b", "Object7"},    {"tab\there", "Object7"}, {"...", "..."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        EXPECT_EQ(safeObjectName(c.name, 7), c.fileName);
    }
}

// The names the export's write tries in turn (its free-name step takes the first that names
// nothing): always directly inside the folder.
TEST(AnalyseExportFilesTest, NumberedNamesStayInTheFolder)
{
    const QString folder = QStringLiteral("/data/export");
    EXPECT_EQ(numberedPath(folder, QStringLiteral("R1_20240101120000"), QStringLiteral(".csv"), 1),
              folder + QStringLiteral("/R1_20240101120000.csv"));
    EXPECT_EQ(numberedPath(folder, QStringLiteral("R1_20240101120000"), QStringLiteral(".csv"), 3),
              folder + QStringLiteral("/R1_20240101120000_3.csv"));
    EXPECT_EQ(numberedPath(folder + QStringLiteral("/"), QStringLiteral("A"), QStringLiteral(".csv"), 1),
              folder + QStringLiteral("/A.csv"));
    // A refusal is an empty path. The bare .. is tried with an empty suffix, since with .csv it
    // would become the ordinary name ...csv.
    EXPECT_EQ(numberedPath(folder, QStringLiteral("../x"), QStringLiteral(".csv"), 1), QString());
    EXPECT_EQ(numberedPath(folder, QStringLiteral(".."), QString(), 1), QString());
    EXPECT_EQ(numberedPath(folder, QStringLiteral("A"), QStringLiteral(".csv"), 0), QString());
}

TEST(AnalyseExportFilesTest, AFileThatCannotBeWrittenLeavesNothingBehind)
{
    const calorix::testsupport::TempDir dir;
    const QString folder = QString::fromStdString(dir.path());
    // A name longer than any file system takes.
    const QString path = folder + QLatin1Char('/') + QString(300, QLatin1Char('n')) + QStringLiteral(".csv");
    EXPECT_FALSE(writeFile(path, "data\n"));
    EXPECT_FALSE(writeFile(QString(), "data\n"));
    // Hidden entries are listed too, so a leftover temporary file with a leading dot would be
    // caught.
    EXPECT_TRUE(QDir(folder).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden).isEmpty());
}

TEST(AnalyseExportFilesTest, HistogramAndProfileLines)
{
    const QList<QPointF> histogram = {{20.0, 25}, {20.1, 0}, {20.2, 12.5}, {20.3, 62.5}};
    EXPECT_EQ(histogramCsv(histogram, 0, 1), QByteArray("Temp,Proportion\n20.0,25\n20.1,0\n20.2,12.5\n20.3,62.5\n"));
    EXPECT_EQ(histogramCsv({}, 0, 1), QByteArray("Temp,Proportion\n"));
    // Here x is the index and y the temperature: 20.25 is 68.45 degrees Fahrenheit and gives 68,
    // while 21 is 69.8 and gives 70.
    const QList<QPointF> profile = {{0, 20.0}, {1, 20.25}, {2, 21.0}};
    EXPECT_EQ(profileCsv(profile, 2, 0), QByteArray("Index,Temp\n0,68\n1,68\n2,70\n"));
}

TEST(AnalyseExportFilesTest, ObjectTableRoundsOnceInTheUnitAsked)
{
    // Unlike a cell from temperatureCell, a table value that rounds to zero loses its minus sign:
    // -0.04 is written 0.0, not -0.0.
    const QList<ObjectTemperatures> objects = {temperatures("R1", 30.26f, 20.04f, 25.35f),
                                               temperatures("a,b", -0.04f, -1.06f, -0.55f)};
    EXPECT_EQ(objectTemperaturesCsv(objects, 0, 1),
              QByteArray("Name,Max,Min,Avg\nR1,30.3,20.0,25.4\n\"a,b\",0.0,-1.1,-0.6\n"));
    EXPECT_EQ(objectTemperaturesCsv({}, 0, 1), QByteArray("Name,Max,Min,Avg\n"));
    // 80.145 is 176.261 degrees Fahrenheit: 176.3, not 176.2 from a value rounded to 80.1 first;
    // 25.46 is 25 as a whole number, not 26 from 25.5.
    const QList<ObjectTemperatures> hot = {temperatures("P1", 80.145f, 25.46f, -0.3f)};
    EXPECT_EQ(objectTemperaturesCsv(hot, 2, 1), QByteArray("Name,Max,Min,Avg\nP1,176.3,77.8,31.5\n"));
    EXPECT_EQ(objectTemperaturesCsv(hot, 0, 0), QByteArray("Name,Max,Min,Avg\nP1,80,25,0\n"));
}

TEST(AnalyseExportFilesTest, ContrastPairsInListOrderAndConvertsBeforeSubtracting)
{
    // Three objects make three pairs, and the differences are absolute: a maximum of 30 against 31
    // gives 1.0, not -1.0.
    const QList<ObjectTemperatures> objects = {temperatures("A", 30.0f, 20.0f, 25.0f),
                                               temperatures("B", 31.0f, 20.4f, 25.0f),
                                               temperatures("C", 28.0f, 20.0f, 24.0f)};
    EXPECT_EQ(contrastCsv(objects, 0, 1), QByteArray("Name,DeltaMax,DeltaMin,DeltaAvg\n"
                                                     "A&B,1.0,0.4,0.0\nA&C,2.0,0.0,1.0\nB&C,3.0,0.4,1.0\n"));
    // Fahrenheit: 1.8 times the differences; whole numbers round each value first.
    EXPECT_EQ(contrastCsv(objects, 2, 1), QByteArray("Name,DeltaMax,DeltaMin,DeltaAvg\n"
                                                     "A&B,1.8,0.7,0.0\nA&C,3.6,0.0,1.8\nB&C,5.4,0.7,1.8\n"));
    // B's minimum of 20.4 becomes 20 first, so its difference from A vanishes; the result still
    // prints one decimal.
    EXPECT_EQ(contrastCsv(objects, 0, 0), QByteArray("Name,DeltaMax,DeltaMin,DeltaAvg\n"
                                                     "A&B,1.0,0.0,0.0\nA&C,2.0,0.0,1.0\nB&C,3.0,0.0,1.0\n"));
    EXPECT_EQ(contrastCsv(objects, 1, 1).split('\n').at(1), QByteArray("A&B,1.0,0.4,0.0"));
    EXPECT_EQ(contrastCsv(objects.mid(0, 1), 0, 1), QByteArray("Name,DeltaMax,DeltaMin,DeltaAvg\n"));
    EXPECT_EQ(contrastCsv({temperatures("=x", 1, 1, 1), temperatures("y", 1, 1, 1)}, 0, 1).split('\n').at(1),
              QByteArray("'=x&y,0.0,0.0,0.0"));
}

TEST(AnalyseExportFilesTest, RectangleMatrixPutsEachCellAtItsPlace)
{
    QList<AnalysePointTemp> cells;
    for (int y = 5; y <= 6; ++y) {
        for (int x = 10; x <= 13; ++x)
            cells.append(AnalysePointTemp{QPoint(x, y), 20.0f + float(x - 10) + 10.0f * float(y - 5)});
    }
    // Index 1 is x = 11, y = 5. Its cell must come out empty without shifting the 22.0 and 23.0
    // after it.
    cells[1].temperature = std::numeric_limits<float>::quiet_NaN();
    const QList<QByteArray> lines = rectangleMatrixCsv(cells, 640, 480, 0, 1).split('\n');
    // Each of the 480 rows ends in a line break, so the split yields one empty piece more.
    ASSERT_EQ(lines.size(), 481);
    EXPECT_TRUE(lines.last().isEmpty());
    for (const QByteArray& line : lines.mid(0, 480))
        ASSERT_EQ(line.count(','), 639);
    const QList<QByteArray> row5 = lines.at(5).split(',');
    EXPECT_EQ(row5.mid(0, 10), emptyCells(10));
    EXPECT_EQ(row5.mid(10, 4), (QList<QByteArray>{"20.0", "", "22.0", "23.0"}));
    EXPECT_EQ(row5.mid(14), emptyCells(626));
    EXPECT_EQ(lines.at(6).split(',').mid(10, 4), (QList<QByteArray>{"30.0", "31.0", "32.0", "33.0"}));
    EXPECT_EQ(lines.at(4), QByteArray(639, ','));
}

TEST(AnalyseExportFilesTest, FullMatrixWritesEveryCellRowByRow)
{
    // Two rows of three, stored row after row. The NaN is the last cell of the first row, so that
    // line ends in a bare comma.
    const std::vector<float> matrix = {25.0f, -0.04f, std::numeric_limits<float>::quiet_NaN(), 100.26f, 0.0f, 1.0f};
    EXPECT_EQ(fullMatrixCsv(matrix.data(), 3, 2, 0, 1), QByteArray("25.0,-0.0,\n100.3,0.0,1.0\n"));
    EXPECT_EQ(fullMatrixCsv(matrix.data(), 3, 2, 1, 0), QByteArray("298,273,\n373,273,274\n"));
    EXPECT_EQ(fullMatrixCsv(nullptr, 3, 2, 0, 1), QByteArray());
}

TEST(AnalyseExportFilesTest, StampIsTheLocalTimeToTheSecond)
{
    // Single digits are padded, 9:05:03 becoming 090503, so stamps sort as text in time order.
    EXPECT_EQ(fileStamp(QDateTime(QDate(2024, 7, 1), QTime(9, 5, 3))), QStringLiteral("20240701090503"));
}

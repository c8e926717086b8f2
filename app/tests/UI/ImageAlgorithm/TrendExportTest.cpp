/*
 * Checks the trend export functions: the CSV text, the quoting of its headings, the choice of path
 * and format from a save dialog's answer, and the PNG bytes. The CSV cases share the rows from
 * sampleRows and take their expected headings from translateKey when they run, so they compare
 * against whatever texts are installed. FormulaTranslator swaps one heading for as long as it
 * lives, which lets a single test see an awkward text without disturbing the others.
 */
#include "UI/ImageAlgorithm/TrendExport.h"

#include "AppTestSupport.h"
#include "Common/TranslateKey.h"

#include <QColor>
#include <QCoreApplication>
#include <QDateTime>
#include <QImage>
#include <QTranslator>

#include <gtest/gtest.h>

using trendchart::TrendRow;

namespace {

// A language whose serial-number heading reads like a formula.
class FormulaTranslator : public QTranslator {
public:
    FormulaTranslator() { QCoreApplication::installTranslator(this); }
    ~FormulaTranslator() override { QCoreApplication::removeTranslator(this); }
    // A QTranslator with no file loaded counts as empty, and installTranslator reports failure for
    // an empty one, so this must answer false.
    bool isEmpty() const override { return false; }
    QString translate(const char*, const char* sourceText, const char*, int) const override
    {
        // The text holds an equals sign, a comma and quotes at once. The null QString for other
        // keys means "no translation here", so Qt goes on to the next translator.
        return qstrcmp(sourceText, "PUBLIC_MODULE_SERIAL_NUMBER") == 0 ? QStringLiteral("=No, \"1\"") : QString();
    }
};

QList<TrendRow> sampleRows()
{
    // Built from local time, so the expected 03:04:05 doesn't depend on the time zone of the
    // machine.
    const qint64 time = QDateTime(QDate(2024, 1, 2), QTime(3, 4, 5)).toMSecsSinceEpoch();
    TrendRow first;
    first.captureTime = time;
    first.hasValue = true;
    first.values[0] = 400.0;
    first.values[1] = -100.25;
    first.values[2] = 1234567.0;
    // hasValue stays false here: the row must keep its number and time but leave its value cells
    // empty.
    TrendRow gap;
    gap.captureTime = time + 60000;
    TrendRow last;
    last.captureTime = time + 120000;
    last.hasValue = true;
    last.values[0] = 36.8;
    last.values[1] = 0.0001;
    last.values[2] = 20.0;
    return {first, gap, last};
}

TEST(TrendExportTest, TheCsvListsTheCheckedLinesInOrderWithTheUnitLast)
{
    const QByteArray serial = translateKey("PUBLIC_MODULE_SERIAL_NUMBER").toUtf8();
    const QByteArray time = translateKey("PUBLIC_MODULE_GENERATE_TIME").toUtf8();
    const QByteArray high = translateKey("IMAGE_ANALYSE_SHOW_HIGH").toUtf8();
    const QByteArray low = translateKey("IMAGE_ANALYSE_SHOW_LOW").toUtf8();
    const QByteArray average = translateKey("IMAGE_ANALYSE_SHOW_AVERAGE").toUtf8();
    const QByteArray kelvin = translateKey("PUBLIC_TEMP_UNIT_KELVIN").toUtf8();
    struct Case {
        QList<int> lineTypes;
        QByteArray expected;
    };
    // Numbers appear with six significant digits, so 1234567.0 becomes 1.23457e+06. The unit
    // heading has no cells below it, which makes data rows one field shorter than the heading row.
    const Case cases[] = {
        {{0, 1, 2},
         serial + "," + time + "," + high + "," + low + "," + average + "," + kelvin + "\n" +
             "1,2024-01-02 03:04:05,400,-100.25,1.23457e+06\n"
             "2,2024-01-02 03:05:05,,,\n"
             "3,2024-01-02 03:06:05,36.8,0.0001,20\n"},
        {{1},
         serial + "," + time + "," + low + "," + kelvin + "\n" +
             "1,2024-01-02 03:04:05,-100.25\n2,2024-01-02 03:05:05,\n3,2024-01-02 03:06:05,0.0001\n"},
        {{0, 2},
         serial + "," + time + "," + high + "," + average + "," + kelvin + "\n" +
             "1,2024-01-02 03:04:05,400,1.23457e+06\n2,2024-01-02 03:05:05,,\n3,2024-01-02 03:06:05,36.8,20\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(trendexport::trendCsv(sampleRows(), c.lineTypes, 1), c.expected);

    EXPECT_TRUE(trendexport::trendCsv({}, {0}, 7).endsWith(high + ",\n")) << "an unknown unit leaves its cell empty";
}

TEST(TrendExportTest, HeaderTextsFollowTheCsvCellRules)
{
    FormulaTranslator formula;
    const QByteArray csv = trendexport::trendCsv({}, {0}, 0);
    // The heading =No, "1" gets an apostrophe in front so that a spreadsheet doesn't run it as a
    // formula; then its quotes are doubled and the whole cell is quoted.
    EXPECT_TRUE(csv.startsWith("\"'=No, \"\"1\"\"\",")) << csv.constData();
}

TEST(TrendExportTest, TheNameChoosesTheFormatInAnyCaseElseTheFilterAddsItsSuffix)
{
    struct Case {
        QString chosen;
        QString filter;
        QString path;
        trendexport::Format format;
    };
    // A known suffix beats the filter and the path keeps its case. An unknown one such as .txt is
    // kept and gets .png added, here with an empty filter.
    const Case cases[] = {
        {"/out/trend.csv", "(*.png)", "/out/trend.csv", trendexport::Format::Csv},
        {"/out/trend.CSV", "(*.png)", "/out/trend.CSV", trendexport::Format::Csv},
        {"/out/trend.Png", "(*.csv)", "/out/trend.Png", trendexport::Format::Png},
        {"/out/trend", "(*.csv)", "/out/trend.csv", trendexport::Format::Csv},
        {"/out/trend", "(*.png)", "/out/trend.png", trendexport::Format::Png},
        {"/out/trend.txt", "", "/out/trend.txt.png", trendexport::Format::Png},
    };
    for (const Case& c : cases) {
        const trendexport::Target target = trendexport::exportTarget(c.chosen, c.filter);
        EXPECT_EQ(target.path, c.path) << c.chosen.toStdString();
        EXPECT_EQ(target.format, c.format) << c.chosen.toStdString();
    }
    EXPECT_EQ(trendexport::fileFilter(), "(*.png);;(*.csv)");
}

// The chart's PNG as the page writes it (in the room of users' files; the page's own test writes it).
TEST(TrendExportTest, AChartBecomesThePngOfItsPicture)
{
    QImage chart(120, 80, QImage::Format_RGB32);
    chart.fill(Qt::yellow);
    const QByteArray bytes = trendexport::pngBytes(chart);
    ASSERT_TRUE(bytes.startsWith("\x89PNG"));
    const QImage read = QImage::fromData(bytes, "png");
    EXPECT_EQ(read.size(), chart.size());
    // PNG is lossless, so the colour must match exactly.
    EXPECT_EQ(read.pixelColor(3, 3), QColor(Qt::yellow));
    EXPECT_TRUE(trendexport::pngBytes(QImage()).isEmpty());
}

} // namespace

// What both writers promise alike: progress after each page, cancelling, refusing what cannot be
// written with a reason and without touching the device; and the model's own helpers.

#include "WriterTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QBuffer>

#include <limits>

using namespace calorix::wordexport;
using namespace calorix::wordexport::test;

// The name becomes the last part of the test's name, so it has to be unique and made of letters,
// digits or underscores.
struct NamedWriter {
    const char* name;
    Writer writer;
};

// Each TEST_P below runs once for every writer listed in INSTANTIATE_TEST_SUITE_P, so a new format
// is held to the same rules by adding it there.
class WriterContract : public testing::TestWithParam<NamedWriter> {};

namespace {

// Builds pages with one valid text box each, so a test can spoil a single thing and know what
// caused the refusal.
ExportDocument pages(int count)
{
    ExportDocument document;
    for (int page = 0; page < count; ++page)
        document.pages.append(ExportPage{{ExportElement::textBox(QRectF(90, 90, 200, 30), QStringLiteral("page"),
                                                                 ExportFont{}, ExportAlignment::Left)},
                                         {}});
    return document;
}

} // namespace

TEST_P(WriterContract, ReportsEveryPageAndWritesOnlyAWholeFile)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QVector<QPair<int, int>> calls;
    // The callback gets the pages finished so far and the total, and returns true to carry on.
    const WriteResult result = GetParam().writer(pages(3), buffer, [&](int done, int count) {
        calls.append({done, count});
        return true;
    });
    EXPECT_EQ(result.status, WriteStatus::Written);
    EXPECT_EQ(calls, (QVector<QPair<int, int>>{{1, 3}, {2, 3}, {3, 3}}));
    EXPECT_FALSE(bytes.isEmpty());
}

TEST_P(WriterContract, ACancelledWriteLeavesTheDeviceUntouched)
{
    // Cancelling at 3 refuses only after the last page. The device must be untouched even then, so
    // no bytes may go out before the final callback has agreed.
    for (int cancelAt : {1, 3}) {
        SCOPED_TRACE(cancelAt);
        QByteArray bytes("old");
        QBuffer buffer(&bytes);
        // Append puts the position at the end, so the old content stays and any byte written would
        // show up after it.
        buffer.open(QIODevice::WriteOnly | QIODevice::Append);
        int calls = 0;
        const WriteResult result = GetParam().writer(pages(3), buffer, [&](int done, int) {
            ++calls;
            return done < cancelAt;
        });
        EXPECT_EQ(result.status, WriteStatus::Cancelled);
        // Once the callback has returned false it must not be called again.
        EXPECT_EQ(calls, cancelAt);
        EXPECT_EQ(bytes, QByteArray("old"));
    }
}

TEST_P(WriterContract, RefusesWhatCannotBeWrittenWithAReason)
{
    const auto withElement = [](const ExportElement& element) {
        ExportDocument document;
        document.pages.append(ExportPage{{element}, {}});
        return document;
    };
    ExportFont zeroSize;
    zeroSize.pointSize = 0;
    // Every ordered comparison with NaN is false, so a check such as "width < 0" alone would let
    // it pass.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    ExportDocument wideMargins = pages(1);
    // Two margins of 300 points exceed the 595 points of an A4 page's width.
    wideMargins.horizontalMarginPoints = 300;
    ExportDocument badArrow = pages(1);
    badArrow.pages[0].arrows.append({QPointF(0, 0), QPointF(nan, 10)});
    ExportDocument badHeader = pages(1);
    // The body is valid here, so the refusal has to come from checking the header's font.
    badHeader.header = ExportTextSegment{QStringLiteral("h"), zeroSize, ExportAlignment::Centre};

    const struct {
        const char* what;
        ExportDocument document;
        const char* reason;
    } cases[] = {
        {"no pages", ExportDocument{}, "no pages"},
        {"margins wider than the page", wideMargins, "margins"},
        {"a rectangle of NaN", withElement(ExportElement::emptyBox(QRectF(nan, 0, 10, 10))), "element 1 of page 1"},
        {"a negative width", withElement(ExportElement::emptyBox(QRectF(0, 0, -10, 10))), "rectangle"},
        {"a far-off rectangle", withElement(ExportElement::emptyBox(QRectF(1e9, 0, 10, 10))), "rectangle"},
        {"a table without columns",
         withElement(ExportElement::dataTable(QRectF(0, 0, 10, 10), QString(), 2, 0, {}, ExportFont{})), "column"},
        {"a font of size 0",
         withElement(
             ExportElement::textBox(QRectF(0, 0, 10, 10), QStringLiteral("x"), zeroSize, ExportAlignment::Left)),
         "font size"},
        {"an arrow end of NaN", badArrow, "arrow 1 of page 1"},
        {"a header font of size 0", badHeader, "header font"},
    };
    // The reason needs to contain only the given fragment. Where it names a place, elements,
    // arrows and pages count from 1.
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.what);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        const WriteResult result = GetParam().writer(entry.document, buffer, {});
        EXPECT_EQ(result.status, WriteStatus::Failed);
        EXPECT_THAT(result.reason.toStdString(), testing::HasSubstr(entry.reason));
        EXPECT_TRUE(bytes.isEmpty());
    }

    // The document is valid and the buffer was not opened, so the device is the only cause left.
    QBuffer closed;
    const WriteResult result = GetParam().writer(pages(1), closed, {});
    EXPECT_EQ(result.status, WriteStatus::Failed);
    EXPECT_THAT(result.reason.toStdString(), testing::HasSubstr("not open for writing"));
}

TEST_P(WriterContract, ADeviceThatRefusesTheBytesIsAFailure)
{
    QBuffer readOnly;
    readOnly.open(QIODevice::ReadOnly);
    EXPECT_EQ(GetParam().writer(pages(1), readOnly, {}).status, WriteStatus::Failed);

    // A device that takes nothing once open.
    class FullDevice : public QIODevice {
    protected:
        // Needed only because QIODevice declares it pure virtual; the device is opened for writing
        // alone.
        qint64 readData(char*, qint64) override { return -1; }
        qint64 writeData(const char*, qint64) override
        {
            // The test looks for this text in the result, so the writer has to pass on the
            // device's own error.
            setErrorString(QStringLiteral("disk full"));
            return -1;
        }
    } full;
    // Opening succeeds, so the failure comes only when bytes are written, later than for the
    // read-only buffer above.
    full.open(QIODevice::WriteOnly);
    const WriteResult result = GetParam().writer(pages(1), full, {});
    EXPECT_EQ(result.status, WriteStatus::Failed);
    EXPECT_THAT(result.reason.toStdString(), testing::HasSubstr("disk full"));
}

INSTANTIATE_TEST_SUITE_P(Writers, WriterContract,
                         testing::Values(NamedWriter{"docx", writeDocx}, NamedWriter{"pdf", writePdf}),
                         [](const testing::TestParamInfo<NamedWriter>& info) { return info.param.name; });

// The smaller of the two scales wins and fractions are dropped: 200 by 50 is scaled by 0.45 to 90
// by 22.5, giving 22. Small logos are enlarged, so 30 by 10 becomes 90 by 30. An empty picture
// gives a default QSize, which is invalid, not 0 by 0.
TEST(ExportModel, LogoFitsInto90By45WithItsAspectKept)
{
    const struct {
        QSize pixels;
        QSize points;
    } cases[] = {{{200, 50}, {90, 22}}, {{50, 200}, {11, 45}},   {{90, 45}, {90, 45}},
                 {{30, 10}, {90, 30}},  {{1000, 999}, {45, 45}}, {{0, 10}, {}}};
    for (const auto& entry : cases)
        EXPECT_EQ(fitLogoSize(entry.pixels), entry.points) << entry.pixels.width() << "x" << entry.pixels.height();
}

// The logo's height comes off the first value, and text takes another 15: 72 - 22 = 50 without it
// and 35 with it. 40 - 45 - 15 would be -20 and is raised to 0.
TEST(ExportModel, HeaderDistanceLeavesRoomForLogoAndTextButNeverGoesBelowZero)
{
    EXPECT_EQ(headerDistanceFor(72, 22, true), 35.0);
    EXPECT_EQ(headerDistanceFor(72, 22, false), 50.0);
    EXPECT_EQ(headerDistanceFor(40, 45, true), 0.0);
    EXPECT_EQ(headerDistanceFor(20, 45, false), 0.0);
}

TEST(ExportModel, AlignmentCodesOutsideZeroToTwoMeanLeft)
{
    EXPECT_EQ(alignmentFromCode(0), ExportAlignment::Left);
    EXPECT_EQ(alignmentFromCode(1), ExportAlignment::Centre);
    EXPECT_EQ(alignmentFromCode(2), ExportAlignment::Right);
    EXPECT_EQ(alignmentFromCode(3), ExportAlignment::Left);
    EXPECT_EQ(alignmentFromCode(-1), ExportAlignment::Left);
}

TEST(ExportModel, DataCellsAreReadRowByRowAndMissingOnesAreEmpty)
{
    const ExportElement table = ExportElement::dataTable(
        QRectF(), QString(), 2, 2, {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}, ExportFont{});
    EXPECT_EQ(table.cellText(0, 1), QStringLiteral("b"));
    // Row 1, column 0 is index 1 * 2 + 0 = 2, the third and last text given; index 3 is missing
    // and reads as empty.
    EXPECT_EQ(table.cellText(1, 0), QStringLiteral("c"));
    EXPECT_EQ(table.cellText(1, 1), QString());
    // Column 2 does not exist, though plain index arithmetic would land on "c", so the column has
    // to be checked by itself.
    EXPECT_EQ(table.cellText(0, 2), QString());
    EXPECT_EQ(table.cellText(-1, 0), QString());
}

/*
 * Checks the parsing half of the FTP client on plain bytes, without a socket or an event loop.
 * Replies and listings are fed to stateful parsers in pieces, as a network would deliver them,
 * while single listing lines and passive replies go through plain functions. Wherever a limit
 * exists, a test feeds input just past it and expects failure. Dates are read against a fixed day,
 * so results do not depend on when the tests run.
 */
#include "calorix/ftp/FtpProtocol.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace calorix::ftp {
namespace {

// Feeds the bytes in chunks of pieceSize and drains the parser after each one, since a single
// chunk can complete several replies. The last chunk may be shorter. Feeding stops when the parser
// fails, and the replies taken before that are kept.
std::vector<FtpReply> feedInPieces(FtpReplyParser& parser, const QByteArray& bytes, int pieceSize)
{
    std::vector<FtpReply> replies;
    for (int offset = 0; offset < bytes.size(); offset += pieceSize) {
        const QByteArray piece = bytes.mid(offset, pieceSize);
        if (!parser.feed(piece.constData(), piece.size()))
            break;
        while (parser.hasReply())
            replies.push_back(parser.takeReply());
    }
    return replies;
}

TEST(FtpReplyParserTest, CutsSingleAndMultiLineRepliesHoweverTheBytesArrive)
{
    // Nine lines make four replies. Inside the 230 reply neither "230-second" nor the line
    // starting with 150 ends it; only "230" and a space does. The empty line before 331 belongs to
    // no reply.
    const QByteArray stream = "220 Service ready\r\n"
                              "230-Welcome\r\n"
                              "  free text, no code\r\n"
                              "230-second\r\n"
                              "150 lines inside are not the end\r\n"
                              "230 Logged in\r\n"
                              "\r\n"
                              "331 Password please\n"
                              "200\r\n";
    // Size 1 separates CR from LF and the digits of a code from each other, while 4096 delivers
    // the whole stream in one call. The outcome has to be the same.
    for (int pieceSize : {1, 2, 7, 4096}) {
        FtpReplyParser parser;
        const std::vector<FtpReply> replies = feedInPieces(parser, stream, pieceSize);
        ASSERT_FALSE(parser.failed()) << pieceSize;
        ASSERT_EQ(replies.size(), 4u) << pieceSize;
        EXPECT_EQ(replies[0].code, 220);
        EXPECT_EQ(replies[0].text, "Service ready");
        EXPECT_EQ(replies[1].code, 230);
        EXPECT_EQ(replies[1].text,
                  "Welcome\n  free text, no code\nsecond\n150 lines inside are not the end\nLogged in");
        EXPECT_EQ(replies[2].code, 331) << "a bare LF ends a line too";
        EXPECT_EQ(replies[3].code, 200);
        EXPECT_TRUE(replies[3].text.isEmpty());
    }
}

TEST(FtpReplyParserTest, FailsForGoodOnBrokenOrOversizedReplies)
{
    struct Case {
        const char* what;
        QByteArray bytes;
    };
    // The oversized cases trip one limit each. "220 " and 4096 characters make a line of 4100
    // bytes. The 70 lines of 1006 bytes stay below the line limit but add up to 70420 bytes, more
    // than 65536.
    const std::vector<Case> cases = {
        {"no status code", "hello\r\n"},
        {"code out of range", "600 no\r\n"},
        {"code without separator", "220ready\r\n"},
        {"line over 4 KiB, no line end yet", "220 " + QByteArray(kMaxLineBytes, 'x')},
        {"reply over 64 KiB", "220-start\r\n" + QByteArray("220-" + QByteArray(1000, 'y') + "\r\n").repeated(70)},
    };
    for (const Case& c : cases) {
        FtpReplyParser parser;
        EXPECT_FALSE(parser.feed(c.bytes.constData(), c.bytes.size())) << c.what;
        EXPECT_TRUE(parser.failed()) << c.what;
        EXPECT_FALSE(parser.hasReply()) << c.what;
        const QByteArray good = "200 ok\r\n";
        // After a failure the parser cannot tell where the next reply starts, so even a
        // well-formed one is refused until reset().
        EXPECT_FALSE(parser.feed(good.constData(), good.size())) << c.what << ": stays failed";
        parser.reset();
        EXPECT_TRUE(parser.feed(good.constData(), good.size())) << c.what << ": usable after reset";
    }
}

TEST(FtpListLineTest, ReadsUnixAndDosLines)
{
    // Lines with a clock time carry no year, so it is derived from this day: Mar 01 becomes 2024,
    // while Dec 31 would lie ahead and becomes 2023.
    const QDate today(2024, 3, 10);
    struct Case {
        QByteArray line;
        QString name;
        bool isDir;
        bool isFile;
        qint64 size;
        QDateTime modified;
    };
    // Stands for a date that does not exist, such as Feb 30 in a Unix line: the entry is kept,
    // only without a time.
    const QDateTime noTime;
    const std::vector<Case> cases = {
        {"-rw-r--r--   1 owner group   123456 Mar 01 12:34 IRI_20240301.jpg", "IRI_20240301.jpg", false, true, 123456,
         QDateTime(QDate(2024, 3, 1), QTime(12, 34))},
        {"drwxr-xr-x   2 0 0 4096 Jan 05  2021 SourceImage", "SourceImage", true, false, 4096,
         QDateTime(QDate(2021, 1, 5), QTime(0, 0))},
        {"-rw-r--r-- 1 ftp 77 Dec 31 23:59 no group column", "no group column", false, true, 77,
         QDateTime(QDate(2023, 12, 31), QTime(23, 59))}, // a date ahead of today is last year's
        {"-rw-r--r-- 1 1000 1000 5 Jan 01 2024  two leading spaces", " two leading spaces", false, true, 5,
         QDateTime(QDate(2024, 1, 1), QTime(0, 0))},
        {"lrwxrwxrwx 1 u g 11 Feb 02 10:00 latest -> IRI_1.jpg", "latest", false, false, 11,
         QDateTime(QDate(2024, 2, 2), QTime(10, 0))},
        {"-rw-r--r--+ 1 u g 9 Feb 30 10:00 ../x", "../x", false, true, 9, noTime}, // names as listed
        {"-rw-r--r-- 1 u g 3 Mar 09 08:00 \xe6\xb5\x8b.jpg\r", QString::fromUtf8("\xe6\xb5\x8b.jpg\r"), false, true, 3,
         QDateTime(QDate(2024, 3, 9), QTime(8, 0))},
        {"01-15-24  10:30AM       <DIR>          SourceVideo", "SourceVideo", true, false, 0,
         QDateTime(QDate(2024, 1, 15), QTime(10, 30))},
        {"12-01-1999  12:05PM   1,048,576 VIS 1.jpg", "VIS 1.jpg", false, true, 1048576,
         QDateTime(QDate(1999, 12, 1), QTime(12, 5))},
        {"02/29/2024  12:00 AM  42 a/b", "a/b", false, true, 42, QDateTime(QDate(2024, 2, 29), QTime(0, 0))},
    };
    for (const Case& c : cases) {
        const std::optional<FtpUrlInfo> info = parseListLine(c.line, today);
        ASSERT_TRUE(info) << c.line.constData();
        EXPECT_TRUE(info->isValid());
        EXPECT_EQ(info->name(), c.name) << c.line.constData();
        EXPECT_EQ(info->isDir(), c.isDir) << c.line.constData();
        EXPECT_EQ(info->isFile(), c.isFile) << c.line.constData();
        EXPECT_EQ(info->size(), c.size) << c.line.constData();
        EXPECT_EQ(info->lastModified(), c.modified) << c.line.constData();
    }
    // A link is neither directory nor file in the table above, and its name stops before " -> ".
    // This is the flag that tells it apart.
    EXPECT_TRUE(parseListLine("lrwxrwxrwx 1 u g 11 Feb 02 10:00 latest -> IRI_1.jpg", today)->isSymLink());
    // The length is given because a plain literal would end at the NUL: 21 bytes up to the name,
    // then the NUL and "../x" make 26.
    const std::optional<FtpUrlInfo> withNul = parseListLine(QByteArray("01-15-24  10:30AM  9 \0../x", 26), today);
    ASSERT_TRUE(withNul);
    EXPECT_EQ(withNul->name(), QString::fromUtf8("\0../x", 5)) << "not cut short at the NUL";

    // A refused line gives no entry. The size of twenty nines does not fit a qint64, hour 13 does
    // not exist on a twelve-hour clock, and unlike Feb 30 in the Unix form, an impossible DOS date
    // refuses the whole line.
    for (const QByteArray& line : {QByteArray("total 12"), QByteArray(), QByteArray("   "),
                                   QByteArray("-rw-r--r-- 1 u g 5 Jan 01 2024"), // no name
                                   QByteArray("-rw-r--r-- 1 u g 5 Foo 01 2024 name"),
                                   QByteArray("-rw-r--r-- 1 u g 99999999999999999999 Jan 01 2024 huge"),
                                   QByteArray("01-15-24  13:30PM  5 bad clock"), QByteArray("01-15-24  10:30AM  <DIR>"),
                                   QByteArray("13-45-24  10:30AM  5 bad date")}) {
        EXPECT_FALSE(parseListLine(line, today)) << line.constData();
    }
}

TEST(FtpListingParserTest, CutsLinesAndKeepsItsLimits)
{
    FtpListingParser parser(QDate(2024, 3, 10));
    std::vector<FtpUrlInfo> entries;
    // The data stops in the middle of "b.jpg". "total 2" yields no entry without being an error,
    // so one entry is ready now, and the unfinished line has to be kept for the next feed.
    const QByteArray listing = "total 2\r\n-rw-r--r-- 1 u g 1 Jan 01 2024 a.jpg\r\n-rw-r--r-- 1 u g 2 Jan 01 2024 b.j";
    ASSERT_TRUE(parser.feed(listing.constData(), listing.size(), entries));
    ASSERT_EQ(entries.size(), 1u);
    const QByteArray rest = "pg";
    ASSERT_TRUE(parser.feed(rest.constData(), rest.size(), entries));
    // Only finish() can tell that "b.jpg" is complete, because no line end ever came.
    ASSERT_TRUE(parser.finish(entries)) << "the last line needs no line end";
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[1].name(), QStringLiteral("b.jpg"));

    // A line over 4 KiB fails as soon as it is too long, without waiting for its end.
    FtpListingParser longLine;
    const QByteArray endless(kMaxLineBytes + 1, 'x');
    EXPECT_FALSE(longLine.feed(endless.constData(), endless.size(), entries));
    EXPECT_TRUE(longLine.failed());

    FtpListingParser many;
    const QByteArray line = "-rw-r--r-- 1 u g 1 Jan 01 2024 f\n";
    const QByteArray block = line.repeated(1000);
    std::vector<FtpUrlInfo> manyEntries;
    bool ok = true;
    // Full blocks bring the count exactly to the limit, which relies on kMaxListingEntries being a
    // multiple of 1000 and on the byte limit not being reached first. One more line then has to
    // fail.
    for (int i = 0; i < kMaxListingEntries / 1000 && ok; ++i)
        ok = many.feed(block.constData(), block.size(), manyEntries);
    EXPECT_TRUE(ok);
    EXPECT_EQ(manyEntries.size(), static_cast<size_t>(kMaxListingEntries));
    EXPECT_FALSE(many.feed(line.constData(), line.size(), manyEntries)) << "one entry too many";

    FtpListingParser large;
    const QByteArray skipped = QByteArray(1000, 'z') + '\n'; // lines of no known form still count
    std::vector<FtpUrlInfo> none;
    qint64 fed = 0;
    // fed grows only after an accepted block, so it ends as the number of bytes the parser took.
    // Without a working limit the loop would still end, with fed above the maximum, and the checks
    // below would fail.
    while (fed <= kMaxListingBytes && large.feed(skipped.constData(), skipped.size(), none))
        fed += skipped.size();
    EXPECT_TRUE(large.failed());
    EXPECT_LE(fed, kMaxListingBytes);
    EXPECT_TRUE(none.empty());
}

TEST(FtpPassiveReplyTest, ReadsThePortAndRejectsWhatIsNotAPort)
{
    EXPECT_EQ(parseEpsvPort("Entering Extended Passive Mode (|||6446|)"), std::optional<quint16>(6446));
    // The delimiter need not be "|": whatever character follows the parenthesis is used. 65535 is
    // also the highest port there is.
    EXPECT_EQ(parseEpsvPort("ok (!!!65535!)"), std::optional<quint16>(65535));
    // Ports 0 and 65536 lie just outside the range. The others have a filled field, a missing
    // delimiter or parenthesis, no parentheses at all, a closing character that differs from the
    // opening one, or too many digits.
    for (const char* text :
         {"(|||0|)", "(|||65536|)", "(||1|6446|)", "(|||6446)", "(|||6446|", "no port", "(1116446|)", "(|||123456|)"})
        EXPECT_FALSE(parseEpsvPort(text)) << text;

    // The first four numbers are the address, highest byte first, so 10,0,0,7 is 0x0A000007. The
    // last two are the port's high and low byte: 200 * 256 + 10 = 51210.
    const std::optional<PassiveAddress> pasv = parsePasvReply("Entering Passive Mode (10,0,0,7,200,10).");
    ASSERT_TRUE(pasv);
    EXPECT_EQ(pasv->port, 200 * 256 + 10);
    EXPECT_EQ(pasv->ipv4, 0x0A000007u);
    EXPECT_EQ(parsePasvReply("=127,0,0,2,4,1")->port, 4 * 256 + 1) << "without parentheses";
    // In turn: port 0, a port byte above 255, five numbers instead of six, an address byte above
    // 255, and empty text.
    for (const char* text : {"(127,0,0,1,0,0)", "(127,0,0,1,256,1)", "(127,0,0,1,4)", "(1270,0,0,1,4,1)", ""})
        EXPECT_FALSE(parsePasvReply(text)) << text;
}

} // namespace
} // namespace calorix::ftp

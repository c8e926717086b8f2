#pragma once

#include "calorix/ftp/FtpUrlInfo.h"

#include <QByteArray>
#include <QDate>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

// The byte-level parts of the FTP client, apart from any socket so tests and fuzzers reach them:
// control replies, listing lines and passive-mode replies. Everything here reads outside data and
// holds its limits, so a broken or hostile server cannot make memory grow without bound.
namespace calorix::ftp {

constexpr qsizetype kMaxLineBytes = 4 * 1024;
constexpr qsizetype kMaxReplyBytes = 64 * 1024;
constexpr qint64 kMaxListingBytes = 16 * 1024 * 1024;
constexpr int kMaxListingEntries = 100000;

struct FtpReply {
    int code = 0;
    // The reply's text without the codes, lines joined by '\n'.
    QByteArray text;

    bool isPreliminary() const { return code / 100 == 1; }
    bool isCompletion() const { return code / 100 == 2; }
    bool isIntermediate() const { return code / 100 == 3; }
    bool isNegative() const { return code / 100 == 4 || code / 100 == 5; }
};

// Cuts the control connection's bytes into replies, single-line ("220 text") or multi-line
// ("220-text" ... "220 last"). Lines end in CRLF or a bare LF. A line over kMaxLineBytes, a reply
// over kMaxReplyBytes or a first line without a three-digit code 1xx-5xx fails the parser for
// good: the stream can no longer be trusted to be in step.
class FtpReplyParser {
public:
    // Feeds bytes; complete replies queue up for takeReply. False once the parser has failed.
    bool feed(const char* data, qsizetype size);
    bool hasReply() const { return !m_replies.empty(); }
    FtpReply takeReply();
    bool failed() const { return m_failed; }
    const QString& errorText() const { return m_errorText; }
    // Forgets everything, for a new connection.
    void reset();

private:
    bool completeLine();
    bool fail(const QString& text);

    QByteArray m_line;
    [[maybe_unused]] bool m_lineTooLong = false; // read by nothing; kept for the record's layout
    int m_code = 0; // of the multi-line reply under way; 0 between replies
    QByteArray m_text;
    qsizetype m_replyBytes = 0;
    std::deque<FtpReply> m_replies;
    bool m_failed = false;
    QString m_errorText;
};

// One listing line (without its line end) in Unix "ls -l" form or DOS form. Lines that are
// neither ("total 12", blank lines) give nothing. `today` dates Unix entries listed with a time
// instead of a year: this year, or the last one when that date would lie ahead.
std::optional<FtpUrlInfo> parseListLine(const QByteArray& line, const QDate& today);

// Cuts a listing's bytes into lines and parses them, within the listing limits (line length,
// total bytes, entries); over any of them it fails for good.
class FtpListingParser {
public:
    explicit FtpListingParser(const QDate& today = QDate::currentDate()) : m_today(today) {}

    // Entries of the lines completed by these bytes are appended to `entries`.
    bool feed(const char* data, qsizetype size, std::vector<FtpUrlInfo>& entries);
    // The listing ended: parses a last line without line end.
    bool finish(std::vector<FtpUrlInfo>& entries);
    bool failed() const { return m_failed; }
    const QString& errorText() const { return m_errorText; }

private:
    bool completeLine(std::vector<FtpUrlInfo>& entries);
    bool fail(const QString& text);

    QDate m_today;
    QByteArray m_line;
    qint64 m_totalBytes = 0;
    int m_entryCount = 0;
    bool m_failed = false;
    QString m_errorText;
};

// The data port of an EPSV reply's text ("Entering Extended Passive Mode (|||6446|)").
std::optional<quint16> parseEpsvPort(const QByteArray& text);

// The address and port of a PASV reply's text ("Entering Passive Mode (h1,h2,h3,h4,p1,p2)").
struct PassiveAddress {
    quint32 ipv4 = 0;
    quint16 port = 0;
};
std::optional<PassiveAddress> parsePasvReply(const QByteArray& text);

} // namespace calorix::ftp

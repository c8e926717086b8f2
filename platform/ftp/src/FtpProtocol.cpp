/*
 * Turns the bytes an FTP server sends into typed values: control replies, directory entries and
 * data connection endpoints. The reply and listing parsers accept chunks cut at arbitrary places,
 * keep the unfinished line in m_line and handle it when its newline arrives. Once either has
 * failed it refuses further input. Finished replies queue up until takeReply collects them, while
 * listing entries go straight into the caller's vector, and finish must follow the last chunk.
 * Each listing line is split into fields and tried as a Unix line, then as a DOS line. The passive
 * reply functions work on the reply text alone and keep no state.
 */
#include "calorix/ftp/FtpProtocol.h"

#include "calorix/common/ByteReader.h"

#include <QList>
#include <QTime>

#include <array>

namespace calorix::ftp {

namespace {

// A plain range check, so the result depends neither on the locale nor on whether char is signed.
bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool allDigits(const QByteArray& text)
{
    // Empty text counts as no number. Callers rely on this to reject a missing part, such as the
    // empty middle of "03--24".
    if (text.isEmpty())
        return false;
    for (char c : text) {
        if (!isDigit(c))
            return false;
    }
    return true;
}

// A listing line's fields: the text between runs of spaces or tabs, with where each ends, so the
// name can be taken as the rest of the line.
struct Field {
    QByteArray text;
    qsizetype end = 0; // offset just past the field
};

std::vector<Field> splitFields(const QByteArray& line)
{
    std::vector<Field> fields;
    ByteReader reader(line.constData(), static_cast<uint64_t>(line.size()));
    Field current;
    uint8_t byte = 0;
    while (reader.readU8(byte)) {
        if (byte == ' ' || byte == '\t') {
            if (!current.text.isEmpty()) {
                // The separator has already been read, so the position is one past it; stepping
                // back by one gives the offset just past the field.
                current.end = static_cast<qsizetype>(reader.position()) - 1;
                fields.push_back(std::move(current));
                current = Field();
            }
            continue;
        }
        current.text.append(static_cast<char>(byte));
    }
    // The last field has no separator after it, so it is stored here and ends where the line ends.
    if (!current.text.isEmpty()) {
        current.end = line.size();
        fields.push_back(std::move(current));
    }
    return fields;
}

// Compares in lower case, so "Mar" and "MAR" both give 3. 0 means the text is no month name, which
// parseUnixLine uses to move on to the next column.
int monthNumber(const QByteArray& text)
{
    static const std::array<const char*, 12> kMonths = {"jan", "feb", "mar", "apr", "may", "jun",
                                                        "jul", "aug", "sep", "oct", "nov", "dec"};
    const QByteArray lower = text.toLower();
    for (size_t i = 0; i < kMonths.size(); ++i) {
        if (lower == kMonths[i])
            return static_cast<int>(i) + 1;
    }
    return 0;
}

// "HH:MM" with hours 0-23 and minutes 0-59.
std::optional<QTime> clockTime(const QByteArray& text)
{
    const int colon = text.indexOf(':');
    // One or two characters before the colon and two after it: "9:05" passes, "9:5" and "10:30:00"
    // do not.
    if (colon < 1 || colon > 2 || text.size() - colon - 1 != 2)
        return std::nullopt;
    const QByteArray hours = text.left(colon);
    const QByteArray minutes = text.mid(colon + 1);
    if (!allDigits(hours) || !allDigits(minutes))
        return std::nullopt;
    const QTime time(hours.toInt(), minutes.toInt());
    // Digits alone are not enough: "24:00" gets this far and is refused here.
    if (!time.isValid())
        return std::nullopt;
    return time;
}

// The whole name, NUL bytes and all: a cut-short name would stand for another file.
QString nameText(const QByteArray& name)
{
    return QString::fromUtf8(name.constData(), name.size());
}

// Reads a size with optional thousands commas: "1,234,567" gives 1234567. The limit of 18 digits,
// counted without commas, keeps the value inside qint64, so the conversion cannot overflow.
std::optional<qint64> byteCount(QByteArray text)
{
    text.replace(',', QByteArray());
    if (!allDigits(text) || text.size() > 18)
        return std::nullopt;
    return text.toLongLong();
}

bool isUnixModeField(const QByteArray& mode)
{
    // Ten characters are the type letter and nine permission letters. Longer fields pass, since
    // some servers append a mark such as '+', and characters past the tenth are not checked.
    if (mode.size() < 10 || !QByteArray("-dlbcpsD").contains(mode.at(0)))
        return false;
    for (int i = 1; i < 10; ++i) {
        if (!QByteArray("rwxsStTlL-").contains(mode.at(i)))
            return false;
    }
    return true;
}

// The rest of the line after one separator past `end`; empty when nothing follows.
QByteArray restAfter(const QByteArray& line, qsizetype end, bool skipAllSpaces)
{
    // Exactly one separator is dropped by default, so a name that itself begins with a space keeps
    // it. With skipAllSpaces the padding goes, and so would leading spaces of the name.
    qsizetype start = end + 1;
    if (skipAllSpaces) {
        while (start < line.size() && (line.at(start) == ' ' || line.at(start) == '\t'))
            ++start;
    }
    return start < line.size() ? line.mid(start) : QByteArray();
}

std::optional<FtpUrlInfo> parseUnixLine(const QByteArray& line, const std::vector<Field>& fields, const QDate& today)
{
    // Six is the smallest usable line: mode, size, month, day, time or year, and name.
    if (fields.size() < 6 || !isUnixModeField(fields[0].text))
        return std::nullopt;
    // Owner and group columns vary between servers (numbers, names, missing group): find the run
    // size, month, day, time-or-year instead of counting columns.
    for (size_t i = 1; i + 3 < fields.size(); ++i) {
        const std::optional<qint64> size = byteCount(fields[i].text);
        const int month = monthNumber(fields[i + 1].text);
        const QByteArray& dayText = fields[i + 2].text;
        if (!size || month == 0 || !allDigits(dayText) || dayText.size() > 2)
            continue;
        const QByteArray& last = fields[i + 3].text;
        const std::optional<QTime> time = clockTime(last);
        const bool isYear = allDigits(last) && last.size() == 4;
        if (!time && !isYear)
            continue;
        // The name is cut from the raw line and not joined from fields, so runs of spaces inside
        // it survive.
        QByteArray name = restAfter(line, fields[i + 3].end, false);
        if (name.isEmpty())
            return std::nullopt;
        const char kind = fields[0].text.at(0);
        // A link is listed as "name -> target" and only the name is kept: "latest -> a.jpg"
        // becomes "latest". An arrow at offset 0 is left alone, because cutting there would leave
        // an empty name.
        if (kind == 'l') {
            const int arrow = name.indexOf(" -> ");
            if (arrow > 0)
                name.truncate(arrow);
        }
        const int day = dayText.toInt();
        QDateTime modified;
        if (time) {
            // A line with a clock time carries no year, so the current one is assumed, and the
            // year before if that lands later than tomorrow. With today 2024-03-01, "Dec 31 23:50"
            // becomes 2023-12-31. The one day of slack covers a server whose date is already
            // ahead.
            QDate date(today.year(), month, day);
            if (date.isValid() && date > today.addDays(1))
                date = QDate(today.year() - 1, month, day);
            if (date.isValid())
                modified = QDateTime(date, *time, Qt::LocalTime);
        } else {
            const QDate date(last.toInt(), month, day);
            // A day that does not exist, such as Feb 30, leaves the modification time null, but
            // the entry is still returned.
            if (date.isValid())
                modified = QDateTime(date, QTime(0, 0), Qt::LocalTime);
        }
        FtpUrlInfo info;
        info.setName(nameText(name));
        // Three separate flags, since other kinds such as devices or sockets are neither folder,
        // file nor link and leave all of them false.
        info.setDir(kind == 'd');
        info.setFile(kind == '-');
        info.setSymLink(kind == 'l');
        info.setSize(*size);
        info.setLastModified(modified);
        info.setValid(true);
        return info;
    }
    return std::nullopt;
}

// "MM-DD-YY" or "MM-DD-YYYY", '-' or '/' between.
std::optional<QDate> dosDate(const QByteArray& text)
{
    // Works on a copy so that both separators can be split the same way.
    const QByteArray unified = QByteArray(text).replace('/', '-');
    const QList<QByteArray> parts = unified.split('-');
    if (parts.size() != 3 || parts[0].size() > 2 || parts[1].size() > 2 ||
        (parts[2].size() != 2 && parts[2].size() != 4))
        return std::nullopt;
    for (const QByteArray& part : parts) {
        if (!allDigits(part))
            return std::nullopt;
    }
    // Two-digit years pivot at 70: "69" is 2069 and "70" is 1970. The order is month, day, year,
    // so "03-01-24" is 1 March 2024.
    int year = parts[2].toInt();
    if (parts[2].size() == 2)
        year += year < 70 ? 2000 : 1900;
    const QDate date(year, parts[0].toInt(), parts[1].toInt());
    if (!date.isValid())
        return std::nullopt;
    return date;
}

// "10:30AM", "10:30 PM" (suffix as its own field) or "22:30".
std::optional<QTime> dosTime(QByteArray text, const QByteArray& nextField, bool& suffixWasField)
{
    // Tells the caller whether nextField was used up as the suffix, which shifts the columns after
    // it by one. It is set on every path, failures included.
    suffixWasField = false;
    QByteArray suffix;
    const QByteArray upper = text.toUpper();
    if (upper.endsWith("AM") || upper.endsWith("PM")) {
        suffix = upper.right(2);
        text.chop(2);
    } else if (nextField.toUpper() == "AM" || nextField.toUpper() == "PM") {
        suffix = nextField.toUpper();
        suffixWasField = true;
    }
    std::optional<QTime> time = clockTime(text);
    if (!time)
        return std::nullopt;
    if (!suffix.isEmpty()) {
        int hour = time->hour();
        // With a suffix the clock has twelve hours, so "0:15AM" and "13:00PM" are refused.
        if (hour < 1 || hour > 12)
            return std::nullopt;
        // Twelve becomes 0 before the PM offset is added: 12:30AM gives 0:30, 12:30PM gives 12:30
        // and 1:30PM gives 13:30.
        hour %= 12;
        if (suffix == "PM")
            hour += 12;
        time = QTime(hour, time->minute());
    }
    return time;
}

std::optional<FtpUrlInfo> parseDosLine(const QByteArray& line, const std::vector<Field>& fields)
{
    // Date, time, size or <DIR>, and name. This also makes the access to fields[2] below valid.
    if (fields.size() < 4)
        return std::nullopt;
    const std::optional<QDate> date = dosDate(fields[0].text);
    if (!date)
        return std::nullopt;
    bool suffixWasField = false;
    const std::optional<QTime> time = dosTime(fields[1].text, fields[2].text, suffixWasField);
    if (!time)
        return std::nullopt;
    // In "03-01-24 10:30 PM <DIR> SourceImage" the suffix takes index 2, so the kind is at 3 and
    // the line needs a fifth field for the name.
    const size_t kindIndex = suffixWasField ? 3 : 2;
    if (kindIndex + 1 >= fields.size())
        return std::nullopt;
    const QByteArray& kind = fields[kindIndex].text;
    const bool isDir = kind.toUpper() == "<DIR>";
    // A folder has no size column and gets 0; any other text here must be a number or the line is
    // refused.
    const std::optional<qint64> size = isDir ? std::optional<qint64>(0) : byteCount(kind);
    if (!size)
        return std::nullopt;
    // Padding between the columns varies in width, so all blanks before the name are skipped.
    const QByteArray name = restAfter(line, fields[kindIndex].end, true);
    if (name.isEmpty())
        return std::nullopt;
    FtpUrlInfo info;
    info.setName(nameText(name));
    info.setDir(isDir);
    info.setFile(!isDir);
    info.setSize(*size);
    info.setLastModified(QDateTime(*date, *time, Qt::LocalTime));
    info.setValid(true);
    return info;
}

} // namespace

// --- control replies -------------------------------------------------------------------------

bool FtpReplyParser::feed(const char* data, qsizetype size)
{
    if (m_failed)
        return false;
    if (size <= 0)
        return true;
    ByteReader reader(data, static_cast<uint64_t>(size));
    uint8_t byte = 0;
    while (reader.readU8(byte)) {
        if (byte == '\n') {
            if (!completeLine())
                return false;
            continue;
        }
        // Checked before appending, so m_line never grows past the limit even if the newline never
        // comes.
        if (m_line.size() >= kMaxLineBytes)
            return fail(QStringLiteral("reply line longer than %1 bytes").arg(kMaxLineBytes));
        m_line.append(static_cast<char>(byte));
    }
    return true;
}

bool FtpReplyParser::completeLine()
{
    QByteArray line;
    // Swapping empties m_line for the next line whichever way this method returns.
    line.swap(m_line);
    if (line.endsWith('\r'))
        line.chop(1);
    // The two extra bytes stand for the line ending, so even a flood of empty lines inside a
    // multi-line reply reaches the limit.
    m_replyBytes += line.size() + 2;
    if (m_replyBytes > kMaxReplyBytes)
        return fail(QStringLiteral("reply longer than %1 bytes").arg(kMaxReplyBytes));

    // A code is three digits, the first 1 to 5, followed by a space, a hyphen or the end of the
    // line; "2204 x" has none. It is therefore at least 100, which lets m_code == 0 mean that no
    // multi-line reply is open.
    const bool hasCode = line.size() >= 3 && line.at(0) >= '1' && line.at(0) <= '5' && isDigit(line.at(1)) &&
                         isDigit(line.at(2)) && (line.size() == 3 || line.at(3) == ' ' || line.at(3) == '-');
    const int code = hasCode ? line.left(3).toInt() : 0;
    if (m_code == 0) {
        // Blank lines between replies are ignored, and their bytes must not count against the next
        // reply.
        if (line.isEmpty()) {
            m_replyBytes = 0;
            return true;
        }
        if (!hasCode)
            return fail(QStringLiteral("reply without a status code"));
        // A hyphen opens a multi-line reply. "230-Hello", " more", "230 Done" ends up as one reply
        // with code 230 and the text "Hello", " more", "Done" on three lines.
        if (line.size() > 3 && line.at(3) == '-') {
            m_code = code;
            m_text = line.mid(4);
            return true;
        }
        m_replies.push_back({code, line.mid(4)});
        m_replyBytes = 0;
        return true;
    }
    // Inside a multi-line reply: it ends at a line with the same code and a space.
    if (hasCode && code == m_code && (line.size() == 3 || line.at(3) == ' ')) {
        m_text += '\n' + line.mid(4);
        m_replies.push_back({m_code, m_text});
        m_code = 0;
        m_text.clear();
        m_replyBytes = 0;
        return true;
    }
    // Continuation lines may repeat the code with a hyphen, and that prefix is removed. A line
    // with another code, such as "331 x" inside a 230 reply, is body text and kept whole.
    m_text += '\n' + (hasCode && code == m_code ? line.mid(4) : line);
    return true;
}

FtpReply FtpReplyParser::takeReply()
{
    // With nothing queued the caller gets a default-made reply; otherwise the oldest one comes
    // first.
    if (m_replies.empty())
        return {};
    FtpReply reply = std::move(m_replies.front());
    m_replies.pop_front();
    return reply;
}

void FtpReplyParser::reset()
{
    *this = FtpReplyParser();
}

// Also drops complete replies that were not taken yet. Returns false so that callers can fail and
// return in one statement.
bool FtpReplyParser::fail(const QString& text)
{
    m_failed = true;
    m_errorText = text;
    m_line.clear();
    m_text.clear();
    m_replies.clear();
    return false;
}

// --- listings --------------------------------------------------------------------------------

std::optional<FtpUrlInfo> parseListLine(const QByteArray& line, const QDate& today)
{
    const std::vector<Field> fields = splitFields(line);
    if (fields.empty())
        return std::nullopt;
    // Only the Unix form needs today, to supply a missing year. Lines that fit neither form, such
    // as "total 12", give nullopt.
    if (std::optional<FtpUrlInfo> info = parseUnixLine(line, fields, today))
        return info;
    return parseDosLine(line, fields);
}

bool FtpListingParser::feed(const char* data, qsizetype size, std::vector<FtpUrlInfo>& entries)
{
    if (m_failed)
        return false;
    if (size <= 0)
        return true;
    // Counts over all chunks, before this one is parsed, so a chunk that crosses the limit adds no
    // entries. Entries from earlier chunks stay in the caller's vector.
    m_totalBytes += size;
    if (m_totalBytes > kMaxListingBytes)
        return fail(QStringLiteral("listing longer than %1 bytes").arg(kMaxListingBytes));
    ByteReader reader(data, static_cast<uint64_t>(size));
    uint8_t byte = 0;
    while (reader.readU8(byte)) {
        if (byte == '\n') {
            if (!completeLine(entries))
                return false;
            continue;
        }
        if (m_line.size() >= kMaxLineBytes)
            return fail(QStringLiteral("listing line longer than %1 bytes").arg(kMaxLineBytes));
        m_line.append(static_cast<char>(byte));
    }
    return true;
}

// Handles a last line that came without a newline. Call it when the data has ended; earlier, it
// would parse half a line as a whole one.
bool FtpListingParser::finish(std::vector<FtpUrlInfo>& entries)
{
    if (m_failed)
        return false;
    return m_line.isEmpty() || completeLine(entries);
}

bool FtpListingParser::completeLine(std::vector<FtpUrlInfo>& entries)
{
    QByteArray line;
    line.swap(m_line);
    if (line.endsWith('\r'))
        line.chop(1);
    std::optional<FtpUrlInfo> info = parseListLine(line, m_today);
    // An unrecognised line is skipped without failing the listing and does not count as an entry.
    if (!info)
        return true;
    if (++m_entryCount > kMaxListingEntries)
        return fail(QStringLiteral("listing of more than %1 entries").arg(kMaxListingEntries));
    entries.push_back(std::move(*info));
    return true;
}

bool FtpListingParser::fail(const QString& text)
{
    m_failed = true;
    m_errorText = text;
    m_line.clear();
    return false;
}

// --- passive replies -------------------------------------------------------------------------

std::optional<quint16> parseEpsvPort(const QByteArray& text)
{
    const int open = text.indexOf('(');
    if (open < 0)
        return std::nullopt;
    // Expects the form "(|||6446|)", starting just after the first parenthesis. The delimiter may
    // be any printable character except a digit, which could not be told from the port.
    ByteReader reader(text.constData() + open + 1, static_cast<uint64_t>(text.size() - open - 1));
    uint8_t delimiter = 0;
    if (!reader.readU8(delimiter) || delimiter < 33 || delimiter > 126 || isDigit(static_cast<char>(delimiter)))
        return std::nullopt;
    uint8_t byte = 0;
    // Protocol and address stay empty: the data connection goes where the control connection goes.
    for (int i = 0; i < 2; ++i) {
        if (!reader.readU8(byte) || byte != delimiter)
            return std::nullopt;
    }
    quint32 port = 0;
    int digits = 0;
    // The loop also consumes the byte that ends the number, so byte is compared with the delimiter
    // afterwards without another read.
    while (reader.readU8(byte) && isDigit(static_cast<char>(byte))) {
        // Five digits at most keep the sum far below the quint32 limit, so the range check on
        // 65535 sees the true value.
        if (++digits > 5)
            return std::nullopt;
        port = port * 10 + (byte - '0');
    }
    if (digits == 0 || byte != delimiter || port == 0 || port > 65535)
        return std::nullopt;
    if (!reader.readU8(byte) || byte != ')')
        return std::nullopt;
    return static_cast<quint16>(port);
}

std::optional<PassiveAddress> parsePasvReply(const QByteArray& text)
{
    ByteReader reader(text.constData(), static_cast<uint64_t>(text.size()));
    // Six numbers 0-255 separated by commas, wherever they start in the text.
    for (uint64_t start = 0; start < reader.size(); ++start) {
        // Only where a number begins, not inside one.
        if (start > 0 && isDigit(text.at(static_cast<int>(start - 1))))
            continue;
        reader.seek(start);
        std::array<quint32, 6> numbers{};
        size_t count = 0;
        uint8_t byte = 0;
        bool ok = true;
        while (ok && count < numbers.size()) {
            int digits = 0;
            quint32 value = 0;
            // Peeks before reading so that the comma or other byte after the number stays for the
            // check below.
            while (reader.canRead(1) && isDigit(static_cast<char>(*reader.current()))) {
                reader.readU8(byte);
                value = value * 10 + (byte - '0');
                if (++digits > 3)
                    break;
            }
            ok = digits >= 1 && digits <= 3 && value <= 255;
            if (!ok)
                break;
            numbers[count++] = value;
            if (count < numbers.size())
                ok = reader.readU8(byte) && byte == ',';
        }
        if (!ok || count != numbers.size())
            continue;
        // The last two numbers are the high and low byte of the port: 82,218 gives 82 * 256 + 218
        // = 21210.
        const quint32 port = numbers[4] * 256 + numbers[5];
        if (port == 0)
            return std::nullopt;
        PassiveAddress address;
        // The first number goes into the top byte, so 192,168,1,20 becomes 0xC0A80114.
        address.ipv4 = numbers[0] << 24 | numbers[1] << 16 | numbers[2] << 8 | numbers[3];
        address.port = static_cast<quint16>(port);
        return address;
    }
    return std::nullopt;
}

} // namespace calorix::ftp

/*
 * Collects fonts and characters while a PDF is painted, then rewrites the glyph-to-text maps
 * inside the finished bytes. record must see each text before correctToUnicode runs, since the
 * correction can choose from recorded characters alone. The correction finds objects through the
 * cross-reference table, follows each composite font to its map, exchanges wrong characters and
 * splices the new maps in. As that moves later objects, the table's offsets and the final
 * startxref number are then rewritten. A structure that cannot be read leaves the font, or the
 * whole file, as it was.
 */
#include "PdfTextLayer.h"

#include <QGlyphRun>
#include <QRegularExpression>
#include <QTextLayout>

#include <algorithm>
#include <cctype>
#include <optional>

namespace calorix::wordexport::detail {
namespace {

// The most entries one bfchar block may hold.
constexpr int kEntriesPerBlock = 100;
// One cross-reference entry: ten digits of offset, space, five of generation, space, type, end.
constexpr int kCrossReferenceEntryLength = 20;

// Both bytes must exist; the callers check that. Without the quint8 casts a byte above 0x7F could
// be sign-extended and spoil the sum: 0x01 0xF4 must give 500.
quint16 bigEndian16(const QByteArray& bytes, int at)
{
    return quint16((quint8(bytes.at(at)) << 8) | quint8(bytes.at(at + 1)));
}

// Line ends and tabs count as control characters here, so they never become the character named
// for a glyph.
bool isControl(uint code)
{
    return code < 0x20 || (code >= 0x7F && code <= 0x9F);
}

// All positions refer to the file before any replacement, and both hashes hold the same object
// numbers.
struct CrossReference {
    qint64 tablePosition = -1;         // where "xref" starts
    qint64 startxrefValue = -1;        // where the number after "startxref" starts
    QHash<int, qint64> offsets;        // object number -> offset of "N 0 obj"
    QHash<int, qint64> entryPositions; // object number -> where its entry starts
};

// Gives nothing as soon as one number does not add up, because offsets written back through a
// misread table would ruin the file. The last "startxref" is the one a reader follows.
std::optional<CrossReference> readCrossReference(const QByteArray& pdf)
{
    CrossReference reference;
    const int keyword = pdf.lastIndexOf("startxref");
    if (keyword < 0)
        return std::nullopt;
    int at = keyword + 9;
    while (at < pdf.size() && (pdf.at(at) == '\n' || pdf.at(at) == '\r' || pdf.at(at) == ' '))
        ++at;
    reference.startxrefValue = at;
    int end = at;
    while (end < pdf.size() && std::isdigit(uchar(pdf.at(end))))
        ++end;
    bool ok = false;
    reference.tablePosition = pdf.mid(at, end - at).toLongLong(&ok);
    // The table has to start before the keyword and with the word "xref"; a cross-reference stream
    // starts with an object number instead and is turned down here.
    if (!ok || reference.tablePosition < 0 || reference.tablePosition >= keyword ||
        pdf.mid(int(reference.tablePosition), 4) != "xref")
        return std::nullopt;

    // Subsections "first count" each followed by count entries, until the trailer.
    static const QRegularExpression subsection(QStringLiteral("^\\s*(\\d+) (\\d+)\\s*?\\r?\\n"));
    qint64 position = reference.tablePosition + 4;
    // The word "trailer" does not match the subsection pattern and so ends the loop.
    while (position < keyword) {
        const QString head = QString::fromLatin1(pdf.mid(int(position), 40));
        const QRegularExpressionMatch match = subsection.match(head);
        if (!match.hasMatch())
            break;
        const int first = match.captured(1).toInt();
        const int count = match.captured(2).toInt();
        // Latin-1 turns each byte into one character, so the matched length is also a byte count.
        position += match.capturedLength(0);
        // Checked before the entries are read, so that each 20-byte slice below is complete and
        // index 17 exists.
        if (count < 0 || position + qint64(count) * kCrossReferenceEntryLength > keyword)
            return std::nullopt;
        for (int index = 0; index < count; ++index, position += kCrossReferenceEntryLength) {
            const QByteArray entry = pdf.mid(int(position), kCrossReferenceEntryLength);
            // In "0000000017 00000 n" the type letter stands at index 17: ten digits, a space,
            // five digits, a space. Free entries have "f" there and point at no object.
            if (entry.at(17) != 'n')
                continue;
            const qint64 offset = entry.left(10).toLongLong(&ok);
            // Objects must lie before the table; correctToUnicode relies on this when it moves the
            // table by the sum of all changes.
            if (!ok || offset <= 0 || offset >= reference.tablePosition)
                return std::nullopt;
            reference.offsets.insert(first + index, offset);
            reference.entryPositions.insert(first + index, position);
        }
    }
    if (reference.offsets.isEmpty())
        return std::nullopt;
    return reference;
}

// The dictionary part of the object at offset: up to its stream or its end.
QByteArray objectHead(const QByteArray& pdf, qint64 offset)
{
    const int streamAt = pdf.indexOf("stream", int(offset));
    const int endAt = pdf.indexOf("endobj", int(offset));
    // Whichever word comes first ends the head. In an object without a stream, the next "stream"
    // belongs to a later object, so "endobj" has to win.
    const int end = streamAt >= 0 && (endAt < 0 || streamAt < endAt) ? streamAt : endAt;
    return end < 0 ? QByteArray() : pdf.mid(int(offset), end - int(offset));
}

// A stream object without filter: where it starts and ends, and its data.
struct PlainStream {
    qint64 start = 0;
    qint64 end = 0; // just past "endobj"
    QByteArray data;
};

// Accepts a dictionary that holds nothing but a direct /Length. A filter or a length given by
// reference does not match, and the map is then left alone.
std::optional<PlainStream> readPlainStream(const QByteArray& pdf, int objectNumber, qint64 offset)
{
    static const QRegularExpression head(
        QStringLiteral("^(\\d+) 0 obj\\s*<<\\s*/Length (\\d+)\\s*>>\\s*stream\\r?\\n"));
    const QRegularExpressionMatch match = head.match(QString::fromLatin1(pdf.mid(int(offset), 80)));
    // The number check catches an offset that leads to another object.
    if (!match.hasMatch() || match.captured(1).toInt() != objectNumber)
        return std::nullopt;
    PlainStream stream;
    stream.start = offset;
    const qint64 dataAt = offset + match.capturedLength(0);
    const qint64 length = match.captured(2).toLongLong();
    if (dataAt + length > pdf.size())
        return std::nullopt;
    stream.data = pdf.mid(int(dataAt), int(length));
    // The search starts behind the data, so the same words inside the stream cannot end it early.
    const int endstream = pdf.indexOf("endstream", int(dataAt + length));
    const int endobj = pdf.indexOf("endobj", int(dataAt + length));
    // Up to two bytes may stand before "endstream", enough for a line end; more means that /Length
    // does not fit the data. A failed search for "endobj" gives -1 and is caught by the second
    // comparison.
    if (endstream < 0 || endobj < endstream || endstream - (dataAt + length) > 2)
        return std::nullopt;
    stream.end = endobj + 6;
    return stream;
}

// The <hex> and bracket tokens of a CMap section.
QList<QByteArray> cmapTokens(const QByteArray& section)
{
    // "<0003> [<0041>]" becomes "0003", "[", "0041", "]". Everything outside angle and square
    // brackets is skipped, and an unclosed "<" ends the list.
    QList<QByteArray> tokens;
    for (int at = 0; at < section.size(); ++at) {
        const char character = section.at(at);
        if (character == '[' || character == ']') {
            tokens << QByteArray(1, character);
        } else if (character == '<') {
            const int close = section.indexOf('>', at);
            if (close < 0)
                break;
            tokens << section.mid(at + 1, close - at - 1);
            at = close;
        }
    }
    return tokens;
}

// Takes four hex digits as one UTF-16 unit, so "00410042" gives "AB" and surrogate pairs stay
// together. A leftover single byte is dropped.
QString textOfHex(const QByteArray& hex)
{
    const QByteArray bytes = QByteArray::fromHex(hex);
    QString text;
    for (int at = 0; at + 1 < bytes.size(); at += 2)
        text.append(QChar(bigEndian16(bytes, at)));
    return text;
}

QByteArray hexOfText(const QString& text)
{
    QByteArray hex;
    for (const QChar character : text)
        hex += QByteArray::number(character.unicode(), 16).rightJustified(4, '0').toUpper();
    return hex;
}

// CID -> text of every bfchar and bfrange entry of a ToUnicode CMap.
QMap<uint, QString> readCMap(const QByteArray& cmap)
{
    // Any token that does not fit empties the result, so that a half-read map is never written
    // back. The QMap keeps the codes in ascending order for writeCMap.
    QMap<uint, QString> entries;
    static const QRegularExpression sections(QStringLiteral("begin(bfchar|bfrange)(.*?)end\\1"),
                                             QRegularExpression::DotMatchesEverythingOption);
    QRegularExpressionMatchIterator found = sections.globalMatch(QString::fromLatin1(cmap));
    while (found.hasNext()) {
        const QRegularExpressionMatch section = found.next();
        const QList<QByteArray> tokens = cmapTokens(section.captured(2).toLatin1());
        const bool ranges = section.captured(1) == QLatin1String("bfrange");
        for (int at = 0; at < tokens.size();) {
            bool ok = false;
            const uint low = tokens.at(at).toUInt(&ok, 16);
            if (!ok)
                return {};
            if (!ranges) {
                if (at + 1 >= tokens.size())
                    return {};
                entries.insert(low, textOfHex(tokens.at(at + 1)));
                at += 2;
                continue;
            }
            if (at + 2 >= tokens.size())
                return {};
            const uint high = tokens.at(at + 1).toUInt(&ok, 16);
            if (!ok || high < low)
                return {};
            // With a bracket, each code has its own text: <0005> <0006> [<0041> <0058>] gives 5 ->
            // A and 6 -> X. The closing bracket ends the list and is then stepped over.
            if (tokens.at(at + 2) == "[") {
                at += 3;
                for (uint code = low; at < tokens.size() && tokens.at(at) != "]"; ++code, ++at)
                    entries.insert(code, textOfHex(tokens.at(at)));
                ++at;
            } else {
                // A run: the last UTF-16 unit counts up with the code.
                QString text = textOfHex(tokens.at(at + 2));
                // <0010> <0012> <0041> gives 16 -> A, 17 -> B and 18 -> C. An empty text has no
                // last unit to count up, hence the test.
                for (uint code = low; code <= high && !text.isEmpty(); ++code) {
                    entries.insert(code, text);
                    text[text.size() - 1] = QChar(ushort(text.at(text.size() - 1).unicode() + 1));
                }
                at += 3;
            }
        }
    }
    return entries;
}

// The CMap with its mapping sections replaced by entries, header and trailer kept.
QByteArray writeCMap(const QByteArray& original, const QMap<uint, QString>& entries)
{
    const int headerEnd = original.indexOf("endcodespacerange");
    const int trailerStart = original.indexOf("endcmap");
    // Also covers a lost trailer, whose position is -1. The caller takes the empty result as a
    // sign to keep the map it has.
    if (headerEnd < 0 || trailerStart < headerEnd)
        return QByteArray();
    QByteArray cmap = original.left(headerEnd + int(qstrlen("endcodespacerange"))) + '\n';
    const QList<uint> codes = entries.keys();
    // Ranges come back as single entries: 250 codes make blocks of 100, 100 and 50.
    for (int first = 0; first < codes.size(); first += kEntriesPerBlock) {
        const int count = std::min(kEntriesPerBlock, int(codes.size()) - first);
        cmap += QByteArray::number(count) + " beginbfchar\n";
        for (int index = first; index < first + count; ++index) {
            const uint code = codes.at(index);
            cmap += '<' + QByteArray::number(code, 16).rightJustified(4, '0').toUpper() + "> <" +
                    hexOfText(entries.value(code)) + ">\n";
        }
        cmap += "endbfchar\n";
    }
    return cmap + original.mid(trailerStart);
}

// Platform 1 stores one byte per character; the other platforms let through by postScriptName are
// read as big-endian UTF-16.
QString nameRecordText(const QByteArray& table, int at, int length, int platform)
{
    const QByteArray bytes = table.mid(at, length);
    if (platform == 1)
        return QString::fromLatin1(bytes);
    QString text;
    for (int index = 0; index + 1 < bytes.size(); index += 2)
        text.append(QChar(bigEndian16(bytes, index)));
    return text;
}

} // namespace

// The flag is added to the strategy the font already has, so its other preferences remain.
QFont pdfTextFont(const QFont& font)
{
    QFont result(font);
    result.setStyleStrategy(QFont::StyleStrategy(font.styleStrategy() | QFont::PreferNoShaping));
    return result;
}

QByteArray postScriptName(const QRawFont& rawFont)
{
    const QByteArray table = rawFont.fontTable("name");
    // The table's header takes 6 bytes; a shorter table has no record count or string position to
    // read.
    if (table.size() < 6)
        return QByteArray();
    const int count = bigEndian16(table, 2);
    const int strings = bigEndian16(table, 4);
    for (int record = 0; record < count; ++record) {
        // Records are 12 bytes each, so record 2 starts at 6 + 24 = 30.
        const int at = 6 + record * 12;
        if (at + 12 > table.size())
            break;
        const int platform = bigEndian16(table, at);
        const int nameId = bigEndian16(table, at + 6);
        const int length = bigEndian16(table, at + 8);
        const int offset = bigEndian16(table, at + 10);
        // The string must lie wholly within the table. A record that fails is passed over, since
        // another platform's record may still hold the name.
        if (nameId != 6 || strings + offset + length > table.size() || platform > 3)
            continue;
        const QString name = nameRecordText(table, strings + offset, length, platform);
        if (!name.isEmpty())
            return name.toLatin1().replace(' ', '_');
    }
    return QByteArray();
}

void PdfTextRecorder::record(const QFont& font, const QString& text)
{
    // Once all characters of a text are known for this font, it cannot bring in a new face, so the
    // costly layout is skipped. Empty text ends here too.
    QSet<uint>& seen = m_seenByFont[font.key()];
    const QVector<uint> codes = text.toUcs4();
    if (std::all_of(codes.cbegin(), codes.cend(), [&seen](uint code) { return seen.contains(code); }))
        return;

    // Only the faces matter here (which fallback draws which script), not where the lines break.
    QString oneLine = text;
    // QTextLayout breaks lines at the line separator, not at "\n".
    oneLine.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout layout(oneLine, font);
    layout.beginLayout();
    // The width is far beyond any page, so lines end at separators and the loop stays short.
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
        line.setLineWidth(1.0e6);
    layout.endLayout();
    for (const QGlyphRun& run : layout.glyphRuns())
        recordFont(run.rawFont());

    // The vector keeps the order in which characters were first drawn and the set answers lookups;
    // they must grow together. Control characters are marked as seen but not offered as text for a
    // glyph.
    for (const uint code : codes) {
        seen.insert(code);
        if (!isControl(code) && !m_characterSet.contains(code)) {
            m_characterSet.insert(code);
            m_characters.append(code);
        }
    }
}

// The first face stored under a name stays. Other sizes of it add nothing, as glyph numbers do not
// depend on size.
void PdfTextRecorder::recordFont(const QRawFont& rawFont)
{
    const QByteArray name = postScriptName(rawFont);
    if (!name.isEmpty() && !m_fontsByName.contains(name))
        m_fontsByName.insert(name, rawFont);
}

// The cache is filled on the first call and belongs to one face; passing it on to another font
// would mix up glyph numbers. Where several recorded characters share a glyph, the one drawn first
// wins. Glyph 0 stands for a missing character and is left out.
uint PdfTextRecorder::drawnCharacter(const QRawFont& rawFont, quint32 glyph, QHash<quint32, uint>& cache) const
{
    if (cache.isEmpty()) {
        for (const uint code : m_characters) {
            const QVector<quint32> glyphs = rawFont.glyphIndexesForString(QString::fromUcs4(&code, 1));
            if (!glyphs.isEmpty() && glyphs.first() != 0 && !cache.contains(glyphs.first()))
                cache.insert(glyphs.first(), code);
        }
    }
    return cache.value(glyph, 0);
}

// Needs the complete file, because the cross-reference table comes at its end. Work that cannot go
// on returns the input unchanged.
QByteArray PdfTextRecorder::correctToUnicode(const QByteArray& pdf) const
{
    if (m_fontsByName.isEmpty())
        return pdf;
    const std::optional<CrossReference> reference = readCrossReference(pdf);
    if (!reference)
        return pdf;

    static const QRegularExpression type0(QStringLiteral("/Subtype\\s*/Type0\\b"));
    // Skips the subset tag, so "/BaseFont /ABCDEF+Name" yields "Name", the form under which
    // recordFont stores the face.
    static const QRegularExpression baseFont(QStringLiteral("/BaseFont\\s*/(?:[A-Z]{6}\\+)?([^\\s/<>\\[\\]()]+)"));
    static const QRegularExpression toUnicode(QStringLiteral("/ToUnicode\\s+(\\d+)\\s+0\\s+R"));

    struct Replacement {
        qint64 start;
        qint64 end;
        QByteArray bytes;
    };
    QVector<Replacement> replacements;
    for (auto object = reference->offsets.cbegin(); object != reference->offsets.cend(); ++object) {
        const QString head = QString::fromLatin1(objectHead(pdf, object.value()));
        if (!type0.match(head).hasMatch())
            continue;
        const QRegularExpressionMatch font = baseFont.match(head);
        const QRegularExpressionMatch map = toUnicode.match(head);
        if (!font.hasMatch() || !map.hasMatch())
            continue;
        const QRawFont rawFont = m_fontsByName.value(font.captured(1).toLatin1());
        const int mapObject = map.captured(1).toInt();
        // A name that was not recorded yields a default QRawFont, which is not valid.
        if (!rawFont.isValid() || !reference->offsets.contains(mapObject))
            continue;
        const std::optional<PlainStream> stream = readPlainStream(pdf, mapObject, reference->offsets.value(mapObject));
        if (!stream)
            continue;

        QMap<uint, QString> entries = readCMap(stream->data);
        QHash<quint32, uint> drawnByGlyph;
        bool changed = false;
        for (auto entry = entries.begin(); entry != entries.end(); ++entry) {
            const QVector<uint> written = entry.value().toUcs4();
            // An entry stays when it maps to several characters or to none, or when its character
            // was really drawn. With U+2FBC in the map and just U+9AD8 recorded, the entry goes on
            // to the glyph lookup.
            if (written.size() != 1 || written.first() == 0 || m_characterSet.contains(written.first()))
                continue;
            // The glyph is found through the entry's character, not its code, since an embedded
            // subset may number its glyphs anew.
            const QVector<quint32> glyphs = rawFont.glyphIndexesForString(entry.value());
            if (glyphs.size() != 1 || glyphs.first() == 0)
                continue;
            const uint drawn = drawnCharacter(rawFont, glyphs.first(), drawnByGlyph);
            if (drawn != 0) {
                entry.value() = QString::fromUcs4(&drawn, 1);
                changed = true;
            }
        }
        if (!changed)
            continue;
        const QByteArray cmap = writeCMap(stream->data, entries);
        if (cmap.isEmpty())
            continue;
        // /Length counts the map alone, without the line end before "endstream". The text stops at
        // "endobj", exactly where the replaced range ends.
        replacements.append({stream->start, stream->end,
                             QByteArray::number(mapObject) + " 0 obj\n<< /Length " + QByteArray::number(cmap.size()) +
                                 " >>\nstream\n" + cmap + "\nendstream\nendobj"});
    }
    if (replacements.isEmpty())
        return pdf;

    // The hash gives objects in no set order, but the copying below runs through the file once
    // from front to back.
    std::sort(replacements.begin(), replacements.end(),
              [](const Replacement& a, const Replacement& b) { return a.start < b.start; });
    QByteArray result;
    result.reserve(pdf.size() + 4096);
    qint64 copied = 0;
    for (const Replacement& replacement : qAsConst(replacements)) {
        if (replacement.start < copied)
            return pdf; // overlapping objects: not a file this writer made
        result += pdf.mid(int(copied), int(replacement.start - copied));
        result += replacement.bytes;
        copied = replacement.end;
    }
    result += pdf.mid(int(copied));

    // Everything after a replaced object moved by what the replacements before it added.
    const auto shift = [&replacements](qint64 position) {
        // An object's own growth does not move its start, hence the strict comparison. If the
        // object at 1000 grows by 30 and the one at 5000 shrinks by 10, offset 5000 becomes 5030
        // and 6000 becomes 6020.
        qint64 delta = 0;
        for (const Replacement& replacement : replacements) {
            if (replacement.start < position)
                delta += replacement.bytes.size() - (replacement.end - replacement.start);
        }
        return delta;
    };
    const qint64 tableShift = shift(reference->tablePosition);
    for (auto object = reference->offsets.cbegin(); object != reference->offsets.cend(); ++object) {
        const qint64 offset = object.value() + shift(object.value());
        const qint64 entryAt = reference->entryPositions.value(object.key()) + tableShift;
        // Ten digits replace ten digits, so the positions of the remaining entries hold.
        result.replace(int(entryAt), 10, QByteArray::number(offset).rightJustified(10, '0'));
    }
    // Done last because this number may change its length, say from 998 to 1003, and no position
    // behind it is needed any more.
    const qint64 valueAt = reference->startxrefValue + tableShift;
    int valueEnd = int(valueAt);
    while (valueEnd < result.size() && std::isdigit(uchar(result.at(valueEnd))))
        ++valueEnd;
    result.replace(int(valueAt), valueEnd - int(valueAt), QByteArray::number(reference->tablePosition + tableShift));
    return result;
}

} // namespace calorix::wordexport::detail

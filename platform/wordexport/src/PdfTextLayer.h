#pragma once

// The text layer of the PDF files QPdfWriter makes: what searching and copying give back.
//
// Qt's PDF engine maps each embedded glyph back to a character by searching the font's character
// map for the lowest code point that draws that glyph. Two things spoil that map:
//  - glyphs that shaping substitutes (the CJK fonts swap digits for their localised forms) are
//    found under no code point, so their characters vanish from the text layer;
//  - fonts that draw several code points with one glyph (a CJK font draws the ideograph 高 and the
//    Kangxi radical ⾼ alike, the space like the tab, µ like μ) get the lowest of them, which is
//    rarely the one written.
// pdfTextFont asks for no shaping where the script needs none, so every glyph is the one the
// character map gives; PdfTextRecorder keeps what was drawn and afterwards names, for each glyph,
// the character that was written with it.

#include <QByteArray>
#include <QFont>
#include <QHash>
#include <QList>
#include <QRawFont>
#include <QSet>
#include <QString>
#include <QVector>

namespace calorix::wordexport::detail {

// The font to paint PDF text with: font, drawn without shaping where its script allows.
QFont pdfTextFont(const QFont& font);

class PdfTextRecorder {
public:
    // Notes a text about to be drawn with font: the fonts it is drawn in and its characters.
    void record(const QFont& font, const QString& text);

    // pdf with the ToUnicode map of every font the recorded texts were drawn in corrected to the
    // recorded characters. A map, font or cross-reference table it cannot read is left as it is.
    QByteArray correctToUnicode(const QByteArray& pdf) const;

private:
    void recordFont(const QRawFont& rawFont);
    // The recorded character that rawFont draws with glyph, else 0.
    uint drawnCharacter(const QRawFont& rawFont, quint32 glyph, QHash<quint32, uint>& cache) const;

    QHash<QString, QSet<uint>> m_seenByFont;   // font key -> characters already laid out with it
    QHash<QByteArray, QRawFont> m_fontsByName; // PostScript name as the PDF names it -> face
    QVector<uint> m_characters;                // every character drawn, first drawn first
    QSet<uint> m_characterSet;
};

// The PostScript name of a face (name 6 of its naming table) with spaces as underscores, as the PDF
// engine names fonts; empty when the face has none.
QByteArray postScriptName(const QRawFont& rawFont);

} // namespace calorix::wordexport::detail

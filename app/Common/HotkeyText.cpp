#include "Common/HotkeyText.h"

#include "Common/CommonTables.h"
#include "Common/Translator.h"

#include <QCoreApplication>
#include <QHash>
#include <QLibraryInfo>
#include <QList>
#include <QRegularExpression>
#include <QStringList>
#include <QTranslator>

#include <algorithm>

namespace {

// Qt's context of its key words, and the words as the portable text spells them.
const char* const kShortcutContext = "QShortcut";
const char* const kModifierWords[] = {"Ctrl", "Shift", "Alt", "Meta", "Num"};
const char* const kFunctionKeyPattern = "F%1";
// Codes of the named keys (Escape .. the media and launch keys): their names are the words to map.
constexpr int kNamedKeyRanges[][2] = {{0x01000000, 0x01000200}, {0x01010000, 0x01010010}, {0x01020000, 0x01020010}};

// A key text split at its joins: "Ctrl++" is Ctrl and the plus key.
QStringList tokensOf(const QString& text)
{
    QStringList tokens = text.split(QLatin1Char('+'));
    if (text.endsWith(QStringLiteral("++"))) {
        tokens.removeLast();
        tokens.last() = QStringLiteral("+");
    }
    return tokens;
}

bool isModifierWord(const QString& token)
{
    for (const char* word : kModifierWords) {
        if (token == QLatin1String(word))
            return true;
    }
    return false;
}

// A token the portable text knows: a modifier, or a key on its own ("Delete", "F7", "Y").
bool isPortableToken(const QString& token)
{
    if (token.isEmpty() || isModifierWord(token))
        return true;
    const QKeySequence key(token, QKeySequence::PortableText);
    return key.count() == 1 && key[0] != Qt::Key_unknown;
}

// The words of one language's Qt translation, translated word -> portable word.
struct LanguageWords {
    QHash<QString, QString> portableOf;
    // The function keys' pattern ("F%1") as an expression with the number captured; empty when
    // the language keeps "F%1".
    QRegularExpression functionKey;
};

LanguageWords wordsOf(const QTranslator& translation)
{
    LanguageWords words;
    const auto add = [&](const QString& portable) {
        const QString translated = translation.translate(kShortcutContext, portable.toLatin1().constData());
        if (!translated.isEmpty() && translated != portable)
            words.portableOf.insert(translated, portable);
    };
    for (const char* word : kModifierWords)
        add(QLatin1String(word));
    for (const auto& range : kNamedKeyRanges) {
        for (int code = range[0]; code < range[1]; ++code) {
            if (code >= Qt::Key_F1 && code <= Qt::Key_F35)
                continue;
            // Codes without a name of their own come out as the code's character.
            const QString name = QKeySequence(code).toString(QKeySequence::PortableText);
            const bool isNamed = !name.isEmpty() && std::all_of(name.cbegin(), name.cend(), [](QChar character) {
                return character.unicode() >= ' ' && character.unicode() < 0x7f;
            });
            if (isNamed)
                add(name);
        }
    }
    const QString pattern = translation.translate(kShortcutContext, kFunctionKeyPattern);
    if (!pattern.isEmpty() && pattern != QLatin1String(kFunctionKeyPattern)) {
        const QStringList around = pattern.split(QStringLiteral("%1"));
        if (around.size() == 2)
            words.functionKey = QRegularExpression(QRegularExpression::anchoredPattern(
                QRegularExpression::escape(around.at(0)) + QStringLiteral("([0-9]{1,2})") +
                QRegularExpression::escape(around.at(1))));
    }
    return words;
}

// Every language of the program whose Qt translation names keys in its own words; read once, on
// the first text that needs them.
const QList<LanguageWords>& everyLanguageWords()
{
    static const QList<LanguageWords> languages = [] {
        QList<LanguageWords> list;
        const QString folder = QLibraryInfo::location(QLibraryInfo::TranslationsPath);
        for (const QString& language : languageTable()) {
            const QString locale = translator::qtLocaleName(language);
            QTranslator translation;
            if (locale.isEmpty() || !translation.load(QStringLiteral("qt_") + locale, folder))
                continue;
            LanguageWords words = wordsOf(translation);
            if (!words.portableOf.isEmpty())
                list.append(std::move(words));
        }
        return list;
    }();
    return languages;
}

// The text with each token in one language's words put in portable words; empty when a token is
// none of that language's words nor a portable one.
QString inPortableWords(const QStringList& tokens, const LanguageWords& words)
{
    QStringList portable;
    for (const QString& token : tokens) {
        if (words.portableOf.contains(token)) {
            portable.append(words.portableOf.value(token));
            continue;
        }
        const QRegularExpressionMatch functionKey =
            words.functionKey.pattern().isEmpty() ? QRegularExpressionMatch() : words.functionKey.match(token);
        if (functionKey.hasMatch())
            portable.append(QStringLiteral("F") + functionKey.captured(1));
        else if (isPortableToken(token))
            portable.append(token);
        else
            return QString();
    }
    return portable.join(QLatin1Char('+'));
}

} // namespace

namespace hotkeytext {

QString portableText(const QKeySequence& key)
{
    return key.toString(QKeySequence::PortableText);
}

bool isPortableKey(const QString& text)
{
    const QKeySequence key(text, QKeySequence::PortableText);
    return !text.isEmpty() && key.count() == 1 && key[0] != Qt::Key_unknown && portableText(key) == text;
}

QString portableFromStored(const QString& stored)
{
    if (stored.isEmpty() || isPortableKey(stored))
        return stored;
    // Qt reads key words in any letter case; the stored form is its own.
    const QKeySequence anyCase(stored, QKeySequence::PortableText);
    if (anyCase.count() == 1 && anyCase[0] != Qt::Key_unknown &&
        portableText(anyCase).compare(stored, Qt::CaseInsensitive) == 0 && isPortableKey(portableText(anyCase)))
        return portableText(anyCase);
    const QStringList tokens = tokensOf(stored);
    if (std::all_of(tokens.cbegin(), tokens.cend(), isPortableToken))
        return stored;
    // The language in use first: Qt reads its words itself.
    const QKeySequence native = QKeySequence::fromString(stored, QKeySequence::NativeText);
    if (native.count() == 1 && native[0] != Qt::Key_unknown && native.toString(QKeySequence::NativeText) == stored)
        return portableText(native);
    for (const LanguageWords& words : everyLanguageWords()) {
        const QString portable = inPortableWords(tokens, words);
        if (isPortableKey(portable))
            return portable;
    }
    return stored;
}

QKeySequence keySequence(const QString& stored)
{
    const QKeySequence key(portableFromStored(stored), QKeySequence::PortableText);
    return key.count() == 1 && key[0] != Qt::Key_unknown ? key : QKeySequence();
}

QString keyIdentity(const QString& stored)
{
    const QKeySequence key = keySequence(stored);
    return key.isEmpty() ? stored : portableText(key);
}

bool isSameKey(const QString& first, const QString& second)
{
    return !first.isEmpty() && !second.isEmpty() && keyIdentity(first) == keyIdentity(second);
}

QString shownText(const QString& stored)
{
    const QKeySequence key = keySequence(stored);
    if (!key.isEmpty())
        return key.toString(QKeySequence::NativeText);
    QStringList tokens = tokensOf(stored);
    for (QString& token : tokens) {
        if (isModifierWord(token))
            token = QCoreApplication::translate(kShortcutContext, token.toLatin1().constData());
    }
    return tokens.join(QLatin1Char('+'));
}

QString nameWithKey(const QString& name, const QString& stored)
{
    const QString key = shownText(stored);
    return key.isEmpty() ? name : name + QLatin1Char('(') + key + QLatin1Char(')');
}

} // namespace hotkeytext

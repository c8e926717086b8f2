#pragma once

#include <QKeySequence>
#include <QString>

// The texts of hotkeys. A key is stored, compared and announced in Qt's portable text
// ("Ctrl+Shift+Y"), which is the same in every language, and shown in the words of the language in
// use ("Strg+Umschalt+Y" in German). Earlier versions stored keys captured in German, French,
// Spanish and a few others in those words; such a text is read back as the key it names.
// Any thread; the translations of older texts are read on first need.
namespace hotkeytext {

// The portable text of a key: what is stored.
QString portableText(const QKeySequence& key);

// A stored text as its portable text: a portable text as it is; one in other letter case
// ("ctrl+shift+q", which Qt reads as the same key) in its portable case; a text in the words of one
// of the program's languages (tried first in the language in use) as the key it names; any other
// text, such as a fixed row's modifier alone ("Ctrl+") or an older spelling Qt still reads
// ("Delete"), as it is. The empty text stays empty.
QString portableFromStored(const QString& stored);

// The key a stored text names; an empty sequence when it names none.
QKeySequence keySequence(const QString& stored);

// The text a user reads for a stored key, in the words of the language in use; a text that names no
// key is shown with its modifiers in those words ("Ctrl+" as "Strg+" in German).
QString shownText(const QString& stored);

// A control's name followed by its key as shown ("Picture(F2)"), or the name alone without a key.
QString nameWithKey(const QString& name, const QString& stored);

// What two stored texts are compared by: the portable text of the key a text names, or the text
// itself when it names none ("Ctrl+"). "ctrl+shift+q", "Ctrl+Shift+Q" and "Strg+Umschalt+Q" are one.
QString keyIdentity(const QString& stored);

// Whether two stored texts are the same key. The empty text (no key) is never the same as another.
bool isSameKey(const QString& first, const QString& second);

// Whether text is exactly one key's portable text, as capture produces it ("ctrl+s" and
// "Ctrl+S, Ctrl+T" are not).
bool isPortableKey(const QString& text);

} // namespace hotkeytext

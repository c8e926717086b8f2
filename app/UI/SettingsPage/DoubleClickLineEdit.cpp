#include "UI/SettingsPage/DoubleClickLineEdit.h"

#include "Common/HotkeyText.h"
#include "Common/TranslateKey.h"
#include "Database/HotkeyTables.h"
#include "Utils/Keyboard/KeyboardLayoutGuard.h"
#include "Utils/Keyboard/UsLayoutKey.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <QRegularExpressionValidator>

namespace {

// Shift counts only where it does not merely pick a symbol: "Shift+1" types "!", which stands alone.
Qt::KeyboardModifiers effectiveModifiers(Qt::KeyboardModifiers held, const QString& typedText)
{
    Qt::KeyboardModifiers modifiers = held & (Qt::ControlModifier | Qt::MetaModifier | Qt::AltModifier);
    if (held.testFlag(Qt::ShiftModifier)) {
        const QChar first = typedText.isEmpty() ? QChar() : typedText.at(0);
        if (typedText.isEmpty() || !first.isPrint() || first.isLetterOrNumber() || first.isSpace())
            modifiers |= Qt::ShiftModifier;
    }
    return modifiers;
}

bool endsInPlusDigit(const QString& text)
{
    return text.size() > 2 && text.at(text.size() - 2) == QLatin1Char('+') && text.back().isDigit() &&
           text.back().unicode() <= '9';
}

// The character a press typed, for naming it; empty when it typed none that shows.
QString typedCharacter(const QString& typedText)
{
    if (typedText.isEmpty() || !typedText.at(0).isPrint() || typedText.at(0).isSpace())
        return QString();
    return typedText.left(typedText.at(0).isHighSurrogate() ? 2 : 1);
}

// What an AltGr press is called, with the other modifiers held in the words of the language in
// use: by the character it typed ("Strg+AltGr+€"), which is what the user sees on the key; by the
// key's name where it typed none ("AltGr+F5").
QString altGrChordName(Qt::KeyboardModifiers modifiers, int key, const QString& typed)
{
    const QString modifierWords =
        QKeySequence(static_cast<int>(modifiers) | Qt::Key_A).toString(QKeySequence::NativeText).chopped(1);
    QString name = modifierWords + QStringLiteral("AltGr");
    const QString keyText = hotkeytext::portableText(QKeySequence(key));
    if (!typed.isEmpty())
        name += QLatin1Char('+') + typed;
    else if (key != 0 && hotkeytext::isPortableKey(keyText))
        name += QLatin1Char('+') + QKeySequence(key).toString(QKeySequence::NativeText);
    return name;
}

// The key of a portable text without its modifiers.
int keyCodeOf(const QString& portable)
{
    const QKeySequence key(portable, QKeySequence::PortableText);
    return key.count() == 1 ? key[0] & ~static_cast<int>(Qt::KeyboardModifierMask) : 0;
}

} // namespace

DoubleClickLineEdit::DoubleClickLineEdit(QWidget* parent) : QLineEdit(parent)
{
    setReadOnly(true);
    // Keys never reach the editing, so this only guards text that arrives some other way.
    setValidator(new QRegularExpressionValidator(hotkeyTextPattern(), this));
    setContextMenuPolicy(Qt::NoContextMenu);
}

void DoubleClickLineEdit::setHotKey(const QString& keyText, const QString& hotKeyName)
{
    showKey(keyText);
    m_lastHotKey = keyText;
    m_hotKeyName = hotKeyName;
    m_refusalReason.clear();
}

void DoubleClickLineEdit::showKey(const QString& keyText)
{
    m_hotKey = keyText;
    setText(hotkeytext::shownText(keyText));
}

QString DoubleClickLineEdit::getHotKeyName() const
{
    return m_hotKeyName;
}

QString DoubleClickLineEdit::keyText(int key, Qt::KeyboardModifiers modifiers, const QString& typedText)
{
    const Qt::KeyboardModifiers counted = effectiveModifiers(modifiers, typedText);
    if (counted == Qt::NoModifier && (key == Qt::Key_Backspace || key == Qt::Key_Delete))
        return QString();
    return hotkeytext::portableText(QKeySequence(static_cast<int>(counted) | key));
}

bool DoubleClickLineEdit::isRefusedKeyText(const QString& text)
{
    if (text.isEmpty())
        return false;
    const QChar first = text.at(0);
    return (first >= QLatin1Char('0') && first <= QLatin1Char('9')) || endsInPlusDigit(text) ||
           containsRefusedHotkeyChar(text) || containsRefusedHotkeyKeyName(text);
}

bool DoubleClickLineEdit::isCapturableKeyText(const QString& text)
{
    if (!hotkeytext::isPortableKey(text))
        return false;
    // Capture takes the US key for characters beyond ASCII, so only ASCII and named keys come out.
    const int key = keyCodeOf(text);
    return (key > 0x20 && key < 0x7f) || key == Qt::Key_Space || key >= Qt::Key_Escape;
}

DoubleClickLineEdit::Press DoubleClickLineEdit::judgePress(int key, Qt::KeyboardModifiers modifiers,
                                                           const QString& typedText, quint32 nativeScanCode)
{
    Press press;
    const QString typed = typedCharacter(typedText);
    const Qt::KeyboardModifiers held =
        modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    // AltGr picks a character of the layout (€, @, µ); the same key without it is another key, and
    // the character may be on no other keyboard.
    if (modifiers.testFlag(Qt::GroupSwitchModifier)) {
        press.refusal = Refusal::AltGrChord;
        press.pressed = altGrChordName(held, key, typed);
        return press;
    }
    const int usKey = usLayoutKey(key, nativeScanCode);
    const QString text = keyText(usKey, modifiers, typedText);
    const bool isUnnamed = key == 0 || key == Qt::Key_unknown;
    if (isUnnamed || (!text.isEmpty() && !isCapturableKeyText(text))) {
        press.refusal = Refusal::Unnamed;
        press.pressed = typed;
        return press;
    }
    if (isRefusedKeyText(text)) {
        press.refusal = Refusal::NotAllowed;
        press.pressed = hotkeytext::shownText(text);
        if (usKey != key && !typed.isEmpty())
            press.pressed += QStringLiteral(" (") + typed + QLatin1Char(')');
        return press;
    }
    press.keyText = text;
    return press;
}

QString DoubleClickLineEdit::refusalText(const Press& press)
{
    switch (press.refusal) {
    case Refusal::None:
        break;
    case Refusal::NotAllowed:
        return translateKey("SETTING_PAGE_HOTKEY_KEY_NOT_ALLOWED").arg(press.pressed);
    case Refusal::AltGrChord:
        return translateKey("SETTING_PAGE_HOTKEY_KEY_ALTGR").arg(press.pressed);
    case Refusal::Unnamed:
        return translateKey("SETTING_PAGE_HOTKEY_KEY_UNNAMED");
    }
    return QString();
}

bool DoubleClickLineEdit::event(QEvent* event)
{
    // While capturing, every key is the cell's: no shortcut of the program or the dialog may take it.
    if (m_isCapturing && event->type() == QEvent::ShortcutOverride) {
        event->accept();
        return true;
    }
    return QLineEdit::event(event);
}

void DoubleClickLineEdit::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        setText(hotkeytext::shownText(m_hotKey));
    QLineEdit::changeEvent(event);
}

void DoubleClickLineEdit::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        setReadOnly(false);
        m_isCapturing = true;
        m_refusalReason.clear();
        emit sigDoubleClicked(m_hotKeyName);
    }
    QLineEdit::mouseDoubleClickEvent(event);
}

void DoubleClickLineEdit::keyPressEvent(QKeyEvent* event)
{
    event->accept();
    if (!m_isCapturing)
        return;
    const KeyboardLayoutGuard usEnglish;
    // A modifier alone waits for the rest of the combination, AltGr and Super as much as Shift.
    if (isModifierOnlyKey(event->key(), event->nativeVirtualKey()))
        return;
    const Press press = judgePress(event->key(), event->modifiers(), event->text(), event->nativeScanCode());
    m_refusalReason = refusalText(press);
    // A refused press brings the last taken key back: no other key is ever taken in its place.
    const QString text = press.refusal == Refusal::None ? press.keyText : m_lastHotKey;
    showKey(text);
    emit sigEditFinished(text);
    m_lastHotKey = text;
}

void DoubleClickLineEdit::focusOutEvent(QFocusEvent*)
{
    // The line edit's own focus-out handling is left out on purpose: the cell only ends capturing.
    setReadOnly(true);
    m_isCapturing = false;
    emit sigLostFoucus();
}

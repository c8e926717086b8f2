#include "UI/SettingsPage/DoubleClickLineEdit.h"

#include "Common/HotkeyText.h"
#include "Database/HotkeyTables.h"
#include "Utils/Keyboard/KeyboardLayoutGuard.h"
#include "Utils/Keyboard/UsLayoutKey.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <QRegularExpressionValidator>

namespace {

bool isBareModifier(int key)
{
    return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Meta || key == Qt::Key_Alt;
}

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
    const int key = event->key();
    if (isBareModifier(key))
        return;
    QString text = keyText(usLayoutKey(key, event->nativeScanCode()), event->modifiers(), event->text());
    // A key the toolkit cannot name would read as no key and clear the cell: refused like the others.
    const bool isUnnamed = key == 0 || key == Qt::Key_unknown;
    if (isUnnamed || isRefusedKeyText(text))
        text = m_lastHotKey;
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

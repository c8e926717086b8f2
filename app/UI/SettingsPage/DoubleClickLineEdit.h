#pragma once

#include <QLineEdit>
#include <QString>

class QKeyEvent;

// The key cell of one hotkey: a read-only line edit that, after a left double click, captures the
// key combinations pressed until it loses focus. A modifier pressed alone (Shift, Ctrl, AltGr,
// Super...) does nothing. Each complete press replaces the key with the combination's portable key
// text ("Ctrl+Shift+S", "F5", "A"; empty for Backspace or Delete alone) and emits it; a combination
// no shortcut may use (a leading digit, a modifier with a digit, refused characters or key names, a
// key pressed with AltGr, a key without a portable name) brings the last taken key back, emits that
// and leaves the reason in refusalReason. The cell shows its key in
// the words of the language in use ("Strg+Umschalt+S" in German) and follows a language change.
// Every key press is consumed, capturing or not, so Esc or Enter in a cell never reach the dialog.
// GUI thread only.
class DoubleClickLineEdit : public QLineEdit {
    Q_OBJECT

public:
    // Why a press was not taken.
    enum class Refusal {
        None,
        // Digits, refused characters or key names.
        NotAllowed,
        // Pressed with AltGr: the character it types belongs to the keyboard layout.
        AltGrChord,
        // No portable name, or a character that capture never takes (outside ASCII, no US key at its
        // place).
        Unnamed,
    };
    // What one complete press gives.
    struct Press {
        // The portable key text taken; empty for no key (Backspace or Delete alone) and when refused.
        QString keyText;
        Refusal refusal = Refusal::None;
        // What was pressed, in the words of the language in use ("Strg+1", "Strg+AltGr+€").
        QString pressed;
    };

    explicit DoubleClickLineEdit(QWidget* parent = nullptr);

    // Takes keyText (portable) as the cell's key and last accepted key and shows it; hotKeyName is
    // the shortcut setting the cell edits. Leaves capturing as it is and emits nothing.
    void setHotKey(const QString& keyText, const QString& hotKeyName);
    // The cell's key, in portable text; empty for no key.
    QString hotKey() const { return m_hotKey; }
    QString getHotKeyName() const;
    bool isCapturing() const { return m_isCapturing; }

    // The key text a press of key with modifiers (and the typed text) gives, before the refusal
    // rules: the key sequence of the key and the modifiers that count, in portable text (the same in
    // every language); empty for Backspace or Delete alone.
    static QString keyText(int key, Qt::KeyboardModifiers modifiers, const QString& typedText);
    // A portable key text no shortcut may take. The empty text is never refused.
    static bool isRefusedKeyText(const QString& text);
    // Whether text is one key's portable text that a press can give: a key of ASCII or a named key
    // ("Ctrl+Shift+Ä" is not; refusal rules aside).
    static bool isCapturableKeyText(const QString& text);
    // A press of key with modifiers, the typed text and the X key code, judged. Modifiers alone are
    // the caller's (isModifierOnlyKey).
    static Press judgePress(int key, Qt::KeyboardModifiers modifiers, const QString& typedText, quint32 nativeScanCode);
    // The reason a user reads for a refused press, in the language in use; empty when taken.
    static QString refusalText(const Press& press);
    // Why the last press was refused; empty when it was taken (or no key was pressed yet).
    QString refusalReason() const { return m_refusalReason; }

signals:
    // A left double click started capturing. Direct connections only (the name is a reference).
    void sigDoubleClicked(QString& hotKeyName);
    // A complete key press was turned into the cell's key (the previous one when refused), in
    // portable text.
    void sigEditFinished(QString text);
    // Declared for the cell's users; nothing emits it.
    void sigErrorInput(QLineEdit* obj);
    // The cell lost focus, which ends capturing.
    void sigLostFoucus();

protected:
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    bool m_isCapturing = false;
    void showKey(const QString& keyText);

    QString m_hotKeyName;
    QString m_hotKey;
    QString m_lastHotKey;
    QString m_refusalReason;
};

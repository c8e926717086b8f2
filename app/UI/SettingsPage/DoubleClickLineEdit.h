#pragma once

#include <QLineEdit>
#include <QString>

class QKeyEvent;

// The key cell of one hotkey: a read-only line edit that, after a left double click, captures the
// key combinations pressed until it loses focus. Each complete press replaces the key with the
// combination's portable key text ("Ctrl+Shift+S", "F5", "A"; empty for Backspace or Delete alone)
// and emits it; a combination no shortcut may use (a leading digit, a modifier with a digit, refused
// characters or key names) brings the last taken key back and emits that. The cell shows its key in
// the words of the language in use ("Strg+Umschalt+S" in German) and follows a language change.
// Every key press is consumed, capturing or not, so Esc or Enter in a cell never reach the dialog.
// GUI thread only.
class DoubleClickLineEdit : public QLineEdit {
    Q_OBJECT

public:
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
};

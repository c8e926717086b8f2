#pragma once

#include <QList>
#include <QMap>
#include <QString>

struct ShortcutsSettingData;

// The hotkey page's working record: shortcut setting name -> the key accepted for that function on
// the page (empty: no key), one entry for every stored shortcut, the fixed ones included. It is
// rebuilt from the stored rows at every load and never stored; the page's cells follow it, except
// a cell showing a captured key in conflict, whose entry keeps the previous key until the cell
// gives the key up. These are the rules the dialog's hotkey slots apply; no widget involved.
// Keys are held in portable text (the stored form, the same in every language) and compared as
// keys: "ctrl+shift+q" is held by whoever holds "Ctrl+Shift+Q". GUI thread only.
class HotkeyEditRules {
public:
    // Rebuilds the record from the stored rows (their values as portable texts, null as empty).
    void load(const QList<ShortcutsSettingData>& rows);
    const QMap<QString, QString>& hotkeyTexts() const { return m_hotkeyTexts; }
    // The function's entry; empty when it has none.
    QString key(const QString& hotKeyName) const;
    void setKey(const QString& hotKeyName, const QString& text);

    // Another function than hotKeyName holds text. The empty text is never held.
    bool isHeldByOther(const QString& text, const QString& hotKeyName) const;
    // The function other than hotKeyName that holds text; empty when none does.
    QString holderOf(const QString& text, const QString& hotKeyName) const;
    // text may not go to hotKeyName: another function holds it, or it is reserved.
    bool isInConflict(const QString& text, const QString& hotKeyName) const;

    // A key captured for hotKeyName: taken into the record unless in conflict. Returns whether it
    // was taken (the empty text always is).
    bool judgeCapturedKey(const QString& hotKeyName, const QString& text);
    // Restoring one function to its built-in key: taken unless another function holds it (the
    // reserved keys are not looked at). Returns the key the function has afterwards.
    QString restoreKey(const QString& hotKeyName, const QString& builtInKey);

private:
    QMap<QString, QString> m_hotkeyTexts;
};

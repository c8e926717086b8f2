/*
 * Keeps the page's keys in one map by setting name and finds a key's holder by scanning it. load
 * has to come first, since with an empty map no key counts as held. judgeCapturedKey and
 * restoreKey test for a conflict and then write through setKey, which checks nothing itself.
 */
#include "UI/SettingsPage/HotkeyEditRules.h"

#include "Common/HotkeyText.h"
#include "Database/HotkeyTables.h"
#include "Database/TableShortcutsSetting.h"

void HotkeyEditRules::load(const QList<ShortcutsSettingData>& rows)
{
    m_hotkeyTexts.clear();
    for (const ShortcutsSettingData& row : rows)
        m_hotkeyTexts.insert(row.setting_name, hotkeytext::portableFromStored(row.setting_value.toString()));
}

QString HotkeyEditRules::key(const QString& hotKeyName) const
{
    return m_hotkeyTexts.value(hotKeyName);
}

void HotkeyEditRules::setKey(const QString& hotKeyName, const QString& text)
{
    m_hotkeyTexts.insert(hotKeyName, text);
}

bool HotkeyEditRules::isHeldByOther(const QString& text, const QString& hotKeyName) const
{
    return !holderOf(text, hotKeyName).isEmpty();
}

QString HotkeyEditRules::holderOf(const QString& text, const QString& hotKeyName) const
{
    if (text.isEmpty())
        return QString();
    for (auto entry = m_hotkeyTexts.constBegin(); entry != m_hotkeyTexts.constEnd(); ++entry) {
        // The function's own entry is skipped, so pressing the key it already has is no conflict.
        // Among several holders the first in name order is returned.
        if (entry.key() != hotKeyName && hotkeytext::isSameKey(entry.value(), text))
            return entry.key();
    }
    return QString();
}

bool HotkeyEditRules::isInConflict(const QString& text, const QString& hotKeyName) const
{
    return isHeldByOther(text, hotKeyName) || isReservedHotkey(hotkeytext::keyIdentity(text));
}

bool HotkeyEditRules::judgeCapturedKey(const QString& hotKeyName, const QString& text)
{
    // The entry stays untouched on refusal: with A on Ctrl+S and B on F5, Ctrl+S captured for B
    // leaves B at F5.
    if (!text.isEmpty() && isInConflict(text, hotKeyName))
        return false;
    setKey(hotKeyName, text);
    return true;
}

QString HotkeyEditRules::restoreKey(const QString& hotKeyName, const QString& builtInKey)
{
    if (isHeldByOther(builtInKey, hotKeyName))
        return key(hotKeyName);
    setKey(hotKeyName, builtInKey);
    return builtInKey;
}

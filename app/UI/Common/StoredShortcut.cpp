/*
 * Keeps one QShortcut in step with a stored key by two routes. The hub's switch makes apply() read
 * the setting again or drop the key, while an announcement brings the new key's text with it, so
 * onAnnounced reads no setting.
 */
#include "UI/Common/StoredShortcut.h"

#include "Common/GlobalAttribute.h"
#include "Common/HotkeyText.h"
#include "Database/TableShortcutsSetting.h"

#include <QKeySequence>
#include <QShortcut>
#include <QWidget>

// Only the pointer settingName is kept, not a copy: its text must outlive this object, as a string
// literal does.
StoredShortcut::StoredShortcut(const char* settingName, QWidget* parent)
    : QObject(parent), m_settingName(settingName), m_shortcut(new QShortcut(parent))
{
    m_shortcut->setContext(Qt::WindowShortcut);
    connect(m_shortcut, &QShortcut::activated, this, &StoredShortcut::activated);
    GlobalAttribute* hub = GlobalAttribute::instance();
    connect(hub, &GlobalAttribute::sglUpdateShortcutEnable, this, &StoredShortcut::apply);
    connect(hub, &GlobalAttribute::sglUpdateShortcut, this, &StoredShortcut::onAnnounced);
    // The hub's signals tell of later changes only, so the first key is read here.
    apply(true);
}

QString StoredShortcut::keyText() const
{
    return hotkeytext::portableText(m_shortcut->key());
}

void StoredShortcut::apply(bool enabled)
{
    const QString key =
        enabled ? TableShortcutsSetting::getSettingValue(QLatin1String(m_settingName)).toString() : QString();
    // A modifier alone ("Ctrl+") is no key.
    m_shortcut->setKey(hotkeytext::keySequence(key));
}

void StoredShortcut::onAnnounced(const QString& settingName, const QString& keyText)
{
    if (settingName != QLatin1String(m_settingName))
        return;
    m_shortcut->setKey(hotkeytext::keySequence(keyText));
    emit keyAnnounced(keyText);
}

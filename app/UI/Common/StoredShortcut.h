#pragma once

#include <QObject>

class QShortcut;
class QWidget;

// A key of the ShortcutsSetting table bound to an action of a widget's window: active while the
// widget is shown in the active window, taking the stored key again at every settings save (the
// hub's shortcut switch), off while the settings dialog captures keys. A new key announced for its
// row (the hub's keyed notice) is taken at once, whether hotkeys are on or off. GUI thread only.
class StoredShortcut : public QObject {
    Q_OBJECT

public:
    StoredShortcut(const char* settingName, QWidget* parent);

    // The key it answers to now (empty when off or when the row has none).
    QString keyText() const;

signals:
    void activated();
    // A new key was announced for the row.
    void keyAnnounced(const QString& keyText);

private:
    void apply(bool enabled);
    void onAnnounced(const QString& settingName, const QString& keyText);

    const char* m_settingName;
    QShortcut* m_shortcut;
};

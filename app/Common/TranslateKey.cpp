#include "Common/TranslateKey.h"

#include <QObject>

QString translateKey(const char* key)
{
    if (!key)
        return QString();
    // The key doubles as disambiguation; the translation files carry none, so the lookup falls
    // back to the entry without one.
    return QObject::tr(key, key);
}

QString translateKey(const QString& key)
{
    return translateKey(key.toUtf8().constData());
}

#pragma once

#include <QString>

// The text of a translation key (such as "SYSTEM_MESSAGE_DATABASE_OPEN_FAIL") in the installed
// language: looked up in the context "QObject" with the key as source text. A key without
// translation comes back as itself (read as UTF-8), a null key as an empty text. Any thread.
QString translateKey(const char* key);
QString translateKey(const QString& key);

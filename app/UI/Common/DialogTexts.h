#pragma once

#include "Common/TranslateKey.h"

#include <QString>

// How the common dialogs put their stored keys on screen.
namespace dialogtexts {

// Shows the translation of key on a label or button; an empty key leaves what it shows.
template <typename TextWidget> void showTranslation(TextWidget* widget, const QString& key)
{
    if (!key.isEmpty())
        widget->setText(translateKey(key));
}

// The translation of key, or of fallbackKey while key is empty.
inline QString translationOr(const QString& key, const char* fallbackKey)
{
    return key.isEmpty() ? translateKey(fallbackKey) : translateKey(key);
}

} // namespace dialogtexts

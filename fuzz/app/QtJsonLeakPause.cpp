// Qt 5.15's JSON parser leaks the earlier value of a repeated key that holds an array or object
// ({"a": [1], "a": [2]}), a few hundred bytes per parse of such a text. In the program's fuzz targets
// this definition takes the place of Qt's for our code and calls Qt's own with leak checking paused:
// exactly the allocations made inside Qt's parser go unchecked, and everything our readers build from
// the result stays checked.

#include "FuzzSupport.h"

#include <QJsonDocument>

#include <dlfcn.h>

#include <cstdlib>

QJsonDocument QJsonDocument::fromJson(const QByteArray& json, QJsonParseError* error)
{
    using Parse = QJsonDocument (*)(const QByteArray&, QJsonParseError*);
    static const Parse qtParse =
        reinterpret_cast<Parse>(dlsym(RTLD_NEXT, "_ZN13QJsonDocument8fromJsonERK10QByteArrayP15QJsonParseError"));
    if (qtParse == nullptr)
        std::abort();
    const calorix::fuzzsupport::LeakCheckPause pause;
    return qtParse(json, error);
}

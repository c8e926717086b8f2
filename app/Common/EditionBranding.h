#pragma once

#include <QString>

// Per-edition branding (generated from the branding table of tools/generate_translations.py).

// The name of the edition's folder in the user's data location.
QString editionFolderName(int edition);
// The translation key of the edition's title; nullptr for an edition that shows none.
const char* editionTitleKey(int edition);

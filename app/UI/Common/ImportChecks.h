#pragma once

#include <QString>

class QWidget;

// What the imports and the file manager share: the check of names from outside and the tip that
// nothing is ticked.

// Whether a name a server listed can stand as a file name in a local folder: not empty, "." or
// "..", and without "/", "\\", NUL or other control characters.
bool isSafeImportFileName(const QString& name);

// The tip that nothing is ticked, modal over parent.
void showNothingTickedTip(QWidget* parent);

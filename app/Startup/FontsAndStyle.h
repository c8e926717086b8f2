#pragma once

#include "Common/Translator.h"

#include <QString>

// The program's look, set up once at start-up on the GUI thread after the application object exists.

// Registers the UI's font files "font/SourceHanSansCN-{Regular,Bold,Light}.ttf" of programFolder,
// each only when present; a missing one is not reported. While the UI's family "Source Han Sans
// CN" is not installed, it resolves to the installed Noto Sans CJK face of the language in use
// (cjkFaceSuffix), and the reports' default family (the Song typeface's name) to the Noto Serif CJK
// face of that language. The application font takes the UI family in the languages written in CJK
// characters (writesInCjkCharacters) and is the platform's in the others. From then on the faces
// and the application font follow every change of language. Returns how many files were
// registered.
int loadFonts(const QString& programFolder);

// (writesInCjkCharacters and cjkFaceSuffix, which these follow, are in Common/Translator.h.)

// loadFonts in two halves, so that reading the system's font list (a few milliseconds) overlaps the
// start-up steps that use no font: the start registers the files and reads the list on a worker
// thread (the font database is thread-safe); the finish waits for it, puts the stand-ins in place
// and returns how many files were registered. Nothing on the GUI thread may lay out or paint text
// between the two. A finish without a start, or a second finish, does nothing and returns 0.
void startLoadingFonts(const QString& programFolder);
int finishLoadingFonts();

// Sets the compiled-in ":/qss/stylesheet.qss" as the application's style sheet. The edition with a
// style sheet of its own (8) reads that one, and the common sheet, with a log line, while its own
// is not among the resources. Nothing is reported when the sheet cannot be read.
void loadStyleSheet();

#pragma once

#include <QString>

// Where the help page finds the files that ship beside the program: the user manual and the notes
// of each language. They are looked up in the program folder's "readme" folder first (the build
// tree), then in the installed share folder's. GUI thread only.
namespace readmefiles {

// The manual's file name, the same in both places.
extern const char* const kManualFileName;

// The program folder: the running program's own folder unless a test set another.
QString programFolder();
// The folders searched, in order.
QString programReadmeFolder();
QString sharedReadmeFolder();
// The first existing file of that name in those folders; empty when neither has it.
QString findReadmeFile(const QString& fileName);

// Test seam: another program folder (empty restores the real one).
void setProgramFolderForTesting(const QString& folder);

} // namespace readmefiles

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

// Copies source over target as one step: the new content is written beside target and replaces it
// only when complete, so a failure leaves an existing target byte for byte. False on any failure.
bool copyFileReplacing(const QString& source, const QString& target);

// Test seams: another program folder (empty restores the real one), and a copy that fails while
// writing.
void setProgramFolderForTesting(const QString& folder);
void setCopyWriteFailureForTesting(bool isFailing);

} // namespace readmefiles

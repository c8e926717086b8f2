#pragma once

#include <QString>
#include <QStringList>

// What the file manager's operations do with the pictures of a selection, apart from the list.
// GUI thread only (they use the pictures ImageManagement holds).
namespace pictureselection {

// The image ids of the pictures at paths, in order: a picture open on a page gives its id and stays
// open; another gives its id when its parameters read, and is closed again; the rest are left out.
QStringList collectImageIds(const QStringList& paths);

// Removes the picture file at path and, for an infrared name, its visible partner in the same
// folder; each removed file's picture leaves ImageManagement. A file that is not there counts as
// removed. Returns the paths that could not be removed (empty when all went).
QStringList deletePictureFiles(const QString& path);

} // namespace pictureselection

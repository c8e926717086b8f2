#pragma once

#include <QList>
#include <QString>

// One FolderPath row: a folder the user added to the file manager's tree ("/" separators).
struct FolderPathData {
    int folder_id = 0;
    QString folder_path;
};

// Table FolderPath: the file manager's folders. A path may stand in several rows. Inserts and
// deletes change only the file; the list in memory changes when initTable or loadData runs.
// GUI thread.
class tablefolderpath {
public:
    // Creates the table when missing, then loads it (also serves to reload the list).
    static bool initTable();
    static bool exist();
    static bool createTable();
    // Replaces the list in memory with the file's rows (ascending id); on failure it stays.
    static bool loadData();

    // Adds a row, also for a path that is stored already.
    static bool addFolderPath(const QString& path);
    // Removes every row whose path equals path exactly.
    static bool deleteFolderPath(const QString& path);
    // A copy of the list in memory.
    static QList<FolderPathData> getFolderPathList();
};

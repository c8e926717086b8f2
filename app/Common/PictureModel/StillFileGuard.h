#pragma once

#include <QString>
#include <QtGlobal>

struct FileParamInfo;
class PictureSnapshot;

// The measurement file library (OvFileAnalysis) keeps one open still file per process. Pictures of
// the radiometric JPEG kind share that slot through this guard: every sequence of library calls
// made for one picture (read, static read, setter, conversion, transform, save, close) runs inside
// one StillFileScope. A scope holds a process-wide lock for its whole life, so sequences of
// different pictures or threads never interleave, and it knows which picture's file the library
// holds (the holder).
//
// A picture that was read keeps what it last handed to the library (its FileParamInfo and raw
// frame). When another picture or a static read has taken the slot in between, useFile reopens the
// picture's file and installs that state again, so every picture keeps measuring its own data and
// a second picture never has to wait for the first to close.
//
// Any thread may open a scope; the library is called only while one is open. Scopes do not nest.
class StillFileScope {
public:
    // Takes the process-wide lock on behalf of the picture with id owner.
    explicit StillFileScope(const QString& owner);
    // Releases the lock; the library file stays as the scope left it.
    ~StillFileScope();
    StillFileScope(const StillFileScope&) = delete;
    StillFileScope& operator=(const StillFileScope&) = delete;

    // Whether the library holds owner's file.
    bool holdsFile() const;

    // Makes the library hold owner's file at path, measuring with owner's state: nothing to do when
    // owner holds it already; otherwise whatever is open is closed, path is opened (it must be a
    // radiometric JPEG), held is installed (setFileParamInfo), then count values of y16
    // (setFileY16Info), the measurement starts and owner becomes the holder. False, leaving no file
    // open and no holder, when a step fails.
    bool useFile(const QString& path, const FileParamInfo& held, const qint16* y16, int count);
    // The same from the picture's snapshot of the file at path when it has one (snapshot not null).
    bool useFile(const QString& path, const PictureSnapshot* snapshot, const FileParamInfo& held, const qint16* y16,
                 int count);

    // For a read: closes whatever is open (its holder reopens it when next used) and opens path.
    // Returns openFile's result; only 2 (a radiometric JPEG) leaves the file open, a plain JPEG (1)
    // is closed again at once. No holder is recorded.
    int openFile(const QString& path);
    // The same with the bytes of snapshot when it is not null (the file at path as the room read
    // it; path gives only the name), else the file at path.
    int openFile(const QString& path, const PictureSnapshot* snapshot);
    // After a full read of the file openFile opened: owner holds it from now on.
    void takeHold();
    // Closes the library file, whoever holds it; no holder afterwards. Static reads, saves to
    // another file, fusion saves and failed reads end so.
    void closeFile();
    // For closing or destroying a picture: when owner holds the file, stops the measurement (when
    // asked) and closes the file; otherwise the library is left alone.
    void releaseHold(bool stopMeasureFirst);

private:
    const QString m_owner;
};

#pragma once

#include <QString>

class ImageAnalysePrompts;
class ImageAnalyseSession;
class ImageAnalyseWorkers;
class ImageAnalyseDisplay;
class PictureSurface;

// What one write in place did. The write runs in the room of users' files (PictureFileWrite.h);
// every outcome but Saved leaves the file as it was and the picture modified, for now.
enum class SaveOutcome {
    Saved,       // written; the modified flag is clear, and what was written is what the picture reads
    Unchanged,   // nothing to write
    NotOpen,     // no open picture
    FileGone,    // the picture's file is no longer there; nothing written
    WriteFailed, // the writer failed
    Stalled,     // the file's disk did not answer within the stall limit
    Unsettled,   // the disk stopped answering during the rename (the user was told): once it returns,
                 // a file written is taken as Saved would have taken it
    GivenUp,     // the user cancelled while the disk was asked
};

// What a save on the user's behalf (leaving a tile, closing, opening over changes) came to.
enum class BehalfSave {
    Saved,     // written in place
    Unchanged, // nothing needed writing
    Discarded, // a write failed and the user chose not to save; the changes are to be dropped
    FileGone,  // the file had gone (warned); the changes cannot be kept
    NotOpen,   // no open picture
    Refused,   // a write failed and the user cancelled, or cancelled the write, or its rename is unsettled:
               // keep the picture open and modified
};

// Saving and closing the picture of an image analysis widget. Before every write the infrared
// canvas with its objects becomes the file's viewable picture. The file is made in memory and
// written once to the user's disk in the room of users' files, while the window answers with a
// busy box that offers Cancel. A write in place is followed by a thumbnail refresh for the file
// manager. A failed write never loses anything: it is warned ("IMAGE_ANALYSE_SAVE_FAIL", or
// "PUBLIC_FILE_WRITE_STALLED" when the disk did not answer; a cancelled one is not), the picture stays
// modified, and when the save was made on the user's behalf the save question follows after a
// warning (save retries, don't save discards, cancel keeps the picture); a cancelled write keeps it.
// A write whose rename the disk held past the stall limit is neither: the user is told so, the
// picture stays open and modified, and once the rename returns the modified flag follows the disk
// (clear when the file was written and the picture not changed since).
class ImageAnalyseSaving {
public:
    ImageAnalyseSaving(PictureSurface& surface, ImageAnalyseDisplay& display, ImageAnalyseSession& session,
                       ImageAnalysePrompts& prompts, ImageAnalyseWorkers& workers);

    // One write in place, when modified (or always with force); no message.
    SaveOutcome saveInPlace(bool force);
    // The save slot: true for Saved and Unchanged; a gone file and a failed write are warned.
    bool savePicture();
    // Save under a new name chosen in a save dialog; the picture stays shown and from then on is the
    // new file (its path, the header and the panel's file facts).
    void saveAs();
    bool saveAndClose();
    void closeWithoutSave();
    // Closes the picture (saved first when modified) and shows the empty tile.
    bool closeWidget();
    bool checkSaveBeforeClose();
    bool leavePage();
    // The in-place save made when the user leaves a tile.
    BehalfSave saveOnBehalf();
    // Before another picture replaces the open one: the save question when it is modified. True
    // when the replacement may go on.
    bool resolveChangesBeforeReplacing();

    // The folder of the last file saved under a new name; empty before.
    QString saveAsFolder() const { return m_saveAsFolder; }
    // What the last saveInPlace came to (NotOpen before any).
    SaveOutcome lastOutcome() const { return m_lastOutcome; }

    // The name proposed by save-as at the current local time: folder + "/IRI_yyyyMMdd_HHmmss".
    static QString proposedSaveAsPath(const QString& folder);

private:
    // A write in place on the user's behalf; after a failure the question follows until the write
    // succeeds or the user answers otherwise.
    BehalfSave writeOnBehalf(bool force);
    // saveInPlace's work; saveInPlace notes what it came to.
    SaveOutcome writeInPlace(bool force);
    void announceWrittenFile() const;
    // A save in place that landed: the file manager, the panel's thumbnail and file facts follow it.
    void showSavedFile() const;
    // Save as that landed at target, of the picture shown: the page shows the new file.
    void showSavedAs(const QString& target);
    // The side panel's thumbnail and name after a write of the shown picture.
    void showWrittenThumbnail() const;

    // The view the page binds: its signals, and the parent of dialogs.
    PictureSurface& m_surface;
    // The same view's own display.
    ImageAnalyseDisplay& m_display;
    ImageAnalyseSession& m_session;
    ImageAnalysePrompts& m_prompts;
    ImageAnalyseWorkers& m_workers;
    QString m_saveAsFolder;
    SaveOutcome m_lastOutcome = SaveOutcome::NotOpen;
};

#pragma once

#include "UI/Import/ImportSupport.h"

#include "calorix/ftp/FtpUrlInfo.h"

#include <QDialog>
#include <QString>

#include <memory>

class CustomLoadBox;
class FtpSession;
class QEventLoop;

namespace Ui {
class FtpImportDlg;
}

// How long the camera import waits for each FTP command, in milliseconds. Tests shorten them.
struct FtpImportWaits {
    int connectMs = 3000;
    int loginMs = 3000;
    int listMs = 30000;
    int pictureGetMs = 30000; // from "SourceImage"
    int videoGetMs = 60000;   // from the video folders
    int closeMs = 3000;
};

// The frameless dialog that lists a camera's FTP folder (pictures, videos or Y16 videos) and
// fetches the ticked files into a local folder: the one the folder tree handed in, or else a
// dated folder made at the first download and kept for the dialog's life.
//
// No connection lives between operations: a refresh connects, logs in, lists and closes; each file
// gets its own connect, login, get and close. Every command is awaited in a nested event loop,
// under the modal busy box, for its own id only and within its wait (FtpImportWaits); a time-out
// throws the client away (disconnected, aborted, deleted later) so nothing it sends later reaches
// the dialog. The busy box's cancel button aborts the running command; a download then tries no
// further row, a refresh keeps the rows that came.
//
// Rows remember the folder they were listed from; a download fetches each row from its own folder,
// under its listed name only when that name is a plain file name. Each file is fetched into memory
// and, once complete, written into the target folder in the room of users' files
// (Common/UserFiles/) under the same busy box, whose Cancel gives the write up: a temporary file
// beside it replaces a same-named file only once complete, and a target folder whose disk does not
// answer ends the download with a message. The camera is addressed only by a dotted IPv4 address,
// at port 21210. GUI thread only.
class FtpImportDlg : public QDialog {
    Q_OBJECT

public:
    static constexpr quint16 kCameraPort = 21210;

    explicit FtpImportDlg(QString ip, QWidget* parent = nullptr);
    ~FtpImportDlg() override;

    void setDownloadFolder(const QString& folder);
    // The folder handed in or made by a download; empty otherwise.
    QString downloadFolder() const;

    void setWaits(const FtpImportWaits& waits);
    // Ends the command being waited for as its wait running out would (nothing when none is), so a
    // test times out a transfer its camera holds on purpose without a short wait that a healthy one
    // could miss.
    void runOutWait();

public slots:
    void onRefreshButtonClicked();
    void onListClicked(const FtpUrlInfo& info);
    void onDownLoadButtonClicked();
    void onCommandFinished(int i, bool error);
    void onReadyRead();
    void onCloseButtonClicked();
    void onAllSelectButtonClicked();
    void onReSelectButtonClicked();
    void onIpChanged(const QString& ip);
    // Escape waits while an operation runs.
    void reject() override;

private:
    enum class WaitOutcome { Finished, Failed, TimedOut, Cancelled };

    void setTexts();
    void createClient();
    // Disconnects the client from everything, aborts it, deletes it later and makes a new one.
    void replaceClient();
    // Runs the event loop until command id finishes, the wait runs out or the user cancels; on a
    // time-out or cancel the client is replaced.
    WaitOutcome waitFor(int id, int msec);
    CustomLoadBox* startBusyBox();
    void finishBusyBox();
    void onCancelRequested();
    // One file: connect, log in, get into memory, close, write into the folder. False when the loop
    // must stop.
    bool downloadRow(int row, int* succeeded);
    void discardFile();
    void showMessage(const QString& key, int selected = -1, int succeeded = -1);
    bool isCameraAddressUsable() const;
    // True, after telling the user, when the FTP client's module cannot be loaded: nothing can
    // reach the camera then, whatever its address.
    bool tellClientMissing();

    std::unique_ptr<Ui::FtpImportDlg> ui;
    FtpSession* m_pFtp = nullptr;
    QString m_downloadFolder;
    // The folder the radio buttons chose at the last refresh.
    QString m_remoteFolder;
    // The folder whose entries arrive now.
    QString m_listFolder;
    // The bytes of the file being fetched; only while m_isReceiving.
    QByteArray m_received;
    bool m_isReceiving = false;
    // The target folder's disk did not answer a write.
    bool m_isTargetStalled = false;
    int m_getId = -1;
    bool m_getSucceeded = false;
    QString m_ip;
    CameraFtpLogin m_login;
    FtpImportWaits m_waits;
    CustomLoadBox* m_pLoadBox = nullptr;
    QEventLoop* m_waitLoop = nullptr;
    bool m_isBusy = false;
    bool m_isCancelRequested = false;
};

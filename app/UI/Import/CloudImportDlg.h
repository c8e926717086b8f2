#pragma once

#include "OrvelOssRecords.h"

#include <QDialog>
#include <QString>
#include <QVector>

#include <atomic>
#include <memory>
#include <string>

class CustomLoadBox;
class ImageAnalyseWorkers;
class CloudClient;

namespace Ui {
class CloudImportDlg;
}

// The frameless dialog that imports what the signed-in user's cameras stored in the cloud. Page 0
// lists the account's devices (fetched while the dialog is built, before it shows); a chosen
// device, or the one last operated, leads to page 1, which lists that device's files between two
// dates and downloads the ticked ones into a local folder: the one the folder tree handed in, or a
// dated folder made at the first download and kept for the dialog's life.
//
// Each ticked infrared picture brings its visible partner (the same folder, the file name's "IRI",
// "SRIR" or "PIR" prefix turned into "VIS", "SRVI" or "PVI") unless that is ticked itself; partners
// are not counted. Downloads run on a worker of the global thread pool with copies of the folder
// and the records, under the busy box, whose cancel button stops them between and within files;
// the worker reports progress and the end by queued signals. Each file is fetched into the
// program's temporary folder and then written into the chosen folder in the room of users' files
// (Common/UserFiles/), which the worker waits for within the stall limit: a folder whose disk does
// not answer ends the download with a message, and a close never waits for that disk. The
// dialog's own cloud client holds the account server and storage settings of the configuration;
// its destruction cancels and waits for a running download before the storage is turned off. GUI
// thread only.
class CloudImportDlg : public QDialog {
    Q_OBJECT

public:
    explicit CloudImportDlg(std::string token, QWidget* parent = nullptr);
    ~CloudImportDlg() override;

    void setDownloadFolder(const QString& folder);
    // The folder handed in or made by a download; empty otherwise.
    QString downloadFolder() const;

signals:
    // From the download worker: file `done` of `total` is being fetched.
    void sigDownLoadProgress(int done, int total);
    // From the download worker: of `download` ticked files, `success` were written.
    void sigDownLoadFinished(int download, int success);

public slots:
    void onCloseButtonClicked();
    void onConfirmButtonClicked();
    void onRefreshButtonClicked();
    void onAllSelectButtonClicked();
    void onInverseButtonClicked();
    void onDownLoadButtonClicked();
    void onLastDeviceButtonClicked();
    void onDownLoadProgress(int done, int total);
    void onDownLoadFinished(int download, int success);
    // Escape waits while a download runs.
    void reject() override;

private:
    void setTexts();
    void fillDeviceTable();
    void runDownload(std::string folder, QVector<ANALYSE_INFO> selected);

    std::unique_ptr<Ui::CloudImportDlg> ui;
    std::string m_token;
    DEVICE_INFO m_currentDevice;
    QVector<DEVICE_INFO> m_deviceList;
    QVector<ANALYSE_INFO> m_analyseList;
    CustomLoadBox* m_pLoadBox = nullptr;
    std::unique_ptr<CloudClient> m_pOss;
    QString m_downloadFolder;
    ImageAnalyseWorkers* m_downloads = nullptr;
    std::atomic<bool> m_cancelDownload{false};
    // Set by the worker: the chosen folder's disk did not answer a write, or (unsettled) stopped
    // answering during its rename, which the write tells of itself.
    std::atomic<bool> m_isTargetStalled{false};
    std::atomic<bool> m_isTargetUnsettled{false};
    bool m_isDownloading = false;
};

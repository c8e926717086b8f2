/*
 * Runs a two-page dialog that picks a device, lists its files between two dates and downloads the
 * ticked ones on a worker. Choosing a device sets m_currentDevice, a refresh fills the file table
 * and m_analyseList in the same order, and a download finds its records by row number. The worker
 * gets copies of the folder and records, and shares the cloud client and three atomic flags with
 * the dialog. m_isDownloading is used on the GUI thread and holds back refreshing, closing and a
 * second download until the worker's finish signal has been handled.
 */
#include "UI/Import/CloudImportDlg.h"

#include "Common/Cloud/CloudClient.h"
#include "Common/ConfigInfo.h"
#include "Common/PictureModel/VisiblePicture.h"
#include "Common/TranslateKey.h"
#include "Common/UserFiles/StagedFile.h"
#include "UI/Common/CustomLoadBox.h"
#include "UI/Common/DialogTitleBar.h"
#include "UI/Common/ImageAnalyseWorkers.h"
#include "UI/Common/RoomWait.h"
#include "UI/Import/CentredCheckDelegate.h"
#include "UI/Import/ImportSupport.h"
#include "ui_CloudImportDlg.h"

#include <QDateTime>
#include <QFile>
#include <QHeaderView>
#include <QSet>

#include <functional>
#include <memory>

namespace cloudimport {

// Page and column numbers must match the stacked widget and the file table of the form.
const int kDevicePage = 0;
const int kFilePage = 1;
const int kFileCheckColumn = 0;
const int kFileNameColumn = 1;

const char* const kDateFormat = "yyyy-MM-dd";
const char* const kDateTimeFormat = "yyyy-MM-dd hh:mm:ss";

QTableWidgetItem* textItem(const std::string& text)
{
    return new QTableWidgetItem(QString::fromStdString(text));
}

} // namespace cloudimport

CloudImportDlg::CloudImportDlg(std::string token, QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::CloudImportDlg>()), m_token(std::move(token))
{
    // Before the widgets: a change of flags re-parents the dialog and restyles all it holds.
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    ui->setupUi(this);
    m_downloads = new ImageAnalyseWorkers(this);
    new DialogTitleBar(this, ui->HeadWidget, [this]() { return m_isDownloading; });
    ui->WorkStackedWidget->setCurrentIndex(cloudimport::kDevicePage);

    ui->DeviceTableWidget->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    ui->DeviceTableWidget->verticalHeader()->hide();
    QHeaderView* fileHeader = ui->AnalyseTableWidget->horizontalHeader();
    fileHeader->setSectionResizeMode(cloudimport::kFileCheckColumn, QHeaderView::ResizeToContents);
    fileHeader->setSectionResizeMode(cloudimport::kFileNameColumn, QHeaderView::Stretch);
    ui->AnalyseTableWidget->verticalHeader()->hide();
    ui->AnalyseTableWidget->setItemDelegateForColumn(cloudimport::kFileCheckColumn,
                                                     new CentredCheckDelegate(ui->AnalyseTableWidget));

    m_pLoadBox = new CustomLoadBox(this);
    m_pLoadBox->setCancelable(true);
    // Cancelling just raises the flag the worker polls. The dialog stays in its downloading state
    // until the finish signal arrives, so nothing new can start while the worker is winding down.
    connect(m_pLoadBox, &CustomLoadBox::sglCancelRequested, this, [this]() { m_cancelDownload = true; });

    // The storage settings must reach the library before its first InitOss makes the client.
    applyCloudStorageSettings();
    m_pOss = makeCloudClient();
    // The server address is set before InitOss, and both come before the first request, which is
    // made right here and holds up the constructor until it returns.
    m_pOss->SetServer(ConfigInfo::instance().getOssServerAddress().toStdString());
    m_pOss->InitOss();
    // An account without devices and a failed request look alike: both leave the table empty.
    m_pOss->GalleryDeviceList(m_token, m_deviceList);
    fillDeviceTable();

    const QString today = QDate::currentDate().toString(QLatin1String(cloudimport::kDateFormat));
    // The fields start with the whole of today, 00:00:00 to 23:59:59. The text joined here has to
    // fit kDateTimeFormat exactly, or the parsed time is invalid.
    ui->StartDate->setDateTime(
        QDateTime::fromString(today + QStringLiteral(" 00:00:00"), QLatin1String(cloudimport::kDateTimeFormat)));
    ui->EndDate->setDateTime(
        QDateTime::fromString(today + QStringLiteral(" 23:59:59"), QLatin1String(cloudimport::kDateTimeFormat)));
    setTexts();

    connect(ui->btnClose, &QPushButton::clicked, this, &CloudImportDlg::onCloseButtonClicked);
    connect(ui->btnConfirm, &QPushButton::clicked, this, &CloudImportDlg::onConfirmButtonClicked);
    connect(ui->btnRefresh, &QPushButton::clicked, this, &CloudImportDlg::onRefreshButtonClicked);
    connect(ui->btnAllSelect, &QPushButton::clicked, this, &CloudImportDlg::onAllSelectButtonClicked);
    connect(ui->btnReSelect, &QPushButton::clicked, this, &CloudImportDlg::onInverseButtonClicked);
    connect(ui->btnDownLoad, &QPushButton::clicked, this, &CloudImportDlg::onDownLoadButtonClicked);
    connect(ui->LastDeviceButton, &QPushButton::clicked, this, &CloudImportDlg::onLastDeviceButtonClicked);
    // Emitted by the worker: queued into this thread.
    connect(this, &CloudImportDlg::sigDownLoadProgress, this, &CloudImportDlg::onDownLoadProgress);
    connect(this, &CloudImportDlg::sigDownLoadFinished, this, &CloudImportDlg::onDownLoadFinished);
}

CloudImportDlg::~CloudImportDlg()
{
    // The worker uses the cloud client: it ends before the storage goes off and the client goes.
    m_cancelDownload = true;
    // The wait must be explicit: m_downloads is a child object, deleted by the base class's
    // destructor after m_pOss and the flags are already gone. The cancel flag is raised first to
    // keep the wait short.
    m_downloads->waitForAll();
    m_pOss->UnInitOss();
}

void CloudImportDlg::setDownloadFolder(const QString& folder)
{
    m_downloadFolder = folder;
}

QString CloudImportDlg::downloadFolder() const
{
    return m_downloadFolder;
}

void CloudImportDlg::setTexts()
{
    const QString title = translateKey("CLOUD_IMPORT_FILE");
    setWindowTitle(title);
    ui->lbTitle->setText(title);
    setAccessibleName(ui->lbTitle->text());
    ui->timelabel->setText(translateKey("CLOUD_IMPORT_SELECT_TIME"));
    setButtonTexts({{ui->LastDeviceButton, "CLOUD_IMPORT_SELECT_LAST_DEVICE"},
                    {ui->btnConfirm, "PUBLIC_MODULE_APP_CONFIRM"},
                    {ui->btnRefresh, "PUBLIC_MODULE_APP_REFRESH"},
                    {ui->btnAllSelect, "PUBLIC_MODULE_SELECTED_ALL"},
                    {ui->btnReSelect, "PUBLIC_MODULE_RE_SELECTED"},
                    {ui->btnDownLoad, "PUBLIC_MODULE_DOWNLOAD"}},
                   ui->btnClose);
    ui->DeviceTableWidget->setHorizontalHeaderLabels({translateKey("CLOUD_IMPORT_TABLE_HEAD_DEVICE"),
                                                      translateKey("CLOUD_IMPORT_TABLE_HEAD_MAC"),
                                                      translateKey("CLOUD_IMPORT_TABLE_HEAD_LOGIN_TIME")});
    ui->AnalyseTableWidget->setHorizontalHeaderLabels(
        {translateKey("FILE_MANAGER_SELECT"), translateKey("FILE_MANAGER_NAME")});
    ui->DeviceTableWidget->setAccessibleName(translateKey("CLOUD_IMPORT_TABLE_HEAD_DEVICE"));
    ui->AnalyseTableWidget->setAccessibleName(title);
    // The date fields are named by the caption of their row.
    ui->StartDate->setAccessibleName(ui->timelabel->text());
    ui->EndDate->setAccessibleName(ui->timelabel->text());
}

void CloudImportDlg::fillDeviceTable()
{
    QTableWidget* table = ui->DeviceTableWidget;
    table->setRowCount(m_deviceList.size());
    for (int row = 0; row < m_deviceList.size(); ++row) {
        const DEVICE_INFO& device = m_deviceList.at(row);
        table->setItem(row, 0, cloudimport::textItem(device.bucket_name));
        table->setItem(row, 1, cloudimport::textItem(device.mac_address));
        // The login time counts seconds since the epoch and is shown in the computer's local time.
        table->setItem(row, 2,
                       new QTableWidgetItem(QDateTime::fromSecsSinceEpoch(device.last_login_time)
                                                .toString(QLatin1String(cloudimport::kDateTimeFormat))));
    }
    centreCells(table);
}

// Closing gives the Accepted result even when nothing was downloaded, so a caller cannot take the
// result as proof of an import.
void CloudImportDlg::onCloseButtonClicked()
{
    if (!m_isDownloading)
        accept();
}

void CloudImportDlg::onConfirmButtonClicked()
{
    const int row = ui->DeviceTableWidget->currentRow();
    // currentRow() is -1 while no cell is current; the button then does nothing and the device
    // page stays.
    if (row < 0 || row >= m_deviceList.size())
        return;
    ui->WorkStackedWidget->setCurrentIndex(cloudimport::kFilePage);
    // The device is copied, and must be set before the refresh, which sends m_currentDevice with
    // its request.
    m_currentDevice = m_deviceList.at(row);
    onRefreshButtonClicked();
}

void CloudImportDlg::onLastDeviceButtonClicked()
{
    ui->WorkStackedWidget->setCurrentIndex(cloudimport::kFilePage);
    // Empty address and bucket ask the service for the device last operated.
    m_currentDevice.mac_address.clear();
    m_currentDevice.bucket_name.clear();
    onRefreshButtonClicked();
}

void CloudImportDlg::onRefreshButtonClicked()
{
    // The guard also covers the calls from the two device buttons, and keeps the GUI thread from
    // using the cloud client for a listing while the worker downloads with it.
    if (m_isDownloading)
        return;
    QTableWidget* table = ui->AnalyseTableWidget;
    // The old rows go before the request, so the files of a previously chosen device do not stay
    // in view. The request's result is not examined: a failure that leaves the list empty looks
    // like a period without files.
    table->setRowCount(0);
    // Dates only, as chosen: the service takes whole days and judges their order itself.
    const QString format = QLatin1String(cloudimport::kDateFormat);
    QVector<ANALYSE_INFO> files;
    m_pOss->GalleryAnalyseList(m_token, m_currentDevice, ui->StartDate->date().toString(format).toStdString(),
                               ui->EndDate->date().toString(format).toStdString(), files);
    table->setRowCount(files.size());
    for (int row = 0; row < files.size(); ++row) {
        const QString name = QString::fromStdString(files.at(row).file_name);
        table->setItem(row, cloudimport::kFileCheckColumn, makeCheckItem(name));
        table->setItem(row, cloudimport::kFileNameColumn, new QTableWidgetItem(name));
    }
    centreCells(table);
    // Row n of the table and entry n of this list must describe the same file, because a download
    // looks up records by row. Sorting or removing rows in the table alone would fetch the wrong
    // files.
    m_analyseList = files;
}

void CloudImportDlg::onAllSelectButtonClicked()
{
    checkAllRows(ui->AnalyseTableWidget, cloudimport::kFileCheckColumn);
}

void CloudImportDlg::onInverseButtonClicked()
{
    invertCheckedRows(ui->AnalyseTableWidget, cloudimport::kFileCheckColumn);
}

void CloudImportDlg::onDownLoadButtonClicked()
{
    if (m_isDownloading)
        return;
    QVector<ANALYSE_INFO> selected;
    // The ticks are turned into copied records now, so the worker does not touch the table or
    // m_analyseList.
    const QList<int> rows = checkedRows(ui->AnalyseTableWidget, cloudimport::kFileCheckColumn);
    for (const int row : rows) {
        if (row < m_analyseList.size())
            selected.append(m_analyseList.at(row));
    }
    if (selected.isEmpty()) {
        showNothingTickedTip(this);
        return;
    }
    // Made here, on the GUI thread, once per dialog; without it nothing is fetched, since a bare
    // name would land wherever the program runs.
    if (m_downloadFolder.isEmpty())
        m_downloadFolder = makeDatedImportFolder();
    if (m_downloadFolder.isEmpty()) {
        // Without a folder the download is reported as finished with none of the selected files
        // written, and no worker starts.
        showDownloadFinished(this, selected.size(), 0);
        return;
    }
    // The state and the flags are set before the worker starts. A cancel flag left over from the
    // last download would end the new one before its first file.
    m_isDownloading = true;
    m_cancelDownload = false;
    m_isTargetStalled = false;
    m_isTargetUnsettled = false;
    // The box opens at file 1 of the total, which is why the worker sends no progress for its
    // first file.
    m_pLoadBox->setProgress(QStringLiteral("FILE_MANAGER_DOWNLOAD_PROGRESS"), 1, selected.size());
    m_pLoadBox->startLoading();
    const std::string folder = m_downloadFolder.toStdString();
    // folder and selected are captured by value, so they outlive this call. The second callback is
    // empty because the end is told by sigDownLoadFinished.
    m_downloads->run([this, folder, selected]() { runDownload(folder, selected); }, [] {});
}

void CloudImportDlg::runDownload(std::string folder, QVector<ANALYSE_INFO> selected)
{
    // Worker thread: only the cloud client's download, the cancel flag and the two signals.
    QSet<QString> selectedKeys;
    for (const ANALYSE_INFO& file : qAsConst(selected))
        selectedKeys.insert(QString::fromStdString(file.mark));
    const int total = selected.size();
    int success = 0;
    // The library writes where it is told: into the program's own folder, from which each file is
    // written once into the chosen one, in the room.
    stagedfile::Folder staging(QStringLiteral("cloud"));
    // Handed to the write so that a cancel is also noticed while it waits for its turn or for the
    // disk.
    const std::function<bool()> givesUp = [this] { return m_cancelDownload.load(); };
    // Fetches one cloud file into staging and writes it to the chosen folder. It returns true only
    // when that write succeeded, and records a disk that does not answer in the flags, which end
    // the loop below.
    const auto fetch = [&](const std::string& bucket, const std::string& key) {
        const QString stagingPath = staging.path();
        // The client takes a byte string, so the path goes through encodeName, which gives the
        // encoding the file system expects. Any result other than 0 counts as a failure, and the
        // file is then not written.
        if (stagingPath.isEmpty() ||
            m_pOss->DownLoadFiles(bucket, key, QFile::encodeName(stagingPath).toStdString(), &m_cancelDownload) != 0)
            return false;
        // The part after the last slash is the local name: "a/b/IRI_1.jpg" is staged and written
        // as "IRI_1.jpg", without the cloud's folders.
        const QString name = QString::fromStdString(key).section(QLatin1Char('/'), -1);
        userfiles::FileToWrite file;
        file.path = QString::fromStdString(folder) + QLatin1Char('/') + name;
        file.bytes = staging.take(staging.filePath(name));
        // A null array means nothing could be taken from staging. The test is isNull, not isEmpty,
        // so an empty but non-null array would still be written.
        if (file.bytes.isNull())
            return false;
        const RoomWrite write =
            writeInRoomFromWorker({file}, QStringLiteral("the cloud import of %1").arg(file.path), givesUp);
        // A rename the disk held is told by the write; the files after it would wait for it too.
        if (write.isStalled() || write.isUnsettled())
            m_isTargetStalled = true;
        // An unsettled write sets both flags: the first stops the loop, and the second keeps
        // onDownLoadFinished from showing a second message.
        if (write.isUnsettled())
            m_isTargetUnsettled = true;
        return write.isWritten();
    };
    // A cancel or a stalled disk ends the loop early, but total stays the number of ticked files.
    // With 5 ticked and a cancel after 2 written, the end reports 2 of 5.
    for (int index = 0; index < total && !m_cancelDownload && !m_isTargetStalled; ++index) {
        const ANALYSE_INFO& file = selected.at(index);
        if (index > 0)
            emit sigDownLoadProgress(index + 1, total);
        if (fetch(file.storage_type, file.mark))
            ++success;
        const QString partner = visibleCompanionPath(QString::fromStdString(file.mark));
        // A partner that is ticked itself is left to its own turn, so it is fetched once and
        // counted there. Otherwise it is fetched here and its result is ignored: one ticked
        // picture with its partner still counts as 1 of 1. The flags are tested again because the
        // fetch just above may have changed them.
        if (!partner.isEmpty() && !selectedKeys.contains(partner) && !m_cancelDownload && !m_isTargetStalled)
            fetch(file.storage_type, partner.toStdString());
    }
    // Sent after a cancel or a stall too, since the dialog clears m_isDownloading on this signal
    // and could not be closed without it.
    emit sigDownLoadFinished(total, success);
}

void CloudImportDlg::onDownLoadProgress(int done, int total)
{
    m_pLoadBox->setProgress(QStringLiteral("FILE_MANAGER_DOWNLOAD_PROGRESS"), done, total);
}

void CloudImportDlg::onDownLoadFinished(int download, int success)
{
    // The signal is sent from inside the worker's function, which may still be clearing up.
    // Waiting for its end comes before m_isDownloading is cleared, so a new download cannot
    // overlap the old one.
    m_downloads->waitForAll();
    m_isDownloading = false;
    m_pLoadBox->onCloseTimeOut();
    // The flags can be read here because the worker has ended, and they keep their values until
    // the next download resets them.
    if (m_isTargetStalled && !m_isTargetUnsettled)
        tellDidNotAnswer(this, QStringLiteral("PUBLIC_FILE_WRITE_STALLED"));
    showDownloadFinished(this, download, success);
}

void CloudImportDlg::reject()
{
    if (!m_isDownloading)
        QDialog::reject();
}

/*
 * Lists a camera's media folder in a table and fetches the ticked rows. Each operation is written
 * as a straight sequence over an asynchronous client: a command is queued, waitFor runs a nested
 * event loop until that command's id is reported, and meanwhile the slots fed by the client fill
 * the table or m_received. Since user input is handled inside those loops, m_isBusy keeps a second
 * operation and the closing of the dialog out, and m_isCancelRequested with m_waitLoop carries a
 * cancel into the running sequence. Waits belong between startBusyBox and finishBusyBox, and
 * m_pFtp must be read afresh after each, as a wait may have replaced it.
 */
#include "UI/Import/FtpImportDlg.h"

#include "Common/ConfigInfo.h"
#include "Common/Modules/PluginModule.h"
#include "Common/TranslateKey.h"
#include "UI/Common/CustomLoadBox.h"
#include "UI/Common/CustomWarningBox.h"
#include "UI/Common/DialogTitleBar.h"
#include "UI/Common/RoomWait.h"
#include "UI/Import/CentredCheckDelegate.h"
#include "UI/Import/FtpClientBackend.h"
#include "UI/Import/FtpSession.h"
#include "ui_FtpImportDlg.h"

#include "UI/Import/FtpSession.h"
#include "calorix/common/TcpConnection.h"

#include <QEventLoop>
#include <QHeaderView>
#include <QTimer>
#include <QtDebug>

#include <memory>
#include <utility>

namespace ftpimport {

// The edition whose camera may be on either access-point network, and that camera's two addresses.
const int kEditionWithAddressChoice = 15;
const char* const kAccessPointAddress = "192.168.42.1";
const char* const kOtherAccessPointAddress = "192.168.43.1";

const char* const kPictureFolder = "SourceImage";
const char* const kVideoFolder = "SourceVideo";
// A camera keeps its Y16 videos in one of these; the second name is the camera's own spelling.
const char* const kY16Folder = "SourceVideoY16";
const char* const kY16FolderOtherSpelling = "SouceVideoY16";

// The order of these two columns must match the header labels given in setTexts.
const int kNameColumn = 0;
const int kCheckColumn = 1;
// The folder a row was listed from, kept on its name item.
const int kFolderRole = Qt::UserRole + 1;

// Decides the wait for a get in downloadRow: a row from either Y16 spelling counts as video, so by
// default it gets 60000 ms where a row from "SourceImage" gets 30000.
bool isVideoFolder(const QString& folder)
{
    return folder == QLatin1String(kVideoFolder) || folder == QLatin1String(kY16Folder) ||
           folder == QLatin1String(kY16FolderOtherSpelling);
}

} // namespace ftpimport

FtpImportDlg::FtpImportDlg(QString ip, QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::FtpImportDlg>()), m_ip(std::move(ip)), m_login(readCameraFtpLogin())
{
    // Before the widgets: a change of flags re-parents the dialog and restyles all it holds.
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    ui->setupUi(this);
    // The lambda reads m_isBusy at the moment it is called, so the title bar learns the present
    // state and not the one at construction.
    new DialogTitleBar(this, ui->HeadWidget, [this]() { return m_isBusy; });

    QHeaderView* header = ui->FileWidget->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Stretch);
    ui->FileWidget->verticalHeader()->hide();
    // A view does not own its delegate; the table is passed as parent so that the delegate is
    // deleted with it.
    ui->FileWidget->setItemDelegateForColumn(ftpimport::kCheckColumn, new CentredCheckDelegate(ui->FileWidget));
    ui->btnImageRadio->setChecked(true);
    ui->IpEdit->setEnabled(false);
    ui->IpEdit->setText(m_ip);
    createClient();
    setTexts();

    // Filled before currentTextChanged is connected, so filling it leaves the address alone.
    ui->IpComboBox->insertItem(0, QLatin1String(ftpimport::kAccessPointAddress));
    ui->IpComboBox->insertItem(1, QLatin1String(ftpimport::kOtherAccessPointAddress));
    const bool offersAddressChoice = ConfigInfo::getVersionType() == ftpimport::kEditionWithAddressChoice &&
                                     m_ip == QLatin1String(ftpimport::kAccessPointAddress);
    ui->IpEdit->setVisible(!offersAddressChoice);
    ui->IpComboBox->setVisible(offersAddressChoice);
    ui->IpComboBox->setCurrentIndex(0);

    connect(ui->btnClose, &QPushButton::clicked, this, &FtpImportDlg::onCloseButtonClicked);
    connect(ui->btnRefresh, &QPushButton::clicked, this, &FtpImportDlg::onRefreshButtonClicked);
    connect(ui->btnDownLoad, &QPushButton::clicked, this, &FtpImportDlg::onDownLoadButtonClicked);
    connect(ui->btnAllSelect, &QPushButton::clicked, this, &FtpImportDlg::onAllSelectButtonClicked);
    connect(ui->btnReSelect, &QPushButton::clicked, this, &FtpImportDlg::onReSelectButtonClicked);
    connect(ui->IpComboBox, &QComboBox::currentTextChanged, this, &FtpImportDlg::onIpChanged);
}

FtpImportDlg::~FtpImportDlg()
{
    // The session is a child of the dialog and is deleted by the QObject base, after the members
    // of this class are gone. A signal sent that late must not find a slot here.
    if (m_pFtp)
        m_pFtp->disconnect(this);
}

void FtpImportDlg::setDownloadFolder(const QString& folder)
{
    // An empty folder is allowed: the next download then makes a dated one.
    m_downloadFolder = folder;
}

QString FtpImportDlg::downloadFolder() const
{
    return m_downloadFolder;
}

void FtpImportDlg::setWaits(const FtpImportWaits& waits)
{
    m_waits = waits;
}

void FtpImportDlg::setTexts()
{
    const QString title = translateKey("FILE_MANAGER_SPACE_INPUT");
    setWindowTitle(title);
    ui->lbTitle->setText(title);
    setAccessibleName(ui->lbTitle->text());
    setButtonTexts({{ui->btnRefresh, "PUBLIC_MODULE_APP_REFRESH"},
                    {ui->btnAllSelect, "PUBLIC_MODULE_SELECTED_ALL"},
                    {ui->btnReSelect, "PUBLIC_MODULE_RE_SELECTED"},
                    {ui->btnDownLoad, "PUBLIC_MODULE_DOWNLOAD"}},
                   ui->btnClose);
    ui->FileWidget->setHorizontalHeaderLabels({translateKey("FILE_MANAGER_NAME"), translateKey("FILE_MANAGER_SELECT")});
    ui->FileWidget->setAccessibleName(title);
    // The address fields are named by their caption.
    ui->IpEdit->setAccessibleName(ui->label->text());
    ui->IpComboBox->setAccessibleName(ui->label->text());
}

// Used by the constructor and by replaceClient, so a new session gets the same three connections
// as the first. A further signal the dialog needs must be connected here, or it is lost after the
// first time-out.
void FtpImportDlg::createClient()
{
    m_pFtp = new FtpSession(this);
    connect(m_pFtp, &FtpSession::listInfo, this, &FtpImportDlg::onListClicked);
    connect(m_pFtp, &FtpSession::commandFinished, this, &FtpImportDlg::onCommandFinished);
    connect(m_pFtp, &FtpSession::readyRead, this, &FtpImportDlg::onReadyRead);
}

void FtpImportDlg::replaceClient()
{
    // Nothing the old client still sends may reach the dialog or a later file.
    m_pFtp->disconnect();
    m_pFtp->abort();
    // Qt carries this out only when control is back in the event loop that called the running
    // handler, not in the nested loops of later waits. After several time-outs in one download,
    // several old sessions therefore exist until that download returns.
    m_pFtp->deleteLater();
    createClient();
}

// The id must come from the present m_pFtp. A command that finished is reported as Finished or
// Failed even if Cancel was pressed just before the loop ended, so a caller that must stop at once
// also looks at m_isCancelRequested.
FtpImportDlg::WaitOutcome FtpImportDlg::waitFor(int id, int msec)
{
    bool isFinished = false;
    bool isFailed = false;
    // A cancel may have come while no loop was running. The command is queued by now, so the wait
    // is skipped and the client is replaced together with it.
    if (!m_isCancelRequested) {
        QEventLoop loop;
        QTimer timer;
        timer.setSingleShot(true);
        // Only this command ends the wait: a late answer to an earlier one must not.
        connect(m_pFtp, &FtpSession::commandFinished, &loop, [&](int finishedId, bool error) {
            if (finishedId != id)
                return;
            isFinished = true;
            isFailed = error;
            loop.quit();
        });
        connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
        // Points at a local object, which is why it is set only around exec and cleared before the
        // loop goes out of scope.
        m_waitLoop = &loop;
        timer.start(msec);
        loop.exec();
        m_waitLoop = nullptr;
        disconnect(m_pFtp, &FtpSession::commandFinished, &loop, nullptr);
    }
    if (isFinished)
        return isFailed ? WaitOutcome::Failed : WaitOutcome::Finished;
    // Reached without an answer. The command may still be running in the old client, and the next
    // one has to start on a client with nothing queued.
    replaceClient();
    return m_isCancelRequested ? WaitOutcome::Cancelled : WaitOutcome::TimedOut;
}

CustomLoadBox* FtpImportDlg::startBusyBox()
{
    m_isBusy = true;
    // A cancel left over from the previous operation would make each wait of this one return
    // Cancelled at once.
    m_isCancelRequested = false;
    m_pLoadBox = new CustomLoadBox(this);
    m_pLoadBox->setCancelable(true);
    connect(m_pLoadBox, &CustomLoadBox::sglCancelRequested, this, &FtpImportDlg::onCancelRequested);
    m_pLoadBox->startLoading();
    return m_pLoadBox;
}

// Needs a preceding startBusyBox, since m_pLoadBox is used without a check. The busy flag falls
// last, when the box is already closed.
void FtpImportDlg::finishBusyBox()
{
    m_pLoadBox->onCloseTimeOut();
    m_pLoadBox->deleteLater();
    m_pLoadBox = nullptr;
    m_isBusy = false;
}

void FtpImportDlg::onCancelRequested()
{
    // The flag is set even when no command is being waited for, for instance during the write of a
    // file; the next waitFor or the download loop then sees it.
    m_isCancelRequested = true;
    if (m_waitLoop)
        m_waitLoop->quit();
}

// Leaves m_isCancelRequested alone, which is how waitFor tells this from a cancel and returns
// TimedOut.
void FtpImportDlg::runOutWait()
{
    if (m_waitLoop)
        m_waitLoop->quit();
}

bool FtpImportDlg::isCameraAddressUsable() const
{
    return calorix::isIpv4DottedAddress(m_ip.toStdString());
}

bool FtpImportDlg::tellClientMissing()
{
    if (!isPluginModuleMissing(kFtpClientModule))
        return false;
    qWarning().noquote() << "camera import from" << m_ip << "not started: the module" << kFtpClientModule
                         << "cannot be used";
    CustomWarningBox box(this);
    box.setText(pluginModuleMissingText("FILE_MANAGER_FTP_MODULE_MISSING", kFtpClientModule));
    box.exec();
    return true;
}

void FtpImportDlg::onRefreshButtonClicked()
{
    // The busy check comes first so that a click during an operation brings up no message. The
    // module is tested before the address because its absence is told to the user, while an
    // unusable address just ends the refresh.
    if (m_isBusy || tellClientMissing() || !isCameraAddressUsable())
        return;
    ui->FileWidget->setRowCount(0);
    QStringList folders;
    if (ui->btnImageRadio->isChecked()) {
        m_remoteFolder = QLatin1String(ftpimport::kPictureFolder);
        folders << m_remoteFolder;
    } else if (ui->btnVideoRadio->isChecked()) {
        m_remoteFolder = QLatin1String(ftpimport::kVideoFolder);
        folders << m_remoteFolder;
    } else {
        // Both spellings are listed one after the other. A camera without one of them fails that
        // command, which does not end the sequence, so the rows of the other still arrive.
        folders << QLatin1String(ftpimport::kY16Folder) << QLatin1String(ftpimport::kY16FolderOtherSpelling);
    }
    startBusyBox();

    // A command that fails does not stop the sequence; a time-out or a cancel ends it quietly.
    const auto goesOn = [](WaitOutcome outcome) {
        return outcome == WaitOutcome::Finished || outcome == WaitOutcome::Failed;
    };
    bool isGoingOn = goesOn(waitFor(m_pFtp->connectToHost(m_ip, kCameraPort), m_waits.connectMs));
    if (isGoingOn)
        isGoingOn = goesOn(waitFor(m_pFtp->login(m_login.user, m_login.password), m_waits.loginMs));
    for (const QString& folder : qAsConst(folders)) {
        if (!isGoingOn)
            break;
        // Set before the command is queued: the entries arrive during the wait, and onListClicked
        // labels their rows with this folder.
        m_listFolder = folder;
        isGoingOn = goesOn(waitFor(m_pFtp->list(folder), m_waits.listMs));
    }
    m_listFolder.clear();
    // Not waited for. Its late answer harms no later wait, since waits compare ids. After a
    // time-out or cancel the client is a new one and has nothing to close.
    if (isGoingOn)
        m_pFtp->close();
    centreCells(ui->FileWidget);
    finishBusyBox();
}

// Called once per listed entry while the refresh waits. An entry "a.jpg" from "SourceImage"
// becomes a row with the tool tip "SourceImage/a.jpg". downloadRow reads the name back from the
// item's text and the folder from kFolderRole, so neither may be altered for display.
void FtpImportDlg::onListClicked(const FtpUrlInfo& info)
{
    const QString folder = m_listFolder.isEmpty() ? m_remoteFolder : m_listFolder;
    const int row = ui->FileWidget->rowCount();
    ui->FileWidget->insertRow(row);
    auto* nameItem = new QTableWidgetItem(info.name());
    nameItem->setData(ftpimport::kFolderRole, folder);
    nameItem->setToolTip(folder + QLatin1Char('/') + info.name());
    nameItem->setTextAlignment(Qt::AlignCenter);
    ui->FileWidget->setItem(row, ftpimport::kNameColumn, nameItem);
    QTableWidgetItem* checkItem = makeCheckItem(info.name());
    checkItem->setTextAlignment(Qt::AlignCenter);
    ui->FileWidget->setItem(row, ftpimport::kCheckColumn, checkItem);
}

void FtpImportDlg::onDownLoadButtonClicked()
{
    if (m_isBusy || tellClientMissing())
        return;
    // Row numbers stay valid for the whole download because a refresh, which empties the table, is
    // refused while busy.
    const QList<int> rows = checkedRows(ui->FileWidget, ftpimport::kCheckColumn);
    if (rows.isEmpty()) {
        showNothingTickedTip(this);
        return;
    }
    const int selected = rows.size();
    int succeeded = 0;
    m_isTargetStalled = false;
    // With an unusable address the fetching is skipped, but the closing message still appears and
    // reports no file fetched.
    if (isCameraAddressUsable()) {
        if (m_downloadFolder.isEmpty())
            m_downloadFolder = makeDatedImportFolder();
        // Without a folder nothing is fetched: a bare name would land wherever the program runs.
        if (!m_downloadFolder.isEmpty()) {
            CustomLoadBox* box = startBusyBox();
            for (int index = 0; index < rows.size(); ++index) {
                box->setProgress(QStringLiteral("FILE_MANAGER_DOWNLOAD_PROGRESS"), index + 1, selected);
                // The cancel flag is tested as well because a row can end normally although Cancel
                // was pressed during it.
                if (!downloadRow(rows.at(index), &succeeded) || m_isCancelRequested)
                    break;
            }
            finishBusyBox();
        }
    }
    // Told after the busy box is closed and before the totals, so the user reads the reason first.
    if (m_isTargetStalled)
        tellDidNotAnswer(this, QStringLiteral("PUBLIC_FILE_WRITE_STALLED"));
    // The first number counts all ticked rows, also those not tried: five ticked and a cancel
    // during the third, after two were written, gives 5 and 2.
    showDownloadFinished(this, selected, succeeded);
}

// The result speaks about the loop and not about the file: a refused name or a failed get returns
// true, and only *succeeded tells whether the file was written. Relies on onListClicked having put
// an item in each row.
bool FtpImportDlg::downloadRow(int row, int* succeeded)
{
    const QTableWidgetItem* nameItem = ui->FileWidget->item(row, ftpimport::kNameColumn);
    const QString name = nameItem->text();
    const QString folder = nameItem->data(ftpimport::kFolderRole).toString();
    // The name comes from the camera and becomes part of a local path, so it is checked before any
    // command is sent.
    if (!isSafeImportFileName(name))
        return true;
    const QString localPath = m_downloadFolder + QLatin1Char('/') + name;

    // Without a connection or login in time the camera is gone: later rows are not tried.
    const WaitOutcome connected = waitFor(m_pFtp->connectToHost(m_ip, kCameraPort), m_waits.connectMs);
    // Failed is let through: what follows then decides, and without a successful get nothing is
    // written.
    if (connected == WaitOutcome::TimedOut || connected == WaitOutcome::Cancelled)
        return false;
    const WaitOutcome loggedIn = waitFor(m_pFtp->login(m_login.user, m_login.password), m_waits.loginMs);
    if (loggedIn == WaitOutcome::TimedOut || loggedIn == WaitOutcome::Cancelled)
        return false;

    // These three must be set before the get is queued, because onReadyRead drops bytes that come
    // while m_isReceiving is false.
    m_getSucceeded = false;
    m_received.clear();
    m_isReceiving = true;
    m_getId = m_pFtp->get(folder + QLatin1Char('/') + name);
    const WaitOutcome fetched =
        waitFor(m_getId, ftpimport::isVideoFolder(folder) ? m_waits.videoGetMs : m_waits.pictureGetMs);
    // From here on no finished command, such as the close below, is taken for the get.
    m_getId = -1;
    if (fetched == WaitOutcome::TimedOut || fetched == WaitOutcome::Cancelled) {
        // The client is new already; a hung transfer goes no further than this file.
        discardFile();
        return fetched == WaitOutcome::TimedOut;
    }
    // The outcome and the bytes are taken over before the next wait, whose nested loop can run the
    // receiving slots again.
    const bool isFetched = m_getSucceeded;
    const QByteArray bytes = std::exchange(m_received, QByteArray());
    m_isReceiving = false;
    // Its outcome changes nothing.
    const bool goesOn = waitFor(m_pFtp->close(), m_waits.closeMs) != WaitOutcome::Cancelled;
    if (!isFetched)
        return goesOn;
    // Only a complete file replaces one of the same name. Waited for under the dialog's busy box,
    // whose Cancel gives the write up: a second box would keep the user from the first.
    userfiles::FileToWrite file;
    file.path = localPath;
    file.bytes = bytes;
    RoomWriteWait how;
    how.underBox = m_pLoadBox;
    const RoomWrite write = writeInRoom(this, {file}, QStringLiteral("the camera import of %1").arg(localPath), how);
    // Counted before the tests below, so a written file stays in the total even when the loop
    // stops after it.
    if (write.isWritten())
        ++*succeeded;
    // The folder's disk is silent: later rows would wait for it too. A rename it held was told by the
    // write.
    if (write.isStalled() || write.isUnsettled()) {
        m_isTargetStalled = write.isStalled();
        return false;
    }
    // A cancel during the close does not drop the file already fetched; it is still handed to the
    // write, and only the rows after it are left out.
    return goesOn && write.outcome == RoomOutcome::Done;
}

void FtpImportDlg::discardFile()
{
    m_received.clear();
    m_isReceiving = false;
}

// Reacts to the running get alone; the answers to connect, login, list and close are dealt with by
// waitFor.
void FtpImportDlg::onCommandFinished(int i, bool error)
{
    if (i != m_getId || !m_isReceiving)
        return;
    if (error) {
        discardFile();
        return;
    }
    // Takes what the client still holds before the file counts as complete; otherwise its last
    // bytes could be missing.
    onReadyRead();
    m_getSucceeded = true;
}

void FtpImportDlg::onReadyRead()
{
    // Read even when nothing is being received, so that stray bytes leave the client and are
    // dropped instead of turning up in the next file.
    const QByteArray data = m_pFtp->readAll();
    if (!data.isEmpty() && m_isReceiving)
        m_received.append(data);
}

void FtpImportDlg::onCloseButtonClicked()
{
    // QDialog answers a close by calling reject, so the busy check there covers this button too.
    close();
}

void FtpImportDlg::onAllSelectButtonClicked()
{
    checkAllRows(ui->FileWidget, ftpimport::kCheckColumn);
}

void FtpImportDlg::onReSelectButtonClicked()
{
    invertCheckedRows(ui->FileWidget, ftpimport::kCheckColumn);
}

void FtpImportDlg::onIpChanged(const QString& ip)
{
    // Takes effect at the next connect, as each operation opens its own connection.
    m_ip = ip;
}

void FtpImportDlg::reject()
{
    // A running sequence goes on using the dialog when its nested loop returns, so the dialog must
    // stay open until then.
    if (!m_isBusy)
        QDialog::reject();
}

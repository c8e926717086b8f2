// The cloud import against the fake cloud: its account service and its object storage, each on a
// loopback address of its own. The storage client is one per process, made by the first dialog
// from the settings every test writes the same way.

#include "Common/ConfigInfo.h"
#include "UI/Import/CloudImportDlg.h"

#include "ImportTestSupport.h"

#include "calorix/testsupport/FakeCloud.h"
#include "calorix/testsupport/TempDir.h"

#include <QDate>
#include <QDateTime>
#include <QDateTimeEdit>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using calorix::apptest::readFile;
using calorix::apptest::writeFile;
using calorix::testsupport::cloudObjectBytes;
using calorix::testsupport::FakeCloud;
using calorix::testsupport::TempDir;
using importtest::finishedText;
using importtest::folderEntries;
using importtest::MessageAnswerer;
using importtest::progressText;
using importtest::waitUntil;
using importtest::WhenReady;

namespace {

// The storage fake is started with this key pair, and SetUp gives the dialog's side the same pair:
// the id through the settings, the secret through the secret store. Both sides must keep using
// these constants, or the "ok" verdict that fetchedKeys expects is lost.
const char* const kKeyId = "Hq3Vn8Ls1Xp6Bd2T";
const char* const kKeySecret = "mZ4cQ9wE2rT7yU1iO5pA8sD3fG6hJ0";
const char* const kBucket = "files-bucket";

// The listed name is what follows the last slash of the key, while "mark" carries the key whole:
// "d/PIR_w.jpg" is listed as "PIR_w.jpg", and a key without a slash is its own name. Tests
// therefore tick rows by name but compare downloads by key.
QJsonObject fileRow(const QString& key)
{
    return QJsonObject{{QStringLiteral("file_name"), key.section(QLatin1Char('/'), -1)},
                       {QStringLiteral("storage_type"), QLatin1String(kBucket)},
                       {QStringLiteral("mark"), key}};
}

// A file list the account service answers with, one row per object key.
std::string fileListScenario(const QStringList& keys)
{
    QJsonArray rows;
    for (const QString& key : keys)
        rows.append(fileRow(key));
    // The reply is serialized by itself and put into the scenario as a string, so this is JSON
    // text inside JSON. "body" takes the text to send as it is, which also lets another test
    // answer with HTML.
    const QJsonObject reply{{QStringLiteral("success"), 1}, {QStringLiteral("rows"), rows}};
    const QJsonObject scenario{
        {QStringLiteral("/v1/gallery/analyseList"),
         QJsonObject{{QStringLiteral("body"), QString::fromUtf8(QJsonDocument(reply).toJson(QJsonDocument::Compact))}}}};
    return QJsonDocument(scenario).toJson(QJsonDocument::Compact).toStdString();
}

// Objects of the storage: key -> settings (as JSON text).
std::string objectScenario(const std::vector<std::pair<QString, QString>>& objects)
{
    // Entries are keyed by bucket and object key together, such as "files-bucket/dev/a.jpg". A key
    // given twice keeps its last settings, and settings that do not parse as a JSON object become
    // an empty one.
    QJsonObject entries;
    for (const auto& object : objects)
        entries.insert(QLatin1String(kBucket) + QLatin1Char('/') + object.first,
                       QJsonDocument::fromJson(object.second.toUtf8()).object());
    return QJsonDocument(QJsonObject{{QStringLiteral("objects"), entries}})
        .toJson(QJsonDocument::Compact)
        .toStdString();
}

// One record is one line of JSON, and the order of the records is kept, so at(0) is the first
// request since the last clearRecords and last() the newest.
QList<QJsonObject> recordsOf(const FakeCloud& cloud)
{
    QList<QJsonObject> records;
    for (const std::string& line : cloud.records())
        records << QJsonDocument::fromJson(QByteArray::fromStdString(line)).object();
    return records;
}

// A request's fields are an array of [name, value] pairs, and the first pair with the name wins.
// The "<missing>" answer keeps a field that was not sent apart from one sent empty; a test that
// expects an empty value relies on this.
QString field(const QJsonObject& record, const QString& name)
{
    const QJsonArray fields = record.value(QStringLiteral("fields")).toArray();
    for (const QJsonValue& pair : fields) {
        if (pair.toArray().at(0).toString() == name)
            return pair.toArray().at(1).toString();
    }
    return QStringLiteral("<missing>");
}

QString today()
{
    return QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
}

// Both fakes are started once and shared by the whole suite, so whatever a test leaves in them
// reaches the next one unless SetUp clears it. The temporary folder belongs to the fixture object,
// which gtest makes anew for every test.
class CloudImportPeerTest : public importtest::ImportTest {
protected:
    static void SetUpTestSuite()
    {
        ImportTest::SetUpTestSuite();
        FakeCloud::Options account;
        account.role = FakeCloud::Role::Account;
        account.lifetimeSeconds = 600;
        s_account = std::make_unique<FakeCloud>(account);
        FakeCloud::Options storage;
        storage.role = FakeCloud::Role::Storage;
        storage.keyId = kKeyId;
        storage.keySecret = kKeySecret;
        storage.lifetimeSeconds = 600;
        s_storage = std::make_unique<FakeCloud>(storage);
    }
    static void TearDownTestSuite()
    {
        // The fakes go before the base class takes down its part, the reverse of the order in
        // which they were set up.
        s_account.reset();
        s_storage.reset();
        ImportTest::TearDownTestSuite();
    }

    void SetUp() override
    {
        ImportTest::SetUp();
        // The addresses come from the running fakes, so they can be written only after
        // SetUpTestSuite has started them.
        writeSetting(QStringLiteral("OrvelOssServer/ipaddress"), QString::fromStdString(s_account->serviceText()));
        writeSetting(QStringLiteral("OrvelOssStorage/endpoint"), QString::fromStdString(s_storage->serviceText()));
        writeSetting(QStringLiteral("OrvelOssStorage/access_key_id"), QLatin1String(kKeyId));
        // The secret only in the store: these tests' downloads pass the storage's signature check.
        m_store->write(QStringLiteral("calorix.storage-secret"), QLatin1String(kKeySecret));
        // Loaded after the settings above are written and before a test builds its dialog. The
        // storage client is made once from these values, so a dialog built earlier would fix wrong
        // ones for the whole process.
        ConfigInfo::instance().loadConfig();
        // Empty scenarios and cleared records undo the previous test. Without this the request
        // counts and the at(0) lookups would see requests of earlier tests.
        s_account->setScenario("{}");
        s_account->clearRecords();
        s_storage->setScenario("{}");
        s_storage->clearRecords();
        m_treeFolder = QString::fromStdString(m_tree.path());
    }

    static void click(const QWidget& dialog, const char* name)
    {
        // The click is sent as mouse events and not by calling a slot, so a disabled button does
        // not react. Looking for QAbstractButton finds any kind of button by its object name.
        QTest::mouseClick(dialog.findChild<QAbstractButton*>(QString::fromLatin1(name)), Qt::LeftButton);
    }
    static QTableWidget& devices(const QWidget& dialog)
    {
        // Columns are bucket, hardware address and login time, in that order.
        return *dialog.findChild<QTableWidget*>(QStringLiteral("DeviceTableWidget"));
    }
    static QTableWidget& files(const QWidget& dialog)
    {
        // Column 0 holds the check box and column 1 the file name, the other way round from the
        // table of the FTP dialog.
        return *dialog.findChild<QTableWidget*>(QStringLiteral("AnalyseTableWidget"));
    }
    // Page 0 shows the devices, page 1 the files.
    static int page(const QWidget& dialog)
    {
        return dialog.findChild<QStackedWidget*>(QStringLiteral("WorkStackedWidget"))->currentIndex();
    }
    // Ticks the rows of these file names.
    static void tick(const QWidget& dialog, const QStringList& names)
    {
        // Rows are matched by file name, so two keys with the same last part would both be ticked.
        // Rows that do not match keep their state, and a name that is not listed is passed over
        // silently.
        for (int row = 0; row < files(dialog).rowCount(); ++row) {
            if (names.contains(files(dialog).item(row, 1)->text()))
                files(dialog).item(row, 0)->setCheckState(Qt::Checked);
        }
    }
    // Clicks download and waits for the message that ends it.
    static QStringList download(const QWidget& dialog)
    {
        // The answerer is in place before the click, so it catches the message however soon that
        // comes. The click can return while the worker is still fetching, hence the wait; if that
        // runs out, the failure is recorded and an empty list is returned.
        MessageAnswerer answerer;
        click(dialog, "btnDownLoad");
        EXPECT_TRUE(waitUntil([&] { return !answerer.messages().isEmpty(); }));
        return answerer.messages();
    }
    // The dialog on the last-operated device's files, which are these keys.
    std::unique_ptr<CloudImportDlg> openFiles(const QStringList& keys) const
    {
        // The scenario has to stand before the button is clicked, because the click sends the
        // request for the list. The rows are counted straight after it, without a wait. Since the
        // folder is set here, tests about the dated folder build their dialog themselves.
        s_account->setScenario(fileListScenario(keys));
        auto dialog = std::make_unique<CloudImportDlg>("tok-files");
        dialog->setDownloadFolder(m_treeFolder);
        click(*dialog, "LastDeviceButton");
        EXPECT_EQ(files(*dialog).rowCount(), keys.size());
        return dialog;
    }
    static QStringList fetchedKeys()
    {
        // Keys come back without the bucket and in the order of the requests. A request for an
        // object the storage does not hold is listed too, as the case of the lone picture shows.
        // The verdict is checked on every call, including the calls made while polling.
        QStringList keys;
        for (const QJsonObject& record : recordsOf(*s_storage)) {
            EXPECT_EQ(record.value(QStringLiteral("verdict")).toString(), QStringLiteral("ok"));
            keys << record.value(QStringLiteral("key")).toString();
        }
        return keys;
    }

    static std::unique_ptr<FakeCloud> s_account;
    static std::unique_ptr<FakeCloud> s_storage;
    TempDir m_tree;
    // openFiles reads the folder from here and not from m_tree, so that a test can point it
    // elsewhere for a while.
    QString m_treeFolder;
};

std::unique_ptr<FakeCloud> CloudImportPeerTest::s_account;
std::unique_ptr<FakeCloud> CloudImportPeerTest::s_storage;

TEST_F(CloudImportPeerTest, TheDevicesShowWithLocalTimesAndAChosenOneListsItsFiles)
{
    // The constructor asks for the devices, so the scenario comes first. With a count the fake
    // makes up the entries itself, numbered from zero: row 1 is "bucket-1" with an address ending
    // in 01.
    s_account->setScenario(R"({"/v1/gallery/deviceList": {"count": 2}})");
    CloudImportDlg dialog("tok-devices");
    EXPECT_EQ(dialog.size(), QSize(574, 440));
    EXPECT_TRUE(dialog.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(page(dialog), 0);
    // Asserted, not just expected, because the lines below dereference cells of row 1.
    ASSERT_EQ(devices(dialog).rowCount(), 2);
    EXPECT_EQ(devices(dialog).item(1, 0)->text(), QStringLiteral("bucket-1"));
    EXPECT_EQ(devices(dialog).item(1, 1)->text(), QStringLiteral("00:1A:2B:00:00:01"));
    // The expected text is converted in the local time zone as well, so the test holds in any
    // zone. In UTC the value is 2024-03-09 16:00:01.
    EXPECT_EQ(devices(dialog).item(1, 2)->text(),
              QDateTime::fromSecsSinceEpoch(1710000001).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
    EXPECT_EQ(devices(dialog).item(0, 2)->textAlignment(), int(Qt::AlignCenter));
    EXPECT_EQ(devices(dialog).horizontalHeaderItem(2)->text(), QStringLiteral("Login time"));
    EXPECT_EQ(field(recordsOf(*s_account).at(0), QStringLiteral("token")), QStringLiteral("tok-devices"));

    click(dialog, "btnConfirm");
    EXPECT_EQ(page(dialog), 0) << "no device chosen";
    // Still one record, the device list from the constructor: confirming without a chosen row
    // sends no request.
    EXPECT_EQ(recordsOf(*s_account).size(), 1);

    s_account->setScenario(R"({"/v1/gallery/analyseList": {"count": 3}})");
    // Row 1 is chosen because a dialog that simply took the first row would then send the wrong
    // bucket and address.
    devices(dialog).setCurrentCell(1, 0);
    click(dialog, "btnConfirm");
    EXPECT_EQ(page(dialog), 1);
    const QJsonObject request = recordsOf(*s_account).last();
    EXPECT_EQ(request.value(QStringLiteral("path")).toString(), QStringLiteral("/v1/gallery/analyseList"));
    EXPECT_EQ(field(request, QStringLiteral("bucket_name")), QStringLiteral("bucket-1"));
    EXPECT_EQ(field(request, QStringLiteral("mac_address")), QStringLiteral("00:1A:2B:00:00:01"));
    // Nobody has touched the dates here, so both ends of the range start out as the current day.
    EXPECT_EQ(field(request, QStringLiteral("start_time")), today());
    EXPECT_EQ(field(request, QStringLiteral("end_time")), today());
    ASSERT_EQ(files(dialog).rowCount(), 3);
    EXPECT_EQ(files(dialog).item(2, 1)->text(), QStringLiteral("IRI_00002.jpg"));
    EXPECT_EQ(files(dialog).item(2, 0)->checkState(), Qt::Unchecked);
    EXPECT_EQ(files(dialog).item(2, 1)->textAlignment(), int(Qt::AlignCenter));
}

TEST_F(CloudImportPeerTest, AFailingDeviceListLeavesAnEmptyTableWhereConfirmDoesNothing)
{
    // The answer is wrong in two ways, an error status and a body that is not JSON. The dialog
    // still has to open, with no rows and with confirm staying on the device page.
    s_account->setScenario(R"({"/v1/gallery/deviceList": {"status": 500, "body": "<html>down</html>"}})");
    CloudImportDlg dialog("tok-down");
    EXPECT_EQ(devices(dialog).rowCount(), 0);
    click(dialog, "btnConfirm");
    EXPECT_EQ(page(dialog), 0);
}

TEST_F(CloudImportPeerTest, TheLastDeviceIsAskedForByEmptyAddressAndBucketWithTheDatesAsChosen)
{
    // The account service keeps the empty scenario from SetUp. The page turns to the files all the
    // same, and what counts here is the request.
    CloudImportDlg dialog("tok-last");
    click(dialog, "LastDeviceButton");
    EXPECT_EQ(page(dialog), 1);
    QJsonObject request = recordsOf(*s_account).last();
    // Because field answers "<missing>" for an absent name, these two checks also prove that the
    // fields are sent, with nothing in them.
    EXPECT_EQ(field(request, QStringLiteral("bucket_name")), QString());
    EXPECT_EQ(field(request, QStringLiteral("mac_address")), QString());
    EXPECT_EQ(field(request, QStringLiteral("start_time")), today());
    EXPECT_EQ(field(request, QStringLiteral("end_time")), today());
    EXPECT_EQ(field(request, QStringLiteral("token")), QStringLiteral("tok-last"));

    // An end before the start goes out as chosen; times of day never do.
    auto* start = dialog.findChild<QDateTimeEdit*>(QStringLiteral("StartDate"));
    // Only the start moves. If today were 2024-05-10, the request would carry 2024-05-13 as its
    // start and 2024-05-10 as its end, neither swapped nor limited.
    start->setDateTime(start->dateTime().addDays(3));
    click(dialog, "btnRefresh");
    request = recordsOf(*s_account).last();
    EXPECT_EQ(field(request, QStringLiteral("start_time")), QDate::currentDate().addDays(3).toString(Qt::ISODate));
    EXPECT_EQ(field(request, QStringLiteral("end_time")), today());
}

TEST_F(CloudImportPeerTest, EachTickedInfraredPictureBringsItsPartnerUncounted)
{
    const QStringList keys = {QStringLiteral("IRIS/IRI_x.jpg"),   QStringLiteral("foo_IRI.jpg"),
                              QStringLiteral("IRI_y.jpg"),        QStringLiteral("SRIR/SRIR_z.jpg"),
                              QStringLiteral("d/PIR_w.jpg"),      QStringLiteral("both/IRI_b.jpg"),
                              QStringLiteral("both/VIS_b.jpg"),   QStringLiteral("lone/IRI_l.jpg"),
                              QStringLiteral("d/SPIR_s.jpg")};
    // Every listed key gets an object, and so do four partners that are not listed.
    // "lone/VIS_l.jpg" is left out on purpose, so that its request fails.
    std::vector<std::pair<QString, QString>> objects;
    for (const QString& key : keys)
        objects.emplace_back(key, QStringLiteral(R"({"size": 100})"));
    for (const char* partner : {"IRIS/VIS_x.jpg", "VIS_y.jpg", "SRIR/SRVI_z.jpg", "d/PVI_w.jpg"})
        objects.emplace_back(QLatin1String(partner), QStringLiteral(R"({"size": 60})"));
    s_storage->setScenario(objectScenario(objects));

    // The partner's name comes from the start of the file name: IRI_ becomes VIS_, SRIR_ becomes
    // SRVI_, PIR_ becomes PVI_. Folders such as "IRIS/" and "SRIR/" contain the same letters and
    // must stay unchanged. "foo_IRI.jpg" and "SPIR_s.jpg" match no prefix and are fetched alone.
    // The two counts are of ticked rows, so IRI_x fetches two objects but reports 1 of 1. When
    // both halves of a pair are ticked, each is still fetched once.
    const struct {
        QStringList ticked;     // file names
        QStringList fetched;    // object keys, in order
        QStringList written;    // file names in the folder
        int selected;
        int succeeded;
    } cases[] = {
        {{"IRI_x.jpg"}, {"IRIS/IRI_x.jpg", "IRIS/VIS_x.jpg"}, {"IRI_x.jpg", "VIS_x.jpg"}, 1, 1},
        {{"foo_IRI.jpg"}, {"foo_IRI.jpg"}, {"foo_IRI.jpg"}, 1, 1},
        {{"IRI_y.jpg"}, {"IRI_y.jpg", "VIS_y.jpg"}, {"IRI_y.jpg", "VIS_y.jpg"}, 1, 1},
        {{"SRIR_z.jpg"}, {"SRIR/SRIR_z.jpg", "SRIR/SRVI_z.jpg"}, {"SRIR_z.jpg", "SRVI_z.jpg"}, 1, 1},
        {{"PIR_w.jpg"}, {"d/PIR_w.jpg", "d/PVI_w.jpg"}, {"PIR_w.jpg", "PVI_w.jpg"}, 1, 1},
        {{"SPIR_s.jpg"}, {"d/SPIR_s.jpg"}, {"SPIR_s.jpg"}, 1, 1},
        {{"IRI_b.jpg", "VIS_b.jpg"}, {"both/IRI_b.jpg", "both/VIS_b.jpg"}, {"IRI_b.jpg", "VIS_b.jpg"}, 2, 2},
        // A partner missing in the cloud changes nothing.
        {{"IRI_l.jpg"}, {"lone/IRI_l.jpg", "lone/VIS_l.jpg"}, {"IRI_l.jpg"}, 1, 1},
    };
    for (const auto& c : cases) {
        // A fresh folder and cleared records per case keep the lists to that case alone. The
        // dialog is declared after the folder and so is destroyed before it.
        const TempDir folder;
        m_treeFolder = QString::fromStdString(folder.path());
        s_storage->clearRecords();
        const std::unique_ptr<CloudImportDlg> dialog = openFiles(keys);
        tick(*dialog, c.ticked);
        EXPECT_EQ(download(*dialog), QStringList{finishedText(c.selected, c.succeeded)}) << c.ticked.join(QLatin1Char(' ')).toStdString();
        EXPECT_EQ(fetchedKeys(), c.fetched) << c.ticked.join(QLatin1Char(' ')).toStdString();
        EXPECT_EQ(folderEntries(m_treeFolder), c.written) << c.ticked.join(QLatin1Char(' ')).toStdString();
    }
    // The folder of the last case is gone by now, so the path goes back to the one that lives as
    // long as the fixture.
    m_treeFolder = QString::fromStdString(m_tree.path());
}

TEST_F(CloudImportPeerTest, WithoutADatedFolderNothingIsFetched)
{
    s_storage->setScenario(objectScenario({{QStringLiteral("a.jpg"), QStringLiteral(R"({"size": 10})")}}));
    s_account->setScenario(fileListScenario({QStringLiteral("a.jpg")}));
    // A plain file under this name keeps the directory from being created, and with it the dated
    // folder inside. openFiles is not used because it would set a folder and bypass this path. The
    // ticked file then counts as selected but not succeeded, and the storage sees no request.
    writeFile(dataFolder() + QStringLiteral("/folder"), "a file where the folder goes");
    CloudImportDlg dialog("tok-nofolder");
    click(dialog, "LastDeviceButton");
    click(dialog, "btnAllSelect");
    EXPECT_EQ(download(dialog), QStringList{finishedText(1, 0)});
    EXPECT_TRUE(dialog.downloadFolder().isEmpty());
    EXPECT_TRUE(s_storage->records().empty());
}

TEST_F(CloudImportPeerTest, ASecondDownloadUsesTheFolderTheFirstMade)
{
    s_storage->setScenario(objectScenario({{QStringLiteral("dev/a.jpg"), QStringLiteral(R"({"size": 5000})")}}));
    s_account->setScenario(fileListScenario({QStringLiteral("dev/a.jpg")}));
    // No download folder is set, so the first download has to make the dated one.
    CloudImportDlg dialog("tok-twice");
    click(dialog, "LastDeviceButton");
    click(dialog, "btnAllSelect");
    EXPECT_EQ(download(dialog), QStringList{finishedText(1, 1)});
    const QString folder = dialog.downloadFolder();
    ASSERT_FALSE(folder.isEmpty());
    // Compared byte for byte with what the fake serves, since a file of the right name could still
    // be cut short.
    EXPECT_EQ(readFile(folder + QStringLiteral("/a.jpg")), QByteArray::fromStdString(cloudObjectBytes(0, 5000)));
    EXPECT_EQ(download(dialog), QStringList{finishedText(1, 1)});
    EXPECT_EQ(dialog.downloadFolder(), folder);
    // The dated folder is the sole entry of its parent, which shows that the second download did
    // not make another one beside it.
    EXPECT_EQ(folderEntries(dataFolder() + QStringLiteral("/folder")), QStringList{QFileInfo(folder).fileName()});
}

TEST_F(CloudImportPeerTest, CancelDuringAHeldDownloadLeavesNoPartialFile)
{
    s_storage->setScenario(objectScenario({{QStringLiteral("a.jpg"), QStringLiteral(R"({"size": 1000})")},
                                           {QStringLiteral("b.jpg"),
                                            QStringLiteral(R"({"size": 400000, "mode": "hold_mid_body"})")},
                                           {QStringLiteral("c.jpg"), QStringLiteral(R"({"size": 1000})")}}));
    const std::unique_ptr<CloudImportDlg> dialog =
        openFiles({QStringLiteral("a.jpg"), QStringLiteral("b.jpg"), QStringLiteral("c.jpg")});
    click(*dialog, "btnAllSelect");
    QString progress;
    bool wasCancelled = false;
    // Set up before the download starts, because download then waits until the end message. Once
    // b.jpg has been requested, a.jpg is finished and the transfer hangs in the middle of b.jpg,
    // so progress can be read and the cancel clicked at a known point.
    WhenReady whenHeld([&] { return fetchedKeys().contains(QStringLiteral("b.jpg")); },
                       [&] {
                           progress = importtest::busyBoxProgress(dialog.get());
                           wasCancelled = importtest::clickBusyBoxCancel(dialog.get());
                       });
    // Three were ticked and only a.jpg was complete when the cancel came. It stays in the folder,
    // the part of b.jpg is removed, and c.jpg is not even requested.
    EXPECT_EQ(download(*dialog), QStringList{finishedText(3, 1)});
    EXPECT_TRUE(wasCancelled);
    EXPECT_EQ(progress, progressText(2, 3));
    EXPECT_EQ(folderEntries(m_treeFolder), QStringList{QStringLiteral("a.jpg")});
    EXPECT_EQ(fetchedKeys(), (QStringList{QStringLiteral("a.jpg"), QStringLiteral("b.jpg")}));
    EXPECT_EQ(importtest::shownBusyBox(dialog.get()), nullptr);
}

TEST_F(CloudImportPeerTest, ClosingDuringAHeldDownloadWaitsForTheWorker)
{
    s_storage->setScenario(objectScenario(
        {{QStringLiteral("held.jpg"), QStringLiteral(R"({"size": 400000, "mode": "hold_mid_body"})")}}));
    std::unique_ptr<CloudImportDlg> dialog = openFiles({QStringLiteral("held.jpg")});
    click(*dialog, "btnAllSelect");
    // A plain click instead of download(), which would wait for a message while the transfer is
    // held.
    click(*dialog, "btnDownLoad");
    ASSERT_TRUE(waitUntil([] { return fetchedKeys().contains(QStringLiteral("held.jpg")); }));
    // Destroying the dialog has to end the held transfer and remove its partial file before it
    // returns; the folder is checked immediately afterwards.
    dialog.reset();
    EXPECT_TRUE(folderEntries(m_treeFolder).isEmpty());

    // The storage comes back for the next dialog.
    s_storage->setScenario(objectScenario({{QStringLiteral("next.jpg"), QStringLiteral(R"({"size": 10})")}}));
    // The new dialog uses the same process-wide storage client, so this fails if closing the first
    // one left the client stopped or busy.
    dialog = openFiles({QStringLiteral("next.jpg")});
    click(*dialog, "btnAllSelect");
    EXPECT_EQ(download(*dialog), QStringList{finishedText(1, 1)});
}

} // namespace

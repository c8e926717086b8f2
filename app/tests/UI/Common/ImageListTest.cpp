// The image-list scanner and search on folders made at test time: empty files where only names
// count, radiometric pictures from the project's writer where the search reads capture data.

#include "Common/PictureModel/ImageManagement.h"
#include "Common/PictureModel/InfraredImage.h"
#include "MadeUpFileKinds.h"
#include "UI/Common/ImageListManager.h"
#include "UI/Common/ImageListSearch.h"

#include "calorix/testsupport/JpegFixtures.h"
#include "calorix/testsupport/RadiometricJpegFixtures.h"
#include "calorix/testsupport/TempDir.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QSemaphore>
#include <QSignalSpy>
#include <QThreadPool>

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

using calorix::apptest::madeUpPictureKind;
using calorix::apptest::ScopedOpenableKind;
using calorix::testsupport::TempDir;

namespace {

QString folderOf(const TempDir& dir)
{
    return QString::fromStdString(dir.path());
}

// Makes the file (and its folders) with size bytes of content.
void touch(const QString& path, int size = 0)
{
    // Opening a file for writing creates the file but not its folders, so names such as
    // sub/deeper/other.jpg need their parent path made first.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // A fatal assertion in a helper ends just this helper: the calling test runs on with the
    // failure recorded.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(QByteArray(size, 'x'));
}

// file path relative to root -> visible path relative to root ("" when none).
QMap<QString, QString> relativeRecords(const QList<FileSort>& records, const QString& root)
{
    QMap<QString, QString> map;
    for (const FileSort& record : records) {
        const QString visible =
            record.visiblePath.isEmpty() ? QString() : QDir(root).relativeFilePath(record.visiblePath);
        // Records with the same path collapse into one map entry, so a comparison of maps alone
        // can't reveal a picture listed twice. Callers that care compare the list's size as well.
        map.insert(QDir(root).relativeFilePath(record.filePath), visible);
    }
    return map;
}

bool isInfraredName(const QString& name)
{
    return name.startsWith(QLatin1String("IRI")) || name.startsWith(QLatin1String("SRIR")) ||
           name.startsWith(QLatin1String("PIR"));
}

// The infrared records come first: no infrared name after the first other one.
void expectInfraredFirst(const QList<FileSort>& records)
{
    // Once set, the flag stays set: for IRI_1, VIS_alone, IRI_2 it turns true at the second record
    // and the third one fails.
    bool othersBegan = false;
    for (const FileSort& record : records) {
        const bool infrared = isInfraredName(record.fileName);
        EXPECT_FALSE(othersBegan && infrared) << record.filePath.toStdString();
        othersBegan = othersBegan || !infrared;
    }
}

// Waits until every worker of the global pool ended and their watchers were told.
void drainWorkers()
{
    // The wait comes first, because a worker that is still running could post its end after the
    // events below were handled. Its notice to an object of this thread is delivered only when
    // this thread processes events. A worker stuck for 20 seconds fails the assertion instead of
    // hanging the test run.
    ASSERT_TRUE(QThreadPool::globalInstance()->waitForDone(20000));
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
}

TEST(ImageListScan, APictureKindsOwnSuffixIsListedToo)
{
    // Declared before the scan so that the extra kind is in place while scanFolder runs.
    const ScopedOpenableKind madeUp(madeUpPictureKind());
    TempDir dir;
    const QString root = folderOf(dir);
    for (const char* name : {"IRI_1.jpg", "IRI_2.thz", "IRI_3.THZ", "IRI_4.thz.txt", "IRI_5.png"})
        touch(root + QLatin1Char('/') + QLatin1String(name), 3);

    // Suffixes match whatever their case, and the last one decides: IRI_3.THZ is listed,
    // IRI_4.thz.txt is not. IRI_5.png stays out although its name begins like an infrared picture.
    const QMap<QString, QString> expected{{"IRI_1.jpg", ""}, {"IRI_2.thz", ""}, {"IRI_3.THZ", ""}};
    EXPECT_EQ(relativeRecords(ImageListManager::scanFolder(root), root), expected);
}

// One folder holds the three pairs of prefixes (IRI with VIS, SRIR with SRVI, PIR with PVI) beside
// near misses, hidden entries, links and folders named like pictures. The scan must give ten
// records. Paths are compared as a map, so the order is checked separately.
TEST(ImageListScan, PairsPartnersListsOthersAndSkipsWhatIsNotAPicture)
{
    TempDir dir;
    TempDir outside;
    const QString root = folderOf(dir);
    for (const char* name :
         {"IRI_20200101_120000.jpg", "VIS_20200101_120000.jpg", "SRIR_a.jpg", "SRVI_a.jpg", "PIR_b.jpg", "PVI_b.jpg",
          "IRI_lone.jpg", "VIS_alone.jpg", "SPIR_x.jpg", "iri_x.jpg", "IMG_1.JPG", "notes.txt", ".hidden.jpg",
          "sub/IRI_s.jpg", "sub/VIS_s.jpg", "sub/deeper/other.jpg", ".cache/IRI_h.jpg", "folder.jpg/inside.txt"})
        touch(root + QLatin1Char('/') + QLatin1String(name), 3);
    // The link's target lies in a second temporary folder, so IRI_link.jpg can be reached from
    // root through the link alone. Neither it nor link.jpg is expected below: linked folders
    // aren't entered and linked files aren't listed.
    touch(folderOf(outside) + QStringLiteral("/IRI_link.jpg"));
    ASSERT_TRUE(QFile::link(folderOf(outside), root + QStringLiteral("/linked")));
    ASSERT_TRUE(QFile::link(root + QStringLiteral("/IMG_1.JPG"), root + QStringLiteral("/link.jpg")));
    // A visible file named like the partner of IRI_lone, but a folder: no partner.
    QDir().mkpath(root + QStringLiteral("/VIS_lone.jpg"));

    const QList<FileSort> records = ImageListManager::scanFolder(root);

    // A visible picture with an infrared partner appears as that record's value and has no row of
    // its own. VIS_alone.jpg has no partner and is therefore listed by itself. The pair in sub
    // shows that partners are found within their own folder.
    const QMap<QString, QString> expected{
        {"IRI_20200101_120000.jpg", "VIS_20200101_120000.jpg"},
        {"SRIR_a.jpg", "SRVI_a.jpg"},
        {"PIR_b.jpg", "PVI_b.jpg"},
        {"IRI_lone.jpg", ""},
        {"sub/IRI_s.jpg", "sub/VIS_s.jpg"},
        {"VIS_alone.jpg", ""},
        {"SPIR_x.jpg", ""},
        {"iri_x.jpg", ""},
        {"IMG_1.JPG", ""},
        {"sub/deeper/other.jpg", ""},
    };
    EXPECT_EQ(relativeRecords(records, root), expected);
    // Catches duplicates, which the map above would hide.
    EXPECT_EQ(records.size(), expected.size());
    expectInfraredFirst(records);
    for (const FileSort& record : records) {
        EXPECT_EQ(record.fileName, QFileInfo(record.filePath).fileName());
        EXPECT_EQ(record.fileSize, 3);
        EXPECT_EQ(record.modifiedTime, QFileInfo(record.filePath).lastModified());
        // A scan leaves the capture fields at placeholders: an invalid time, ZZZZZZZZ as the
        // device and -1 as the level. The sorting tests further down depend on these values, since
        // they decide where unfilled records land.
        EXPECT_FALSE(record.captureTime.isValid());
        EXPECT_EQ(record.deviceName, QStringLiteral("ZZZZZZZZ"));
        EXPECT_EQ(record.importantLevel, -1);
    }
}

// 5,000 pairs and one single picture make 10,001 files, one more than the scan takes. Which file
// falls out depends on the file system, so the expected records are worked out from a directory
// walk rather than written down.
TEST(ImageListScan, TakesTheFirstTenThousandFilesOnly)
{
    TempDir dir;
    const QString root = folderOf(dir);
    for (int index = 0; index < 5000; ++index) {
        // The index is padded to five digits, so 7 gives 00007.jpg and both halves of a pair share
        // the same stamp.
        const QString stamp = QStringLiteral("%1.jpg").arg(index, 5, 10, QLatin1Char('0'));
        touch(root + QStringLiteral("/IRI_") + stamp);
        touch(root + QStringLiteral("/VIS_") + stamp);
    }
    touch(root + QStringLiteral("/IMG_extra.jpg"));

    // The file system's order, as any directory walk sees it: the 10,001st file is cut.
    QStringList order;
    // The walk must use the same unsorted order as the scan, and nothing may change in the folder
    // between the two, or a different file would be the last one.
    QDirIterator walk(root, {QStringLiteral("*.jpg")}, QDir::Files, QDirIterator::Subdirectories);
    while (walk.hasNext())
        order << QFileInfo(walk.next()).fileName();
    // With exactly one file over the limit, order.last() is the one that is cut.
    ASSERT_EQ(order.size(), 10001);
    const QStringList taken = order.mid(0, ImageListManager::kMaxScannedFiles);
    const QString cut = order.last();

    QMap<QString, QString> expected;
    for (const QString& name : taken) {
        // An infrared file keeps its partner even when that partner is the cut file: with
        // VIS_00007.jpg cut, IRI_00007.jpg is still expected to name it. In the opposite case,
        // with IRI_00007.jpg cut, VIS_00007.jpg gets a row without a partner. The call mid(4)
        // drops the four characters of the prefix.
        if (name.startsWith(QLatin1String("IRI_")))
            expected.insert(name, QStringLiteral("VIS_") + name.mid(4));
        else if (!name.startsWith(QLatin1String("VIS_")) || !taken.contains(QStringLiteral("IRI_") + name.mid(4)))
            expected.insert(name, QString());
    }
    const QList<FileSort> records = ImageListManager::scanFolder(root);
    EXPECT_EQ(relativeRecords(records, root), expected) << "cut: " << cut.toStdString();
    expectInfraredFirst(records);
    if (cut.startsWith(QLatin1String("IRI_"))) {
        EXPECT_EQ(expected.value(QStringLiteral("VIS_") + cut.mid(4), QStringLiteral("<none>")), QString())
            << "the partner of a cut infrared file is listed alone";
    }
}

QStringList namesOf(const QList<FileSort>& records)
{
    QStringList names;
    for (const FileSort& record : records)
        names << record.fileName;
    return names;
}

// A radiometric picture with the given capture data, modified at the given time.
QString writePicture(const TempDir& dir, const std::string& name, const char* model, const int32_t (&captured)[6],
                     int importance, const QDateTime& modified)
{
    calorix::testsupport::RadiometricJpegRecipe recipe = calorix::testsupport::radiometricJpegRecipe(4, 3, model);
    // The parameter is a reference to an array, so sizeof gives the full 24 bytes of six int32_t
    // values; a pointer would give just its own size. The numbers run from year to second and are
    // copied unchecked, which lets a caller store 30 February.
    std::memcpy(recipe.image.fields.captureTime, captured, sizeof captured);
    recipe.image.fields.importance = importance;
    const QString path = calorix::testsupport::writeRadiometricJpeg(dir, name, recipe);
    QFile file(path);
    // Setting the time comes after the content is written, since writing would renew it. ReadWrite
    // keeps the content, where WriteOnly alone would empty the file. The check is an EXPECT
    // because a fatal assertion can't be used in a function that returns a value.
    EXPECT_TRUE(file.open(QIODevice::ReadWrite) && file.setFileTime(modified, QFileDevice::FileModificationTime));
    return path;
}

void setModified(const QString& path, const QDateTime& modified)
{
    QFile file(path);
    // Opened with ReadWrite because setFileTime needs an open file and WriteOnly alone would
    // truncate it.
    ASSERT_TRUE(file.open(QIODevice::ReadWrite) && file.setFileTime(modified, QFileDevice::FileModificationTime));
}

// A folder of every kind a list meets: radiometric pictures (one with an impossible capture date),
// a plain JPEG, an empty lower-case name and a sparse file of 3 GiB, each modified at its own time.
class ImageListSearchTable : public testing::Test {
protected:
    void SetUp() override
    {
        // The files get this day plus 0 to 5 days, in an order that matches neither their names
        // nor their creation. A sort by modification time therefore has one right result.
        const QDateTime day(QDate(2022, 6, 1), QTime(12, 0));
        m_picture = writePicture(m_dir, "IRI_2.jpg", "QXa-05", {2024, 3, 5, 6, 7, 8}, 5, day.addDays(1));
        writePicture(m_dir, "IRI_10.jpg", "qxa-07", {2023, 1, 2, 3, 4, 5}, 0, day.addDays(5));
        writePicture(m_dir, "IRI_3.jpg", "ABC", {2023, 2, 30, 1, 1, 1}, 0, day.addDays(2));
        const QString photo =
            QString::fromStdString(m_dir.writeFile("photo.jpg", calorix::testsupport::makeBaselineJpeg(16, 8)));
        setModified(photo, day.addDays(4));
        const QString lower = folderOf(m_dir) + QStringLiteral("/iri_1.jpg");
        touch(lower);
        setModified(lower, day.addDays(3));
        QFile big(folderOf(m_dir) + QStringLiteral("/big.jpg"));
        // 3 GiB is 3,221,225,472 bytes, above the 2,147,483,647 a signed 32-bit number can hold,
        // so a size squeezed into an int would show up. The cast comes before the shift for the
        // same reason. Resizing sets the length without writing the bytes.
        ASSERT_TRUE(big.open(QIODevice::WriteOnly) && big.resize(qint64(3) << 30));
        big.close();
        setModified(big.fileName(), day);
        m_scanned = ImageListManager::scanFolder(folderOf(m_dir));
        // A fatal failure in SetUp keeps the test body from running, so the tests can count on six
        // records.
        ASSERT_EQ(m_scanned.size(), 6);
    }

    TempDir m_dir;
    QString m_picture;
    QList<FileSort> m_scanned;
};

TEST_F(ImageListSearchTable, OrdersByEachTypeFillingCaptureDataOnlyWhereTheOrderNeedsIt)
{
    // Numbers within names are compared by value: 2, 3, 10. A plain text comparison would put
    // IRI_10.jpg before IRI_2.jpg, because the character 1 sorts before 2.
    const QStringList byName = namesOf(ImageListSearch::searchList(m_scanned, SORT_NAME, QString()));
    EXPECT_LT(byName.indexOf("IRI_2.jpg"), byName.indexOf("IRI_3.jpg"));
    EXPECT_LT(byName.indexOf("IRI_3.jpg"), byName.indexOf("IRI_10.jpg"));
    EXPECT_LT(byName.indexOf("IRI_10.jpg"), byName.indexOf("photo.jpg"));
    EXPECT_EQ(byName.first(), QStringLiteral("big.jpg"));

    // Largest first, so the empty iri_1.jpg ends the list.
    const QList<FileSort> bySize = ImageListSearch::searchList(m_scanned, SORT_SIZE, QString());
    EXPECT_EQ(bySize.first().fileName, QStringLiteral("big.jpg"));
    EXPECT_EQ(bySize.first().fileSize, qint64(3) << 30);
    EXPECT_EQ(bySize.last().fileName, QStringLiteral("iri_1.jpg"));

    // Newest modification first: the files follow their offsets of 5, 4, 3, 2, 1 and 0 days.
    EXPECT_EQ(namesOf(ImageListSearch::searchList(m_scanned, SORT_CTIME, QString())),
              (QStringList{"IRI_10.jpg", "photo.jpg", "iri_1.jpg", "IRI_3.jpg", "IRI_2.jpg", "big.jpg"}));
    // These three orders need nothing from inside the pictures, so even the radiometric ones must
    // come back unfilled.
    for (int type : {SORT_NAME, SORT_SIZE, SORT_CTIME}) {
        for (const FileSort& record : ImageListSearch::searchList(m_scanned, type, QString()))
            EXPECT_FALSE(record.isFilled()) << type << " " << record.fileName.toStdString();
    }

    // Latest capture first: 2024 before 2023. The other four records have no valid capture time,
    // and their order among themselves is left open.
    const QList<FileSort> byCapture = ImageListSearch::searchList(m_scanned, SORT_PTIME, QString());
    const QStringList captureNames = namesOf(byCapture);
    EXPECT_EQ(captureNames.mid(0, 2), (QStringList{"IRI_2.jpg", "IRI_10.jpg"}));
    EXPECT_EQ(byCapture.at(0).captureTime, QDateTime(QDate(2024, 3, 5), QTime(6, 7, 8)));
    EXPECT_EQ(byCapture.at(0).deviceName, QStringLiteral("QXa-05"));
    EXPECT_EQ(byCapture.at(0).importantLevel, 5);
    // A bad date spoils the time alone; the device name from the same picture is still taken over.
    const FileSort impossible = byCapture.at(captureNames.indexOf("IRI_3.jpg"));
    EXPECT_FALSE(impossible.captureTime.isValid()) << "30 February";
    EXPECT_EQ(impossible.deviceName, QStringLiteral("ABC"));
    const FileSort plain = byCapture.at(captureNames.indexOf("photo.jpg"));
    EXPECT_FALSE(plain.isFilled()) << "a plain JPEG keeps its placeholders";
    EXPECT_EQ(plain.importantLevel, -1);

    // Device names ascend by character code: ABC, QXa-05, then the ZZZZZZZZ placeholders of the
    // three unfilled records, and qxa-07 last because small letters follow capitals.
    const QStringList byDevice = namesOf(ImageListSearch::searchList(m_scanned, SORT_DEVICE, QString()));
    EXPECT_EQ(byDevice.mid(0, 2), (QStringList{"IRI_3.jpg", "IRI_2.jpg"}));
    EXPECT_EQ(byDevice.last(), QStringLiteral("IRI_10.jpg")) << "lower case after ZZZZZZZZ";

    const QList<FileSort> byFavourite = ImageListSearch::searchList(m_scanned, SORT_COLLECT, QString());
    QList<int> levels;
    for (const FileSort& record : byFavourite)
        levels << record.importantLevel;
    // Highest level first: 5 from IRI_2.jpg, 0 from the two other radiometric pictures, then the
    // placeholder -1 of the three files without capture data.
    EXPECT_EQ(levels, (QList<int>{5, 0, 0, -1, -1, -1}));

    // A type with no order of its own leaves the records in scan order, yet their capture data is
    // read.
    const QList<FileSort> unknownType = ImageListSearch::searchList(m_scanned, 6, QString());
    EXPECT_EQ(namesOf(unknownType), namesOf(m_scanned));
    EXPECT_EQ(unknownType.at(namesOf(unknownType).indexOf("IRI_2.jpg")).deviceName, QStringLiteral("QXa-05"))
        << "types above 5 still fill";
    EXPECT_EQ(namesOf(ImageListSearch::searchList(m_scanned, -1, QString())), namesOf(m_scanned));
}

TEST_F(ImageListSearchTable, TheKeywordIsACaseSensitivePartOfTheName)
{
    QStringList kept = namesOf(ImageListSearch::searchList(m_scanned, SORT_NAME, QStringLiteral("IRI")));
    // Sorted as plain text here, so that this check depends on which names were kept and not on
    // the search's own order. That is why IRI_10.jpg stands first.
    kept.sort();
    EXPECT_EQ(kept, (QStringList{"IRI_10.jpg", "IRI_2.jpg", "IRI_3.jpg"}));
    EXPECT_EQ(namesOf(ImageListSearch::searchList(m_scanned, SORT_NAME, QStringLiteral("_1"))),
              (QStringList{"iri_1.jpg", "IRI_10.jpg"}))
        << "1 before 10, whatever the case";
    EXPECT_TRUE(ImageListSearch::searchList(m_scanned, SORT_PTIME, QStringLiteral("none")).isEmpty());
}

// The search has to read capture data from a picture that is already open with an unsaved change.
// It must neither close the shared image object nor reload it, or the user's note would be lost.
TEST_F(ImageListSearchTable, APictureOpenOnAPageKeepsItsLoadedDataDuringASearch)
{
    InfraredImage* open = ImageManagement::instance()->getImage(m_picture);
    ASSERT_TRUE(open->openImage());
    ASSERT_TRUE(open->setTextNotes(QStringLiteral("unsaved note")));

    // This order needs the importance level, which forces the search to read the open picture too.
    const QList<FileSort> result = ImageListSearch::searchList(m_scanned, SORT_COLLECT, QString());

    EXPECT_TRUE(open->isOpened());
    EXPECT_EQ(open->getImageParameters().mark.textNotes, QStringLiteral("unsaved note"));
    EXPECT_EQ(result.first().filePath, m_picture);
    // The manager is shared by the whole process, so the entry is taken out again before later
    // tests run.
    ImageManagement::instance()->removeImage(m_picture);
}

// Gives the tests control over when a worker ends: a hook runs inside the worker and blocks on the
// gate until the test releases it. This makes an older job finish after a newer one every time,
// without relying on timing.
class ImageListWorkers : public testing::Test {
protected:
    void TearDown() override
    {
        // The order matters. A test that stopped early may have left a worker waiting at the gate,
        // and draining would then run into its time limit. The hooks are cleared last; they are
        // static and hold a pointer to this fixture, so one left behind would be called after the
        // fixture is gone.
        m_gate.release(100);
        drainWorkers();
        ImageListManager::setWorkerHookForTesting({});
        ImageListSearch::setWorkerHookForTesting({});
    }
    // Starts with no permits, so an acquire blocks until a release.
    QSemaphore m_gate;
};

TEST_F(ImageListWorkers, ScansSignalTheirEndAndMissingFoldersGiveAnEmptyList)
{
    TempDir dir;
    const QString root = folderOf(dir);
    touch(root + QStringLiteral("/IRI_1.jpg"));
    ImageListManager* scanner = ImageListManager::instance();
    // The spy is connected before the scan starts, so the end signal can't slip by unseen.
    QSignalSpy finished(scanner, &ImageListManager::sigFinished);

    scanner->setFolderPath(root);
    ASSERT_TRUE(finished.wait(10000));
    EXPECT_EQ(scanner->getFileList().size(), 1);
    EXPECT_EQ(scanner->getFolderPath(), root);

    const QString missing = root + QStringLiteral("/gone");
    scanner->setFolderPath(missing);
    // The spy's wait counts new signals only, so the missing folder has to send one of its own.
    ASSERT_TRUE(finished.wait(10000));
    EXPECT_TRUE(scanner->getFileList().isEmpty());
    EXPECT_EQ(scanner->getFolderPath(), missing);
}

TEST_F(ImageListWorkers, AnOlderScanThatEndsLaterChangesNothing)
{
    TempDir older;
    TempDir newer;
    touch(folderOf(older) + QStringLiteral("/IRI_old.jpg"));
    touch(folderOf(newer) + QStringLiteral("/IRI_new.jpg"));
    const QString held = folderOf(older);
    // The hook runs on a worker thread. The path is captured by value, and the newer folder passes
    // straight through.
    ImageListManager::setWorkerHookForTesting([this, held](const QString& folder) {
        if (folder == held)
            m_gate.acquire();
    });
    ImageListManager* scanner = ImageListManager::instance();
    QSignalSpy finished(scanner, &ImageListManager::sigFinished);

    scanner->setFolderPath(folderOf(older));
    scanner->setFolderPath(folderOf(newer));
    ASSERT_TRUE(finished.wait(10000));
    // The newer scan has already reported. Now the older worker may finish, and draining gives its
    // late result every chance to arrive before the checks.
    m_gate.release();
    drainWorkers();

    EXPECT_EQ(finished.count(), 1);
    EXPECT_EQ(scanner->getFolderPath(), folderOf(newer));
    ASSERT_EQ(scanner->getFileList().size(), 1);
    EXPECT_EQ(scanner->getFileList().at(0).fileName, QStringLiteral("IRI_new.jpg"));
}

TEST_F(ImageListWorkers, AnOlderSearchThatEndsLaterChangesNothingAndAGoneSearchSignalsNothing)
{
    TempDir dir;
    const QString root = folderOf(dir);
    for (const char* name : {"IRI_1.jpg", "IRI_2.jpg", "b.jpg"})
        touch(root + QLatin1Char('/') + QLatin1String(name));
    ImageListManager* scanner = ImageListManager::instance();
    QSignalSpy scanned(scanner, &ImageListManager::sigFinished);
    // startSearch is given no list; it searches what the shared scanner holds, so a scan has to
    // end first.
    scanner->setFolderPath(root);
    ASSERT_TRUE(scanned.wait(10000));

    ImageListSearch::setWorkerHookForTesting([this](int, const QString& keyword) {
        if (keyword == QLatin1String("held"))
            m_gate.acquire();
    });
    ImageListSearch search;
    QSignalSpy finished(&search, &ImageListSearch::sigSearchFinished);
    search.startSearch(SORT_NAME, QStringLiteral("held"));
    search.startSearch(SORT_NAME, QStringLiteral("IRI"));
    ASSERT_TRUE(finished.wait(10000));
    m_gate.release();
    drainWorkers();
    EXPECT_EQ(finished.count(), 1);
    // Two of the three scanned names contain IRI. The held search would have matched none, so a
    // late overwrite would show as an empty list.
    ASSERT_EQ(search.getFileList().size(), 2);
    EXPECT_EQ(search.getFileList().at(0).fileName, QStringLiteral("IRI_1.jpg"));

    // Destroyed while its worker is held: the result goes nowhere.
    auto gone = std::make_unique<ImageListSearch>();
    bool signalled = false;
    QObject::connect(gone.get(), &ImageListSearch::sigSearchFinished, [&signalled] { signalled = true; });
    gone->startSearch(SORT_PTIME, QStringLiteral("held"));
    // The destructor must not wait for the worker: the gate opens only on the next line, so
    // waiting here would never end.
    gone.reset();
    m_gate.release();
    drainWorkers();
    EXPECT_FALSE(signalled);
}

} // namespace

// The report picture browser on folders of plain pictures written at test time: how many
// thumbnails and rows, the thumbnails' partner and centring by pixel, search and sort through the
// shared search, refills that overtake each other, and destruction while thumbnails are made.

#include "UI/ReportEdit/ReportFileManager.h"
#include "UI/Common/ImageListManager.h"
#include "UI/Common/ImageListSearch.h"
#include "UI/Common/MyDragFileWidget.h"

#include "Common/UserFiles/ReadThrough.h"
#include "Common/UserFiles/UserFileRoom.h"

#include "StallingFileReads.h"
#include "calorix/testsupport/TempDir.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>

#include <cerrno>

#include <unistd.h>

namespace {

QImage filled(int width, int height, const QColor& colour)
{
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(colour);
    return picture;
}

// A JPEG of picture; with orientation 1 to 8 an EXIF block stores it.
QByteArray jpegBytes(const QImage& picture, quint16 orientation = 0)
{
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(picture.save(&buffer, "JPEG", 95));
    if (orientation == 0)
        return jpeg;
    // Little-endian TIFF: one directory with one SHORT entry, the orientation.
    QByteArray tiff("II*\0\x08\0\0\0\x01\0\x12\x01\x03\0\x01\0\0\0", 18);
    tiff.append(char(orientation)).append("\0\0\0\0\0\0\0", 7);
    const QByteArray payload = QByteArray("Exif\0\0", 6) + tiff;
    QByteArray segment("\xff\xe1", 2);
    segment.append(char((payload.size() + 2) >> 8)).append(char((payload.size() + 2) & 0xff)).append(payload);
    return jpeg.left(2) + segment + jpeg.mid(2);
}

// How far a colour is from being pure blue or pure green.
bool isBlue(const QColor& colour)
{
    return colour.blue() > 150 && colour.green() < 100 && colour.red() < 100;
}
bool isGreen(const QColor& colour)
{
    return colour.green() > 150 && colour.blue() < 100 && colour.red() < 100;
}

class ReportFileManagerTest : public testing::Test {
protected:
    QString write(const QString& name, const QByteArray& bytes)
    {
        const QString path = QString::fromStdString(m_folder.filePath(name.toStdString()));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }
    // Scans the folder with the shared scanner; the browser refills on its signal.
    void scan()
    {
        QSignalSpy scanned(ImageListManager::instance(), &ImageListManager::sigFinished);
        ImageListManager::instance()->setFolderPath(QString::fromStdString(m_folder.path()));
        ASSERT_TRUE(scanned.wait(30000));
    }
    // Waits for the thumbnail batch of the last refill to be in the list.
    static void awaitThumbnails(ReportFileManager& browser)
    {
        if (!browser.isLoadingThumbnails())
            return;
        QSignalSpy batch(&browser, &ReportFileManager::sigSendItem);
        ASSERT_TRUE(batch.wait(30000));
        ASSERT_FALSE(browser.isLoadingThumbnails());
    }
    // Runs action, which starts a search, and waits for the refill that follows.
    template <typename Action> static void searchAfter(ReportFileManager& browser, Action action)
    {
        QSignalSpy finished(browser.imageSearch(), &ImageListSearch::sigSearchFinished);
        action();
        ASSERT_TRUE(finished.wait(30000));
        awaitThumbnails(browser);
    }
    static void search(ReportFileManager& browser, const QString& text)
    {
        browser.findChild<QLineEdit*>(QStringLiteral("SearchEdit"))->setText(text);
        searchAfter(browser, [&browser] { browser.onSearchButtonClicked(); });
    }
    static QStringList listedNames(ReportFileManager& browser)
    {
        QStringList names;
        for (const FileSort& file : browser.fileList())
            names << file.fileName;
        return names;
    }

    calorix::testsupport::TempDir m_folder;
};

TEST_F(ReportFileManagerTest, ShowsEightyThumbnailsOrFiftyRowsAndOnlyTheNewestRefill)
{
    const QByteArray picture = jpegBytes(filled(64, 48, Qt::darkRed));
    for (int i = 0; i < 120; ++i)
        write(QStringLiteral("pic_%1.jpg").arg(i), picture);
    ReportFileManager browser;
    scan();
    ASSERT_EQ(browser.fileList().size(), 120);
    EXPECT_EQ(browser.folderPath(), QString::fromStdString(m_folder.path()));
    awaitThumbnails(browser);
    MyDragFileWidget* list = browser.listWidget();
    ASSERT_EQ(list->count(), 80);
    const QListWidgetItem* first = list->item(0);
    EXPECT_EQ(first->data(MyDragFileWidget::kPathRole).toString(), browser.fileList().at(0).filePath);
    EXPECT_EQ(first->data(MyDragFileWidget::kFirstPictureRole).value<QPixmap>().size(), QSize(118, 90));
    EXPECT_TRUE(first->data(MyDragFileWidget::kSecondPictureRole).value<QPixmap>().isNull());

    browser.findChild<QPushButton*>(QStringLiteral("btnList"))->click();
    EXPECT_EQ(list->count(), 50);
    EXPECT_EQ(list->viewMode(), QListView::ListMode);
    EXPECT_TRUE(list->item(0)->data(MyDragFileWidget::kFirstPictureRole).value<QPixmap>().isNull());

    // Two refills in a row: the first one's batch is dropped.
    browser.onThumbnailButtonClicked();
    browser.onThumbnailButtonClicked();
    awaitThumbnails(browser);
    EXPECT_EQ(list->count(), 80);
    EXPECT_EQ(list->viewMode(), QListView::IconMode);
}

// What the browser shows of a file, made as its pages are (read through, then drawn).
QImage thumbnailOf(const FileSort& file)
{
    return ReportFileManager::loadThumbnails({file}, 0, 1).value(0);
}

TEST_F(ReportFileManagerTest, ThumbnailTurnsThePartnerIntoTheLowerRightQuarter)
{
    // The partner: blue above, green below. Points are in the partner's 60 x 45 visible part.
    QImage partner = filled(80, 80, Qt::blue);
    for (int y = 40; y < 80; ++y)
        for (int x = 0; x < 80; ++x)
            partner.setPixelColor(x, y, Qt::green);
    const struct {
        quint16 orientation;
        QPoint blue;
        QPoint green;
    } cases[] = {
        {1, {30, 10}, {30, 40}},
        {3, {30, 40}, {30, 10}}, // 180 degrees
        {6, {45, 20}, {15, 20}}, // +90: the top goes right
        {8, {15, 20}, {45, 20}}, // -90: the top goes left
    };
    FileSort record;
    record.filePath = write(QStringLiteral("IRI_1.jpg"), jpegBytes(filled(160, 120, Qt::red)));
    for (const auto& row : cases) {
        SCOPED_TRACE(row.orientation);
        record.visiblePath = write(QStringLiteral("VIS_1.jpg"), jpegBytes(partner, row.orientation));
        const QImage thumbnail = thumbnailOf(record);
        ASSERT_EQ(thumbnail.size(), QSize(118, 90));
        // The picture fills the width from the top (118 x 88); the partner starts at its centre.
        const auto at = [](const QPoint& point) {
            return QPoint(59 + point.x() * 118 / 120, 44 + point.y() * 88 / 90);
        };
        EXPECT_GT(thumbnail.pixelColor(20, 20).red(), 200);
        EXPECT_TRUE(isBlue(thumbnail.pixelColor(at(row.blue))))
            << thumbnail.pixelColor(at(row.blue)).name().toStdString();
        EXPECT_TRUE(isGreen(thumbnail.pixelColor(at(row.green))));
        EXPECT_EQ(thumbnail.pixelColor(59, 89).alpha(), 0) << "below the picture stays transparent";
    }

    // A partner named by the scan but gone since: the picture alone.
    record.visiblePath = QString::fromStdString(m_folder.filePath("VIS_gone.jpg"));
    const QImage alone = thumbnailOf(record);
    EXPECT_GT(alone.pixelColor(20, 20).red(), 200);
    EXPECT_GT(alone.pixelColor(100, 80).red(), 200) << "no partner over the lower-right quarter";

    // A portrait picture without partner: 90 high, centred across.
    FileSort portrait;
    portrait.filePath = write(QStringLiteral("tall.jpg"), jpegBytes(filled(60, 120, Qt::red)));
    const QImage tall = thumbnailOf(portrait);
    EXPECT_EQ(tall.pixelColor(10, 45).alpha(), 0);
    EXPECT_GT(tall.pixelColor(59, 45).red(), 200);
    EXPECT_EQ(tall.pixelColor(108, 45).alpha(), 0);
    // Nothing readable, or a picture format the browser does not decode: transparent.
    FileSort unreadable;
    for (const QString& path :
         {QStringLiteral("/nonexistent/x.jpg"), write(QStringLiteral("x.jpg"), "not a picture")}) {
        unreadable.filePath = path;
        EXPECT_EQ(thumbnailOf(unreadable).pixelColor(59, 45).alpha(), 0);
    }
    QByteArray bmp;
    QBuffer buffer(&bmp);
    buffer.open(QIODevice::WriteOnly);
    filled(40, 30, Qt::red).save(&buffer, "BMP");
    unreadable.filePath = write(QStringLiteral("bmp.jpg"), bmp);
    EXPECT_EQ(thumbnailOf(unreadable).pixelColor(59, 10).alpha(), 0);
}

TEST_F(ReportFileManagerTest, SearchAndSortGoThroughTheSharedSearch)
{
    ReportFileManager browser;
    scan();
    ASSERT_EQ(browser.listWidget()->count(), 0);
    browser.onFileSortIndexChanged(SORT_SIZE);
    EXPECT_EQ(browser.sortType(), SORT_NAME) << "an empty list stores no order";

    const QImage grey = filled(64, 48, Qt::gray);
    write(QStringLiteral("Beta.jpg"), jpegBytes(grey));
    write(QStringLiteral("alpha_10.jpg"), jpegBytes(filled(640, 480, Qt::gray)));
    write(QStringLiteral("alpha_2.jpg"), jpegBytes(grey));
    scan();
    awaitThumbnails(browser);
    ASSERT_EQ(browser.listWidget()->count(), 3);

    search(browser, QStringLiteral("Alpha"));
    EXPECT_TRUE(browser.fileList().isEmpty()) << "case matters";
    EXPECT_EQ(browser.listWidget()->count(), 0);
    search(browser, QString());
    EXPECT_EQ(listedNames(browser), (QStringList{"alpha_2.jpg", "alpha_10.jpg", "Beta.jpg"})) << "numbers by value";

    searchAfter(browser, [&browser] { browser.onFileSortIndexChanged(SORT_SIZE); });
    EXPECT_EQ(browser.sortType(), SORT_SIZE);
    EXPECT_EQ(listedNames(browser).first(), QStringLiteral("alpha_10.jpg")) << "largest first";
    search(browser, QStringLiteral("alpha"));
    EXPECT_EQ(listedNames(browser), (QStringList{"alpha_10.jpg", "alpha_2.jpg"}));

    // A finished scan replaces the search result.
    scan();
    awaitThumbnails(browser);
    EXPECT_EQ(browser.fileList().size(), 3);
    EXPECT_EQ(browser.listWidget()->count(), 3);
}

// Pictures on a disk that stops answering once the first picture is read: each later one gets an
// empty thumbnail at the stall limit, and a stop asked while a read is blocked ends the worker at
// once.
TEST_F(ReportFileManagerTest, ThumbnailsOnADiskThatStopsAnsweringEndAtTheStallLimitOrTheStop)
{
    QList<FileSort> files;
    for (int i = 0; i < 3; ++i) {
        FileSort record;
        record.filePath = write(QStringLiteral("IRI_%1.jpg").arg(i), jpegBytes(filled(640, 480, Qt::darkGreen)));
        ASSERT_LE(QFileInfo(record.filePath).size(), 8192);
        files.append(record);
    }
    using calorix::apptest::StallingFileReads;
    int firstReads = 0;
    {
        StallingFileReads counter(StallingFileReads::StallClock::StandsStill, false, 1000);
        ASSERT_EQ(ReportFileManager::loadThumbnails(files, 0, 1, nullptr).size(), 1);
        firstReads = counter.reads();
    }
    {
        StallingFileReads disk(StallingFileReads::StallClock::PassesTheLimit, false, firstReads);
        const QList<QImage> thumbnails = ReportFileManager::loadThumbnails(files, 0, 3, nullptr);
        EXPECT_TRUE(disk.isBlocked());
        ASSERT_EQ(thumbnails.size(), 3);
        EXPECT_FALSE(thumbnails.at(0).isNull());
        EXPECT_TRUE(thumbnails.at(1).isNull());
        EXPECT_TRUE(thumbnails.at(2).isNull());
    }
    // The page's stop, or the program's end at a close before the page is gone.
    for (const bool isProgramEnd : {false, true}) {
        SCOPED_TRACE(isProgramEnd ? "the program's end" : "the page's stop");
        StallingFileReads disk(StallingFileReads::StallClock::StandsStill, false, firstReads);
        std::atomic_bool stop{false};
        auto worker = std::async(std::launch::async,
                                 [&files, &stop] { return ReportFileManager::loadThumbnails(files, 0, 3, &stop); });
        ASSERT_TRUE(disk.waitUntilBlocked());
        if (isProgramEnd)
            userfileroom::beginProgramEnd();
        else
            stop = true;
        ASSERT_EQ(worker.wait_for(std::chrono::seconds(60)), std::future_status::ready);
        userfileroom::cancelProgramEndForTesting();
        EXPECT_EQ(worker.get().size(), 1) << "nothing after the stop";
        EXPECT_EQ(disk.reads(), firstReads + 1);
    }
}

// What no picture reader takes is refused from its size, never read through or again by its path:
// a 50 GB file (sparse here) beside a picture, alone and as the picture's partner.
TEST_F(ReportFileManagerTest, AFileLargerThanAnyPictureGetsAnEmptyThumbnailAtOnce)
{
    FileSort picture;
    picture.filePath = write(QStringLiteral("IRI_1.jpg"), jpegBytes(filled(640, 480, Qt::darkGreen)));
    FileSort huge;
    huge.filePath = write(QStringLiteral("IRI_2.jpg"), QByteArray());
    if (::truncate(QFile::encodeName(huge.filePath).constData(), off_t(50) << 30) != 0)
        GTEST_SKIP() << "the temporary folder's file system takes no 50 GB sparse file";
    FileSort withHugePartner = picture;
    withHugePartner.visiblePath = huge.filePath;
    std::atomic<int64_t> delivered{0};
    setFileReadForTesting([&delivered](int descriptor, uint8_t* buffer, size_t length, int64_t offset) -> int64_t {
        const ssize_t count = ::pread(descriptor, buffer, length, off_t(offset));
        delivered += count;
        return count >= 0 ? count : -errno;
    });
    const QList<QImage> thumbnails = ReportFileManager::loadThumbnails({huge, withHugePartner, picture}, 0, 3);
    setFileReadForTesting({});
    ASSERT_EQ(thumbnails.size(), 3);
    for (int i : {0, 1}) {
        EXPECT_FALSE(thumbnails.at(i).isNull()) << i;
        EXPECT_EQ(thumbnails.at(i).pixelColor(59, 45).alpha(), 0) << i;
    }
    EXPECT_NE(thumbnails.at(2).pixelColor(59, 20).alpha(), 0);
    EXPECT_LT(delivered.load(), 1 << 20);
}

TEST_F(ReportFileManagerTest, DestroyedWhileMakingThumbnails)
{
    const QByteArray picture = jpegBytes(filled(640, 480, Qt::darkGreen));
    for (int i = 0; i < 40; ++i)
        write(QStringLiteral("pic_%1.jpg").arg(i), picture);
    auto browser = std::make_unique<ReportFileManager>();
    scan();
    EXPECT_TRUE(browser->isLoadingThumbnails());
    // A second refill leaves the first worker running: both are stopped and awaited.
    browser->onThumbnailButtonClicked();
    browser.reset();
    QCoreApplication::processEvents();
}

} // namespace

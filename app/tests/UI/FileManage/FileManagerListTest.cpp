// The file manager's image list on folders made at test time: filling page by page with the count,
// stale pages and scans, clicks on pictures, thumbnails pixel by pixel, and the keys.

#include "UI/FileManage/FileManager.h"

#include "Common/PictureModel/ImageManagement.h"
#include "Common/PictureModel/InfraredImage.h"
#include "UI/Common/CustomLoadBox.h"
#include "UI/Common/ImageListManager.h"
#include "UI/FileManage/ImageListWidget.h"
#include "UI/FileManage/ThumbnailMaker.h"

#include "FileManagerTestSupport.h"
#include "StallingFileReads.h"

#include "calorix/testsupport/DialogAnswerer.h"

#include <QBuffer>
#include <QFile>
#include <QPushButton>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTest>
#include <QThreadPool>
#include <QTimer>
#include <QWindow>

#include <algorithm>

using calorix::testsupport::DialogAnswerer;

namespace calorix::apptest {

namespace {

class FileManagerListTest : public FileManagerTest {
protected:
    FileManagerListTest()
    {
        m_list = std::make_unique<FileManager>();
        m_list->resize(900, 600);
        m_list->show();
    }
    ~FileManagerListTest() override
    {
        ImageListManager::setWorkerHookForTesting({});
        m_list.reset();
    }

    FileManager& list() { return *m_list; }
    ImageListWidget* view() { return m_list->listWidget(); }
    // Shows the folder as the tree's click does and waits for its fill.
    void showFolder(const QString& relativePath)
    {
        ASSERT_TRUE(fillAfter(list(), [&] { list().onItemClicked(folderPath(relativePath), relativePath); }));
    }
    void makeEmptyPictures(const QString& folder, int count)
    {
        makeFolders({folder});
        for (int i = 0; i < count; ++i)
            writeFile(folderPath(QStringLiteral("%1/p%2.jpg").arg(folder).arg(i, 3, 10, QLatin1Char('0'))), {});
    }
    void selectRows(const QList<int>& rows)
    {
        view()->clearSelection();
        for (int row : rows)
            view()->item(row)->setSelected(true);
        view()->setCurrentRow(rows.last(), QItemSelectionModel::Current);
    }

    std::unique_ptr<FileManager> m_list;
};

TEST_F(FileManagerListTest, FillsPageByPageAndCountsTheWholeList)
{
    makeFolders({"empty"});
    showFolder("empty");
    EXPECT_EQ(view()->count(), 0);
    EXPECT_EQ(list().countText(), "0 items (select 0)");
    EXPECT_FALSE(list().loadBox()->isVisible());
    EXPECT_FALSE(list().isScanning());

    // A later page of thumbnails is made off the GUI thread and arrives by signal.
    const auto thumbnailPageAfterBottom = [&] {
        QSignalSpy page(&list(), &FileManager::sigSendItem);
        emit view()->sigReachedBottom();
        return page.wait(20000);
    };
    makeEmptyPictures("many", 250);
    showFolder("many");
    EXPECT_EQ(list().headerText(), "many");
    EXPECT_EQ(view()->count(), 80);
    EXPECT_EQ(list().countText(), "250 items (select 0)");
    ASSERT_TRUE(thumbnailPageAfterBottom());
    EXPECT_EQ(view()->count(), 100);
    EXPECT_FALSE(view()->item(99)->icon().isNull());
    ASSERT_TRUE(fillAfter(list(), [&] { list().onListButtonClicked(); }));
    EXPECT_EQ(view()->count(), 100);
    EXPECT_TRUE(view()->item(0)->icon().isNull());
    EXPECT_EQ(view()->item(0)->toolTip(), folderPath("many/p000.jpg"));
    emit view()->sigReachedBottom();
    EXPECT_EQ(view()->count(), 120);
    EXPECT_EQ(list().countText(), "250 items (select 0)");

    makeEmptyPictures("some", 85);
    list().onThumbnailButtonClicked();
    // Until the page arrives the end of the scroll bar adds nothing.
    emit view()->sigReachedBottom();
    EXPECT_EQ(view()->count(), 120);
    ASSERT_TRUE(fillAfter(list(), [&] { list().onItemClicked(folderPath("some"), "a/some"); }));
    EXPECT_EQ(list().headerText(), "a > some");
    EXPECT_EQ(view()->count(), 80);
    EXPECT_EQ(list().fileList().size(), 85);
    ASSERT_TRUE(thumbnailPageAfterBottom());
    EXPECT_EQ(view()->count(), 85);
    emit view()->sigReachedBottom();
    EXPECT_EQ(view()->count(), 85);

    list().onClearFileInfo();
    EXPECT_EQ(view()->count(), 0);
    EXPECT_EQ(list().countText(), QString());
    EXPECT_EQ(list().headerText(), QString());
}

// A folder on a disk that stops answering: the list fills with empty canvases, each at the stall
// limit, while the window answers; or the busy box's Cancel hands the window back at once and the
// thumbnail worker reads no further file.
TEST_F(FileManagerListTest, AFolderOnADiskThatStopsAnsweringFillsAtTheStallLimitOrEndsAtCancel)
{
    makeFolders({"stalled"});
    for (int i = 0; i < 3; ++i)
        writePicture(QStringLiteral("stalled/IRI_2024060%1_000000.jpg").arg(i));
    {
        StallingFileReads disk(StallingFileReads::StallClock::PassesTheLimit, false, 0);
        showFolder("stalled");
        EXPECT_TRUE(disk.isBlocked());
        ASSERT_EQ(view()->count(), 3);
        const QImage empty =
            thumbnailmaker::placeOnCanvas(QImage()).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        for (int row = 0; row < 3; ++row)
            EXPECT_EQ(view()->item(row)->icon().pixmap(120, 120).toImage().convertToFormat(empty.format()), empty);
        EXPECT_FALSE(list().loadBox()->isVisible());
    }
    list().onClearFileInfo();
    {
        // The stall clock stands still: Cancel ends the wait.
        StallingFileReads disk;
        QSignalSpy scanned(ImageListManager::instance(), &ImageListManager::sigFinished);
        list().onItemClicked(folderPath("stalled"), "stalled");
        ASSERT_TRUE(scanned.count() > 0 || scanned.wait(20000));
        ASSERT_TRUE(disk.waitUntilBlocked());
        CustomLoadBox* box = list().loadBox();
        ASSERT_TRUE(box->isVisible());
        auto* cancel = box->findChild<QPushButton*>(QStringLiteral("btnCLBCancel"));
        ASSERT_NE(cancel, nullptr);
        ASSERT_TRUE(cancel->isVisible());
        QTest::mouseClick(cancel, Qt::LeftButton);
        EXPECT_FALSE(box->isVisible()) << "the window is the user's again";
        m_list.reset(); // waits for the worker, which gives its read up
        EXPECT_EQ(disk.reads(), 3) << "no further file was read";
    }
}

// The window system's close of the window while the busy box shows (a modal box would have it
// dropped unseen): the work is given up as by Cancel, then the window closes.
TEST_F(FileManagerListTest, ACloseWhileAFolderStallsGivesTheWorkUpAndClosesTheWindow)
{
    makeFolders({"stalled"});
    for (int i = 0; i < 3; ++i)
        writePicture(QStringLiteral("stalled/IRI_2024060%1_000000.jpg").arg(i));
    StallingFileReads disk;
    QSignalSpy scanned(ImageListManager::instance(), &ImageListManager::sigFinished);
    list().onItemClicked(folderPath("stalled"), "stalled");
    ASSERT_TRUE(scanned.count() > 0 || scanned.wait(20000));
    ASSERT_TRUE(disk.waitUntilBlocked());
    CustomLoadBox* box = list().loadBox();
    ASSERT_TRUE(box->isVisible());
    QWindow* window = list().windowHandle();
    ASSERT_NE(window, nullptr);
    const quint64 generation = list().fillGeneration();
    window->close(); // as the window system's close button does
    EXPECT_FALSE(box->isVisible()) << "the work is given up";
    EXPECT_NE(list().fillGeneration(), generation);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !list().isVisible(); }, 20000)) << "then the window closes";
    m_list.reset(); // waits for the worker, which gives its read up
    EXPECT_EQ(disk.reads(), 3) << "no further file was read";
}

TEST_F(FileManagerListTest, PagesOfOlderFillsAndScansOfOtherFoldersShowNothing)
{
    makeEmptyPictures("first", 3);
    makeEmptyPictures("second", 2);
    showFolder("first");
    const QStringList firstRows = rowTexts(view());

    // A page that belongs to an earlier fill.
    const QVector<QImage> stale(3, QImage(120, 120, QImage::Format_ARGB32));
    list().onSendItem(QVariant::fromValue(stale), 0, 80, list().fillGeneration() - 1);
    EXPECT_EQ(rowTexts(view()), firstRows);

    // A rescan of the first folder (as after a rename) ends while the second folder's scan runs.
    QSemaphore firstMayEnd, secondMayEnd;
    ImageListManager::setWorkerHookForTesting(
        [&](const QString& folder) { (folder == folderPath("first") ? firstMayEnd : secondMayEnd).acquire(); });
    QSignalSpy finished(ImageListManager::instance(), &ImageListManager::sigFinished);
    ImageListManager::instance()->setFolderPath(folderPath("first"));
    list().onItemClicked(folderPath("second"), "second");
    list().onItemClicked(folderPath("first"), "first");
    EXPECT_EQ(list().headerText(), "second");
    firstMayEnd.release();
    ASSERT_TRUE(finished.wait(20000));
    EXPECT_EQ(rowTexts(view()), firstRows);
    ASSERT_TRUE(fillAfter(list(), [&] { secondMayEnd.release(); }));
    EXPECT_EQ(rowTexts(view()), (QStringList{"p000.jpg", "p001.jpg"}));
}

TEST_F(FileManagerListTest, AClickSendsThePictureAndTheNotesItAllows)
{
    writePicture("shots/IRI_1.jpg", 160, 120, true, true);
    writePicture("shots/IRI_2.jpg");
    writeFile(folderPath("shots/broken.jpg"), "not a picture");
    ASSERT_TRUE(fillAfter(list(), [&] { list().onListButtonClicked(); }));
    showFolder("shots");
    ASSERT_EQ(rowTexts(view()), (QStringList{"IRI_1.jpg", "IRI_2.jpg", "broken.jpg"}));
    InfraredImage* openElsewhere = ImageManagement::instance()->getImage(folderPath("shots/IRI_2.jpg"));
    ASSERT_TRUE(openElsewhere->openImage());

    struct Case {
        const char* name;
        QList<int> rows;
        QList<QVariant> notes;
        bool sendsPicture;
        bool sendsPosition;
    } cases[] = {
        {"voice and position", {0}, {true, true, true}, true, true},
        {"open on another page", {1}, {true, false, false}, true, false},
        {"unreadable", {2}, {false, false, false}, false, false},
        {"two selected", {1, 0}, {false, false, false}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        selectRows(c.rows);
        QSignalSpy picture(&list(), &FileManager::sigImageItemClicked);
        QSignalSpy notes(&list(), &FileManager::sigSendNotes);
        QSignalSpy position(&list(), &FileManager::sigSendPos);
        QSignalSpy cleared(&list(), &FileManager::sigClearImageInfo);
        list().onListWidgetItemSignalClicked();
        EXPECT_EQ(cleared.count(), 1);
        ASSERT_EQ(notes.count(), 1);
        EXPECT_EQ(notes.at(0), c.notes);
        ASSERT_EQ(picture.count(), c.sendsPicture ? 1 : 0);
        if (c.sendsPicture) {
            EXPECT_EQ(picture.at(0).at(2).toString(), view()->item(c.rows.last())->toolTip());
        }
        ASSERT_EQ(position.count(), c.sendsPosition ? 1 : 0);
        if (c.sendsPosition) {
            const IMAGE_PARAMETERS sent = picture.at(0).at(0).value<IMAGE_PARAMETERS>();
            EXPECT_EQ(position.at(0), (QList<QVariant>{sent.base.longitude, sent.base.latitude, sent.base.altitude}));
            EXPECT_GT(sent.base.latitude, 47.0);
        }
    }
    EXPECT_TRUE(openElsewhere->isOpened());
    EXPECT_FALSE(ImageManagement::instance()->getImage(folderPath("shots/IRI_1.jpg"))->isOpened());
    openElsewhere->closeImage();

    // A double click goes to the image page and never also runs the single click.
    const struct {
        int row;
        const char* shown;
        bool analysed;
    } doubleClicks[] = {{0, "", true}, {2, "IMAGE_ANALYSE_OPEN_FAIL", false}, {1, "IMAGE_CANNOT_FIND_FILE", false}};
    QFile::remove(folderPath("shots/IRI_2.jpg"));
    auto* clickTimer = list().findChild<QTimer*>(QStringLiteral("clickTimer"));
    for (const auto& c : doubleClicks) {
        SCOPED_TRACE(c.row);
        selectRows({c.row});
        QSignalSpy analysis(ImageManagement::instance(), &ImageManagement::sigImageSingleAnalysis);
        DialogAnswerer answerer;
        if (*c.shown)
            answerer.clickButton(QStringLiteral("btnCWBConfirm"));
        const QRect cell = view()->visualItemRect(view()->item(c.row));
        QTest::mouseClick(view()->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
        EXPECT_TRUE(clickTimer->isActive());
        // The release that ends a double click reports one more click.
        QTest::mouseDClick(view()->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
        QTest::mouseRelease(view()->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
        EXPECT_FALSE(clickTimer->isActive());
        ASSERT_EQ(analysis.count(), c.analysed ? 1 : 0);
        if (c.analysed) {
            EXPECT_EQ(analysis.at(0).at(1).toBool(), false);
        }
        ASSERT_EQ(answerer.seen().size(), *c.shown ? 1 : 0);
    }
}

// A click or a double click on a picture whose disk stops answering: the picture is read in the
// room while the window answers (the busy box shows and takes the Cancel click), and nothing is
// sent for it.
TEST_F(FileManagerListTest, APreviewOnADiskThatStopsAnsweringLeavesTheWindowToTheUser)
{
    writePicture("slow/IRI_1.jpg");
    ASSERT_TRUE(fillAfter(list(), [&] { list().onListButtonClicked(); }));
    showFolder("slow");
    selectRows({0});
    {
        StallingFileReads disk(StallingFileReads::StallClock::StandsStill, false, 1);
        DialogAnswerer answerer;
        answerer.clickButton(QStringLiteral("btnCLBCancel"));
        QSignalSpy picture(&list(), &FileManager::sigImageItemClicked);
        QSignalSpy notes(&list(), &FileManager::sigSendNotes);
        list().onListWidgetItemSignalClicked();
        EXPECT_TRUE(disk.isBlocked());
        ASSERT_EQ(answerer.seen().size(), 1);
        EXPECT_EQ(answerer.seen().at(0).dialogObjectName, QStringLiteral("CustomLoadBox"));
        EXPECT_EQ(picture.count(), 0);
        ASSERT_FALSE(notes.isEmpty());
        EXPECT_EQ(notes.last(), (QList<QVariant>{false, false, false})) << "no note button for a picture not read";
    }
    {
        StallingFileReads disk(StallingFileReads::StallClock::StandsStill, false, 1);
        DialogAnswerer answerer;
        answerer.clickButton(QStringLiteral("btnCLBCancel"));
        QSignalSpy analysis(ImageManagement::instance(), &ImageManagement::sigImageSingleAnalysis);
        list().onListWidgetItemDoubleClicked();
        EXPECT_TRUE(disk.isBlocked());
        ASSERT_EQ(answerer.seen().size(), 1);
        EXPECT_EQ(answerer.seen().at(0).dialogObjectName, QStringLiteral("CustomLoadBox"));
        EXPECT_EQ(analysis.count(), 0);
    }
}

// The next page of thumbnails is made off the GUI thread: while its first read blocks the window
// goes on (here another folder is shown), and the page, arriving late, is dropped.
TEST_F(FileManagerListTest, ALaterThumbnailPageIsMadeOffTheWindowAndDroppedOnceTheListMovedOn)
{
    makeFolders({"slow", "other"});
    for (int i = 0; i < FileManager::kFirstThumbnailPage + 5; ++i)
        writeFile(folderPath(QStringLiteral("slow/p%1.jpg").arg(i, 3, 10, QLatin1Char('0'))), "x");
    writeFile(folderPath("other/q.jpg"), "x");
    ASSERT_TRUE(list().isThumbnailMode());
    showFolder("slow");
    ASSERT_EQ(view()->count(), FileManager::kFirstThumbnailPage);
    QSignalSpy page(&list(), &FileManager::sigSendItem);
    {
        StallingFileReads disk(StallingFileReads::StallClock::StandsStill, true, 0);
        emit view()->sigReachedBottom();
        ASSERT_TRUE(disk.waitUntilBlocked());
        EXPECT_EQ(view()->count(), FileManager::kFirstThumbnailPage) << "the page is on its way";
        showFolder("other");
        EXPECT_EQ(rowTexts(view()), QStringList{"q.jpg"});
    }
    const auto latePageCame = [&] {
        return std::any_of(page.begin(), page.end(), [](const QList<QVariant>& sent) {
            return sent.at(1).toInt() == FileManager::kFirstThumbnailPage;
        });
    };
    while (!latePageCame())
        ASSERT_TRUE(page.wait(20000));
    EXPECT_EQ(rowTexts(view()), QStringList{"q.jpg"}) << "the late page of the other folder is dropped";
}

// A picture saved over one the list shows has its thumbnail made again off the window: while the
// read of the saved file blocks, the window goes on with the old thumbnail; once it reads, the row
// shows the new picture.
TEST_F(FileManagerListTest, ASavedPicturesThumbnailIsMadeAgainOffTheWindow)
{
    makeFolders({"saved"});
    const QString path = folderPath("saved/IRI_1.jpg");
    writeFile(path, "x");
    ASSERT_TRUE(list().isThumbnailMode());
    showFolder("saved");
    ASSERT_EQ(view()->count(), 1);
    selectRows({0});
    const auto iconCentre = [&] { return view()->item(0)->icon().pixmap(120, 120).toImage().pixelColor(60, 60); };
    ASSERT_EQ(iconCentre().alpha(), 0) << "nothing read: the empty canvas";
    writePicture("saved/IRI_1.jpg");
    QSignalSpy rowChanged(view()->model(), &QAbstractItemModel::dataChanged);
    {
        StallingFileReads disk(StallingFileReads::StallClock::StandsStill, false, 0);
        emit ImageListManager::instance()->sigUpdateThumbImg({path});
        ASSERT_TRUE(disk.waitUntilBlocked());
        QCoreApplication::processEvents();
        EXPECT_EQ(rowChanged.count(), 0) << "the row waits for its thumbnail, the window does not";
    }
    // The read that failed ends its job: the row keeps a canvas (nothing is read by path again).
    ASSERT_TRUE(QThreadPool::globalInstance()->waitForDone(20000)) << "the failed read ends";
    QCoreApplication::processEvents();
    EXPECT_EQ(iconCentre().alpha(), 0);
    rowChanged.clear();
    emit ImageListManager::instance()->sigUpdateThumbImg({path});
    ASSERT_TRUE(rowChanged.wait(20000));
    EXPECT_EQ(iconCentre().alpha(), 255) << "the saved picture shows";
}

TEST_F(FileManagerListTest, ThePanelThumbnailAlternatesBetweenPartnersAndKeysStayInTheList)
{
    makeFolders({"pair"});
    writeFile(folderPath("pair/IRI_1.jpg"), "x");
    writeFile(folderPath("pair/VIS_1.jpg"), "x");
    writeFile(folderPath("pair/lone.jpg"), "x");
    ASSERT_TRUE(fillAfter(list(), [&] { list().onListButtonClicked(); }));
    showFolder("pair");
    ASSERT_EQ(rowTexts(view()), (QStringList{"IRI_1.jpg", "lone.jpg"}));

    selectRows({0});
    list().onListWidgetItemSignalClicked();
    QSignalSpy shown(&list(), &FileManager::sigThumbnailImageClicked);
    {
        // The partner is read in the room: a disk that stops answering leaves the window free.
        StallingFileReads disk(StallingFileReads::StallClock::StandsStill, false, 0);
        DialogAnswerer answerer;
        answerer.clickButton(QStringLiteral("btnCLBCancel"));
        list().onThumbnailClicked();
        EXPECT_TRUE(disk.isBlocked());
        ASSERT_EQ(answerer.seen().size(), 1);
        EXPECT_EQ(shown.count(), 0);
    }
    for (int i = 0; i < 3; ++i)
        list().onThumbnailClicked();
    QStringList shownPaths;
    for (const QList<QVariant>& sent : shown)
        shownPaths << sent.at(0).toString();
    EXPECT_EQ(shownPaths,
              (QStringList{folderPath("pair/VIS_1.jpg"), folderPath("pair/IRI_1.jpg"), folderPath("pair/VIS_1.jpg")}));
    selectRows({1});
    list().onThumbnailClicked();
    EXPECT_EQ(shown.count(), 3);

    QSignalSpy deleteKey(view(), &ImageListWidget::sigKeyBoardDelete);
    view()->setFocus();
    QTest::keyClick(view(), Qt::Key_Up);
    QTest::keyClick(view(), Qt::Key_Down);
    EXPECT_EQ(view()->currentRow(), 1);
    QTest::keyClick(view(), Qt::Key_Delete);
    EXPECT_EQ(deleteKey.count(), 1);

    // A sort index outside the box's starts nothing.
    list().onSortIndexChanged(7);
    EXPECT_FALSE(list().loadBox()->isVisible());
}

QColor pixel(const QImage& image, int x, int y)
{
    return image.pixelColor(x, y);
}

bool isReddish(const QColor& colour)
{
    return colour.red() > 150 && colour.blue() < 100 && colour.alpha() == 255;
}

bool isBluish(const QColor& colour)
{
    return colour.blue() > 150 && colour.red() < 100 && colour.alpha() == 255;
}

// What the list shows of each entry, made as the list makes its pages (read through, then drawn).
QImage thumbnailOf(const FileSort& entry)
{
    return thumbnailmaker::makeThumbnails({entry}, 0, 1).value(0);
}

TEST_F(FileManagerListTest, ThumbnailsFrameThePictureAndInsetTheTurnedPartner)
{
    const QColor frame(102, 102, 102);
    FileSort landscape;
    landscape.filePath = writePicture("t/IRI_wide.jpg", 160, 120);
    landscape.visiblePath = writeVisible("t/VIS_wide.jpg", 160, 120, Qt::red);
    const QImage wide = thumbnailOf(landscape);
    ASSERT_EQ(wide.size(), QSize(120, 120));
    // 160 x 120 scaled to width 115 is about 86 high: at the bottom, 2 from the left.
    int top = 0;
    while (top < 120 && pixel(wide, 60, top).alpha() == 0)
        ++top;
    EXPECT_TRUE(top == 33 || top == 34) << top;
    EXPECT_EQ(pixel(wide, 2, top), frame);
    EXPECT_EQ(pixel(wide, 117, 100), frame);
    EXPECT_EQ(pixel(wide, 60, 119), frame);
    EXPECT_EQ(pixel(wide, 1, 60).alpha(), 0);
    EXPECT_EQ(pixel(wide, 118, 60).alpha(), 0);
    EXPECT_TRUE(isReddish(pixel(wide, 100, 100)));
    EXPECT_FALSE(isReddish(pixel(wide, 20, 50)));

    FileSort portrait;
    portrait.filePath = writePicture("t/IRI_tall.jpg", 96, 160);
    const QImage tall = thumbnailOf(portrait);
    EXPECT_EQ(pixel(tall, 60, 0), frame);
    EXPECT_EQ(pixel(tall, 0, 60).alpha(), 0);
    EXPECT_EQ(pixel(tall, 119, 60).alpha(), 0);
    EXPECT_EQ(pixel(tall, 60, 119).alpha(), 0);

    // The partner's top half is red, its bottom half blue; the inset shows it turned as its
    // orientation says. Points of the 160 x 120 picture, found on the canvas where it is drawn
    // (115 wide, from 2 across and 34 down).
    QImage halves(160, 120, QImage::Format_RGB32);
    halves.fill(Qt::blue);
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 160; ++x)
            halves.setPixelColor(x, y, Qt::red);
    const auto onCanvas = [](const QPoint& point) {
        return QPoint(2 + point.x() * 115 / 160, 34 + point.y() * 115 / 160);
    };
    const struct {
        int orientation;
        QPoint redAt;
        QPoint blueAt;
    } turns[] = {
        {1, {120, 64}, {120, 116}},
        {6, {150, 80}, {85, 80}},
        {8, {85, 80}, {150, 80}},
        {3, {120, 116}, {120, 64}},
    };
    for (const auto& turn : turns) {
        SCOPED_TRACE(turn.orientation);
        const QString visible =
            writeVisibleImage(QStringLiteral("o%1/VIS_a.jpg").arg(turn.orientation), halves, turn.orientation);
        FileSort entry;
        entry.filePath = writePicture(QStringLiteral("o%1/IRI_a.jpg").arg(turn.orientation), 160, 120);
        entry.visiblePath = visible;
        const QImage thumbnail = thumbnailOf(entry);
        ASSERT_EQ(thumbnail.size(), QSize(120, 120));
        EXPECT_TRUE(isReddish(pixel(thumbnail, onCanvas(turn.redAt).x(), onCanvas(turn.redAt).y())));
        EXPECT_TRUE(isBluish(pixel(thumbnail, onCanvas(turn.blueAt).x(), onCanvas(turn.blueAt).y())));
        const QPoint outside = onCanvas({40, 30});
        EXPECT_FALSE(isReddish(pixel(thumbnail, outside.x(), outside.y())) ||
                     isBluish(pixel(thumbnail, outside.x(), outside.y())));
    }

    // A view under 90 x 90 is rendered from the radiometric data by a picture object of the maker's
    // own, also while the page's picture is open.
    FileSort small;
    small.filePath = writePicture("t/IRI_small.jpg", 80, 60);
    InfraredImage* shared = ImageManagement::instance()->getImage(small.filePath);
    ASSERT_TRUE(shared->openImage());
    const QImage sharedRendering = shared->getIrImage();
    const QImage rendered = thumbnailOf(small);
    EXPECT_EQ(rendered, thumbnailmaker::placeOnCanvas(sharedRendering.convertToFormat(
                            QImage::Format_ARGB32_Premultiplied)));
    EXPECT_NE(rendered, thumbnailmaker::placeOnCanvas(QImage()));
    EXPECT_TRUE(shared->isOpened());
    EXPECT_EQ(shared->getIrImage(), sharedRendering);
    shared->closeImage();

    FileSort nothing;
    nothing.filePath = folderPath("t/missing.jpg");
    const QImage empty = thumbnailOf(nothing);
    EXPECT_EQ(empty.size(), QSize(120, 120));
    EXPECT_EQ(pixel(empty, 60, 60).alpha(), 0);
}

} // namespace

} // namespace calorix::apptest

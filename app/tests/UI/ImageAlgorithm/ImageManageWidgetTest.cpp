/*
 * Drives the picture browser through imports, refreshes, view switches, searches and cancels, then
 * checks its recent folders, list rows and warnings. The fixture shows a real widget and pairs it
 * with an answerer that confirms the warnings a test expects. Actions that scan run inside
 * scansOf, which pumps the event loop until no scan is left, so the checks after it see a settled
 * widget. A warning is announced before the action that raises it, and the announced texts are
 * later compared with those the answerer saw.
 */
#include "UI/Common/CustomLoadBox.h"
#include "UI/ImageAlgorithm/AlgorithmPictureScan.h"
#include "UI/ImageAlgorithm/ImageManageWidget.h"
#include "UI/Common/MyDragFileWidget.h"

#include "AlgorithmTestSupport.h"
#include "AppTestSupport.h"

#include "calorix/testsupport/DialogAnswerer.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace calorix::algorithmtest;
using calorix::testsupport::DialogAnswerer;
using calorix::testsupport::TempDir;

namespace {

// Key of the warning for an import in which not one picture loads. The limits test and the failed
// import test share it.
const char kLoadError[] = "IMAGE_ALGORITHM_TIPS_REBUILD_LOADIMAG_ERROR";

class BrowserTest : public testing::Test {
protected:
    // The busy box shows up during scans and is left to the browser. A test that wants to cancel
    // clicks its button itself.
    BrowserTest()
    {
        m_answerer.ignore(QStringLiteral("CustomLoadBox"));
        m_browser.resize(314, 500);
        m_browser.show();
    }

    MyDragFileWidget* list() const { return m_browser.findChild<MyDragFileWidget*>(QStringLiteral("fileListWidget")); }
    QComboBox* combo() const { return m_browser.findChild<QComboBox*>(QStringLiteral("cbFolderName")); }
    // Finds the button by object name and gives null for an unknown one. Callers click the result
    // unchecked, so the names must match those in the widget.
    QPushButton* button(const char* name) const { return m_browser.findChild<QPushButton*>(QLatin1String(name)); }

    // Reads the path stored with each row, top to bottom, so comparing the result checks the order
    // of the rows as well as their content.
    QStringList rowPaths() const
    {
        QStringList paths;
        for (int row = 0; row < list()->count(); ++row)
            paths << list()->item(row)->data(MyDragFileWidget::kPathRole).toString();
        return paths;
    }

    // Runs action and waits for the scans it starts, the last one included; their count.
    template <typename Action> int scansOf(Action action)
    {
        // The spy has to listen before the action runs, or a scan that ends inside the action
        // would not be counted.
        QSignalSpy finished(&m_browser, &ImageManageWidget::sigUpdateFileThreadFinished);
        action();
        for (;;) {
            while (m_browser.isScanning()) {
                // The 60 seconds apply to each wait, not to the whole action. On a timeout the
                // failure is recorded and the count so far returned, so a hung scan cannot block
                // the test run.
                if (!finished.wait(60000)) {
                    ADD_FAILURE() << "a scan did not end";
                    return finished.size();
                }
            }
            // A scan may end before the first look: its result, which may start the next scan,
            // comes through the event loop.
            QCoreApplication::processEvents();
            // Handling the events may have started a follow-up scan, as after a failed import, so
            // the loop goes round again until the browser is idle.
            if (!m_browser.isScanning())
                return finished.size();
        }
    }

    // The warnings the answerer confirmed, by their text's key.
    QStringList warnings() const
    {
        QStringList keys;
        for (const auto& seen : m_answerer.seen())
            keys << seen.text(QStringLiteral("labelCWBText"));
        return keys;
    }

    // Plans one click on the confirm button and notes the marked form of the key, which is how the
    // box shows it. Each expected warning needs its own call, made before the action that raises
    // it.
    void expectWarning(const char* key)
    {
        m_answerer.clickButton(QStringLiteral("btnCWBConfirm"));
        m_expectedWarnings << calorix::apptest::MarkingTranslator::marked(QLatin1String(key));
    }

    // Declared before the browser, so the translator is there when the widget is built and goes
    // only after it.
    calorix::apptest::MarkingTranslator m_language;
    DialogAnswerer m_answerer;
    ImageManageWidget m_browser;
    // Marked texts in the order they were announced. In a test that announces none the list stays
    // empty, and comparing it with warnings() then proves that no warning appeared.
    QStringList m_expectedWarnings;
};

TEST(BrowserMerge, AddsNewPathsInOrderWithoutDuplicatesUpTo600)
{
    // Of b, c, a and d only c and d are new. They go behind the existing a and b in the order they
    // came.
    QStringList target{QStringLiteral("/f/a.jpg"), QStringLiteral("/f/b.jpg")};
    ImageManageWidget::mergeFileList(target, {QStringLiteral("/f/b.jpg"), QStringLiteral("/f/c.jpg"),
                                              QStringLiteral("/f/a.jpg"), QStringLiteral("/f/d.jpg")});
    EXPECT_EQ(target, QStringList({"/f/a.jpg", "/f/b.jpg", "/f/c.jpg", "/f/d.jpg"}));

    // 590 old and 20 new paths would make 610. The limit of 600 leaves room for ten.
    QStringList full;
    for (int n = 0; n < 590; ++n)
        full << QStringLiteral("/f/old_%1.jpg").arg(n);
    QStringList more;
    for (int n = 0; n < 20; ++n)
        more << QStringLiteral("/f/new_%1.jpg").arg(n);
    ImageManageWidget::mergeFileList(full, more);
    ASSERT_EQ(full.size(), 600);
    EXPECT_EQ(full.mid(590), more.mid(0, 10)) << "the first ten new files, the rest dropped";
    ImageManageWidget::mergeFileList(full, {QStringLiteral("/f/old_3.jpg")});
    EXPECT_EQ(full.size(), 600);
}

TEST_F(BrowserTest, AnImportListsTheFolderSelectsItAndRunsOneScan)
{
    TempDir dir;
    const QStringList pictures = writeAlgorithmPictures(dir, 3, "i", 40, 30);
    const QString folder = QFileInfo(pictures.first()).absolutePath();
    EXPECT_EQ(scansOf([&] { m_browser.importFiles(pictures); }), 1);
    EXPECT_EQ(m_browser.recentFolders(), QStringList({folder}));
    EXPECT_EQ(combo()->currentText(), folder);
    EXPECT_EQ(combo()->toolTip(), folder);
    EXPECT_EQ(m_browser.currentFolder(), folder);
    EXPECT_EQ(m_browser.folderPictures(folder), pictures);
    ASSERT_EQ(rowPaths(), pictures);
    const QListWidgetItem* row = list()->item(0);
    EXPECT_EQ(row->sizeHint(), QSize(120, 110));
    // The first picture is the 40 by 30 image scaled to a width of 118: 118 * 30 / 40 = 88.5, cut
    // to 88. The second one keeps the original size.
    EXPECT_EQ(row->data(MyDragFileWidget::kFirstPictureRole).value<QPixmap>().size(), QSize(118, 88));
    EXPECT_EQ(row->data(MyDragFileWidget::kSecondPictureRole).value<QPixmap>().size(), QSize(40, 30));

    // The same files again add no duplicates and keep the order.
    EXPECT_EQ(scansOf([&] { m_browser.importFiles({pictures.at(2), pictures.at(0)}); }), 1);
    EXPECT_EQ(m_browser.folderPictures(folder), pictures);
    // The folder is already listed, so the second import adds no further combo entry.
    EXPECT_EQ(combo()->count(), 1);
    EXPECT_EQ(warnings(), m_expectedWarnings);
}

TEST_F(BrowserTest, LimitsOnFilesFoldersAndPicturesAFolderHolds)
{
    // 101 files are refused before anything happens; 100 are taken (here none loads).
    QStringList names;
    for (int n = 0; n < 101; ++n)
        names << QStringLiteral("/nowhere/IRI_%1.jpg").arg(n);
    expectWarning("IMAGE_ALGORITHM_FILE_INPUT_ERROR1");
    EXPECT_EQ(scansOf([&] { m_browser.importFiles(names); }), 0);
    expectWarning(kLoadError);
    // None of the files exists, so the one scan loads nothing. No folder was shown before, so no
    // second scan follows to bring one back.
    EXPECT_EQ(scansOf([&] { m_browser.importFiles(names.mid(0, 100)); }), 1);
    EXPECT_TRUE(m_browser.recentFolders().isEmpty()) << "no picture loaded";

    // Eleven folders: the eleventh pushes the first out of combo, list and table.
    std::vector<std::unique_ptr<TempDir>> dirs;
    QStringList folders;
    QStringList firstPictures;
    for (int n = 0; n < 11; ++n) {
        // The directories are kept beyond the loop because a later import writes another picture
        // into the sixth one.
        dirs.push_back(std::make_unique<TempDir>());
        const QStringList picture = writeAlgorithmPictures(*dirs.back(), 1, "f" + std::to_string(n), 8, 6);
        firstPictures << picture;
        folders << QFileInfo(picture.first()).absolutePath();
        scansOf([&] { m_browser.importFiles(picture); });
        // The size grows by one per folder and stops at ten: n = 9 gives 10, and n = 10 gives 10
        // again.
        EXPECT_EQ(m_browser.recentFolders().size(), std::min(n + 1, 10));
    }
    // The oldest folder leaves and the newest goes to the end, so combo item 0 is folder 1 and
    // item 9 is folder 10.
    EXPECT_EQ(m_browser.recentFolders(), folders.mid(1));
    ASSERT_EQ(combo()->count(), 10);
    EXPECT_EQ(combo()->itemText(0), folders.at(1));
    EXPECT_EQ(combo()->itemText(9), folders.at(10));
    EXPECT_TRUE(m_browser.folderPictures(folders.at(0)).isEmpty());
    // Importing into one of the ten listed folders removes none.
    const QString second = writeAlgorithmPicture(*dirs.at(5), "IRI_more.jpg", 8, 6);
    scansOf([&] { m_browser.importFiles({second}); });
    // Folder 5 becomes the current one but keeps its place: importing into a listed folder does
    // not move it to the end.
    EXPECT_EQ(m_browser.recentFolders(), folders.mid(1));
    EXPECT_EQ(m_browser.folderPictures(folders.at(5)), QStringList({firstPictures.at(5), second}));
    EXPECT_EQ(combo()->currentText(), folders.at(5));
    EXPECT_EQ(warnings(), m_expectedWarnings);
}

TEST_F(BrowserTest, AFolderHolding600PicturesTakesNoMore)
{
    TempDir dir;
    QStringList all;
    // One import takes at most 100 files, so six batches are needed to reach the limit of 600.
    for (int batch = 0; batch < 6; ++batch) {
        const QStringList pictures = writeAlgorithmPictures(dir, 100, "b" + std::to_string(batch), 4, 3);
        scansOf([&] { m_browser.importFiles(pictures); });
        all << pictures;
    }
    const QString folder = QFileInfo(all.first()).absolutePath();
    ASSERT_EQ(m_browser.folderPictures(folder), all);
    // Setting the text alone filters nothing. It is here to show that the refused import below
    // does not clear it.
    m_browser.findChild<QLineEdit*>(QStringLiteral("lineEditSearch"))->setText(QStringLiteral("b5"));
    const QString extra = writeAlgorithmPicture(dir, "IRI_extra.jpg", 4, 3);
    expectWarning("IMAGE_ALGORITHM_FILE_INPUT_ERROR2");
    EXPECT_EQ(scansOf([&] { m_browser.importFiles({extra}); }), 0);
    EXPECT_EQ(m_browser.folderPictures(folder).size(), 600);
    EXPECT_EQ(m_browser.findChild<QLineEdit*>(QStringLiteral("lineEditSearch"))->text(), QStringLiteral("b5"))
        << "a refused import keeps the search text";
    EXPECT_EQ(list()->count(), 600);
    EXPECT_EQ(warnings(), m_expectedWarnings);
}

TEST_F(BrowserTest, AnImportWhereNothingLoadsShowsThePreviousFolderThenWarns)
{
    TempDir shown;
    TempDir broken;
    const QStringList pictures = writeAlgorithmPictures(shown, 2, "s");
    scansOf([&] { m_browser.importFiles(pictures); });
    // The file has a picture's name but holds plain text, so it gets as far as the scan and fails
    // only at loading.
    const QString bad = QString::fromStdString(broken.writeFile("IRI_bad.jpg", "no picture"));

    expectWarning(kLoadError);
    EXPECT_EQ(scansOf([&] { m_browser.importFiles({bad}); }), 2) << "the failed import, then the shown folder again";
    EXPECT_EQ(rowPaths(), pictures);
    EXPECT_EQ(m_browser.recentFolders(), QStringList({QFileInfo(pictures.first()).absolutePath()}));
    EXPECT_EQ(combo()->count(), 1);
    EXPECT_EQ(warnings(), m_expectedWarnings);
}

TEST_F(BrowserTest, AFailedPictureLeavesTheEntryAtImportAndIsOnlySkippedAtARefresh)
{
    TempDir dir;
    QStringList pictures = writeAlgorithmPictures(dir, 3, "r");
    const QString bad = QString::fromStdString(dir.writeFile("IRI_r_bad.jpg", "no picture"));
    const QString folder = QFileInfo(pictures.first()).absolutePath();
    // The broken file sits between good ones, to show that taking it out leaves the order of the
    // others alone.
    scansOf([&] { m_browser.importFiles({pictures.at(0), bad, pictures.at(1), pictures.at(2)}); });
    EXPECT_EQ(m_browser.folderPictures(folder), pictures) << "the picture that failed left the entry";

    // This picture loaded at import and vanishes afterwards. Switching to the list view scans the
    // folder again: the row is missing, yet the entry still names all three files.
    ASSERT_TRUE(QFile::remove(pictures.at(1)));
    EXPECT_EQ(scansOf([&] { button("btnList")->click(); }), 1);
    EXPECT_EQ(rowPaths(), QStringList({pictures.at(0), pictures.at(2)}));
    EXPECT_EQ(m_browser.folderPictures(folder), pictures) << "a refresh changes no data";
}

TEST_F(BrowserTest, ViewSwitchesRebuildTheRowsAndTheCheckedButtonStartsNoScan)
{
    TempDir dir;
    const QStringList pictures = writeAlgorithmPictures(dir, 2, "v", 40, 30);
    scansOf([&] { m_browser.importFiles(pictures); });
    // Thumbnails are the view the browser starts with, so this button is already checked.
    EXPECT_EQ(scansOf([&] { button("btnThumbnail")->click(); }), 0);

    EXPECT_EQ(scansOf([&] { button("btnList")->click(); }), 1);
    EXPECT_EQ(list()->viewMode(), QListView::ListMode);
    EXPECT_EQ(list()->iconSize(), QSize(20, 20));
    ASSERT_EQ(rowPaths(), pictures);
    EXPECT_EQ(list()->item(0)->sizeHint(), QSize(20, 20));
    // 40 by 30 fitted into the 20 by 20 icon gives 20 by 15. The second picture does not depend on
    // the view.
    EXPECT_EQ(list()->item(0)->data(MyDragFileWidget::kFirstPictureRole).value<QPixmap>().size(), QSize(20, 15));
    EXPECT_EQ(list()->item(0)->data(MyDragFileWidget::kSecondPictureRole).value<QPixmap>().size(), QSize(40, 30));
    EXPECT_EQ(scansOf([&] { button("btnList")->click(); }), 0);

    EXPECT_EQ(scansOf([&] { button("btnThumbnail")->click(); }), 1);
    EXPECT_EQ(list()->viewMode(), QListView::IconMode);
    EXPECT_EQ(list()->iconSize(), QSize(120, 110));
    EXPECT_EQ(list()->item(1)->sizeHint(), QSize(120, 110));
}

TEST_F(BrowserTest, SearchMatchesFileNamesCaseSensitively)
{
    TempDir parent;
    // The folder itself is called "roof", so a search over whole paths would wrongly match all
    // three pictures.
    const QString folder = QString::fromStdString(parent.path()) + QStringLiteral("/roof");
    ASSERT_TRUE(QDir().mkpath(folder));
    QStringList pictures;
    for (const char* name : {"IRI_roof_north.jpg", "IRI_Roof_south.jpg", "IRI_wall.jpg"}) {
        const std::string relative = std::string("roof/") + name;
        pictures << writeAlgorithmPicture(parent, relative);
    }
    scansOf([&] { m_browser.importFiles(pictures); });
    auto* search = m_browser.findChild<QLineEdit*>(QStringLiteral("lineEditSearch"));
    struct Case {
        QString text;
        QStringList rows;
        int scans;
    };
    // The cases run in turn on one browser. "wall" finds its picture right after "ROOF" emptied
    // the list, which shows that a search starts from the folder's entry and not from the rows on
    // show.
    const Case cases[] = {
        {QStringLiteral("roof"), {pictures.at(0)}, 1},
        {QStringLiteral("Roof"), {pictures.at(1)}, 1},
        {QStringLiteral("ROOF"), {}, 0},           // case matters; no match leaves the list empty
        {QStringLiteral("wall"), {pictures.at(2)}, 1},
        {QStringLiteral("IRI_"), pictures, 1},
        {QString(), pictures, 1},                  // empty text: the whole folder
    };
    for (const Case& c : cases) {
        search->setText(c.text);
        EXPECT_EQ(scansOf([&] { m_browser.onSearchButtonClicked(); }), c.scans) << c.text.toStdString();
        EXPECT_EQ(rowPaths(), c.rows) << c.text.toStdString();
    }
    // Only the button searches; the folder's name ("roof") never makes a picture match.
    search->setText(QStringLiteral("wall"));
    EXPECT_EQ(scansOf([&] { QTest::keyClick(search, Qt::Key_Return); }), 0);
    // The rows are still those of the last case, the empty text, so the Return key did not apply
    // "wall".
    EXPECT_EQ(rowPaths(), pictures);
    EXPECT_EQ(warnings(), m_expectedWarnings);
}

TEST_F(BrowserTest, CancellingAnImportChangesNothing)
{
    TempDir first;
    TempDir big;
    // With two pictures, a scan of this folder alone cannot reach the third progress step, so the
    // cancel below does not hit it when the folder is shown again.
    const QStringList shown = writeAlgorithmPictures(first, 2, "k");
    scansOf([&] { m_browser.importFiles(shown); });
    const QString folder = QFileInfo(shown.first()).absolutePath();
    const QStringList many = writeAlgorithmPictures(big, 100, "m", 24, 18);

    auto* scan = m_browser.findChild<AlgorithmPictureScan*>();
    ASSERT_NE(scan, nullptr);
    // The box is looked up at the third step, while the scan is running. If it were not found, the
    // import would finish and the checks on the folders would fail.
    QMetaObject::Connection cancelAfterThree =
        QObject::connect(scan, &AlgorithmPictureScan::sigProgress, [this](int done, int) {
            auto* box = m_browser.findChild<CustomLoadBox*>();
            if (done == 3 && box)
                box->findChild<QPushButton*>(QStringLiteral("btnCLBCancel"))->click();
        });
    scansOf([&] { m_browser.importFiles(many); });
    QObject::disconnect(cancelAfterThree);

    EXPECT_EQ(m_browser.recentFolders(), QStringList({folder}));
    EXPECT_EQ(combo()->count(), 1);
    EXPECT_EQ(combo()->currentText(), folder);
    EXPECT_EQ(m_browser.currentFolder(), folder);
    EXPECT_TRUE(m_browser.folderPictures(QFileInfo(many.first()).absolutePath()).isEmpty());
    EXPECT_EQ(rowPaths(), shown) << "the folder shown before is back";
    EXPECT_TRUE(warnings().isEmpty());
}

TEST(BrowserLifetime, DestroyingTheBrowserDuringAScanIsClean)
{
    TempDir dir;
    const QStringList many = writeAlgorithmPictures(dir, 100, "x", 24, 18);
    DialogAnswerer answerer;
    answerer.ignore(QStringLiteral("CustomLoadBox"));
    auto browser = std::make_unique<ImageManageWidget>();
    auto* scan = browser->findChild<AlgorithmPictureScan*>();
    QSignalSpy progress(scan, &AlgorithmPictureScan::sigProgress);
    browser->importFiles(many);
    // Waiting for the first progress signal makes sure that the scan has really begun before the
    // browser is destroyed.
    ASSERT_TRUE(progress.wait(20000));
    browser.reset();
    // Gives events still queued by the scan a chance to run now that the browser is gone. The test
    // passes by getting through this without a crash or a hang.
    QCoreApplication::processEvents();
    SUCCEED();
}

} // namespace

/*
 * Runs real exports from an open picture into a folder of the test and checks the bytes, names and
 * picture sizes of the files, along with the dialogs and notices that go with them. A request of
 * function, format, object ids and folder goes to the widget's exporter, the test waits until the
 * widget has settled, and then it looks at the folder. The local time is fixed, so stamps are
 * known and a repeated export has to find another name. The failure cases replace the surroundings
 * instead: a file writer whose temporary file does not appear, a manual stall clock, a pool with
 * one busy thread. These replacements outlive a test's own objects and are therefore put back
 * before it ends.
 */
#include "AnalyseToolsTestSupport.h"
#include "ImageAnalyseTestSupport.h"

#include "Common/PictureModel/InfraredImage.h"
#include "Common/Translator.h"
#include "Common/UserFiles/ReadThrough.h"
#include "Common/UserFiles/UserFileRoom.h"
#include "UI/Common/CustomMessageBox.h"
#include "UI/Common/FileDialogs.h"
#include "UI/Common/ImageAnalyseWorkers.h"
#include "UI/ImageAnalyse/ExportAnalyseData.h"
#include "UI/ImageAnalyse/ImageAnalyseExport.h"
#include "UI/ImageAnalyse/ImageAnalyseWidget.h"
#include "UI/ImageAnalyse/MyCheckBox.h"
#include "calorix/common/AtomicFileWriter.h"
#include "calorix/common/LocalTime.h"
#include "calorix/common/SteadyClock.h"
#include "calorix/testsupport/DialogAnswerer.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QThreadPool>
#include <QWindow>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include <fcntl.h>

using analysetoolstest::AnalyseToolsTest;
using analysewidgettest::GridSetup;
using calorix::testsupport::DialogAnswerer;

namespace {

// A 4 x 3 picture of 20.0, 20.1, ... 21.1 degrees row by row with a rectangle R1 over the first
// row, a line L1 along the last and a point P1 at (3, 1).
GridSetup exportPicture()
{
    // The temperatures are not set here but come with GridSetup: pixel (x, y) reads 20.0 + 0.1 *
    // (x + 4 * y). P1 at (3, 1) is index 7 and reads 20.7; L1 covers indices 8 to 11, that is 20.8
    // to 21.1.
    GridSetup setup;
    setup.width = 4;
    setup.height = 3;
    setup.analysers = {analysewidgettest::gridObject("R1", 2, {QPoint(0, 0), QPoint(3, 0)}),
                       analysewidgettest::gridObject("L1", 4, {QPoint(0, 2), QPoint(3, 2)}),
                       analysewidgettest::gridObject("P1", 1, {QPoint(3, 1)})};
    return setup;
}

// Opened without text mode, so line ends are compared byte for byte. A file that cannot be opened
// gives the same empty array as an empty file; comparing with a non-empty text fails for both.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Hidden files count too, so a temporary file left behind under a dotted name shows up in the
// tests that compare the whole listing. The order is by name, which puts "x.csv" before "x_2.csv".
QStringList filesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

} // namespace

// Gives each test an empty export folder and a fixed clock, and turns the asynchronous export into
// one blocking call, runExport.
class AnalyseWidgetExportTest : public AnalyseToolsTest {
protected:
    void SetUp() override
    {
        AnalyseToolsTest::SetUp();
        // A child of the temporary directory rather than the directory itself: an object name such
        // as "../x" used as a path would land in the parent, where a test can look for it.
        m_folder = QString::fromStdString(m_dir.path()) + QStringLiteral("/out");
        ASSERT_TRUE(QDir().mkpath(m_folder));
        // One fixed moment, so repeated exports in one test share their stamp however slow the run.
        calorix::setLocalTimeSource([] { return calorix::LocalDateTime{2024, 8, 2, 13, 4, 5}; });
    }

    void TearDown() override
    {
        // The time source is set through a free function and not on an object of the fixture, so
        // it would stay fixed for later tests if it were not emptied here.
        calorix::setLocalTimeSource({});
        AnalyseToolsTest::TearDown();
    }

    // Runs one export to the end: worker, pictures, busy box.
    void runExport(ImageAnalyseWidget& widget, FUNCTIONTYPE function, EXPORTTYPE format, const QList<qint64>& ids)
    {
        ImageAnalyseExport::Request request;
        request.function = function;
        request.format = format;
        request.ids = ids;
        request.folder = m_folder;
        // Connected before start, so that a hide emitted early in the export is counted as well.
        QSignalSpy hidden(&widget, &ImageAnalyseWidget::sglLoadBoxHide);
        widget.exporter().start(request);
        analysetoolstest::settle(widget);
        // Exactly one hide for each export, whether it wrote files, failed or was cancelled: none
        // would leave the busy box standing, two would mean it was ended twice.
        EXPECT_EQ(hidden.count(), 1);
    }

    // The only file written since the folder was last emptied, by its name's start.
    QByteArray onlyFile(const QString& prefix)
    {
        // The file is removed after reading, so the next export in the same test again finds an
        // empty folder and a count of one. With any other count nothing is removed, and later
        // calls in that test report the leftovers too.
        const QStringList files = filesIn(m_folder);
        EXPECT_EQ(files.size(), 1) << files.join(',').toStdString();
        if (files.size() != 1)
            return QByteArray();
        EXPECT_TRUE(files.first().startsWith(prefix)) << files.first().toStdString();
        const QString path = m_folder + QLatin1Char('/') + files.first();
        const QByteArray bytes = readAll(path);
        QFile::remove(path);
        return bytes;
    }

    QString m_folder;
};

TEST_F(AnalyseWidgetExportTest, EveryFunctionWritesItsCsvForEachUnitAndPrecision)
{
    ImageAnalyseWidget widget;
    openGrid(widget, "IRI_20240801_000000.jpg", exportPicture());
    const qint64 r1 = analysetoolstest::idOf(widget, "R1");
    const qint64 l1 = analysetoolstest::idOf(widget, "L1");
    const qint64 p1 = analysetoolstest::idOf(widget, "P1");
    ASSERT_TRUE(r1 != 0 && l1 != 0 && p1 != 0);
    const QList<qint64> all = {r1, l1, p1};

    // One display setting with the exact file contents expected from the six export functions
    // under it.
    struct Golden {
        int unit;
        int precision;
        const char* histogram;
        const char* profile;
        const char* objects;
        const char* contrast;
        const char* rectangle;
        const char* full;
    };
    // Deltas are taken between the values as rounded for display. In Celsius the averages of R1
    // and L1 are 20.15 and 20.95, written as 20.1 and 21.0, so DeltaAvg reads 0.9 and not 0.8. In
    // whole Fahrenheit they are 68 and 70, which gives 2.0: deltas keep one decimal even at
    // precision 0. Histogram rows are not merged after rounding, hence three rows of 68 with 25
    // percent each. The rectangle matrix keeps the size of the picture and leaves the cells
    // outside R1 empty.
    const Golden goldens[] = {
        {0, 1, "Temp,Proportion\n20.0,25\n20.1,25\n20.2,25\n20.3,25\n", "Index,Temp\n0,20.8\n1,20.9\n2,21.0\n3,21.1\n",
         "Name,Max,Min,Avg\nR1,20.3,20.0,20.1\nL1,21.1,20.8,21.0\nP1,20.7,20.7,20.7\n",
         "Name,DeltaMax,DeltaMin,DeltaAvg\nR1&L1,0.8,0.8,0.9\nR1&P1,0.4,0.7,0.6\nL1&P1,0.4,0.1,0.3\n",
         "20.0,20.1,20.2,20.3\n,,,\n,,,\n", "20.0,20.1,20.2,20.3\n20.4,20.5,20.6,20.7\n20.8,20.9,21.0,21.1\n"},
        {2, 0, "Temp,Proportion\n68,25\n68,25\n68,25\n69,25\n", "Index,Temp\n0,69\n1,70\n2,70\n3,70\n",
         "Name,Max,Min,Avg\nR1,69,68,68\nL1,70,69,70\nP1,69,69,69\n",
         "Name,DeltaMax,DeltaMin,DeltaAvg\nR1&L1,1.0,1.0,2.0\nR1&P1,0.0,1.0,1.0\nL1&P1,1.0,0.0,1.0\n",
         "68,68,68,69\n,,,\n,,,\n", "68,68,68,69\n69,69,69,69\n69,70,70,70\n"},
        // In Kelvin every whole tenth lies halfway (x.x5) and rounds away from zero, wherever its
        // float lies: each reads 273.2 more than in Celsius.
        {1, 1, "Temp,Proportion\n293.2,25\n293.3,25\n293.4,25\n293.5,25\n",
         "Index,Temp\n0,294.0\n1,294.1\n2,294.2\n3,294.3\n",
         "Name,Max,Min,Avg\nR1,293.5,293.2,293.3\nL1,294.3,294.0,294.1\nP1,293.9,293.9,293.9\n",
         "Name,DeltaMax,DeltaMin,DeltaAvg\nR1&L1,0.8,0.8,0.8\nR1&P1,0.4,0.7,0.6\nL1&P1,0.4,0.1,0.2\n",
         "293.2,293.3,293.4,293.5\n,,,\n,,,\n",
         "293.2,293.3,293.4,293.5\n293.6,293.7,293.8,293.9\n294.0,294.1,294.2,294.3\n"},
    };
    // The picture is opened once and only the display setting changes, so an export has to use the
    // setting in force when it runs, not the one from opening.
    for (const Golden& golden : goldens) {
        SCOPED_TRACE(testing::Message() << "unit " << golden.unit << " precision " << golden.precision);
        calorix::apptest::DisplaySettings::set(golden.unit, 0, golden.precision);
        runExport(widget, FUNCTION_HISTOGRAM, EXPORT_CSV, {r1});
        EXPECT_EQ(onlyFile("R1_"), QByteArray(golden.histogram));
        runExport(widget, FUNCTION_LINE_PROFILE, EXPORT_CSV, {l1});
        EXPECT_EQ(onlyFile("L1_"), QByteArray(golden.profile));
        runExport(widget, FUNCTION_OBJECT_TEMPERATURES, EXPORT_CSV, all);
        EXPECT_EQ(onlyFile("AnalyserInfo_"), QByteArray(golden.objects));
        runExport(widget, FUNCTION_CONTRAST, EXPORT_CSV, all);
        EXPECT_EQ(onlyFile("CompareInfo_"), QByteArray(golden.contrast));
        runExport(widget, FUNCTION_RECTANGLE_MATRIX, EXPORT_CSV, {r1});
        EXPECT_EQ(onlyFile("R1_Temp_matrix_"), QByteArray(golden.rectangle));
        // The full matrix covers the whole picture and needs no object ids. The blank after
        // "Full_" belongs to the file name, and other tests here rely on it.
        runExport(widget, FUNCTION_FULL_MATRIX, EXPORT_CSV, {});
        EXPECT_EQ(onlyFile("Full_ Temp_matrix_"), QByteArray(golden.full));
    }
}

TEST_F(AnalyseWidgetExportTest, FileNamesCarryTheStampAndNeverReplaceAFile)
{
    GridSetup setup = exportPicture();
    // Four names that are awkward in a file name or a CSV cell: one with a separator, one that a
    // spreadsheet would take for a formula, one that climbs out of the folder, and an empty one.
    setup.analysers = {analysewidgettest::gridObject("a,b", 2, {QPoint(0, 0), QPoint(1, 1)}),
                       analysewidgettest::gridObject("=SUM(A1)", 2, {QPoint(1, 0), QPoint(2, 1)}),
                       analysewidgettest::gridObject("../x", 2, {QPoint(2, 0), QPoint(3, 1)}),
                       analysewidgettest::gridObject("", 2, {QPoint(0, 1), QPoint(3, 2)})};
    ImageAnalyseWidget widget;
    openGrid(widget, "IRI_20240802_000000.jpg", setup);
    const QList<qint64> ids = widget.analysers().keys();
    ASSERT_EQ(ids.size(), 4);

    runExport(widget, FUNCTION_RECTANGLE_MATRIX, EXPORT_CSV, ids);
    // The same request under the same stamp: all four names are taken now, so each object must get
    // a second file ending in "_2". With 4 + 4 matrices, one object table and one full matrix, the
    // folder holds 10 files.
    runExport(widget, FUNCTION_RECTANGLE_MATRIX, EXPORT_CSV, ids);
    runExport(widget, FUNCTION_OBJECT_TEMPERATURES, EXPORT_CSV, ids);
    runExport(widget, FUNCTION_FULL_MATRIX, EXPORT_CSV, {});

    const QString stamp = QStringLiteral("_20240802130405");
    // The first two names are usable in a file name as they are, with brackets escaped only for
    // the regular expression. The last two fall back to "Object" and the id, which relies on
    // keys() following the order of the setup list.
    const QStringList patterns = {QStringLiteral("a,b") + stamp, QStringLiteral("=SUM\\(A1\\)") + stamp,
                                  QStringLiteral("Object%1").arg(ids.at(2)) + stamp,
                                  QStringLiteral("Object%1").arg(ids.at(3)) + stamp};
    const QStringList files = filesIn(m_folder);
    EXPECT_EQ(files.size(), 10) << files.join('|').toStdString();
    for (const QString& object : patterns) {
        // The stamp at the end of each pattern is cut off again, because in the file name it
        // follows "_Temp_matrix". The first expression finds only the file without a suffix, the
        // second also the one with "_2".
        const QRegularExpression first(QStringLiteral("^") + object.left(object.size() - stamp.size()) +
                                       QStringLiteral("_Temp_matrix") + stamp + QStringLiteral("\\.csv$"));
        const QRegularExpression second(QStringLiteral("^") + object.left(object.size() - stamp.size()) +
                                        QStringLiteral("_Temp_matrix") + stamp + QStringLiteral("(_2)?\\.csv$"));
        EXPECT_EQ(files.filter(first).size(), 1) << object.toStdString();
        EXPECT_EQ(files.filter(second).size(), 2) << object.toStdString();
    }
    EXPECT_EQ(files.filter(QRegularExpression(QStringLiteral("^Full_ Temp_matrix") + stamp + QStringLiteral("\\.csv$")))
                  .size(),
              1);
    const QStringList tables =
        files.filter(QRegularExpression(QStringLiteral("^AnalyserInfo") + stamp + QStringLiteral("\\.csv$")));
    ASSERT_EQ(tables.size(), 1);
    const QList<QByteArray> lines = readAll(m_folder + QLatin1Char('/') + tables.first()).split('\n');
    // A header, four objects and the empty piece after the last line end make six. Within the
    // table the names are kept, unlike in the file names: the comma forces quotes, the leading "="
    // gets an apostrophe in front, "../x" stays as it is and the empty name leaves an empty first
    // cell.
    ASSERT_EQ(lines.size(), 6);
    EXPECT_TRUE(lines.at(1).startsWith("\"a,b\",")) << lines.at(1).toStdString();
    EXPECT_TRUE(lines.at(2).startsWith("'=SUM(A1),")) << lines.at(2).toStdString();
    EXPECT_TRUE(lines.at(3).startsWith("../x,")) << lines.at(3).toStdString();
    EXPECT_TRUE(lines.at(4).startsWith(",")) << lines.at(4).toStdString();
    EXPECT_EQ(QDir(QString::fromStdString(m_dir.path())).entryList(QDir::Files).filter(QStringLiteral(".csv")),
              QStringList())
        << "nothing outside the folder";
}

TEST_F(AnalyseWidgetExportTest, AWrittenExportSaysWhereItWent)
{
    // The English texts, whose notice takes the place as its argument.
    Translator::instance().loadLanguage(QStringLiteral("english"));
    // Other tests here compare with bare keys such as IMAGE_ANALYSE_EXPORT_FAIL, so the texts must
    // be gone again even if an ASSERT leaves this test early.
    const auto keysAgain = qScopeGuard([] { Translator::instance().loadLanguage(QStringLiteral("none")); });
    ImageAnalyseWidget widget;
    openGrid(widget, "IRI_20240810_000000.jpg", exportPicture());
    CustomMessageBox& notice = widget.messageBox();
    const auto shown = [&notice] { return notice.findChild<QLabel*>(QStringLiteral("labelCMBText"))->text(); };

    // One file: its path.
    runExport(widget, FUNCTION_FULL_MATRIX, EXPORT_CSV, {});
    const QStringList files = filesIn(m_folder);
    ASSERT_EQ(files.size(), 1);
    EXPECT_TRUE(notice.isVisible());
    EXPECT_EQ(shown(),
              QStringLiteral("Exported to ") + QDir::toNativeSeparators(m_folder + QLatin1Char('/') + files.first()));

    // Several, pictures among them: the folder.
    notice.hide();
    // The notice was hidden before this export, so its being visible afterwards proves a new one.
    // The CSV of the first export is still in the folder, which is why only the .png files are
    // counted.
    runExport(widget, FUNCTION_HISTOGRAM, EXPORT_IMAGE, widget.analysers().keys());
    EXPECT_GE(filesIn(m_folder).filter(QStringLiteral(".png")).size(), 2);
    EXPECT_TRUE(notice.isVisible());
    EXPECT_EQ(shown(), QStringLiteral("Exported to ") + QDir::toNativeSeparators(m_folder));
}

TEST_F(AnalyseWidgetExportTest, UnwrittenFilesAreListedInOneWarningAndLeaveNothing)
{
    GridSetup setup = exportPicture();
    // Longer than the 255 bytes that common Linux file systems allow for a file name, so creating
    // this one file fails while the folder itself stays writable.
    const QString longName(300, QLatin1Char('n'));
    setup.analysers = {analysewidgettest::gridObject(longName, 2, {QPoint(0, 0), QPoint(1, 1)}),
                       analysewidgettest::gridObject("R2", 2, {QPoint(1, 0), QPoint(2, 1)})};
    ImageAnalyseWidget widget;
    openGrid(widget, "IRI_20240803_000000.jpg", setup);
    DialogAnswerer answerer;
    // The busy box is passed over and not recorded, so seen() holds the warning alone, and a
    // second warning would raise its size above one.
    answerer.ignore(QStringLiteral("CustomLoadBox")).clickButton(QStringLiteral("btnCWBConfirm"));

    runExport(widget, FUNCTION_RECTANGLE_MATRIX, EXPORT_CSV, widget.analysers().keys());

    ASSERT_EQ(answerer.seen().size(), 1);
    const QStringList warning = answerer.seen().first().text(QStringLiteral("labelCWBText")).split('\n');
    // One line for the message and one for each file that could not be written; R2 must not be
    // listed.
    ASSERT_EQ(warning.size(), 2);
    EXPECT_EQ(warning.at(0), QStringLiteral("IMAGE_ANALYSE_EXPORT_FAIL"));
    EXPECT_TRUE(warning.at(1).startsWith(longName + QStringLiteral("_Temp_matrix_")));
    const QStringList files = filesIn(m_folder);
    ASSERT_EQ(files.size(), 1) << "the other object's file, and no partial file";
    EXPECT_TRUE(files.first().startsWith(QStringLiteral("R2_Temp_matrix_")));
}

// An export written while its folder's disk stops answering ends at the user's Cancel, or at the
// stall limit with "the disk did not answer": the files already in the folder stay whole, no
// temporary file is left once the disk answers, and no notice claims an export that did not happen.
TEST_F(AnalyseWidgetExportTest, ACancelledOrStalledWriteLeavesTheFolderAsItWas)
{
    ImageAnalyseWidget widget;
    openGrid(widget, "IRI_20240811_000000.jpg", exportPicture());
    // The name the export takes first is taken: the file there must stay as it is.
    const QString taken = m_folder + QStringLiteral("/Full_ Temp_matrix_20240802130405.csv");
    calorix::apptest::writeFile(taken, "the old export");
    for (const bool stalls : {false, true}) {
        SCOPED_TRACE(stalls ? "the disk is silent" : "the user cancels");
        // The temporary file's creation blocks, as on a share that stopped answering.
        auto release = std::make_shared<std::atomic<bool>>(false);
        // A fresh writer and a fresh flag for each round, with the flag shared: the blocked call
        // runs on after the export has been given up and must still find it.
        auto writer = std::make_shared<calorix::AtomicFileWriter>();
        writer->setTemporaryCreator([release](const std::string& temporary) {
            while (!release->load())
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            return ::open(temporary.c_str(), O_CREAT | O_EXCL | O_WRONLY, 0600);
        });
        ImageAnalyseExport::setFileWriterForTesting(writer);
        auto clock = std::make_shared<calorix::ManualClock>();
        setFileStallClockForTesting(clock);
        DialogAnswerer answerer;
        // The box of the work in memory, then the box of the write, which the user or the silence ends.
        answerer.act([](QDialog*) {}).act([clock, stalls](QDialog* box) {
            // Moves the manual clock far enough to reach the stall limit, without the test really
            // waiting for four seconds.
            if (stalls)
                clock->advance(std::chrono::milliseconds(4000));
            else
                box->findChild<QPushButton*>(QStringLiteral("btnCLBCancel"))->click();
        });
        // Only the stall brings up a third dialog, the warning; after a Cancel the user is told
        // nothing more.
        if (stalls)
            answerer.clickButton(QStringLiteral("btnCWBConfirm"));

        runExport(widget, FUNCTION_FULL_MATRIX, EXPORT_CSV, {});

        // Unblocks the creator, which now really makes its temporary file. Only after waitForJobs
        // has the abandoned write ended and cleared up, so listing the folder earlier could catch
        // that file or miss it by chance.
        release->store(true);
        EXPECT_TRUE(userfileroom::waitForJobs(std::chrono::seconds(60)));
        setFileStallClockForTesting(nullptr);
        ImageAnalyseExport::setFileWriterForTesting(nullptr);
        // Both scripted boxes must have appeared; an export that never reached its write would
        // leave an answer pending.
        EXPECT_EQ(answerer.pendingCount(), 0);
        EXPECT_TRUE(answerer.errors().isEmpty()) << answerer.errors().join(';').toStdString();
        ASSERT_EQ(answerer.seen().size(), stalls ? 3 : 2);
        if (stalls) {
            EXPECT_EQ(answerer.seen().at(2).text(QStringLiteral("labelCWBText")),
                      QStringLiteral("PUBLIC_FILE_WRITE_STALLED"));
        }
        EXPECT_FALSE(widget.messageBox().isVisible()) << "no notice of an export that did not happen";
        EXPECT_EQ(filesIn(m_folder), QStringList{QStringLiteral("Full_ Temp_matrix_20240802130405.csv")});
        EXPECT_EQ(readAll(taken), QByteArray("the old export"));
    }
    // The disk answers again: the export takes the next free name.
    runExport(widget, FUNCTION_FULL_MATRIX, EXPORT_CSV, {});
    // The two abandoned exports have not used up a name: the next one still gets "_2", not "_4".
    EXPECT_EQ(filesIn(m_folder), (QStringList{QStringLiteral("Full_ Temp_matrix_20240802130405.csv"),
                                              QStringLiteral("Full_ Temp_matrix_20240802130405_2.csv")}));
}

// The window system's close of the main window while the export's files are still made in memory
// is no longer dropped: the busy box takes it as a Cancel, nothing is written, and the window closes
// once the work has ended.
TEST_F(AnalyseWidgetExportTest, ACloseOfTheWindowMeanwhileGivesTheExportUpAndThenCloses)
{
    ImageAnalyseWidget widget;
    openGrid(widget, "IRI_20240812_000000.jpg", exportPicture());
    // A window of its own, with no parent link to the widget, so the close has to reach the export
    // through the busy box.
    QWidget mainWindow;
    mainWindow.resize(200, 200);
    mainWindow.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&mainWindow));
    // The pool's one thread is busy: the export's work waits for it while the window is closed.
    QThreadPool* pool = QThreadPool::globalInstance();
    const int threads = pool->maxThreadCount();
    // Applies to the whole process. Until the old count is put back there are only EXPECTs, since
    // an ASSERT would return early and leave the pool with one thread.
    pool->setMaxThreadCount(1);
    auto hold = std::make_shared<std::atomic<bool>>(true);
    // Through the program's own hand-over, which the thread sanitizer sees (Qt's queue it does not).
    startOnGlobalPool([hold] {
        while (hold->load())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    });
    ImageAnalyseExport::Request request;
    request.function = FUNCTION_FULL_MATRIX;
    request.format = EXPORT_CSV;
    request.folder = m_folder;

    // Returns while the export is still queued behind the blocked thread, which is what lets the
    // close on the next line arrive in the middle of it.
    widget.exporter().start(request);
    mainWindow.windowHandle()->close(); // as the window system's close button does
    EXPECT_TRUE(mainWindow.isVisible()) << "the export is given up first";
    // The work can end only now. The close was not carried out at once but remembered, so the
    // window has to disappear later without a second request.
    hold->store(false);
    analysetoolstest::settle(widget);
    pool->setMaxThreadCount(threads);

    EXPECT_TRUE(QTest::qWaitFor([&] { return !mainWindow.isVisible(); }, 30000));
    EXPECT_EQ(filesIn(m_folder), QStringList());
    EXPECT_EQ(userfileroom::runningJobs(), 0);
}

TEST_F(AnalyseWidgetExportTest, PicturesOfHistogramAndProfile)
{
    GridSetup setup = exportPicture();
    // Start and end are the same pixel, which leaves a profile of one value and no curve to draw.
    setup.analysers.append(analysewidgettest::gridObject("L2", 4, {QPoint(1, 1), QPoint(1, 1)}));
    ImageAnalyseWidget widget;
    openGrid(widget, "IRI_20240804_000000.jpg", setup);
    const qint64 r1 = analysetoolstest::idOf(widget, "R1");
    const qint64 l1 = analysetoolstest::idOf(widget, "L1");
    const qint64 l2 = analysetoolstest::idOf(widget, "L2");

    runExport(widget, FUNCTION_HISTOGRAM, EXPORT_IMAGE, {r1});
    const QStringList histogram = filesIn(m_folder);
    ASSERT_EQ(histogram.size(), 1);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^R1_\\d{14}\\.png$")).match(histogram.first()).hasMatch());
    EXPECT_EQ(QImage(m_folder + QLatin1Char('/') + histogram.first()).size(), QSize(400, 300));
    // Cleared by hand, as the size of the next listing must count the profile's picture alone.
    QFile::remove(m_folder + QLatin1Char('/') + histogram.first());

    runExport(widget, FUNCTION_LINE_PROFILE, EXPORT_IMAGE, {l1, l2});
    const QStringList profile = filesIn(m_folder);
    ASSERT_EQ(profile.size(), 1) << "none for the one-point profile";
    EXPECT_TRUE(profile.first().startsWith(QStringLiteral("L1_")));
    EXPECT_EQ(QImage(m_folder + QLatin1Char('/') + profile.first()).size(), QSize(368, 274));
    QFile::remove(m_folder + QLatin1Char('/') + profile.first());

    // These functions have no picture form. runExport still expects the busy box to hide once, so
    // such an export has to end in the normal way and merely write nothing.
    for (const FUNCTIONTYPE function :
         {FUNCTION_OBJECT_TEMPERATURES, FUNCTION_CONTRAST, FUNCTION_RECTANGLE_MATRIX, FUNCTION_FULL_MATRIX}) {
        SCOPED_TRACE(function);
        runExport(widget, function, EXPORT_IMAGE, {r1, l1});
        EXPECT_EQ(filesIn(m_folder), QStringList());
    }
}

TEST_F(AnalyseWidgetExportTest, TheExportActionRunsTheOptionsDialog)
{
    ImageAnalyseWidget widget;
    openGrid(widget, "IRI_20240805_000000.jpg", exportPicture());
    FileDialogAnswers folders;
    folders.answer(m_folder);
    DialogAnswerer answerer;
    answerer.ignore(QStringLiteral("CustomLoadBox"));
    // Works the options dialog as a user would: entry 2 is the object temperatures, as the name of
    // the resulting file shows, and the position button opens the folder dialog that the queued
    // answer serves.
    answerer.act([](QDialog* dialog) {
        auto* functions = dialog->findChild<QComboBox*>(QStringLiteral("boxEADFunction"));
        functions->setCurrentIndex(2);
        dialog->findChild<QCheckBox*>(QStringLiteral("boxEADSelectAll"))->click();
        dialog->findChild<QPushButton*>(QStringLiteral("btnEADPos"))->click();
        dialog->findChild<QPushButton*>(QStringLiteral("btnEADConfirm"))->click();
    });
    // Answers are used in order, so this one waits for the second onExportData call.
    answerer.pressEscape();

    widget.onExportData();
    analysetoolstest::settle(widget);
    const QStringList files = filesIn(m_folder);
    ASSERT_EQ(files.size(), 1);
    EXPECT_TRUE(files.first().startsWith(QStringLiteral("AnalyserInfo_")));
    // The header and one line each for R1, L1 and P1, which shows that the select-all box took in
    // every object.
    EXPECT_EQ(readAll(m_folder + QLatin1Char('/') + files.first()).count('\n'), 4);

    widget.onExportData();
    analysetoolstest::settle(widget);
    EXPECT_EQ(filesIn(m_folder).size(), 1) << "a cancelled dialog writes nothing";
    EXPECT_TRUE(answerer.errors().isEmpty()) << answerer.errors().join(';').toStdString();
    EXPECT_EQ(answerer.pendingCount(), 0);
}

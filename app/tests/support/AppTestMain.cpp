#include "Common/UserFiles/UserFileRoom.h"
#include "Startup/ProgramFiles.h"
#include "calorix/testsupport/TempDir.h"

#ifdef CALORIX_APP_TEST_GUI
#include "UI/ReportEdit/ReportWidgetDrawer.h"
#include "calorix/testsupport/GlDriverAtExit.h"
#include "calorix/testsupport/GlibQuarksInSight.h"
#include "calorix/testsupport/WidgetLeakCheck.h"

#include <QApplication>
using TestApplication = QApplication;
#else
#include <QCoreApplication>
using TestApplication = QCoreApplication;
#endif

#include <gmock/gmock.h>

#include <sys/stat.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <set>
#include <string>

namespace {

// Names the run's home in its environment. A test program started from a test (a death test runs
// this program again) shares the home instead of making one it could not remove: such a child ends
// with std::exit, before main's locals are destroyed.
constexpr char kRunHomeVariable[] = "CALORIX_APP_TEST_HOME";

// What a test left running in the room of users' files (a dropped scan, a cancelled read, which the
// window never waits for) ends before the next test starts, which would otherwise set up under it
// what it reads (the palettes, a fake disk).
class RoomJobsEndWithTheirTest : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo& test) override
    {
        if (!userfileroom::waitForJobs(std::chrono::seconds(60)))
            std::fprintf(stderr, "%s.%s left jobs of users' files running for over a minute\n", test.test_suite_name(),
                         test.name());
    }
};

// A program all of whose tests skipped (a machine without what they need, such as FUSE) ends with
// this code, which ctest takes for a skip (SKIP_RETURN_CODE, calorix_add_test), not a pass.
constexpr int kEveryTestSkipped = 77;

// Whether every test that ran skipped; then says why, each reason once.
bool isEveryTestSkipped()
{
    const testing::UnitTest& run = *testing::UnitTest::GetInstance();
    if (run.skipped_test_count() == 0 || run.successful_test_count() > 0 || run.failed_test_count() > 0)
        return false;
    std::set<std::string> reasons;
    for (int suite = 0; suite < run.total_test_suite_count(); ++suite) {
        const testing::TestSuite& tests = *run.GetTestSuite(suite);
        for (int test = 0; test < tests.total_test_count(); ++test) {
            const testing::TestResult& result = *tests.GetTestInfo(test)->result();
            for (int part = 0; part < result.total_part_count(); ++part) {
                if (result.GetTestPartResult(part).skipped())
                    reasons.insert(result.GetTestPartResult(part).message());
            }
        }
    }
    for (const std::string& reason : reasons)
        std::printf("Every test of this program skipped: %s\n", reason.c_str());
    std::fflush(stdout);
    return true;
}

} // namespace

// The main of the program's tests: a core application (translations, application folder), or a
// widget application for the gui tests (with the report pictures drawn by the program's widgets,
// as start-up registers them), and a private home with its own runtime folder, so no test
// reads or writes the user's real files or leaves anything in the temporary folder. A widget
// application's run fails when its tests left a widget alive; a run whose every test skipped is told
// to ctest as a skip.
int main(int argc, char** argv)
{
    std::unique_ptr<calorix::testsupport::TempDir> home;
    if (qEnvironmentVariableIsEmpty(kRunHomeVariable)) {
        home = std::make_unique<calorix::testsupport::TempDir>();
        const std::string runtime = home->filePath("runtime");
        if (::mkdir(runtime.c_str(), 0700) != 0) {
            std::perror(runtime.c_str());
            return 1;
        }
        qputenv(kRunHomeVariable, QByteArray::fromStdString(home->path()));
        qputenv("HOME", QByteArray::fromStdString(home->path()));
        qputenv("XDG_DATA_HOME", QByteArray::fromStdString(home->filePath("data")));
        qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(home->filePath("config")));
        qputenv("XDG_CACHE_HOME", QByteArray::fromStdString(home->filePath("cache")));
        qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString(runtime));
    }
#ifdef CALORIX_APP_TEST_GUI
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
#ifdef CALORIX_APP_TEST_GUI
    // Before a test starts the sound system, which makes GLib abandon that array.
    calorix::testsupport::keepGlibQuarksInSight();
#endif
    TestApplication application(argc, argv);
    // What the start-up registers.
    registerOpenableFiles();
#ifdef CALORIX_APP_TEST_GUI
    registerReportWidgetDrawer();
#endif
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new RoomJobsEndWithTheirTest);
    const int result = RUN_ALL_TESTS();
#ifdef CALORIX_APP_TEST_GUI
    calorix::testsupport::keepGlDriversLoaded();
    if (calorix::testsupport::reportWidgetsLeftAlive() > 0)
        return 1;
#endif
    if (result == 0 && isEveryTestSkipped())
        return kEveryTestSkipped;
    return result;
}

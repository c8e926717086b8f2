#include "Startup/StartupSteps.h"

#include "Common/AppPaths.h"
#include "Common/ConfigInfo.h"
#include "Common/GlobalAttribute.h"
#include "Common/ImageRecords.h"
#include "Common/Palette/LoadPaletteData.h"
#include "Common/PictureModel/SpotMarks.h"
#include "Common/ProcessMemory.h"
#include "Common/TranslateKey.h"
#include "Common/Translator.h"
#include "Common/UserFiles/UserFileRoom.h"
#include "Database/SettingsDatabase.h"
#include "Database/TableCommonSetting.h"
#include "DeviceManage/VideoLibraryPlugin.h"
#include "ReportDocument/ReportPageTemplateManager.h"
#include "Startup/CommandLine.h"
#include "Startup/EndOnSignal.h"
#include "Startup/FontsAndStyle.h"
#include "Startup/PageRoads.h"
#include "Startup/ProgramFiles.h"
#include "Startup/SingleApplication.h"
#include "Startup/WorkerRegistry.h"
#include "UI/Common/CustomWarningBox.h"
#include "UI/FileManage/ReportWizardDlg.h"
#include "UI/MainWindow/CoreWindow.h"
#include "UI/MainWindow/MainWindow.h"
#include "UI/ReportEdit/ReportFrameRenderer.h"
#include "UI/ReportEdit/ReportPictureReader.h"
#include "UI/ReportEdit/ReportWidgetDrawer.h"
#include "Utils/ExceptionHandle/ExceptionHandler.h"
#include "Utils/Logger/OvMessageLogger.h"

#include "calorix/common/AbandonableReads.h"

#include <QCoreApplication>
#include <QDebug>
#include <QElapsedTimer>
#include <QEvent>
#include <QSysInfo>
#include <QThreadPool>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace startupsteps {

// How long the program's end waits for its workers: a few seconds, then it ends without them.
constexpr std::chrono::milliseconds kWorkersEndLimit{2500};

// The picture model marks saved pictures as "global_thermo_scale" asks and takes the value from
// here: the stored one now, every change the settings announce later (directly, on the thread
// that announces it: the settings are saved on a worker).
void followSpotMarkSetting()
{
    setSpotMarkMode(TableCommonSetting::getSettingValue(QStringLiteral("global_thermo_scale")).toInt());
    static const QMetaObject::Connection following =
        QObject::connect(GlobalAttribute::instance(), &GlobalAttribute::sglUpdateGlobalCurousType,
                         [](int mode) { setSpotMarkMode(mode); });
    Q_UNUSED(following)
}

// The video module (FFmpeg and its codecs, about a hundred libraries), loaded on a pool thread: the
// video page then takes the loaded module instead of loading it on the GUI thread. Started after the
// first paint: the loader's lock would hold up the libraries and plugins the first window loads.
// Shutdown waits for the pool. The cloud client's module waits for the first client, which editions
// without the login and the cloud import never make.
void loadPluginModulesInBackground()
{
    QThreadPool::globalInstance()->start([] { videoLibraries(); });
}

// Starts loading the plugin modules once the window has first painted.
class FirstPaintWatcher : public QObject {
public:
    explicit FirstPaintWatcher(QWidget* window) : QObject(window) { window->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            loadPluginModulesInBackground();
            deleteLater();
        }
        return false;
    }
};

void loadPluginModulesAfterFirstPaint(QWidget* window)
{
    new FirstPaintWatcher(window);
}

} // namespace startupsteps

StartupSteps::~StartupSteps() = default;

void StartupSteps::installMessageLogger()
{
    ::installMessageLogger();
    // The first line a support person reads: what runs, where, on what.
    qInfo().noquote() << QStringLiteral("Calorix %1 (edition %2) starts: Qt %3, %4, data folder %5")
                             .arg(getAppFileVersion())
                             .arg(ConfigInfo::getVersionType())
                             .arg(QString::fromLatin1(qVersion()), QSysInfo::prettyProductName(), getAppDataPath());
}

void StartupSteps::installExceptionFilter()
{
    ::installExceptionFilter();
    installEndOnSignal();
}

void StartupSteps::loadVersionType()
{
    ConfigInfo::loadVersionType();
}

QString StartupSteps::configuredLanguage()
{
    return ConfigInfo::instance().getLanguage();
}

void StartupSteps::loadLanguage(const QString& language)
{
    Translator::instance().loadLanguage(language);
}

void StartupSteps::loadFonts()
{
    // runStartup finishes it before the first text is laid out: the failure box or the window.
    ::startLoadingFonts(QCoreApplication::applicationDirPath());
}

void StartupSteps::loadStyleSheet()
{
    // The whole sheet, once, before the first widget: setting it again later would restyle every
    // widget of the window while the user may already be clicking.
    ::loadStyleSheet();
}

bool StartupSteps::openDatabase()
{
    return SettingsDatabase::openDatabase();
}

void StartupSteps::showDatabaseOpenFailure()
{
    CustomWarningBox box(nullptr);
    box.setTitle(translateKey("PUBLIC_MODULE_MESSAGE_TIPS"));
    box.setText(translateKey("SYSTEM_MESSAGE_DATABASE_OPEN_FAIL"));
    box.exec();
}

void StartupSteps::initAllTables()
{
    SettingsDatabase::initAllTables();
    startupsteps::followSpotMarkSetting();
}

void StartupSteps::loadPageTemplates()
{
    // Only the report pages and the wizards use them; none is built before the window is up.
    ReportPageTemplateManager::loadPageTemplatesOnFirstUse();
}

void StartupSteps::loadPalettes()
{
    // The picture records travel through queued signals from the first window on.
    registerImageRecordMetaTypes();
    LoadPaletteData* store = LoadPaletteData::instance();
    store->setUseCustomCdPalettes(false);
    store->loadPalettes();
}

std::unique_ptr<QWidget> StartupSteps::createMainWindow()
{
    // The shell and the first page now; the other pages once the window is up.
    CoreWindow::setPagesOnDemand(true);
    auto window = std::make_unique<MainWindow>();
    CoreWindow::setPagesOnDemand(false);
    startupsteps::loadPluginModulesAfterFirstPaint(window.get());
    return window;
}

int StartupSteps::runEventLoop()
{
    return QApplication::exec();
}

bool StartupSteps::waitForWorkers()
{
    // What the user started is finished first (a recording closed, a save written), each as long as
    // its disk answers; only then do the reads give up.
    const userfileroom::UserWorkAtEnd work = userfileroom::finishUserWork();
    for (const QString& finished : work.finished)
        qInfo().noquote() << "finished at the end:" << finished;
    for (const QString& left : work.leftBehind)
        qWarning().noquote() << "left unfinished at the end:" << left << "- its disk did not answer";
    userfileroom::beginProgramEnd();
    QElapsedTimer elapsed;
    elapsed.start();
    if (!WorkerRegistry::instance().stopAllWithin(startupsteps::kWorkersEndLimit))
        return false;
    const auto left = startupsteps::kWorkersEndLimit - std::chrono::milliseconds(elapsed.elapsed());
    // A reader thread still blocked in the kernel would meet the program's teardown.
    return userfileroom::waitForJobs(std::max(left, std::chrono::milliseconds(0))) &&
           calorix::AbandonableReads::blockedReadsGivenUp() == 0;
}

void StartupSteps::removeAllConnections()
{
    SettingsDatabase::removeAllConnections();
}

void StartupSteps::endLeavingWorkersBehind(int exitCode)
{
    qWarning("leaving behind %d workers, %d jobs of users' files and %d reads blocked in the kernel",
             WorkerRegistry::instance().runningCount(), userfileroom::runningJobs(),
             calorix::AbandonableReads::blockedReadsGivenUp());
    const QStringList jobs = userfileroom::runningJobNames();
    if (!jobs.isEmpty())
        qWarning().noquote() << "still waiting on a user's disk at the end:" << jobs.join(QStringLiteral("; "));
    qInfo("Calorix ends with exit code %d", exitCode);
    // Every log line is written through as it comes; the C streams hold what went to the terminal.
    std::fflush(nullptr);
    std::_Exit(exitCode);
}

int runStartup(StartupSteps& steps, SingleApplication* application)
{
    // The edition first: the log and the crash reports go to the edition's own data folder.
    steps.loadVersionType();
    steps.installMessageLogger();
    steps.installExceptionFilter();
    steps.loadLanguage(steps.configuredLanguage());
    steps.loadFonts();
    steps.loadStyleSheet();
    // The translation is in place by now, so the failure box speaks the configured language.
    if (!steps.openDatabase()) {
        // The font worker is joined before the box lays out text, as before the window below.
        ::finishLoadingFonts();
        steps.showDatabaseOpenFailure();
        return -1;
    }
    steps.initAllTables();
    steps.loadPageTemplates();
    steps.loadPalettes();
    // Report pictures and charts are drawn by the canvas and chart widgets; exported reports draw
    // their pictures in the editor's frames. Pictures a report reaches by path are read in the room.
    registerReportWidgetDrawer();
    registerReportPictureReader();
    registerReportFrameRenderer();
    registerQuickReportWizard();
    registerPageRoads();
    registerOpenableFiles();

    // The font worker reads the system's fonts while the steps above run; whatever a step does, it
    // is joined here, before the first widget can lay out text on the GUI thread.
    ::finishLoadingFonts();
    const std::unique_ptr<QWidget> window = steps.createMainWindow();
    if (application)
        QObject::connect(application, &SingleApplication::showApplication, window.get(), &QWidget::show);
    window->show();
    const int exitCode = steps.runEventLoop();
    if (application)
        application->releaseChannel();
    if (!steps.waitForWorkers()) {
        // A worker still runs: the connections it may use stay, and the window's teardown, which
        // would wait for it, is not reached.
        steps.endLeavingWorkersBehind(exitCode);
        return exitCode;
    }
    steps.removeAllConnections();
    return exitCode;
}

int calorixMain(int argc, char** argv, StartupSteps& steps)
{
    QStringList arguments;
    for (int index = 1; index < argc; ++index)
        arguments << QString::fromLocal8Bit(argv[index]);
    const QString program = QString::fromLocal8Bit(argc > 0 ? argv[0] : "Calorix");
    switch (commandLineAction(arguments, QProcessEnvironment::systemEnvironment())) {
    case CommandLineAction::PrintUsage:
        std::fputs(programUsage(program).toLocal8Bit().constData(), stdout);
        return 0;
    case CommandLineAction::PrintVersion:
        std::fputs((programVersionLine() + QLatin1Char('\n')).toLocal8Bit().constData(), stdout);
        return 0;
    case CommandLineAction::NoGraphicalSession:
        std::fputs(noGraphicalSessionMessage(program).toLocal8Bit().constData(), stderr);
        return 1;
    case CommandLineAction::Start:
        break;
    }
    keepFreedMemoryForReuse();
    SingleApplication application(argc, argv);
    if (application.isRunning())
        return 0;
    const int exitCode = runStartup(steps, &application);
    // After the window and its pages are gone, so their last lines (a camera closed) come before.
    qInfo("Calorix ends with exit code %d", exitCode);
    return exitCode;
}

#include "calorix/testsupport/GlDriverAtExit.h"
#include "calorix/testsupport/WidgetLeakCheck.h"

#include <gmock/gmock.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

int main(int argc, char** argv)
{
    // Run without a display when started by hand; CTest sets the platform itself.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Without a runtime folder Qt makes a lasting one in the temporary folder; a run gets its own,
    // removed at its end.
    std::unique_ptr<QTemporaryDir> runtime;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        runtime = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/calorix-test-runtime-XXXXXX"));
        if (!runtime->isValid())
            return 1;
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime->path()));
    }
    QApplication application(argc, argv);
    testing::InitGoogleMock(&argc, argv);
    const int result = RUN_ALL_TESTS();
    calorix::testsupport::keepGlDriversLoaded();
    return calorix::testsupport::reportWidgetsLeftAlive() > 0 ? 1 : result;
}

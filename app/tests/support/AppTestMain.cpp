#include "calorix/testsupport/TempDir.h"

#ifdef CALORIX_APP_TEST_GUI
#include <QApplication>
using TestApplication = QApplication;
#else
#include <QCoreApplication>
using TestApplication = QCoreApplication;
#endif

#include <gmock/gmock.h>

// The main of the program's tests: a core application (translations, application folder), or a
// widget application for the gui tests, and a private home, so no test reads or writes the user's
// real files.
int main(int argc, char** argv)
{
    calorix::testsupport::TempDir home;
    qputenv("HOME", QByteArray::fromStdString(home.path()));
    qputenv("XDG_DATA_HOME", QByteArray::fromStdString(home.filePath("data")));
    qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(home.filePath("config")));
    qputenv("XDG_CACHE_HOME", QByteArray::fromStdString(home.filePath("cache")));
#ifdef CALORIX_APP_TEST_GUI
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
    TestApplication application(argc, argv);
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}

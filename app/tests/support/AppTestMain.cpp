#include "calorix/testsupport/TempDir.h"

#include <QCoreApplication>

#include <gmock/gmock.h>

// The main of the program's unit tests: a core application (translations, application folder) and
// a private home, so no test reads or writes the user's real files.
int main(int argc, char** argv)
{
    calorix::testsupport::TempDir home;
    qputenv("HOME", QByteArray::fromStdString(home.path()));
    qputenv("XDG_DATA_HOME", QByteArray::fromStdString(home.filePath("data")));
    qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(home.filePath("config")));
    qputenv("XDG_CACHE_HOME", QByteArray::fromStdString(home.filePath("cache")));
    QCoreApplication application(argc, argv);
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}

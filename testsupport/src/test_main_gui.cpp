#include <gmock/gmock.h>

#include <QApplication>

int main(int argc, char** argv)
{
    // Run without a display when started by hand; CTest sets the platform itself.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}

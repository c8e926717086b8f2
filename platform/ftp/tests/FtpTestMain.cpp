/*
 * Runs all tests with a Qt application alive, which event loops need.
 */
#include <gmock/gmock.h>

#include <QCoreApplication>

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}

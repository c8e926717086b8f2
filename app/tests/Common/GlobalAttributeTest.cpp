/*
 * Checks the one signal hub of the process: the thread it belongs to, the main window data it
 * keeps, and how its signals reach receivers on the GUI thread. The tests share that single
 * instance, so values stored in it carry over, and the first test needs to run before anything
 * else calls instance(). Signals emitted on a worker wait in the receiver thread's event queue
 * until a test runs an event loop; those emitted on the GUI thread arrive before emit returns.
 */
#include "Common/GlobalAttribute.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <thread>

namespace {

// Runs first in this executable: the hub is made on a worker thread, yet lives in the GUI thread.
TEST(GlobalAttributeTest, FirstCallFromAWorkerStillLivesInTheApplicationThread)
{
    GlobalAttribute* fromWorker = nullptr;
    std::thread worker([&fromWorker] { fromWorker = GlobalAttribute::instance(); });
    // Joining first makes the worker's write to fromWorker visible here and free of a race.
    worker.join();
    ASSERT_NE(fromWorker, nullptr);
    EXPECT_EQ(fromWorker, GlobalAttribute::instance());
    // A QObject normally belongs to the thread that creates it. That worker has ended, so a hub
    // left there would never have queued calls delivered to it.
    EXPECT_EQ(fromWorker->thread(), QCoreApplication::instance()->thread());
    // moveToThread() refuses an object that has a parent.
    EXPECT_EQ(fromWorker->parent(), nullptr);
}

TEST(GlobalAttributeTest, MainWindowIsNullUntilStored)
{
    GlobalAttribute* hub = GlobalAttribute::instance();
    // Holds only while no earlier test in this process has stored a window.
    EXPECT_EQ(hub->getMainWindow(), nullptr);
    EXPECT_EQ(hub->getMainWindowRect(), QRect(0, 0, 1920, 1080));
    QObject placeholder;
    auto* window = reinterpret_cast<QWidget*>(&placeholder); // only stored, never used as a widget
    hub->setMainWindow(window);
    hub->setMainWindowRect(QRect(10, 20, 800, 600));
    EXPECT_EQ(hub->getMainWindow(), window);
    EXPECT_EQ(hub->getMainWindowRect(), QRect(10, 20, 800, 600));
    // The placeholder dies with this test while the hub lives on, so the pointer must not stay
    // behind. The rectangle is not reset and keeps its 800 by 600.
    hub->setMainWindow(nullptr);
}

// The settings save emits from its worker; receivers of the GUI thread get every kind of argument
// queued, on their own thread, in the order of emission.
TEST(GlobalAttributeTest, SignalsFromAWorkerArriveQueuedInOrder)
{
    GlobalAttribute* hub = GlobalAttribute::instance();
    QObject receiver;
    QStringList arrived;
    bool allOnGuiThread = true;
    // Once false, allOnGuiThread stays false, so a single delivery on the wrong thread fails the
    // test at the end.
    auto note = [&](const QString& what) {
        allOnGuiThread = allOnGuiThread && QThread::currentThread() == receiver.thread();
        arrived << what;
    };
    // The receiver is the connection's context: Qt compares its thread with the emitting one to
    // choose direct or queued delivery, and drops the connection when it is destroyed.
    QObject::connect(hub, &GlobalAttribute::sglUpdateTempUnit, &receiver,
                     [&](int unit) { note(QStringLiteral("unit %1").arg(unit)); });
    QObject::connect(hub, &GlobalAttribute::sglUpdateDeleteFileLinkLocal, &receiver,
                     [&](bool linked) { note(QStringLiteral("linked %1").arg(linked)); });
    QObject::connect(hub, &GlobalAttribute::sglUpdateReportDefaultPicParam, &receiver,
                     [&](const QMap<QString, bool>& map) {
                         // firstKey() and first() need a map that is not empty; the worker sends
                         // one entry.
                         note(QStringLiteral("map %1=%2").arg(map.firstKey()).arg(map.first()));
                     });
    QObject::connect(hub, &GlobalAttribute::sglUpdateShortcutMenuHelp, &receiver,
                     [&](const QString& keys) { note(QStringLiteral("keys ") + keys); });
    QEventLoop lastArrived;
    // This signal is emitted last, so its arrival means the earlier ones are in, and the loop can
    // end.
    QObject::connect(hub, &GlobalAttribute::sglUpdateShortcutEnable, &receiver, [&](bool on) {
        note(QStringLiteral("enable %1").arg(on));
        lastArrived.quit();
    });

    std::thread worker([hub] {
        // The same signal goes out again later with 0, so the result shows that repeated emissions
        // are neither merged nor moved past other signals.
        emit hub->sglUpdateTempUnit(2);
        emit hub->sglUpdateReportDefaultPicParam({{QStringLiteral("image_embed_time"), true}});
        emit hub->sglUpdateShortcutMenuHelp(QStringLiteral("F1"));
        emit hub->sglUpdateDeleteFileLinkLocal(true);
        emit hub->sglUpdateTempUnit(0);
        emit hub->sglUpdateShortcutEnable(false);
    });
    worker.join();
    EXPECT_TRUE(arrived.isEmpty()) << "nothing is delivered on the worker";
    // Ends the loop after five seconds, so a lost signal fails the comparison instead of hanging
    // the test.
    QTimer::singleShot(5000, &lastArrived, &QEventLoop::quit);
    lastArrived.exec();
    EXPECT_EQ(arrived, (QStringList{"unit 2", "map image_embed_time=1", "keys F1", "linked 1", "unit 0", "enable 0"}));
    EXPECT_TRUE(allOnGuiThread);
}

// A named hotkey signal is announced by its row's name too, in the order of emission, also when it
// comes from the settings worker.
TEST(GlobalAttributeTest, NamedHotkeysAreAnnouncedByTheirRowsNamesInOrder)
{
    GlobalAttribute* hub = GlobalAttribute::instance();
    QObject receiver;
    QStringList arrived;
    // The test listens to the general signal alone, so a named hotkey signal shows up here only if
    // the hub passes it on.
    QObject::connect(hub, &GlobalAttribute::sglUpdateShortcut, &receiver,
                     [&](const QString& name, const QString& keys) { arrived << name + QLatin1Char('=') + keys; });
    QEventLoop lastArrived;
    QObject::connect(hub, &GlobalAttribute::sglUpdateShortcutEnable, &receiver, [&](bool) {
        arrived << QStringLiteral("enable");
        lastArrived.quit();
    });

    emit hub->sglUpdateShortcutMenuReportEdit(QStringLiteral("F11"));
    EXPECT_EQ(arrived, QStringList{"shortcut_menu_report_edit=F11"}) << "delivered at once on the GUI thread";

    arrived.clear();
    std::thread worker([hub] {
        emit hub->sglUpdateShortcutPicPaintDiffT(QStringLiteral("T"));
        // Emitted directly between two named signals, to show that both kinds keep one common
        // order.
        emit hub->sglUpdateShortcut(QStringLiteral("shortcut_menu_new_page"), QStringLiteral("F8"));
        // A cleared hotkey is announced as well, with nothing after the equals sign.
        emit hub->sglUpdateShortcutMenuImgAlgorithm(QString());
        emit hub->sglUpdateShortcutEnable(true);
    });
    worker.join();
    QTimer::singleShot(5000, &lastArrived, &QEventLoop::quit);
    lastArrived.exec();
    // The row names can't be derived from the signal names, so each pair has to match exactly,
    // spelling included.
    EXPECT_EQ(arrived, (QStringList{"shortcut_pic_toolbar_paint__tdiff_line=T", "shortcut_menu_new_page=F8",
                                    "shortcut_menu_img_algothrim=", "enable"}));
}

// Undo replay is emitted on the GUI thread and delivered at once.
TEST(GlobalAttributeTest, GuiThreadEmissionsAreDeliveredDirectly)
{
    GlobalAttribute* hub = GlobalAttribute::instance();
    QObject receiver;
    QList<qlonglong> ids;
    QObject::connect(hub, &GlobalAttribute::sglGraphicsItemMoved, &receiver, [&](qlonglong id, QPointF) { ids << id; });
    emit hub->sglGraphicsItemMoved(7, QPointF(1, 2));
    // No event loop has run since the emission, so the id is there only if the slot ran inside
    // emit.
    EXPECT_EQ(ids, QList<qlonglong>{7});
}

} // namespace

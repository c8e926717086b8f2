/*
 * Checks the boxes that tell the user about running work, and the waits that put them up. The
 * notice box and the busy box are driven directly through their child widgets and named timers, in
 * real time. The waitInRoom and writeInRoom tests block in the call itself, so a DialogAnswerer
 * has to be set up beforehand to act on the boxes that appear meanwhile. Stalls are played with a
 * hand-moved clock installed for the whole process, which has to be taken out again, after the
 * jobs have ended, before a test finishes.
 */
#include "Common/TranslateKey.h"
#include "Common/Translator.h"
#include "Common/UserFiles/UserFileRoom.h"
#include "UI/Common/CustomLoadBox.h"
#include "UI/Common/CustomMessageBox.h"
#include "UI/Common/RoomWait.h"

#include "AppTestSupport.h"
#include "NeedsFuse.h"
#include "StallingFolder.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QMovie>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "calorix/common/SteadyClock.h"
#include "calorix/testsupport/DialogAnswerer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <optional>
#include <thread>

using calorix::apptest::MarkingTranslator;

namespace {

// Lets the event loop run for durationMs, by a timer's own signal rather than a sleep.
void runEventLoopFor(int durationMs)
{
    // The spy is connected before the timer starts, so the signal cannot be missed, and the extra
    // 5000 ms leave room for a slow machine. A failed ASSERT here returns from this helper alone;
    // the calling test goes on.
    QTimer timer;
    timer.setSingleShot(true);
    QSignalSpy fired(&timer, &QTimer::timeout);
    timer.start(durationMs);
    ASSERT_TRUE(fired.wait(durationMs + 5000));
}

// Gives null when the box has no timer of that name, so a renamed timer makes the tests fail
// rather than silently check nothing.
QTimer* namedTimer(const QObject* box, const char* name)
{
    return box->findChild<QTimer*>(QString::fromLatin1(name));
}

TEST(NoticeBoxTest, ShowsOnTopWithoutBlockingAndTheTitleIsAlwaysTips)
{
    // While this translator is in place, translated text comes back in square brackets, which
    // shows that both the title and the message went through translation.
    MarkingTranslator language;
    CustomMessageBox box;
    EXPECT_TRUE(box.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(box.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(box.size(), QSize(600, 320));
    box.setText(QStringLiteral("saved"));
    box.setText(QString());
    box.showMessage();
    EXPECT_TRUE(box.isVisible());
    EXPECT_FALSE(box.isModal());
    EXPECT_EQ(box.findChild<QLabel*>(QStringLiteral("labelCTBTitle"))->text(),
              QStringLiteral("[PUBLIC_MODULE_MESSAGE_TIPS]"));
    EXPECT_EQ(box.findChild<QLabel*>(QStringLiteral("labelCMBText"))->text(), QStringLiteral("[saved]"))
        << "an empty text keeps the last message";
    box.hide();
}

TEST(NoticeBoxTest, HidesTwoSecondsAfterTheLastShowMessage)
{
    CustomMessageBox box;
    QTimer* hideTimer = namedTimer(&box, "hideTimer");
    ASSERT_NE(hideTimer, nullptr);
    box.showMessage();
    runEventLoopFor(1500);
    ASSERT_TRUE(box.isVisible());

    // The second call has to restart the countdown: 1500 and 700 ms add up to 2200, past the two
    // seconds counted from the first call but well within those counted from this one.
    box.showMessage();
    QElapsedTimer sinceSecond;
    sinceSecond.start();
    runEventLoopFor(700);
    EXPECT_TRUE(box.isVisible()) << "2200 ms after the first call, 700 ms after the second";

    QSignalSpy hidden(hideTimer, &QTimer::timeout);
    ASSERT_TRUE(hidden.wait(30000));
    EXPECT_FALSE(box.isVisible());
    // Qt's coarse timers may fire up to 5 % early.
    EXPECT_GE(sinceSecond.elapsed(), CustomMessageBox::hideDelayMs * 95 / 100);
}

// Gives each test a fresh busy box. The destructor ends the loading before the box itself is
// destroyed, also when a failed ASSERT left the test early, because a box that is still loading
// refuses an ordinary close.
class BusyBoxTest : public testing::Test {
protected:
    ~BusyBoxTest() override { m_box.onCloseTimeOut(); }

    QLabel* picture() const { return m_box.findChild<QLabel*>(QStringLiteral("LabelGif")); }

    CustomLoadBox m_box;
};

TEST_F(BusyBoxTest, IsAFramelessTranslucentModalDialog)
{
    EXPECT_EQ(m_box.windowFlags(), Qt::Dialog | Qt::FramelessWindowHint);
    EXPECT_TRUE(m_box.testAttribute(Qt::WA_TranslucentBackground));
    EXPECT_TRUE(m_box.isModal());
    QMovie* movie = picture()->movie();
    ASSERT_NE(movie, nullptr);
    EXPECT_TRUE(movie->isValid()) << "the picture resource is there and readable";
    EXPECT_EQ(movie->frameCount(), 12);
    EXPECT_EQ(movie->scaledSize(), QSize(120, 120));
}

TEST_F(BusyBoxTest, ThePictureAppearsOnlyAfterOneSecond)
{
    QSignalSpy shown(namedTimer(&m_box, "showTimer"), &QTimer::timeout);
    QElapsedTimer started;
    started.start();
    m_box.startLoading();
    // The box is up, and modal, from the start; it is the picture alone that waits, so short work
    // shows no flicker of it while input is already held back.
    EXPECT_TRUE(m_box.isVisible());
    // isHidden looks at the label's own state, whereas isVisible would also depend on the box
    // around it being shown.
    EXPECT_TRUE(picture()->isHidden());
    EXPECT_EQ(picture()->movie()->state(), QMovie::NotRunning);

    ASSERT_TRUE(shown.wait(30000));
    EXPECT_GE(started.elapsed(), CustomLoadBox::showDelayMs * 95 / 100);
    EXPECT_FALSE(picture()->isHidden());
    EXPECT_EQ(picture()->movie()->state(), QMovie::Running);

    m_box.onCloseTimeOut();
    // Closing has to undo all that the start and the timer did; a picture left visible would show
    // at once in the next run, without its delay.
    EXPECT_FALSE(m_box.isVisible());
    EXPECT_TRUE(picture()->isHidden());
    EXPECT_EQ(picture()->movie()->state(), QMovie::NotRunning);
    EXPECT_FALSE(namedTimer(&m_box, "showTimer")->isActive());
    m_box.onCloseTimeOut(); // harmless when hidden
}

TEST_F(BusyBoxTest, ACloseTimeOutClosesTheBoxOnlyWhenSet)
{
    m_box.startLoading();
    EXPECT_FALSE(namedTimer(&m_box, "closeTimer")->isActive()) << "no close time-out by default";
    m_box.onCloseTimeOut();

    // At 300 ms the close comes before the picture's one-second delay is over, so the show timer
    // is still pending then and has to be stopped as well, or it would bring up the picture in a
    // closed box.
    m_box.setTimeOut(300);
    QSignalSpy closed(namedTimer(&m_box, "closeTimer"), &QTimer::timeout);
    m_box.startLoading();
    ASSERT_TRUE(closed.wait(30000));
    EXPECT_FALSE(m_box.isVisible());
    EXPECT_FALSE(namedTimer(&m_box, "closeTimer")->isActive());
    EXPECT_FALSE(namedTimer(&m_box, "showTimer")->isActive());
}

TEST_F(BusyBoxTest, EscapeAndCloseDoNotEndItWhileLoading)
{
    m_box.startLoading();
    QTest::keyClick(&m_box, Qt::Key_Escape);
    // close() returns false when the widget ignores the close event, so the refusal itself is
    // checked as well as the box staying up.
    EXPECT_FALSE(m_box.close());
    EXPECT_TRUE(m_box.isVisible());
    EXPECT_TRUE(m_box.isModal());
    EXPECT_EQ(QApplication::activeModalWidget(), &m_box);

    m_box.onCloseTimeOut();
    EXPECT_FALSE(m_box.isVisible());
}

TEST_F(BusyBoxTest, ASecondStartRestartsTheTimers)
{
    // With a restart at 600 ms the picture is due 1000 ms and the close 1500 ms after the second
    // start. The limits of 800 and 1300 lie between these and the 400 and 900 of timers left
    // running, with room for coarse timers.
    m_box.setTimeOut(1500);
    m_box.startLoading();
    runEventLoopFor(600);
    m_box.startLoading();
    QElapsedTimer sinceSecond;
    sinceSecond.start();
    EXPECT_TRUE(picture()->isHidden());

    // Not restarted, the timers would fire about 400 and 900 ms after the second start.
    QSignalSpy shown(namedTimer(&m_box, "showTimer"), &QTimer::timeout);
    ASSERT_TRUE(shown.wait(30000));
    EXPECT_GE(sinceSecond.elapsed(), 800);
    QSignalSpy closed(namedTimer(&m_box, "closeTimer"), &QTimer::timeout);
    ASSERT_TRUE(closed.wait(30000));
    EXPECT_GE(sinceSecond.elapsed(), 1300);
    EXPECT_FALSE(m_box.isVisible());
}

TEST_F(BusyBoxTest, ProgressAndCancelStayHiddenUnlessAskedFor)
{
    QSignalSpy cancel(&m_box, &CustomLoadBox::sglCancelRequested);
    const QSize size = m_box.size();
    m_box.startLoading();
    EXPECT_TRUE(m_box.findChild<QLabel*>(QStringLiteral("labelCLBProgress"))->isHidden());
    EXPECT_TRUE(m_box.findChild<QPushButton*>(QStringLiteral("btnCLBCancel"))->isHidden());
    // The hidden line and button must take no room: a box without them keeps its size when loading
    // starts.
    EXPECT_EQ(m_box.size(), size);
    QTest::keyClick(&m_box, Qt::Key_Escape);
    EXPECT_TRUE(m_box.isVisible());
    EXPECT_EQ(cancel.count(), 0);
}

TEST_F(BusyBoxTest, TheProgressLineShowsTheKeysTranslationWithItsNumbers)
{
    Translator::instance().loadLanguage(QStringLiteral("english"));
    QLabel* line = m_box.findChild<QLabel*>(QStringLiteral("labelCLBProgress"));
    m_box.startLoading();
    m_box.setProgress(QStringLiteral("FILE_MANAGER_DOWNLOAD_PROGRESS"), 2, 3);
    EXPECT_FALSE(line->isHidden());
    EXPECT_EQ(line->text(), QStringLiteral("Downloading file 2 of 3..."));
    EXPECT_GE(m_box.width(), line->sizeHint().width()) << "the box makes room for the line";
    // An empty key takes the line away again.
    m_box.setProgress(QString(), 0, 0);
    EXPECT_TRUE(line->isHidden());
    // The translator is one shared instance, so the English texts would otherwise stay loaded for
    // the tests that follow.
    Translator::instance().loadLanguage(QStringLiteral("none"));
}

TEST_F(BusyBoxTest, TheCancelButtonAsksOncePerRunAndEscapeAsksToo)
{
    MarkingTranslator language;
    QSignalSpy cancel(&m_box, &CustomLoadBox::sglCancelRequested);
    QPushButton* button = m_box.findChild<QPushButton*>(QStringLiteral("btnCLBCancel"));
    m_box.setCancelable(true);
    m_box.startLoading();
    EXPECT_FALSE(button->isHidden());
    EXPECT_EQ(button->text(), MarkingTranslator::marked(QStringLiteral("PUBLIC_MODULE_APP_CANCEL")));
    EXPECT_EQ(button->accessibleName(), button->text());

    // Three ways of asking in one run make one request: the first click disables the button and
    // sets the flag, and the second click and Escape then add nothing.
    QTest::mouseClick(button, Qt::LeftButton);
    QTest::mouseClick(button, Qt::LeftButton);
    QTest::keyClick(&m_box, Qt::Key_Escape);
    EXPECT_EQ(cancel.count(), 1);
    EXPECT_TRUE(m_box.isCancelRequested());
    EXPECT_EQ(m_box.closingWindow(), nullptr) << "the user asked, no window's close";
    EXPECT_FALSE(button->isEnabled());
    EXPECT_TRUE(m_box.isVisible()) << "the owner closes the box once its work has stopped";

    m_box.onCloseTimeOut();
    // A new start clears the request and enables the button again. The spy keeps counting across
    // runs, so 2 below is one request from each of the two runs.
    m_box.startLoading();
    EXPECT_TRUE(button->isEnabled());
    EXPECT_FALSE(m_box.isCancelRequested());
    QTest::keyClick(&m_box, Qt::Key_Escape);
    EXPECT_EQ(cancel.count(), 2);

    m_box.onCloseTimeOut();
    m_box.setCancelable(false);
    m_box.startLoading();
    EXPECT_TRUE(button->isHidden());
    QTest::keyClick(&m_box, Qt::Key_Escape);
    EXPECT_EQ(cancel.count(), 2);
}

// A window that counts the input it is given.
class InputCounter : public QWidget {
public:
    int inputs = 0;

protected:
    // Counts presses but not releases, so one click adds one, and passes the event on so that the
    // widget behaves as usual.
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::KeyPress)
            ++inputs;
        return QWidget::event(event);
    }
};

// With Cancel offered, the window system's close of another window reaches the box, which asks to
// cancel and closes that window once its owner has closed the box; that window's input waits.
TEST_F(BusyBoxTest, WithCancelACloseOfAnotherWindowAsksToCancelAndThenClosesIt)
{
    InputCounter other;
    other.resize(200, 200);
    other.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&other));
    QWindow* window = other.windowHandle();
    // Sent to the QWindow rather than the widget, so the events take the application's own route
    // for input, where a box can hold them back. This first click proves that input does arrive;
    // without it, an unchanged count later would mean nothing.
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, QPoint(50, 50));
    ASSERT_EQ(other.inputs, 1);

    QSignalSpy cancel(&m_box, &CustomLoadBox::sglCancelRequested);
    // The owner hears which window's close asked (the program's end, for the main window's).
    QWindow* closingAtCancel = nullptr;
    // The window is read during the signal, as an owner would do it; reading it after the close
    // would not show that it was already set when the request went out.
    QObject::connect(&m_box, &CustomLoadBox::sglCancelRequested, &m_box,
                     [this, &closingAtCancel] { closingAtCancel = m_box.closingWindow(); });
    m_box.setCancelable(true);
    m_box.startLoading();
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, QPoint(50, 50));
    QTest::keyClick(window, Qt::Key_A);
    EXPECT_EQ(other.inputs, 1) << "input waits as under a modal box";
    window->close(); // as the window system's close button does
    EXPECT_EQ(cancel.count(), 1);
    EXPECT_EQ(closingAtCancel, window);
    EXPECT_TRUE(other.isVisible()) << "the work is given up first";
    m_box.onCloseTimeOut();
    // The other window may close a little after the box does, so the event loop is given time for
    // it.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !other.isVisible(); }, 30000));

    // Without Cancel the box stays modal: the close is not the box's to honour.
    other.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&other));
    m_box.setCancelable(false);
    m_box.startLoading();
    EXPECT_TRUE(m_box.isModal());
    other.windowHandle()->close();
    EXPECT_EQ(cancel.count(), 1);
    m_box.onCloseTimeOut();
    // Lets a close that was wrongly put off take effect before the window is checked.
    QCoreApplication::processEvents();
    EXPECT_TRUE(other.isVisible());
}

// What the caller of a job in the room is told: a job that returned before the user's Cancel is
// Done; one that ended because the user gave up is GivenUp, even when it returned while the box was
// still closing (as on a busy machine), since its reads ended at the user's word.
TEST(RoomWaitTest, OnlyAJobThatReturnedBeforeTheCancelIsDone)
{
    EXPECT_EQ(waitInRoom(nullptr, [](RoomCall&) {}), RoomOutcome::Done);

    calorix::testsupport::DialogAnswerer answerer;
    // Runs while waitInRoom is blocked below. Waiting for the jobs here makes the awkward order
    // certain: the job has already returned when the wait looks at the result, and the answer must
    // still be GivenUp.
    answerer.act([](QDialog* box) {
        auto* cancel = box->findChild<QPushButton*>(QStringLiteral("btnCLBCancel"));
        ASSERT_NE(cancel, nullptr);
        cancel->click();
        // The job sees the Cancel and returns before the box is gone.
        ASSERT_TRUE(userfileroom::waitForJobs(std::chrono::seconds(60)));
    });
    EXPECT_EQ(waitInRoom(nullptr,
                         [](RoomCall& call) {
                             while (!call.givesUp())
                                 std::this_thread::sleep_for(std::chrono::milliseconds(1));
                         }),
              RoomOutcome::GivenUp);
    EXPECT_EQ(answerer.seen().size(), 1);
    EXPECT_TRUE(answerer.errors().isEmpty()) << answerer.errors().join(QLatin1Char('\n')).toStdString();
}

// A disk that stops answering ends the window's wait at the stall limit, with the busy box up and
// no Cancel needed: an open, a stat or a write blocked in the kernel is bounded as a read is.
TEST(RoomWaitTest, ASilentDiskEndsTheWaitAtTheStallLimit)
{
    // Time moves by hand: 3999 ms, a short real pause in which the event loop runs, then the last
    // millisecond, 4000 in all. The test need not sit through a real stall.
    auto clock = std::make_shared<calorix::ManualClock>();
    setFileStallClockForTesting(clock);
    // Shared and captured by value, because the job is still running after waitInRoom has returned
    // and must not refer to this function's locals.
    auto release = std::make_shared<std::atomic<bool>>(false);
    calorix::testsupport::DialogAnswerer answerer;
    answerer.act([clock](QDialog*) {
        clock->advance(std::chrono::milliseconds(3999));
        QTest::qWait(100);
        clock->advance(std::chrono::milliseconds(1));
    });
    const RoomOutcome outcome = waitInRoom(nullptr, [release](RoomCall&) {
        // As a blocked open: no answer, no look at givesUp.
        while (!release->load())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    });
    EXPECT_EQ(outcome, RoomOutcome::Stalled);
    EXPECT_EQ(answerer.seen().size(), 1) << "the busy box showed while the disk was silent";
    *release = true;
    // The job has to end before the clock is taken out, so that it does not run on into the next
    // test.
    EXPECT_TRUE(userfileroom::waitForJobs(std::chrono::seconds(60)));
    setFileStallClockForTesting(nullptr);
}

// A write whose rename the disk holds past the stall limit is never told as not written: the user
// hears at once that the file is being replaced, and once the rename returns, what became of it -
// written when it landed, not written when it failed (its temporary file gone meanwhile), the old
// file then whole - and so does the caller.
TEST(RoomWaitTest, ARenameTheDiskHoldsIsToldUnsettledThenAsItEnded)
{
    calorix::apptest::StallingFolder folder;
    if (!folder.unavailableReason().isEmpty())
        GTEST_SKIP() << calorix::apptest::kNeedsFuse << folder.unavailableReason().toStdString();
    const calorix::apptest::ProgramLookInEnglish english;
    auto clock = std::make_shared<calorix::ManualClock>();
    setFileStallClockForTesting(clock);
    for (const bool lands : {true, false}) {
        SCOPED_TRACE(lands ? "it lands" : "it fails");
        const QString name = lands ? QStringLiteral("w/lands.txt") : QStringLiteral("w/fails.txt");
        // The folder is reached by two paths: sourcePath goes straight to the files, while
        // mountedPath goes through the file system that can stall. Preparing and inspecting use
        // the first, so the test itself does not block.
        ASSERT_TRUE(QDir().mkpath(folder.sourcePath(QStringLiteral("w"))));
        {
            QFile old(folder.sourcePath(name));
            ASSERT_TRUE(old.open(QIODevice::WriteOnly) && old.write("old") == 3);
        }
        // Holding renames alone lets the new bytes reach the temporary file, so the write gets
        // stuck at its last step. It is set in each pass because the pass ends by letting the disk
        // answer again.
        folder.setStalling(calorix::apptest::StallingFolder::Operation::Rename);
        // The stall limit passes while the disk holds the rename, and only then.
        QTimer silence;
        // Fires from the event loop that runs inside writeInRoom. Moving the clock before a rename
        // is held could end the wait at an earlier step, which would count as a plain stall rather
        // than an unsettled write.
        QObject::connect(&silence, &QTimer::timeout, [&folder, clock] {
            if (folder.blockedOperations() > 0)
                clock->advance(kFileStallLimit);
        });
        silence.start(10);
        calorix::testsupport::DialogAnswerer boxes;
        // The busy box is left alone and not counted in seen(). The two confirms are for the two
        // notices: the unsettled one during the call, and the final one after it.
        boxes.ignore(QStringLiteral("CustomLoadBox"))
            .clickButton(QStringLiteral("btnCWBConfirm"))
            .clickButton(QStringLiteral("btnCWBConfirm"));
        QObject receiver;
        // Stays empty until the callback runs, which tells "not settled yet" apart from a write
        // that settled as failed.
        std::optional<RoomWrite> settled;
        RoomWriteWait how;
        how.receiver = &receiver;
        how.settled = [&settled](const RoomWrite& write) { settled = write; };
        userfiles::FileToWrite file;
        file.path = folder.mountedPath(name);
        file.bytes = "new";
        const RoomWrite write = writeInRoom(nullptr, {file}, QStringLiteral("the test's write"), how);
        // Stopped here, since the rename is still held and the timer would go on pushing the clock
        // forward.
        silence.stop();
        EXPECT_TRUE(write.isUnsettled());
        EXPECT_FALSE(write.isWritten() || write.isStalled() || write.isGivenUp());
        ASSERT_EQ(boxes.seen().size(), 1);
        EXPECT_EQ(boxes.seen()[0].text(QStringLiteral("labelCWBText")), translateKey("PUBLIC_FILE_WRITE_UNSETTLED"));
        EXPECT_FALSE(settled.has_value()) << "the rename is still held";

        if (!lands) {
            // Removing the temporary file behind the mount leaves the held rename without a
            // source, so it fails once the disk lets it through. Its name starts with a dot, hence
            // the Hidden filter.
            const QDir source(folder.sourcePath(QStringLiteral("w")));
            const QStringList temporary = source.entryList({QStringLiteral(".fails.txt.*")}, QDir::Files | QDir::Hidden);
            ASSERT_EQ(temporary.size(), 1);
            ASSERT_TRUE(QFile::remove(source.filePath(temporary.first())));
        }
        // Lets the held rename go on; the outcome then arrives through the event loop, so it is
        // waited for.
        folder.setDisk(calorix::apptest::StallingFolder::Disk::Answers);
        ASSERT_TRUE(QTest::qWaitFor([&settled] { return settled.has_value(); }, 60000));
        EXPECT_EQ(settled->isWritten(), lands);
        EXPECT_EQ(settled->path(), file.path);
        // The callback and the notice are separate, so the second box gets a wait of its own.
        ASSERT_TRUE(QTest::qWaitFor([&boxes] { return boxes.seen().size() == 2; }, 60000));
        const QString told = boxes.seen()[1].text(QStringLiteral("labelCWBText"));
        EXPECT_EQ(told, translateKey(lands ? "PUBLIC_FILE_WRITE_SETTLED_WRITTEN" : "PUBLIC_FILE_WRITE_SETTLED_NOT_WRITTEN")
                            .arg(QDir::toNativeSeparators(file.path)));
        EXPECT_TRUE(told.contains(file.path) && told.contains(lands ? QLatin1String(" was written")
                                                                    : QLatin1String(" could not be written")))
            << told.toStdString();
        // Read from the source folder: the file has to be wholly new or wholly old, never empty or
        // mixed.
        QFile now(folder.sourcePath(name));
        ASSERT_TRUE(now.open(QIODevice::ReadOnly));
        EXPECT_EQ(now.readAll(), lands ? QByteArray("new") : QByteArray("old"));
        EXPECT_EQ(QDir(folder.sourcePath(QStringLiteral("w"))).entryList({QStringLiteral(".*.tmp")},
                                                                         QDir::Files | QDir::Hidden),
                  QStringList())
            << "no temporary file left";
        EXPECT_TRUE(boxes.errors().isEmpty()) << boxes.errors().join(QLatin1Char('\n')).toStdString();
    }
    EXPECT_TRUE(userfileroom::waitForJobs(std::chrono::seconds(60)));
    setFileStallClockForTesting(nullptr);
}

} // namespace

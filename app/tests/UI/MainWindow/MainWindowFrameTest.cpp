/*
 * Checks the outer window: its starting size, resizing by the border, maximising and moving, the
 * files it takes by drag and drop, and its message box. Mouse and drop events are sent directly to
 * the window, while bar drags and double clicks are played by emitting the core's signals. The
 * results are read from the window's geometry, from the size in ConfigInfo and from the signals of
 * GlobalAttribute. Several steps build on the geometry left by the step before, so their order
 * matters. The screens come from m_screens and not from the machine the test runs on.
 */
#include "MadeUpFileKinds.h"
#include "MainWindowTestSupport.h"

#include "Common/ConfigInfo.h"
#include "Common/GlobalAttribute.h"
#include "Common/TranslateKey.h"
#include "UI/Common/CustomMessageBox.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTimer>
#include <QUrl>

namespace calorix::apptest {
namespace {

using MainWindowFrameTest = MainWindowTest;

// Takes the local and the global position separately because they serve different ends: the local
// one says which border is meant, the global one where the dragged edge goes.
void sendWindowMouse(QWidget* window, QEvent::Type type, const QPoint& local, const QPoint& global)
{
    // As in Qt's own events, a move names no causing button but still reports the left one as
    // held, and a release reports none held.
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(Qt::LeftButton);
    QMouseEvent event(type, local, global, button, held, Qt::NoModifier);
    QApplication::sendEvent(window, &event);
}

// Makes two windows, one from a saved size of 0 by 0, which leads to a maximised start, and one
// from a size that fits.
TEST_F(MainWindowFrameTest, StartsFromTheSavedSizeAndSavesWhatItApplied)
{
    ConfigInfo::instance().setGeometry(QSize(0, 0));
    makeWindow();
    EXPECT_TRUE(window().isMaximised());
    EXPECT_EQ(window().geometry(), m_screens.first());
    // The size applied replaces the saved 0 by 0 at once, without any action of the user.
    EXPECT_EQ(ConfigInfo::instance().getGeometry(), m_screens.first().size());
    EXPECT_TRUE(button("btnMax")->isChecked());
    EXPECT_EQ(GlobalAttribute::instance()->getMainWindow(), &window());
    // What a restore would go back to: 1280 by 720 centred on a screen of 1920 by 1040, so x =
    // (1920 - 1280) / 2 = 320 and y = (1040 - 720) / 2 = 160.
    EXPECT_EQ(window().normalGeometry(), QRect(320, 160, 1280, 720));

    ConfigInfo::instance().setGeometry(QSize(1400, 800));
    makeWindow();
    EXPECT_FALSE(window().isMaximised());
    // The same centring for the saved size: (1920 - 1400) / 2 = 260 and (1040 - 800) / 2 = 120.
    EXPECT_EQ(window().geometry(), QRect(260, 120, 1400, 800));
    EXPECT_FALSE(button("btnMax")->isChecked());
    EXPECT_EQ(GlobalAttribute::instance()->getMainWindowRect(), window().geometry());
}

// One long run on a single window. After each step the saved size is compared, to show which
// actions write it: the release of a border and a maximise or restore do, a drag under way and a
// move do not.
TEST_F(MainWindowFrameTest, BorderResizeSavesOnReleaseMaximiseSavesAndMovesNever)
{
    ConfigInfo::instance().setGeometry(QSize(1400, 800));
    makeWindow().show();
    const QRect start = window().geometry();

    // The right border, dragged 100 pixels out: the size is saved on release, not before.
    sendWindowMouse(&window(), QEvent::MouseMove, QPoint(1399, 300), start.topLeft() + QPoint(1399, 300));
    // x = 1399 is within the two-pixel band at the right edge of a window 1400 wide, so the press
    // takes hold of that border.
    sendWindowMouse(&window(), QEvent::MouseButtonPress, QPoint(1399, 300), start.topLeft() + QPoint(1399, 300));
    // The new width is the global x less the window's left edge, 1500, although the local x is
    // 1499.
    sendWindowMouse(&window(), QEvent::MouseMove, QPoint(1499, 300), QPoint(start.x() + 1500, start.y() + 300));
    EXPECT_EQ(window().width(), 1500);
    EXPECT_EQ(ConfigInfo::instance().getGeometry(), QSize(1400, 800)) << "not while dragging";
    // A step below the minimum is dropped whole.
    sendWindowMouse(&window(), QEvent::MouseMove, QPoint(100, 300), QPoint(start.x() + 1000, start.y() + 300));
    // A width of 1000 is below the minimum of 1280. The window keeps 1500 and does not shrink to
    // 1280.
    EXPECT_EQ(window().width(), 1500);
    sendWindowMouse(&window(), QEvent::MouseButtonRelease, QPoint(1499, 300),
                    QPoint(start.x() + 1500, start.y() + 300));
    EXPECT_EQ(ConfigInfo::instance().getGeometry(), QSize(1500, 800));

    // Maximise and restore save; a window moving across most of screen 0's width lands on screen 1.
    button("btnMax")->click();
    EXPECT_TRUE(window().isMaximised());
    EXPECT_EQ(window().geometry(), m_screens.first());
    EXPECT_EQ(ConfigInfo::instance().getGeometry(), m_screens.first().size());
    button("btnMax")->click();
    // The restore brings back the width reached by dragging, not the one the window started with.
    EXPECT_EQ(window().geometry(), QRect(start.topLeft(), QSize(1500, 800)));
    EXPECT_EQ(ConfigInfo::instance().getGeometry(), QSize(1500, 800));

    // Moving never saves.
    emit core().sglMoveMainWindow(QPoint(1000, 10));
    EXPECT_EQ(window().pos(), start.topLeft() + QPoint(1000, 10));
    // The move has to shift the restore geometry as well, or a later restore would jump back to
    // the old place.
    EXPECT_EQ(window().normalGeometry(), window().geometry());
    EXPECT_EQ(ConfigInfo::instance().getGeometry(), QSize(1500, 800));
    emit core().sglDClickMenuWindow();
    // The window now starts at x = 260 + 1000 = 1260 and is 1500 wide. Screen 0 ends at 1920 and
    // shows 660 of that, less than the half of 750, so the next screen is taken.
    EXPECT_EQ(window().geometry(), m_screens.at(1)) << "less than half of it showed on screen 0";

    // Border resizing does nothing while maximised.
    sendWindowMouse(&window(), QEvent::MouseMove, QPoint(0, 300), m_screens.at(1).topLeft() + QPoint(0, 300));
    // x = 0 is on the left border, which would start a resize in a window that is not maximised.
    sendWindowMouse(&window(), QEvent::MouseButtonPress, QPoint(0, 300), m_screens.at(1).topLeft() + QPoint(0, 300));
    sendWindowMouse(&window(), QEvent::MouseMove, QPoint(50, 300), m_screens.at(1).topLeft() + QPoint(50, 300));
    EXPECT_EQ(window().geometry(), m_screens.at(1));

    // A maximised window dragged by the bar keeps its size and is no longer maximised.
    emit core().sglMoveMainWindow(QPoint(-40, 0));
    EXPECT_FALSE(window().isMaximised());
    EXPECT_FALSE(button("btnMax")->isChecked());
    EXPECT_EQ(window().size(), m_screens.at(1).size());
    // The size is equal to the one saved by the double click; the drag itself added nothing.
    EXPECT_EQ(ConfigInfo::instance().getGeometry(), m_screens.at(1).size()) << "saved by the maximise only";
}

// Sends each set of URLs as a drag and, if that is accepted, as a drop, then checks the signal and
// the message that follow.
TEST_F(MainWindowFrameTest, DropsTakeOneLocalPictureVideoOrRecordAndSayWhyOthersAreRefused)
{
    // Registered for the whole test, since one case relies on the made-up kind's suffix being
    // known.
    const ScopedOpenableKind madeUp(madeUpPictureKind());
    const QString local = QStringLiteral("/tmp/pictures/");
    // A null "signal" with "accepted" true means that the drop is taken but nothing is announced,
    // as for videos in edition 8. A null "message" means that the box stays hidden. Two files are
    // refused on entering, so their message has to come without any drop.
    const struct {
        const char* what;
        int edition;
        QList<QUrl> urls;
        bool accepted;
        const char* signal;
        const char* message;
    } cases[] = {
        {"two files",
         0,
         {QUrl::fromLocalFile(local + "a.jpg"), QUrl::fromLocalFile(local + "b.jpg")},
         false,
         nullptr,
         "SYSTEM_MESSAGE_MORE_FILES"},
        {"jpg", 0, {QUrl::fromLocalFile(local + "IRI_1.jpg")}, true, "picture", nullptr},
        {"JPG", 0, {QUrl::fromLocalFile(local + "IRI_1.JPG")}, true, "picture", nullptr},
        {"mp4", 0, {QUrl::fromLocalFile(local + "v.mp4")}, true, "video", nullptr},
        {"irov", 0, {QUrl::fromLocalFile(local + "v.irov")}, true, "video", nullptr},
        {"a picture kind's own suffix", 0, {QUrl::fromLocalFile(local + "IRI_1.Thz")}, true, "picture", nullptr},
        {"mp4 in edition 8", 8, {QUrl::fromLocalFile(local + "v.mp4")}, true, nullptr, nullptr},
        {"irov in edition 8", 8, {QUrl::fromLocalFile(local + "v.irov")}, true, nullptr, nullptr},
        {"non-local jpg",
         0,
         {QUrl(QStringLiteral("http://127.0.0.1/IRI_1.jpg"))},
         true,
         nullptr,
         "SYSTEM_MESSAGE_INVALID_FILE"},
        {"png", 0, {QUrl::fromLocalFile(local + "a.png")}, false, nullptr, nullptr},
        {"no URLs", 0, {}, false, nullptr, nullptr},
    };
    for (const auto& c : cases) {
        ConfigInfo::setVersionTypeForTesting(c.edition);
        // A new window for each case, so that no message box is left showing from the case before.
        makeWindow();
        GlobalAttribute* hub = GlobalAttribute::instance();
        QSignalSpy picture(hub, &GlobalAttribute::sglPictureDropped);
        QSignalSpy video(hub, &GlobalAttribute::sglDragVideoFileInApp);
        QMimeData data;
        // The case without URLs still needs some content, so it stands for text dragged in from
        // elsewhere.
        if (c.urls.isEmpty())
            data.setText(QStringLiteral("text"));
        else
            data.setUrls(c.urls);
        QDragEnterEvent enter(QPoint(100, 100), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&window(), &enter);
        EXPECT_EQ(enter.isAccepted(), c.accepted) << c.what;
        // Qt delivers a drop only where the drag was accepted, and the test keeps to that.
        if (c.accepted) {
            QDropEvent drop(QPointF(100, 100), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(&window(), &drop);
        }
        // With no signal expected this string is empty and equals neither name, so both spies have
        // to stay at 0.
        const QString expectedSignal = c.signal ? QString::fromLatin1(c.signal) : QString();
        EXPECT_EQ(picture.count(), expectedSignal == "picture" ? 1 : 0) << c.what;
        EXPECT_EQ(video.count(), expectedSignal == "video" ? 1 : 0) << c.what;
        if (picture.count() == 1) {
            // The signal carries a local path and not a URL, with the case of the suffix kept.
            EXPECT_EQ(picture.at(0).at(0).toString(), c.urls.first().toLocalFile()) << c.what;
        }
        EXPECT_EQ(!window().messageBox()->isHidden(), c.message != nullptr) << c.what;
        if (c.message) {
            auto* text = window().messageBox()->findChild<QLabel*>(QStringLiteral("labelCMBText"));
            EXPECT_EQ(text->text(), translateKey(c.message)) << c.what;
        }
    }
}

// Two messages in a row: the second must replace the text without giving the box more time on
// show.
TEST_F(MainWindowFrameTest, ASecondMessageOnAShownBoxOnlyChangesItsText)
{
    makeWindow();
    emit window().sglDragTooMuchFile();
    CustomMessageBox* box = window().messageBox();
    ASSERT_TRUE(box->isVisible());
    // Stands for the time passing: a second showMessage would start it again.
    auto* hideTimer = box->findChild<QTimer*>();
    ASSERT_NE(hideTimer, nullptr);
    // With the timer stopped, a restart is the only thing that could make it active again, which
    // the check after the second message looks for.
    hideTimer->stop();
    emit window().sglDragInvalidFile();
    EXPECT_FALSE(hideTimer->isActive()) << "the time to hide was started again";
    EXPECT_EQ(box->findChild<QLabel*>(QStringLiteral("labelCMBText"))->text(),
              translateKey("SYSTEM_MESSAGE_INVALID_FILE"));
}

} // namespace
} // namespace calorix::apptest

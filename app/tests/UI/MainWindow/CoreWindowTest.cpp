/*
 * Drives the main window's core through clicks, signals and synthetic mouse events and checks
 * which page it shows and which questions it puts to the pages. Apart from one test of the
 * program's own parts, the window is built from recording parts, which append the name of each
 * call to a log and give the answers that the test has set. A test therefore sets the answers and
 * clears the log before the request, then compares the whole log, so that an extra call fails as
 * surely as a missing one. Parts have to be installed before makeWindow, which builds from them.
 * The on-demand tests at the end use a second list, built, to check when and in what order pages
 * and overlays are made.
 */
#include "MainWindowTestSupport.h"

#include "Common/ConfigInfo.h"
#include "Common/GlobalAttribute.h"
#include "Common/PictureModel/ImageManagement.h"
#include "Common/UserManagement.h"
#include "Startup/FontsAndStyle.h"
#include "UI/MainWindow/MenuWindow.h"

#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QMouseEvent>
#include <QShortcut>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <functional>

namespace calorix::apptest {
namespace {

using CoreWindowTest = MainWindowTest;

// One more than this is the smallest index past the end, which a switch has to ignore.
const int kLast = CoreWindowParts::kPageCount - 1;

// Hands the event straight to the widget and returns after it was handled, so the caller can check
// the result on the next line. No hit testing takes place: the widget gets the event even where a
// child covers pos. The global position is worked out anew at each call, from where the widget is
// then.
void sendMouse(QWidget* widget, QEvent::Type type, const QPoint& pos, Qt::MouseButton button = Qt::LeftButton)
{
    // Qt's button() names the button that caused the event and buttons() those held after it. A
    // release therefore holds none, and a move has no causing button while the left one stays
    // held.
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent event(type, pos, widget->mapToGlobal(pos), type == QEvent::MouseMove ? Qt::NoButton : button, held,
                      Qt::NoModifier);
    // sendEvent does not take ownership, so an event on the stack is fine; application event
    // filters see it first.
    QApplication::sendEvent(widget, &event);
}

// Walks the window through page switches and checks that only leaving page 1 logs leavePage. A
// refused leave keeps page 1, while an index out of range or a switch from page 1 to itself asks
// nothing. The two shared requests differ: from page 3 the batch one logs only sglSingleAnalysis,
// the single one logs enterPage before it.
TEST_F(CoreWindowTest, SwitchesAskTheImagePageOnlyWhenItIsLeftOrEntered)
{
    // "from" is the page the case starts on, and "index" the one expected afterwards in both the
    // core and its stack. "calls" is the exact log, in order.
    const struct {
        const char* what;
        int from;
        bool leaveAnswer;
        std::function<void(MainWindowTest&)> request;
        int index;
        QStringList calls;
    } cases[] = {
        {"index past the last", 0, true, [](MainWindowTest& t) { t.core().onCurrentIndexChanged(kLast + 1); }, 0, {}},
        {"index -1", 2, true, [](MainWindowTest& t) { t.core().onCurrentIndexChanged(-1); }, 2, {}},
        {"leaving 1 refused",
         1,
         false,
         [](MainWindowTest& t) { t.button("btnReportEdit")->click(); },
         1,
         {"leavePage"}},
        {"leaving 1 allowed",
         1,
         true,
         [](MainWindowTest& t) { t.button("btnFileManager")->click(); },
         0,
         {"leavePage"}},
        {"3 to 1", 3, true, [](MainWindowTest& t) { t.button("btnImageAnalyse")->click(); }, 1, {"enterPage"}},
        {"1 to 1", 1, true, [](MainWindowTest& t) { t.button("btnImageAnalyse")->click(); }, 1, {}},
        {"batch request from 3",
         3,
         true,
         [](MainWindowTest&) { emit ImageManagement::instance()->sigImageBatchAnalysis({QStringLiteral("a")}); },
         1,
         {"sglSingleAnalysis"}},
        {"single request from 3",
         3,
         true,
         [](MainWindowTest&) { emit ImageManagement::instance()->sigImageSingleAnalysis(QStringLiteral("a")); },
         1,
         {"enterPage", "sglSingleAnalysis"}},
    };
    // One window serves all the cases, so each has to bring it into its own starting state.
    makeWindow();
    for (const auto& c : cases) {
        // This switch can itself log a call, as entering page 1 does. The log is cleared after it
        // and the case's leave answer set only then, so that neither disturbs the request under
        // test.
        core().onCurrentIndexChanged(c.from);
        m_parts->log.clear();
        m_parts->leaveAnswer = c.leaveAnswer;
        c.request(*this);
        EXPECT_EQ(m_parts->log, c.calls) << c.what;
        EXPECT_EQ(core().currentIndex(), c.index) << c.what;
        EXPECT_EQ(core().workWindow()->currentIndex(), c.index) << c.what;
        // Matters where page 1 was not reached by its own button: after the refused click on
        // another button, and after the two signals.
        if (c.index == 1) {
            EXPECT_TRUE(button("btnImageAnalyse")->isChecked()) << c.what;
        }
        // The next case's switch to its starting page may leave page 1 and must not be refused.
        m_parts->leaveAnswer = true;
    }
}

// Follows the order of the questions on closing. Page 1, when shown, is asked first, and its
// refusal ends the matter before the reports are looked at. Then hasUnsavedDocument is asked, and
// only a yes leads to saveDocumentsBeforeClose, with the stack turned to page 3 for it.
TEST_F(CoreWindowTest, CloseAsksTheShownImagePageAndTheReportEditorWithUnsavedDocuments)
{
    // "page" is the core's current index before and after the close request, "shown" the stack's
    // index afterwards. They differ where the report editor was brought up: in the second case the
    // core stays at 0 while the stack shows 3.
    const struct {
        const char* what;
        int page;
        bool closeAnswer;
        bool unsaved;
        bool saveAnswer;
        bool closes;
        QStringList calls;
        int shown;
    } cases[] = {
        {"page 0, nothing unsaved", 0, true, false, true, true, {"hasUnsavedDocument"}, 0},
        {"page 0, reports saved", 0, true, true, true, true, {"hasUnsavedDocument", "saveDocumentsBeforeClose"}, 3},
        {"page 1 refusing", 1, false, true, true, false, {"checkSaveBeforeClose"}, 1},
        {"page 1 agreeing", 1, true, false, true, true, {"checkSaveBeforeClose", "hasUnsavedDocument"}, 1},
        {"report editor refusing", 2, true, true, false, false, {"hasUnsavedDocument", "saveDocumentsBeforeClose"}, 3},
    };
    makeWindow();
    QSignalSpy closes(&core(), &CoreWindow::sglCloseMainWindow);
    for (const auto& c : cases) {
        core().onCurrentIndexChanged(c.page);
        m_parts->log.clear();
        m_parts->closeAnswer = c.closeAnswer;
        m_parts->unsavedReports = c.unsaved;
        m_parts->saveReportsAnswer = c.saveAnswer;
        // The spy adds up over all the cases, so its count has to start from zero in each.
        closes.clear();
        // Not closing for real: the window stays for the next case.
        QObject::disconnect(&core(), &CoreWindow::sglCloseMainWindow, m_window.get(), nullptr);
        // The spy is a receiver of its own, so the disconnection from the window leaves it
        // counting.
        button("btnExit")->click();
        EXPECT_EQ(closes.count(), c.closes ? 1 : 0) << c.what;
        EXPECT_EQ(m_parts->log, c.calls) << c.what;
        EXPECT_EQ(core().workWindow()->currentIndex(), c.shown) << c.what;
        // Showing the report editor for its question is no page switch: the core's index must not
        // follow the stack.
        EXPECT_EQ(core().currentIndex(), c.page) << c.what;
    }
    // After the refusal the report editor is on show, but the stack still counts from page 2.
    m_parts->log.clear();
    // The last case left the core at 2 and the stack at 3. The click has to move both to 1, and
    // logs no leavePage because page 2 is not the image page.
    button("btnImageAnalyse")->click();
    EXPECT_EQ(core().currentIndex(), 1);
    EXPECT_EQ(core().workWindow()->currentIndex(), 1);
    EXPECT_EQ(m_parts->log, QStringList{"enterPage"});
}

// Closing through the window itself, as the platform does, has to end in the same questions as the
// exit button. The button's way ends in a window close too, which must not ask a second time.
TEST_F(CoreWindowTest, APlatformCloseRunsTheSameQuestionsAndARefusalKeepsTheWindow)
{
    // The window has to be visible first, or the checks of isVisible below would prove nothing.
    makeWindow().show();
    core().onCurrentIndexChanged(1);
    m_parts->closeAnswer = false;
    // QWidget::close returns false when the close event was ignored, so the refusal has reached
    // the event.
    EXPECT_FALSE(window().close());
    EXPECT_TRUE(window().isVisible());

    m_parts->closeAnswer = true;
    // The refused attempt has already logged its question; without clearing, the "asked once"
    // check would count it too.
    m_parts->log.clear();
    button("btnExit")->click();
    EXPECT_FALSE(window().isVisible());
    EXPECT_EQ(m_parts->log, (QStringList{"checkSaveBeforeClose", "hasUnsavedDocument"})) << "asked once";
}

// Runs the overlays nested: the help button starts the help page, which asks for the update dialog
// during its run, and that one asks to be hidden. The log order shows the update dialog started
// from within the help page's run.
TEST_F(CoreWindowTest, OverlaysRunCentredOverTheWindowAndTheUpdateRequestHidesHelpForGood)
{
    makeWindow().show();
    StubOverlay* help = m_parts->overlays[CoreWindowParts::Help];
    StubOverlay* update = m_parts->overlays[CoreWindowParts::CheckUpdate];
    // Stands for the user's action inside the running dialog, which the test cannot take itself
    // because the click that opened the dialog has not returned yet.
    help->duringRun = [help] { emit help->sglShowCheckUpdateDlg(); };
    update->duringRun = [update] { emit update->sglDoHideCheckUpdateDlg(); };
    button("btnHelp")->click();
    EXPECT_EQ(m_parts->log, (QStringList{"run helpPage", "run checkUpdateDialog"}));
    // Checked after both runs have ended, so the help page has not come back once the update
    // dialog was gone.
    EXPECT_TRUE(help->isHidden());
    EXPECT_TRUE(update->isHidden());
    const QPoint p = window().pos();
    // Half of the spare room on each side, counted from the window's corner: with a core 1280 wide
    // and a help page 480 wide, x would be (1280 - 480) / 2 = 400 to the right of the window's.
    EXPECT_EQ(help->runPosition,
              QPoint(p.x() + (core().width() - help->width()) / 2, p.y() + (core().height() - help->height()) / 2));

    m_parts->log.clear();
    StubOverlay* setting = m_parts->overlays[CoreWindowParts::Setting];
    setting->duringRun = [setting] { emit setting->sglDoHideSettingPage(); };
    button("btnSettings")->click();
    EXPECT_EQ(m_parts->log, QStringList{"run settingPage"});
    EXPECT_TRUE(setting->isHidden());

    // The login dialog runs where it stands, for the button and for a page that needs an account.
    m_parts->log.clear();
    StubOverlay* login = m_parts->overlays[CoreWindowParts::Login];
    // A spot far from the centre, so that centring the login dialog by mistake would show in
    // runPosition.
    login->move(5, 7);
    button("btnLogin")->click();
    emit UserManagement::instance()->sigShowLoginDialog();
    EXPECT_EQ(m_parts->log, (QStringList{"run loginDialog", "run loginDialog"}));
    EXPECT_EQ(login->runPosition, QPoint(5, 7));
}

// Uses CoreWindowParts itself instead of the recording parts and needs no window, only a parent
// widget for the dialogs.
TEST_F(CoreWindowTest, TheProgramsPartsMakeNoLoginDialogWhereTheEditionHasNoAccount)
{
    // The edition is set through a static function and outlasts the objects of this test, so the
    // old value is kept for the last line to put back.
    const int previous = ConfigInfo::getVersionType();
    CoreWindowParts parts;
    QWidget parent;
    for (int edition : {8, 10, 14, 15, 16}) {
        ConfigInfo::setVersionTypeForTesting(edition);
        EXPECT_EQ(parts.createOverlay(CoreWindowParts::Login, &parent, {}).dialog, nullptr) << edition;
    }
    // The counter-check: without an edition that does get a dialog, a createOverlay that returned
    // null for everything would pass the loop above.
    ConfigInfo::setVersionTypeForTesting(1);
    QDialog* login = parts.createOverlay(CoreWindowParts::Login, &parent, {}).dialog;
    ASSERT_NE(login, nullptr);
    // The class name comes from the meta object, which gives the exact class without its header
    // being needed here.
    EXPECT_STREQ(login->metaObject()->className(), "LoginDialog");
    ConfigInfo::setVersionTypeForTesting(previous);
}

// Checks that a drag on the bar is reported as an offset, that a drag or double click lower down
// is not reported, and that a double click on the bar is.
TEST_F(CoreWindowTest, TheMenuBarsFreePartsDragAndDoubleClickTheWindow)
{
    makeWindow();
    QSignalSpy moves(&core(), &CoreWindow::sglMoveMainWindow);
    QSignalSpy doubleClicks(&core(), &CoreWindow::sglDClickMenuWindow);
    // A place on the bar that no button takes; the events go to the core itself.
    const QPoint onBar(700, 10);

    sendMouse(&core(), QEvent::MouseButtonPress, onBar);
    sendMouse(&core(), QEvent::MouseButtonRelease, onBar);
    EXPECT_EQ(moves.count(), 0) << "a press and release without a move";

    // Press, a move on the spot, then a move to (730, 22): only one signal may come of the two
    // moves, since the first has no distance to report.
    sendMouse(&core(), QEvent::MouseButtonPress, onBar);
    sendMouse(&core(), QEvent::MouseMove, onBar);
    sendMouse(&core(), QEvent::MouseMove, onBar + QPoint(30, 12));
    sendMouse(&core(), QEvent::MouseButtonRelease, onBar + QPoint(30, 12));
    ASSERT_EQ(moves.count(), 1);
    // The signal carries the distance and not a position: (730, 22) less (700, 10) is (30, 12).
    EXPECT_EQ(moves.at(0).at(0).toPoint(), QPoint(30, 12));

    // Below the bar, on the pages: nothing.
    sendMouse(&core(), QEvent::MouseButtonPress, QPoint(700, 300));
    sendMouse(&core(), QEvent::MouseMove, QPoint(720, 320));
    sendMouse(&core(), QEvent::MouseButtonRelease, QPoint(720, 320));
    sendMouse(&core(), QEvent::MouseButtonDblClick, QPoint(700, 300));
    EXPECT_EQ(moves.count(), 1);
    EXPECT_EQ(doubleClicks.count(), 0);

    sendMouse(&core(), QEvent::MouseButtonDblClick, onBar);
    EXPECT_EQ(doubleClicks.count(), 1);
}

// The contrast of two colours as screen-reading guidelines weigh it: 1 (none) to 21.
double contrastRatio(const QColor& first, const QColor& second)
{
    // Turns the gamma-coded channels, each 0 to 1, into linear light before weighing them. Very
    // dark values follow a straight line and the rest a power curve: a channel of 0.5 becomes
    // about 0.214.
    const auto luminance = [](const QColor& colour) {
        const auto linear = [](double channel) {
            return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
        };
        // The weights add up to 1, so black gives 0 and white gives 1.
        return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
    };
    // Sorting the two makes the result the same whichever colour comes first, and never below 1.
    const double lighter = std::max(luminance(first), luminance(second));
    const double darker = std::min(luminance(first), luminance(second));
    // Black on white gives 1.05 / 0.05 = 21. A grey with all channels at 0.5 on white gives 1.05 /
    // 0.264, about 3.98, and would miss the 4.5 asked for below.
    return (lighter + 0.05) / (darker + 0.05);
}

// Bare pages, as a newcomer's first page is: a label in a layout and no rules of their own.
class LabelledParts : public RecordingParts {
public:
    // The base class makes and records the page first; this only fills its widget.
    CoreWindowPage createPage(int index) override
    {
        CoreWindowPage page = RecordingParts::createPage(index);
        auto* layout = new QVBoxLayout(page.widget);
        auto* label = new QLabel(QStringLiteral("Readings of the new page"), page.widget);
        label->setObjectName(QStringLiteral("newPageLabel"));
        layout->addWidget(label);
        // Keeps the label at the top, which leaves the bottom right corner, where the test reads
        // the background colour, free of text.
        layout->addStretch();
        return page;
    }
};

// Renders every page and compares the label's text colour with the background by pixels, because
// the colours are a result of the style sheet and cannot be read from the label alone.
TEST_F(CoreWindowTest, APageWithoutRulesOfItsOwnShowsItsLabelReadablyUnderTheStyleSheet)
{
    // Has to come before makeWindow, which takes its pages from the parts installed at that time.
    CoreWindowParts::install(std::make_shared<LabelledParts>());
    loadStyleSheet();
    makeWindow().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window()));
    for (int index = 0; index < CoreWindowParts::kPageCount; ++index) {
        SCOPED_TRACE(index);
        QWidget* page = core().workWindow()->widget(index);
        core().workWindow()->setCurrentIndex(index);
        const auto* label = page->findChild<QLabel*>(QStringLiteral("newPageLabel"));
        ASSERT_NE(label, nullptr);
        const QImage shot = page->grab().toImage();
        // A pixel just inside the corner, where the page shows nothing but its background.
        const QColor background = shot.pixelColor(shot.width() - 2, shot.height() - 2);
        // The label's text is its pixels furthest from the background.
        QColor text = background;
        // Cut to the picture, since pixelColor outside it gives an invalid colour.
        const QRect area = label->geometry() & shot.rect();
        // Smoothed glyph edges are blends of text and background, so the pixel of highest contrast
        // is the nearest to the true text colour. If no pixel stands out, text stays equal to the
        // background, the ratio is 1 and the check fails.
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                const QColor pixel = shot.pixelColor(x, y);
                if (contrastRatio(pixel, background) > contrastRatio(text, background))
                    text = pixel;
            }
        }
        EXPECT_GE(contrastRatio(text, background), 4.5)
            << "text " << text.name().toStdString() << " on " << background.name().toStdString();
    }
    // The style sheet belongs to the application and would otherwise carry over into later tests.
    qApp->setStyleSheet(QString());
}

// Recording parts that also note which page and overlay they built, in order.
class BuildLoggingParts : public RecordingParts {
public:
    // Notes the page before it is made, so the list gives the order in which pages were begun.
    CoreWindowPage createPage(int index) override
    {
        built << QStringLiteral("page %1").arg(index);
        CoreWindowPage page = RecordingParts::createPage(index);
        // The image page has two parts it can build when idle.
        if (index == 1) {
            // Each call builds one part and returns true, or returns false when none is left: the
            // first two calls log parts 1 and 2, the third returns false. The counter lives in the
            // lambda, hence mutable. The lambda holds a plain this, so the parts object has to
            // live as long as the window may call it.
            page.buildPartWhenIdle = [this, parts = 0]() mutable {
                if (parts == 2)
                    return false;
                built << QStringLiteral("page 1 part %1").arg(++parts);
                return true;
            };
        }
        return page;
    }
    CoreWindowOverlay createOverlay(Overlay overlay, QWidget* parent, const OverlayRequests& requests) override
    {
        built << QStringLiteral("overlay %1").arg(int(overlay));
        CoreWindowOverlay made = RecordingParts::createOverlay(overlay, parent, requests);
        // The settings dialog has a part it can build when idle, after the pages' parts.
        if (overlay == Setting) {
            // The same scheme with a single part: the first call builds it, the second returns
            // false.
            made.buildPartWhenIdle = [this, parts = 0]() mutable {
                if (parts == 1)
                    return false;
                built << QStringLiteral("overlay %1 part %2").arg(int(Setting)).arg(++parts);
                return true;
            };
        }
        return made;
    }
    // Kept apart from the inherited log, so tests can check building and page calls separately.
    QStringList built;
};

// Installs the logging parts for every test and offers windows in both modes: makeOnDemandWindow
// for pages built when needed, plain makeWindow for everything at once.
class CoreWindowOnDemandTest : public MainWindowTest {
protected:
    CoreWindowOnDemandTest() { CoreWindowParts::install(m_logging); }
    // The mode is static and would otherwise reach the windows of other tests.
    ~CoreWindowOnDemandTest() override { CoreWindow::setPagesOnDemand(false); }

    void makeOnDemandWindow()
    {
        // The mode counts while the window is made. It is switched off again straight after, and
        // the window made goes on building on demand.
        CoreWindow::setPagesOnDemand(true);
        makeWindow();
        CoreWindow::setPagesOnDemand(false);
    }
    // Each page in its place of the stack, under its own name.
    void expectPagesInPlace()
    {
        for (int index = 0; index < CoreWindowParts::kPageCount; ++index) {
            EXPECT_EQ(core().workWindow()->widget(index)->objectName(), CoreWindowParts::pageObjectName(index))
                << index;
        }
        EXPECT_EQ(core().workWindow()->count(), CoreWindowParts::kPageCount);
    }

    // "page <index>" for each page from the first, leaving out those built already, then every
    // overlay; built when idle, then the image page's parts.
    static QStringList builtInStackOrder(const QStringList& before, bool idle)
    {
        // With before = {page 0, page 4} the list goes on with the pages still missing, 1, 2, 3
        // and so on, then the overlays from 0 upwards.
        QStringList built = before;
        for (int index = 0; index < CoreWindowParts::kPageCount; ++index) {
            const QString page = QStringLiteral("page %1").arg(index);
            if (!built.contains(page))
                built << page;
        }
        // Overlays are added without a look at before, so a caller must not pass any that were
        // built already.
        for (int overlay = 0; overlay < CoreWindowParts::kOverlayCount; ++overlay)
            built << QStringLiteral("overlay %1").arg(overlay);
        // The parts belong to idle building only; a window built at once is expected to log none.
        if (idle) {
            built << QStringLiteral("page 1 part 1") << QStringLiteral("page 1 part 2")
                  << QStringLiteral("overlay %1 part 1").arg(int(CoreWindowParts::Setting));
        }
        return built;
    }

    // The test keeps the object it installs, so it can read the list while the window uses the
    // same parts.
    std::shared_ptr<BuildLoggingParts> m_logging = std::make_shared<BuildLoggingParts>();
};

// Follows one on-demand window from its first page to complete, including a page asked for out of
// turn.
TEST_F(CoreWindowOnDemandTest, TheFirstPageComesAtOnceThePageAskedForWhenAskedTheRestWhenIdle)
{
    makeOnDemandWindow();
    // No event loop has run since the window was made, so idle building had no chance to add
    // anything.
    EXPECT_EQ(m_logging->built, QStringList{"page 0"});
    EXPECT_EQ(core().workWindow()->currentIndex(), 0);
    EXPECT_EQ(core().workWindow()->count(), CoreWindowParts::kPageCount);

    // Switching to a page builds it and shows it in its place.
    core().onCurrentIndexChanged(4);
    EXPECT_EQ(m_logging->built, (QStringList{"page 0", "page 4"}));
    EXPECT_EQ(core().workWindow()->currentWidget()->objectName(), CoreWindowParts::pageObjectName(4));
    // Back to page 0, so that the check after the idle building can show that replacing the other
    // pages did not move the stack.
    core().onCurrentIndexChanged(0);

    // Once the window has painted, the rest follows in idle time, in the order of a window built at once.
    window().show();
    // This entry comes last in the expected order, so its arrival means that the rest is there
    // too.
    const QString lastPart = QStringLiteral("overlay %1 part 1").arg(int(CoreWindowParts::Setting));
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_logging->built.contains(lastPart); }, 10000));
    EXPECT_TRUE(core().isEverythingBuilt());
    EXPECT_EQ(m_logging->built, builtInStackOrder({"page 0", "page 4"}, true));
    expectPagesInPlace();
    EXPECT_EQ(core().workWindow()->currentIndex(), 0);

    // The shared requests reach the image page before the stack switches to it, as in a window built at once.
    emit ImageManagement::instance()->sigImageSingleAnalysis(QStringLiteral("a"));
    // The image page was built in idle time and never shown yet; it still has to receive the
    // request.
    EXPECT_EQ(m_logging->log, (QStringList{"enterPage", "sglSingleAnalysis"}));
    EXPECT_EQ(core().currentIndex(), 1);
}

// A page may send shared requests to other pages as soon as it handles input, so all of them have
// to exist by then. Building them inside the delivery of the event is what this checks.
TEST_F(CoreWindowOnDemandTest, TheFirstInputOutsideTheMenuBarBuildsEveryPageBeforeItIsHandled)
{
    struct Case {
        const char* name;
        std::function<void(QWidget* page)> send;
    };
    const Case cases[] = {
        {"a press on the page", [](QWidget* page) { sendMouse(page, QEvent::MouseButtonPress, QPoint(2, 2)); }},
        {"a key that is no hotkey",
         [](QWidget* page) {
             QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
             QApplication::sendEvent(page, &key);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both cases share one logging object, while each makes a new window.
        m_logging->built.clear();
        m_logging->log.clear();
        makeOnDemandWindow();
        // Sent before any event loop runs, so whatever is built beyond page 0 was built because of
        // this event.
        c.send(core().workWindow()->currentWidget());
        // Every page, in stack order, and no overlay: none is reached from a page.
        QStringList pages;
        for (int index = 0; index < CoreWindowParts::kPageCount; ++index)
            pages << QStringLiteral("page %1").arg(index);
        EXPECT_EQ(m_logging->built, pages);
        // The overlays are still missing, so the window does not yet count as complete.
        EXPECT_FALSE(core().isEverythingBuilt());
        expectPagesInPlace();
        // A shared request from the page reaches the image page, which is then shown.
        emit ImageManagement::instance()->sigImageSingleAnalysis(QStringLiteral("a"));
        EXPECT_EQ(m_logging->log, (QStringList{"enterPage", "sglSingleAnalysis"}));
        EXPECT_EQ(core().currentIndex(), 1);
        // An overlay asked for is built then, and is the one used.
        ASSERT_NE(core().overlay(CoreWindowParts::Login), nullptr);
        // The overlay handed out has to be the one the parts recorded, not a second one.
        EXPECT_EQ(core().overlay(CoreWindowParts::Login), m_logging->overlays[CoreWindowParts::Login]);
        EXPECT_EQ(m_logging->built.last(), QStringLiteral("overlay %1").arg(int(CoreWindowParts::Login)));
    }
}

// The opposite of the test before: the bar's own input must not cost the building of all pages,
// neither as a click nor as a hotkey.
TEST_F(CoreWindowOnDemandTest, InputForTheMenuBarBuildsOnlyThePageItAsksFor)
{
    makeOnDemandWindow();
    // A click on a page button, before the idle building ran.
    sendMouse(button("btnReportEdit"), QEvent::MouseButtonPress, QPoint(2, 2));
    // The press alone asks for no page; the click is complete only with the release.
    EXPECT_EQ(m_logging->built, QStringList{"page 0"});
    sendMouse(button("btnReportEdit"), QEvent::MouseButtonRelease, QPoint(2, 2));
    // Pages 1 and 2 are skipped, so a page is built by its index and not by filling up to it.
    EXPECT_EQ(m_logging->built, (QStringList{"page 0", "page 3"}));
    EXPECT_EQ(core().currentIndex(), 3);
    EXPECT_EQ(core().workWindow()->currentWidget()->objectName(), CoreWindowParts::pageObjectName(3));

    // A page button's hotkey reaching the page shown builds nothing before the button takes it.
    auto* hotkey = button("btnImageAnalyse")->findChild<QShortcut*>();
    ASSERT_NE(hotkey, nullptr);
    // Given a known key here, so the test does not depend on the one the program sets.
    hotkey->setKey(QKeySequence(Qt::Key_F2));
    // Qt offers a key to the focused widget as ShortcutOverride before it triggers a shortcut, so
    // this is the first a page sees of a hotkey. Unlike the plain A above, it must not build the
    // pages.
    QKeyEvent key(QEvent::ShortcutOverride, Qt::Key_F2, Qt::NoModifier);
    QApplication::sendEvent(core().workWindow()->currentWidget(), &key);
    EXPECT_EQ(m_logging->built, (QStringList{"page 0", "page 3"}));
    EXPECT_FALSE(core().isEverythingBuilt());
}

// The plain mode for comparison: all pages, then all overlays, in order and without any input or
// idle time.
TEST_F(CoreWindowOnDemandTest, AWindowBuiltAtOnceHasEverythingFromTheStart)
{
    makeWindow();
    EXPECT_TRUE(core().isEverythingBuilt());
    EXPECT_EQ(m_logging->built, builtInStackOrder({}, false));
    expectPagesInPlace();
}

} // namespace
} // namespace calorix::apptest

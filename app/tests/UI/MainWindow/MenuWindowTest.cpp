/*
 * Checks the menu bar as the switch between pages: its shortcuts and tool tips, the order of its
 * buttons, its texts after a language change, the controls each edition shows, and the requests
 * from elsewhere that move it. Tests act through keys, clicks or the signals of the shared
 * GlobalAttribute and ImageManagement objects, then read the page index, the buttons and the
 * recording parts' log. Settings and edition are put in place before makeWindow(), while later
 * changes arrive by signal.
 */
#include "MainWindowTestSupport.h"

#include "Common/ConfigInfo.h"
#include "Common/GlobalAttribute.h"
#include "Common/PictureModel/ImageManagement.h"
#include "Common/Translator.h"
#include "Database/TableShortcutsSetting.h"
#include "UI/MainWindow/MenuWindow.h"

#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>

namespace calorix::apptest {
namespace {

class MenuWindowTest : public MainWindowTest {
protected:
    // Shows the window and makes it active, so its shortcuts take keys.
    void showActive()
    {
        window().show();
        QApplication::setActiveWindow(&window());
        // A failed ASSERT leaves only this helper; the test itself goes on with the failure
        // recorded.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
    }
    // Types the key on the window. A shortcut presses its button at once and clicks it a moment
    // later; this waits for that click. True when some page or tool button took the key.
    bool typeKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // The spies are attached before the key is sent, because the press is emitted while
        // keyClick() runs. The lists share one index, so the button whose pressed spy counted
        // leads to its clicked spy.
        QList<QPushButton*> buttons;
        for (const char* name : {"btnFileManager", "btnImageAnalyse", "btnVideoAnalyse", "btnReportEdit",
                                 "btnImageAlgorithm", "btnSettings", "btnHelp"})
            buttons << button(name);
        QPushButton* pressed = nullptr;
        std::vector<std::unique_ptr<QSignalSpy>> spies;
        for (QPushButton* candidate : buttons)
            spies.push_back(std::make_unique<QSignalSpy>(candidate, &QPushButton::pressed));
        QSignalSpy* clicked = nullptr;
        std::vector<std::unique_ptr<QSignalSpy>> clicks;
        for (QPushButton* candidate : buttons)
            clicks.push_back(std::make_unique<QSignalSpy>(candidate, &QPushButton::clicked));
        // An overlay run may have taken the activation with it.
        QApplication::setActiveWindow(&window());
        QTest::keyClick(&window(), key, modifiers);
        for (size_t i = 0; i < spies.size(); ++i) {
            if (spies[i]->count() > 0) {
                pressed = buttons.at(int(i));
                clicked = clicks[i].get();
            }
        }
        // With no press there is no click to wait for, so keys expected to do nothing return at
        // once.
        if (pressed == nullptr)
            return false;
        // wait() sees only signals emitted after it starts, so a click that has already arrived is
        // looked for first. Otherwise up to two seconds are allowed for it.
        return clicked->count() > 0 || clicked->wait(2000);
    }
    QLabel* label(const char* objectName) const { return m_window->findChild<QLabel*>(QLatin1String(objectName)); }
};

TEST_F(MenuWindowTest, ShortcutsFollowTheirSettingsAndShowInTheToolTips)
{
    // Three kinds of stored value: another key, an empty text and a null value. The last two both
    // mean no key, and the tool tip then has no brackets. The rows left alone show the default
    // keys, such as F1 and F3.
    ASSERT_TRUE(
        TableShortcutsSetting::setSettingValue(QStringLiteral("shortcut_menu_pic_analyze"), QStringLiteral("Ctrl+1")));
    ASSERT_TRUE(TableShortcutsSetting::setSettingValue(QStringLiteral("shortcut_menu_report_edit"), QString()));
    ASSERT_TRUE(TableShortcutsSetting::setSettingValue(QStringLiteral("shortcut_menu_img_algothrim"), QVariant()));
    makeWindow();
    showActive();

    // An index of -1 means the page must not change, and overlay names the run expected in the
    // log. The report row has neither, so its key F4 must be taken by no button.
    const struct {
        const char* button;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        QString toolTip;
        int index;
        const char* overlay;
    } cases[] = {
        {"btnFileManager", Qt::Key_F1, Qt::NoModifier, "File(F1)", 0, nullptr},
        {"btnImageAnalyse", Qt::Key_1, Qt::ControlModifier, "Picture(Ctrl+1)", 1, nullptr},
        {"btnVideoAnalyse", Qt::Key_F3, Qt::NoModifier, "Video(F3)", 2, nullptr},
        {"btnReportEdit", Qt::Key_F4, Qt::NoModifier, "Report", -1, nullptr},
        {"btnImageAlgorithm", Qt::Key_F5, Qt::NoModifier, "Optimization", -1, nullptr},
        {"btnSettings", Qt::Key_F6, Qt::NoModifier, "Setting(F6)", -1, "run settingPage"},
        {"btnHelp", Qt::Key_F7, Qt::NoModifier, "Help(F7)", -1, "run helpPage"},
    };
    for (const auto& c : cases) {
        // Starting from page 3 makes a move visible: F1 has to lead to 0, while F6 opens the
        // settings and leaves 3. For the report row, whose own page is 3, the false from typeKey()
        // is what tells.
        core().onCurrentIndexChanged(3);
        m_parts->log.clear();
        EXPECT_EQ(button(c.button)->toolTip(), c.toolTip) << c.button;
        EXPECT_EQ(typeKey(c.key, c.modifiers), c.index >= 0 || c.overlay) << c.button;
        EXPECT_EQ(core().currentIndex(), c.index < 0 ? 3 : c.index) << c.button;
        if (c.overlay) {
            EXPECT_TRUE(m_parts->log.contains(c.overlay)) << c.button;
        }
    }
    // F2 is no longer the picture key.
    core().onCurrentIndexChanged(0);
    EXPECT_FALSE(typeKey(Qt::Key_F2));
    EXPECT_EQ(core().currentIndex(), 0);

    // A changed setting takes effect at once.
    emit GlobalAttribute::instance()->sglUpdateShortcutMenuReportEdit(QStringLiteral("Ctrl+4"));
    EXPECT_EQ(button("btnReportEdit")->toolTip(), QStringLiteral("Report(Ctrl+4)"));
    // Leaves page 3 first, so that arriving there again can only come from the new key.
    core().onCurrentIndexChanged(0);
    EXPECT_TRUE(typeKey(Qt::Key_4, Qt::ControlModifier));
    EXPECT_EQ(core().currentIndex(), 3);
}

TEST_F(MenuWindowTest, TheBarHasOneButtonPerListedPageInTheListsOrder)
{
    makeWindow();
    QWidget* group = m_window->findChild<QWidget*>(QStringLiteral("menuWindowMenu"));
    ASSERT_NE(group, nullptr);
    // The count is compared first, so an extra item in the layout fails as well as a missing one,
    // and itemAt() below stays in range.
    ASSERT_EQ(group->layout()->count(), CoreWindowParts::kPageCount);
    for (int index = 0; index < CoreWindowParts::kPageCount; ++index) {
        const PageDescription& page = CoreWindowParts::page(index);
        QWidget* placed = group->layout()->itemAt(index)->widget();
        ASSERT_NE(placed, nullptr) << index;
        EXPECT_EQ(placed->objectName(), QString::fromLatin1(page.buttonName)) << index;
        core().onCurrentIndexChanged(0);
        button(page.buttonName)->click();
        EXPECT_EQ(core().currentIndex(), index) << page.buttonName;
        EXPECT_TRUE(button(page.buttonName)->isChecked()) << page.buttonName;
    }
    // The requests from elsewhere find their pages by the list.
    const struct {
        PageRequest request;
        const char* page;
    } requests[] = {{PageRequest::Start, "fileManagerPage"},
                    {PageRequest::Pictures, "imageAnalysePage"},
                    {PageRequest::Videos, "videoAnalysePage"},
                    {PageRequest::Reports, "reportEditPage"}};
    for (const auto& r : requests)
        EXPECT_EQ(CoreWindowParts::pageObjectName(CoreWindowParts::pageAnswering(r.request)),
                  QString::fromLatin1(r.page))
            << r.page;
    // A request for nothing has no page, which the list answers with -1 and not with the start
    // page.
    EXPECT_EQ(CoreWindowParts::pageAnswering(PageRequest::None), -1);
}

TEST_F(MenuWindowTest, AKeyAnnouncedByItsRowsNameAloneMovesThatPagesHotkey)
{
    makeWindow();
    showActive();
    GlobalAttribute* hub = GlobalAttribute::instance();
    // This one signal carries the row's name along with the key. The second emit names a row that
    // belongs to no page button, so it must change nothing on the bar.
    emit hub->sglUpdateShortcut(QStringLiteral("shortcut_menu_img_algothrim"), QStringLiteral("Ctrl+5"));
    emit hub->sglUpdateShortcut(QStringLiteral("shortcut_pic_toolbar_paint_point"), QStringLiteral("F8"));
    EXPECT_EQ(button("btnImageAlgorithm")->toolTip(), QStringLiteral("Optimization(Ctrl+5)"));
    EXPECT_EQ(button("btnFileManager")->toolTip(), QStringLiteral("File(F1)"));
    core().onCurrentIndexChanged(0);
    // The former key has to be released when the new one is set; F5 may not work beside Ctrl+5.
    EXPECT_FALSE(typeKey(Qt::Key_F5));
    EXPECT_FALSE(typeKey(Qt::Key_F8)) << "another row's key reaches no page button";
    EXPECT_TRUE(typeKey(Qt::Key_5, Qt::ControlModifier));
    EXPECT_EQ(core().currentIndex(), 4);
    // Cleared by name: no key, the text alone.
    emit hub->sglUpdateShortcut(QStringLiteral("shortcut_menu_img_algothrim"), QString());
    EXPECT_EQ(button("btnImageAlgorithm")->toolTip(), QStringLiteral("Optimization"));
    core().onCurrentIndexChanged(0);
    EXPECT_FALSE(typeKey(Qt::Key_5, Qt::ControlModifier));
    EXPECT_EQ(core().currentIndex(), 0);
}

TEST_F(MenuWindowTest, SwitchedOffShortcutsTakeNoKeysButKeepTheirToolTips)
{
    makeWindow();
    showActive();
    emit GlobalAttribute::instance()->sglUpdateShortcutEnable(false);
    // These are the keys the bar has when no setting was changed, F2 included, since each test
    // starts with a fresh settings database.
    for (Qt::Key key : {Qt::Key_F1, Qt::Key_F2, Qt::Key_F3, Qt::Key_F4, Qt::Key_F5, Qt::Key_F6, Qt::Key_F7}) {
        core().onCurrentIndexChanged(3);
        // Cleared for each key, so an overlay opened by F6 or F7 would show up under the key that
        // caused it.
        m_parts->log.clear();
        EXPECT_FALSE(typeKey(key)) << key;
        EXPECT_EQ(core().currentIndex(), 3) << key;
        EXPECT_TRUE(m_parts->log.isEmpty()) << key;
    }
    EXPECT_EQ(button("btnFileManager")->toolTip(), QStringLiteral("File(F1)"));
    // An update while off still sets the key, as the settings dialog expects.
    emit GlobalAttribute::instance()->sglUpdateShortcutMenuFileManage(QStringLiteral("F9"));
    // The new key works although the shortcuts were switched off and not yet on again: setting a
    // key brings that one shortcut back.
    EXPECT_TRUE(typeKey(Qt::Key_F9));
    EXPECT_EQ(core().currentIndex(), 0);
    emit GlobalAttribute::instance()->sglUpdateShortcutEnable(true);
    // F4 was not changed meanwhile, so it shows that switching on restores the keys that were only
    // off. The page was 0 before, so reaching 3 is a real move.
    EXPECT_TRUE(typeKey(Qt::Key_F4));
    EXPECT_EQ(core().currentIndex(), 3);
}

TEST_F(MenuWindowTest, ALanguageChangeTranslatesTextsAndToolTipsAgain)
{
    makeWindow();
    {
        // While this object lives, translated texts come out marked, so a text that was not
        // fetched again is told apart from one that was. The key in brackets is added after
        // translation and stays unmarked, as in "(F7)".
        MarkingTranslator marking;
        emit Translator::instance().sglLanguageChanged();
        EXPECT_EQ(button("btnFileManager")->text(), MarkingTranslator::marked("MENU_WINDOW_FILE_MANAGER"));
        EXPECT_EQ(button("btnHelp")->toolTip(), MarkingTranslator::marked("MENU_WINDOW_APP_HELP") + "(F7)");
        EXPECT_EQ(button("btnLogin")->text(), MarkingTranslator::marked("MENU_WINDOW_APP_LOGIN"));
        EXPECT_EQ(label("labelAppTitle")->text(), MarkingTranslator::marked("PUBLIC_VERSION_TYPE_PUBLIC"));
    }
    // The end of the scope alone changes no text already set; the signal is needed again to bring
    // the English ones back.
    emit Translator::instance().sglLanguageChanged();
    EXPECT_EQ(button("btnFileManager")->text(), QStringLiteral("File"));
    EXPECT_EQ(label("labelAppTitle")->text(), QStringLiteral("Dravik"));
}

TEST_F(MenuWindowTest, EditionsChooseTitleVideoButtonAndLoginControls)
{
    // A null title means the title label is hidden, as for editions 11 and 13. Edition 8 is the
    // one case without the video button.
    const struct {
        int edition;
        const char* title;
        bool video;
        bool login;
    } cases[] = {
        {0, "Dravik", true, true}, {8, "Tavrik", false, false}, {10, "Dravik", true, false},
        {11, nullptr, true, true}, {13, nullptr, true, true},   {15, "Dravik", true, false},
    };
    for (const auto& c : cases) {
        // Set before the window is made, and each case makes a new one, because the controls are
        // checked straight after construction with no signal in between.
        ConfigInfo::setVersionTypeForTesting(c.edition);
        makeWindow();
        // These windows are not shown, so isVisible() would be false for every control. isHidden()
        // tells which ones were hidden on their own account.
        EXPECT_EQ(label("labelAppTitle")->isHidden(), c.title == nullptr) << c.edition;
        if (c.title) {
            EXPECT_EQ(label("labelAppTitle")->text(), QString::fromLatin1(c.title)) << c.edition;
        }
        EXPECT_EQ(button("btnVideoAnalyse")->isHidden(), !c.video) << c.edition;
        EXPECT_EQ(button("btnLogin")->isHidden(), !c.login) << c.edition;
        EXPECT_EQ(label("labelLogin")->isHidden(), !c.login) << c.edition;
        EXPECT_TRUE(button("btnLogout")->isHidden()) << c.edition;
        EXPECT_TRUE(button("btnTaskAccount")->isHidden()) << c.edition;
        EXPECT_TRUE(button("btnUpdateQss")->isHidden()) << c.edition;
    }
}

TEST_F(MenuWindowTest, DroppedFilesAndPictureRequestsCheckTheirPageButton)
{
    makeWindow();
    GlobalAttribute* hub = GlobalAttribute::instance();
    const struct {
        const char* what;
        std::function<void()> request;
        const char* checked;
        // Both video cases use the same signal and differ only in the file's ending; each must
        // lead to page 2.
        int index;
    } cases[] = {
        {"picture", [hub] { emit hub->sglPictureDropped(QStringLiteral("/x/a.jpg")); }, "btnImageAnalyse", 1},
        {"video", [hub] { emit hub->sglDragVideoFileInApp(QStringLiteral("/x/a.mp4")); }, "btnVideoAnalyse", 2},
        {"record", [hub] { emit hub->sglDragVideoFileInApp(QStringLiteral("/x/a.irov")); }, "btnVideoAnalyse", 2},
        {"report", [] { emit ImageManagement::instance()->sigImageReport({QStringLiteral("a")}); }, "btnReportEdit", 3},
    };
    for (const auto& c : cases) {
        core().onCurrentIndexChanged(0);
        // Gives the buttons a known start. Without it the "record" case could find btnVideoAnalyse
        // still checked from the "video" case and pass without any effect of its own.
        button("btnFileManager")->setChecked(true);
        c.request();
        EXPECT_TRUE(button(c.checked)->isChecked()) << c.what;
        EXPECT_EQ(core().currentIndex(), c.index) << c.what;
    }
    // A report request while the image page refuses to be left keeps the picture page.
    core().onCurrentIndexChanged(1);
    // Page 1 reads this answer when it is asked to be left, so setting it after the window was
    // built is enough.
    m_parts->leaveAnswer = false;
    emit ImageManagement::instance()->sigImageReport({QStringLiteral("a")});
    EXPECT_EQ(core().currentIndex(), 1);
    // The bar must agree with the page that stayed: a refused switch may not leave the report
    // button checked.
    EXPECT_TRUE(button("btnImageAnalyse")->isChecked());
}

} // namespace
} // namespace calorix::apptest

/*
 * Builds the account and update forms and checks that input changes little in them, that their
 * texts stay the same across languages, and that names, sizes and colours are as expected. The
 * tests work on the real widgets and find children by object name, partly through textsOf and
 * stackOf. The fixture loads the resources and puts English in place before and after a test.
 * Language, style sheet and database connections are shared by the whole process, so a test that
 * changes them has to undo it or rely on the fixture.
 */
#include "AppTestSupport.h"

#include "Common/AppResources.h"
#include "Common/CommonTables.h"
#include "Common/Translator.h"
#include "Database/SettingsDatabase.h"
#include "Database/TableTask.h"
#include "Startup/FontsAndStyle.h"
#include "UI/Common/PageNavigator.h"
#include "UI/Account/AccountDetailManager.h"
#include "UI/Account/CheckUpdateDialog.h"
#include "UI/Account/CloudTaskManager.h"
#include "UI/Account/DeviceTaskManager.h"
#include "UI/Account/LedgerDlg.h"
#include "UI/Account/LocalAccountManager.h"
#include "UI/Account/LocalTaskManager.h"
#include "UI/Account/TaskAccountPage.h"

#include "calorix/common/ModelCatalogue.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <memory>

namespace inertformstest {

// Every label and button text of a widget tree, by object name and class (names repeat across
// embedded forms).
QMultiMap<QString, QString> textsOf(const QWidget* root)
{
    // A multimap keeps equal names side by side: two buttons called btnAddTask give two entries,
    // where a plain map would keep one.
    QMultiMap<QString, QString> texts;
    for (const QLabel* label : root->findChildren<QLabel*>())
        texts.insert(label->objectName(), label->text());
    // Labels are not buttons, so no widget is entered twice. The search goes down the whole tree,
    // embedded forms included, but leaves out the root itself.
    for (const QAbstractButton* button : root->findChildren<QAbstractButton*>())
        texts.insert(button->objectName(), button->text());
    return texts;
}

QStackedWidget* stackOf(const QWidget* form, const char* name = "stackedWidget")
{
    // Null if the form has no such stack. A direct child is found before a nested one; as names
    // repeat across embedded forms, pass the form that holds the stack rather than the whole page.
    return form->findChild<QStackedWidget*>(QLatin1String(name));
}

class InertFormsTest : public testing::Test {
protected:
    InertFormsTest()
    {
        initAppResources();
        Translator::instance().loadLanguage(QStringLiteral("english"));
    }
    // Runs even when an ASSERT ended the test early, so a test that stopped in German does not
    // hand that language to the next one.
    ~InertFormsTest() override { Translator::instance().loadLanguage(QStringLiteral("english")); }
};

TEST_F(InertFormsTest, TheUpdateDialogOnlyAsksToBeHiddenAndStaysOnItsCheckingPage)
{
    CheckUpdateDialog dialog;
    // Counts the requests to hide. The dialog stays visible through them, so the signal is the one
    // trace a click on close or cancel leaves outside the buttons.
    QSignalSpy hide(&dialog, &CheckUpdateDialog::sglDoHideCheckUpdateDlg);
    auto* pages = dialog.findChild<QStackedWidget*>(QStringLiteral("stackedWidget"));
    const auto button = [&dialog](const char* name) { return dialog.findChild<QAbstractButton*>(QLatin1String(name)); };
    EXPECT_EQ(pages->currentIndex(), 0);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(dialog.windowFlags() & Qt::FramelessWindowHint);

    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    QTest::mouseClick(button("btnClose"), Qt::LeftButton);
    EXPECT_EQ(hide.count(), 1);
    QTest::mouseClick(button("btnCancelCheck"), Qt::LeftButton);
    EXPECT_EQ(hide.count(), 2);
    EXPECT_TRUE(button("btnCancelCheck")->isChecked()) << "it toggles, which nothing reads";
    QTest::mouseClick(button("btnConfirmRetry"), Qt::LeftButton);
    QTest::mouseClick(button("btnConfirmRetry"), Qt::LeftButton);
    // An odd number of clicks on a checkable button: on, off, on. It ends checked, and the count
    // below is still 2, so none of the three asked to hide.
    QTest::mouseClick(button("btnConfirmRetry"), Qt::LeftButton);
    EXPECT_TRUE(button("btnConfirmRetry")->isChecked());
    EXPECT_EQ(hide.count(), 2);
    EXPECT_TRUE(dialog.isVisible()) << "the owner hides it";

    // Dragging the title bar moves nothing.
    QWidget* title = dialog.findChild<QWidget*>(QStringLiteral("TitleArea"));
    const QPoint start = dialog.pos();
    QTest::mousePress(title, Qt::LeftButton, {}, QPoint(100, 10));
    // Built by hand so that it carries the held left button, as a drag does. The pointer goes from
    // (100, 10) to (180, 60); a title bar that could be dragged would shift the dialog by 80 and
    // 50 pixels.
    QMouseEvent move(QEvent::MouseMove, QPoint(180, 60), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(title, &move);
    QTest::mouseRelease(title, Qt::LeftButton, {}, QPoint(180, 60));
    EXPECT_EQ(dialog.pos(), start);

    // Escape rejects: hidden, without the signal; shown again it is still on page 0.
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(hide.count(), 2);
    dialog.show();
    EXPECT_EQ(pages->currentIndex(), 0);
    // Still set from the three clicks above: hiding and showing again does not reset the dialog.
    EXPECT_TRUE(button("btnConfirmRetry")->isChecked());
}

TEST_F(InertFormsTest, ThePageShowsTheLocalTaskFormAndItsTabsOnlyToggle)
{
    TaskAccountPage page;
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    QStackedWidget* work = stackOf(&page, "workStackWidget");
    // Stops here on a mismatch, because the widgets at 0 to 3 are used below without a null check.
    ASSERT_EQ(work->count(), 4);
    EXPECT_EQ(work->currentIndex(), 1);
    EXPECT_EQ(work->currentWidget()->objectName(), QStringLiteral("localTaskManager"));
    EXPECT_TRUE(qobject_cast<LocalTaskManager*>(work->currentWidget()));
    EXPECT_TRUE(qobject_cast<LocalAccountManager*>(work->widget(0)));
    EXPECT_TRUE(qobject_cast<DeviceTaskManager*>(work->widget(2)));
    EXPECT_TRUE(qobject_cast<CloudTaskManager*>(work->widget(3)));

    // Both local forms show their ledger detail; the device form its first table.
    for (int index : {0, 1}) {
        // Searched from the embedded form, not from the page, because both local forms have a
        // stack of this name.
        QStackedWidget* detail = stackOf(work->widget(index));
        EXPECT_EQ(detail->currentIndex(), 1) << index;
        EXPECT_TRUE(qobject_cast<AccountDetailManager*>(detail->currentWidget())) << index;
        EXPECT_EQ(detail->currentWidget()->objectName(), QStringLiteral("pageAccountDetail"));
    }
    EXPECT_EQ(stackOf(work->widget(2))->currentWidget()->objectName(), QStringLiteral("page_3"));
    // A navigator that has been given no data counts one page, not zero.
    EXPECT_EQ(work->widget(2)->findChild<PageNavigator*>(QStringLiteral("widget_3"))->pageCount(), 1);
    // One in each local form, so neither the device form nor the cloud form embeds another.
    EXPECT_EQ(page.findChildren<AccountDetailManager*>().size(), 2);

    // Tabs are checkable each on its own and switch nothing.
    const auto tab = [&page](const char* name) { return page.findChild<QAbstractButton*>(QLatin1String(name)); };
    QTest::mouseClick(tab("localAccountBtn"), Qt::LeftButton);
    QTest::mouseClick(tab("btnCloudTask"), Qt::LeftButton);
    EXPECT_TRUE(tab("localAccountBtn")->isChecked());
    EXPECT_TRUE(tab("btnCloudTask")->isChecked());
    // The first click on this tab left the account tab checked, so the tabs are not exclusive; the
    // second switches it off again. localTaskBtn was not clicked and is unchecked although its
    // form is the one on show.
    QTest::mouseClick(tab("btnCloudTask"), Qt::LeftButton);
    EXPECT_FALSE(tab("btnCloudTask")->isChecked());
    EXPECT_FALSE(tab("localTaskBtn")->isChecked());
    EXPECT_EQ(work->currentIndex(), 1);
}

TEST_F(InertFormsTest, TextsAreTheFormsOwnInEveryLanguage)
{
    // Functions instead of finished widgets, because a form has to be built twice, once under each
    // language.
    const std::function<QWidget*()> makers[] = {
        [] { return new CheckUpdateDialog; },
        [] { return new TaskAccountPage; },
    };
    // The download's cancel button says the program's own Cancel, in the chosen language.
    const auto withoutCancel = [](QMultiMap<QString, QString> texts) {
        texts.remove(QStringLiteral("btnDownloadCancel"));
        return texts;
    };
    for (const auto& make : makers) {
        Translator::instance().loadLanguage(QStringLiteral("english"));
        std::unique_ptr<QWidget> english(make());
        Translator::instance().loadLanguage(QStringLiteral("german"));
        std::unique_ptr<QWidget> german(make());
        // Equality covers names, texts and the number of entries, so a label that exists in one
        // language alone would fail too.
        EXPECT_EQ(withoutCancel(textsOf(english.get())), withoutCancel(textsOf(german.get())))
            << english->objectName().toStdString();
        // A form without this button skips the check.
        if (auto* cancel = german->findChild<QAbstractButton*>(QStringLiteral("btnDownloadCancel"))) {
            EXPECT_EQ(cancel->text(), QStringLiteral("Abbrechen"));
        }
    }

    // German is enough for the fixed texts below, since the loop has just shown that English gives
    // the same ones.
    Translator::instance().loadLanguage(QStringLiteral("german"));
    CheckUpdateDialog dialog;
    const QMultiMap<QString, QString> texts = textsOf(&dialog);
    EXPECT_EQ(texts.value(QStringLiteral("labelUpdateTitle")), QStringLiteral("检查更新"));
    EXPECT_EQ(texts.value(QStringLiteral("labelCheckTip")), QStringLiteral("请稍后，正在检查更新......"));
    EXPECT_EQ(texts.value(QStringLiteral("btnConfirmRetry")), QStringLiteral("确定"));
    EXPECT_EQ(texts.value(QStringLiteral("btnCancelCheck")), QStringLiteral("取消"));
    // The text Qt Designer gives a new label: building the dialog puts no version number in.
    EXPECT_EQ(texts.value(QStringLiteral("labelNowVersion")), QStringLiteral("TextLabel"));

    TaskAccountPage page;
    const QMultiMap<QString, QString> pageTexts = textsOf(&page);
    EXPECT_EQ(pageTexts.value(QStringLiteral("localTaskBtn")), QStringLiteral("本地任务管理"));
    // Two buttons of this name exist in the page, and values() returns both texts.
    EXPECT_EQ(pageTexts.values(QStringLiteral("btnAddTask")), QStringList({"创建任务", "创建任务"}));
    // The expected label is put together from the first live HTTP model in the catalogue and its
    // display name, so it follows a change in either. A model without a display name would leave
    // just the prefix to compare with.
    const char* deviceModel = calorix::catalogue::models(calorix::ModelList::LiveHttp)[0];
    EXPECT_EQ(pageTexts.value(QStringLiteral("label")),
              QStringLiteral("设备：") + deviceModelDisplayNames().value(QLatin1String(deviceModel)))
        << "a made-up name of the model catalogue";
}

TEST_F(InertFormsTest, FormsHaveTheirNamesAndSizes)
{
    // The ledger reads its tables when it is built.
    calorix::apptest::ScopedDataHome home;
    // The data home has to be in place before the database is opened, and the task table has to
    // exist before the first maker builds the ledger.
    ASSERT_TRUE(SettingsDatabase::openDatabase());
    TableTask::initTable();
    const std::function<QWidget*()> makers[] = {
        [] { return new LedgerDlg(QString()); }, [] { return new CheckUpdateDialog; },
        [] { return new TaskAccountPage; },      [] { return new LocalAccountManager; },
        [] { return new LocalTaskManager; },     [] { return new DeviceTaskManager; },
        [] { return new CloudTaskManager; },     [] { return new AccountDetailManager; },
    };
    // Matched with the makers by position: entry 0 of both is the ledger, entry 7 the account
    // detail. A new form goes to the same place in both lists, as the loop takes its length from
    // the makers alone.
    const struct {
        const char* form;
        QSize size;
    } forms[] = {
        {"LedgerDlg", {1072, 653}},        {"CheckUpdateDialog", {800, 600}},
        {"TaskAccountPage", {1084, 669}},  {"LocalAccountManager", {1920, 1008}},
        {"LocalTaskManager", {1138, 751}}, {"DeviceTaskManager", {961, 633}},
        {"CloudTaskManager", {400, 300}},  {"AccountDetailManager", {892, 642}},
    };
    // Children with a fixed size; 0 leaves a dimension free.
    const struct {
        const char* form;
        const char* child;
        QSize size;
    } fixedChildren[] = {
        {"LedgerDlg", "HeadWidget", {0, 25}},
        {"LedgerDlg", "btnClose", {25, 25}},
        {"LedgerDlg", "btn_Add", {20, 20}},
        {"LedgerDlg", "btn_Refresh", {20, 20}},
        {"LedgerDlg", "btn_Del", {22, 22}},
        {"CheckUpdateDialog", "TitleArea", {0, 30}},
        {"CheckUpdateDialog", "btnClose", {30, 30}},
        {"CheckUpdateDialog", "btnConfirmRetry", {90, 30}},
        {"CheckUpdateDialog", "btnStart", {90, 30}},
        {"TaskAccountPage", "functionalFrame", {0, 34}},
        {"TaskAccountPage", "localAccountBtn", {100, 30}},
        {"TaskAccountPage", "localTaskBtn", {100, 30}},
        {"TaskAccountPage", "btnDeviceTask", {90, 30}},
        {"TaskAccountPage", "btnCloudTask", {90, 30}},
        {"TaskAccountPage", "lineCloudTask", {1, 14}},
        {"LocalAccountManager", "widgetAccountOperate", {0, 50}},
        {"LocalAccountManager", "btnDownloadExcel", {120, 30}},
        {"LocalAccountManager", "addAccountBtn", {300, 360}},
        {"LocalTaskManager", "widgetAccountManager", {682, 0}},
        {"LocalTaskManager", "btnDeleteAccount_2", {22, 22}},
        {"DeviceTaskManager", "pushButton_4", {100, 36}},
        {"DeviceTaskManager", "widget_2", {200, 24}},
        {"DeviceTaskManager", "widget_3", {0, 68}},
        {"AccountDetailManager", "btnFilter", {24, 24}},
        {"AccountDetailManager", "btnDirSyn", {120, 30}},
    };
    for (size_t index = 0; index < std::size(makers); ++index) {
        // Owned by the loop turn, so a form is destroyed before the next one is built.
        std::unique_ptr<QWidget> form(makers[index]());
        SCOPED_TRACE(forms[index].form);
        EXPECT_EQ(form->objectName(), QLatin1String(forms[index].form));
        EXPECT_EQ(form->size(), forms[index].size);
        // The two dialogs are exempt; the others keep "Form", the title Qt Designer gives a new
        // widget.
        if (forms[index].form != QLatin1String("LedgerDlg") &&
            forms[index].form != QLatin1String("CheckUpdateDialog")) {
            EXPECT_EQ(form->windowTitle(), QStringLiteral("Form"));
        }
        for (const auto& fixed : fixedChildren) {
            if (forms[index].form != QLatin1String(fixed.form))
                continue;
            const QWidget* child = form->findChild<QWidget*>(QLatin1String(fixed.child));
            // Ends the test at once, because the child is dereferenced right below.
            ASSERT_NE(child, nullptr) << fixed.child;
            // A dimension is fixed when minimum and maximum agree, so both are compared. For
            // HeadWidget with {0, 25} the width is skipped and the height must be 25 at both
            // limits.
            if (fixed.size.width() > 0) {
                EXPECT_TRUE(child->minimumWidth() == fixed.size.width() && child->maximumWidth() == fixed.size.width())
                    << fixed.child;
            }
            if (fixed.size.height() > 0) {
                EXPECT_TRUE(child->minimumHeight() == fixed.size.height() &&
                            child->maximumHeight() == fixed.size.height())
                    << fixed.child;
            }
        }
    }
    CheckUpdateDialog dialog;
    // The loop saw just the initial size; equal limits show that the dialog cannot be resized
    // either.
    EXPECT_EQ(dialog.minimumSize(), QSize(800, 600));
    EXPECT_EQ(dialog.maximumSize(), QSize(800, 600));
    // Not even a layout, which would count as a child object.
    EXPECT_TRUE(CloudTaskManager().children().isEmpty());
    // Comes before the data home goes out of scope, so no connection is left on a database in that
    // folder.
    SettingsDatabase::removeAllConnections();
}

TEST_F(InertFormsTest, TheStyleSheetColoursTheFormsByObjectName)
{
    // Loaded into the application before the forms are built, so that they are drawn with it.
    loadStyleSheet();
    const auto colourAt = [](QWidget* widget, const char* childName, QPoint at) {
        QWidget* child = widget->findChild<QWidget*>(QLatin1String(childName));
        // Draws the child into an image, so the point counts from the child's own top left corner,
        // not from the window's.
        return child->grab().toImage().pixelColor(at);
    };
    CheckUpdateDialog dialog;
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    // The points have to hit bare background, as a label or button there would answer with its own
    // colour. Here 400 is the middle of the 800 wide dialog; 17 further down is half the height of
    // the 34 high frame.
    EXPECT_EQ(colourAt(&dialog, "TitleArea", {400, 5}), QColor(221, 221, 221));
    EXPECT_EQ(colourAt(&dialog, "checkUpdatePage", {5, 5}), QColor(83, 83, 83));
    TaskAccountPage page;
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    EXPECT_EQ(colourAt(&page, "functionalFrame", {700, 17}), QColor(23, 23, 23));
    // The fixture restores the language but not the style sheet, so it is cleared here for the
    // tests that follow.
    qApp->setStyleSheet(QString());
}

} // namespace inertformstest

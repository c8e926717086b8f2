// The automatic capture settings: each field checked on its own, the fixed-frame window, cancel
// and the folder chooser.

#include "UI/VideoAnalyse/AutomaticScreenshot.h"

#include "AppTestSupport.h"
#include "Common/AppPaths.h"
#include "UI/Common/FileDialogs.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimeEdit>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Drives the automatic capture settings dialog through its real widgets, found by object name, and
// compares its getters with what the fields show. Typed values count only once the confirm button
// is clicked, while a folder picked with the browse button counts at once. A refused value leaves
// the previous one in force and puts it back in the field, so the table rows in these tests build
// on each other and their order matters.
class AutomaticScreenshotTest : public testing::Test {
protected:
    template <typename Widget = QWidget> Widget* child(const char* name) const
    {
        // The lookup matches both object name and widget type, so a field renamed or changed to
        // another class in the dialog fails here, with the name in the message.
        auto* found = dialog.findChild<Widget*>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    // QLineEdit::setText bypasses any validator, so out-of-range numbers and letters reach the
    // dialog's own check on confirm.
    void type(const char* field, const QString& text) { child<QLineEdit>(field)->setText(text); }
    void setTimes(QTime start, QTime stop)
    {
        child<QTimeEdit>("editASStartTime")->setTime(start);
        child<QTimeEdit>("editASStopTime")->setTime(stop);
    }
    void confirm() { QTest::mouseClick(child<QPushButton>("btnASConfirm"), Qt::LeftButton); }

    // Declared before the dialog so that it is constructed first and destroyed last, and is in
    // place for the dialog's whole lifetime.
    calorix::apptest::ScopedDataHome home;
    AutomaticScreenshot dialog;
};

TEST_F(AutomaticScreenshotTest, EachFieldIsCheckedOnItsOwn)
{
    EXPECT_EQ(dialog.size(), QSize(600, 414));
    EXPECT_EQ(dialog.getScreenshotPath(), getAppDataPath());
    EXPECT_TRUE(child<QRadioButton>("btnASAutoType")->isChecked());
    // Attached before the first confirm, because the count is later compared with the number of
    // rows.
    QSignalSpy changes(&dialog, &AutomaticScreenshot::sglAutomaticScreenshotChanged);
    // Each row expects the value left by the rows before it. The capture spacing takes 3 to 1800:
    // "2" keeps the default 5, "3" is taken, then "1801" keeps that 3. The image count takes 1 to
    // 10000, and "abc" keeps the 10000 accepted just before.
    const struct {
        const char* field;
        const char* typed;
        int (AutomaticScreenshot::*getter)() const;
        int kept;
    } cases[] = {
        {"editASSpaceTime", "2", &AutomaticScreenshot::getSpaceTime, 5},
        {"editASSpaceTime", "3", &AutomaticScreenshot::getSpaceTime, 3},
        {"editASSpaceTime", "1801", &AutomaticScreenshot::getSpaceTime, 3},
        {"editASSpaceTime", "1800", &AutomaticScreenshot::getSpaceTime, 1800},
        {"editASImageCount", "0", &AutomaticScreenshot::getImageCount, 10},
        {"editASImageCount", "1", &AutomaticScreenshot::getImageCount, 1},
        {"editASImageCount", "10001", &AutomaticScreenshot::getImageCount, 1},
        {"editASImageCount", "10000", &AutomaticScreenshot::getImageCount, 10000},
        {"editASImageCount", "abc", &AutomaticScreenshot::getImageCount, 10000},
        {"editASTimeSpace", "1801", &AutomaticScreenshot::getTimeSpace, 5},
        {"editASTimeSpace", "7", &AutomaticScreenshot::getTimeSpace, 7},
    };
    for (const auto& c : cases) {
        type(c.field, QString::fromLatin1(c.typed));
        confirm();
        EXPECT_EQ((dialog.*c.getter)(), c.kept) << c.field << " " << c.typed;
        // The field must show the value in force again, not the refused text.
        EXPECT_EQ(child<QLineEdit>(c.field)->text(), QString::number(c.kept)) << c.typed;
    }
    // Every confirmation reports, refused fields or not.
    EXPECT_EQ(changes.count(), int(std::size(cases)));
    EXPECT_EQ(dialog.getScreenshotType(), 0);
    // Checking the button only changes the form; the type is read as 1 after the confirm that
    // follows.
    child<QRadioButton>("btnASFrameType")->setChecked(true);
    confirm();
    EXPECT_EQ(dialog.getScreenshotType(), 1);
}

TEST_F(AutomaticScreenshotTest, TheWindowHoldsOneSpacingInForce)
{
    // The defaults never pass.
    confirm();
    EXPECT_EQ(dialog.getStartTime(), QTime(0, 0));
    EXPECT_EQ(dialog.getStopTime(), QTime(0, 0));
    // A window is taken when stop is at least one spacing after start: with 5, a 4 second window
    // is refused and a 5 second one passes. 23:00 to 01:00 is refused too, as a window can't run
    // past midnight. In the fourth row 4 seconds would satisfy the typed 2, so its refusal proves
    // that 5 still applies.
    const struct {
        const char* spacing;
        QTime start, stop;
        bool isTaken;
    } cases[] = {
        {"5", QTime(10, 0, 0), QTime(10, 0, 4), false},
        {"5", QTime(10, 0, 0), QTime(10, 0, 5), true},
        {"5", QTime(23, 0, 0), QTime(1, 0, 0), false},
        // A refused spacing leaves 5 in force for the check.
        {"2", QTime(11, 0, 0), QTime(11, 0, 4), false},
        {"2", QTime(11, 0, 0), QTime(11, 0, 5), true},
    };
    // The last accepted pair, which refused rows must leave alone: after the 23:00 row the dialog
    // still reports 10:00:00 to 10:00:05.
    QTime start(0, 0), stop(0, 0);
    for (const auto& c : cases) {
        type("editASTimeSpace", QString::fromLatin1(c.spacing));
        setTimes(c.start, c.stop);
        confirm();
        if (c.isTaken) {
            start = c.start;
            stop = c.stop;
        }
        EXPECT_EQ(dialog.getStartTime(), start) << c.start.toString().toStdString();
        EXPECT_EQ(dialog.getStopTime(), stop);
        EXPECT_EQ(child<QTimeEdit>("editASStopTime")->time(), stop);
    }
}

TEST_F(AutomaticScreenshotTest, CancelRestoresAndBrowseTakesTheFolderAtOnce)
{
    // Shown first so that the later visibility check proves cancel closed it.
    dialog.show();
    type("editASSpaceTime", "60");
    type("editASImageCount", "999");
    child<QRadioButton>("btnASFrameType")->setChecked(true);
    setTimes(QTime(1, 0), QTime(2, 0));
    FileDialogAnswers answers;
    // Queued before the click, since the chooser is asked for its answer while the click is
    // handled.
    answers.answer(QStringLiteral("/tmp/captures"));
    QTest::mouseClick(child<QPushButton>("btnASPath"), Qt::LeftButton);
    EXPECT_EQ(answers.requests().at(0).kind, FileDialogKind::Folder);
    EXPECT_EQ(child<QLineEdit>("editASPath")->text(), "/tmp/captures");
    QTest::mouseClick(child<QPushButton>("btnASCancel"), Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());
    // Nothing was confirmed, so cancel goes back to the defaults: 5, 10, the automatic type and
    // midnight.
    EXPECT_EQ(child<QLineEdit>("editASSpaceTime")->text(), "5");
    EXPECT_EQ(child<QLineEdit>("editASImageCount")->text(), "10");
    EXPECT_TRUE(child<QRadioButton>("btnASAutoType")->isChecked());
    EXPECT_EQ(child<QTimeEdit>("editASStopTime")->time(), QTime(0, 0));
    // The chosen folder survives cancel, unlike the other edits, because browsing applied it
    // without a confirm.
    EXPECT_EQ(dialog.getScreenshotPath(), "/tmp/captures");
    EXPECT_EQ(child<QLineEdit>("editASPath")->text(), "/tmp/captures");
    // A cancelled chooser changes nothing.
    answers.cancel();
    QTest::mouseClick(child<QPushButton>("btnASPath"), Qt::LeftButton);
    EXPECT_EQ(dialog.getScreenshotPath(), "/tmp/captures");
}

} // namespace

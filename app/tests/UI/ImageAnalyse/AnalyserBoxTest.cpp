/*
 * Checks CustomAnalyserBox, a message box of fixed size with two pages: its default texts, when it
 * translates its keys, how it closes and how its title bar moves it. Texts are read from the child
 * widgets by object name. A MarkingTranslator makes a translated text differ from its bare key, so
 * where a test creates it, before or after the box, decides which texts may be translated. Tests
 * that run the box queue the answer first, because exec() returns only when the box is closed.
 */
#include "UI/ImageAnalyse/CustomAnalyserBox.h"

#include "AppTestSupport.h"
#include "UI/Common/CustomMoveable.h"
#include "calorix/testsupport/DialogAnswerer.h"

#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>

#include <gtest/gtest.h>

using calorix::apptest::MarkingTranslator;
using calorix::testsupport::DialogAnswerer;

namespace {

// Looks for a label first and a button second, so one call reads both kinds. objectName must name
// one or the other.
QString shown(const CustomAnalyserBox& box, const char* objectName)
{
    if (auto* label = box.findChild<QLabel*>(objectName))
        return label->text();
    return box.findChild<QPushButton*>(objectName)->text();
}

} // namespace

TEST(AnalyserBoxTest, StartsOnTheLineProfilePageWithTheDefaultTitleAndButton)
{
    MarkingTranslator language;
    CustomAnalyserBox box;
    EXPECT_EQ(shown(box, "labelCWBTitle"), MarkingTranslator::marked("PUBLIC_MODULE_MESSAGE_WARN"));
    EXPECT_EQ(shown(box, "btnCWBConfirm"), MarkingTranslator::marked("PUBLIC_MODULE_APP_CONFIRM"));
    EXPECT_EQ(shown(box, "labelCWBText"), "");
    EXPECT_TRUE(box.windowFlags() & Qt::FramelessWindowHint);
    // Equal minimum and maximum sizes fix the box at 600 x 320.
    EXPECT_EQ(box.minimumSize(), QSize(600, 320));
    EXPECT_EQ(box.maximumSize(), QSize(600, 320));

    auto* pages = box.findChild<QStackedWidget*>("stackedWidget");
    ASSERT_NE(pages, nullptr);
    EXPECT_EQ(pages->currentWidget()->objectName(), "diagramWidget");
    // Page 0 is the histogram page, yet the box starts on the line profile page, so the start page
    // is not simply the first one.
    box.setCurrentPage(0);
    EXPECT_EQ(pages->currentWidget()->objectName(), "histogramWidget");
    for (const char* shape : {"labelImageSLine", "labelImageDLine", "labelImageRect", "labelImageEllipse",
                              "labelImagePolygon", "labelImageStroke", "labelImageThreePhase"}) {
        auto* label = pages->currentWidget()->findChild<QLabel*>(shape);
        ASSERT_NE(label, nullptr) << shape;
        EXPECT_EQ(label->minimumSize(), QSize(28, 28)) << shape;
    }
}

TEST(AnalyserBoxTest, KeysShowTheirTranslationsAndAnEmptyMessageKeepsTheOldOne)
{
    MarkingTranslator language;
    CustomAnalyserBox box;
    box.setTitle("PUBLIC_MODULE_MESSAGE_TIPS");
    box.setText("IMAGE_HISTOGRAM_OBJECT_INVALID");
    box.setButtonText("PUBLIC_MODULE_APP_CANCEL");
    EXPECT_EQ(box.windowTitle(), MarkingTranslator::marked("PUBLIC_MODULE_MESSAGE_TIPS"));
    EXPECT_EQ(shown(box, "labelCWBTitle"), MarkingTranslator::marked("PUBLIC_MODULE_MESSAGE_TIPS"));
    EXPECT_EQ(shown(box, "btnCWBConfirm"), MarkingTranslator::marked("PUBLIC_MODULE_APP_CANCEL"));
    // Empty texts leave what is on screen alone, for the message and the title alike.
    box.setText(QString());
    box.setTitle(QString());
    EXPECT_EQ(shown(box, "labelCWBText"), MarkingTranslator::marked("IMAGE_HISTOGRAM_OBJECT_INVALID"));
    EXPECT_EQ(box.windowTitle(), MarkingTranslator::marked("PUBLIC_MODULE_MESSAGE_TIPS"));
    // The empty title was still stored as the key, though not shown. Translating again uses that
    // key, and only then does the title change to the default.
    box.retranslate();
    EXPECT_EQ(shown(box, "labelCWBTitle"), MarkingTranslator::marked("PUBLIC_MODULE_MESSAGE_WARN"))
        << "an empty title key falls back on the warning title";
}

TEST(AnalyserBoxTest, TheNextShowTranslatesTitleAndButtonButNotTheMessage)
{
    // Built before the translator exists, so the texts start out untranslated.
    CustomAnalyserBox box;
    box.setTitle("PUBLIC_MODULE_MESSAGE_TIPS");
    box.setText("IMAGE_HISTOGRAM_OBJECT_INVALID");
    const QString messageBefore = shown(box, "labelCWBText");
    const QString titleBefore = shown(box, "labelCWBTitle");

    MarkingTranslator language;
    EXPECT_EQ(shown(box, "labelCWBTitle"), titleBefore) << "not before the show";
    DialogAnswerer answerer;
    answerer.clickButton("btnCWBConfirm");
    box.exec();
    ASSERT_EQ(answerer.seen().size(), 1);
    // Read from what the answerer recorded while the box was open.
    EXPECT_EQ(answerer.seen().at(0).text("labelCWBTitle"), MarkingTranslator::marked("PUBLIC_MODULE_MESSAGE_TIPS"));
    EXPECT_EQ(answerer.seen().at(0).text("btnCWBConfirm"), MarkingTranslator::marked("PUBLIC_MODULE_APP_CONFIRM"));
    EXPECT_EQ(answerer.seen().at(0).text("labelCWBText"), messageBefore);
}

TEST(AnalyserBoxTest, ConfirmCloseAndEscapeAllEndRejected)
{
    CustomAnalyserBox box;
    // The cast gives all three entries the same type; with a bare nullptr the list's type could
    // not be deduced. The null entry stands for Escape.
    for (const char* button : {"btnCWBConfirm", "btnCWBClose", static_cast<const char*>(nullptr)}) {
        DialogAnswerer answerer;
        if (button)
            answerer.clickButton(button);
        else
            answerer.pressEscape();
        // Confirm gives Rejected as well, so the result does not tell how the box was closed. The
        // same box runs three times, which shows it can be opened again.
        EXPECT_EQ(box.exec(), QDialog::Rejected) << (button ? button : "Escape");
        EXPECT_FALSE(box.isVisible());
        EXPECT_TRUE(answerer.errors().isEmpty());
    }
}

TEST(AnalyserBoxTest, TheTitleBarMovesTheBox)
{
    CustomAnalyserBox box;
    box.move(100, 100);
    // The signal stands in for a mouse drag and carries an offset, not a position: 100 + 15 and
    // 100 - 5.
    emit box.findChild<CustomMoveable*>("cwbTitleWidget")->sglPositionChanged(QPoint(15, -5));
    EXPECT_EQ(box.pos(), QPoint(115, 95));
}

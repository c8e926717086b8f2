/*
 * Tests a PageNavigator, a row of five page labels with separators, arrows and a field for typing
 * a page. Setters change the page silently, while a click or a typed number emits
 * sig_current_page_changed, and only if the page really changes. Most clicks are made by handing a
 * mouse release straight to the navigator's event filter, which also tells whether the event was
 * consumed. One test clicks through the shown widget instead, to prove that the filter is
 * connected to the label.
 */
#include "UI/Common/PageNavigator.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class PageNavigatorTest : public testing::Test {
protected:
    // The five page labels, left to right.
    QList<QLabel*> pageLabels() const
    {
        QList<QLabel*> labels;
        // Going group by group gives the order on screen, and the direct-children option keeps out
        // labels nested deeper.
        for (const char* group : {"leftPagesWidget", "centerPagesWidget", "rightPagesWidget"}) {
            auto* widget = m_navigator.findChild<QWidget*>(QString::fromLatin1(group));
            labels += widget->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
        }
        return labels;
    }
    QLabel* label(const char* name) const { return m_navigator.findChild<QLabel*>(QString::fromLatin1(name)); }
    QLineEdit* pageField() const { return m_navigator.findChild<QLineEdit*>(QStringLiteral("le_page")); }
    QStringList labelTexts() const
    {
        QStringList texts;
        for (const QLabel* page : pageLabels())
            texts << page->text();
        return texts;
    }
    // Hands the navigator only the release, without a press or a visible window, and keeps the
    // filter's answer in m_consumed for the test to check.
    void release(QObject* watched)
    {
        QMouseEvent event(QEvent::MouseButtonRelease, QPointF(5, 5), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        m_consumed = m_navigator.eventFilter(watched, &event);
    }

    PageNavigator m_navigator;
    bool m_consumed = false;
};

TEST_F(PageNavigatorTest, ConstructionLeavesTheFormAsBuilt)
{
    // These are the form's own texts: with a count of 1 the labels still read 1 to 5, because
    // nothing is refreshed until a setter or a click does it.
    EXPECT_EQ(labelTexts(), (QStringList{"1", "2", "3", "4", "5"}));
    EXPECT_EQ(label("leftSeparateLabel")->text(), QStringLiteral("..."));
    EXPECT_EQ(label("rightSeparateLabel")->text(), QStringLiteral("..."));
    for (const QLabel* page : pageLabels()) {
        EXPECT_EQ(page->property("page").toString(), QStringLiteral("true"));
        EXPECT_FALSE(page->property("currentPage").isValid()) << "no label is marked current yet";
    }
    EXPECT_EQ(m_navigator.pageCount(), 1);
    EXPECT_EQ(m_navigator.currentPage(), 1);
}

TEST_F(PageNavigatorTest, LabelsFollowThePageCountAndTheCurrentPage)
{
    // One state of the navigator and the labels expected for it; currentIndex is the position of
    // the marked label, not a page number.
    struct Case {
        int pages;
        int current;
        QStringList texts;
        QList<bool> visible;
        bool left;
        bool right;
        int currentIndex;
    };
    const QList<bool> all{true, true, true, true, true};
    // The outer labels hold the first and last page and the middle three follow the current one,
    // stopping at 2 to 4 and 7 to 9 of 10. Page 8 still shows the right separator, page 9 does
    // not. With 3 pages the last two labels keep the texts 4 and 5 but are hidden.
    const Case cases[] = {
        {10, 1, {"1", "2", "3", "4", "10"}, all, false, true, 0},
        {10, 5, {"1", "4", "5", "6", "10"}, all, true, true, 2},
        {10, 8, {"1", "7", "8", "9", "10"}, all, true, true, 2},
        {10, 9, {"1", "7", "8", "9", "10"}, all, true, false, 3},
        {10, 10, {"1", "7", "8", "9", "10"}, all, true, false, 4},
        {3, 2, {"1", "2", "3", "4", "5"}, {true, true, true, false, false}, false, false, 1},
    };
    for (const Case& c : cases) {
        const std::string name = std::to_string(c.pages) + "/" + std::to_string(c.current);
        QSignalSpy changed(&m_navigator, &PageNavigator::sig_current_page_changed);
        // The count goes first because the current page is clamped to it. The cases share one
        // navigator, so each also starts from the state the last one left.
        m_navigator.setPageCount(c.pages);
        m_navigator.setCurrentPage(c.current);
        EXPECT_EQ(changed.count(), 0) << name << ": setting from outside emits nothing";
        EXPECT_EQ(labelTexts(), c.texts) << name;
        const QList<QLabel*> labels = pageLabels();
        for (int i = 0; i < labels.size(); ++i) {
            EXPECT_EQ(!labels.at(i)->isHidden(), c.visible.at(i)) << name << " label " << i;
            EXPECT_EQ(labels.at(i)->property("currentPage").toString(),
                      i == c.currentIndex ? QStringLiteral("true") : QStringLiteral("false"))
                << name << " label " << i;
            // Qt does not restyle a widget when a dynamic property changes. Setting a sheet again
            // does, and one holding only a comment adds no rules of its own.
            EXPECT_EQ(labels.at(i)->styleSheet(), QStringLiteral("/**/"));
        }
        EXPECT_EQ(!label("leftSeparateLabel")->isHidden(), c.left) << name;
        EXPECT_EQ(!label("rightSeparateLabel")->isHidden(), c.right) << name;
    }
}

TEST_F(PageNavigatorTest, PagesClampIntoTheRange)
{
    // There is always at least one page, so a count of 0 becomes 1.
    m_navigator.setPageCount(0);
    EXPECT_EQ(m_navigator.pageCount(), 1);
    m_navigator.setPageCount(10);
    m_navigator.setCurrentPage(50);
    EXPECT_EQ(m_navigator.currentPage(), 10);
    m_navigator.setCurrentPage(-4);
    EXPECT_EQ(m_navigator.currentPage(), 1);
    m_navigator.setCurrentPage(7);
    m_navigator.setPageCount(4);
    EXPECT_EQ(m_navigator.currentPage(), 4) << "a shrinking list takes the current page with it";
}

TEST_F(PageNavigatorTest, ClicksChooseAPageAndAreConsumedEvenWhenItStays)
{
    m_navigator.setPageCount(10);
    QSignalSpy changed(&m_navigator, &PageNavigator::sig_current_page_changed);

    // On page 1 the target is 0, which clamps back to 1: the field is filled in, but no signal
    // goes out.
    release(label("previousPageLabel"));
    EXPECT_TRUE(m_consumed);
    EXPECT_EQ(pageField()->text(), QStringLiteral("1")) << "target 0 clamps to 1";
    EXPECT_EQ(changed.count(), 0);

    m_navigator.setCurrentPage(8);
    QStringList textsAtSignal;
    // Copies the labels while the signal is being delivered, so a listener that reads the
    // navigator is shown to find the new page already in place.
    QObject::connect(&m_navigator, &PageNavigator::sig_current_page_changed, &m_navigator,
                     [&] { textsAtSignal = labelTexts(); });
    release(label("rightSeparateLabel"));
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toInt(), 10) << "8 + 3 clamps to 10";
    EXPECT_EQ(pageField()->text(), QStringLiteral("10"));
    EXPECT_EQ(textsAtSignal, (QStringList{"1", "7", "8", "9", "10"})) << "labels refresh before the signal";
    EXPECT_EQ(pageLabels().at(4)->property("currentPage").toString(), QStringLiteral("true"));

    release(pageLabels().at(4));
    EXPECT_TRUE(m_consumed) << "a click on the current page is consumed";
    EXPECT_EQ(changed.count(), 1) << "and emits nothing";

    // From page 10 the left separator goes back 3 to 7, the first label goes to 1 and the next
    // arrow to 2. Together with the first jump that makes four signals.
    release(label("leftSeparateLabel"));
    release(pageLabels().at(0));
    release(label("nextPageLabel"));
    ASSERT_EQ(changed.count(), 4);
    EXPECT_EQ(changed.at(1).at(0).toInt(), 7);
    EXPECT_EQ(changed.at(2).at(0).toInt(), 1);
    EXPECT_EQ(changed.at(3).at(0).toInt(), 2);

    release(label("totalLabel"));
    EXPECT_FALSE(m_consumed) << "a label that chooses no page leaves the event alone";
}

TEST_F(PageNavigatorTest, AClickThroughTheWidgetChangesThePage)
{
    m_navigator.setPageCount(10);
    m_navigator.show();
    QSignalSpy changed(&m_navigator, &PageNavigator::sig_current_page_changed);
    // A real click sent to the label itself, which works only if the navigator has installed its
    // filter there; release() would pass without that.
    QTest::mouseClick(label("nextPageLabel"), Qt::LeftButton);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toInt(), 2);
}

TEST_F(PageNavigatorTest, ATypedPageBeyondTheCountGoesToTheLastPage)
{
    m_navigator.setPageCount(10);
    QSignalSpy changed(&m_navigator, &PageNavigator::sig_current_page_changed);
    // Typing more than the 10 pages is allowed in the field and corrected only when Return
    // finishes the edit, which also rewrites the text.
    QTest::keyClicks(pageField(), QStringLiteral("25"));
    QTest::keyClick(pageField(), Qt::Key_Return);
    EXPECT_EQ(pageField()->text(), QStringLiteral("10"));
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toInt(), 10);

    pageField()->setText(QStringLiteral("10"));
    // setText does not finish an edit, so the slot is called directly, as if page 10 had been
    // entered a second time.
    m_navigator.onEidtFinished();
    EXPECT_EQ(changed.count(), 1) << "the current page again: nothing";
}

TEST_F(PageNavigatorTest, SeparatorsShowTheirJumpUnderThePointer)
{
    for (const char* name : {"leftSeparateLabel", "rightSeparateLabel"}) {
        QLabel* separator = label(name);
        const QString jump = QString::fromLatin1(name).startsWith(QStringLiteral("left")) ? "<<" : ">>";
        // Enter and leave events are built by hand so that the result does not depend on where the
        // real pointer is.
        QEvent enter(QEvent::Enter);
        m_navigator.eventFilter(separator, &enter);
        EXPECT_EQ(separator->text(), jump);
        QEvent leave(QEvent::Leave);
        m_navigator.eventFilter(separator, &leave);
        EXPECT_EQ(separator->text(), QStringLiteral("..")) << "not the three dots it started with";
    }
}

TEST_F(PageNavigatorTest, CountAndPageSizesAreSetFromOutside)
{
    // The item count is only displayed, as a plain number; the test sets it without touching the
    // page count.
    m_navigator.setItemCount(42);
    EXPECT_EQ(label("countLabel")->text(), QStringLiteral("42"));
    m_navigator.setPageSizeItems({"10", "20", "50"});
    auto* combo = m_navigator.findChild<QComboBox*>(QStringLiteral("comboBox"));
    EXPECT_EQ(combo->count(), 3);
    EXPECT_EQ(combo->itemText(2), QStringLiteral("50"));
}

} // namespace

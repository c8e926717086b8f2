// Leaks a window of ours on purpose, the way LeakSanitizer cannot see: shown, styled, clicked and
// typed into, and posted an event. The widget tests' main must name it once the tests have run; this
// program's test expects that report and fails without it.

#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

class DeliberatelyLeakedWidget : public QWidget {
public:
    DeliberatelyLeakedWidget() : m_edit(new QLineEdit(this))
    {
        setObjectName(QStringLiteral("leakedOnPurpose"));
        setStyleSheet(QStringLiteral("QLineEdit { background: #202020; color: white; }"));
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(m_edit);
    }

    QLineEdit* edit() const { return m_edit; }

private:
    QLineEdit* m_edit;
};

// A widget made and destroyed within a test is not reported, nor one whose deletion was only asked for.
TEST(DeliberateWidgetLeak, LeavesOneStyledShownWindowThatReceivedEvents)
{
    {
        QWidget destroyed;
        destroyed.show();
    }
    auto* deletedLater = new QWidget;
    deletedLater->show();
    deletedLater->deleteLater();

    auto* leaked = new DeliberatelyLeakedWidget;
    leaked->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(leaked));
    QTest::mouseClick(leaked->edit(), Qt::LeftButton);
    QTest::keyClicks(leaked->edit(), QStringLiteral("left alive"));
    QCoreApplication::postEvent(leaked, new QEvent(QEvent::User));
    QCoreApplication::processEvents();
    EXPECT_EQ(leaked->edit()->text(), QStringLiteral("left alive"));
}

} // namespace

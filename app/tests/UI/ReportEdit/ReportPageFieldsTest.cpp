// The page's header and footer fields: the length limit and the note about it, what editing sends
// and what it does not, and the zoomed font.

#include "Common/TranslateKey.h"
#include "UI/ReportEdit/PageAttributesWidget.h"
#include "UI/ReportEdit/ReportFooterWidget.h"
#include "UI/ReportEdit/ReportHeaderWidget.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>

#include <gtest/gtest.h>

#include <memory>

namespace {

template <typename Field> void checkField(const char* placeholderKey)
{
    Field field;
    QLineEdit* edit = field.lineEdit();
    EXPECT_EQ(edit->placeholderText(), translateKey(placeholderKey));
    EXPECT_EQ(edit->contextMenuPolicy(), Qt::NoContextMenu);
    QSignalSpy sent(&field, &ReportPageTextField::sigTextChanged);

    field.setText(QStringLiteral("Boiler house"));
    EXPECT_EQ(field.text(), QStringLiteral("Boiler house"));
    EXPECT_EQ(sent.count(), 0) << "setText sends nothing";

    edit->clear();
    QTest::keyClicks(edit, QString(40, QLatin1Char('x')));
    EXPECT_EQ(field.text(), QString(36, QLatin1Char('x'))) << "40 typed characters keep 36";
    QTest::keyClick(edit, Qt::Key_Return);
    ASSERT_EQ(sent.count(), 1);
    EXPECT_EQ(sent.takeFirst().at(0).toString(), QString(36, QLatin1Char('x')));

    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClick(edit, Qt::Key_Return);
    ASSERT_EQ(sent.count(), 1);
    EXPECT_EQ(sent.takeFirst().at(0).toString(), QString()) << "an emptied field sends an empty text";

    const QFont before = edit->font();
    field.setScale(2.0f);
    EXPECT_DOUBLE_EQ(edit->font().pointSizeF(), 18.0);
    EXPECT_EQ(edit->font().family(), before.family());
}

} // namespace

TEST(ReportPageFieldsTest, HeaderAndFooterFieldsKeepTheirLimitAndSendOnReturn)
{
    {
        SCOPED_TRACE("header");
        checkField<ReportHeaderWidget>("REPORT_PAGE_HEADER_ADD");
    }
    {
        SCOPED_TRACE("footer");
        checkField<ReportFooterWidget>("REPORT_PAGE_FOOTER_ADD");
    }
}

TEST(ReportPageFieldsTest, FocusLossSendsTheText)
{
    QWidget window;
    auto* field = new ReportHeaderWidget(&window);
    auto* other = new QLineEdit(&window);
    other->move(0, 40);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QSignalSpy sent(field, &ReportPageTextField::sigTextChanged);
    field->lineEdit()->setFocus();
    QTest::keyClicks(field->lineEdit(), QStringLiteral("North wing"));
    other->setFocus();
    ASSERT_EQ(sent.count(), 1);
    EXPECT_EQ(sent.first().at(0).toString(), QStringLiteral("North wing"));
}

// Where a header or footer is typed, on the page or in the page panel, the field says that it keeps
// 36 characters: in its tool tip, and in a note as soon as typing or pasting goes past the limit.
TEST(ReportPageFieldsTest, FieldsSayTheyKeepOnly36Characters)
{
    QWidget window;
    auto* header = new ReportHeaderWidget(&window);
    auto* footer = new ReportFooterWidget(&window);
    auto* panel = new PageAttributesWidget(&window);
    footer->move(0, 40);
    panel->move(0, 80);
    // The panel's fields take typing once a report is bound to it.
    panel->findChild<QWidget*>(QStringLiteral("widget_content"))->setEnabled(true);
    window.resize(700, 900);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QString text = translateKey("REPORT_PAGE_TEXT_LIMIT");
    const QString notice = text.contains(QLatin1String("%1")) ? text.arg(36) : text;
    const std::pair<const char*, QLineEdit*> fields[] = {
        {"page header", header->lineEdit()},
        {"page footer", footer->lineEdit()},
        {"panel header", panel->findChild<QLineEdit*>(QStringLiteral("lineEdit_page_header"))},
        {"panel footer", panel->findChild<QLineEdit*>(QStringLiteral("lineEdit_page_footer"))},
    };
    for (const auto& [where, edit] : fields) {
        SCOPED_TRACE(where);
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(edit->toolTip(), notice);
        QToolTip::hideText();
        ASSERT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 30000));
        edit->clear();
        edit->setFocus();
        QTest::keyClicks(edit, QString(36, QLatin1Char('a')));
        EXPECT_FALSE(QToolTip::isVisible()) << "36 characters fit without a word";
        QTest::keyClicks(edit, QStringLiteral("bcd"));
        EXPECT_EQ(edit->text(), QString(36, QLatin1Char('a')));
        EXPECT_TRUE(QToolTip::isVisible());
        EXPECT_EQ(QToolTip::text(), notice);

        // A paste of 40 characters keeps the first 36 and says so as well.
        QToolTip::hideText();
        ASSERT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 30000));
        edit->clear();
        edit->insert(QString(40, QLatin1Char('z')));
        EXPECT_EQ(edit->text(), QString(36, QLatin1Char('z')));
        EXPECT_TRUE(QToolTip::isVisible());
    }
    QToolTip::hideText();
}

// The page's header and footer fields: the length limit, what editing sends and what it does not,
// and the zoomed font.

#include "Common/TranslateKey.h"
#include "UI/ReportEdit/ReportFooterWidget.h"
#include "UI/ReportEdit/ReportHeaderWidget.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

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

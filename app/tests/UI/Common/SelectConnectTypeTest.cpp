/*
 * Works the connection dialog as a user does, choosing a type, typing an address and confirming or
 * closing, then checks what it emitted, whether it hid and which address ConfigInfo holds.
 * ConnectionDialog shows a fresh dialog for a test and records its signals. The stored address is
 * shared between dialogs and fills the text field of a new one, so a test that depends on it sets
 * it before building the dialog.
 */
#include "UI/Common/SelectConnectType.h"

#include "Common/ConfigInfo.h"
#include "Common/TranslateKey.h"
#include "Common/Translator.h"
#include "UI/Common/CustomMoveable.h"

#include "AppTestSupport.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

using calorix::apptest::MarkingTranslator;

namespace {

// A dialog shown on its own, with what it emitted and whether it was still shown then.
class ConnectionDialog {
public:
    // Connects before showing, so no signal is missed, and waits for the window because the tests
    // send it real mouse and key events. The slot captures this, so the object must stay where it
    // was built.
    ConnectionDialog() : m_dialog(std::make_unique<SelectConnectType>())
    {
        QObject::connect(m_dialog.get(), &SelectConnectType::sglSelectConfirm, [this](const QString& address) {
            m_addresses << address;
            // Visibility has to be read inside the slot: once the click has returned, hiding
            // before or after the signal would look the same.
            m_wasShownAtSignal = m_dialog->isVisible();
        });
        m_dialog->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(m_dialog.get()));
    }

    // Finds a child by object name and type, where a base class also matches: click asks for
    // QAbstractButton and so reaches radio buttons and push buttons alike. A missing child fails
    // the test here but is still returned as null.
    template <typename Child> Child* child(const char* name) const
    {
        Child* found = m_dialog->findChild<Child*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    void click(const char* name) const { QTest::mouseClick(child<QAbstractButton>(name), Qt::LeftButton); }
    void type(const QString& text) const
    {
        // The field starts with the stored address, so it is cleared before typing. Keys reach it
        // only while it is enabled, so LAN has to be chosen first.
        QLineEdit* edit = child<QLineEdit>("editSCTTypeLAN");
        edit->clear();
        QTest::keyClicks(edit, text);
    }

    SelectConnectType& dialog() const { return *m_dialog; }
    QStringList addresses() const { return m_addresses; }
    bool wasShownAtSignal() const { return m_wasShownAtSignal; }

private:
    std::unique_ptr<SelectConnectType> m_dialog;
    QStringList m_addresses;
    // Starts as true so that a check for false also fails when no signal came at all.
    bool m_wasShownAtSignal = true;
};

TEST(SelectConnectTypeTest, AFreshDialogChoosesUsbWithTheAddressFieldOff)
{
    ConfigInfo::instance().setIpAddress(QStringLiteral("10.20.30.40"));
    ConnectionDialog connection;
    EXPECT_TRUE(connection.child<QRadioButton>("btnSCTTypeUSB")->isChecked());
    EXPECT_FALSE(connection.child<QRadioButton>("btnSCTTypeAP")->isChecked());
    EXPECT_FALSE(connection.child<QRadioButton>("btnSCTTypeLAN")->isChecked());
    EXPECT_FALSE(connection.child<QLineEdit>("editSCTTypeLAN")->isEnabled());
    EXPECT_EQ(connection.child<QLineEdit>("editSCTTypeLAN")->text(), QStringLiteral("10.20.30.40"));
    EXPECT_TRUE(connection.dialog().windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(connection.dialog().size(), QSize(600, 320));

    // The field follows the choice in both directions: LAN turns it on and leaving LAN turns it
    // off again.
    connection.click("btnSCTTypeLAN");
    EXPECT_TRUE(connection.child<QLineEdit>("editSCTTypeLAN")->isEnabled());
    connection.click("btnSCTTypeAP");
    EXPECT_FALSE(connection.child<QLineEdit>("editSCTTypeLAN")->isEnabled());
    EXPECT_FALSE(connection.child<QRadioButton>("btnSCTTypeUSB")->isChecked()) << "one choice at a time";
}

TEST(SelectConnectTypeTest, ConfirmingHidesThenEmitsTheChosenAddress)
{
    struct Case {
        const char* name;
        const char* choice;
        QString typed;
        QString emitted;
        bool isStored;
    };
    const Case cases[] = {
        {"USB", "btnSCTTypeUSB", QString(), QStringLiteral("192.168.42.129"), false},
        {"AP after typing an address", "btnSCTTypeAP", QStringLiteral("10.9.8.7"), QStringLiteral("192.168.42.1"),
         false},
        {"LAN", "btnSCTTypeLAN", QStringLiteral("10.1.2.3"), QStringLiteral("10.1.2.3"), true},
        {"LAN with blanks", "btnSCTTypeLAN", QStringLiteral(" 10.1.2.4 "), QStringLiteral("10.1.2.4"), true},
        {"LAN empty", "btnSCTTypeLAN", QLatin1String(""), QString(), false},
        {"LAN host name", "btnSCTTypeLAN", QStringLiteral("camera.local"), QStringLiteral("camera.local"), false},
        {"LAN malformed", "btnSCTTypeLAN", QStringLiteral("10.1.2"), QStringLiteral("10.1.2"), false},
        {"LAN out of range", "btnSCTTypeLAN", QStringLiteral("10.1.2.300"), QStringLiteral("10.1.2.300"), false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // Set again for each case, since an earlier one may have stored its own address. No case
        // types this value, so an unwanted write shows up.
        ConfigInfo::instance().setIpAddress(QStringLiteral("10.0.0.1"));
        ConnectionDialog connection;
        // A null text skips the typing altogether, while an empty one that is not null still
        // chooses LAN and clears the field.
        if (!test.typed.isNull()) {
            connection.click("btnSCTTypeLAN");
            connection.type(test.typed);
        }
        connection.click(test.choice);
        connection.click("btnSCTConfirm");
        EXPECT_EQ(connection.addresses(), QStringList({test.emitted}));
        EXPECT_FALSE(connection.wasShownAtSignal()) << "hidden first";
        EXPECT_FALSE(connection.dialog().isVisible());
        const QString stored = test.isStored ? test.emitted : QStringLiteral("10.0.0.1");
        EXPECT_EQ(ConfigInfo::instance().getIpAddress(), stored);
        // A separate object beside the shared instance, so the address cannot simply come from the
        // instance's memory.
        ConfigInfo reread;
        EXPECT_EQ(reread.getIpAddress(), stored) << "written to the file";
        EXPECT_EQ(ConnectionDialog().child<QLineEdit>("editSCTTypeLAN")->text(), stored) << "the next dialog's text";
    }
}

TEST(SelectConnectTypeTest, TheCloseButtonHidesWithoutAnAnswer)
{
    ConnectionDialog connection;
    connection.click("btnSCTClose");
    EXPECT_FALSE(connection.dialog().isVisible());
    EXPECT_TRUE(connection.addresses().isEmpty());
    EXPECT_FALSE(connection.child<QPushButton>("btnSCTClose")->accessibleName().isEmpty());
}

TEST(SelectConnectTypeTest, RunModallyItReturnsOnceAnswered)
{
    SelectConnectType dialog;
    QSignalSpy confirmed(&dialog, &SelectConnectType::sglSelectConfirm);
    // exec blocks in its own event loop, so the click is queued beforehand and runs once that loop
    // turns. If confirming did not end the loop, the test would hang here instead of failing.
    QTimer::singleShot(0, &dialog, [&] {
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("btnSCTConfirm")), Qt::LeftButton);
    });
    dialog.exec();
    ASSERT_EQ(confirmed.count(), 1);
    // Nothing was chosen, so the answer is the address of the preselected USB type.
    EXPECT_EQ(confirmed.at(0).at(0).toString(), SelectConnectType::kUsbAddress);
}

TEST(SelectConnectTypeTest, TextsFollowTheLanguageAndTheTitleBarMovesTheDialog)
{
    ConnectionDialog connection;
    EXPECT_EQ(connection.child<QRadioButton>("btnSCTTypeLAN")->text(), QStringLiteral("LAN"));
    {
        // The translator lives only in this block. The signal is sent once inside it and once
        // after it, so the texts are checked both changing to the marked form and changing back.
        MarkingTranslator language;
        emit Translator::instance().sglLanguageChanged();
        EXPECT_EQ(connection.child<QLabel>("labelSCTTitle")->text(),
                  MarkingTranslator::marked(QStringLiteral("VIDEO_ANALYSE_CONNECT_TYPE")));
        EXPECT_EQ(connection.child<QPushButton>("btnSCTConfirm")->text(),
                  MarkingTranslator::marked(QStringLiteral("PUBLIC_MODULE_APP_CONFIRM")));
    }
    emit Translator::instance().sglLanguageChanged();
    EXPECT_EQ(connection.child<QPushButton>("btnSCTConfirm")->text(), translateKey("PUBLIC_MODULE_APP_CONFIRM"));

    const QPoint before = connection.dialog().pos();
    // Emits the title bar's signal directly instead of dragging. The point is an offset, not a
    // position: the dialog moves 15 pixels right and 4 up.
    emit connection.child<CustomMoveable>("sctTitleWidget")->sglPositionChanged(QPoint(15, -4));
    EXPECT_EQ(connection.dialog().pos(), before + QPoint(15, -4));
}

} // namespace

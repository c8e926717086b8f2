/*
 * Checks loading and changing the program's language through the one shared Translator, seen from
 * outside by what translateKey returns. A key without a translation comes back as itself, which is
 * how the tests tell that a text is missing or that no language is installed. Since the translator
 * outlives each test, the fixture counts its language signals from construction on and unloads the
 * language at the end.
 */
#include "Common/Translator.h"
#include "Common/CommonTables.h"
#include "Common/TranslateKey.h"

#include <gtest/gtest.h>

namespace {

class TranslatorTest : public testing::Test {
protected:
    TranslatorTest()
    {
        // The receiver ties the connection to the fixture: when it is destroyed the connection
        // goes too, so the shared translator cannot call into a finished test.
        QObject::connect(&Translator::instance(), &Translator::sglLanguageChanged, &m_receiver,
                         [this] { ++m_languageChanges; });
    }
    // Leaves no translation installed for the next test.
    ~TranslatorTest() override { Translator::instance().loadLanguage(QStringLiteral("none")); }

    QObject m_receiver;
    int m_languageChanges = 0;
};

TEST_F(TranslatorTest, EnglishFileTranslatesKeysAndLeavesOthersAlone)
{
    Translator::instance().loadLanguage(QStringLiteral("english"));
    EXPECT_EQ(translateKey("SYSTEM_MESSAGE_DATABASE_OPEN_FAIL"), QStringLiteral("Open program database failed！"));
    EXPECT_EQ(translateKey("PUBLIC_TEMP_UNIT_FAHRENHEIT"), QStringLiteral("℉"));
    EXPECT_EQ(translateKey("SETTING_PAGE_LANGUAGE_POLISH"), QStringLiteral("Polski."));
    EXPECT_EQ(translateKey("PUBLIC_MODULE_Temp"), QStringLiteral("Temp"));
    EXPECT_EQ(translateKey(QStringLiteral("PUBLIC_MODULE_APP_TIPS")), QStringLiteral("Tips："));
    EXPECT_EQ(translateKey("NO_SUCH_KEY"), QStringLiteral("NO_SUCH_KEY"));
    EXPECT_EQ(translateKey("Grüße"), QStringLiteral("Grüße")) << "an unknown key comes back as UTF-8";
    EXPECT_EQ(translateKey(static_cast<const char*>(nullptr)), QString());
    // loadLanguage installs silently; changeLanguage is the call that signals.
    EXPECT_EQ(m_languageChanges, 0) << "loading at start-up does not signal";
}

TEST_F(TranslatorTest, WithoutTranslationKeysShowAsThemselves)
{
    EXPECT_EQ(translateKey("SYSTEM_MESSAGE_DATABASE_OPEN_FAIL"), QStringLiteral("SYSTEM_MESSAGE_DATABASE_OPEN_FAIL"));
}

TEST_F(TranslatorTest, EveryLanguageOfTheChooserHasItsOwnTexts)
{
    // Words of buttons, messages and labels from several pages; none is a number or a unit.
    const char* const sample[] = {"PUBLIC_MODULE_APP_CANCEL", "PUBLIC_MODULE_APP_SAVE", "IMAGE_ANALYSE_OPEN_FAIL",
                                  "REPORT_SAVE_DOCUMENT_TIP3", "PUBLIC_MODULE_APP_OPEN"};
    // The English texts are gathered first, because loading the next language replaces them.
    Translator::instance().loadLanguage(QStringLiteral("english"));
    QStringList english;
    for (const char* key : sample)
        english << translateKey(key);
    for (const QString& language : languageTable()) {
        Translator::instance().loadLanguage(language);
        for (int i = 0; i < english.size(); ++i) {
            const QString text = translateKey(sample[i]);
            // A text equal to its key means the language file lacks the entry.
            EXPECT_FALSE(text.isEmpty() || text == QLatin1String(sample[i])) << language.toStdString() << " " << sample[i];
            // English is in the table as well and would equal itself.
            if (language != QLatin1String("english")) {
                EXPECT_NE(text, english[i]) << language.toStdString() << " " << sample[i];
            }
        }
        // Fixed texts: every language names itself the same way, the update dialog speaks one language.
        EXPECT_EQ(translateKey("SETTING_PAGE_LANGUAGE_GERMAN"), QStringLiteral("Deutsch")) << language.toStdString();
        EXPECT_EQ(translateKey("HELP_PAGE_UPDATE_CHECK"), QStringLiteral("检查更新")) << language.toStdString();
    }
}

TEST_F(TranslatorTest, ReplacingALanguageLeavesOnlyTheNewOneInstalled)
{
    Translator::instance().loadLanguage(QStringLiteral("french"));
    Translator::instance().loadLanguage(QStringLiteral("german"));
    EXPECT_EQ(translateKey("PUBLIC_MODULE_APP_SAVE"), QStringLiteral("Speichern"));
    // Had French stayed installed beside German, it would still translate after German went.
    Translator::instance().loadLanguage(QStringLiteral("missing"));
    // The key itself shows that neither French nor German is left.
    EXPECT_EQ(translateKey("PUBLIC_MODULE_APP_SAVE"), QStringLiteral("PUBLIC_MODULE_APP_SAVE"));
}

TEST_F(TranslatorTest, ChangingLanguageAlwaysSignals)
{
    // The counter is read right after the call, which works because the slot runs directly within
    // the signal on the same thread.
    Translator::instance().changeLanguage(QStringLiteral("english"));
    EXPECT_EQ(m_languageChanges, 1);
    Translator::instance().changeLanguage(QStringLiteral("no-such-language"));
    EXPECT_EQ(m_languageChanges, 2) << "also when the file is missing";
    // The failed change has still removed English, so keys show rather than texts of the former
    // language.
    EXPECT_EQ(translateKey("PUBLIC_MODULE_APP_SAVE"), QStringLiteral("PUBLIC_MODULE_APP_SAVE"));
}

} // namespace

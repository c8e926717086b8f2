/*
 * Checks the setting dialog's form, lists and texts, from the bare generated form up to the
 * complete dialog in each supported language. The first two tests set up the form alone and
 * compare it with a table of names, kinds and sizes; the later ones build the real dialog. Where
 * the source of a text matters, a marking translator turns keys into recognisable texts, so a text
 * that was not translated or not refreshed stands out. The last two tests use the program's look
 * and real translations to measure whether texts fit. Translator, look and edition are set before
 * a dialog is built, except where the change of language is itself the subject.
 */
#include "SettingPageTestSupport.h"
#include "TextFitting.h"

#include "Common/ConfigInfo.h"
#include "Common/TranslateKey.h"
#include "Common/Translator.h"
#include "UI/Common/DisplayHelpers.h"
#include "UI/SettingsPage/HotKeyLineEdit.h"
#include "UI/SettingsPage/SettingTexts.h"
#include "ui_SettingPage.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QStackedWidget>

using namespace calorix::apptest;

namespace {

// Qt's own default for a widget's maximum, so a side with this value has no upper limit.
constexpr int kMax = QWIDGETSIZE_MAX;

// What the form must give one named widget. The class name is compared as text with the
// meta-object's, so a plain QComboBox does not pass for a CustomComboBox.
struct FormCase {
    const char* name;
    const char* className;
    QSize minimum;
    QSize maximum;
};

// Minimum and maximum are equal in both directions, so a layout cannot stretch or shrink the
// widget.
FormCase fixed(const char* name, const char* className, int width, int height)
{
    return {name, className, QSize(width, height), QSize(width, height)};
}

// Fixes the height and leaves the minimum width at 0. A maximum width can be given: the unit
// labels use 200, so they may be narrower but not wider.
FormCase height(const char* name, const char* className, int pixels, int maximumWidth = kMax)
{
    return {name, className, QSize(0, pixels), QSize(maximumWidth, pixels)};
}

// Expects Qt's defaults, which shows that the form sets no limits on this widget.
FormCase unsized(const char* name, const char* className)
{
    return {name, className, QSize(0, 0), QSize(kMax, kMax)};
}

// Built at the first call and kept, because QSize and QList are filled at run time. The two
// entries written out in full have a fixed width of 80 and a free height, a shape none of the
// helpers gives.
const QList<FormCase>& formCases()
{
    static const QList<FormCase> cases = {
        unsized("settingPageFrame", "QFrame"),
        height("settingHeadWidget", "CustomMoveable", 30),
        unsized("lbTitleSetting", "QLabel"),
        fixed("btnCloseSetting", "QPushButton", 30, 30),
        unsized("settingTabWidget", "QWidget"),
        unsized("settingPageChooseFrame", "QFrame"),
        height("btnCustomSetting", "QPushButton", 36),
        height("btnReportSetting", "QPushButton", 36),
        height("btnHotkeySetting", "QPushButton", 36),
        unsized("settingPageStackedWidget", "QStackedWidget"),
        unsized("settingPageBottomWidget", "QWidget"),
        fixed("btnConfirmSetting", "QPushButton", 90, 30),
        fixed("btnCancelSetting", "QPushButton", 90, 30),
        unsized("customSettingPage", "QWidget"),
        fixed("widget_8", "QWidget", 520, 320),
        fixed("systemLanguageWidget", "QWidget", 520, 90),
        height("lbTitleSystemLanguage", "QLabel", 24),
        height("lbLanguageSetting", "QLabel", 24),
        fixed("cbLanguageSetting", "CustomComboBox", 250, 24),
        fixed("systemUnitWidget", "QWidget", 520, 210),
        height("lbTitleSystemUnit", "QLabel", 24),
        unsized("systemUnitControl", "QWidget"),
        height("lbTempUnit", "QLabel", 24, 200),
        fixed("cbTempUnitSetting", "CustomComboBox", 250, 24),
        height("lbDistanceUnit", "QLabel", 24, 200),
        fixed("cbDistanceUnitSetting", "CustomComboBox", 250, 24),
        height("lbPrecisionUnit", "QLabel", 24, 200),
        fixed("cbPrecisionUnitSetting", "CustomComboBox", 250, 24),
        fixed("curousInfoWidget", "QWidget", 600, 320),
        height("lbTitleCursorInfo", "QLabel", 24),
        unsized("curousInfoControl", "QWidget"),
        fixed("lbGlobalCurousColor", "QLabel", 140, 24),
        fixed("cbGlobalCurousType", "CustomComboBox", 200, 24),
        fixed("lbPaletteSaveShow", "QLabel", 56, 24),
        fixed("cbPaletteSaveShow", "CustomComboBox", 80, 24),
        fixed("lbPicCurousColor", "QLabel", 140, 24),
        fixed("cbPicCurousType", "CustomComboBox", 200, 24),
        fixed("lbFontSize", "QLabel", 98, 24),
        fixed("cbFontSizeSetting", "CustomComboBox", 80, 24),
        fixed("lbCurousColor", "QLabel", 140, 24),
        unsized("curousColorWidget", "QWidget"),
        fixed("lbFontColor", "QLabel", 140, 24),
        unsized("fontColorWidget", "QWidget"),
        fixed("lbMouseCurousShow", "QLabel", 140, 24),
        fixed("cbMouseCurousShow", "CustomComboBox", 80, 24),
        fixed("lbAnalyzeObjPosShow", "QLabel", 140, 24),
        fixed("cbAnalyzeObjPosShow", "CustomComboBox", 80, 24),
        fixed("lbAnalyzeObjCurous", "QLabel", 140, 24),
        {"cbAnalyzeObjCurousShow", "CustomComboBox", QSize(80, 0), QSize(80, kMax)},
        fixed("lbAnalyzeObjDefaultPos", "QLabel", 140, 24),
        {"cbAnalyzeObjDefaultPos", "CustomComboBox", QSize(80, 0), QSize(80, kMax)},
        fixed("systemParamWidget", "QWidget", 1140, 225),
        height("lbTitleSystemParam", "QLabel", 24),
        unsized("systemParamControl", "QWidget"),
        unsized("widget_15", "QWidget"),
        height("lbRetractNum", "QLabel", 24),
        fixed("cbRetractNumSetting", "CustomComboBox", 90, 24),
        height("lbImportSpecialSetting", "QLabel", 24),
        fixed("btnImportSpecialSetting", "QPushButton", 90, 24),
        height("lbRecoverFactorySetting", "QLabel", 24),
        fixed("btnRecoverFactorySetting", "QPushButton", 90, 24),
        unsized("widget_16", "QWidget"),
        height("lbExportSpecialSetting", "QLabel", 24),
        fixed("btnExportSpecialSetting", "QPushButton", 90, 24),
        height("checkBDeleteFileLinkLocal", "QCheckBox", 24),
        unsized("reportSettingPage", "QWidget"),
        unsized("hotkeySettingPage", "QWidget"),
    };
    return cases;
}

// Takes direct children only, in the order they were added to the row, so position 0 is the swatch
// whose name ends in 1. The row must exist, since the found widget is used at once.
QList<QPushButton*> swatches(const QWidget* dialog, const char* row)
{
    return dialog->findChild<QWidget*>(QLatin1String(row))
        ->findChildren<QPushButton*>(QString(), Qt::FindDirectChildrenOnly);
}

QStringList itemTexts(const QComboBox* combo)
{
    QStringList texts;
    for (int index = 0; index < combo->count(); ++index)
        texts.append(combo->itemText(index));
    return texts;
}

// Builds the expected texts from keys, in the same order, for comparison with what itemTexts reads
// out of a list.
QStringList marked(const QStringList& keys)
{
    QStringList texts;
    for (const QString& key : keys)
        texts.append(MarkingTranslator::marked(key));
    return texts;
}

// Everything a user reads: labels and buttons of the frame and the general page.
QList<QWidget*> textWidgets(const QWidget* dialog)
{
    // The search goes through all levels below the frame, so the hotkey page's labels and buttons
    // are included once that page has been built.
    const QWidget* frame = dialog->findChild<QWidget*>(QStringLiteral("settingPageFrame"));
    QList<QWidget*> widgets;
    for (QLabel* label : frame->findChildren<QLabel*>())
        widgets.append(label);
    for (QAbstractButton* button : frame->findChildren<QAbstractButton*>())
        widgets.append(button);
    return widgets;
}

// Accepts labels and buttons alone, the two kinds textWidgets collects; the second cast is used
// without a test.
QString shownText(const QWidget* widget)
{
    if (auto* label = qobject_cast<const QLabel*>(widget))
        return label->text();
    return qobject_cast<const QAbstractButton*>(widget)->text();
}

} // namespace

// Uses the generated form on a bare QDialog, so a wrong size or kind here comes from the form and
// not from code that runs in SettingPage.
TEST(SettingPageForm, EveryNamedWidgetHasItsKindAndSize)
{
    QDialog dialog;
    Ui::SettingPage form;
    form.setupUi(&dialog);

    EXPECT_EQ(dialog.objectName(), QStringLiteral("SettingPage"));
    EXPECT_EQ(dialog.size(), QSize(1206, 723));
    for (const FormCase& expected : formCases()) {
        const QWidget* widget = dialog.findChild<QWidget*>(QLatin1String(expected.name));
        // Stops the test at a missing name, because the lines below use the pointer.
        ASSERT_NE(widget, nullptr) << expected.name;
        EXPECT_STREQ(widget->metaObject()->className(), expected.className) << expected.name;
        EXPECT_EQ(widget->minimumSize(), expected.minimum) << expected.name;
        EXPECT_EQ(widget->maximumSize(), expected.maximum) << expected.name;
    }
    // The swatches are not in the table; they are checked by position, and their names count from
    // 1: position 0 of the first row must be btnCurousColor1.
    for (const char* row : {"curousColorWidget", "fontColorWidget"}) {
        const QList<QPushButton*> buttons = swatches(&dialog, row);
        ASSERT_EQ(buttons.size(), 8) << row;
        const QString prefix =
            QLatin1String(row) == QLatin1String("curousColorWidget") ? "btnCurousColor" : "btnFontColor";
        for (int position = 0; position < buttons.size(); ++position) {
            QPushButton* button = buttons.at(position);
            EXPECT_EQ(button->objectName(), prefix + QString::number(position + 1)) << "creation order";
            EXPECT_EQ(button->minimumSize(), QSize(24, 24));
            EXPECT_EQ(button->maximumSize(), QSize(24, 24));
            EXPECT_TRUE(button->isCheckable() && button->autoExclusive()) << button->objectName().toStdString();
            EXPECT_TRUE(button->text().isEmpty());
        }
    }
    // The order of the pages matters because the page buttons are tested against these indexes: 0
    // general, 1 report, 2 hotkey.
    const QStringList pages = {"customSettingPage", "reportSettingPage", "hotkeySettingPage"};
    for (int page = 0; page < pages.size(); ++page)
        EXPECT_EQ(form.settingPageStackedWidget->widget(page)->objectName(), pages.at(page));
    EXPECT_EQ(form.settingPageStackedWidget->count(), 3);
}

// Pins down what the form leaves to the dialog's code: no page button or swatch is checked and the
// lists are empty. The disabled precision list, in contrast, comes from the form itself.
TEST(SettingPageForm, TheFormAloneChoosesAndFillsNothing)
{
    QDialog dialog;
    // Named before setupUi, which must keep a name that is already there. The test above leaves
    // the name empty and gets "SettingPage".
    dialog.setObjectName(QStringLiteral("OwnName"));
    Ui::SettingPage form;
    form.setupUi(&dialog);

    EXPECT_EQ(dialog.objectName(), QStringLiteral("OwnName"));
    EXPECT_EQ(form.settingPageStackedWidget->currentIndex(), 0);
    for (QPushButton* button : {form.btnCustomSetting, form.btnReportSetting, form.btnHotkeySetting}) {
        EXPECT_TRUE(button->isCheckable() && button->autoExclusive());
        EXPECT_FALSE(button->isChecked()) << button->objectName().toStdString();
    }
    for (const char* row : {"curousColorWidget", "fontColorWidget"}) {
        for (QPushButton* button : swatches(&dialog, row))
            EXPECT_FALSE(button->isChecked()) << button->objectName().toStdString();
    }
    for (QComboBox* combo : dialog.findChildren<QComboBox*>())
        EXPECT_EQ(combo->count(), 0) << combo->objectName().toStdString();
    EXPECT_FALSE(form.cbPrecisionUnitSetting->isEnabled());
}

// Adds the edition as a parameter to the common fixture, so that each edition runs as a test of
// its own.
class SettingPageChoices : public SettingPageTest, public testing::WithParamInterface<int> {};

TEST_P(SettingPageChoices, ListsFollowTheEditionAndLiteralsStayUntranslated)
{
    const int edition = GetParam();
    // Edition and translator are both in place before the dialog is built, since its lists are
    // read straight after construction.
    ConfigInfo::setVersionTypeForTesting(edition);
    MarkingTranslator marking;
    SettingPage dialog;

    // The order is part of the check, because the language is selected by index. In edition 8
    // index 3 is Japanese; in the longer list the same index is Polish.
    const QStringList languages =
        edition == 8 ? QStringList{"SETTING_PAGE_LANGUAGE_ENGLISH", "SETTING_PAGE_LANGUAGE_SCHINESE",
                                   "SETTING_PAGE_LANGUAGE_TCHINESE", "SETTING_PAGE_LANGUAGE_JAPANESE",
                                   "SETTING_PAGE_LANGUAGE_KOREAN"}
                     : QStringList{"SETTING_PAGE_LANGUAGE_ENGLISH",  "SETTING_PAGE_LANGUAGE_SCHINESE",
                                   "SETTING_PAGE_LANGUAGE_ITALIAN",  "SETTING_PAGE_LANGUAGE_POLISH",
                                   "SETTING_PAGE_LANGUAGE_RUSSIAN",  "SETTING_PAGE_LANGUAGE_SPANISH",
                                   "SETTING_PAGE_LANGUAGE_TURKEY",   "SETTING_PAGE_LANGUAGE_HUNGARIAN",
                                   "SETTING_PAGE_LANGUAGE_KOREAN",   "SETTING_PAGE_LANGUAGE_JAPANESE",
                                   "SETTING_PAGE_LANGUAGE_TCHINESE", "SETTING_PAGE_LANGUAGE_FRENCH",
                                   "SETTING_PAGE_LANGUAGE_GERMAN",   "SETTING_PAGE_LANGUAGE_PORTUGUESE"};
    EXPECT_EQ(itemTexts(child<QComboBox>(&dialog, "cbLanguageSetting")), marked(languages));
    // Each name written in CJK characters in its own language's face, whatever the language in use.
    const QMap<QString, QString> faces = {{"SETTING_PAGE_LANGUAGE_SCHINESE", "Noto Sans CJK SC"},
                                          {"SETTING_PAGE_LANGUAGE_TCHINESE", "Noto Sans CJK TC"},
                                          {"SETTING_PAGE_LANGUAGE_JAPANESE", "Noto Sans CJK JP"},
                                          {"SETTING_PAGE_LANGUAGE_KOREAN", "Noto Sans CJK KR"}};
    const auto* chooser = child<QComboBox>(&dialog, "cbLanguageSetting");
    for (int index = 0; index < languages.size(); ++index) {
        const QVariant face = chooser->itemData(index, Qt::FontRole);
        // A language outside the map yields an empty name, and so does an item without a font. The
        // comparison therefore also fails if, say, the Polish entry is given a face of its own.
        EXPECT_EQ(face.isValid() ? face.value<QFont>().family() : QString(), faces.value(languages.at(index)))
            << languages.at(index).toStdString();
    }
    EXPECT_EQ(itemTexts(child<QComboBox>(&dialog, "cbTempUnitSetting")),
              marked({"SETTING_PAGE_TEMP_UNIT_CELSIUS", "SETTING_PAGE_TEMP_UNIT_KELVIN",
                      "SETTING_PAGE_TEMP_UNIT_FAHRENHEIT"}));
    EXPECT_EQ(itemTexts(child<QComboBox>(&dialog, "cbAnalyzeObjPosShow")),
              marked({"IMAGE_ANALYSE_SCALE_HIDE", "PUBLIC_MODULE_RECT", "PUBLIC_MODULE_POINT", "PUBLIC_MODULE_MOUSE",
                      "PUBLIC_MODULE_RECT_POINT_MOUSE"}));
    // The marking translator is active here, so plain texts in these three lists show that numbers
    // do not pass through translation.
    EXPECT_EQ(itemTexts(child<QComboBox>(&dialog, "cbPrecisionUnitSetting")), (QStringList{"0", "0.0"}));
    EXPECT_EQ(itemTexts(child<QComboBox>(&dialog, "cbRetractNumSetting")), (QStringList{"0", "5", "10", "20"}));
    EXPECT_EQ(itemTexts(child<QComboBox>(&dialog, "cbFontSizeSetting")),
              (QStringList{"4", "6", "8", "12", "14", "18", "24"}));
    // Looks at the default user role, so the fonts stored under FontRole above do not count. The
    // index is thus the only value an item carries.
    for (QComboBox* combo : dialog.findChildren<QComboBox*>()) {
        for (int index = 0; index < combo->count(); ++index)
            EXPECT_FALSE(combo->itemData(index).isValid()) << combo->objectName().toStdString() << " item data";
    }

    EXPECT_TRUE(child<QPushButton>(&dialog, "btnCustomSetting")->isChecked());
    EXPECT_EQ(child<QStackedWidget>(&dialog, "settingPageStackedWidget")->currentIndex(), 0);
    // isHidden() is used because the dialog has not been shown: isVisible() would be false for
    // every child, while this tells which ones were hidden explicitly.
    EXPECT_TRUE(child<QWidget>(&dialog, "lbPaletteSaveShow")->isHidden());
    EXPECT_TRUE(child<QWidget>(&dialog, "cbPaletteSaveShow")->isHidden());
    EXPECT_FALSE(child<QWidget>(&dialog, "cbPrecisionUnitSetting")->isEnabled());
    EXPECT_TRUE(dialog.windowFlags().testFlag(Qt::FramelessWindowHint));
}

// Names the runs Edition0 and Edition8, so a failure shows which list was expected.
INSTANTIATE_TEST_SUITE_P(, SettingPageChoices, testing::Values(0, 8), [](const testing::TestParamInfo<int>& info) {
    return "Edition" + std::to_string(info.param);
});

TEST_F(SettingPageTest, PageButtonsAreExclusiveAndSwatchRowsIndependent)
{
    auto dialog = showDialog();
    auto* stack = child<QStackedWidget>(dialog.get(), "settingPageStackedWidget");
    const QList<QPushButton*> pageButtons = {child<QPushButton>(dialog.get(), "btnCustomSetting"),
                                             child<QPushButton>(dialog.get(), "btnReportSetting"),
                                             child<QPushButton>(dialog.get(), "btnHotkeySetting")};
    // Page 2 is clicked twice because a second click on a checked exclusive button must neither
    // uncheck it nor leave the page.
    for (int page : {1, 2, 2, 0}) {
        pageButtons.at(page)->click();
        EXPECT_EQ(stack->currentIndex(), page);
        for (int other = 0; other < pageButtons.size(); ++other)
            EXPECT_EQ(pageButtons.at(other)->isChecked(), other == page) << page << " " << other;
    }

    // Auto-exclusive buttons exclude each other within one parent. Each row has its own parent
    // widget, so choosing a font colour must leave the marker colour checked.
    const QList<QPushButton*> markers = swatches(dialog.get(), "curousColorWidget");
    const QList<QPushButton*> fonts = swatches(dialog.get(), "fontColorWidget");
    markers.at(2)->click();
    fonts.at(4)->click();
    // Clicks the marker again after the font swatch, so that a group shared by both rows or a
    // toggling button would show up in the loop below.
    markers.at(2)->click();
    for (int position = 0; position < 8; ++position) {
        EXPECT_EQ(markers.at(position)->isChecked(), position == 2) << position;
        EXPECT_EQ(fonts.at(position)->isChecked(), position == 4) << position;
    }
}

// Compares three dialogs that differ in how much of the hotkey page existed when the language
// changed. All three must end with the same texts, whether a widget was refreshed or was built
// afterwards.
TEST_F(SettingPageTest, EveryTextFollowsTheLanguageAndSelectionsStay)
{
    SettingPage dialog;
    dialog.ensureHotkeyPage();
    // Its hotkey page is built after the change of language.
    SettingPage laterBuilt;
    // Its hotkey page's frame and first two tables are built before the change, the rest after.
    SettingPage partlyBuilt;
    for (int part = 0; part < 3; ++part)
        partlyBuilt.buildNextPart();
    auto* unit = child<QComboBox>(&dialog, "cbTempUnitSetting");
    auto* fontSize = child<QComboBox>(&dialog, "cbFontSizeSetting");
    auto* language = child<QComboBox>(&dialog, "cbLanguageSetting");
    // None of these three is the first entry, so a list that is cleared and refilled during the
    // change would lose its selection visibly.
    unit->setCurrentIndex(2);
    fontSize->setCurrentIndex(5);
    language->setCurrentIndex(9);

    // From here on keys read as marked texts, but the widgets already built still show the old
    // ones until the signal below reaches them.
    MarkingTranslator marking;
    emit Translator::instance().sglLanguageChanged();
    // Built after the signal, so these parts must take the new language while being created; no
    // further signal comes to correct them.
    laterBuilt.ensureHotkeyPage();
    partlyBuilt.ensureHotkeyPage();

    for (const SettingTextRow& row : settingTextRows()) {
        for (const SettingPage* page : {&dialog, &laterBuilt, &partlyBuilt}) {
            const QWidget* widget = child<QWidget>(page, row.objectName);
            const QString full = MarkingTranslator::marked(QLatin1String(row.key));
            if (row.wrapsToTwoLines || row.fitsUpTo > 0) {
                // Whole, or cut at its end where two lines or the row's room are too few.
                const QString shown = shownText(widget);
                // A cut text has to be a true beginning of the whole one. For a full text
                // "[ABCDEF]" shown as "[ABC…", chopping the last character gives "[ABC", which the
                // full text starts with.
                EXPECT_TRUE(shown == full || (shown.endsWith(QChar(0x2026)) && full.startsWith(shown.chopped(1))))
                    << row.objectName << " " << shown.toStdString();
            } else {
                // The expected cut is computed with the widget's own font and room, so the check
                // does not depend on the fonts installed.
                const QString expected =
                    row.isElided ? getElidedText(widget->font(), full, elidedTextWidth(widget, row)) : full;
                EXPECT_EQ(shownText(widget), expected) << row.objectName;
            }
            // Rows without a tooltip must have an empty one, not a leftover. The accessible name
            // is always the uncut text, so a cut label is still read out whole.
            EXPECT_EQ(widget->toolTip(), row.hasToolTip ? full : QString()) << row.objectName;
            EXPECT_EQ(widget->accessibleName(), full) << row.objectName;
        }
    }
    // The module list is not part of the text table, so the late and the partly built dialogs are
    // compared with the one that was refreshed.
    EXPECT_EQ(itemTexts(child<QComboBox>(&laterBuilt, "cbModuleNameHkey")),
              itemTexts(child<QComboBox>(&dialog, "cbModuleNameHkey")));
    EXPECT_EQ(itemTexts(child<QComboBox>(&partlyBuilt, "cbModuleNameHkey")),
              itemTexts(child<QComboBox>(&dialog, "cbModuleNameHkey")));
    for (const SettingPage* shown : {&dialog, &laterBuilt, &partlyBuilt}) {
        EXPECT_EQ(child<HotKeyLineEdit>(shown, "lineHkeyHelp")->accessibleName(),
                  MarkingTranslator::marked("MENU_WINDOW_APP_HELP"));
    }
    // A few rows by hand, so that the table itself is checked too.
    EXPECT_EQ(child<QLabel>(&dialog, "lbTitleSetting")->text(), MarkingTranslator::marked("MENU_WINDOW_APP_SETTING"));
    EXPECT_EQ(child<QWidget>(&dialog, "btnExportSpecialSetting")->toolTip(),
              MarkingTranslator::marked("SETTING_PAGE_CUSTOM_EXPORT_FILE"));
    EXPECT_TRUE(child<QLabel>(&dialog, "lbRetractNum")->toolTip().isEmpty());
    // A swatch shows no text, so its accessible name is the row's title followed by its position,
    // counted from 1.
    EXPECT_EQ(child<QPushButton>(&dialog, "btnCurousColor3")->accessibleName(),
              MarkingTranslator::marked("SETTING_PAGE_CUSTOM_CUROUS_COLOR") + " 3");

    // The index stayed while the text under it changed, and the list's tooltip has to follow that
    // new text.
    EXPECT_EQ(unit->currentIndex(), 2);
    EXPECT_EQ(unit->currentText(), MarkingTranslator::marked("SETTING_PAGE_TEMP_UNIT_FAHRENHEIT"));
    EXPECT_EQ(unit->toolTip(), unit->currentText());
    // Index 5 of 4, 6, 8, 12, 14, 18, 24.
    EXPECT_EQ(fontSize->currentText(), QStringLiteral("18"));
    EXPECT_EQ(language->currentIndex(), 9);
    EXPECT_EQ(itemTexts(child<QComboBox>(&dialog, "cbMouseCurousShow")),
              marked({"PUBLIC_MODULE_APP_SHOW", "PUBLIC_MODULE_APP_HIDE"}));
    EXPECT_EQ(itemTexts(child<QComboBox>(&dialog, "cbAnalyzeObjDefaultPos")),
              marked({"VIDEO_ANALYSE_OBJ_POS_CENTER", "VIDEO_ANALYSE_OBJ_POS_TOP", "VIDEO_ANALYSE_OBJ_POS_BOTTOM",
                      "VIDEO_ANALYSE_OBJ_POS_LEFT", "VIDEO_ANALYSE_OBJ_POS_RIGHT"}));
}

// Shows both sides of the cut on one label: the marked text is too long for it, the English one
// fits.
TEST_F(SettingPageTest, LongTextsAreCutToTheirWidthAndFittingOnesStayWhole)
{
    {
        // Lives in this block only, so the second dialog below is built with the real
        // translations. Being declared before the dialog, it also outlives it.
        MarkingTranslator marking;
        SettingPage dialog;
        auto* label = child<QLabel>(&dialog, "lbFontSize");
        const QString full = MarkingTranslator::marked("SETTING_PAGE_CUSTOM_FONT_SIZE");
        EXPECT_NE(label->text(), full);
        EXPECT_TRUE(label->text().endsWith(QChar(0x2026))) << label->text().toStdString();
        // 98 is the fixed width the form gives this label.
        EXPECT_LE(QFontMetrics(label->font()).horizontalAdvance(label->text()), 98);
        EXPECT_EQ(label->toolTip(), full);
    }
    SettingPage dialog;
    auto* label = child<QLabel>(&dialog, "lbFontSize");
    EXPECT_EQ(label->text(), translateKey("SETTING_PAGE_CUSTOM_FONT_SIZE"));
    EXPECT_EQ(label->text(), QStringLiteral("Font size"));
    EXPECT_EQ(label->toolTip(), label->text());
}

// With marked translations a text that came through a key starts with a bracket, so a designer
// text left in the form is found without listing it.
TEST_F(SettingPageTest, NoPlaceholderIsEverVisible)
{
    MarkingTranslator marking;
    SettingPage dialog;
    // The hotkey page is built on demand; without this call its labels and buttons would be
    // missing from the search.
    dialog.ensureHotkeyPage();
    // The hotkey tables' fillers ("label", "label_20") and the cells' warning icons.
    const QRegularExpression textless(QStringLiteral("^(btnCloseSetting|lbHkeyWarn|label(_\\d+)?)$"));
    int fillers = 0;
    for (QWidget* widget : textWidgets(&dialog)) {
        const QString text = shownText(widget);
        // Swatches are recognised by their parent, since both rows' names end in "ColorWidget".
        const bool isSwatch = widget->parentWidget()->objectName().endsWith(QLatin1String("ColorWidget"));
        // Counted apart from the text check, so that the total at the end can prove the tables
        // were there to be looked at.
        fillers += widget->objectName().startsWith(QLatin1String("label")) ? 1 : 0;
        if (isSwatch || textless.match(widget->objectName()).hasMatch()) {
            EXPECT_TRUE(text.isEmpty()) << widget->objectName().toStdString();
            continue;
        }
        EXPECT_TRUE(text.startsWith(QLatin1Char('[')))
            << widget->objectName().toStdString() << ": " << text.toStdString();
    }
    // 88 in all. If the hotkey page had not been built, the loop would pass without having seen a
    // single filler.
    EXPECT_EQ(fillers, 2 * 44);
}

// With the program's look, in every language each label of the general page shows its whole text
// (on two lines where one is too narrow) and its words keep a gap before the list or swatches beside
// them; each button shows its whole text inside its padding.
TEST_F(SettingPageTest, GeneralPageTextsShowWholeBesideTheirControlsInEveryLanguage)
{
    // Pixels that must stay free to the right of a label's words.
    constexpr int kGap = 6;
    // Set up before the first dialog and kept for all languages, because fonts and padding decide
    // every width measured below.
    const ProgramLookInEnglish look;
    for (const char* language : kEveryLanguage) {
        Translator::instance().loadLanguage(QLatin1String(language));
        SettingPage dialog;
        dialog.show();
        // Brings the general page to the front, and processing the events lets the layout settle
        // before positions are read.
        child<QPushButton>(&dialog, "btnCustomSetting")->click();
        QApplication::processEvents();
        auto* page = child<QWidget>(&dialog, "customSettingPage");
        for (const SettingTextRow& row : settingTextRows()) {
            auto* widget = page->findChild<QWidget*>(QLatin1String(row.objectName));
            // Skips rows that belong to other pages or to the frame, and widgets that are hidden,
            // such as the palette label: their geometry says nothing about what a user sees.
            if (!widget || !widget->isVisibleTo(&dialog))
                continue;
            const QString whole = translateKey(row.key);
            const std::string where = std::string(language) + " " + row.objectName + " \"" + whole.toStdString() + "\"";
            if (auto* button = qobject_cast<QPushButton*>(widget)) {
                EXPECT_EQ(button->text(), whole) << where << " is elided";
                // textRoom stands for the width left inside the button, so a text that reaches
                // into the padding fails although it is not elided.
                EXPECT_LE(button->fontMetrics().horizontalAdvance(button->text()), textRoom(*button)) << where;
                continue;
            }
            auto* label = qobject_cast<QLabel*>(widget);
            if (!label)
                continue;
            // Rules out elision first. The measurements below work on the label's own text, and a
            // shortened one would fit easily.
            EXPECT_EQ(label->text(), whole) << where << " is elided";
            // The lines as the label lays them out.
            const QRect text = label->fontMetrics().boundingRect(
                label->contentsRect(), int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0),
                label->text());
            // One pixel of tolerance in each direction.
            EXPECT_LE(text.width(), label->contentsRect().width() + 1) << where << " is cut";
            EXPECT_LE(text.height(), label->contentsRect().height() + 1) << where << " is cut at the bottom";
            // The words rather than the label are compared, because a wide label may reach up to
            // its list while its text ends far earlier. With words starting at x = 10 and 100
            // wide, the rectangle covers 10 to 115: a control at 115 touches it, one at 116 leaves
            // the full gap of 6.
            const QRect words(label->mapTo(page, text.topLeft()), QSize(text.width() + kGap, text.height()));
            for (QWidget* other : page->findChildren<QWidget*>()) {
                // Containers are left out, since the label lies inside some of them and would
                // always intersect.
                const bool isControl = qobject_cast<QAbstractButton*>(other) || qobject_cast<QComboBox*>(other) ||
                                       qobject_cast<QLabel*>(other);
                if (other == label || !isControl || !other->isVisibleTo(&dialog))
                    continue;
                const QRect area(other->mapTo(page, QPoint()), other->size());
                EXPECT_FALSE(words.intersects(area))
                    << where << " touches " << other->objectName().toStdString() << ": its words end at "
                    << words.right() - kGap << ", " << other->objectName().toStdString() << " starts at "
                    << area.left();
            }
        }
    }
}

// With the program's look, in every language the hotkey page's buttons say their whole name: on one
// line where it fits their room, else on two lines of a taller button ("Restore defaults" no longer
// cut to "Restore" beside a button of that name). English keeps the form's one line.
TEST_F(SettingPageTest, HotkeyButtonsSayTheirWholeNameOnOneLineOrTwoInEveryLanguage)
{
    // The widest a button may get; a longer name has to go onto a second line instead of widening
    // it.
    constexpr int kButtonRoom = 118;
    const ProgramLookInEnglish look;
    int twoLineButtons = 0;
    for (const char* language : kEveryLanguage) {
        Translator::instance().loadLanguage(QLatin1String(language));
        SettingPage dialog;
        dialog.show();
        child<QPushButton>(&dialog, "btnHotkeySetting")->click();
        QApplication::processEvents();
        for (const char* name : {"btnClearHkey", "btnRecoverHkey", "btnRecoverDefaultHkey"}) {
            auto* button = child<QPushButton>(&dialog, name);
            // Finds the button's key in the same table the dialog's texts are checked against, so
            // the expected name is the translation of that key.
            const SettingTextRow* row = nullptr;
            for (const SettingTextRow& candidate : settingTextRows()) {
                if (qstrcmp(candidate.objectName, name) == 0)
                    row = &candidate;
            }
            ASSERT_NE(row, nullptr) << name;
            const QString whole = translateKey(row->key);
            const std::string where = std::string(language) + " " + name + " \"" + whole.toStdString() + "\"";
            // A name on two lines holds one line break in place of a space, so joining the lines
            // with a space must give the whole name back: "Restore\ndefaults" becomes "Restore
            // defaults". An elided or shortened name would not match.
            const QStringList lines = button->text().split(QLatin1Char('\n'));
            EXPECT_EQ(lines.join(QLatin1Char(' ')), whole) << where << " is cut";
            EXPECT_LE(lines.size(), 2) << where;
            EXPECT_LE(button->width(), kButtonRoom) << where;
            // The lines are measured one by one, as the room limits each of them and not the sum.
            for (const QString& line : lines)
                EXPECT_LE(button->fontMetrics().horizontalAdvance(line), textRoom(*button)) << where;
            // Two lines need at least twice the font's height, or the second would be cut at the
            // bottom.
            EXPECT_GE(button->height(), lines.size() * button->fontMetrics().height()) << where;
            // The accessible name stays free of the line break.
            EXPECT_EQ(button->accessibleName(), whole) << where;
            twoLineButtons += lines.size() == 2 ? 1 : 0;
            if (qstrcmp(language, "english") == 0) {
                EXPECT_EQ(button->height(), 24) << where;
            }
        }
    }
    // Keeps the test meaningful: if each name fitted on one line, the two-line case above would
    // pass without having been tried.
    EXPECT_GT(twoLineButtons, 0) << "some language needs the second line";
}

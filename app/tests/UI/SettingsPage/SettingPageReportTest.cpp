/*
 * Tests the report page of the settings dialog in three stages. The bare generated form is
 * compared with tables of sizes, parents and grid cells, then the real dialog is checked per
 * edition and per language, and last the ReportSetting rows are loaded, edited and saved. The save
 * tests put rows in the file, open a dialog, edit through the widgets and confirm, then compare
 * the recorded signals, the file values and the list of written rows. Stored rows must be in the
 * file, and the edition and language set, before a dialog is built.
 */
#include "SettingPageTestSupport.h"

#include "Common/ConfigInfo.h"
#include "Common/TranslateKey.h"
#include "Common/Translator.h"
#include "Database/TableCommonSetting.h"
#include "UI/Common/DisplayHelpers.h"
#include "UI/SettingsPage/SettingTexts.h"
#include "ui_SettingPage.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLayout>
#include <QPushButton>

using namespace calorix::apptest;

namespace {

// Qt reports this value as the maximum of a widget that has none set, so {kNoLimit, 24} together
// with a minimum height of 24 fixes the height and leaves the width free.
constexpr int kNoLimit = QWIDGETSIZE_MAX;

// One expected widget of the form, looked up by its exact object name, so renaming a widget in the
// form means changing its row here too.
struct SizeCase {
    const char* name;
    // Compared with the name from the meta object, so it must be the widget's own class: a
    // CustomComboBox does not pass as a QComboBox.
    const char* className;
    QSize minimum;
    QSize maximum;
    // The widget's parent, where the form says.
    const char* parentName;
};

// Rows with equal minimum and maximum describe a fixed size, such as the 520 by 518
// reportSettingWidget. The order of the rows has no meaning, as each widget is searched from the
// dialog down: checkBPicGPS is listed before its parent widget_3.
const SizeCase kReportSizes[] = {
    {"reportSettingWidget_2", "QWidget", {0, 0}, {kNoLimit, kNoLimit}, "reportSettingPage"},
    {"reportSettingWidget", "QWidget", {520, 518}, {520, 518}, "reportSettingWidget_2"},
    {"lbTitleReportSetting", "QLabel", {0, 24}, {kNoLimit, 24}, "reportSettingWidget"},
    {"reportSettingControl", "QWidget", {0, 0}, {kNoLimit, kNoLimit}, "reportSettingWidget"},
    {"lbReportFormat", "QLabel", {0, 24}, {kNoLimit, 24}, "reportSettingControl"},
    {"cbReportFormatSetting", "CustomComboBox", {250, 24}, {250, 24}, "reportSettingControl"},
    {"lbReportTempInfo", "QLabel", {0, 24}, {kNoLimit, 24}, "reportSettingControl"},
    {"cbReportTempInfoSetting", "CustomComboBox", {250, 24}, {250, 24}, "reportSettingControl"},
    {"reportAutoLoadInfoWidget", "QWidget", {0, 0}, {kNoLimit, kNoLimit}, "reportSettingControl"},
    {"checkBReportAutoLoadInfo", "QCheckBox", {0, 24}, {450, 24}, "reportAutoLoadInfoWidget"},
    {"checkBExportAutoSave", "QCheckBox", {0, 24}, {450, 24}, "reportSettingControl"},
    {"reportDefaultSettingWidget", "QWidget", {600, 518}, {600, 518}, "reportSettingWidget_2"},
    {"lbTitleReportDefaultSetting", "QLabel", {0, 24}, {kNoLimit, 24}, "reportDefaultSettingWidget"},
    {"reporDefaultSettingControl", "QWidget", {0, 0}, {kNoLimit, kNoLimit}, "reportDefaultSettingWidget"},
    {"lbTitlePicParamList", "QLabel", {0, 24}, {500, 24}, "reporDefaultSettingControl"},
    {"lbTitleObjectParamList", "QLabel", {0, 24}, {500, 24}, "reporDefaultSettingControl"},
    {"checkBPicOpticalTrans", "QCheckBox", {0, 0}, {100, kNoLimit}, "reporDefaultSettingControl"},
    {"checkBPicReflectTemp", "QCheckBox", {0, 0}, {120, kNoLimit}, "widget"},
    {"checkBPicAtmosphericTrans", "QCheckBox", {0, 0}, {120, kNoLimit}, "widget_2"},
    {"checkBPicGPS", "QCheckBox", {0, 18}, {120, 18}, "widget_3"},
    {"widget_3", "QWidget", {0, 0}, {120, kNoLimit}, "reporDefaultSettingControl"},
    {"checkBPicFileName", "QCheckBox", {0, 18}, {120, 18}, "reporDefaultSettingControl"},
    {"checkBObjDistance", "QCheckBox", {0, 18}, {120, 18}, "reporDefaultSettingControl"},
};

// Expected place of one check box, in the row, column, row span, column span order that gridPlace
// returns.
struct GridCell {
    const char* box;
    int row;
    int column;
    int rowSpan;
    int columnSpan;
};

// In creation order, which is the order the keyboard focus takes: three columns, read down.
const GridCell kPictureCells[] = {
    {"checkBReportDate", 0, 0, 1, 1},
    {"checkBReportTime", 1, 0, 1, 1},
    {"checkBPicFileName", 2, 0, 1, 1},
    {"checkBPicDate", 3, 0, 1, 1},
    {"checkBPicTime", 4, 0, 1, 1},
    {"checkBPicGPS", 5, 0, 1, 1},
    {"checkBPicDevType", 0, 1, 1, 1},
    {"checkBPicMaxT", 1, 1, 1, 1},
    {"checkBPicMinT", 2, 1, 1, 1},
    {"checkBPicAvgT", 3, 1, 1, 1},
    {"checkBPicEmiss", 4, 1, 1, 1},
    {"checkBPicDistance", 5, 1, 1, 1},
    {"checkBPicRelativeHumidy", 0, 2, 1, 1},
    {"checkBPicReflectTemp", 1, 2, 1, 1},
    {"checkBPicAtmosphericTrans", 2, 2, 1, 1},
    {"checkBPicOpticalTrans", 3, 2, 1, 1},
};

// Filled column by column with three boxes each, so the entry at position i sits in row i % 3 and
// column i / 3: checkBObjDistance is at position 5, giving row 2, column 1. The order counts as
// well, since it is compared with the creation order. The last two boxes keep their cells here
// although the finished dialog hides them.
const GridCell kObjectCells[] = {
    {"checkBObjMaxT", 0, 0, 1, 1},
    {"checkBObjMinT", 1, 0, 1, 1},
    {"checkBObjAvgT", 2, 0, 1, 1},
    {"checkBObjEmiss", 0, 1, 1, 1},
    {"checkBObjReflectTemp", 1, 1, 1, 1},
    {"checkBObjDistance", 2, 1, 1, 1},
    {"checkBObjRelativeHumidy", 0, 2, 1, 1},
    {"checkBObjAtmosphericTrans", 1, 2, 1, 1},
    {"checkBObjOpticalTrans", 2, 2, 1, 1},
};

// Where in the grid the check box sits: its cell is a layout or a widget holding it.
QList<int> gridPlace(QGridLayout* grid, const QWidget* box)
{
    // Walks the grid's items instead of asking for the box directly, because the grid knows only
    // its own cells and not what is nested inside them.
    for (int index = 0; index < grid->count(); ++index) {
        QLayoutItem* cell = grid->itemAt(index);
        // A widget cell counts when the box lies anywhere below it, a layout cell only when the
        // box is a direct item of that layout. A spacer has neither widget nor layout and is
        // passed over. The const_cast only satisfies the signature of indexOf, which looks the box
        // up without changing it.
        const bool holds = cell->widget() ? cell->widget()->isAncestorOf(box)
                                          : cell->layout() && cell->layout()->indexOf(const_cast<QWidget*>(box)) >= 0;
        if (!holds)
            continue;
        int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
        grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
        return {row, column, rowSpan, columnSpan};
    }
    // An empty list can't equal the four numbers a caller expects, so a box that is in no cell
    // fails the comparison instead of looking like cell 0, 0.
    return {};
}

// Turns boxes into object names in the order given, so that a whole sequence can be compared at
// once and a failure prints readable names.
QStringList names(const QList<QCheckBox*>& boxes)
{
    QStringList result;
    for (const QCheckBox* box : boxes)
        result.append(box->objectName());
    return result;
}

} // namespace

// Uses the generated form on a plain QDialog, without SettingPage, so the values are those of the
// form itself, before any code of the dialog hides, fills or widens a widget.
TEST(SettingPageReportForm, WidgetsSizesAndGridCellsAsTabled)
{
    QDialog dialog;
    Ui::SettingPage form;
    form.setupUi(&dialog);

    for (const SizeCase& expected : kReportSizes) {
        const QWidget* widget = dialog.findChild<QWidget*>(QLatin1String(expected.name));
        // Has to be an ASSERT: the checks below dereference the pointer, so a missing widget must
        // end the test here.
        ASSERT_NE(widget, nullptr) << expected.name;
        EXPECT_STREQ(widget->metaObject()->className(), expected.className) << expected.name;
        EXPECT_EQ(widget->minimumSize(), expected.minimum) << expected.name;
        EXPECT_EQ(widget->maximumSize(), expected.maximum) << expected.name;
        EXPECT_EQ(widget->parentWidget()->objectName(), QLatin1String(expected.parentName)) << expected.name;
    }
    // Collects the names in table order while the cells are checked, for the creation order
    // comparison further down.
    QStringList pictureOrder;
    for (const GridCell& cell : kPictureCells) {
        EXPECT_EQ(gridPlace(form.gridLayout, dialog.findChild<QCheckBox*>(QLatin1String(cell.box))),
                  (QList<int>{cell.row, cell.column, cell.rowSpan, cell.columnSpan}))
            << cell.box;
        pictureOrder.append(QLatin1String(cell.box));
    }
    QStringList objectOrder;
    for (const GridCell& cell : kObjectCells) {
        EXPECT_EQ(gridPlace(form.gridLayout_4, dialog.findChild<QCheckBox*>(QLatin1String(cell.box))),
                  (QList<int>{cell.row, cell.column, 1, 1}))
            << cell.box;
        objectOrder.append(QLatin1String(cell.box));
    }
    EXPECT_EQ(form.gridLayout->columnCount(), 3);
    // findChildren walks the child lists depth first, so boxes inside wrapper widgets such as
    // widget_3 appear where their wrapper stands. Moving a wrapper in the form changes this
    // sequence even if no grid cell changes.
    const QStringList boxes = names(form.reporDefaultSettingControl->findChildren<QCheckBox*>());
    EXPECT_EQ(boxes, pictureOrder + objectOrder) << "creation order";

    // Right after set-up nothing is chosen.
    const QList<QCheckBox*> all = form.reportSettingPage->findChildren<QCheckBox*>();
    // Sixteen picture boxes, nine object boxes and the two options checkBReportAutoLoadInfo and
    // checkBExportAutoSave make 27.
    EXPECT_EQ(all.size(), 27);
    for (const QCheckBox* box : all)
        EXPECT_FALSE(box->isChecked()) << box->objectName().toStdString();
    // The form brings no entries for the two lists; they are present only once SettingPage is
    // built, where the edition test finds 2 and 8.
    EXPECT_EQ(form.cbReportFormatSetting->count(), 0);
    EXPECT_EQ(form.cbReportTempInfoSetting->count(), 0);
}

// Joins the shared fixture with an int parameter, the edition number, which the test reads through
// GetParam.
class SettingPageReportEditions : public SettingPageTest, public testing::WithParamInterface<int> {};

TEST_P(SettingPageReportEditions, ListsHiddenRowsAndCutTextsFollowTheEdition)
{
    const int edition = GetParam();
    // Must come before the dialog is constructed, as the lists and hidden rows are checked without
    // any later refresh.
    ConfigInfo::setVersionTypeForTesting(edition);
    SettingPage dialog;
    // The dialog is never shown in this test, so the hotkey page is asked for explicitly before
    // its widgets are looked up below.
    dialog.ensureHotkeyPage();

    auto* format = child<QComboBox>(&dialog, "cbReportFormatSetting");
    EXPECT_EQ(format->count(), 2);
    EXPECT_EQ(format->itemText(0), QStringLiteral("Word"));
    EXPECT_EQ(format->itemText(1), QStringLiteral("Pdf"));
    EXPECT_EQ(child<QComboBox>(&dialog, "cbReportTempInfoSetting")->count(), 8);
    // Edition 8 offers one module fewer, 5 instead of 6, and hides the video analysis hotkey row
    // along with it.
    EXPECT_EQ(child<QComboBox>(&dialog, "cbModuleNameHkey")->count(), edition == 8 ? 5 : 6);
    // isHidden rather than isVisible, because in a dialog that was not shown isVisible is false
    // for every widget and would tell nothing.
    EXPECT_EQ(child<QWidget>(&dialog, "reportAutoLoadInfoWidget")->isHidden(), edition == 8);
    EXPECT_EQ(child<QWidget>(&dialog, "lbHkeyVideoAnalyze")->isHidden(), edition == 8);
    EXPECT_EQ(child<QWidget>(&dialog, "lineHkeyVideoAnalyze")->isHidden(), edition == 8);
    // These two are hidden in both editions, so the expectation does not depend on the parameter.
    EXPECT_TRUE(child<QWidget>(&dialog, "checkBObjAtmosphericTrans")->isHidden());
    EXPECT_TRUE(child<QWidget>(&dialog, "checkBObjOpticalTrans")->isHidden());
    EXPECT_FALSE(child<QCheckBox>(&dialog, "checkBDeactiveHkey")->isChecked());

    // Cut on the real widgets: the long function names of the hotkey tables to 195 pixels.
    struct Cut {
        const char* name;
        int width;
    };
    for (const Cut& cut : {Cut{"lbHkeyPaintPolygon", 195}, Cut{"lbHkeyVideoStart", 195}}) {
        // The text row is searched by object name because elidedTextWidth needs both the real
        // widget, for its font, and the row that describes its text.
        for (const SettingTextRow& row : settingTextRows()) {
            if (QLatin1String(row.objectName) == QLatin1String(cut.name)) {
                EXPECT_EQ(elidedTextWidth(child<QWidget>(&dialog, cut.name), row), cut.width) << cut.name;
            }
        }
    }
    // The report page's texts are never cut in their boxes: the widgets widen to them, within the
    // form's width where that is enough, and carry their whole text as tip.
    for (const char* name : {"checkBPicGPS", "checkBPicAtmosphericTrans", "checkBObjRelativeHumidy"}) {
        auto* box = child<QCheckBox>(&dialog, name);
        // The tip holds the whole text, so equality means that nothing was cut from the label.
        EXPECT_EQ(box->text(), box->toolTip()) << name;
        // With a minimum at least as wide as the size hint, the layout can't squeeze the box below
        // the width of its own text.
        EXPECT_GE(box->minimumWidth(), box->sizeHint().width()) << name;
    }
    auto* tempInfo = child<QLabel>(&dialog, "lbReportTempInfo");
    EXPECT_EQ(tempInfo->text(), translateKey("SETTING_PAGE_REPORT_TEMP_DIFF_INFO")) << "never cut";
    EXPECT_EQ(tempInfo->toolTip(), tempInfo->text());
    EXPECT_TRUE(child<QLabel>(&dialog, "lbHkeyStrokeTool")->toolTip().isEmpty()) << "uncut names have no tip";
}

// With the program's look, every text of the report page shows whole and stays inside its box, in
// every language.
TEST_F(SettingPageTest, ReportPageTextsShowWholeInsideTheirBoxes)
{
    const ProgramLookInEnglish look;
    for (const char* language : kEveryLanguage) {
        // Loaded before the dialog is built so that its texts come up in this language. A new
        // dialog for each language also keeps widths that were widened for one language from
        // affecting the next.
        Translator::instance().loadLanguage(QLatin1String(language));
        SettingPage dialog;
        dialog.show();
        // Widget positions mean something only after the report page is the current one and its
        // layouts have run, hence the click followed by processing the pending events.
        child<QPushButton>(&dialog, "btnReportSetting")->click();
        QApplication::processEvents();
        int checked = 0;
        for (const char* boxName : {"reportSettingWidget", "reportDefaultSettingWidget"}) {
            auto* box = child<QWidget>(&dialog, boxName);
            // Right limit for the entries, in the box's own coordinates: a box 600 wide with a
            // right margin of 20 would give 580.
            const int inside = box->width() - box->layout()->contentsMargins().right();
            for (QCheckBox* entry : box->findChildren<QCheckBox*>()) {
                if (entry->isHidden())
                    continue;
                ++checked;
                const std::string where = std::string(language) + " " + entry->objectName().toStdString();
                EXPECT_EQ(entry->text(), entry->toolTip()) << where;
                EXPECT_GE(entry->width(), entry->sizeHint().width()) << where;
                // Maps the entry's right edge into the box, since an entry may sit in a nested
                // widget where its own x says nothing about the distance to the box's border.
                EXPECT_LE(entry->mapTo(box, QPoint(entry->width(), 0)).x(), inside) << where;
                // Entries of one row never overlap, and the words keep a gap before the next entry.
                constexpr int kGap = 6;
                // Covers the text as the size hint measures it plus the gap. With a hint of 80 the
                // rectangle is 86 wide, so a neighbour may begin 86 pixels from the entry's left
                // edge but not at 85. This catches entries that do not overlap yet look glued
                // together.
                const QRect words(entry->mapTo(box, QPoint()),
                                  QSize(entry->sizeHint().width() + kGap, entry->height()));
                for (QCheckBox* other : box->findChildren<QCheckBox*>()) {
                    if (other == entry || other->isHidden())
                        continue;
                    // Both rectangles are mapped to the same box because the entries can have
                    // different parents, which makes their plain geometries incomparable.
                    const QRect a(entry->mapTo(box, QPoint()), entry->size());
                    const QRect b(other->mapTo(box, QPoint()), other->size());
                    EXPECT_FALSE(a.intersects(b)) << where << " and " << other->objectName().toStdString();
                    EXPECT_FALSE(words.intersects(b)) << where << " touches " << other->objectName().toStdString();
                }
            }
        }
        // The 27 boxes of the form less the two hidden object entries. The count also makes sure
        // that the loops above really met the entries and did not pass on an empty page.
        EXPECT_EQ(checked, 25) << "two options, sixteen picture entries, seven object entries";
    }
}

// The prefix is left empty and the generator names the parameter, so the tests end in /Edition0
// and /Edition8 rather than in a bare index.
INSTANTIATE_TEST_SUITE_P(, SettingPageReportEditions, testing::Values(0, 8),
                         [](const testing::TestParamInfo<int>& info) {
                             return "Edition" + std::to_string(info.param);
                         });

namespace {

// One run of the save test: what the file holds first, what the user changes, and what must be
// sent and stored after confirming.
struct ReportSaveCase {
    const char* name;
    // ReportSetting values in the file before the start.
    QMap<QString, QString> stored;
    // ReportSetting rows the user sets (stored form).
    QMap<QString, int> shown;
    // The full expected sequence in the recorder's text form. A signal that carries a map lists
    // its entries sorted by key, with upper case before lower case.
    QStringList signalsSent;
    // ReportSetting file values afterwards.
    QMap<QString, QString> storedAfter;
};

// Go by the stored key and not by its wording when adding a case: in ReportSetting,
// action_redo_count is the row of checkBPicGPS and image_embed_gps_info the row of checkBPicAvgT,
// as the loading test below shows.
QList<ReportSaveCase> reportSaveCases()
{
    // An empty stored map means that the case starts from the rows already in the file. Several
    // changed picture rows give a single signal with one map holding just those rows, and object
    // rows get a separate map. HiddenOpticalRowStays changes nothing, so it expects no signal and
    // an untouched value.
    return {
        {"OnlyGps",
         {},
         {{"action_redo_count", 1}},
         {"sglUpdateReportDefaultPicParam(action_redo_count=true)"},
         {{"action_redo_count", "1"}}},
        {"OnlyAverageUnchecked",
         {},
         {{"image_embed_gps_info", 0}},
         {"sglUpdateReportDefaultPicParam(image_embed_gps_info=false)"},
         {{"image_embed_gps_info", "0"}}},
        {"ThreePictureBoxesOneMap",
         {},
         {{"image_embed_file_name", 1}, {"REPORTS_SETTING_IMAGE_EMBED_REFLECTT_TEMP", 1}, {"image_embed_distance", 0}},
         {"sglUpdateReportDefaultPicParam(REPORTS_SETTING_IMAGE_EMBED_REFLECTT_TEMP=true,image_embed_distance=false,"
          "image_embed_file_name=true)"},
         {{"image_embed_file_name", "1"},
          {"REPORTS_SETTING_IMAGE_EMBED_REFLECTT_TEMP", "1"},
          {"image_embed_distance", "0"}}},
        {"OnlyObjectBoxes",
         {},
         {{"object_embed_distance", 1}, {"object_embed_high_temperature", 0}},
         {"sglUpdateReportDefaultObjectParam(object_embed_distance=true,object_embed_high_temperature=false)"},
         {{"object_embed_distance", "1"}, {"object_embed_high_temperature", "0"}}},
        {"HiddenOpticalRowStays",
         {{"object_embed_optics_transmittance", "1"}},
         {},
         {},
         {{"object_embed_optics_transmittance", "1"}}},
        {"PdfToWord", {}, {{"reports_format", 0}}, {"sglUpdateReportFormat(0)"}, {{"reports_format", "0"}}},
        {"OptionsThenBothMaps",
         {},
         {{"reports_thermo_scale_type", 6},
          {"use_export_auto_save", 0},
          {"image_embed_dev_type", 1},
          {"object_embed_emissivity", 0}},
         {"sglUpdateReportTempType(6)", "sglUpdateReportExportAutoSave(false)",
          "sglUpdateReportDefaultPicParam(image_embed_dev_type=true)",
          "sglUpdateReportDefaultObjectParam(object_embed_emissivity=false)"},
         {{"reports_thermo_scale_type", "6"}, {"use_export_auto_save", "0"}}},
    };
}

} // namespace

// Runs the cases one after another on the same file, so each has to leave the report rows as the
// next one expects them.
TEST_F(SettingPageTest, ReportRowsAreSavedOnceChangedAndTheMapsGoOutAfterTheirLastRow)
{
    for (const ReportSaveCase& saveCase : reportSaveCases()) {
        SCOPED_TRACE(saveCase.name);
        storeInFile(saveCase.stored, QStringLiteral("ReportSetting"));
        HubRecorder hub;
        {
            // The inner block destroys the dialog before the checks, so they see the state after
            // it has closed, while the recorder outlives it.
            auto dialog = showDialog();
            // QMap iterates by key, so OptionsThenBothMaps edits the picture and object boxes
            // before the two options. The options' signals are still expected first, which shows
            // that the order of sending does not follow the order of editing.
            for (auto value = saveCase.shown.constBegin(); value != saveCase.shown.constEnd(); ++value)
                editRow(*dialog, value.key(), value.value(), SettingTable::Report);
            confirmAndWait(*dialog);
        }
        EXPECT_EQ(hub.eventsBeforeEnabledHotkeys(), saveCase.signalsSent);
        for (auto value = saveCase.storedAfter.constBegin(); value != saveCase.storedAfter.constEnd(); ++value) {
            EXPECT_EQ(fileValue(value.key(), QStringLiteral("ReportSetting")), value.value())
                << value.key().toStdString();
        }
        QStringList written = writtenRows(QStringLiteral("ReportSetting"));
        // Counts every edited row, including those that storedAfter leaves out: the last case
        // lists two values but must write four rows. A save that also rewrote unchanged rows would
        // fail here.
        EXPECT_EQ(written.size(), saveCase.shown.size());
        EXPECT_TRUE(writtenRows().isEmpty()) << "CommonSetting untouched";
        // The same key exists in both tables, and without a table name the lookup goes to
        // CommonSetting. Saving the report row must not reach that one.
        EXPECT_EQ(fileValue("action_redo_count"), QStringLiteral("1")) << "the undo depth is another row";

        // Puts the report rows back to their built-in values, so the edits of this case do not
        // become the starting point of the next.
        storeBuiltInRows(SettingTable::Report);
    }
}

TEST_F(SettingPageTest, ReportRowsLoadIntoTheirWidgetsAndAWrongIndexShowsTheBuiltInOne)
{
    // The list of temperature types has 8 entries with indexes 0 to 7, so the stored 9 is out of
    // range, while the other rows are valid.
    storeInFile({{"reports_format", "0"},
                 {"reports_thermo_scale_type", "9"},
                 {"action_redo_count", "1"},
                 {"image_embed_gps_info", "0"},
                 {"object_embed_Atmospheric_transmittance", "1"}},
                QStringLiteral("ReportSetting"));
    // Declared outside the block so that the dialog outlives the message capture, which is needed
    // only while the rows are loaded.
    std::unique_ptr<SettingPage> dialog;
    {
        MessageCapture capture;
        dialog = showDialog();
        EXPECT_FALSE(capture.warnings().filter(QStringLiteral("reports_thermo_scale_type")).isEmpty());
    }
    EXPECT_EQ(child<QComboBox>(dialog.get(), "cbReportFormatSetting")->currentIndex(), 0);
    EXPECT_EQ(child<QComboBox>(dialog.get(), "cbReportFormatSetting")->toolTip(), QStringLiteral("Word"));
    // The out of range 9 falls back to index 0, together with the warning checked above.
    EXPECT_EQ(child<QComboBox>(dialog.get(), "cbReportTempInfoSetting")->currentIndex(), 0);
    EXPECT_TRUE(child<QCheckBox>(dialog.get(), "checkBPicGPS")->isChecked());
    EXPECT_FALSE(child<QCheckBox>(dialog.get(), "checkBPicAvgT")->isChecked());
    EXPECT_TRUE(child<QCheckBox>(dialog.get(), "checkBObjAtmosphericTrans")->isChecked()) << "hidden, still loaded";
    EXPECT_TRUE(child<QCheckBox>(dialog.get(), "checkBExportAutoSave")->isChecked()) << "built-in 1";
    // Loading does not count as a change, not even when a wrong value was replaced by the built-in
    // one. Only the click below enables the button.
    EXPECT_FALSE(child<QPushButton>(dialog.get(), "btnConfirmSetting")->isEnabled());
    child<QCheckBox>(dialog.get(), "checkBPicDate")->click();
    EXPECT_TRUE(child<QPushButton>(dialog.get(), "btnConfirmSetting")->isEnabled());
}

// A row whose widget the user can't reach in this edition must still be loaded, and must survive
// the saving of another row.
TEST_F(SettingPageEditionEightTest, TheHiddenAutoLoadOptionPassesThroughEverySave)
{
    storeInFile({{"auto_load_smart_analyze_result", "1"}}, QStringLiteral("ReportSetting"));
    auto dialog = showDialog();
    EXPECT_TRUE(child<QCheckBox>(dialog.get(), "checkBReportAutoLoadInfo")->isChecked());
    // The option is hidden through its parent reportAutoLoadInfoWidget, and isVisible takes
    // parents into account where isHidden looks at the box alone.
    EXPECT_FALSE(child<QCheckBox>(dialog.get(), "checkBReportAutoLoadInfo")->isVisible());
    // Created after the dialog is open, so it records the edit and the save but nothing sent while
    // loading.
    HubRecorder hub;
    editRow(*dialog, "reports_format", 0, SettingTable::Report);
    confirmAndWait(*dialog);
    EXPECT_EQ(hub.eventsBeforeEnabledHotkeys(), QStringList{"sglUpdateReportFormat(0)"});
    EXPECT_EQ(fileValue("auto_load_smart_analyze_result", QStringLiteral("ReportSetting")), QStringLiteral("1"));
    // Comparing the exact list proves that the hidden option kept its 1 by not being written at
    // all, not by being written again with the same value.
    EXPECT_EQ(writtenRows(QStringLiteral("ReportSetting")), QStringList{"reports_format"});
}

// The table section of the attribute panel: kinds (notes included), size bounds, fonts, and the
// compare set-up of object comparison tables, which binding fills in only when it is missing.

#include "AttributePanelTestSupport.h"

#include "Common/TranslateKey.h"
#include "Common/Translator.h"
#include "ReportDocument/ReportElementImage.h"
#include "ReportDocument/ReportElementTable.h"
#include "ReportDocument/ReportPage.h"
#include "UI/ReportEdit/MyObjectCheckBox.h"
#include "UI/ReportEdit/ReportElementTableWidget.h"
#include "UI/ReportEdit/ReportIrImagesComboBox.h"
#include "UI/ReportEdit/TableAttributesWidget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFontComboBox>
#include <QPushButton>
#include <QSpinBox>

#include <gtest/gtest.h>

using namespace attributepanels;

namespace {

// Binds one panel to tables of the base fixture's page and checks both directions: what the panel
// shows of the element, and what its controls write back. Tests call forgetWrites() after their
// own set-up, so that writes() counts only what the panel did.
class TableAttributesTest : public AttributePanelTest {
protected:
    TableAttributesTest() { m_panel.show(); }

    // The type must be one of the table kinds, because the cast is unchecked.
    ReportElementTable* addTable(int type)
    {
        auto* table = static_cast<ReportElementTable*>(addElement(type));
        return table;
    }
    ReportElementTableWidget* widget(const ReportElementTable* table) const
    {
        return widgetAs<ReportElementTableWidget>(table);
    }
    template <typename Child> Child* child(const char* name) const
    {
        // Searches the whole panel below m_panel and gives null when no child has both this name
        // and this type, so the names here must match the panel's object names exactly.
        return m_panel.findChild<Child*>(QLatin1String(name));
    }
    // isHidden() reports the widget's own hidden state, so a row inside a hidden parent still
    // counts as shown unless it was hidden itself.
    bool shown(const char* name) const { return !child<QWidget>(name)->isHidden(); }
    // The place of a box in this list is used as the position of its object, the same number that
    // getComparedObjects() holds.
    QList<MyObjectCheckBox*> objectBoxes() const { return m_panel.findChildren<MyObjectCheckBox*>(); }
    QList<bool> ticks() const
    {
        QList<bool> states;
        for (MyObjectCheckBox* box : objectBoxes())
            states << box->isChecked();
        return states;
    }
    QStringList objectNames() const
    {
        QStringList names;
        for (MyObjectCheckBox* box : objectBoxes())
            names << box->text();
        return names;
    }

    // A member of the derived fixture, so it is destroyed before anything the base class holds.
    TableAttributesWidget m_panel;
};

TEST_F(TableAttributesTest, BindingShowsTheKindAndWritesNothing)
{
    struct Case {
        int type;
        int entry;
        bool relatedRow;
        bool compareBlocks;
    };
    // Types 20 and 23 both show entry 0, so the entry alone cannot tell them apart; that is why
    // the loop also checks that binding left the element type alone.
    const Case cases[] = {
        {20, 0, false, false}, {21, 1, true, false}, {22, 2, true, false}, {23, 0, false, false}, {24, 3, true, true}};
    ReportElementImage* picture = addPicture(m_fiveObjects);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        ReportElementTable* table = addTable(c.type);
        // Each kind gets a picture and a compare set-up, also those that hide these rows, so the
        // test sees that binding leaves them unchanged. Position 2 is the third object, R1, hence
        // the single tick in third place below.
        table->setRelatedKeyElementId(picture->getElementId());
        table->setCompareTemps(false, true, false);
        table->setComparedObjects({2});
        // The setters above may have counted as writes; from here on the count belongs to the
        // binding alone.
        forgetWrites();
        m_panel.setEditElement(widget(table));
        EXPECT_EQ(writes(), 0);
        EXPECT_EQ(table->getElementType(), c.type);
        EXPECT_EQ(child<QComboBox>("comboBox_table_type")->currentIndex(), c.entry);
        EXPECT_EQ(shown("widget_related_image"), c.relatedRow);
        EXPECT_EQ(shown("widget_compare_types"), c.compareBlocks);
        EXPECT_EQ(shown("widget_compare_objects"), c.compareBlocks);
        EXPECT_EQ(child<ReportIrImagesComboBox>("comboBox_related_image")->currentData().toString(),
                  picture->getElementId());
        EXPECT_EQ(child<QSpinBox>("spinBox_table_rows")->value(), table->getRowCount());
        EXPECT_EQ(child<QSpinBox>("spinBox_table_cols")->value(), table->getColumnCount());
        EXPECT_TRUE(child<QWidget>("widget_content")->isEnabled());
        if (c.compareBlocks) {
            // The stored compare set-up shows as it is.
            EXPECT_EQ(objectNames(), (QStringList{"P1", "L1", "R1", "L2", "G1"}));
            EXPECT_EQ(ticks(), (QList<bool>{false, false, true, false, false}));
            EXPECT_FALSE(child<QCheckBox>("checkBox_compare_max_temp")->isChecked());
            EXPECT_TRUE(child<QCheckBox>("checkBox_compare_min_temp")->isChecked());
        }
        // The panel lets go of the table before its element is removed, so the next round starts
        // unbound.
        m_panel.setEditElement(nullptr);
        removeElement(table);
    }

    // Unbound: nothing shown, nothing to act on.
    EXPECT_EQ(child<QComboBox>("comboBox_table_type")->currentIndex(), -1);
    EXPECT_TRUE(child<QComboBox>("comboBox_table_type")->toolTip().isEmpty());
    EXPECT_EQ(child<ReportIrImagesComboBox>("comboBox_related_image")->count(), 0);
    EXPECT_TRUE(child<QSpinBox>("spinBox_table_rows")->text().isEmpty());
    EXPECT_FALSE(child<QWidget>("widget_content")->isEnabled());
}

TEST_F(TableAttributesTest, KindSwitchingFromANotesTable)
{
    ReportElementTable* table = addTable(ReportElementType::Notes);
    m_panel.setEditElement(widget(table));
    auto* kinds = child<QComboBox>("comboBox_table_type");
    forgetWrites();
    // The box already stands at entry 0 for a notes table, so choosing it again is no change and
    // must not turn the notes into an ordinary table.
    kinds->setCurrentIndex(0);
    EXPECT_EQ(table->getElementType(), ReportElementType::Notes);
    EXPECT_EQ(writes(), 0);

    struct Step {
        int entry;
        int type;
        bool relatedRow;
        bool compareBlocks;
    };
    // Steps run on the same table, each starting from the kind the one before left. The last
    // returns to entry 0 and now gives type 20, not notes: once the table has left the notes kind,
    // this box does not bring it back.
    const Step steps[] = {{1, 21, true, false}, {2, 22, true, false}, {3, 24, true, true}, {0, 20, false, false}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.entry);
        kinds->setCurrentIndex(step.entry);
        EXPECT_EQ(table->getElementType(), step.type);
        // A tool tip repeats the chosen text, so it has to follow each switch.
        EXPECT_EQ(kinds->toolTip(), kinds->currentText());
        EXPECT_EQ(shown("widget_related_image"), step.relatedRow);
        EXPECT_EQ(shown("widget_compare_types"), step.compareBlocks);
        EXPECT_EQ(shown("widget_compare_objects"), step.compareBlocks);
    }
    // The compare set-up the comparison kind took stays in the ordinary table.
    EXPECT_TRUE(table->getCompareMaxTemp() && table->getCompareMinTemp() && table->getCompareAvgTemp());
}

TEST_F(TableAttributesTest, RowsAndColumnsWithinTheirBounds)
{
    ReportElementTable* table = addTable(ReportElementType::Table);
    m_panel.setEditElement(widget(table));
    auto* rows = child<QSpinBox>("spinBox_table_rows");
    auto* columns = child<QSpinBox>("spinBox_table_cols");
    struct Case {
        QSpinBox* box;
        int asked;
        int rows;
        int columns;
    };
    // Rows are held to 1 to 32 and columns to 2 to 12: asking for 40 rows gives 32, and asking for
    // 1 column gives 2. A column value of -1 stands for the count the table began with. The order
    // matters, since the row cases leave one row behind and the column cases expect to find it.
    const Case cases[] = {{rows, 32, 32, -1},   {rows, 40, 32, -1},   {rows, 1, 1, -1},   {rows, 0, 1, -1},
                          {columns, 12, 1, 12}, {columns, 13, 1, 12}, {columns, 2, 1, 2}, {columns, 1, 1, 2}};
    // Read before the loop, because the later cases change the column count.
    const int firstColumns = table->getColumnCount();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.asked);
        c.box->setValue(c.asked);
        EXPECT_EQ(table->getRowCount(), c.rows);
        EXPECT_EQ(table->getColumnCount(), c.columns < 0 ? firstColumns : c.columns);
        EXPECT_TRUE(child<QWidget>("widget_table_size")->isEnabled());
    }
}

TEST_F(TableAttributesTest, FontsGoToTheElementAndAMissingSizeKeepsTheEntry)
{
    ReportElementTable* large = addTable(ReportElementType::Table);
    ReportFontSetup setup = large->getFontSetup();
    setup.fontSize = 14;
    setup.bold = true;
    setup.alignment = ReportElementAlignment::Right;
    large->setFontSetup(setup);
    ReportElementTable* odd = addTable(ReportElementType::Table);
    odd->setGeometry(QRectF(300, 420, 220, 120));
    setup.fontSize = 11;
    setup.bold = false;
    setup.alignment = ReportElementAlignment::Centred;
    odd->setFontSetup(setup);
    reload();

    auto* sizes = child<QComboBox>("comboBox_font_size");
    // The widget is looked up after reload(), which replaces the element widgets; one fetched
    // earlier would no longer belong to the page.
    m_panel.setEditElement(widget(large));
    EXPECT_EQ(sizes->currentText(), QStringLiteral("14"));
    EXPECT_TRUE(child<QPushButton>("btn_bold")->isChecked());
    EXPECT_TRUE(child<QPushButton>("btn_right")->isChecked());
    forgetWrites();
    m_panel.setEditElement(widget(odd));
    // Size 11 has no entry in the box, so the 14 of the table bound before stays on show. The
    // element must keep its 11, which the next line checks: the shown entry is not written into
    // it.
    EXPECT_EQ(sizes->currentText(), QStringLiteral("14"));
    EXPECT_EQ(odd->getFontSetup().fontSize, 11);
    EXPECT_FALSE(child<QPushButton>("btn_bold")->isChecked());
    EXPECT_TRUE(child<QPushButton>("btn_center")->isChecked());
    EXPECT_FALSE(child<QPushButton>("btn_right")->isChecked());
    EXPECT_EQ(writes(), 0);

    sizes->setCurrentText(QStringLiteral("20"));
    child<QPushButton>("btn_italic")->click();
    // The first click moves the alignment from centred to left; the second finds it there already
    // and writes nothing. With the size and the italic button that makes the three writes expected
    // below.
    child<QPushButton>("btn_left")->click();
    child<QPushButton>("btn_left")->click();
    const ReportFontSetup written = odd->getFontSetup();
    EXPECT_EQ(written.fontSize, 20);
    EXPECT_TRUE(written.italic);
    EXPECT_EQ(written.alignment, ReportElementAlignment::Left);
    EXPECT_EQ(writes(), 3);
    // The table bound earlier must not receive what is set after the panel moved on to another
    // one.
    EXPECT_EQ(large->getFontSetup().fontSize, 14);

    // Unbound, a family only reaches the box's tool tip.
    m_panel.setEditElement(nullptr);
    auto* families = child<QFontComboBox>("comboBox_font");
    // Picks an index that differs from the current one, since setting the same index would signal
    // no change.
    families->setCurrentIndex(families->currentIndex() == 0 ? 1 : 0);
    EXPECT_EQ(families->toolTip(), families->currentText());
    EXPECT_EQ(writes(), 3);
}

TEST_F(TableAttributesTest, ComparisonDefaultsOnlyWhereTheSetUpIsMissing)
{
    // The fields flags and stored are the table's state before binding; the expected ones are what
    // binding leaves behind. In flags the order is maximum, minimum, average.
    struct Case {
        const char* name;
        bool fivePicture;
        QList<bool> flags;
        QList<qint64> stored;
        QList<bool> expectedFlags;
        QList<qint64> expectedObjects;
        QList<bool> expectedTicks;
        int expectedWrites;
    };
    // In the first case nothing is set and there are five objects, so all three flags go on and
    // positions 0 and 1 are taken, together in one write. In the second, one flag is enough to
    // keep the flags, and a single object gets no default list. In the third, position 7 has no
    // box among five objects, yet it stays stored and only the box at 1 is ticked.
    const QList<Case> cases = {
        {"flags off, five objects",
         true,
         {false, false, false},
         {},
         {true, true, true},
         {0, 1},
         {true, true, false, false, false},
         1},
        {"one object", false, {true, false, false}, {}, {true, false, false}, {}, {false}, 0},
        {"stored beyond the count",
         true,
         {false, false, true},
         {1, 7},
         {false, false, true},
         {1, 7},
         {false, true, false, false, false},
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ReportElementImage* picture = addPicture(c.fivePicture ? m_fiveObjects : m_oneObject);
        ReportElementTable* table = addTable(ReportElementType::ObjectCompare);
        table->setRelatedKeyElementId(picture->getElementId());
        table->setCompareTemps(c.flags[0], c.flags[1], c.flags[2]);
        table->setComparedObjects(c.stored);
        forgetWrites();
        m_panel.setEditElement(widget(table));
        EXPECT_EQ((QList<bool>{table->getCompareMaxTemp(), table->getCompareMinTemp(), table->getCompareAvgTemp()}),
                  c.expectedFlags);
        // The boxes are compared as well as the table, so that defaults filled in during binding
        // are also seen on screen.
        EXPECT_EQ((QList<bool>{child<QCheckBox>("checkBox_compare_max_temp")->isChecked(),
                               child<QCheckBox>("checkBox_compare_min_temp")->isChecked(),
                               child<QCheckBox>("checkBox_compare_avg_temp")->isChecked()}),
                  c.expectedFlags);
        EXPECT_EQ(table->getComparedObjects(), c.expectedObjects);
        EXPECT_EQ(ticks(), c.expectedTicks);
        EXPECT_EQ(writes(), c.expectedWrites);
        m_panel.setEditElement(nullptr);
        removeElement(table);
    }
}

TEST_F(TableAttributesTest, TickedObjectsAndKindsAreStoredAsTheyChange)
{
    ReportElementImage* picture = addPicture(m_fiveObjects);
    ReportElementImage* other = addPicture(m_oneObject);
    ReportElementTable* table = addTable(ReportElementType::ObjectCompare);
    table->setRelatedKeyElementId(picture->getElementId());
    table->setCompareTemps(true, true, true);
    table->setComparedObjects({1, 7});
    m_panel.setEditElement(widget(table));

    // A toggle stores the ticked positions that exist, in ascending order.
    objectBoxes().at(3)->click();
    // Position 7 had no box, so it drops out as soon as a toggle rewrites the list from the ticks:
    // {1, 7} with box 3 clicked gives {1, 3}.
    EXPECT_EQ(table->getComparedObjects(), (QList<qint64>{1, 3}));
    objectBoxes().at(0)->click();
    EXPECT_EQ(table->getComparedObjects(), (QList<qint64>{0, 1, 3}));
    // The boxes are looked up again for each click, so the test does not depend on the same ones
    // surviving a change.
    for (int position : {0, 3})
        objectBoxes().at(position)->click();
    EXPECT_EQ(table->getComparedObjects(), (QList<qint64>{1}));
    // Emptied, the table takes the first two objects again at once, and the boxes say so.
    objectBoxes().at(1)->click();
    EXPECT_EQ(table->getComparedObjects(), (QList<qint64>{0, 1}));
    EXPECT_EQ(ticks(), (QList<bool>{true, true, false, false, false}));
    EXPECT_TRUE(child<QWidget>("widget_compare_objects_2")->isEnabled());

    child<QCheckBox>("checkBox_compare_min_temp")->click();
    EXPECT_EQ((QList<bool>{table->getCompareMaxTemp(), table->getCompareMinTemp(), table->getCompareAvgTemp()}),
              (QList<bool>{true, false, true}));

    // Another picture: the boxes follow it and the stored positions stay.
    table->setComparedObjects({2});
    auto* related = child<ReportIrImagesComboBox>("comboBox_related_image");
    related->setCurrentIndex(related->findData(other->getElementId()));
    EXPECT_EQ(table->getRelatedKeyElementId(), other->getElementId());
    EXPECT_EQ(objectNames(), QStringList{"R9"});
    EXPECT_EQ(ticks(), QList<bool>{false});
    // Position 2 lies beyond the single object, so no box is ticked, but changing the picture
    // alone does not rewrite the list. Going back to the first picture therefore brings the third
    // tick back.
    EXPECT_EQ(table->getComparedObjects(), QList<qint64>{2});
    related->setCurrentIndex(related->findData(picture->getElementId()));
    EXPECT_EQ(ticks(), (QList<bool>{false, false, true, false, false}));

    // With a single object an emptied list stays empty.
    related->setCurrentIndex(related->findData(other->getElementId()));
    table->setComparedObjects({0});
    // Binding the same widget again makes the panel read the list that was just set behind its
    // back.
    m_panel.setEditElement(widget(table));
    ASSERT_EQ(ticks(), QList<bool>{true});
    objectBoxes().at(0)->click();
    // The refill with the first two positions needs more than one object, so here the cleared list
    // is kept.
    EXPECT_TRUE(table->getComparedObjects().isEmpty());
    EXPECT_EQ(ticks(), QList<bool>{false});
}

TEST_F(TableAttributesTest, EachControlReachesItsSlotOnceAfterAnyBinds)
{
    ReportElementImage* picture = addPicture(m_fiveObjects);
    ReportElementImage* other = addPicture(m_oneObject);
    ReportElementTable* first = addTable(ReportElementType::ObjectCompare);
    ReportElementTable* second = addTable(ReportElementType::ObjectData);
    second->setGeometry(QRectF(300, 420, 220, 120));
    for (ReportElementTable* table : {first, second}) {
        table->setRelatedKeyElementId(picture->getElementId());
        // One flag and one object are already set, so binding has no missing defaults to fill in.
        table->setCompareTemps(true, false, false);
        table->setComparedObjects({0});
    }
    reload();
    // Binds back and forth, with an unbinding in between, and ends on the first table. Connections
    // left over from an earlier bind would show below as extra writes or as changes in the second
    // table. The cast gives the null entry the list's element type, which a bare nullptr would
    // prevent from being deduced.
    for (ReportElementTable* table : {first, second, first, static_cast<ReportElementTable*>(nullptr), second, first})
        m_panel.setEditElement(table ? widget(table) : nullptr);

    forgetWrites();
    // One more than the present count, so the box really changes. From here each control must
    // raise the count by exactly one.
    child<QSpinBox>("spinBox_table_rows")->setValue(first->getRowCount() + 1);
    EXPECT_EQ(writes(), 1);
    child<QCheckBox>("checkBox_compare_avg_temp")->click();
    EXPECT_EQ(writes(), 2);
    objectBoxes().at(4)->click();
    EXPECT_EQ(writes(), 3);
    auto* related = child<ReportIrImagesComboBox>("comboBox_related_image");
    related->setCurrentIndex(related->findData(other->getElementId()));
    EXPECT_EQ(writes(), 4);
    EXPECT_EQ(second->getRelatedKeyElementId(), picture->getElementId());
    EXPECT_EQ(second->getCompareAvgTemp(), false);
}

} // namespace

namespace {

TEST_F(TableAttributesTest, AnElementWidgetThatWentAwayCountsAsUnbound)
{
    ReportElementTable* table = addTable(ReportElementType::ImageArguments);
    m_panel.setEditElement(widget(table));
    const int rows = table->getRowCount();
    // The panel stays bound to the old element widget while the page gets new ones.
    reload();
    auto* spin = child<QSpinBox>("spinBox_table_rows");
    forgetWrites();
    // Cut loose but not yet deleted, then deleted: neither writes.
    spin->setValue(rows + 1);
    // Deferred deletions normally wait for the event loop; sending them here destroys the old
    // widget at a known point, between the two attempts to write.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(m_panel.editElement(), nullptr);
    // The box already holds rows + 1, so another value is needed to trigger a change.
    spin->setValue(rows + 2);
    child<QPushButton>("btn_bold")->click();
    EXPECT_EQ(table->getRowCount(), rows);
    EXPECT_FALSE(table->getFontSetup().bold);
    EXPECT_EQ(writes(), 0);
}

// The style buttons show pictures only, so screen readers and tool tips go by their names, in the
// language chosen now and after a switch.
TEST_F(TableAttributesTest, StyleButtonsAreNamedInTheCurrentLanguage)
{
    const std::pair<const char*, const char*> buttons[] = {
        {"btn_bold", "REPORT_ATTRIBUTES_FONT_BOLD"},           {"btn_italic", "REPORT_ATTRIBUTES_FONT_ITALIC"},
        {"btn_underline", "REPORT_ATTRIBUTES_FONT_UNDERLINE"}, {"btn_left", "REPORT_ATTRIBUTES_ALIGNMENT_LEFT"},
        {"btn_center", "REPORT_ATTRIBUTES_ALIGNMENT_CENTRE"},  {"btn_right", "REPORT_ATTRIBUTES_ALIGNMENT_RIGHT"},
    };
    for (const char* language : {"english", "german"}) {
        Translator::instance().changeLanguage(QString::fromLatin1(language));
        for (const auto& [name, key] : buttons) {
            // Without this check, two empty strings would pass the comparisons below.
            EXPECT_FALSE(translateKey(key).isEmpty()) << language << " " << name;
            EXPECT_EQ(child<QPushButton>(name)->toolTip(), translateKey(key)) << language << " " << name;
            EXPECT_EQ(child<QPushButton>(name)->accessibleName(), translateKey(key)) << language << " " << name;
        }
    }
    // The loop ended on German. A fixed word shows that the language really switched, which
    // comparing with translateKey() alone could not prove.
    EXPECT_EQ(child<QPushButton>("btn_bold")->toolTip(), QStringLiteral("Fett"));
    // The translator is one shared instance, so German would otherwise carry over into tests that
    // run later in the same process.
    Translator::instance().changeLanguage(QStringLiteral("none"));
}

} // namespace

// The text, picture and chart sections of the attribute panel: what binding shows (and that it
// writes nothing), the related-picture row by type, kind switches, the chart's object list, and one
// write per user change however often the panels were bound.

#include "AttributePanelTestSupport.h"

#include "AppTestSupport.h"
#include "Common/TranslateKey.h"
#include "ReportDocument/ReportElementImage.h"
#include "ReportDocument/ReportElementText.h"
#include "ReportDocument/ReportPage.h"
#include "UI/ReportEdit/DiagramAttributesWidget.h"
#include "UI/ReportEdit/ImageAttributesWidget.h"
#include "UI/ReportEdit/ReportAnalyzeObjectComboBox.h"
#include "UI/ReportEdit/ReportElementImageWidget.h"
#include "UI/ReportEdit/ReportElementTextWidget.h"
#include "UI/ReportEdit/ReportIrImagesComboBox.h"
#include "UI/ReportEdit/TextAttributesWidget.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace attributepanels;

namespace {

// Runs the text, picture and chart panels against elements on one report page. A test adds
// elements, sets their model state, calls forgetWrites(), binds a panel with setEditElement() and
// compares both the panel's child widgets and the writes() count. What is counted after
// forgetWrites() therefore comes from binding or from a simulated user change, not from the setup.
class ElementAttributesTest : public AttributePanelTest {
protected:
    // Searches the panel's whole child tree by object name and type, and gives null when either
    // differs. The names in these tests must therefore stay equal to the object names set in the
    // panels.
    template <typename Child> static Child* child(const QWidget& panel, const char* name)
    {
        return panel.findChild<Child*>(QLatin1String(name));
    }
    // isHidden() tells whether the row itself was hidden, whatever the state of its parents.
    // isVisible() would also be false for a row whose panel is not on screen.
    static bool shown(const QWidget& panel, const char* name) { return !child<QWidget>(panel, name)->isHidden(); }
    // Picks the entry by the element id stored as its item data, not by position, so the order of
    // the list does not matter. The box signals a change only if the index really moves: an id
    // that is already current triggers nothing, and an id not in the list gives -1 and clears the
    // selection.
    static void choose(ReportIrImagesComboBox* box, const QString& elementId)
    {
        box->setCurrentIndex(box->findData(elementId));
    }
};

// Binds a plain text, a smart text with a listed picture and a smart text whose picture id matches
// nothing, then makes changes through the same panel to see that they reach the element bound
// last.
TEST_F(ElementAttributesTest, TextPanelShowsTheRelatedRowForSmartTextsOnly)
{
    ReportElementImage* picture = addPicture(m_fiveObjects);
    ReportElementImage* other = addPicture(m_oneObject);
    auto* plain = static_cast<ReportElementText*>(addElement(ReportElementType::Text, QRectF(60, 420, 220, 80)));
    auto* smart =
        static_cast<ReportElementText*>(addElement(ReportElementType::SmartAnalyze, QRectF(300, 420, 220, 80)));
    auto* orphan =
        static_cast<ReportElementText*>(addElement(ReportElementType::SmartAnalyze, QRectF(60, 520, 220, 80)));
    smart->setRelatedKeyElementId(picture->getElementId());
    // No element has this id, so the picker has no entry to select for this text, while the row
    // itself must still appear.
    orphan->setRelatedKeyElementId(QStringLiteral("gone"));
    TextAttributesWidget panel;
    panel.show();
    auto* related = child<ReportIrImagesComboBox>(panel, "comboBox_related_image");
    // The related ids set above change the model too, so counting starts here, just before the
    // first bind.
    forgetWrites();

    panel.setEditElement(widgetAs<ReportElementTextWidget>(plain));
    EXPECT_FALSE(shown(panel, "widget_related_image"));
    panel.setEditElement(widgetAs<ReportElementTextWidget>(smart));
    EXPECT_TRUE(shown(panel, "widget_related_image"));
    EXPECT_EQ(related->currentData().toString(), picture->getElementId());
    panel.setEditElement(widgetAs<ReportElementTextWidget>(orphan));
    EXPECT_TRUE(shown(panel, "widget_related_image"));
    // The row is shown without a selection and without a tip left over from the smart text bound
    // before. The zero writes below also prove that the unknown id was not replaced by a listed
    // one.
    EXPECT_EQ(related->currentIndex(), -1);
    EXPECT_TRUE(related->toolTip().isEmpty());
    EXPECT_EQ(writes(), 0);

    // Binding the smart text again moves the picker from no selection to its picture, and that
    // move must not count as a change by the user. Choosing the other picture is then the first
    // write and the underline click the second, which gives the 2 below.
    panel.setEditElement(widgetAs<ReportElementTextWidget>(smart));
    choose(related, other->getElementId());
    EXPECT_EQ(smart->getRelatedKeyElementId(), other->getElementId());
    child<QPushButton>(panel, "btn_underline")->click();
    EXPECT_TRUE(smart->getFontSetup().underline);
    EXPECT_EQ(writes(), 2);
    // The alignment it already has writes nothing.
    child<QPushButton>(panel, "btn_left")->click();
    EXPECT_EQ(writes(), 2);

    // Unbound, the picker keeps no page.
    panel.setEditElement(nullptr);
    EXPECT_EQ(related->count(), 0);
    EXPECT_EQ(related->currentReportPage(), nullptr);
    EXPECT_FALSE(child<QWidget>(panel, "widget_content")->isEnabled());
}

// Covers the three picture kinds in turn, then changes the kind of one element twice while it
// stays bound, so that the panel has to refresh itself without a new bind.
TEST_F(ElementAttributesTest, PicturePanelShowsTheKindAndAKindSwitchDropsThePicture)
{
    ReportElementImage* infrared = addPicture(m_fiveObjects);
    ReportElementImage* other = addPicture(m_oneObject);
    auto* visible = static_cast<ReportElementImage*>(addElement(ReportElementType::VlImage, QRectF(60, 420, 220, 150)));
    auto* ordinary = static_cast<ReportElementImage*>(addElement(ReportElementType::Image, QRectF(300, 420, 220, 150)));
    visible->setRelatedKeyElementId(other->getElementId());
    ImageAttributesWidget panel;
    panel.show();
    auto* kinds = child<QComboBox>(panel, "comboBox_image_type");
    auto* related = child<ReportIrImagesComboBox>(panel, "comboBox_related_image");
    // The expected panel state for one element: its entry in the kind list and whether the
    // related-picture row shows. In this test only the entry 1 kind, VlImage, has the row.
    struct Case {
        ReportElementImage* element;
        int entry;
        bool relatedRow;
    };
    forgetWrites();
    for (const Case& c : {Case{infrared, 0, false}, Case{visible, 1, true}, Case{ordinary, 2, false}}) {
        SCOPED_TRACE(c.entry);
        panel.setEditElement(widgetAs<ReportElementImageWidget>(c.element));
        EXPECT_EQ(kinds->currentIndex(), c.entry);
        // The tip repeats the chosen kind, so it has to follow each bind along with the index.
        EXPECT_EQ(kinds->toolTip(), kinds->currentText());
        EXPECT_EQ(shown(panel, "widget_related_image"), c.relatedRow);
    }
    panel.setEditElement(widgetAs<ReportElementImageWidget>(visible));
    EXPECT_EQ(related->currentData().toString(), other->getElementId());
    EXPECT_EQ(writes(), 0);

    // The infrared picture becomes an ordinary one: it loses its picture and leaves the list.
    panel.setEditElement(widgetAs<ReportElementImageWidget>(infrared));
    // The two infrared pictures are listed; the VlImage and Image elements on the same page are
    // not. Once the first infrared picture changes kind, only the other one is left, hence the
    // count of 1 further down.
    EXPECT_EQ(related->count(), 2);
    kinds->setCurrentIndex(2);
    EXPECT_EQ(infrared->getElementType(), ReportElementType::Image);
    EXPECT_TRUE(infrared->getImagePath().isEmpty());
    EXPECT_EQ(related->count(), 1);
    EXPECT_FALSE(shown(panel, "widget_related_image"));
    // The second switch starts from an Image that has already lost its picture. It has to bring
    // the related row back at once, because the element is not bound again before the choice that
    // follows.
    kinds->setCurrentIndex(1);
    EXPECT_EQ(infrared->getElementType(), ReportElementType::VlImage);
    EXPECT_TRUE(shown(panel, "widget_related_image"));
    choose(related, other->getElementId());
    EXPECT_EQ(infrared->getRelatedKeyElementId(), other->getElementId());
    // Two kind switches and one related picture make three writes. Clearing the picture path and
    // refreshing the list belong to the switch and add none of their own.
    EXPECT_EQ(writes(), 3);
}

// Checks the object list for two chart types over the same picture, and then the case where the
// stored name is not in the list.
TEST_F(ElementAttributesTest, ChartPanelListsTheObjectsThatSuitTheChart)
{
    ReportElementImage* picture = addPicture(m_fiveObjects);
    // One chart type with the object name stored in the model, the list the panel must offer for
    // it and the entry that must be current after binding.
    struct Case {
        int type;
        const char* stored;
        QStringList entries;
        const char* current;
    };
    // Both charts point at the same picture, so the lists differ by chart type alone: the diagram
    // gets L1 and L2, while the histogram also gets R1 and G1. Each stored name differs from the
    // first entry, so a panel that simply chose index 0 would fail.
    const Case cases[] = {{ReportElementType::Diagram, "L2", {"L1", "L2"}, "L2"},
                          {ReportElementType::Histogram, "R1", {"L1", "R1", "L2", "G1"}, "R1"}};
    DiagramAttributesWidget panel;
    panel.show();
    auto* objects = child<ReportAnalyzeObjectComboBox>(panel, "comboBox_analyze_object");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        ReportElementBase* chart = addElement(c.type, QRectF(60, 420, 220, 150));
        chart->setRelatedKeyElementId(picture->getElementId());
        chart->setRelatedAnalyzeObject(QString::fromLatin1(c.stored));
        // Adding and preparing the chart happens anew in each round, so the count has to restart
        // here for the zero below to speak of the bind alone.
        forgetWrites();
        panel.setEditElement(widgetAs<ReportElementImageWidget>(chart));
        EXPECT_EQ(entriesOf(*objects), c.entries);
        EXPECT_EQ(objects->currentText(), QString::fromLatin1(c.current));
        EXPECT_EQ(chart->getRelatedAnalyzeObject(), QString::fromLatin1(c.stored));
        EXPECT_EQ(child<ReportIrImagesComboBox>(panel, "comboBox_related_image")->currentData().toString(),
                  picture->getElementId());
        EXPECT_EQ(writes(), 0);
        // Takes the last entry. For the histogram this moves from R1 at index 1 to G1 at index 3;
        // for the diagram L2 is already current, so the index stays at 1 and the stored name has
        // to stay as well.
        objects->setCurrentIndex(objects->count() - 1);
        EXPECT_EQ(chart->getRelatedAnalyzeObject(), objects->currentText());
        // The panel is unbound before the chart is removed, so it no longer refers to the chart's
        // widget when the element goes.
        panel.setEditElement(nullptr);
        EXPECT_EQ(objects->count(), 0);
        removeElement(chart);
    }

    // A stored name the list lacks (the model leaves it when the picture has no line to spare for a
    // second chart) shows the first object, and the element keeps it.
    ReportElementImage* single = addPicture(m_objectPicture);
    ReportElementBase* first = addElement(ReportElementType::Diagram, QRectF(60, 420, 220, 150));
    ReportElementBase* second = addElement(ReportElementType::Diagram, QRectF(300, 420, 220, 150));
    for (ReportElementBase* chart : {first, second})
        chart->setRelatedKeyElementId(single->getElementId());
    second->setRelatedAnalyzeObject(QStringLiteral("R1"));
    // Makes sure of the starting point: the model really holds a name that the list will not
    // offer. Otherwise the checks below would pass without testing the mismatch.
    ASSERT_EQ(second->getRelatedAnalyzeObject(), QStringLiteral("R1"));
    forgetWrites();
    panel.setEditElement(widgetAs<ReportElementImageWidget>(second));
    EXPECT_EQ(entriesOf(*objects), QStringList{"L1"});
    EXPECT_EQ(objects->currentText(), QStringLiteral("L1"));
    EXPECT_EQ(second->getRelatedAnalyzeObject(), QStringLiteral("R1"));
    EXPECT_EQ(writes(), 0);
}

// In English at the side panel's width, the chart section's labels show whole and line up; the
// lists take the rest of the row.
TEST_F(ElementAttributesTest, ChartPanelLabelsShowWhole)
{
    // Declared before the panel, so it is in force when the panel is built and is destroyed after
    // it.
    const calorix::apptest::ProgramLookInEnglish look;
    DiagramAttributesWidget panel;
    panel.setFixedWidth(244);
    panel.show();
    // Lets the pending layout work run; before that the widths read below would not be the final
    // ones.
    QApplication::processEvents();
    auto* object = child<QLabel>(panel, "label_analyze_object");
    auto* picture = child<QLabel>(panel, "label_related_image");
    EXPECT_EQ(object->text(), translateKey("REPORT_ATTRIBUTES_ANALYZE_OBJECT"));
    EXPECT_EQ(object->accessibleName(), object->text());
    EXPECT_EQ(picture->text(), translateKey("REPORT_ATTRIBUTES_RELATED_IMAGE"));
    // Equal label widths make the two lists beside them start at the same x.
    EXPECT_EQ(object->width(), picture->width());
    auto* list = child<QComboBox>(panel, "comboBox_analyze_object");
    // Maps the list's right edge into panel coordinates; anything above 244 would mean the row
    // runs out of the panel.
    EXPECT_LE(list->mapTo(&panel, QPoint(list->width(), 0)).x(), 244);
}

// Moves one bound chart over pictures with several lines, one line and none. The list follows the
// picture, while the name stored in the element must survive each step.
TEST_F(ElementAttributesTest, ChartKeepsItsObjectNameAcrossPictures)
{
    ReportElementImage* five = addPicture(m_fiveObjects);
    ReportElementImage* fixture = addPicture(m_objectPicture);
    ReportElementImage* one = addPicture(m_oneObject);
    ReportElementBase* chart = addElement(ReportElementType::Diagram, QRectF(60, 420, 220, 150));
    chart->setRelatedKeyElementId(five->getElementId());
    chart->setRelatedAnalyzeObject(QStringLiteral("L1"));
    DiagramAttributesWidget panel;
    panel.setEditElement(widgetAs<ReportElementImageWidget>(chart));
    auto* related = child<ReportIrImagesComboBox>(panel, "comboBox_related_image");
    auto* objects = child<ReportAnalyzeObjectComboBox>(panel, "comboBox_analyze_object");

    choose(related, fixture->getElementId());
    EXPECT_EQ(chart->getRelatedKeyElementId(), fixture->getElementId());
    EXPECT_EQ(entriesOf(*objects), QStringList{"L1"});
    EXPECT_EQ(chart->getRelatedAnalyzeObject(), QStringLiteral("L1"));
    // No line at all: an empty list, and the name stays.
    choose(related, one->getElementId());
    EXPECT_EQ(objects->count(), 0);
    EXPECT_EQ(chart->getRelatedAnalyzeObject(), QStringLiteral("L1"));
    // Back to a picture with more lines: the element's line is chosen again.
    chart->setRelatedAnalyzeObject(QStringLiteral("L2"));
    // L2 was set on the model while the list was empty, so the panel cannot take it from an
    // earlier selection. It has to read the element again when the list is refilled.
    choose(related, five->getElementId());
    EXPECT_EQ(objects->currentText(), QStringLiteral("L2"));
    EXPECT_EQ(chart->getRelatedAnalyzeObject(), QStringLiteral("L2"));
}

// Guards against connections piling up: a panel that connected its pickers on each bind would
// write once per bind for a single choice.
TEST_F(ElementAttributesTest, EachPickerReachesItsSlotOnceAfterAnyBinds)
{
    ReportElementImage* picture = addPicture(m_fiveObjects);
    ReportElementImage* other = addPicture(m_objectPicture);
    ReportElementBase* text = addElement(ReportElementType::SmartAnalyze, QRectF(60, 420, 220, 60));
    ReportElementBase* visible = addElement(ReportElementType::VlImage, QRectF(300, 420, 220, 100));
    ReportElementBase* chart = addElement(ReportElementType::Histogram, QRectF(60, 540, 220, 100));
    for (ReportElementBase* element : {text, visible, chart})
        element->setRelatedKeyElementId(picture->getElementId());
    chart->setRelatedAnalyzeObject(QStringLiteral("R1"));
    reload();
    TextAttributesWidget texts;
    ImageAttributesWidget pictures;
    DiagramAttributesWidget charts;
    // Rounds 0 and 2 bind the same element twice and round 1 binds it and then unbinds, which
    // makes five binds and one unbind per panel. The last round ends bound, so the choices below
    // have a target.
    for (int round = 0; round < 3; ++round) {
        texts.setEditElement(widgetAs<ReportElementTextWidget>(text));
        texts.setEditElement(round == 1 ? nullptr : widgetAs<ReportElementTextWidget>(text));
        pictures.setEditElement(widgetAs<ReportElementImageWidget>(visible));
        pictures.setEditElement(round == 1 ? nullptr : widgetAs<ReportElementImageWidget>(visible));
        charts.setEditElement(widgetAs<ReportElementImageWidget>(chart));
        charts.setEditElement(round == 1 ? nullptr : widgetAs<ReportElementImageWidget>(chart));
    }
    forgetWrites();
    // The list type is spelled out because the three panels have different classes and the
    // compiler could not deduce a common pointer type.
    for (QWidget* panel : std::initializer_list<QWidget*>{&texts, &pictures, &charts})
        choose(child<ReportIrImagesComboBox>(*panel, "comboBox_related_image"), other->getElementId());
    EXPECT_EQ(writes(), 3);
    EXPECT_EQ(chart->getRelatedAnalyzeObject(), QStringLiteral("R1"));
    // Index 1 must not be the current entry already, or the box would signal nothing and the count
    // would stay at 3.
    child<ReportAnalyzeObjectComboBox>(charts, "comboBox_analyze_object")->setCurrentIndex(1);
    EXPECT_EQ(writes(), 4);
    // The kind change counts once too, although it also drops the related row's use for this
    // element.
    child<QComboBox>(pictures, "comboBox_image_type")->setCurrentIndex(2);
    EXPECT_EQ(writes(), 5);
}

} // namespace

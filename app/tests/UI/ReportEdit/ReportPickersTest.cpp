// The two pickers of the attribute panels: the page's infrared picture elements and a picture's
// analysis objects.

#include "ReportEditTestSupport.h"

#include "Common/PictureModel/ImageManagement.h"
#include "Common/PictureModel/InfraredImage.h"
#include "Common/Translator.h"
#include "ReportDocument/ReportElementImage.h"
#include "ReportDocument/ReportPage.h"
#include "UI/ReportEdit/ReportAnalyzeObjectComboBox.h"
#include "UI/ReportEdit/ReportIrImagesComboBox.h"

#include "AppTestSupport.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace reportedittest;

namespace {

// Fills two combo boxes, one from a report page's elements and one from a picture's analysis
// objects, and compares entries, current index and emitted signals. Both report a choice when the
// current entry changes, and stay silent when it is set to what it already was or to something
// they do not hold. The object picker has to read the picture file, so its test also checks what
// is left behind: whether the picture is open and whether it is still registered.
class ReportPickersTest : public ReportEditTest {
protected:
    static QStringList texts(const QComboBox& box)
    {
        QStringList entries;
        for (int index = 0; index < box.count(); ++index)
            entries << box.itemText(index);
        return entries;
    }
};

TEST_F(ReportPickersTest, InfraredElementsByPositionOrFileName)
{
    ReportPage page;
    ReportElementImage* first = reporttest::addKeyElement(page);
    ReportElementImage* second = reporttest::addStoredKeyElement(page, m_objectPicture);
    ReportElementImage* third = reporttest::addKeyElement(page);
    page.addReportElement(ReportElementType::VlImage);
    ReportIrImagesComboBox box;
    box.setCurrentReportPage(&page, second->getElementId());
    const QString ir = translateKey("REPORT_ATTRIBUTES_IMAGE_TYPE_IR");
    // The number is the position among the infrared elements, and an element with a file uses one
    // up too: the third is _3 although only two entries are numbered. The VlImage element is not
    // listed.
    EXPECT_EQ(texts(box), (QStringList{ir + "_1", "IRI_20240101_120000.jpg", ir + "_3"}));
    EXPECT_EQ(box.currentIndex(), 1);
    // Each entry carries its element's id as data, as the text may be a mere number or a file
    // name.
    EXPECT_EQ(box.itemData(2).toString(), third->getElementId());
    EXPECT_EQ(box.toolTip(), QStringLiteral("IRI_20240101_120000.jpg"));
    // Too narrow for the name: elided in the middle, the suffix still shown; wide enough: whole.
    box.resize(box.fontMetrics().horizontalAdvance(QStringLiteral("IRI_2024")) + 40, box.sizeHint().height());
    // U+2026 is the ellipsis. Only the painted text is shortened; currentText() stays whole, as
    // the wide case below relies on.
    EXPECT_TRUE(box.shownText().contains(QChar(0x2026))) << box.shownText().toStdString();
    EXPECT_TRUE(box.shownText().endsWith(QStringLiteral("jpg"))) << box.shownText().toStdString();
    box.resize(box.fontMetrics().horizontalAdvance(box.currentText()) + 80, box.sizeHint().height());
    EXPECT_EQ(box.shownText(), box.currentText());

    QSignalSpy chosen(&box, &ReportIrImagesComboBox::sigElementSelected);
    // Entry 1 is already current, so setting it again is no choice.
    box.setCurrentIndex(1);
    EXPECT_EQ(chosen.count(), 0);
    box.setCurrentIndex(0);
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(chosen.at(0).at(0).toString(), first->getElementId());

    // The language rebuilds the entries and keeps the position.
    {
        calorix::apptest::MarkingTranslator marking;
        emit Translator::instance().sglLanguageChanged();
        // The marked translation shows that the text was looked up anew, with the position
        // appended after it.
        EXPECT_EQ(box.itemText(0), QStringLiteral("[REPORT_ATTRIBUTES_IMAGE_TYPE_IR]_1"));
        EXPECT_EQ(box.currentIndex(), 0);
    }
    // The marking translator ended with its block, so this rebuilds the entries without it.
    emit Translator::instance().sglLanguageChanged();

    // An unknown id selects nothing rather than falling back to the first entry.
    box.setCurrentReportPage(&page, QStringLiteral("not-on-the-page"));
    EXPECT_EQ(box.currentIndex(), -1);
    EXPECT_TRUE(box.toolTip().isEmpty());

    // Clearing while connected emits an empty id.
    box.setCurrentIndex(2);
    // Going from no entry to entry 2 was a choice of its own; it is dropped so that only the
    // signal from clear() is counted.
    chosen.clear();
    box.clear();
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_TRUE(chosen.at(0).at(0).toString().isEmpty());
    EXPECT_EQ(box.currentReportPage(), nullptr);
}

TEST_F(ReportPickersTest, AnalysisObjectsSuitTheChartAndLeaveOpenPicturesOpen)
{
    ReportAnalyzeObjectComboBox box;
    // The element type filters the same three objects: Diagram leaves L1, Histogram leaves R1 and
    // L1, and 0 lists P1 as well.
    box.setCurrentIrImage(m_objectPicture, ReportElementType::Diagram);
    EXPECT_EQ(texts(box), QStringList{"L1"});
    box.setCurrentIrImage(m_objectPicture, ReportElementType::Histogram);
    EXPECT_EQ(texts(box), (QStringList{"R1", "L1"}));
    box.setCurrentIrImage(m_objectPicture, 0);
    EXPECT_EQ(texts(box), (QStringList{"P1", "R1", "L1"}));
    // The picture was closed before the picker read its objects, and is closed again afterwards.
    EXPECT_FALSE(registered(m_objectPicture, false)->isOpened());

    // Now the picture is open before the picker reads it; closing it would take it away from
    // whoever opened it.
    InfraredImage* open = registered(m_objectPicture, true);
    ASSERT_TRUE(open->isOpened());
    box.setCurrentIrImage(m_objectPicture, ReportElementType::Histogram);
    EXPECT_TRUE(open->isOpened());

    QSignalSpy chosen(&box, &ReportAnalyzeObjectComboBox::sigAnalyzeObjectSelected);
    box.setCurrentAnalyzeObject(QStringLiteral("L1"));
    // A name not in the list leaves L1 current and emits nothing, hence one signal for two calls.
    box.setCurrentAnalyzeObject(QStringLiteral("missing"));
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(chosen.at(0).at(0).toString(), QStringLiteral("L1"));
    EXPECT_EQ(box.currentText(), QStringLiteral("L1"));

    // A file that is no picture: empty, and it leaves the registry again.
    const QString text = folderPath(QStringLiteral("IRI_text.jpg"));
    ASSERT_TRUE(reporttest::writeBytes(text, "not a picture"));
    box.setCurrentIrImage(text, 0);
    EXPECT_EQ(box.count(), 0);
    // The registry is searched only after settling, as the entry need not be gone when the call
    // returns.
    settle();
    for (InfraredImage* picture : ImageManagement::instance()->getImageMap())
        EXPECT_NE(picture->getFilePath(), text);
}

} // namespace

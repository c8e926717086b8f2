// The page settings panel over two open reports: disabled without one, each report's own values,
// nothing written by showing them, the logo files it refuses and the default-logo button.

#include "ReportEditTestSupport.h"

#include "AppTestSupport.h"
#include "Common/Translator.h"
#include "ReportDocument/OrvelReportDocument.h"
#include "UI/Common/FileDialogs.h"
#include "UI/ReportEdit/PageAttributesWidget.h"
#include "UI/ReportEdit/ReportDocumentWidget.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTest>

#include <gtest/gtest.h>

using namespace reportedittest;

namespace {

// The width the page gives the panel: its 280 pixels less its margins and the scroll bar that shows
// beside the page's section once an element's section stands below it.
constexpr int kPanelWidth = 258;

// Keeps two reports open, each document paired with its widget by index, so a test can switch one
// panel between them and see whether values or changes leak from one to the other.
class PageAttributesTest : public ReportEditTest {
protected:
    PageAttributesTest()
    {
        for (int report = 0; report < 2; ++report) {
            m_documents[report].reset(OrvelReportDocument::createEmptyReport());
            // The widget gets a plain pointer while the array keeps ownership, so each document
            // has to outlive its widget.
            m_widgets[report] = std::make_unique<ReportDocumentWidget>();
            m_widgets[report]->setReportDocument(m_documents[report].get());
        }
    }
    // Releases the widgets while the documents they point to still exist. The member order below
    // gives the same result, as later members are destroyed first; the loop keeps it true if that
    // order changes.
    ~PageAttributesTest() override
    {
        for (auto& widget : m_widgets)
            widget.reset();
    }

    template <typename Child> static Child* child(PageAttributesWidget& panel, const char* name)
    {
        return panel.findChild<Child*>(QString::fromLatin1(name));
    }
    // Writes straight to the document. It changes a copy of the current setup, so the other page
    // settings stay as they are, and clears the modified flag so that a later isModified() speaks
    // only of what the panel did.
    static void setMargins(OrvelReportDocument& document, int horizontal, int vertical)
    {
        ReportPageSetup setup = document.getPageSetup();
        setup.horizonMargin = horizontal;
        setup.verticalMargin = vertical;
        document.setPageSetup(setup);
        document.setModified(false);
    }

    std::unique_ptr<OrvelReportDocument> m_documents[2];
    std::unique_ptr<ReportDocumentWidget> m_widgets[2];
};

// Follows the panel from no report to the first, the second, back to the first and to none again.
TEST_F(PageAttributesTest, DisabledWithoutAReportAndEachReportShowsItsOwnValues)
{
    PageAttributesWidget panel;
    EXPECT_FALSE(child<QWidget>(panel, "widget_content")->isEnabled());
    // The fold button stays usable without a report, which also means it cannot sit inside
    // widget_content: Qt disables the children of a disabled widget.
    EXPECT_TRUE(child<QPushButton>(panel, "btnFold")->isEnabled());
    EXPECT_TRUE(child<QLineEdit>(panel, "lineEdit_page_header")->text().isEmpty());

    setMargins(*m_documents[0], 100, 80);
    m_widgets[0]->setPageHeaderText(QStringLiteral("North"));
    // Setting the header text is a change of its own, so the flag is cleared again before the
    // panel sees the report.
    m_documents[0]->setModified(false);
    panel.setCurrentEditDocument(m_widgets[0].get());
    EXPECT_TRUE(child<QWidget>(panel, "widget_content")->isEnabled());
    EXPECT_EQ(child<QSlider>(panel, "slider_horizon_margin")->value(), 100);
    EXPECT_EQ(child<QLineEdit>(panel, "lineEdit_page_header")->text(), QStringLiteral("North"));
    panel.setCurrentEditDocument(m_widgets[1].get());
    // The second report was never given margins, so 90 and 72 are the values of a new empty
    // report. Seeing 100 or the header text North here would mean the first report's values were
    // left behind.
    EXPECT_EQ(child<QSlider>(panel, "slider_horizon_margin")->value(), 90);
    EXPECT_EQ(child<QSlider>(panel, "slider_vertical_margin")->value(), 72);
    EXPECT_TRUE(child<QLineEdit>(panel, "lineEdit_page_header")->text().isEmpty());

    // A change reaches only the current report.
    child<QSlider>(panel, "slider_vertical_margin")->setValue(100);
    child<QCheckBox>(panel, "checkBox_page_number")->click();
    EXPECT_EQ(m_widgets[1]->pageVerticalMargin(), 100);
    EXPECT_TRUE(m_widgets[1]->isShowPageNumber());
    panel.setCurrentEditDocument(m_widgets[0].get());
    EXPECT_EQ(m_widgets[0]->pageVerticalMargin(), 80);
    EXPECT_FALSE(m_widgets[0]->isShowPageNumber());
    // The first report has been shown twice, and the panel was edited while the other one was
    // current. Neither may mark it as modified.
    EXPECT_FALSE(m_documents[0]->isModified());

    panel.setCurrentEditDocument(nullptr);
    EXPECT_FALSE(child<QWidget>(panel, "widget_content")->isEnabled());
    EXPECT_TRUE(child<QLineEdit>(panel, "lineEdit_page_header")->text().isEmpty());
}

// A slider cannot hold a value outside its range and moves to the nearest bound, which is a value
// change like any other. The panel must not store that value as if the user had chosen it.
TEST_F(PageAttributesTest, MarginsOutsideTheSlidersAreShownClampedAndNotWritten)
{
    setMargins(*m_documents[0], 30, 150);
    PageAttributesWidget panel;
    panel.setCurrentEditDocument(m_widgets[0].get());
    // The horizontal 30 is raised to the slider's minimum of 45, and the vertical 150 is lowered
    // to its maximum of 120.
    EXPECT_EQ(child<QSlider>(panel, "slider_horizon_margin")->value(), 45);
    EXPECT_EQ(child<QSlider>(panel, "slider_vertical_margin")->value(), 120);
    // A refresh that follows another change still leaves the margins alone.
    m_widgets[0]->addEmptyReportPage();
    // If the refresh wrote the sliders back, these would now read 45 and 120.
    EXPECT_EQ(m_widgets[0]->pageHorizonMargin(), 30);
    EXPECT_EQ(m_widgets[0]->pageVerticalMargin(), 150);
    // Moving the slider stores its value.
    child<QSlider>(panel, "slider_horizon_margin")->setValue(50);
    EXPECT_EQ(m_widgets[0]->pageHorizonMargin(), 50);
}

// Feeds the panel two files it must refuse and one it must accept, then checks that switching the
// logo off and on keeps the image.
TEST_F(PageAttributesTest, LogoSwitchPositionAndRefusedFiles)
{
    PageAttributesWidget panel;
    panel.setCurrentEditDocument(m_widgets[0].get());
    const QImage before = m_widgets[0]->logoImage();

    // The upper-case extension is on purpose part of the case: the dialog filter names only
    // lower-case ones, and the file must load all the same.
    const QString good = folderPath(QStringLiteral("logo.PNG"));
    QImage logo(40, 20, QImage::Format_RGB32);
    logo.fill(Qt::red);
    ASSERT_TRUE(logo.save(good, "PNG"));
    const QString wide = folderPath(QStringLiteral("wide.png"));
    // A PNG header that claims 8193 by 10 pixels; the other refused file has a picture's extension
    // but holds plain text.
    ASSERT_TRUE(reporttest::writeBytes(wide, reporttest::pngHeaderClaiming(8193, 10)));
    const QString text = folderPath(QStringLiteral("text.png"));
    ASSERT_TRUE(reporttest::writeBytes(text, "not a picture"));
    {
        FileDialogAnswers files;
        // The answers are used up in the order given, so the first call gets the wide file and the
        // second the text file.
        files.answer(wide).answer(text);
        panel.onOpenLogoImage();
        panel.onOpenLogoImage();
        EXPECT_EQ(files.requests().at(0).filter, QStringLiteral("Images (*.png *.jpg)"));
    }
    // Compared after both refusals, so neither file may have replaced or cleared the logo.
    EXPECT_EQ(m_widgets[0]->logoImage(), before);
    {
        FileDialogAnswers files;
        files.answer(good);
        panel.onOpenLogoImage();
    }
    EXPECT_EQ(m_widgets[0]->logoImage().size(), QSize(40, 20));

    // Sets a known state first, so the click that follows surely switches the logo off, whatever
    // the report started with.
    child<QCheckBox>(panel, "checkBox_enable_logo")->setChecked(true);
    child<QCheckBox>(panel, "checkBox_enable_logo")->click();
    EXPECT_FALSE(m_widgets[0]->isLogoEnabled());
    EXPECT_FALSE(child<QWidget>(panel, "widget_logo_2")->isEnabled());
    // Switching the logo off only stops its use; the image stays in the report and is there when
    // the logo is switched on again.
    EXPECT_EQ(m_widgets[0]->logoImage().size(), QSize(40, 20));
    child<QCheckBox>(panel, "checkBox_enable_logo")->click();
    child<QRadioButton>(panel, "btn_right")->click();
    EXPECT_EQ(m_widgets[0]->headerLogoPosition(), 2);
}

// In every language at the side panel's width every text of the panel shows whole; a narrower panel
// (a scroll bar beside it, say) elides the margin labels but leaves the sliders their room, and every
// elided text keeps its whole text as tip and accessible name.
TEST_F(PageAttributesTest, TextsShowWholeAtThePanelsWidth)
{
    const calorix::apptest::ProgramLookInEnglish look;
    // Pairs each widget's object name with the key of the text it must show.
    const std::pair<const char*, const char*> fitted[] = {
        {"label_horizon_margin", "REPORT_ATTRIBUTES_HORIZEN_MARGIN"},
        {"label_vertical_margin", "REPORT_ATTRIBUTES_VERTICAL_MARGIN"},
        {"label_logo_pos", "REPORT_ATTRIBUTES_LOGO_POSITION"},
        {"checkBox_enable_logo", "SETTING_PAGE_REPORT_DEFAULT_LOGO"},
        {"checkBox_page_number", "REPORT_ATTRIBUTES_ADD_PAGE_NUMBER"},
        {"btn_open_logo", "REPORT_ATTRIBUTES_INSERT_LOGO"},
        {"btn_default_logo", "REPORT_ATTRIBUTES_LOGO_DEFAULT"},
        {"btn_left", "REPORT_ATTRIBUTES_ALIGNMENT_LEFT"},
        {"btn_center", "REPORT_ATTRIBUTES_ALIGNMENT_CENTRE"},
        {"btn_right", "REPORT_ATTRIBUTES_ALIGNMENT_RIGHT"},
    };
    // Labels and buttons share no base class with a text(), so each needs its own cast. Whatever
    // is not a label has to be a button, which holds for the names listed above.
    const auto shown = [](QWidget* widget) {
        if (auto* label = qobject_cast<QLabel*>(widget))
            return label->text();
        return qobject_cast<QAbstractButton*>(widget)->text();
    };
    for (const char* language : calorix::apptest::kEveryLanguage) {
        // The language is loaded before the panel is built, and each language gets a new panel, so
        // no text or width carries over from the one before.
        Translator::instance().loadLanguage(QLatin1String(language));
        PageAttributesWidget panel;
        panel.setCurrentEditDocument(m_widgets[0].get());
        // The side panel's 280 pixels less its margins and the scroll bar that shows below an element's section.
        panel.setFixedWidth(kPanelWidth);
        panel.show();
        QApplication::processEvents();
        for (const auto& [name, key] : fitted) {
            QWidget* widget = child<QWidget>(panel, name);
            const std::string where = std::string(language) + " " + name;
            // An elided text would differ from the translation, so equality means it shows whole.
            // The tip and accessible name must match in this case too, not just when the text is
            // cut.
            EXPECT_EQ(shown(widget), translateKey(key)) << where;
            EXPECT_EQ(widget->toolTip(), translateKey(key)) << where;
            EXPECT_EQ(widget->accessibleName(), translateKey(key)) << where;
            // A text can be whole and still run past the edge, so the right end is checked in
            // panel coordinates as well.
            EXPECT_LE(widget->mapTo(&panel, QPoint(widget->width(), 0)).x(), kPanelWidth) << where;
        }
        EXPECT_EQ(child<QLabel>(panel, "label_horizon_margin")->width(),
                  child<QLabel>(panel, "label_vertical_margin")->width())
            << language << ": the two sliders line up";
    }

    // The loop leaves its last language loaded in the shared translator, so English is loaded
    // again for the narrow panel.
    Translator::instance().loadLanguage(QStringLiteral("english"));
    PageAttributesWidget panel;
    panel.setCurrentEditDocument(m_widgets[0].get());
    panel.setFixedWidth(150);
    panel.show();
    QApplication::processEvents();
    auto* horizon = child<QLabel>(panel, "label_horizon_margin");
    EXPECT_NE(horizon->text(), translateKey("REPORT_ATTRIBUTES_HORIZEN_MARGIN"));
    // 0x2026 is the single ellipsis character, which Qt puts where it cuts a text.
    EXPECT_TRUE(horizon->text().endsWith(QChar(0x2026)));
    EXPECT_EQ(horizon->toolTip(), translateKey("REPORT_ATTRIBUTES_HORIZEN_MARGIN"));
    EXPECT_EQ(horizon->accessibleName(), translateKey("REPORT_ATTRIBUTES_HORIZEN_MARGIN"));
    // Of the 150 pixels at least 80 go to the slider, so it is the label that gives way.
    EXPECT_GE(child<QSlider>(panel, "slider_horizon_margin")->width(), 80);
}

// The button offers to clear the logo in editions 5 and 11, and the default logo in edition 0.
TEST_F(PageAttributesTest, EditionsWithoutADefaultLogoOfferToClearIt)
{
    for (const int edition : {5, 11}) {
        SCOPED_TRACE(edition);
        // Set before the panel is built and undone at the end of the round, after the panel is
        // gone.
        reporttest::ScopedEdition scoped(edition);
        PageAttributesWidget panel;
        panel.setCurrentEditDocument(m_widgets[0].get());
        // Both rounds use the same report, and the first leaves it without a logo, so each round
        // needs a new one to clear. Only its presence matters, so its pixels are not filled.
        m_widgets[0]->setLogoImage(QImage(10, 10, QImage::Format_RGB32));
        QPushButton* button = child<QPushButton>(panel, "btn_default_logo");
        EXPECT_EQ(button->toolTip(), translateKey("REPORT_ATTRIBUTES_LOGO_DUMMY"));
        button->click();
        EXPECT_TRUE(m_widgets[0]->logoImage().isNull());
    }
    reporttest::ScopedEdition scoped(0);
    PageAttributesWidget panel;
    // The tip is already right without a report, since this panel is never bound.
    EXPECT_EQ(child<QPushButton>(panel, "btn_default_logo")->toolTip(), translateKey("REPORT_ATTRIBUTES_LOGO_DEFAULT"));
}

} // namespace

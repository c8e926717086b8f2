// The report editing page: insert buttons, shortcuts, editions, report requests, and the template
// dialogs it opens to save a page as a template and to add a page from one, and the picture browser
// it hosts.

#include "ReportEditTestSupport.h"

#include "Common/ConfigInfo.h"
#include "Common/PictureModel/ImageManagement.h"
#include "Database/TableShortcutsSetting.h"
#include "ReportDocument/OrvelReportDocument.h"
#include "ReportDocument/OrvelReportPageTemplate.h"
#include "ReportDocument/ReportPageTemplateManager.h"
#include "UI/Common/DragStarter.h"
#include "UI/Common/FileDialogs.h"
#include "UI/Common/ImageListManager.h"
#include "UI/Common/ImageListSearch.h"
#include "UI/Common/MyDragFileWidget.h"
#include "UI/Common/ProgressBox.h"
#include "UI/ReportEdit/PageAttributesWidget.h"
#include "UI/ReportEdit/ReportDocumentWidget.h"
#include "UI/ReportEdit/ReportDocumentsWidget.h"
#include "UI/ReportEdit/ReportEditPage.h"
#include "UI/ReportEdit/ReportElementImageWidget.h"
#include "UI/ReportEdit/ReportFileManager.h"
#include "UI/ReportEdit/ReportHistoryManageWidget.h"
#include "UI/ReportEdit/ReportPageWidget.h"
#include "UI/ReportEdit/ReportTemplateManageDialog.h"
#include "UI/ReportEdit/ReportTemplatePageItem.h"

#include "calorix/testsupport/DialogAnswerer.h"

#include "AppTestSupport.h"
#include "ReportDocument/ReportPage.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDrag>
#include <QDropEvent>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using calorix::testsupport::DialogAnswerer;
using namespace reportedittest;

namespace {

// Drives a whole ReportEditPage through clicks, emitted signals and a simulated drag, and reads
// the results back from its buttons, its panel and the report canvases. Apart from the edition
// test, each test starts at makePage(), which waits until the first report is current, so later
// calls on currentDocument() have a report to work on. Dialogs run inside the click or emit that
// opens them, so their answers must be queued in a DialogAnswerer beforehand. Templates and the
// last-used choice sit in the ReportPageTemplateManager singleton, which the tests change directly
// and the page consults.
class ReportEditPageTest : public ReportEditTest {
protected:
    std::unique_ptr<ReportEditPage> makePage()
    {
        auto page = std::make_unique<ReportEditPage>();
        page->resize(1400, 900);
        page->show();
        // The spy is attached only after show(), so it relies on the first report being made
        // later, from the event loop. If the constructor or show() made it at once, the signal
        // would be missed and the wait would run out.
        QSignalSpy current(page->documentsWidget(), &ReportDocumentsWidget::sigCurrentReportDocumentChanged);
        // EXPECT rather than ASSERT, because the fatal macros return void and cannot stand in a
        // function that returns a value.
        EXPECT_TRUE(current.wait(30000));
        return page;
    }
    static QPushButton* button(ReportEditPage& page, const char* name)
    {
        return page.findChild<QPushButton*>(QString::fromLatin1(name));
    }
    static QStringList checkedButtons(ReportEditPage& page)
    {
        QStringList names;
        // Names are gathered in this fixed order, not in click order, so an expected list with
        // more than one name would have to follow it.
        for (const char* name : {"btnSmartAnalyse", "btnInsertImage", "btnInsertText", "btnInsertTable",
                                 "btnInsertArrow", "btnHistogram", "btnDiagram", "btnObjectData"}) {
            if (button(page, name)->isChecked())
                names << QString::fromLatin1(name);
        }
        return names;
    }
    static int insertingType(ReportEditPage& page)
    {
        return page.documentsWidget()->currentDocument()->currentPage()->insertingElementType();
    }
};

// Clicks in order, then possibly the canvas ending the insertion; what stays checked and inserting.
struct InsertCase {
    const char* name;
    // The same button listed twice means it is switched on and then off again.
    std::vector<const char*> clicks;
    const char* ending; // "placed", "stopped" or null
    QStringList checked;
    // The element type the canvas still waits to place; 0 when it is placing nothing.
    int inserting;
};

TEST_F(ReportEditPageTest, InsertButtonsKeepAtMostOneChecked)
{
    // Clicking text and then table leaves only the table button checked and the table type
    // inserting. In "placed" the button clears while the type stays Histogram: the test only emits
    // the signal, so nothing is really placed and the canvas is never told to stop.
    const InsertCase cases[] = {
        {"click", {"btnInsertText"}, nullptr, {"btnInsertText"}, ReportElementType::Text},
        {"clickAgain", {"btnInsertText", "btnInsertText"}, nullptr, {}, 0},
        {"another", {"btnInsertText", "btnInsertTable"}, nullptr, {"btnInsertTable"}, ReportElementType::Table},
        {"smart", {"btnSmartAnalyse"}, nullptr, {"btnSmartAnalyse"}, ReportElementType::SmartAnalyze},
        {"placed", {"btnHistogram"}, "placed", {}, ReportElementType::Histogram},
        {"stopped", {"btnDiagram"}, "stopped", {}, 0},
    };
    auto page = makePage();
    for (const InsertCase& row : cases) {
        SCOPED_TRACE(row.name);
        for (const char* name : row.clicks)
            QTest::mouseClick(button(*page, name), Qt::LeftButton);
        if (row.ending && QLatin1String(row.ending) == QLatin1String("placed"))
            emit page->documentsWidget()->sigAddReportElement(nullptr);
        // Here the canvas itself drops the insertion, so both the button and the type must clear:
        // btnDiagram ends unchecked and the type is 0.
        if (row.ending && QLatin1String(row.ending) == QLatin1String("stopped"))
            page->documentsWidget()->currentDocument()->resetPageState();
        EXPECT_EQ(checkedButtons(*page), row.checked);
        EXPECT_EQ(insertingType(*page), row.inserting);
        // The rows share one page, so button state and canvas state are both cleared. After
        // "placed" the buttons are already clear but the canvas still holds Histogram, which only
        // the cancel call removes.
        page->resetInsertButtonsCheckState();
        page->documentsWidget()->cancelAddReportElement();
    }
}

TEST_F(ReportEditPageTest, ShortcutsFollowTheSettingsAndTheSwitch)
{
    auto page = makePage();
    const struct {
        const char* button;
        const char* setting;
        const char* toolTip;
    } rows[] = {
        {"btnInsertImage", "shortcut_report_edit_insert_pic", "REPORT_EDIT_INSERT_IMAGE"},
        {"btnInsertText", "shortcut_report_edit_insert_text", "REPORT_EDIT_INSERT_TEXT"},
        {"btnInsertTable", "shortcut_report_edit_insert_excel", "REPORT_EDIT_INSERT_TABLE"},
        {"btnInsertArrow", "shortcut_report_edit_insert_arrow", "REPORT_EDIT_INSERT_ARROW"},
        {"btnHistogram", "shortcut_report_edit_insert_histogram", "IMAGE_ANALYSE_DATA_HISTOGRAM"},
        {"btnDiagram", "shortcut_report_edit_insert_graph", "IMAGE_ANALYSE_DATA_DIAGRAM"},
        {"btnObjectData", "shortcut_report_edit_insert_analyzeobj", "IMAGE_ANALYSE_OBJECT_DATA"},
    };
    // On comes first, so the second pass shows that shortcuts already set are taken away again.
    for (const bool enable : {true, false}) {
        page->updateShortcuts(enable);
        for (const auto& row : rows) {
            SCOPED_TRACE(std::string(row.button) + (enable ? " on" : " off"));
            // The expected key is read from the settings table instead of being written here, so
            // the test holds for whatever key is stored.
            const QString key = TableShortcutsSetting::getSettingValue(QString::fromLatin1(row.setting)).toString();
            // An empty key would make the expected sequence equal to QKeySequence(), and the on
            // and off passes could no longer be told apart.
            ASSERT_FALSE(key.isEmpty());
            // The tool tip names the key in both passes: switching the shortcuts off does not
            // change the text.
            EXPECT_EQ(button(*page, row.button)->toolTip(), translateKey(row.toolTip) + "(" + key + ")");
            EXPECT_EQ(button(*page, row.button)->shortcut(),
                      enable ? QKeySequence(key, QKeySequence::NativeText) : QKeySequence());
        }
        // Delete is a fixed key with no row in the settings, but it follows the same switch.
        EXPECT_EQ(button(*page, "btnDeleteSelect")->shortcut(),
                  enable ? QKeySequence(QStringLiteral("Delete")) : QKeySequence());
    }
    EXPECT_EQ(button(*page, "btnSmartAnalyse")->shortcut(), QKeySequence());
}

TEST_F(ReportEditPageTest, SmartAnalysisAbsentInThreeEditionsLogoAndNotesInAll)
{
    for (const int edition : {0, 8, 14, 15}) {
        SCOPED_TRACE(edition);
        // Declared before the page, so the edition is in force while the page is built, and the
        // page is destroyed before this object is.
        reporttest::ScopedEdition scoped(edition);
        ReportEditPage page;
        // This page is never shown, so isVisible() would be false for every child; isHidden()
        // tells whether the widget itself was hidden.
        EXPECT_EQ(page.findChild<QWidget*>("smartAnalyseWidget")->isHidden(), edition != 0);
        EXPECT_TRUE(button(page, "btnInsertLogo")->isHidden());
        EXPECT_TRUE(button(page, "btnInsertNotes")->isHidden());
        EXPECT_EQ(page.objectName(), QStringLiteral("reportEditPage"));
    }
}

TEST_F(ReportEditPageTest, ReportRequestMakesOneReportPerPictureInOneBox)
{
    auto page = makePage();
    ReportDocumentWidget* empty = page->documentsWidget()->currentDocument();
    ProgressBoxAnswers progress;
    // Three pictures in one request. The count below is still 1 straight after the emit and
    // becomes 3 once settle() has run the queued work.
    emit ImageManagement::instance()->sigImageReport(pictureIds(3));
    // Queued: nothing before the event loop runs.
    EXPECT_EQ(reportCount(*page->documentsWidget()), 1);
    settle();
    ASSERT_EQ(reportCount(*page->documentsWidget()), 3);
    // The first picture fills the untouched empty report instead of opening a tab, which is why
    // three pictures end in three tabs and not four.
    EXPECT_EQ(page->documentsWidget()->documents().at(0), empty);
    for (ReportDocumentWidget* report : page->documentsWidget()->documents())
        EXPECT_TRUE(report->isModified());
    EXPECT_EQ(progress.titles().size(), 1);
    // One box serves the whole request and moves on one step per report, so three pictures give
    // the steps 1, 2, 3.
    EXPECT_EQ(progress.steps(), (QList<int>{1, 2, 3}));

    // Without a content template: a log line and nothing else.
    ReportPageTemplateManager::instance()->clear();
    // Must exist before the request is emitted, since the warning is logged while settle() runs.
    calorix::apptest::MessageCapture messages;
    emit ImageManagement::instance()->sigImageReport(pictureIds(1));
    settle();
    EXPECT_EQ(reportCount(*page->documentsWidget()), 3);
    // Still the one box from the first request: the missing template is noticed before any
    // progress is shown.
    EXPECT_EQ(progress.titles().size(), 1);
    EXPECT_EQ(messages.warnings().filter(QStringLiteral("can not find default page template")).size(), 1);
}

// A report reopened from the history takes the place of the untouched empty report in its tab; the
// page panel, still bound to that tab, shows the reopened report's header, footer and page numbers.
TEST_F(ReportEditPageTest, AReportReopenedFromTheHistoryShowsItsPageSetUpInThePanel)
{
    auto page = makePage();
    ReportDocumentsWidget* documents = page->documentsWidget();
    documents->createNewReportDocument(pictureIds(1), m_contentTemplate);
    ReportDocumentWidget* report = documents->currentDocument();
    // These three values differ from the blank state of a new report, so the panel can show later
    // which report it is displaying.
    report->setPageHeaderText(QStringLiteral("Substation B"));
    report->setPageFooterText(QStringLiteral("June inspection"));
    report->setShowPageNumber(true);
    const QString path = folderPath(QStringLiteral("reopened.pdf"));
    {
        FileDialogAnswers files;
        files.answer(path);
        DialogAnswerer answerer;
        // Progress boxes may or may not appear, depending on how long the save takes. They are
        // passed over so that the click goes to the message that follows.
        answerer.ignore("ProgressBox").ignore("CustomLoadBox").clickButton("btnCWBConfirm");
        documents->saveCurrentReport();
    }
    // A modified report would bring up the save question on closing, and no answer is queued for
    // it.
    ASSERT_FALSE(report->isModified());
    QSignalSpy current(documents, &ReportDocumentsWidget::sigCurrentReportDocumentChanged);
    documents->closeReportDocument(0);
    // wait() counts only signals that arrive after it is called, so an emission inside
    // closeReportDocument() would not satisfy it.
    ASSERT_TRUE(current.wait(30000)) << "the closed report's tab gives way to a new empty report";
    ASSERT_TRUE(documents->currentDocument()->isNewEmptyDocument());

    auto* panel = page->findChild<PageAttributesWidget*>();
    ASSERT_NE(panel, nullptr);
    auto* header = panel->findChild<QLineEdit*>(QStringLiteral("lineEdit_page_header"));
    auto* footer = panel->findChild<QLineEdit*>(QStringLiteral("lineEdit_page_footer"));
    auto* numbers = panel->findChild<QCheckBox*>(QStringLiteral("checkBox_page_number"));
    // The blank panel is the starting point: without this check, texts left over from the closed
    // report would pass for those of the reopened one.
    EXPECT_TRUE(header->text().isEmpty());
    EXPECT_FALSE(numbers->isChecked());

    // As the history dialog hands over a double-clicked row.
    emit page->findChild<ReportHistoryManageWidget*>()->signalLoadHistoryReport(path, reportCacheFileName(path));
    // Checked without settle(): the report has been opened by the time the emit returns.
    ASSERT_EQ(documents->currentDocument()->getReportPath(), path);
    EXPECT_EQ(header->text(), QStringLiteral("Substation B"));
    EXPECT_EQ(footer->text(), QStringLiteral("June inspection"));
    EXPECT_TRUE(numbers->isChecked());
    // Shown, not sent back: the reopened report is untouched.
    EXPECT_FALSE(documents->currentDocument()->isModified());
    settle();
}

// Picks the template of id in the selection dialog that is about to run, and confirms.
void chooseTemplate(DialogAnswerer& answerer, const QString& id)
{
    // The action runs later, when the dialog is up, so id is captured by copy. A failed ASSERT
    // inside leaves only this lambda, not the test.
    answerer.act([id](QDialog* dialog) {
        auto* templates = qobject_cast<ReportTemplateManageDialog*>(dialog);
        ASSERT_NE(templates, nullptr);
        // Cover and content items are searched together, so one helper serves both kinds. An id
        // that matches no item selects nothing, and confirm is still clicked.
        for (ReportTemplatePageItem* item : templates->coverItems() + templates->contentItems()) {
            if (item->templateId() == id)
                QTest::mouseClick(item, Qt::LeftButton);
        }
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("btn_template_confirm")), Qt::LeftButton);
    });
}

TEST_F(ReportEditPageTest, OnlyAContentTemplateBecomesTheLastUsed)
{
    auto page = makePage();
    auto* other = new OrvelReportPageTemplate();
    other->setTemplateId(createTemplateId());
    other->setTemplateType(ReportPageType::ContentPage);
    // The contents are borrowed from the fixture's content template, so the two differ by id and
    // the page made from this one is a real one.
    other->setTemplateContents(
        ReportPageTemplateManager::instance()->getPageTemplate(m_contentTemplate)->getTemplateContents());
    ReportPageTemplateManager::instance()->addPageTemplate(other);
    // Sets a known starting value, so that the cover choice below can be seen to leave it alone.
    ReportPageTemplateManager::instance()->setLastUsedTemplate(m_contentTemplate);

    DialogAnswerer answerer;
    chooseTemplate(answerer, m_coverTemplate);
    ReportDocumentWidget* report = page->documentsWidget()->currentDocument();
    emit report->sigAddReportTemplatePage();
    ASSERT_NE(page->templateSelectDialog(), nullptr);
    EXPECT_EQ(page->templateSelectDialog()->mode(), ReportTemplateManageDialog::kSelectMode);
    // The new report starts with one page and the cover makes two; the content page chosen next
    // makes three.
    EXPECT_EQ(report->pageCanvases().size(), 2);
    EXPECT_NE(report->reportDocument()->getCoverPage(), nullptr);
    EXPECT_EQ(ReportPageTemplateManager::instance()->getLastUsedTemplate()->getTemplateId(), m_contentTemplate);

    chooseTemplate(answerer, other->getTemplateId());
    emit report->sigAddReportTemplatePage();
    EXPECT_EQ(report->pageCanvases().size(), 3);
    EXPECT_EQ(ReportPageTemplateManager::instance()->getLastUsedTemplate()->getTemplateId(), other->getTemplateId());

    // Closed without a choice: nothing is added.
    answerer.pressEscape();
    emit report->sigAddReportTemplatePage();
    EXPECT_EQ(report->pageCanvases().size(), 3);
    EXPECT_TRUE(answerer.errors().isEmpty());
}

TEST_F(ReportEditPageTest, APageSavedAsTemplateComesBackAsANewPage)
{
    // The counter behind template names outlives a dialog, so without this reset the "_1" expected
    // below would depend on which tests ran before.
    ReportTemplateManageDialog::resetNameCountersForTesting();
    auto page = makePage();
    ReportDocumentWidget* report = page->documentsWidget()->currentDocument();
    const int pages = report->pageCanvases().size();
    DialogAnswerer answerer;
    QString saved;
    // saved is captured by reference because the action fills it during the click on
    // btnAddTemplate further down, which returns only after the dialog has closed.
    answerer.act([&saved](QDialog* dialog) {
        auto* templates = qobject_cast<ReportTemplateManageDialog*>(dialog);
        ASSERT_NE(templates, nullptr);
        EXPECT_EQ(templates->mode(), ReportTemplateManageDialog::kManageMode);
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("btn_add_content_template")), Qt::LeftButton);
        // Adding a template also selects it, so its id can be read here; it has to be read before
        // the close button is clicked.
        saved = templates->selectedTemplateId();
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("btn_template_close")), Qt::LeftButton);
    });
    QTest::mouseClick(button(*page, "btnAddTemplate"), Qt::LeftButton);
    ASSERT_FALSE(saved.isEmpty());
    const OrvelReportPageTemplate* pageTemplate = ReportPageTemplateManager::instance()->getPageTemplate(saved);
    ASSERT_NE(pageTemplate, nullptr);
    // The caption is cut to 14 characters before the number is added, so a 20-character caption
    // would give a name of 16 characters, "_1" included.
    EXPECT_EQ(pageTemplate->getTemplateName(), translateKey("REPORT_TEMPLATE_CONTENT_PAGE").left(14) + "_1");
    // Saving a page as a template only reads it; the report gains no page until the template is
    // chosen below.
    EXPECT_EQ(report->pageCanvases().size(), pages);

    chooseTemplate(answerer, saved);
    emit report->sigAddReportTemplatePage();
    ASSERT_EQ(report->pageCanvases().size(), pages + 1);
    EXPECT_EQ(report->pageCanvases().last()->getReportPage()->getImageElements(ReportElementType::IrImage).size(), 2);
    EXPECT_TRUE(answerer.errors().isEmpty());
}

TEST_F(ReportEditPageTest, PictureBrowserTakesTheSortOrderFoldsAwayAndFeedsPagesByDrag)
{
    auto page = makePage();
    auto* browser = page->findChild<ReportFileManager*>(QStringLiteral("fileInfoWidget"));
    ASSERT_NE(browser, nullptr);
    auto* sortBox = page->findChild<QComboBox*>(QStringLiteral("boxFileSort"));
    QWidget* strip = page->findChild<QWidget*>(QStringLiteral("leftShowWidget"));
    EXPECT_TRUE(browser->isVisible());
    EXPECT_FALSE(strip->isVisible());
    // With no files listed the box takes the choice and updates its tool tip, but the browser
    // keeps sorting by name.
    sortBox->setCurrentIndex(SORT_CTIME);
    EXPECT_EQ(browser->sortType(), SORT_NAME) << "nothing listed yet";
    EXPECT_EQ(sortBox->toolTip(), sortBox->currentText());

    const QString picture = picturePaths(1).first();
    // Attached before the folder is set, so the first batch cannot slip by unnoticed.
    QSignalSpy batch(browser, &ReportFileManager::sigSendItem);
    ImageListManager::instance()->setFolderPath(QFileInfo(picture).path());
    ASSERT_TRUE(batch.wait(30000));
    ASSERT_GT(browser->listWidget()->count(), 0);
    // A new sort order goes through the search, which finishes later, so sortType() is read only
    // after its signal.
    QSignalSpy searched(browser->imageSearch(), &ImageListSearch::sigSearchFinished);
    sortBox->setCurrentIndex(SORT_SIZE);
    ASSERT_TRUE(searched.wait(30000));
    EXPECT_EQ(browser->sortType(), SORT_SIZE);

    // A row dragged onto the page's first infrared picture puts the picture there.
    if (browser->isLoadingThumbnails()) {
        // While thumbnails are still loading another batch is awaited, so the rows are not being
        // filled while one of them is dragged.
        ASSERT_TRUE(batch.wait(30000));
    }
    ReportElementImageWidget* target = page->documentsWidget()
                                           ->currentDocument()
                                           ->currentPage()
                                           ->getImageElementWidgets(ReportElementType::IrImage)
                                           .at(0);
    int drags = 0;
    // Takes the place of the platform's drag loop, which would wait for a real mouse. It plays the
    // target's side of the drag and returns the action that the drag's source gets back.
    ScopedDragRunner runner([target, &drags](QDrag* drag, Qt::DropActions actions, Qt::DropAction) {
        ++drags;
        // As the platform delivers it: the drop reaches only a target that took the enter.
        QDragEnterEvent enter(QPoint(20, 20), actions, drag->mimeData(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        QDropEvent drop(QPointF(20, 20), actions, drag->mimeData(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &drop);
        // A drop the target did not accept is reported as IgnoreAction, the value a drag without a
        // taker ends with.
        return drop.isAccepted() ? drop.dropAction() : Qt::IgnoreAction;
    });
    MyDragFileWidget* list = browser->listWidget();
    // Looked up by exact file name, because the row's position depends on the sort order chosen
    // above.
    const QList<QListWidgetItem*> rows = list->findItems(QFileInfo(picture).fileName(), Qt::MatchExactly);
    ASSERT_EQ(rows.size(), 1);
    const QPoint row = list->visualItemRect(rows.first()).center();
    QTest::mousePress(list->viewport(), Qt::LeftButton, Qt::NoModifier, row);
    // The left button is held during the move, as in a drag. The offset of 10 by 10 gives a
    // distance of 20, above Qt's usual drag start distance of 10, so the move is not taken for a
    // shaky click.
    QMouseEvent move(QEvent::MouseMove, row + QPoint(10, 10), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(list->viewport(), &move);
    // Exactly one: the press and the single move start one drag, not one for each event.
    EXPECT_EQ(drags, 1);
    // Taken once the drag has ended: the frame reads the file in the room first.
    EXPECT_TRUE(QTest::qWaitFor([&] { return target->getImagePath() == picture; }, 20000))
        << target->getImagePath().toStdString();

    QTest::mouseClick(browser->findChild<QPushButton*>(QStringLiteral("btnLeftHide")), Qt::LeftButton);
    // The page is shown in this test, so isVisible() is meaningful. Browser and strip change
    // places, and the second click must restore both.
    EXPECT_FALSE(browser->isVisible());
    EXPECT_TRUE(strip->isVisible());
    QTest::mouseClick(button(*page, "btnLeftShow"), Qt::LeftButton);
    EXPECT_TRUE(browser->isVisible());
    EXPECT_FALSE(strip->isVisible());
}

} // namespace

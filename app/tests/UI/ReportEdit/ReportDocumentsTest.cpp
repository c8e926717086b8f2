// The open reports as tabs: numbering, the untouched empty report, opening, the wheel, titles, the
// questions before changes could be lost (one tab, and the program's close), and infrared pictures
// handed over to the image page.

#include "ReportEditTestSupport.h"

#include "Common/PictureModel/ImageManagement.h"
#include "Common/PictureModel/InfraredImage.h"
#include "Common/Translator.h"
#include "ReportDocument/OrvelReportDocument.h"
#include "ReportDocument/OrvelReportPageTemplate.h"
#include "ReportDocument/ReportBuilder.h"
#include "ReportDocument/ReportElementTable.h"
#include "ReportDocument/ReportElementTableCell.h"
#include "ReportDocument/ReportElementText.h"
#include "ReportDocument/ReportPage.h"
#include "ReportDocument/ReportPageTemplateManager.h"
#include "ReportDocument/ReportTableFields.h"
#include "UI/Common/FileDialogs.h"
#include "UI/ReportEdit/ReportDocumentsWidget.h"
#include "UI/ReportEdit/ReportElementImageWidget.h"
#include "UI/ReportEdit/ReportElementTableWidget.h"
#include "UI/ReportEdit/ReportPageManageWidget.h"
#include "UI/ReportEdit/ReportPageThumbWidget.h"
#include "UI/ReportEdit/ReportPageWidget.h"

#include "AppTestSupport.h"
#include "calorix/testsupport/DialogAnswerer.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QLineEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

using calorix::testsupport::DialogAnswerer;
using namespace reportedittest;

namespace {

class ReportDocumentsTest : public ReportEditTest {
protected:
    QTabWidget* tabs(ReportDocumentsWidget& documents)
    {
        return documents.findChild<QTabWidget*>(QStringLiteral("ReportDocumentsTabWidget"));
    }
    // Clicks the add tab.
    void addReport(ReportDocumentsWidget& documents) { tabs(documents)->setCurrentIndex(tabs(documents)->count() - 1); }
    // Asks to close tab index as its close button does, and lets the queued request run.
    void requestClose(ReportDocumentsWidget& documents, int index)
    {
        emit tabs(documents)->tabCloseRequested(index);
        settle();
    }
    // A PDF path in the test's folder.
    QString pdfPath(const QString& name) { return folderPath(name + QStringLiteral(".pdf")); }
};

TEST_F(ReportDocumentsTest, NumbersNewReportsAndStartsAgainWhenAllClosed)
{
    auto documents = makeDocuments();
    ASSERT_EQ(reportCount(*documents), 1);
    EXPECT_EQ(tabText(*documents, 0), newReportTitle(1));
    EXPECT_EQ(tabToolTip(*documents, 0), newReportTitle(1));
    EXPECT_EQ(documents->currentDocument(), documents->documents().at(0));

    addReport(*documents);
    addReport(*documents);
    ASSERT_EQ(reportCount(*documents), 3);
    EXPECT_EQ(tabText(*documents, 1), newReportTitle(2));
    EXPECT_EQ(tabText(*documents, 2), newReportTitle(3));
    EXPECT_EQ(documents->currentDocument(), documents->documents().at(2));

    // The current middle tab gives way to its right-hand neighbour, the current last to its left.
    ReportDocumentWidget* third = documents->documents().at(2);
    tabs(*documents)->setCurrentIndex(1);
    requestClose(*documents, 1);
    EXPECT_EQ(documents->currentDocument(), third);
    requestClose(*documents, 1);
    EXPECT_EQ(documents->currentDocument(), documents->documents().at(0));

    QSignalSpy current(documents.get(), &ReportDocumentsWidget::sigCurrentReportDocumentChanged);
    requestClose(*documents, 0);
    ASSERT_EQ(reportCount(*documents), 1);
    EXPECT_EQ(tabText(*documents, 0), newReportTitle(1));
    // The last close announces "none" before the fresh report comes.
    ASSERT_GE(current.count(), 2);
    EXPECT_EQ(current.at(0).at(0).value<ReportDocumentWidget*>(), nullptr);
}

TEST_F(ReportDocumentsTest, ReportFromPicturesTakesTheUntouchedReportsPlaceOnly)
{
    auto documents = makeDocuments();
    ReportDocumentWidget* first = documents->currentDocument();
    documents->createNewReportDocument(pictureIds(1), m_contentTemplate);
    ASSERT_EQ(reportCount(*documents), 1);
    EXPECT_EQ(documents->currentDocument(), first);
    EXPECT_FALSE(first->isNewEmptyDocument());
    EXPECT_TRUE(first->isModified());
    EXPECT_EQ(tabText(*documents, 0), newReportTitle(1));

    // An edited empty report keeps its tab.
    addReport(*documents);
    documents->currentDocument()->setPageHorizonMargin(80);
    documents->createNewReportDocument(pictureIds(1), m_contentTemplate);
    EXPECT_EQ(reportCount(*documents), 3);
    settle();
}

TEST_F(ReportDocumentsTest, FailingCreationWarnsAndChangesNoTab)
{
    auto documents = makeDocuments();
    DialogAnswerer answerer;
    answerer.clickButton("btnCWBConfirm");
    documents->createNewReportDocument(QStringList{"no-such-id"}, m_contentTemplate);
    ASSERT_EQ(answerer.seen().size(), 1);
    EXPECT_EQ(answerer.seen().at(0).text("labelCWBText"), translateKey("REPORT_CREATE_REPORT_WARNING"));
    EXPECT_EQ(reportCount(*documents), 1);
    EXPECT_TRUE(documents->currentDocument()->isNewEmptyDocument());
}

// A report of the history whose file or cache is gone (read in the room) opens nothing and says so.
TEST_F(ReportDocumentsTest, AHistoryReportWhoseFileOrCacheIsGoneOpensNothingAndSaysSo)
{
    auto documents = makeDocuments();
    const QString report = pdfPath("earlier");
    const QString cache = folderPath(QStringLiteral("earlier.ovc"));
    std::unique_ptr<OrvelReportDocument> earlier(OrvelReportDocument::createEmptyReport());
    ASSERT_EQ(earlier->saveCache(cache), 0);
    const struct {
        const char* name;
        QString report;
        QString cache;
    } cases[] = {{"no report file", report, cache},
                 {"no cache", cache, folderPath(QStringLiteral("missing.ovc"))}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DialogAnswerer answerer;
        answerer.clickButton("btnCWBConfirm");
        documents->openReportDocument(c.report, c.cache);
        ASSERT_EQ(answerer.seen().size(), 1);
        EXPECT_EQ(answerer.seen().at(0).text("labelCWBText"), translateKey("REPORT_IMPORT_HISTORY_WARNING"));
        EXPECT_EQ(reportCount(*documents), 1);
        EXPECT_TRUE(documents->currentDocument()->isNewEmptyDocument());
    }
}

TEST_F(ReportDocumentsTest, OpeningAnOpenReportOnlySwitches)
{
    auto documents = makeDocuments();
    documents->createNewReportDocument(pictureIds(1), m_contentTemplate);
    const QString path = pdfPath("opened");
    {
        FileDialogAnswers files;
        files.answer(path);
        DialogAnswerer answerer;
        answerer.ignore("ProgressBox").ignore("CustomLoadBox").clickButton("btnCWBConfirm");
        documents->saveCurrentReport();
    }
    ASSERT_EQ(documents->currentDocument()->getReportPath(), path);
    EXPECT_EQ(tabText(*documents, 0), QStringLiteral("opened.pdf"));
    EXPECT_EQ(tabToolTip(*documents, 0), path);
    ReportDocumentWidget* saved = documents->currentDocument();

    addReport(*documents);
    documents->openReportDocument(path, reportCacheFileName(path));
    EXPECT_EQ(reportCount(*documents), 2);
    EXPECT_EQ(documents->currentDocument(), saved);

    // Not open: it takes the untouched report's tab, with its file name as title.
    requestClose(*documents, 0);
    ASSERT_EQ(reportCount(*documents), 1);
    documents->openReportDocument(path, reportCacheFileName(path));
    ASSERT_EQ(reportCount(*documents), 1);
    EXPECT_EQ(documents->currentDocument()->getReportPath(), path);
    EXPECT_EQ(tabText(*documents, 0), QStringLiteral("opened.pdf"));
    EXPECT_FALSE(documents->currentDocument()->isModified());
}

TEST_F(ReportDocumentsTest, WheelNeverSwitchesAndTitlesFollowTheLanguage)
{
    auto documents = makeDocuments();
    addReport(*documents);
    tabs(*documents)->setCurrentIndex(0);
    QTabBar* bar = tabs(*documents)->tabBar();
    QWheelEvent wheel(QPointF(10, 10), QPointF(bar->mapToGlobal(QPoint(10, 10))), QPoint(), QPoint(0, -120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(bar, &wheel);
    EXPECT_EQ(tabs(*documents)->currentIndex(), 0);

    calorix::apptest::MarkingTranslator marking;
    emit Translator::instance().sglLanguageChanged();
    EXPECT_EQ(tabText(*documents, 1), QStringLiteral("[REPORT_EDIT_NEW_REPORT]_2"));
}

// What the question's answer does, for one tab and for the program's close: the tab is still open,
// the file written, the report still modified, and what the close question returned.
struct CloseCase {
    const char* name;
    const char* button;     // in the close question; empty: its own close button
    const char* saveAnswer; // "ok", "fail", "cancel", or null when nothing is saved
    bool tabOpen;
    bool written;
    bool modified;
};

const CloseCase kCloseCases[] = {
    {"save", "btnCTBSave", "ok", false, true, false},
    {"saveFails", "btnCTBSave", "fail", true, false, true},
    {"saveDialogCancelled", "btnCTBSave", "cancel", true, false, true},
    {"dontSave", "btnCTBUnSave", nullptr, false, false, true},
    {"cancel", "btnCTBCancel", nullptr, true, false, true},
    {"closeButton", "btnCTBClose", nullptr, true, false, true},
};

class ReportCloseQuestionTest : public ReportDocumentsTest, public testing::WithParamInterface<CloseCase> {
protected:
    // Queues the file answer and the message boxes of the case's save.
    void queueSave(FileDialogAnswers& files, DialogAnswerer& answerer, const QString& target)
    {
        const CloseCase& row = GetParam();
        // A save that outlasts the progress box's delay, or whose write outlasts the room's quiet
        // wait (a loaded machine), shows that box, which must not take the answer meant for the
        // message after it.
        answerer.ignore("ProgressBox").ignore("CustomLoadBox").clickButton(row.button);
        if (!row.saveAnswer)
            return;
        if (QLatin1String(row.saveAnswer) == QLatin1String("cancel")) {
            files.cancel();
            return;
        }
        // A parent that is a regular file cannot take the report.
        files.answer(QLatin1String(row.saveAnswer) == QLatin1String("ok") ? target : folderPath("file.pdf/r.pdf"));
        answerer.clickButton("btnCWBConfirm");
    }
};

TEST_P(ReportCloseQuestionTest, ClosingOneModifiedTab)
{
    ASSERT_TRUE(reporttest::writeBytes(folderPath("file.pdf"), "x"));
    const CloseCase& row = GetParam();
    auto documents = makeDocuments();
    documents->createNewReportDocument(pictureIds(1), m_contentTemplate);
    // The fresh report that follows the last close may take the closed one's address.
    const QPointer<ReportDocumentWidget> report = documents->currentDocument();
    const QString target = pdfPath("tab");
    FileDialogAnswers files;
    DialogAnswerer answerer;
    queueSave(files, answerer, target);
    requestClose(*documents, 0);
    EXPECT_TRUE(answerer.errors().isEmpty()) << answerer.errors().join("; ").toStdString();
    ASSERT_FALSE(answerer.seen().isEmpty());
    EXPECT_EQ(answerer.seen().at(0).text("labelCTBText"),
              translateKey("REPORT_SAVE_DOCUMENT_TIP").arg(newReportTitle(1)));
    EXPECT_EQ(report && documents->documents().contains(report.data()), row.tabOpen);
    EXPECT_EQ(QFileInfo::exists(target), row.written);
    if (row.tabOpen) {
        EXPECT_EQ(report->isModified(), row.modified);
    }
}

TEST_P(ReportCloseQuestionTest, ClosingTheProgramWithThreeModifiedReports)
{
    ASSERT_TRUE(reporttest::writeBytes(folderPath("file.pdf"), "x"));
    const CloseCase& row = GetParam();
    auto documents = makeDocuments();
    for (int report = 0; report < 3; ++report) {
        if (report > 0)
            addReport(*documents);
        documents->createNewReportDocument(pictureIds(1), m_contentTemplate);
    }
    // Each report took the place of the untouched one the add tab made.
    ASSERT_EQ(reportCount(*documents), 3);
    const QString target = pdfPath("first");
    FileDialogAnswers files;
    DialogAnswerer answerer;
    queueSave(files, answerer, target);
    // Any later question is answered "don't save".
    for (int more = 0; more < 8; ++more)
        answerer.clickButton("btnCTBUnSave");
    const bool goesOn = documents->saveDocumentsBeforeClose();
    // Only a good save or "don't save" lets the close go on.
    EXPECT_EQ(goesOn, !row.tabOpen);
    EXPECT_EQ(QFileInfo::exists(target), row.written);
    EXPECT_EQ(documents->documents().at(0)->isModified(), row.modified);
    if (!goesOn) {
        EXPECT_EQ(documents->currentDocument(), documents->documents().at(0));
    }
}

INSTANTIATE_TEST_SUITE_P(Answers, ReportCloseQuestionTest, testing::ValuesIn(kCloseCases),
                         [](const testing::TestParamInfo<CloseCase>& info) { return std::string(info.param.name); });

TEST_F(ReportDocumentsTest, UnmodifiedReportsAskNothing)
{
    auto documents = makeDocuments();
    addReport(*documents);
    DialogAnswerer answerer;
    EXPECT_FALSE(documents->hasUnsavedDocument());
    EXPECT_TRUE(documents->saveDocumentsBeforeClose());
    requestClose(*documents, 1);
    EXPECT_EQ(reportCount(*documents), 1);
    EXPECT_TRUE(answerer.seen().isEmpty());
}

TEST_F(ReportDocumentsTest, DoubleClickedPictureGoesToTheImagePageAndReloadsOnReturn)
{
    auto documents = makeDocuments();
    const QStringList paths = picturePaths(2);
    documents->createNewReportDocument(
        {registered(paths.at(0), false)->getImageId(), registered(paths.at(1), false)->getImageId()},
        m_contentTemplate);
    ReportDocumentWidget* report = documents->currentDocument();
    QList<ReportElementImageWidget*> frames = report->currentPage()->getImageElementWidgets(ReportElementType::IrImage);
    ASSERT_EQ(frames.size(), 2);
    ReportElementImageWidget* first = frames.at(0);
    ASSERT_EQ(first->getImagePath(), paths.at(0));

    QSignalSpy analysis(ImageManagement::instance(), &ImageManagement::sigImageSingleAnalysis);
    QSignalSpy reloads(first, &ReportElementImageWidget::sigLoadIrImage);
    emit first->sigIrImageDoubleClicked(first);
    ASSERT_EQ(analysis.count(), 1);
    EXPECT_EQ(analysis.at(0).at(0).toString(), ImageManagement::instance()->getImage(paths.at(0))->getImageId());
    EXPECT_FALSE(analysis.at(0).at(1).toBool());
    EXPECT_EQ(reloads.count(), 0) << "nothing reloads before the editor shows again";

    // Coming back to the editor reloads the picture once.
    documents->hide();
    documents->show();
    EXPECT_EQ(reloads.count(), 1);
    documents->hide();
    documents->show();
    EXPECT_EQ(reloads.count(), 1);

    // A picture whose file has gone is not handed over.
    ReportElementImageWidget* second = frames.at(1);
    ASSERT_TRUE(QFile::remove(paths.at(1)));
    DialogAnswerer answerer;
    answerer.clickButton("btnCWBConfirm");
    emit second->sigIrImageDoubleClicked(second);
    ASSERT_EQ(answerer.seen().size(), 1);
    EXPECT_EQ(answerer.seen().at(0).text("labelCWBText"), translateKey("REPORT_IMPORT_IMAGE_WARNING3"));
    EXPECT_EQ(analysis.count(), 1);

    // The remembered element may go with its page before the editor shows again.
    emit first->sigIrImageDoubleClicked(first);
    documents->hide();
    report->addEmptyReportPage();
    report->deletePage(0);
    settle();
    documents->show();
    EXPECT_EQ(analysis.count(), 2);
}

} // namespace

namespace {

// Leaves no language installed for the tests after it.
struct LanguageReset {
    ~LanguageReset() { Translator::instance().loadLanguage(QStringLiteral("none")); }
};

// The table widget on the current page that shows table.
ReportElementTableWidget* tableWidget(ReportDocumentsWidget& documents, const ReportElementTable* table)
{
    for (auto* widget : documents.currentDocument()->currentPage()->findChildren<ReportElementTableWidget*>()) {
        if (widget->getElement() == table)
            return widget;
    }
    return nullptr;
}

TEST_F(ReportDocumentsTest, ProgramWrittenCaptionsFollowALanguageSwitchAndTypedOnesStay)
{
    LanguageReset reset;
    Translator::instance().loadLanguage(QStringLiteral("schinese"));
    // A default content page with a parameter table (labels as the template reads them), a comparison
    // table whose title the template stored, and a title text the template's key gave.
    {
        ReportPage page;
        page.addReportElement(ReportElementType::IrImage)->setGeometry(QRectF(100, 80, 300, 200));
        auto* parameters = static_cast<ReportElementTable*>(page.addReportElement(ReportElementType::ImageArguments));
        parameters->setGeometry(QRectF(100, 300, 300, 200));
        ReportBuilder::setupTableCells(parameters);
        auto* compare = static_cast<ReportElementTable*>(page.addReportElement(ReportElementType::ObjectCompare));
        compare->setGeometry(QRectF(100, 520, 300, 100));
        compare->setCompareTemps(true, false, true);
        ReportBuilder::setupTableCells(compare);
        compare->setTableTitle(ReportElementTable::getDefaultTableTitle(ReportElementType::ObjectCompare));
        auto* title = static_cast<ReportElementText*>(page.addReportElement(ReportElementType::Title));
        title->setGeometry(QRectF(100, 40, 300, 30));
        title->setText(translateKey("REPORT_COVER_TITLE"));
        auto* pageTemplate = new OrvelReportPageTemplate();
        pageTemplate->setTemplateContents(QJsonDocument(page.serialize(ReportJsonForm::Document)).toJson());
        pageTemplate->setTemplateType(ReportPageType::ContentPage);
        pageTemplate->setTemplateId(createTemplateId());
        pageTemplate->setTemplateName(QStringLiteral("tables"));
        ReportPageTemplateManager::instance()->addPageTemplate(pageTemplate);
        ReportPageTemplateManager::instance()->setDefaultTemplate(pageTemplate->getTemplateId());
    }
    auto documents = makeDocuments();
    OrvelReportDocument* report = documents->currentDocument()->reportDocument();
    ReportElementTable* parameters = nullptr;
    ReportElementTable* compare = nullptr;
    ReportElementText* title = nullptr;
    for (ReportElementBase* element : report->getPages().at(0)->getElements()) {
        if (element->getElementType() == ReportElementType::ImageArguments)
            parameters = static_cast<ReportElementTable*>(element);
        else if (element->getElementType() == ReportElementType::ObjectCompare)
            compare = static_cast<ReportElementTable*>(element);
        else if (element->getElementType() == ReportElementType::Title)
            title = static_cast<ReportElementText*>(element);
    }
    ASSERT_TRUE(parameters && compare && title);
    ASSERT_GE(parameters->getRowCount(), 3);
    const QString chineseFirst = parameters->getCell(0, 0)->getCellText();
    ASSERT_EQ(chineseFirst, reportFieldLabel(parameters->getCell(0, 0)->getField()));
    ASSERT_NE(chineseFirst, QString());

    // The user types over the second label and the parameter table's title, as the canvas takes them.
    ReportElementTableWidget* shown = tableWidget(*documents, parameters);
    ASSERT_NE(shown, nullptr);
    auto* grid = shown->findChild<QTableWidget*>(QStringLiteral("report_table_widget"));
    grid->item(1, 0)->setText(QStringLiteral("Mein Feld"));
    auto* titleLine = shown->findChild<QLineEdit*>(QStringLiteral("report_table_title"));
    titleLine->setText(QStringLiteral("Messwerte"));
    emit titleLine->editingFinished();
    ASSERT_EQ(parameters->getCell(1, 0)->getCellText(), QStringLiteral("Mein Feld"));
    report->setModified(false);
    settle();
    const ReportPageThumbWidget* thumb = documents->currentDocument()->pageColumn()->getPageThumbs().value(0);
    ASSERT_NE(thumb, nullptr);
    const int grabsBefore = thumb->grabCount();

    Translator::instance().changeLanguage(QStringLiteral("english"));
    settle();
    EXPECT_GT(thumb->grabCount(), grabsBefore) << "the page's thumbnail is drawn again";

    const int thirdField = parameters->getCell(2, 0)->getField();
    EXPECT_EQ(parameters->getCell(0, 0)->getCellText(), reportFieldLabel(parameters->getCell(0, 0)->getField()));
    EXPECT_EQ(parameters->getCell(2, 0)->getCellText(), reportFieldLabel(thirdField));
    EXPECT_NE(parameters->getCell(0, 0)->getCellText(), chineseFirst);
    EXPECT_EQ(parameters->getCell(1, 0)->getCellText(), QStringLiteral("Mein Feld")) << "typed: stays";
    EXPECT_EQ(parameters->getTableTitle(), QStringLiteral("Messwerte")) << "typed: stays";
    EXPECT_EQ(compare->getTableTitle(), translateKey("REPORT_TABLE_TITLE_COMPARE"));
    EXPECT_EQ(compare->getTableTitle(), QStringLiteral("Comparison"));
    EXPECT_EQ(compare->getCell(0, 1)->getCellText(), translateKey("PUBLIC_MODULE_DELTA") + QStringLiteral("Tmax"));
    EXPECT_EQ(title->getText(), translateKey("REPORT_COVER_TITLE"));
    // The canvas shows the model's new texts; the switch is no edit of the user's.
    EXPECT_EQ(grid->item(0, 0)->text(), parameters->getCell(0, 0)->getCellText());
    EXPECT_EQ(grid->item(1, 0)->text(), QStringLiteral("Mein Feld"));
    EXPECT_EQ(tableWidget(*documents, compare)->findChild<QLineEdit*>(QStringLiteral("report_table_title"))->text(),
              QStringLiteral("Comparison"));
    EXPECT_FALSE(report->isModified());

    // And on to German: the English program texts follow again.
    Translator::instance().changeLanguage(QStringLiteral("german"));
    settle();
    EXPECT_EQ(parameters->getCell(0, 0)->getCellText(), reportFieldLabel(parameters->getCell(0, 0)->getField()));
    EXPECT_EQ(compare->getTableTitle(), translateKey("REPORT_TABLE_TITLE_COMPARE"));
    EXPECT_EQ(parameters->getTableTitle(), QStringLiteral("Messwerte"));
}

} // namespace

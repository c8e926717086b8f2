// One report in its tab: adding, replacing and deleting pages, the page set-up, importing pictures
// into free slots and the zoom.

#include "ReportEditTestSupport.h"

#include "ReportDocument/OrvelReportDocument.h"
#include "ReportDocument/ReportElementImage.h"
#include "ReportDocument/ReportPage.h"
#include "ReportDocument/ReportPageTemplateManager.h"
#include "Common/PictureModel/ImageManagement.h"
#include "Common/PictureModel/InfraredImage.h"
#include "UI/ReportEdit/ReportDocumentWidget.h"
#include "UI/ReportEdit/ReportPageWidget.h"

#include "calorix/testsupport/DialogAnswerer.h"

#include <QFileInfo>
#include <QSignalSpy>

#include <gtest/gtest.h>

using calorix::testsupport::DialogAnswerer;
using namespace reportedittest;

namespace {

class ReportDocumentWidgetTest : public ReportEditTest {
protected:
    ReportDocumentWidgetTest()
    {
        m_document.reset(OrvelReportDocument::createEmptyReport());
        m_widget = std::make_unique<ReportDocumentWidget>();
        m_widget->setReportDocument(m_document.get());
    }
    ~ReportDocumentWidgetTest() override
    {
        m_widget.reset();
        m_document.reset();
    }

    ReportPage* pageAt(int index) { return m_widget->pageCanvases().at(index)->getReportPage(); }
    // The picture file names of the infrared slots of page index, "" for a free slot.
    QStringList slotNames(int index)
    {
        QStringList names;
        for (const ReportElementImage* element : pageAt(index)->getImageElements(ReportElementType::IrImage))
            names << QFileInfo(element->getImagePath()).fileName();
        return names;
    }

    std::unique_ptr<OrvelReportDocument> m_document;
    std::unique_ptr<ReportDocumentWidget> m_widget;
};

TEST_F(ReportDocumentWidgetTest, AddsPagesByDefaultLastAndTemplate)
{
    ASSERT_EQ(m_widget->pageCanvases().size(), 1);
    QSignalSpy selected(m_widget.get(), &ReportDocumentWidget::sigSelectedPageChanged);
    m_widget->addDefaultTemplatePage();
    m_widget->addLastTemplatePage();
    m_widget->addTemplatePage(m_contentTemplate);
    ASSERT_EQ(m_widget->pageCanvases().size(), 4);
    EXPECT_EQ(m_widget->currentPageIndex(), 3);
    EXPECT_EQ(selected.count(), 3);
    EXPECT_TRUE(m_document->isModified());
    EXPECT_EQ(m_document->getPages(), (QList<ReportPage*>{pageAt(0), pageAt(1), pageAt(2), pageAt(3)}));
    // An unknown template adds nothing.
    m_widget->addTemplatePage(QStringLiteral("no-such-template"));
    EXPECT_EQ(m_widget->pageCanvases().size(), 4);
}

TEST_F(ReportDocumentWidgetTest, ReplacingTheCoverAsksFirst)
{
    m_widget->addTemplatePage(m_coverTemplate);
    ASSERT_EQ(m_widget->currentPageIndex(), 0);
    ReportPage* firstCover = pageAt(0);
    EXPECT_EQ(m_document->getCoverPage(), firstCover);

    DialogAnswerer answerer;
    answerer.clickButton("btnCTBCancel").clickButton("btnCTBConfirm");
    m_widget->addTemplatePage(m_coverTemplate);
    EXPECT_EQ(pageAt(0), firstCover);
    EXPECT_EQ(m_widget->pageCanvases().size(), 2);
    m_widget->addTemplatePage(m_coverTemplate);
    ASSERT_EQ(answerer.seen().size(), 2);
    EXPECT_EQ(answerer.seen().at(1).text("labelCTBText"), translateKey("REPORT_DELETE_PAGE_TIP3"));
    EXPECT_EQ(m_widget->pageCanvases().size(), 2);
    EXPECT_NE(pageAt(0), firstCover);
    EXPECT_EQ(m_document->getCoverPage(), pageAt(0));
    EXPECT_EQ(m_widget->currentPageIndex(), 0);
}

TEST_F(ReportDocumentWidgetTest, DeletingKeepsAPageCurrent)
{
    DialogAnswerer answerer;
    answerer.clickButton("btnCWBConfirm");
    m_widget->onDeletePage(0);
    ASSERT_EQ(answerer.seen().size(), 1);
    EXPECT_EQ(answerer.seen().at(0).text("labelCWBText"), translateKey("REPORT_DELETE_PAGE_TIP"));
    EXPECT_EQ(m_widget->pageCanvases().size(), 1);
    // The page column sends -1 when no page is current.
    m_widget->onDeletePage(-1);
    m_widget->deletePage(5);
    EXPECT_EQ(m_widget->pageCanvases().size(), 1);

    for (int more = 0; more < 4; ++more)
        m_widget->addEmptyReportPage();
    // Pages A B C D E; delete the current middle (C), then the current last, then one not current.
    QList<ReportPage*> pages = m_document->getPages();
    m_widget->onSelectPage(2);
    answerer.clickButton("btnCTBConfirm");
    m_widget->onDeletePage(2);
    EXPECT_EQ(m_widget->currentPage()->getReportPage(), pages.at(3));
    m_widget->onSelectPage(3);
    m_widget->deletePage(3);
    EXPECT_EQ(m_widget->currentPage()->getReportPage(), pages.at(3));
    m_widget->deletePage(0);
    EXPECT_EQ(m_widget->currentPage()->getReportPage(), pages.at(3));
    EXPECT_EQ(m_document->getPages(), (QList<ReportPage*>{pages.at(1), pages.at(3)}));
    // Deleting the first page while it is current makes the next one current.
    m_widget->onSelectPage(0);
    m_widget->deletePage(0);
    EXPECT_EQ(m_widget->currentPage()->getReportPage(), pages.at(3));
    settle();
}

TEST_F(ReportDocumentWidgetTest, PageSetUpChangesOnlyWhenTheValueDoes)
{
    QSignalSpy refresh(m_widget.get(), &ReportDocumentWidget::sigUpdatePageContents);
    m_widget->setPageHorizonMargin(m_widget->pageHorizonMargin());
    m_widget->setShowPageNumber(m_widget->isShowPageNumber());
    EXPECT_FALSE(m_document->isModified());
    EXPECT_EQ(refresh.count(), 0);

    m_widget->setPageHorizonMargin(60);
    EXPECT_TRUE(m_document->isModified());
    EXPECT_EQ(m_widget->pageHorizonMargin(), 60);
    EXPECT_EQ(pageAt(0)->getHorizonMargin(), 60);
    EXPECT_EQ(refresh.count(), 1);

    // Header text: the segment is made on first use; the same text again changes nothing.
    m_document->setModified(false);
    QSignalSpy attributes(m_widget.get(), &ReportDocumentWidget::sigPageAttributesChanged);
    m_widget->setPageHeaderText(QStringLiteral("Site A"));
    m_widget->setPageHeaderText(QStringLiteral("Site A"));
    EXPECT_EQ(m_widget->pageHeaderText(), QStringLiteral("Site A"));
    EXPECT_EQ(attributes.count(), 1);

    // The logo marks the report modified even when it is the same picture.
    m_document->setModified(false);
    m_widget->setLogoImage(m_widget->logoImage());
    EXPECT_TRUE(m_document->isModified());
}

TEST_F(ReportDocumentWidgetTest, ImportFillsFreeSlotsFromTheCurrentPageOn)
{
    for (const int count : {3, 5}) {
        SCOPED_TRACE(count);
        m_widget->setReportDocument(nullptr);
        m_document.reset(OrvelReportDocument::createEmptyReport());
        m_widget->setReportDocument(m_document.get());
        // Page 0 lies before the current page and stays free; page 1 has one free slot, page 2 two.
        m_widget->addTemplatePage(m_contentTemplate);
        m_widget->addTemplatePage(m_contentTemplate);
        const QString taken = QFileInfo(picturePaths(1).at(0)).fileName();
        pageAt(1)->getImageElements(ReportElementType::IrImage).at(0)->setImageId(
            registered(folderPath(taken), false)->getImageId());
        m_widget->onSelectPage(1);
        QStringList names;
        const QStringList paths = picturePaths(count);
        for (const QString& path : paths)
            names << QFileInfo(path).fileName();
        m_widget->importImage(paths);
        EXPECT_EQ(slotNames(0), (QStringList{"", ""}));
        EXPECT_EQ(slotNames(1), (QStringList{taken, names.at(0)}));
        EXPECT_EQ(slotNames(2), (QStringList{names.at(1), names.at(2)}));
        EXPECT_EQ(m_widget->currentPageIndex(), 2);
        EXPECT_TRUE(m_document->isModified());
    }
}

TEST_F(ReportDocumentWidgetTest, ImportWarnsAboutNoSlotAndNoRadiometricPicture)
{
    const QString text = folderPath(QStringLiteral("IRI_text.jpg"));
    ASSERT_TRUE(reporttest::writeBytes(text, "not a picture"));
    // A report whose only page has no picture slot.
    m_widget->setReportDocument(nullptr);
    m_document = std::make_unique<OrvelReportDocument>();
    m_document->addEmptyReportPage();
    m_widget->setReportDocument(m_document.get());
    DialogAnswerer answerer;
    answerer.clickButton("btnCWBConfirm").clickButton("btnCWBConfirm");
    m_widget->importImage({text});
    m_widget->importImage({});
    m_widget->addTemplatePage(m_contentTemplate);
    m_widget->importImage({text});
    ASSERT_EQ(answerer.seen().size(), 2);
    EXPECT_EQ(answerer.seen().at(0).text("labelCWBText"), translateKey("REPORT_IMPORT_IMAGE_WARNING2"));
    EXPECT_EQ(answerer.seen().at(1).text("labelCWBText"), translateKey("REPORT_IMPORT_IMAGE_WARNING1"));
    settle();
    // The unreadable picture left the registry again.
    EXPECT_EQ(ImageManagement::instance()->getImageMap().size(), 0);
}

TEST_F(ReportDocumentWidgetTest, ZoomRescalesEveryPageCanvas)
{
    m_widget->addEmptyReportPage();
    m_widget->addEmptyReportPage();
    m_widget->onPageSizeScaleChanged(0.5f);
    for (ReportPageCanvas* canvas : m_widget->pageCanvases())
        EXPECT_EQ(canvas->size(), QSize(397, 561));
}

} // namespace

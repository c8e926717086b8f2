// One report in its tab: adding, replacing and deleting pages, the page column that mirrors them,
// the page set-up, importing pictures into free slots and the zoom.

#include "ReportEditTestSupport.h"
#include "StallingFileReads.h"

#include "Common/PictureModel/ImageManagement.h"
#include "Common/PictureModel/InfraredImage.h"
#include "Common/Translator.h"
#include "ReportDocument/OrvelReportDocument.h"
#include "ReportDocument/ReportElementArrow.h"
#include "ReportDocument/ReportElementImage.h"
#include "ReportDocument/ReportPage.h"
#include "ReportDocument/ReportPageTemplateManager.h"
#include "UI/ReportEdit/ReportDocumentWidget.h"
#include "UI/ReportEdit/ReportPageManageWidget.h"
#include "UI/ReportEdit/ReportPageThumbWidget.h"
#include "UI/ReportEdit/ReportPageWidget.h"

#include "calorix/testsupport/DialogAnswerer.h"

#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>
#include <QToolButton>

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

    ReportPageManageWidget* column() { return m_widget->pageColumn(); }
    // Per thumbnail: its number, its canvas's page (as an index into the document's pages) and a
    // star when it is the selected one.
    QStringList thumbs()
    {
        QStringList rows;
        const QList<ReportPage*> pages = m_document->getPages();
        for (ReportPageThumbWidget* thumb : column()->getPageThumbs()) {
            rows << QStringLiteral("%1:%2%3")
                        .arg(thumb->findChild<QLabel*>(QStringLiteral("labelPageIndex"))->text())
                        .arg(pages.indexOf(thumb->getPageWidget()->getReportPage()))
                        .arg(thumb->isSelected() ? QStringLiteral("*") : QString());
        }
        return rows;
    }
    void clickThumb(int index)
    {
        ReportPageThumbWidget* thumb = column()->getPageThumbs().at(index);
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(20, 20), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(thumb, &release);
    }

    std::unique_ptr<OrvelReportDocument> m_document;
    std::unique_ptr<ReportDocumentWidget> m_widget;
};

TEST_F(ReportDocumentWidgetTest, ThePageColumnMirrorsThePages)
{
    EXPECT_EQ(thumbs(), (QStringList{"1:0*"}));
    // The column's add button and its menu's last-template entry append; a cover goes first.
    column()->findChild<QToolButton*>(QStringLiteral("toolButtonNewReportPage"))->click();
    column()->findChild<QToolButton*>(QStringLiteral("toolButtonNewReportPage"))->menu()->actions().at(0)->trigger();
    EXPECT_EQ(thumbs(), (QStringList{"1:0", "2:1", "3:2*"}));
    m_widget->addTemplatePage(m_coverTemplate);
    EXPECT_EQ(thumbs(), (QStringList{"1:0*", "2:1", "3:2", "4:3"}));
    EXPECT_EQ(m_widget->currentPageIndex(), 0);

    // A click on a thumbnail shows its page; the delete button deletes the current page after the
    // question, and the thumbnails renumber.
    QList<ReportPageCanvas*> announced;
    const QMetaObject::Connection announcing =
        QObject::connect(m_widget.get(), &ReportDocumentWidget::sigSelectedPageChanged,
                         [&announced](ReportPageCanvas* page) { announced << page; });
    clickThumb(2);
    QObject::disconnect(announcing);
    EXPECT_EQ(m_widget->currentPageIndex(), 2);
    EXPECT_EQ(announced, (QList<ReportPageCanvas*>{m_widget->pageCanvases().at(2)}));
    DialogAnswerer answerer;
    answerer.clickButton("btnCTBConfirm").clickButton("btnCTBCancel");
    ReportPage* following = pageAt(3);
    column()->findChild<QPushButton*>(QStringLiteral("btnDeleteReportPage"))->click();
    EXPECT_EQ(thumbs(), (QStringList{"1:0", "2:1", "3:2*"}));
    EXPECT_EQ(m_widget->currentPage()->getReportPage(), following);
    column()->findChild<QPushButton*>(QStringLiteral("btnDeleteReportPage"))->click();
    EXPECT_EQ(thumbs().size(), 3) << "cancelled";

    // Deleting a page before the current one keeps the current page and its thumbnail selected.
    m_widget->deletePage(0);
    EXPECT_EQ(thumbs(), (QStringList{"1:0", "2:1*"}));
    EXPECT_EQ(m_widget->currentPage()->getReportPage(), following);

    // Another document in the same widget gets thumbnails of its own.
    QSignalSpy templates(m_widget.get(), &ReportDocumentWidget::sigAddReportTemplatePage);
    column()->findChild<QToolButton*>(QStringLiteral("toolButtonNewReportPage"))->menu()->actions().at(1)->trigger();
    EXPECT_EQ(templates.count(), 1) << "the editing page offers the template dialog";
    OrvelReportDocument other;
    other.addEmptyReportPage();
    other.addEmptyReportPage();
    m_widget->setReportDocument(&other);
    settle();
    ASSERT_EQ(column()->getPageThumbs().size(), 2);
    EXPECT_EQ(column()->getPageThumbs().at(0)->getPageWidget()->getReportPage(), other.getPages().at(0));
    EXPECT_TRUE(column()->getPageThumbs().at(0)->isSelected());
    m_widget->setReportDocument(nullptr);
    settle();
    EXPECT_TRUE(column()->getPageThumbs().isEmpty());
}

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
    // The replaced cover's page is deleted at once and a new one may take its address; its canvas
    // goes later, so the canvas tells the pages apart.
    const QPointer<ReportPageCanvas> firstCoverCanvas = m_widget->pageCanvases().at(0);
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
    EXPECT_NE(m_widget->pageCanvases().at(0), firstCoverCanvas.data());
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
        pageAt(1)
            ->getImageElements(ReportElementType::IrImage)
            .at(0)
            ->setImageId(registered(folderPath(taken), false)->getImageId());
        m_widget->onSelectPage(1);
        QStringList names;
        const QStringList paths = picturePaths(count);
        for (const QString& path : paths)
            names << QFileInfo(path).fileName();
        // The two that find no place are left out, and the user is told.
        DialogAnswerer answerer;
        if (count > 3)
            answerer.clickButton("btnCWBConfirm");
        m_widget->importImage(paths);
        EXPECT_EQ(answerer.seen().size(), count > 3 ? 1 : 0);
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

// Pictures that find no place, and pictures that cannot be read, are left out as before, but the
// user is told how many were placed and how many were left out.
TEST_F(ReportDocumentWidgetTest, ImportSaysHowManyPicturesWerePlacedAndLeftOut)
{
    // In the program's words, so that the numbers are seen standing in them.
    struct English {
        English() { Translator::instance().loadLanguage(QStringLiteral("english")); }
        ~English() { Translator::instance().loadLanguage(QStringLiteral("none")); }
    } english;
    const QString text = folderPath(QStringLiteral("IRI_text.jpg"));
    ASSERT_TRUE(reporttest::writeBytes(text, "not a picture"));
    struct Case {
        const char* name;
        int pictures;
        int unreadable;
        int taken;       // of the two slots of the content page
        const char* key; // null: no message
        int placed;
        int leftOut;
    };
    const Case cases[] = {
        {"3 pictures, 1 free slot", 3, 0, 1, "REPORT_IMPORT_IMAGE_NO_PLACE", 1, 2},
        {"1 picture and 1 unreadable, 2 slots", 1, 1, 0, "REPORT_IMPORT_IMAGE_UNREADABLE", 1, 1},
        {"2 pictures and 1 unreadable, 1 slot", 2, 1, 1, "REPORT_IMPORT_IMAGE_LEFT_OUT", 1, 2},
        {"2 pictures, 2 slots", 2, 0, 0, nullptr, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_widget->setReportDocument(nullptr);
        m_document = std::make_unique<OrvelReportDocument>();
        m_widget->setReportDocument(m_document.get());
        m_widget->addTemplatePage(m_contentTemplate);
        if (c.taken > 0) {
            ReportElementImage* slot = pageAt(0)->getImageElements(ReportElementType::IrImage).at(0);
            slot->setImageId(registered(picturePaths(1).at(0), false)->getImageId());
        }
        QStringList chosen = picturePaths(c.pictures);
        for (int i = 0; i < c.unreadable; ++i)
            chosen.insert(0, text);
        DialogAnswerer answerer;
        answerer.clickButton("btnCWBConfirm");
        m_widget->importImage(chosen);
        int filled = 0;
        for (const QString& name : slotNames(0))
            filled += name.isEmpty() ? 0 : 1;
        EXPECT_EQ(filled, c.taken + c.placed);
        if (!c.key) {
            EXPECT_TRUE(answerer.seen().isEmpty());
            continue;
        }
        ASSERT_EQ(answerer.seen().size(), 1);
        const QString shown = answerer.seen().at(0).text("labelCWBText");
        EXPECT_EQ(shown, translateKey(c.key).arg(c.placed).arg(c.leftOut));
        EXPECT_TRUE(shown.startsWith(QStringLiteral("Pictures placed: %1. Left out: %2").arg(c.placed).arg(c.leftOut)))
            << shown.toStdString();
        EXPECT_EQ(answerer.seen().at(0).text("labelCWBTitle"), translateKey("PUBLIC_MODULE_MESSAGE_TIPS"));
    }
    settle();
}

// The import's reads ended by the user's Cancel or by a disk that stopped answering are no fault of
// the pictures: nothing blames them and nothing is placed; a silent disk is told as such.
TEST_F(ReportDocumentWidgetTest, AnImportEndedByCancelOrASilentDiskBlamesNoPicture)
{
    using calorix::apptest::StallingFileReads;
    struct Case {
        const char* name;
        StallingFileReads::StallClock stallClock;
        // The message's key; null: only the busy box, whose Cancel was clicked.
        const char* told;
    };
    const Case cases[] = {
        {"cancelled", StallingFileReads::StallClock::StandsStill, nullptr},
        {"stalled", StallingFileReads::StallClock::PassesTheLimit, "PUBLIC_FILE_STALLED"},
    };
    m_widget->addTemplatePage(m_contentTemplate);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_document->setModified(false);
        DialogAnswerer answerer;
        if (c.told)
            answerer.ignore(QStringLiteral("CustomLoadBox")).clickButton("btnCWBConfirm");
        else
            answerer.clickButton(QStringLiteral("btnCLBCancel"));
        {
            StallingFileReads disk(c.stallClock, false, 1);
            m_widget->importImage(picturePaths(2));
            EXPECT_TRUE(disk.isBlocked());
        }
        ASSERT_EQ(answerer.seen().size(), 1);
        if (c.told) {
            EXPECT_EQ(answerer.seen().at(0).text("labelCWBText"), translateKey(c.told));
            EXPECT_EQ(answerer.seen().at(0).text("labelCWBTitle"), translateKey("PUBLIC_MODULE_MESSAGE_WARN"));
        } else {
            EXPECT_EQ(answerer.seen().at(0).dialogObjectName, QStringLiteral("CustomLoadBox"));
        }
        for (int page = 0; page < m_widget->pageCanvases().size(); ++page) {
            for (const QString& name : slotNames(page))
                EXPECT_TRUE(name.isEmpty()) << page;
        }
        EXPECT_FALSE(m_document->isModified());
        settle();
    }
}

// A click that places nothing, and an eleventh arrow, are answered with a message naming why.
TEST_F(ReportDocumentWidgetTest, RefusedPlacementsTellTheUserWhy)
{
    m_widget->resize(1000, 700);
    m_widget->show();
    ReportPageCanvas* canvas = m_widget->currentPage();
    ASSERT_NE(canvas, nullptr);
    // The empty report's page holds elements; find one to collide with.
    ReportPage* page = canvas->getReportPage();
    ASSERT_FALSE(page->getElementRows(nullptr).isEmpty());
    const QRectF element = page->getElementRows(nullptr).first().rect;
    const double d = 4.0 / 3.0;
    const QPoint onElement(int(element.center().x() * d), int(element.center().y() * d));

    DialogAnswerer answerer;
    answerer.clickButton("btnCWBConfirm").clickButton("btnCWBConfirm");
    const auto clickWhileInserting = [this](const QPoint& point) {
        ReportPageCanvas* shown = m_widget->currentPage();
        QMouseEvent move(QEvent::MouseMove, point, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(shown, &move);
        QMouseEvent press(QEvent::MouseButtonPress, point, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(shown, &press);
    };
    // The refusal's box comes from the event loop (its own loop must not run inside the press).
    const auto answered = [&answerer](int boxes) {
        return QTest::qWaitFor([&answerer, boxes] { return answerer.seen().size() >= boxes; }, 30000);
    };
    m_widget->startAddReportElement(ReportElementType::Text);
    clickWhileInserting(onElement);
    ASSERT_TRUE(answered(1));
    EXPECT_EQ(canvas->getState(), ReportPageCanvas::Inserting) << "the user may still place it elsewhere";
    // On an empty page, half over the left margin.
    m_widget->addEmptyReportPage();
    m_widget->startAddReportElement(ReportElementType::Text);
    clickWhileInserting(QPoint(m_widget->currentPage()->getContentRect().left() + 10, 500));
    ASSERT_TRUE(answered(2));
    ASSERT_EQ(answerer.seen().size(), 2);
    EXPECT_EQ(answerer.seen().at(0).text("labelCWBText"), translateKey("REPORT_PLACE_ELEMENT_OVERLAP"));
    EXPECT_EQ(answerer.seen().at(1).text("labelCWBText"), translateKey("REPORT_PLACE_ELEMENT_OUTSIDE"));
    EXPECT_EQ(m_widget->currentPage()->getReportPage()->getElements().size(), 0);

    // The eleventh arrow of a page.
    for (int i = 0; i < ReportPageCanvas::kMaxArrows; ++i) {
        auto* arrow = static_cast<ReportElementArrow*>(
            m_widget->currentPage()->getReportPage()->addReportElement(ReportElementType::Arrow));
        arrow->setPositions(QPointF(150, 100 + 40 * i), QPointF(300, 100 + 40 * i));
    }
    // Shown anew, as a saved report with ten arrows opens.
    ReportPage* arrows = m_widget->currentPage()->getReportPage();
    m_widget->currentPage()->setReportPage(nullptr);
    m_widget->currentPage()->setReportPage(arrows);
    answerer.clickButton("btnCWBConfirm");
    m_widget->startAddReportElement(ReportElementType::Arrow);
    ASSERT_TRUE(answered(3));
    ASSERT_EQ(answerer.seen().size(), 3);
    EXPECT_EQ(answerer.seen().at(2).text("labelCWBText"), translateKey("REPORT_INSERT_ARROW_LIMIT"));
}

TEST_F(ReportDocumentWidgetTest, DeletingTheCurrentPageWithRelayoutsAndGrabsQueued)
{
    m_widget->resize(1000, 700);
    m_widget->show();
    m_widget->addTemplatePage(m_contentTemplate);
    m_widget->addTemplatePage(m_contentTemplate);
    settle();
    // Every page has a relayout and a thumbnail grab waiting when the current one goes.
    for (ReportPageCanvas* canvas : m_widget->pageCanvases()) {
        emit canvas->sigRefreshPageContents();
        emit canvas->sigPageContentsChanged();
    }
    emit m_widget->sigUpdatePageContents();
    const int last = m_widget->currentPageIndex();
    m_widget->deletePage(last);
    m_widget->pageColumn()->findChild<QSlider*>(QStringLiteral("sliderPageSize"))->setValue(7);
    m_widget->deletePage(0);
    settle();
    ASSERT_EQ(m_widget->pageCanvases().size(), 1);
    EXPECT_EQ(thumbs(), (QStringList{"1:0*"}));
    EXPECT_EQ(m_widget->pageColumn()->getPageThumbs().at(0)->getPageWidget(), m_widget->currentPage());
}

TEST_F(ReportDocumentWidgetTest, TheColumnScrollsANewPagesThumbnailIntoView)
{
    m_widget->resize(1000, 700);
    m_widget->show();
    auto* list = column()->findChild<QScrollArea*>(QStringLiteral("scrollAreaThumbPages"));
    for (int more = 0; more < 5; ++more) {
        m_widget->addEmptyReportPage();
        // Where the list ends up once the event loop has laid it out.
        settle();
        ReportPageThumbWidget* added = column()->getPageThumbs().last();
        const int top = added->mapTo(list->viewport(), QPoint(0, 0)).y();
        EXPECT_GE(top, 0) << more;
        EXPECT_LE(top + added->height(), list->viewport()->height()) << more;
    }
}

TEST_F(ReportDocumentWidgetTest, TheColumnsZoomRescalesAndRelaysEveryPageCanvas)
{
    m_widget->addEmptyReportPage();
    m_widget->addEmptyReportPage();
    settle();
    QList<QSignalSpy*> relaid;
    for (ReportPageCanvas* canvas : m_widget->pageCanvases())
        relaid << new QSignalSpy(canvas, &ReportPageCanvas::sigPageContentsRefreshed);
    column()->findChild<QSlider*>(QStringLiteral("sliderPageSize"))->setValue(0);
    EXPECT_FLOAT_EQ(m_widget->pageSizeScale(), 0.5f);
    settle();
    for (int index = 0; index < relaid.size(); ++index) {
        EXPECT_EQ(m_widget->pageCanvases().at(index)->size(), QSize(397, 561)) << index;
        // Pages not shown are laid out for the new size too, so their thumbnails follow.
        EXPECT_GE(relaid.at(index)->count(), 1) << index;
    }
    qDeleteAll(relaid);
    // A page added afterwards comes at the zoom in force.
    m_widget->addEmptyReportPage();
    EXPECT_EQ(m_widget->pageCanvases().last()->size(), QSize(397, 561));
}

} // namespace

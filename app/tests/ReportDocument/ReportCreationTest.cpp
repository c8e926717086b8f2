// Reports made from page templates and fixture pictures.

#include "ReportDocument/OrvelReportDocument.h"
#include "ReportDocument/OrvelReportPageTemplate.h"
#include "ReportDocument/ReportElementImage.h"
#include "ReportDocument/ReportPage.h"
#include "ReportDocument/ReportPageTemplateManager.h"

#include "Common/PictureModel/ImageManagement.h"
#include "Common/PictureModel/InfraredImage.h"

#include "ReportTestSupport.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>

#include <gtest/gtest.h>

#include <memory>

namespace {

// A template whose page holds irSlots IrImage elements, with the given page set-up.
QString addTemplate(int type, int irSlots, int verticalMargin = 72)
{
    ReportPage page;
    for (int slot = 0; slot < irSlots; ++slot)
        page.addReportElement(ReportElementType::IrImage)->setGeometry(QRectF(100, 80 + 220 * slot, 300, 200));
    QJsonObject contents = page.serialize(ReportJsonForm::Template);
    contents.insert("page_setup", QJsonObject{{"vertical_margin", verticalMargin}});
    auto* pageTemplate = new OrvelReportPageTemplate();
    pageTemplate->setTemplateContents(QJsonDocument(contents).toJson());
    pageTemplate->setTemplateType(type);
    pageTemplate->setTemplateId(createTemplateId());
    ReportPageTemplateManager::instance()->addPageTemplate(pageTemplate);
    return pageTemplate->getTemplateId();
}

// The picture paths of the page's IrImage slots in order (empty for an empty slot).
QStringList slotPaths(const ReportPage* page)
{
    QStringList paths;
    for (const ReportElementImage* slot : page->getImageElements(ReportElementType::IrImage))
        paths << QFileInfo(slot->getImagePath()).fileName();
    return paths;
}

class ReportCreationTest : public reporttest::ReportPictureTest {
protected:
    ReportCreationTest()
    {
        ReportPageTemplateManager::instance()->clear();
        m_threeSlots = addTemplate(ReportPageType::ContentPage, 3);
    }
    ~ReportCreationTest() override { ReportPageTemplateManager::instance()->clear(); }

    // Registered ids of count new copies of the plain picture, named IRI_<n>.jpg with n counting on
    // from 1 through the test.
    QStringList pictureIds(int count)
    {
        QStringList ids;
        for (int made = 0; made < count; ++made) {
            const QString path =
                QString::fromStdString(m_folder.filePath("IRI_" + std::to_string(++m_copies) + ".jpg"));
            EXPECT_TRUE(QFile::copy(m_plainPicture, path));
            ids << registered(path, false)->getImageId();
        }
        return ids;
    }

    QString m_threeSlots;
    int m_copies = 0;
};

TEST_F(ReportCreationTest, PicturesFillTheSlotsPageByPage)
{
    const QStringList two = pictureIds(2);
    std::unique_ptr<OrvelReportDocument> small(OrvelReportDocument::createReport(two, m_threeSlots, QString()));
    ASSERT_NE(small, nullptr);
    EXPECT_EQ(small->getCoverPage(), nullptr) << "an empty cover id makes no cover";
    ASSERT_EQ(small->getPages().size(), 1);
    EXPECT_EQ(slotPaths(small->getPages().first()), (QStringList{"IRI_1.jpg", "IRI_2.jpg", ""}));
    EXPECT_TRUE(small->isModified());
    EXPECT_FALSE(small->isNewEmptyDocument());

    const QStringList seven = two + pictureIds(5);
    std::unique_ptr<OrvelReportDocument> large(OrvelReportDocument::createReport(seven, m_threeSlots, QString()));
    ASSERT_NE(large, nullptr);
    QList<QStringList> pages;
    for (const ReportPage* page : large->getPages())
        pages << slotPaths(page);
    EXPECT_EQ(pages, (QList<QStringList>{{"IRI_1.jpg", "IRI_2.jpg", "IRI_3.jpg"},
                                         {"IRI_4.jpg", "IRI_5.jpg", "IRI_6.jpg"},
                                         {"IRI_7.jpg", "", ""}}));
    for (const QString& id : seven)
        EXPECT_FALSE(ImageManagement::instance()->findImage(id)->isOpened()) << "opened for its slot only";
}

TEST_F(ReportCreationTest, UnknownPicturesAreLeftOutAndOpenStatesKept)
{
    QStringList ids = pictureIds(4);
    InfraredImage* open = ImageManagement::instance()->findImage(ids[0]);
    ASSERT_TRUE(open->openImage());
    ids.insert(1, QStringLiteral("{no-such-picture}"));

    std::unique_ptr<OrvelReportDocument> document(OrvelReportDocument::createReport(ids, m_threeSlots, QString()));
    ASSERT_NE(document, nullptr);
    ASSERT_EQ(document->getPages().size(), 2);
    EXPECT_EQ(slotPaths(document->getPages()[0]), (QStringList{"IRI_1.jpg", "IRI_2.jpg", "IRI_3.jpg"}));
    EXPECT_EQ(slotPaths(document->getPages()[1]), (QStringList{"IRI_4.jpg", "", ""}));
    EXPECT_TRUE(open->isOpened()) << "a picture open before stays open";
    EXPECT_FALSE(ImageManagement::instance()->findImage(ids[2])->isOpened());
}

TEST_F(ReportCreationTest, CoversTemplatesAndRefusals)
{
    const QStringList ids = pictureIds(1);
    const QString cover = addTemplate(ReportPageType::FrontCover, 0, 40);
    const QString noSlot = addTemplate(ReportPageType::ContentPage, 0);

    std::unique_ptr<OrvelReportDocument> document(OrvelReportDocument::createReport(ids, m_threeSlots, cover));
    ASSERT_NE(document, nullptr);
    ASSERT_NE(document->getCoverPage(), nullptr);
    EXPECT_EQ(document->getPages().size(), 2);
    EXPECT_EQ(document->getPageSetup().verticalMargin, 40) << "the cover's set-up wins";
    EXPECT_EQ(document->getPages().last()->getVerticalMargin(), 40);

    const struct {
        const char* name;
        QStringList ids;
        QString content;
        QString cover;
    } refused[] = {
        {"unknown content template", ids, createTemplateId(), QString()},
        {"unknown cover template", ids, m_threeSlots, createTemplateId()},
        {"a cover as content", ids, cover, QString()},
        {"no infrared slot", ids, noSlot, QString()},
        {"no readable picture", {QStringLiteral("{no-such-picture}")}, m_threeSlots, QString()},
        {"no picture", {}, m_threeSlots, QString()},
    };
    for (const auto& entry : refused) {
        SCOPED_TRACE(entry.name);
        EXPECT_EQ(OrvelReportDocument::createReport(entry.ids, entry.content, entry.cover), nullptr);
    }
}

} // namespace

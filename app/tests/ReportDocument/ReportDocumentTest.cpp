// The report document: its state, pages from templates, its JSON form and its cache file.

#include "ReportDocument/OrvelReportDocument.h"
#include "ReportDocument/OrvelReportPageTemplate.h"
#include "ReportDocument/ReportBuilder.h"
#include "ReportDocument/ReportElementBase.h"
#include "ReportDocument/ReportElementTextSegment.h"
#include "ReportDocument/ReportFileWriter.h"
#include "ReportDocument/ReportPage.h"
#include "ReportDocument/ReportPageTemplateManager.h"

#include "Common/AppPaths.h"

#include "ReportTestSupport.h"

#include "calorix/common/AtomicFileWriter.h"
#include "calorix/common/SteadyClock.h"
#include "calorix/testsupport/TempDir.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

#include <cerrno>
#include <memory>

namespace {

using reporttest::fileBytes;
using reporttest::ScopedEdition;
using reporttest::writeBytes;

// Each image is one flat colour, so a single pixel such as (0, 0) is enough to tell later which
// logo a document ended up with.
QImage solidImage(QColor colour)
{
    QImage image(8, 4, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

// A template whose page holds irSlots IrImage elements and the given template-only keys.
OrvelReportPageTemplate* makeTemplate(int type, int irSlots, const QJsonObject& extra = {})
{
    ReportPage page;
    // The slots are stacked without touching: their tops fall at 100, 300 and 500, and each is 150
    // high, which leaves 50 between them. The number of slots is also how the tests recognise
    // which template a page came from.
    for (int slot = 0; slot < irSlots; ++slot)
        page.addReportElement(ReportElementType::IrImage)->setGeometry(QRectF(100, 100 + 200 * slot, 300, 150));
    QJsonObject contents = page.serialize(ReportJsonForm::Template);
    // The extra keys go in after the page has been serialized, and QJsonObject::insert replaces a
    // value that has the same key, so a caller's page_setup wins over one the page wrote itself.
    for (auto it = extra.begin(); it != extra.end(); ++it)
        contents.insert(it.key(), it.value());
    auto* pageTemplate = new OrvelReportPageTemplate();
    pageTemplate->setTemplateContents(QJsonDocument(contents).toJson());
    pageTemplate->setTemplateType(type);
    // Each template gets an id of its own, which callers read back with getTemplateId() to name
    // it. The raw pointer goes on to addPageTemplate(); no test deletes it.
    pageTemplate->setTemplateId(createTemplateId());
    return pageTemplate;
}

// The cache records: a QDataStream of byte arrays.
QByteArray records(const QList<QByteArray>& texts)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    // QDataStream writes a QByteArray as a 32-bit big-endian length followed by the bytes, so each
    // text becomes one self-delimiting record. An empty text list gives zero bytes.
    for (const QByteArray& text : texts)
        stream << text;
    return bytes;
}

// A document of a cover and two content pages with one text element each, read from its JSON form.
std::unique_ptr<OrvelReportDocument> threePageDocument()
{
    auto document = std::make_unique<OrvelReportDocument>();
    // The page objects name nothing but their type, so the pages serialize with an empty
    // report_elements array; the golden bytes in the cache test depend on that. The cover comes
    // first, followed by the two content pages.
    QJsonArray pages;
    for (const char* type : {"FrontCover", "ContentPage", "ContentPage"})
        pages.append(QJsonObject{{"ObjectType", "ReportPage"}, {"page_type", type}});
    document->deserialize(QJsonObject{{"report_pages", pages}});
    return document;
}

// The template manager is one instance shared by the whole test process, and googletest builds a
// fresh fixture for each test. Clearing it at both ends keeps one test's templates from becoming
// another's default, and a test that adds none can count on there being none.
class ReportDocumentTest : public testing::Test {
protected:
    ReportDocumentTest() { ReportPageTemplateManager::instance()->clear(); }
    ~ReportDocumentTest() override { ReportPageTemplateManager::instance()->clear(); }

    // This only forms a name inside the test's own folder. The file need not exist: late.docx, for
    // one, is never written.
    QString path(const char* name) const { return QString::fromStdString(m_folder.filePath(name)); }

    calorix::testsupport::TempDir m_folder;
};

TEST_F(ReportDocumentTest, ModifiedAndNewEmptyFollowTheLifecycle)
{
    OrvelReportDocument constructed;
    EXPECT_FALSE(constructed.isModified());
    // Being unmodified is not enough to be a new empty document: a plainly constructed one is not,
    // while one from createEmptyReport() is.
    EXPECT_FALSE(constructed.isNewEmptyDocument());

    std::unique_ptr<OrvelReportDocument> empty(OrvelReportDocument::createEmptyReport());
    EXPECT_FALSE(empty->isModified());
    EXPECT_TRUE(empty->isNewEmptyDocument());
    empty->setModified();
    EXPECT_TRUE(empty->isModified());
    EXPECT_FALSE(empty->isNewEmptyDocument()) << "the first change ends the untouched state";
    // Clearing the modified flag does not bring the untouched state back; the two are tracked
    // apart, and the second ends for good with the first change.
    empty->setModified(false);
    EXPECT_FALSE(empty->isModified());
    EXPECT_FALSE(empty->isNewEmptyDocument());
    EXPECT_EQ(empty->getReportFileName(), QString());
}

// A save whose file lands late: the report takes the file's path either way, and stays modified only
// when it was changed after the saved bytes were made.
TEST_F(ReportDocumentTest, AFileThatLandsLateSavesWhatItHolds)
{
    for (const bool changedSince : {false, true}) {
        SCOPED_TRACE(changedSince);
        std::unique_ptr<OrvelReportDocument> document(OrvelReportDocument::createEmptyReport());
        document->setModified();
        // The count stands for the moment the saved bytes were made. It is read after the first
        // change, so that change belongs to the save.
        const quint64 saved = document->changeCount();
        // The document is already modified at this point, so a plain flag would look the same with
        // or without this call. Only the moved change count lets markSavedAsOf() see that the file
        // is out of date.
        if (changedSince)
            document->setModified();
        document->markSavedAsOf(path("late.docx"), saved);
        EXPECT_EQ(document->isModified(), changedSince);
        EXPECT_EQ(document->getReportPath(), path("late.docx"));
    }
}

TEST_F(ReportDocumentTest, EmptyReportsTakeTheDefaultTemplateAndTheEditionsLogo)
{
    for (const int edition : {2, 8}) {
        SCOPED_TRACE(edition);
        const ScopedEdition scoped(edition);
        std::unique_ptr<OrvelReportDocument> document(OrvelReportDocument::createEmptyReport());
        ASSERT_EQ(document->getPages().size(), 1);
        EXPECT_EQ(document->getPages().first()->getPageType(), ReportPageType::ContentPage);
        EXPECT_TRUE(document->getPages().first()->getElements().isEmpty());
        // Comparing with the builder's default alone would also pass if both editions had no logo.
        // The next check therefore fixes which is which: null for edition 2, an image for edition
        // 8.
        EXPECT_EQ(document->getLogoImage().isNull(), ReportBuilder::defaultLogoImage().isNull());
        EXPECT_EQ(document->getLogoImage().isNull(), edition == 2);
    }

    // With templates the default content template gives the page and, being first, its set-up.
    ReportPageTemplateManager* manager = ReportPageTemplateManager::instance();
    const QJsonObject setup{{"horizon_margin", 60}};
    // The two templates differ in slots, one against two, and the chosen one is added second. Two
    // image elements on the page therefore prove that the default was used and not simply the
    // first template of the type.
    manager->addPageTemplate(makeTemplate(ReportPageType::ContentPage, 1));
    OrvelReportPageTemplate* chosen = makeTemplate(ReportPageType::ContentPage, 2, {{"page_setup", setup}});
    manager->addPageTemplate(chosen);
    manager->setDefaultTemplate(chosen->getTemplateId());
    std::unique_ptr<OrvelReportDocument> document(OrvelReportDocument::createEmptyReport());
    ASSERT_EQ(document->getPages().size(), 1);
    EXPECT_EQ(document->getPages().first()->getImageElements(ReportElementType::IrImage).size(), 2);
    EXPECT_EQ(document->getPageSetup().horizonMargin, 60);
    // The margin has to reach the page as well as the document, since pages lay out by the
    // document's set-up.
    EXPECT_EQ(document->getPages().first()->getHorizonMargin(), 60);
    // Taking a page and a set-up from the default template does not count as a change by the user.
    EXPECT_TRUE(document->isNewEmptyDocument());
    EXPECT_FALSE(document->isModified());
}

TEST_F(ReportDocumentTest, TemplatePagesFillOnlyWhatTheDocumentLacks)
{
    ReportPageTemplateManager* manager = ReportPageTemplateManager::instance();
    const QImage templateLogo = solidImage(Qt::red);
    // Every value differs between the two content templates: one slot against three, margin 50
    // against 30, red logo against blue, and different header texts. Each later check can thus
    // name its source. Only the second has a footer, which leaves a gap for it to fill.
    OrvelReportPageTemplate* first =
        makeTemplate(ReportPageType::ContentPage, 1,
                     {{"page_setup", QJsonObject{{"vertical_margin", 50}}},
                      {"page_header", QJsonObject{{"text", "template header"}}},
                      {"logo_image", QString::fromLatin1(ReportBuilder::imageToBase64(templateLogo))}});
    OrvelReportPageTemplate* second =
        makeTemplate(ReportPageType::ContentPage, 3,
                     {{"page_setup", QJsonObject{{"vertical_margin", 30}}},
                      {"page_header", QJsonObject{{"text", "other header"}}},
                      {"page_footer", QJsonObject{{"text", "other footer"}}},
                      {"logo_image", QString::fromLatin1(ReportBuilder::imageToBase64(solidImage(Qt::blue)))}});
    OrvelReportPageTemplate* cover = makeTemplate(ReportPageType::FrontCover, 0);
    manager->addPageTemplate(first);
    manager->addPageTemplate(second);
    manager->addPageTemplate(cover);

    OrvelReportDocument document;
    ReportPage* page = document.addTemplatePage(first->getTemplateId());
    EXPECT_EQ(page->getReportDocument(), &document);
    EXPECT_EQ(document.getPageSetup().verticalMargin, 50);
    ASSERT_NE(document.getPageHeader(), nullptr);
    EXPECT_EQ(document.getPageHeader()->getText(), QStringLiteral("template header"));
    EXPECT_EQ(document.getLogoImage().pixelColor(0, 0), QColor(Qt::red));

    ReportPage* more = document.addTemplatePage(second->getTemplateId());
    EXPECT_EQ(document.getPageSetup().verticalMargin, 50) << "only the first page brings its set-up";
    // The page's own template says 30, but a page in a document follows the document's margin,
    // which the first page set to 50.
    EXPECT_EQ(more->getVerticalMargin(), 50);
    EXPECT_EQ(more->getImageElements(ReportElementType::IrImage).size(), 3);
    EXPECT_EQ(document.getPageHeader()->getText(), QStringLiteral("template header"));
    ASSERT_NE(document.getPageFooter(), nullptr) << "a missing footer is taken";
    EXPECT_EQ(document.getPageFooter()->getText(), QStringLiteral("other footer"));
    EXPECT_EQ(document.getLogoImage().pixelColor(0, 0), QColor(Qt::red));

    // A cover template's page takes the cover slot; the index counts the cover as 0.
    ReportPage* coverPage = document.addTemplatePage(cover->getTemplateId());
    EXPECT_EQ(document.getCoverPage(), coverPage);
    // The cover was added third and still comes first, pushing the content pages from 0 and 1 to 1
    // and 2.
    EXPECT_EQ(document.getPages(), (QList<ReportPage*>{coverPage, page, more}));
    EXPECT_EQ(document.getPageIndex(coverPage), 0);
    EXPECT_EQ(document.getPageIndex(page), 1);
    EXPECT_EQ(document.getPageIndex(more), 2);

    // A missing template still gives an (empty) content page; the last-used falls back to the first.
    ReportPage* missing = document.addTemplatePage(createTemplateId());
    EXPECT_EQ(missing->getPageType(), ReportPageType::ContentPage);
    EXPECT_TRUE(missing->getElements().isEmpty());
    // One image element identifies the first content template; the call before it named no
    // template that could be remembered.
    EXPECT_EQ(document.addLastTemplatePage()->getImageElements(ReportElementType::IrImage).size(), 1);
    manager->setDefaultTemplate(second->getTemplateId());
    EXPECT_EQ(document.addDefaultTemplatePage()->getImageElements(ReportElementType::IrImage).size(), 3);

    // Taking the cover out leaves the content pages' indexes without it; a foreign page changes nothing.
    document.removePage(coverPage);
    // removePage() only detaches the page and does not delete it, so the test takes ownership
    // here. That also keeps the pointer valid for the lookup below, which must answer -1.
    std::unique_ptr<ReportPage> removed(coverPage);
    EXPECT_EQ(document.getPageIndex(page), 0);
    EXPECT_EQ(document.getPageIndex(coverPage), -1);
    ReportPage foreign;
    document.removePage(&foreign);
    // Six pages had been added and the cover is gone: left are page, more, the empty one for the
    // missing template, the last-used one and the default one.
    EXPECT_EQ(document.getPages().size(), 5);

    // No logo is taken while the logo is disabled (with a page, so the template's set-up stays out).
    OrvelReportDocument noLogo;
    noLogo.addEmptyReportPage();
    ReportPageSetup setup;
    setup.logoEnabled = false;
    noLogo.setPageSetup(setup);
    // This template does carry a red logo, so a null logo afterwards can only come from the switch
    // being off.
    noLogo.applyPageTemplate(first->getTemplateId());
    EXPECT_TRUE(noLogo.getLogoImage().isNull());
}

TEST_F(ReportDocumentTest, JsonFormRoundTripsAndDropsWhatIsMissing)
{
    std::unique_ptr<OrvelReportDocument> document = threePageDocument();
    ReportFontSetup font;
    font.fontSize = 14;
    document->setFontSetup(font);
    auto* header = new ReportElementTextSegment();
    header->setText(QStringLiteral("header"));
    document->setPageHeader(header);
    document->setLogoImage(solidImage(Qt::green));
    // An element across the whole content width, widened with the margins: it must come back as is.
    ReportElementBase* wide = document->getPages()[1]->addReportElement(ReportElementType::Text);
    // The element spans 91 to 504, the content width at the default margin. It has to be placed
    // before the set-up changes, because it is the margin change that widens it.
    wide->setGeometry(QRectF(91, 100, 413, 50));
    ReportPageSetup setup;
    setup.horizonMargin = 60;
    setup.showPageNumber = 1;
    setup.logoEnabled = false;
    document->setPageSetup(setup);
    // Read after setPageSetup(), as this is the geometry that both stored forms must return. The
    // check below makes sure that the element really moved; otherwise the round trip would prove
    // nothing about widened elements.
    const QRectF widened = wide->getGeometry();
    EXPECT_LT(widened.left(), 91.0);

    const QJsonObject json = document->serializeToJson(ReportJsonForm::Document);
    EXPECT_EQ(json.value("ObjectType").toString(), QStringLiteral("ReportDocument"));
    const QJsonObject version = json.value("VersionInfo").toObject();
    EXPECT_EQ(version.value("Company").toString(), QStringLiteral("OrvelKivalo"));
    EXPECT_EQ(version.value("Software").toString(), QStringLiteral("Dravik"));
    EXPECT_EQ(version.value("SoftwareVersion").toString(), getAppFileVersion());
    EXPECT_EQ(version.value("ReportDocumentVersion").toString(), QStringLiteral("V1.2"));
    EXPECT_TRUE(json.contains("logo_image")) << "the JSON form keeps a disabled logo";
    EXPECT_FALSE(json.contains("page_footer"));
    EXPECT_EQ(json.value("report_pages").toArray().size(), 3);
    EXPECT_EQ(json.value("report_pages").toArray().first().toObject().value("page_type").toString(),
              QStringLiteral("FrontCover"));

    OrvelReportDocument copy;
    // The footer is planted so that reading a form without one has something to remove.
    copy.setPageFooter(new ReportElementTextSegment());
    copy.deserialize(json);
    // Serializing the copy again and comparing whole objects covers every stored key at once; the
    // checks that follow look at the values through the getters, where a default could differ.
    EXPECT_EQ(copy.serializeToJson(ReportJsonForm::Document), json);
    EXPECT_EQ(copy.getPageSetup(), setup) << "the logo switch survives";
    EXPECT_EQ(copy.getPageFooter(), nullptr);
    EXPECT_EQ(copy.getFontSetup().fontSize, 14);
    EXPECT_EQ(copy.getPages()[1]->getElements().first()->getGeometry(), widened);
    // The byte form goes through the other deserialize() overload, so it is read into a separate
    // document that holds nothing from the JSON reading.
    OrvelReportDocument fromCache;
    fromCache.deserialize(document->serialize(ReportJsonForm::Document));
    EXPECT_EQ(fromCache.getPages()[1]->getElements().first()->getGeometry(), widened);

    // Reading a bare form drops the document's own values.
    copy.deserialize(QJsonObject{{"ObjectType", "ReportDocument"}});
    EXPECT_EQ(copy.getPageHeader(), nullptr);
    EXPECT_TRUE(copy.getLogoImage().isNull());
    EXPECT_EQ(copy.getFontSetup(), ReportFontSetup());
    EXPECT_EQ(copy.getPageSetup(), ReportPageSetup());
    EXPECT_TRUE(copy.getPages().isEmpty());
}

TEST_F(ReportDocumentTest, CacheBytesAreHeaderThenOneRecordAPageCoverFirst)
{
    std::unique_ptr<OrvelReportDocument> document = threePageDocument();
    // QJsonObject keeps its keys sorted, which fixes their order in the bytes. A default set-up
    // writes no keys, hence the empty page_setup, and page_count includes the cover.
    const QByteArray header = "{\"ObjectType\":\"ReportDocument\",\"VersionInfo\":{\"Company\":\"OrvelKivalo\","
                              "\"ReportDocumentVersion\":\"V1.2\",\"Software\":\"Dravik\",\"SoftwareVersion\":\"" +
                              getAppFileVersion().toUtf8() + "\"},\"page_count\":3,\"page_setup\":{}}";
    const QByteArray cover = "{\"ObjectType\":\"ReportPage\",\"page_type\":\"FrontCover\",\"report_elements\":[]}";
    const QByteArray content = "{\"ObjectType\":\"ReportPage\",\"page_type\":\"ContentPage\",\"report_elements\":[]}";
    QByteArray golden;
    for (const QByteArray& record : {header, cover, content, content}) {
        const quint32 size = quint32(record.size());
        // The length prefix is put together by hand, high byte first, so the layout is pinned
        // without relying on QDataStream. The cover record is 73 bytes long, which gives 00 00 00
        // 49 in hex; each cast to char keeps just the low byte of the shifted value.
        golden += QByteArray(1, char(size >> 24)) + char(size >> 16) + char(size >> 8) + char(size);
        golden += record;
    }
    EXPECT_EQ(document->serialize(ReportJsonForm::Document), golden);

    // The cache form leaves a disabled logo out and keeps an enabled one.
    document->setLogoImage(solidImage(Qt::green));
    OrvelReportDocument copy;
    copy.deserialize(document->serialize(ReportJsonForm::Document));
    EXPECT_EQ(copy.getLogoImage().pixelColor(0, 0), QColor(Qt::green));
    EXPECT_EQ(copy.serialize(ReportJsonForm::Document), document->serialize(ReportJsonForm::Document));
    ReportPageSetup setup;
    setup.logoEnabled = false;
    document->setPageSetup(setup);
    // The copy still holds the green logo from the earlier reading, so this also shows that a
    // cache without a logo clears the old one.
    copy.deserialize(document->serialize(ReportJsonForm::Document));
    EXPECT_TRUE(copy.getLogoImage().isNull());
    EXPECT_FALSE(copy.getPageSetup().logoEnabled);
}

// Only templates write a page's own margins, but a cache may hold them: the page takes the
// document's, and its elements stay where they were stored through every round trip.
TEST_F(ReportDocumentTest, ACachedPageWithMarginsOfItsOwnKeepsItsElementsWhereTheyWere)
{
    OrvelReportDocument written;
    ReportPageSetup setup;
    setup.horizonMargin = 60;
    // The margins are set before the page and its elements exist, so no later margin change shifts
    // the rectangles stored below.
    written.setPageSetup(setup);
    ReportPage* page = written.addEmptyReportPage();
    // At the content's left and right edges, 61 and 534.
    const QList<QRectF> stored = {QRectF(61, 100, 200, 50), QRectF(334, 200, 200, 50)};
    for (const QRectF& rect : stored)
        page->addReportElement(ReportElementType::Text)->setGeometry(rect);
    QJsonObject record = page->serialize(ReportJsonForm::Document);
    // A page in document form writes no margins, so they are added by hand to get a record that
    // this code would not produce itself.
    record.insert("page_setup", QJsonObject{{"horizon_margin", 20}, {"vertical_margin", 30}});
    QDataStream writtenRecords(written.serialize(ReportJsonForm::Document));
    QByteArray header;
    // Only the first record, the header, is kept from the real cache; its count of one page still
    // fits the single altered record that follows it.
    writtenRecords >> header;

    OrvelReportDocument read;
    read.deserialize(records({header, QJsonDocument(record).toJson(QJsonDocument::Compact)}));
    ASSERT_EQ(read.getPages().size(), 1);
    const ReportPage* readPage = read.getPages().first();
    EXPECT_EQ(readPage->getHorizonMargin(), 60);
    // The page's 30 is dropped in favour of the document's vertical margin, which was never set
    // and so is the default.
    EXPECT_EQ(readPage->getVerticalMargin(), ReportPageSetup().verticalMargin);
    QList<QRectF> geometries;
    for (const ReportElementBase* element : readPage->getElements())
        geometries << element->getGeometry();
    EXPECT_EQ(geometries, stored);
    // Comparing the bytes of a second trip catches a drift that adds up with each save and reopen.
    const QByteArray once = read.serialize(ReportJsonForm::Document);
    OrvelReportDocument again;
    again.deserialize(once);
    EXPECT_EQ(again.serialize(ReportJsonForm::Document), once);
}

// A template of other margins maps its content area onto the document's: an element filling the one
// fills the other, the middle stays the middle, and a save and reopen moves nothing.
TEST_F(ReportDocumentTest, ATemplateOfOtherMarginsMapsItsContentAreaOntoTheDocuments)
{
    ReportPage templatePage;
    templatePage.setHorizonMargin(20);
    templatePage.setVerticalMargin(30);
    // The margins must be set first, as contentRect() depends on them.
    const QRectF templateContent = templatePage.contentRect();
    templatePage.addReportElement(ReportElementType::Text)->setGeometry(templateContent);
    // Stepping back by (50, 20) from the centre with a size of 100 by 40 puts the element exactly
    // on the centre of the content area.
    templatePage.addReportElement(ReportElementType::Text)
        ->setGeometry(QRectF(templateContent.center() - QPointF(50, 20), QSizeF(100, 40)));
    auto* pageTemplate = new OrvelReportPageTemplate();
    pageTemplate->setTemplateContents(QJsonDocument(templatePage.serialize(ReportJsonForm::Template)).toJson());
    pageTemplate->setTemplateType(ReportPageType::ContentPage);
    pageTemplate->setTemplateId(createTemplateId());
    ReportPageTemplateManager::instance()->addPageTemplate(pageTemplate);

    OrvelReportDocument document;
    ReportPageSetup setup;
    setup.horizonMargin = 60;
    document.setPageSetup(setup);
    // The document needs a page already, because a template that supplies the first page would
    // bring its own margins along and leave nothing to map.
    document.addEmptyReportPage();
    ReportPage* page = document.addTemplatePage(pageTemplate->getTemplateId());
    ASSERT_EQ(page->getElements().size(), 2);
    EXPECT_EQ(page->getHorizonMargin(), 60);
    const QRectF content = page->contentRect();
    EXPECT_EQ(page->getElements().at(0)->getGeometry(), content);
    const QRectF middle = page->getElements().at(1)->getGeometry();
    EXPECT_TRUE(content.contains(middle));
    EXPECT_DOUBLE_EQ(middle.center().x(), content.center().x());
    EXPECT_DOUBLE_EQ(middle.center().y(), content.center().y());

    OrvelReportDocument reopened;
    reopened.deserialize(document.serialize(ReportJsonForm::Document));
    ASSERT_EQ(reopened.getPages().size(), 2);
    // The elements were mapped when the page was added, so reading must take them as they are;
    // mapping them a second time would move them off the content area.
    EXPECT_EQ(reopened.getPages().last()->getElements().at(0)->getGeometry(), content);
    EXPECT_EQ(reopened.getPages().last()->getElements().at(1)->getGeometry(), middle);
}

TEST_F(ReportDocumentTest, HistoryReportsReadOnlyWhatTheCacheHolds)
{
    const QString report = path("report.docx");
    // The report file holds just the word "report", so the pages checked below can only have come
    // from the cache bytes.
    ASSERT_TRUE(writeBytes(report, "report"));
    const QString cache = path("report.ovc");

    std::unique_ptr<OrvelReportDocument> document = threePageDocument();
    ASSERT_EQ(document->saveCache(cache), 0);
    std::unique_ptr<OrvelReportDocument> reopened(
        OrvelReportDocument::fromHistoryCache(report, cache, fileBytes(cache)));
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(reopened->serializeToJson(ReportJsonForm::Document), document->serializeToJson(ReportJsonForm::Document));
    EXPECT_EQ(reopened->getReportPath(), report);
    EXPECT_EQ(reopened->getReportFileName(), QStringLiteral("report.docx"));
    EXPECT_EQ(reopened->getCachePath(), cache);
    EXPECT_FALSE(reopened->isModified());
    EXPECT_FALSE(reopened->isNewEmptyDocument());
    for (ReportPage* page : reopened->getPages())
        EXPECT_EQ(page->getReportDocument(), reopened.get());

    // The header claims nine pages, more than any case below stores, so the count never ends the
    // reading in the cases that use it; the end of the data does.
    const QByteArray header = "{\"ObjectType\":\"ReportDocument\",\"page_count\":9}";
    const QByteArray content = "{\"ObjectType\":\"ReportPage\",\"page_type\":\"ContentPage\"}";
    const QByteArray coverOnly = "{\"ObjectType\":\"ReportPage\",\"page_type\":\"FrontCover\"}";
    QByteArray truncated = records({header, content, content});
    // Each content record is 53 bytes long. After the cut the last one still announces 53 but only
    // 50 remain, so it is dropped whole and the page before it survives.
    truncated.chop(3);
    // A readable cache with a cover but no content page is refused too, while one content page is
    // enough. The last case also shows that a header needs no ObjectType to be accepted, and that
    // its page count is an upper limit.
    const struct {
        const char* name;
        QByteArray bytes;
        int pages; // -1: refused
    } cases[] = {
        {"zero bytes", QByteArray(), -1},
        {"not JSON", records({"not json", content}), -1},
        {"cover only", records({"{\"ObjectType\":\"ReportDocument\",\"page_count\":1}", coverOnly}), -1},
        {"more pages claimed than stored", records({header, content, content, content}), 3},
        {"a cut record ends the reading", truncated, 1},
        {"records beyond the count are left", records({"{\"page_count\":1}", content, content}), 1},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.name);
        ASSERT_TRUE(writeBytes(cache, entry.bytes));
        std::unique_ptr<OrvelReportDocument> read(
            OrvelReportDocument::fromHistoryCache(report, cache, fileBytes(cache)));
        if (entry.pages < 0) {
            EXPECT_EQ(read, nullptr);
            continue;
        }
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(read->getPages().size(), entry.pages);
    }

    // Bytes that are not a cache change nothing in a document.
    document->deserialize(QByteArray("\x00\x00\x00\x02{}", 6));
    EXPECT_EQ(document->getPages().size(), 3);

}

TEST_F(ReportDocumentTest, AFailedCacheWriteKeepsTheOldCache)
{
    std::unique_ptr<OrvelReportDocument> document = threePageDocument();
    const QString cache = path("old.ovc");
    ASSERT_EQ(document->saveCache(cache), 0);
    const QByteArray before = fileBytes(cache);
    // The extra page makes the document differ from the cache on disk, so a write that wrongly got
    // through would show as changed bytes.
    document->addEmptyReportPage();

    EXPECT_EQ(document->saveCache(QString()), -1);
    ASSERT_TRUE(QDir(QString::fromStdString(m_folder.path())).mkdir("folder.ovc"));
    EXPECT_EQ(document->saveCache(path("folder.ovc")), -1) << "a folder where the file must go";
    EXPECT_EQ(document->saveCache(path("no/such/folder.ovc")), -1);

    calorix::ManualClock clock;
    calorix::AtomicFileWriter& writer = ReportFileWriter::writer();
    // The writer is shared by all report saves and the clock is local to this test, so both
    // settings must be undone before the end. The check in between is an EXPECT for that reason: a
    // failing ASSERT would return early and leave the writer set up for failure.
    writer.setClock(clock);
    // This imitates a full disk the way a POSIX call reports it, with -1 and errno set to ENOSPC,
    // so the save fails before there is a temporary file to write to.
    writer.setTemporaryCreator([](const std::string&) {
        errno = ENOSPC;
        return -1;
    });
    EXPECT_EQ(document->saveCache(cache), -1);
    writer.setTemporaryCreator({});
    writer.setClock(calorix::SteadyClock::system());
    EXPECT_EQ(fileBytes(cache), before);
    // QDir::Files leaves out folder.ovc, the directory made above, so the old cache is the only
    // entry expected.
    EXPECT_EQ(QDir(QString::fromStdString(m_folder.path())).entryList(QDir::Files), QStringList{"old.ovc"})
        << "no temporary file is left behind";
    // One save has succeeded by now, yet the path stays empty: saveCache() does not record where
    // it wrote, unlike fromHistoryCache(), which sets the cache path.
    EXPECT_TRUE(document->getCachePath().isEmpty());

    // The same call works once the writer is restored, so the earlier failure left neither the
    // document nor the writer stuck. The bytes now differ because of the added page.
    EXPECT_EQ(document->saveCache(cache), 0);
    EXPECT_NE(fileBytes(cache), before);
}

} // namespace

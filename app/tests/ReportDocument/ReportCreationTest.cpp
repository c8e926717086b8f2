// Reports made from page templates and fixture pictures.

#include "ReportDocument/OrvelReportDocument.h"
#include "ReportDocument/OrvelReportPageTemplate.h"
#include "ReportDocument/ReportElementImage.h"
#include "ReportDocument/ReportElementTable.h"
#include "ReportDocument/ReportElementTableCell.h"
#include "ReportDocument/ReportElementText.h"
#include "ReportDocument/ReportPage.h"
#include "ReportDocument/ReportPageTemplateManager.h"
#include "ReportDocument/ReportProgramTexts.h"
#include "ReportDocument/ReportTableFields.h"

#include "Common/PictureModel/ImageManagement.h"
#include "Common/PictureModel/InfraredImage.h"

#include "ReportTestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

// A template whose page holds irSlots IrImage elements, with the given page set-up.
QString addTemplate(int type, int irSlots, int verticalMargin = 72)
{
    // The page is only a scratch object: its serialized form becomes the contents of the template,
    // and the page itself goes away with the function.
    ReportPage page;
    // The slots are 200 high and 220 apart, with tops at 80, 300 and 520, so they never overlap
    // and their order down the page is clear.
    for (int slot = 0; slot < irSlots; ++slot)
        page.addReportElement(ReportElementType::IrImage)->setGeometry(QRectF(100, 80 + 220 * slot, 300, 200));
    QJsonObject contents = page.serialize(ReportJsonForm::Template);
    // Replaces the page's own set-up. With the argument left out the margin is 72, which is also
    // the default, so only a caller passing another value can see where a margin came from.
    contents.insert("page_setup", QJsonObject{{"vertical_margin", verticalMargin}});
    auto* pageTemplate = new OrvelReportPageTemplate();
    pageTemplate->setTemplateContents(QJsonDocument(contents).toJson());
    pageTemplate->setTemplateType(type);
    // A new id for each template keeps several templates of one test apart in the shared manager.
    pageTemplate->setTemplateId(createTemplateId());
    // The manager owns the template from here on. The pointer is still good for reading the id,
    // but must not be deleted.
    ReportPageTemplateManager::instance()->addPageTemplate(pageTemplate);
    return pageTemplate->getTemplateId();
}

// The picture paths of the page's IrImage slots in order (empty for an empty slot).
QStringList slotPaths(const ReportPage* page)
{
    QStringList paths;
    // An empty path has an empty file name, so an empty slot adds an empty string and the list
    // stays as long as the number of slots.
    for (const ReportElementImage* slot : page->getImageElements(ReportElementType::IrImage))
        paths << QFileInfo(slot->getImagePath()).fileName();
    return paths;
}

// Gives each test a manager that holds only the three-slot template. The manager is one shared
// instance, so it is cleared both before the test, in case something was left in it, and after, so
// that nothing reaches the next test.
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
            // The counter is raised before it is used and is kept between calls: pictureIds(2)
            // makes IRI_1 and IRI_2, and pictureIds(5) after it makes IRI_3 to IRI_7. QFile::copy
            // does not overwrite a file, so a repeated name would fail.
            const QString path =
                QString::fromStdString(m_folder.filePath("IRI_" + std::to_string(++m_copies) + ".jpg"));
            EXPECT_TRUE(QFile::copy(m_plainPicture, path));
            ids << registered(path, false)->getImageId();
        }
        return ids;
    }

    // Id of the content template with three infrared slots that the constructor adds.
    QString m_threeSlots;
    int m_copies = 0;
};

TEST_F(ReportCreationTest, PicturesFillTheSlotsPageByPage)
{
    const QStringList two = pictureIds(2);
    // createReport returns a plain pointer that the caller owns, or null when it refuses.
    std::unique_ptr<OrvelReportDocument> small(OrvelReportDocument::createReport(two, m_threeSlots, QString()));
    ASSERT_NE(small, nullptr);
    EXPECT_EQ(small->getCoverPage(), nullptr) << "an empty cover id makes no cover";
    ASSERT_EQ(small->getPages().size(), 1);
    // A page keeps all its slots: two pictures on a three-slot page leave the third one empty
    // instead of removing it.
    EXPECT_EQ(slotPaths(small->getPages().first()), (QStringList{"IRI_1.jpg", "IRI_2.jpg", ""}));
    // A report just made has not been saved yet, so it must count as modified and not as a new
    // empty document.
    EXPECT_TRUE(small->isModified());
    EXPECT_FALSE(small->isNewEmptyDocument());

    // Seven pictures at three a page need three pages, and the last page has one picture and two
    // empty slots. Two of the ids were already used in the first report, which must not keep them
    // out of this one.
    const QStringList seven = two + pictureIds(5);
    std::unique_ptr<OrvelReportDocument> large(OrvelReportDocument::createReport(seven, m_threeSlots, QString()));
    ASSERT_NE(large, nullptr);
    QList<QStringList> pages;
    for (const ReportPage* page : large->getPages())
        pages << slotPaths(page);
    EXPECT_EQ(pages, (QList<QStringList>{{"IRI_1.jpg", "IRI_2.jpg", "IRI_3.jpg"},
                                         {"IRI_4.jpg", "IRI_5.jpg", "IRI_6.jpg"},
                                         {"IRI_7.jpg", "", ""}}));
    // Making the report needs the pictures open only for a while. Each must be closed again
    // afterwards, or a long report would keep all of its pictures open at once.
    for (const QString& id : seven)
        EXPECT_FALSE(ImageManagement::instance()->findImage(id)->isOpened()) << "opened for its slot only";
}

TEST_F(ReportCreationTest, UnknownPicturesAreLeftOutAndOpenStatesKept)
{
    QStringList ids = pictureIds(4);
    InfraredImage* open = ImageManagement::instance()->findImage(ids[0]);
    // Opened by the test itself before the report is made, so that the report finds one picture
    // open and three closed.
    ASSERT_TRUE(open->openImage());
    // The unknown id goes in second place, so the real pictures move up by one and ids[2] is now
    // IRI_2.
    ids.insert(1, QStringLiteral("{no-such-picture}"));

    std::unique_ptr<OrvelReportDocument> document(OrvelReportDocument::createReport(ids, m_threeSlots, QString()));
    ASSERT_NE(document, nullptr);
    // Four of the five ids are known. The unknown one takes no slot, so IRI_2 follows IRI_1
    // directly and the pages hold three pictures and one.
    ASSERT_EQ(document->getPages().size(), 2);
    EXPECT_EQ(slotPaths(document->getPages()[0]), (QStringList{"IRI_1.jpg", "IRI_2.jpg", "IRI_3.jpg"}));
    EXPECT_EQ(slotPaths(document->getPages()[1]), (QStringList{"IRI_4.jpg", "", ""}));
    // The state from before is put back, not simply closed: code that had the picture open goes on
    // using it after the report is made.
    EXPECT_TRUE(open->isOpened()) << "a picture open before stays open";
    EXPECT_FALSE(ImageManagement::instance()->findImage(ids[2])->isOpened());
}

TEST_F(ReportCreationTest, CoversTemplatesAndRefusals)
{
    const QStringList ids = pictureIds(1);
    // The margin of 40 differs from the 72 of the content template, so the checks below can tell
    // whose set-up the document took.
    const QString cover = addTemplate(ReportPageType::FrontCover, 0, 40);
    const QString noSlot = addTemplate(ReportPageType::ContentPage, 0);

    std::unique_ptr<OrvelReportDocument> document(OrvelReportDocument::createReport(ids, m_threeSlots, cover));
    ASSERT_NE(document, nullptr);
    ASSERT_NE(document->getCoverPage(), nullptr);
    // The cover counts among the pages, so one picture gives two.
    EXPECT_EQ(document->getPages().size(), 2);
    EXPECT_EQ(document->getPageSetup().verticalMargin, 40) << "the cover's set-up wins";
    // The content page was made from a template with a margin of 72 and still answers 40: the
    // margin holds for the whole document and not for each page.
    EXPECT_EQ(document->getPages().last()->getVerticalMargin(), 40);

    // Each row breaks one condition and keeps the others valid. createTemplateId gives an id that
    // was never added to the manager, so it serves as an unknown template.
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

// The number a cell text starts with ("41.5 °C" gives 41.5); NaN without one.
double leadingNumber(const QString& text)
{
    // The pattern skips a leading < or > and captures only the number, so "<-20.0 °C" gives -20. A
    // text without a number gives NaN, which fails any EXPECT_NEAR, so a missing value cannot pass
    // unnoticed.
    const QRegularExpressionMatch match = QRegularExpression(QStringLiteral("^[<>]?(-?\\d+(\\.\\d+)?)")).match(text);
    return match.hasMatch() ? match.captured(1).toDouble() : std::nan("");
}

// The page's only table of that type, or null.
// The texts of a page's text elements, in order.
QStringList textsOf(const ReportPage* page)
{
    QStringList texts;
    // Elements that are not text elements, such as tables and pictures, are passed over, so the
    // positions in the list are not positions on the page.
    for (const ReportElementBase* element : page->getElements()) {
        if (const auto* text = dynamic_cast<const ReportElementText*>(element))
            texts << text->getText();
    }
    return texts;
}

ReportElementTable* tableOf(const ReportPage* page, int type)
{
    ReportElementTable* found = nullptr;
    for (ReportElementBase* element : page->getElements()) {
        if (element->getElementType() == type) {
            // A second table of the type is reported as a failure but does not stop the search,
            // and the last one found is returned.
            EXPECT_EQ(found, nullptr) << "one table of type " << type;
            found = dynamic_cast<ReportElementTable*>(element);
        }
    }
    return found;
}

// The value cell of a parameter table showing field.
QString parameterValue(const ReportElementTable& table, int field)
{
    // Looks through column 1 and takes the first value cell with that field. The kind is checked
    // as well, so a cell of another kind with the same number is not taken. Without a match the
    // result is a null string, which leadingNumber turns into NaN.
    for (int row = 0; row < table.getRowCount(); ++row) {
        const ReportElementTableCell* value = table.getCell(row, 1);
        if (value != nullptr && value->getCellType() == ReportCellKind::Value && value->getField() == field)
            return value->getCellText();
    }
    return QString();
}

// The built-in templates as the program ships them, loaded by the manager in a language that marks
// every key, so a text that came through the catalogue reads "[KEY]".
class ReportBuiltInCreationTest : public ReportCreationTest {
protected:
    ReportBuiltInCreationTest()
    {
        ReportPageTemplateManager::setBuiltInTemplateDirForTesting(QString());
        // The base constructor has already emptied the manager and added the three-slot template,
        // so the built-in templates are loaded on top of that. Loading has to work here, or the
        // tests below find no template to ask for.
        EXPECT_TRUE(ReportPageTemplateManager::loadPageTemplates());
    }

    // The shipped template whose file is named so.
    static QString builtIn(const char* fileName)
    {
        const ReportPageTemplateManager* manager = ReportPageTemplateManager::instance();
        // Searches covers and contents alike by the end of the file path. User templates are
        // skipped, so one saved under the same file name cannot be picked by mistake.
        for (const OrvelReportPageTemplate* pageTemplate :
             manager->getCoverTemplates() + manager->getContentTemplates()) {
            if (!pageTemplate->isUserTemplate() && pageTemplate->getTemplateFilePath().endsWith(fileName))
                return pageTemplate->getTemplateId();
        }
        // Marks the test as failed without stopping it; the caller goes on with an empty id.
        ADD_FAILURE() << "no built-in template " << fileName;
        return QString();
    }

    // Members are built before the constructor body runs, so the translator is there when the body
    // loads the templates and their texts come out marked.
    calorix::apptest::MarkingTranslator m_language;
};

TEST_F(ReportBuiltInCreationTest, CoverFieldsPictureTablesAndNotesOfAnInspectionReport)
{
    // The two pictures cover both cases of the page: the first has a visible picture and three
    // measuring objects, the second has neither.
    InfraredImage* withVisible = registered(m_objectPicture, false);
    InfraredImage* withoutVisible = registered(m_plainPicture, false);
    std::unique_ptr<OrvelReportDocument> document(
        OrvelReportDocument::createReport({withVisible->getImageId(), withoutVisible->getImageId()},
                                          builtIn("builtin_2_content_one.ovt"), builtIn("builtin_1_cover.ovt")));
    ASSERT_NE(document, nullptr);
    ASSERT_EQ(document->getPages().size(), 3);

    // The cover: its title and a table of fields to fill in, all through the catalogue.
    const ReportPage* cover = document->getCoverPage();
    ASSERT_NE(cover, nullptr);
    // The square brackets show that the text went through the catalogue; a title written straight
    // into the template would come without them.
    EXPECT_EQ(textsOf(cover), QStringList{QStringLiteral("[REPORT_COVER_TITLE]")});
    const ReportElementTable* fields = tableOf(cover, ReportElementType::Table);
    ASSERT_NE(fields, nullptr);
    EXPECT_EQ(fields->getTableTitle(), QStringLiteral("[REPORT_COVER_DETAILS]"));
    ASSERT_EQ(fields->getRowCount(), 3);
    EXPECT_EQ(fields->getCell(0, 0)->getCellText(), QStringLiteral("[REPORT_COVER_SITE]"));
    EXPECT_EQ(fields->getCell(1, 0)->getCellText(), QStringLiteral("[REPORT_COVER_DATE]"));
    EXPECT_EQ(fields->getCell(2, 0)->getCellText(), QStringLiteral("[REPORT_COVER_INSPECTOR]"));
    // The value column stays empty because the reader fills it in; only the labels come from the
    // template.
    EXPECT_TRUE(fields->getCell(0, 1)->getCellText().isEmpty());

    const struct {
        InfraredImage* picture;
        bool hasVisible;
    } pages[] = {{withVisible, true}, {withoutVisible, false}};
    for (int index = 0; index < 2; ++index) {
        SCOPED_TRACE(index);
        // Page 0 is the cover, so the picture with index 0 is on page 1.
        const ReportPage* page = document->getPages().at(index + 1);
        InfraredImage* picture = pages[index].picture;
        // Making the report leaves the pictures closed, and the measurements compared below are
        // taken from an open one.
        ASSERT_TRUE(picture->openImage());

        // The visible picture only where the picture has one: no empty frame in its place.
        const QList<ReportElementImage*> visible = page->getImageElements(ReportElementType::VlImage);
        EXPECT_EQ(visible.size(), pages[index].hasVisible ? 1 : 0);
        for (const ReportElementImage* element : visible)
            EXPECT_FALSE(element->getImage().isNull());
        ASSERT_EQ(page->getImageElements(ReportElementType::IrImage).size(), 1);
        EXPECT_FALSE(page->getImageElements(ReportElementType::IrImage).first()->getImage().isNull());

        // The parameter table: the picture's own figures, as the picture model measures them.
        const ReportElementTable* parameters = tableOf(page, ReportElementType::ImageArguments);
        ASSERT_NE(parameters, nullptr);
        // The expected temperatures are measured afresh from the picture, so the test holds no
        // fixed figures that would have to follow a new fixture.
        const IMAGE_MEASURE_TEMP_PARAM whole = picture->getMeasureTempParam();
        EXPECT_EQ(parameterValue(*parameters, 1), QFileInfo(picture->getFilePath()).fileName());
        // The cell shows a rounded figure. Rounding to one decimal moves a value by up to 0.05,
        // and the extra 0.001 leaves room for floating-point error. Fields 10, 11 and 12 are the
        // highest, lowest and average temperature.
        EXPECT_NEAR(leadingNumber(parameterValue(*parameters, 10)), whole.maxTemperature, 0.051);
        EXPECT_NEAR(leadingNumber(parameterValue(*parameters, 11)), whole.minTemperature, 0.051);
        EXPECT_NEAR(leadingNumber(parameterValue(*parameters, 12)), whole.avgTemperature, 0.051);
        EXPECT_EQ(parameterValue(*parameters, 8), QStringLiteral("0.95"));

        // The object table: a header row, then each object with its temperatures.
        const ReportElementTable* objects = tableOf(page, ReportElementType::ObjectData);
        ASSERT_NE(objects, nullptr);
        EXPECT_EQ(objects->getCell(0, 0)->getCellText(), QStringLiteral("[REPORT_TABLE_TITLE_OBJECT]"));
        EXPECT_EQ(objects->getCell(0, 1)->getCellText(), QStringLiteral("[IMAGE_ANALYSE_SHOW_HIGH]"));
        const QMap<qint64, Analyser_T> analysers = picture->getAnalysers();
        // Row 0 is the header, so the objects start in row 1.
        int row = 1;
        // A QMap is walked in ascending order of its keys, so the table must list the objects by
        // their ids. The row moves on together with the iterator.
        for (auto analyser = analysers.cbegin(); analyser != analysers.cend(); ++analyser, ++row) {
            IMAGE_MEASURE_TEMP_PARAM measured;
            ASSERT_TRUE(picture->getAnalyserTemperature(analyser.key(), measured));
            EXPECT_EQ(objects->getCell(row, 0)->getCellText(), analyser->name);
            // Column 1 holds the highest and column 3 the average temperature of the object.
            EXPECT_NEAR(leadingNumber(objects->getCell(row, 1)->getCellText()), measured.maxTemperature, 0.051);
            EXPECT_NEAR(leadingNumber(objects->getCell(row, 3)->getCellText()), measured.avgTemperature, 0.051);
        }
        // After the loop, row is one past the last object: 4 for the picture with three objects
        // and 1 for the one without any.
        EXPECT_EQ(row - 1, pages[index].hasVisible ? 3 : 0);
        // The row after the last object must be there and be empty, so no cell shows an object
        // that the picture does not have.
        EXPECT_TRUE(objects->getCell(row, 0)->getCellText().isEmpty());

        const ReportElementTable* notes = tableOf(page, ReportElementType::Notes);
        ASSERT_NE(notes, nullptr);
        EXPECT_EQ(notes->getTableTitle(), QStringLiteral("[REPORT_TABLE_TITLE_NOTES]"));
        // Closed again once its page is checked, because the test opened it itself.
        picture->closeImage();
    }
}

// A report made with the first built-in content template as it was (a title, the pictures and a notes
// text) still works as a user's template, and its cache reopens as it was saved.
TEST_F(ReportBuiltInCreationTest, TheCoversTextsFollowALanguageSwitch)
{
    std::unique_ptr<OrvelReportDocument> document(OrvelReportDocument::createReport(
        {registered(m_plainPicture, false)->getImageId()}, builtIn("builtin_2_content_one.ovt"),
        builtIn("builtin_1_cover.ovt")));
    ASSERT_NE(document, nullptr);
    // The texts have to be captured while the language they were written in is still installed.
    // Later they are no longer recognisable as texts of the program, since the catalogue would
    // give other words for the same keys.
    const ReportProgramTexts texts = ReportProgramTexts::capture(document->getPages());
    // Another language: without the marking one, each key reads as itself.
    QCoreApplication::removeTranslator(&m_language);
    // Writes the captured texts again in the language in force now. With the translator removed a
    // key comes back as itself, so the brackets disappear.
    texts.rewrite();
    // Put back before the checks, which is harmless to them: they read texts already stored in the
    // document, so they still show the language that rewrite worked with.
    QCoreApplication::installTranslator(&m_language);

    const ReportPage* cover = document->getCoverPage();
    EXPECT_EQ(textsOf(cover), QStringList{QStringLiteral("REPORT_COVER_TITLE")});
    const ReportElementTable* fields = tableOf(cover, ReportElementType::Table);
    ASSERT_NE(fields, nullptr);
    EXPECT_EQ(fields->getTableTitle(), QStringLiteral("REPORT_COVER_DETAILS"));
    EXPECT_EQ(fields->getCell(0, 0)->getCellText(), QStringLiteral("REPORT_COVER_SITE"));
    EXPECT_EQ(fields->getCell(1, 0)->getCellText(), QStringLiteral("REPORT_COVER_DATE"));
    EXPECT_EQ(fields->getCell(2, 0)->getCellText(), QStringLiteral("REPORT_COVER_INSPECTOR"));
}

TEST_F(ReportBuiltInCreationTest, ReportsOfTheEarlierBuiltInTemplateStillOpen)
{
    // The template in its stored form, with four elements: a title, an infrared picture, a visible
    // picture tied to it by related_key_element, and a text. Its id is the same as that of the
    // shipped template.
    const char* earlier = R"({"ObjectType":"ReportPageTemplate","application_version":"generated",
        "template_contents":{"ObjectType":"ReportPage","page_setup":{},"page_type":"ContentPage","report_elements":[
        {"ObjectType":"ReportElement","alignment":1,"element_id":"6e5b5266-d2d1-5ab7-8efa-3a749dde5042",
         "element_type":"Title","font_setup":{"bold":true,"font_size":14},"geometry":[91,73,413,30],"text":"Inspection"},
        {"ObjectType":"ReportElement","element_id":"5a19c58b-548f-5c22-8f96-7197a4a09f09","element_type":"IrImage",
         "geometry":[91,110,413,310]},
        {"ObjectType":"ReportElement","element_id":"73b6eedf-8082-5988-9617-17f0844c641b","element_type":"VlImage",
         "geometry":[91,430,200,150],"related_key_element":"5a19c58b-548f-5c22-8f96-7197a4a09f09"},
        {"ObjectType":"ReportElement","element_id":"8bceda3f-f22e-5969-8892-142128d99796","element_type":"Text",
         "geometry":[301,430,203,150],"text":"Notes:"}]},
        "template_id":"b4433b56-b5cb-5db9-9361-3345ed3d7674","template_name":"builtin content_one",
        "template_type":0,"template_version":"V1.2"})";
    // The shipped template keeps its id, so a default remembered from before still finds it.
    EXPECT_EQ(builtIn("builtin_2_content_one.ovt"), QStringLiteral("b4433b56-b5cb-5db9-9361-3345ed3d7674"));
    std::unique_ptr<OrvelReportPageTemplate> old(
        OrvelReportPageTemplate::createFromExportData(QByteArray(earlier), QImage()));
    ASSERT_NE(old, nullptr);
    // The stored id already belongs to the built-in template loaded by the fixture. Without a new
    // one the lookup by id could not tell the two apart, and the report might be made from the
    // shipped template.
    old->setTemplateId(createTemplateId());
    ReportPageTemplateManager::instance()->addPageTemplate(old.get());
    // The id is read while old still holds the template; after the release below old is empty.
    const QString oldId = old->getTemplateId();
    // release gives up the pointer without deleting the template. Left out, it would be deleted
    // twice, once by old and once by the manager.
    old.release(); // the manager owns it

    std::unique_ptr<OrvelReportDocument> document(
        OrvelReportDocument::createReport({registered(m_objectPicture, false)->getImageId()}, oldId, QString()));
    ASSERT_NE(document, nullptr);
    ASSERT_EQ(document->getPages().size(), 1);
    // All four elements are kept. The picture used here has a visible picture, so the slot for it
    // has something to show.
    EXPECT_EQ(document->getPages().first()->getElements().size(), 4);
    const QString cache = QString::fromStdString(m_folder.filePath("earlier.ovc"));
    const QString report = QString::fromStdString(m_folder.filePath("earlier.docx"));
    ASSERT_TRUE(reporttest::writeBytes(report, "report"));
    // 0 means that the cache was written. The file is read again below, so a failure has to end
    // the test here.
    ASSERT_EQ(document->saveCache(cache), 0);
    std::unique_ptr<OrvelReportDocument> reopened(
        OrvelReportDocument::fromHistoryCache(report, cache, reporttest::fileBytes(cache)));
    ASSERT_NE(reopened, nullptr);
    // Comparing the serialized forms covers the pages, elements and set-up in one step, without
    // naming each field.
    EXPECT_EQ(reopened->serializeToJson(ReportJsonForm::Document), document->serializeToJson(ReportJsonForm::Document));
}

} // namespace

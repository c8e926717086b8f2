// Page templates, their files and export files, and the template manager.

#include "ReportDocument/OrvelReportPageTemplate.h"
#include "ReportDocument/ReportElementBase.h"
#include "ReportDocument/ReportElementImage.h"
#include "ReportDocument/ReportPage.h"
#include "ReportDocument/ReportPageTemplateManager.h"

#include "Common/ConfigInfo.h"
#include "Common/TranslateKey.h"

#include "AppTestSupport.h"
#include "ReportTestSupport.h"

#include "calorix/testsupport/TempDir.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonDocument>
#include <QUuid>

#include <gtest/gtest.h>

#include <memory>

namespace {

using reporttest::fileBytes;
using reporttest::writeBytes;
// Width and height differ, so a size check also notices when the two are swapped.
QImage thumbnailPicture()
{
    QImage image(12, 16, QImage::Format_RGB32);
    image.fill(QColor(30, 60, 90));
    return image;
}

// A template with one IrImage element of the given type, id and name.
std::unique_ptr<OrvelReportPageTemplate> makeTemplate(int type, const QString& id, const QString& name)
{
    // The page lives only until the return, so the template must carry the contents by itself. The
    // type is set on the template and not on the page.
    ReportPage page;
    page.addReportElement(ReportElementType::IrImage)->setGeometry(QRectF(100, 100, 300, 200));
    std::unique_ptr<OrvelReportPageTemplate> pageTemplate(page.createPageTemplate());
    pageTemplate->setTemplateType(type);
    pageTemplate->setTemplateId(id);
    pageTemplate->setTemplateName(name);
    return pageTemplate;
}

// Every file under folder with a digest of its bytes, to prove a folder untouched.
QStringList folderDigest(const QString& folder)
{
    // An entry is the path, a space and the MD5 digest, so a file that is added, removed, renamed
    // or altered changes the list. Only files are listed; an empty folder leaves no trace.
    QStringList entries;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        entries << path + QLatin1Char(' ') +
                       QString::fromLatin1(QCryptographicHash::hash(fileBytes(path), QCryptographicHash::Md5).toHex());
    }
    // QDirIterator promises no order, so two lists can be compared only after sorting.
    entries.sort();
    return entries;
}

// Gives each test its own built-in folder, an emptied user folder and blank template settings. The
// manager and ConfigInfo are single objects that outlive a test, so whatever a test leaves in them
// has to be cleared on the way out as well.
class ReportTemplateTest : public testing::Test {
protected:
    ReportTemplateTest()
    {
        m_builtIn = QString::fromStdString(m_folder.path()) + "/builtin";
        // Created but left empty, which matches the empty m_builtInDigest of a test that adds no
        // built-in file.
        QDir().mkpath(m_builtIn);
        ReportPageTemplateManager::setBuiltInTemplateDirForTesting(m_builtIn);
        emptyUserFolder();
        resetConfiguration();
    }
    ~ReportTemplateTest() override
    {
        // Checked first, while the folder still exists: m_folder is destroyed only after this body
        // has run. An EXPECT is used so that the clean-up below happens even when it fails.
        EXPECT_EQ(folderDigest(m_builtIn), m_builtInDigest) << "built-in files are never touched";
        // The manager must not go on pointing into this test's temporary folder.
        ReportPageTemplateManager::setBuiltInTemplateDirForTesting(QString());
        ReportPageTemplateManager::instance()->clear();
        emptyUserFolder();
        resetConfiguration();
    }

    // The defaults and the last-used template are stored as ids. One left over from an earlier
    // test would change which template the next test gets back.
    static void resetConfiguration()
    {
        ConfigInfo::instance().setDefaultTemplate(QString());
        ConfigInfo::instance().setDefaultCoverTemplate(QString());
        ConfigInfo::instance().setLastUsedTemplate(QString());
    }
    static void emptyUserFolder()
    {
        // Works on a copy of the QDir. entryList() returns bare names, and remove() takes them
        // relative to that folder.
        QDir user = ReportPageTemplateManager::getUserTemplateDir();
        for (const QString& name : user.entryList(QDir::Files))
            user.remove(name);
    }
    // QDir lists by name unless told otherwise, so tests may compare the result with a sorted
    // list.
    static QStringList userFiles() { return ReportPageTemplateManager::getUserTemplateDir().entryList(QDir::Files); }

    // Writes a built-in template file through the program's writer, then loads everything.
    void addBuiltIn(const char* fileName, int type, const QString& id)
    {
        // Only the file is written; the manager sees it at its next load. The name "stored" is
        // there to be replaced, since built-ins are named by the manager. A failed ASSERT leaves
        // just this helper, not the test that called it.
        ASSERT_TRUE(makeTemplate(type, id, "stored")->savePageTemplate(m_builtIn + '/' + fileName));
        // The file just added becomes part of the state that the destructor compares with. A test
        // that puts files there in another way has to refresh the digest too.
        m_builtInDigest = folderDigest(m_builtIn);
    }
    // These paths lie beside the built-in folder, not in it, so files written through them do not
    // disturb the digest.
    QString path(const char* name) const { return QString::fromStdString(m_folder.filePath(name)); }

    // Members are destroyed in reverse order, so the folder outlives the two members that describe
    // it.
    calorix::testsupport::TempDir m_folder;
    QString m_builtIn;
    QStringList m_builtInDigest;
};

TEST_F(ReportTemplateTest, TemplateFilesRoundTripUnderTheirNames)
{
    const QString id = createTemplateId();
    // 32 hexadecimal digits and four hyphens make 36; the braces that QUuid writes by default
    // would make it 38.
    EXPECT_EQ(id.size(), 36);
    EXPECT_FALSE(id.contains('{') || id.contains('}'));
    EXPECT_TRUE(isCanonicalTemplateId(id));
    // The id becomes a file name in the user folder, so a path must not pass. The last entry has
    // the right length of 36 but no hyphens, so counting characters is not enough, and the null id
    // is refused with and without braces.
    for (const char* bad : {"", "../../x", "{00000000-0000-0000-0000-000000000000}",
                            "00000000-0000-0000-0000-000000000000", "0123456789abcdef0123456789abcdef0123"})
        EXPECT_FALSE(isCanonicalTemplateId(bad)) << bad;

    // The suffix is recognised whatever its case. A template path keeps it as given, so "abc.OVT"
    // stays, while the thumbnail path replaces it with ".png".
    const struct {
        const char* given;
        const char* templateFile;
        const char* thumbnail;
    } names[] = {
        {"abc", "abc.ovt", "abc.png"},
        {"abc.ovt", "abc.ovt", "abc.png"},
        {"abc.OVT", "abc.OVT", "abc.png"},
    };
    for (const auto& entry : names) {
        SCOPED_TRACE(entry.given);
        EXPECT_EQ(OrvelReportPageTemplate::templateFilePath(path(entry.given)), path(entry.templateFile));
        EXPECT_EQ(OrvelReportPageTemplate::thumbnailFilePath(path(entry.given)), path(entry.thumbnail));
    }

    std::unique_ptr<OrvelReportPageTemplate> original = makeTemplate(ReportPageType::FrontCover, id, "Mine");
    original->setThumbnailImage(thumbnailPicture());
    // Saved under a bare name: the suffix is added on writing, and the template remembers the full
    // path.
    ASSERT_TRUE(original->savePageTemplate(path("abc")));
    EXPECT_EQ(original->getTemplateFilePath(), path("abc.ovt"));
    const QByteArray text = fileBytes(path("abc.ovt"));
    // The file holds exactly the template data. The thumbnail is not in it but goes to the image
    // file beside it.
    EXPECT_EQ(text, original->getTemplateData());
    EXPECT_TRUE(text.contains("\n    \"template_contents\": {")) << "indented by four spaces, contents as an object";

    // Both spellings must lead to the same pair of files, so the thumbnail is found from either.
    for (const char* given : {"abc", "abc.ovt"}) {
        std::unique_ptr<OrvelReportPageTemplate> loaded(OrvelReportPageTemplate::loadPageTemplate(path(given)));
        ASSERT_NE(loaded, nullptr) << given;
        EXPECT_EQ(loaded->getTemplateId(), id);
        EXPECT_EQ(loaded->getTemplateName(), QStringLiteral("Mine"));
        EXPECT_EQ(loaded->getTemplateType(), ReportPageType::FrontCover);
        EXPECT_TRUE(loaded->isUserTemplate());
        EXPECT_EQ(loaded->getThumbnailImage().size(), QSize(12, 16));
        EXPECT_EQ(loaded->getTemplateData(), text) << "re-serialises equal";
    }

    // The page always takes the template's type, whatever its contents say.
    std::unique_ptr<ReportPage> page(original->createReportPage());
    EXPECT_EQ(page->getPageType(), ReportPageType::FrontCover);
    EXPECT_EQ(page->getImageElements(ReportElementType::IrImage).size(), 1);

    // Three different failures follow: well-formed JSON of another object type, text that is not
    // JSON, and a file that does not exist. Each must give null rather than a half-filled
    // template.
    ASSERT_TRUE(writeBytes(path("foreign.ovt"), "{\"ObjectType\":\"ReportPage\"}"));
    ASSERT_TRUE(writeBytes(path("broken.ovt"), "{"));
    for (const char* refused : {"foreign", "broken", "missing"})
        EXPECT_EQ(OrvelReportPageTemplate::loadPageTemplate(path(refused)), nullptr) << refused;
    // Saving does not create folders on the way; it reports failure instead.
    EXPECT_FALSE(original->savePageTemplate(path("no/such/folder/abc")));
}

TEST_F(ReportTemplateTest, LoadingNamesBuiltInsAndKeepsUserTemplates)
{
    // Given to a built-in file and to a user template, to see which of the two the id leads to.
    const QString sharedId = createTemplateId();
    // Covers and content pages are mixed on purpose, since each kind is numbered on its own: two
    // covers and three contents, not one run from 1 to 5.
    addBuiltIn("b_content.ovt", ReportPageType::ContentPage, createTemplateId());
    addBuiltIn("A_cover.ovt", ReportPageType::FrontCover, createTemplateId());
    addBuiltIn("c_content.ovt", ReportPageType::ContentPage, sharedId);
    addBuiltIn("d_cover.ovt", ReportPageType::FrontCover, createTemplateId());
    addBuiltIn("e_content.ovt", ReportPageType::ContentPage, createTemplateId());
    ReportPageTemplateManager* manager = ReportPageTemplateManager::instance();
    // The template is destroyed at the end of this statement, so the manager cannot rely on the
    // pointer afterwards. What the load below finds is the saved file.
    ASSERT_TRUE(manager->saveUserTemplate(makeTemplate(ReportPageType::ContentPage, sharedId, "User's").get()));

    ASSERT_TRUE(ReportPageTemplateManager::loadPageTemplates());
    QStringList covers;
    for (const OrvelReportPageTemplate* cover : manager->getCoverTemplates())
        covers << cover->getTemplateName();
    QStringList contents;
    for (const OrvelReportPageTemplate* content : manager->getContentTemplates())
        contents << content->getTemplateName();
    const QString coverName = translateKey("REPORT_TEMPLATE_COVER_PAGE");
    const QString contentName = translateKey("REPORT_TEMPLATE_CONTENT_PAGE");
    EXPECT_EQ(covers, (QStringList{coverName + "_1", coverName + "_2"}));
    // The list holds four entries although two of them share an id; only the lookup by id has to
    // choose. The user template keeps its own name and comes after the built-ins.
    EXPECT_EQ(contents, (QStringList{contentName + "_1", contentName + "_2", contentName + "_3", "User's"}));
    EXPECT_FALSE(manager->getCoverTemplates().first()->isUserTemplate());
    EXPECT_EQ(manager->getPageTemplate(sharedId)->getTemplateName(), QStringLiteral("User's"))
        << "a user template replaces a built-in of its id in the map";

    // Deleting the user template finds the built-in by its id again and leaves built-in files alone.
    manager->deletePageTemplate(sharedId);
    // The first deletion removes the user's template together with its file. The second has only
    // the built-in left to act on and takes it out of the store, while its file stays, which the
    // destructor checks.
    EXPECT_TRUE(userFiles().isEmpty());
    ASSERT_NE(manager->getPageTemplate(sharedId), nullptr);
    EXPECT_FALSE(manager->getPageTemplate(sharedId)->isUserTemplate());
    manager->deletePageTemplate(sharedId);
    EXPECT_EQ(manager->getPageTemplate(sharedId), nullptr);
    // Four contents less the two deleted under the shared id.
    EXPECT_EQ(manager->getContentTemplates().size(), 2);
}

// A damaged installation without its built-in templates still loads the user's; the log says which
// folder is missing or empty or holds only files that cannot be read, and the user is told the same.
TEST_F(ReportTemplateTest, MissingBuiltInTemplatesAreLoggedAndTold)
{
    // This folder lies inside the built-in one, which still counts as empty in the second case
    // below: only template files directly in a folder are looked for.
    const QString garbled = m_builtIn + "/garbled";
    ASSERT_TRUE(QDir().mkpath(garbled));
    for (const char* name : {"a.ovt", "b.ovt"}) {
        // Closed at the end of each turn, so the bytes are on disk before anything tries to load
        // them.
        QFile file(garbled + "/" + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("not a template");
    }
    const struct {
        const char* name;
        QString folder;
        const char* logged;
        const char* toldKey;
    } cases[] = {
        {"no folder", m_builtIn + "/missing",
         "no built-in report template: the folder is missing:", "REPORT_TEMPLATE_FOLDER_MISSING"},
        {"an empty folder", m_builtIn,
         "no built-in report template: the folder holds none:", "REPORT_TEMPLATE_FOLDER_EMPTY"},
        {"files that cannot be read", garbled,
         "no built-in report template: none of its template files can be read:", "REPORT_TEMPLATE_FOLDER_UNREADABLE"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ReportPageTemplateManager::setBuiltInTemplateDirForTesting(c.folder);
        // A fresh capture for each case, started just before the load, so the single warning
        // expected below belongs to this folder alone.
        calorix::apptest::MessageCapture log;
        // Missing built-ins do not make the load fail; the problem is reported beside the result.
        ASSERT_TRUE(ReportPageTemplateManager::loadPageTemplates());
        EXPECT_TRUE(ReportPageTemplateManager::instance()->getContentTemplates().isEmpty());
        const QStringList logged = log.warnings().filter(QLatin1String(c.logged));
        ASSERT_EQ(logged.size(), 1) << log.warnings().join('\n').toStdString();
        // The log gives the folder as it was set, at the end of the line, whereas the text for the
        // user shows it with the separators of the platform.
        EXPECT_TRUE(logged.first().endsWith(c.folder)) << logged.first().toStdString();
        const QString told = ReportPageTemplateManager::instance()->builtInTemplatesProblem();
        EXPECT_EQ(told, translateKey(c.toldKey).arg(QDir::toNativeSeparators(c.folder)));
    }
    ReportPageTemplateManager::setBuiltInTemplateDirForTesting(m_builtIn);
    // Besides giving the manager one readable template, this refreshes the digest. The garbled
    // files lie under the built-in folder, and without a new digest the destructor would report
    // them as changes.
    addBuiltIn("content.ovt", ReportPageType::ContentPage, createTemplateId());
    calorix::apptest::MessageCapture log;
    ASSERT_TRUE(ReportPageTemplateManager::loadPageTemplates());
    EXPECT_TRUE(log.warnings().filter(QStringLiteral("built-in report template")).isEmpty());
    // A load that finds a built-in must also clear the problem noted by the load before it.
    EXPECT_EQ(ReportPageTemplateManager::instance()->builtInTemplatesProblem(), QString());
}

TEST_F(ReportTemplateTest, AStartUpLoadHappensOnTheStoresFirstUseAndOnlyOnce)
{
    const QString coverId = createTemplateId();
    addBuiltIn("a_cover.ovt", ReportPageType::FrontCover, coverId);
    // Done before the load is asked for, because calling instance() afterwards could already count
    // as the first use.
    ReportPageTemplateManager::instance()->clear();

    ReportPageTemplateManager::loadPageTemplatesOnFirstUse();
    // Files added before the first use are found by it: nothing was read when the load was asked for.
    const QString contentId = createTemplateId();
    addBuiltIn("b_content.ovt", ReportPageType::ContentPage, contentId);
    ReportPageTemplateManager* manager = ReportPageTemplateManager::instance();
    ASSERT_NE(manager->getPageTemplate(coverId), nullptr);
    ASSERT_NE(manager->getPageTemplate(contentId), nullptr);
    // No default is configured, so the one cover there is serves as the default.
    EXPECT_EQ(manager->getDefaultCoverTemplate(), manager->getPageTemplate(coverId));

    // Later uses keep what the store holds: a template added since is not dropped by a second load.
    manager->addPageTemplate(makeTemplate(ReportPageType::ContentPage, createTemplateId(), "added").release());
    EXPECT_EQ(ReportPageTemplateManager::instance()->getContentTemplates().size(), 2);
}

TEST_F(ReportTemplateTest, DefaultsFallBackAndSurviveAReload)
{
    ReportPageTemplateManager* manager = ReportPageTemplateManager::instance();
    // With an empty store and blank settings there is nothing to fall back on, so callers must
    // expect null from all three.
    EXPECT_EQ(manager->getDefaultContentTemplate(), nullptr);
    EXPECT_EQ(manager->getDefaultCoverTemplate(), nullptr);
    EXPECT_EQ(manager->getLastUsedTemplate(), nullptr);

    const QString first = createTemplateId();
    const QString second = createTemplateId();
    const QString third = createTemplateId();
    const QString coverA = createTemplateId();
    const QString coverB = createTemplateId();
    for (const QString& id : {first, second, third})
        ASSERT_TRUE(manager->saveUserTemplate(makeTemplate(ReportPageType::ContentPage, id, id).get()));
    for (const QString& id : {coverA, coverB})
        ASSERT_TRUE(manager->saveUserTemplate(makeTemplate(ReportPageType::FrontCover, id, id).get()));
    ReportPageTemplateManager::loadPageTemplates();
    // The ids are random, so which template comes first is read from the manager instead of being
    // assumed. Ids are kept rather than pointers, because the store is loaded again further down.
    const QString firstContent = manager->getContentTemplates().first()->getTemplateId();
    const QString firstCover = manager->getCoverTemplates().first()->getTemplateId();
    const QString otherCover = firstCover == coverA ? coverB : coverA;
    // Any content that is not the first one: if the first is second, this is third, otherwise it
    // is second.
    const QString other = firstContent == second ? third : second;

    EXPECT_EQ(manager->getDefaultContentTemplate()->getTemplateId(), firstContent);
    EXPECT_EQ(manager->getLastUsedTemplate()->getTemplateId(), firstContent);
    EXPECT_EQ(manager->getDefaultCoverTemplate()->getTemplateId(), firstCover);

    // One setter serves both defaults, and the type of the template decides which is set, so the
    // cover does not displace the content. The unknown id in the third call must leave both as
    // they are.
    manager->setDefaultTemplate(other);
    manager->setDefaultTemplate(otherCover);
    manager->setDefaultTemplate(createTemplateId());
    manager->setLastUsedTemplate(createTemplateId());
    EXPECT_EQ(manager->getLastUsedTemplate()->getTemplateId(), other) << "the default content comes next";
    QString lastUsed;
    // Keeps the one content that is neither the first nor the default. If the first content is
    // second, other is third and this settles on first. All three roles thus fall to different
    // templates, and a wrong fallback shows.
    for (const QString& id : {first, second, third})
        lastUsed = id != firstContent && id != other ? id : lastUsed;
    manager->setLastUsedTemplate(lastUsed);

    // The second load must find the choices again through the ids kept in ConfigInfo.
    ReportPageTemplateManager::loadPageTemplates();
    EXPECT_EQ(manager->getDefaultContentTemplate()->getTemplateId(), other);
    EXPECT_EQ(manager->getDefaultCoverTemplate()->getTemplateId(), otherCover) << "the default cover survives";
    EXPECT_EQ(manager->getLastUsedTemplate()->getTemplateId(), lastUsed);
    EXPECT_EQ(ConfigInfo::instance().getDefaultCoverTemplate(), otherCover);

    // With the last-used template gone the answer moves to the default content, though the stored
    // id is left in place.
    manager->deletePageTemplate(lastUsed);
    EXPECT_EQ(manager->getLastUsedTemplate()->getTemplateId(), other);
    EXPECT_EQ(ConfigInfo::instance().getLastUsedTemplate(), lastUsed) << "the last-used id stays";
    manager->deletePageTemplate(other);
    EXPECT_EQ(ConfigInfo::instance().getDefaultTemplate(), QString()) << "deleting the default clears its key";
    // Neither the last-used nor the default template exists now, so the end of the chain is
    // reached: the first content in the list.
    EXPECT_EQ(manager->getLastUsedTemplate(), manager->getContentTemplates().first());
    manager->deletePageTemplate(otherCover);
    EXPECT_EQ(ConfigInfo::instance().getDefaultCoverTemplate(), QString());
    EXPECT_EQ(manager->getDefaultCoverTemplate()->getTemplateId(), firstCover);
    // Five templates were saved and three deleted. None had a thumbnail, so only template files
    // are left.
    QStringList left{firstContent + ".ovt", firstCover + ".ovt"};
    left.sort();
    EXPECT_EQ(userFiles(), left) << "only the deleted templates' files went";
}

TEST_F(ReportTemplateTest, ExportFilesAndTheirImport)
{
    ReportPageTemplateManager* manager = ReportPageTemplateManager::instance();
    const QString id = createTemplateId();
    std::unique_ptr<OrvelReportPageTemplate> owned = makeTemplate(ReportPageType::ContentPage, id, "Exported");
    owned->setThumbnailImage(thumbnailPicture());
    // Taken now, because owned is null once release() has passed the template to the manager in
    // the next line.
    const QByteArray templateData = owned->getTemplateData();
    manager->addPageTemplate(owned.release());

    // What the dialog's export writes (in the room of users' files).
    EXPECT_TRUE(manager->exportFileBytes(createTemplateId()).isEmpty()) << "no template with the id";
    const QByteArray bytes = manager->exportFileBytes(id);
    const QString exported = path("one.ovtm");
    ASSERT_TRUE(writeBytes(exported, bytes));

    // The layout checked from here on is eight fixed bytes, the template data with a four-byte
    // length before it, a four-byte thumbnail flag and then the picture as PNG.
    EXPECT_EQ(bytes.left(8), QByteArray("\x0d\x90\xe1\xfe\x00\x00\x00\x00", 8));
    QDataStream stream(bytes.mid(8));
    QByteArray storedData;
    qint32 hasThumbnail = 0;
    stream >> storedData >> hasThumbnail;
    EXPECT_EQ(storedData, templateData);
    EXPECT_EQ(hasThumbnail, 1);
    // The picture starts after 8 bytes of magic, 4 of length, the data itself and 4 of flag, with
    // no length of its own.
    EXPECT_TRUE(bytes.mid(8 + 4 + templateData.size() + 4).startsWith("\x89PNG\r\n\x1a\n"));

    // Import into a fresh store: added, saved once, named as stored.
    manager->clear();
    ASSERT_EQ(manager->importPageTemplate(exported), 0);
    ASSERT_NE(manager->getPageTemplate(id), nullptr);
    EXPECT_EQ(manager->getPageTemplate(id)->getTemplateName(), QStringLiteral("Exported"));
    EXPECT_EQ(manager->getPageTemplate(id)->getThumbnailImage().size(), QSize(12, 16));
    EXPECT_EQ(userFiles(), (QStringList{id + ".ovt", id + ".png"}));
    // With the file gone, a second import that wrote anything would bring it back. The image is
    // left, so the list below shows that neither file was touched.
    ASSERT_TRUE(QFile::remove(ReportPageTemplateManager::getUserTemplateDir().filePath(id + ".ovt")));
    EXPECT_EQ(manager->importPageTemplate(exported), 0);
    EXPECT_EQ(userFiles(), QStringList{id + ".png"}) << "a known id is neither added nor written";
    EXPECT_EQ(manager->getContentTemplates().size(), 1);

    QByteArray wrongMagic = bytes;
    // Index 7 is the last of the eight magic bytes, so this fails only if all eight are compared.
    wrongMagic[7] = 1;
    // exportData() packs whatever it is given, so it can build files that the manager itself would
    // not export.
    const QByteArray unsafe =
        ReportPageTemplateManager::exportData(makeTemplate(0, "../../x", "x")->getTemplateData(), QImage());
    // The length field still announces the full data, but only ten bytes of it follow.
    const QByteArray cut = bytes.left(8 + 4 + 10);
    const QByteArray notATemplate = ReportPageTemplateManager::exportData("{\"ObjectType\":\"ReportPage\"}", QImage());
    // A thumbnail claiming 100000 pixels a side: the import goes on without it.
    QByteArray badThumbnail =
        ReportPageTemplateManager::exportData(makeTemplate(0, createTemplateId(), "big")->getTemplateData(), QImage());
    // An export without a picture ends in the four-byte flag. It is cut off and replaced by a flag
    // of 1, followed by a PNG header that claims a huge picture.
    badThumbnail.chop(4);
    badThumbnail += QByteArray("\x00\x00\x00\x01", 4) + reporttest::pngHeaderClaiming(100000, 100000);
    // A result of -3 means that the magic does not match, -4 that the magic is right but the
    // contents cannot be used. Five bytes give -4 because the missing ones count as zeros, which
    // is what the magic ends in; two bytes lack non-zero ones and give -3.
    const struct {
        const char* name;
        QByteArray bytes;
        int result;
    } cases[] = {
        {"last magic byte 01", wrongMagic, -3},
        {"shorter than the magic", QByteArray("\x0d\x90", 2), -3},
        {"the magic's leading bytes, the rest read as zeros", bytes.left(5), -4},
        {"id that is a path", unsafe, -4},
        {"cut short", cut, -4},
        {"only the magic", bytes.left(8), -4},
        {"not a page template", notATemplate, -4},
        {"thumbnail beyond the decoder's limits", badThumbnail, 0},
    };
    const QStringList before = userFiles();
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.name);
        const QString file = path("case.ovtm");
        ASSERT_TRUE(writeBytes(file, entry.bytes));
        EXPECT_EQ(manager->importPageTemplate(file), entry.result);
        // A refused file must leave nothing behind. The one accepted case does write its template,
        // so it is left out of this check.
        if (entry.result != 0) {
            EXPECT_EQ(userFiles(), before);
        }
    }
    // The template imported first and the one with the bad thumbnail, which is added without a
    // picture.
    EXPECT_EQ(manager->getContentTemplates().size(), 2);
    EXPECT_TRUE(manager->getContentTemplates().last()->getThumbnailImage().isNull());
    // This is where the id "../../x" would lead if it were joined to the user folder.
    EXPECT_FALSE(QFileInfo::exists(ReportPageTemplateManager::getUserTemplateDir().filePath("../../x.ovt")));
    // The two remaining results: -1 for an empty file name and -2 for a file that is not there.
    EXPECT_EQ(manager->importPageTemplate(QString()), -1);
    EXPECT_EQ(manager->importPageTemplate(path("missing.ovtm")), -2);
}

// The templates shipped with the program, as the build puts them beside it.
TEST(ReportBuiltInTemplateTest, LoadMeetTheirInvariantsAndReserialiseEqual)
{
    ReportPageTemplateManager::setBuiltInTemplateDirForTesting(QString());
    const QDir folder(ReportPageTemplateManager::builtInTemplateDir());
    const QStringList files = folder.entryList({"*.ovt"}, QDir::Files, QDir::Name);
    // An exact count, so adding or removing a shipped template means changing this number and the
    // counts of covers and ids below.
    ASSERT_EQ(files.size(), 4) << folder.path().toStdString();
    const QStringList before = folderDigest(folder.path());
    int covers = 0;
    QStringList ids;
    const QRectF content = ReportPage().contentRect();
    for (const QString& name : files) {
        SCOPED_TRACE(name.toStdString());
        std::unique_ptr<OrvelReportPageTemplate> loaded(
            OrvelReportPageTemplate::loadPageTemplate(folder.filePath(name)));
        ASSERT_NE(loaded, nullptr);
        EXPECT_FALSE(loaded->getThumbnailImage().isNull());
        EXPECT_TRUE(isCanonicalTemplateId(loaded->getTemplateId()));
        ids << loaded->getTemplateId();
        covers += loaded->getTemplateType() == ReportPageType::FrontCover ? 1 : 0;

        std::unique_ptr<ReportPage> page(loaded->createReportPage());
        const QList<ReportElementImage*> pictureSlots = page->getImageElements(ReportElementType::IrImage);
        // Holds in both directions: a cover has no picture slot, and any other template has at
        // least one.
        EXPECT_EQ(pictureSlots.isEmpty(), loaded->getTemplateType() == ReportPageType::FrontCover);
        QStringList slotIds;
        for (const ReportElementImage* slot : pictureSlots)
            slotIds << slot->getElementId();
        for (const ReportElementBase* element : page->getElements()) {
            EXPECT_TRUE(content.contains(element->getGeometry())) << element->getElementId().toStdString();
            EXPECT_TRUE(isCanonicalTemplateId(element->getElementId()));
            // An element tied to a picture must name a slot on its own page. An empty id means
            // that it is tied to none.
            if (!element->getRelatedKeyElementId().isEmpty()) {
                EXPECT_TRUE(slotIds.contains(element->getRelatedKeyElementId()));
            }
        }

        // Through the program's own writer the template reads back as it is stored.
        QJsonObject stored = QJsonDocument::fromJson(fileBytes(folder.filePath(name))).object();
        QJsonObject written = QJsonDocument::fromJson(loaded->getTemplateData()).object();
        EXPECT_EQ(QJsonDocument(written.value("template_contents").toObject()).toJson(),
                  QJsonDocument(page->serialize(ReportJsonForm::Template)).toJson());
        // The writer may put in another version than the one stored in the shipped file, so this
        // key is left out of the comparison on both sides.
        stored.remove("application_version");
        written.remove("application_version");
        EXPECT_EQ(written, stored);
    }
    EXPECT_EQ(covers, 1);
    // Ids must differ between the shipped files, since the manager looks templates up by id and a
    // shared one would hide a template.
    ids.removeDuplicates();
    EXPECT_EQ(ids.size(), 4);

    // Loaded by the manager they are read-only built-ins, and their folder stays as it was.
    ASSERT_TRUE(ReportPageTemplateManager::loadPageTemplates());
    ReportPageTemplateManager* manager = ReportPageTemplateManager::instance();
    EXPECT_EQ(manager->getCoverTemplates().size(), 1);
    // At least three, not exactly three: this test does not use the fixture that empties the user
    // folder, so templates may be there as well.
    EXPECT_GE(manager->getContentTemplates().size(), 3);
    EXPECT_FALSE(manager->getDefaultContentTemplate()->isUserTemplate());
    // Deleting a built-in takes it out of the store only, which the digest in the next line
    // confirms for the real folder.
    manager->deletePageTemplate(manager->getCoverTemplates().first()->getTemplateId());
    EXPECT_EQ(folderDigest(folder.path()), before);
    // The manager is shared by the whole test program, so the shipped templates must not stay in
    // it for later tests.
    manager->clear();
}

} // namespace

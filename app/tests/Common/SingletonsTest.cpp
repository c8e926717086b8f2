#include "Common/Emission.h"
#include "Common/PictureModel/ImageManagement.h"
#include "Common/PictureModel/InfraredImage.h"
#include "Common/UserManagement.h"

#include "AppTestSupport.h"

#include "calorix/testsupport/TempDir.h"

#include <QCoreApplication>
#include <QDir>
#include <QPointer>

#include <gtest/gtest.h>

namespace {

using calorix::apptest::MessageCapture;
using calorix::apptest::writeFile;

// A private registry per test; the program's one lives in instance().
class Registry : public ImageManagement {
public:
    Registry() = default;
    ~Registry() override = default;
};

class ImageManagementTest : public testing::Test {
protected:
    // A file at base + relative, made with its folders.
    QString makeFile(const QString& relative)
    {
        const QString path = m_base + relative;
        QDir().mkpath(path.left(path.lastIndexOf(QLatin1Char('/'))));
        writeFile(path, "picture");
        return path;
    }

    static void runDeferredDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    calorix::testsupport::TempDir m_folder;
    const QString m_base = QString::fromStdString(m_folder.path());
    Registry m_registry;
};

TEST_F(ImageManagementTest, OnePicturePerPath)
{
    const QString path = makeFile(QStringLiteral("/a/IRI_1.jpg"));
    InfraredImage* first = m_registry.getImage(path);
    InfraredImage* second = m_registry.getImage(path);
    EXPECT_EQ(first, second);
    EXPECT_EQ(first->getFilePath(), path);
    EXPECT_EQ(m_registry.getImageMap().size(), 1);
    EXPECT_EQ(m_registry.findImage(first->getImageId()), first);
    EXPECT_TRUE(first->getImageId().startsWith(QLatin1Char('{'))) << "braced QUuid text";
    EXPECT_NE(m_registry.getImage(makeFile(QStringLiteral("/a/IRI_2.jpg"))), first);
    EXPECT_EQ(ImageManagement::instance(), ImageManagement::instance());
}

TEST_F(ImageManagementTest, MissingFileGivesOnePlaceholderUntilTheFileAppears)
{
    const QString path = m_base + QStringLiteral("/later/IRI_3.jpg");
    MessageCapture capture;
    InfraredImage* placeholder = m_registry.getImage(path);
    EXPECT_TRUE(placeholder->getFilePath().isEmpty());
    EXPECT_TRUE(capture.warnings().value(0).startsWith(QStringLiteral("filepath error")))
        << capture.warnings().join('|').toStdString();
    EXPECT_EQ(m_registry.getImage(path), placeholder) << "asking again makes no new picture";
    EXPECT_EQ(m_registry.getImageMap().size(), 1);
    EXPECT_EQ(m_registry.findImage(QString()), nullptr) << "an empty id finds nothing, not the placeholder";
    EXPECT_EQ(m_registry.findImage(QStringLiteral("{not-registered}")), nullptr);

    makeFile(QStringLiteral("/later/IRI_3.jpg"));
    EXPECT_EQ(m_registry.getImage(path), placeholder);
    EXPECT_EQ(placeholder->getFilePath(), path) << "the placeholder takes its file once it exists";
}

TEST_F(ImageManagementTest, RemovalUnderAFolderMatchesWholeNames)
{
    const struct {
        const char* folder;
        QStringList removed;
    } cases[] = {
        {"/a/b", {"/a/b/c.jpg", "/a/b/d/e.jpg", "/a/b/missing.jpg"}},
        {"/a/b/", {"/a/b/c.jpg", "/a/b/d/e.jpg", "/a/b/missing.jpg"}},
        {"/a/bc.jpg", {"/a/bc.jpg"}},
        {"", {}},
        {"/a", {"/a/b/c.jpg", "/a/b/d/e.jpg", "/a/bc.jpg", "/a/b/missing.jpg"}},
    };
    for (const auto& c : cases) {
        Registry registry;
        QMap<QString, QPointer<InfraredImage>> pictures;
        for (const char* relative : {"/a/b/c.jpg", "/a/b/d/e.jpg", "/a/bc.jpg"})
            pictures.insert(QLatin1String(relative), registry.getImage(makeFile(QLatin1String(relative))));
        pictures.insert(QStringLiteral("/a/b/missing.jpg"),
                        registry.getImage(m_base + QStringLiteral("/a/b/missing.jpg")));

        const QString folder = QLatin1String(c.folder);
        registry.removeImagesUnderPath(folder.isEmpty() ? folder : m_base + folder);
        for (auto picture = pictures.constBegin(); picture != pictures.constEnd(); ++picture) {
            const bool isRemoved = c.removed.contains(picture.key());
            EXPECT_EQ(registry.findImage(picture.value()->getImageId()) == nullptr, isRemoved)
                << "folder '" << c.folder << "', " << picture.key().toStdString();
            EXPECT_FALSE(picture.value().isNull()) << "valid until the event loop runs";
        }
        runDeferredDeletes();
        for (auto picture = pictures.constBegin(); picture != pictures.constEnd(); ++picture)
            EXPECT_EQ(picture.value().isNull(), c.removed.contains(picture.key())) << picture.key().toStdString();
    }
}

TEST_F(ImageManagementTest, RemoveImageTakesThatPathOnly)
{
    const QString kept = makeFile(QStringLiteral("/x/IRI_1.jpg"));
    const QString removed = makeFile(QStringLiteral("/x/IRI_10.jpg"));
    m_registry.getImage(kept);
    const QPointer<InfraredImage> picture = m_registry.getImage(removed);
    m_registry.removeImage(removed);
    EXPECT_EQ(m_registry.getImageMap().size(), 1);
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture->getFilePath(), removed) << "still usable until the event loop runs";
    runDeferredDeletes();
    EXPECT_TRUE(picture.isNull());
    EXPECT_NE(m_registry.getImage(removed), nullptr) << "asking again registers a new picture";
}

TEST(Emission, TableAndIndexLookup)
{
    const Emission* table = Emission::instance();
    EXPECT_EQ(table, Emission::instance());
    EXPECT_EQ(table->getEmission(0), 0.96f);
    EXPECT_EQ(table->getEmission(13), 0.06f);
    EXPECT_EQ(table->getEmission(20), 0.93f);
    EXPECT_EQ(table->getEmission(21), -1.0f);
    EXPECT_EQ(table->getEmission(-1), -1.0f);
    EXPECT_STREQ(Emission::getMaterialKey(13), "NORMAL_EMISS_COPPER");
    EXPECT_EQ(Emission::getMaterialKey(21), nullptr);

    const struct {
        float value;
        int index;
    } cases[] = {
        {0.96f, 0},                             // not 4 or 12: the first row of a shared value
        {0.95f, 3},   {0.8f, 16},  {0.955f, 3}, // 95.95 truncates to 95
        {0.9555f, 0}, {0.5f, -1},  {0.06f, 13}, // copper's hundredths are 6 in single precision
        {0.14f, 1},   {0.93f, 15}, {0.0f, -1},  {-3.0f, -1}, {1e30f, -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(table->getEmissionIndex(c.value), c.index) << c.value;
}

class Users : public UserManagement {
public:
    Users() = default;
};

TEST(UserManagement, SignInKeepsNoPasswordAndSignOutKeepsTheAccount)
{
    Users users;
    EXPECT_FALSE(users.getUserInfo().loggedIn);
    EXPECT_TRUE(users.getUserInfo().token.isEmpty());

    users.setUserInfo({QStringLiteral("inspector"), QStringLiteral("secret"), QStringLiteral("token-1"), true});
    CurrentUserInfo info = users.getUserInfo();
    EXPECT_EQ(info.account, QStringLiteral("inspector"));
    EXPECT_TRUE(info.password.isEmpty());
    EXPECT_EQ(info.token, QStringLiteral("token-1"));
    EXPECT_TRUE(info.loggedIn);

    info.token.clear();
    info.loggedIn = false;
    users.setUserInfo(info);
    EXPECT_EQ(users.getUserInfo().account, QStringLiteral("inspector"));
    EXPECT_FALSE(users.getUserInfo().loggedIn);
    EXPECT_EQ(UserManagement::instance(), UserManagement::instance());
}

} // namespace

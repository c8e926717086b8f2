/*
 * Sets up and clears away what the report editor's tests run on. The constructor creates the two
 * tables once per process and gives the process-wide template manager a fresh content and cover
 * template for each test; the destructor runs outstanding deletes before it empties the manager
 * again. Picture copies take their numbers from one counter of the fixture, and the ids are built
 * on those copies. The tab helpers find the tab widget by its object name, so they fail on a null
 * pointer if that name changes.
 */
#include "ReportEditTestSupport.h"

#include "Common/PictureModel/InfraredImage.h"
#include "Common/TranslateKey.h"
#include "Database/TableRecentRecord.h"
#include "Database/TableShortcutsSetting.h"
#include "ReportDocument/OrvelReportPageTemplate.h"
#include "ReportDocument/ReportElementImage.h"
#include "ReportDocument/ReportPage.h"
#include "ReportDocument/ReportPageTemplateManager.h"
#include "UI/ReportEdit/ReportDocumentsWidget.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>

#include <mutex>

namespace reportedittest {

namespace {

// Builds a page in memory and keeps only its template JSON, so the page itself can go when the
// function returns. Returns the new template's id.
QString addEditTemplate(int type, int irSlots)
{
    ReportPage page;
    // Slots are 200 high and start 220 apart, so they never overlap: two slots begin at 80 and
    // 300, and the first ends at 280.
    for (int slot = 0; slot < irSlots; ++slot)
        page.addReportElement(ReportElementType::IrImage)->setGeometry(QRectF(100, 80 + 220 * slot, 300, 200));
    auto* pageTemplate = new OrvelReportPageTemplate();
    pageTemplate->setTemplateContents(QJsonDocument(page.serialize(ReportJsonForm::Template)).toJson());
    pageTemplate->setTemplateType(type);
    pageTemplate->setTemplateId(createTemplateId());
    pageTemplate->setTemplateName(type == ReportPageType::FrontCover ? "cover" : "content");
    ReportPageTemplateManager::instance()->addPageTemplate(pageTemplate);
    return pageTemplate->getTemplateId();
}

} // namespace

ReportEditTest::ReportEditTest()
{
    static std::once_flag once;
    // ASSERT_TRUE returns from the enclosing function, which a constructor does not allow; inside
    // the lambda it ends only the lambda.
    std::call_once(once, [] {
        ASSERT_TRUE(TableShortcutsSetting::initTable());
        ASSERT_TRUE(TableRecentRecord::initTable());
    });
    // The manager outlives a single test, so templates left in it would otherwise mix with the two
    // added here.
    ReportPageTemplateManager::instance()->clear();
    m_contentTemplate = addEditTemplate(ReportPageType::ContentPage, 2);
    m_coverTemplate = addEditTemplate(ReportPageType::FrontCover, 0);
    ReportPageTemplateManager::instance()->setDefaultTemplate(m_contentTemplate);
}

ReportEditTest::~ReportEditTest()
{
    // Widgets waiting for a deferred delete go while the templates still exist.
    settle();
    ReportPageTemplateManager::instance()->clear();
}

QStringList ReportEditTest::picturePaths(int count)
{
    QStringList paths;
    for (int made = 0; made < count; ++made) {
        // The counter runs on across calls, since QFile::copy refuses an existing target: a call
        // for two pictures and then one for one give IRI_1 to IRI_3.
        const QString path = folderPath(QStringLiteral("IRI_%1.jpg").arg(++m_copies));
        EXPECT_TRUE(QFile::copy(m_objectPicture, path));
        paths << path;
    }
    return paths;
}

QStringList ReportEditTest::pictureIds(int count)
{
    QStringList ids;
    for (const QString& path : picturePaths(count))
        ids << registered(path, false)->getImageId();
    return ids;
}

QString ReportEditTest::folderPath(const QString& name) const
{
    return QString::fromStdString(m_folder.filePath(name.toStdString()));
}

std::unique_ptr<ReportDocumentsWidget> ReportEditTest::makeDocuments()
{
    auto documents = std::make_unique<ReportDocumentsWidget>();
    documents->resize(1000, 700);
    documents->show();
    QSignalSpy current(documents.get(), &ReportDocumentsWidget::sigCurrentReportDocumentChanged);
    // Succeeds only if the signal comes while the event loop runs here, within 30 seconds; one
    // emitted before the wait does not count.
    EXPECT_TRUE(current.wait(30000));
    return documents;
}

QString ReportEditTest::tabText(ReportDocumentsWidget& documents, int index)
{
    return documents.findChild<QTabWidget*>(QStringLiteral("ReportDocumentsTabWidget"))->tabText(index);
}

QString ReportEditTest::tabToolTip(ReportDocumentsWidget& documents, int index)
{
    return documents.findChild<QTabWidget*>(QStringLiteral("ReportDocumentsTabWidget"))->tabToolTip(index);
}

int ReportEditTest::reportCount(ReportDocumentsWidget& documents)
{
    // One tab is not counted as a report, so three tabs mean two reports.
    return documents.findChild<QTabWidget*>(QStringLiteral("ReportDocumentsTabWidget"))->count() - 1;
}

QString ReportEditTest::newReportTitle(int number)
{
    return QStringLiteral("%1_%2").arg(translateKey("REPORT_EDIT_NEW_REPORT")).arg(number);
}

void settle()
{
    // processEvents leaves deferred deletes alone at this loop level, so they are sent by name.
    // Further rounds pick up work that the previous one posted, up to three deep.
    for (int round = 0; round < 3; ++round) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

} // namespace reportedittest

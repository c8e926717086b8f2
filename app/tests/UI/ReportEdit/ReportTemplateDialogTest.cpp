// The page-template dialog over the test's own templates: its two modes, pages turned into
// templates, new names, renaming, deleting, defaults, and export and import through the file-dialog
// seam, with outside files that must be refused.

#include "ReportEditTestSupport.h"

#include "ReportDocument/OrvelReportDocument.h"
#include "ReportDocument/OrvelReportPageTemplate.h"
#include "ReportDocument/ReportPage.h"
#include "ReportDocument/ReportPageTemplateManager.h"
#include "UI/Common/FileDialogs.h"
#include "UI/ReportEdit/ReportPageWidget.h"
#include "UI/ReportEdit/ReportTemplateManageDialog.h"
#include "UI/ReportEdit/ReportTemplatePageItem.h"

#include "calorix/testsupport/DialogAnswerer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

using calorix::testsupport::DialogAnswerer;
using namespace reportedittest;

namespace {

// Each test gets a report with two pages, one with an infrared picture and one without, which are
// the two kinds the dialog tells apart. The template store is a single shared instance, so a
// change made through the dialog is visible to the store's checks, and the other way round.
class ReportTemplateDialogTest : public ReportEditTest {
protected:
    ReportTemplateDialogTest()
    {
        // The numbers for new names outlast a single dialog. Without the reset, an earlier test's
        // additions would shift the _1 and _2 expected here.
        ReportTemplateManageDialog::resetNameCountersForTesting();
        m_document.reset(OrvelReportDocument::createEmptyReport());
        // The document owns both pages; the plain pointers hold as long as m_document does.
        m_infraredPage = m_document->getPages().at(0);
        m_emptyPage = m_document->addEmptyReportPage();
    }

    // A canvas showing page, laid out.
    std::unique_ptr<ReportPageWidget> canvasOf(ReportPage* page)
    {
        // The caller owns the canvas, while the page still belongs to the document. A dialog that
        // was given the canvas must let go of it or be destroyed first.
        auto canvas = std::make_unique<ReportPageWidget>();
        canvas->setReportPage(page);
        canvas->onRefreshPageContents();
        canvas->show();
        return canvas;
    }
    static QWidget* child(QWidget& parent, const char* name)
    {
        return parent.findChild<QWidget*>(QString::fromLatin1(name));
    }
    static QPushButton* button(QWidget& parent, const char* name)
    {
        return parent.findChild<QPushButton*>(QString::fromLatin1(name));
    }
    static QLineEdit* nameField(ReportTemplatePageItem* item)
    {
        return item->findChild<QLineEdit*>(QStringLiteral("lineEdit_template_name"));
    }
    // The n-th new name of a kind: its word, shortened to fit the 16 characters of the name field.
    static QString newName(const char* key, int number)
    {
        // The number is kept whole and the word gives way: "_1" leaves 14 characters for the word,
        // "_10" leaves 13. A shorter word is not cut.
        const QString suffix = QStringLiteral("_%1").arg(number);
        return translateKey(key).left(16 - suffix.size()) + suffix;
    }
    static ReportPageTemplateManager* store() { return ReportPageTemplateManager::instance(); }
    // The file name is the template's id and not its display name, so renaming a template does not
    // move its file.
    static QString userFile(const QString& id, const char* suffix)
    {
        return ReportPageTemplateManager::getUserTemplateDir().filePath(id + QLatin1String(suffix));
    }
    // A built-in template (never deletable) in the store.
    QString addBuiltIn()
    {
        auto* builtIn = new OrvelReportPageTemplate();
        builtIn->setTemplateId(createTemplateId());
        builtIn->setTemplateType(ReportPageType::FrontCover);
        builtIn->setTemplateName(QStringLiteral("shipped"));
        // Borrows the contents of the test's own cover, so the built-in one is a usable template
        // and differs only in id, name and origin.
        builtIn->setTemplateContents(store()->getPageTemplate(m_coverTemplate)->getTemplateContents());
        // This flag makes it built-in for the dialog: its name cannot be edited and deleting it is
        // refused.
        builtIn->setUserTemplate(false);
        store()->addPageTemplate(builtIn);
        return builtIn->getTemplateId();
    }

    std::unique_ptr<OrvelReportDocument> m_document;
    ReportPage* m_infraredPage = nullptr;
    ReportPage* m_emptyPage = nullptr;
};

TEST_F(ReportTemplateDialogTest, ManageAndSelectModesOfferWhatTheyShould)
{
    // Added before the dialog is built and after the fixture's own cover, so it takes the second
    // place in the cover strip.
    const QString builtIn = addBuiltIn();
    ReportTemplateManageDialog manage;
    manage.show();
    ASSERT_EQ(manage.coverItems().size(), 2);
    ASSERT_EQ(manage.contentItems().size(), 1);
    for (const char* name : {"widget_add_cover_template", "widget_add_content_template", "btn_template_export",
                             "btn_template_import", "btn_template_default", "btn_template_delete"})
        EXPECT_TRUE(child(manage, name)->isVisible()) << name;
    // These three act on the selected template and stay disabled until there is one. Import needs
    // no selection, nor does the confirm button in this mode.
    for (const char* name : {"btn_template_export", "btn_template_default", "btn_template_delete"})
        EXPECT_FALSE(child(manage, name)->isEnabled()) << name;
    EXPECT_TRUE(button(manage, "btn_template_confirm")->isEnabled());
    // Without a stored cover default the first cover carries the marker; only user templates rename.
    ReportTemplatePageItem* firstCover = manage.coverItems().at(0);
    ReportTemplatePageItem* shipped = manage.coverItems().at(1);
    EXPECT_EQ(shipped->templateId(), builtIn);
    EXPECT_TRUE(firstCover->isDefault());
    EXPECT_FALSE(shipped->isDefault());
    EXPECT_TRUE(manage.contentItems().at(0)->isDefault());
    EXPECT_TRUE(child(*firstCover, "btn_edit_template_name")->isVisible());
    EXPECT_FALSE(child(*shipped, "btn_edit_template_name")->isVisible());
    EXPECT_EQ(nameField(firstCover)->text(), QStringLiteral("cover"));

    QTest::mouseClick(shipped, Qt::LeftButton);
    EXPECT_EQ(manage.selectedTemplateId(), builtIn);
    // Delete is offered for a built-in template as well; the refusal comes as a warning when it is
    // tried.
    EXPECT_TRUE(button(manage, "btn_template_delete")->isEnabled());
    QTest::mouseClick(firstCover, Qt::LeftButton);
    // One selection is shared by the items, so choosing another clears the previous one.
    EXPECT_FALSE(shipped->isSelected());
    EXPECT_EQ(manage.selectedTemplateId(), m_coverTemplate);
    // Return never ends the dialog; Escape rejects it. Each show starts without a selection.
    QTest::keyClick(&manage, Qt::Key_Return);
    EXPECT_TRUE(manage.isVisible());
    QTest::keyClick(&manage, Qt::Key_Escape);
    EXPECT_FALSE(manage.isVisible());
    EXPECT_EQ(manage.result(), QDialog::Rejected);
    // The cover was still selected when the dialog closed, so an empty id after this shows that
    // the selection was dropped.
    manage.show();
    EXPECT_TRUE(manage.selectedTemplateId().isEmpty());

    ReportTemplateManageDialog select;
    select.setMode(ReportTemplateManageDialog::kSelectMode);
    DialogAnswerer answerer;
    // Runs from inside exec(), which does not return until the dialog closes. All checks on the
    // open dialog, and the click that ends it, therefore have to happen in here.
    answerer.act([&](QDialog* dialog) {
        for (const char* name :
             {"widget_add_cover_template", "widget_add_content_template", "btn_template_export", "btn_template_import",
              "btn_template_default", "btn_template_delete", "btn_edit_template_name"})
            EXPECT_FALSE(child(*dialog, name)->isVisible()) << name;
        // Unlike manage mode, confirming here means choosing a template, so the button waits for a
        // selection.
        EXPECT_FALSE(button(*dialog, "btn_template_confirm")->isEnabled());
        QTest::mouseClick(select.contentItems().at(0), Qt::LeftButton);
        QTest::mouseClick(button(*dialog, "btn_template_confirm"), Qt::LeftButton);
    });
    EXPECT_EQ(select.exec(), QDialog::Accepted);
    // The selection must outlive the closing, since the caller reads the chosen id only after
    // exec() has returned.
    EXPECT_EQ(select.selectedTemplateId(), m_contentTemplate);
    EXPECT_TRUE(answerer.errors().isEmpty());
}

TEST_F(ReportTemplateDialogTest, APageBecomesAContentOrCoverTemplateByItsPictures)
{
    // The four rows cover both pages in both roles. A page with an infrared picture can become
    // content only, and a page without one can become a cover only.
    const struct {
        const char* name;
        bool infrared;
        bool cover;
        const char* warning; // null: added
    } cases[] = {
        {"infrared as content", true, false, nullptr},
        {"infrared as cover", true, true, "REPORT_TEMPLATE_WARNING1"},
        {"empty as content", false, false, "REPORT_TEMPLATE_WARNING2"},
        {"empty as cover", false, true, nullptr},
    };
    ReportTemplateManageDialog dialog;
    dialog.show();
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        auto canvas = canvasOf(row.infrared ? m_infraredPage : m_emptyPage);
        dialog.setPageWidget(canvas.get());
        // Both counts are taken before the attempt, because a refused page must not turn up in the
        // other list either.
        const int covers = store()->getCoverTemplates().size();
        const int contents = store()->getContentTemplates().size();
        DialogAnswerer answerer;
        // A click is queued for every row, though only the refused ones show a box. For the others
        // the empty list of seen boxes proves that no warning came.
        answerer.clickButton(QStringLiteral("btnCWBConfirm"));
        row.cover ? dialog.onAddCoverTemplate() : dialog.onAddContentTemplate();
        if (row.warning) {
            ASSERT_EQ(answerer.seen().size(), 1);
            EXPECT_EQ(answerer.seen().at(0).text(QStringLiteral("labelCWBText")), translateKey(row.warning));
            EXPECT_EQ(store()->getCoverTemplates().size(), covers);
            EXPECT_EQ(store()->getContentTemplates().size(), contents);
            continue;
        }
        EXPECT_TRUE(answerer.seen().isEmpty());
        const QList<OrvelReportPageTemplate*> kind =
            row.cover ? store()->getCoverTemplates() : store()->getContentTemplates();
        ASSERT_EQ(kind.size(), (row.cover ? covers : contents) + 1);
        const OrvelReportPageTemplate* added = kind.last();
        // Content and cover names are numbered separately, so both added pages end in _1. The
        // cover attempt refused in an earlier row used up no number, or the cover would end in _2.
        EXPECT_EQ(added->getTemplateName(),
                  newName(row.cover ? "REPORT_TEMPLATE_COVER_PAGE" : "REPORT_TEMPLATE_CONTENT_PAGE", 1));
        EXPECT_EQ(added->getTemplateType(), row.cover ? ReportPageType::FrontCover : ReportPageType::ContentPage);
        EXPECT_FALSE(added->getThumbnail().isNull());
        // The template is written to disk when it is added, before the user has given it a name.
        EXPECT_TRUE(QFileInfo::exists(userFile(added->getTemplateId(), ".ovt")));
        // The new item is selected, last in its strip and open for renaming.
        ReportTemplatePageItem* item = (row.cover ? dialog.coverItems() : dialog.contentItems()).last();
        EXPECT_EQ(dialog.selectedItem(), item);
        EXPECT_EQ(item->templateId(), added->getTemplateId());
        EXPECT_FALSE(nameField(item)->isReadOnly());
        // The whole name is selected, so the first key typed replaces the proposed name.
        EXPECT_EQ(nameField(item)->selectedText(), added->getTemplateName());
    }
    // Each row's canvas ends with its turn of the loop while the dialog lives on, so the dialog is
    // left without a page.
    dialog.setPageWidget(nullptr);
}

TEST_F(ReportTemplateDialogTest, NewNamesCountOnAcrossDeletesAndSkipTakenNames)
{
    // Declared before the dialog and so destroyed after it; the dialog needs no resetting here.
    auto canvas = canvasOf(m_infraredPage);
    ReportTemplateManageDialog dialog;
    dialog.setPageWidget(canvas.get());
    dialog.show();
    const char* content = "REPORT_TEMPLATE_CONTENT_PAGE";
    dialog.onAddContentTemplate();
    EXPECT_EQ(nameField(dialog.contentItems().last())->text(), newName(content, 1));
    // Works on the selection, which adding has just moved to the new item. That leaves the
    // fixture's own template as the only one.
    dialog.onDeleteSelectedTemplate();
    ASSERT_EQ(dialog.contentItems().size(), 1);
    dialog.onAddContentTemplate();
    // The _1 is free again after the delete, yet the count goes on to _2.
    EXPECT_EQ(store()->getContentTemplates().last()->getTemplateName(), newName(content, 2));
    // A name someone already took is passed over, never tried again.
    store()->getPageTemplate(m_contentTemplate)->setTemplateName(newName(content, 3));
    dialog.onAddContentTemplate();
    // The counter stands at 3, finds that name on the fixture's template and moves on to 4.
    EXPECT_EQ(store()->getContentTemplates().last()->getTemplateName(), newName(content, 4));
}

TEST_F(ReportTemplateDialogTest, RenamingKeepsSixteenCharactersAndWritesOnlyChanges)
{
    ReportTemplateManageDialog dialog;
    dialog.show();
    // A field receives keyboard focus only in the active window, and the typed keys below depend
    // on it.
    QApplication::setActiveWindow(&dialog);
    ReportTemplatePageItem* item = dialog.coverItems().at(0);
    OrvelReportPageTemplate* cover = store()->getPageTemplate(m_coverTemplate);
    QLineEdit* field = nameField(item);
    const QString file = userFile(m_coverTemplate, ".ovt");

    QTest::mouseClick(button(*item, "btn_edit_template_name"), Qt::LeftButton);
    // The edit button also selects its item, so the later commands apply to the template being
    // renamed.
    EXPECT_EQ(dialog.selectedItem(), item);
    ASSERT_FALSE(field->isReadOnly());
    // The typed text replaces the selected old name. It has 21 characters, and the field stops at
    // 16, which is exactly "Inspection north".
    QTest::keyClicks(field, QStringLiteral("Inspection north side"));
    EXPECT_EQ(field->text(), QStringLiteral("Inspection north"));
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_TRUE(field->isReadOnly());
    EXPECT_TRUE(dialog.isVisible()) << "Return ends the rename, not the dialog";
    EXPECT_EQ(cover->getTemplateName(), QStringLiteral("Inspection north"));
    ASSERT_TRUE(QFileInfo::exists(file));
    // The name is stored as readable text in the file, so searching the raw bytes is enough.
    EXPECT_TRUE(reporttest::fileBytes(file).contains("Inspection north"));

    // Empty restores; the same name writes nothing (the file stays away).
    ASSERT_TRUE(QFile::remove(file));
    // The file was removed beforehand and serves as a probe: any write during these two turns
    // would bring it back. The template in memory does not need the file to keep its name.
    for (const QString& typed : {QString(), QStringLiteral("Inspection north")}) {
        // The slots are called directly in place of mouse and keys, which tests the end of an edit
        // without depending on focus.
        item->onEditTemplatePageName();
        field->setText(typed);
        item->onEditFinished();
        EXPECT_EQ(field->text(), QStringLiteral("Inspection north"));
        EXPECT_EQ(cover->getTemplateName(), QStringLiteral("Inspection north"));
        EXPECT_FALSE(QFileInfo::exists(file));
    }
}

TEST_F(ReportTemplateDialogTest, BuiltInTemplatesStayUserTemplatesGoWithoutAQuestion)
{
    const QString builtIn = addBuiltIn();
    auto canvas = canvasOf(m_emptyPage);
    ReportTemplateManageDialog dialog;
    dialog.setPageWidget(canvas.get());
    dialog.show();
    QTest::mouseClick(dialog.coverItems().at(1), Qt::LeftButton);
    DialogAnswerer answerer;
    // A single click is queued, for the refusal of the built-in template; deleting the user
    // template later must get by without one.
    answerer.clickButton(QStringLiteral("btnCWBConfirm"));
    dialog.onDeleteSelectedTemplate();
    ASSERT_EQ(answerer.seen().size(), 1);
    EXPECT_EQ(answerer.seen().at(0).text(QStringLiteral("labelCWBText")), translateKey("REPORT_TEMPLATE_WARNING3"));
    EXPECT_NE(store()->getPageTemplate(builtIn), nullptr);

    dialog.onAddCoverTemplate();
    // Adding selects the new template, so its id can be read here and the default button below
    // applies to it.
    const QString added = dialog.selectedTemplateId();
    ASSERT_TRUE(QFileInfo::exists(userFile(added, ".ovt")));
    QTest::mouseClick(button(dialog, "btn_template_default"), Qt::LeftButton);
    EXPECT_EQ(store()->getDefaultCoverTemplate()->getTemplateId(), added);
    EXPECT_TRUE(dialog.coverItems().last()->isDefault());
    // There is one cover default at a time: the marker leaves the first cover as the new one takes
    // it.
    EXPECT_FALSE(dialog.coverItems().first()->isDefault());

    QTest::mouseClick(dialog.coverItems().last(), Qt::LeftButton);
    dialog.onDeleteSelectedTemplate();
    // The count is still that of the earlier refusal, so the second delete showed no box.
    EXPECT_EQ(answerer.seen().size(), 1) << "no question";
    EXPECT_EQ(store()->getPageTemplate(added), nullptr);
    EXPECT_FALSE(QFileInfo::exists(userFile(added, ".ovt")));
    // Left are the fixture's cover and the built-in one.
    EXPECT_EQ(dialog.coverItems().size(), 2);
    EXPECT_TRUE(dialog.selectedTemplateId().isEmpty());
    EXPECT_TRUE(dialog.coverItems().first()->isDefault()) << "the deleted default fell back to the first";
}

TEST_F(ReportTemplateDialogTest, ExportAndImportRoundTripAndRefuseOutsideFiles)
{
    OrvelReportPageTemplate* content = store()->getPageTemplate(m_contentTemplate);
    // The name contains path parts on purpose: the suggested file name is derived from it and must
    // not lead into another folder.
    content->setTemplateName(QStringLiteral("../night/shift"));
    // Taken after the renaming and before the template is deleted further down; the altered import
    // files are built from these bytes.
    const QByteArray contentData = content->getTemplateData();
    ReportTemplateManageDialog dialog;
    dialog.show();
    QTest::mouseClick(dialog.contentItems().at(0), Qt::LeftButton);
    FileDialogAnswers files;
    const QString chosen = folderPath(QStringLiteral("night"));
    files.answer(chosen);
    dialog.onExportTemplate();
    ASSERT_EQ(files.requests().size(), 1);
    EXPECT_EQ(files.requests().at(0).kind, FileDialogKind::SaveFile);
    EXPECT_EQ(files.requests().at(0).filter, QStringLiteral("Template file(*.ovtm)"));
    // From "../night/shift" the slashes became underscores and the leading dots went away, which
    // leaves one plain file name.
    EXPECT_EQ(QFileInfo(files.requests().at(0).startFolder).fileName(), QStringLiteral("_night_shift.ovtm"));
    EXPECT_EQ(QFileInfo(files.requests().at(0).startFolder).absolutePath(),
              QFileInfo(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)).absoluteFilePath());
    // The answer had no suffix, so "night" must be written as night.ovtm.
    const QString exported = chosen + QStringLiteral(".ovtm");
    ASSERT_TRUE(QFileInfo::exists(exported));

    // A path the store cannot write: the export warning.
    DialogAnswerer answerer;
    answerer.clickButton(QStringLiteral("btnCWBConfirm"));
    // A folder with the target's name stands in the way, so no file can be written there.
    ASSERT_TRUE(QDir().mkpath(folderPath(QStringLiteral("taken.ovtm"))));
    files.answer(folderPath(QStringLiteral("taken.ovtm")));
    dialog.onExportTemplate();
    ASSERT_EQ(answerer.seen().size(), 1);
    EXPECT_EQ(answerer.seen().at(0).text(QStringLiteral("labelCWBText")),
              translateKey("REPORT_TEMPLATE_EXPORT_WARNING"));

    // Back in twice after it was deleted: listed once.
    store()->deletePageTemplate(m_contentTemplate);
    // The first import restores the deleted template. The second brings an id that is already
    // there and must neither add a second entry nor warn.
    files.answer(exported).answer(exported);
    dialog.onImportTemplate();
    dialog.onImportTemplate();
    // Still the one export warning from above, so neither import showed a box.
    EXPECT_EQ(answerer.seen().size(), 1);
    EXPECT_TRUE(files.requests().last().startFolder.isEmpty());
    ASSERT_EQ(dialog.contentItems().size(), 1);
    EXPECT_EQ(dialog.contentItems().at(0)->templateId(), m_contentTemplate);
    EXPECT_TRUE(QFileInfo::exists(userFile(m_contentTemplate, ".ovt")));

    // Outside files: an id that climbs out of the folder, a cut file, a good file the folder cannot
    // take. Each is refused with a warning and writes nothing beside the template folder.
    const QByteArray good = reporttest::fileBytes(exported);
    // The six characters of "../../" replace the first six of a fresh id, so the altered id is as
    // long as an ordinary one and stands out only by its path.
    const QString climbingId = QStringLiteral("../../") + createTemplateId().mid(6);
    QByteArray climbing = contentData;
    climbing.replace(m_contentTemplate.toLatin1(), climbingId.toLatin1());
    // A fresh id is not in the store yet, so this import really has to write a file. The folder
    // made below under that file's name keeps it from doing so.
    const QString unstorable = createTemplateId();
    QByteArray otherId = contentData;
    otherId.replace(m_contentTemplate.toLatin1(), unstorable.toLatin1());
    ASSERT_TRUE(QDir().mkpath(userFile(unstorable, ".ovt")));
    // The first and last rows are packed by the store's own export, so the container is in order
    // and only the id or the storing is at fault. A file that cannot be read properly and one that
    // cannot be stored give different warnings.
    const struct {
        const char* name;
        QByteArray bytes;
        const char* warning;
    } refused[] = {
        {"climbing id", ReportPageTemplateManager::exportData(climbing, QImage()), "REPORT_TEMPLATE_IMPORT_WARNING"},
        {"cut short", good.left(good.size() / 2), "REPORT_TEMPLATE_IMPORT_WARNING"},
        {"not stored", ReportPageTemplateManager::exportData(otherId, QImage()),
         "REPORT_TEMPLATE_IMPORT_STORE_WARNING"},
    };
    const QDir userDir = ReportPageTemplateManager::getUserTemplateDir();
    QDir parent = userDir;
    ASSERT_TRUE(parent.cdUp());
    const QStringList parentBefore = parent.entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    // Listed after the blocking folder was made, so that folder appears in both listings and does
    // not count as a change.
    const QStringList userBefore = userDir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    const int templates = store()->getContentTemplates().size();
    for (const auto& row : refused) {
        SCOPED_TRACE(row.name);
        const QString path = folderPath(QString::fromLatin1(row.name) + ".ovtm");
        ASSERT_TRUE(reporttest::writeBytes(path, row.bytes));
        // A new answerer for each row starts its count at zero, apart from the warnings already
        // seen by the outer one.
        DialogAnswerer warned;
        warned.clickButton(QStringLiteral("btnCWBConfirm"));
        files.answer(path);
        dialog.onImportTemplate();
        ASSERT_EQ(warned.seen().size(), 1);
        EXPECT_EQ(warned.seen().at(0).text(QStringLiteral("labelCWBText")), translateKey(row.warning));
        // Holds for the unstorable file too: its contents are good, but a template that could not
        // be written must not stay listed in memory.
        EXPECT_EQ(store()->getContentTemplates().size(), templates);
    }
    EXPECT_EQ(parent.entryList(QDir::AllEntries | QDir::NoDotAndDotDot), parentBefore);
    EXPECT_EQ(userDir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot), userBefore);
    // A folder cannot be removed as a file can, so this takes the directory itself and leaves the
    // template folder without the test's obstacle.
    QDir(userFile(unstorable, ".ovt")).removeRecursively();
}

} // namespace

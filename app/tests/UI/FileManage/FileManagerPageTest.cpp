// The file manager page: the first set-up, the note buttons and the position note, the editions'
// buttons, and the page inside the main window with a folder of pictures made at test time.

#include "UI/FileManage/FileManagerPage.h"

#include "Common/ConfigInfo.h"
#include "Common/PictureModel/ImageManagement.h"
#include "Common/PictureModel/InfraredImage.h"
#include "Common/Translator.h"
#include "Database/SettingsDatabase.h"
#include "UI/Common/FileDialogs.h"
#include "UI/Common/UrlOpener.h"
#include "UI/FileManage/FileManager.h"
#include "UI/FileManage/FirstSetupDlg.h"
#include "UI/FileManage/FolderManager.h"
#include "UI/FileManage/ImageListWidget.h"
#include "UI/ImageAnalyse/ImageAnalysePage.h"
#include "UI/ImageAnalyse/ImageAnalyseWidget.h"
#include "UI/MainWindow/CoreWindow.h"
#include "UI/MainWindow/CoreWindowParts.h"
#include "UI/MainWindow/MainWindow.h"
#include "UI/MainWindow/MainWindowGeometry.h"

#include "FileManagerTestSupport.h"
#include "TextFitting.h"

#include "calorix/testsupport/DialogAnswerer.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QTreeWidget>
#include <QUrl>
#include <QUrlQuery>

using calorix::testsupport::DialogAnswerer;

namespace calorix::apptest {

namespace {

// Each test builds its own page, some of them several in turn, since settings and edition have to
// be in place before the page is created. The edition is global, so the destructor puts it back to
// 0 for the next test.
class FileManagerPageTest : public FileManagerTest {
protected:
    ~FileManagerPageTest() override { ConfigInfo::setVersionTypeForTesting(0); }

    // Replaces the page of an earlier call, so references and widget pointers taken from that one
    // are invalid afterwards. The new page is built before the old one is destroyed.
    FileManagerPage& makePage()
    {
        m_page = std::make_unique<FileManagerPage>();
        m_page->resize(1400, 800);
        m_page->show();
        return *m_page;
    }
    // Looks a widget up by object name and type, with QPushButton as the default. A missing one
    // fails the expectation and gives null, and the name shows up in the output.
    template <typename T = QPushButton> T* child(const char* name) const
    {
        T* found = m_page->findChild<T*>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    // isVisible() is true only when the parents are shown too, so this needs the show() in
    // makePage.
    bool listShown() const { return m_page->fileManager()->isVisible() && !m_page->firstSetup()->isVisible(); }

    std::unique_ptr<FileManagerPage> m_page;
};

// Follows the set-up panel through three pages: the first import hides it and stores 1, a second
// page then starts with the list, and with the setting back at 0 a dropped folder ends the set-up
// again.
TEST_F(FileManagerPageTest, TheFirstImportReplacesTheSetUpPanelForGood)
{
    makeFolders({"first", "dropped"});
    makePage();
    EXPECT_FALSE(listShown());
    EXPECT_EQ(child<QLabel>("lab_tip")->text(), "Quickly import folders for image analysis");
    EXPECT_EQ(child("btn_import")->text(), "Import folder");

    {
        // Has to exist before the click, because the folder dialog is answered while the click is
        // being handled.
        FileDialogAnswers answers;
        answers.answer(folderPath("first"));
        QTest::mouseClick(child("btn_import"), Qt::LeftButton);
        EXPECT_EQ(answers.requests().size(), 1);
    }
    EXPECT_TRUE(listShown());
    EXPECT_EQ(ConfigInfo::instance().getFirstSetup(), 1);
    // A new page shows that the choice was stored and was not just a state of the first page.
    makePage();
    EXPECT_TRUE(listShown());

    // A folder dropped on the tree ends a set-up as well.
    ConfigInfo::instance().setFirstSetup(0);
    makePage();
    dropUrls(m_page->folderManager(), {QUrl::fromLocalFile(folderPath("dropped"))});
    EXPECT_TRUE(listShown());
}

TEST_F(FileManagerPageTest, NoteButtonsFollowTheSelectionAndThePositionOpensTheMap)
{
    writePicture("notes/IRI_1.jpg", 160, 120, true, true);
    writePicture("notes/IRI_2.jpg");
    // Skips the set-up panel, so the page starts with the list shown.
    ConfigInfo::instance().setFirstSetup(1);
    FileManagerPage& page = makePage();
    FileManager* list = page.fileManager();
    ASSERT_TRUE(fillAfter(*list, [&] { list->onListButtonClicked(); }));
    ASSERT_TRUE(fillAfter(*list, [&] { list->onItemClicked(folderPath("notes"), "notes"); }));
    ImageListWidget* view = list->listWidget();
    // Reads the three buttons in the order text, voice, position.
    const auto buttonsOn = [&]() {
        return QList<bool>{child("btnTextNotes")->isEnabled(), child("btnVoiceNotes")->isEnabled(),
                           child("btnPosNotes")->isEnabled()};
    };
    EXPECT_EQ(buttonsOn(), (QList<bool>{false, false, false}));
    view->setCurrentRow(0);
    // Selecting a row in code is not a click, so the slot that updates the buttons is called by
    // hand after each change.
    list->onListWidgetItemSignalClicked();
    EXPECT_EQ(buttonsOn(), (QList<bool>{true, true, true}));
    // Two selected rows switch all three buttons off, although the first picture has every kind of
    // note: the buttons stand for exactly one picture.
    view->item(1)->setSelected(true);
    list->onListWidgetItemSignalClicked();
    EXPECT_EQ(buttonsOn(), (QList<bool>{false, false, false}));

    // Without a map host the button says in its tip and on a click which setting it needs.
    view->clearSelection();
    view->setCurrentRow(0);
    list->onListWidgetItemSignalClicked();
    ASSERT_TRUE(child("btnPosNotes")->isEnabled());
    // The longitude comes first here, while the link below wants the latitude first. With six
    // significant digits 22.543096 becomes 22.5431 and 114.057865 becomes 114.058.
    page.onSendPos(114.057865, 22.543096, 12.0);
    // Collects the addresses the page asks to open, so the test can show that none is opened
    // before a host is set and exactly one after.
    UrlOpenerRecorder opened;
    const QString needs = "No web map is set up to show the position. Name the map's host as geocoder_host in group "
                          "WebMap of " +
                          QDir::toNativeSeparators(ConfigInfo::filePath()) + " (while Calorix is closed).";
    EXPECT_EQ(child("btnPosNotes")->toolTip(), "Location note\n" + needs);
    // The accessible name stays the button's name alone; the explanation goes into the tip.
    EXPECT_EQ(child("btnPosNotes")->accessibleName(), "Location note");
    {
        DialogAnswerer answerer;
        answerer.clickButton(QStringLiteral("btnCWBConfirm"));
        QTest::mouseClick(child("btnPosNotes"), Qt::LeftButton);
        ASSERT_EQ(answerer.seen().size(), 1);
        EXPECT_EQ(answerer.seen().at(0).text(QStringLiteral("labelCWBTitle")), "Tip");
        EXPECT_EQ(answerer.seen().at(0).text(QStringLiteral("labelCWBText")), needs);
    }
    EXPECT_TRUE(opened.urls().isEmpty());
    {
        // The block ends the life of this QSettings object, which writes the value to the file.
        // Without that, loadConfig() below might still read the old content.
        QSettings file(ConfigInfo::filePath(), QSettings::IniFormat);
        file.setValue(QStringLiteral("WebMap/geocoder_host"), QStringLiteral("maps.example.invalid"));
    }
    ConfigInfo::instance().loadConfig();
    // The position sent earlier is still held by the page, so setting the host is all that was
    // needed for the map to open.
    page.onPosNotesButtonClicked();
    ASSERT_EQ(opened.urls().size(), 1);
    const QUrl url = opened.urls().at(0);
    EXPECT_EQ(url.host(), "maps.example.invalid");
    EXPECT_EQ(url.path(), "/geocoder");
    EXPECT_EQ(QUrlQuery(url).queryItemValue("location"), "22.5431,114.058");
    EXPECT_EQ(QUrlQuery(url).queryItemValue("coord_type"), "wgs84");
    EXPECT_EQ(QUrlQuery(url).queryItemValue("output"), "html");
    // The tip is checked on a page built after the host was set.
    makePage();
    EXPECT_EQ(child("btnPosNotes")->toolTip(), "Location note") << "with a host the tip is the name alone";
}

// Each row names an edition and whether its task area, cloud button and smart button are shown.
// Edition 0 has no task area but both buttons, 10 has the smart button alone, and 8 has none of
// the three.
TEST_F(FileManagerPageTest, EditionsChooseTheTaskCloudAndSmartButtons)
{
    const struct {
        int edition;
        bool task;
        bool cloud;
        bool smart;
    } editions[] = {
        {0, false, true, true},  {3, true, true, true},    {7, true, true, true},     {8, false, false, false},
        {10, false, false, true}, {11, true, true, true},  {14, false, false, false}, {16, false, false, true},
    };
    for (const auto& e : editions) {
        SCOPED_TRACE(e.edition);
        // Set before the page is made, so that each page is built for its own edition.
        ConfigInfo::setVersionTypeForTesting(e.edition);
        makePage();
        EXPECT_EQ(child<QWidget>("taskWidget")->isVisible(), e.task);
        EXPECT_EQ(child("btnCloudInput")->isVisible(), e.cloud);
        EXPECT_EQ(child("btnSmartAnalyse")->isVisible(), e.smart);
    }
}

TEST_F(FileManagerPageTest, SidePanelsHideAndComeBackAndTheSortTipFollowsTheChoice)
{
    FileManagerPage& page = makePage();
    // Hides the folder panel with its own button and brings it back with the show button, which
    // must then vanish again. The image panel goes through the same round below.
    QTest::mouseClick(child("btnFolderSwitch"), Qt::LeftButton);
    EXPECT_FALSE(page.folderManager()->isVisible());
    QTest::mouseClick(child("FolderShowButton"), Qt::LeftButton);
    EXPECT_TRUE(page.folderManager()->isVisible());
    EXPECT_FALSE(child("FolderShowButton")->isVisible());
    page.onImageHideButtonClicked();
    EXPECT_TRUE(child("ImageShowButton")->isVisible());
    QTest::mouseClick(child("ImageShowButton"), Qt::LeftButton);
    EXPECT_TRUE(child<QWidget>("fileImageAttribute")->isVisible());

    auto* sort = child<QComboBox>("boxFileSort");
    // Stops the test when the number of orders changes, since index 3 below would then no longer
    // be sure to mean the shooting time.
    ASSERT_EQ(sort->count(), 6);
    sort->setCurrentIndex(3);
    EXPECT_EQ(sort->toolTip(), "By shooting time");
}

TEST_F(FileManagerPageTest, InTheMainWindowAnImportedFolderShowsThumbnailsAndADoubleClickOpensThePicture)
{
    ConfigInfo::setVersionTypeForTesting(0);
    EXPECT_TRUE(SettingsDatabase::initAllTables());
    // Reports one fixed screen area, so the window's geometry does not depend on the machine
    // running the test.
    mainwindowgeometry::setScreenAreasSource([] { return QList<QRect>{QRect(0, 0, 1920, 1040)}; });
    // The settings tables, the screen areas and the window's parts are all prepared before the
    // main window is created.
    CoreWindowParts::install(nullptr);
    const QString shown = writePicture("site/IRI_20240305_060708.jpg");
    // The partner of the first picture gets no row of its own, so three files on disk give "2
    // items".
    writeVisible("site/VIS_20240305_060708.jpg", 160, 120, Qt::red);
    writePicture("site/IRI_20240305_060709.jpg");

    auto window = std::make_unique<MainWindow>();
    window->show();
    auto* page = window->findChild<FileManagerPage*>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(window->coreWindow()->currentIndex(), 0);
    // The imported folder becomes the chosen one and lists its pictures without another click.
    ASSERT_TRUE(fillAfter(*page->fileManager(), [&] {
        FileDialogAnswers answers;
        answers.answer(folderPath("site"));
        QTest::mouseClick(page->findChild<QPushButton*>(QStringLiteral("btnInputDir")), Qt::LeftButton);
    }));
    ASSERT_NE(page->folderManager()->tree()->currentItem(), nullptr);
    EXPECT_EQ(FolderManager::itemPath(page->folderManager()->tree()->currentItem()), folderPath("site"));
    EXPECT_EQ(page->fileManager()->countText(), "2 items (select 0)");
    FolderManager* folders = page->folderManager();
    ASSERT_EQ(folders->rootPaths(), QStringList{folderPath("site")});
    FileManager* list = page->fileManager();
    ImageListWidget* view = list->listWidget();
    ASSERT_EQ(rowTexts(view), (QStringList{"IRI_20240305_060708.jpg", "IRI_20240305_060709.jpg"}));
    EXPECT_FALSE(view->item(0)->icon().isNull());

    // visualItemRect gives viewport coordinates, so the mouse events below go to the viewport and
    // not to the list widget itself.
    const QRect cell = view->visualItemRect(view->item(0));
    QSignalSpy doubleClicked(view, &QListWidget::doubleClicked);
    QSignalSpy analysis(ImageManagement::instance(), &ImageManagement::sigImageSingleAnalysis);
    // A double click as the window system delivers it: a click, then the second press.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    EXPECT_EQ(doubleClicked.count(), 1);
    // One double click must ask for one analysis: the plain click before it must not open the
    // picture as well.
    EXPECT_EQ(analysis.count(), 1);
    // Page 1 is now in front instead of page 0, which was checked after the start.
    EXPECT_EQ(window->coreWindow()->currentIndex(), 1);
    auto* imagePage = window->findChild<ImageAnalysePage*>();
    ASSERT_NE(imagePage, nullptr);
    ASSERT_NE(imagePage->singleWidget()->picture(), nullptr);
    EXPECT_EQ(imagePage->singleWidget()->picture()->getFilePath(), shown);
    // The window is destroyed while the fixed screen area is still in force; after that the source
    // is cleared for other tests.
    window.reset();
    mainwindowgeometry::setScreenAreasSource({});
}

// In the smallest window (1280 pixels wide, of which the page gets 1276) of the edition that shows
// every button (3), each button of the tool bar shows its whole text, no two alike, and the sort list
// each of its orders, in every language.
TEST_F(FileManagerPageTest, EveryToolBarTextReadsWholeInTheSmallestWindowInEveryLanguage)
{
    // Declared first, so it outlives every page made in the loop below.
    const ProgramLookInEnglish look;
    ConfigInfo::setVersionTypeForTesting(3);
    for (const char* language : kEveryLanguage) {
        // Loaded before the page is built, so that the page's texts are created in this language.
        Translator::instance().loadLanguage(QLatin1String(language));
        FileManagerPage page;
        page.resize(1276, 680);
        page.show();
        // Lets pending layout work finish, so the buttons have their final widths when their texts
        // are measured.
        QCoreApplication::processEvents();
        expectToolBarTextsWhole(*page.findChild<QWidget*>(QStringLiteral("functionalArea")), language);
    }
}

} // namespace

} // namespace calorix::apptest

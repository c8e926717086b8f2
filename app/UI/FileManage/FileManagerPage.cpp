/*
 * Builds the page that joins the folder tree, the image list, the attribute panel and the first
 * set-up panel, and routes signals between them. Construction runs in a fixed order: the form is
 * created, texts and initial visibility are set, then the connections are made. After that a click
 * on the bar mostly goes straight to a slot of the folder or image panel, while the page's own
 * slots handle showing and hiding, the state of the note buttons and the picture's position. Texts
 * are set again in place whenever the language changes.
 */
#include "UI/FileManage/FileManagerPage.h"

#include "Common/ConfigInfo.h"
#include "Common/EditionFeatures.h"
#include "Common/TranslateKey.h"
#include "Common/Translator.h"
#include "UI/Common/GeocoderLink.h"
#include "ui_FileManagerPage.h"

namespace filemanagerpage {

// The position in this array is the combo box index that FileManager::onSortIndexChanged receives,
// so reordering the keys changes which sort a choice asks for. For example, picking the third
// entry sends 2.
const char* const kSortKeys[] = {"FILE_MANAGER_SORT_NAME",  "FILE_MANAGER_SORT_SIZE",   "FILE_MANAGER_SORT_CTIME",
                                 "FILE_MANAGER_SORT_PTIME", "FILE_MANAGER_SORT_DEVICE", "FILE_MANAGER_SORT_COLLECT"};

} // namespace filemanagerpage

using namespace filemanagerpage;

// setupUi must come first, since the other two calls use the widgets it creates. Connections come
// last, so filling the sort box in initWidgets does not reach the slots connected here.
FileManagerPage::FileManagerPage(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::FileManagerPage>())
{
    ui->setupUi(this);
    initWidgets();
    initConnections();
}

// Defined here because the unique_ptr needs the complete Ui::FileManagerPage to delete it, and the
// header only declares that class.
FileManagerPage::~FileManagerPage() = default;

FolderManager* FileManagerPage::folderManager() const
{
    return ui->folderManagement;
}

FileManager* FileManagerPage::fileManager() const
{
    return ui->fileManagement;
}

FirstSetupDlg* FileManagerPage::firstSetup() const
{
    return ui->firstSetup;
}

ImageAttribute* FileManagerPage::imageAttribute() const
{
    return ui->fileImageAttribute;
}

void FileManagerPage::initWidgets()
{
    // The items start empty and retranslate fills them by index, so a later language change
    // renames them without rebuilding the list or losing the chosen sort.
    for (int index = 0; index < int(std::size(kSortKeys)); ++index)
        ui->boxFileSort->insertItem(index, QString());
    retranslate();
    ui->FolderShowButton->hide();
    ui->ImageShowButton->hide();
    // The note buttons stay disabled until the image list reports through sigSendNotes which notes
    // apply.
    ui->btnTextNotes->setEnabled(false);
    ui->btnVoiceNotes->setEnabled(false);
    ui->btnPosNotes->setEnabled(false);

    const int edition = ConfigInfo::getVersionType();
    ui->taskWidget->setVisible(editionfeatures::showsTasks(edition));
    ui->btnCloudInput->setVisible(editionfeatures::showsCloudImport(edition));
    ui->btnSmartAnalyse->setVisible(editionfeatures::showsSmartAnalysis(edition));

    // Exactly one of the two panels is shown: a stored value of 0 shows the first set-up, any
    // other value the image list.
    const bool setUp = ConfigInfo::instance().getFirstSetup() != 0;
    ui->fileManagement->setVisible(setUp);
    ui->firstSetup->setVisible(!setUp);
}

// Runs once during construction and again on each sglLanguageChanged, so it must stay safe to
// repeat.
void FileManagerPage::retranslate()
{
    // Buttons with showsText false get no caption; their translated name appears just as tool tip
    // and accessible name.
    const struct {
        QPushButton* button;
        const char* key;
        bool showsText;
    } buttons[] = {
        {ui->btnInputDir, "FILE_MANAGER_FOLDER_INPUT", true},
        {ui->btnCloudInput, "FILE_MANAGER_CLOUD_INPUT", true},
        {ui->btnSpaceInput, "FILE_MANAGER_SPACE_INPUT", true},
        {ui->btnSmartAnalyse, "FILE_MANAGER_SMART_ANALYSE", true},
        {ui->btnBatchAnalyse, "FILE_MANAGER_BATCH_ANALYSE", true},
        {ui->btnReport, "FILE_MANAGER_QUICK_REPORT", true},
        {ui->btnExportReport, "IMAGE_ANALYSE_EXPORT_REPORT", true},
        {ui->btnRename, "FILE_MANAGER_FILE_RENAME", false},
        {ui->btnTextNotes, "IMAGE_ANALYSE_TEXT_NOTES", false},
        {ui->btnVoiceNotes, "IMAGE_ANALYSE_AUDIO_NOTES", false},
        {ui->btnPosNotes, "IMAGE_ANALYSE_POS_NOTES", false},
        {ui->btnTask, "LEDGER_TITLE", true},
    };
    // This loop also gives btnPosNotes a plain tool tip, so the special one has to be set after
    // it.
    for (const auto& entry : buttons) {
        const QString text = translateKey(entry.key);
        if (entry.showsText)
            entry.button->setText(text);
        entry.button->setToolTip(text);
        entry.button->setAccessibleName(text);
    }
    // Without a web map the position button says what it needs.
    ui->btnPosNotes->setToolTip(geocoderlink::positionButtonToolTip());
    for (int index = 0; index < int(std::size(kSortKeys)); ++index)
        ui->boxFileSort->setItemText(index, translateKey(kSortKeys[index]));
    // Renaming an item leaves the current index as it is, so currentIndexChanged does not fire and
    // the box's tool tip must be refreshed here.
    ui->boxFileSort->setToolTip(ui->boxFileSort->currentText());
    ui->boxFileSort->setAccessibleName(ui->boxFileSort->currentText());
    ui->FolderShowButton->setAccessibleName(translateKey("FILE_MANAGER_FOLDER_MANAGER"));
}

// Call once: a second call would connect the same slots twice, and one click would then act twice.
void FileManagerPage::initConnections()
{
    FolderManager* folders = ui->folderManagement;
    FileManager* files = ui->fileManagement;
    ImageAttribute* attributes = ui->fileImageAttribute;
    connect(&Translator::instance(), &Translator::sglLanguageChanged, this, &FileManagerPage::retranslate);
    connect(ui->btnInputDir, &QPushButton::clicked, folders, &FolderManager::onInputDirButtonClicked);
    connect(folders, &FolderManager::sigItemClicked, files, &FileManager::onItemClicked);
    connect(folders, &FolderManager::sigFolderHideButtonClicked, this, &FileManagerPage::onFolderHideButtonClicked);
    connect(ui->FolderShowButton, &QPushButton::clicked, this, &FileManagerPage::onFolderShowButtonClicked);
    connect(attributes, &ImageAttribute::sglClickHideButton, this, &FileManagerPage::onImageHideButtonClicked);
    connect(ui->ImageShowButton, &QPushButton::clicked, this, &FileManagerPage::onImageShowButtonClicked);
    connect(ui->btnRename, &QPushButton::clicked, files, &FileManager::onRenameButtonClicked);
    connect(ui->btnTextNotes, &QPushButton::clicked, files, &FileManager::onTextNotesButtonClicked);
    connect(ui->btnReport, &QPushButton::clicked, files, &FileManager::onFastReportButtonClicked);
    connect(ui->btnExportReport, &QPushButton::clicked, files, &FileManager::onExportReportButtonClicked);
    connect(ui->btnSpaceInput, &QPushButton::clicked, folders, &FolderManager::onSpaceInputButtonClicked);
    // The signal carries the path before the thumbnail and the slot takes them the other way
    // round, hence the lambda. With attributes as context, the connection ends when that panel is
    // destroyed.
    connect(files, &FileManager::sigImageItemClicked, attributes,
            [attributes](QVariant param, QVariant temp, QString path, QImage thumbnail) {
                attributes->onImageItemClickedWithIRImage(param, temp, thumbnail, path);
            });
    connect(ui->btnCloudInput, &QPushButton::clicked, folders, &FolderManager::onCloudImport);
    connect(ui->btnSmartAnalyse, &QPushButton::clicked, files, &FileManager::onSmartAnalyseButtonClicked);
    connect(folders, &FolderManager::sigClearImageInfo, attributes, &ImageAttribute::onClearImageInfo);
    connect(folders, &FolderManager::sigClearFileInfo, files, &FileManager::onClearFileInfo);
    // currentIndexChanged also fires when code changes the index, which keeps the tool tip right
    // in both cases.
    connect(ui->boxFileSort, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this]() {
        ui->boxFileSort->setToolTip(ui->boxFileSort->currentText());
        ui->boxFileSort->setAccessibleName(ui->boxFileSort->currentText());
    });
    // activated fires only on the user's own choice, so setting the index from code does not start
    // a sort.
    connect(ui->boxFileSort, qOverload<int>(&QComboBox::activated), files, &FileManager::onSortIndexChanged);
    connect(ui->btnBatchAnalyse, &QPushButton::clicked, files, &FileManager::onBatchAnalyse);
    connect(files, &FileManager::sigClearImageInfo, attributes, &ImageAttribute::onClearImageInfo);
    connect(attributes, &ImageAttribute::sglImageClicked, files, &FileManager::onThumbnailClicked);
    connect(files, &FileManager::sigSendNotes, this, &FileManagerPage::onSendNotes);
    connect(ui->btnVoiceNotes, &QPushButton::clicked, files, &FileManager::onVoiceNotesButtonCliked);
    connect(files, &FileManager::sigThumbnailImageClicked, attributes, &ImageAttribute::onSendImageThumbnail);
    connect(files, &FileManager::sigVoiceNotesButtonChecked, this, &FileManagerPage::onVoiceNotesButtonChecked);
    connect(files, &FileManager::sigSendPos, this, &FileManagerPage::onSendPos);
    connect(ui->btnPosNotes, &QPushButton::clicked, this, &FileManagerPage::onPosNotesButtonClicked);
    connect(ui->btnTask, &QPushButton::clicked, folders, &FolderManager::onTaskButtonClicked);
    connect(ui->firstSetup, &FirstSetupDlg::sigImportFolder, this, &FileManagerPage::onImportFolder);
    connect(folders, &FolderManager::sigFirstSetup, this, &FileManagerPage::onFirstSetup);
}

void FileManagerPage::onFolderShowButtonClicked()
{
    ui->folderManagement->show();
    ui->FolderShowButton->hide();
}

// The show button appears exactly when the panel goes, as it is the way to bring the panel back.
void FileManagerPage::onFolderHideButtonClicked()
{
    ui->folderManagement->hide();
    ui->FolderShowButton->show();
}

void FileManagerPage::onImageShowButtonClicked()
{
    ui->fileImageAttribute->show();
    ui->ImageShowButton->hide();
}

void FileManagerPage::onImageHideButtonClicked()
{
    ui->fileImageAttribute->hide();
    ui->ImageShowButton->show();
}

void FileManagerPage::onSendNotes(bool text, bool voice, bool place)
{
    ui->btnTextNotes->setEnabled(text);
    ui->btnVoiceNotes->setEnabled(voice);
    ui->btnPosNotes->setEnabled(place);
}

// setChecked does not emit clicked, so correcting the button here does not call the playback slot
// again. If a click starts no playback, the list sends false and the button goes back up.
void FileManagerPage::onVoiceNotesButtonChecked(bool check)
{
    ui->btnVoiceNotes->setChecked(check);
}

// Kept for a later click on the position button; until the first call all three values are 0.
void FileManagerPage::onSendPos(double longitude, double latitude, double altitude)
{
    m_longitude = longitude;
    m_latitude = latitude;
    m_altitude = altitude;
}

// Latitude goes first here, the reverse of the order in onSendPos.
void FileManagerPage::onPosNotesButtonClicked()
{
    geocoderlink::openPosition(this, m_latitude, m_longitude);
}

void FileManagerPage::onImportFolder()
{
    ui->folderManagement->onInputDirButtonClicked();
}

// Swaps the panels for the running page, as initWidgets reads the stored setting just once, at
// construction.
void FileManagerPage::onFirstSetup()
{
    ui->fileManagement->show();
    ui->firstSetup->hide();
}

/*
 * Shows a tip and an import button, and passes a click on as sigImportFolder; the importing is
 * left to whoever is connected to that signal.
 */
#include "UI/FileManage/FirstSetupDlg.h"

#include "Common/TranslateKey.h"
#include "Common/Translator.h"
#include "ui_FirstSetupDlg.h"

FirstSetupDlg::FirstSetupDlg(QWidget* parent) : QFrame(parent), ui(std::make_unique<Ui::FirstSetupDlg>())
{
    ui->setupUi(this);
    retranslate();
    connect(&Translator::instance(), &Translator::sglLanguageChanged, this, &FirstSetupDlg::retranslate);
    connect(ui->btn_import, &QPushButton::clicked, this, &FirstSetupDlg::sigImportFolder);
}

FirstSetupDlg::~FirstSetupDlg() = default;

void FirstSetupDlg::onImportFolderButtonClicked()
{
    emit sigImportFolder();
}

void FirstSetupDlg::retranslate()
{
    ui->lab_tip->setText(translateKey("FILE_MANAGER_FIRST_SETUP_TIPS"));
    ui->btn_import->setText(translateKey("FILE_MANAGER_FOLDER_INPUT"));
    // Taken from the button after its text is set, so both stay the same in each language.
    ui->btn_import->setAccessibleName(ui->btn_import->text());
}

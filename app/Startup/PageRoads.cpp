/*
 * Gives the folder tree its ways to the FTP import, cloud import and ledger dialogs, each a
 * callback that builds its dialog on the stack and runs it modally.
 */
#include "Startup/PageRoads.h"

#include "UI/Account/LedgerDlg.h"
#include "UI/FileManage/FolderManager.h"
#include "UI/Import/CloudImportDlg.h"
#include "UI/Import/FtpImportDlg.h"

#include <utility>

void registerPageRoads()
{
    // Starts from the current defaults, so a road not replaced here is kept.
    FolderImportRoads roads = FolderImportRoads::defaults();
    roads.runFtpImport = [](const QString& address, const QString& folder, QWidget* parent) {
        FtpImportDlg dialog(address, parent);
        if (!folder.isEmpty())
            dialog.setDownloadFolder(folder);
        dialog.exec();
        // Read however the dialog was closed, so a cancel returns a folder too.
        return dialog.downloadFolder();
    };
    roads.runCloudImport = [](const std::string& token, const QString& folder, QWidget* parent) {
        CloudImportDlg dialog(token, parent);
        if (!folder.isEmpty())
            dialog.setDownloadFolder(folder);
        dialog.exec();
        return dialog.downloadFolder();
    };
    roads.runLedger = [](const QString& address, QWidget* parent) {
        LedgerDlg dialog(address, parent);
        dialog.exec();
    };
    FolderImportRoads::setDefaults(std::move(roads));
}

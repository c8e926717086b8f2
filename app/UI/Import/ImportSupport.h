#pragma once

#include "UI/Common/ImportChecks.h"

#include <QList>
#include <QString>

#include <initializer_list>

class QAbstractButton;
class QTableWidget;
class QTableWidgetItem;
class QWidget;

// What the camera FTP import and the cloud import share: their settings, the dated folder a
// download makes when the folder tree handed in none, and the check of names from outside.
//
// Settings the program only reads (nothing here writes them): in "configinfo.ini", group
// "CameraFtp" key "user", and group "OrvelOssStorage" keys "endpoint" and "access_key_id"; the
// secrets only in the credential store, under "calorix.camera-ftp" and "calorix.storage-secret".
// Secrets are never logged.

// The camera's FTP login; "qzk" for a user name or password that is not set.
struct CameraFtpLogin {
    QString user;
    QString password;
};
CameraFtpLogin readCameraFtpLogin();

// Hands the configured storage endpoint, key id and key secret to the cloud client, for the storage
// client its first InitOss makes; a value not set keeps the client's own default.
void applyCloudStorageSettings();

// Makes the application-data folder + "/folder/" + the local time as "yyyyMMddhhmmss" and returns
// it; empty when there is no data folder or the folder cannot be made.
QString makeDatedImportFolder();

// The check boxes of a file table, in one column: the rows ticked (top to bottom), all ticked, each
// turned over.
QList<int> checkedRows(const QTableWidget* table, int column);
void checkAllRows(QTableWidget* table, int column);
void invertCheckedRows(QTableWidget* table, int column);
// A check item without text, unticked, that names its row for screen readers.
QTableWidgetItem* makeCheckItem(const QString& rowName);
// Centres the text of every cell.
void centreCells(QTableWidget* table);

// The import's message, modal over parent: the end of a download with the number of ticked files
// and of those fetched.
void showDownloadFinished(QWidget* parent, int selected, int succeeded);

// A button and the translation key of its text.
struct KeyedButton {
    QAbstractButton* button;
    const char* key;
};
// Gives each button its key's text, as text, tool tip and accessible name; the icon-only close button
// is named "PUBLIC_MODULE_APP_CLOSE" by its tool tip and accessible name.
void setButtonTexts(std::initializer_list<KeyedButton> buttons, QAbstractButton* closeButton);

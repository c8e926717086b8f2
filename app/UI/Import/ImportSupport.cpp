/*
 * Reads the settings and secrets of the imports, makes the dated target folder, works on the check
 * column of a file table and shows a modal tip. The functions keep nothing between calls, so a
 * changed setting counts from the next read. A missing value comes out as an empty string, and the
 * caller gives it a meaning: the login puts a default in its place, the storage settings pass it
 * on.
 */
#include "UI/Import/ImportSupport.h"

#include "Common/AppPaths.h"
#include "Common/Cloud/CloudClient.h"
#include "Common/ConfigInfo.h"
#include "Common/TranslateKey.h"
#include "Database/CredentialStore.h"
#include "UI/Common/CustomWarningBox.h"

#include <QAbstractButton>
#include <QDateTime>
#include <QSettings>
#include <QTableWidget>

namespace importsupport {

const char* const kDefaultCameraFtpLogin = "qzk";
const char* const kCameraFtpEntry = "calorix.camera-ftp";
const char* const kStorageSecretEntry = "calorix.storage-secret";

QString readSetting(const char* key)
{
    const QString path = ConfigInfo::filePath();
    if (path.isEmpty())
        return QString();
    QSettings settings(path, QSettings::IniFormat);
    // Has to come before the first value is read, or text outside ASCII would be decoded
    // differently.
    settings.setIniCodec("UTF-8");
    return settings.value(QLatin1String(key)).toString();
}

QString readSecret(const char* entry)
{
    // An entry that cannot be read and one that holds an empty text look the same to the caller.
    return CredentialStore::instance()->read(QLatin1String(entry)).value_or(QString());
}

} // namespace importsupport

CameraFtpLogin readCameraFtpLogin()
{
    CameraFtpLogin login{importsupport::readSetting("CameraFtp/user"),
                         importsupport::readSecret(importsupport::kCameraFtpEntry)};
    // User and password fall back separately: a user set in the file with no stored password is
    // paired with the default password.
    if (login.user.isEmpty())
        login.user = QLatin1String(importsupport::kDefaultCameraFtpLogin);
    if (login.password.isEmpty())
        login.password = QLatin1String(importsupport::kDefaultCameraFtpLogin);
    return login;
}

void applyCloudStorageSettings()
{
    // Empty texts keep the library's defaults.
    setCloudStorageSettings(importsupport::readSetting("OrvelOssStorage/endpoint").toStdString(),
                            importsupport::readSetting("OrvelOssStorage/access_key_id").toStdString(),
                            importsupport::readSecret(importsupport::kStorageSecretEntry).toStdString());
}

// The name has a resolution of one second, and its hours run from 00 to 23 because the format has
// no AM/PM part: nine seconds past 14:07 ends in "140709". Callers must test for an empty result
// before joining a file name to it.
QString makeDatedImportFolder()
{
    const QString dataFolder = getAppDataPath();
    if (dataFolder.isEmpty())
        return QString();
    const QString path = dataFolder + QStringLiteral("/folder/") +
                         QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddhhmmss"));
    return createDirPath(path) ? path : QString();
}

QList<int> checkedRows(const QTableWidget* table, int column)
{
    QList<int> rows;
    for (int row = 0; row < table->rowCount(); ++row) {
        const QTableWidgetItem* item = table->item(row, column);
        // Cells without an item are passed over here and in the two functions below.
        if (item && item->checkState() == Qt::Checked)
            rows.append(row);
    }
    return rows;
}

void checkAllRows(QTableWidget* table, int column)
{
    for (int row = 0; row < table->rowCount(); ++row) {
        if (QTableWidgetItem* item = table->item(row, column))
            item->setCheckState(Qt::Checked);
    }
}

void invertCheckedRows(QTableWidget* table, int column)
{
    for (int row = 0; row < table->rowCount(); ++row) {
        if (QTableWidgetItem* item = table->item(row, column))
            item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    }
}

// The caller owns the item until it is put into a table, which then takes it over.
QTableWidgetItem* makeCheckItem(const QString& rowName)
{
    auto* item = new QTableWidgetItem;
    item->setCheckState(Qt::Unchecked);
    item->setData(Qt::AccessibleTextRole, rowName);
    return item;
}

void centreCells(QTableWidget* table)
{
    for (int row = 0; row < table->rowCount(); ++row) {
        for (int column = 0; column < table->columnCount(); ++column) {
            if (QTableWidgetItem* item = table->item(row, column))
                item->setTextAlignment(Qt::AlignCenter);
        }
    }
}

namespace importsupport {

// The two numbers are used only with hasArguments. Does not return until the user has closed the
// box, and events are handled meanwhile.
void showTip(QWidget* parent, const char* key, int first, int second, bool hasArguments)
{
    auto* box = new CustomWarningBox(parent);
    box->setTitle(QStringLiteral("PUBLIC_MODULE_MESSAGE_TIPS"));
    if (hasArguments)
        box->setTextWithArgs(QLatin1String(key), first, second);
    else
        box->setText(QLatin1String(key));
    box->exec();
    box->deleteLater();
}

} // namespace importsupport

void showDownloadFinished(QWidget* parent, int selected, int succeeded)
{
    importsupport::showTip(parent, "FILE_MANAGER_DOWNLOAD_FINISHED", selected, succeeded, true);
}

// Buttons are used without a check, so none may be null.
void setButtonTexts(std::initializer_list<KeyedButton> buttons, QAbstractButton* closeButton)
{
    for (const KeyedButton& entry : buttons) {
        const QString text = translateKey(entry.key);
        entry.button->setText(text);
        entry.button->setToolTip(text);
        entry.button->setAccessibleName(text);
    }
    const QString close = translateKey("PUBLIC_MODULE_APP_CLOSE");
    closeButton->setToolTip(close);
    closeButton->setAccessibleName(close);
}

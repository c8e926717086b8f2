/*
 * Checks a name character by character before it may become a local file name, and tells the user
 * when nothing is ticked.
 */
#include "UI/Common/ImportChecks.h"

#include "UI/Common/CustomWarningBox.h"

bool isSafeImportFileName(const QString& name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    for (const QChar character : name) {
        // Other_Control: NUL to U+001F and U+007F to U+009F.
        if (character.category() == QChar::Other_Control || character == QLatin1Char('/') ||
            character == QLatin1Char('\\'))
            return false;
    }
    return true;
}

void showNothingTickedTip(QWidget* parent)
{
    auto* box = new CustomWarningBox(parent);
    box->setTitle(QStringLiteral("PUBLIC_MODULE_MESSAGE_TIPS"));
    box->setText(QLatin1String("FILE_MANAGER_SELECT_TIPS"));
    box->exec();
    // exec() returns once the box is closed; deleteLater frees it from the event loop.
    box->deleteLater();
}

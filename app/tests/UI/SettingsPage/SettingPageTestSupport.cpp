#include "SettingPageTestSupport.h"

#include "Common/ConfigInfo.h"
#include "Common/GlobalAttribute.h"
#include "Common/Translator.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QPushButton>

namespace calorix::apptest {

template <typename Argument> void HubRecorder::record(const char* name, void (GlobalAttribute::*signal)(Argument))
{
    QObject::connect(GlobalAttribute::instance(), signal, &m_context, [this, name](Argument value) {
        m_events.append(QStringLiteral("%1(%2)").arg(QLatin1String(name), QVariant(value).toString()));
    });
}

HubRecorder::HubRecorder()
{
    record("sglUpdateTempUnit", &GlobalAttribute::sglUpdateTempUnit);
    record("sglUpdateDistanceUnit", &GlobalAttribute::sglUpdateDistanceUnit);
    record("sglUpdatePrecisionUnit", &GlobalAttribute::sglUpdatePrecisionUnit);
    record("sglUpdateGlobalCurousType", &GlobalAttribute::sglUpdateGlobalCurousType);
    record("sglUpdatePicCurousType", &GlobalAttribute::sglUpdatePicCurousType);
    record("sglUpdateCurousColor", &GlobalAttribute::sglUpdateCurousColor);
    record("sglUpdateFontColor", &GlobalAttribute::sglUpdateFontColor);
    record("sglUpdateCurousFontSize", &GlobalAttribute::sglUpdateCurousFontSize);
    record("sglUpdateRetractNum", &GlobalAttribute::sglUpdateRetractNum);
    record("sglUpdateDeleteFileLinkLocal", &GlobalAttribute::sglUpdateDeleteFileLinkLocal);
    record("sglUpdateAnalyzeObjPosShow", &GlobalAttribute::sglUpdateAnalyzeObjPosShow);
    record("sglUpdateMouseCurousShow", &GlobalAttribute::sglUpdateMouseCurousShow);
    record("sglUpdateAnalyzeObjCurousShow", &GlobalAttribute::sglUpdateAnalyzeObjCurousShow);
    record("sglUpdatePaletteSaveShow", &GlobalAttribute::sglUpdatePaletteSaveShow);
    record("sglUpdateAnalyzeObjPosDefault", &GlobalAttribute::sglUpdateAnalyzeObjPosDefault);
}

SettingPageTest::SettingPageTest()
{
    ConfigInfo::setVersionTypeForTesting(0);
    ConfigInfo::instance().setLanguage(QStringLiteral("english"));
    Translator::instance().loadLanguage(QStringLiteral("english"));
    start();
    fileSql()->run({QStringLiteral("CREATE TABLE written (name TEXT)"),
                    QStringLiteral("CREATE TRIGGER note_write AFTER UPDATE ON CommonSetting BEGIN "
                                   "INSERT INTO written VALUES (new.setting_name); END")});
}

SettingPageTest::~SettingPageTest()
{
    GlobalAttribute::instance()->setMainWindow(nullptr);
    ConfigInfo::setVersionTypeForTesting(0);
    Translator::instance().loadLanguage(QStringLiteral("english"));
}

void SettingPageTest::storeInFile(const QMap<QString, QString>& values)
{
    QStringList statements;
    for (auto entry = values.constBegin(); entry != values.constEnd(); ++entry) {
        statements.append(QStringLiteral("UPDATE CommonSetting SET setting_value = '%1' WHERE setting_name = '%2'")
                              .arg(entry.value(), entry.key()));
    }
    statements.append(QStringLiteral("DELETE FROM written"));
    fileSql()->run(statements);
    restart();
}

QString SettingPageTest::fileValue(const QString& name)
{
    const QList<QVariantList> rows =
        fileSql()->rows(QStringLiteral("SELECT setting_value FROM CommonSetting WHERE setting_name = '%1'").arg(name));
    return rows.isEmpty() ? QString() : rows.at(0).at(0).toString();
}

QStringList SettingPageTest::writtenRows()
{
    QStringList names;
    for (const QVariantList& row : fileSql()->rows(QStringLiteral("SELECT name FROM written")))
        names.append(row.at(0).toString());
    return names;
}

std::unique_ptr<SettingPage> SettingPageTest::showDialog()
{
    auto dialog = std::make_unique<SettingPage>();
    QObject::connect(dialog.get(), &SettingPage::sglDoHideSettingPage, dialog.get(), &QWidget::hide);
    dialog->show();
    return dialog;
}

void SettingPageTest::confirmAndWait(SettingPage& dialog)
{
    QSignalSpy finished(&dialog, &SettingPage::sglConfirmFinished);
    dialog.onConfirm();
    ASSERT_TRUE(finished.wait(10000)) << "the save did not end";
}

void SettingPageTest::editRow(SettingPage& dialog, const QString& settingName, int value)
{
    for (const SettingRow& row : settingRows()) {
        if (settingName != QLatin1String(row.settingName))
            continue;
        QWidget* widget = child<QWidget>(&dialog, row.widgetName);
        switch (row.kind) {
        case SettingRowKind::Combo:
            qobject_cast<QComboBox*>(widget)->setCurrentIndex(value);
            return;
        case SettingRowKind::ColourRow:
            widget->findChildren<QPushButton*>(QString(), Qt::FindDirectChildrenOnly).at(value)->click();
            return;
        case SettingRowKind::CheckBox: {
            auto* box = qobject_cast<QAbstractButton*>(widget);
            if (box->isChecked() != (value != 0))
                box->click();
            return;
        }
        }
    }
    ADD_FAILURE() << "no row " << settingName.toStdString();
}

} // namespace calorix::apptest

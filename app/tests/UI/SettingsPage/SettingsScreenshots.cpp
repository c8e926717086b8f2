// Takes screenshots of the settings dialog as a user sees it, with the program's fonts, style sheet
// and English texts, over a plain main window, on a settings database in a temporary data folder.
// Run by hand under a display, for a person to look at (nothing compares them):
//   xvfb-run -a -s "-screen 0 1600x1000x24" build/bin/calorix_app_settings_screenshots <folder> [page]
// page: general, report, hotkey or preferences (default: all four).

#include "Common/ConfigInfo.h"
#include "Common/GlobalAttribute.h"
#include "Database/SettingsDatabase.h"
#include "UI/Common/FileDialogs.h"
#include "UI/SettingsPage/DoubleClickLineEdit.h"
#include "UI/SettingsPage/HotKeyLineEdit.h"
#include "UI/SettingsPage/SettingPage.h"

#include "ScreenshotSupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <utility>
#include <functional>

namespace {

const QRect kPageGeometry(20, 20, 1400, 900);

template <typename Widget> Widget* named(const QObject* parent, const char* objectName)
{
    auto* widget = parent->findChild<Widget*>(QString::fromLatin1(objectName));
    if (!widget)
        std::fprintf(stderr, "no widget %s\n", objectName);
    return widget;
}

// Shows the dialog (which reloads the stored values), runs edit, and saves the page.
bool shoot(SettingPage* dialog, const QDir& folder, const char* fileName, const std::function<void()>& edit = {})
{
    return shootCentred(dialog, kPageGeometry, folder, fileName, edit);
}

// Runs opensModal, which blocks in a modal box; once the box is up the page is saved and the box
// answered with the named button.
bool shootModal(const QDir& folder, const char* fileName, const char* answerButton,
                const std::function<void()>& opensModal)
{
    bool saved = false;
    QTimer::singleShot(800, [&] {
        saved = saveScreen(kPageGeometry, folder.filePath(QString::fromLatin1(fileName)));
        if (QWidget* modal = QApplication::activeModalWidget()) {
            if (auto* button = named<QAbstractButton>(modal, answerButton))
                button->click();
        }
    });
    opensModal();
    return saved;
}

// The report page: as stored, edited, and with its label list open.
bool shootReportPage(SettingPage* dialog, const QDir& folder)
{
    named<QAbstractButton>(dialog, "btnReportSetting")->click();
    bool ok = shoot(dialog, folder, "settings_report.png");
    ok &= shoot(dialog, folder, "settings_report_edited.png", [&] {
        named<QComboBox>(dialog, "cbReportFormatSetting")->setCurrentIndex(0);
        for (const char* box : {"checkBPicFileName", "checkBPicGPS", "checkBPicReflectTemp", "checkBObjDistance",
                                "checkBObjMaxT", "checkBReportAutoLoadInfo"})
            named<QAbstractButton>(dialog, box)->click();
    });
    ok &= shoot(dialog, folder, "settings_report_label_popup.png",
                [&] { named<QComboBox>(dialog, "cbReportTempInfoSetting")->showPopup(); });
    return ok;
}

// The hotkey page: its tables' grid, a capturing cell, a key in conflict, the module list.
bool shootHotkeyPage(SettingPage* dialog, const QDir& folder)
{
    named<QAbstractButton>(dialog, "btnHotkeySetting")->click();
    auto* modules = named<QComboBox>(dialog, "cbModuleNameHkey");
    auto activate = [dialog] {
        QApplication::setActiveWindow(dialog);
        dialog->activateWindow();
    };
    auto doubleClick = [dialog](const char* cell) {
        QTest::mouseDClick(named<HotKeyLineEdit>(dialog, cell)->lineEdit(), Qt::LeftButton);
    };
    bool ok = shoot(dialog, folder, "settings_hotkey.png");
    ok &= shoot(dialog, folder, "settings_hotkey_capturing.png", [&] {
        activate();
        doubleClick("lineHkeyPicAnalyze");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
    });
    ok &= shoot(dialog, folder, "settings_hotkey_conflict.png", [&] {
        modules->setCurrentIndex(3);
        activate();
        doubleClick("lineHkeyPaintRect");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
    });
    ok &= shoot(dialog, folder, "settings_hotkey_video.png", [&] { modules->setCurrentIndex(5); });
    ok &= shoot(dialog, folder, "settings_hotkey_general.png", [&] { modules->setCurrentIndex(1); });
    ok &= shoot(dialog, folder, "settings_hotkey_module_popup.png", [&] {
        modules->setCurrentIndex(0);
        modules->showPopup();
    });
    return ok;
}

// The general page's reset and preference files: the reset's question and notice, the export's
// notice, and the import's two warnings.
bool shootPreferences(SettingPage* dialog, const QDir& folder, const QString& scratch)
{
    named<QAbstractButton>(dialog, "btnCustomSetting")->click();
    bool ok = shootCentred(dialog, kPageGeometry, folder, "settings_reset_notice.png", [&] {
        named<QComboBox>(dialog, "cbTempUnitSetting")->setCurrentIndex(2);
        ok &= shootModal(folder, "settings_reset_question.png", "btnCTBConfirm",
                         [&] { named<QAbstractButton>(dialog, "btnRecoverFactorySetting")->click(); });
        QTest::qWait(300);
    });
    const QString exported = scratch + QStringLiteral("/prefs.db");
    ok &= shootCentred(dialog, kPageGeometry, folder, "settings_export_notice.png", [&] {
        FileDialogAnswers answers;
        answers.answer(exported);
        dialog->onExportSpecialSetting();
        QTest::qWait(300);
    });
    // A file whose hotkeys repeat one another: applied, with the partial warning.
    {
        QSqlDatabase file = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("shots"));
        file.setDatabaseName(exported);
        file.open();
        QSqlQuery(file).exec(QStringLiteral("UPDATE ShortcutsSetting SET setting_value = 'F9' WHERE setting_name IN "
                                            "('shortcut_menu_help', 'shortcut_menu_setting')"));
        file.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("shots"));
    const QString textFile = scratch + QStringLiteral("/notes.db");
    QFile text(textFile);
    text.open(QIODevice::WriteOnly);
    text.write("not a database\n");
    text.close();
    for (const auto& shot : {std::make_pair(exported, "settings_import_partial.png"),
                             std::make_pair(textFile, "settings_import_unusable.png")}) {
        ok &= shootCentred(dialog, kPageGeometry, folder, "settings_after_import.png", [&] {
            FileDialogAnswers answers;
            answers.answer(shot.first);
            ok &= shootModal(folder, shot.second, "btnCWBConfirm", [&] { dialog->onImportSpecialSetting(); });
        });
    }
    return ok;
}

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir dataHome;
    qputenv("XDG_DATA_HOME", dataHome.path().toLocal8Bit());
    QApplication application(argc, argv);
    const QString onlyPage = argc == 3 ? QString::fromLatin1(argv[2]) : QString();
    if (argc < 2 || argc > 3 || !QStringList{"", "general", "report", "hotkey", "preferences"}.contains(onlyPage)) {
        std::fprintf(stderr, "usage: %s <folder> [general|report|hotkey|preferences]\n", argv[0]);
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    QDir().mkpath(folder.path());
    setUpProgramLook();
    ConfigInfo::instance().setLanguage(QStringLiteral("english"));
    if (!SettingsDatabase::openDatabase()) {
        std::fprintf(stderr, "no settings database\n");
        return 1;
    }
    SettingsDatabase::initAllTables();

    // The main window stand-in styles only itself: a plain style sheet would reach its child dialogs
    // and hide the program's own rules.
    QWidget page;
    page.setObjectName(QStringLiteral("mainWindowStandIn"));
    page.setStyleSheet(QStringLiteral("#mainWindowStandIn { background-color: rgb(236, 240, 244); }"));
    page.setGeometry(kPageGeometry);
    page.show();
    GlobalAttribute::instance()->setMainWindow(&page);
    auto* dialog = new SettingPage(&page);
    QObject::connect(dialog, &SettingPage::sglDoHideSettingPage, dialog, &QWidget::hide);
    auto* unit = named<QComboBox>(dialog, "cbTempUnitSetting");
    auto* distance = named<QComboBox>(dialog, "cbDistanceUnitSetting");
    bool ok = true;
    if (onlyPage == QLatin1String("report") || onlyPage.isEmpty())
        ok &= shootReportPage(dialog, folder);
    if (onlyPage == QLatin1String("hotkey") || onlyPage.isEmpty())
        ok &= shootHotkeyPage(dialog, folder);
    if (onlyPage == QLatin1String("preferences") || onlyPage.isEmpty())
        ok &= shootPreferences(dialog, folder, dataHome.path());
    if (!onlyPage.isEmpty() && onlyPage != QLatin1String("general")) {
        delete dialog;
        SettingsDatabase::removeAllConnections();
        return ok ? 0 : 1;
    }
    named<QAbstractButton>(dialog, "btnCustomSetting")->click();

    ok &= shoot(dialog, folder, "settings_general.png");
    auto edit = [&] {
        unit->setCurrentIndex(2);
        named<QComboBox>(dialog, "cbFontSizeSetting")->setCurrentIndex(5);
        named<QAbstractButton>(dialog, "btnCurousColor2")->click();
        named<QAbstractButton>(dialog, "btnFontColor5")->click();
        named<QAbstractButton>(dialog, "checkBDeleteFileLinkLocal")->click();
    };
    ok &= shoot(dialog, folder, "settings_general_edited.png", edit);
    ok &= shoot(dialog, folder, "settings_unit_popup.png", [&] { unit->showPopup(); });
    ok &= shoot(dialog, folder, "settings_language_popup.png",
                [&] { named<QComboBox>(dialog, "cbLanguageSetting")->showPopup(); });

    // Close with edits: the save question; its own close leaves the dialog with its edits.
    ok &= shootCentred(dialog, kPageGeometry, folder, "settings_after_question.png", [&] {
        edit();
        ok &= shootModal(folder, "settings_close_question.png", "btnCTBClose",
                         [&] { named<QAbstractButton>(dialog, "btnCloseSetting")->click(); });
    });

    // Confirm, then open again: the stored values come back.
    shootCentred(dialog, kPageGeometry, folder, "settings_before_confirm.png", edit);
    dialog->show();
    edit();
    QSignalSpy hidden(dialog, &SettingPage::sglDoHideSettingPage);
    named<QAbstractButton>(dialog, "btnConfirmSetting")->click();
    if (!hidden.wait(10000))
        std::fprintf(stderr, "the save did not end\n");
    ok &= shoot(dialog, folder, "settings_reopened.png");

    // A write the database refuses: the warning, and the dialog stays open.
    QSqlQuery refuse(SettingsDatabase::getConnection());
    refuse.exec(QStringLiteral("CREATE TRIGGER refuse_distance BEFORE UPDATE ON CommonSetting WHEN "
                               "new.setting_name = 'distance_unit' BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    ok &= shootCentred(dialog, kPageGeometry, folder, "settings_after_failure.png", [&] {
        distance->setCurrentIndex(1);
        ok &= shootModal(folder, "settings_save_failed.png", "btnCWBConfirm", [&] {
            named<QAbstractButton>(dialog, "btnConfirmSetting")->click();
            // The warning comes at the end of the save, inside this loop.
            QTest::qWait(3000);
        });
    });
    delete dialog;
    SettingsDatabase::removeAllConnections();
    return ok ? 0 : 1;
}

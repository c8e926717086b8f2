// Takes screenshots of the task ledger in use (start page, a new task with albums chosen, a stored
// task opened, a validation message) and of the two inert forms (the update-check dialog and the
// task and account page), with the program's fonts, style sheet and English texts, over a plain
// page. The ledger works on a settings database and image folders made in a temporary data home.
// Run by hand under a display, for a person to look at (nothing compares them):
//   xvfb-run -a -s "-screen 0 1600x1000x24" build/bin/calorix_app_ledger_screenshots <folder>

#include "Database/SettingsDatabase.h"
#include "Database/TableTask.h"
#include "Database/tablefolderpath.h"
#include "UI/Account/CheckUpdateDialog.h"
#include "UI/Account/LedgerDlg.h"
#include "UI/Account/LedgerTaskStore.h"
#include "UI/Account/TaskAccountPage.h"

#include "ScreenshotSupport.h"

#include "calorix/testsupport/TempDir.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

#include <cstdio>

namespace {

const QRect kPageGeometry(20, 20, 1200, 760);
// The task page as the main window shows it on a common screen.
const QRect kWindowGeometry(10, 10, 1580, 960);

// Image folders as a user keeps them: two roots with sub-folders by place and date.
void makeImageFolders(const QString& root)
{
    for (const char* folder : {"Substation North/2024-03-05", "Substation North/2024-03-12",
                               "Substation North/Feeder 3", "Pipeline West/Valve pit", "Pipeline West/Pump house"})
        QDir().mkpath(root + QLatin1Char('/') + QLatin1String(folder));
    tablefolderpath::addFolderPath(root + QStringLiteral("/Substation North"));
    tablefolderpath::addFolderPath(root + QStringLiteral("/Pipeline West"));
}

void storeTasks()
{
    LedgerTaskStore::store(QStringLiteral("Quarterly switchgear round"), QStringLiteral("2024-03-05"),
                           QStringLiteral("Substation North"),
                           {QStringLiteral("2024-03-05"), QStringLiteral("Feeder 3")});
    LedgerTaskStore::store(QStringLiteral("Pump bearings"), QStringLiteral("2024-03-11"),
                           QStringLiteral("Pipeline West, pump house"), {QStringLiteral("Pump house")});
    LedgerTaskStore::store(QStringLiteral("变电站巡检"), QStringLiteral("2024-04-02"), QStringLiteral("北区"), {});
}

QTreeWidgetItem* treeItem(QTreeWidget* tree, const QString& text)
{
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        if ((*it)->text(0) == text)
            return *it;
    }
    return nullptr;
}

// Clicks the item's check box as a user does.
void clickCheckBox(QTreeWidget* tree, QTreeWidgetItem* item)
{
    const QRect row = tree->visualItemRect(item);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, QPoint(row.left() + 8, row.center().y()));
}

} // namespace

int main(int argc, char** argv)
{
    calorix::testsupport::TempDir home;
    qputenv("XDG_DATA_HOME", QByteArray::fromStdString(home.filePath("data")));
    QApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    QDir().mkpath(folder.path());
    setUpProgramLook();
    if (!SettingsDatabase::openDatabase()) {
        std::fprintf(stderr, "no settings database\n");
        return 1;
    }
    SettingsDatabase::initAllTables();
    makeImageFolders(QString::fromStdString(home.filePath("pictures")));
    storeTasks();

    const ScreenshotBackdrop page(kPageGeometry, QStringLiteral("rgb(73, 73, 73)"));
    bool ok = true;
    {
        LedgerDlg ledger(QStringLiteral("127.0.0.2"));
        auto* list = ledger.findChild<QListWidget*>(QStringLiteral("list_Task"));
        list->item(0)->setCheckState(Qt::Checked);
        list->item(2)->setCheckState(Qt::Checked);
        ok &= shootCentred(&ledger, kPageGeometry, folder, "ledger_start.png");

        auto* tree = ledger.findChild<QTreeWidget*>(QStringLiteral("tree_Album"));
        ok &= shootCentred(&ledger, kPageGeometry, folder, "ledger_new_task.png", [&] {
            QTest::mouseClick(ledger.findChild<QPushButton*>(QStringLiteral("btn_Add")), Qt::LeftButton);
            auto* name = ledger.findChild<QLineEdit*>(QStringLiteral("line_Name"));
            name->selectAll();
            QTest::keyClicks(name, QStringLiteral("Cable trays, hall 2"));
            QTest::keyClicks(ledger.findChild<QLineEdit*>(QStringLiteral("line_Place")),
                             QStringLiteral("Substation North"));
            clickCheckBox(tree, treeItem(tree, QStringLiteral("Substation North")));
        });
        QTest::mouseClick(ledger.findChild<QPushButton*>(QStringLiteral("btn_TaskCancel")), Qt::LeftButton);

        ok &= shootCentred(&ledger, kPageGeometry, folder, "ledger_modify_task.png", [&] {
            const QRect row = list->visualItemRect(list->item(1));
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row.center());
        });

        ok &= shootCentred(&ledger, kPageGeometry, folder, "ledger_place_message.png", [&] {
            ledger.findChild<QLineEdit*>(QStringLiteral("line_Place"))->clear();
            // The message runs modally: shoot it from inside its loop, then confirm it.
            QTimer::singleShot(500, [&] {
                saveScreen(kPageGeometry, folder.filePath(QStringLiteral("ledger_place_message_box.png")));
                if (QWidget* box = QApplication::activeModalWidget())
                    box->hide();
            });
            QTest::mouseClick(ledger.findChild<QPushButton*>(QStringLiteral("btn_Save")), Qt::LeftButton);
        });
    }
    {
        CheckUpdateDialog update;
        ok &= shootCentred(&update, kPageGeometry, folder, "update_dialog.png");
    }
    {
        // The page as the main window's stack holds it: on the window's dark ground.
        QWidget stack;
        stack.setObjectName(QStringLiteral("screenshotStack"));
        stack.setStyleSheet(QStringLiteral("#screenshotStack { background-color: rgb(40, 40, 40); }"));
        auto* layout = new QVBoxLayout(&stack);
        layout->setContentsMargins(0, 0, 0, 0);
        auto* taskPage = new TaskAccountPage;
        layout->addWidget(taskPage);
        stack.resize(kWindowGeometry.size() - QSize(20, 20));
        ok &= shootCentred(&stack, kWindowGeometry, folder, "task_account_page.png");
        ok &= shootCentred(&stack, kWindowGeometry, folder, "task_account_page_tabs_clicked.png", [&] {
            QTest::mouseClick(taskPage->findChild<QPushButton*>(QStringLiteral("localTaskBtn")), Qt::LeftButton);
            QTest::mouseClick(taskPage->findChild<QPushButton*>(QStringLiteral("btnDeviceTask")), Qt::LeftButton);
        });
    }
    SettingsDatabase::removeAllConnections();
    return ok ? 0 : 1;
}

#pragma once

#include "AppTestSupport.h"

#include "Database/TableTask.h"
#include "UI/Account/LedgerDlg.h"

#include "calorix/testsupport/TempDir.h"

#include <QListWidget>
#include <QString>
#include <QStringList>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <memory>

namespace calorix::apptest {

// A ledger on a settings database of its own (a fresh data home) with image folders made by the
// test, in English. Tests store tasks, add root folders, then open the dialog and drive it as a
// user would; the dialog answerer answers its boxes.
class LedgerTest : public testing::Test {
protected:
    LedgerTest();
    ~LedgerTest() override;

    // Stores a task with its albums as the dialog does; returns its Id.
    QString storeTask(const QString& name, const QString& date, const QString& place, const QStringList& albums = {});
    // Makes the folders (paths relative to the test's folder); addRoot puts a folder of it (or a path
    // that does not exist) into the FolderPath table.
    void makeFolders(const QStringList& relativePaths) const;
    void addRoot(const QString& relativePath);
    QString folderPath(const QString& relativePath) const;

    // Builds the dialog, shows it and waits until it is on screen. Without an address (the default)
    // nothing can be sent from a test that does not mean to.
    LedgerDlg& openLedger(const QString& ip = QString());
    LedgerDlg& ledger() { return *m_ledger; }

    template <typename T> T* child(const char* objectName) const
    {
        T* widget = m_ledger->findChild<T*>(QLatin1String(objectName));
        EXPECT_NE(widget, nullptr) << objectName;
        return widget;
    }
    QListWidget* taskList() const { return child<QListWidget>("list_Task"); }
    QListWidget* albumList() const { return child<QListWidget>("list_Album"); }
    QTreeWidget* albumTree() const { return child<QTreeWidget>("tree_Album"); }

    // Clicks a button, a row of a list (selecting it) or a tree item's check box, as a user does.
    void click(const char* buttonObjectName);
    void clickRow(QListWidget* list, int row);
    void doubleClickRow(QListWidget* list, int row);
    void clickCheckBox(QTreeWidgetItem* item);
    void doubleClickItem(QTreeWidgetItem* item);
    // Replaces the text of a line edit by typing it key by key, or by pasting it at once.
    void typeInto(const char* editObjectName, const QString& text);
    void pasteInto(const char* editObjectName, const QString& text);

    QTreeWidgetItem* treeItem(const QString& text, int occurrence = 0) const;
    QStringList rowTexts(const QListWidget* list) const;
    QStringList checkedTreeTexts() const;

    // What the Task table holds now (read back through the table class).
    QList<TaskData> storedTasks() const;
    QStringList storedAlbums(const QString& taskId) const;
    QStringList storedTaskNames() const;

    // The page, heading and buttons of a mode, as the user sees them.
    void expectModeLook(int mode) const;

    ScopedDataHome m_home;
    testsupport::TempDir m_folders;
    std::unique_ptr<LedgerDlg> m_ledger;
};

} // namespace calorix::apptest

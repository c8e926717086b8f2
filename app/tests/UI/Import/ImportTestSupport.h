#pragma once

#include "AppTestSupport.h"

#include "calorix/ftp/FtpUrlInfo.h"
#include "calorix/testsupport/InMemoryCredentialStore.h"

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

class CustomLoadBox;
class QWidget;

namespace importtest {

// What the import dialogs' tests share: English texts, a data folder of their own, an in-memory
// credential store in place of the keychain, and configinfo.ini written by the test.
class ImportTest : public testing::Test {
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;
    void TearDown() override;

    // Sets one key ("Group/key") of configinfo.ini in the test's data folder.
    void writeSetting(const QString& key, const QString& value) const;
    QString dataFolder() const;

    std::unique_ptr<calorix::apptest::ScopedDataHome> m_home;
    std::shared_ptr<calorix::testsupport::InMemoryCredentialStore> m_store;
};

// A file entry as a listing delivers it.
FtpUrlInfo listedFile(const QString& name);

// The finished message and the progress line as a user reads them (English).
QString finishedText(int selected, int succeeded);
QString progressText(int done, int total);

// The busy box the dialog shows now (null when none), and its progress line.
CustomLoadBox* shownBusyBox(const QWidget* dialog);
QString busyBoxProgress(const QWidget* dialog);
// Clicks the shown busy box's cancel button; false when there is none.
bool clickBusyBoxCancel(const QWidget* dialog);

// Confirms every message box (CustomWarningBox) that shows while it lives, from inside the box's
// modal loop, and keeps its texts. Other dialogs, such as the modal busy box, are left alone.
class MessageAnswerer : public QObject {
public:
    MessageAnswerer();
    ~MessageAnswerer() override;

    // The message text of each box answered, in order.
    const QStringList& messages() const { return m_messages; }
    const QStringList& titles() const { return m_titles; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QStringList m_messages;
    QStringList m_titles;
};

// Runs action once, on the GUI thread, as soon as condition holds while the event loop runs (the
// dialogs under test run nested loops); checked every 5 ms, given up after timeoutMs. The returned
// object stops checking when destroyed.
class WhenReady : public QObject {
public:
    WhenReady(std::function<bool()> condition, std::function<void()> action, int timeoutMs = 20000);
    bool hasFired() const { return m_hasFired; }

private:
    QTimer m_timer;
    QElapsedTimer m_clock;
    bool m_hasFired = false;
};

// Runs the event loop until condition holds or timeoutMs pass; returns the condition.
bool waitUntil(const std::function<bool()>& condition, int timeoutMs = 20000);

// The names in a folder (files and folders, "." and ".." left out), sorted.
QStringList folderEntries(const QString& folder);

} // namespace importtest

#pragma once

#include "AppTestSupport.h"

#include "UI/MainWindow/CoreWindow.h"
#include "UI/MainWindow/CoreWindowParts.h"
#include "UI/MainWindow/MainWindow.h"

#include <QDialog>
#include <QPushButton>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace calorix::apptest {

// An overlay of the stack that records its runs instead of running modally; a test's step may act
// from inside the run (emit the overlay's signals, which are connected to the window's requests as
// the real overlays' are). The run ends hidden, as a modal run does.
class StubOverlay : public QDialog {
    Q_OBJECT

public:
    StubOverlay(QStringList& log, QWidget* parent) : QDialog(parent), m_log(log) {}
    int exec() override;
    std::function<void()> duringRun;
    QPoint runPosition;

signals:
    void sglDoHideHelpPage();
    void sglShowCheckUpdateDlg();
    void sglDoHideCheckUpdateDlg();
    void sglDoHideLoginDialog();
    void sglLoginSuccess(QString name);
    void sglDoHideSettingPage();

private:
    QStringList& m_log;
};

// Pages and overlays that record what the stack asks of them, with answers the test sets.
class RecordingParts : public CoreWindowParts {
public:
    CoreWindowPage createPage(int index) override;
    CoreWindowOverlay createOverlay(Overlay overlay, QWidget* parent, const OverlayRequests& requests) override;

    QStringList log;
    bool leaveAnswer = true;
    bool closeAnswer = true;
    bool unsavedReports = false;
    bool saveReportsAnswer = true;
    StubOverlay* overlays[4] = {nullptr, nullptr, nullptr, nullptr};
};

// A main window on a settings database of its own (a fresh data home), in English, on two fixed
// screens, built from recording parts.
class MainWindowTest : public testing::Test {
public:
    MainWindow& makeWindow();
    MainWindow& window() { return *m_window; }
    CoreWindow& core() { return *m_window->coreWindow(); }
    QPushButton* button(const char* objectName) const;

protected:
    MainWindowTest();
    ~MainWindowTest() override;

    ScopedDataHome m_home;
    QList<QRect> m_screens{QRect(0, 0, 1920, 1040), QRect(1920, 0, 1920, 1080)};
    std::shared_ptr<RecordingParts> m_parts = std::make_shared<RecordingParts>();
    std::unique_ptr<MainWindow> m_window;
};

} // namespace calorix::apptest

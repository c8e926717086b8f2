#pragma once

#include "UI/MainWindow/CoreWindowParts.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <memory>

class StoredShortcut;
class CloudClient;
class QAction;
class QPushButton;

namespace Ui {
class MenuWindow;
}

// The 36-pixel bar at the top of the main window: the edition's logo and title, one checkable
// button per page of CoreWindowParts' list with its hotkey, the signed-in user with the user menu,
// help and settings, and the frame buttons. It turns clicks, hotkeys, dropped files and the picture
// and report requests into page indexes and requests to the page stack, and signs the remembered
// user in after the window is shown. GUI thread only.
class MenuWindow : public QWidget {
    Q_OBJECT

public:
    explicit MenuWindow(QWidget* parent = nullptr);
    ~MenuWindow() override;

    // Checks the button of page index (no signal).
    void setPageChecked(int index);
    void setMaxButtonChecked(bool checked);
    void updateTexts();
    void updateLogo();
    // The confirmed logout: signed out, the account's remembered row and password removed.
    void logout();
    // Signs the first remembered row in when it asks for it and its password was remembered;
    // silent on failure. The login button is disabled while the request runs.
    void startAutomaticLogin();

signals:
    void sglCurrentIndexChanged(int index);
    void sglShowMinMainWindow();
    void sglShowMaxMainWindow();
    void sglCloseMainWindow();
    void sglDoShowHelpPage();
    void sglDoShowSettingDialog();
    void sglDoShowLoginDialog();

public slots:
    void onLoginSuccess(QString name);
    // Asks before logging out.
    void onLogoutSuccess();
    void onPictureDropped(QString fileName);
    void onDragVideoFileInApp(QString fileName);
    void onImageSingleAnalysis(QString uid, bool isanalysis);
    void onImageSingleAnalysis(QString uid);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // A button with a hotkey: the page buttons that have one, then settings and help.
    struct KeyedButton {
        QPushButton* button;
        const char* textKey;
        const char* settingName;
    };
    // One button per page, in the list's order, with its hotkey.
    void addPageButtons(int edition);
    void bindHotkey(const KeyedButton& entry);
    // Checks the button of the page that answers request and asks for that page.
    void showPageAnswering(PageRequest request);
    void showLoggedOut();
    // A picture-only button's accessible name and tool tip, from key.
    static void setNamed(QPushButton* button, const char* key);
    // Maximise, or restore while the window is maximised.
    void updateMaxButtonName();

    std::unique_ptr<Ui::MenuWindow> ui;
    // Index by index with CoreWindowParts' pages.
    QList<QPushButton*> m_pageButtons;
    QList<KeyedButton> m_keyedButtons;
    // Made at the first automatic login: the cloud module loads only when needed.
    std::shared_ptr<CloudClient> m_oss;
    QAction* m_changeAccountAction = nullptr;
    QAction* m_logoutAction = nullptr;
    // Closes the window as its close button does (with the question about unsaved work).
    StoredShortcut* m_quitKey = nullptr;
};

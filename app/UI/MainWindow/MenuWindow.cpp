/*
 * Builds the bar's buttons from the page list and turns what the user does into signals. A
 * button's place in m_pageButtons is its page index, and sglCurrentIndexChanged carries that
 * number. Hotkeys and report requests click the button itself, while dropped files and picture
 * requests go through showPageAnswering. The login part shows one of two states, and the automatic
 * login and the logout keep it in step with UserManagement. Texts are set again from their keys on
 * a language change, so code that adds a button must also cover it in updateTexts.
 */
#include "UI/MainWindow/MenuWindow.h"

#include "Common/AppResources.h"
#include "Common/Cloud/CloudClient.h"
#include "Common/ConfigInfo.h"
#include "Common/EditionBranding.h"
#include "Common/EditionFeatures.h"
#include "Common/GlobalAttribute.h"
#include "Common/HotkeyText.h"
#include "Common/PictureModel/ImageManagement.h"
#include "Common/TranslateKey.h"
#include "Common/Translator.h"
#include "Common/UserManagement.h"
#include "Database/TableShortcutsSetting.h"
#include "Database/TableUserInfo.h"
#include "UI/Common/CustomTipsBox.h"
#include "UI/Common/StoredShortcut.h"
#include "ui_MenuWindow.h"

#include <QAction>
#include <QEvent>
#include <QHBoxLayout>
#include <QIcon>
#include <QMenu>
#include <QPixmap>
#include <QPointer>

namespace menuwindow {

// Edition 8 takes its pictures from its own resource folder, all others from the shared one, so a
// name used here must exist in both: "logo.png" becomes ":/image/main/logo.png" outside edition 8.
QString editionPicture(const char* name)
{
    return ConfigInfo::getVersionType() == 8 ? QStringLiteral(":/image_Tavrik/main/") + QLatin1String(name)
                                             : QStringLiteral(":/image/main/") + QLatin1String(name);
}

QString loginPictureStyle(bool signedIn)
{
    return QStringLiteral("QLabel{border-image: url(%1);}")
        .arg(editionPicture(signedIn ? "top_login_s.png" : "top_login_n.png"));
}

bool showsLogin(int edition)
{
    return editionfeatures::showsLogin(edition);
}

QString toolTipFor(const char* key, const QString& shortcut)
{
    return hotkeytext::nameWithKey(translateKey(key), shortcut);
}

} // namespace menuwindow

// The order matters: the page buttons must exist before one is checked, named or connected, and
// the two menu actions before updateTexts gives them their texts.
MenuWindow::MenuWindow(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::MenuWindow>())
{
    ui->setupUi(this);
    const int edition = ConfigInfo::getVersionType();
    if (editionTitleKey(edition) == nullptr)
        ui->labelAppTitle->hide();
    addPageButtons(edition);
    m_keyedButtons << KeyedButton{ui->btnSettings, "MENU_WINDOW_APP_SETTING", "shortcut_menu_setting"}
                   << KeyedButton{ui->btnHelp, "MENU_WINDOW_APP_HELP", "shortcut_menu_help"};
    if (!menuwindow::showsLogin(edition)) {
        ui->labelLogin->hide();
        ui->btnLogin->hide();
        ui->btnLogout->hide();
    }

    setAttribute(Qt::WA_StyledBackground);
    // Marks the start page without asking for it: setChecked does not emit clicked, the signal
    // that page changes are connected to.
    setPageChecked(CoreWindowParts::pageAnswering(PageRequest::Start));
    ui->btnMax->setChecked(true);
    ui->btnLogout->hide();
    // A QLabel has no clicked signal, so presses on the user picture are caught in eventFilter.
    ui->labelLogin->installEventFilter(this);
    ui->labelLogin->setStyleSheet(menuwindow::loginPictureStyle(false));

    m_changeAccountAction = new QAction(this);
    m_logoutAction = new QAction(this);
    // The button is the menu's parent because setMenu does not take ownership.
    auto* userMenu = new QMenu(ui->btnLogout);
    userMenu->setObjectName(QStringLiteral("menuUser"));
    userMenu->addAction(m_changeAccountAction);
    userMenu->addAction(m_logoutAction);
    ui->btnLogout->setMenu(userMenu);

    updateTexts();
    updateLogo();
    ui->btnUpdateQss->hide();

    connect(&Translator::instance(), &Translator::sglLanguageChanged, this, &MenuWindow::updateTexts);
    for (int index = 0; index < m_pageButtons.size(); ++index) {
        // The index is captured by value, so each button keeps its own page number after the loop
        // has moved on.
        connect(m_pageButtons.at(index), &QPushButton::clicked, this,
                [this, index] { emit sglCurrentIndexChanged(index); });
    }
    connect(ui->btnMin, &QPushButton::clicked, this, &MenuWindow::sglShowMinMainWindow);
    connect(ui->btnMax, &QPushButton::clicked, this, &MenuWindow::sglShowMaxMainWindow);
    // Unlike clicked, toggled also fires when code changes the state, so the name follows
    // setMaxButtonChecked too.
    connect(ui->btnMax, &QPushButton::toggled, this, &MenuWindow::updateMaxButtonName);
    connect(ui->btnExit, &QPushButton::clicked, this, &MenuWindow::sglCloseMainWindow);
    m_quitKey = new StoredShortcut("shortcut_custom_quit", this);
    connect(m_quitKey, &StoredShortcut::activated, this, &MenuWindow::sglCloseMainWindow);
    connect(ui->btnHelp, &QPushButton::clicked, this, &MenuWindow::sglDoShowHelpPage);
    connect(ui->btnLogin, &QPushButton::clicked, this, &MenuWindow::sglDoShowLoginDialog);
    connect(ui->btnSettings, &QPushButton::clicked, this, &MenuWindow::sglDoShowSettingDialog);
    connect(m_logoutAction, &QAction::triggered, this, &MenuWindow::onLogoutSuccess);
    connect(m_changeAccountAction, &QAction::triggered, this, &MenuWindow::sglDoShowLoginDialog);

    GlobalAttribute* hub = GlobalAttribute::instance();
    connect(hub, &GlobalAttribute::sglPictureDropped, this, &MenuWindow::onPictureDropped);
    connect(hub, &GlobalAttribute::sglDragVideoFileInApp, this, &MenuWindow::onDragVideoFileInApp);
    const int reportPage = CoreWindowParts::pageAnswering(PageRequest::Reports);
    // A negative index means that no page answers reports; at() must not be called with it.
    if (reportPage >= 0) {
        // Connected to click, a report request checks the button and asks for the page just as the
        // user would.
        connect(ImageManagement::instance(), &ImageManagement::sigImageReport, m_pageButtons.at(reportPage),
                &QPushButton::click);
    }
    // The slot has two overloads, so the one that matches the signal has to be named.
    connect(ImageManagement::instance(), &ImageManagement::sigImageSingleAnalysis, this,
            qOverload<QString, bool>(&MenuWindow::onImageSingleAnalysis));

    // Hotkeys are on after a start (each bound key reads its row); the automatic login waits for
    // the event loop (see startAutomaticLogin).
    for (const KeyedButton& entry : qAsConst(m_keyedButtons))
        bindHotkey(entry);
}

MenuWindow::~MenuWindow() = default;

// Makes a button for each page, including those that stay hidden, because the rest of the class
// uses the page index as the position in m_pageButtons. The form must give menuWindowMenu a
// QHBoxLayout, since the cast is not checked.
void MenuWindow::addPageButtons(int edition)
{
    auto* layout = static_cast<QHBoxLayout*>(ui->menuWindowMenu->layout());
    for (int index = 0; index < CoreWindowParts::kPageCount; ++index) {
        const PageDescription& page = CoreWindowParts::page(index);
        auto* button = new QPushButton(ui->menuWindowMenu);
        button->setObjectName(QLatin1String(page.buttonName));
        button->setMinimumSize(80, 36);
        button->setMaximumSize(QWIDGETSIZE_MAX, 36);
        button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        button->setFocusPolicy(Qt::NoFocus);
        button->setCheckable(true);
        // Buttons with the same parent form one exclusive group: checking one unchecks the others,
        // so no code here has to clear the old page.
        button->setAutoExclusive(true);
        if (page.icon != nullptr)
            button->setIcon(QIcon(QLatin1String(page.icon)));
        // A page without a text key has no button to show.
        if (page.textKey == nullptr || (page.shownInEdition != nullptr && !page.shownInEdition(edition)))
            button->hide();
        layout->addWidget(button);
        m_pageButtons << button;
        // A hotkey also needs a text key, because the button's tool tip is built from both.
        if (page.hotkeySetting != nullptr && page.textKey != nullptr)
            m_keyedButtons << KeyedButton{button, page.textKey, page.hotkeySetting};
    }
}

void MenuWindow::bindHotkey(const KeyedButton& entry)
{
    // Bound to the button: like the button's own shortcut, it acts only while the button is shown.
    auto* key = new StoredShortcut(entry.settingName, entry.button);
    // The lambdas below outlive this call, so they capture the pointers and not entry, which is
    // only a reference. The text key must therefore stay valid as long as the button, as a string
    // literal does.
    QPushButton* button = entry.button;
    // A hotkey clicks its button, so it acts exactly like the click; at once, not after the
    // pressed look's 100 ms.
    connect(key, &StoredShortcut::activated, button, [button] { button->click(); });
    const char* textKey = entry.textKey;
    // Puts a newly announced key into the tool tip at once, without waiting for updateTexts.
    connect(key, &StoredShortcut::keyAnnounced, button, [button, textKey](const QString& keyText) {
        button->setToolTip(menuwindow::toolTipFor(textKey, keyText));
    });
}

// Can be called again at any time after construction: it runs on a language change and on each
// resize, and sets every text afresh from its key.
void MenuWindow::updateTexts()
{
    // The page buttons carry their names; help and settings show pictures only.
    for (int index = 0; index < m_pageButtons.size(); ++index) {
        if (const char* textKey = CoreWindowParts::page(index).textKey)
            m_pageButtons.at(index)->setText(translateKey(textKey));
    }
    ui->btnLogin->setText(translateKey("MENU_WINDOW_APP_LOGIN"));
    m_changeAccountAction->setText(translateKey("MENU_WINDOW_APP_CHANGE_ACCOUNT"));
    m_logoutAction->setText(translateKey("MENU_WINDOW_APP_LOGOUT"));
    if (const char* titleKey = editionTitleKey(ConfigInfo::getVersionType()))
        ui->labelAppTitle->setText(translateKey(titleKey));
    for (const KeyedButton& entry : qAsConst(m_keyedButtons)) {
        // The shortcut is read from the settings table each time, so a rebuilt tool tip shows the
        // key stored now.
        const QString shortcut = TableShortcutsSetting::getSettingValue(QLatin1String(entry.settingName)).toString();
        entry.button->setToolTip(menuwindow::toolTipFor(entry.textKey, shortcut));
    }
    // The picture-only buttons: help, settings and the window's own.
    ui->btnHelp->setAccessibleName(translateKey("MENU_WINDOW_APP_HELP"));
    ui->btnSettings->setAccessibleName(translateKey("MENU_WINDOW_APP_SETTING"));
    setNamed(ui->btnMin, "MENU_WINDOW_MINIMIZE");
    setNamed(ui->btnExit, "PUBLIC_MODULE_APP_CLOSE");
    updateMaxButtonName();
}

// The tool tip is taken from the accessible name, so both show the same translation.
void MenuWindow::setNamed(QPushButton* button, const char* key)
{
    button->setAccessibleName(translateKey(key));
    button->setToolTip(button->accessibleName());
}

void MenuWindow::updateMaxButtonName()
{
    // Checked while the window is maximised: the button then restores it.
    setNamed(ui->btnMax, ui->btnMax->isChecked() ? "MENU_WINDOW_RESTORE" : "MENU_WINDOW_MAXIMIZE");
}

void MenuWindow::updateLogo()
{
    const int edition = ConfigInfo::getVersionType();
    // Editions without a title show no logo either.
    const QPixmap logo = QPixmap::fromImage(readPictureOfItsSuffix(menuwindow::editionPicture("logo.png")));
    // A picture that can't be read gives a null pixmap, and the label is then hidden instead of
    // leaving an empty space.
    if (editionTitleKey(edition) == nullptr || logo.isNull()) {
        ui->labelAppLogo->hide();
        return;
    }
    // The size must be fixed first, because the scaling below reads it from the label.
    ui->labelAppLogo->setFixedSize(90, 34);
    ui->labelAppLogo->setPixmap(logo.scaled(ui->labelAppLogo->size(), Qt::IgnoreAspectRatio, Qt::FastTransformation));
    ui->labelAppLogo->show();
}

// An index outside the list, such as the negative one for a request without a page, changes
// nothing.
void MenuWindow::setPageChecked(int index)
{
    if (index >= 0 && index < m_pageButtons.size())
        m_pageButtons.at(index)->setChecked(true);
}

// Checking the button from code emits no clicked signal, so the page has to be asked for
// separately. If no page answers the request, neither happens.
void MenuWindow::showPageAnswering(PageRequest request)
{
    const int index = CoreWindowParts::pageAnswering(request);
    if (index < 0)
        return;
    setPageChecked(index);
    emit sglCurrentIndexChanged(index);
}

// This emits toggled but not clicked, so the window can set the button without getting a new
// maximise request back.
void MenuWindow::setMaxButtonChecked(bool checked)
{
    ui->btnMax->setChecked(checked);
}

// Changes only the bar; the caller must store the user in UserManagement itself, as
// startAutomaticLogin does before calling this.
void MenuWindow::onLoginSuccess(QString name)
{
    ui->btnLogout->setText(name + QLatin1Char(' '));
    ui->labelLogin->setStyleSheet(menuwindow::loginPictureStyle(true));
    ui->btnLogin->hide();
    ui->btnLogout->show();
}

void MenuWindow::showLoggedOut()
{
    ui->btnLogout->setText(QString());
    ui->labelLogin->setStyleSheet(menuwindow::loginPictureStyle(false));
    ui->btnLogin->show();
    ui->btnLogout->hide();
}

// Runs when the logout action is chosen, before anything has changed. Only the box's confirm
// signal leads to logout(); closing it in another way leaves the user signed in.
void MenuWindow::onLogoutSuccess()
{
    auto* box = new CustomTipsBox(this);
    box->setTitle(QStringLiteral("PUBLIC_MODULE_MESSAGE_TIPS"));
    box->setText(QStringLiteral("LOGOUT_DIALOG_TIPS"));
    connect(box, &CustomTipsBox::sglSelectConfirm, this, &MenuWindow::logout);
    box->exec();
    // Deletion is left to the event loop, so the box is not destroyed while one of its own
    // handlers may still be running.
    box->deleteLater();
}

void MenuWindow::logout()
{
    showLoggedOut();
    // Only the token and the flag are reset. The account name stays in info because it selects the
    // remembered row to delete below.
    CurrentUserInfo info = UserManagement::instance()->getUserInfo();
    info.token.clear();
    info.loggedIn = false;
    UserManagement::instance()->setUserInfo(info);
    TableUserInfo::deleteUserInfo(info.account);
}

// Looks at the first remembered row only. It gives up without a message if there is no row, the
// row doesn't ask for automatic login or its password is empty.
void MenuWindow::startAutomaticLogin()
{
    const QList<UserInfoData> rows = TableUserInfo::getUserInfoList();
    if (rows.isEmpty() || !rows.first().is_auto_login || rows.first().user_password.isEmpty())
        return;
    const UserInfoData row = rows.first();
    // The client is made once and kept, so a later call uses it again with the server address set
    // here.
    if (!m_oss) {
        m_oss = makeCloudClient();
        m_oss->SetServer(ConfigInfo::instance().getOssServerAddress().toUtf8().toStdString());
    }
    // The nested loop still delivers clicks, so the button is disabled to keep a second login from
    // being started with it meanwhile.
    ui->btnLogin->setEnabled(false);
    // The login waits in a nested event loop, in which the window may close: the client and this
    // menu are held and checked across it.
    const std::shared_ptr<CloudClient> oss = m_oss;
    const QPointer<MenuWindow> alive(this);
    std::string token;
    const int result =
        oss->UserLogin(row.user_name.toUtf8().toStdString(), row.user_password.toUtf8().toStdString(), token);
    // The menu may have been destroyed during the wait, so no member may be touched before this
    // check. The local oss keeps the client alive until the call has returned.
    if (!alive)
        return;
    ui->btnLogin->setEnabled(true);
    // Zero means success. On any other result the button is usable again and the bar stays signed
    // out.
    if (result != 0)
        return;
    CurrentUserInfo info;
    info.account = row.user_name;
    info.token = QString::fromUtf8(token.c_str());
    info.loggedIn = true;
    // The user is stored before the bar shows the name, so the bar never shows a login that
    // UserManagement doesn't have yet.
    UserManagement::instance()->setUserInfo(info);
    onLoginSuccess(row.user_name);
}

// The file name is not used: the drop only brings the picture page to the front.
void MenuWindow::onPictureDropped(QString)
{
    showPageAnswering(PageRequest::Pictures);
}

void MenuWindow::onDragVideoFileInApp(QString)
{
    showPageAnswering(PageRequest::Videos);
}

void MenuWindow::onImageSingleAnalysis(QString, bool)
{
    showPageAnswering(PageRequest::Pictures);
}

void MenuWindow::onImageSingleAnalysis(QString)
{
    showPageAnswering(PageRequest::Pictures);
}

bool MenuWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui->labelLogin && event->type() == QEvent::MouseButtonPress) {
        // Passes the press on to whichever button the login state shows; the logout button carries
        // the user menu. isHidden() is true only after an explicit hide(), so a hidden parent does
        // not affect the choice. While the automatic login runs, the login button is disabled and
        // click() does nothing.
        if (!ui->btnLogin->isHidden())
            ui->btnLogin->click();
        else
            ui->btnLogout->click();
    }
    // The press is not consumed, so the label still gets it.
    return QWidget::eventFilter(watched, event);
}

void MenuWindow::resizeEvent(QResizeEvent* event)
{
    // Each resize goes through updateTexts, so the stored shortcuts are read again here as well.
    updateTexts();
    QWidget::resizeEvent(event);
}

#include "UI/MainWindow/CoreWindowParts.h"

#include "Common/ConfigInfo.h"
#include "Common/EditionFeatures.h"
#include "UI/Account/CheckUpdateDialog.h"
#include "UI/Account/LoginDialog.h"
#include "UI/Account/TaskAccountPage.h"
#include "UI/FileManage/FileManagerPage.h"
#include "UI/HelpPage/HelpPage.h"
#include "UI/ImageAlgorithm/ImageAlgorithmPage.h"
#include "UI/ImageAnalyse/ImageAnalysePage.h"
#include "UI/ReportEdit/ReportEditPage.h"
#include "UI/SettingsPage/SettingPage.h"
#include "UI/VideoAnalyse/VideoAnalysePage.h"

#include <QStyle>

#include <iterator>

namespace corewindowparts {

template <typename Page> CoreWindowPage plainPage(QWidget* parent)
{
    CoreWindowPage page;
    page.widget = new Page(parent);
    return page;
}

// A page that hands the parts it does not show at first to the idle steps, one at a time.
template <typename Page> CoreWindowPage pageBuiltInParts(QWidget* parent)
{
    auto* widget = new Page(parent);
    CoreWindowPage page;
    page.widget = widget;
    page.buildPartWhenIdle = [widget] { return widget->buildNextPart(); };
    return page;
}

CoreWindowPage imageAnalysePage(QWidget* parent)
{
    auto* imagePage = new ImageAnalysePage(parent);
    CoreWindowPage page;
    page.widget = imagePage;
    // Unsaved edits are asked about when the page is left and before a close while it is shown.
    page.leavePage = [imagePage] { return imagePage->leavePage(); };
    page.enterPage = [imagePage] { imagePage->enterPage(); };
    page.checkSaveBeforeClose = [imagePage] { return imagePage->checkSaveBeforeClose(); };
    page.singleAnalysis = [imagePage] { emit imagePage->sglSingleAnalysis(); };
    page.buildPartWhenIdle = [imagePage] { return imagePage->buildNextPart(); };
    return page;
}

CoreWindowPage reportEditPage(QWidget* parent)
{
    auto* reportPage = new ReportEditPage(parent);
    CoreWindowPage page;
    page.widget = reportPage;
    page.hasUnsavedDocument = [reportPage] { return reportPage->hasUnsavedDocument(); };
    page.saveDocumentsBeforeClose = [reportPage] { return reportPage->saveDocumentsBeforeClose(); };
    return page;
}

constexpr bool never(int)
{
    return false;
}

// Every page of the main window, in the order of the stack and of the menu bar's buttons.
constexpr PageDescription kPages[] = {
    {"fileManagerPage", "btnFileManager", "MENU_WINDOW_FILE_MANAGER", nullptr, nullptr, "shortcut_menu_file_manage",
     PageRequest::Start, &plainPage<FileManagerPage>},
    {"imageAnalysePage", "btnImageAnalyse", "MENU_WINDOW_IMAGE_ANALYSE", nullptr, nullptr, "shortcut_menu_pic_analyze",
     PageRequest::Pictures, &imageAnalysePage},
    {"videoAnalysePage", "btnVideoAnalyse", "MENU_WINDOW_VIDEO_ANALYSE", nullptr, &editionfeatures::showsVideoAnalysis,
     "shortcut_menu_video_analyze", PageRequest::Videos, &pageBuiltInParts<VideoAnalysePage>},
    {"reportEditPage", "btnReportEdit", "MENU_WINDOW_REPORT_EDIT", nullptr, nullptr, "shortcut_menu_report_edit",
     PageRequest::Reports, &reportEditPage},
    {"imageAlgorithmPage", "btnImageAlgorithm", "MENU_WINDOW_IMAGE_ALGORITHM", nullptr, nullptr,
     "shortcut_menu_img_algothrim", PageRequest::None, &pageBuiltInParts<ImageAlgorithmPage>},
    // Built, but no edition shows its button yet.
    {"taskAccountPage", "btnTaskAccount", nullptr, nullptr, &never, nullptr, PageRequest::None,
     &plainPage<TaskAccountPage>},
};

std::shared_ptr<CoreWindowParts>& installedParts()
{
    static std::shared_ptr<CoreWindowParts> parts;
    return parts;
}

// Connects an overlay's signal to the window's answer, for as long as the overlay lives; an answer
// the window does not give stays unconnected.
template <typename Overlay, typename Signal, typename Request>
void connectRequest(Overlay* overlay, Signal signal, const Request& request)
{
    if (request)
        QObject::connect(overlay, signal, overlay, request);
}

} // namespace corewindowparts

const int CoreWindowParts::kPageCount = int(std::size(corewindowparts::kPages));

CoreWindowParts::~CoreWindowParts() = default;

const PageDescription& CoreWindowParts::page(int index)
{
    Q_ASSERT(index >= 0 && index < kPageCount);
    return corewindowparts::kPages[index];
}

int CoreWindowParts::pageAnswering(PageRequest request)
{
    for (int index = 0; index < kPageCount; ++index) {
        if ((unsigned(corewindowparts::kPages[index].requests) & unsigned(request)) != 0)
            return index;
    }
    return -1;
}

QString CoreWindowParts::pageObjectName(int index)
{
    return index >= 0 && index < kPageCount ? QString::fromLatin1(corewindowparts::kPages[index].id) : QString();
}

CoreWindowPage CoreWindowParts::createPageIn(int index, QWidget* stack)
{
    QWidget* const outer = m_pageParent;
    m_pageParent = stack;
    CoreWindowPage page = createPage(index);
    m_pageParent = outer;
    markAsWindowPage(page.widget);
    return page;
}

void CoreWindowParts::markAsWindowPage(QWidget* page)
{
    if (page == nullptr)
        return;
    // The style sheet's rule for every page gives it its background and its labels their colour,
    // so a page without rules of its own is readable.
    page->setProperty(kWindowPageProperty, true);
    page->setAttribute(Qt::WA_StyledBackground);
    // A page styled before it was marked takes the rule at once.
    if (page->testAttribute(Qt::WA_WState_Polished)) {
        page->style()->unpolish(page);
        page->style()->polish(page);
    }
}

CoreWindowPage CoreWindowParts::createPage(int index)
{
    CoreWindowPage page = corewindowparts::kPages[index].create(pageParent());
    page.widget->setObjectName(pageObjectName(index));
    return page;
}

CoreWindowOverlay CoreWindowParts::createOverlay(Overlay overlay, QWidget* parent, const OverlayRequests& requests)
{
    using corewindowparts::connectRequest;
    switch (overlay) {
    case Help: {
        auto* help = new HelpPage(parent);
        connectRequest(help, &HelpPage::sglDoHideHelpPage, requests.hide);
        connectRequest(help, &HelpPage::sglShowCheckUpdateDlg, requests.checkForUpdate);
        return {help, {}};
    }
    case Setting: {
        auto* setting = new SettingPage(parent);
        connectRequest(setting, &SettingPage::sglDoHideSettingPage, requests.hide);
        return {setting, [setting] { return setting->buildNextPart(); }};
    }
    case CheckUpdate: {
        auto* update = new CheckUpdateDialog(parent);
        connectRequest(update, &CheckUpdateDialog::sglDoHideCheckUpdateDlg, requests.hide);
        return {update, {}};
    }
    case Login: {
        // Not made where the edition has no account: the dialog would load the cloud client module.
        if (!editionfeatures::showsLogin(ConfigInfo::getVersionType()))
            return {};
        auto* login = new LoginDialog(parent);
        connectRequest(login, &LoginDialog::sglDoHideLoginDialog, requests.hide);
        connectRequest(login, &LoginDialog::sglLoginSuccess, requests.loggedIn);
        return {login, {}};
    }
    }
    return {};
}

std::shared_ptr<CoreWindowParts> CoreWindowParts::current()
{
    auto& parts = corewindowparts::installedParts();
    if (!parts)
        parts = std::make_shared<CoreWindowParts>();
    return parts;
}

void CoreWindowParts::install(std::shared_ptr<CoreWindowParts> parts)
{
    corewindowparts::installedParts() = std::move(parts);
}

#include "UI/MainWindow/CoreWindowParts.h"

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

namespace {

std::shared_ptr<CoreWindowParts>& installedParts()
{
    static std::shared_ptr<CoreWindowParts> parts;
    return parts;
}

} // namespace

CoreWindowParts::~CoreWindowParts() = default;

QString CoreWindowParts::pageObjectName(int index)
{
    static const char* const names[kPageCount] = {"fileManagerPage", "imageAnalysePage",   "videoAnalysePage",
                                                  "reportEditPage",  "imageAlgorithmPage", "taskAccountPage"};
    return index >= 0 && index < kPageCount ? QString::fromLatin1(names[index]) : QString();
}

CoreWindowPage CoreWindowParts::createPageIn(int index, QWidget* stack)
{
    QWidget* const outer = m_pageParent;
    m_pageParent = stack;
    CoreWindowPage page = createPage(index);
    m_pageParent = outer;
    return page;
}

CoreWindowPage CoreWindowParts::createPage(int index)
{
    QWidget* parent = pageParent();
    CoreWindowPage page;
    switch (index) {
    case 0:
        page.widget = new FileManagerPage(parent);
        break;
    case 1: {
        auto* imagePage = new ImageAnalysePage(parent);
        page.widget = imagePage;
        page.leavePage = [imagePage] { return imagePage->leavePage(); };
        page.enterPage = [imagePage] { imagePage->enterPage(); };
        page.checkSaveBeforeClose = [imagePage] { return imagePage->checkSaveBeforeClose(); };
        page.singleAnalysis = [imagePage] { emit imagePage->sglSingleAnalysis(); };
        break;
    }
    case 2:
        page.widget = new VideoAnalysePage(parent);
        break;
    case 3: {
        auto* reportPage = new ReportEditPage(parent);
        page.widget = reportPage;
        page.hasUnsavedDocument = [reportPage] { return reportPage->hasUnsavedDocument(); };
        page.saveDocumentsBeforeClose = [reportPage] { return reportPage->saveDocumentsBeforeClose(); };
        break;
    }
    case 4:
        page.widget = new ImageAlgorithmPage(parent);
        break;
    case 5:
        page.widget = new TaskAccountPage(parent);
        break;
    default:
        // Not in this build yet: an empty page keeps the indexes.
        page.widget = new QWidget(parent);
        break;
    }
    page.widget->setObjectName(pageObjectName(index));
    return page;
}

QDialog* CoreWindowParts::createOverlay(Overlay overlay, QWidget* parent)
{
    switch (overlay) {
    case Help:
        return new HelpPage(parent);
    case Setting:
        return new SettingPage(parent);
    case CheckUpdate:
        return new CheckUpdateDialog(parent);
    case Login:
        return new LoginDialog(parent);
    }
    return nullptr;
}

std::shared_ptr<CoreWindowParts> CoreWindowParts::current()
{
    if (!installedParts())
        installedParts() = std::make_shared<CoreWindowParts>();
    return installedParts();
}

void CoreWindowParts::install(std::shared_ptr<CoreWindowParts> parts)
{
    installedParts() = std::move(parts);
}

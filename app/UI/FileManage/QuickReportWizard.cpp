/*
 * Keeps one replaceable function that runs the quick-report wizard, so callers need not know its
 * dialog; without one, a run is logged and comes back not accepted.
 */
#include "UI/FileManage/QuickReportWizard.h"

#include <QDebug>

namespace quickreportwizard {

QuickReportWizard::Runner& registeredRunner()
{
    // Built on first use, so registration does not depend on static initialisation order.
    static QuickReportWizard::Runner runner;
    return runner;
}

} // namespace quickreportwizard

QuickReportWizardResult QuickReportWizard::run(const QuickReportWizardRequest& request)
{
    if (!quickreportwizard::registeredRunner()) {
        qWarning() << "The quick-report wizard is not in this build;" << request.imageIds.size() << "pictures not reported";
        return QuickReportWizardResult();
    }
    return quickreportwizard::registeredRunner()(request);
}

void QuickReportWizard::setRunner(Runner runner)
{
    quickreportwizard::registeredRunner() = std::move(runner);
}

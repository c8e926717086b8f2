#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

// The quick-report wizard as the file manager runs it. The report editor registers the wizard's
// dialog here; until it does, a run logs that the wizard is not in this build and is rejected.
// Tests register a stand-in. GUI thread only.
struct QuickReportWizardRequest {
    QStringList imageIds;
    QString coverTemplateId;
    QString contentTemplateId;
    QWidget* parent = nullptr;
};

struct QuickReportWizardResult {
    bool accepted = false;
    // The templates chosen in the wizard; meaningful only when accepted.
    QString coverTemplateId;
    QString contentTemplateId;
};

class QuickReportWizard {
public:
    using Runner = std::function<QuickReportWizardResult(const QuickReportWizardRequest& request)>;

    // Runs the registered wizard modally.
    static QuickReportWizardResult run(const QuickReportWizardRequest& request);
    // An empty runner restores the default.
    static void setRunner(Runner runner);
};

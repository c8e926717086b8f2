#pragma once

#include "UI/ReportEdit/ReportPageTextField.h"

#include <memory>

namespace Ui {
class ReportHeaderWidget;
}

// The page's header field, placed by the page canvas in the header band of every page.
class ReportHeaderWidget : public ReportPageTextField {
    Q_OBJECT

public:
    explicit ReportHeaderWidget(QWidget* parent = nullptr);
    ~ReportHeaderWidget() override;

private:
    std::unique_ptr<Ui::ReportHeaderWidget> ui;
};

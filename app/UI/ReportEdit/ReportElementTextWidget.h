#pragma once

#include "UI/ReportEdit/ReportElementBaseWidget.h"

#include <memory>

class ReportElementText;

namespace Ui {
class ReportElementTextWidget;
}

// A text element on the page canvas: an editable plain-text box whose alignment covers the whole
// text. What the user types is written to the element when the box loses the focus.
class ReportElementTextWidget : public ReportElementBaseWidget {
    Q_OBJECT

public:
    ReportElementTextWidget(ReportElementText* element, QWidget* parent);
    ~ReportElementTextWidget() override;

    ReportElementText* getElement() const;
    virtual void setElement(ReportElementText* element);
    void saveElementContents() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

public slots:
    void updateWidget() override;

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void updatePlaceholderText();

    std::unique_ptr<Ui::ReportElementTextWidget> ui;
    // The form's own placeholder, kept for the types without one of their own.
    QString m_formPlaceholder;
};

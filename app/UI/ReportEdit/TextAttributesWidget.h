#pragma once

#include "UI/ReportEdit/FontAttributesPanel.h"

#include <QPointer>

#include <memory>

class AttributePanelBinding;
class ReportElementTextWidget;

namespace Ui {
class TextAttributesWidget;
}

// The text section of the attribute panel: the font of an ordinary or smart-analysis text and, for
// the latter, the infrared picture its text comes from. Every change goes to the bound element
// widget at once; binding fills the controls with their connections dropped, so it writes nothing.
// The element widget is not owned; one that goes away counts as unbound. GUI thread only.
class TextAttributesWidget : public FontAttributesPanel {
    Q_OBJECT

public:
    explicit TextAttributesWidget(QWidget* parent = nullptr);
    ~TextAttributesWidget() override;

    // Binds the panel to widget, or unbinds it for null.
    void setEditElement(ReportElementTextWidget* widget);
    ReportElementTextWidget* editElement() const;

public slots:
    void setRelatedElementId(QString element_id);

protected:
    ReportElementBaseWidget* fontElement() const override;

private:
    void onLanguageChanged();
    void connectElementSignals(AttributePanelBinding& binding);
    void fillFromElement();

    std::unique_ptr<Ui::TextAttributesWidget> ui;
    std::unique_ptr<AttributePanelBinding> m_binding;
    QPointer<ReportElementTextWidget> m_element;
};

#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

#include <memory>

class AttributePanelBinding;
class ReportElementImageWidget;

namespace Ui {
class ImageAttributesWidget;
}

// The picture section of the attribute panel: the kind of a picture element (infrared,
// visible-light, ordinary) and, for a visible-light picture, the infrared picture whose visible
// image it shows. A change of kind empties the element's picture. Binding fills the controls with
// their connections dropped, so it writes nothing. The element widget is not owned; one that goes
// away counts as unbound. GUI thread only.
class ImageAttributesWidget : public QWidget {
    Q_OBJECT

public:
    explicit ImageAttributesWidget(QWidget* parent = nullptr);
    ~ImageAttributesWidget() override;

    // Binds the panel to widget, or unbinds it for null.
    void setEditElement(ReportElementImageWidget* widget);
    ReportElementImageWidget* editElement() const;

public slots:
    void setImageType(int index);
    void setRelatedElementId(QString element_id);

private:
    void onLanguageChanged();
    void connectElementSignals(AttributePanelBinding& binding);
    void fillFromElement();
    // Lists the element's page's infrared pictures again.
    void refillPictures();

    std::unique_ptr<Ui::ImageAttributesWidget> ui;
    std::unique_ptr<AttributePanelBinding> m_binding;
    QPointer<ReportElementImageWidget> m_element;
};

#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

#include <memory>

class AttributePanelBinding;
class ReportElementImageWidget;

namespace Ui {
class DiagramAttributesWidget;
}

// The chart section of the attribute panel: the infrared picture a histogram or temperature chart
// is computed from, and the analysis object of that picture it shows (lines for a chart; rectangles,
// ellipses, lines and polygons for a histogram), named by the object's name. Binding fills the
// controls with their connections dropped, so it writes nothing; a stored name the picture lacks
// shows the first suitable object while the element keeps its name. The element widget is not
// owned; one that goes away counts as unbound. GUI thread only.
class DiagramAttributesWidget : public QWidget {
    Q_OBJECT

public:
    explicit DiagramAttributesWidget(QWidget* parent = nullptr);
    ~DiagramAttributesWidget() override;

    // Binds the panel to widget, or unbinds it for null.
    void setEditElement(ReportElementImageWidget* widget);
    ReportElementImageWidget* editElement() const;

public slots:
    void setRelatedElementId(QString element_id);
    void setRelatedObject(QString object_id);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void onLanguageChanged();
    // The labels' texts whole where the panel's width allows, elided (with the whole text as tool tip
    // and accessible name) where it does not.
    void fitTexts();
    void connectElementSignals(AttributePanelBinding& binding);
    void fillFromElement();
    // Lists the objects of the related picture that suit the chart and selects the element's.
    void fillObjects();

    std::unique_ptr<Ui::DiagramAttributesWidget> ui;
    std::unique_ptr<AttributePanelBinding> m_binding;
    QPointer<ReportElementImageWidget> m_element;
};

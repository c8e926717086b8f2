#pragma once

#include "UI/ReportEdit/FontAttributesPanel.h"

#include <QPointer>

#include <memory>

class AttributePanelBinding;
class ReportElementTableWidget;

namespace Ui {
class TableAttributesWidget;
}

// The table section of the attribute panel: the table's kind (ordinary, parameter, object, object
// comparison), its related infrared picture, rows and columns, its font, and for a comparison table
// the compared temperature kinds and objects. Every change goes to the bound element widget at once;
// binding fills the controls with their connections dropped, so it writes nothing back, except the
// default compare set-up a comparison table takes when it has none (all three kinds; the first two
// objects of a picture with at least two). Compared objects are stored as positions in the related
// picture's objects by ascending id. The element widget is not owned; one that goes away counts as
// unbound. GUI thread only.
class TableAttributesWidget : public FontAttributesPanel {
    Q_OBJECT

public:
    explicit TableAttributesWidget(QWidget* parent = nullptr);
    ~TableAttributesWidget() override;

    // Binds the panel to widget, or unbinds it for null.
    void setEditElement(ReportElementTableWidget* widget);
    ReportElementTableWidget* editElement() const;

public slots:
    void setTableRows(int value);
    void setTableColumns(int value);
    void setTableType(int index);
    void setRelatedElementId(QString element_id);
    void tempTypeCheckStateChanged();
    void objectCheckStateChanged(qlonglong object_id, bool checked);
    void loadObjectCompareConfig();

protected:
    ReportElementBaseWidget* fontElement() const override;

private:
    void onLanguageChanged();
    void connectElementSignals(AttributePanelBinding& binding);
    void fillFromElement();
    void showCompareBlocks(bool shown);

    std::unique_ptr<Ui::TableAttributesWidget> ui;
    std::unique_ptr<AttributePanelBinding> m_binding;
    QPointer<ReportElementTableWidget> m_element;
};

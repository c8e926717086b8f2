#pragma once

#include <QString>
#include <QWidget>

#include <memory>

namespace Ui {
class ReportTemplatePageItem;
}

// One page template in the template dialog's strips: its thumbnail, its name (renamed in place for
// user templates) and the default marker. The item only names its template by id and looks it up
// in the template store when it needs it, so a reload of the store never leaves it pointing at a
// deleted template. GUI thread only.
class ReportTemplatePageItem : public QWidget {
    Q_OBJECT

public:
    explicit ReportTemplatePageItem(QWidget* parent = nullptr);
    ~ReportTemplatePageItem() override;

    // Shows the template of id (thumbnail stretched to the picture's box, name); an unknown id
    // clears the item and stores an empty id. The same id again does nothing.
    void setTemplateId(const QString& id);
    QString templateId() const { return m_templateId; }
    void setSelected(bool selected);
    bool isSelected() const { return m_isSelected; }
    void setDefault(bool isDefault);
    bool isDefault() const { return m_isDefault; }
    // Whether the rename button shows.
    void setEditable(bool editable);

signals:
    void sigPageItemSelected(ReportTemplatePageItem* this_item);

public slots:
    // Selects the item and opens its name for editing, all of it selected.
    void onEditTemplatePageName();
    // Closes the name field: empty restores the name, a new name is stored and written.
    void onEditFinished();
    void updateWidgetsText();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    std::unique_ptr<Ui::ReportTemplatePageItem> ui;
    QString m_templateId;
    bool m_isSelected = false;
    bool m_isDefault = false;
};

#pragma once

#include <QComboBox>

class QEvent;

// The program's combo box: its pop-up is a plain list view, so the style sheet's item rules apply
// and single rows can be hidden (QListView::setRowHidden). Otherwise an ordinary QComboBox.
class CustomComboBox : public QComboBox {
    Q_OBJECT

public:
    explicit CustomComboBox(QWidget* parent = nullptr);

protected:
    void changeEvent(QEvent* event) override;
};

#include "UI/Common/CustomComboBox.h"

#include <QListView>

CustomComboBox::CustomComboBox(QWidget* parent) : QComboBox(parent)
{
    setView(new QListView(this));
}

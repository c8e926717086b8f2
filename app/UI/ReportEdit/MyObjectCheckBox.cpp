/*
 * Passes the check box's toggles on as a signal that carries the stored object id.
 */
#include "UI/ReportEdit/MyObjectCheckBox.h"

MyObjectCheckBox::MyObjectCheckBox(const QString& text, QWidget* parent) : QCheckBox(text, parent)
{
    connect(this, &QCheckBox::toggled, this, &MyObjectCheckBox::onChecked);
}

void MyObjectCheckBox::onChecked(bool checked)
{
    emit sigObjectChecked(m_objectId, checked);
}

/*
 * Centres a check box between stretches and turns the user's clicks into a signal that carries the
 * object's id.
 */
#include "UI/ImageAnalyse/MyCheckBox.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

constexpr int kCheckBoxWidth = 50;

} // namespace

MyCheckBox::MyCheckBox(qlonglong id, const QString& text, QWidget* parent)
    : QWidget(parent), m_id(id), m_checkBox(new QCheckBox(text, this))
{
    // Without this attribute a QWidget subclass does not paint the background its style sheet
    // sets.
    setAttribute(Qt::WA_StyledBackground, true);
    m_checkBox->setObjectName(QStringLiteral("checkBoxObject"));
    m_checkBox->setFixedWidth(kCheckBoxWidth);
    // The box cuts long names: the whole name stays readable in the tool tip and to screen readers.
    m_checkBox->setToolTip(text);
    m_checkBox->setAccessibleName(text);

    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->addStretch();
    row->addWidget(m_checkBox);
    row->addStretch();
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addStretch();
    column->addLayout(row);
    column->addStretch();

    // clicked, unlike toggled, is not emitted by QCheckBox::setChecked, so setting the state from
    // code reports nothing.
    connect(m_checkBox, &QCheckBox::clicked, this,
            [this](bool checked) { emit sigAnalyzeObjCheckedChange(m_id, checked); });
}

void MyCheckBox::setChecked(bool checked)
{
    // Also silences toggled and stateChanged for anyone connected to the box through checkBox().
    const QSignalBlocker blocker(m_checkBox);
    m_checkBox->setChecked(checked);
}

bool MyCheckBox::isChecked() const
{
    return m_checkBox->isChecked();
}

/*
 * Builds one row from child widgets and keeps no copy of its data: the name lives in the label,
 * the colour in the swatch's palette and the checked state in the check box, so each getter reads
 * back what the matching setter wrote. The check box pointer stays null in rows built without one,
 * so the methods that use it test it first.
 */
#include "UI/VideoAnalyse/AnalyseShowItem.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>

AnalyseShowItem::AnalyseShowItem(bool hasCheckBox, QWidget* parent) : QWidget(parent)
{
    setFixedHeight(20);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    if (hasCheckBox) {
        m_checkBox = new QCheckBox(this);
        m_checkBox->setObjectName(QStringLiteral("boxShowItem"));
        layout->addWidget(m_checkBox);
        // clicked follows user action only, so setChecked called from code emits no
        // sglCheckBoxClicked.
        connect(m_checkBox, &QCheckBox::clicked, this, &AnalyseShowItem::sglCheckBoxClicked);
    }
    m_swatch = new QLabel(this);
    m_swatch->setObjectName(QStringLiteral("labelShowItemColor"));
    m_swatch->setFixedSize(18, 18);
    // Makes the label paint the Window colour of its palette, which is where setColor puts the
    // colour.
    m_swatch->setAutoFillBackground(true);
    layout->addWidget(m_swatch);
    m_name = new QLabel(this);
    m_name->setObjectName(QStringLiteral("labelShowItemName"));
    // Names come from the user and from files.
    m_name->setTextFormat(Qt::PlainText);
    layout->addWidget(m_name);
    auto* end = new QLabel(this);
    end->setFixedSize(18, 6);
    layout->addWidget(end);
}

void AnalyseShowItem::setName(const QString& name)
{
    m_name->setText(name);
    if (m_checkBox)
        m_checkBox->setAccessibleName(name);
}

QString AnalyseShowItem::getName() const
{
    return m_name->text();
}

void AnalyseShowItem::setColor(const QColor& colour)
{
    QPalette palette = m_swatch->palette();
    palette.setColor(QPalette::Window, colour);
    m_swatch->setPalette(palette);
}

QColor AnalyseShowItem::getColor() const
{
    return m_swatch->palette().color(QPalette::Window);
}

void AnalyseShowItem::setChecked(bool checked)
{
    if (m_checkBox)
        m_checkBox->setChecked(checked);
}

bool AnalyseShowItem::isChecked() const
{
    return m_checkBox && m_checkBox->isChecked();
}

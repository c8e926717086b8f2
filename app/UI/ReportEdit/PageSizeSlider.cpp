/*
 * Drives the zoom of the pages from one slider whose value is an index into zoomLevels. The
 * buttons only move the slider; its valueChanged then leads to onSliderChanged, which refreshes
 * buttons and label and emits the scale. All inputs therefore share one path.
 */
#include "UI/ReportEdit/PageSizeSlider.h"

#include "ui_PageSizeSlider.h"

#include <QPainter>
#include <QStyleOption>

const QList<int>& PageSizeSlider::zoomLevels()
{
    static const QList<int> levels{50, 60, 70, 80, 90, 100, 120, 140, 160, 180, 200};
    return levels;
}

PageSizeSlider::PageSizeSlider(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::PageSizeSlider>())
{
    ui->setupUi(this);
    ui->btnPageSizeDecrease->setAccessibleName(QStringLiteral("-"));
    ui->btnPageSizeIncrease->setAccessibleName(QStringLiteral("+"));
    connect(ui->btnPageSizeDecrease, &QPushButton::clicked, this, &PageSizeSlider::decrease);
    connect(ui->btnPageSizeIncrease, &QPushButton::clicked, this, &PageSizeSlider::increase);
    connect(ui->sliderPageSize, &QSlider::valueChanged, this, &PageSizeSlider::onSliderChanged);
}

PageSizeSlider::~PageSizeSlider() = default;

void PageSizeSlider::onSliderChanged(int index)
{
    updateUI();
    // Index 7 gives 140 and so 1.4. An index outside the list falls back to 100 percent.
    emit sigPageSizeScaleChanged(float(zoomLevels().value(index, 100)) / 100.0f);
}

void PageSizeSlider::decrease()
{
    QSlider* slider = ui->sliderPageSize;
    if (slider->value() <= slider->minimum())
        return;
    // Emits nothing itself; the changed value triggers onSliderChanged.
    slider->setValue(slider->value() - slider->singleStep());
}

void PageSizeSlider::increase()
{
    QSlider* slider = ui->sliderPageSize;
    if (slider->value() >= slider->maximum())
        return;
    slider->setValue(slider->value() + slider->singleStep());
}

void PageSizeSlider::updateUI()
{
    const QSlider* slider = ui->sliderPageSize;
    ui->btnPageSizeDecrease->setEnabled(slider->value() != slider->minimum());
    ui->btnPageSizeIncrease->setEnabled(slider->value() != slider->maximum());
    ui->labelPageSize->setText(QStringLiteral("%1%").arg(zoomLevels().value(slider->value(), 100)));
}

// A plain QWidget subclass has to draw PE_Widget itself, or a style sheet's background and border
// would not appear.
void PageSizeSlider::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event)
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}

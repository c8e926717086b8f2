/*
 * Sets up the bar with black and white only, so no inner keys.
 */
#include "UI/ImageAnalyse/ITwoColorSlider.h"

ITwoColorSlider::ITwoColorSlider(QWidget* parent)
    : KeyColorSlider({2, {Qt::black, Qt::white}, {}, QSize(266, 36), "ITwoColorSlider"}, parent)
{
}

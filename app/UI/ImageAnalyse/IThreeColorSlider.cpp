/*
 * Sets up the bar with black, red and white, the inner key at 127.
 */
#include "UI/ImageAnalyse/IThreeColorSlider.h"

IThreeColorSlider::IThreeColorSlider(QWidget* parent)
    : KeyColorSlider({3, {Qt::black, QColor(255, 0, 0), Qt::white}, {127}, QSize(266, 28), "IThreeColorSlider"}, parent)
{
}

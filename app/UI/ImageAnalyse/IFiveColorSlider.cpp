/*
 * Sets up the key-colour bar with black, red, orange, yellow and white, inner keys at 64, 128 and
 * 192.
 */
#include "UI/ImageAnalyse/IFiveColorSlider.h"

IFiveColorSlider::IFiveColorSlider(QWidget* parent)
    : KeyColorSlider({5,
                      {Qt::black, QColor(255, 0, 0), QColor(255, 120, 0), QColor(255, 255, 0), Qt::white},
                      {64, 128, 192},
                      QSize(266, 28),
                      "IFiveColorSlider"},
                     parent)
{
}

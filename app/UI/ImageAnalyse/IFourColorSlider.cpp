/*
 * Sets up the key-colour bar with black, red, orange and white, the inner keys at 85 and 170.
 */
#include "UI/ImageAnalyse/IFourColorSlider.h"

IFourColorSlider::IFourColorSlider(QWidget* parent)
    : KeyColorSlider({4,
                      {Qt::black, QColor(255, 0, 0), QColor(255, 120, 0), Qt::white},
                      {85, 170},
                      QSize(266, 28),
                      "IFourColorSlider"},
                     parent)
{
}

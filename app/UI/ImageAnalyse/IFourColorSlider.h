#pragma once

#include "UI/ImageAnalyse/KeyColorSlider.h"

// The key-colour bar of 4 keys (see KeyColorSlider).
class IFourColorSlider : public KeyColorSlider {
    Q_OBJECT

public:
    explicit IFourColorSlider(QWidget* parent = nullptr);
};

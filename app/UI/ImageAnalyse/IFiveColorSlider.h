#pragma once

#include "UI/ImageAnalyse/KeyColorSlider.h"

// The key-colour bar of 5 keys (see KeyColorSlider).
class IFiveColorSlider : public KeyColorSlider {
    Q_OBJECT

public:
    explicit IFiveColorSlider(QWidget* parent = nullptr);
};

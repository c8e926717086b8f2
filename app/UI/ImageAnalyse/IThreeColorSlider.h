#pragma once

#include "UI/ImageAnalyse/KeyColorSlider.h"

// The key-colour bar of 3 keys (see KeyColorSlider).
class IThreeColorSlider : public KeyColorSlider {
    Q_OBJECT

public:
    explicit IThreeColorSlider(QWidget* parent = nullptr);
};

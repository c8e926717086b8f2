#pragma once

#include "UI/ImageAnalyse/KeyColorSlider.h"

// The key-colour bar of 2 keys (see KeyColorSlider).
class ITwoColorSlider : public KeyColorSlider {
    Q_OBJECT

public:
    explicit ITwoColorSlider(QWidget* parent = nullptr);
};

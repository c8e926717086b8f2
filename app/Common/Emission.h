#pragma once

#include <QObject>

// The built-in table of 21 material emissivities. The parameter editors list the materials by
// their translation keys in table order, so a list row is a table index. Read-only: any thread.
class Emission : public QObject {
    Q_OBJECT

public:
    static constexpr int kMaterialCount = 21;

    // The one object, created on first call and never destroyed.
    static Emission* instance();

    // The emissivity of row index 0..20; -1.0 for any other index.
    float getEmission(int index) const;
    // The first row whose hundredths (row value x 100 in single precision, truncated) equal
    // trunc((value + 0.0045) x 100) computed in double; -1 when none does. 0.96 gives 0, 0.955 gives
    // 3, 0.5 gives -1.
    int getEmissionIndex(float value) const;
    // The translation key of the material of row index 0..20; null for any other index.
    static const char* getMaterialKey(int index);

private:
    Emission() = default;
};

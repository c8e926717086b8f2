#include "Common/Emission.h"

namespace emission {

struct Material {
    const char* key;
    float emissivity;
};

// Row order is fixed: editors show the keys in this order and store the row as a material number.
constexpr Material kMaterials[Emission::kMaterialCount] = {
    {"NORMAL_EMISS_WATER", 0.96f},          {"NORMAL_EMISS_STAINLESS_STEEL", 0.14f},
    {"NORMAL_EMISS_ALUMINUM", 0.09f},       {"NORMAL_EMISS_BLACK_ALUMINUM", 0.95f},
    {"NORMAL_EMISS_ASPHALT", 0.96f},        {"NORMAL_EMISS_BLACK_PAPER", 0.86f},
    {"NORMAL_EMISS_CONCRETE", 0.97f},       {"NORMAL_EMISS_CAST_IRON", 0.81f},
    {"NORMAL_EMISS_GYPSUM", 0.75f},         {"NORMAL_EMISS_RUBBER", 0.95f},
    {"NORMAL_EMISS_WOOD", 0.85f},           {"NORMAL_EMISS_BRICK", 0.75f},
    {"NORMAL_EMISS_ADHESIVE_TAPE", 0.96f},  {"NORMAL_EMISS_COPPER", 0.06f},
    {"NORMAL_EMISS_SKIN", 0.98f},           {"NORMAL_EMISS_PLASTIC", 0.93f},
    {"NORMAL_EMISS_POLY_CARBONATE", 0.80f}, {"NORMAL_EMISS_COPPER_OXIDE", 0.78f},
    {"NORMAL_EMISS_RUST", 0.80f},           {"NORMAL_EMISS_PAINT", 0.90f},
    {"NORMAL_EMISS_SOIL", 0.93f},
};

bool isMaterialIndex(int index)
{
    return index >= 0 && index < Emission::kMaterialCount;
}

} // namespace emission

Emission* Emission::instance()
{
    // Created once even when the first calls race (the static's initialisation is guarded), and
    // never destroyed: pages may still reach it while the program shuts down.
    static Emission* const table = new Emission;
    return table;
}

float Emission::getEmission(int index) const
{
    return emission::isMaterialIndex(index) ? emission::kMaterials[index].emissivity : -1.0f;
}

int Emission::getEmissionIndex(float value) const
{
    // 0.0045 absorbs the representation error of a value such as 0.96 (0.95999998).
    const double hundredths = (double(value) + 0.0045) * 100.0;
    if (!(hundredths > -1.0 && hundredths < 101.0))
        return -1;
    const int wanted = int(hundredths);
    for (int index = 0; index < kMaterialCount; ++index) {
        // Single precision on purpose: copper's 0.06f gives 6 here, 5 in double.
        const float rowHundredths = emission::kMaterials[index].emissivity * 100.0f;
        if (int(rowHundredths) == wanted)
            return index;
    }
    return -1;
}

const char* Emission::getMaterialKey(int index)
{
    return emission::isMaterialIndex(index) ? emission::kMaterials[index].key : nullptr;
}

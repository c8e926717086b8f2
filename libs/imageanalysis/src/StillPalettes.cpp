/*
 * Chooses the palette set of a device model by the catalogue's text rules.
 */
#include "StillPalettes.h"

#include "calorix/common/ModelCatalogue.h"

namespace calorix::imageanalysis {

int stillPaletteSetOf(const char* model)
{
    return catalogue::matchTextRule(TextRuleTable::StillPaletteSet, model, kDefaultStillPaletteSet);
}

} // namespace calorix::imageanalysis

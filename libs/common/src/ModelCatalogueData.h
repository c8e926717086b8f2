#pragma once

// What the generated catalogue data provides to the lookups in ModelCatalogue.cpp.

#include "calorix/common/ModelCatalogue.h"

namespace calorix::catalogue_data {

CatalogueRange<FamilyRow> familyRows(FamilyTable table);
CatalogueRange<const char*> listModels(ModelList list);
CatalogueRange<PaletteTypeRow> paletteTypeRows();
CatalogueRange<ModelPatternRow> patternRows(PatternTable table);
CatalogueRange<TextRuleRow> textRules(TextRuleTable table);
const char* protobufRawFrameModuleCode();
const char* cameraApplicationId();
const char* legacyBase64Alphabet();

} // namespace calorix::catalogue_data

/*
 * Answers questions about camera models from constant tables supplied by catalogue_data. Some
 * functions hand out a whole table or string, others search a table from top to bottom and stop at
 * the first match. Model comparisons are case-sensitive, and a null model gives the same result as
 * one that is not found.
 */
#include "calorix/common/ModelCatalogue.h"

#include "ModelCatalogueData.h"

#include <cstring>

namespace calorix::catalogue {

CatalogueRange<FamilyRow> familyRows(FamilyTable table)
{
    return catalogue_data::familyRows(table);
}

const FamilyRow* findFamilyRow(FamilyTable table, const char* model)
{
    if (model == nullptr)
        return nullptr;
    for (const FamilyRow& row : catalogue_data::familyRows(table)) {
        if (std::strcmp(row.model, model) == 0)
            return &row;
    }
    return nullptr;
}

CatalogueRange<const char*> models(ModelList list)
{
    return catalogue_data::listModels(list);
}

bool contains(ModelList list, const char* model)
{
    if (model == nullptr)
        return false;
    for (const char* entry : catalogue_data::listModels(list)) {
        if (std::strcmp(entry, model) == 0)
            return true;
    }
    return false;
}

CatalogueRange<PaletteTypeRow> paletteTypeRows()
{
    return catalogue_data::paletteTypeRows();
}

CatalogueRange<ModelPatternRow> patternRows(PatternTable table)
{
    return catalogue_data::patternRows(table);
}

// Row order matters, because the first matching row decides. With a prefix row "AB" ahead of an
// exact row "AB12", the model "AB12" gets the value of the prefix row, so narrower rows belong
// first.
int32_t matchPattern(PatternTable table, const char* model, int32_t fallback)
{
    if (model == nullptr)
        return fallback;
    for (const ModelPatternRow& row : catalogue_data::patternRows(table)) {
        // The comparison length is that of the row's text, so a model shorter than the prefix does
        // not match, while an empty prefix matches every model.
        const bool matches = row.isPrefix ? std::strncmp(model, row.text, std::strlen(row.text)) == 0
                                          : std::strcmp(model, row.text) == 0;
        if (matches)
            return row.value;
    }
    return fallback;
}

CatalogueRange<TextRuleRow> textRules(TextRuleTable table)
{
    return catalogue_data::textRules(table);
}

// Here the row's text may stand anywhere in the model: "B1" matches "AB12". Again the first
// matching row wins, so a short text placed early hides longer ones after it.
int32_t matchTextRule(TextRuleTable table, const char* model, int32_t fallback)
{
    if (model == nullptr)
        return fallback;
    for (const TextRuleRow& row : catalogue_data::textRules(table)) {
        if (std::strstr(model, row.text) != nullptr)
            return row.value;
    }
    return fallback;
}

const char* protobufRawFrameModuleCode()
{
    return catalogue_data::protobufRawFrameModuleCode();
}

const char* familyName(MeasureFamily family)
{
    static const char* const names[] = {
        "SeriesA",  "SeriesA2", "SeriesB",  "SeriesC",  "SeriesD",  "SeriesE", "SeriesF",
        "SeriesG",  "SeriesH",  "SeriesH2", "SeriesH3", "SeriesH4", "SeriesJ", "SeriesJ2",
        "SeriesJ3", "Pellura",  "SeriesK",  "SeriesK2", "SeriesL",  "SeriesM",
    };
    // Names are found by position, so they must follow the enum's order. This check catches a
    // differing count but not two names swapped.
    static_assert(sizeof names / sizeof names[0] == static_cast<size_t>(MeasureFamily::SeriesM) + 1,
                  "one name per family");
    const auto index = static_cast<size_t>(family);
    // A value past the last family, or a negative one turned into a huge index, gives an empty
    // string rather than null.
    return index < sizeof names / sizeof names[0] ? names[index] : "";
}

const char* cameraApplicationId()
{
    return catalogue_data::cameraApplicationId();
}

const char* legacyBase64Alphabet()
{
    return catalogue_data::legacyBase64Alphabet();
}

} // namespace calorix::catalogue

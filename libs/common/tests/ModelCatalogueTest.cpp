/*
 * Holds the catalogue's tables and model lists to fixed counts and checks them against each other.
 * Expected values come partly from literals and partly from rows read back out of the tables, so a
 * model name is not repeated here, and a changed row shows up as a broken count or relation. The
 * lookups are probed with altered forms of names from the tables: another case, one character more
 * or less, text in front, and a null pointer. Where a lookup takes a fallback, the tests choose
 * one that tells a miss from a match wherever that matters.
 */
#include "calorix/common/ModelCatalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace calorix {
namespace {

// Counts the rows family by family, so a row moved to another family fails here even though the
// total of 60 stays the same.
TEST(ModelCatalogue, ThermometryTableHasItsRowsPerFamily)
{
    const auto rows = catalogue::familyRows(FamilyTable::Thermometry);
    ASSERT_EQ(rows.size(), 60u);
    std::map<MeasureFamily, int> perFamily;
    for (const FamilyRow& row : rows)
        ++perFamily[row.family];
    EXPECT_EQ(perFamily[MeasureFamily::SeriesA], 9);
    EXPECT_EQ(perFamily[MeasureFamily::SeriesF], 11);
    EXPECT_EQ(perFamily[MeasureFamily::SeriesK] + perFamily[MeasureFamily::SeriesK2], 16);
    // Reading a family through operator[] adds it with count 0 if it has no rows, so another such
    // lookup above this line could raise the number of families past 19.
    EXPECT_EQ(perFamily.size(), 19u);
}

// The 62 rows stand against 60 in the thermometry table. SeriesA has 10 rows here against 9 there,
// and SeriesF 12 against 11, which accounts for the difference of two.
TEST(ModelCatalogue, FileAnalysisTableExtendsTheEngineTableAndNamesItsGroups)
{
    const auto rows = catalogue::familyRows(FamilyTable::FileAnalysis);
    ASSERT_EQ(rows.size(), 62u);
    std::map<MeasureFamily, std::vector<std::string>> perFamily;
    for (const FamilyRow& row : rows) {
        // An assertion and not an expectation: a row without this text ends the test at once.
        ASSERT_NE(row.logText, nullptr) << row.model;
        EXPECT_LE(std::strlen(row.model), 12u) << row.model;
        perFamily[row.family].push_back(row.model);
        // Only models found in both tables are compared. For those, family and reference distance
        // must agree, so a change to either value has to be made in both tables.
        if (const FamilyRow* engine = catalogue::findFamilyRow(FamilyTable::Thermometry, row.model)) {
            EXPECT_EQ(engine->family, row.family) << row.model;
            EXPECT_EQ(engine->referenceDistance, row.referenceDistance) << row.model;
        }
    }
    EXPECT_EQ(perFamily[MeasureFamily::SeriesA].size(), 10u);
    EXPECT_EQ(perFamily[MeasureFamily::SeriesF].size(), 12u);
    EXPECT_EQ(perFamily[MeasureFamily::SeriesC].size(), 2u);

    const auto groupOf = [](ModelList list) {
        const auto models = catalogue::models(list);
        return std::vector<std::string>(models.begin(), models.end());
    };
    // Vectors compare in order, and perFamily keeps the order of the table. The list must
    // therefore give the SeriesK rows first and the SeriesK2 rows after them, each in table order;
    // the same models in another order fail.
    std::vector<std::string> k = perFamily[MeasureFamily::SeriesK];
    k.insert(k.end(), perFamily[MeasureFamily::SeriesK2].begin(), perFamily[MeasureFamily::SeriesK2].end());
    EXPECT_EQ(groupOf(ModelList::FileSeriesK), k);
    EXPECT_EQ(groupOf(ModelList::FileSeriesG), perFamily[MeasureFamily::SeriesG]);
    EXPECT_EQ(groupOf(ModelList::FileSeriesL), perFamily[MeasureFamily::SeriesL]);
    // The result is dereferenced unchecked, so the first model of the file table has to exist in
    // the thermometry table as well. There its logText is null, which callers of that table must
    // expect.
    EXPECT_EQ(catalogue::findFamilyRow(FamilyTable::Thermometry, rows[0].model)->logText, nullptr);
}

TEST(ModelCatalogue, LookupsCompareWholeStringsCaseSensitively)
{
    // The reference is used after the returned range is gone, so the rows have to live in the
    // catalogue itself and not in the returned object.
    const FamilyRow& first = catalogue::familyRows(FamilyTable::Thermometry)[0];
    // Compares addresses: the lookup hands out the table's own row, not a copy or an equal row
    // elsewhere.
    EXPECT_EQ(catalogue::findFamilyRow(FamilyTable::Thermometry, first.model), &first);

    // Swaps the case of each letter and leaves digits and signs alone, so the first model needs at
    // least one letter for this probe to differ from it. A name like Ab1 would give aB1, then "Ab1
    // " and "Ab" from the next two strings.
    std::string changedCase = first.model;
    for (char& ch : changedCase)
        ch = static_cast<char>(std::islower(static_cast<unsigned char>(ch)) ? std::toupper(ch) : std::tolower(ch));
    const std::string longer = std::string(first.model) + " ";
    const std::string shorter = std::string(first.model).substr(0, std::strlen(first.model) - 1);
    for (const char* model : {changedCase.c_str(), longer.c_str(), shorter.c_str(), ""})
        EXPECT_EQ(catalogue::findFamilyRow(FamilyTable::Thermometry, model), nullptr) << model;
    EXPECT_EQ(catalogue::findFamilyRow(FamilyTable::Thermometry, nullptr), nullptr);

    const char* countCut = catalogue::models(ModelList::MappingCountCut)[0];
    EXPECT_TRUE(catalogue::contains(ModelList::MappingCountCut, countCut));
    // The same name is in one list and not in the other, so contains() has to look at the list it
    // is given.
    EXPECT_FALSE(catalogue::contains(ModelList::GridChain, countCut));
    EXPECT_FALSE(catalogue::contains(ModelList::MappingCountCut, nullptr));
}

TEST(ModelCatalogue, ListsHaveTheirSizesAndCountCutIsTheKRows)
{
    const std::pair<ModelList, size_t> sizes[] = {
        {ModelList::GridRecompute, 8},      {ModelList::GridChain, 1},   {ModelList::MappingCountCut, 16},
        {ModelList::MappingFrameEngine, 2}, {ModelList::ProtobufA, 1},   {ModelList::ProtobufB, 11},
        {ModelList::ProtobufC, 6},          {ModelList::ProtobufD, 3},   {ModelList::FileSeriesK, 16},
        {ModelList::FileSeriesG, 1},        {ModelList::FileSeriesL, 2}, {ModelList::StatisticsBorder, 12},
    };
    // The enumerator's number goes into the message because the size alone would not tell which
    // list failed.
    for (const auto& [list, size] : sizes)
        EXPECT_EQ(catalogue::models(list).size(), size) << static_cast<int>(list);

    // The 16 entries are looked up one by one and must be SeriesK or SeriesK2 rows. The
    // thermometry table has 16 such rows in all, so as long as no entry repeats, the list covers
    // them completely.
    int beginningWithC = 0;
    for (const char* model : catalogue::models(ModelList::MappingCountCut)) {
        const FamilyRow* row = catalogue::findFamilyRow(FamilyTable::Thermometry, model);
        ASSERT_NE(row, nullptr) << model;
        EXPECT_TRUE(row->family == MeasureFamily::SeriesK || row->family == MeasureFamily::SeriesK2) << model;
        // The comparison adds 1 for a name beginning with a capital C and 0 otherwise.
        beginningWithC += model[0] == 'C';
    }
    EXPECT_EQ(beginningWithC, 3);
    EXPECT_STREQ(catalogue::familyName(MeasureFamily::SeriesA2), "SeriesA2");
    EXPECT_STREQ(catalogue::familyName(MeasureFamily::Pellura), "Pellura");
}

TEST(ModelCatalogue, CameraStreamTablesAndTheLegacyAlphabet)
{
    const std::pair<ModelList, size_t> sizes[] = {
        {ModelList::LiveHttp, 18},         {ModelList::LiveExtendedHeader, 2},
        {ModelList::LiveSequenced, 4},     {ModelList::LiveRotated, 11},
        {ModelList::LiveRotatedRangeA, 4}, {ModelList::LiveRotatedRangeB, 4},
        {ModelList::LiveRotatedRangeC, 2}, {ModelList::LiveFlipped, 1},
        {ModelList::LiveWideRange, 3},     {ModelList::LiveBorderStatistics, 6},
        {ModelList::LiveRangeKeyed, 1},    {ModelList::LivePartner, 1},
    };
    for (const auto& [list, size] : sizes)
        EXPECT_EQ(catalogue::models(list).size(), size) << static_cast<int>(list);
    // The extended header list is a subset of the HTTP list: a model added to the former must be
    // in the latter too.
    for (const char* model : catalogue::models(ModelList::LiveExtendedHeader))
        EXPECT_TRUE(catalogue::contains(ModelList::LiveHttp, model)) << model;

    const std::string alphabet = catalogue::legacyBase64Alphabet();
    const std::string standard = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    // Has to come first and stop the test: is_permutation with three iterators reads as many
    // characters from the standard alphabet as this one has, so a longer one would be read past
    // the standard's end.
    ASSERT_EQ(alphabet.size(), 64u);
    // An unchanged order is a permutation too, so this line is what demands a different order of
    // the same 64 characters.
    EXPECT_NE(alphabet, standard);
    EXPECT_TRUE(std::is_permutation(alphabet.begin(), alphabet.end(), standard.begin()));
}

TEST(ModelCatalogue, PatternTablesMatchPrefixesAndWholeNamesInOrder)
{
    // The module family of every model of the protobuf variant lists is its list's.
    const std::pair<ModelList, int32_t> lists[] = {
        {ModelList::ProtobufA, 0}, {ModelList::ProtobufB, 1}, {ModelList::ProtobufC, 2}, {ModelList::ProtobufD, 3}};
    // The fallback of -1 is no family value, so a model that no row matches fails instead of
    // passing by chance.
    for (const auto& [list, family] : lists) {
        for (const char* model : catalogue::models(list))
            EXPECT_EQ(catalogue::matchPattern(PatternTable::ModuleFamily, model, -1), family) << model;
    }
    // Per family value, the number of prefix rows first and of whole-name rows second. Family 2,
    // for example, is expected as {2, 4}: two prefixes and four whole names.
    std::map<int32_t, std::pair<int, int>> shape;
    for (const ModelPatternRow& row : catalogue::patternRows(PatternTable::ModuleFamily))
        (row.isPrefix ? shape[row.value].first : shape[row.value].second) += 1;
    const std::map<int32_t, std::pair<int, int>> expected = {{0, {1, 0}}, {1, {0, 11}}, {2, {2, 4}}, {3, {0, 3}}};
    EXPECT_EQ(shape, expected);

    // Sample texts are taken from the table. Family 0 has a single row, a prefix; for family 2 the
    // last whole name stays.
    std::string prefixOfFamily0;
    std::string nameOfFamily2;
    for (const ModelPatternRow& row : catalogue::patternRows(PatternTable::ModuleFamily)) {
        if (row.value == 0)
            prefixOfFamily0 = row.text;
        if (row.value == 2 && !row.isPrefix)
            nameOfFamily2 = row.text;
    }
    // The same added letter separates the two kinds of row: a prefix still matches with an S
    // behind it, while a whole name no longer does and gives the fallback.
    EXPECT_EQ(catalogue::matchPattern(PatternTable::ModuleFamily, (prefixOfFamily0 + "S").c_str(), -1), 0);
    EXPECT_EQ(catalogue::matchPattern(PatternTable::ModuleFamily, (nameOfFamily2 + "S").c_str(), -1), -1);
    EXPECT_EQ(catalogue::matchPattern(PatternTable::ModuleFamily, "unknown", 1), 1);
    EXPECT_EQ(catalogue::matchPattern(PatternTable::ModuleFamily, nullptr, 7), 7);

    int prefixes = 0;
    int names = 0;
    for (const ModelPatternRow& row : catalogue::patternRows(PatternTable::ModuleSeries)) {
        // With 1 as the value of each row and 0 as the fallback below, the result works as a yes
        // or no.
        EXPECT_EQ(row.value, 1);
        (row.isPrefix ? prefixes : names) += 1;
        if (row.isPrefix) {
            EXPECT_EQ(catalogue::matchPattern(PatternTable::ModuleSeries, (std::string(row.text) + "07").c_str(), 0),
                      1);
            // Case-sensitive, from the first byte.
            std::string lower = row.text;
            // Lowering the first letter alone must break the match, which presumes that the prefix
            // begins with a capital.
            lower[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(lower[0])));
            EXPECT_EQ(catalogue::matchPattern(PatternTable::ModuleSeries, (lower + "07").c_str(), 0), 0);
            EXPECT_EQ(catalogue::matchPattern(PatternTable::ModuleSeries, ("x" + std::string(row.text)).c_str(), 0), 0);
        }
    }
    EXPECT_EQ(prefixes, 2);
    EXPECT_EQ(names, 13);
}

TEST(ModelCatalogue, StillPaletteSetRulesMatchTextsAnywhereInOrder)
{
    const auto set = [](const std::string& model) {
        return catalogue::matchTextRule(TextRuleTable::StillPaletteSet, model.c_str(), 1);
    };
    // Starts with the fallback, so that value 1 counts as reached even if no row carries it.
    std::set<int32_t> reached = {1};
    for (const TextRuleRow& row : catalogue::textRules(TextRuleTable::StillPaletteSet)) {
        // Expecting the row's own value also demands that no other row whose text is contained in
        // this one decides with a different value. That is what to watch when rows are added or
        // reordered.
        reached.insert(row.value);
        // Anywhere in the model, unless the series letter comes along.
        EXPECT_EQ(set(std::string("x-") + row.text + "-y"), row.value) << row.text;
        EXPECT_EQ(set(std::string(row.text) + "B"), 0) << row.text;
    }
    // Set equality works both ways: the values 0 to 7 all have to occur, and a row with a value
    // beyond them fails.
    EXPECT_EQ(reached, (std::set<int32_t>{0, 1, 2, 3, 4, 5, 6, 7}));

    const std::pair<ModelList, int32_t> lists[] = {
        {ModelList::NewerLine, 2}, {ModelList::VideoNewestLine, 7}, {ModelList::ProtobufA, 3}};
    for (const auto& [list, expected] : lists) {
        for (const char* model : catalogue::models(list))
            EXPECT_EQ(set(model), expected) << model;
    }
    EXPECT_EQ(catalogue::models(ModelList::NewerLine).size(), 16u);
    EXPECT_EQ(catalogue::models(ModelList::VideoNewestLine).size(), 8u);
    // Ties two entries together: the four-character module code must occur within the name of the
    // first ProtobufA model.
    EXPECT_NE(std::strstr(catalogue::models(ModelList::ProtobufA)[0], catalogue::protobufRawFrameModuleCode()),
              nullptr);
    EXPECT_EQ(std::strlen(catalogue::protobufRawFrameModuleCode()), 4u);
    // Case-sensitive; no text found and a null model give the fallback.
    EXPECT_EQ(set("b-series"), 1);
    // The fallback 9 lies outside the values 0 to 7, so it cannot have come from a row.
    EXPECT_EQ(catalogue::matchTextRule(TextRuleTable::StillPaletteSet, nullptr, 9), 9);
}

TEST(ModelCatalogue, CameraApplicationIdIsEightDigits)
{
    const std::string id = catalogue::cameraApplicationId();
    ASSERT_EQ(id.size(), 8u);
    // Without a leading zero the id keeps its eight digits even when it is handled as a number.
    EXPECT_NE(id[0], '0');
    EXPECT_EQ(id.find_first_not_of("0123456789"), std::string::npos) << id;
}

} // namespace
} // namespace calorix

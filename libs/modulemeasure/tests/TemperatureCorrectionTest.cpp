/*
 * Checks how a measured temperature is corrected when the stored emissivity, distance or reflected
 * temperature changes. correctedTemperature picks the correction by the model's catalogue group,
 * and some tests call correctOnT2 or correctOnT1 directly to reach one correction without that
 * choice. Group A results are held against the thermo engine's own recomputation. Group B results
 * are checked by a round trip with nothing changed and by which parameters affect the answer.
 */
#include "TemperatureCorrection.h"

#include "calorix/common/ModelCatalogue.h"
#include "calorix/thermo/TemperatureRecompute.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

namespace calorix::modulemeasure {
namespace {

// Index 3 needs at least four models in the list; ModuleGroupsAreDisjoint pins its size to 8.
const char* groupA()
{
    return catalogue::models(ModelList::ModuleGroupA)[3];
}

const char* groupB()
{
    return catalogue::models(ModelList::ModuleGroupB)[1];
}

// Neutral starting point: the distance and ambient coefficients are zero, and the default gear 2
// has no ambient term. Tests switch on only what they need.
ModuleCorrectionParams plainParams(int32_t gear = 2)
{
    ModuleCorrectionParams params;
    std::memset(&params, 0, sizeof params);
    params.atmosphericTransmittance = 60; // gain 1
    params.windowTransmittance = 1.0f;
    params.windowTemp = 20.0f;
    params.ambientTemp = 25.0f;
    params.gear = gear;
    return params;
}

TEST(TemperatureCorrection, ModuleGroupsAreDisjoint)
{
    // Shared by all three lists, so a name repeated within one list fails just like one found in
    // two.
    std::set<std::string> seen;
    const std::pair<ModelList, size_t> groups[] = {
        {ModelList::ModuleGroupA, 8}, {ModelList::ModuleGroupB, 4}, {ModelList::ModuleGroupM, 2}};
    for (const auto& [list, size] : groups) {
        EXPECT_EQ(catalogue::models(list).size(), size);
        for (const char* model : catalogue::models(list))
            EXPECT_TRUE(seen.insert(model).second) << model;
    }
}

TEST(TemperatureCorrection, DispatchKeepsTheTemperatureWhereNothingApplies)
{
    const ModuleCorrectionParams params = plainParams();
    // The unknown model gets a non-zero distance coefficient and changes in all three stored
    // parameters, so only its missing group can explain an unchanged temperature.
    ModuleCorrectionParams withCoefficients = params;
    withCoefficients.distanceCoefs[2] = 1000;
    const struct Case {
        const char* name;
        const char* model;
        StoredParameters before;
        StoredParameters after;
        ModuleCorrectionParams params;
    } cases[] = {
        {"a model in neither group", "QX-unknown", {0.95f, 2.0f, 20.0f}, {0.5f, 9.0f, 40.0f}, withCoefficients},
        {"a group-A model differing only by reflected temperature",
         groupA(),
         {0.95f, 2.0f, 20.0f},
         {0.95f, 2.0f, 80.0f},
         params},
        {"a group-B model without distance coefficients, differing only by distance",
         groupB(),
         {0.95f, 2.0f, 20.0f},
         {0.95f, 9.0f, 20.0f},
         params},
        {"a group-B model whose gain is zero",
         groupB(),
         {0.95f, 2.0f, 20.0f},
         {0.5f, 9.0f, 40.0f},
         [] {
             // 60 gives gain 1, while 5060 brings the gain to zero; the temperature then comes
             // back as it was, although emissivity, distance and reflected temperature all change.
             ModuleCorrectionParams p = plainParams();
             p.atmosphericTransmittance = 5060;
             return p;
         }()},
    };
    // Exact equality: even a small rounding difference from a needless pass through the correction
    // would fail.
    for (const Case& c : cases)
        EXPECT_EQ(correctedTemperature(c.model, 61.7f, c.before, c.after, c.params), 61.7f) << c.name;
}

TEST(TemperatureCorrection, GroupAAtTheCalibrationDistanceOnlyUnblendsTheEmissivity)
{
    // At 1.5 m on both sides the distance model is the identity, so the correction is the engine's
    // recomputation exactly.
    const StoredParameters before{0.95f, 1.5f, 20.0f};
    const StoredParameters after{0.80f, 1.5f, 20.0f};
    const float corrected = correctedTemperature(groupA(), 61.7f, before, after, plainParams(0));
    EXPECT_EQ(corrected, thermo::moduleTemperatureForNewParams(61.7f, 0.95f, 0.80f, 1.5f, 1.5f, 20.0f, 0));
    EXPECT_GT(corrected, 63.0f); // a lower emissivity: the object is hotter than it looked
    // The new reflected temperature takes no part.
    EXPECT_EQ(correctedTemperature(groupA(), 61.7f, before, {0.80f, 1.5f, 90.0f}, plainParams(0)), corrected);
    // A new emissivity of 0 gives the fixed answer 850.0, not an infinity or a NaN.
    EXPECT_EQ(correctedTemperature(groupA(), 61.7f, before, {0.0f, 1.5f, 20.0f}, plainParams(0)), 850.0f);
}

// Calls correctOnT2 directly, with a distance change from 1 to 8 m that the previous test leaves
// out.
TEST(TemperatureCorrection, GroupADistancesFollowTheEngineUpToTheRootsRounding)
{
    for (const int32_t gear : {0, 1, 5}) {
        const float corrected = correctOnT2(61.7f, {0.95f, 1.0f, 20.0f}, {0.95f, 8.0f, 20.0f}, gear);
        EXPECT_NEAR(corrected, thermo::moduleTemperatureForNewParams(61.7f, 0.95f, 0.95f, 1.0f, 8.0f, 20.0f, gear),
                    0.11f)
            << gear;
        // The comparison above would also pass if both sides ignored the distance, so the result
        // must differ from the input too.
        EXPECT_NE(corrected, 61.7f) << gear;
    }
    // Every non-zero gear takes the same coefficient set.
    EXPECT_EQ(correctOnT2(61.7f, {0.95f, 1.0f, 20.0f}, {0.9f, 8.0f, 20.0f}, 1),
              correctOnT2(61.7f, {0.95f, 1.0f, 20.0f}, {0.9f, 8.0f, 20.0f}, -3));
}

TEST(TemperatureCorrection, GroupBUndoesWindowAtmosphereAndAmbient)
{
    // Nothing changed: the temperature comes back within the table's resolution.
    ModuleCorrectionParams params = plainParams(0);
    // Every group B term is made active here; with the neutral values the round trip would prove
    // little.
    params.atmosphericTransmittance = 300;
    params.windowTransmittance = 0.9f;
    params.ambientOffsetCoef = 120;
    params.ambientGainCoef = 30;
    params.distanceCoefs[2] = 1000;
    params.distanceCoefs[3] = 10000000;
    const StoredParameters stored{0.95f, 2.0f, 20.0f};
    EXPECT_NEAR(correctOnT1(61.7f, stored, stored, params), 61.7f, 0.3f);
    // A lower emissivity raises the temperature.
    EXPECT_GT(correctOnT1(61.7f, stored, {0.8f, 2.0f, 20.0f}, params), 63.0f);

    // Gear 2 has no ambient term: the ambient temperature and its coefficients do not count.
    const StoredParameters changed{0.8f, 5.0f, 30.0f};
    // The ambient temperature and its offset coefficient change between the two calls, and the
    // results must still be identical.
    params.gear = 2;
    const float gearTwo = correctOnT1(61.7f, stored, changed, params);
    params.ambientTemp = -10.0f;
    params.ambientOffsetCoef = -400;
    EXPECT_EQ(correctOnT1(61.7f, stored, changed, params), gearTwo);
    // Gears 0 and 1 have one.
    params.gear = 0;
    // The ambient offset coefficient is still -400 from the gear 2 check. Between this call and
    // the next only the ambient temperature moves, from -10 to 40, so it alone accounts for the
    // difference.
    const float gearZero = correctOnT1(61.7f, stored, changed, params);
    params.ambientTemp = 40.0f;
    EXPECT_NE(correctOnT1(61.7f, stored, changed, params), gearZero);
}

} // namespace
} // namespace calorix::modulemeasure

/*
 * Checks the fault rules with a table of device types, parts and three temperatures, then the key
 * lists and the title strip style with two plain tests. Each row goes through judgeFault once, and
 * the test compares the formatted differences, the outcome and the three text keys. In the rows
 * the temperature difference is T1 - T2 and the relative difference is (T1 - T2) / (T1 - T0),
 * given as 0 when T1 equals T0.
 */
#include "UI/ImageAnalyse/FaultJudgement.h"

#include "AppTestSupport.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

using namespace faultjudgement;

namespace {

// Compared character by character with the style the code returns, so the spacing inside the
// brackets matters.
const QString kRed = QStringLiteral("background: rgba(255, 0, 0, 1)");
const QString kGrey = QStringLiteral("background: rgba(52,52,52,1)");

// One row of the rule table. The part counts from 0, and -1 means that none is chosen. The texts
// are the values as displayed, so a row fixes the rounding as well as the formula.
struct JudgementCase {
    const char* what;
    int deviceType;
    int part;
    float t0;
    float t1;
    float t2;
    const char* relativeText;
    const char* differenceText;
    Outcome outcome;
    // Without the common prefix "INTELLIGENT_ANALYSIS_FAULT_"; empty where no key is given.
    const char* faultType;
    const char* level;
    const char* advice;
};

// GoogleTest finds this through the namespace of JudgementCase, so the two must stay together.
// Failures then show the row's description instead of its raw bytes.
void PrintTo(const JudgementCase& entry, std::ostream* out)
{
    *out << entry.what;
}

// A verdict without a key holds a null pointer, and building a std::string from null is undefined.
// Mapping it to an empty string lets it match the empty text from expectedKey.
std::string keyText(const char* key)
{
    return key == nullptr ? std::string() : std::string(key);
}

// "LEVEL_MID" becomes "INTELLIGENT_ANALYSIS_FAULT_LEVEL_MID". An empty suffix stays empty and does
// not turn into the bare prefix, so it matches a missing key.
std::string expectedKey(const char* suffix)
{
    return *suffix == '\0' ? std::string() : "INTELLIGENT_ANALYSIS_FAULT_" + std::string(suffix);
}

class FaultJudgementTest : public testing::TestWithParam<JudgementCase> {};

TEST_P(FaultJudgementTest, GivesTheFormulaValuesAndTheVerdict)
{
    const JudgementCase& entry = GetParam();
    const FaultJudgement judgement = judgeFault(entry.deviceType, entry.part, entry.t0, entry.t1, entry.t2);

    EXPECT_EQ(relativeDifferenceText(judgement.relativeDifference), QString::fromLatin1(entry.relativeText));
    EXPECT_EQ(temperatureDifferenceText(judgement.temperatureDifference), QString::fromLatin1(entry.differenceText));
    EXPECT_EQ(judgement.outcome, entry.outcome);
    EXPECT_EQ(keyText(judgement.faultTypeKey), expectedKey(entry.faultType));
    EXPECT_EQ(keyText(judgement.levelKey), expectedKey(entry.level));
    EXPECT_EQ(keyText(judgement.adviceKey), expectedKey(entry.advice));
    const bool isFault = judgement.outcome == Outcome::Fault;
    // Every fault row has a device type above 0, so here the outcome alone decides the colour;
    // type 0 with a fault is covered by a separate test.
    EXPECT_EQ(titleStripStyle(isFault, entry.deviceType), isFault ? kRed : kGrey);
}

// Most rows sit on a limit or just beside it, so a changed comparison or a switch from float to
// double can flip the verdict. With T0 0, T1 40 and T2 26 the ratio is 14 / 40; as a float it
// falls just under 0.35, so the row stays normal though it displays 35.0%. With 0, 50 and 10 it is
// 40 / 50, which as a float lies just over 0.8 and is serious. NoVerdict means that a rule applies
// but none of its ranges fits; NoRule means that the type or part has no rule.
INSTANTIATE_TEST_SUITE_P(
    Rules, FaultJudgementTest,
    testing::Values(
        // Family A (junction of metal parts, a 90, b 130).
        JudgementCase{"T1 equal to T0 gives a relative difference of 0", 1, 0, 50.0f, 50.0f, 40.0f, "0.0%", "10.00K",
                      Outcome::Normal, "NORMAL", "NORMAL", "NOTHING"},
        JudgementCase{"the float nearest 0.35 lies below 0.35", 1, 0, 0.0f, 40.0f, 26.0f, "35.0%", "14.00K",
                      Outcome::Normal, "NORMAL", "NORMAL", "NOTHING"},
        JudgementCase{"the float nearest 0.95 lies below 0.95", 1, 0, 0.0f, 100.0f, 5.0f, "95.0%", "95.00K",
                      Outcome::Fault, "TYPE_1", "LEVEL_MID", "RESULT_MID_1"},
        JudgementCase{"0.96 above a is an emergency", 1, 0, 0.0f, 100.0f, 4.0f, "96.0%", "96.00K", Outcome::Fault,
                      "TYPE_1", "LEVEL_HIGH", "RESULT_HIGH_1"},
        JudgementCase{"the float nearest 0.8 lies above 0.8", 1, 0, 0.0f, 50.0f, 10.0f, "80.0%", "40.00K",
                      Outcome::Fault, "TYPE_1", "LEVEL_MID", "RESULT_MID_1"},
        JudgementCase{"T1 at a is serious", 1, 0, 0.0f, 90.0f, 45.0f, "50.0%", "45.00K", Outcome::Fault, "TYPE_1",
                      "LEVEL_MID", "RESULT_MID_1"},
        JudgementCase{"T1 below a with 0.5 is general", 1, 0, 0.0f, 89.0f, 44.5f, "50.0%", "44.50K", Outcome::Fault,
                      "TYPE_1", "LEVEL_LOW", "RESULT_LOW_1"},
        JudgementCase{"T1 at b is serious", 1, 0, 0.0f, 130.0f, 65.0f, "50.0%", "65.00K", Outcome::Fault, "TYPE_1",
                      "LEVEL_MID", "RESULT_MID_1"},
        JudgementCase{"T1 just above b is an emergency", 1, 0, 0.0f, 130.01f, 65.005f, "50.0%", "65.00K",
                      Outcome::Fault, "TYPE_1", "LEVEL_HIGH", "RESULT_HIGH_1"},
        JudgementCase{"the blade of an isolation switch advises on contact resistance", 3, 1, 0.0f, 89.0f, 44.5f,
                      "50.0%", "44.50K", Outcome::Fault, "TYPE_1", "LEVEL_LOW", "RESULT_LOW_2"},
        JudgementCase{"a capacitor fuse has its own fault type", 9, 0, 0.0f, 60.0f, 30.0f, "50.0%", "30.00K",
                      Outcome::Fault, "TYPE_4", "LEVEL_MID", "RESULT_MID_3"},
        JudgementCase{"metal cables take any part", 5, -1, 0.0f, 111.0f, 100.0f, "9.9%", "11.00K", Outcome::Fault,
                      "TYPE_1", "LEVEL_HIGH", "RESULT_HIGH_1"},
        // Family B (transformer box, a 85, b 105): the hot-spot limits alone decide.
        JudgementCase{"0.1 with T1 95 is serious", 11, 0, 0.0f, 95.0f, 85.5f, "10.0%", "9.50K", Outcome::Fault,
                      "TYPE_6", "LEVEL_MID", "RESULT_MID_5"},
        JudgementCase{"0.1 with T1 80 is normal", 11, 0, 0.0f, 80.0f, 72.0f, "10.0%", "8.00K", Outcome::Normal,
                      "NORMAL", "NORMAL", "NOTHING"},
        JudgementCase{"T1 above b is an emergency", 12, 1, 0.0f, 156.0f, 150.0f, "3.8%", "6.00K", Outcome::Fault,
                      "TYPE_7", "LEVEL_HIGH", "RESULT_HIGH_1"},
        // Family C (converter valve).
        JudgementCase{"above 70 is an emergency", 10, 0, 0.0f, 75.0f, 74.0f, "1.3%", "1.00K", Outcome::Fault, "TYPE_5",
                      "LEVEL_HIGH", "RESULT_HIGH_1"},
        JudgementCase{"from 60 to 70 is serious", 10, 0, 0.0f, 60.0f, 59.0f, "1.7%", "1.00K", Outcome::Fault, "TYPE_5",
                      "LEVEL_MID", "RESULT_MID_1"},
        JudgementCase{"a relative difference above 10 is serious", 10, 0, 49.0f, 50.0f, 39.0f, "1100.0%", "11.00K",
                      Outcome::Fault, "TYPE_5", "LEVEL_MID", "RESULT_MID_1"},
        JudgementCase{"more than 5 K below 60 is general", 10, 0, 0.0f, 50.0f, 44.0f, "12.0%", "6.00K", Outcome::Fault,
                      "TYPE_5", "LEVEL_LOW", "RESULT_LOW_1"},
        JudgementCase{"5 K is normal", 10, 0, 0.0f, 50.0f, 45.0f, "10.0%", "5.00K", Outcome::Normal, "NORMAL", "NORMAL",
                      "NOTHING"},
        // Family D.
        JudgementCase{"3.99 K is normal", 7, 1, 0.0f, 50.0f, 46.01f, "8.0%", "3.99K", Outcome::Normal, "NORMAL",
                      "NORMAL", "NOTHING"},
        JudgementCase{"4 K is a core short circuit", 7, 1, 0.0f, 50.0f, 46.0f, "8.0%", "4.00K", Outcome::Fault,
                      "TYPE_2", "LEVEL_ERROR", "RESULT_ERROR_1"},
        JudgementCase{"oil-immersed current transformers from 2 K", 7, 2, 0.0f, 50.0f, 48.0f, "4.0%", "2.00K",
                      Outcome::Fault, "TYPE_3", "LEVEL_ERROR", "RESULT_ERROR_2"},
        JudgementCase{"zinc oxide arresters from 0.5 K", 17, -1, 0.0f, 30.0f, 29.5f, "1.7%", "0.50K", Outcome::Fault,
                      "TYPE_3", "LEVEL_ERROR", "RESULT_ERROR_5"},
        JudgementCase{"synthetic insulators from 0.5 K", 18, 1, 0.0f, 30.0f, 29.5f, "1.7%", "0.50K", Outcome::Fault,
                      "TYPE_10", "LEVEL_ERROR", "RESULT_ERROR_6"},
        // Family E (porcelain insulators).
        JudgementCase{"1 K is insulator heating", 18, 0, 0.0f, 30.0f, 29.0f, "3.3%", "1.00K", Outcome::Fault, "TYPE_9",
                      "LEVEL_MID", "RESULT_LOW_6"},
        JudgementCase{"0.75 K is dirty leakage", 18, 0, 0.0f, 30.0f, 29.25f, "2.5%", "0.75K", Outcome::Fault, "TYPE_8",
                      "LEVEL_LOW", "RESULT_LOW_6"},
        JudgementCase{"below 0.5 K is normal", 18, 0, 0.0f, 30.0f, 29.75f, "0.8%", "0.25K", Outcome::Normal, "NORMAL",
                      "NORMAL", "NOTHING"},
        // Family F (cable terminals).
        JudgementCase{"0.25 with 3 K is serious", 19, -1, 8.0f, 20.0f, 17.0f, "25.0%", "3.00K", Outcome::Fault,
                      "TYPE_11", "LEVEL_MID", "RESULT_LOW_1"},
        JudgementCase{"the float nearest 0.2 lies above 0.2", 19, -1, 0.0f, 10.0f, 8.0f, "20.0%", "2.00K",
                      Outcome::Fault, "TYPE_11", "LEVEL_MID", "RESULT_LOW_1"},
        JudgementCase{"0.1 with 0.7 K is general", 19, -1, 13.0f, 20.0f, 19.3f, "10.0%", "0.70K", Outcome::Fault,
                      "TYPE_11", "LEVEL_LOW", "RESULT_LOW_1"},
        JudgementCase{"0.2 K is normal", 19, -1, 18.0f, 20.0f, 19.8f, "10.0%", "0.20K", Outcome::Normal, "NORMAL",
                      "NORMAL", "NOTHING"},
        JudgementCase{"between 1 and 5 K below 0.2 there is no verdict", 19, -1, 10.0f, 40.0f, 37.0f, "10.0%", "3.00K",
                      Outcome::NoVerdict, "", "", ""},
        JudgementCase{"above 10 K below 0.2 there is no verdict", 19, -1, 10.0f, 130.0f, 118.0f, "10.0%", "12.00K",
                      Outcome::NoVerdict, "", "", ""},
        // No rule.
        JudgementCase{"device type 0", 0, -1, 0.0f, 200.0f, 0.0f, "100.0%", "200.00K", Outcome::NoRule, "", "", ""},
        JudgementCase{"a type with parts and none chosen", 1, -1, 0.0f, 200.0f, 0.0f, "100.0%", "200.00K",
                      Outcome::NoRule, "", "", ""},
        JudgementCase{"a part beyond the list", 2, 7, 0.0f, 200.0f, 0.0f, "100.0%", "200.00K", Outcome::NoRule, "", "",
                      ""},
        JudgementCase{"a device type beyond the list", 20, -1, 0.0f, 200.0f, 0.0f, "100.0%", "200.00K", Outcome::NoRule,
                      "", "", ""}));

TEST(FaultJudgementTablesTest, ListTheDeviceTypesAndTheirParts)
{
    // Valid types run from 1 to 19. The values on either side, 0 and 20, give null and not an
    // empty string.
    EXPECT_EQ(deviceTypeKey(0), nullptr);
    EXPECT_STREQ(deviceTypeKey(1), "INTELLIGENT_ANALYSIS_SELECT_1");
    EXPECT_STREQ(deviceTypeKey(19), "INTELLIGENT_ANALYSIS_SELECT_19");
    EXPECT_EQ(deviceTypeKey(20), nullptr);
    // Seven keys make 0 to 6 the valid parts, which is why the table row with type 2 and part 7
    // finds no rule.
    EXPECT_EQ(partKeys(2).size(), 7);
    // The index counts from 0 and the key suffix from 1, so part 1 of type 7 ends in 7_2.
    EXPECT_EQ(partKeys(7).value(1), QStringLiteral("INTELLIGENT_ANALYSIS_SELECT_7_2"));
    // Types outside the range and real types without parts look the same here. The table judges 5,
    // 17 and 19 with part -1, while type 1, which has parts, gets no rule for it.
    for (int withoutParts : {0, 5, 15, 16, 17, 19, 20})
        EXPECT_TRUE(partKeys(withoutParts).isEmpty()) << withoutParts;
}

TEST(FaultJudgementTablesTest, TheTitleStripIsRedOnlyForAFaultOfAChosenDeviceType)
{
    EXPECT_EQ(titleStripStyle(true, 1), kRed);
    // Type 0 keeps the strip grey even when the fault flag is set.
    EXPECT_EQ(titleStripStyle(true, 0), kGrey);
    EXPECT_EQ(titleStripStyle(false, 1), kGrey);
}

} // namespace

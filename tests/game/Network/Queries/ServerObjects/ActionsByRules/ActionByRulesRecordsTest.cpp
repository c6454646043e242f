/*
 * Checks how a player's rule-driven actions are read from JSON, once from the stored player answer
 * and once from a small literal. Together the tests cover a full record, whose rules each fill a
 * different group of members, and a sparse one, whose missing parts must stay absent.
 */
#include "game/Network/Queries/ServerObjects/RecordTestSupport.h"

#include "Network/Queries/ServerObjects/User/ServerUser.h"

#include <gtest/gtest.h>

namespace {

using recordtest::Fixture;
using recordtest::ReadClean;

TEST(ActionByRulesRecordsTest, TheRulesOfARealAnswerKeepTheirOrderAndValues)
{
    auto user = ReadClean<ServerUser>(Fixture("player.json"));

    // The entry itself is optional, so its value is checked before it is dereferenced.
    ASSERT_TRUE(user.ActionsByRules->at(1).has_value());
    const auto& action = *user.ActionsByRules->at(1);
    EXPECT_EQ(action.Id, 1);
    EXPECT_EQ(action.RerunTime, 86400);
    // Stops the test here if a rule is missing, before the three are reached by position.
    ASSERT_EQ(action.Rules->size(), 3u);
    const auto& level = action.Rules->at(0);
    EXPECT_EQ(level.Type, "level");
    EXPECT_EQ(level.StartValue, 10);
    EXPECT_EQ(level.EndValue, 20);
    const auto& close = action.Rules->at(1);
    EXPECT_EQ(close.WindowName, "BankWindow");
    EXPECT_EQ(close.BankType, 2);
    EXPECT_TRUE(close.ResolveOnPayment);
    EXPECT_EQ(close.Time, 600);
    const auto& open = action.Rules->at(2);
    EXPECT_EQ(open.ActionType, "winOpen");
    EXPECT_EQ(open.Action, 3101);
    EXPECT_EQ(open.Item, 2);
    EXPECT_EQ(open.Entity, 303);
    EXPECT_EQ(open.Request, "offer.show");
    // Post and Data stay JSON values, so their content is looked up by the key that was sent.
    EXPECT_EQ(open.Post["offer"], 3101);
    EXPECT_EQ(open.Data["ref"], "abr");
    EXPECT_EQ(action.Action->ActionType, "none");
}

// Telling the known kinds from undefined ones is the player model's part, so
// an unknown kind is kept as it came.
TEST(ActionByRulesRecordsTest, AnUnknownRuleKindIsKeptAsSent)
{
    auto action = ReadClean<ServerActionByRules>(R"({"id":4,"rules":[{"type":"weather","type_action":"dance"}]})");

    EXPECT_EQ(action.Rules->at(0).Type, "weather");
    EXPECT_EQ(action.Rules->at(0).ActionType, "dance");
    // Neither key was sent, so both members are absent instead of holding a zero or an empty
    // action.
    EXPECT_FALSE(action.Action);
    EXPECT_FALSE(action.RerunTime);
}

} // namespace

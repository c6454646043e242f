/*
 * Feeds rule sets to the game as JSON and watches what they do over simulated time. Send hands in
 * a section, Seconds or Frames moves the game on, and Shown lists the windows opened so far, so a
 * "win" name in that list proves its set got as far as that action. The list keeps growing within
 * a test, and later expectations count on top of earlier ones. Two tests take another way in: one
 * asks the factory directly, the other goes through a whole player record.
 */
#include "game/User/ActionsByRules/ActionsByRulesFixture.h"

#include "Core/GameTime.h"
#include "Network/Queries/ServerObjects/User/ServerUser.h"
#include "User/UserRecordSections.h"
#include "Network/Queries/ServerObjects/ActionsByRules/ServerABRRule.h"
#include "User/ActionsByRules/ABRFactory.h"
#include "User/ActionsByRules/UserABRRuleAbstract.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using test::ActionsByRulesFixture;
using test::SetWith;
using Strings = std::vector<std::string>;

class UserActionsByRulesTest : public ActionsByRulesFixture {};

TEST_F(UserActionsByRulesTest, FactoryPicksTheClassByExactType)
{
    struct Case {
        std::string Type;
        std::string ActionType;
        std::optional<std::string> Expected;
    };
    // Matching is exact and case-sensitive: "level" gives a rule but "Level" gives one without a
    // type. For "action" the second string picks the class, and the rule then reports that string,
    // so "action" with "kill" answers "kill". "none" is a kind of its own, unlike an unknown name.
    const std::vector<Case> cases{{"request", "", "request"}, {"winClose", "", "winClose"},
        {"winCloseBuy", "", "winCloseBuy"}, {"winOpen", "", "winOpen"}, {"energy", "", "energy"},
        {"energyWithFree", "", "energyWithFree"}, {"time", "", "time"}, {"wait", "", "wait"}, {"bank", "", "bank"},
        {"payment", "", "payment"}, {"level", "", "level"}, {"item", "", "item"}, {"energySpend", "", "energySpend"},
        {"storageFull", "", "storageFull"}, {"area", "", "area"}, {"paycnt", "", "paycnt"},
        {"Level", "", std::nullopt}, {"", "", std::nullopt}, {"action", "winOpen", "winOpen"},
        {"action", "winPauseOpen", "winPauseOpen"}, {"action", "setStatus", "setStatus"},
        {"action", "setStatusNoTime", "setStatusNoTime"}, {"action", "kill", "kill"}, {"action", "none", "none"},
        {"action", "Kill", std::nullopt}};
    auto set = Rules.GetAction(1);
    for (const Case& c : cases) {
        ServerABRRule data;
        data.Type = c.Type;
        data.ActionType = c.ActionType;
        auto rule = ABRFactory::OfRule(*set, data);
        // Even an unknown kind yields a rule object; only its type is absent, so the type is
        // tested before it is read.
        auto type = rule->Type();
        EXPECT_EQ(type ? std::optional<std::string>(std::string(*type)) : std::nullopt, c.Expected) << c.Type;
    }
}

TEST_F(UserActionsByRulesTest, SetsThatCanNeverRunStayIdle)
{
    // Three ways to be unrunnable: no rules at all, an unknown rule behind a valid one, and an
    // unknown final action. The valid wait must not start in the last two.
    const std::vector<std::string> sections{
        R"({"7": {"action": {"type": "winOpen", "win": "done"}}})",
        SetWith(R"({"type": "wait"}, {"type": "unknown"})"),
        R"({"7": {"rules": [{"type": "wait"}], "action": {"type": "nothing", "win": "done"}}})",
    };
    for (const auto& section : sections) {
        Send(section);
        // Three seconds outlast the 1 s retry pause used without settings, so a set that was
        // merely failing would have had time to run again.
        Seconds(3.0f);
        EXPECT_FALSE(Rules.GetAction(7)->IsValid()) << section;
    }
    EXPECT_TRUE(Shown().empty());
}

TEST_F(UserActionsByRulesTest, PassingSetIsDoneOrRepeatsAfterItsRerunTime)
{
    // The checks fall at 1.9 s and 2.1 s, on either side of the 2 s wait.
    Send(SetWith(R"({"type": "wait", "tm": 2})"));
    Seconds(1.9f);
    EXPECT_TRUE(Shown().empty());
    Seconds(0.2f);
    EXPECT_EQ(Shown(), Strings{"done"});
    EXPECT_FALSE(Rules.GetAction(7)->IsValid());

    // A wait without a time passes at once, so the second window is there before any time is
    // advanced. The third comes between 59.9 s and 60.1 s.
    Send(SetWith(R"({"type": "wait"})", R"(, "rerun": 60)"));
    EXPECT_EQ(Shown().size(), 2u);
    Seconds(59.9f);
    EXPECT_EQ(Shown().size(), 2u);
    Seconds(0.2f);
    EXPECT_EQ(Shown().size(), 3u);
}

TEST_F(UserActionsByRulesTest, FailingSetRerunsAfterTheSettingsPauseFromTheFirstRule)
{
    struct Case {
        std::optional<int> WaitRerun;
        // Frames through which nothing has run yet, and the frames after which it has.
        int FramesBefore;
        int FramesAfter;
    };
    // No settings: 1 s; a pause of 0 still waits one frame instead of looping in place.
    const std::vector<Case> cases{{std::nullopt, 48, 4}, {3, 148, 4}, {0, 0, 1}};
    for (const Case& c : cases) {
        // The case without settings has to stay first, because nothing in the loop takes a pause
        // away again once it is set.
        if (c.WaitRerun) {
            SetWaitRerun(*c.WaitRerun);
        }
        // The player must be at level 1 when the set is sent, so that the first run fails the
        // level 2 rule. Raising the level afterwards lets the retry pass, which makes the moment
        // of the retry visible.
        Game::User->Level = Game::Static->GameLevels->Get(1);
        Send(SetWith(R"({"type": "level", "s": 2, "e": 2})"));
        Game::User->Level = Game::Static->GameLevels->Get(2);
        Frames(c.FramesBefore);
        EXPECT_TRUE(Shown().empty()) << c.FramesBefore;
        Frames(c.FramesAfter);
        EXPECT_EQ(Shown(), Strings{"done"}) << c.FramesBefore;
        // All cases share one Rules object and one list of windows; a leftover "done" would break
        // the next case's check for an empty list.
        Rules.Dispose();
        ClearShown();
    }
}

TEST_F(UserActionsByRulesTest, ActionInsideTheRulesOfUnknownKindFailsAndReruns)
{
    // An unknown type_action fails only when the run reaches it, so "a" has already opened. The
    // retry starts from the first rule and opens "a" again, and the set stays valid, unlike one
    // with an unknown rule type.
    Send(R"({"7": {"rules": [{"type": "action", "type_action": "winOpen", "win": "a"},
        {"type": "action", "type_action": "explode"}]}})");
    EXPECT_EQ(Shown(), Strings{"a"});
    Seconds(1.0f);
    EXPECT_EQ(Shown(), (Strings{"a", "a"}));
    EXPECT_TRUE(Rules.GetAction(7)->IsValid());
}

TEST_F(UserActionsByRulesTest, TimeRuleDecidesAtItsStartAndLogsItsCompletion)
{
    // With the clock held at 1000, the time 900 has passed and 5000 stays ahead however many
    // frames run.
    GameTime::SetDeviceClock([] { return std::int64_t{1000}; });
    GameTime::SetDirty();
    Send(R"({"7": {"rules": [{"type": "time", "tm": 900}], "action": {"type": "winOpen", "win": "past"}},
             "8": {"rules": [{"type": "time", "tm": 5000}, {"type": "action", "type_action": "winOpen", "win": "future"}]}})");
    // Even a time already past takes about half a second to pass: nothing at 0.45 s, the window by
    // 0.55 s.
    Seconds(0.45f);
    EXPECT_TRUE(Shown().empty());
    Seconds(0.1f);
    EXPECT_EQ(Shown(), Strings{"past"});
    Seconds(5.0f);
    EXPECT_EQ(Shown(), Strings{"past"});
    EXPECT_TRUE(Rules.GetAction(8)->IsValid());
    Frame();
    std::vector<std::string> logs;
    for (const auto& log : Logs) {
        logs.push_back(log.value("act", "") + " " + log.value("data", engine::json::Value()).dump());
    }
    // The rule's completion is logged before its set's. Set 8 adds no line, though its rule has
    // been failing all along.
    EXPECT_EQ(logs, (Strings{R"(abr_rule {"type":"complete","id":7,"rule_id":0})", R"(abr {"type":"complete","id":7})"}));
    GameTime::Reset();
}

TEST_F(UserActionsByRulesTest, PlayerRecordSectionReachesThePlayersActions)
{
    Game::User->ActionsByRules = std::make_shared<UserActionsByRules>();
    auto record = engine::json::FromText<ServerUser>(R"({"action_by_rules": {
        "3": {"rules": [{"type": "wait", "tm": 5}, {"type": "action", "type_action": "winOpen", "win": "w"}]},
        "4": null}})");
    ASSERT_TRUE(record.has_value());

    UserRecordSections::Apply(*Game::User, *record);

    // The 5 s wait has not run out here, so the set is still under way and therefore valid.
    EXPECT_TRUE(Game::User->ActionsByRules->GetAction(3)->IsValid());
    Game::User->ActionsByRules.reset();
}

} // namespace

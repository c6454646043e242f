// The development server's party offer: the end of a timed stage returns the
// progress to collecting only once its end has passed; pass rows are paid once
// each, premium ones only with the premium pass, and all open rows at once
// without a row; the idol pays its oldest waiting reward. Every refusal
// changes nothing.

#include "integration/DevServerFixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

constexpr int PARTY = 1531;         // the main guest is there for an hour; no premium pass
constexpr int COOLED = 1532;        // a cool-down that has ended
constexpr int PREMIUM = 1533;       // the premium pass bought, its first premium row taken
constexpr int COIN = 1;
constexpr int CAKE = 1736;
constexpr int SHAKER = 1737;

class DevServerPartyTest : public DevServerMapTest {
protected:
    void SetUp() override
    {
        Edit(Server.DataFolder() / "player.json", [](Json& player) {
            const auto reward = [](int item, int count) { return Json{{"items", {{{"id", item}, {"cnt", count}}}}}; };
            const Json pass = {{"stars", {10, 20, 30}}, {"progress", 20},
                {"reward", {reward(COIN, 5), reward(COIN, 7), reward(COIN, 9)}},
                {"premium_reward", {reward(CAKE, 1), reward(SHAKER, 2), reward(SHAKER, 3)}},
                {"totem", {{"max", 10}, {"reward", {reward(CAKE, 4), reward(SHAKER, 6)}}}}};
            const auto party = [&pass](int id, int stage, std::int64_t end) {
                return Json{{"id", id}, {"type", "party_hawaii"}, {"tm", WallSecondsNow() + 86400},
                    {"progress", {{"stage", stage}, {"stars", 4}, {"need_stars", 10}, {"last_calc", end}}},
                    {"battlepass", pass}};
            };
            player["story_actions"][std::to_string(PARTY)] = party(PARTY, 1, WallSecondsNow() + 3600);
            player["story_actions"][std::to_string(COOLED)] = party(COOLED, 2, WallSecondsNow() - 5);
            Json premium = party(PREMIUM, 0, WallSecondsNow());
            premium["prm"] = 1;
            premium["battlepass"]["premium_reward_end"] = Json::array({0});
            player["story_actions"][std::to_string(PREMIUM)] = premium;
        });
        DevServerMapTest::SetUp();
    }

    static Json& Offer(Json& record, int id) { return record["story_actions"][std::to_string(id)]; }
    static int Held(const Json& record, int item) { return record["items"].value(std::to_string(item), 0); }
};

TEST_F(DevServerPartyTest, ATimedStageEndsOnlyOnceItsEndHasPassed)
{
    struct Refused {
        int Offer;
        int Stage;
        const char* Why;
    };
    const Refused refused[] = {
        {PARTY, 0, "the main guest is still there"},
        {COOLED, 1, "only stage 0 is sent"},
        {PREMIUM, 0, "already collecting"},
        {999, 0, "no such offer"},
    };
    for (const Refused& r : refused) {
        EXPECT_TRUE(Command("story_action_stage", {{"aid", r.Offer}, {"stage", r.Stage}}).contains("error")) << r.Why;
    }
    Json record = Record();
    EXPECT_EQ(Offer(record, PARTY)["progress"]["stage"], 1);
    EXPECT_EQ(Offer(record, COOLED)["progress"]["stage"], 2);

    const Json answer = Command("story_action_stage", {{"aid", COOLED}, {"stage", 0}});
    ASSERT_FALSE(answer.contains("error")) << answer.dump();
    const Json progress = Changed(answer)["story_actions"][std::to_string(COOLED)]["progress"];
    EXPECT_EQ(progress["stage"], 0);
    EXPECT_EQ(progress["stars"], 0);
    EXPECT_EQ(Offer(record = Record(), COOLED)["progress"]["stage"], 0);
}

TEST_F(DevServerPartyTest, APassRowIsPaidOnceAndAPremiumRowOnlyWithThePremiumPass)
{
    const int coins = Held(Record(), COIN);
    const Json answer = Command("story_action_battlepass", {{"aid", PARTY}, {"tid", 1}});
    ASSERT_FALSE(answer.contains("error")) << answer.dump();
    EXPECT_EQ(Changed(answer)["items"][std::to_string(COIN)], coins + 7);
    EXPECT_EQ(Changed(answer)["story_actions"][std::to_string(PARTY)]["battlepass"]["reward_end"], Json::array({1}));

    struct Refused {
        Json Request;
        const char* Why;
    };
    const Refused refused[] = {
        {{{"aid", PARTY}, {"tid", 1}}, "taken already"},
        {{{"aid", PARTY}, {"tid", 2}}, "30 stars are not reached"},
        {{{"aid", PARTY}, {"tid", 7}}, "no such row"},
        {{{"aid", PARTY}, {"ptid", 1}}, "no premium pass"},
        {{{"aid", PREMIUM}, {"ptid", 0}}, "the premium row is taken"},
        {{{"aid", PREMIUM}, {"tid", 0}, {"ptid", 1}}, "two rows at once"},
    };
    for (const Refused& r : refused) {
        EXPECT_TRUE(Command("story_action_battlepass", r.Request).contains("error")) << r.Why;
    }
    EXPECT_EQ(Held(Record(), COIN), coins + 7) << "the refusals paid nothing";
    EXPECT_EQ(Held(Record(), SHAKER), 0);

    ASSERT_FALSE(Command("story_action_battlepass", {{"aid", PREMIUM}, {"ptid", 1}}).contains("error"));
    EXPECT_EQ(Held(Record(), SHAKER), 2);
}

TEST_F(DevServerPartyTest, TakingAllPaysEveryOpenRowAndThePremiumOnesOnlyWithThePass)
{
    const int coins = Held(Record(), COIN);
    ASSERT_FALSE(Command("story_action_battlepass", {{"aid", PARTY}}).contains("error"));
    Json record = Record();
    EXPECT_EQ(Held(record, COIN), coins + 12) << "the free rows at 10 and 20";
    EXPECT_EQ(Held(record, SHAKER), 0) << "no premium pass";
    EXPECT_TRUE(Command("story_action_battlepass", {{"aid", PARTY}}).contains("error")) << "nothing open is left";

    ASSERT_FALSE(Command("story_action_battlepass", {{"aid", PREMIUM}}).contains("error"));
    record = Record();
    EXPECT_EQ(Held(record, COIN), coins + 24);
    EXPECT_EQ(Held(record, SHAKER), 2) << "premium row 1; row 0 was taken";
    EXPECT_EQ(Held(record, CAKE), 0);
}

TEST_F(DevServerPartyTest, TheIdolPaysItsOldestRewardAndRemovesIt)
{
    Json answer = Command("story_action_battlepass_totem", {{"aid", PARTY}});
    ASSERT_FALSE(answer.contains("error")) << answer.dump();
    EXPECT_EQ(Changed(answer)["items"][std::to_string(CAKE)], 4);
    EXPECT_EQ(Changed(answer)["story_actions"][std::to_string(PARTY)]["battlepass"]["totem"]["reward"].size(), 1u);
    answer = Command("story_action_battlepass_totem", {{"aid", PARTY}});
    EXPECT_EQ(Changed(answer)["items"][std::to_string(SHAKER)], 6);
    EXPECT_TRUE(Command("story_action_battlepass_totem", {{"aid", PARTY}}).contains("error")) << "none waits";
}

} // namespace

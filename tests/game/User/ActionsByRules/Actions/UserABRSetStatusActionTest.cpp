// The status rules switch on the player's ordinary offers of the offer list:
// with the offer's active time, or keeping its end; a story offer of the same
// id is never touched, and an offer already shown is left alone.

#include "game/User/ActionsByRules/ActionsByRulesFixture.h"

#include "Core/GameTime.h"
#include "User/Offers/UserOffers.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>

namespace test {
namespace {

constexpr std::int64_t NOW = 1'700'000'000;

class UserABRSetStatusActionTest : public ActionsByRulesFixture {
protected:
    // The device clock is fixed at NOW so that the tests can compare end times exactly.
    UserABRSetStatusActionTest()
    {
        GameTime::Reset();
        GameTime::SetDeviceClock([] { return NOW; });
        GameTime::SetDirty();
        // Rules and test share one list, so what an action changes can be read straight from
        // Offers.
        Rules.Offers = Offers;
        // "tm" is the end time: offers 5 and 6 ended ten seconds ago, while 8 still has thirty
        // seconds to run.
        nlohmann::ordered_json ordinary{{"5", {{"id", 5}, {"type", "vipsn"}, {"tm", NOW - 10}, {"time", 600}}},
            {"6", {{"id", 6}, {"type", "vipsn"}, {"tm", NOW - 10}, {"time", 600}}},
            {"8", {{"id", 8}, {"type", "pb"}, {"tm", NOW + 30}, {"time", 600}}}};
        Offers->Update(&ordinary, false);
        nlohmann::ordered_json story{{"5", {{"id", 5}, {"type", "zoo"}, {"tm", NOW - 10}, {"time", 600}}}};
        // The flag picks the story list, here as in GetById(), so two offers can bear the id 5.
        Offers->Update(&story, true);
    }
    // The clock is global, so the fixed one must not outlive the test.
    ~UserABRSetStatusActionTest() override { GameTime::Reset(); }

    void Run(const char* action, int offerId)
    {
        Send(SetWith(std::string(R"({"type": "action", "type_action": ")") + action + R"(", "data": )"
            + std::to_string(offerId) + "}"));
        Frames(3);
    }

    std::shared_ptr<UserOffers> Offers = std::make_shared<UserOffers>();
};

TEST_F(UserABRSetStatusActionTest, TheRuleShowsTheOrdinaryOfferForItsActiveTime)
{
    Run("setStatus", 5);
    const auto offer = Offers->GetById(5, false);
    EXPECT_TRUE(offer->NeedShow);
    // The active time counts from now and not from the old end, which would give NOW + 590.
    EXPECT_EQ(offer->TimeEnd, NOW + 600);
    EXPECT_TRUE(offer->IsAvailable());
    EXPECT_FALSE(Offers->GetById(5, true)->NeedShow) << "the story offer of the same id is not the rule's";
    EXPECT_EQ(Shown(), std::vector<std::string>{"done"});
}

TEST_F(UserABRSetStatusActionTest, WithoutTimeTheEndStaysAndAShownOfferIsLeftAlone)
{
    Run("setStatusNoTime", 6);
    EXPECT_TRUE(Offers->GetById(6, false)->NeedShow);
    // The offer is switched on although its end is past, because this action leaves the end alone.
    EXPECT_EQ(Offers->GetById(6, false)->TimeEnd, NOW - 10);

    Run("setStatus", 8);
    EXPECT_FALSE(Offers->GetById(8, false)->NeedShow) << "an offer whose icon shows already";
    // Had the action applied, the end would have moved to NOW + 600.
    EXPECT_EQ(Offers->GetById(8, false)->TimeEnd, NOW + 30);
}

} // namespace
} // namespace test

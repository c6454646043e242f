/*
 * Checks how a custom advert reward is put together from an advert id, optional values given by
 * the caller and the partner point that is ready for that id. Given values win, the partner's fill
 * the gaps, and without a ready partner only the id remains. The fixture installs a global
 * localisation with two texts, so the reward text can be checked, and records the log.
 */
#include "game/User/Ad/AdvertFixture.h"

#include "game/Localization/FakeLocalizationServices.h"

#include "Core/Ads/CustomAdReward.h"
#include "Localization/GameLocalization.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Counts = std::vector<ItemCount>;

class CustomAdRewardTest : public test::AdvertFixture {
protected:
    CustomAdRewardTest()
    {
        Game::Localization = std::make_shared<GameLocalization>(_services);
        // "@1" is the place of the first argument, so "you_got" with "coins" reads "You got
        // coins". The two keys differ so that a test can tell whose text was used.
        const GameLocalization::Texts texts{{"you_got", "You got @1"}, {"own", "Own @1"}};
        Game::Localization->Load(&texts);
    }
    // The destructor body runs before the members are destroyed, so the global lets go of the
    // localisation while _services still exists.
    ~CustomAdRewardTest() override { Game::Localization.reset(); }

    std::vector<std::string> DebugLines() const { return _log.Texts(engine::LogLevel::Debug); }

private:
    FakeLocalizationServices _services;
    LogRecord _log;
};

TEST_F(CustomAdRewardTest, APointWithoutAnIdGivesNothing)
{
    // Point 0 is ready and has a reward, so the empty result comes from the id itself: zero and
    // negative ids never lend anything.
    ReadyPoint(0).RewardItems = Counts{{1, 5}};
    for (int id : {0, -3}) {
        CustomAdReward reward = CustomAdReward::Of(id, "ad_key");
        EXPECT_EQ(reward.AdvertId, id);
        EXPECT_FALSE(reward.Reward);
        EXPECT_FALSE(reward.HaveAdReward());
        EXPECT_EQ(reward.GetItemsText(), "");
    }
}

TEST_F(CustomAdRewardTest, TheReadyPartnerLendsItsRewardAndText)
{
    UserPartnersPoint& partner = ReadyPoint(14);
    partner.RewardItems = Counts{{1, 5}};
    partner.YouGotItemsTextKey = "you_got";
    partner.YouGotItemsTextArgs = {"coins"};

    CustomAdReward reward = CustomAdReward::Of(14);
    // The addresses are compared because the reward refers to the live partner point and not to a
    // copy. A later test relies on this when it changes the point afterwards.
    EXPECT_EQ(reward.UserPartnersPoint.get(), &partner);
    EXPECT_EQ(reward.Reward, (Counts{{1, 5}}));
    EXPECT_TRUE(reward.HaveAd());
    EXPECT_TRUE(reward.HaveAdReward());
    EXPECT_EQ(reward.GetItemsText(), "You got coins");
    EXPECT_TRUE(DebugLines().empty());
}

// Text key, arguments and items are all given here, and none of the partner's values may show
// through: the argument is "o" and not "p".
TEST_F(CustomAdRewardTest, AGivenRewardAndTextWinOverThePartners)
{
    UserPartnersPoint& partner = ReadyPoint(14);
    partner.RewardItems = Counts{{1, 5}};
    partner.YouGotItemsTextKey = "you_got";
    partner.YouGotItemsTextArgs = {"p"};

    CustomAdReward reward = CustomAdReward::Of(14, "own", std::vector<std::string>{"o"}, Counts{{2, 1}});
    EXPECT_EQ(reward.Reward, (Counts{{2, 1}}));
    EXPECT_EQ(reward.GetItemsText(), "Own o");
}

TEST_F(CustomAdRewardTest, APartnerWithoutItemsLeavesTheRewardAbsent)
{
    // An empty list and a missing list must end the same way, with no Reward at all, so callers
    // need not tell the two apart.
    for (const auto& items : {std::optional<Counts>(Counts{}), std::optional<Counts>()}) {
        // Removes the point of the previous pass, so the one added next is the only candidate for
        // id 14.
        Ads().All.clear();
        UserPartnersPoint& partner = ReadyPoint(14, "applovin");
        partner.RewardItems = items;
        CustomAdReward reward = CustomAdReward::Of(14);
        EXPECT_FALSE(reward.Reward);
        EXPECT_EQ(reward.UserPartnersPoint.get(), &partner);
        EXPECT_FALSE(reward.HaveAdReward());
    }
    // One line for each of the two passes. The partner is still attached, so only the reward is
    // reported as absent.
    EXPECT_EQ(DebugLines(), (std::vector<std::string>(2, "No advertising reward for point 14 partner name applovin")));
}

TEST_F(CustomAdRewardTest, NoAdvertReadyGivesOnlyTheId)
{
    UserPartnersPoint& partner = ReadyPoint(14);
    partner.RewardItems = Counts{{1, 5}};
    // This alone makes the point not ready. Its reward items are still there but must not be lent.
    partner.ServAvailable = false;
    CustomAdReward reward = CustomAdReward::Of(14);
    EXPECT_EQ(reward.AdvertId, 14);
    EXPECT_FALSE(reward.Reward);
    EXPECT_EQ(reward.UserPartnersPoint, nullptr);
    EXPECT_FALSE(reward.HaveAd());
}

// One entry with a count above zero is enough: {1, 0} alone gives nothing, while {1, 0} with {2,
// 1} counts as a reward.
TEST_F(CustomAdRewardTest, RewardEntriesOfNothingDoNotCountAsAReward)
{
    ReadyPoint(14);
    struct Case {
        Counts Items;
        bool Expected;
    };
    for (const auto& c : {Case{{{1, 0}}, false}, Case{{{1, 0}, {2, 1}}, true}, Case{{}, false}}) {
        EXPECT_EQ(CustomAdReward::Of(14, std::nullopt, std::nullopt, c.Items).HaveAdReward(), c.Expected)
            << c.Items.size();
    }
}

TEST_F(CustomAdRewardTest, TheRewardGoesOnceTheAdvertIsNoLongerReady)
{
    ReadyPoint(14).RewardItems = Counts{{1, 5}};
    CustomAdReward reward = CustomAdReward::Of(14);
    ASSERT_TRUE(reward.HaveAdReward());
    // Changes the point after the reward was made. HaveAdReward looks at the advert's state at
    // each call, so its earlier answer must not be kept.
    Ads().GetUserAdPoint(14)->IsDirty = true;
    EXPECT_FALSE(reward.HaveAdReward());
}

} // namespace

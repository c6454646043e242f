// Decor rewards: a map's section fills rewards in place, removes and skips
// entries; a reward can be taken only when its time is up, some are left and no
// claim is pending; taking it queues one claim and adds the items at once.

#include "game/User/PlayerFixture.h"

#include "Core/Ads/AdOptions.h"
#include "Core/GameTime.h"
#include "Network/Queries/QueryManager.h"
#include "User/Rewards/DecorRewardWindows.h"
#include "User/Rewards/UserDecorReward.h"
#include "User/Rewards/UserDecorRewards.h"

#include "engine/json/Mapper.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr std::int64_t DECOR_NOW = 1'716'200'000;

// Keeps the offer instead of taking it, so a test plays the player's choice.
class RecordingDecorWindows : public DecorRewardWindows {
public:
    void OpenItemsWithAdvert(ItemsOffer offer) override { Offers.push_back(std::move(offer)); }

    std::vector<ItemsOffer> Offers;
};

class UserDecorRewardsTest : public test::PlayerFixture {
protected:
    UserDecorRewardsTest()
    {
        GameTime::Reset();
        GameTime::SetDeviceClock([] { return DECOR_NOW; });
        GameTime::SetDirty();
        DecorRewardWindows::Use(_windows);
        _queued = Game::Network->QueryManager->OnAddOperation.Subscribe(
            [this](const std::shared_ptr<IOperation>& operation) { Queued.push_back(operation); });
    }

    ~UserDecorRewardsTest() override
    {
        _queued.Dispose();
        DecorRewardWindows::Use(nullptr);
        GameTime::Reset();
    }

    static UserDecorRewards::Section Section(const std::string& text)
    {
        auto section = engine::json::FromText<UserDecorRewards::Section>(text);
        EXPECT_TRUE(section.has_value()) << text;
        return section.value_or(UserDecorRewards::Section{});
    }

    static std::shared_ptr<UserDecorReward> RewardOf(const std::string& record)
    {
        auto reward = std::make_shared<UserDecorReward>();
        const auto server = engine::json::FromText<ServerUserDecorReward>(record);
        EXPECT_TRUE(server.has_value()) << record;
        reward->Update(server ? &*server : nullptr);
        return reward;
    }

    engine::json::Value SentRequest(std::size_t index) const
    {
        return Queued.at(index)->RequestObject()->Write();
    }

    std::shared_ptr<RecordingDecorWindows> _windows = std::make_shared<RecordingDecorWindows>();
    std::vector<std::shared_ptr<IOperation>> Queued;

private:
    engine::Disposable _queued;
};

TEST_F(UserDecorRewardsTest, ARecordFillsEveryMemberAndTheLastEntryIsGivenNext)
{
    const auto reward = RewardOf(R"({"tm": 1716200090, "max": 3, "cnt": 1, "rwrd": [{"id": 1, "cnt": 5},
        {"id": 4, "cnt": 2}], "advert_id": 7, "advert_reward": {"items": [{"id": 2, "cnt": 1}],
        "transl_key": "decor_ad", "transl_args": ["2"]}})");

    EXPECT_EQ(reward->Time, 1716200090);
    EXPECT_EQ(reward->GetTimeLeft(), 90);
    EXPECT_EQ(reward->GetLeftCount(), 2);
    EXPECT_EQ(reward->GetLastReward(), ItemCount(EGG, 2));
    EXPECT_EQ(reward->AdvertId, 7);
    EXPECT_EQ(reward->AdvertReward, (std::vector<ItemCount>{ItemCount(CRYSTALS, 1)}));
    EXPECT_EQ(reward->TranslKey, "decor_ad");
    EXPECT_EQ(reward->TranslArgs, (std::vector<std::string>{"2"}));

    reward->Update(static_cast<const ServerUserDecorReward*>(nullptr));
    EXPECT_EQ(reward->Max, 3) << "no record changes nothing";
}

TEST_F(UserDecorRewardsTest, ARewardCanBeTakenOnlyWhenTheTimeIsUpSomeAreLeftAndNoClaimIsPending)
{
    struct Case {
        const char* Name;
        const char* Record;
        bool Pending;
        bool Can;
        std::int64_t TimeLeft;
    };
    const std::vector<Case> cases = {
        {"ready", R"({"tm": 1716200000, "max": 3, "cnt": 2})", false, true, 0},
        {"time long past", R"({"tm": 1716100000, "max": 3, "cnt": 0})", false, true, 0},
        {"all taken, whatever the time", R"({"tm": 1716100000, "max": 3, "cnt": 3})", false, false, 0},
        {"not yet", R"({"tm": 1716200001, "max": 3, "cnt": 0})", false, false, 1},
        {"claim pending", R"({"tm": 1716200000, "max": 3, "cnt": 0})", true, false, 0},
        {"no record of max or count", R"({})", false, false, 0},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.Name);
        auto reward = RewardOf(item.Record);
        reward->ServerRequestSended = item.Pending;
        EXPECT_EQ(reward->CanGetReward(), item.Can);
        EXPECT_EQ(reward->GetTimeLeft(), item.TimeLeft);
    }
}

TEST_F(UserDecorRewardsTest, ASectionUpdatesHeldRewardsInPlaceRemovesNullsAndSkipsKeysThatAreNotNumbers)
{
    UserDecorRewards rewards;
    int updates = 0;
    auto subscription = rewards.onUpdate.Subscribe([&] { ++updates; });
    const auto first = Section(R"({"12": {"tm": 5, "max": 3, "rwrd": [{"id": 4, "cnt": 1}], "advert_id": 7},
        "13": {"max": 1}})");
    rewards.Update(&first);
    const std::shared_ptr<UserDecorReward> held = rewards.GetDecorReward(12);
    ASSERT_NE(held, nullptr);
    held->ServerRequestSended = true;

    const auto second = Section(R"({"12": {"tm": 9, "max": 3, "cnt": 1}, "13": null, "x7": {"max": 4},
        "14 ": {"max": 4}, "15": {"max": 2}})");
    rewards.Update(&second);
    rewards.Update(nullptr);

    EXPECT_EQ(rewards.GetDecorReward(12), held) << "holders of the old object see the new state";
    EXPECT_EQ(held->Time, 9);
    EXPECT_EQ(held->Count, 1);
    EXPECT_FALSE(held->Rewards.has_value()) << "a record without a reward list leaves none";
    EXPECT_EQ(held->AdvertId, 0);
    EXPECT_FALSE(held->ServerRequestSended);
    EXPECT_EQ(rewards.GetDecorReward(13), nullptr);
    EXPECT_EQ(rewards.rewards.size(), 2u) << "12 and 15 only";
    EXPECT_EQ(rewards.GetId(rewards.GetDecorReward(15).get()), 15);
    EXPECT_EQ(rewards.GetId(RewardOf("{}").get()), -1);
    EXPECT_EQ(updates, 2);
    subscription.Dispose();
}

TEST_F(UserDecorRewardsTest, AddingNoneForANewIdAddsNothing)
{
    UserDecorRewards rewards;
    rewards.AddDecorReward(3, nullptr);
    EXPECT_TRUE(rewards.rewards.empty());
}

TEST_F(UserDecorRewardsTest, TakingQueuesOneClaimAndAddsTheItemsAtOnceWithTheAdvertsWhenOneWasWatched)
{
    struct Case {
        const char* Name;
        bool Advert;
        int Eggs;
        int Crystals;
        const char* AdvertPoint;
    };
    const std::vector<Case> cases = {
        {"taken", false, 2, 0, nullptr},
        {"after an advert", true, 2, 3, "7"},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.Name);
        Queued.clear();
        _windows->Offers.clear();
        Game::User->Items = std::make_shared<UserItems>(*Game::User);
        auto reward = RewardOf(R"({"tm": 1716200000, "max": 3, "rwrd": [{"id": 1, "cnt": 9}, {"id": 4, "cnt": 2}],
            "advert_id": 7, "advert_reward": {"items": [{"id": 2, "cnt": 3}]}})");

        reward->GetReward(17, 1);
        ASSERT_EQ(_windows->Offers.size(), 1u);
        const DecorRewardWindows::ItemsOffer& offer = _windows->Offers.front();
        EXPECT_EQ(offer.Items, (std::vector<ItemCount>{ItemCount(EGG, 2)}));
        EXPECT_TRUE(Queued.empty()) << "nothing goes out before the player takes it";
        AdOptions watched;
        watched.Adp_id = 7;
        watched.Stm = 1716199990;
        (item.Advert ? offer.AfterAdvert(watched) : offer.OnTake()).Done();
        offer.OnTake().Done();

        EXPECT_EQ(Items().Get(EGG, 1), item.Eggs);
        EXPECT_EQ(Items().Get(CRYSTALS, 1), item.Crystals);
        EXPECT_TRUE(reward->ServerRequestSended);
        EXPECT_FALSE(reward->CanGetReward());
        ASSERT_EQ(Queued.size(), 1u) << "a second take of the same window sends nothing";
        const engine::json::Value sent = SentRequest(0);
        EXPECT_EQ(sent["action"], "decor_reward");
        EXPECT_EQ(sent["id"], 17);
        EXPECT_EQ(sent["areaid"], 1);
        EXPECT_EQ(sent.contains("adp_id"), item.Advert);
    }
}

TEST_F(UserDecorRewardsTest, WithoutTheItemsWindowTheRewardIsTakenAtOnce)
{
    DecorRewardWindows::Use(nullptr);
    auto reward = RewardOf(R"({"max": 1, "rwrd": [{"id": 4, "cnt": 2}]})");

    reward->GetReward(17, 1);

    EXPECT_EQ(Items().Get(EGG, 1), 2);
    EXPECT_EQ(Queued.size(), 1u);
    EXPECT_TRUE(reward->ServerRequestSended);
}

TEST_F(UserDecorRewardsTest, ARewardWithoutEntriesOffersNothing)
{
    for (const char* record : {R"({"max": 1})", R"({"max": 1, "rwrd": []})"}) {
        SCOPED_TRACE(record);
        auto reward = RewardOf(record);
        reward->GetReward(17, 1);
        EXPECT_TRUE(_windows->Offers.empty());
        EXPECT_TRUE(Queued.empty());
        EXPECT_FALSE(reward->ServerRequestSended);
    }
}

} // namespace

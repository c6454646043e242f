// The lottery: the free attempt and the tickets make the attempts, a "lttr"
// record changes only what it carries, the jackpot comes from the global
// section, and taking the prize goes out alone with input locked.

#include "game/Network/Queries/QueryManagerFixture.h"
#include "game/User/PlayerFixture.h"

#include "Network/Queries/ServerObjects/Global/ServerGlobalData.h"
#include "Network/Queries/ServerObjects/Lottery/ServerLottery.h"
#include "Network/Queries/ServerObjects/User/ServerUser.h"
#include "Static/Items/Item.h"
#include "Static/Items/Items.h"
#include "User/Rewards/UserLottery.h"

#include "engine/json/Mapper.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr int TICKET = 7;

template <class T>
T Read(const std::string& text)
{
    auto record = engine::json::FromText<T>(text);
    EXPECT_TRUE(record.has_value()) << text;
    return record.value_or(T{});
}

class UserLotteryTest : public test::PlayerFixture {
protected:
    UserLotteryTest()
    {
        // A newer items file replaces the fixture's, so it lists the eggs and coins again.
        Load({{"items.json", R"({"items": {"1": {"id": 1, "#id": "Money1"}, "4": {"id": 4, "#id": "Egg"},
            "7": {"id": 7, "#id": "LotteryTicket"}}})"}});
        Game::User->Lottery = _lottery;
    }

    void Apply(const std::string& record)
    {
        const auto lottery = Read<ServerLottery>(record);
        _lottery->Update(&lottery);
    }

    std::shared_ptr<UserLottery> _lottery = std::make_shared<UserLottery>();
};

TEST_F(UserLotteryTest, ANewLotteryHasOneFreeAttemptAndTicketsAddToIt)
{
    EXPECT_EQ(_lottery->FreeCount(), 1);
    EXPECT_EQ(_lottery->AvailableAttempts(), 1);
    EXPECT_FALSE(_lottery->IsAvailable());

    Items().AddItems(*Game::Static->Items->Get(TICKET), 3, 1);
    EXPECT_EQ(_lottery->AvailableAttempts(), 4);
    Apply(R"({"fused": 1})");
    EXPECT_EQ(_lottery->AvailableAttempts(), 3);
}

TEST_F(UserLotteryTest, TheFreeAttemptFollowsTheUsedCountAndAnAbsentCountKeepsIt)
{
    struct Case {
        const char* Record;
        int FreeCount;
    };
    const std::vector<Case> steps = {
        {R"({"fused": 1})", 0},
        {R"({"tm": 5})", 0},
        {R"({"fused": 0})", 1},
        {R"({"fused": 2})", 0},
        {R"({"fused": -1})", 1},
    };
    for (const Case& step : steps) {
        Apply(step.Record);
        EXPECT_EQ(_lottery->FreeCount(), step.FreeCount) << step.Record;
    }
}

TEST_F(UserLotteryTest, APrizeNeedsItsItemAndCountAndIsAvailableUntilTaken)
{
    int raised = 0;
    auto subscription = _lottery->OnUpdate.Subscribe([&](bool value) { raised += value ? 1 : 100; });
    struct Case {
        const char* Record;
        std::optional<ItemCount> Prize;
        bool Available;
    };
    const std::vector<Case> steps = {
        {R"({"rit": 4})", std::nullopt, false},
        {R"({"rit": 4, "rcnt": 2, "s": 0})", ItemCount(EGG, 2), true},
        {R"({"rit": 1})", ItemCount(EGG, 2), true},
        {R"({"s": 1})", ItemCount(EGG, 2), false},
        {R"({"rit": 1, "rcnt": 50})", ItemCount(COINS, 50), false},
        {R"({"s": 0})", ItemCount(COINS, 50), true},
    };
    for (const Case& step : steps) {
        SCOPED_TRACE(step.Record);
        Apply(step.Record);
        EXPECT_EQ(_lottery->Prize(), step.Prize);
        EXPECT_EQ(_lottery->IsAvailable(), step.Available);
    }
    _lottery->Update(nullptr);
    EXPECT_EQ(raised, static_cast<int>(steps.size())) << "raised with true once per record";
    subscription.Dispose();
}

TEST_F(UserLotteryTest, ThePossibleItemsAreLookedUpInOrderAndAnUnknownIdLeavesAnEmptyEntry)
{
    Apply(R"({"it": [4, 99, 1], "tm": 3000000000})");
    const auto& items = _lottery->PosibleItems();
    ASSERT_EQ(items.size(), 3u);
    ASSERT_TRUE(items[0] != nullptr && items[2] != nullptr);
    EXPECT_EQ(items[0]->Id, EGG);
    EXPECT_EQ(items[1], nullptr);
    EXPECT_EQ(items[2]->Id, COINS);
    EXPECT_EQ(_lottery->JackpotTime(), 3000000000u);

    Apply(R"({"it": []})");
    EXPECT_TRUE(_lottery->PosibleItems().empty());
}

TEST_F(UserLotteryTest, ThePlayersRecordAndTheGlobalSectionReachTheLottery)
{
    Game::User->Update(Read<ServerUser>(R"({"info": {"uid": "me"}, "lttr": {"fused": 1, "rit": 4, "rcnt": 1}})"));
    EXPECT_EQ(_lottery->FreeCount(), 0);
    EXPECT_TRUE(_lottery->IsAvailable());

    const auto global = Read<ServerGlobalData>(R"({"lttrjp": {"uid": "w1", "level": 30, "tm": 1700000000,
        "ntm": 1700003600, "cnt": 5000, "fn": "Ann", "ln": "Lee", "avatar": "a.png"}})");
    Game::User->UpdateGlobal(&global);
    EXPECT_EQ(_lottery->Uid(), "w1");
    EXPECT_EQ(_lottery->UserLevel(), 30);
    EXPECT_EQ(_lottery->Tm(), 1700000000);
    EXPECT_EQ(_lottery->Ntm(), 1700003600);
    EXPECT_EQ(_lottery->PrevJpValue(), 5000);
    EXPECT_EQ(_lottery->UserFirstName(), "Ann");
    EXPECT_EQ(_lottery->UserLastName(), "Lee");
    EXPECT_EQ(_lottery->JpUserAvatar(), "a.png");

    const auto winnerOnly = Read<ServerGlobalData>(R"({"lttrjp": {"uid": "w2"}})");
    Game::User->UpdateGlobal(&winnerOnly);
    EXPECT_EQ(_lottery->Uid(), "w2");
    EXPECT_EQ(_lottery->UserFirstName(), "") << "the winner's texts are copied as sent";
    EXPECT_EQ(_lottery->PrevJpValue(), 5000) << "a number left out keeps its value";
}

class UserLotteryRequestTest : public QueryManagerFixture {};

TEST_F(UserLotteryRequestTest, TakingThePrizeGoesOutAloneLockedAndResolvesWithTheAnswer)
{
    Locker& locker = UseLocker();
    _server.Push({200, R"({"global": {"lttrjp": {"uid": "w"}}})"});
    UserLottery lottery;

    std::shared_ptr<BaseApiResponse> answer;
    lottery.GetReward().Then([&](const std::shared_ptr<BaseApiResponse>& response) { answer = response; });
    EXPECT_TRUE(locker.IsLockedByKey(QueryManager::REQUEST_LOCK_KEY));
    ASSERT_TRUE(RunUntil([&] { return answer != nullptr; }));

    ASSERT_EQ(_server.Requests().size(), 1u);
    EXPECT_EQ(SentJson(_server.Requests()[0])["action"], "lotteryrwrd");
    EXPECT_FALSE(locker.IsLockedByKey(QueryManager::REQUEST_LOCK_KEY));
}

} // namespace

// The train against a scripted server: the "tordr" section builds the wagons,
// the completed wagons' reward is summed from the per-wagon, chest and skin
// rewards, the arrival is priced from the level, and the speed-up, the
// send-off and the help requests go out as their commands.

#include "game/Static/CatalogueFixture.h"
#include "game/User/OrdersPlayerFixture.h"
#include "game/User/RecordingBankWindows.h"

#include "Events/EventController.h"
#include "Game.h"
#include "Network/Queries/ServerObjects/Orders/ServerTrainOrders.h"
#include "Static/GameLevels/GameLevels.h"
#include "Static/StaticData.h"
#include "User/GameChecks.h"
#include "User/Train/UserTrainGroup.h"
#include "User/Train/UserTrainOrder.h"
#include "User/Train/UserTrainOrders.h"
#include "User/UserData.h"
#include "User/UserItems.h"
#include "User/Wishes/UserWishes.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using Value = engine::json::Value;

// These ids repeat the ones in the fixture's items.json, and the JSON sections below write them as
// plain numbers, so a change has to be made in all three places.
constexpr int T_COINS = 1;
constexpr int T_CRYSTALS = 2;
constexpr int T_EGG = 4;
constexpr int T_MILK = 5;
constexpr int T_FP_TOKEN = 40;
constexpr int T_TICKET = 50;
constexpr int T_CHEST = 51;

class UserTrainOrdersTest : public OrdersPlayerFixture {
protected:
    UserTrainOrdersTest()
    {
        // Level 1 prices a wait of 7200 s at 20 of item 2. Level 2 has an idle time of 0, for the
        // case where no price can be worked out. _counts is declared last in the class but is
        // already filled when this body runs.
        StartPlayer({{"items.json", R"({"items": {
                "1": {"id": 1, "#id": "Money1"}, "2": {"id": 2, "#id": "Money2"}, "4": {"id": 4, "#id": "Egg"},
                "5": {"id": 5, "#id": "Milk"}, "40": {"id": 40, "#id": "FarmerToken"},
                "50": {"id": 50, "#id": "ticket_train_order"}, "51": {"id": 51, "#id": "train_reward_box"}}})"},
            {"levels.json", R"({"1": {"id": 1, "exp": 100, "trainorderdata": {"idle_tm": 7200, "in_it": [{"id": 2, "cnt": 20}]}},
                "2": {"id": 2, "exp": 200, "trainorderdata": {"idle_tm": 0, "in_it": [{"id": 2, "cnt": 20}]}}})"}},
            _counts);
        Game::User->Level = Game::Static->GameLevels->Get(1);
    }

    static UserTrainOrders& Train() { return *Game::User->TrainOrders; }

    static void Apply(UserTrainOrders& train, const std::string& section)
    {
        // A section that does not parse ends this helper only, and the train is left as it was
        // while the test goes on. The record is a local, so the pointer given to Update is good
        // just for that call.
        const auto record = engine::json::FromText<ServerTrainOrders>(section);
        ASSERT_TRUE(record.has_value()) << section;
        train.Update(&*record);
    }

    // Two wagons at the station: wagon 1 with boxes 1 (egg 2) and 2 (milk 1), wagon 2 with box 3 (egg 1).
    static void ArrivedTrain(UserTrainOrders& train, const std::string& boxState = "false")
    {
        // boxState goes into boxes 1 and 2 only. Box 3 has no "s", so even with "true" wagon 2
        // stays open until a test completes box 3 with a section of its own.
        Apply(train, R"({"rail": {"1": {"1": {"it": {"id": 4, "cnt": 2}, "rwrd": [{"id": 1, "cnt": 10}], "s": )" + boxState
                + R"(}, "2": {"it": {"id": 5, "cnt": 1}, "s": )" + boxState + R"(}},
                "2": {"3": {"it": {"id": 4, "cnt": 1}}}},
                "rwrd": [[{"id": 1, "cnt": 100}], [{"id": 1, "cnt": 150}]], "tm": 1699999000, "etm": 1700009000})");
    }

    // The awaited command's answer: the player record with the given "tordr" section and items.
    void AnswerWith(const std::string& section, const std::string& items = "{}")
    {
        // Has to be queued before the command goes out. The items are whole counts after the
        // command, not changes to the old ones.
        _server.Push({200, R"({"users": {"u42": {"info": {"uid": "u42"}, "items": )" + items + R"(, "tordr": )" + section
                + "}}}"});
    }

    // The starting stock behind the later figures: 5 eggs less 2 leave 3, and 50 coins plus a
    // box's 10 make 60.
    std::map<int, int> _counts{{T_EGG, 5}, {T_MILK, 1}, {T_CRYSTALS, 20}, {T_COINS, 50}, {T_TICKET, 1}};
};

TEST_F(UserTrainOrdersTest, TheSectionBuildsWagonsAndANullBoxLeavesItsWagon)
{
    int updates = 0;
    // ArrivedTrain applies one section and the test a second one, so two updates are expected,
    // however many boxes each of them changes.
    const engine::Disposable watch = Train().Updated.Subscribe([&] { ++updates; });
    ArrivedTrain(Train());
    ASSERT_EQ(Train().Groups.size(), 2u);
    EXPECT_EQ(Train().OrdersCount(), 3);
    const auto box = Train().GetById(1);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->Group, Train().GetGroupById(1).get());
    EXPECT_EQ(box->NeedItem, ItemCount(T_EGG, 2));
    EXPECT_EQ(box->Reward, std::vector<ItemCount>{ItemCount(T_COINS, 10)});
    EXPECT_EQ(Train().TimeLeftToEnd(), 9000);

    // The null removes box 2, which leaves the completed box 1 alone in wagon 1, and that
    // completes the wagon. Wagon 2 is not named and must stay untouched.
    Apply(Train(), R"({"rail": {"1": {"2": null, "1": {"s": true}}}, "buff": true})");
    EXPECT_EQ(Train().GetById(2), nullptr);
    EXPECT_TRUE(Train().GetById(1)->IsCompleted);
    EXPECT_EQ(Train().GetById(1)->NeedItem, ItemCount(T_EGG, 2)) << "a record without \"it\" keeps the item";
    EXPECT_EQ(Train().GetGroupById(2)->Count(), 1) << "a wagon absent from the record keeps its boxes";
    EXPECT_EQ(Train().CompletedGroupsCount(), 1);
    EXPECT_TRUE(Train().IsBuffUsed);
    EXPECT_EQ(updates, 2);

    // The test still holds box 1, so it outlives its wagon; its plain pointer to the wagon has to
    // be cleared or it would dangle.
    Train().ClearGroups();
    EXPECT_TRUE(Train().Groups.empty());
    EXPECT_EQ(box->Group, nullptr) << "a kept box no longer points at its cleared wagon";
}

TEST_F(UserTrainOrdersTest, TheRewardOfTheCompletedWagonsSumsWagonChestAndSkinRewards)
{
    struct Case {
        const char* Name;
        const char* Section;
        std::vector<ItemCount> Reward;
    };
    // Each entry of "rwrd" belongs to one more completed wagon, and equal items are merged: 100 +
    // 150 = 250. Item 51 is never listed itself, its content from "reward_box" stands in for it.
    // Skin entries count up to the number of completed wagons, so 1 and 2 give 4 eggs and entry 3
    // is left out.
    const std::vector<Case> cases{
        {"two wagons and a chest content",
            R"({"rwrd": [[{"id": 1, "cnt": 100}], [{"id": 1, "cnt": 150}, {"id": 51, "cnt": 1}]],
                "reward_box": [{"id": 5, "cnt": 2}]})",
            {ItemCount(T_COINS, 250), ItemCount(T_MILK, 2)}},
        {"a chest without content",
            R"({"rwrd": [[{"id": 1, "cnt": 100}], [{"id": 1, "cnt": 150}, {"id": 51, "cnt": 1}]]})",
            {ItemCount(T_COINS, 250)}},
        {"skin rewards under 1 and 2",
            R"({"rwrd": [[{"id": 1, "cnt": 100}], [{"id": 1, "cnt": 150}]],
                "skin_reward": {"1": [{"id": 4, "cnt": 1}], "2": [{"id": 4, "cnt": 3}], "3": [{"id": 5, "cnt": 9}]}})",
            {ItemCount(T_COINS, 250), ItemCount(T_EGG, 4)}},
        {"pass items while the pass shows no tokens",
            R"({"rwrd": [[{"id": 40, "cnt": 5}, {"id": 1, "cnt": 100}], [{"id": 1, "cnt": 150}]]})",
            {ItemCount(T_COINS, 250)}},
    };
    for (const Case& c : cases) {
        // A new train for each case, because a section leaves what it does not name in place: a
        // chest content or skin reward would carry over into the next case.
        UserTrainOrders train(*Game::User);
        ArrivedTrain(train, "true");
        Apply(train, R"({"rail": {"2": {"3": {"s": true}}}})");
        Apply(train, c.Section);
        EXPECT_EQ(train.GetRewardOfCompletedGroups(), c.Reward) << c.Name;
    }

    // Box 3 stays open here, so one wagon is complete. It earns the first "rwrd" entry, 100 coins,
    // and the skin entry under 1.
    UserTrainOrders one(*Game::User);
    ArrivedTrain(one, "true");
    Apply(one, R"({"skin_reward": {"1": [{"id": 4, "cnt": 1}], "2": [{"id": 4, "cnt": 3}]}})");
    EXPECT_EQ(one.GetRewardOfCompletedGroups(), (std::vector<ItemCount>{ItemCount(T_COINS, 100), ItemCount(T_EGG, 1)}))
        << "one completed wagon takes only the skin entry under 1";
    // A train that has received no section has no reward to search, and the answer is a plain
    // false.
    EXPECT_FALSE(UserTrainOrders(*Game::User).IsHaveItemInReward(*ItemCount(T_COINS, 1).GetItem()));
}

TEST_F(UserTrainOrdersTest, TheArrivalIsPricedFromTheLevelAndTheSpeedUpSendsThePrice)
{
    ArrivedTrain(Train());
    // Moves the arrival to 1800 s from now. That is a quarter of the level's 7200 s, so a quarter
    // of the 20 crystals is asked.
    Apply(Train(), R"({"tm": 1700001800})");
    EXPECT_EQ(Train().GetMoney2ForSpeedUp(), 5) << "1800 s of 7200 at 20 crystals";
    AnswerWith(R"({"tm": 1700000000})", R"({"2": 15})");

    // The lock is taken before the answer arrives and released with it, so both states are
    // checked, one on each side of the wait.
    const auto done = Train().SpeedUp(nullptr);
    EXPECT_TRUE(Train().LockedByRequest);
    EXPECT_TRUE(Train().NeedComeIn()) << "the train comes in while the answer is awaited";
    ASSERT_TRUE(RunUntil([&] { return done.IsResolved(); }, "the speed-up answer"));

    ASSERT_EQ(SentCommands().size(), 1u);
    EXPECT_EQ(SentCommands()[0]["action"], "trainorderup");
    EXPECT_EQ(Keys(SentCommands()[0]), (Value{{"c", 5}}));
    EXPECT_FALSE(Train().LockedByRequest);
    // The answer's "tm" equals the current time, which leaves nothing to wait for.
    EXPECT_EQ(Train().TimeLeftToStart(), 0);
    EXPECT_EQ(Count(T_CRYSTALS), 15) << "the answer brings the crystals left";
}

TEST_F(UserTrainOrdersTest, ALevelWithoutAnIdleTimeSellsNoArrival)
{
    // With an idle time of 0 there is nothing to divide the remaining 1800 s by. The price is 0,
    // and the speed-up is refused at once without taking the lock.
    Game::User->Level = Game::Static->GameLevels->Get(2);
    Apply(Train(), R"({"tm": 1700001800, "etm": 1700009000})");
    EXPECT_EQ(Train().GetMoney2ForSpeedUp(), 0);
    EXPECT_TRUE(Train().SpeedUp(nullptr).IsRejected());
    // Lets the loop run first, since a request that was wrongly queued would not show up right
    // after the call.
    Settle(3);
    EXPECT_TRUE(_server.Requests().empty());
    EXPECT_FALSE(Train().LockedByRequest);
}

TEST_F(UserTrainOrdersTest, AnEmptyTrainIsSentOffEmpty)
{
    // No section was applied, so the train has no wagons. It leaves with a command that carries no
    // keys, and the callback waits for the answer, whose "tm" is 7200 s ahead.
    AnswerWith(R"({"tm": 1700007200, "etm": 1700036000})");
    bool afterSend = false;
    Train().Send(true, [&] { afterSend = true; });
    EXPECT_TRUE(Train().LockedByRequest);
    ASSERT_TRUE(RunUntil([&] { return afterSend; }, "the send-off"));
    ASSERT_EQ(SentCommands().size(), 1u);
    EXPECT_EQ(SentCommands()[0]["action"], "trainorderdel");
    EXPECT_EQ(Keys(SentCommands()[0]), Value::object());
    EXPECT_EQ(Train().TimeLeftToStart(), 7200);
}

TEST_F(UserTrainOrdersTest, TheSendOffRewardIsNotCountedTwiceAgainstTheAnswersWholeCounts)
{
    ArrivedTrain(Train(), "true");
    // Completes wagon 2 as well, so that both wagons together earn the 250 coins claimed below.
    Apply(Train(), R"({"rail": {"2": {"3": {"s": true}}}})");
    // The server pays the 250 coins: its whole count is 50 + 250.
    AnswerWith(R"({"tm": 1700007200})", R"({"1": 300})");

    // The reward is added locally before the server has answered. The answer's 300 must then
    // replace the count; adding the 250 once more would show 550.
    const auto done = Train().GetReward({ItemCount(T_COINS, 250)}, nullptr);
    EXPECT_EQ(Count(T_COINS), 300) << "shown at once";
    ASSERT_TRUE(RunUntil([&] { return done.IsResolved(); }, "the reward answer"));
    EXPECT_EQ(SentCommands()[0]["action"], "trainorderrwrd");
    EXPECT_EQ(Count(T_COINS), 300);
    EXPECT_FALSE(Train().LockedByRequest);
    // The answer named only "tm", so the completed wagons are still there.
    EXPECT_TRUE(Train().Remove().IsRejected()) << "a train with completed wagons is not sent off empty";
}

TEST_F(UserTrainOrdersTest, ABoxIsFilledFromTheItemsOrATicketAndOnlyOnce)
{
    ArrivedTrain(Train());
    const auto eggs = Train().GetById(1);
    const auto milk = Train().GetById(2);
    EXPECT_TRUE(Train().CanPutAnyItem());

    // Filling one's own box resolves at once, before any command has left: the 2 eggs are spent
    // and the 10 coins paid locally.
    EXPECT_TRUE(eggs->CompletePromise(0, 0, 0, false, nullptr).IsResolved());
    EXPECT_TRUE(eggs->IsCompleted);
    EXPECT_EQ(Count(T_EGG), 3);
    EXPECT_EQ(Count(T_COINS), 60) << "the box's reward";
    // Refused because the box is already completed, although the 3 eggs left would cover it again.
    EXPECT_TRUE(eggs->CompletePromise(0, 0, 0, false, nullptr).IsRejected());

    EXPECT_TRUE(milk->CompletePromise(0, 0, 0, true, nullptr).IsResolved());
    EXPECT_EQ(Count(T_TICKET), 0);
    EXPECT_EQ(Count(T_MILK), 1) << "a ticket pays instead of the items";
    // Box 3 needs 1 egg and 3 are left, so the items would do; the single ticket went into box 2.
    EXPECT_TRUE(Train().GetById(3)->CanComplete(false, nullptr));
    EXPECT_FALSE(Train().GetById(3)->CanComplete(true, nullptr)) << "no ticket left";

    // Two commands for three attempts: the refused one sent nothing. For one's own box the
    // "ticket" key is present only when a ticket paid.
    ASSERT_TRUE(RunUntil([&] { return SentCommands().size() == 2; }, "the batched commands"));
    EXPECT_EQ(SentCommands()[0]["action"], "trainorderend");
    EXPECT_EQ(Keys(SentCommands()[0]), (Value{{"id", 1}}));
    EXPECT_EQ(Keys(SentCommands()[1]), (Value{{"id", 2}, {"ticket", 1}}));
}

TEST_F(UserTrainOrdersTest, HelpIsAskedOncePerWagon)
{
    ArrivedTrain(Train());
    const auto first = Train().GetById(1);
    const auto second = Train().GetById(2);
    const auto other = Train().GetById(3);
    ASSERT_TRUE(first->CanAskHelp());

    // Boxes 1 and 2 share wagon 1, so this request blocks both of them, while box 3 in wagon 2 can
    // still ask.
    EXPECT_TRUE(first->AskHelp(nullptr).IsResolved());
    EXPECT_NE(first->TryGetWish(), nullptr);
    EXPECT_EQ(Game::User->Wishes->GetWishesByTypeCount(UserWishType::Train), 1);
    EXPECT_FALSE(first->CanAskHelp());
    EXPECT_FALSE(second->CanAskHelp()) << "its wagon has a request";
    EXPECT_TRUE(other->CanAskHelp());

    // Wagon 2 has no request of its own yet, so the refusal that follows can come only from the
    // number of helps asked.
    Game::User->Wishes->AddWishCountByType(UserWishType::Train, 2);
    EXPECT_FALSE(other->CanAskHelp()) << "the helps asked reached the maximum";
    ASSERT_TRUE(RunUntil([&] { return !SentCommands().empty(); }, "the help request"));
    EXPECT_EQ(SentCommands()[0]["action"], "trainorderhelp");
    EXPECT_EQ(Keys(SentCommands()[0]), (Value{{"id", 1}}));
}

TEST_F(UserTrainOrdersTest, AFriendsRequestedBoxIsHelpedOnceFromTheHelpersStock)
{
    // The friend owns the train and the wish, but the eggs and coins checked below are the
    // player's: 5 - 2 = 3 and 50 + 10 = 60.
    const auto friendUser = std::make_shared<UserData>("f7");
    friendUser->Init();
    ArrivedTrain(*friendUser->TrainOrders);
    const auto requested = friendUser->TrainOrders->GetById(1);
    const auto other = friendUser->TrainOrders->GetById(3);
    friendUser->Wishes->AddTrainWish(1);

    EXPECT_TRUE(requested->CompletePromise(1, 2, 3, false, nullptr).IsResolved());
    EXPECT_EQ(Count(T_EGG), 3);
    EXPECT_EQ(Count(T_COINS), 60);
    EXPECT_FALSE(requested->IsCompleted) << "the friend's box is filled by the friend's answer";
    // The box still counts as open, so the refusal cannot rest on IsCompleted; the help already
    // given has to be remembered apart from it.
    EXPECT_TRUE(requested->CompletePromise(1, 2, 3, false, nullptr).IsRejected()) << "a second tap";
    EXPECT_EQ(Count(T_EGG), 3) << "spends nothing again";

    bool noWish = false;
    // Box 3 has no wish, and the player's eggs would cover it, so the missing wish is the reason.
    // The text can be read only by throwing the stored exception again. The flag is checked
    // without running the loop, so the handler must run during this call.
    other->CompletePromise(0, 0, 0, false, nullptr).Catch([&](const std::exception_ptr& error) {
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            noWish = std::string(e.what()) == "No wish";
        }
    });
    EXPECT_TRUE(noWish);
    ASSERT_TRUE(RunUntil([&] { return !SentCommands().empty(); }, "the help"));
    // One command for three attempts. Help for a friend names the friend and sends "ticket" even
    // when it is 0, unlike the command for one's own box.
    ASSERT_EQ(SentCommands().size(), 1u);
    EXPECT_EQ(SentCommands()[0]["action"], "frndtrainhelp");
    EXPECT_EQ(Keys(SentCommands()[0]), (Value{{"id", 1}, {"fid", "f7"}, {"ticket", 0}}));
}

} // namespace

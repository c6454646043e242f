// The visiting characters' orders: "gordr" entries update an order of the same
// id and time in place and replace one of another time; handing the items
// over pays the reward and sends "guestorderend", sending the character away
// sends "guestorderdel", each once; the lookups skip orders not yet due.

#include "game/Static/CatalogueFixture.h"
#include "game/User/OrdersPlayerFixture.h"
#include "game/User/RecordingBankWindows.h"

#include "Core/Ads/AdOptions.h"
#include "Core/GameTime.h"
#include "Events/EventController.h"
#include "Game.h"
#include "Map/MapHome.h"
#include "Map/MapObjects/MapObjectPersOrder.h"
#include "Map/MapPersOrderController.h"
#include "Network/Queries/ServerObjects/Orders/ServerPersOrder.h"
#include "Static/Items/Items.h"
#include "Static/PersOrders/PersOrders.h"
#include "Static/StaticData.h"
#include "User/GameChecks.h"
#include "User/PersOrders/UserPersOrder.h"
#include "User/PersOrders/UserPersOrders.h"
#include "User/UserData.h"
#include "User/UserItems.h"

#include "engine/json/Mapper.h"
#include "engine/scene/GameObject.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using Value = engine::json::Value;

// These ids must match the "id" values of the items.json text in the constructor below.
constexpr int PO_COINS = 1;
constexpr int PO_CRYSTALS = 2;
constexpr int PO_EGG = 4;
constexpr int PO_MILK = 5;

class UserPersOrdersTest : public OrdersPlayerFixture {
protected:
    UserPersOrdersTest()
    {
        StartPlayer({{"items.json", R"({"items": {
                "1": {"id": 1, "#id": "Money1"}, "2": {"id": 2, "#id": "Money2"}, "4": {"id": 4, "#id": "Egg"},
                "5": {"id": 5, "#id": "Milk"}}})"},
            {"guestorders.json", R"({"7": {"id": 7, "#id": "granny"}})"}},
            _counts);
        Game::User->PersOrders = std::make_shared<UserPersOrders>();
    }

    ~UserPersOrdersTest() override
    {
        // Runs before the base destructor, so the orders are released while the checks and the
        // catalogue still exist.
        Game::User->PersOrders.reset();
    }

    static UserPersOrders& Orders() { return *Game::User->PersOrders; }

    // Feeds a section through the JSON mapper, so tests use the server's own field names. The
    // record lives only for this call. A section that can't be read fails the test but returns
    // from this helper alone.
    static void Apply(const std::string& section)
    {
        const auto record = engine::json::FromText<UserPersOrders::Section>(section);
        ASSERT_TRUE(record.has_value()) << section;
        Orders().Update(&*record);
    }

    // The game commands that reached the server, in order.
    std::vector<Value> SentCommands() const
    {
        // One request can carry several commands in its "requests" array, so they are flattened;
        // tests can then count commands however they were batched.
        std::vector<Value> commands;
        for (const auto& request : _server.Requests()) {
            const Value batch = SentJson(request);
            for (const Value& command : batch["requests"]) {
                commands.push_back(command);
            }
        }
        return commands;
    }

    // Coins are left out on purpose of the starting items: tests that don't set them read a count
    // of 0.
    std::map<int, int> _counts{{PO_EGG, 5}, {PO_CRYSTALS, 20}};
};

TEST_F(UserPersOrdersTest, AnEntryOfTheSameTimeUpdatesTheOrderInPlaceAndAnotherTimeReplacesItAtTheEnd)
{
    // Order 5 carries every field the test follows, while order 6 has no advert fields and so
    // shows the defaults.
    Apply(R"({"5": {"src": 7, "tm": 100, "it": [{"id": 4, "cnt": 2}], "rit": [{"id": 1, "cnt": 30}],
                    "advert_id": 3, "advert_reward": {"items": [{"id": 2, "cnt": 4}], "transl_key": "ad_key",
                    "transl_args": ["x"]}},
              "6": {"tm": 100, "it": [{"id": 5, "cnt": 1}]}})");
    ASSERT_EQ(Orders().All.size(), 2u);
    const std::shared_ptr<UserPersOrder> first = Orders().GetById(5);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(first->Source, nullptr);
    EXPECT_EQ(first->Source->Id, 7);
    EXPECT_TRUE(first->HaveAdvert());
    EXPECT_EQ(first->AdvertReward, std::vector<ItemCount>{ItemCount(PO_CRYSTALS, 4)});
    EXPECT_EQ(first->AdvertTextKey, "ad_key");
    EXPECT_EQ(first->AdvertTextArgs, std::vector<std::string>{"x"});
    EXPECT_EQ(Orders().GetById(6)->AdvertId, -1) << "no advert point until the server sends one";

    // The time is still 100, so this is an update: only the reward is present and only the reward
    // may change, from 30 coins to 50.
    Apply(R"({"5": {"tm": 100, "rit": [{"id": 1, "cnt": 50}]}})");
    EXPECT_EQ(Orders().GetById(5), first) << "views bound to the order stay valid";
    EXPECT_EQ(first->Reward, std::vector<ItemCount>{ItemCount(PO_COINS, 50)});
    EXPECT_EQ(first->NeedItems, std::vector<ItemCount>{ItemCount(PO_EGG, 2)}) << "absent fields stay";
    EXPECT_EQ(first->AdvertId, 3);

    // Time 200 differs from the stored 100, so a new object is appended and the old one dropped:
    // the list goes from 5, 6 to 6, 5.
    Apply(R"({"5": {"tm": 200, "it": [{"id": 5, "cnt": 3}]}})");
    ASSERT_EQ(Orders().All.size(), 2u);
    EXPECT_EQ(Orders().All[0]->Id, 6) << "orders missing from a section stay";
    EXPECT_EQ(Orders().All[1]->Id, 5);
    EXPECT_NE(Orders().All[1], first);
    EXPECT_EQ(Orders().All[1]->AdvertId, -1) << "a replacement starts afresh";
    // The id alone would find the replacement; asking with the old time must not.
    EXPECT_EQ(Orders().GetByIdAndTime(5, 100), nullptr);
    EXPECT_EQ(Orders().GetByIdAndTime(5, 200), Orders().All[1]);

    // A null section means no news about orders and leaves the list alone.
    Orders().Update(nullptr);
    EXPECT_EQ(Orders().All.size(), 2u);
}

TEST_F(UserPersOrdersTest, HandingOverPaysTheAdvertRewardOnlyForAWatchedAdvertOfAnAdvertPoint)
{
    struct Case {
        const char* Name;
        int AdvertId;
        bool Watched;
        int Crystals;
    };
    // Starting from 20 crystals, the advert reward of 4 gives 24 only when both conditions hold;
    // either one failing leaves 20.
    const std::vector<Case> cases = {
        {"advert watched", 3, true, 24},
        {"no advert watched", 3, false, 20},
        {"advert point 0", 0, true, 20},
    };
    // Put back before each case, since a hand-over changes the counts. Coins are listed with 0 so
    // that the 30 earned in the previous case are overwritten.
    const std::map<int, int> start{{PO_EGG, 5}, {PO_CRYSTALS, 20}, {PO_COINS, 0}};
    int id = 10;
    for (const Case& item : cases) {
        SCOPED_TRACE(item.Name);
        Game::User->Items->Update(&start, 1);
        // A fresh id for each case, 11 to 13, keeps the orders apart and lets the first sent
        // command be recognised by its id.
        ++id;
        // The raw strings are joined around the two numbers; for the first case the text begins
        // {"11": {"tm": 100 and has "advert_id": 3.
        Apply(R"({")" + std::to_string(id) + R"(": {"tm": 100, "it": [{"id": 4, "cnt": 2}], "rit": [{"id": 1, "cnt": 30}],
            "advert_id": )" + std::to_string(item.AdvertId) + R"(, "advert_reward": {"items": [{"id": 2, "cnt": 4}]}}})");
        const std::shared_ptr<UserPersOrder> order = Orders().GetById(id);
        // The same advert options serve both watched cases, so the difference between them comes
        // from the order's own AdvertId.
        const AdOptions watched = AdOptions::Of(3, std::nullopt);
        ASSERT_TRUE(Orders().GetReward(order, item.Watched ? &watched : nullptr));
        // 5 eggs less the 2 the order asks for.
        EXPECT_EQ(Count(PO_EGG), 3);
        EXPECT_EQ(Count(PO_COINS), 30);
        EXPECT_EQ(Count(PO_CRYSTALS), item.Crystals);
        EXPECT_EQ(Orders().GetById(id), nullptr);
        // The local pointer keeps the order alive after it has left the list. A second hand-over
        // must be refused, or the eggs would be taken and the coins paid twice.
        EXPECT_FALSE(Orders().GetReward(order, nullptr)) << "an order already rewarded";
    }
    // Commands leave while frames run, not inside GetReward, so the test waits until there is one
    // for each case.
    ASSERT_TRUE(RunUntil([&] { return SentCommands().size() == cases.size(); }, "the three hand-overs"));
    const std::vector<Value> sent = SentCommands();
    EXPECT_EQ(sent[0]["action"], "guestorderend");
    EXPECT_EQ(sent[0]["id"], 11);
    EXPECT_EQ(sent[0]["adp_id"], 3);
    EXPECT_FALSE(sent[1].contains("adp_id"));
}

TEST_F(UserPersOrdersTest, WithoutTheItemsOrForAnOrderGoneNothingChangesAndNothingIsSent)
{
    // Order 5 wants 9 eggs where 5 are held. Order 6 wants only 1, so when it is refused later the
    // reason can't be a lack of eggs.
    Apply(R"({"5": {"tm": 100, "it": [{"id": 4, "cnt": 9}], "rit": [{"id": 1, "cnt": 30}]},
              "6": {"tm": 100, "it": [{"id": 4, "cnt": 1}]}})");
    const std::shared_ptr<UserPersOrder> tooMuch = Orders().GetById(5);
    EXPECT_FALSE(tooMuch->CanSend());
    EXPECT_FALSE(Orders().GetReward(tooMuch, nullptr));
    EXPECT_EQ(Count(PO_EGG), 5);
    EXPECT_EQ(Count(PO_COINS), 0);
    EXPECT_EQ(Orders().All.size(), 2u);

    const std::shared_ptr<UserPersOrder> sentAway = Orders().GetById(6);
    ASSERT_TRUE(Orders().Remove(sentAway));
    EXPECT_FALSE(Orders().Remove(sentAway));
    EXPECT_FALSE(Orders().GetReward(sentAway, nullptr)) << "a character sent away takes no items";
    EXPECT_EQ(Count(PO_EGG), 5);
    ASSERT_TRUE(RunUntil([&] { return !SentCommands().empty(); }, "the send-away"));
    // Runs on after the first command so that a second one, from the repeated Remove or the
    // refused hand-overs, would have time to show up in the count below.
    Settle(5);
    const std::vector<Value> sent = SentCommands();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["action"], "guestorderdel");
    EXPECT_EQ(sent[0]["id"], 6);
}

TEST_F(UserPersOrdersTest, TheLookupsPassOverOrdersNotYetDueAndCharactersNotStanding)
{
    // Against NOW, order 5 falls due one second later, while 6 and 7 have been due for 1000
    // seconds. All three pay milk, in different amounts, so a lookup by reward could pick any of
    // them.
    Apply(R"({"5": {"tm": 1700000001, "it": [{"id": 4, "cnt": 1}], "rit": [{"id": 5, "cnt": 1}]},
              "6": {"tm": 1699999000, "it": [{"id": 4, "cnt": 1}], "rit": [{"id": 5, "cnt": 2}]},
              "7": {"tm": 1699999000, "it": [{"id": 4, "cnt": 1}], "rit": [{"id": 5, "cnt": 3}]}})");
    const Item& milk = *Game::Static->Items->Get(PO_MILK);
    EXPECT_EQ(Orders().GetById(5)->TimeLeft(), 1);
    // With false the due time is ignored and the first match, 5, is returned; with true the search
    // moves on to 6.
    EXPECT_EQ(Orders().GetWithRewardItem(milk, false)->Id, 5);
    EXPECT_EQ(Orders().GetWithRewardItem(milk, true)->Id, 6);
    // Eggs are what these orders ask for, not what they pay, so a search by reward finds none.
    EXPECT_EQ(Orders().GetWithRewardItem(*Game::Static->Items->Get(PO_EGG), false), nullptr);

    MapHome& home = engine::GameObject::Create("home").AddComponent<MapHome>();
    home.PersOrderController = std::make_unique<MapPersOrderController>(home);
    EXPECT_EQ(Orders().CanGetAnyReward(home), nullptr) << "no character on the farm";
    std::map<int, MapObjectPersOrder*> characters;
    // Every order gets a character, so from here on only the due time and the character's state
    // decide the answer.
    for (const int id : {5, 6, 7}) {
        characters[id] = &engine::GameObject::Create("pers").AddComponent<MapObjectPersOrder>();
        characters[id]->Order = Orders().GetById(id);
        home.PersOrderController->Add(*characters[id]);
    }
    characters[5]->CurrentState = MapObjectPersOrder::State::STAY;
    characters[6]->CurrentState = MapObjectPersOrder::State::IN;
    characters[7]->CurrentState = MapObjectPersOrder::State::STAY;
    EXPECT_EQ(Orders().CanGetAnyReward(home), characters[7]) << "5 is not due, 6 still walks in";
    // With 7 walking out no candidate is left, though its order is still in the list and due.
    characters[7]->CurrentState = MapObjectPersOrder::State::OUT;
    EXPECT_EQ(Orders().CanGetAnyReward(home), nullptr);
}

} // namespace

// The current player's neighbours and subscribers as the player's record
// brings them, the price of one more neighbour slot, buying a slot, adding
// and removing a neighbour, and the neighbour checks other players answer.

#include "game/User/PlayerFixture.h"
#include "game/User/RecordingBankWindows.h"

#include "Network/Queries/Operations/Operation.h"
#include "Network/Queries/QueryManager.h"
#include "Network/Queries/ServerObjects/User/ServerUser.h"
#include "Static/Items/Item.h"
#include "Static/Items/Items.h"
#include "Static/Settings.h"
#include "Static/StaticData.h"
#include "User/AllUsers.h"
#include "User/Friends/UserFriends.h"
#include "User/GameChecks.h"

#include "engine/json/RecordCodec.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// Records the neighbour-slot offers besides the bank pages.
class RecordingSlotWindows : public test::RecordingBankWindows {
public:
    // Keeps the callback instead of running it, so an offer stays open until the test calls the
    // stored function itself to play a completed purchase.
    void OpenNotEnoughNeighbourSlots(std::function<void()> onBought) override { SlotOffers.push_back(std::move(onBought)); }
    std::vector<std::function<void()>> SlotOffers;
};

// Tests here work on the global Game state, which the constructor fills and the destructor partly
// empties again. Commands sent by the code under test land in Queued, raised updates are counted
// in Updates, and slot offers and bank pages collect in Windows.
class UserFriendsTest : public test::PlayerFixture {
protected:
    UserFriendsTest()
    {
        Game::AllUsers = std::make_shared<AllUsers>();
        Game::AllUsers->Init(Game::User);
        Game::User->Friends = std::make_shared<UserFriends>();
        Game::Checks = std::make_shared<GameChecks>(Windows);
        Game::Static->Settings = std::make_shared<Settings>();
        // With these numbers the first 5 slots are free, every 2 further slots make one price
        // step, the first step costs 10 crystals and each later step 5 more. The prices expected
        // in the tests below all follow from them.
        Game::Static->Settings->NEIGHBOURS_SLOT_START_COUNT = 5;
        Game::Static->Settings->NEIGHBOURS_SLOT_BUY_COUNT = 2;
        Game::Static->Settings->NEIGHBOURS_SLOT_MONEY2 = 10;
        Game::Static->Settings->NEIGHBOURS_SLOT_INCPRICE = 5;
        _updates = Friends().Updated.Subscribe([this] { ++Updates; });
        // Each operation is written out as JSON at the moment it is queued, so the tests see the
        // values it carried then and not those after the model has moved on.
        _queued = Game::Network->QueryManager->OnAddOperation.Subscribe(
            [this](const std::shared_ptr<IOperation>& operation) { Queued.push_back(operation->RequestObject()->Write()); });
    }
    ~UserFriendsTest() override
    {
        // Both handlers capture this, so they are detached before the fixture's members go away. A
        // later event would otherwise write into a destroyed Queued or Updates.
        _queued.Dispose();
        _updates.Dispose();
        Game::Checks.reset();
        Game::AllUsers.reset();
    }

    static UserFriends& Friends() { return *Game::User->Friends; }
    // The text continues inside the still open "info" object, so the argument must close that
    // object and then the record. It may add info fields first, as in `, "frnd_slots": 6}}`, or
    // close info at once and go on with other sections, as in `}, "nghbrs": {"n1": 1}}`. A failed
    // parse ends just this helper, and the calling test runs on.
    static void Apply(const std::string& sections)
    {
        auto record = engine::json::FromText<ServerUser>(R"({"info": {"uid": "me")" + sections);
        ASSERT_TRUE(record.has_value()) << sections;
        Friends().Update(*record);
    }
    // The player is created through AllUsers, so a record that names the same uid later finds this
    // object with its level already set.
    static std::shared_ptr<UserData> Player(const std::string& uid, int level)
    {
        std::shared_ptr<UserData> player = Game::AllUsers->CreateUser(uid, true);
        player->Level = Game::Static->GameLevels->Get(level);
        return player;
    }
    // Keeps the order of the list, so comparing the result checks the sorting as well as the
    // members.
    static std::vector<std::string> Uids(const UserFriends::Users& users)
    {
        std::vector<std::string> uids;
        for (const auto& user : users) {
            uids.push_back(user->Uid());
        }
        return uids;
    }
    std::vector<std::string> Actions() const
    {
        std::vector<std::string> actions;
        for (const auto& command : Queued) {
            // Gives "action fid" for commands about a player. A command without a fid shows its
            // number k instead, and -1 when it has neither, so buying a slot at step 1 reads
            // "nghbrbuyslot 1".
            actions.push_back(command.value("action", "") + " " + command.value("fid", std::to_string(command.value("k", -1))));
        }
        return actions;
    }

    std::shared_ptr<RecordingSlotWindows> Windows = std::make_shared<RecordingSlotWindows>();
    std::vector<engine::json::Value> Queued;
    int Updates = 0;

private:
    engine::Disposable _updates;
    engine::Disposable _queued;
};

TEST_F(UserFriendsTest, TheRecordAddsAndRemovesNeighboursAndSubscribersAndSetsTheSlots)
{
    // Only n2 is known before the record arrives. It has level 2 and the record names it first,
    // yet it is expected last, so the order comes from the levels and not from the record.
    Player("n2", 2);
    Apply(R"(, "frnd_slots": 6}, "nghbrs": {"n2": 1, "n1": 1}, "snghbrs": {"s1": 1}})");
    EXPECT_EQ(Uids(Friends().Neighbours), (std::vector<std::string>{"n1", "n2"})) << "by level, lowest first";
    EXPECT_EQ(Uids(Friends().Subscribers), std::vector<std::string>{"s1"});
    EXPECT_EQ(Friends().NeighboursSlots, 6);
    EXPECT_EQ(Updates, 1);
    EXPECT_EQ(Friends().Neighbours[1], Game::AllUsers->GetByUid("n2")) << "the cached player joins the list";

    // One record covers three cases: n1 is removed by 0, x was no neighbour to begin with, and n2
    // is already listed and must not appear twice. The whole record raises a single update, taking
    // the count from 1 to 2.
    Apply(R"(}, "nghbrs": {"n1": 0, "x": 0, "n2": 3}})");
    EXPECT_EQ(Uids(Friends().Neighbours), std::vector<std::string>{"n2"}) << "0 removes, an unknown 0 changes nothing";
    EXPECT_EQ(Updates, 2);

    Apply(R"(, "frnd_slots": 6}})");
    EXPECT_EQ(Updates, 2) << "nothing changed, nothing raised";
}

TEST_F(UserFriendsTest, TheSlotPriceCountsTheSlotsBoughtRoundedHalfToEven)
{
    struct Case {
        int Slots;
        int K;
        int Price;
    };
    // K is the number of slots above 5 divided by 2, and the price is 10 + 5 * K. The halves
    // decide the rounding: 6 slots give 0.5 and K 0, 10 slots give 2.5 and K 2, while 11 slots
    // give exactly 3 and a price of 25.
    for (const Case& test : std::vector<Case>{{5, 0, 10}, {6, 0, 10}, {7, 1, 15}, {9, 2, 20}, {10, 2, 20}, {11, 3, 25}}) {
        Friends().NeighboursSlots = test.Slots;
        EXPECT_EQ(Friends().GetAddNeighbourK(), test.K) << test.Slots << " slots";
        EXPECT_EQ(Friends().GetAddNeighbourSlotMoney2(), test.Price) << test.Slots << " slots";
    }
}

TEST_F(UserFriendsTest, BuyingASlotNeedsTheCrystalsAndSendsTheStepBeforeTheSlotCounts)
{
    Friends().NeighboursSlots = 7;
    // At 7 slots K is 1 and the price 15, so 14 crystals are one short. The refusal must leave the
    // slots and the queue untouched and open the crystal page of the bank.
    Items().Set(*Game::Static->Items->Get(CRYSTALS), 1, 14);
    EXPECT_TRUE(Friends().AddNeighbourSlot().IsRejected());
    EXPECT_EQ(Windows->Banks, std::vector<GameChecksWindows::BankPage>{GameChecksWindows::BankPage::Crystal});
    EXPECT_TRUE(Queued.empty());
    EXPECT_EQ(Friends().NeighboursSlots, 7);

    Items().Set(*Game::Static->Items->Get(CRYSTALS), 1, 15);
    EXPECT_TRUE(Friends().AddNeighbourSlot().IsResolved());
    // The step sent is the one for 7 slots. Computed after the slot had been counted it would be
    // 2, because 8 slots give 1.5, which rounds to the even 2.
    EXPECT_EQ(Actions(), std::vector<std::string>{"nghbrbuyslot 1"});
    EXPECT_EQ(Friends().NeighboursSlots, 8);
    EXPECT_EQ(Updates, 1);
    EXPECT_EQ(Items().Get(CRYSTALS, 1), 15) << "the answer brings the crystals";
}

TEST_F(UserFriendsTest, AddingASubscriberMovesItToTheNeighboursAndAFullListOffersASlot)
{
    Friends().NeighboursSlots = 1;
    Apply(R"(}, "snghbrs": {"s1": 1}})");
    // Holds its own reference, because adding the player takes it out of Subscribers and the
    // argument has to stay alive through that call.
    std::shared_ptr<UserData> subscriber = Friends().Subscribers.front();
    Friends().AddNeighbour(*subscriber);
    EXPECT_EQ(Uids(Friends().Neighbours), std::vector<std::string>{"s1"});
    EXPECT_TRUE(Friends().Subscribers.empty());
    EXPECT_EQ(Actions(), std::vector<std::string>{"nghbradd s1"});

    std::shared_ptr<UserData> other = Player("o1", 1);
    Friends().AddNeighbour(*other);
    EXPECT_EQ(Friends().Neighbours.size(), 1u) << "no free slot";
    ASSERT_EQ(Windows->SlotOffers.size(), 1u);
    // The recording window buys nothing, so the test raises the slot count by hand. Running the
    // stored callback then repeats the refused addition, which now finds the second slot free.
    Friends().NeighboursSlots = 2;
    Windows->SlotOffers.front()();
    EXPECT_EQ(Uids(Friends().Neighbours), (std::vector<std::string>{"s1", "o1"})) << "bought, the player is added";
}

TEST_F(UserFriendsTest, RemovingSendsOnlyForANeighbour)
{
    Apply(R"(}, "nghbrs": {"n1": 1}})");
    const std::shared_ptr<UserData> stranger = Player("x", 1);
    EXPECT_FALSE(Friends().RemoveNeighbour(*stranger));
    EXPECT_TRUE(Queued.empty());
    EXPECT_TRUE(Friends().RemoveNeighbour(*Friends().Neighbours.front()));
    // The queue holds this one command after both calls, so the refused removal of the stranger
    // sent nothing.
    EXPECT_EQ(Actions(), std::vector<std::string>{"nghbrdel n1"});
    EXPECT_TRUE(Friends().Subscribers.empty()) << "a removed neighbour is no subscriber";
}

TEST_F(UserFriendsTest, PlayersAnswerWhetherTheyMayBeAddedOrRemoved)
{
    Apply(R"(}, "nghbrs": {"n1": 1}})");
    const std::shared_ptr<UserData> neighbour = Friends().Neighbours.front();
    const std::shared_ptr<UserData> stranger = Player("x", 1);
    const std::shared_ptr<UserData> fake = Player(std::string(UserData::FAKE_FRIEND_UID), 1);
    EXPECT_TRUE(stranger->CanSubscribe());
    EXPECT_FALSE(stranger->CanUnsubscribe());
    EXPECT_FALSE(neighbour->CanSubscribe());
    EXPECT_TRUE(neighbour->CanUnsubscribe());
    // The built-in friend and the current player refuse both ways, although neither is a
    // neighbour. Not being a neighbour is therefore not enough to be allowed to subscribe.
    for (const auto& never : {fake, Game::User}) {
        EXPECT_FALSE(never->CanSubscribe()) << never->Uid();
        EXPECT_FALSE(never->CanUnsubscribe()) << never->Uid();
    }
    EXPECT_FALSE(stranger->CanInvited()) << "the player is in no community";
}

TEST_F(UserFriendsTest, ANeighbourFitsWhileASlotIsFree)
{
    int ran = 0;
    Friends().NeighboursSlots = 1;
    EXPECT_TRUE(Game::Checks->CanAddNeighbour([&] { ++ran; }));
    EXPECT_EQ(ran, 1) << "a free slot runs the callback at once";
    Apply(R"(}, "nghbrs": {"n1": 1}})");
    EXPECT_FALSE(Game::Checks->CanAddNeighbour());
    EXPECT_TRUE(Windows->SlotOffers.empty()) << "without a callback nothing opens";
    // With the single slot taken, the callback goes along with the offer instead of running, which
    // is why ran stays at 1 from the earlier call.
    EXPECT_FALSE(Game::Checks->CanAddNeighbour([&] { ++ran; }));
    EXPECT_EQ(Windows->SlotOffers.size(), 1u);
    EXPECT_EQ(ran, 1);
}

TEST_F(UserFriendsTest, TheMarketListsThePlayerThenFriendsThenNeighboursHighestLevelFirst)
{
    // Both lists are filled lowest level first, so the expected result shows that each group is
    // sorted anew, highest first, while the groups keep their own order: f1 at level 1 still comes
    // before n2 at level 2.
    Friends().Friends = {Player("f1", 1), Player("f2", 2)};
    Friends().Neighbours = {Player("n1", 1), Player("n2", 2), Player("f2", 2)};
    Game::Static->Settings->LEVEL_NEED_MARKET = 1;
    EXPECT_EQ(Uids(Friends().AllForMarket()), (std::vector<std::string>{"me", "f2", "f1", "n2", "f2", "n1"}))
        << "a friend who is also a neighbour is listed twice";

    Game::Static->Settings->LEVEL_NEED_MARKET = 2;
    EXPECT_EQ(Uids(Friends().AllForMarket()), (std::vector<std::string>{"f2", "f1", "n2", "f2", "n1"}))
        << "below the market's level the player's own market is left out";
}

} // namespace

// The expedition: its "expdtn" records, the incubator's speed-up price, the
// rewards waiting in the zoo, and the daily reward, slot and aviary commands.

#include "game/Static/CatalogueFixture.h"
#include "game/User/OrdersPlayerFixture.h"
#include "game/User/RecordingBankWindows.h"

#include "Core/GameTime.h"
#include "Game.h"
#include "Map/MapObjects/MapObjectFeatures.h"
#include "Network/Queries/ServerObjects/Expedition/ServerExpedition.h"
#include "Static/Items/Items.h"
#include "Static/StaticData.h"
#include "Static/Zoo/ZooAnimalData.h"
#include "Static/Zoo/ZooAnimalTypes.h"
#include "User/Expedition/UserExpedition.h"
#include "User/GameChecks.h"
#include "User/UserData.h"
#include "User/UserItems.h"
#include "User/UserSettings.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

namespace {

using Value = engine::json::Value;

// Item ids, animal type ids and animal ids are three separate number ranges that overlap: LEMUR
// and DAD are both 1, yet one names a type and the other an animal.
constexpr int X_CRYSTALS = 2;
constexpr int X_WHEAT = 10;
constexpr int X_KEY = 91;
constexpr int LEMUR = 1;
constexpr int PANDA = 2;
constexpr int DAD = 1;
constexpr int MOTHER = 2;
constexpr int BABY = 3;
constexpr int PANDA_DAD = 4;

// Lemurs: a father, a mother who needs him, and a baby who needs both (an
// hour in the incubator, 9 crystals to finish at once); pandas have a father
// only. A lemur's daily reward is 3 wheat; the first slot costs 10 crystals.
class UserExpeditionTest : public OrdersPlayerFixture {
protected:
    // The player is started in the constructor body because _counts, the starting stock, is a
    // member of this class and is not yet initialized while the base class is being built.
    UserExpeditionTest()
    {
        StartPlayer({{"items.json", R"({"items": {
                "1": {"id": 1, "#id": "Money1"}, "2": {"id": 2, "#id": "Money2"}, "10": {"id": 10, "#id": "Wheat"},
                "91": {"id": 91, "#id": "aviary_key"}}})"},
            {"drops.json", R"({"1": {"it": {"1": "items:10"}, "cnt": {"1": 3}}})"},
            {"sett.json", R"({"expedition_animals": [1, 2, 3, 4]})"},
            {"expedition.json", R"({"buy_slots": {"1": {"id": 2, "cnt": 10}}})"},
            {"zoo_atypes.json", R"({"1": {"id": 1, "#id": "lemur", "day_rwrd": 1, "bm_id": 1},
                "2": {"id": 2, "#id": "panda", "bm_id": 1}})"},
            {"zoo_animals.json", R"({
                "1": {"id": 1, "#id": "lemur_dad", "subtype": "Dad", "type": 1},
                "2": {"id": 2, "#id": "lemur_mother", "subtype": "Mother", "type": 1, "need_anmls": [1]},
                "3": {"id": 3, "#id": "lemur_boy", "subtype": "Boy", "type": 1, "need_anmls": [1, 2],
                      "prod_tm": 3600, "prod_it_force": {"id": 2, "cnt": 9}},
                "4": {"id": 4, "#id": "panda_dad", "subtype": "Dad", "type": 2}})"}},
            _counts);
    }

    // The current player's expedition, used where a test looks at commands or items. Tests of
    // records and conditions mostly apply them to a local UserExpedition instead, which starts
    // empty.
    static UserExpedition& Zoo() { return *Game::User->Expedition; }
    static const ZooAnimalType& Type(int id) { return *Game::Static->ZooTypes->Get(id); }

    static void Apply(UserExpedition& zoo, const std::string& section)
    {
        const auto record = engine::json::FromText<ServerExpedition>(section);
        // On failure this returns from the helper only, and the expedition keeps its former state.
        ASSERT_TRUE(record.has_value()) << section;
        zoo.Update(&*record);
    }

    std::map<int, int> _counts{{X_CRYSTALS, 15}, {X_WHEAT, 1}};
};

TEST_F(UserExpeditionTest, RecordsAddAnimalsAndRewardsOnceAndFollowTheAviariesAndSlots)
{
    UserExpedition zoo;
    // Animal 3 is in the list but is also the one in production for another 600 seconds, so it is
    // held back from the owned animals until that time has passed.
    Apply(zoo, R"({"prd": 3, "prd_tm": 1700000600, "a": {"1": 1, "3": 1, "2": 1}, "at": {"1": 1, "2": 2},
        "unlock": {"1": 1, "2": 1}, "slots": 2})");
    EXPECT_EQ(zoo.ProducibleZooAnimal->Id, BABY);
    EXPECT_EQ(zoo.ProductionTimeLeft(), 600);
    EXPECT_EQ(zoo.AllMyAnimalsIds, (std::vector<int>{DAD, MOTHER})) << "the baby joins once it is ready";
    EXPECT_EQ(zoo.GotedRewardsIds, std::vector<int>{LEMUR}) << "a value other than 1 is no reward taken";
    EXPECT_EQ(zoo.SlotsCount, 2);

    // The clock is moved to the exact end of the production, which already counts as ready. The
    // next record repeats the father and omits the mother, and the result shows that owned animals
    // are neither doubled nor dropped.
    GameTime::UpdateFromServer(NOW + 600);
    Apply(zoo, R"({"a": {"3": 1, "1": 1}, "at": {"1": 1}, "unlock": {"2": 0}, "slots": -1})");
    EXPECT_EQ(zoo.AllMyAnimalsIds, (std::vector<int>{DAD, MOTHER, BABY}));
    EXPECT_EQ(zoo.GotedRewardsIds, std::vector<int>{LEMUR});
    EXPECT_TRUE(zoo.IsUnlockAviary(LEMUR));
    EXPECT_FALSE(zoo.IsUnlockAviary(PANDA)) << "a record can lock an aviary again";
    EXPECT_EQ(zoo.SlotsCount, 2) << "-1 keeps the bought slots";

    Apply(zoo, R"({"prd": 404})");
    EXPECT_EQ(zoo.ProducibleZooAnimal, nullptr) << "an animal the catalogue lacks is no animal";
    // A null record is ignored, and the three animals stay.
    zoo.Update(nullptr);
    EXPECT_EQ(zoo.AllMyAnimalsIds.size(), 3U);
}

TEST_F(UserExpeditionTest, TheSpeedUpPriceIsTheShareOfTheForcePriceLeftRoundedUp)
{
    UserExpedition zoo;
    EXPECT_EQ(zoo.GetMoney2ForSpeedUpProduction(), 0) << "nothing raised";
    struct Case {
        std::int64_t Left;
        int Price;
    };
    // The price is 9 times the seconds left divided by 3600, rounded up: 1200 seconds give exactly
    // 3, 1000 seconds give 2.5 and so 3, and a single second still costs 1. At 0 seconds it is
    // free.
    for (const Case& c : {Case{3600, 9}, Case{1200, 3}, Case{1000, 3}, Case{1, 1}, Case{0, 0}}) {
        Apply(zoo, R"({"prd": 3, "prd_tm": )" + std::to_string(NOW + c.Left) + "}");
        EXPECT_EQ(zoo.GetMoney2ForSpeedUpProduction(), c.Price) << c.Left << " s left";
    }
}

TEST_F(UserExpeditionTest, ARewardWaitsForACompleteTypeADueDailyRewardOrAReadyBaby)
{
    UserExpedition zoo;
    EXPECT_FALSE(zoo.CanGetRewardForAnyAnimal());
    EXPECT_TRUE(zoo.canInitExpedition(DAD));
    EXPECT_FALSE(zoo.canInitExpedition(MOTHER)) << "she needs the father first";

    // Pandas have just the father, so this one animal completes the type.
    Apply(zoo, R"({"a": {"4": 1}})");
    EXPECT_TRUE(zoo.CanGetRewardForType(PANDA));
    EXPECT_TRUE(zoo.CanGetRewardForAnyAnimal()) << "the panda collection is complete and untaken";
    EXPECT_FALSE(zoo.canInitExpedition(PANDA_DAD)) << "already owned";

    Apply(zoo, R"({"at": {"2": 1}})");
    EXPECT_FALSE(zoo.CanGetRewardForAnyAnimal()) << "a taken type without a daily reward time never counts";
    Apply(zoo, R"({"dr": {"2": 1700000100}})");
    EXPECT_FALSE(zoo.CanGetRewardForAnyAnimal());
    // The reward is due from the very second named in "dr", here 100 seconds after the start.
    GameTime::UpdateFromServer(NOW + 100);
    EXPECT_TRUE(zoo.CanGetRewardForAnyAnimal()) << "the daily reward is due";

    // The check combines the animal id from the player's settings with the expedition's own
    // production time, so both must be set before it can be true.
    Game::User->Settings->SetProducibleAnimalId(BABY);
    Apply(zoo, R"({"prd": 3, "prd_tm": 1700000200})");
    EXPECT_FALSE(zoo.CanGetRewardForProduceAnimal()) << "still in the incubator";
    GameTime::UpdateFromServer(NOW + 200);
    EXPECT_TRUE(zoo.CanGetRewardForProduceAnimal());
    // The player's expedition gets an end 100 seconds after that of the local one. The clock
    // stands at 200 seconds, so an incubator that read the local object would report no time left
    // instead of 100.
    Apply(Zoo(), R"({"prd": 3, "prd_tm": 1700000300})");
    const MapObjectFeatures incubator;
    EXPECT_EQ(incubator.ProducibleZooAnimal(), BABY) << "the incubator asks the current player's expedition";
    EXPECT_EQ(incubator.ProductionTimeLeft(), 100);
    EXPECT_FALSE(incubator.CanGetRewardForProduceAnimal());
    // The production time is still over, so the answer turns false on the animal's subtype alone.
    Game::User->Settings->SetProducibleAnimalId(DAD);
    EXPECT_FALSE(zoo.CanGetRewardForProduceAnimal()) << "a parent is no baby";
}

TEST_F(UserExpeditionTest, ADailyRewardIsTakenOnceUntilTheServerGivesTheNextTime)
{
    // -1 stands for a time not yet known, which keeps it apart from 0 seconds, when the reward is
    // due.
    EXPECT_EQ(Zoo().GetDailyRewardTimeLeft(LEMUR), -1);
    EXPECT_FALSE(Zoo().GetDailyReward(Type(LEMUR))) << "no time known";
    Apply(Zoo(), R"({"dr": {"1": 1700000050}})");
    EXPECT_FALSE(Zoo().GetDailyReward(Type(LEMUR))) << "not due yet";

    GameTime::UpdateFromServer(NOW + 50);
    // The wheat is added at once, 1 plus 3, without waiting for an answer. The request mark then
    // blocks a second reward until a record brings the next time.
    EXPECT_TRUE(Zoo().GetDailyReward(Type(LEMUR)));
    EXPECT_EQ(Count(X_WHEAT), 4);
    EXPECT_TRUE(Zoo().GetDailyRewardRequestSended(LEMUR));
    EXPECT_FALSE(Zoo().GetDailyReward(Type(LEMUR))) << "a second tap before the answer";
    EXPECT_EQ(Count(X_WHEAT), 4);

    // Commands do not leave within the call, so the test runs on until one appears; the size check
    // after it also catches a second command from the repeated tap.
    ASSERT_TRUE(RunUntil([&] { return !SentCommands().empty(); }, "the daily reward command"));
    ASSERT_EQ(SentCommands().size(), 1U);
    EXPECT_EQ(SentCommands()[0]["action"], "zoodayrwrd");
    EXPECT_EQ(Keys(SentCommands()[0]), (Value{{"id", LEMUR}}));

    // The new time is 86450 seconds after the start and the clock stands at 50, which leaves
    // 86400.
    Apply(Zoo(), R"({"dr": {"1": 1700086450}})");
    EXPECT_FALSE(Zoo().GetDailyRewardRequestSended(LEMUR));
    EXPECT_EQ(Zoo().GetDailyRewardTimeLeft(LEMUR), 86400);
}

TEST_F(UserExpeditionTest, ASlotIsBoughtAtItsPriceAndAnAviaryWithAKey)
{
    // The starting stock holds no key, so one is added for the aviary further down.
    Game::User->Items->AddItems(*Game::Static->Items->Get(X_KEY), 1, 1);
    ASSERT_EQ(Zoo().GetNextSlotPrice(), ItemCount(X_CRYSTALS, 10));
    // Paying takes 10 of the 15 crystals. The catalogue prices only slot 1, so the next price is
    // empty and the second purchase is refused even though 5 crystals are left.
    EXPECT_TRUE(Zoo().BuySlot());
    EXPECT_EQ(Count(X_CRYSTALS), 5);
    EXPECT_EQ(Zoo().SlotsCount, 1);
    EXPECT_FALSE(Zoo().GetNextSlotPrice().has_value());
    EXPECT_FALSE(Zoo().BuySlot()) << "no second slot is for sale";

    Zoo().UnlockAviary(LEMUR);
    EXPECT_TRUE(Zoo().IsUnlockAviary(LEMUR));
    EXPECT_EQ(Count(X_KEY), 0);

    // Waiting for both commands lets the test check that they go out in the order of the calls.
    // The slot command carries no keys of its own, the aviary command the type's id.
    ASSERT_TRUE(RunUntil([&] { return SentCommands().size() == 2; }, "the slot and aviary commands"));
    EXPECT_EQ(SentCommands()[0]["action"], "expdtnbuyslot");
    EXPECT_EQ(Keys(SentCommands()[0]), Value::object());
    EXPECT_EQ(SentCommands()[1]["action"], "zoounlock");
    EXPECT_EQ(Keys(SentCommands()[1]), (Value{{"id", LEMUR}}));
}

TEST_F(UserExpeditionTest, ASlotThePlayerCannotPayIsNotBought)
{
    // 5 crystals remain against a price of 10.
    Game::User->Items->RemoveItems(*Game::Static->Items->Get(X_CRYSTALS), 10, 1);
    EXPECT_FALSE(Zoo().BuySlot());
    EXPECT_EQ(Zoo().SlotsCount, 0);
    EXPECT_EQ(Count(X_CRYSTALS), 5);
    EXPECT_EQ(_windows->Banks.size(), 1U) << "the bank offers the missing crystals";
    // Gives a wrongly queued command the time to go out; without this step the empty list would
    // prove nothing.
    Settle();
    EXPECT_TRUE(SentCommands().empty());
}

} // namespace

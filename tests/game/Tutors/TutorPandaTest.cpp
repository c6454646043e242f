// The panda tutorial: the food it counts (the second shop entry's currency,
// items still flying included), its hold of the panda under a bubble and a
// hand, and what its end takes back, by the contract window or early.

#include "game/Tutors/TutorFarmFixture.h"

#include "Map/MapObjects/MapObjectProductionPet.h"
#include "Map/MapObjects/PetProductionMovableLogic.h"
#include "Static/Items/ItemCount.h"
#include "Static/Items/Items.h"
#include "Tutors/TutorHand.h"
#include "Tutors/TutorPanda.h"
#include "User/Shop/UserShop.h"
#include "User/UserItems.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// Named as the screen that ends the tutorial.
class EnergyContractWindow : public AbstractWindow {};

// Also written by hand in LoadPandaFarm, as the id of the map row and as the key under "objects";
// Panda() finds the pet by it, so the three must agree.
constexpr int PANDA_ID = 14;
constexpr int PANDA_COIN = 31;
// The offers differ in their currency: the first is paid with item 1, the second with item 31,
// PANDA_COIN. The tutorial goes by the second, so its count of 8 is the threshold that the coin
// cases are built around.
constexpr const char* TWO_FOOD_OFFERS = R"({"820": {"id": 820, "item": 30, "cnt": 1, "it_in": [{"id": 1, "cnt": 5}]},
    "821": {"id": 821, "item": 30, "cnt": 1, "it_in": [{"id": 31, "cnt": 8}]}})";

// The constructor sets the catalogue and the shop but loads no farm, so each test can first choose
// its coins, its offers and which of the two pandas stands on the map.
class TutorPandaTest : public test::TutorFarmFixture {
protected:
    TutorPandaTest()
    {
        // Pets 251 and 254 share type, interface and slots; 251 alone lists contract 33, which
        // takes one of item 30, the item both shop offers sell.
        UseCatalogue(R"({"pet": {
                "251": {"id": 251, "#id": "pet_panda", "type": "pet", "interface": "panda", "contrs": [33], "lvls": {"1": {"slots": 1}}},
                "254": {"id": 254, "#id": "pet_panda_2", "type": "pet", "interface": "panda", "lvls": {"1": {"slots": 1}}}}})",
            {{"items.json", R"({"items": {"0": {"id": 0, "#id": "Null"}, "1": {"id": 1, "#id": "Money1"},
                "2": {"id": 2, "#id": "Money2"}, "3": {"id": 3, "#id": "Exp"}, "30": {"id": 30, "#id": "Bamboo"},
                "31": {"id": 31, "#id": "PandaCoin"}}})"},
                {"contr.json", R"({"33": {"id": 33, "time": 60, "in_it": [{"id": 30, "cnt": 1}]}})"}});
        SetShop(TWO_FOOD_OFFERS);
    }

    static void SetShop(const std::string& offers)
    {
        // A new shop on each call keeps the offers of an earlier call out: the test with one offer
        // must not still find the constructor's second one.
        Game::User->Shop = std::make_shared<UserShop>();
        auto shop = engine::json::FromText<UserShop::Section>(offers);
        // A failed ASSERT leaves only this helper, not the constructor or test that called it.
        ASSERT_TRUE(shop.has_value());
        Game::User->Shop->Update(&*shop);
    }
    void LoadPandaFarm(int entity = 251)
    {
        LoadFarm(R"({"map":[[14,)" + std::to_string(entity) + R"(,30,56,0]],"objects":{"14":{"c":1}}})");
    }
    // Coins held, and how many of them are flying to their counter.
    static void HoldCoins(int held, int flying)
    {
        const auto& coin = *Game::Static->Items->Get(PANDA_COIN);
        // Flying coins are part of what is added and are then marked as dropped: HoldCoins(7, 1)
        // adds 8 and sends 1 of them flying.
        Game::User->Items->AddItems(coin, held + flying, 1);
        if (flying > 0) {
            Game::User->Items->OnDropStart(ItemCount(PANDA_COIN, flying), 1);
        }
    }
    // A cast to a reference throws std::bad_cast when the shown object is of another class, so a
    // wrong map row cannot pass unnoticed.
    static MapObjectProductionPet& Panda() { return dynamic_cast<MapObjectProductionPet&>(Shown(PANDA_ID)); }
    static bool PandaWalks() { return Panda().PetMovableLogic()->IsRandomMoving(); }
    std::shared_ptr<TutorPanda> StartPanda()
    {
        auto tutor = std::make_shared<TutorPanda>();
        Tutor().AddTutorAndStart(tutor);
        Frames(40);
        return tutor;
    }
};

TEST_F(TutorPandaTest, EightCoinsOfTheSecondFoodOfferCountingFlyingOnesAreEnough)
{
    LoadPandaFarm();
    // Around the price of 8: 7 is one short, 8 is exact, 7 + 1 flying makes 8, and 6 + 1 flying
    // makes 7, which shows that a flying coin counts as one and no more.
    const struct {
        int Held;
        int Flying;
        bool Enough;
    } cases[] = {{7, 0, false}, {8, 0, true}, {7, 1, true}, {6, 1, false}};
    for (const auto& c : cases) {
        // Fresh items for each row, as HoldCoins adds to what is there: without this the second
        // row would start from the 7 coins of the first.
        Game::User->Items = std::make_shared<UserItems>(*Game::User);
        HoldCoins(c.Held, c.Flying);
        EXPECT_EQ(TutorPanda::HaveItemsForTutor(), c.Enough) << c.Held << " held, " << c.Flying << " flying";
    }
}

TEST_F(TutorPandaTest, WithoutASecondFoodOfferThereIsNoTutorial)
{
    HoldCoins(20, 0);
    // The remaining offer costs 5 coins and 20 are held, so the refusal comes from the missing
    // second offer and not from a lack of coins.
    SetShop(R"({"820": {"id": 820, "item": 30, "cnt": 1, "it_in": [{"id": 31, "cnt": 5}]}})");
    LoadPandaFarm();
    EXPECT_FALSE(TutorPanda::HaveItemsForTutor()) << "one offer only";
    StartPanda();
    EXPECT_FALSE(Tutor().HasAnyActiveTutor());
    EXPECT_FALSE(Thinking());
    // With the same 20 coins and the same panda, putting the second offer back is enough to make
    // the answer true.
    SetShop(TWO_FOOD_OFFERS);
    EXPECT_TRUE(TutorPanda::HaveItemsForTutor());
}

TEST_F(TutorPandaTest, APandaWithoutAContractHasNoTutorial)
{
    // 20 coins cover the price of 8, which leaves pet 254's missing contract as the reason for the
    // refusal.
    HoldCoins(20, 0);
    LoadPandaFarm(254);
    EXPECT_FALSE(TutorPanda::HaveItemsForTutor());
}

TEST_F(TutorPandaTest, TheContractWindowEndsItSavedAndThePandaWalksAgainAfterItsOwnTutorial)
{
    HoldCoins(8, 0);
    LoadPandaFarm();
    StartPanda();
    ASSERT_TRUE(Tutor().TutorsHasType<TutorPanda>());
    EXPECT_TRUE(Thinking());
    EXPECT_EQ(TutorHand::CurrentOppenedHands(), 1);
    EXPECT_FALSE(PandaWalks());

    Open<test::ShopScreen>();
    EXPECT_TRUE(Tutor().TutorsHasType<TutorPanda>()) << "another window ends nothing";
    Open<EnergyContractWindow>();
    EXPECT_FALSE(Tutor().TutorsHasType<TutorPanda>());
    // Read with no frame run since the window opened: the save, the end and the bubble's removal
    // are immediate, while the hand and the panda's walk are checked 20 frames later.
    EXPECT_EQ(Settings().GetInt("panda_new_tut"), 1);
    EXPECT_FALSE(Thinking());
    Frames(20);
    EXPECT_EQ(TutorHand::CurrentOppenedHands(), 0);
    EXPECT_TRUE(PandaWalks()) << "the energy contract window's tutorial is over at once";
}

TEST_F(TutorPandaTest, AnEarlyEndTakesBackTheBubbleTheHandAndThePandasStop)
{
    HoldCoins(8, 0);
    LoadPandaFarm();
    auto tutor = StartPanda();
    Tutor().StopTutorIfItExist<TutorPanda>();
    Frames(20);
    EXPECT_FALSE(Thinking());
    EXPECT_EQ(TutorHand::CurrentOppenedHands(), 0);
    EXPECT_TRUE(PandaWalks());
    // The key stays 0, unlike after the contract window, so an interrupted tutorial is not
    // recorded as shown.
    EXPECT_EQ(Settings().GetInt("panda_new_tut"), 0);
}

} // namespace

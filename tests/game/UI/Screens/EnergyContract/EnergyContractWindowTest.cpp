// The pet's energy window on the farm: contracts started at opening while the
// input is held, feeding bought and turned into a contract in the current
// slot, the slot chosen next, the refusals, the feed labels, the skin's bonus
// and grant, and the tutorial over the window.

#include "game/Tutors/TutorFarmFixture.h"

#include "Core/GameTime.h"
#include "Map/MapObjects/MapObjectProductionPet.h"
#include "Static/Items/Items.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/Screens/EnergyContract/EnergyContractWindow.h"
#include "UI/Screens/EnergyContract/EnergyContractWindowTutor.h"
#include "UI/Screens/EnergyContract/EnergySlotView.h"
#include "User/Map/Production/UserMapObjectProductionPet.h"
#include "User/Map/Production/UserMapObjectSlot.h"
#include "User/Map/UserSkin.h"
#include "User/Map/UserSkins.h"
#include "User/Shop/UserShop.h"
#include "User/UserItems.h"
#include "Utils/Utils.h"

#include "engine/core/Unit.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// The id of the object on the map, as LoadPet writes it; the three below are item ids and have to
// match the catalogue.
constexpr int PET = 14;
constexpr int BAMBOO = 30;
constexpr int COIN = 31;
constexpr int LEAF = 32;

// The pet has three slots; its contract eats three bamboo for 10 energy on
// start. Bamboo sells for one coin (first offer) or one leaf (second).
class EnergyContractWindowTest : public test::TutorFarmFixture {
protected:
    EnergyContractWindowTest()
    {
        // Pet 251 has three slots and a contract with input. Pet 252 has two slots, and its
        // contract 34 lists no input, which is the case without feeding.
        UseCatalogue(R"({"pet": {"251": {"id": 251, "#id": "pet_panda_1", "type": "pet", "interface": "panda", "contrs": [33],
                "lvls": {"1": {"slots": 3}}},
                "252": {"id": 252, "#id": "pet_bare", "type": "pet", "interface": "panda", "contrs": [34], "lvls": {"1": {"slots": 2}}}}})",
            {{"items.json", R"({"items": {"0": {"id": 0, "#id": "Null"}, "1": {"id": 1, "#id": "Money1"},
                "2": {"id": 2, "#id": "Money2"}, "3": {"id": 3, "#id": "Exp"}, "30": {"id": 30, "#id": "Bamboo"},
                "31": {"id": 31, "#id": "PandaCoin"}, "32": {"id": 32, "#id": "Leaf"}, "40": {"id": 40, "#id": "Energy"},
                "41": {"id": 41, "#id": "Gem"}},
                "skins": {"60": {"id": 60, "#id": "skin_panda", "type": "skins", "data": [{"type": "score", "prc": 25}]}}})"},
                {"drops.json", R"({"50": {"it": {"1": "items:40"}, "cnt": {"1": 10}}})"},
                {"contr.json", R"({"33": {"id": 33, "time": 60, "in_it": [{"id": 30, "cnt": 3}], "start_drop": 50,
                    "force_it": {"id": 41, "cnt": 2}}, "34": {"id": 34, "time": 60, "start_drop": 50}})"}});
        Game::User->Shop = std::make_shared<UserShop>();
        // The order of the offers decides the feed buttons: the first pays with a coin, the second
        // with a leaf, and each buys one bamboo.
        auto shop = engine::json::FromText<UserShop::Section>(R"({
            "1461": {"id": 1461, "item": 30, "cnt": 1, "it_in": [{"id": 31, "cnt": 1}]},
            "1462": {"id": 1462, "item": 30, "cnt": 1, "it_in": [{"id": 32, "cnt": 1}]}})");
        EXPECT_TRUE(shop.has_value());
        Game::User->Shop->Update(&*shop);
        UseNetwork();
    }

    // Places the chosen pet as object 14. The number written under "c" follows the pet's slots in
    // the catalogue, 3 for 251 and 2 otherwise, so another pet with a different number needs its
    // own value here.
    void LoadPet(int entity = 251)
    {
        LoadFarm(R"({"map":[[14,)" + std::to_string(entity) + R"(,30,56,0]],"objects":{"14":{"c":)" + std::to_string(entity == 251 ? 3 : 2)
            + "}}}");
    }
    static void Hold(int item, int count) { Game::User->Items->AddItems(*Game::Static->Items->Get(item), count, 1); }
    static int Held(int item) { return Game::User->Items->GetCount(item, false, 1); }
    // A shown object of another type throws here, so a wrong map fails at once.
    static MapObjectProductionPet& Pet() { return dynamic_cast<MapObjectProductionPet&>(Shown(PET)); }
    // Contracts that the held bamboo pays for start at opening, so a test has to hand out its
    // items before calling this. The frames let the window settle.
    EnergyContractWindow& Open()
    {
        EnergyContractWindow* window = EnergyContractWindow::Of(Pet());
        EXPECT_NE(window, nullptr);
        Frames(3);
        return *window;
    }
    static EnergySlotView& View(EnergyContractWindow& window, int index) { return *window._energySlots.at(index); }
    static void Press(BasicButton& button) { button.onClick().OnNext(engine::Unit{}); }
};

TEST_F(EnergyContractWindowTest, InputHeldForTwoContractsAtOpeningStartsBothAndLeavesTheThirdSlotCurrent)
{
    LoadPet();
    // Two contracts take 3 + 3 of the 7 bamboo. The one left stays with the player and also shows
    // as the third slot's progress.
    Hold(BAMBOO, 7);
    EnergyContractWindow* window = EnergyContractWindow::Of(Pet());
    ASSERT_NE(window, nullptr);
    Frames(3);
    EXPECT_EQ(Held(BAMBOO), 1);
    EXPECT_TRUE(Pet().ProductionPetModel()->Slots[0]->IsRunning());
    EXPECT_TRUE(Pet().ProductionPetModel()->Slots[1]->IsRunning());
    // Two contracts at 10 energy each.
    EXPECT_EQ(window->userEnergyAmount, 20);
    EXPECT_EQ(window->currentSlot.Get(), &View(*window, 2));
    EXPECT_EQ(View(*window, 2).FillProgress, 1);
    EXPECT_TRUE(WasQueued("contrstrt"));
}

TEST_F(EnergyContractWindowTest, FeedingBuysTheInputAndTheFeedThatCompletesItStartsOneContract)
{
    LoadPet();
    // One coin and two leaves make up the three bamboo of a contract; the spare leaves show that
    // feeding stops by itself at one.
    Hold(COIN, 1);
    Hold(LEAF, 5);
    EnergyContractWindow& window = Open();
    int fullBars = 0;
    const engine::Disposable watch = window.FullBarForTutor.Subscribe([&fullBars] { ++fullBars; });
    ButtonTextIcon& coins = *window.tokenButtons[0];
    Press(coins);
    EXPECT_TRUE(WasQueued("itembuy"));
    EXPECT_EQ(View(window, 0).FillProgress, 1);
    // The label turns red and reads "x0" as soon as its last coin is spent, while the leaf button
    // stays white.
    EXPECT_EQ(coins.TextField()->GetColor(), (engine::Color{1, 0.46f, 0.46f, 1})) << "no coin is left";
    EXPECT_EQ(coins.Text(), "x0");
    EXPECT_EQ(window.tokenButtons[1]->TextField()->GetColor(), (engine::Color{1, 1, 1, 1}));
    Press(coins);
    EXPECT_EQ(View(window, 0).FillProgress, 1) << "short of coins: nothing bought";
    // The second bamboo: the bar stands at 2 of 3, so neither the signal nor a contract may come
    // yet.
    Press(*window.tokenButtons[1]);
    EXPECT_EQ(fullBars, 0);
    // The third bamboo fills the bar. The signal fires once, the contract uses up all the input
    // and the next slot becomes current.
    Press(*window.tokenButtons[1]);
    EXPECT_EQ(fullBars, 1);
    EXPECT_TRUE(View(window, 0).IsFull());
    EXPECT_EQ(window.userEnergyAmount, 10);
    EXPECT_EQ(window.currentSlot.Get(), &View(window, 1));
    EXPECT_EQ(Held(BAMBOO), 0);
}

TEST_F(EnergyContractWindowTest, APartlyFilledFreeSlotComesBeforeAnEarlierEmptyOneAndWithoutAFreeSlotNothingIsBought)
{
    LoadPet();
    EnergyContractWindow& window = Open();
    // Sets the view alone, with no bamboo held, to test the choice by itself: 2 of 3 in the last
    // slot beats the empty first one, and with all at 0 the first wins.
    View(window, 2).SetProgress(2);
    EXPECT_EQ(window.NextSlot(), &View(window, 2));
    View(window, 2).SetProgress(0);
    EXPECT_EQ(window.NextSlot(), &View(window, 0));

    // The window has to be opened anew, because held bamboo is turned into contracts at opening.
    // Nine is enough for all three slots.
    window.Close();
    Frames(2);
    Hold(BAMBOO, 9);
    EnergyContractWindow& busy = Open();
    ASSERT_EQ(busy.currentSlot.Get(), nullptr) << "every slot runs";
    // The coin would pay for a bamboo, so what stops the purchase is that no slot is current.
    Hold(COIN, 1);
    Press(*busy.tokenButtons[0]);
    EXPECT_EQ(Held(COIN), 1);
    EXPECT_FALSE(WasQueued("itembuy"));
}

TEST_F(EnergyContractWindowTest, AFeedButtonBeyondTheShopsOffersStaysAsTheLayoutHasIt)
{
    LoadPet();
    EnergyContractWindow& window = Open();
    // Two offers against three buttons in the layout: the window must fill only as many buttons as
    // there are offers.
    ASSERT_EQ(window.cookies.size(), 2u);
    ASSERT_EQ(window.tokenButtons.size(), 3u);
    EXPECT_TRUE(window.tokenButtons[2]->GetGameObject().ActiveSelf());
    EXPECT_EQ(window.tokenButtons[2]->Text(), "x0") << "the layout's own label";
}

TEST_F(EnergyContractWindowTest, AContractWithoutInputOffersNoFeedingAndHoldsNothing)
{
    LoadPet(252);
    EnergyContractWindow& window = Open();
    EXPECT_TRUE(window.cookies.empty());
    // With no input there is nothing to fill, so the capacity is 0 and no slot is chosen as
    // current.
    EXPECT_EQ(View(window, 0).Capacity, 0);
    EXPECT_EQ(window.currentSlot.Get(), nullptr);
    EXPECT_TRUE(View(window, 1).GetGameObject().ActiveSelf());
    EXPECT_FALSE(View(window, 2).GetGameObject().ActiveSelf()) << "the pet has two slots: no third view";
    const auto worldX = [&window](int index) { return View(window, index).GetGameObject().GetTransform().Position().x; };
    const float middle = window.GetGameObject().GetTransform().Position().x;
    // The mean of the two views' positions has to match the window's own, which fails if they keep
    // the places of a row of three.
    EXPECT_NEAR((worldX(0) + worldX(1)) / 2, middle, 1) << "the two views stand in the middle";
}

TEST_F(EnergyContractWindowTest, TheSkinsLabelRoundsHalfToEvenWhileItsGrantRoundsUp)
{
    // The name is what stands between "pet_" and the number at the end, and may hold underscores
    // itself. Without a number at the end the result is empty.
    EXPECT_EQ(EnergySlotView::SkinNameOf("pet_panda_1"), "panda");
    EXPECT_EQ(EnergySlotView::SkinNameOf("pet_big_panda_2"), "big_panda");
    EXPECT_EQ(EnergySlotView::SkinNameOf("pet_panda"), "");
    LoadPet();
    // The key has to equal the name taken from "pet_panda_1", or the bonus would not be found.
    // Skin 60 adds 25 percent.
    Game::User->Skins->Skins.insert_or_assign("panda", std::make_shared<UserSkin>(60, GameTime::Now() + 3600));
    Hold(BAMBOO, 3);
    EnergyContractWindow& window = Open();
    // 10 * 1.25 = 12.5 is granted as 13, so the player gets 3 more while the label says "+2". The
    // two roundings differ on purpose and must not be merged.
    EXPECT_EQ(window.userEnergyAmount, 13) << "10 raised by 25 %, rounded up";
    EXPECT_EQ(View(window, 1)._skinBonus->GetText(), "+2") << "2.5 goes to the even 2";
    EXPECT_TRUE(window.skinTimer->GetGameObject().ActiveSelf());
}

TEST_F(EnergyContractWindowTest, TheTutorialWaitsForAFeedsContractThenIgnoresTheBackButtonForTwoSeconds)
{
    LoadPet();
    // The bamboo is used up by the contract at opening; the three leaves then pay for the feeds
    // during the tutorial.
    Hold(BAMBOO, 3);
    Hold(LEAF, 3);
    EnergyContractWindow& window = Open();
    ASSERT_TRUE(View(window, 0).IsFull()) << "a contract started at opening";
    engine::Promise<void> closed = EnergyContractWindowTutor::Of(&window);
    Frames(3);
    auto* tutor = Windows->GetOpenWindow<EnergyContractWindowTutor>();
    ASSERT_NE(tutor, nullptr);
    EXPECT_EQ(tutor->CurrentStep(), 0) << "the contract at opening came before the tutorial";
    // The lifted button is moved under the step's node, so its parent tells whether it is lifted.
    EXPECT_EQ(window.TutorButton()->GetGameObject().Parent(), tutor->steps[0].Get()) << "the second feed button is lifted";
    // Each press buys one bamboo for a leaf. The first two leave the bar short; the third starts a
    // contract and moves the tutorial on.
    Press(*window.TutorButton());
    Press(*window.TutorButton());
    EXPECT_EQ(tutor->CurrentStep(), 0);
    Press(*window.TutorButton());
    EXPECT_EQ(tutor->CurrentStep(), 1);
    EXPECT_NE(window.TutorButton()->GetGameObject().Parent(), tutor->steps[0].Get()) << "the button goes back";
    // 50 frames of 0.02 s make 1 s, inside the two seconds in which the back button does nothing.
    // The 60 further down add 1.2 s and pass them.
    Frames(50, 0.02f);
    Press(*tutor->backBtn);
    Frames(2);
    EXPECT_TRUE(closed.IsPending()) << "inert for 2 s";
    Frames(60, 0.02f);
    Press(*tutor->backBtn);
    Frames(2);
    EXPECT_FALSE(closed.IsPending());
}


// The first step tells the player to feed the pets until a bar fills: its
// bubble leaves every pet, its bar and the lifted treat in sight.
TEST_F(EnergyContractWindowTest, TheTutorialsBubbleCoversNoPetAndNotTheTreat)
{
    LoadPet();
    EnergyContractWindow& window = Open();
    EnergyContractWindowTutor::Of(&window);
    Frames(3);
    auto* tutor = Windows->GetOpenWindow<EnergyContractWindowTutor>();
    ASSERT_NE(tutor, nullptr);
    auto* bubble = Utils::GetChildComponentByName<engine::RectTransform>(*tutor->steps[0], "hintBubble");
    ASSERT_NE(bubble, nullptr);
    const auto covers = [&bubble](engine::GameObject& node) {
        // Corner 0 is taken as the lower left and 2 as the upper right. The two overlap only if
        // they do so both across and upwards; 0 to 10 and 10 to 20 merely touch and do not count.
        // Rotated nodes would need a different test.
        const auto one = bubble->WorldCorners();
        const auto two = engine::RectTransform::Ensure(node).WorldCorners();
        return one[0].x < two[2].x && two[0].x < one[2].x && one[0].y < two[2].y && two[0].y < one[2].y;
    };
    // Makes sure that the loop looks at all three pets and does not pass on an empty list.
    ASSERT_EQ(window._energySlots.size(), 3U);
    for (std::size_t index = 0; index < window._energySlots.size(); ++index) {
        EXPECT_FALSE(covers(View(window, static_cast<int>(index)).GetGameObject())) << "slot " << index;
    }
    ASSERT_NE(window.TutorButton(), nullptr);
    EXPECT_FALSE(covers(window.TutorButton()->GetGameObject()));
}

} // namespace

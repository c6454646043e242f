// The sale panel's pricing: the stack's starting count and price, the unit
// price kept across count changes, the bounds, the held price button's
// growing steps, and the newspaper switch that needs a free promotion.

#include "game/User/Map/MapFixture.h"

#include "Core/GameTime.h"
#include "Static/Items/Item.h"
#include "Static/Items/Items.h"
#include "Static/Settings.h"
#include "Static/StaticData.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/Screens/Market/MarketAddScreen.h"
#include "UI/Screens/Market/SellingSetupPanel.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/Market/UserMarket.h"
#include "User/Market/UserMarketSlot.h"
#include "User/UserData.h"
#include "User/UserItems.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Drives the sale panel inside an open add screen and checks the numbers it settles on. Choose
// puts goods in stock and selects them, which sets a starting count and price; ChangeItemAmount
// and ChangeGoldAmount then ask for new values, and the panel answers with what its bounds and
// steps allow. The price range grows with the count: from unit price times count to twice that,
// with the factors set here. Price changes without a frame between them count as one held button,
// so Frames(1) marks a release.
class SellingSetupPanelTest : public test::MapFixture {
protected:
    SellingSetupPanelTest()
    {
        Load({{"items.json", R"({"items": {"0": {"id": 0, "#id": "Null"}, "1": {"id": 1, "#id": "Money1"},
                "2": {"id": 2, "#id": "Money2"}, "3": {"id": 3, "#id": "Exp"},
                "60": {"id": 60, "#id": "corn", "type": "silos", "def_money1": 5},
                "61": {"id": 61, "#id": "wheat", "type": "silos", "def_money1": 10},
                "62": {"id": 62, "#id": "rice", "type": "silos", "def_money1": 1}}})"}});
        Game::Static->Settings = std::make_shared<Settings>();
        Game::Static->Settings->ITEM_MIN_PRICE_KOEF = 1;
        Game::Static->Settings->ITEM_MAX_PRICE_KOEF = 2;
        Game::User->Market = std::make_shared<UserMarket>(*Game::User);
        Game::User->Market->FreeAdTime = GameTime::Now() + 3600;
        Game::User->Market->Slots.push_back(std::make_shared<UserMarketSlot>(1, *Game::User->Market));
        Windows = &engine::GameObject::Create("Windows").AddComponent<WindowsController>();
        Screen = MarketAddScreen::Of(*Windows, Game::User->Market->Slots[0]);
        Frames(3);
    }

    SellingSetupPanel& Panel() { return *Screen->sellingPanel; }

    SellingSetupPanel& Choose(int itemId, int held)
    {
        // This adds to the stock and does not replace it, so choosing the same item again needs
        // the stock emptied first. The goods must be there before SetSellItem, which derives the
        // starting count from them.
        Items().AddItems({ItemCount(itemId, held)}, 1);
        Panel().SetSellItem(Game::Static->Items->Get(itemId));
        return Panel();
    }

    WindowsController* Windows = nullptr;
    MarketAddScreen* Screen = nullptr;
};

TEST_F(SellingSetupPanelTest, AChosenItemStartsAtHalfTheStockAtTheMiddlePrice)
{
    ASSERT_NE(Screen, nullptr);
    struct Case {
        int held;
        int count;
        int price;
    };
    // corn: 5 coins a unit, the range 1x..2x, the middle 1.5x.
    for (const Case c : {Case{1, 1, 7}, Case{7, 3, 22}, Case{30, 10, 75}}) {
        // Half of 1 is 0 and is raised to 1, at 7.5 cut to 7. Half of 7 is 3, at 22.5 cut to 22.
        // Half of 30 is 15, but the start is held at 10, which gives 75.
        Items().RemoveItems({ItemCount(60, Game::Static->Items->Get(60)->UserAmount(1, false))}, 1);
        SellingSetupPanel& panel = Choose(60, c.held);
        EXPECT_EQ(panel.ItemsAmount.Value(), c.count) << "holding " << c.held;
        EXPECT_EQ(panel.GoldAmount.Value(), c.price) << "holding " << c.held;
    }
}

TEST_F(SellingSetupPanelTest, TheCountStaysWithinStockAndKeepsTheUnitPrice)
{
    ASSERT_NE(Screen, nullptr);
    SellingSetupPanel& panel = Choose(60, 8);
    panel.ChangeItemAmount(4);
    Frames(1);
    panel.ChangeGoldAmount(40);
    ASSERT_EQ(panel.GoldAmount.Value(), 40) << "4 corn: 20..40";

    // 40 for 4 is 10 a unit, the top of the range. 5 units give 50 and 2 give 20, each again the
    // top of its own range.
    panel.ChangeItemAmount(5);
    EXPECT_EQ(panel.GoldAmount.Value(), 50) << "10 coins a unit carried over";
    panel.ChangeItemAmount(2);
    EXPECT_EQ(panel.GoldAmount.Value(), 20) << "2 corn: 10..20";
    // The count is brought into 1 to 8 first and the price then follows the corrected count, not
    // the one asked for.
    panel.ChangeItemAmount(20);
    EXPECT_EQ(panel.ItemsAmount.Value(), 8) << "no more than held";
    panel.ChangeItemAmount(0);
    EXPECT_EQ(panel.ItemsAmount.Value(), 1);
    EXPECT_EQ(panel.GoldAmount.Value(), 10) << "one unit's price, within 5..10";
}

TEST_F(SellingSetupPanelTest, AHeldPriceButtonMovesFasterAndStopsAtTheBounds)
{
    ASSERT_NE(Screen, nullptr);
    SellingSetupPanel& panel = Choose(61, 20);
    ASSERT_EQ(panel.ItemsAmount.Value(), 10);
    ASSERT_EQ(panel.GoldAmount.Value(), 150) << "10 wheat: 100..200";

    std::vector<int> moves;
    // Within the run the asked value gives only the direction and the panel picks the step. The
    // first ten moves add up to 44 and bring 150 to 194, so 6 is all that is left to 200.
    for (int i = 0; i < 11; ++i) {
        const int before = panel.GoldAmount.Value();
        panel.ChangeGoldAmount(before + 1);
        moves.push_back(panel.GoldAmount.Value() - before);
    }
    EXPECT_EQ(moves, (std::vector<int>{1, 2, 2, 2, 3, 4, 5, 6, 8, 11, 6})) << "the last move stops at the top, 200";

    Frames(1);
    panel.ChangeGoldAmount(199);
    EXPECT_EQ(panel.GoldAmount.Value(), 199) << "after a pause the steps start again at 1";
    // This is the second move of the new run, so the step is 2: 199 becomes 197, although 198 was
    // asked.
    panel.ChangeGoldAmount(198);
    EXPECT_EQ(panel.GoldAmount.Value(), 197) << "then 2 down";

    Frames(1);
    panel.ChangeGoldAmount(0);
    EXPECT_EQ(panel.GoldAmount.Value(), 100) << "never below the bottom";
}

TEST_F(SellingSetupPanelTest, APriceOfOneDoesNotAccelerate)
{
    ASSERT_NE(Screen, nullptr);
    // Lowers the bottom for 10 rice at 1 coin from 10 to 1; with the fixture's factor the price
    // could not get down to 1. It is set before the item is chosen.
    Game::Static->Settings->ITEM_MIN_PRICE_KOEF = 0.1f;
    SellingSetupPanel& panel = Choose(62, 20);
    Frames(1);
    panel.ChangeGoldAmount(1);
    ASSERT_EQ(panel.GoldAmount.Value(), 1) << "10 rice: 1..20";
    panel.ChangeGoldAmount(2);
    EXPECT_EQ(panel.GoldAmount.Value(), 2) << "from 1 the step stays 1";
    panel.ChangeGoldAmount(3);
    EXPECT_EQ(panel.GoldAmount.Value(), 4) << "from 2 the hold accelerates";
}

TEST_F(SellingSetupPanelTest, TheNewspaperSwitchNeedsAFreePromotion)
{
    ASSERT_NE(Screen, nullptr);
    SellingSetupPanel& panel = Choose(60, 4);
    EXPECT_FALSE(panel.NeedAd.Value());
    panel.ToggleNeedAd();
    EXPECT_FALSE(panel.NeedAd.Value()) << "no promotion is free";
    EXPECT_FALSE(panel.adUseText->GetGameObject().ActiveSelf());
    EXPECT_TRUE(panel.adTimer->GetGameObject().ActiveSelf());

    // The switch goes by the free promotions there are when it is pressed; the row's labels are
    // checked after RefreshAd.
    Game::User->Market->IncreaseAdCount();
    panel.ToggleNeedAd();
    EXPECT_TRUE(panel.NeedAd.Value());
    EXPECT_TRUE(panel.adIsOnSign->GetGameObject().ActiveSelf());
    panel.RefreshAd();
    EXPECT_TRUE(panel.adUseText->GetGameObject().ActiveSelf()) << "the row offers the free promotion";
    EXPECT_FALSE(panel.speedUpAdButton->GetGameObject().ActiveSelf());
    panel.ToggleNeedAd();
    EXPECT_FALSE(panel.NeedAd.Value());
}

} // namespace

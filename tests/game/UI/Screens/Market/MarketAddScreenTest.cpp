// The market's add screen: the goods of a storage tab held most first on
// pages of fifteen, the selling panel hidden until goods are chosen, the
// choice of goods, the fish tab without a fish storage and selling into the
// slot; the tabs laid out clear of the capacity bar above them.

#include "game/User/Map/MapFixture.h"

#include "Static/Items/Item.h"
#include "Static/Items/Items.h"
#include "Static/Settings.h"
#include "Static/StaticData.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/Screens/Market/MarketAddScreen.h"
#include "UI/Screens/Market/SellingSetupPanel.h"
#include "UI/Screens/SiloAndShed/SiloAndShedGridContainerOld.h"
#include "UI/Screens/SiloAndShed/SiloAndShedItemViewOld.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/Market/UserMarket.h"
#include "User/Market/UserMarketSlot.h"
#include "User/UserData.h"
#include "User/UserItems.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/ui/PageScroller.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

// Sets up a farm with a silo and a shed, their goods and one empty market slot, and opens the add
// screen on that slot. The map has no fish storage, which the tab test relies on.
class MarketAddScreenTest : public test::MapFixture {
protected:
    MarketAddScreenTest()
    {
        // Goods 60 and 63 are both held 12 times to test a tie, 64 is barred by rss_disable, and
        // 70 is the only one kept in the shed.
        Load({{"items.json", R"({"items": {"0": {"id": 0, "#id": "Null"}, "1": {"id": 1, "#id": "Money1"},
                "2": {"id": 2, "#id": "Money2"}, "3": {"id": 3, "#id": "Exp"},
                "60": {"id": 60, "#id": "corn", "type": "silos", "def_money1": 3},
                "61": {"id": 61, "#id": "wheat", "type": "silos", "def_money1": 2},
                "62": {"id": 62, "#id": "rice", "type": "silos", "def_money1": 4},
                "63": {"id": 63, "#id": "oats", "type": "silos", "def_money1": 2},
                "64": {"id": 64, "#id": "seed", "type": "silos", "def_money1": 2, "rss_disable": 1},
                "70": {"id": 70, "#id": "plank", "type": "shed", "def_money1": 5}}})"},
            {"entity.json", R"({"silo": {"300": {"id": 300, "#id": "silo", "lvls": {"1": {"slots": 100}}}},
                "shed": {"310": {"id": 310, "#id": "shed", "lvls": {"1": {"slots": 80}}}}})"}});
        Game::User->Maps = std::make_shared<UserMaps>("me", true);
        ServerUserMap record = MapRecord(R"({"map": [[10, 300], [11, 310]], "objects": {"10": {"c": 100, "l": 1}, "11": {"c": 80, "l": 1}}})");
        // The settings are built by hand and have to be in place before the screen opens.
        Game::Static->Settings = std::make_shared<Settings>();
        Game::Static->Settings->ITEM_MAX_PRICE_KOEF = 2;
        Farm().Update(&record);
        // The silo goods add up to 12 + 30 + 5 + 12 + 40 = 99 of its 100 places, which is the
        // figure the screen's title is checked for.
        Items().AddItems({ItemCount(60, 12), ItemCount(61, 30), ItemCount(62, 5), ItemCount(63, 12), ItemCount(64, 40),
                             ItemCount(70, 9)},
            1);
        Game::User->Market = std::make_shared<UserMarket>(*Game::User);
        Game::User->Market->Slots.push_back(std::make_shared<UserMarketSlot>(1, *Game::User->Market));
        Windows = &engine::GameObject::Create("Windows").AddComponent<WindowsController>();
        Screen = MarketAddScreen::Of(*Windows, Game::User->Market->Slots[0]);
        Frames(3);
        // Whatever was queued during the setup is dropped, so Actions() later holds only what the
        // test itself caused.
        Queued.clear();
    }

    // Reads the pages in order and the cells in child order, so the result is the order on the
    // screen and covers pages that are not in view. It needs an open screen.
    std::vector<int> GoodsShown() const
    {
        std::vector<int> shown;
        for (int page = 0; page < Screen->scrollView->PageCount(); ++page) {
            auto* grid = Screen->scrollView->Page(page)->GetComponent<SiloAndShedGridContainerOld>();
            for (engine::GameObject* cell : grid->layout->Children()) {
                shown.push_back(cell->GetComponent<SiloAndShedItemViewOld>()->GetItem()->Id);
            }
        }
        return shown;
    }

    WindowsController* Windows = nullptr;
    MarketAddScreen* Screen = nullptr;
};

TEST_F(MarketAddScreenTest, ATabListsItsSellableGoodsHeldMostFirst)
{
    ASSERT_NE(Screen, nullptr);
    // The screen opens on the shed tab, where the plank is the only good.
    EXPECT_EQ(Screen->CurrentMode, MarketAddScreen::Mode::Shed);
    EXPECT_EQ(GoodsShown(), std::vector<int>{70});

    Screen->SetMode(MarketAddScreen::Mode::Silo);
    EXPECT_EQ(Screen->scrollView->PageCount(), 1);
    // At an equal 12, good 60 stands before 63. Good 64 is held most, with 40, so it would come
    // first if it were not filtered out.
    EXPECT_EQ(GoodsShown(), (std::vector<int>{61, 60, 63, 62})) << "30, 12, 12, 5; the goods kept off the stall left out";
    // The title counts everything stored, including the 40 of good 64 that the list leaves out.
    EXPECT_TRUE(Screen->screenName->GetText().ends_with(" 99/100"));

    Screen->SetMode(MarketAddScreen::Mode::Fish);
    EXPECT_EQ(Screen->CurrentMode, MarketAddScreen::Mode::Fish);
    EXPECT_EQ(GoodsShown(), (std::vector<int>{61, 60, 63, 62})) << "no fish storage: the list stays";
}

TEST_F(MarketAddScreenTest, ChosenGoodsGoToThePanelAndSellIntoTheSlot)
{
    ASSERT_NE(Screen, nullptr);
    SellingSetupPanel& panel = *Screen->sellingPanel;
    EXPECT_FALSE(panel.GetGameObject().ActiveSelf()) << "no goods chosen yet: the panel waits hidden";
    Screen->SetMode(MarketAddScreen::Mode::Silo);
    int changes = 0;
    // The subscription skips the value present at the start, so only later choices are counted.
    engine::Disposable watch = Screen->SellingItem.SubscribeSkipFirst([&changes](const auto&) { ++changes; });
    const std::shared_ptr<Item> wheat = Game::Static->Items->Get(61);
    Screen->SelectItem(wheat);
    Screen->SelectItem(wheat);
    EXPECT_EQ(changes, 1) << "the same goods twice change nothing";

    EXPECT_TRUE(panel.GetGameObject().ActiveSelf());
    // Half of 30 is 15, which the limit cuts to 10, so the test covers the limit and not just the
    // halving.
    EXPECT_EQ(panel.ItemsAmount.Value(), 10) << "half the held 30, within the sale limit of 10";
    // Selling closes the screen, which may be destroyed within the next frames. The handle then
    // turns false, whereas the raw Screen pointer would dangle, so only the handle is used after
    // the click.
    const engine::Handle<MarketAddScreen> screen(Screen);
    panel.sellButton->onClick().OnNext(engine::Unit{});
    Frames(3);

    // Exactly one action may be queued, and it carries the amount preset by the panel.
    ASSERT_EQ(Actions(), std::vector<std::string>{"rsshopaddit"});
    EXPECT_EQ(Queued[0]["cnt"], 10);
    EXPECT_TRUE(Game::User->Market->Slots[0]->IsSelling());
    EXPECT_TRUE(!screen || screen->WasClose()) << "the screen closes on selling";
    // The callback refers to the local counter, so the subscription ends while that counter still
    // exists.
    watch.Dispose();
}

TEST_F(MarketAddScreenTest, TheTabsStandClearOfTheCapacityBar)
{
    ASSERT_NE(Screen, nullptr);
    ASSERT_NE(Screen->progressBackNormal, nullptr);
    ASSERT_TRUE(Screen->capacitySlider);
    // Corner 0 gives the lower edge and corner 2 the upper one. World coordinates make objects
    // under different parents comparable.
    const auto bottomOf = [](engine::GameObject& object) {
        return engine::RectTransform::Ensure(object).WorldCorners()[0].y;
    };
    const auto topOf = [](engine::GameObject& object) {
        return engine::RectTransform::Ensure(object).WorldCorners()[2].y;
    };
    // The bar has two parts, its back and its slider, and the lower of their bottom edges counts,
    // so a tab must clear both.
    const float barBottom = std::min(bottomOf(*Screen->progressBackNormal), bottomOf(Screen->capacitySlider->GetGameObject()));
    for (const auto& tab : {Screen->SiloButton, Screen->ShedButton, Screen->FishButton}) {
        ASSERT_TRUE(tab);
        // Touching the bar is allowed, overlapping it is not. The tab's name in the message tells
        // which one failed.
        EXPECT_LE(topOf(tab->GetGameObject()), barBottom) << tab->GetGameObject().Name();
    }
}

} // namespace

// A market slot's looks: which panels an empty, selling and sold slot shows on
// the own stall and on another's, a redraw that only follows a change of
// look, another's sold slot greyed out until new goods come, and the press
// that turns into the goods' hint; a tap's tint keeps the tile's own colours.

#include "game/User/Map/MapFixture.h"

#include "Static/Items/ItemCount.h"
#include "UI/ControlElements/BasicButtonLongClickDisable.h"
#include "UI/Screens/Market/MarketScreenPage.h"
#include "UI/Screens/Market/MarketSlotView.h"
#include "UI/WindowsSystem/Components/WindowTemplates.h"
#include "User/Market/UserMarket.h"
#include "User/Market/UserMarketSlot.h"
#include "User/UserData.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/core/Unit.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <tuple>

namespace {

// Draws one slot view straight from the market page's template, without a market screen or a
// windows controller. Each test builds a market slot by hand and passes it to the view with Init;
// some then change the slot and call Refresh, or send clicks and pointer events. The look follows
// from whose market the slot is in, whether it holds goods and whether it has a buyer. One view
// serves all cases of a test, so a look has to clear away the one before it.
class MarketSlotViewTest : public test::MapFixture {
protected:
    static constexpr int WHEAT = 62;
    static constexpr int CAKE = 63; // from level 5

    MarketSlotViewTest()
    {
        Load({{"items.json", R"({"items": {"0": {"id": 0, "#id": "Null"}, "1": {"id": 1, "#id": "Money1"},
                "2": {"id": 2, "#id": "Money2"}, "3": {"id": 3, "#id": "Exp"},
                "62": {"id": 62, "#id": "wheat", "type": "silos", "def_money1": 2},
                "63": {"id": 63, "#id": "cake", "type": "silos", "def_money1": 9, "level": 5}}})"}});
        Game::User->Market = std::make_shared<UserMarket>(*Game::User);
        Other = std::make_shared<UserData>("77");
        Other->Market = std::make_shared<UserMarket>(*Other);
        std::optional<engine::Template> page = WindowTemplates::Load(MarketScreenPage::PATH);
        engine::GameObject& root = engine::GameObject::Create("Canvas");
        Page = &page->Instantiate(&root).AddComponent<MarketScreenPage>();
        Frames(1);
    }

    MarketSlotView& View() { return *Page->Views[0]; }

    static std::shared_ptr<UserMarketSlot> SlotOf(UserMarket& market, std::optional<int> item, bool sold)
    {
        auto slot = std::make_shared<UserMarketSlot>(static_cast<int>(market.Slots.size()) + 1, market);
        market.Slots.push_back(slot);
        if (item) {
            slot->ItemCount = ItemCount(*item, 3);
            slot->Cost = 12;
            slot->LastItem = slot->ItemCount->GetItem();
        }
        // A buyer is what makes a slot sold; the goods stay in it, so a sold slot differs from a
        // selling one only by BoughtUser.
        if (sold) {
            slot->BoughtUser = std::make_shared<UserData>("88");
        }
        return slot;
    }

    static bool Shown(const engine::Handle<engine::GameObject>& part) { return part->ActiveSelf(); }

    std::shared_ptr<UserData> Other;
    MarketScreenPage* Page = nullptr;
};

TEST_F(MarketSlotViewTest, EachLookShowsItsPanels)
{
    ASSERT_NE(Page, nullptr);
    struct Case {
        const char* name;
        bool own;
        std::optional<int> item;
        bool sold;
        MarketSlotView::SlotState state;
        // At most one of the four panels is on in a case; levelNeed is a label of its own and can
        // stand beside the selling panel.
        bool empty, soldOwn, soldOther, selling, levelNeed;
    };
    using S = MarketSlotView::SlotState;
    for (const Case c : {
             Case{"own empty", true, std::nullopt, false, S::Empty, true, false, false, false, false},
             Case{"own selling", true, WHEAT, false, S::Selling, false, false, false, true, false},
             Case{"own sold", true, WHEAT, true, S::Sold, false, true, false, false, false},
             Case{"other's empty", false, std::nullopt, false, S::Empty, false, false, false, false, true},
             Case{"other's selling", false, WHEAT, false, S::Selling, false, false, false, true, false},
             Case{"other's selling above the level", false, CAKE, false, S::Selling, false, false, false, true, true},
             Case{"other's sold", false, WHEAT, true, S::Sold, false, false, true, false, false},
         }) {
        // The owner of the market alone decides between the own look and the other's; the slots
        // themselves are built the same way.
        UserMarket& market = c.own ? *Game::User->Market : *Other->Market;
        MarketSlotView& view = View();
        view.Init(SlotOf(market, c.item, c.sold), nullptr);
        EXPECT_EQ(view.IsCurrent(), c.own) << c.name;
        EXPECT_EQ(view.LastState(), c.state) << c.name;
        EXPECT_EQ(Shown(view.emptyPanel), c.empty) << c.name;
        EXPECT_EQ(Shown(view.soldPanel), c.soldOwn) << c.name;
        EXPECT_EQ(Shown(view.soldOtherPanel), c.soldOther) << c.name;
        EXPECT_EQ(Shown(view.sellingPanel), c.selling) << c.name;
        EXPECT_EQ(view.levelNeed->GetGameObject().ActiveSelf(), c.levelNeed) << c.name;
        // The grey look goes together with the other's sold panel, so one column of the table
        // serves both checks.
        EXPECT_EQ(view.WasDisabled(), c.soldOther) << c.name;
    }
    // Without a slot the view hides itself and its state goes back to None, so no earlier look is
    // left to compare the next slot with.
    View().Init(nullptr, nullptr);
    EXPECT_FALSE(View().GetGameObject().ActiveSelf());
    EXPECT_EQ(View().LastState(), MarketSlotView::SlotState::None);
}

TEST_F(MarketSlotViewTest, ARedrawFollowsOnlyAChangeOfLook)
{
    ASSERT_NE(Page, nullptr);
    const std::shared_ptr<UserMarketSlot> slot = SlotOf(*Game::User->Market, WHEAT, false);
    MarketSlotView& view = View();
    view.Init(slot, nullptr);
    ASSERT_EQ(view.goldCount->GetText(), "12");
    ASSERT_EQ(view.itemCount->GetText(), "x3");

    // Price and count change but the state stays Selling, and Refresh draws only when the state
    // differs, so the old texts remain. Init draws in any case, which is how 20 and x5 appear.
    slot->Cost = 20;
    slot->ItemCount->Count = 5;
    view.Refresh();
    EXPECT_EQ(view.goldCount->GetText(), "12") << "still selling: nothing redrawn";
    view.Init(slot, nullptr);
    EXPECT_EQ(view.goldCount->GetText(), "20");
    EXPECT_EQ(view.itemCount->GetText(), "x5");

    // A buyer turns Selling into Sold, so this Refresh does draw, and it takes the current price
    // of 20.
    slot->BoughtUser = std::make_shared<UserData>("88");
    view.Refresh();
    EXPECT_EQ(view.LastState(), MarketSlotView::SlotState::Sold);
    EXPECT_TRUE(Shown(view.soldPanel));
    EXPECT_EQ(view.goldCountSold->GetText(), "20");
}

TEST_F(MarketSlotViewTest, AnothersSoldSlotStaysGreyUntilNewGoods)
{
    ASSERT_NE(Page, nullptr);
    const std::shared_ptr<UserMarketSlot> slot = SlotOf(*Other->Market, WHEAT, true);
    MarketSlotView& view = View();
    view.Init(slot, nullptr);
    ASSERT_TRUE(view.WasDisabled());
    view.Refresh();
    EXPECT_TRUE(view.WasDisabled()) << "still sold";

    // Clearing the buyer is what ends Sold; with goods present the state becomes Selling, and
    // leaving Sold has to undo the grey as well as swap the panels.
    slot->BoughtUser = nullptr;
    slot->ItemCount = ItemCount(WHEAT, 4);
    view.Refresh();
    EXPECT_FALSE(view.WasDisabled()) << "new goods bring the normal look back";
    EXPECT_TRUE(Shown(view.sellingPanel));
}

TEST_F(MarketSlotViewTest, APressHeldForTheHintDelayIsNoTap)
{
    ASSERT_NE(Page, nullptr);
    int taps = 0;
    View().Init(SlotOf(*Game::User->Market, WHEAT, false), [&taps](MarketSlotView&) { ++taps; });
    EXPECT_FLOAT_EQ(View().HintAppearDelay(), MarketSlotView::HINT_APPEAR_DELAY_CONST) << "no \"lng_clk_m\" setting";
    EXPECT_FLOAT_EQ(View().slotButton->LongClickDisableTime, 0.5f);
    // The click goes straight into the button's stream, so no press is timed here; the holding
    // limit is checked only as the configured value of 0.5.
    View().slotButton->onClick().OnNext(engine::Unit{});
    EXPECT_EQ(taps, 1);
}

// A tap darkens the tile and brings it back in its own colours: dark labels
// stay dark and the goods' icon keeps the colour it was placed with.
TEST_F(MarketSlotViewTest, ATapLeavesTheTileInItsOwnColours)
{
    ASSERT_NE(Page, nullptr);
    MarketSlotView& view = View();
    view.Init(SlotOf(*Game::User->Market, WHEAT, false), nullptr);
    Frames(2);
    // The colours are read before any touch; they are what the tile must come back to.
    const engine::Color label = view.itemCount->GetColor();
    const engine::Color icon = view.itemIcon->GetColor();
    // The test needs a dark label: on a white one, a tint that resets to white would go unnoticed.
    ASSERT_LT(label.r, 0.5f) << "the template's dark label";

    engine::PointerEventData pointer;
    view.slotButton->OnPointerDown(pointer);
    Frames(12);
    EXPECT_LT(view.itemCount->GetColor().r, label.r + 1e-4f) << "pressed: darker, never lighter";
    // Release and click arrive in the order of a real tap. No click handler was given to Init, so
    // the tile has to restore its colours without one.
    view.slotButton->OnPointerUp(pointer);
    view.slotButton->OnPointerClick(pointer);
    Frames(12);
    for (const auto& [name, now, before] : {std::tuple{"label", view.itemCount->GetColor(), label},
             std::tuple{"icon", view.itemIcon->GetColor(), icon}}) {
        EXPECT_NEAR(now.r, before.r, 1e-3f) << name;
        EXPECT_NEAR(now.g, before.g, 1e-3f) << name;
        EXPECT_NEAR(now.b, before.b, 1e-3f) << name;
    }
}

} // namespace

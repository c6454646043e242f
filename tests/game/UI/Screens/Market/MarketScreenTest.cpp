// The market screen: its pages of slot views (with the add-slot cell on the
// own market), the neighbour buttons, the choice of the shown player (a
// missing target, a player listed twice) and buying from another player's
// market (too high a level, a full storage, a refused purchase).

#include "game/User/Map/MapFixture.h"

#include "Static/Items/ItemCount.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/General/ItemCountView.h"
#include "UI/General/UserView.h"
#include "UI/Screens/Market/MarketAddSlotView.h"
#include "UI/Screens/Market/MarketScreen.h"
#include "UI/Screens/Market/MarketScreenPage.h"
#include "UI/ControlElements/BasicButtonLongClickDisable.h"
#include "UI/Screens/Market/MarketSlotView.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/Market/UserMarket.h"
#include "User/Market/UserMarketSlot.h"
#include "User/UserData.h"
#include "User/UserItems.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/PageScroller.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Opens a market screen in a windows controller and checks what it builds from the slots of two
// markets, the player's own and Other's. The fixture prepares both markets, a silo of known
// capacity and the controller; the tests write slots straight into the markets, open or refresh
// the screen and read its pages, views and buttons. Slots written this way announce nothing, so a
// screen already open needs Refresh or InvokeUpdate before it shows them.
class MarketScreenTest : public test::MapFixture {
protected:
    static constexpr int WHEAT = 62; // silo goods
    static constexpr int CAKE = 63;  // silo goods from level 5

    MarketScreenTest()
    {
        Load({{"items.json", R"({"items": {"0": {"id": 0, "#id": "Null"}, "1": {"id": 1, "#id": "Money1"},
                "2": {"id": 2, "#id": "Money2"}, "3": {"id": 3, "#id": "Exp"},
                "62": {"id": 62, "#id": "wheat", "type": "silos", "def_money1": 2},
                "63": {"id": 63, "#id": "cake", "type": "silos", "def_money1": 9, "level": 5}}})"},
            {"entity.json", R"({"silo": {"300": {"id": 300, "#id": "silo", "lvls": {"1": {"slots": 10}, "2": {"slots": 50}}}}})"}});
        Game::User->Maps = std::make_shared<UserMaps>("me", true);
        // The record puts the silo on the farm at level 2, so the storage holds 50 (level 1 would
        // hold 10). The purchase test counts its wheat against that limit.
        ServerUserMap record = MapRecord(R"({"map": [[10, 300]], "objects": {"10": {"c": 50, "l": 2}}})");
        Farm().Update(&record);
        Game::User->Market = std::make_shared<UserMarket>(*Game::User);
        Other = std::make_shared<UserData>("77");
        Other->Market = std::make_shared<UserMarket>(*Other);
        Windows = &engine::GameObject::Create("Windows").AddComponent<WindowsController>();
    }

    static void AddSlots(UserMarket& market, int count)
    {
        // Numbers go on from the slots already there: a market with 2 slots gets 3 next, and an
        // emptied one starts at 1 again.
        for (int i = 0; i < count; ++i) {
            market.Slots.push_back(std::make_shared<UserMarketSlot>(static_cast<int>(market.Slots.size()) + 1, market));
        }
    }
    static std::shared_ptr<UserMarketSlot> Selling(UserMarket& market, int item, int count, int price)
    {
        AddSlots(market, 1);
        const std::shared_ptr<UserMarketSlot>& slot = market.Slots.back();
        slot->ItemCount = ItemCount(item, count);
        slot->Cost = price;
        return slot;
    }
    MarketScreen* Open(std::vector<std::shared_ptr<UserData>> players, std::shared_ptr<UserData> target)
    {
        MarketScreen* screen = MarketScreen::Of(*Windows, std::move(players), std::move(target), false);
        Frames(3);
        return screen;
    }
    static MarketScreenPage& PageOf(MarketScreen& screen, int index)
    {
        // Neither the page nor its component is checked for null, so the index must be below the
        // screen's page count.
        return *screen.content->Page(index)->GetComponent<MarketScreenPage>();
    }
    static bool AddCellShown(MarketScreen& screen, int page)
    {
        return PageOf(screen, page).AddSlotView->GetGameObject().ActiveSelf();
    }
    static int SlotsOn(MarketScreen& screen, int page)
    {
        int filled = 0;
        for (const auto& view : PageOf(screen, page).Views) {
            filled += view->Slot() != nullptr ? 1 : 0;
        }
        return filled;
    }
    // The slot view of another player's market, after showing that market.
    static MarketSlotView& ViewOf(MarketScreen& screen, const UserMarketSlot& slot)
    {
        // The key is the slot's address: it must be the very object in the shown market, since an
        // equal copy would not be found.
        return *screen.AllSlots.at(&slot);
    }

    std::shared_ptr<UserData> Other;
    WindowsController* Windows = nullptr;
};

TEST_F(MarketScreenTest, TheOwnMarketEndsWithTheAddSlotCell)
{
    struct Case {
        int Slots;
        int Pages;
        int SlotsOnLastPage;
    };
    // A page holds 6 cells and the add-slot cell takes one. 4 slots and the cell make 5, so one
    // page; 6 slots and the cell make 7, so a second page opens with the cell alone.
    for (const Case c : {Case{4, 1, 4}, Case{6, 2, 0}}) {
        SCOPED_TRACE(c.Slots);
        Game::User->Market->Slots.clear();
        AddSlots(*Game::User->Market, c.Slots);
        MarketScreen* screen = Open({Game::User}, Game::User);
        ASSERT_NE(screen, nullptr);
        ASSERT_EQ(PageOf(*screen, 0).PageSize(), 6);
        EXPECT_TRUE(screen->ActiveUsersMarket());
        ASSERT_EQ(screen->content->PageCount(), c.Pages);
        EXPECT_EQ(SlotsOn(*screen, c.Pages - 1), c.SlotsOnLastPage);
        EXPECT_TRUE(AddCellShown(*screen, c.Pages - 1));
        if (c.Pages > 1) {
            EXPECT_FALSE(AddCellShown(*screen, 0)) << "a full page has no room for it";
        }
        // The screen goes before the next case empties the slots and opens another one on the same
        // controller.
        screen->Close();
        Frames(3);
    }
}

TEST_F(MarketScreenTest, AnotherPlayersMarketHasOnlyItsSlots)
{
    MarketScreen* screen = Open({Game::User, Other}, Game::User);
    ASSERT_NE(screen, nullptr);
    screen->Refresh(Other, true);
    EXPECT_FALSE(screen->ActiveUsersMarket());
    EXPECT_EQ(screen->content->PageCount(), 0) << "no slots, no pages";

    // Without an add-slot cell, 7 slots split into 6 and 1, and the last page shows its one slot
    // and nothing to add.
    AddSlots(*Other->Market, 7);
    screen->Refresh(Other, true);
    ASSERT_EQ(screen->content->PageCount(), 2);
    EXPECT_EQ(SlotsOn(*screen, 1), 1);
    EXPECT_FALSE(AddCellShown(*screen, 1));
    EXPECT_EQ(screen->AllSlots.size(), 7U);
}

TEST_F(MarketScreenTest, AMissingTargetOpensTheFirstPlayerWithOnlyTheNextButton)
{
    auto stranger = std::make_shared<UserData>("99");
    MarketScreen* screen = Open({Game::User, Other}, stranger);
    ASSERT_NE(screen, nullptr);
    // The stranger is not in the list, so the index falls back to 0. Nobody stands before index 0
    // and Other stands after it, hence a single arrow.
    EXPECT_EQ(screen->currentUserIndex, 0);
    EXPECT_EQ(screen->CurrentUserData, Game::User);
    EXPECT_TRUE(screen->nextUserButton->GetGameObject().ActiveSelf());
    EXPECT_FALSE(screen->previousUserButton->GetGameObject().ActiveSelf());
    EXPECT_FALSE(screen->teletypeNextBtn->GetGameObject().ActiveSelf());
    // Each neighbour's face stands under its arrow and goes with it.
    ASSERT_NE(screen->nextUserView.Get(), nullptr);
    EXPECT_TRUE(screen->nextUserView->GetGameObject().ActiveSelf());
    EXPECT_FALSE(screen->previousUserView->GetGameObject().ActiveSelf());
    EXPECT_FALSE(screen->teletypeNextUserView->GetGameObject().ActiveSelf());
    EXPECT_FALSE(screen->teletypeNextItemCount->GetGameObject().ActiveSelf());
}

TEST_F(MarketScreenTest, APlayerListedTwiceKeepsTheShownMarketListening)
{
    AddSlots(*Game::User->Market, 2);
    MarketScreen* screen = Open({Game::User, Game::User}, Game::User);
    ASSERT_NE(screen, nullptr);
    // Moving from index 0 to 1 leaves and enters the same market object. If the old listener were
    // dropped after the new one was added, the screen would hear no more updates and the slot
    // count below would stay at 2.
    screen->ChangeCurrentUser(1);
    EXPECT_EQ(screen->currentUserIndex, 1);
    EXPECT_FALSE(screen->IsLoading());
    EXPECT_EQ(screen->CurrentMarket, Game::User->Market);

    AddSlots(*Game::User->Market, 1);
    Game::User->Market->InvokeUpdate(nullptr);
    EXPECT_EQ(screen->AllSlots.size(), 3U) << "the slot updates still redraw the pages";
}

TEST_F(MarketScreenTest, GoodsThatCannotBeBoughtLeaveTheSlotUnlocked)
{
    // 48 of the 50 places are taken, so 5 wheat do not fit (53). The single cake would fit, so
    // only its level 5 stands in the way.
    Items().AddItems({ItemCount(WHEAT, 48)}, 1);
    const auto wheat = Selling(*Other->Market, WHEAT, 5, 20);
    const auto cake = Selling(*Other->Market, CAKE, 1, 30);
    MarketScreen* screen = Open({Game::User, Other}, Game::User);
    ASSERT_NE(screen, nullptr);
    screen->Refresh(Other, true);
    // Drops the requests queued while opening, so the last check speaks of the clicks alone.
    Queued.clear();

    struct Case {
        const char* Name;
        std::shared_ptr<UserMarketSlot> Slot;
    };
    for (const Case& c : {Case{"above the player's level", cake}, Case{"no room in the silo", wheat}}) {
        SCOPED_TRACE(c.Name);
        MarketSlotView& view = ViewOf(*screen, *c.Slot);
        screen->ClickSlot(view);
        EXPECT_FALSE(view.slotButton->Locked);
        EXPECT_TRUE(c.Slot->IsSelling());
    }

    // 8 wheat remain and 5 more make 13, so the storage no longer stops the purchase and the click
    // gets as far as the price of 20.
    Items().RemoveItems({ItemCount(WHEAT, 40)}, 1);
    MarketSlotView& view = ViewOf(*screen, *wheat);
    screen->ClickSlot(view);
    Frames(2);
    EXPECT_FALSE(view.slotButton->Locked) << "a purchase refused for want of coins unlocks the slot";
    EXPECT_TRUE(wheat->IsSelling());
    EXPECT_TRUE(Queued.empty());
}

} // namespace

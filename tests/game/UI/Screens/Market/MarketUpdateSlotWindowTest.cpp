// The slot update window: the confirmed removal for the cleaning price, the
// running promotion's countdown without offers, the free promotion taken in
// one tap, and the paid offer turning free once the wait is over.

#include "game/User/Map/MapFixture.h"

#include "Core/GameTime.h"
#include "Static/Items/Item.h"
#include "Static/Items/Items.h"
#include "Static/Market/Market.h"
#include "Static/StaticData.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/Screens/Market/MarketUpdateSlotWindow.h"
#include "UI/Screens/Train/TrainLayout.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/Market/UserMarket.h"
#include "User/Market/UserMarketSlot.h"
#include "User/UserData.h"
#include "User/UserItems.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Runs the slot update window on one selling slot of the player's own market and follows the taps
// to their results: the request in the queue, the money left and the slot's new state. The fixture
// fixes prices and stock and sets the next free promotion an hour ahead, so a test that wants a
// free one must arrange it through IncreaseAdCount or FreeAdTime. Open empties the request queue,
// so what is found there afterwards comes from the test's own taps.
class MarketUpdateSlotWindowTest : public test::MapFixture {
protected:
    MarketUpdateSlotWindowTest()
    {
        Load({{"items.json", R"({"items": {"0": {"id": 0, "#id": "Null"}, "1": {"id": 1, "#id": "Money1"},
                "2": {"id": 2, "#id": "Money2"}, "3": {"id": 3, "#id": "Exp"},
                "62": {"id": 62, "#id": "wheat", "type": "silos", "def_money1": 2}}})"}});
        Game::Static->Market = std::make_shared<Market>();
        // Cleaning costs 5 of item 1 and a promotion 3 of item 2. Against the stock of 20 and 10
        // added below, one payment leaves 15 or 7, and a double one would show.
        Game::Static->Market->PriceClean = ItemCount(1, 5);
        Game::Static->Market->AdPrice = ItemCount(2, 3);
        Game::Static->Market->AdLife = 600;
        Items().AddItems({ItemCount(1, 20), ItemCount(2, 10)}, 1);
        Game::User->Market = std::make_shared<UserMarket>(*Game::User);
        Game::User->Market->FreeAdTime = GameTime::Now() + 3600;
        Slot = std::make_shared<UserMarketSlot>(1, *Game::User->Market);
        Slot->ItemCount = ItemCount(62, 3);
        Slot->Cost = 12;
        Game::User->Market->Slots.push_back(Slot);
        Windows = &engine::GameObject::Create("Windows").AddComponent<WindowsController>();
    }

    MarketUpdateSlotWindow* Open()
    {
        MarketUpdateSlotWindow* window = MarketUpdateSlotWindow::Of(*Windows, Slot);
        Frames(3);
        Queued.clear();
        return window;
    }

    static void Tap(BasicButton& button) { button.onClick().OnNext(engine::Unit{}); }
    static bool Shown(engine::Component* part) { return part->GetGameObject().ActiveSelf(); }

    int Held(int item) const { return Game::Static->Items->Get(item)->UserAmount(1, false); }

    std::shared_ptr<UserMarketSlot> Slot;
    WindowsController* Windows = nullptr;
};

TEST_F(MarketUpdateSlotWindowTest, TheGoodsComeOffOnASecondTapWithinASecond)
{
    // A handle and not a bare pointer: the window may be destroyed in the frames after it closes,
    // and the handle then turns false, which the last check accepts.
    const engine::Handle<MarketUpdateSlotWindow> window(Open());
    ASSERT_TRUE(window);
    EXPECT_EQ(window->itemCount->GetText(), "3");
    EXPECT_EQ(window->price->GetText(), "12");
    EXPECT_EQ(window->btnRemove->Text(), "remove_by");

    // 60 frames are 1.2 seconds, so the second tap is too late and counts as a new first one. The
    // tap after it comes 2 frames later and confirms.
    Tap(*window->btnRemove);
    Frames(60);
    Tap(*window->btnRemove);
    Frames(2);
    EXPECT_TRUE(Queued.empty()) << "taps 1.2 s apart are two first taps";

    Tap(*window->btnRemove);
    Frames(2);
    ASSERT_EQ(Actions(), std::vector<std::string>{"rsshopclnslot"});
    EXPECT_EQ(Held(1), 15) << "the cleaning price paid";
    EXPECT_TRUE(Slot->IsEmpty());
    EXPECT_TRUE(!window || window->WasClose());
}

TEST_F(MarketUpdateSlotWindowTest, ARunningPromotionShowsItsCountdownAndNoOffers)
{
    Slot->PromoteTime = GameTime::Now() + 125;
    MarketUpdateSlotWindow* window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(Shown(window->time.Get()));
    // The text is only checked for not being empty, because the clock may move on while the frames
    // run.
    EXPECT_FALSE(window->time->GetText().empty());
    EXPECT_TRUE(window->teletypeChecker->ActiveSelf());
    EXPECT_FALSE(Shown(window->btnTeletypeBuy.Get()));
    EXPECT_FALSE(Shown(window->btnTeletypeWatchAd.Get()));
}

TEST_F(MarketUpdateSlotWindowTest, AFreePromotionIsTakenInOneTapAndClosesTheWindow)
{
    // This grants a free promotion although FreeAdTime is still an hour away.
    Game::User->Market->IncreaseAdCount();
    const engine::Handle<MarketUpdateSlotWindow> window(Open());
    ASSERT_TRUE(window);
    EXPECT_FALSE(Shown(window->btnTeletypeBuy.Get()));
    EXPECT_FALSE(Shown(window->time.Get()));

    Tap(*window->btnTeletypeFree);
    Frames(2);
    EXPECT_EQ(Actions(), std::vector<std::string>{"rsshopadadd"});
    EXPECT_EQ(Held(2), 10) << "no crystals taken";
    EXPECT_TRUE(Slot->WithPromotion());
    EXPECT_TRUE(!window || window->WasClose());
}

TEST_F(MarketUpdateSlotWindowTest, ThePaidOfferTurnsFreeWhenTheWaitEnds)
{
    MarketUpdateSlotWindow* window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(Shown(window->btnTeletypeBuy.Get()));
    const engine::Text* freeLabel = TrainLayout::Text(window->btnTeletypeFree->GetGameObject(), "freeText");
    ASSERT_NE(freeLabel, nullptr);
    EXPECT_FALSE(freeLabel->GetGameObject().ActiveSelf()) << "nothing free to offer yet";
    Tap(*window->btnTeletypeFree);
    Frames(2);
    EXPECT_TRUE(Queued.empty()) << "no free promotion: the free button does nothing";

    // The wait ends while the window is open. 55 frames are 1.1 seconds, enough for a tick once a
    // second to notice it.
    Game::User->Market->FreeAdTime = GameTime::Now();
    Frames(55);
    EXPECT_FALSE(Shown(window->btnTeletypeBuy.Get())) << "the next tick offers the free promotion";
    EXPECT_TRUE(freeLabel->GetGameObject().ActiveSelf()) << "the box now says it is free";
    EXPECT_FALSE(Shown(window->time.Get()));

    // The hidden button still has a stream that a click can be sent to, so hiding it is not
    // enough: the click must not charge anything.
    Tap(*window->btnTeletypeBuy);
    EXPECT_TRUE(Queued.empty());
}

TEST_F(MarketUpdateSlotWindowTest, APaidPromotionKeepsTheWindowOpenOnTheCountdown)
{
    MarketUpdateSlotWindow* window = Open();
    ASSERT_NE(window, nullptr);
    // Two taps in one frame must pay once: 10 less 3 is 7, and a second charge would leave 4.
    Tap(*window->btnTeletypeBuy);
    Tap(*window->btnTeletypeBuy);
    Frames(2);
    EXPECT_EQ(Actions(), std::vector<std::string>{"rsshopadadd"});
    EXPECT_EQ(Held(2), 7);
    EXPECT_FALSE(window->WasClose());
    EXPECT_FALSE(Shown(window->btnTeletypeBuy.Get()));
    EXPECT_TRUE(window->teletypeChecker->ActiveSelf());
}

} // namespace

// The alert of a player short of one item that the animal-food offer sells:
// when it opens instead of the regular alert, its positions bought with
// items or a watched advert (OnBuy after the window has gone), a sold-out
// position's countdown and its "already_bought" hint, and the refresh that
// keeps the window open and buys nothing meanwhile.

#include "game/UI/Screens/ResourcesAlertWindow/ResourcesAlertFixture.h"

#include "game/UI/FloatingTextHud.h"

#include "Core/GameTime.h"
#include "Core/Locker.h"
#include "Game.h"
#include "UI/Screens/ResourcesAlertWindow/ResourceToolWithButton.h"
#include "UI/Screens/ResourcesAlertWindow/ResourcesAlertOfferWindow.h"
#include "UI/Screens/ResourcesAlertWindow/ResourcesAlertWindow.h"
#include "UI/Utils/FloatingText.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/Components/WindowsControllerExtension.h"
#include "User/Offers/UserOfferBuyAnimalFood.h"
#include "User/Offers/UserOffers.h"
#include "User/ServerDataUpdater.h"
#include "User/UserData.h"
#include "Utils/TextFormatting.h"
#include "Utils/Utils.h"

#include "engine/scene/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace {

// The offer's slots as the test sets them; each purchase is noted and answered as told.
class ScriptedFood : public UserOfferBuyAnimalFood {
public:
    ScriptedFood() : UserOfferBuyAnimalFood(70) { Type = "animal_food"; }

    // Only the item id is compared, not the count, and a slot whose position has no item is passed
    // over. An offer with empty Slots therefore sells nothing, which is how a test makes one that
    // must be skipped.
    bool HasItem(const Item& item) const override
    {
        for (const auto& [slot, position] : Slots) {
            if (position.Item && position.Item->ItemId == item.Id) {
                return true;
            }
        }
        return false;
    }
    bool HasSlot(int slot) const override { return Slots.contains(slot); }
    // Hands out a fresh copy on each call, or null for a slot that is not in Slots. A card that
    // holds such a copy does not notice later edits to Slots, so a test that edits them must have
    // the card filled again.
    PositionPtr GetItemAt(int slot) const override
    {
        const auto found = Slots.find(slot);
        return found != Slots.end() ? std::make_shared<OfferBuyTimePositionData>(found->second) : nullptr;
    }
    // The sign of the noted id tells how the position was paid for: 1 is slot 1 bought without an
    // advert, -2 is slot 2 bought with advert options. A refused attempt is noted too, since the
    // note is made before Accept is returned.
    bool BuyPosition(const OfferBuyTimePositionData& position, const AdOptions* adOptions) override
    {
        Bought.push_back(position.Id * (adOptions != nullptr ? -1 : 1));
        return Accept;
    }
    // Neither callback runs here. They are kept so that the test can choose the outcome and the
    // moment of the bank's answer, even after the window has gone. A new call replaces the pair
    // from the call before.
    void BuyBankItem(const OfferBuyTimePositionData& /*position*/, Callback onComplete, Callback onError) override
    {
        BankDone = std::move(onComplete);
        BankFailed = std::move(onError);
    }
    bool NeedRefresh() const override { return Stale; }
    // Each call starts a new pending promise and keeps it in Answer, so the refresh lasts until
    // the test resolves it. Refreshes counts the calls, which shows whether a second one was asked
    // for while the first was still open.
    engine::Promise<void> Refresh() override
    {
        ++Refreshes;
        Answer = engine::Promise<void>();
        return Answer;
    }

    std::map<int, OfferBuyTimePositionData> Slots;
    std::vector<int> Bought;
    bool Accept = true;
    bool Stale = false;
    int Refreshes = 0;
    engine::Promise<void> Answer;
    Callback BankDone;
    Callback BankFailed;
};

// The id equals the slot number, so Bought reads as a list of slots. Price, advert point and
// limits keep their defaults, and a position left like that is a free one.
OfferBuyTimePositionData Position(int slot, int item, int count)
{
    OfferBuyTimePositionData position;
    position.Id = slot;
    position.Item = ItemCount(item, count);
    return position;
}

class ResourcesAlertOfferWindowTest : public test::ResourcesAlertFixture {
protected:
    // One position of each kind, all of them hay: slot 1 costs 20 coins, slot 2 is paid with an
    // advert, and slot 3 is sold out with a countdown. The offer itself ends 1000 seconds from
    // now, so it stays available unless a test moves TimeEnd.
    ResourcesAlertOfferWindowTest()
    {
        Food->TimeEnd = GameTime::Now() + 1000;
        OfferBuyTimePositionData coins = Position(1, HAY, 5);
        coins.Price = ItemCount(COINS, 20);
        OfferBuyTimePositionData advert = Position(2, HAY, 10);
        advert.AdPoint = AD_POINT;
        OfferBuyTimePositionData soldOut = Position(3, HAY, 30);
        soldOut.Price = ItemCount(CRYSTALS, 3);
        // The zero limit makes the position sold out although it has a price; the end time 125
        // seconds ahead feeds the countdown shown in place of the buy button.
        soldOut.BuyLimit = 0;
        soldOut.TimeEnd = GameTime::Now() + 125;
        Food->Slots = {{1, coins}, {2, advert}, {3, soldOut}};
        Game::User->Offers = std::make_shared<UserOffers>();
        // The offer list and the fixture share this one object, so a change made to Food during a
        // test is what an open window reads next.
        Game::User->Offers->All.push_back(Food);
    }

    // Goes through the extension that chooses between the two alerts, so the result is the common
    // base type and the caller finds out which one was opened. The callbacks only count; the
    // frames run before anyone looks at the window.
    AbstractWindow* Open(const std::vector<ItemCount>& items, bool needClose = true)
    {
        AbstractWindow* window = WindowsControllerExtension::OpenResourcesAlertWindow(
            *Game::Windows(), items, [this] { ++Bought; }, [this] { ++Cancelled; }, true, needClose);
        Frames(2);
        return window;
    }
    // Four missing hay is a shortage that the offer covers. The cast gives null if the regular
    // alert was opened instead, and since EXPECT does not stop a test, each caller asserts the
    // pointer again before using it.
    ResourcesAlertOfferWindow* OpenOffer(bool needClose = true)
    {
        auto* window = dynamic_cast<ResourcesAlertOfferWindow*>(Open({ItemCount(HAY, 4)}, needClose));
        EXPECT_NE(window, nullptr);
        return window;
    }

    std::shared_ptr<ScriptedFood> Food = std::make_shared<ScriptedFood>();
    int Bought = 0;
    int Cancelled = 0;
};

TEST_F(ResourcesAlertOfferWindowTest, OnlyOneMissingItemThatAnAvailableOfferSellsOpensTheOfferWindow)
{
    struct Case {
        const char* Name;
        std::vector<ItemCount> Missing;
        bool Expired;
        bool Offer;
        bool EmptyFeedOfferFirst = false;
        bool EndedFeedOfferFirst = false;
    };
    // The trailing flags default to false, so a fifth value puts the empty offer in front and a
    // sixth the ended one.
    const Case cases[] = {
        {"the offer holds the item", {ItemCount(HAY, 4)}, false, true},
        {"the offer lacks the item", {ItemCount(CRATE, 4)}, false, false},
        {"two missing items", {ItemCount(HAY, 4), ItemCount(CRATE, 1)}, false, false},
        {"the offer has ended", {ItemCount(HAY, 4)}, true, false},
        {"a feed offer without the item comes first", {ItemCount(HAY, 4)}, false, true, true},
        {"an ended feed offer with the item comes first", {ItemCount(HAY, 4)}, false, true, false, true},
    };
    // Two offers of the right type that must each be passed over for a different reason: the first
    // is running but sells nothing, the second sells hay but ended a second ago. With either in
    // front, the search has to go on to Food behind it.
    auto empty = std::make_shared<ScriptedFood>();
    empty->TimeEnd = GameTime::Now() + 1000;
    auto ended = std::make_shared<ScriptedFood>();
    ended->Slots = Food->Slots;
    ended->TimeEnd = GameTime::Now() - 1;
    for (const Case& c : cases) {
        Food->TimeEnd = GameTime::Now() + (c.Expired ? -1 : 1000);
        // Assigning the whole list drops whatever the previous case put in front.
        Game::User->Offers->All = {Food};
        if (c.EmptyFeedOfferFirst) {
            Game::User->Offers->All.insert(Game::User->Offers->All.begin(), empty);
        }
        if (c.EndedFeedOfferFirst) {
            Game::User->Offers->All.insert(Game::User->Offers->All.begin(), ended);
        }
        AbstractWindow* window = Open(c.Missing);
        ASSERT_NE(window, nullptr) << c.Name;
        EXPECT_EQ(dynamic_cast<ResourcesAlertOfferWindow*>(window) != nullptr, c.Offer) << c.Name;
        // Checked as well as the offer type, so that a case without the offer window proves the
        // regular alert opened and not some third window.
        EXPECT_EQ(dynamic_cast<ResourcesAlertWindow*>(window) != nullptr, !c.Offer) << c.Name;
        window->Close();
        Frames(2);
    }
    // The counter runs across the whole loop: six windows closed without a purchase give six
    // cancels, one each, whichever of the two alerts it was.
    EXPECT_EQ(Cancelled, 6);
}

// An offer with fewer slots than the window has cards leaves the rest out,
// and a slot the offer gains back shows its card again.
TEST_F(ResourcesAlertOfferWindowTest, ACardBeyondTheOffersSlotsIsNotShown)
{
    Food->Slots.erase(3);
    ResourcesAlertOfferWindow* window = OpenOffer();
    ASSERT_NE(window, nullptr);
    // The number of views stays at three with only two slots left; a card without a slot is
    // switched off, not removed.
    ASSERT_EQ(window->toolViews.size(), 3u);
    EXPECT_TRUE(window->toolViews[0]->GetGameObject().ActiveSelf());
    EXPECT_TRUE(window->toolViews[1]->GetGameObject().ActiveSelf());
    EXPECT_FALSE(window->toolViews[2]->GetGameObject().ActiveSelf()) << "nothing to sell in slot 3";

    OfferBuyTimePositionData back = Position(3, HAY, 30);
    back.Price = ItemCount(COINS, 50);
    Food->Slots[3] = back;
    // Slots count from 1 and views from 0, so slot 3 is drawn by toolViews[2]. Changing Slots
    // alone redraws nothing; this call makes the card read its position again.
    window->ReinitOfferPos(3);
    EXPECT_TRUE(window->toolViews[2]->GetGameObject().ActiveSelf());
    EXPECT_TRUE(Shown(*window->toolViews[2], "BuyButton"));
}

// However many slots the offer has, its cards stand centred in the row at the
// template's pitch, each counting its pack as a pack ("x5"), not as an amount
// still needed.
TEST_F(ResourcesAlertOfferWindowTest, TheOffersCardsStandCentredAndCountTheirPacks)
{
    struct Case {
        const char* Name;
        std::vector<int> Slots;
        std::vector<float> Places;
    };
    // With a pitch of 330, the first of n cards stands at -330 * (n - 1) / 2. Two cards start at
    // -165 and the next is at -165 + 330 = 165; a single card stands at 0.
    const Case cases[] = {
        {"three slots", {1, 2, 3}, {-330, 0, 330}},
        {"two slots", {1, 2}, {-165, 165}},
        {"one slot", {1}, {0}},
    };
    // A copy, because Slots is cleared and refilled from it on each pass.
    const std::map<int, OfferBuyTimePositionData> all = Food->Slots;
    for (const Case& c : cases) {
        Food->Slots.clear();
        for (const int slot : c.Slots) {
            Food->Slots[slot] = all.at(slot);
        }
        ResourcesAlertOfferWindow* window = OpenOffer();
        ASSERT_NE(window, nullptr) << c.Name;
        for (std::size_t k = 0; k < c.Places.size(); ++k) {
            engine::GameObject& card = window->toolViews[k]->GetGameObject();
            EXPECT_FLOAT_EQ(engine::RectTransform::Ensure(card).AnchoredPosition().x, c.Places[k]) << c.Name << " card " << k;
        }
        // Slot 1 packs 5 hay while the player lacks 4, so "x5" can only come from the pack.
        EXPECT_EQ(Node(*window->toolViews[0], "count")->GetComponent<engine::Text>()->GetText(), "x5") << c.Name;
        window->Close();
        Frames(2);
    }
}

// The free word stands alone in the middle of the button; drawn again as a
// priced position, the button gets its currency back with the price beside it.
TEST_F(ResourcesAlertOfferWindowTest, AFreePositionCentresItsWordAndAPricedOneSetsThePriceBesideItsIcon)
{
    Food->Slots[1] = Position(1, HAY, 5);
    ResourcesAlertOfferWindow* window = OpenOffer();
    ASSERT_NE(window, nullptr);
    // The same text component is read before and after the redraw. The button is reused, so
    // drawing a priced position has to undo both the centring and the hidden icon left by the free
    // one.
    const engine::Text* text = Node(*window->toolViews[0], "BuyButton")->Find("text")->GetComponent<engine::Text>();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->GetText(), Game::Localize("free_btn"));
    EXPECT_EQ(text->Alignment(), engine::TextAnchor::MiddleCenter);
    EXPECT_FALSE(Node(*window->toolViews[0], "BuyButton")->Find("icon")->ActiveSelf());

    OfferBuyTimePositionData priced = Position(1, HAY, 5);
    priced.Price = ItemCount(COINS, 20);
    Food->Slots[1] = priced;
    window->ReinitOfferPos(1);
    EXPECT_EQ(text->GetText(), "20");
    EXPECT_EQ(text->Alignment(), engine::TextAnchor::MiddleLeft);
    EXPECT_TRUE(Node(*window->toolViews[0], "BuyButton")->Find("icon")->ActiveSelf());
}

// No frame runs between the tap and the checks, so the purchase, OnBuy and the close must all
// happen within the tap itself. OnCancel must stay silent, although the window closes here too.
TEST_F(ResourcesAlertOfferWindowTest, APricedPositionBuysOnOneTapAndEndsTheWindowWithOnBuy)
{
    ResourcesAlertOfferWindow* window = OpenOffer();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->ClassName(), "ResourcesAlertOfferWindow_Hay");
    EXPECT_EQ(window->Offer(), Food.get());

    Tap(*window->toolViews[0], "BuyButton");

    EXPECT_EQ(Food->Bought, (std::vector<int>{1}));
    EXPECT_EQ(Bought, 1);
    EXPECT_TRUE(window->WasClose());
    EXPECT_EQ(Cancelled, 0);
}

// A false answer from BuyPosition must leave the window open and OnBuy uncalled. The two closes
// that follow show that the cancel is reported by the first one only.
TEST_F(ResourcesAlertOfferWindowTest, ARefusedPositionKeepsTheWindowAndAnUnboughtCloseCancelsOnce)
{
    Food->Accept = false;
    ResourcesAlertOfferWindow* window = OpenOffer();
    ASSERT_NE(window, nullptr);

    Tap(*window->toolViews[0], "BuyButton");
    EXPECT_FALSE(window->WasClose());
    EXPECT_EQ(Bought, 0);

    window->Close();
    window->Close();
    EXPECT_EQ(Cancelled, 1);
}

TEST_F(ResourcesAlertOfferWindowTest, AnAdvertPositionClosesAtOnceAndRunsOnBuyAfterTheLockedPause)
{
    // The advert point has to be ready before the window opens, because the card is expected to
    // show its advert button straight away.
    ReadyPoint(AD_POINT);
    ResourcesAlertOfferWindow* window = OpenOffer();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(Shown(*window->toolViews[1], "adBtn"));

    Tap(*window->toolViews[1], "adBtn");
    // The answer is still pending here, and the window must not be closable until it arrives.
    EXPECT_FALSE(window->CanClose.Value()) << "the advert runs";
    Adverts().Answer.Resolve(AdOptions::Of(AD_POINT, std::nullopt));

    // Minus two means that slot 2 was bought with the advert's options.
    EXPECT_EQ(Food->Bought, (std::vector<int>{-2}));
    EXPECT_TRUE(window->WasClose());
    ASSERT_NE(Game::Locker, nullptr);
    // The window is already closed but OnBuy has not run yet; input stays locked under this key
    // for the pause between the two.
    EXPECT_TRUE(Game::Locker->IsLockedByKey(ResourcesAlertOfferWindow::LOCK_KEY));
    EXPECT_EQ(Bought, 0);
    // 0.8 seconds of frames outlast the pause. OnBuy must then have run once and the lock must be
    // gone.
    Frames(static_cast<int>(0.8f / FRAME));
    EXPECT_EQ(Bought, 1);
    EXPECT_EQ(Cancelled, 0);
    EXPECT_FALSE(Game::Locker->IsLockedByKey(ResourcesAlertOfferWindow::LOCK_KEY));
}

// Runs the same course for a completed and a failed payment. The hold on payments must end either
// way, or later ones would keep waiting on a window that no longer exists.
TEST_F(ResourcesAlertOfferWindowTest, ABankAnswerAfterTheWindowWentStillReleasesThePaymentHold)
{
    const std::shared_ptr<ServerDataUpdater> before = Game::ServerDataUpdater;
    for (const bool completed : {true, false}) {
        // A new updater for each pass, so a hold left by one answer cannot hide or fake the result
        // of the other. The shared one is put back after the loop.
        Game::ServerDataUpdater = std::make_shared<ServerDataUpdater>();
        ResourcesAlertOfferWindow* window = OpenOffer();
        ASSERT_NE(window, nullptr);
        // This position is handed straight to BuyPos and never enters Slots. With Pos set, the
        // purchase goes through BuyBankItem, which leaves both callbacks with the test.
        OfferBuyTimePositionData real = Position(1, HAY, 5);
        real.Pos = 900;
        window->BuyPos(real, window->GetGameObject().GetTransform());
        ASSERT_TRUE(Game::ServerDataUpdater->WaitToUnlockPayment().IsPending()) << completed;

        // The object is destroyed directly instead of being closed, and a frame passes before the
        // answer comes. The stored callbacks therefore run without a window to work on, and OnBuy
        // must not be reported.
        engine::Object::Destroy(&window->GetGameObject());
        Frames(1);
        (completed ? Food->BankDone : Food->BankFailed)();

        EXPECT_FALSE(Game::ServerDataUpdater->WaitToUnlockPayment().IsPending()) << completed;
        EXPECT_EQ(Bought, 0) << completed;
    }
    Game::ServerDataUpdater = before;
}

TEST_F(ResourcesAlertOfferWindowTest, ASoldOutPositionShowsOnlyItsCountdown)
{
    ResourcesAlertOfferWindow* window = OpenOffer();
    ASSERT_NE(window, nullptr);
    const ResourceToolWithButton& soldOut = *window->toolViews[2];

    EXPECT_TRUE(Shown(soldOut, "timerButton"));
    EXPECT_FALSE(Shown(soldOut, "BuyButton"));
    EXPECT_FALSE(Shown(soldOut, "adBtn"));
    engine::GameObject* timer = Node(soldOut, "timerButton");
    ASSERT_NE(timer, nullptr);
    // The expected text is worked out from the time left at this moment. The card holds a copy of
    // the position, but the copy has the same end time, so both count down to the same point.
    EXPECT_EQ(Utils::GetChildComponentByName<engine::Text>(*timer, "text")->GetText(),
        TextFormatting::GetCharNumericTime(Food->Slots.at(3).TimeLeft(), true, 2));

    // The hint needs a floating-text HUD, which is installed for this test alone; Game::HUD is
    // reset and the canvas destroyed at the end so that nothing carries over.
    engine::GameObject& canvas = engine::GameObject::Create("Canvas");
    int floatingTexts = 0;
    InstallFloatingTextHud(canvas, floatingTexts);
    Tap(soldOut, "timerButton");
    EXPECT_TRUE(Food->Bought.empty());
    const std::vector<FloatingText*> hints = timer->GetComponentsInChildren<FloatingText>(true);
    ASSERT_EQ(hints.size(), 1u);
    EXPECT_EQ(hints.front()->text->GetText(), Game::Localize("already_bought"));
    Game::HUD = {};
    engine::Object::Destroy(&canvas);
}

TEST_F(ResourcesAlertOfferWindowTest, ABuyTapWhileTheOfferRefreshesBuysNothing)
{
    ResourcesAlertOfferWindow* window = OpenOffer();
    ASSERT_NE(window, nullptr);
    // The offer turns stale only after opening, so it is the window's repeated check that must
    // notice it. 1.2 seconds of frames are enough for one check, and the refresh then stays open
    // because its promise is not resolved.
    Food->Stale = true;
    Frames(static_cast<int>(1.2f / FRAME));
    ASSERT_EQ(Food->Refreshes, 1) << "the timer found the offer stale";

    Tap(*window->toolViews[0], "BuyButton");

    EXPECT_TRUE(Food->Bought.empty());
    EXPECT_EQ(Bought, 0);
    EXPECT_FALSE(window->WasClose());
}

TEST_F(ResourcesAlertOfferWindowTest, WhileTheOfferRefreshesTheWindowCannotCloseAndIgnoresNoPurchaseAfter)
{
    // Stale before the window opens, so the refresh must be asked for during opening, without
    // waiting for the timer.
    Food->Stale = true;
    ResourcesAlertOfferWindow* window = OpenOffer();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Food->Refreshes, 1) << "asked at once";
    EXPECT_FALSE(window->CanClose.Value());
    window->Close();
    EXPECT_FALSE(window->WasClose());
    // Stale is still true, so a timer that ignored the open refresh would raise the count to 2
    // here.
    Frames(static_cast<int>(1.2f / FRAME));
    EXPECT_EQ(Food->Refreshes, 1) << "one refresh at a time";

    // The flag is lowered before the promise is resolved, so the offer already counts as fresh
    // when the window handles the answer.
    Food->Stale = false;
    // The card still shows its copy with 5 hay; the 7 can reach it only if the window reads the
    // slots again once the refresh is done.
    Food->Slots.at(1).Item = ItemCount(HAY, 7);
    Food->Answer.Resolve();
    EXPECT_TRUE(window->CanClose.Value());
    EXPECT_EQ(window->toolViews[0]->PositionData()->Item->Count, 7) << "the cards show the new positions";
    window->Close();
    EXPECT_TRUE(window->WasClose());
    // A single cancel in total: the close refused during the refresh must not have reported one.
    EXPECT_EQ(Cancelled, 1);
}

} // namespace

// The missing-resources alert: which mode a shortage opens, the one price that
// buys everything, the purchase that ends the window with OnBuy and the close
// that ends it with OnCancel, each once, and the tools mode's advert card.

#include "game/UI/Screens/ResourcesAlertWindow/ResourcesAlertFixture.h"

#include "Core/Locker.h"
#include "Game.h"
#include "Static/GameLevels/GameLevel.h"
#include "Static/Items/Item.h"
#include "Static/Shop/ShopItemItem.h"
#include "UI/Screens/ResourcesAlertWindow/ResourceItem.h"
#include "UI/Screens/ResourcesAlertWindow/ResourceToolWithButton.h"
#include "UI/Screens/ResourcesAlertWindow/ResourcesAlertWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/UserData.h"

#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class ResourcesAlertWindowTest : public test::ResourcesAlertFixture {
protected:
    // Opens the regular alert directly, without the choice between it and an offer's window. The
    // callbacks count how the window ends; needClose false keeps it open after a purchase.
    ResourcesAlertWindow* Open(const std::vector<ItemCount>& items, bool needClose = true)
    {
        ResourcesAlertWindow* window = ResourcesAlertWindow::Of(
            items, [this] { ++Bought; }, [this] { ++Cancelled; }, true, needClose);
        Frames(2);
        return window;
    }
    // Shop ids of the cards a player would see, in view order. Missing views, hidden cards and
    // cards without a shop item are left out, so the result can be compared with an expected row.
    static std::vector<int> Cards(const ResourcesAlertWindow& window)
    {
        std::vector<int> ids;
        for (const auto& card : window.toolViews) {
            if (card && card->GetGameObject().ActiveSelf() && card->ShopItem() != nullptr) {
                ids.push_back(card->ShopItem()->Id);
            }
        }
        return ids;
    }
    void MakeAdvertReady() { ReadyPoint(AD_POINT); }

    int Bought = 0;
    int Cancelled = 0;
};

TEST_F(ResourcesAlertWindowTest, TheShortageAndTheShopChooseTheMode)
{
    struct Case {
        const char* Name;
        std::vector<ItemCount> Missing;
        bool AdvertReady;
        bool Tools;
        std::vector<int> Cards;
    };
    // One missing item with enough packs opens the tools mode; two items, or the crate with its
    // two packs, open the list. Axes have four packs for three cards: without a ready advert the
    // advert pack drops out, and with one it comes first in place of the priced single axe.
    const Case cases[] = {
        {"two missing items", {ItemCount(AXE, 1), ItemCount(HAY, 2)}, true, false, {}},
        {"an item in two packs", {ItemCount(CRATE, 3)}, true, false, {}},
        {"four packs without a ready advert", {ItemCount(AXE, 1)}, false, true, {AXE_1, AXE_3, AXE_5}},
        {"four packs with a ready advert", {ItemCount(AXE, 1)}, true, true, {AXE_AD, AXE_3, AXE_5}},
    };
    for (const Case& c : cases) {
        if (c.AdvertReady) {
            MakeAdvertReady();
        }
        ResourcesAlertWindow* window = Open(c.Missing);
        ASSERT_NE(window, nullptr) << c.Name;
        EXPECT_EQ(window->IsToolsMode(), c.Tools) << c.Name;
        EXPECT_EQ(Shown(*window, "toolContent"), c.Tools) << c.Name;
        EXPECT_EQ(Shown(*window, "resourcesContent"), !c.Tools) << c.Name;
        if (c.Tools) {
            EXPECT_EQ(Cards(*window), c.Cards) << c.Name;
        } else {
            EXPECT_EQ(window->ItemsView().size(), c.Missing.size()) << c.Name;
        }
        window->Close();
        Frames(2);
        // Forgets the ready advert. The first two cases make one ready, and the third expects its
        // cards without it.
        Ads().All.clear();
    }
}

TEST_F(ResourcesAlertWindowTest, ThreePacksWithoutAnAdvertPackShowAsTheShopListsThem)
{
    // Gives pack 803 a price of 3 crystals and no advert. The partial update leaves the other
    // packs alone, so axes now have four priced packs and all four are expected, in shop order.
    auto section = engine::json::FromText<UserShop::Section>(R"({"803": {"id": 803, "item": 50, "cnt": 1, "it_in": [{"id": 2, "cnt": 3}]}})");
    ASSERT_TRUE(section.has_value());
    Game::User->Shop->UpdatePartially(&*section);

    // Asked without opening a window, so this checks the choice of entries before it is cut down
    // to the cards on screen.
    const auto entries = ResourcesAlertWindow::ToolEntries({ItemCount(AXE, 1)});

    ASSERT_TRUE(entries.has_value());
    std::vector<int> ids;
    for (const auto& entry : *entries) {
        ids.push_back(entry->Id);
    }
    EXPECT_EQ(ids, (std::vector<int>{AXE_1, AXE_3, AXE_AD, AXE_5}));
}

TEST_F(ResourcesAlertWindowTest, ThePriceSumsCoinsAtTheLevelRateAndItemsAtTheirFirstPricedPack)
{
    struct Case {
        const char* Name;
        float Rate;
        std::vector<ItemCount> Missing;
        int Price;
    };
    // Each item is rounded up on its own: 250 / 100 = 2.5 gives 3 and 5 * 0.3 = 1.5 gives 2, so
    // together they cost 5, where rounding the sum of 4.0 would give 4. Three crates cost 3 * 2 =
    // 6 by the first pack, although the pack of ten is cheaper per crate. Leaf has no priced pack
    // and adds 0, and so do coins at a zero or negative rate.
    const Case cases[] = {
        {"250 coins at 100 a crystal", 100, {ItemCount(COINS, 250)}, 3},
        {"5 hay at 0.3", 100, {ItemCount(HAY, 5)}, 2},
        {"a crate at its first pack", 100, {ItemCount(CRATE, 3)}, 6},
        {"an item sold only for adverts", 100, {ItemCount(LEAF, 4)}, 0},
        {"all together", 100, {ItemCount(COINS, 250), ItemCount(HAY, 5), ItemCount(LEAF, 4)}, 5},
        {"coins without a rate", 0, {ItemCount(COINS, 250), ItemCount(HAY, 5)}, 2},
        {"coins at a negative rate", -2, {ItemCount(COINS, 250)}, 0},
    };
    for (const Case& c : cases) {
        Game::User->Level->Money1BankKoef = c.Rate;
        EXPECT_EQ(ResourcesAlertWindow::NeedPrice(c.Missing), c.Price) << c.Name;
    }
    // The last case left a negative rate behind; the window needs the normal one to show 3 + 2 =
    // 5.
    Game::User->Level->Money1BankKoef = 100;
    ResourcesAlertWindow* window = Open({ItemCount(COINS, 250), ItemCount(HAY, 5)});
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Node(*window, "buttonNeedPriceText")->GetComponent<engine::Text>()->GetText(), "5");
}

TEST_F(ResourcesAlertWindowTest, BuyingAllRunsOnBuyOnceAndClosesWithoutOnCancel)
{
    // The price is 2 for the hay and 6 for the crates, so 10 crystals cover it and leave 2.
    // Starting both items at zero makes the final counts equal to what was bought.
    Hold({{CRYSTALS, 10}, {HAY, 0}, {CRATE, 0}});
    ResourcesAlertWindow* window = Open({ItemCount(HAY, 5), ItemCount(CRATE, 3)});
    ASSERT_NE(window, nullptr);

    Tap(*window, "buttonNeedPrice");
    EXPECT_EQ(Bought, 0) << "the first tap only asks for a second one";
    Tap(*window, "buttonNeedPrice");

    EXPECT_EQ(Bought, 1);
    EXPECT_EQ(Cancelled, 0);
    EXPECT_TRUE(window->WasBuyClick());
    EXPECT_TRUE(window->WasClose());
    // Exactly the missing amounts arrive, 5 and 3, with no rounding up to a larger pack.
    EXPECT_EQ(Held(HAY), 5);
    EXPECT_EQ(Held(CRATE), 3);
    EXPECT_EQ(Held(CRYSTALS), 10 - 2 - 6);
    EXPECT_TRUE(WasQueued("itembuy"));
    window->Close();
    EXPECT_EQ(Bought + Cancelled, 1) << "a second close changes nothing";
}

TEST_F(ResourcesAlertWindowTest, AClosedWindowOrAPurchaseThatCannotBePaidIsNoPurchase)
{
    // One crystal against a price of 6.
    Hold({{CRYSTALS, 1}});
    ResourcesAlertWindow* window = Open({ItemCount(CRATE, 3)});
    ASSERT_NE(window, nullptr);

    // Called directly, past the button and its confirming tap. It must return false, open the bank
    // once and take nothing, and the window has to stay so that the player can try again.
    EXPECT_FALSE(window->BuyItems(window->Items()));
    EXPECT_FALSE(window->WasClose()) << "the window waits while the bank sells crystals";
    EXPECT_EQ(Banks->Banks.size(), 1U);
    EXPECT_EQ(Held(CRYSTALS), 1);

    window->Close();
    // The second close must not report another cancel.
    window->Close();
    EXPECT_EQ(Cancelled, 1);
    EXPECT_EQ(Bought, 0);
    EXPECT_FALSE(WasQueued("itembuy"));
}

// The suffix is the "#id" of the first item in the list; the crate after it does not appear in the
// name, although it has its own row.
TEST_F(ResourcesAlertWindowTest, TheNameTheServerSeesCarriesTheFirstMissingItem)
{
    ResourcesAlertWindow* window = Open({ItemCount(HAY, 5), ItemCount(CRATE, 1)});
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->ClassName(), "ResourcesAlertWindow_Hay");
    ASSERT_EQ(window->ItemsView().size(), 2U);
    // A row shows the amount still needed as a bare number, here the 5 missing hay.
    EXPECT_EQ(Node(*window->ItemsView().front(), "count")->GetComponent<engine::Text>()->GetText(), "5");
    ASSERT_TRUE(window->AdditionalLogParams().has_value());
    EXPECT_TRUE(window->AdditionalLogParams()->contains("need"));
}

TEST_F(ResourcesAlertWindowTest, AnAdvertPackClosesTheWindowAndRunsOnBuyAfterTheLockedPause)
{
    MakeAdvertReady();
    // With no axes at the start, the single axe held later must come from the advert pack.
    Hold({{AXE, 0}});
    ResourcesAlertWindow* window = Open({ItemCount(AXE, 1)});
    ASSERT_NE(window, nullptr);
    // The first card has to be the advert pack, since the tap below goes to that card's advert
    // button.
    ASSERT_EQ(Cards(*window).front(), AXE_AD);

    Tap(*window->toolViews.front(), "adBtn");
    ASSERT_EQ(Adverts().Shown, (std::vector<int>{AD_POINT}));
    Adverts().Answer.Resolve(AdOptions::Of(AD_POINT, std::nullopt));

    EXPECT_TRUE(window->WasClose()) << "closed at once";
    EXPECT_EQ(Held(AXE), 1);
    EXPECT_EQ(Bought, 0);
    ASSERT_NE(Game::Locker, nullptr);
    // The axe is already there and the window closed, but OnBuy is still to come; input is locked
    // under this key until then.
    EXPECT_TRUE(Game::Locker->IsLockedByKey(ResourcesAlertWindow::LOCK_KEY));
    // The two waits stand on either side of the 0.7 second pause: after 0.6 seconds nothing may be
    // reported, and after 0.8 in total OnBuy must have run once and the lock must be lifted.
    Frames(static_cast<int>(0.6f / FRAME));
    EXPECT_EQ(Bought, 0) << "not before 0.7 s";
    Frames(static_cast<int>(0.2f / FRAME));
    EXPECT_EQ(Bought, 1);
    EXPECT_EQ(Cancelled, 0);
    EXPECT_FALSE(Game::Locker->IsLockedByKey(ResourcesAlertWindow::LOCK_KEY));
}

TEST_F(ResourcesAlertWindowTest, AWindowClosedWhileItsAdvertShowsReportsOnlyTheCancel)
{
    MakeAdvertReady();
    Hold({{AXE, 0}});
    ResourcesAlertWindow* window = Open({ItemCount(AXE, 1)});
    ASSERT_NE(window, nullptr);
    Tap(*window->toolViews.front(), "adBtn");
    // The close goes through while the advert's answer is still pending, and it reports the cancel
    // at once.
    window->Close();
    ASSERT_EQ(Cancelled, 1);

    Adverts().Answer.Resolve(AdOptions::Of(AD_POINT, std::nullopt));
    // A full second is longer than the pause, so an OnBuy scheduled by the late answer would show
    // up by now. No lock may be left behind either.
    Frames(static_cast<int>(1.0f / FRAME));

    EXPECT_EQ(Bought, 0) << "no purchase reported after the cancel";
    ASSERT_NE(Game::Locker, nullptr);
    EXPECT_FALSE(Game::Locker->IsLockedByKey(ResourcesAlertWindow::LOCK_KEY));
}

TEST_F(ResourcesAlertWindowTest, ACardFilledAgainAnswersATapOnce)
{
    MakeAdvertReady();
    Hold({{AXE, 0}, {CRYSTALS, 20}});
    // Kept open after a purchase, so that both cards can be tapped in the same window.
    ResourcesAlertWindow* window = Open({ItemCount(AXE, 1)}, false);
    ASSERT_NE(window, nullptr);
    int advertBuys = 0;
    int priceBuys = 0;
    for (const int card : {0, 1}) {
        ResourceToolWithButton& tool = *window->toolViews[card];
        // Fills the card a second time with its own shop item but new callbacks. If the button
        // subscriptions of the first filling survived, one tap would be handled twice and the
        // window's OnBuy would run as well.
        tool.Init(tool.ShopItem(), [&](bool fromAd) { ++(fromAd ? advertBuys : priceBuys); }, nullptr, nullptr);
    }

    Tap(*window->toolViews[0], "adBtn");
    // One tap, one advert shown; a doubled subscription would list the point twice.
    EXPECT_EQ(Adverts().Shown, (std::vector<int>{AD_POINT}));
    Tap(*window->toolViews[1], "BuyButton");
    Tap(*window->toolViews[1], "BuyButton");
    EXPECT_EQ(priceBuys, 1);
    EXPECT_EQ(Bought, 0) << "the first filling's handlers are gone";
    // The second card sells three axes, and two taps make one purchase. The axes arrive although
    // the callback only counts, so the card does the buying itself and the callback merely reports
    // it.
    EXPECT_EQ(Held(AXE), 3);
}

TEST_F(ResourcesAlertWindowTest, AKeptWindowBuysPackAfterPackAndHidesAdvertCardsWhenTheAdvertFails)
{
    MakeAdvertReady();
    Hold({{CRYSTALS, 30}, {AXE, 0}});
    ResourcesAlertWindow* window = Open({ItemCount(AXE, 1)}, false);
    ASSERT_NE(window, nullptr);

    // With the advert ready, the second card is the pack of three for 10 crystals.
    ResourceToolWithButton& threeAxes = *window->toolViews[1];
    // Each purchase takes a pair of taps, and the confirmation starts over after it. Four taps buy
    // twice: 2 * 3 = 6 axes for 20 of the 30 crystals.
    Tap(threeAxes, "BuyButton");
    Tap(threeAxes, "BuyButton");
    Tap(threeAxes, "BuyButton");
    Tap(threeAxes, "BuyButton");
    EXPECT_EQ(Bought, 2);
    EXPECT_EQ(Held(AXE), 6);
    EXPECT_EQ(Held(CRYSTALS), 10);
    EXPECT_FALSE(window->WasClose());

    Tap(*window->toolViews.front(), "adBtn");
    // A failed advert hides the card that offered it but neither closes the window nor counts as a
    // purchase.
    Adverts().Answer.Reject(std::make_exception_ptr(std::runtime_error("closed early")));
    EXPECT_FALSE(window->toolViews.front()->GetGameObject().ActiveSelf());
    EXPECT_FALSE(window->WasClose());
    // The two packs bought earlier keep this close from being reported as a cancel.
    window->Close();
    EXPECT_EQ(Cancelled, 0) << "a window that sold something is no cancel";
}

TEST_F(ResourcesAlertWindowTest, TheInfoButtonIsLeftOutWhereTheWhereToGetPanelHasNothingToTell)
{
    struct Case {
        const char* ModelId;
        const char* Type;
        bool Info;
    };
    const Case cases[] = {
        {"Money1", "Common", false},
        {"Money2", "Common", false},
        {"Money3", "Common", false},
        {"race_token_1", "race_upgrade_token", false},
        {"mill_boost", "production_boost", false}, // no mill on a map that is not shown
        {"Hay", "silos", true},
    };
    for (const Case& c : cases) {
        // A bare item with just its model id and type is enough for the question, so no window or
        // catalogue entry is involved.
        Item item;
        item.ModelId = c.ModelId;
        item.Type = c.Type;
        EXPECT_EQ(ResourceItem::CanShowInfo(item), c.Info) << c.ModelId;
    }
}

} // namespace

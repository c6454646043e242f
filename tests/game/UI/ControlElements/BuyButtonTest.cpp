// The shop price button: its look and label per way of paying, the purchase
// a tap runs, the flight of what was bought and the premium confirmation.

#include "game/Static/Bank/BankFixture.h"

#include "Core/BasePrefabs.h"
#include "Network/Queries/ServerObjects/Shop/ServerShopItem.h"
#include "Static/Items/Items.h"
#include "UI/ControlElements/BuyButton.h"
#include "UI/DropController.h"
#include "UI/General/ItemCountViewWithName.h"
#include "User/GameChecks.h"
#include "User/GameChecksWindows.h"

#include "engine/scene/Camera.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using test::ScriptedStore;
using Offer = ShopItemCount<ShopItemItem>;

// Replaces the game's windows. The alert about missing resources answers at once as if the player
// had cancelled, so a purchase that can't be paid ends inside the same tap and leaves no window
// waiting.
class NoWindows : public GameChecksWindows {
public:
    void OpenBank(BankPage /*page*/) override {}
    void OpenResourcesAlert(const std::vector<ItemCount>& /*missing*/, std::function<void()> /*onBuy*/,
        std::function<void()> onCancel, bool /*closeAllOthers*/, bool /*needCloseWindow*/) override
    {
        onCancel();
    }
};

// Builds by hand what a purchase and its flight touch: bank, canvas, camera, top layer, drop
// template and the button with its parts. Completed counts finished purchases.
class BuyButtonTest : public test::BankFixture {
protected:
    BuyButtonTest()
    {
        // The checks get windows that never open, so the tests need no window scene.
        Game::Checks = std::make_shared<GameChecks>(std::make_shared<NoWindows>());
        // Bank record 40 is the one the Crystals offer names as its position, which makes that
        // offer payable with real money.
        GiveBank(R"({"40": {"id": 40, "item": 2, "val": 100, "soc_val": 1.99}})");
        engine::GameObject::Create("EventSystem").AddComponent<engine::EventSystem>();
        engine::GameObject& canvas = uitest::MakeCanvas("Canvas");
        engine::GameObject& eye = engine::GameObject::Create("Camera");
        // The tag makes this the main camera of the scene.
        eye.SetTag(engine::Camera::MainCameraTag);
        eye.AddComponent<engine::Camera>();

        engine::GameObject& layer = engine::GameObject::Create("hudTopLayer", &canvas);
        // Set on the targets before the drop controller is made from them.
        Targets->hudTopLayer = &layer;
        engine::GameObject& prefabs = engine::GameObject::Create("BasePrefabs");
        BasePrefabs& basePrefabs = prefabs.AddComponent<BasePrefabs>();
        // Each flying item is built from this template, here just an object with the count view on
        // it.
        basePrefabs.DropItemCount = engine::Template("DropItemCount", [](engine::GameObject& root) {
            root.AddComponent<ItemCountViewWithName>();
        });
        Game::BasePrefabs = &basePrefabs;
        Drops = std::make_unique<DropController>(Targets);

        engine::GameObject& object = uitest::MakeImage("btnBuy", canvas, {100, 100}, {200, 80});
        Button = &object.AddComponent<BuyButton>();
        // No layout is loaded, so each part the looks switch on and off is created here and linked
        // to the button.
        Button->advertBack = &engine::RectTransform::Ensure(engine::GameObject::Create("advertBack", &object));
        Button->moneyBack = &engine::RectTransform::Ensure(engine::GameObject::Create("moneyBack", &object));
        Button->advertIcon = &engine::GameObject::Create("advertIcon", &object).AddComponent<engine::Image>();
        Button->itemIcon = &engine::GameObject::Create("itemIcon", &object).AddComponent<engine::Image>();
        Button->text = &engine::GameObject::Create("text", &object).AddComponent<engine::Text>();
        _bought = Button->OnBuyComplete.Subscribe([this] { ++Completed; });
    }

    // The subscription captures this fixture and goes first, then the drop controller, and the
    // globals last, so nothing made for this test is left for the next.
    ~BuyButtonTest() override
    {
        _bought.Dispose();
        Drops.reset();
        Game::BasePrefabs = {};
        Game::Checks.reset();
    }

    // Reads a record in the server's format and fills the offer through its normal Update, so the
    // offers are built the way server data is.
    static std::shared_ptr<ShopItemItem> OfferOf(const std::string& record)
    {
        auto offer = std::make_shared<ShopItemItem>();
        offer->Update(engine::json::FromJson<ServerShopItem>(engine::json::Value::parse(record)));
        return offer;
    }

    // The shown parts, in the order advertBack, moneyBack, advertIcon, itemIcon.
    std::vector<bool> Looks() const
    {
        return {Button->advertBack->GetGameObject().ActiveSelf(), Button->moneyBack->GetGameObject().ActiveSelf(),
            Button->advertIcon->GetGameObject().ActiveSelf(), Button->itemIcon->GetGameObject().ActiveSelf()};
    }
    // Sets the listed counts for area 1, the same area the tests read back with Get.
    static void Hold(const std::map<int, int>& counts) { Items().Update(&counts, 1); }
    std::string Label() const { return Button->text->GetText(); }
    // Puts a click straight into the stream, so there is no squash to wait for and a purchase paid
    // with items has run by the time this returns.
    void TapButton() { Button->onClick().OnNext(engine::Unit{}); }

    // Two eggs for 10 coins. These offers are member initialisers and are built before the
    // constructor's body, so a record can't rely on anything set up there when it is read.
    std::shared_ptr<ShopItemItem> Eggs = OfferOf(R"({"id": 11, "item": 4, "cnt": 2, "it_in": [{"id": 1, "cnt": 10}]})");
    // A price is listed but its count is 0, which makes the offer free.
    std::shared_ptr<ShopItemItem> Gift = OfferOf(R"({"id": 13, "item": 4, "cnt": 1, "it_in": [{"id": 1, "cnt": 0}]})");
    std::shared_ptr<ShopItemItem> ForCrystals =
        OfferOf(R"({"id": 16, "item": 4, "cnt": 1, "it_in": [{"id": 2, "cnt": 5}]})");
    // It lists no items to pay with, only a bank position, so it has to be bought through the
    // store. Record 40 is loaded later, in the constructor's body.
    std::shared_ptr<ShopItemItem> Crystals = OfferOf(R"({"id": 12, "item": 2, "cnt": 100, "pos": 40})");
    std::shared_ptr<ShopItemItem> Advert = OfferOf(R"({"id": 14, "item": 4, "cnt": 1, "advert_id": 3})");
    std::shared_ptr<DropTargets> Targets = std::make_shared<DropTargets>();
    std::unique_ptr<DropController> Drops;
    BuyButton* Button = nullptr;
    int Completed = 0;

private:
    engine::Disposable _bought;
};

TEST_F(BuyButtonTest, TheStateAndLookFollowHowThePositionIsPaid)
{
    struct Case {
        std::vector<Offer> Offers;
        BuyStates State;
        std::vector<bool> Looks;
        std::string Label;
    };
    // In the first row the advert wins although it is listed after the real-money offer. The free
    // gift keeps the Default state and differs only in its hidden item icon and its label.
    const std::vector<Case> cases = {
        {{Offer{Crystals, 1}, Offer{Advert, 1}}, BuyStates::Advert, {true, false, true, false}, "cinema_watch"},
        {{Offer{Crystals, 1}}, BuyStates::Real, {false, true, false, false}, "buy_for"},
        {{Offer{Eggs, 1}}, BuyStates::Default, {false, true, false, true}, "buy_for"},
        {{Offer{Gift, 1}}, BuyStates::Default, {false, true, false, false}, "free_btn"},
    };
    // The rows reuse one button, so each look also has to switch off what the row before left on.
    for (const Case& c : cases) {
        Button->InitWithShopItem(std::make_shared<BuyButton::ShopItems>(c.Offers));
        EXPECT_EQ(Button->State(), c.State) << c.Label;
        EXPECT_EQ(Looks(), c.Looks) << c.Label;
        EXPECT_EQ(Label(), c.Label);
    }
}

TEST_F(BuyButtonTest, AnEmptyPriceKeyShowsTheBarePrice)
{
    // With no text key left to wrap the price in, the label is the number itself, the 10 coins of
    // the Eggs offer.
    Button->moneyText.clear();
    Button->InitWithShopItem(Eggs);
    EXPECT_EQ(Label(), "10");
}

TEST_F(BuyButtonTest, ATapBuysAndTheGainFliesFromTheButton)
{
    // 30 coins less the price of 10 leaves the 20 expected below, and the eggs start from 0.
    Hold({{COINS, 30}, {EGG, 0}});
    Button->InitWithShopItem(Eggs);
    TapButton();
    EXPECT_EQ(Completed, 1);
    EXPECT_EQ(Items().Get(COINS, 1), 20);
    EXPECT_EQ(Drops->GetDroppedItemsCount(*Game::Static->Items->Get(EGG)), 2) << "the eggs are in the air";
}

TEST_F(BuyButtonTest, AFreePositionStillBuysThroughThePurchase)
{
    Hold({{EGG, 0}});
    Button->InitWithShopItem(Gift);
    TapButton();
    EXPECT_EQ(Completed, 1);
    // This count includes items still in flight, so 0 + 1 = 1 holds whether or not the egg has
    // landed.
    EXPECT_EQ(Items().GetCountWithDroped(EGG, 1), 1);
}

TEST_F(BuyButtonTest, ARealMoneyPositionCompletesWithoutAFlight)
{
    Button->InitWithShopItem(Crystals);
    // The tap only starts the purchase. It completes when the scripted store replies, so Completed
    // is checked on both sides of the reply.
    TapButton();
    EXPECT_EQ(Completed, 0) << "waiting for the store";
    Store->Reply(ScriptedStore::Answer::Success);
    EXPECT_EQ(Completed, 1);
    // Nothing may fly, though 100 crystals were bought.
    EXPECT_TRUE(Drops->floatingItems.empty());
}

TEST_F(BuyButtonTest, AFailedPurchaseNeitherCompletesNorFlies)
{
    // 5 coins don't cover the price of 10, and the alert is cancelled at once by NoWindows, so the
    // tap ends with nothing bought.
    Hold({{COINS, 5}});
    Button->InitWithShopItem(Eggs);
    TapButton();
    EXPECT_EQ(Completed, 0);
    EXPECT_TRUE(Drops->floatingItems.empty());
}

TEST_F(BuyButtonTest, APremiumPriceNeedsASecondTap)
{
    Hold({{CRYSTALS, 10}, {EGG, 0}});
    Button->InitWithShopItem(ForCrystals);
    TapButton();
    // The balance is read after each tap: still 10 after the first, then 10 - 5 = 5 after the
    // second, so the price is taken exactly once.
    EXPECT_EQ(Items().Get(CRYSTALS, 1), 10) << "the first tap only asks for confirmation";
    EXPECT_TRUE(Button->IsDoubleClickOpen());
    TapButton();
    EXPECT_EQ(Items().Get(CRYSTALS, 1), 5);
    EXPECT_EQ(Completed, 1);
}

TEST_F(BuyButtonTest, ForcedLooksStayAndInstallNoListener)
{
    // Enough for the 10 coins the eggs cost, so an unchanged 30 after the tap means no purchase
    // was tried, not that it failed.
    Hold({{COINS, 30}});
    // The look is forced before the offer is set, and InitWithShopItem then has to keep both the
    // state and the advert label instead of switching to the price in coins.
    Button->PrepareAsAdvertButton();
    Button->InitWithShopItem(Eggs);
    EXPECT_EQ(Button->State(), BuyStates::ForceAdvert);
    EXPECT_EQ(Label(), "cinema_watch");
    TapButton();
    EXPECT_EQ(Items().Get(COINS, 1), 30);
    EXPECT_EQ(Completed, 0);

    // A text of the caller's own shows whether the next look writes to the label. The parts do
    // change, to the money back and the item icon.
    Button->text->SetText("caller's");
    Button->PrepareAsIconTextButton();
    EXPECT_EQ(Label(), "caller's") << "the bank look leaves the label alone";
    EXPECT_EQ(Looks(), (std::vector<bool>{false, true, false, true}));
}

} // namespace

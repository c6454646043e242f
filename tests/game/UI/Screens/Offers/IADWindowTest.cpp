// The interstitial offer window by mode, its centred row of cells, and the
// prize claimed once however the window closes.

#include "game/UI/Screens/RewardWindowFixture.h"

#include "Localization/GameLocalization.h"
#include "Static/Bank/UserBankItem.h"
#include "UI/Screens/Offers/IADWindow.h"
#include "UI/Screens/YouGotItemsWindow/YouGotItemsWindow.h"
#include "User/Offers/UserOfferInterstitial.h"

#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

namespace {

// Opens the interstitial offer window with different contents and checks its text, its cells and
// what closing it does. An Interstitial value decides the mode: a Position is sold, FreeItems are
// given through GetReward, and no value at all leads to the bank. FromOffer builds such a value
// from the player's offer. The same button serves each mode, so the tests press one path and look
// at the different outcomes.
class IADWindowTest : public test::RewardWindowFixture {
protected:
    // The locale is a static that outlives the test, so it is put back after each one; otherwise
    // "zh" from the logo test would reach later tests.
    ~IADWindowTest() override { GameLocalization::Locale = "en"; }

    // Gives the cells' x positions in child order, which is the order of the items.
    static std::vector<float> CellXs(const engine::RectTransform& canvas)
    {
        std::vector<float> xs;
        for (engine::GameObject* cell : canvas.GetGameObject().Children()) {
            xs.push_back(engine::RectTransform::Ensure(*cell).AnchoredPosition().x);
        }
        return xs;
    }
};

TEST_F(IADWindowTest, WithNothingToSellOrGiveItSendsThePlayerToTheBank)
{
    IADWindow* window = IADWindow::Of(*Windows, std::nullopt);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->description->GetText(), "iad_window");
    // With no cells to show, the text box is moved under the middle canvas.
    EXPECT_EQ(window->textbox->GetGameObject().Parent(), &window->middleCanvas->GetGameObject());
    Press(*window, "Content/Panel/buttonPlace/button");
    EXPECT_TRUE(window->WasClose());
}

TEST_F(IADWindowTest, ASinglePositionItemShowsOneCellAndTheBuyClosesTheWindow)
{
    int bought = 0;
    IADWindow::Interstitial offer;
    // The position holds its items, the price text and the action to run on a buy. The action
    // refers to the local counter, so that is declared before it.
    offer.Position = IADWindow::Interstitial::BankPosition{{ItemCount(CRYSTALS, 25)}, "$1.99", [&] { ++bought; }};
    IADWindow* window = IADWindow::Of(*Windows, offer);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->description->GetText(), "iad_window_buy");
    ASSERT_EQ(window->bottomCanvas->GetGameObject().ChildCount(), 1U);
    EXPECT_EQ(At<engine::Text>(*window, "Content/Panel/bottomCanvas/IadWindowOffer/Count")->GetText(), "x25");
    Press(*window, "Content/Panel/buttonPlace/button");
    EXPECT_EQ(bought, 1);
    EXPECT_TRUE(window->WasClose());
}

TEST_F(IADWindowTest, ThePrizeIsClaimedOnceHoweverOftenTheWindowIsClosed)
{
    int claims = 0;
    IADWindow::Interstitial offer;
    offer.FreeItems = {ItemCount(COINS, 10), ItemCount(CRYSTALS, 2), ItemCount(EXP, 5)};
    offer.GetReward = [&] {
        ++claims;
        return engine::Promise<void>::Resolved();
    };
    IADWindow* window = IADWindow::Of(*Windows, offer);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->description->GetText(), "iad_window_prize");
    // Three cells are spaced 160 apart around 0: the first lies one step left at -160, the second
    // at 0, the third at 160.
    EXPECT_EQ(CellXs(*window->bottomCanvas), (std::vector<float>{-160, 0, 160}));

    // The window is closed twice and its button pressed once more while it still hides. Only the
    // first close may reach GetReward, or the player would get the prize again.
    window->Close();
    EXPECT_TRUE(window->WasClose());
    window->Close();
    Press(*window, "Content/Panel/buttonPlace/button");
    EXPECT_EQ(claims, 1) << "a second close during the hide claims nothing";
    auto* reward = Windows->GetOpenWindow<YouGotItemsWindow>();
    ASSERT_NE(reward, nullptr) << "the prize shows in the reward window";
    // The reward window gets the same items in the same order as the offer.
    EXPECT_EQ(reward->ItemCounts(), offer.FreeItems);
}

TEST_F(IADWindowTest, TheRowIsCentredAndTheLogoFollowsTheLocale)
{
    IADWindow* window = IADWindow::Of(*Windows, std::nullopt);
    ASSERT_NE(window, nullptr);
    // A separate row under the window keeps these cells apart from those the window made itself.
    engine::GameObject& canvas = engine::GameObject::Create("row", &window->GetGameObject());
    // With a step of 100 the three cells stand at -100, 0 and 100, so the spacing follows the
    // argument and not a fixed width.
    window->InstatiateSetOfItems(engine::RectTransform::Ensure(canvas), 100,
        {ItemCount(COINS, 1), ItemCount(CRYSTALS, 1), ItemCount(EXP, 1)});
    EXPECT_EQ(CellXs(engine::RectTransform::Ensure(canvas)), (std::vector<float>{-100, 0, 100}));
    // The count stays at 3: an empty list neither adds cells nor clears those already there.
    window->InstatiateSetOfItems(engine::RectTransform::Ensure(canvas), 100, {});
    EXPECT_EQ(canvas.ChildCount(), 3U) << "an empty list adds nothing";

    EXPECT_EQ(IADWindow::Logo(), "img/iadwindow/logo_en");
    GameLocalization::Locale = "zh";
    EXPECT_EQ(IADWindow::Logo(), "img/iadwindow/Chinese_logo_scaled");
}

TEST_F(IADWindowTest, TheBackKeyClaimsThePrizeToo)
{
    int claims = 0;
    IADWindow::Interstitial offer;
    offer.FreeItems = {ItemCount(COINS, 10)};
    offer.GetReward = [&] {
        ++claims;
        return engine::Promise<void>::Resolved();
    };
    ASSERT_NE(IADWindow::Of(*Windows, offer), nullptr);
    // The window gets a second to finish opening before the back key is sent.
    Seconds(1);
    Back();
    // The back key must lead to the same claim as a close by button, or leaving that way would
    // lose the prize.
    EXPECT_EQ(claims, 1);
    EXPECT_NE(Windows->GetOpenWindow<YouGotItemsWindow>(), nullptr);
}

TEST_F(IADWindowTest, TheNoAdsOfferFeedsItsPositionAndFreeItems)
{
    auto offer = std::make_shared<UserOfferInterstitial>(3);
    offer->freeItems = {ItemCount(COINS, 10)};
    IADWindow::Interstitial free = IADWindow::FromOffer(offer);
    // The offer has no bank item yet, so the window would be in its prize mode, with the free
    // items and a claim to go with them.
    EXPECT_FALSE(free.Position.has_value()) << "no position, nothing to sell";
    EXPECT_EQ(free.FreeItems, offer->freeItems);
    ASSERT_TRUE(free.GetReward);

    auto position = std::make_shared<UserBankItem>(CRYSTALS, 25);
    position->BuyItems = {ItemCount(CRYSTALS, 25)};
    offer->BankItem = position;
    // FromOffer is called again because the earlier value was built before the bank item was set.
    IADWindow::Interstitial sold = IADWindow::FromOffer(offer);
    ASSERT_TRUE(sold.Position.has_value());
    EXPECT_EQ(sold.Position->Items, position->BuyItems);
    // A null offer is accepted and gives a value without a claim, so a caller has to test
    // GetReward before calling it.
    EXPECT_FALSE(IADWindow::FromOffer(nullptr).GetReward) << "no offer, no claim";
}

} // namespace

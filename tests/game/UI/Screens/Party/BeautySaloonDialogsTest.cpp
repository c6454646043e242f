// The beauty salon's dialogs: the buy-steps window's rows by what is for
// sale and its result settled once, the advert row hidden when no advert is
// ready and at once when one is watched, no close in its first half second;
// the play window's price of the missing packs and its locked buying without
// a pack; the animated tutorial stored only when ticked.

#include "game/UI/Screens/Party/BeautySalonFixture.h"

#include "UI/ControlElements/ButtonText.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/Screens/Community/CommunityColorSelector.h"
#include "UI/Screens/Party/BeautySalonWindow.h"
#include "UI/Screens/Party/BeautySaloonAnimTutorWindow.h"
#include "UI/Screens/Party/BeautySaloonBuyStepItem.h"
#include "UI/Screens/Party/BeautySaloonBuyStepsWindow.h"
#include "UI/Screens/Party/BeautySaloonEndWindow.h"
#include "UI/Screens/Party/BeautySaloonPlayWindow.h"

#include "Core/Ads/AdOptions.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

// Opens each dialog on its own, without the salon window behind it. The shop is replaced where a
// test needs other lots than the fixture's two.
class BeautySaloonDialogsTest : public test::BeautySalonFixture {
protected:
    // The buy-steps window just opened, and its result.
    BeautySaloonBuyStepsWindow* OpenBuySteps(engine::Promise<bool>& result)
    {
        // Only two frames run, so the window is returned while it still refuses to close. A test
        // that wants to close it must first let half a second pass.
        result = BeautySaloonBuyStepsWindow::Of(Hawaii->BeautySaloon);
        Frames(2);
        return Windows->GetOpenWindow<BeautySaloonBuyStepsWindow>();
    }
    // One flag per row in a fixed order: crystals, advert, bank. Hidden rows keep their place, so
    // an index means the same row in every test.
    static std::vector<bool> Rows(const BeautySaloonBuyStepsWindow& window)
    {
        std::vector<bool> shown;
        for (const auto* row : window.buyStepItems) {
            shown.push_back(row->GetGameObject().ActiveSelf());
        }
        return shown;
    }
    // The shown rows' heights in the list, first row first.
    static std::vector<float> ShownHeights(const BeautySaloonBuyStepsWindow& window)
    {
        std::vector<float> heights;
        for (const auto* row : window.buyStepItems) {
            if (row->GetGameObject().ActiveSelf()) {
                // Heights are relative to the middle of the list, with positive values above it.
                heights.push_back(row->GetGameObject().GetComponent<engine::RectTransform>()->AnchoredPosition().y);
            }
        }
        return heights;
    }
    // Starts from a new shop, so no lot of the fixture's remains. A failed ASSERT leaves only this
    // helper and not the calling test.
    static void ShopSells(const char* section)
    {
        Game::User->Shop = std::make_shared<UserShop>();
        auto shop = engine::json::FromText<UserShop::Section>(section);
        ASSERT_TRUE(shop.has_value());
        Game::User->Shop->Update(&*shop);
    }
};

TEST_F(BeautySaloonDialogsTest, WithNothingForSaleNoRowShowsAndClosingResolvesFalseOnce)
{
    // An empty section removes both the crystal lot and the advert lot.
    ShopSells("{}");
    engine::Promise<bool> result;
    BeautySaloonBuyStepsWindow* window = OpenBuySteps(result);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Rows(*window), (std::vector<bool>{false, false, false}));
    // Comes two frames after opening and must be ignored, leaving the promise unresolved.
    window->Close();
    Frames(2);
    EXPECT_TRUE(result.IsPending()) << "not in its first half second";
    Seconds(0.5f);
    // Collects every result instead of keeping the last, so a second resolution would show as a
    // second entry.
    std::vector<bool> heard;
    result.Done([&heard](bool bought) { heard.push_back(bought); });
    window->Close();
    // The repeated close must not settle the promise again.
    window->Close();
    Seconds(0.5f);
    EXPECT_EQ(heard, (std::vector<bool>{false}));
    EXPECT_EQ(Windows->GetOpenWindow<BeautySaloonBuyStepsWindow>(), nullptr);
}

// Opens the window twice, before and after an advert is ready, because the rows are compared for
// each opening.
TEST_F(BeautySaloonDialogsTest, TheAdvertRowShowsOnlyWithAReadyAdvertAndHidesAtOnceWhenWatched)
{
    engine::Promise<bool> result;
    BeautySaloonBuyStepsWindow* window = OpenBuySteps(result);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Rows(*window), (std::vector<bool>{true, false, false})) << "no advert ready, no bank position";
    EXPECT_EQ(window->buyStepItems[0]->stepsCountText->GetText(), "+5");
    EXPECT_EQ(ShownHeights(*window), (std::vector<float>{0})) << "a row alone stands in the middle";
    // Gets past the half second in which closing is refused, so the next window opens alone.
    Seconds(0.6f);
    window->Close();
    Seconds(0.5f);

    // Made ready before the window opens, so the row is there from the start.
    ReadyPoint(ADVERT);
    // The same variable now holds the new window's promise; the first one was settled by the close
    // above.
    window = OpenBuySteps(result);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Rows(*window), (std::vector<bool>{true, true, false}));
    // Rows stand 120 apart, so two of them centre at 60 and -60, and one alone at 0.
    EXPECT_EQ(ShownHeights(*window), (std::vector<float>{60, -60})) << "two rows close up about the middle";
    EXPECT_EQ(window->buyStepItems[1]->stepsCountText->GetText(), "+3");
    Tap(*window->buyStepItems[1]->buyButton);
    // No frame runs between the tap and this check, so the row has to hide within the click
    // itself.
    EXPECT_EQ(Rows(*window), (std::vector<bool>{true, false, false})) << "before the advert ends";
    EXPECT_EQ(ShownHeights(*window), (std::vector<float>{0}));
    // Watching has begun but nothing has been granted, so the result must stay open.
    EXPECT_TRUE(result.IsPending());
}

TEST_F(BeautySaloonDialogsTest, APurchaseForCrystalsResolvesTrueAndClosesTheWindow)
{
    // Enough for lot 1615, which takes 3 of item 2 and gives 5 moves: 10 becomes 7 and 0 becomes
    // 5.
    Hold({{2, 10}, {MOVE, 0}});
    engine::Promise<bool> result;
    BeautySaloonBuyStepsWindow* window = OpenBuySteps(result);
    ASSERT_NE(window, nullptr);
    std::vector<bool> heard;
    // Attached before the purchase, and it would also record a false sent by the window's closing.
    result.Done([&heard](bool bought) { heard.push_back(bought); });
    window->OnBuyClick();
    Seconds(0.5f);
    EXPECT_EQ(heard, (std::vector<bool>{true}));
    EXPECT_EQ(Held(MOVE), 5);
    EXPECT_EQ(Held(2), 7);
    EXPECT_EQ(Windows->GetOpenWindow<BeautySaloonBuyStepsWindow>(), nullptr);
}

// No coupons are held, so all 3 that are asked for are missing and have to be priced.
TEST_F(BeautySaloonDialogsTest, ThePlayWindowPricesTheMissingPacksRoundedUpInTheirCurrencyAndLocksBuyingWithoutAPack)
{
    struct Case {
        const char* Shop;
        const char* Price;
        bool CanBuy;
        // The price's currency beside the number.
        bool ShowsCurrency;
    };
    const Case cases[] = {
        {R"({"20": {"id": 20, "item": 90, "cnt": 1, "it_in": [{"id": 2, "fcnt": 2.5}]}})", "8", true, true},
        {R"({"21": {"id": 21, "item": 90, "cnt": 1, "advert_id": 4}})", "", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Shop);
        ShopSells(c.Shop);
        BeautySaloonPlayWindow* window = BeautySaloonPlayWindow::Of(nullptr, ItemCount(COUPON, 3));
        Frames(2);
        ASSERT_NE(window, nullptr);
        ASSERT_NE(window->_itemByMoney, nullptr);
        EXPECT_EQ(window->_itemByMoney->Text(), c.Price);
        EXPECT_EQ(window->_itemByMoney->ButtonEnabled(), c.CanBuy);
        ASSERT_NE(window->_itemByMoney->Icon(), nullptr);
        EXPECT_EQ(window->_itemByMoney->Icon()->GetGameObject().ActiveSelf(), c.ShowsCurrency);
        EXPECT_EQ(window->descriptionTop->GetText(), Utils::Localize("bs_buy_clothes"));
        // Closed before the next shop is set up, so each case reads a window built from its own
        // lots.
        window->Close();
        Seconds(0.5f);
    }
}

TEST_F(BeautySaloonDialogsTest, ThePlayButtonClosesTheWindowAndOpensTheSalon)
{
    // With moves in hand the salon does not go on to the buy-steps window.
    Hold({{MOVE, 5}});
    BeautySaloonPlayWindow* window = BeautySaloonPlayWindow::Of(nullptr, ItemCount(COUPON, 3));
    Frames(2);
    ASSERT_NE(window, nullptr);
    Tap(*window->_itemByPlay);
    // Time for one window to close and the other to open.
    Seconds(1.0f);
    EXPECT_EQ(Windows->GetOpenWindow<BeautySaloonPlayWindow>(), nullptr);
    EXPECT_NE(Windows->GetOpenWindow<BeautySalonWindow>(), nullptr);
}

TEST_F(BeautySaloonDialogsTest, TheTutorialIsStoredAsSeenOnlyWhenTicked)
{
    // Starts from the unseen state, so the first pass has a tutorial to show.
    Game::User->Settings->SetInt(BeautySaloonAnimTutorWindow::TUTOR_KEY, 0);
    // The order matters: the unticked pass must leave 0 behind, or NeedTutor would already be
    // false when the ticked pass begins.
    for (const bool ticked : {false, true}) {
        SCOPED_TRACE(ticked);
        EXPECT_TRUE(BeautySaloonAnimTutorWindow::NeedTutor());
        BeautySaloonAnimTutorWindow* window = BeautySaloonAnimTutorWindow::Of();
        Frames(2);
        ASSERT_NE(window, nullptr);
        ASSERT_NE(window->checker, nullptr);
        if (ticked) {
            // The box starts unticked, so a single tap selects it.
            Tap(*window->checker->button);
        }
        EXPECT_EQ(window->checker->IsSelected(), ticked);
        Tap(*window->playButton);
        Seconds(0.5f);
        // Read after the play button has closed the dialog, since ticking alone is not what this
        // checks.
        EXPECT_EQ(Game::User->Settings->GetInt(BeautySaloonAnimTutorWindow::TUTOR_KEY), ticked ? 1 : 0);
    }
    EXPECT_FALSE(BeautySaloonAnimTutorWindow::NeedTutor());
}

} // namespace

// The HUD's resource counters over a live inventory: the "##,0" coin format,
// the lift to the top layer while items fly, the button locks, the experience
// slider, the pop-in token and panda counters, and the badges of the bank packs.

#include "game/UI/HUD/HudFixture.h"

#include "Events/EventController.h"
#include "Events/GameEvents.h"
#include "Events/UserEvents.h"
#include "Static/Settings.h"
#include "UI/HUD/ExpDisplay.h"
#include "UI/HUD/FpTokenDisplay.h"
#include "UI/HUD/Money1Display.h"
#include "UI/HUD/Money2Display.h"
#include "UI/HUD/PandaCookieDisplay.h"
#include "User/Ad/UserAdPoint.h"
#include "User/Ad/UserAds.h"
#include "User/BankPacks/UserBankPacks.h"
#include "User/FramerPass/UserOfferFarmerPass.h"
#include "User/Offers/UserOfferSuperMoney1.h"
#include "User/UserItems.h"

#include "engine/json/Mapper.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace {

class ResourceCountersTest : public test::HudFixture {};

TEST_F(ResourceCountersTest, CountsAreGroupedByThousandsWithCommas)
{
    // The cases sit at the edges of the grouping. 999 takes no comma and 1000 takes one, and the
    // minus sign is not counted as a digit, so -999 stays whole. INT_MIN has no positive int
    // counterpart, so formatting by negating an int would overflow there.
    const std::pair<int, std::string> cases[] = {{0, "0"}, {7, "7"}, {999, "999"}, {1000, "1,000"},
        {1234567, "1,234,567"}, {-1234, "-1,234"}, {-999, "-999"}, {INT_MAX, "2,147,483,647"},
        {INT_MIN, "-2,147,483,648"}};
    for (const auto& [value, expected] : cases) {
        EXPECT_EQ(Money1Display::FormatValue(value), expected) << value;
    }
}

TEST_F(ResourceCountersTest, CoinAndCrystalCountersFollowTheInventory)
{
    // The counts are set before the counters exist, so the first frame must show what is already
    // in the inventory.
    SetCount(COINS, 1234567);
    SetCount(CRYSTALS, 42);
    auto& coins = MakeCounter<Money1Display>("money1");
    auto& crystals = MakeCounter<Money2Display>("money2");
    Frame();
    EXPECT_EQ(Label(coins.textField), "1,234,567");
    EXPECT_EQ(Label(crystals.textField), "42");

    // No frame runs after the change: the label is rewritten as the inventory reports it, and only
    // on the counter of that item.
    SetCount(CRYSTALS, 1500);
    EXPECT_EQ(Label(crystals.textField), "1,500");
    EXPECT_EQ(Label(coins.textField), "1,234,567");
}

TEST_F(ResourceCountersTest, EachCurrencyBadgeShowsAFreePackOfItsOwnBank)
{
    Game::User->BankPacks = std::make_shared<UserBankPacks>();
    auto& coins = MakeCounter<Money1Display>("money1");
    auto& crystals = MakeCounter<Money2Display>("money2");
    coins.iconAlarm = &engine::GameObject::Create("alarm", &coins.GetGameObject());
    crystals.iconAlarm = &engine::GameObject::Create("alarm", &crystals.GetGameObject());
    Frame();
    EXPECT_FALSE(coins.iconAlarm->ActiveSelf()) << "no packs yet";

    auto apply = [](const char* section) {
        auto record = engine::json::FromText<UserBankPacks::Section>(section);
        // ASSERT_TRUE returns from the lambda only, which is why the lambda returns nothing; a
        // record that does not parse fails the test but leaves the rest of it running.
        ASSERT_TRUE(record.has_value());
        Game::User->BankPacks->Update(&*record);
    };
    // The outer key names the bank: a pack under "2" lights the crystal badge and one under "1"
    // the coin badge.
    apply(R"({"2": {"0": [{"id": 5, "type": "free"}]}})");
    EXPECT_FALSE(coins.iconAlarm->ActiveSelf());
    EXPECT_TRUE(crystals.iconAlarm->ActiveSelf());

    // Pack 5 stays in the crystal bank but is no longer free, while the coin bank gains a free
    // one, so the two badges swap. The type decides, not the mere presence of a pack.
    apply(R"({"1": {"1": [{"id": 6, "type": "free"}]}, "2": {"0": [{"id": 5, "type": "pack_real"}]}})");
    EXPECT_TRUE(coins.iconAlarm->ActiveSelf());
    EXPECT_FALSE(crystals.iconAlarm->ActiveSelf());
    // Game::User is shared state, so the packs are removed before the test ends.
    Game::User->BankPacks.reset();
}

// The advert pack's badge follows whether its advert can be watched: the
// adverts' status and the super offer tell of a change, not only the bank.
TEST_F(ResourceCountersTest, TheAdvertBadgeFollowsTheAdvertsStatusAndTheSuperOffer)
{
    Game::Static->Settings = std::make_shared<Settings>();
    Game::Static->Settings->AD_USE_MAX = true;
    Game::User->Ads = std::make_shared<UserAds>();
    auto point = std::make_shared<UserAdPoint>();
    // The id has to agree in three places: here, as the key in All, and as the pack's advert_id.
    // Max is how often the advert may be watched, so 1 with nothing watched leaves it available.
    point->Id = 7;
    point->Max = 1;
    Game::User->Ads->All[7] = point;
    Game::User->BankPacks = std::make_shared<UserBankPacks>();
    auto record = engine::json::FromText<UserBankPacks::Section>(R"({"1": {"0": [{"id": 3, "type": "advert", "advert_id": 7}]}})");
    ASSERT_TRUE(record.has_value());
    Game::User->BankPacks->Update(&*record);
    auto& coins = MakeCounter<Money1Display>("money1");
    coins.adIcon = &engine::GameObject::Create("ad", &coins.GetGameObject());
    Frame();
    EXPECT_TRUE(coins.adIcon->ActiveSelf()) << "the advert can be watched";

    // Writing the field tells nobody; the badge looks again because of the event on the next line.
    point->Max = 0;
    EventController::TriggerEvent(GameEvents::UserAdsWatchStatusUpdate());
    EXPECT_FALSE(coins.adIcon->ActiveSelf()) << "watched to its limit";
    point->Max = 1;
    // The event carries a null offer, so the listener has to act on the event's type alone.
    EventController::TriggerEvent(UserEvents::UserOfferUpdated<UserOfferSuperMoney1>(nullptr));
    EXPECT_TRUE(coins.adIcon->ActiveSelf()) << "the coin offer's change looks again";

    engine::Object::DestroyImmediate(&coins.GetGameObject());
    point->Max = 0;
    // Nothing is checked after this call. It is here because a subscription that outlived the
    // counter would now run on a destroyed object.
    EventController::TriggerEvent(GameEvents::UserAdsWatchStatusUpdate());
    Game::User->BankPacks.reset();
}

TEST_F(ResourceCountersTest, ADisabledCounterRemembersTheCountWithoutWritingIt)
{
    SetCount(COINS, 10);
    auto& coins = MakeCounter<Money1Display>("money1");
    Frame();
    // A disabled counter still takes in the new count: LastValue becomes 20 while the label stays
    // at 10.
    coins.SetEnabled(false);
    SetCount(COINS, 20);
    EXPECT_EQ(Label(coins.textField), "10");
    EXPECT_EQ(coins.LastValue(), 20);

    // Enabling does not rewrite the label. The remembered count is already 20, so setting 20 again
    // is no change, and the label catches up only with 30.
    coins.SetEnabled(true);
    SetCount(COINS, 20);
    EXPECT_EQ(Label(coins.textField), "10") << "an equal count is not written again";
    SetCount(COINS, 30);
    EXPECT_EQ(Label(coins.textField), "30");
}

TEST_F(ResourceCountersTest, ACounterRidesOnTheTopLayerWhileItsItemsFly)
{
    SetCount(CRYSTALS, 100);
    auto& crystals = MakeCounter<Money2Display>("money2");
    // Set before the first frame so that the counter has a button to lock while it is lifted.
    crystals.plusButton = &engine::GameObject::Create("plus", &crystals.GetGameObject()).AddComponent<engine::Button>();
    Frame();

    Items().OnDropStart(ItemCount(COINS, 5), 1);
    EXPECT_FALSE(crystals.IsOnTop()) << "coins flying do not lift the crystal counter";

    // Two separate flights add up. The inventory holds 100 throughout, and the label takes off
    // what is in the air: 100 - 5 = 95, then 98 once 3 have landed, then 100.
    Items().OnDropStart(ItemCount(CRYSTALS, 3), 1);
    Items().OnDropStart(ItemCount(CRYSTALS, 2), 1);
    EXPECT_TRUE(crystals.IsOnTop());
    EXPECT_FALSE(crystals.plusButton->Interactable());
    EXPECT_EQ(Label(crystals.textField), "95") << "the flying crystals are off the count";

    Items().OnDropFinish(ItemCount(CRYSTALS, 3), 1);
    EXPECT_TRUE(crystals.IsOnTop()) << "two crystals are still flying";
    EXPECT_EQ(Label(crystals.textField), "98");

    // The last landing undoes the whole lift: the counter goes back under its original parent and
    // its button works again.
    Items().OnDropFinish(ItemCount(CRYSTALS, 2), 1);
    EXPECT_FALSE(crystals.IsOnTop());
    EXPECT_EQ(crystals.GetGameObject().Parent(), ContentNode);
    EXPECT_TRUE(crystals.plusButton->Interactable());
    EXPECT_EQ(Label(crystals.textField), "100");
}

TEST_F(ResourceCountersTest, EitherLockKeepsTheButtonsDisabled)
{
    auto& coins = MakeCounter<Money1Display>("money1");
    coins.button = &coins.GetGameObject().AddComponent<engine::Button>();
    Frame();
    // The tutorial lock and the lift are separate reasons to disable the button. They are
    // interleaved so that each is released once while the other still holds; a single shared flag
    // would fail one of the two checks.
    coins.LockButtonsByTutor(true);
    coins.MoveToTop();
    coins.LockButtonsByTutor(false);
    EXPECT_FALSE(coins.button->Interactable()) << "still lifted";
    coins.LockButtonsByTutor(true);
    coins.MoveToBottom();
    EXPECT_FALSE(coins.button->Interactable()) << "still locked by the tutorial";
    coins.LockButtonsByTutor(false);
    EXPECT_TRUE(coins.button->Interactable());
}

class ExpDisplayTest : public test::HudFixture {
protected:
    ExpDisplay& MakeExp()
    {
        auto& exp = MakeCounter<ExpDisplay>("ExpDisplay");
        // ExpDisplay needs these two children besides the text; they are added here, ahead of the
        // first frame that a test runs.
        exp.level = &engine::GameObject::Create("level", &exp.GetGameObject()).AddComponent<engine::Text>();
        exp.slider = &engine::GameObject::Create("slider", &exp.GetGameObject()).AddComponent<engine::Slider>();
        return exp;
    }
};

TEST_F(ExpDisplayTest, TheSliderFollowsTheExperienceAfterAPause)
{
    SetCount(EXP, 200);
    ExpDisplay& exp = MakeExp();
    // A full second covers both the pause before the slider moves and the move itself, which then
    // stands at 200 / 1000 = 0.2.
    Seconds(1);
    EXPECT_EQ(Label(exp.textField), "200/1000");
    EXPECT_EQ(Label(exp.level), "1");
    EXPECT_FLOAT_EQ(exp.slider->Value(), 0.2f);

    SetCount(EXP, 250);
    EXPECT_EQ(Label(exp.textField), "250/1000") << "the text changes at once";
    // The two steps lie on both sides of the half-second pause: at 0.4 s the slider has not moved,
    // and at 0.8 s it has finished at 250 / 1000 = 0.25.
    Seconds(0.4f);
    EXPECT_FLOAT_EQ(exp.slider->Value(), 0.2f) << "the slider waits half a second";
    Seconds(0.4f);
    EXPECT_FLOAT_EQ(exp.slider->Value(), 0.25f);
}

TEST_F(ExpDisplayTest, ALevelUpResetsTheSliderAndANegativeCountShowsZero)
{
    SetCount(EXP, 900);
    ExpDisplay& exp = MakeExp();
    Seconds(1);
    // Going from 900 to 1100 passes the limit of 1000 and makes level 2. The slider drops to zero
    // without the usual pause, and the second that follows shows that the old share of 0.9 does
    // not return.
    SetCount(EXP, 1100);
    EXPECT_EQ(Label(exp.level), "2");
    EXPECT_FLOAT_EQ(exp.slider->Value(), 0.0f);
    Seconds(1);
    EXPECT_FLOAT_EQ(exp.slider->Value(), 0.0f) << "no tween is left to carry the old share over";

    // Only the shown number is held at zero; the limit stays at level 2's 2000.
    SetCount(EXP, -5);
    EXPECT_EQ(Label(exp.textField), "0/2000");
}

TEST_F(ExpDisplayTest, FlyingExperienceLiftsTheCounterWithoutLockingIt)
{
    ExpDisplay& exp = MakeExp();
    Frame();
    Items().OnDropStart(ItemCount(EXP, 10), 1);
    EXPECT_TRUE(exp.IsOnTop());
    // Unlike the crystal counter above, this one keeps its buttons enabled while it is on the top
    // layer.
    EXPECT_TRUE(exp.ButtonsEnabled());
    Items().OnDropFinish(ItemCount(EXP, 10), 1);
    EXPECT_EQ(exp.GetGameObject().Parent(), ContentNode);
}

class PopInCountersTest : public test::HudFixture {
protected:
    FpTokenDisplay& MakeToken(FpTokenDisplayType type)
    {
        auto& token = MakeCounter<FpTokenDisplay>("token");
        // The type picks the item that the counter follows, so it is set before the first frame.
        token.type = type;
        // The callbacks capture the fixture, so its two totals are shared by all the counters that
        // one test makes.
        token.OnShowing.Add([this] { ++Showings; });
        token.OnHiden.Add([this] { ++Hidings; });
        return token;
    }

    int Showings = 0;
    int Hidings = 0;
};

TEST_F(PopInCountersTest, TwoDropsShowTheCounterOnceAndHideItAfterTheLastLanded)
{
    SetCount(FP_TOKEN, 4);
    FpTokenDisplay& token = MakeToken(FpTokenDisplayType::FPToken);
    Frame();
    EXPECT_EQ(Label(token.textField), "4");
    // The label is filled in even though the counter is hidden; it appears only for a drop or a
    // call to Show.
    EXPECT_FALSE(token.IsShowing());

    Items().OnDropStart(ItemCount(FP_TOKEN, 1), 1);
    Items().OnDropStart(ItemCount(FP_TOKEN, 2), 1);
    Items().OnDropFinish(ItemCount(FP_TOKEN, 1), 1);
    // Two seconds is longer than the hide delay, so the first landing must not have started it
    // while the second drop was still in the air.
    Seconds(2);
    EXPECT_TRUE(token.IsShowing()) << "two tokens are still flying";
    Items().OnDropFinish(ItemCount(FP_TOKEN, 2), 1);
    // The hide comes about a second and a half after the last landing: still shown at 1.4 s, gone
    // at 1.6 s.
    Seconds(1.4f);
    EXPECT_TRUE(token.IsShowing());
    Seconds(0.2f);
    EXPECT_FALSE(token.IsShowing());
    EXPECT_EQ(Showings, 1);
    EXPECT_EQ(Hidings, 1);
    EXPECT_EQ(Label(token.textField), "4");
}

TEST_F(PopInCountersTest, AHiddenCounterLetsThePointerThroughAndAShownOneTakesIt)
{
    FpTokenDisplay& token = MakeToken(FpTokenDisplayType::FPToken);
    auto& group = token.GetGameObject().AddComponent<engine::CanvasGroup>();
    Frame();
    Items().OnDropStart(ItemCount(FP_TOKEN, 1), 1);
    // Checked with no time passing, so the counter is opaque and takes the pointer from the moment
    // the drop starts.
    EXPECT_EQ(group.Alpha(), 1.0f);
    EXPECT_TRUE(group.BlocksRaycasts());
    Items().OnDropFinish(ItemCount(FP_TOKEN, 1), 1);
    Seconds(2);
    EXPECT_FALSE(token.IsShowing());
    EXPECT_EQ(group.Alpha(), 0.0f);
    EXPECT_FALSE(group.BlocksRaycasts()) << "an unseen counter takes no tap from the icons under it";
}

TEST_F(PopInCountersTest, ShowHoldsTheCounterForAtLeastHalfASecond)
{
    FpTokenDisplay& token = MakeToken(FpTokenDisplayType::FPDoubleToken);
    Frame();
    // Asks for less than the minimum: 0.2 s has long passed at 0.4 s, yet the counter is still
    // shown, and it is gone by 0.6 s.
    token.Show(0.2f);
    Seconds(0.4f);
    EXPECT_TRUE(token.IsShowing());
    Seconds(0.2f);
    EXPECT_FALSE(token.IsShowing());
    EXPECT_EQ(Hidings, 1);
}

TEST_F(PopInCountersTest, TheCarCounterAddsThePassesFreeCarOrdersToItsTokens)
{
    auto pass = std::make_shared<UserOfferFarmerPass>(7);
    pass->freeCarOrders = 2;
    // The current pass is a static member that would reach into later tests, so it is reset at the
    // end of this one.
    UserOfferFarmerPass::CUR_FARMER_PASS = pass;
    SetCount(FP_CAR, 3);
    SetCount(FP_TOKEN, 3);
    // Both counters start from 3 so that only the type can tell them apart: the car one shows 3 +
    // 2 = 5, and later 4 + 2 = 6.
    FpTokenDisplay& car = MakeToken(FpTokenDisplayType::FPCar);
    FpTokenDisplay& token = MakeToken(FpTokenDisplayType::FPToken);
    Frame();
    EXPECT_EQ(Label(car.textField), "5");
    EXPECT_EQ(Label(token.textField), "3") << "the other kinds show their own count";
    SetCount(FP_CAR, 4);
    EXPECT_EQ(Label(car.textField), "6");
    UserOfferFarmerPass::CUR_FARMER_PASS.reset();
}

TEST_F(PopInCountersTest, ACounterSwitchedOffWhileShowingShowsAgainOnTheNextDrop)
{
    FpTokenDisplay& token = MakeToken(FpTokenDisplayType::FPCar);
    Frame();
    Items().OnDropStart(ItemCount(FP_CAR, 1), 1);
    ASSERT_TRUE(token.IsShowing());
    // The item lands while the counter is off. Switching off must itself end the showing and
    // report it, or Hidings would stay at 0 and the counter would come back still marked as shown.
    token.GetGameObject().SetActive(false);
    Items().OnDropFinish(ItemCount(FP_CAR, 1), 1);
    token.GetGameObject().SetActive(true);
    EXPECT_FALSE(token.IsShowing());
    EXPECT_EQ(Hidings, 1) << "whoever made room for it learns that it is gone";

    // A showing state or flight left over from before would make this drop look like a
    // continuation, and Showings would stay at 1.
    Items().OnDropStart(ItemCount(FP_CAR, 1), 1);
    EXPECT_TRUE(token.IsShowing());
    EXPECT_EQ(Showings, 2);
}

TEST_F(PopInCountersTest, ThePandaCounterSwitchesToTheCookieThatDrops)
{
    SetCount(PANDA_1, 2);
    SetCount(PANDA_3, 7);
    engine::GameObject& object = engine::GameObject::Create("panda", ContentNode);
    auto& panda = object.AddComponent<PandaCookieDisplay>();
    // This display has its own text field and is built by hand here rather than through
    // MakeCounter.
    panda._textField = &engine::GameObject::Create("text", &object).AddComponent<engine::Text>();
    Frame();
    EXPECT_EQ(Label(panda._textField), "2");

    // The counter switches from PANDA_1 to the dropping cookie and takes the flying one off its
    // count: 7 - 1 = 6, and 7 again after the landing.
    Items().OnDropStart(ItemCount(PANDA_3, 1), 1);
    EXPECT_EQ(panda.DisplayedItem(), ItemOf(PANDA_3));
    EXPECT_EQ(Label(panda._textField), "6");
    EXPECT_TRUE(panda.IsShowing());
    Items().OnDropFinish(ItemCount(PANDA_3, 1), 1);
    EXPECT_EQ(Label(panda._textField), "7");
    Items().OnDropStart(ItemCount(EGG, 1), 1);
    EXPECT_EQ(panda.DisplayedItem(), ItemOf(PANDA_3)) << "other items leave it alone";
}

} // namespace

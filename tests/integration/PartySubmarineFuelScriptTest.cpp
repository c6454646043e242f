// The party submarine lobby's fuel tab played against the development server
// on the sample party island, the submarine's tutorial seen:
// - its four cards (the free fuel, two shop packs, the real-money pack) keep
//   each button's label in the middle of the button where no price icon
//   stands beside it, at both screen sizes, and the real-money pack's sale
//   label says its discount;
// - the free fuel's Take sends "party_submarine_free", brings the two fuel and
//   turns the button into the wait for the next free fuel;
// - with the fuel advert served, Take offers to double the fuel, and the
//   watched advert sends the take with its advert, which brings four.

#include "integration/ScreenScriptFixture.h"

#include "Game.h"
#include "GameInputScriptView.h"
#include "Static/Areas/Areas.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/Screens/Party/PartySubmarineWindow.h"
#include "UI/Screens/Party/Submarine/PartySubmarineFuelItem.h"
#include "UI/Screens/Party/Submarine/PartySubmarineFuelView.h"
#include "UI/Screens/Party/Submarine/PartySubmarineRealFuelItem.h"
#include "User/UserData.h"
#include "User/UserItems.h"
#include "Utils/Utils.h"

#include "engine/render/EngineHost.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

// The item id that HeldFuel looks up. The tests compare the held count with one taken before the
// script plays, so they don't depend on how much fuel a scenario starts with.
constexpr int FUEL = 1860;
// Ends in a slash so that a widget's name can be appended directly. FREE_BUTTON spells the same
// prefix out again, so a change to the panel's path has to be made in both.
constexpr const char* LOBBY = "PartySubmarineWindow/Content/Panel/";
// Indexes in script paths count from one: item 1 here is the card that AllItems().front() returns,
// and item 4 is the one at back().
constexpr const char* FREE_BUTTON = "PartySubmarineWindow/Content/Panel/fuelView/itemsContainer/PartySubmarineFuelItem[1]/button";

// From the farm: the party's icon to the island, its submarine button to the lobby, its left arrow to the fuel tab.
std::string ToFuelTab()
{
    // The explicit std::string is needed because a literal and the LOBBY pointer can't be added to
    // each other. The script starts from the farm and ends in a newline, so callers append their
    // next command directly. With the player already on the island, reopening the lobby needs the
    // shorter path that starts at the submarine button.
    return std::string("wait 1\ntap-ui-until panelLeft/BtnDown panelLeft/Viewport/ScrollContent/OfferIconParty/button\n"
                       "tap-ui panelLeft/Viewport/ScrollContent/OfferIconParty/button\nwait 4\n"
                       "wait-ui rightBottomButtons/submarineBtn\ntap-ui rightBottomButtons/submarineBtn\nwait-ui ")
        + LOBBY + "mainView/startButton\nwait 1\ntap-ui " + LOBBY + "leftBtn\nwait 1.5\n";
}

// Reads the client's own copy of the user's items, so it can be called only after LoadAt has
// loaded the game. Because the count changes when an answer is applied, callers poll it through
// UntilAnswered instead of reading it once.
int HeldFuel() { return Game::User->Items->Get(FUEL, Areas::FARM); }

// WithParamInterface adds GetParam to the fixture, so each TEST_P body runs once for every screen
// size in the Sizes list below.
class PartySubmarineFuelScriptTest : public ScreenScriptFixture, public ::testing::WithParamInterface<ScreenSize> {
protected:
    PartySubmarineFuelScriptTest() : ScreenScriptFixture("party-submarine-fuel", "party-submarine-tutorial-seen") {}
};

// Compares the on-screen rectangles of each button, its label and its icon. The comparison uses
// the label object's rectangle, not the width of the drawn letters.
TEST_P(PartySubmarineFuelScriptTest, EachButtonsLabelStandsInTheMiddleUnlessAPriceIconStandsBesideIt)
{
    Screen screen = LoadAt(GetParam());
    GameInputScriptView view;
    ASSERT_TRUE(Play(*screen.Host, view, ToFuelTab() + "screenshot " + GetParam().Shot("party_submarine_fuel") + "\n"));
    const PartySubmarineWindow* lobby = Open<PartySubmarineWindow>();
    ASSERT_NE(lobby, nullptr);
    ASSERT_EQ(lobby->CurrentView(), PartySubmarineWindow::FUEL_VIEW);
    const auto& cards = lobby->fuelView->AllItems();
    // An assertion rather than an expectation: the card count must hold before cards.back() is
    // taken as the real-money pack.
    ASSERT_EQ(cards.size(), 4u) << "the free fuel, two shop packs and the bank's pack";
    int withIcon = 0;
    for (const PartySubmarineFuelItem* card : cards) {
        const ButtonTextIcon* button = card->Button();
        ASSERT_TRUE(button != nullptr && button->TextField() != nullptr && button->Icon() != nullptr);
        const auto whole = GameInputScriptView::ScreenRect(button->GetGameObject());
        const auto label = GameInputScriptView::ScreenRect(button->TextField()->GetGameObject());
        ASSERT_TRUE(whole && label);
        const std::string name = button->TextField()->GetText();
        // Asks for activity in the hierarchy, so an icon hidden through its parent also counts as
        // absent.
        if (!button->Icon()->GetGameObject().ActiveInHierarchy()) {
            const float centre = whole->x + whole->width / 2;
            // One pixel of rounding is allowed. For a button at x 100 and 200 wide the centre is
            // 200: a label 100 wide passes at x 151, centre 201, and fails at x 152, centre 202.
            EXPECT_LE(std::abs(label->x + label->width / 2 - centre), 1.0F) << name << ": no icon, so no blank beside the label";
            continue;
        }
        ++withIcon;
        const auto icon = GameInputScriptView::ScreenRect(button->Icon()->GetGameObject());
        ASSERT_TRUE(icon);
        // The same pixel of tolerance applies here: an icon at x 120 and 40 wide ends at 160, so
        // the label may start at 159 or further right.
        EXPECT_LE(icon->x + icon->width, label->x + 1.0F) << name << ": the price icon stands left of the price";
        EXPECT_GE(icon->x, whole->x) << name << ": inside its button";
    }
    // Without this count the loop would also pass if every icon were hidden, since each card would
    // then take the centred-label branch.
    EXPECT_EQ(withIcon, 2) << "the shop packs show their price item";

    // The cast gives null if the last card is of another type, and the assertion below then stops
    // the test before the sale label is read.
    const auto* bank = dynamic_cast<const PartySubmarineRealFuelItem*>(cards.back());
    ASSERT_TRUE(bank != nullptr && bank->_bestValue != nullptr);
    EXPECT_EQ(bank->_bestValue->GetText(), "20% " + Utils::Localize("sale")) << "the sale says the bank position's discount";
}

INSTANTIATE_TEST_SUITE_P(Sizes, PartySubmarineFuelScriptTest, ::testing::Values(ScreenSize{1280, 720}, ScreenSize{1024, 768}),
    ScreenSize::Name);

// Holds what the free fuel, shop and payment tests share. The scenario is a parameter so that the
// advert fixture can derive from this class and still use TheTake.
class PartySubmarineFreeFuelScriptTest : public ScreenScriptFixture {
protected:
    explicit PartySubmarineFreeFuelScriptTest(const std::string& scenario = "party-submarine-tutorial-seen")
        : ScreenScriptFixture("party-submarine-free-fuel", scenario)
    {
    }

    // The one take sent, once its answer has come.
    engine::json::Value TheTake()
    {
        // ASSERT macros return without a value and can't be used in a method that returns one. A
        // missing take is therefore recorded as a failure here, and an empty value is returned so
        // that the caller can go on.
        EXPECT_TRUE(UntilAnswered([this] { return !Sent("party_submarine_free").empty(); }));
        const auto taken = Sent("party_submarine_free");
        EXPECT_EQ(taken.size(), 1u) << "the free fuel is taken once";
        return taken.empty() ? engine::json::Value() : taken[0];
    }
};

TEST_F(PartySubmarineFreeFuelScriptTest, TakeBringsTheFreeFuelAndTheButtonWaitsForTheNextOne)
{
    Screen screen = LoadAt({1280, 720});
    GameInputScriptView view;
    const int fuel = HeldFuel();
    ASSERT_TRUE(Play(*screen.Host, view, ToFuelTab() + "tap-ui " + FREE_BUTTON + "\nwait 3\n"));
    const auto take = TheTake();
    EXPECT_FALSE(take.contains("adp_id")) << "no advert on this farm: " << take.dump();
    // Seeing the command sent doesn't prove that the fuel has arrived, so the held count is polled
    // separately.
    ASSERT_TRUE(UntilAnswered([&] { return HeldFuel() == fuel + 2; })) << "the sample's two free fuel";
    ASSERT_TRUE(Play(*screen.Host, view, "wait 1.5\n"));
    const PartySubmarineWindow* lobby = Open<PartySubmarineWindow>();
    ASSERT_NE(lobby, nullptr);
    const ButtonTextIcon* button = lobby->fuelView->AllItems().front()->Button();
    EXPECT_FALSE(button->ButtonEnabled()) << "nothing more to take";
    // The time left differs from run to run, so the test only checks that the text is no longer
    // the Take label.
    EXPECT_NE(button->Text(), Utils::Localize("take_it")) << "the button counts down to the next free fuel";

    // Opened anew, the lobby's free fuel waits: its icon stands beside the time left.
    ASSERT_TRUE(Play(*screen.Host, view, std::string("tap-ui ") + LOBBY + "btnClose\nwait 2\ntap-ui rightBottomButtons/submarineBtn\nwait-ui "
            + LOBBY + "mainView/startButton\nwait 1\ntap-ui " + LOBBY + "leftBtn\nwait 1.5\n"));
    // The window was closed and opened again, so it is looked up anew; the earlier lobby and
    // button pointers must not be used after this point.
    lobby = Open<PartySubmarineWindow>();
    ASSERT_NE(lobby, nullptr);
    const PartySubmarineFuelItem* free = lobby->fuelView->AllItems().front();
    EXPECT_EQ(free->CurState(), PartySubmarineFuelItem::STATE_WAIT);
    const engine::Image* icon = free->Button()->Icon();
    ASSERT_TRUE(icon->GetGameObject().ActiveInHierarchy());
    EXPECT_TRUE(icon->GetSprite().has_value()) << "a picture, not a blank tile, beside the time left";
    EXPECT_FALSE(free->Button()->ButtonEnabled());
}

// The shop packs: one fuel for five party coins at a tap, three for ten
// crystals at the second tap only.
TEST_F(PartySubmarineFreeFuelScriptTest, TheShopPacksSellFuelForTheirPrice)
{
    constexpr int PARTY_COIN = 1861;
    constexpr int CRYSTALS = 2;
    const std::string cards = std::string(LOBBY) + "fuelView/itemsContainer/";
    Screen screen = LoadAt({1280, 720});
    GameInputScriptView view;
    const int fuel = HeldFuel();
    const int coins = Game::User->Items->Get(PARTY_COIN, Areas::FARM);
    const int crystals = Game::User->Items->Get(CRYSTALS, Areas::FARM);
    ASSERT_TRUE(Play(*screen.Host, view, ToFuelTab() + "tap-ui " + cards + "PartySubmarineFuelItem[2]/button\nwait 2\n"));
    // Sent keeps the commands of the whole session, so the first purchase is entry 0 here and the
    // second is entry 1 further down, once the count reaches 2.
    ASSERT_TRUE(UntilAnswered([this] { return Sent("itembuy").size() == 1; }));
    // A missing id reads as 0 and fails the comparison.
    EXPECT_EQ(Sent("itembuy")[0]["buys"][0].value("id", 0), 1595) << Sent("itembuy")[0].dump();
    EXPECT_EQ(HeldFuel(), fuel + 1);
    EXPECT_EQ(Game::User->Items->Get(PARTY_COIN, Areas::FARM), coins - 5);

    ASSERT_TRUE(Play(*screen.Host, view, "tap-ui " + cards + "PartySubmarineFuelItem[3]/button\nwait 2\n"));
    EXPECT_EQ(Game::User->Items->Get(CRYSTALS, Areas::FARM), crystals) << "a crystal price wants a second tap";
    // A fresh pair of taps 0.3 seconds apart makes the purchase; the single tap above was followed
    // by a two-second wait and left the crystals untouched.
    ASSERT_TRUE(Play(*screen.Host, view, "tap-ui " + cards + "PartySubmarineFuelItem[3]/button\nwait 0.3\n"
            "tap-ui " + cards + "PartySubmarineFuelItem[3]/button\nwait 2\n"));
    ASSERT_TRUE(UntilAnswered([this] { return Sent("itembuy").size() == 2; }));
    EXPECT_EQ(Sent("itembuy")[1]["buys"][0].value("id", 0), 1596) << Sent("itembuy")[1].dump();
    // Counted from before both purchases: one fuel from the first pack and three from the second
    // make four.
    EXPECT_EQ(HeldFuel(), fuel + 4);
    EXPECT_EQ(Game::User->Items->Get(CRYSTALS, Areas::FARM), crystals - 10);
}

TEST_F(PartySubmarineFreeFuelScriptTest, TheRealMoneyPackPaysInTheStoreAndBringsItsFuel)
{
    Screen screen = LoadAt({1280, 720});
    GameInputScriptView view;
    const int fuel = HeldFuel();
    ASSERT_TRUE(Play(*screen.Host, view, ToFuelTab() + "tap-ui " + LOBBY + "fuelView/itemsContainer/PartySubmarineFuelItem[4]/button\nwait 3\n"));
    ASSERT_TRUE(UntilAnswered([this] { return !Sent("payment").empty(); }));
    // The wait above ends at the first payment, so the size check is what catches a tap that paid
    // twice.
    const auto payments = Sent("payment");
    ASSERT_EQ(payments.size(), 1u);
    EXPECT_EQ(payments[0].value("pos", 0), 1597) << payments[0].dump();
    ASSERT_TRUE(UntilAnswered([&] { return HeldFuel() == fuel + 10; })) << "the pack's ten fuel";
    const PartySubmarineWindow* lobby = Open<PartySubmarineWindow>();
    ASSERT_NE(lobby, nullptr);
    EXPECT_TRUE(lobby->fuelView->AllItems().back()->Button()->ButtonEnabled()) << "the paid purchase unlocks the button";
}

// Deriving reuses the helper only: GoogleTest runs the base fixture's tests under the base's name,
// not again on this scenario.
class PartySubmarineFuelAdvertScriptTest : public PartySubmarineFreeFuelScriptTest {
protected:
    // The submarine's tutorial seen and its fuel advert served by the test partner.
    PartySubmarineFuelAdvertScriptTest() : PartySubmarineFreeFuelScriptTest("party-submarine-fuel-advert") {}
};

TEST_F(PartySubmarineFuelAdvertScriptTest, TheWatchedAdvertDoublesTheFreeFuel)
{
    Screen screen = LoadAt({1280, 720});
    GameInputScriptView view;
    const int fuel = HeldFuel();
    ASSERT_TRUE(Play(*screen.Host, view, ToFuelTab() + "tap-ui " + FREE_BUTTON + "\nwait 2\n"
            "screenshot /tmp/party_submarine_fuel_advert.png\n"
            "tap-ui doubleBtn\nwait-text Panel/main Rewarded! Close the window\nwait 0.5\n"
            "tap-ui InfoScreen/Content/Panel/closeButton\nwait 3\n"));
    const auto take = TheTake();
    // TheTake also expects exactly one command, so a plain take sent at the first tap, before the
    // advert, would fail the test.
    EXPECT_TRUE(take.contains("adp_id")) << "with the advert watched: " << take.dump();
    EXPECT_TRUE(UntilAnswered([&] { return HeldFuel() == fuel + 4; })) << "twice the two free fuel";
}

} // namespace

// The mini-game's missing-items window from its template: its texts, the
// search buttons, the crystal price of everything missing and the buy-all
// that closes it only when the purchase went through.

#include "game/Core/Controllers/SubmarineEventFixture.h"

#include "Static/Bank/UserBank.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/General/ItemCountView.h"
#include "UI/Screens/MiniGame/MiniGameNotEnoughWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/Shop/UserShop.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

// Each test works on a room with a fresh bank and a one-entry shop. Tests open the window through
// Open, press its buttons through Tap and read Closed to learn how often the close action handed
// to Init has run.
class MiniGameNotEnoughWindowTest : public test::SubmarineEventFixture {
protected:
    MiniGameNotEnoughWindowTest()
    {
        Windows = &engine::GameObject::Create("Windows").AddComponent<WindowsController>();
        Game::User->Bank = std::make_shared<UserBank>();
        // A part costs 2 crystals; the fuel is not sold.
        Game::User->Shop = std::make_shared<UserShop>();
        // Entry 31 gives one item 1606 for two of item 2, so three parts come to 3 x 2 = 6, the
        // price the tests below expect. Fuel has no entry, which is the case that leaves a window
        // without a price.
        auto section = engine::json::FromText<UserShop::Section>(
            R"({"31": {"id": 31, "item": 1606, "cnt": 1, "it_in": [{"id": 2, "cnt": 2}]}})");
        EXPECT_TRUE(section.has_value());
        Game::User->Shop->Update(&*section);
        Room(R"("next_map": 2)");
    }

    // The setup lambda takes the arguments by reference and moves them into Init, so it has to run
    // once and before Open returns. The close action captures only the fixture, because it is
    // called much later, when these locals are gone.
    MiniGameNotEnoughWindow* Open(std::vector<ItemCount> needs, bool needSearch, std::optional<std::string> title = std::nullopt,
        std::optional<std::string> desc = std::nullopt)
    {
        MiniGameNotEnoughWindow* window = Windows->ScreenChange<MiniGameNotEnoughWindow>(false,
            [&](MiniGameNotEnoughWindow& opened) {
                opened.Init(SubmarineEventController::Current(), std::move(needs), std::move(title), std::move(desc),
                    [this] { ++Closed; }, needSearch);
            },
            false);
        Frames(3);
        return window;
    }

    // Sends the click straight into the button's stream. No pointer or hit test is involved, so a
    // tap says nothing about whether the player could reach the button.
    static void Tap(BasicButton& button) { button.onClick().OnNext(engine::Unit{}); }

    WindowsController* Windows = nullptr;
    // Adds up over all windows of one test, so a test that opens several sets it back to 0 before
    // it counts again.
    int Closed = 0;
};

TEST_F(MiniGameNotEnoughWindowTest, ShowsEveryMissingItemWithItsSearchButtonOnlyWhenAsked)
{
    for (const bool needSearch : {true, false}) {
        MiniGameNotEnoughWindow* window = Open({ItemCount(PART, 3), ItemCount(FUEL, 2)}, needSearch);
        ASSERT_NE(window, nullptr);
        ASSERT_EQ(window->ItemViews().size(), 2u);
        // The second view carries the second need, fuel with a count of 2: the views keep the
        // order of the list passed in.
        EXPECT_EQ(window->ItemViews()[1]->GetComponentInChildren<ItemCountView>(true)->Count(), 2);
        for (const auto& view : window->ItemViews()) {
            // The true also finds inactive objects. With needSearch off the button still exists
            // but is switched off, and a plain lookup would not tell that from a missing one.
            const BasicButton* search = view->GetComponentInChildren<BasicButton>(true);
            ASSERT_NE(search, nullptr);
            EXPECT_EQ(search->GetGameObject().ActiveSelf(), needSearch) << needSearch;
        }
        EXPECT_EQ(window->textTitle->GetText(), "story_not_enough_title") << "no title given";
        EXPECT_EQ(window->textDesc->GetText(), "story_entity_island_bonfire");
        window->Close();
        Frames(40);
    }
    MiniGameNotEnoughWindow* titled = Open({ItemCount(PART, 1)}, false, "Parts", "");
    EXPECT_EQ(titled->textTitle->GetText(), "Parts");
    EXPECT_EQ(titled->textDesc->GetText(), "story_entity_island_bonfire") << "an empty text counts as none";
}

TEST_F(MiniGameNotEnoughWindowTest, TheButtonPricesWhatIsSoldAndNothingWhenAnItemHasNoShopEntry)
{
    MiniGameNotEnoughWindow* sold = Open({ItemCount(PART, 3)}, false);
    EXPECT_EQ(sold->Price(), 6);
    EXPECT_EQ(sold->buyButton->Text(), "buy_for") << "the price's key (no texts are loaded here)";
    sold->Close();
    Frames(40);
    // Closing the first window ran its close action; without this reset the check for 0 at the end
    // would count that run too.
    Closed = 0;

    MiniGameNotEnoughWindow* unsold = Open({ItemCount(PART, 3), ItemCount(FUEL, 1)}, false);
    // One item without an entry voids the whole price: the three parts alone would be 6, yet the
    // result is -1 and not a partial sum.
    EXPECT_EQ(unsold->Price(), -1);
    EXPECT_EQ(unsold->buyButton->Text(), "") << "never a price of -1";
    // Two taps, because the first one only asks for confirmation; a single tap would leave the
    // window open without a purchase having been tried.
    Tap(*unsold->buyButton);
    Tap(*unsold->buyButton);
    Frames(3);
    EXPECT_FALSE(unsold->WasClose()) << "the purchase fails and the window stays";
    EXPECT_EQ(Closed, 0);
}

TEST_F(MiniGameNotEnoughWindowTest, BuyAllNeedsASecondTapAndClosesOnlyWhenPaid)
{
    struct Case {
        int crystals;
        bool closes;
    };
    // The price is 6, so 5 crystals are one short and 6 are just enough. The failing case goes
    // first because it expects no parts at all, while the paid case ends with three of them held.
    for (const Case& c : {Case{5, false}, Case{6, true}}) {
        Closed = 0;
        Hold(2, c.crystals);
        MiniGameNotEnoughWindow* window = Open({ItemCount(PART, 3)}, true);
        Tap(*window->buyButton);
        EXPECT_FALSE(window->WasClose()) << "the first tap only asks";
        Tap(*window->buyButton);
        // No frames run between the tap and this check, so the purchase and the closing have to be
        // finished inside the second tap.
        EXPECT_EQ(window->WasClose(), c.closes) << c.crystals;
        EXPECT_EQ(Closed, c.closes ? 1 : 0) << c.crystals;
        EXPECT_EQ(Count(PART), c.closes ? 3 : 0) << c.crystals;
        if (c.closes) {
            EXPECT_EQ(Game::User->Bank->curRef, "diamonds_buy_submarine_sub_part");
        } else {
            // A paid window has already closed itself, so only the unpaid one is closed by hand.
            // The second call shows that a repeated Close does not run the action again.
            window->Close();
            window->Close();
            EXPECT_EQ(Closed, 1) << "closing runs the close action once";
        }
        Frames(40);
    }
}

TEST_F(MiniGameNotEnoughWindowTest, ASearchButtonClosesTheWindowFirst)
{
    MiniGameNotEnoughWindow* window = Open({ItemCount(PART, 1)}, true);
    auto* search = window->ItemViews()[0]->GetComponentInChildren<BasicButton>(true);
    EXPECT_EQ(MiniGameNotEnoughWindow::SearchKindOf(*Game::Static->Items->Get(PART)), MiniGameNotEnoughWindow::SearchKind::Story)
        << "neither made nor brought by the train";
    Tap(*search);
    EXPECT_TRUE(window->WasClose());
    // The close action also runs when a search button ends the window, just as it does after a
    // purchase.
    EXPECT_EQ(Closed, 1);
}

} // namespace

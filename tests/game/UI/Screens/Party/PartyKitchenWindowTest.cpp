// The party's workshops: what opens on the board, the lock of a dish by the
// pass stars, the cook button when an ingredient is short, the dish flights
// and their counts, the premium star, closing with a dish on the table, the
// texts the three windows share and the bar's first tutorial.

#include "game/UI/Screens/Party/PartyWorkshopFixture.h"

#include "Static/Items/Item.h"
#include "Static/Items/Items.h"
#include "Static/Shop/ShopItemItem.h"
#include "Static/StaticData.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/Screens/Party/PartyDrinkWindow.h"
#include "UI/Screens/Party/PartyKitchenWindow.h"
#include "UI/Screens/Party/PartySPAWindow.h"
#include "UI/Screens/Party/Workshops/PartyKitchenBoardElement.h"
#include "UI/Screens/Party/Workshops/PartyKitchenCommonObjects.h"
#include "User/Offers/Party/BattlePass.h"
#include "User/Offers/Party/PartyProgress.h"
#include "Utils/Utils.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

// Opens kitchen, drink and spa windows through the window controller and compares what they draw
// with what the user data then holds. Open makes a window of the asked type and runs three frames;
// Board, Element and CountOf read its dishes by item id, and CookAndTake drives the two buttons.
// Held goods and queued actions live in the base fixture, so a test that needs goods calls Hold
// before it opens a window. Cooking and flights need frames to pass, so a check placed before
// Frame, Frames or Seconds sees the immediate effect alone.
class PartyKitchenWindowTest : public test::PartyWorkshopFixture {
protected:
    template <class W = PartyKitchenWindow>
    W* Open(int item = 0)
    {
        // Zero stands for no asked dish: Init then gets null and the window picks its own
        // selection.
        const auto shown = item != 0 ? Game::Static->Items->Get(item) : nullptr;
        W* window = Windows->ScreenChange<W>(false, [&shown](W& opened) { opened.Init(shown.get()); }, true);
        Frames(3);
        return window;
    }
    // Keeps the order of the window's own elements, so a comparison checks the sorting of the
    // board as well as its content.
    static std::vector<int> Board(const PartyKitchenWindow& window)
    {
        std::vector<int> dishes;
        for (const auto& [dish, element] : window.elements) {
            dishes.push_back(dish->ItemId());
        }
        return dishes;
    }
    // The item must be on the board, because the found entry is dereferenced directly.
    static PartyKitchenBoardElement& Element(const PartyKitchenWindow& window, int item)
    {
        const auto found = std::find_if(window.elements.begin(), window.elements.end(),
            [item](const auto& entry) { return entry.first->ItemId() == item; });
        return *found->second;
    }
    static std::string CountOf(const PartyKitchenWindow& window, int item) { return Element(window, item).count->GetText(); }
    static bool Shown(const engine::Component& part) { return part.GetGameObject().ActiveSelf(); }
    // Cooks the selected dish and, once it is on the table, takes it.
    void CookAndTake(PartyKitchenWindow& window)
    {
        // The second between the taps lets the dish reach the table; the flight that the take
        // starts is still under way when this returns.
        Tap(*window.common->cookBtn);
        Seconds(1.0f);
        Tap(*window.common->takeDishBtn);
    }
    // The three workshops by their fabric name, each opened when asked.
    std::vector<std::pair<std::string, std::function<PartyKitchenWindow*()>>> Workshops()
    {
        // The entries are functions rather than windows, so a loop can close one workshop before
        // it opens the next. The drink and spa windows are returned as kitchen windows, which lets
        // one loop read the members they share.
        return {
            {"kitchen", [this] { return Open<PartyKitchenWindow>(); }},
            {"drink", [this] { return Open<PartyDrinkWindow>(); }},
            {"spa", [this] { return Open<PartySPAWindow>(); }},
        };
    }
    static int ItemBuys(const std::vector<std::string>& actions)
    {
        return static_cast<int>(std::count(actions.begin(), actions.end(), "itembuy"));
    }
};

// The juice belongs to the drink workshop, so the kitchen still opens but with an empty board, no
// selection and one logged error.
TEST_F(PartyKitchenWindowTest, OpeningSelectsTheAskedDishOrTheLowestThresholdAndRefusesAnotherWorkshopsItem)
{
    struct Case {
        int item;
        std::vector<int> board;
        int selected;
        bool error;
    };
    for (const Case& c : {Case{0, {SOUP, CAKE}, SOUP, false}, Case{CAKE, {SOUP, CAKE}, CAKE, false},
             Case{JUICE_DRINK, {}, 0, true}}) {
        SCOPED_TRACE(c.item);
        // The record has to exist before the window opens, since the refusal is logged during
        // Init.
        LogRecord log;
        PartyKitchenWindow* window = Open(c.item);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(Board(*window), c.board) << "dishes by their star threshold, the bookmark's order aside";
        EXPECT_EQ(window->currentItem != nullptr ? window->currentItem->ItemId() : 0, c.selected);
        const auto errors = log.Texts(engine::LogLevel::Error);
        const bool logged = std::any_of(errors.begin(), errors.end(), [](const std::string& text) {
            return text.find("Party kitchen try to init with party_juice, wrong item") != std::string::npos;
        });
        // Compared in both directions: the two accepted cases must not log the refusal either.
        EXPECT_EQ(logged, c.error);
        window->Close();
        // The closed window gets forty frames to go away before the next case opens its own.
        Frames(40);
    }
}

// Four stars leave the cake locked, at half opacity and without a count, while the soup is already
// open. One more star unlocks it with no frame run in between, so the board reacts to the change
// of the stars itself.
TEST_F(PartyKitchenWindowTest, ALockedDishOpensAsSoonAsThePassReachesItsStars)
{
    Party->BattlePass->Stars.SetValue(4);
    PartyKitchenWindow* window = Open();
    PartyKitchenBoardElement& cake = Element(*window, CAKE);
    EXPECT_TRUE(Shown(*cake.locker));
    EXPECT_FALSE(Shown(*cake.count));
    EXPECT_FLOAT_EQ(cake.cg->Alpha(), 0.5f);
    EXPECT_FALSE(Shown(*Element(*window, SOUP).locker));
    Party->BattlePass->AddProgress(1);
    EXPECT_FALSE(Shown(*cake.locker));
    EXPECT_TRUE(Shown(*cake.count));
    EXPECT_FLOAT_EQ(cake.cg->Alpha(), 1.0f);
}

TEST_F(PartyKitchenWindowTest, AShortIngredientPricesItsFullCountAndBuysItOnlyOnTheSecondTap)
{
    // The soup takes one pineapple and two tuna. With one tuna missing the price still covers
    // both, 2 x 3 = 6 crystals, which leaves 20 - 6 = 14 at the end.
    Hold({{PINEAPPLE, 1}, {TUNA, 1}, {CRYSTALS, 20}});
    PartyKitchenWindow* window = Open(SOUP);
    ButtonTextIcon& cook = *window->common->cookBtn;
    EXPECT_EQ(cook.Text(), "6") << "both tuna of the soup at 3 crystals, though one is held";
    EXPECT_TRUE(Shown(*cook.Icon()));
    EXPECT_EQ(window->common->bubbleDesc->GetText(), Utils::Localize("party_kitchen_window_can_not_cook"));
    // Emptied after the opening, so the counts below cover the taps alone.
    Queued.clear();
    Tap(cook);
    Frames(2);
    EXPECT_EQ(ItemBuys(Actions()), 0) << "the first tap only asks for a second";
    Tap(cook);
    Frames(2);
    EXPECT_EQ(ItemBuys(Actions()), 2) << "the tuna, then the soup";
    EXPECT_EQ(Held(CRYSTALS), 14);
    EXPECT_EQ(Held(SOUP), 1);
}

// Goods for exactly two soups are held. The second is cooked and taken while the first still
// flies, so the two flights overlap and a landing must show the count that belongs to its own
// cooking, not the latest total.
TEST_F(PartyKitchenWindowTest, TwoQuickDishesLandOldestFirstEachWithTheCountOfItsCooking)
{
    Hold({{PINEAPPLE, 2}, {TUNA, 4}});
    PartyKitchenWindow* window = Open(SOUP);
    CookAndTake(*window);
    CookAndTake(*window);
    ASSERT_EQ(window->dropSeqs.size(), 2u) << "both in the air";
    // The list starts with the text seen after both takes. It is still x0, because a count moves
    // at the landing and not at the take.
    std::vector<std::string> shown{CountOf(*window, SOUP)};
    // A text is added when it differs from the last one, so a board that jumped straight to the
    // total would give x0, x2 and fail. The limit of 300 frames ends the loop if x2 never comes.
    for (int frame = 0; frame < 300 && shown.back() != "x2"; ++frame) {
        Frame();
        if (CountOf(*window, SOUP) != shown.back()) {
            shown.push_back(CountOf(*window, SOUP));
        }
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"x0", "x1", "x2"}));
    EXPECT_TRUE(window->dropSeqs.empty());
}

// The star is booked in two steps: the pass gets it with the tap, the party progress and the bar's
// counter when the flight ends. The pass is read again after the landing to show that it is not
// paid twice.
TEST_F(PartyKitchenWindowTest, PremiumGivesAPassStarAtTheTakeAndAProgressAndCounterStarAtTheLanding)
{
    Premium->Premium = true;
    Party->Progress->NeedStars = 20;
    Hold({{PINEAPPLE, 1}, {TUNA, 2}});
    PartyKitchenWindow* window = Open(SOUP);
    Tap(*window->common->cookBtn);
    Seconds(1.0f);
    ASSERT_TRUE(window->cookedStar.IsAlive()) << "the star comes out beside the dish";
    Tap(*window->common->takeDishBtn);
    EXPECT_EQ(Party->BattlePass->Stars.Value(), 1);
    EXPECT_EQ(Party->Progress->Stars, 0);
    EXPECT_EQ(Bar->lastCount, 0);
    Seconds(1.5f);
    EXPECT_EQ(Party->BattlePass->Stars.Value(), 1);
    EXPECT_EQ(Party->Progress->Stars, 1);
    EXPECT_EQ(Bar->lastCount, 1);
}

// Closing ends the cooking early: the soup goes to the inventory, but its flight is cut, so the
// board stays at x0 although one soup is held.
TEST_F(PartyKitchenWindowTest, ClosingWithADishOnTheTableTakesItButCountsNothingOnTheBoard)
{
    Hold({{PINEAPPLE, 1}, {TUNA, 2}});
    PartyKitchenWindow* window = Open(SOUP);
    // Taken before the close, because its count is read once more after it, before another frame
    // runs.
    PartyKitchenBoardElement& soup = Element(*window, SOUP);
    Tap(*window->common->cookBtn);
    Seconds(1.0f);
    ASSERT_TRUE(window->cookedDish.IsAlive());
    window->Close();
    EXPECT_FALSE(window->cookedDish.IsAlive());
    EXPECT_TRUE(window->dropSeqs.empty()) << "its flight ended at once";
    EXPECT_EQ(soup.count->GetText(), "x0");
    // The layer is checked two frames later, which gives the removed pictures time to leave it.
    Frames(2);
    EXPECT_TRUE(Game::HUD->hudTopLayer->Children().empty()) << "no flying picture is left behind";
    EXPECT_EQ(Held(SOUP), 1);
}

// The title key is built from the fabric name, for instance party_spa_window, while the bubble
// uses the kitchen's key in the three windows alike. The tutorial key follows the class name, so
// it differs between them.
TEST_F(PartyKitchenWindowTest, TheThreeWorkshopsShareTheKitchensCannotCookText)
{
    for (const auto& [fabric, open] : Workshops()) {
        SCOPED_TRACE(fabric);
        PartyKitchenWindow* window = open();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->FabricName(), fabric);
        EXPECT_EQ(window->common->titleText->GetText(), Utils::Localize("party_" + fabric + "_window"));
        EXPECT_EQ(window->common->bubbleDesc->GetText(), Utils::Localize("party_kitchen_window_can_not_cook"));
        EXPECT_EQ(window->TutorKey(), window->ClassName() + " tutor");
        window->Close();
        Frames(40);
    }
}

// The cook and take buttons stand clear of the panel's rounded bottom edge in
// every workshop, so no corner of theirs is cut at any screen size.
TEST_F(PartyKitchenWindowTest, TheThreeWorkshopsButtonsStandClearOfThePanelsBottomEdge)
{
    for (const auto& [fabric, open] : Workshops()) {
        SCOPED_TRACE(fabric);
        PartyKitchenWindow* window = open();
        ASSERT_NE(window, nullptr);
        engine::GameObject* panel = window->GetGameObject().Find("Content/Panel");
        ASSERT_NE(panel, nullptr);
        const float panelBottom = engine::RectTransform::Ensure(*panel).WorldCorners()[0].y;
        // The take button is measured too, although no dish is on the table at this point.
        for (ButtonTextIcon* button : {window->common->cookBtn.Get(), window->common->takeDishBtn.Get()}) {
            ASSERT_NE(button, nullptr);
            const auto corners = engine::RectTransform::Ensure(button->GetGameObject()).WorldCorners();
            // Corner 0 is a bottom corner and corner 1 the top one above it. The gap asked for
            // scales with the button: one 40 units high needs at least 4 units below it.
            const float height = corners[1].y - corners[0].y;
            EXPECT_GE(corners[0].y - panelBottom, 0.1f * height) << button->GetGameObject().Name();
        }
        window->Close();
        Frames(40);
    }
}

// With the ingredient held the tutorial rejects within the call and leaves the cook button in
// place. With none held it hides the button, blocks closing and stays pending.
TEST_F(PartyKitchenWindowTest, TheBarsFirstTutorialNeedsAMissingIngredient)
{
    Hold({{TUNA, 1}});
    PartyDrinkWindow* held = Open<PartyDrinkWindow>(JUICE_DRINK);
    bool rejected = false;
    held->ShowTutor().Catch([&rejected](const std::exception_ptr&) { rejected = true; });
    EXPECT_TRUE(rejected) << "at once";
    EXPECT_TRUE(Shown(*held->common->cookBtn));
    held->Close();
    Frames(40);

    // Hold with a zero takes the tuna away again, since the first half left one in the inventory.
    Hold({{TUNA, 0}});
    PartyDrinkWindow* missing = Open<PartyDrinkWindow>(JUICE_DRINK);
    bool settled = false;
    // Finally would run on success and on failure, so an unset flag proves that the tutorial has
    // not ended either way.
    missing->ShowTutor().Finally([&settled] { settled = true; });
    EXPECT_FALSE(Shown(*missing->common->cookBtn)) << "hidden for the whole tutorial";
    Seconds(1.2f);
    EXPECT_FALSE(settled) << "it waits for the ingredient's hint";
    EXPECT_FALSE(missing->CanClose.Value());
}

} // namespace

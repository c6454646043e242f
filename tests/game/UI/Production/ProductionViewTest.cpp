// The production view over a mill on the farm: the contract cells by player
// level and page, running contracts from a cell, the slot row, buying a slot
// with two taps, the stars button, and the view going once the running
// contract is done.

#include "game/Core/Sound/SoundRecorder.h"
#include "game/GameStartFixture.h"
#include "game/UI/Production/ProductionPanelFixture.h"

#include "Map/MapObjects/MapObjectProduction.h"
#include "Static/Contracts/ContractFakeBuyBee.h"
#include "Static/GameLevels/GameLevel.h"
#include "UI/ControlElements/TabPagesSelectorDynamic.h"
#include "UI/Floating/PanelTemplates.h"
#include "UI/General/DragItem.h"
#include "UI/General/ItemCountView.h"
#include "UI/Hints/HintDisplayMouseDown.h"
#include "UI/Production/DragItemContract.h"
#include "UI/Production/ProductionBuyMoreSlotsButton.h"
#include "UI/Production/ProductionSlotView.h"
#include "UI/Production/ProductionSlotViewActive.h"
#include "UI/Production/ProductionView.h"
#include "UI/Production/StarsPanelView.h"
#include "UI/Screens/InfoScreen.h"
#include "User/CarOrders/UserCarOrder.h"
#include "User/CarOrders/UserCarOrders.h"
#include "User/EntityStars/UserEntitiesStars.h"
#include "User/Map/Production/UserMapObjectProduction.h"
#include "User/UserData.h"

#include "engine/core/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Each test drives a real panel opened over building 10: taps and button clicks go in through the
// view, and the results are read from the view's parts, from the user's model of the same building
// and from the commands sent.
class ProductionViewTest : public test::ProductionPanelFixture<ProductionView> {
protected:
    static constexpr int MILL_ID = 10;
    static constexpr int CRYSTALS = 2;

    // The entity lists its contracts as 35, 33, 31, 34, 32, deliberately not by level, so a test
    // can see the view sort them. Contracts of equal level keep this order, which puts 31 before
    // 32 but 35 before 34. There are two slots at the start and a price for the third only, 10 of
    // item 2.
    ProductionViewTest()
    {
        // Contracts 31 to 35 need levels 1, 1, 3, 5 and 5; each takes one wheat and runs 60 s.
        CatalogueFixture::Load({{"items.json", FLOUR_ITEMS}, {"drops.json", FLOUR_DROP},
            {"contr.json", R"({
                "31": {"id": 31, "time": 60, "in_it": [{"id": 20, "cnt": 1}], "dropmain": 41},
                "32": {"id": 32, "time": 60, "slevel": 1, "in_it": [{"id": 20, "cnt": 1}], "dropmain": 41},
                "33": {"id": 33, "time": 60, "slevel": 3, "in_it": [{"id": 20, "cnt": 1}], "dropmain": 41},
                "34": {"id": 34, "time": 60, "slevel": 5, "in_it": [{"id": 20, "cnt": 1}], "dropmain": 41},
                "35": {"id": 35, "time": 60, "slevel": 5, "in_it": [{"id": 20, "cnt": 1}], "dropmain": 41}})"},
            {"entity.json", R"({"production": {"220": {"id": 220, "#id": "mill", "contrs": [35, 33, 31, 34, 32],
                "stars": [{"cnt": 10, "it": {"id": 2, "cnt": 20}}, {"cnt": 20}, {"cnt": 30}],
                "lvls": {"1": {"slots": 2, "slotprice": [{"id": 3, "price": [{"id": 2, "cnt": 10}]}]}}}}})"}});
        SetFarm(R"({"map":[[10,220,34,60,0]],"objects":{"10":{"c":2}}})");
        Frames(3);
        PlayerAtLevel(5);
        Game::User->EntitiesStars = std::make_shared<UserEntitiesStars>();
    }

    // The cast is to a reference, so an object of another type throws std::bad_cast here instead
    // of handing a null pointer to the test.
    static UserMapObjectProduction& Model() { return dynamic_cast<UserMapObjectProduction&>(*Farm()[MILL_ID]); }

    // Pages count from zero, so the default opens the first one.
    ProductionView& Open(int page = 0) { return OpenPanel(PanelType::Production, MILL_ID, page); }
    ProductionView* View() const { return OpenedView(); }
};

TEST_F(ProductionViewTest, UnlockedContractsAndThoseOfTheNextUnlockLevelAreListedByLevel)
{
    struct Case {
        int Level;
        std::vector<int> Listed;
    };
    // Contracts the player has reached are listed together with those of the nearest higher level
    // that unlocks anything. At levels 1 and 2 that level is 3, which adds 33 but not yet the two
    // of level 5. At level 3 it is 5, which adds 35 and 34, and at level 5 nothing higher is left
    // to add.
    const Case cases[] = {{1, {31, 32, 33}}, {2, {31, 32, 33}}, {3, {31, 32, 33, 35, 34}}, {5, {31, 32, 33, 35, 34}}};
    // One view serves all cases, so the list has to follow the player's level at the time of the
    // call and not the level at which the panel was opened.
    ProductionView& view = Open();
    for (const Case& c : cases) {
        PlayerAtLevel(c.Level);
        std::vector<int> ids;
        for (const auto& contract : view.GetAllContractsToDisplay()) {
            ids.push_back(contract->Id);
        }
        EXPECT_EQ(ids, c.Listed) << "level " << c.Level;
    }
}

TEST_F(ProductionViewTest, PagesOfFourCellsHideTheCellsPastTheList)
{
    ProductionView& view = Open();
    // Five contracts are listed at level 5, so four cells to a page make two pages, the second
    // holding a single contract.
    ASSERT_EQ(view.dragContracts.size(), 4U);
    EXPECT_EQ(view.tabPagesSelector->Pages(), 2);
    EXPECT_EQ(ShownContracts(), (std::vector<int>{31, 32, 33, 35})) << "equal levels keep the catalogue order";

    view.tabPagesSelector->ButtonNext->onClick().OnNext(engine::Unit{});
    Frames(2);
    EXPECT_EQ(ShownContracts(), std::vector<int>{34}) << "the last page: one contract, three hidden cells";

    PlayerAtLevel(1);
    // The pages are laid out again for the new level: the list shrinks from five contracts to
    // three, which fit on one page.
    view.InitPages(0);
    EXPECT_EQ(view.tabPagesSelector->Pages(), 1);
    EXPECT_EQ(ShownContracts(), (std::vector<int>{31, 32, 33}));
}

// The dots tell the pages apart: only the current page's dot shows its mark.
TEST_F(ProductionViewTest, TheCurrentPagesDotIsMarked)
{
    ProductionView& view = Open();
    // Yields one flag per dot, in page order. A dot without an "on" child counts as unmarked, and
    // so does one whose mark is hidden through a parent.
    const auto marked = [&view] {
        std::vector<bool> on;
        for (const auto& dot : view.tabPagesSelector->TabSelectors) {
            const engine::GameObject* mark = dot->GetGameObject().Find("on");
            on.push_back(mark != nullptr && mark->ActiveInHierarchy());
        }
        return on;
    };
    EXPECT_EQ(marked(), (std::vector<bool>{true, false}));
    EXPECT_NE(view.tabPagesSelector->TabSelectors[0]->GetTransform().Position().x,
        view.tabPagesSelector->TabSelectors[1]->GetTransform().Position().x) << "the dots stand side by side";
    view.tabPagesSelector->ButtonNext->onClick().OnNext(engine::Unit{});
    Frames(2);
    EXPECT_EQ(marked(), (std::vector<bool>{false, true}));
    view.tabPagesSelector->ButtonNext->onClick().OnNext(engine::Unit{});
    Frames(2);
    EXPECT_EQ(marked(), (std::vector<bool>{true, false})) << "the next button wraps to the first page";
}

TEST_F(ProductionViewTest, ATappedCellRunsItsContractUntilEverySlotIsBusy)
{
    // Three wheat for two slots: one is left over at the third tap, so a missing ingredient cannot
    // be the reason that nothing starts.
    GiveWheat(3);
    ProductionView& view = Open();
    EXPECT_FALSE(view.GetProductionSlotViewAt(0)->GetGameObject().ActiveSelf()) << "nothing runs: the first row cell is hidden";
    EXPECT_TRUE(view.activeSlot->emptyText->GetGameObject().ActiveSelf());

    Tap(0);
    Tap(1);
    EXPECT_EQ(Commands(), (std::vector<std::string>{"contrstrt", "contrstrt"}));
    EXPECT_EQ(HeldWheat(), 1);
    EXPECT_EQ(view.activeSlot->Slot(), Model().Slots[0].get()) << "the first started ends first";
    EXPECT_FALSE(view.activeSlot->emptyText->GetGameObject().ActiveSelf());
    EXPECT_TRUE(view.GetProductionSlotViewAt(1)->GetGameObject().ActiveSelf());
    EXPECT_FALSE(view.GetProductionSlotViewAt(0)->GetGameObject().ActiveSelf()) << "the large cell shows that slot";

    Tap(2);
    EXPECT_EQ(Commands().size(), 2U) << "with every slot busy nothing starts";
    EXPECT_EQ(HeldWheat(), 1);
}

TEST_F(ProductionViewTest, ACellAboveThePlayersLevelRunsNothing)
{
    // The wheat is there and both slots are free, which leaves the level as the only thing that
    // can stop the tap. At level 2 the cells show 31, 32 and 33, so cell 2 is the locked contract.
    GiveWheat(1);
    PlayerAtLevel(2);
    Open();
    Tap(2);
    EXPECT_TRUE(Commands().empty()) << "contract 33 needs level 3";
    EXPECT_EQ(HeldWheat(), 1);
}

TEST_F(ProductionViewTest, APressHeldForTheHintDelayTurnsTapsOffUntilShortlyAfterTheRelease)
{
    ProductionView& view = Open();
    // The test sets ShowHint itself instead of sending pointer events, so what it checks is the
    // cell's reaction to that value over time.
    DragItemContract& cell = *view.dragContracts[0];
    auto* display = cell.drag->GetGameObject().GetComponent<HintDisplayMouseDown>();
    ASSERT_NE(display, nullptr);
    struct Step {
        bool Press;
        float Seconds;
        bool Tappable;
    };
    // A short press, then a long one and its release.
    const Step steps[] = {{true, 0.2f, true}, {false, 0.1f, true}, {true, 0.45f, false}, {false, 0.02f, false},
        {false, 0.05f, true}};
    for (const Step& step : steps) {
        display->ShowHint.SetValue(step.Press);
        // The division is cut down to whole frames, so one more is added to make sure that the
        // step's full time has passed and that even the shortest step runs a frame.
        Frames(static_cast<int>(step.Seconds / FRAME) + 1);
        EXPECT_EQ(cell.btn->Interactable(), step.Tappable) << (step.Press ? "held " : "released ") << step.Seconds;
    }
}

// A cell dragged away from its press, with its hint up, loses the hint past a
// twentieth of the screen's width.
TEST_F(ProductionViewTest, DraggingACellPastATwentiethOfTheScreenTakesItsHintAway)
{
    ProductionView& view = Open();
    DragItemContract& cell = *view.dragContracts[0];
    auto* display = cell.drag->GetGameObject().GetComponent<HintDisplayMouseDown>();
    ASSERT_NE(display, nullptr);
    // The distances are taken from the actual screen width, so the test holds at any resolution.
    // At a width of 1000 the limit is 50, and the two drags reach 40 and 60.
    const float width = static_cast<float>(engine::Screen::Width());
    // The press point stays fixed while the pointer moves sideways only, so x is the whole
    // distance between them.
    auto at = [](float x) {
        auto event = std::make_shared<engine::PointerEventData>();
        event->PressPosition = {100, 100};
        event->Position = {100 + x, 100};
        return event;
    };
    display->ShowHint.SetValue(true);
    cell.drag->ManualBeginDrag(at(0));
    cell.drag->ManualDrag(at(width * 0.04f));
    EXPECT_TRUE(display->ShowHint.Value()) << "still close to the press";
    cell.drag->ManualDrag(at(width * 0.06f));
    EXPECT_FALSE(display->ShowHint.Value());
    cell.drag->ResetItemPosition();
}

// The cell's click sound plays once per tap, also after the view was set up again on a page.
TEST_F(ProductionViewTest, ATapOnACellPlaysItsClickSoundOnce)
{
    test::SoundRecorder sounds({"vybor_deistvia_sobrati_cormit"});
    ProductionView& view = Open();
    // This is the second set-up of the same view. If it added another click handler to the cell
    // without dropping the first, the single tap below would play the sound twice.
    view.Init(&Shown(MILL_ID), 0);
    Frames(2);
    Tap(0);
    Frames(3);
    EXPECT_EQ(sounds.Played("vybor_deistvia_sobrati_cormit"), 1);
}

TEST_F(ProductionViewTest, ASlotIsBoughtOnTheSecondTapOnly)
{
    // Ten crystals are exactly the price of the third slot, so the purchase is possible once and
    // the balance ends at zero.
    Game::User->Items->AddItems(*Game::Static->Items->Get(CRYSTALS), 10, 1);
    ProductionView& view = Open();
    ProductionBuyMoreSlotsButton& buyMore = *view.buyMore;
    ASSERT_TRUE(buyMore.GetGameObject().ActiveSelf()) << "a third slot has a price";
    EXPECT_EQ(buyMore.itemCountView->count->GetText(), "10");

    buyMore.btn->onClick().OnNext(engine::Unit{});
    Frames(2);
    EXPECT_EQ(Model().Slots.size(), 2U) << "one tap only arms the purchase";
    buyMore.btn->onClick().OnNext(engine::Unit{});
    Frames(2);
    EXPECT_EQ(Model().Slots.size(), 3U);
    EXPECT_EQ(Game::User->Items->GetCount(CRYSTALS, false, 1), 0);
    // The building's slotprice list has an entry for slot 3 alone, so the button has nothing left
    // to offer after the purchase.
    EXPECT_FALSE(buyMore.GetGameObject().ActiveSelf()) << "no fourth slot is for sale";
    EXPECT_NE(view.GetProductionSlotViewAt(2), nullptr);
}

TEST_F(ProductionViewTest, TheViewGoesOnceTheRunningContractIsDone)
{
    GiveWheat(1);
    Open();
    Tap(0);
    // The contract runs for 60 s. The first wait stops halfway, with the view still open, and the
    // second brings the total to 61 s, just past the end.
    Later(30);
    EXPECT_NE(View(), nullptr);
    Later(31);
    EXPECT_EQ(View(), nullptr) << "closed within the half-second tick";
}

TEST_F(ProductionViewTest, TheStarsButtonShowsTheStarsReachedAndTheirRecordRedrawsTheBuilding)
{
    // Setting up the farm may already have reported updates, so the record is emptied to leave
    // only those that the star change causes.
    Updated.clear();
    UserEntityStars& stars = *Game::User->EntitiesStars->GetByEntity(220);
    // The second field is the number of stars reached, here two of the three that the entity
    // defines. The update is applied before the view is opened, so the panel draws its stars from
    // the finished record.
    const ServerEntityStars record{std::nullopt, 2};
    ASSERT_TRUE(stars.Update(&record));
    EXPECT_EQ(UpdatedIds(), std::vector<int>{MILL_ID}) << "the farm's mills redraw their stars";

    ProductionView& view = Open();
    ASSERT_TRUE(view.StarsView->GetGameObject().ActiveSelf());
    std::vector<bool> shown;
    for (const auto& star : view.StarsView->Stars) {
        shown.push_back(star->GetGameObject().ActiveSelf());
    }
    EXPECT_EQ(shown, (std::vector<bool>{true, true, false}));
    EXPECT_FALSE(Model().IsLuxery());

    // The building counts as luxury only with the last star: IsLuxery was false at two and must
    // turn true at three, without the panel being opened again.
    const ServerEntityStars all{std::nullopt, 3};
    ASSERT_TRUE(stars.Update(&all));
    EXPECT_TRUE(Model().IsLuxery()) << "all three stars";
}

TEST_F(ProductionViewTest, TheSlotCellsCarryTheHintOfTheirContract)
{
    GiveWheat(2);
    ProductionView& view = Open();
    // Two contracts are needed to reach both kinds of cell. The first goes to the large cell, the
    // second to row cell 1, and each must carry a hint component of its own.
    Tap(0);
    Tap(1);
    ProductionSlotView* waiting = view.GetProductionSlotViewAt(1);
    ASSERT_NE(waiting, nullptr);
    auto* rowHint = waiting->item->GetGameObject().GetComponent<HintDisplayMouseDown>();
    ASSERT_NE(rowHint, nullptr) << "the row cell of the second contract";
    EXPECT_EQ(rowHint->displayOffset, (engine::Vector2{ProductionSlotView::HINT_OFFSET_X, ProductionSlotView::HINT_OFFSET_Y}));
    EXPECT_NE(view.activeSlot->contractImage->GetGameObject().GetComponent<HintDisplayMouseDown>(), nullptr)
        << "the large cell of the running contract";
}

TEST_F(ProductionViewTest, ACellHoldingAStandInContractShowsNoIcon)
{
    ProductionView& view = Open();
    DragItemContract& cell = *view.dragContracts[0];
    ASSERT_TRUE(cell.icon->GetGameObject().ActiveSelf());
    // The cell is set up again with another contract while its icon is showing, so the hidden icon
    // must come from this call and not from the state before it.
    cell.Init(std::make_shared<ContractFakeBuyBee>(), &view);
    EXPECT_FALSE(cell.icon->GetGameObject().ActiveSelf());
}

TEST_F(ProductionViewTest, EachContractCellMarksTheCarOrdersThatAskForItsResult)
{
    auto board = std::make_shared<UserCarOrders>();
    // The test keeps its own pointer to the order on the board, which lets it change the wanted
    // items later without replacing the order.
    auto order = std::make_shared<UserCarOrder>(1);
    order->NeedItems = {ItemCount(21, 2)};
    board->All[1] = order;
    Game::User->CarOrders = board;
    ProductionView& view = Open();
    // Reads the same child of every cell on the page. The path may go down several levels, as in
    // "needPanel/car".
    auto marks = [&view](const char* path) {
        std::vector<bool> shown;
        for (const auto& cell : view.dragContracts) {
            shown.push_back(cell->GetGameObject().Find(path)->ActiveSelf());
        }
        return shown;
    };
    EXPECT_EQ(marks("needPanel"), std::vector<bool>(4, true)) << "every mill contract makes flour";
    EXPECT_EQ(marks("needPanel/car"), std::vector<bool>(4, true));
    EXPECT_EQ(marks("needPanel/train"), std::vector<bool>(4, false));

    // Wheat is what these contracts use up and not what they make, so no cell should be marked any
    // more. Changing the order alone does not redraw the cells, so a contract is started to bring
    // the redraw about.
    order->NeedItems = {ItemCount(20, 2)};
    GiveWheat(1);
    Tap(0);
    EXPECT_EQ(marks("needPanel"), std::vector<bool>(4, false)) << "redrawn with the slot row once the order wants wheat";
    Game::User->CarOrders = nullptr;
}

TEST_F(ProductionViewTest, TheTutorialsHighlightTakesTheGreenFromTheCellsAndMayGiveItToTheBoost)
{
    GiveWheat(4);
    ProductionView& view = Open();
    auto colourOf = [](const engine::Component& owner) { return owner.GetGameObject().GetComponent<engine::Image>()->GetColor(); };
    // The cells must be green to begin with, or the white expected after the call would prove
    // nothing.
    ASSERT_NE(colourOf(*view.dragContracts[0]), engine::Color::White()) << "wheat and a free slot: green";
    struct Case {
        bool ByBoost;
        bool BoostGreen;
    };
    // The cells lose their green either way, and the argument decides only whether the boost
    // button receives it. Both calls go to the same view, so the second one starts from cells that
    // are already white.
    for (const Case& c : {Case{false, false}, Case{true, true}}) {
        view.ControlGreenByTutor(c.ByBoost);
        for (const auto& cell : view.dragContracts) {
            EXPECT_EQ(colourOf(*cell), engine::Color::White()) << "by boost " << c.ByBoost;
        }
        EXPECT_EQ(colourOf(*view.boostButton) != engine::Color::White(), c.BoostGreen) << "by boost " << c.ByBoost;
    }
}

// The confirmation of a removal, on the started game's window controller.
class ProductionViewRemoveTest : public GameStartFixture {
protected:
    // The confirmation opens on the game's window controller, so a whole game is started here
    // instead of the farm used above. Scene, settings and player are in place before StartGame,
    // and the frames afterwards let the start finish.
    ProductionViewRemoveTest()
    {
        BuildMainScene();
        UseSettings(Settings{});
        Game::User = MakePlayer("u1");
        StartGame();
        Frames(40);
    }

    // The last window in the list is taken as the top one. Null means either that no window is
    // open or that the top one is not an InfoScreen, so a check against null also covers the type.
    InfoScreen* Top() const
    {
        const auto windows = Game::Windows()->OpenWindows();
        return windows.empty() ? nullptr : dynamic_cast<InfoScreen*>(windows.back());
    }
};

TEST_F(ProductionViewRemoveTest, RemovingAContractAsksFirstWithARedYesAndAGreenNo)
{
    // The view is a bare component that was never set up for a building. That is enough to ask the
    // question, and it leaves a yes with nothing to remove.
    auto& view = engine::GameObject::Create("ProductionView").AddComponent<ProductionView>();
    view.RemoveContract();
    Frames(2);
    InfoScreen* confirm = Top();
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->Title(), Game::Localize("remove_contract_title"));
    EXPECT_EQ(confirm->Main(), Game::Localize("remove_contract_desc"));
    ASSERT_EQ(confirm->Buttons().size(), 2U);
    EXPECT_EQ(confirm->Buttons()[0].Kind, ButtonPrefab::RedSquareButtonWithText);
    EXPECT_EQ(confirm->Buttons()[0].Text, Game::Localize("yes"));
    EXPECT_EQ(confirm->Buttons()[1].Kind, ButtonPrefab::GreenSquareButtonWithText);
    EXPECT_EQ(confirm->Buttons()[1].Text, Game::Localize("no"));

    // Button 0 is the red yes, as checked above, so this is the confirming answer and not the
    // refusal.
    confirm->Click(0);
    Frames(2);
    EXPECT_EQ(Top(), nullptr) << "a yes without a building removes nothing and only closes the box";
}

} // namespace

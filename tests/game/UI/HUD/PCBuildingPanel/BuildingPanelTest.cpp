// The placement menu over the farm: which buttons and which text line show in
// each editor state (a coin price with its icon, no row for a free build), confirm enabled only while the edit can be committed
// (the bomb's confirm pulses then and is back at scale 1 otherwise), and the
// buttons' calls of the editor with the menu closing after them.

#include "game/UI/HUD/MapHudFixture.h"

#include "Map/Editor/EditorController.h"
#include "Map/Editor/MapObjectEditorWrapper.h"
#include "Map/MapObject.h"
#include "Static/Items/ItemFCount.h"
#include "Static/Items/Items.h"
#include "Static/Shop/ShopItemEntity.h"
#include "Static/StaticData.h"
#include "UI/HUD/PCBuildingPanel/BuildingPanel.h"

#include "engine/core/Promise.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using State = EditorController::State;

// The menu, the editor and the map are shared by the cases inside one test, so each looped case
// has to close the menu before the next one starts.
class BuildingPanelTest : public test::MapHudFixture {
protected:
    // These are the first numbers of the rows given to SetFarm, the ids of the placed objects.
    // BENCH and FENCE without the suffix are the item kinds, which EntityOf takes.
    static constexpr int BENCH_ID = 1;
    static constexpr int FENCE_ID = 2;

    BuildingPanelTest()
    {
        // The catalogue's bench and fence take one cell each here, so that they can cover one another.
        for (const int id : {BENCH, FENCE}) {
            EntityOf(id)->SetSizeX(1);
            EntityOf(id)->SetSizeY(1);
        }
        SetFarm(R"({"map":[[1,100,20,66,0],[2,101,24,66,0]]})");
        LoadFarmWithHud();
    }

    static EditorController& Editor() { return *Game::Map()->Editor; }
    static BuildingPanel& Menu() { return *Game::HUD->PlacementMenu(); }
    // A missing button counts as not shown, so a case that expects it fails on the check and does
    // not crash.
    static bool Shows(const engine::Button* button) { return button != nullptr && button->GetGameObject().ActiveSelf(); }
    static bool RowShown() { return Menu().panelWithText->GetGameObject().ActiveSelf(); }
    // For states set by hand. The frames let whatever the opening does later finish before the
    // checks.
    void Open()
    {
        Game::HUD->OpenPlacementMenu(Editor());
        Frames(3);
    }
    // Starting the move is enough to open the menu: the tests find it active without calling Open.
    void MoveBench()
    {
        Editor().StartMoveObject(Shown(BENCH_ID));
        Frames(3);
    }
    // Valid only while an object is being edited, since MovedObject is dereferenced unchecked.
    static MapObject& Moved() { return *Editor().MovedObject()->MapObject; }
};

TEST_F(BuildingPanelTest, TheButtonsAndTheTextLineFollowTheEditorsState)
{
    struct Case {
        const char* Name;
        State Editing;
        bool Cancel, Stash, Bomb;
        // An empty text means that the whole row is expected to be hidden, not that it shows an
        // empty line.
        std::string Text;
    };
    for (const Case& c : {Case{"moving a storable bench", State::MOVE_OBJECT, true, true, false, ""},
             Case{"placing a story bomb", State::STORY_BOMB, false, false, true, "dynamite_can_place"}}) {
        SCOPED_TRACE(c.Name);
        if (c.Editing == State::MOVE_OBJECT) {
            MoveBench();
        } else {
            // No object edit is started here, so the state is set directly and the menu opened by
            // hand, in that order, for the menu to open on the bomb state.
            Editor().SetState(c.Editing);
            Open();
        }
        // The buttons are checked by their own flags, which can be on inside a closed menu, so the
        // menu itself is checked first.
        ASSERT_TRUE(Menu().GetGameObject().ActiveSelf()) << "the menu opened";
        EXPECT_TRUE(BuildingPanel::IsVisible.Value());
        EXPECT_EQ(Shows(Menu().CancelButton()), c.Cancel);
        // Confirm shares the Cancel expectation because the two show as a pair; for the bomb the
        // dynamite pair takes their place.
        EXPECT_EQ(Shows(Menu().ConfirmButton()), c.Cancel);
        EXPECT_EQ(Shows(Menu().StashButton()), c.Stash);
        EXPECT_FALSE(Shows(Menu().RotateButton())) << "the bench does not turn";
        EXPECT_EQ(Shows(Menu().dynamite_cancel.Get()), c.Bomb);
        EXPECT_EQ(Shows(Menu().DynamiteConfirm()), c.Bomb);
        EXPECT_EQ(RowShown(), !c.Text.empty());
        if (!c.Text.empty()) {
            EXPECT_EQ(Menu().textPrice->GetText(), c.Text);
            EXPECT_FALSE(Menu().iconGold->GetGameObject().ActiveSelf());
            EXPECT_FALSE(Menu().iconDiamonds->GetGameObject().ActiveSelf());
        }
        Menu().Cancel();
        EXPECT_FALSE(Menu().GetGameObject().ActiveSelf()) << "cancel closes the menu";
        // IsVisible belongs to the class and not to one menu, so a value left true would carry
        // over into the next case.
        EXPECT_FALSE(BuildingPanel::IsVisible.Value());
        EXPECT_EQ(Editor().CurrentState, State::NONE);
    }
}

TEST_F(BuildingPanelTest, ConfirmIsEnabledWhileTheObjectFitsAndTheBombConfirmPulsesThen)
{
    MoveBench();
    ASSERT_TRUE(Menu().GetGameObject().ActiveSelf());
    EXPECT_TRUE(Menu().ConfirmButton()->Interactable()) << "the bench fits where it stands";
    EXPECT_TRUE(Menu().IsPulsing());
    // Lets the pulse run for a while, so that the scale check below proves a reset and not merely
    // a pulse that had no time to change anything.
    Frames(20);

    // Every move of the object refreshes the menu from the editor.
    struct Case {
        const char* Name;
        IsoCell Cell;
        bool Fits;
    };
    // The order matters: the first case stops a running pulse, the second keeps it stopped, and
    // the third starts it again and leaves the bench where Confirm can commit it.
    for (const Case& c : {Case{"over the fence", Shown(FENCE_ID).Position(), false},
             Case{"off the map", {-50, -50}, false}, Case{"on free grass: the pulse starts again", {20, 62}, true}}) {
        SCOPED_TRACE(c.Name);
        // No frame runs between this call and the checks, so the refresh has to happen within the
        // move itself.
        Moved().SetPosition(c.Cell, true, true);
        EXPECT_EQ(Menu().ConfirmButton()->Interactable(), c.Fits);
        // The bomb's confirm is hidden while a bench is moved, yet its enabled state and pulse
        // follow the same fit.
        EXPECT_EQ(Menu().DynamiteConfirm()->Interactable(), c.Fits);
        EXPECT_EQ(Menu().IsPulsing(), c.Fits);
        if (!c.Fits) {
            EXPECT_EQ(Menu().DynamiteConfirm()->GetGameObject().GetTransform().LocalScale(), (engine::Vector3{1, 1, 1}));
        }
    }
    Menu().Confirm();
    EXPECT_FALSE(Menu().GetGameObject().ActiveSelf()) << "a committed move closes the menu";
    EXPECT_EQ(Shown(BENCH_ID).Position(), (IsoCell{20, 62}));
}

TEST_F(BuildingPanelTest, AShopBuildShowsItsCoinPriceAndAFreeOneNoPriceRow)
{
    // The free build still has a price entry, with amount 0, so it is the amount and not an empty
    // list that hides the row: 10 shows it, 0 does not.
    for (const float price : {10.0f, 0.0f}) {
        SCOPED_TRACE(price);
        auto item = ShopItemEntity::FakeShopItem(100);
        item->Prices = std::vector<ItemFCount>{ItemFCount(Game::Static->Items->Money1(), price)};
        engine::Promise<void> opening;
        ASSERT_NE(Editor().StartBuildFromShop(item, IsoCell{20, 62}, opening, false, false), nullptr);
        Frames(3);
        ASSERT_TRUE(Menu().GetGameObject().ActiveSelf());
        EXPECT_EQ(RowShown(), price != 0.0f);
        if (price != 0.0f) {
            EXPECT_TRUE(Menu().iconGold->GetGameObject().ActiveSelf());
            EXPECT_FALSE(Menu().iconDiamonds->GetGameObject().ActiveSelf());
        }
        // Ends the build, so that the second price starts from a closed menu and an idle editor.
        Menu().Cancel();
    }
}

TEST_F(BuildingPanelTest, StashPutsTheObjectInTheStoreAndClosesTheMenu)
{
    int opened = 0;
    int closed = 0;
    // Both counters are attached before the move starts, because the move itself opens the menu.
    auto onOpen = Menu().OnOpenBuildingPanel.Subscribe([&opened] { ++opened; });
    auto onClose = Menu().OnCloseBuildingPanel.Subscribe([&closed] { ++closed; });
    MoveBench();
    EXPECT_EQ(opened, 1);
    Menu().Stash();
    Frames(2);
    EXPECT_FALSE(Menu().GetGameObject().ActiveSelf());
    EXPECT_EQ(closed, 1) << "closed once though the editor closes the menu too";
    EXPECT_EQ(Game::Map()->GetById(BENCH_ID), nullptr) << "the bench left the map for the store";
    EXPECT_EQ(Menu().CurrentController(), &Editor()) << "the menu keeps the editor it served";
}

} // namespace

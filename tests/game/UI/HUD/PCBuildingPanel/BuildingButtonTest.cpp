// The desktop building menu: hidden by the HUD and idle until initialised;
// its button enters and leaves the building mode (leaving stops the editor),
// and its sub-panel's buttons put the editor in the desktop actions with the
// shine over the chosen one.

#include "game/UI/HUD/MapHudFixture.h"

#include "Map/Editor/EditorController.h"
#include "UI/HUD/HudContent.h"
#include "UI/HUD/PCBuildingPanel/BuildingButton.h"
#include "UI/HUD/PCBuildingPanel/BuildingSubPanel.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/core/Unit.h"

#include <gtest/gtest.h>

namespace {

using Action = BuildingSubPanel::EditorTouchAction;
using State = EditorController::State;

// Each helper walks from the Game globals at every call and dereferences what it finds, so the
// helpers work only once the constructor has loaded the farm with its HUD.
class BuildingButtonTest : public test::MapHudFixture {
protected:
    BuildingButtonTest()
    {
        SetFarm(R"({"map":[[1,100,20,66,0]]})");
        LoadFarmWithHud();
    }

    static BuildingButton& Button() { return *Game::HUD->Content->buildingButton->GetComponent<BuildingButton>(); }
    static BuildingSubPanel& SubPanel() { return *Button().Panel(); }
    static EditorController& Editor() { return *Game::Map()->Editor; }
    static engine::GameObject& Container() { return *Button().BuildingButtonContainer; }
    // Shown and initialised, as the game never does.
    static void ShowAndInit()
    {
        // Activated first because loading the HUD leaves the container inactive; Init then runs on
        // a visible menu.
        Container().SetActive(true);
        Button().Init();
    }
    // Reads the widget's own flag only, so a widget under a hidden parent still counts as shown.
    static bool Shown(const engine::Component* widget) { return widget->GetGameObject().ActiveSelf(); }
    // An inactive shine gives false before the button is touched. An active one must stand at the
    // button's own position, which tells the chosen button from its neighbours.
    static bool ShineOver(const engine::Button* button)
    {
        const engine::GameObject& shine = *SubPanel().shineAnimation;
        return shine.ActiveSelf() && shine.GetTransform().Position() == button->GetGameObject().GetTransform().Position();
    }
};

TEST_F(BuildingButtonTest, TheHudKeepsTheMenuHidden)
{
    EXPECT_FALSE(Container().ActiveSelf());
}

TEST_F(BuildingButtonTest, TheFirstEntryShowsNoShine)
{
    ShowAndInit();
    // Emits on the click stream directly, so the handlers run without a pointer or a raycast, and
    // the checks can follow at once.
    Button().onClick().OnNext(engine::Unit{});
    // Asserted, because an inactive shine proves nothing if the sub-panel did not open.
    ASSERT_TRUE(Shown(&SubPanel()));
    EXPECT_FALSE(SubPanel().shineAnimation->ActiveSelf()) << "no action is chosen yet";
}

TEST_F(BuildingButtonTest, ASecondInitAddsNoHandlers)
{
    ShowAndInit();
    // If this call subscribed again, the next click would toggle twice, false to true to false,
    // and the building state would end false.
    Button().Init();
    int updates = 0;
    // Subscribed before both clicks, so the expected total of one covers entering the mode and
    // choosing store together.
    auto counting = Editor().OnUpdated.Subscribe([&updates] { ++updates; });
    Button().onClick().OnNext(engine::Unit{});
    EXPECT_TRUE(Button().IsBuildingState.Value()) << "one click toggles once";
    SubPanel().storeButton->OnClick().OnNext(engine::Unit{});
    EXPECT_EQ(Editor().CurrentState, State::PC_STORE_OBJECT);
    EXPECT_EQ(updates, 1);
}

TEST_F(BuildingButtonTest, EnteringWithAnActionOpensThePanelOnItAndTheButtonLeavesTheMode)
{
    ShowAndInit();
    EXPECT_FALSE(Shown(&SubPanel()));
    EXPECT_TRUE(Shown(Button().arrowImage.Get()));
    EXPECT_FALSE(Shown(Button().cancelImage.Get()));

    Button().Toggle(true, Action::Move, false);
    EXPECT_TRUE(Button().IsBuildingState.Value());
    EXPECT_TRUE(Shown(&SubPanel()));
    EXPECT_TRUE(ShineOver(SubPanel().MoveButton()));
    EXPECT_EQ(Editor().CurrentState, State::PC_MOVE_OBJECT);
    EXPECT_FALSE(Shown(Button().arrowImage.Get()));
    EXPECT_TRUE(Shown(Button().cancelImage.Get()));

    // Counting starts after the first Toggle, so only the repeated one can raise the count.
    int updates = 0;
    auto counting = Editor().OnUpdated.Subscribe([&updates] { ++updates; });
    Button().Toggle(true, Action::Move, false);
    EXPECT_EQ(updates, 0) << "the same action again changes nothing";

    Button().onClick().OnNext(engine::Unit{});
    EXPECT_FALSE(Button().IsBuildingState.Value());
    EXPECT_FALSE(Shown(&SubPanel()));
    EXPECT_EQ(Editor().CurrentState, State::NONE) << "leaving the mode stops the editor";
    EXPECT_TRUE(Shown(Button().arrowImage.Get()));

    // Move was chosen before the mode was left, yet re-entry shows no shine and leaves the editor
    // at NONE: the earlier action is not restored.
    Button().onClick().OnNext(engine::Unit{});
    EXPECT_TRUE(Shown(&SubPanel())) << "a click enters the mode with no action chosen";
    EXPECT_FALSE(SubPanel().shineAnimation->ActiveSelf());
    EXPECT_EQ(Editor().CurrentState, State::NONE);
}

TEST_F(BuildingButtonTest, TheSubPanelsButtonsChooseTheDesktopActions)
{
    ShowAndInit();
    Button().Toggle(true, Action::None, false);
    struct Case {
        const char* Name;
        engine::Button* Pressed;
        State Editing;
    };
    // The mode stays on between the presses, so each one replaces the choice before it. Move must
    // stay last: the check after the loop expects the editor still in PC_MOVE_OBJECT.
    for (const Case& c : {Case{"store", SubPanel().storeButton.Get(), State::PC_STORE_OBJECT},
             Case{"rotate", SubPanel().rotateButton.Get(), State::PC_ROTATE_OBJECT},
             Case{"move", SubPanel().MoveButton(), State::PC_MOVE_OBJECT}}) {
        SCOPED_TRACE(c.Name);
        ASSERT_NE(c.Pressed, nullptr);
        c.Pressed->OnClick().OnNext(engine::Unit{});
        EXPECT_EQ(Editor().CurrentState, c.Editing);
        EXPECT_TRUE(ShineOver(c.Pressed));
    }

    // Rotate is picked because it differs from the editor's current move state. If the call
    // reached the editor, the state would become PC_ROTATE_OBJECT and the last check would fail.
    SubPanel().SetState(Action::Rotate, true);
    EXPECT_TRUE(ShineOver(SubPanel().rotateButton.Get()));
    EXPECT_EQ(Editor().CurrentState, State::PC_MOVE_OBJECT) << "only the look changes";
}

} // namespace

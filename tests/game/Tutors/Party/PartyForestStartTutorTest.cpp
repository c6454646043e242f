// The party forest's start tutorial on the forest window built from its
// template: the saved step counts, a failing step that gives the window back
// closable and unlocked, the chest step pointing at the paging button that
// reaches the keys view before it takes over the chests, and a pick-up that
// only its own item's landing ends; and the flower tutorial, which ends
// unsaved outside a Hawaii party's tutorial map.

#include "game/User/Offers/Party/PartyForestFixture.h"

#include "Tutors/Party/PartyForestChestTutor.h"
#include "Tutors/Party/PartyForestFlowerTutor.h"
#include "Tutors/Party/PartyForestStartTutor.h"
#include "Tutors/StepsTutor/ComplexTutorStep.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "Static/Items/ItemCount.h"
#include "Static/Items/Items.h"
#include "Static/StaticData.h"
#include "UI/Screens/MiniGames/ForestGame/ForestBoostOnPanel.h"
#include "UI/Screens/MiniGames/ForestGame/GamePlay/ForestFieldCellView.h"
#include "UI/Screens/Party/Forest/PartyForestChestView.h"
#include "UI/Screens/Party/Forest/PartyForestKeysView.h"
#include "UI/Screens/Party/Forest/PartyForestWindow.h"
#include "UI/Screens/Party/Forest/PartyForestWindowGameView.h"
#include "UI/WindowsSystem/Components/WindowTemplates.h"
#include "User/UserData.h"
#include "User/UserItems.h"
#include "User/UserSettings.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Runs single tutorial steps by hand on a real forest window, without the tutorial controller. A
// window test gets its window from OpenWindow, stores it in the tutorial's forestWindow, starts a
// step or a wait, and then raises button or item events to move the returned promise on. The
// window hangs on one shared root, so opening another destroys the one before and ends every
// reference into it. The tests dispose their tutorial while its window still exists.
class PartyForestStartTutorTest : public test::PartyForestFixture {
protected:
    // Three chests, the number the chest step's test expects. The first lists a single item, the
    // others 5 and 9 of item 2.
    static constexpr const char* FOREST = R"({"chests": {"1": {"in_items": [{"id": 1855, "cnt": 1}]},
        "2": {"in_items": [{"id": 2, "cnt": 5}]}, "3": {"in_items": [{"id": 2, "cnt": 9}]}}})";

    // The first chest's key in hand, so its start button is usable.
    PartyForestStartTutorTest()
    {
        Game::User->Settings = std::make_shared<UserSettings>();
        Hold({{BLUE_KEY, 1}});
    }
    ~PartyForestStartTutorTest() override
    {
        // Null when the test opened no window. This body runs before the base fixture is torn
        // down, so the window goes while the game data it was built on is still there.
        if (_root != nullptr) {
            engine::Object::DestroyImmediate(_root);
        }
    }

    // A fresh window in that view; the one opened before goes.
    PartyForestWindow& OpenWindow(int view)
    {
        // Immediate, so the old window is gone before the new one is built; a test that opens
        // windows in a loop must not keep references from the previous pass.
        if (_root != nullptr) {
            engine::Object::DestroyImmediate(_root);
        }
        // The chest data goes in before Init, and the view is chosen only after Init has finished.
        Apply(FOREST);
        const auto layout = WindowTemplates::Load("Windows/PartyForestWindow");
        EXPECT_TRUE(layout.has_value());
        _root = &layout->Instantiate(nullptr);
        PartyForestWindow& window = _root->AddComponent<PartyForestWindow>();
        window.Init(Hawaii).Done();
        window.ChangeView(view);
        return window;
    }

    // Null buttons are passed through as they are, so a caller checks them before use.
    static std::vector<BasicButton*> Paging(const PartyForestWindow& window)
    {
        return {window.leftBtn, window.rightBtn, window.helpBtn};
    }

private:
    engine::GameObject* _root = nullptr;
};

TEST_F(PartyForestStartTutorTest, TheSavedCountStartsTheForestAtOneAndEndsTheTutorialAtEight)
{
    struct Case {
        int Saved;
        bool Started, Done;
    };
    // The values sit on both sides of each limit: 0 and 1 for the start, 7 and 8 for the end, and
    // 9 to show that a count past the end still reads as done.
    for (const Case c : {Case{0, false, false}, Case{1, true, false}, Case{7, true, false}, Case{8, true, true}, Case{9, true, true}}) {
        Game::User->Settings->Set(PartyForestStartTutor::KEY, c.Saved, false);
        EXPECT_EQ(PartyForestStartTutor::WasStarted(), c.Started) << c.Saved;
        EXPECT_EQ(PartyForestStartTutor::WasTutor(), c.Done) << c.Saved;
        EXPECT_EQ(PartyForestStartTutor::NeedTutor(), !c.Done) << c.Saved;
    }
}

TEST_F(PartyForestStartTutorTest, AStepThatFailsStillGivesTheWindowBackClosableAndUnlocked)
{
    PartyForestWindow& window = OpenWindow(PartyForestWindow::GAME_VIEW);
    auto tutor = std::make_shared<PartyForestStartTutor>();
    tutor->forestWindow = &window;
    auto steps = tutor->StepsFactory();
    // The same eight at which the saved count ends the tutorial; the check also guards the
    // steps[0] below.
    ASSERT_EQ(steps.size(), 8u);

    // The board has no cells here: the clearing step takes the window over, then fails.
    const engine::Promise<void> run = steps[0]->Run();
    EXPECT_TRUE(run.IsRejected());
    // The failure alone releases nothing: the window stays shut in and its paging locked until
    // Dispose.
    EXPECT_FALSE(window.CanClose.Value());
    for (BasicButton* button : Paging(window)) {
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(button->Locked);
    }

    // Disposing is what undoes a takeover that a failed step left behind: closing, paging, tools
    // and the hint.
    tutor->Dispose(false);
    EXPECT_TRUE(window.CanClose.Value());
    for (BasicButton* button : Paging(window)) {
        EXPECT_FALSE(button->Locked);
    }
    for (ForestBoostOnPanel* tool : window.gameView->BoostsOnPanel) {
        EXPECT_FALSE(tool->IsLocked());
    }
    EXPECT_TRUE(window.gameView->IsNeedHint());
}

TEST_F(PartyForestStartTutorTest, TheChestStepPointsAtTheButtonThatReachesTheKeysView)
{
    struct Case {
        int View;
        bool Left;
    };
    // The keys view is reached with the left button from the game view and with the right one from
    // the tools view.
    for (const Case c : {Case{PartyForestWindow::GAME_VIEW, true}, Case{PartyForestWindow::TOOLS_VIEW, false}}) {
        PartyForestWindow& window = OpenWindow(c.View);
        // The cast gives both branches of the conditional one common type.
        EXPECT_EQ(PartyForestChestTutor::KeysButton(window), c.Left ? static_cast<BasicButton*>(window.leftBtn) : window.rightBtn);
        auto tutor = std::make_shared<PartyForestStartTutor>();
        tutor->forestWindow = &window;
        // The step takes the tutorial by reference, so it is declared after it and destroyed
        // first.
        PartyForestChestTutor step(*tutor);
        const engine::Promise<void> run = step.Run();
        // Fetched before the press, because in the keys view KeysButton returns null.
        BasicButton* pointed = PartyForestChestTutor::KeysButton(window);
        EXPECT_FALSE(pointed->Locked);
        EXPECT_TRUE((c.Left ? static_cast<BasicButton*>(window.rightBtn) : window.leftBtn)->Locked) << "the other way is shut";
        EXPECT_TRUE(window.helpBtn->Locked);
        for (ForestBoostOnPanel* tool : window.gameView->BoostsOnPanel) {
            EXPECT_TRUE(tool->IsLocked());
        }

        // Paging only brings the step to its second half: the chests are taken over, with the
        // first one's start left usable, and the promise stays pending.
        pointed->onClick().OnNext(engine::Unit{});
        Frames(2);
        ASSERT_TRUE(window.IsAtKeysView());
        const auto& chests = window.keysView->Chests();
        ASSERT_EQ(chests.size(), 3u);
        EXPECT_FALSE(chests[0]->btnStart->Locked);
        EXPECT_TRUE(chests[1]->btnStart->Locked);
        EXPECT_TRUE(chests[2]->btnStart->Locked);
        EXPECT_TRUE(chests[0]->infoBtn->Locked);
        EXPECT_TRUE(run.IsPending());

        chests[0]->btnStart->onClick().OnNext(engine::Unit{});
        EXPECT_TRUE(run.IsResolved()) << "the first chest's press ends the step";
        // A step that succeeds makes the window closable by itself, before Dispose is called.
        EXPECT_TRUE(window.CanClose.Value());
        // Disposed in this pass, since the next OpenWindow destroys the window the tutorial points
        // to.
        tutor->Dispose(false);
    }
}

TEST_F(PartyForestStartTutorTest, InTheKeysViewTheChestStepTakesOverTheChestsAtOnce)
{
    PartyForestWindow& window = OpenWindow(PartyForestWindow::KEYS_VIEW);
    auto tutor = std::make_shared<PartyForestStartTutor>();
    tutor->forestWindow = &window;
    PartyForestChestTutor step(*tutor);
    const engine::Promise<void> run = step.Run();
    EXPECT_EQ(PartyForestChestTutor::KeysButton(window), nullptr);
    // No frame has run since Run, so the locks were set within that call.
    EXPECT_TRUE(window.keysView->Chests()[1]->btnStart->Locked);
    window.keysView->Chests()[0]->btnStart->onClick().OnNext(engine::Unit{});
    EXPECT_TRUE(run.IsResolved());
    tutor->Dispose(false);
}

TEST_F(PartyForestStartTutorTest, APickUpWaitsForItsOwnItemToLandAndBlocksTheCellAgain)
{
    PartyForestWindow& window = OpenWindow(PartyForestWindow::GAME_VIEW);
    auto tutor = std::make_shared<PartyForestStartTutor>();
    tutor->forestWindow = &window;
    // A child of the window, so it is destroyed together with it.
    ForestFieldCellView& cell = engine::GameObject::Create("cell", &window.GetGameObject()).AddComponent<ForestFieldCellView>();
    cell.SetBlock(true);
    // The wait opens the blocked cell straight away, before any drop.
    const engine::Promise<void> picked = tutor->WaitPickUp(cell, Game::Static->Items->Get(BLUE_CANDY));
    EXPECT_FALSE(cell.IsBlocked) << "the cell the hand points at";

    UserItems& items = *Game::User->Items;
    // Both events are raised for each foreign item, so neither its start nor its landing may end
    // the wait or block the cell again.
    for (int other : {PINK_CANDY, FLOWER}) {
        items.OnDropStartEvent.Invoke(ItemCount(other, 1));
        items.OnDropFinishEvent.Invoke(ItemCount(other, 1));
    }
    EXPECT_TRUE(picked.IsPending()) << "another item's drop";
    EXPECT_FALSE(cell.IsBlocked);

    items.OnDropStartEvent.Invoke(ItemCount(BLUE_CANDY, 1));
    EXPECT_TRUE(picked.IsPending()) << "still flying";
    items.OnDropFinishEvent.Invoke(ItemCount(BLUE_CANDY, 1));
    EXPECT_TRUE(picked.IsResolved());
    // The landing that resolves the promise also puts back the block set before the wait.
    EXPECT_TRUE(cell.IsBlocked);
    tutor->Dispose(false);
}

TEST_F(PartyForestStartTutorTest, TheFlowerTutorialEndsUnsavedWithoutAMapThatAllowsTutorials)
{
    PartyForestFlowerTutor tutor;
    // Read straight after construction, with no start in between: the constructor itself ends the
    // tutorial.
    EXPECT_TRUE(tutor.Disposed);
    EXPECT_FALSE(tutor.IsAlreadyActive());
    // Still needed, so ending this way does not use the tutorial up.
    EXPECT_TRUE(PartyForestFlowerTutor::NeedTutor()) << "nothing saved";
}

} // namespace

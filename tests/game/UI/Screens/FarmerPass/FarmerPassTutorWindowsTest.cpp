// The pass tutorial windows: the one-second blocker before the tap line, the
// hint's text keys, and the threshold parts the hint borrows from the pass
// window and gives back, the take button with its own click listeners.

#include "game/GameStartFixture.h"

#include "Core/GameTime.h"
#include "Network/Queries/ServerObjects/Offers/ServerOfferFarmPass.h"
#include "Tutors/TutorController.h"
#include "Tutors/TutorFarmerPass.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/Screens/FarmerPass/FarmerPassBoardTutor.h"
#include "UI/Screens/FarmerPass/FarmerPassItemView.h"
#include "UI/Screens/FarmerPass/FarmerPassWindow.h"
#include "UI/Screens/FarmerPass/FarmerPassWindowTutor.h"
#include "UI/WindowsSystem/Components/WindowCloser.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/FramerPass/UserOfferFarmerPass.h"
#include "User/UserSettings.h"

#include "engine/core/Unit.h"
#include "engine/json/Mapper.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

// Checks the two tutorial windows of the pass: their timing, their texts and the row parts the
// hint takes over. The constructor starts the game with a running pass and marks the track's own
// tutorial as done, so a test opens each hint itself. Threshold opens the track when it has no
// rows yet, Seconds moves time on and Press clicks a button. The borrowing tests compare a part's
// parent before and after the hint closes, since that shows who holds it.
class FarmerPassTutorWindowsTest : public GameStartFixture {
protected:
    FarmerPassTutorWindowsTest()
    {
        BuildMainScene();
        Game::User = MakePlayer("u1");
        StartGame();
        Frames(40);
        // A running pass of two thresholds, the first reached with no tokens.
        auto pass = std::make_shared<UserOfferFarmerPass>(7);
        pass->Update(*engine::json::FromText<ServerOfferFarmPass>(R"({"id": 7, "stp": 1, "stage": {"1": {"t": 0}, "2": {"t": 5}}})"));
        pass->TimeEnd = GameTime::Now() + 3600;
        UserOfferFarmerPass::CUR_FARMER_PASS = pass;
        // The pass tutorials are done, so the track's own first-reward hint stays away.
        UserSettings::Data done;
        done.insert_or_assign("fp_n_tut_1", engine::json::Value(1));
        _settings.Update(&done);
        Game::Tutor()->FarmerPass->Update(done, _settings);
    }
    ~FarmerPassTutorWindowsTest() override
    {
        // The pass is held by statics that outlive the fixture, so it is dropped here to keep it
        // out of the next test.
        UserOfferFarmerPass::CUR_FARMER_PASS.reset();
        UserOfferFarmerPass::ALL_FARMER_PASS.clear();
    }
    // Rounds to the nearest frame instead of cutting off: a quotient of 17.9999 gives 18 frames,
    // not 17, so a wait does not fall a frame short through float error.
    void Seconds(float seconds) { Frames(static_cast<int>(std::lround(seconds / FRAME))); }
    // Opens the track only if there are no rows, so a second call returns a row of the same
    // window. An index past the last row throws through at(). The reference is good only as long
    // as the track keeps that row.
    FarmerPassItemView& Threshold(std::size_t index)
    {
        if (FarmerPassWindow::ScrollItems().empty()) {
            FarmerPassWindow::Of();
            Frames(5);
        }
        return *FarmerPassWindow::ScrollItems().at(index);
    }
    // Pushes the click straight into the button's stream with no pointer involved, so whatever
    // lies over the button plays no part in the result.
    static void Press(BasicButton& button) { button.Button()->OnClick().OnNext(engine::Unit{}); }
    // Reads the object's own flag, not that of its parents, and counts a null component as not
    // shown.
    static bool Shown(const engine::Component* component)
    {
        return component != nullptr && component->GetGameObject().ActiveSelf();
    }

private:
    UserSettings _settings;
};

TEST_F(FarmerPassTutorWindowsTest, ForTheFirstSecondTheBlockerShowsAndTheTapLineWaits)
{
    FarmerPassBoardTutor::Of(nullptr);
    FarmerPassWindowTutor::Of(5, "", {"2"});
    auto* board = Windows->GetOpenWindow<FarmerPassBoardTutor>();
    auto* hint = Windows->GetOpenWindow<FarmerPassWindowTutor>();
    ASSERT_NE(board, nullptr);
    ASSERT_NE(hint, nullptr);
    // Pairs the blocker and the tap line of both windows, so the same checks run on each.
    const struct {
        engine::GameObject* blocker;
        engine::Text* tapLine;
    } windows[] = {{board->BackBlock.Get(), board->ClickText.Get()}, {hint->BackBlocker.Get(), hint->ClickText.Get()}};
    for (const auto& w : windows) {
        EXPECT_TRUE(w.blocker->ActiveSelf());
        EXPECT_FALSE(Shown(w.tapLine));
        EXPECT_EQ(w.tapLine->GetText(), Game::Localize("tutor_tap_to_continue"));
    }
    // The two waits stand on either side of the one-second mark: 0.9 s is still blocked, and 0.9 +
    // 0.2 = 1.1 s is past it.
    Seconds(0.9f);
    EXPECT_TRUE(windows[0].blocker->ActiveSelf());
    Seconds(0.2f);
    for (const auto& w : windows) {
        EXPECT_FALSE(w.blocker->ActiveSelf());
        EXPECT_TRUE(Shown(w.tapLine));
    }
    EXPECT_TRUE(hint->Tween.IsActive()) << "the tap line pulses";
    EXPECT_FALSE(board->BackClose->GetGameObject().ActiveSelf()) << "a tap on the background closes nothing";
    EXPECT_EQ(board->Text->GetText(), Game::Localize("tutor_fp3_1"));
}

TEST_F(FarmerPassTutorWindowsTest, TheHintsTextIsItsStepsKeyUnlessGivenAndStepThreeAlwaysAsksToTake)
{
    const struct {
        int step;
        std::string text;
        std::vector<std::string> args;
        // With an empty text the key is built from the step, so 7 gives tutor_fp3_7, and a given
        // text replaces it. Step 3 ignores the given text and puts the localized take_it into its
        // own line.
        std::string shown;
    } cases[] = {
        {7, "", {}, Game::Localize("tutor_fp3_7")},
        {7, "tutor_custom", {}, Game::Localize("tutor_custom")},
        {5, "", {"4"}, Game::Localize("tutor_fp3_5", {"4"})},
        {3, "tutor_custom", {}, Game::Localize("tutor_fp3_3", {Game::Localize("take_it")})},
    };
    for (const auto& c : cases) {
        const engine::Promise<void> closed = FarmerPassWindowTutor::Of(c.step, c.text, c.args);
        auto* hint = Windows->GetOpenWindow<FarmerPassWindowTutor>();
        ASSERT_NE(hint, nullptr);
        EXPECT_EQ(hint->Text->GetText(), c.shown) << c.step << " " << c.text;
        hint->Close();
        // The promise is settled by Close itself, before any frame runs. The frames after it let
        // the closed window go before the next case opens one.
        EXPECT_FALSE(closed.IsPending());
        Frames(30);
    }
}

TEST_F(FarmerPassTutorWindowsTest, StepThreeGivesTheTakeButtonBackWithItsOwnListenersWhicheverWayItCloses)
{
    FarmerPassItemView& first = Threshold(0);
    engine::GameObject* row = &first.GetGameObject();
    int ownClicks = 0;
    // The listener is added before the hint opens, so it is among those the hint must set aside
    // and later put back.
    first.Btn->onClick().Subscribe([&ownClicks](engine::Unit) { ++ownClicks; });

    FarmerPassWindowTutor::Of(3, "", {});
    auto* hint = Windows->GetOpenWindow<FarmerPassWindowTutor>();
    ASSERT_NE(hint, nullptr);
    EXPECT_NE(first.Btn->GetGameObject().Parent(), row) << "the hint holds the take button";
    // This press comes at once, within the hint's first second, while the presses meant to close a
    // hint in these tests wait 1.1 s.
    Press(*first.Btn);
    EXPECT_EQ(ownClicks, 0) << "meanwhile the button answers only the hint";
    hint->Back();
    Frames(30);
    EXPECT_EQ(first.Btn->GetGameObject().Parent(), row);
    EXPECT_TRUE(first.Btn->GetGameObject().ActiveSelf());
    Press(*first.Btn);
    EXPECT_EQ(ownClicks, 1) << "after a back-key close the button works again";

    // The second round borrows the same button again and closes by the continue button, so both
    // ways out are checked on one row.
    FarmerPassWindowTutor::Of(3, "", {});
    hint = Windows->GetOpenWindow<FarmerPassWindowTutor>();
    ASSERT_NE(hint, nullptr);
    Seconds(1.1f);
    ASSERT_TRUE(hint->continueTutor->GetGameObject().ActiveSelf());
    Press(*hint->continueTutor);
    EXPECT_EQ(Windows->GetOpenWindow<FarmerPassWindowTutor>(), nullptr);
    Frames(30);
    EXPECT_EQ(first.Btn->GetGameObject().Parent(), row);
    EXPECT_FALSE(first.Btn->GetGameObject().ActiveSelf()) << "the take action hides the button";
    // The take ran through the hint, so the row's own listener was not called and the count stays
    // at 1.
    EXPECT_EQ(ownClicks, 1);
}

TEST_F(FarmerPassTutorWindowsTest, StepFourShowsTheFirstTwoProgressBackgroundsBehindItAndGivesThemBack)
{
    // Both rows are fetched first, because the hint borrows from rows that must already exist.
    FarmerPassItemView& first = Threshold(0);
    FarmerPassItemView& second = Threshold(1);
    FarmerPassWindowTutor::Of(4, "", {});
    auto* hint = Windows->GetOpenWindow<FarmerPassWindowTutor>();
    ASSERT_NE(hint, nullptr);
    engine::GameObject& content = hint->Content()->GetGameObject();
    EXPECT_EQ(first.ProgressBack->GetGameObject().Parent(), &content);
    EXPECT_EQ(first.ProgressBack->GetGameObject().GetSiblingIndex(), 0) << "drawn behind the rest";
    EXPECT_EQ(second.ProgressBack->GetGameObject().Parent(), &content);

    Seconds(1.1f);
    // The hint also listens to the first row's take button, though that button is not one of its
    // own.
    Press(*first.Btn);
    EXPECT_EQ(Windows->GetOpenWindow<FarmerPassWindowTutor>(), nullptr) << "the first take button closes the hint";
    // No frame runs between the press and these checks, so the backgrounds must be back in their
    // rows as soon as the hint closes.
    EXPECT_EQ(first.ProgressBack->GetGameObject().Parent(), &first.GetGameObject());
    EXPECT_EQ(second.ProgressBack->GetGameObject().Parent(), &second.GetGameObject());
}

} // namespace

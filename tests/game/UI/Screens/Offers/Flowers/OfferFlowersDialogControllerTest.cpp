// The flower event's story: the sides due run their dialogues in the fixed
// order with the right speaker each (the flower girl at right, the player at
// left), the callback runs once after the first end side shown, and a call
// made while a run goes on resolves at once without its callback.

#include "game/GameStartFixture.h"

#include "UI/Screens/DialogueWindow.h"
#include "UI/Screens/Offers/Flowers/OfferFlowersDialogController.h"
#include "User/Offers/Flowers/UserOfferFlowers.h"
#include "User/Offers/UserOffers.h"
#include "User/UserData.h"
#include "User/UserSettings.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

namespace {

// Drives OfferFlowersDialogController in a started game whose player holds a flower event built
// from JSON. CheckStartEndDialogs looks for dialogues still due, plays them as DialogueWindow
// screens and resolves its promise when the run is over. What is due depends on the player's
// settings, which record the weeks seen for the start side (false) and the end side (true), so a
// test sets them before it calls the controller. Continue then steps the open window forward one
// phrase at a time.
class OfferFlowersDialogControllerTest : public GameStartFixture {
protected:
    using Json = nlohmann::ordered_json;

    OfferFlowersDialogControllerTest()
    {
        // The scene and the player must exist before StartGame, and the settings object is filled
        // in only when MakePlayer left none, because the tests write dialogue marks into it.
        BuildMainScene();
        Game::User = MakePlayer("u1");
        if (Game::User->Settings == nullptr) {
            Game::User->Settings = std::make_shared<UserSettings>();
        }
        StartGame();
        Frames(40);
    }

    // Four weeks, all started and all taken.
    std::shared_ptr<UserOfferFlowers> FinishedEvent()
    {
        Json weeks = Json::object();
        for (int week = 1; week <= 4; ++week) {
            Json days = Json::object();
            for (int day = 1; day <= 5; ++day) {
                days[std::to_string(day)] = {{"cnt", 1}, {"prg", 1}, {"end", 1}};
            }
            weeks[std::to_string(week)] = {{"stm", 1}, {"task", days}};
        }
        // The key and the id are both 30, the number GetById asks for below. If the offer were
        // missing or of another class, the cast would give null, which is why each test asserts
        // the result first.
        Json section = {{"30", {{"id", 30}, {"type", "fw"}, {"tm", 2000000000}, {"stp", 4}, {"week", weeks}}}};
        Game::User->Offers->Update(&section, false);
        return std::dynamic_pointer_cast<UserOfferFlowers>(Game::User->Offers->GetById(30, false));
    }
    DialogueWindow* Shown() const { return Windows->GetOpenWindow<DialogueWindow>(); }
    // Waits before the press and again after it, so the phrase can settle and the next one can
    // open. Times are turned into whole frames by rounding: at 1/60 s a frame, 0.8 s is 48 frames.
    // A failed ASSERT here leaves only this helper, not the test that called it.
    void Continue()
    {
        Frames(static_cast<int>(std::lround(0.8f / FRAME)));
        ASSERT_NE(Shown(), nullptr);
        Shown()->btnContinue->OnClick().OnNext(engine::Unit{});
        Frames(static_cast<int>(std::lround(0.5f / FRAME)));
    }
};

TEST_F(OfferFlowersDialogControllerTest, WeekFoursEndRunsGirlPlayerGirlGirlAndTheCallbackOnce)
{
    // With the start side seen up to week 4 and the end side up to week 3, the end of week 4 is
    // the only side left due.
    Game::User->Settings->SaveFlowersDialog(4, false);
    Game::User->Settings->SaveFlowersDialog(3, true);
    auto offer = FinishedEvent();
    ASSERT_NE(offer, nullptr);
    OfferFlowersDialogController controller(nullptr, offer);
    int callbacks = 0;
    const engine::Promise<void> run = controller.CheckStartEndDialogs([&callbacks] { ++callbacks; });
    Frames(5);
    ASSERT_TRUE(controller.IsRunning());

    int lateCallbacks = 0;
    // This call has its own counter, so line by line the test can tell a callback of the refused
    // call from one of the first run.
    const engine::Promise<void> late = controller.CheckStartEndDialogs([&lateCallbacks] { ++lateCallbacks; });
    EXPECT_FALSE(late.IsPending()) << "a call during a run resolves at once";

    struct Phrase {
        const char* Key;
        bool PlayerSpeaks;
    };
    // Only the second phrase is the player's, so leftPipka is active there and inactive for the
    // other three.
    for (const Phrase& phrase : {Phrase{"fw_dialog_end_4_1", false}, Phrase{"fw_dialog_end_4_2", true},
             Phrase{"fw_dialog_end_4_3", false}, Phrase{"fw_dialog_end_4_4", false}}) {
        DialogueWindow* window = Shown();
        ASSERT_NE(window, nullptr) << phrase.Key;
        EXPECT_EQ(window->LastText(), phrase.Key);
        EXPECT_EQ(window->leftPipka->ActiveSelf(), phrase.PlayerSpeaks) << phrase.Key;
        // A window without a skip button and one whose button is hidden both pass.
        EXPECT_FALSE(window->btnSkip && window->btnSkip->GetGameObject().ActiveInHierarchy()) << "no skipping";
        EXPECT_EQ(callbacks, 0) << "the callback waits for the side's last dialogue";
        Continue();
    }
    Frames(10);
    EXPECT_FALSE(run.IsPending());
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(lateCallbacks, 0);
    EXPECT_FALSE(controller.IsRunning());
    EXPECT_TRUE(Game::User->Settings->WasFlowerDialog(4, true)) << "shown once: the offer keeps it";
    // The run has marked the side as seen, so this third call finds nothing due and the shared
    // counter stays at 1.
    EXPECT_FALSE(controller.CheckStartEndDialogs([&callbacks] { ++callbacks; }).IsPending());
    EXPECT_EQ(callbacks, 1) << "nothing due, no callback";
}

// No dialogue is marked as seen here, so sides are due and only the disabled flag can keep the
// controller quiet. It must also leave the marks alone, or the story would be lost once the
// controller is enabled again.
TEST_F(OfferFlowersDialogControllerTest, ADisabledControllerRunsNothing)
{
    auto offer = FinishedEvent();
    ASSERT_NE(offer, nullptr);
    OfferFlowersDialogController controller(nullptr, offer);
    controller.SetDisabled(true);
    int callbacks = 0;
    EXPECT_FALSE(controller.CheckStartEndDialogs([&callbacks] { ++callbacks; }).IsPending());
    Frames(5);
    EXPECT_EQ(Shown(), nullptr);
    EXPECT_EQ(callbacks, 0);
    EXPECT_FALSE(Game::User->Settings->WasFlowerDialog(1, true)) << "what it skipped stays due";
}

} // namespace

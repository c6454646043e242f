// The helicopter's introduction, started through the controller: at "est_ht"
// 0 the helicopter is sent away at once and lands under the input lock, the
// character hidden meanwhile; a flight that fails still lets go of both; the
// hand on the HUD's helicopter button goes with its first press. The two lines
// in the dialogue window: a skip on line 1 ends them without line 2.

#include "game/GameStartFixture.h"
#include "game/Map/MapObjects/ProductionSceneFixture.h"

#include "Core/Locker.h"
#include "Game.h"
#include "Map/MapHome.h"
#include "Map/MapObjects/MapObjectHelicopter.h"
#include "Map/MapObjects/MapObjectHelicopterBase.h"
#include "Tutors/HelicopterTutor.h"
#include "Tutors/TutorController.h"
#include "Tutors/TutorHand.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/HUD/HUD.h"
#include "UI/HUD/HudContent.h"
#include "UI/Screens/DialogueWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/UserData.h"
#include "User/UserSettings.h"

#include "engine/core/Unit.h"
#include "engine/core/RoutineRunner.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

// Tries the helicopter tutorial in two separate scenes. The first fixture lays out a farm with one
// helicopter base, a global input locker and a machine parked on its pad; its tests start the
// tutorial, step frames and read the saved stage, the lock, the hand and the character. The second
// has a started game with real windows, calls the dialogue method directly and answers it through
// button events. The first fixture hangs its own objects on globals, so its destructor has to
// clear them.
class HelicopterTutorTest : public test::ProductionSceneFixture {
protected:
    HelicopterTutorTest()
    {
        // The host is a member of this fixture, so it dies with it; the destructor takes this
        // global pointer back while the host still exists.
        Utils::setMainContainer(&_host);
        Game::User->Settings = std::make_shared<UserSettings>();
        CatalogueFixture::Load({{"entity.json", R"({"decor": {"240": {"id": 240, "#id": "heli_baze", "lvls": {"1": {}}}}})"}});
        AddArt(std::string(MapObjectHelicopter::ContentPath), [](engine::GameObject&) {});
        // The row reads id, entity, x, y, rotated: object 16 is entity 240 from the catalogue
        // above, at 30,60 and not rotated. The catalogue therefore has to be loaded first.
        SetFarm(R"({"map":[[16,240,30,60,0]]})");
        Frames(3);
        // The home map names its base when it loads; this one came after.
        Home().HelicopterBase = dynamic_cast<MapObjectHelicopterBase*>(&Shown(16));
        Game::Locker = &engine::GameObject::Create("Locker").AddComponent<Locker>();
        // Without a base the setup is skipped rather than crashing here, and Helicopter() then
        // returns null, which the first test asserts against.
        if (MapObjectHelicopterBase* base = Home().HelicopterBase.Get()) {
            base->CheckHelicopter().Done();
            Frames(3);
            // On its pad, as the feature puts it.
            base->Helicopter->SetState(MapObjectHelicopter::STATE_ARRIVED, true).Done();
        }
    }
    ~HelicopterTutorTest() override
    {
        Utils::setMainContainer(nullptr);
        Game::Locker = nullptr;
        Game::HUD = {};
    }
    // Rounds instead of truncating, so a quotient that comes out as 2.9999 gives 3 frames and not
    // 2.
    void Seconds(float seconds) { Frames(static_cast<int>(std::lround(seconds / FRAME))); }
    // Looked up afresh on every call, and null both without a base and with a base that has no
    // machine.
    static MapObjectHelicopter* Helicopter()
    {
        MapObjectHelicopterBase* base = Home().HelicopterBase.Get();
        return base != nullptr ? base->Helicopter.Get() : nullptr;
    }
    // Asks for the tutorial's own key, so a lock held under another key does not count.
    static bool Locked() { return Game::Locker->IsLockedByKey(HelicopterTutor::LOCK_KEY); }
    // False for a missing character as well as a hidden one; the later check that it is shown
    // again rules out the first.
    static bool PlayerShown()
    {
        MapObject* player = Home().Player.Get();
        return player != nullptr && player->GetGameObject().ActiveSelf();
    }
    static int Stage() { return Game::User->Settings->EstateHelicopterTutor(); }
    // A HUD whose content has the helicopter button.
    BasicButton& HudWithHelicopterButton()
    {
        auto& hudObject = engine::GameObject::Create("HUD");
        engine::RectTransform::Ensure(hudObject);
        HUD& hud = hudObject.AddComponent<HUD>();
        // The template has to be set before HudInit, because the content it builds is what the
        // return line reads the button from.
        hud.contentTemplate = engine::Template(std::string(HUD::CONTENT_PATH), [](engine::GameObject& root) {
            engine::GameObject& button = engine::GameObject::Create("btnHelicopter", &root);
            engine::RectTransform::Ensure(button);
            button.AddComponent<engine::Button>();
            button.AddComponent<BasicButton>();
        });
        Game::HUD = &hud;
        hud.HudInit();
        Frame();
        return *hud.Content->btnHelicopter->GetComponent<BasicButton>();
    }

    engine::RoutineRunner _host{_application};
    TutorController Controller;
};

TEST_F(HelicopterTutorTest, AtStageZeroTheHelicopterIsSentAwayAtOnceAndLandsUnderTheLock)
{
    ASSERT_NE(Helicopter(), nullptr);
    ASSERT_EQ(Helicopter()->State, MapObjectHelicopter::STATE_ARRIVED);
    auto tutor = std::make_shared<HelicopterTutor>();
    Controller.AddTutorAndStart(tutor);
    Frames(2);
    EXPECT_EQ(Stage(), HelicopterTutor::ARRIVED) << "written before anything else of stage 1";
    // The state is the same on the pad and on the way in, so it is the lock and the hidden
    // character that show a flight is under way.
    EXPECT_EQ(Helicopter()->State, MapObjectHelicopter::STATE_ARRIVED) << "flying in again";
    EXPECT_TRUE(Locked());
    EXPECT_FALSE(PlayerShown());

    // One second more than the flight takes, so the landing and the release after it have both
    // happened.
    Seconds(MapObjectHelicopter::FLIGHT_SECONDS + 1.0f);
    EXPECT_FALSE(Locked()) << "the lines give the input back";
    EXPECT_TRUE(PlayerShown());
}

TEST_F(HelicopterTutorTest, AFlightThatFailsStillLetsGoOfTheInputAndShowsTheCharacter)
{
    Controller.AddTutorAndStart(std::make_shared<HelicopterTutor>());
    Frames(2);
    ASSERT_TRUE(Locked());
    // Destroyed in mid-flight, so the release cannot depend on the machine reaching its pad.
    engine::Object::Destroy(&Helicopter()->GetGameObject());
    Seconds(MapObjectHelicopter::FLIGHT_SECONDS + 1.0f);
    EXPECT_FALSE(Locked());
    EXPECT_TRUE(PlayerShown());
}

TEST_F(HelicopterTutorTest, AfterTheArrivalTheHandStaysOnTheHelicopterButtonUntilItsFirstPress)
{
    BasicButton& button = HudWithHelicopterButton();
    Game::User->Settings->SetEstateHelicopterTutor(HelicopterTutor::ARRIVED);
    auto tutor = std::make_shared<HelicopterTutor>();
    // Started without the controller; the local pointer keeps the tutorial at hand for reading
    // Hand().
    tutor->Start();
    Frames(3);
    EXPECT_EQ(Helicopter()->State, MapObjectHelicopter::STATE_ARRIVED) << "no second flight";
    EXPECT_FALSE(Locked());
    ASSERT_NE(tutor->Hand(), nullptr);
    EXPECT_EQ(tutor->Hand()->Interval(), 0.0f) << "it stays until closed";

    button.onClick().OnNext(engine::Unit{});
    // The tutorial lets go of its hand within the press itself, while the global count of open
    // hands is read only after 20 more frames.
    EXPECT_EQ(tutor->Hand(), nullptr);
    Frames(20);
    EXPECT_EQ(TutorHand::CurrentOppenedHands(), 0);
}

// Needs neither map nor helicopter: the lines use only the window system of a started game.
class HelicopterTutorLinesTest : public GameStartFixture {
protected:
    HelicopterTutorLinesTest()
    {
        BuildMainScene();
        Game::User = MakePlayer("u1");
        StartGame();
        Frames(40);
    }
    // Null when no dialogue is open, so the tests assert on it before reading the window.
    DialogueWindow* Shown() const { return Windows->GetOpenWindow<DialogueWindow>(); }
    void Seconds(float seconds) { Frames(static_cast<int>(std::lround(seconds / FRAME))); }
};

TEST_F(HelicopterTutorLinesTest, ThePilotSpeaksFirstAndASkipOnLineOneEndsTheLinesWithoutLineTwo)
{
    HelicopterTutor tutor;
    const engine::Promise<void> lines = tutor.ShowDialogues();
    ASSERT_NE(Shown(), nullptr);
    EXPECT_EQ(Shown()->LastText(), Game::Localize("helicopter_tutor_1"));
    EXPECT_EQ(Shown()->LeftPers.first, "pilot");
    Seconds(0.7f);
    Shown()->btnSkip->OnClick().OnNext(engine::Unit{});
    // The promise settles inside the skip, before any frame runs; the window gets 30 frames to go
    // away.
    EXPECT_FALSE(lines.IsPending());
    Frames(30);
    EXPECT_EQ(Shown(), nullptr) << "line 2 never showed";
}

TEST_F(HelicopterTutorLinesTest, WithoutASkipBothLinesPlayInOneWindow)
{
    HelicopterTutor tutor;
    const engine::Promise<void> lines = tutor.ShowDialogues();
    Seconds(0.7f);
    ASSERT_NE(Shown(), nullptr);
    Shown()->btnContinue->OnClick().OnNext(engine::Unit{});
    ASSERT_NE(Shown(), nullptr);
    EXPECT_EQ(Shown()->LastText(), Game::Localize("helicopter_tutor_2"));
    EXPECT_TRUE(lines.IsPending());
    Seconds(0.7f);
    Shown()->btnContinue->OnClick().OnNext(engine::Unit{});
    EXPECT_FALSE(lines.IsPending());
}

} // namespace

/*
 * Runs the house repair behind a welcome screen. Prepare creates the welcome window, then puts the
 * player on the start cell and hides the orders board's car. Play moves the camera to the house
 * and only then shows the welcome, handing it ProcessTutor as its callback. ProcessTutor sets up
 * the bubble, the alarm animation and the hand, waits for the screen to hide, and then makes the
 * house touchable and adds the base's repair handlers.
 */
#include "Tutors/TutorBegin/TutorScene1.h"

#include "Game.h"
#include "Map/MapBase.h"
#include "Map/MapHome.h"
#include "Map/MapObjects/MapObjectHome.h"
#include "Map/MapObjects/MapObjectOrdersBoardCar.h"
#include "Tutors/TutorBegin/TutorScene1Welcome.h"
#include "UI/HUD/HUD.h"
#include "Utils/Utils.h"

namespace {

constexpr float HOUSE_CAMERA_TIME = 2.0f;
constexpr float SCENE_CAMERA_SIZE = 3.0f;

} // namespace

TutorScene1::TutorScene1(TutorBegin& tutorBegin)
    : TutorSceneRepairBase(FindOnMap<MapObjectHome>(), BubbleThoughtsText, tutorBegin, "1_house_click", "2_house_repair")
{
}

engine::Promise<void> TutorScene1::Prepare()
{
    // The scene must already be owned by a shared_ptr here, so Prepare cannot be called from a
    // constructor. The captured pointer keeps the scene alive until the window exists and its
    // handle is stored.
    auto self = std::static_pointer_cast<TutorScene1>(shared_from_this());
    return TutorScene1Welcome::CreateTutorScene1WelcomeWindow().Then([self](const engine::Handle<TutorScene1Welcome>& welcome) {
        self->tutorSceneWelcome = welcome;
        MapBase* map = CurrentMap();
        if (MapObject* player = map != nullptr ? map->Player.Get() : nullptr) {
            player->SetPosition(startPlayerPos);
        }
        if (MapObjectOrdersBoardCar* car = FindOnMap<MapObjectOrdersBoardCar>()) {
            car->SetIsShowed(false);
        }
    });
}

void TutorScene1::Play()
{
    SetUIToTutor();
    MapBase* map = CurrentMap();
    IsoViewPort* camera = map != nullptr ? map->ViewPort.Get() : nullptr;
    // With no map or camera the move counts as finished at once, so the welcome still appears and
    // the step can go on.
    auto moved = camera != nullptr ? camera->MoveTo(mapObject.Get(), HOUSE_CAMERA_TIME, SCENE_CAMERA_SIZE, {})
                                   : engine::Promise<void>::Resolved();
    moved.Done(_alive.Wrap([this] {
        if (TutorScene1Welcome* welcome = tutorSceneWelcome.Get()) {
            welcome->Show(_alive.Wrap([this] { ProcessTutor(); }));
        }
    }));
}

void TutorScene1::ProcessTutor()
{
    if (welcomeScreenClosed) {
        return;
    }
    // Set before the asynchronous steps below: a second tap while the hand is being created or the
    // screen is hiding would otherwise add the repair handlers twice.
    welcomeScreenClosed = true;
    CreatePlayerBubbleThoughts(Utils::Localize(bubbleThoughtsText));
    PlayPlayerAnim("alarm_1");
    CreateTutorHand(mapObject.Get()).Done(_alive.Wrap([this] {
        TutorScene1Welcome* welcome = tutorSceneWelcome.Get();
        auto hidden = welcome != nullptr ? welcome->Hide() : engine::Promise<void>::Resolved();
        hidden.Done(_alive.Wrap([this] {
            if (MapObject* house = mapObject.Get()) {
                house->SetIsTouchAvailable(true);
            }
            if (HUD* hud = Game::HUD.Get()) {
                hud->CheckLogin();
            }
            AddRepairHandlers();
            // The handle is read again because the window may have gone while it was hiding. It is
            // closed last, after the house can already be tapped.
            if (TutorScene1Welcome* shown = tutorSceneWelcome.Get()) {
                shown->Close();
            }
        }));
    }));
}

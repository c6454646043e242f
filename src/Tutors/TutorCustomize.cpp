/*
 * Plays a single-step tutorial around the player's own character. Start moves the camera, shows
 * the thought and the raised hand, and subscribes to window openings. OnOpenWindow waits for the
 * one window that counts, saves the step and asks for disposal, while Dispose clears the same
 * things when the end comes from elsewhere.
 */
#include "Tutors/TutorCustomize.h"

#include "Game.h"
#include "Map/MapObject.h"
#include "Tutors/TutorHand.h"
#include "Tutors/TutorPersHold.h"
#include "UI/WindowsSystem/Components/AbstractWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/UserData.h"
#include "User/UserSettings.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include <exception>

void TutorCustomize::Start()
{
    MapObject* player = TutorPersHold::PlayerObject();
    // Away from the player's own farm, or with no character to point at, the tutorial ends before
    // it shows or subscribes to anything.
    if (!TutorPersHold::IsOwnFarm() || player == nullptr) {
        TutorThought::DisposeTutor(this);
        return;
    }
    TutorPersHold::MoveCameraToPers(CAMERA_TIME);
    _thought.Think(*player, BUBBLE_KEY, _alive.Wrap([this] { _thought.Release(); }));
    TutorHand::CreateHand(player).Done(
        _alive.Wrap([this](const engine::Handle<TutorHand>& hand) {
            _thought.KeepHand(hand);
            if (TutorHand* shown = hand.Get()) {
                shown->SetOffset(0.0f, HAND_RAISE);
            }
        }),
        [](const std::exception_ptr&) {});
    // Its tap is what the tutorial asks for, so the character stays touchable.
    TutorPersHold::Freeze(TutorPersHold::GREETING, true);
    if (WindowsController* windows = Game::Windows()) {
        _onOpenWindow = windows->WindowOpenEvent.Subscribe(_alive.Wrap([this](AbstractWindow* window) { OnOpenWindow(window); }));
    }
}

void TutorCustomize::OnOpenWindow(AbstractWindow* window)
{
    if (window == nullptr || window->ClassName() != WINDOW) {
        return;
    }
    _thought.Release();
    _thought.CloseHand();
    _onOpenWindow.Dispose();
    if (Game::User != nullptr && Game::User->Settings != nullptr) {
        Game::User->Settings->SetWasCustomizeTutor(1);
    }
    // Comes last, so the step is already saved and the subscription dropped when disposal begins.
    TutorThought::DisposeTutor(this);
}

void TutorCustomize::Dispose(bool)
{
    _thought.CloseThought();
    TutorPersHold::Release();
    _thought.CloseHand();
    _onOpenWindow.Dispose();
}

/*
 * Holds the player's character, shows a thought and points a hand at the HUD's settings button,
 * then waits for one of two events. Opening the settings window marks the tutorial as seen and
 * ends it; loading a map other than the player's own farm ends it unmarked. The hand arrives
 * asynchronously, so its callback and the event handlers are wrapped by the alive guard.
 */
#include "Tutors/TutorNotify.h"

#include "Game.h"
#include "Map/MapLoader.h"
#include "Map/MapObject.h"
#include "Static/Areas/Area.h"
#include "Tutors/TutorHand.h"
#include "Tutors/TutorPersHold.h"
#include "UI/HUD/HUD.h"
#include "UI/HUD/HudContent.h"
#include "UI/Screens/Settings/SettingsWindow.h"
#include "UI/Screens/Tutors/TutorWindowParts.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/Map/UserMap.h"
#include "User/UserData.h"
#include "User/UserSettings.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"

#include <exception>

bool TutorNotify::IsAtHome() { return TutorPersHold::IsOwnFarm(); }

void TutorNotify::Start()
{
    // Left registered off the farm, it would keep its class from starting again until a restart.
    if (!IsAtHome()) {
        TutorThought::DisposeTutor(this);
        return;
    }
    InitTutor();
    if (WindowsController* windows = Game::Windows()) {
        _onOpenWindow = windows->WindowOpenEvent.Subscribe(_alive.Wrap([this](AbstractWindow* window) { OnOpenWindow(window); }));
    }
    if (Game::MapLoader != nullptr) {
        _onMapLoad = Game::MapLoader->MapLoadedEvent.Subscribe(_alive.Wrap([this](const UserMap& map) { OnMapLoad(map); }));
    }
}

void TutorNotify::InitTutor()
{
    MapObject* player = TutorPersHold::PlayerObject();
    if (player != nullptr) {
        TutorPersHold::Freeze(TutorPersHold::GREETING);
        _thought.Think(*player, BUBBLE_KEY, _alive.Wrap([this] { _thought.Release(); }));
    }
    // The hand does not depend on the character: it is made even when no player object was found.
    if (!_thought.HasHand()) {
        CreateHand();
    }
}

void TutorNotify::CreateHand()
{
    const HudContent* content = Game::HUD ? Game::HUD->Content.Get() : nullptr;
    engine::GameObject* button = content != nullptr ? content->btnSettings.Get() : nullptr;
    if (button == nullptr) {
        return;
    }
    TutorHand::CreateHandUI(&button->GetTransform(), 0.0f)
        .Done(_alive.Wrap([this](const engine::Handle<TutorHand>& hand) {
            TutorHand* shown = hand.Get();
            // The HUD is looked up again because it may have changed between the request and the
            // hand's arrival.
            const HudContent* hud = Game::HUD ? Game::HUD->Content.Get() : nullptr;
            if (shown == nullptr) {
                return;
            }
            _thought.KeepHand(hand);
            if (hud != nullptr) {
                shown->GetGameObject().SetParent(&hud->GetGameObject());
            }
            shown->GetTransform().SetLocalRotation(HAND_ROTATION);
        }),
            [](const std::exception_ptr&) {});
}

void TutorNotify::OnMapLoad(const UserMap& map)
{
    // Both conditions count: another player's farm ends the tutorial, and so does a map of the
    // player's own that is not a farm.
    const bool ownFarm = Game::User != nullptr && map.OwnerUid() == Game::User->Uid() && map.Area().IsFarm();
    if (!ownFarm) {
        TutorThought::DisposeTutor(this);
    }
}

void TutorNotify::OnOpenWindow(AbstractWindow* window)
{
    const auto* settingsWindow = dynamic_cast<SettingsWindow*>(window);
    if (settingsWindow == nullptr) {
        return;
    }
    if (engine::RectTransform* button = settingsWindow->NotifyBtnRect()) {
        // The pulse is tied to the button's life token, not to this tutorial, which is disposed a
        // few lines below while the button goes on pulsing.
        TutorWindowParts::PulseScale(*button, PULSE_SCALE, PULSE_TIME, button->GetGameObject().LifeToken());
    }
    if (Game::User != nullptr && Game::User->Settings != nullptr) {
        Game::User->Settings->SetWasNotifyTutor(1);
    }
    TutorThought::DisposeTutor(this);
}

void TutorNotify::Dispose(bool)
{
    _thought.CloseHand();
    // Away from the farm the bubble and the hold are left alone; the hand and both subscriptions
    // are dropped in either case.
    if (IsAtHome()) {
        _thought.CloseThought();
        TutorPersHold::Release();
    }
    _onMapLoad.Dispose();
    _onOpenWindow.Dispose();
}

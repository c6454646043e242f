/*
 * Draws a community member to the racing window: the character is frozen and thinks aloud while
 * the racing button blinks. Start listens for windows opening and replaces the button's click
 * handlers; OnWindowOpen saves and ends the tutorial once the racing window is the current screen.
 * The replacement handler holds the button by handle and knows nothing of the tutor, so it still
 * works after the tutorial has ended, until the first click swaps it for a plain one.
 */
#include "Tutors/TutorRacing.h"

#include "Game.h"
#include "Map/MapHome.h"
#include "Tutors/TutorController.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/HUD/HUD.h"
#include "UI/HUD/HudContent.h"
#include "UI/Screens/Racing/RacingWindow.h"
#include "UI/WindowsSystem/Components/AbstractWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/Communities/UserCommunities.h"
#include "User/UserData.h"
#include "User/UserSettings.h"

#include "engine/scene/GameObject.h"

void TutorRacing::Start()
{
    const MapHome* map = TutorPersHold::OwnHomeMap();
    const UserData* user = Game::User.get();
    const bool inCommunity = user != nullptr && user->Communities != nullptr && user->Communities->Community() != nullptr;
    // inCommunity is false without a user, so it must stay ahead of the tests that read the user's
    // settings.
    if (map == nullptr || !map->IsFarm() || !inCommunity || user->Settings == nullptr || user->Settings->WasRacingTutor()) {
        if (TutorController* tutor = Game::Tutor()) {
            tutor->EndTutor(*this);
        }
        return;
    }
    TutorPersHold::Freeze(TutorPersHold::WORRY);
    TutorPersHold::CameraToPers(LOOK_OFFSET);
    if (WindowsController* windows = Game::Windows()) {
        _onOpenWindow = windows->WindowOpenEvent.Subscribe(_alive.Wrap([this](AbstractWindow*) { OnWindowOpen(); }));
    }
    _thoughts.Think(BUBBLE_KEY, _alive.Wrap([this] { _thoughts.Release(); }));
    // Without the button the bubble still shows, and the racing window still ends the tutorial
    // however it is opened.
    if (BasicButton* button = RacingButton()) {
        TakeOverButton(*button);
        button->StartBlinkAnimation();
    }
}

void TutorRacing::Dispose(bool /*needSave*/)
{
    if (TutorPersHold::OwnHomeMap() != nullptr) {
        _thoughts.Release();
    }
    _onOpenWindow.Dispose();
}

BasicButton* TutorRacing::RacingButton()
{
    const HudContent* content = Game::HUD ? Game::HUD->Content.Get() : nullptr;
    engine::GameObject* node = content != nullptr ? content->btnRacing.Get() : nullptr;
    return node != nullptr ? node->GetComponent<BasicButton>() : nullptr;
}

void TutorRacing::TakeOverButton(BasicButton& button)
{
    // The earlier handlers go first, so that a click runs just the one added below.
    button.RemoveAllClickListeners();
    const engine::Handle<BasicButton> taken(&button);
    button.onClick().Subscribe([taken](engine::Unit) {
        // The first click passes true as the second argument; later clicks, through the handler
        // set below, pass false.
        RacingWindow::Of(false, true);
        if (BasicButton* racing = taken.Get()) {
            // This removes the handler that is running, so from here on only the local pointer is
            // used and not the captured handle.
            racing->RemoveAllClickListeners();
            racing->onClick().Subscribe([](engine::Unit) { RacingWindow::Of(false, false); });
        }
    });
}

void TutorRacing::OnWindowOpen()
{
    const WindowsController* windows = Game::Windows();
    const AbstractWindow* screen = windows != nullptr ? windows->CurrentScreen.Value().Get() : nullptr;
    // Any window opening leads here; while another screen is current the tutorial keeps waiting.
    if (TutorPersHold::OwnHomeMap() == nullptr || screen == nullptr || screen->ClassName() != "RacingWindow") {
        return;
    }
    _thoughts.Release();
    if (Game::User != nullptr && Game::User->Settings != nullptr) {
        Game::User->Settings->SetWasRacingTutor(true);
    }
    // Unsubscribed before EndTutor, since members may not be touched after it.
    _onOpenWindow.Dispose();
    if (TutorController* tutor = Game::Tutor()) {
        tutor->EndTutor(*this);
    }
}

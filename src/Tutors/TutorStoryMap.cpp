/*
 * Leads the player from the blinking map button to a tap on an island. Start subscribes to the
 * window events, and opening the story map makes OnWindowOpen hold that window with closing
 * disabled. The island tap calls OnMapButtonClick, which lets the window go, saves the key and
 * ends the tutor, while Dispose undoes the hold if the tutor ends earlier. _mapScreen is the
 * shared mark of a held window: while it is empty there is nothing to release.
 */
#include "Tutors/TutorStoryMap.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "Map/MapHome.h"
#include "Tutors/TutorController.h"
#include "Tutors/TutorHand.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/HUD/HUD.h"
#include "UI/HUD/HudContent.h"
#include "UI/Screens/StoryMapWindow/StoryMapButtonSpecial.h"
#include "UI/Screens/StoryMapWindow/StoryMapWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/Story/UserStories.h"
#include "User/Story/UserStoryChapter.h"
#include "User/UserData.h"
#include "User/UserSettings.h"

#include "engine/scene/GameObject.h"

#include <exception>

void TutorStoryMap::Start()
{
    MapHome* map = TutorPersHold::OwnHomeMap();
    UserSettings* settings = Game::User != nullptr ? Game::User->Settings.get() : nullptr;
    // A start that is not due ends the tutor straight away, before anything is frozen or
    // subscribed, so it does not linger in the controller.
    if (map == nullptr || !map->IsFarm() || settings == nullptr || settings->WasStoryMapTutor()) {
        if (TutorController* tutor = Game::Tutor()) {
            tutor->EndTutor(*this);
        }
        return;
    }
    TutorPersHold::Freeze(TutorPersHold::GREETING);
    TutorPersHold::CameraToPers(LOOK_OFFSET);
    if (WindowsController* windows = Game::Windows()) {
        _onOpenWindow = windows->WindowOpenEvent.Subscribe(_alive.Wrap([this](AbstractWindow* window) { OnWindowOpen(window); }));
        // When the last window closes the button blinks again, so the player is still led to the
        // map if another window got in between.
        _onAllClosed = windows->WindowClosedAllEvent.Subscribe(_alive.Wrap([this](AbstractWindow*) { BlinkMapButton(); }));
    }
    _thoughts.Think(BUBBLE_KEY, _alive.Wrap([this] { _thoughts.Release(); }));
    BlinkMapButton();
    PointAtMapButton();
}

void TutorStoryMap::Dispose(bool /*needSave*/)
{
    if (TutorPersHold::OwnHomeMap() != nullptr) {
        _thoughts.Release();
    }
    StopListening();
    CloseHand();
    // A window held open must not outlive the tutor that held it.
    if (StoryMapWindow* held = _mapScreen.Get()) {
        // Must come before LetWindowGo, which empties the handle and does not touch CanClose
        // itself.
        held->CanClose.SetValue(true);
    }
    LetWindowGo();
}

// Null when the HUD, its content, the button's node or its component is not there; callers must
// test the result.
BasicButton* TutorStoryMap::MapButton()
{
    const HudContent* content = Game::HUD ? Game::HUD->Content.Get() : nullptr;
    engine::GameObject* node = content != nullptr ? content->btnMap.Get() : nullptr;
    return node != nullptr ? node->GetComponent<BasicButton>() : nullptr;
}

void TutorStoryMap::BlinkMapButton() const
{
    if (BasicButton* button = MapButton()) {
        button->StartBlinkAnimation();
    }
}

void TutorStoryMap::PointAtMapButton()
{
    CloseHand();
    BasicButton* button = MapButton();
    if (button == nullptr) {
        return;
    }
    TutorHand::CreateHandUI(&button->GetTransform(), 0)
        .Done(
            [this, alive = _alive.Token()](const engine::Handle<TutorHand>& made) {
                // The hand is made asynchronously. If the tutor has gone by then, the hand is
                // closed through its own handle and no member is touched.
                if (alive.expired()) {
                    if (TutorHand* hand = made.Get()) {
                        hand->Close();
                    }
                    return;
                }
                _hand = made;
            },
            [](const std::exception_ptr&) {});
}

void TutorStoryMap::OnWindowOpen(AbstractWindow* window)
{
    // The event reports other windows too; the cast lets only the story map through.
    auto* storyMap = dynamic_cast<StoryMapWindow*>(window);
    if (storyMap == nullptr || TutorPersHold::OwnHomeMap() == nullptr) {
        return;
    }
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySoundProhibited();
    }
    _thoughts.Release();
    // If a window is still held from an earlier opening, its hands are removed before the handle
    // is overwritten, since LetWindowGo could no longer reach them.
    if (StoryMapWindow* held = _mapScreen.Get()) {
        held->RemoveTutorHands();
    }
    HoldWindow(*storyMap);
}

void TutorStoryMap::HoldWindow(StoryMapWindow& window)
{
    _mapScreen = engine::Handle<StoryMapWindow>(&window);
    if (engine::GameObject* block = window.BackCloserBlock.Get()) {
        block->SetActive(true);
    }
    window.CanClose.SetValue(false);
    // The map lets itself be closed once it has drawn its events; the hold outlasts that.
    const engine::Handle<StoryMapWindow> held(&window);
    window.DrawPromise().Done(_alive.Wrap([this, held] {
        // Locks again only if this very window is still held. After an island tap or Dispose
        // _mapScreen is empty, so a late draw cannot lock a window that was already let go.
        if (StoryMapWindow* drawn = held.Get(); drawn != nullptr && drawn == _mapScreen.Get()) {
            drawn->CanClose.SetValue(false);
        }
    }));
    const UserStories* stories = Game::User != nullptr ? Game::User->UserStories.get() : nullptr;
    const std::shared_ptr<UserStoryChapter> chapter = stories != nullptr ? stories->Chapters.GetById(1) : nullptr;
    // Without the chapter or its first island the window is still held, just with no hand to point
    // the way.
    if (chapter != nullptr && chapter->FirstUserStoryIsland != nullptr) {
        window.ShowTutorHand(chapter->FirstUserStoryIsland->UserStory, -1.0f);
    }
    if (StoryMapButtonSpecial* home = window.homeMapButton.Get(); home != nullptr && home->btn) {
        home->btn->RemoveAllClickListeners();
    }
    window.IslandClickCallback = _alive.Wrap([this] { OnMapButtonClick(); });
}

// Closing is allowed first, while the handle still leads to the window. The key is saved before
// EndTutor, so a start check that follows does not start this tutorial again. A later Dispose
// finds the window and hand handles empty and has nothing left to undo there.
void TutorStoryMap::OnMapButtonClick()
{
    if (StoryMapWindow* held = _mapScreen.Get()) {
        held->CanClose.SetValue(true);
    }
    StopListening();
    CloseHand();
    if (BasicButton* button = MapButton()) {
        button->StopAmin();
    }
    LetWindowGo();
    if (Game::User != nullptr && Game::User->Settings != nullptr) {
        Game::User->Settings->SetWasStoryMapTutor(true);
    }
    if (TutorController* tutor = Game::Tutor()) {
        tutor->EndTutor(*this);
    }
}

// Empties the handle at the end, so a second call returns early. Allowing the window to close is
// left to the caller.
void TutorStoryMap::LetWindowGo()
{
    StoryMapWindow* held = _mapScreen.Get();
    if (held == nullptr) {
        return;
    }
    if (engine::GameObject* block = held->BackCloserBlock.Get()) {
        block->SetActive(false);
    }
    held->RemoveTutorHands();
    _mapScreen = {};
}

void TutorStoryMap::StopListening()
{
    _onOpenWindow.Dispose();
    _onAllClosed.Dispose();
}

void TutorStoryMap::CloseHand()
{
    if (TutorHand* hand = _hand.Get()) {
        hand->Close();
    }
    _hand = {};
}

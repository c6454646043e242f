/*
 * Runs the buffs tutorial as a chain of callbacks, each of which sets up the next. Window openings
 * lead from the HUD button to the store, a card click leads to the activation window, and the
 * activate click starts the ending. The ending shows its thoughts one after another, then waits on
 * the delivery car through a second window subscription. Leaving the home map is checked at
 * several points and ends the tutorial. DisposeTutor is the last thing done on each path that
 * calls it, and nothing touches the object's members afterwards.
 */
#include "Tutors/TutorBuff.h"

#include "Game.h"
#include "Map/MapHome.h"
#include "Map/MapObject.h"
#include "Map/MapObjects/MapObjectDeliveryCar.h"
#include "Tutors/TutorController.h"
#include "Tutors/TutorHand.h"
#include "Tutors/TutorPersHold.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/HUD/HUD.h"
#include "UI/HUD/HudContent.h"
#include "UI/Screens/Buffs/BuffCard.h"
#include "UI/Screens/Buffs/BuffsActivateWindow.h"
#include "UI/Screens/Buffs/BuffsStoreWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/UserData.h"
#include "User/UserSettings.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <array>
#include <exception>
#include <string_view>

namespace {

// Compared with ClassName() as text, so a renamed window class has to be renamed here too.
constexpr std::array<std::string_view, 4> BUFF_TUTOR_DELIVERY_WINDOWS{
    "DeliveryRestWindow", "DeliveryChooseWindow", "DeliveryChooseItemWindow", "DeliveryChooseResultWindow"};

// The handlers look at the current screen instead of the window passed by the event, and have to
// cope with null when no window is open.
AbstractWindow* BuffTutorTopWindow()
{
    const WindowsController* windows = Game::Windows();
    return windows != nullptr ? windows->CurrentScreen.Value().Get() : nullptr;
}

} // namespace

void TutorBuff::Start()
{
    // Missing settings count as a tutorial not yet done, so it starts; only a recorded completion
    // or a missing home map stops it.
    const UserSettings* settings = Game::User != nullptr ? Game::User->Settings.get() : nullptr;
    if (TutorPersHold::HomeMap() == nullptr || (settings != nullptr && settings->WasBuffTutor())) {
        TutorThought::DisposeTutor(this);
        return;
    }
    BuffTutor();
}

void TutorBuff::BuffTutor()
{
    if (TutorPersHold::HomeMap() == nullptr) {
        TutorThought::DisposeTutor(this);
        return;
    }
    TutorPersHold::Freeze(TutorPersHold::GREETING);
    TutorPersHold::CameraToPers(CAMERA_SHIFT);
    _thought.CloseHand();
    // The HUD shows its buffs button for a registered buff tutorial: the hand needs it shown now.
    if (HUD* hud = Game::HUD.Get()) {
        hud->UpdateButtonsVisibility();
    }
    // Without the button there is no hand, but the thought and the window subscription below are
    // still set up.
    const HudContent* content = Game::HUD ? Game::HUD->Content.Get() : nullptr;
    if (engine::GameObject* button = content != nullptr ? content->btnBuffs.Get() : nullptr) {
        TutorHand::CreateHandUI(&button->GetTransform(), 0.0f)
            .Done(_alive.Wrap([this](const engine::Handle<TutorHand>& hand) {
                _thought.KeepHand(hand);
                if (TutorHand* shown = hand.Get()) {
                    shown->GetTransform().SetLocalRotation(HAND_ROTATION);
                }
            }),
                [](const std::exception_ptr&) {});
        if (auto* grow = button->GetComponent<BasicButton>()) {
            grow->StartGrowAnimation();
        }
    }
    if (MapObject* player = TutorPersHold::PlayerObject(); player != nullptr && Game::Tutor() != nullptr) {
        Game::Tutor()->AddThoughtsBubbleSelfLocalized(*player, BUBBLE_KEY, _alive.Wrap([this] { OnCloseBubbleAction(); }));
    }
    if (WindowsController* windows = Game::Windows()) {
        _onOpenWindow = windows->WindowOpenEvent.Subscribe(_alive.Wrap([this](AbstractWindow*) { OnOpenWindowAction(); }));
    }
}

void TutorBuff::OnCloseBubbleAction()
{
    // Reached from the bubble, from window openings, from the ending and from Dispose. A character
    // that already wanders has nothing left to release, so repeated calls do nothing.
    if (TutorPersHold::Player() == nullptr || TutorPersHold::IsWandering()) {
        return;
    }
    if (TutorController* tutors = Game::Tutor()) {
        tutors->CloseThoughtsBubble();
    }
    TutorPersHold::Release(TutorPersHold::Stay::Once);
}

void TutorBuff::OnOpenWindowAction()
{
    // Whichever window opens, the character is released first; only the store takes the tutorial
    // further. The subscription stays, so the player may open other windows before it.
    if (TutorPersHold::HomeMap() != nullptr) {
        OnCloseBubbleAction();
    }
    auto* store = dynamic_cast<BuffsStoreWindow*>(BuffTutorTopWindow());
    if (store == nullptr) {
        return;
    }
    _thought.CloseHand();
    _buffsStoreWindow = store;
    // An empty store or a lost first card leaves no card to follow, and the handler stops with the
    // hand already closed.
    BuffCard* first = !store->allStore.empty() ? store->allStore.front().Get() : nullptr;
    if (first == nullptr) {
        return;
    }
    _buffCard = first;
    first->StartBlinkAnimation();
    // Only the first card answers while the tutorial runs.
    for (std::size_t index = 1; index < store->allStore.size(); ++index) {
        if (BuffCard* other = store->allStore[index].Get()) {
            other->RemoveAllClickListeners();
        }
    }
    // The store can be opened more than once; dropping the old subscription keeps one click from
    // being handled twice.
    _cardClick.Dispose();
    _cardClick = first->onClick().Subscribe(_alive.Wrap([this](const engine::Unit&) { OnButtonAction(); }));
}

void TutorBuff::OnButtonAction()
{
    // The activation window must already be the current screen when this click handler runs.
    // Otherwise nothing happens and the subscription waits for the next click.
    auto* window = dynamic_cast<BuffsActivateWindow*>(BuffTutorTopWindow());
    if (window == nullptr) {
        return;
    }
    _buffsActivateWindow = window;
    if (BasicButton* activate = window->buttonActivate()) {
        activate->StartGrowAnimation();
        _activateClick.Dispose();
        _activateClick = activate->onClick().Subscribe(_alive.Wrap([this](const engine::Unit&) { StartEndingSequence(); }));
    }
    if (BasicButton* remove = window->buttonRemove()) {
        // Removing the buff would lead away from the activation, so the button loses its listeners
        // and is locked.
        remove->RemoveAllClickListeners();
        remove->SetLock(true, false, true);
    }
}

void TutorBuff::StartEndingSequence()
{
    // Windows opened during the ending must no longer reach the store handler, so the
    // subscriptions of the first part go before anything else.
    _onOpenWindow.Dispose();
    _cardClick.Dispose();
    _activateClick.Dispose();
    if (Game::User != nullptr && Game::User->Settings != nullptr) {
        // Recorded before the closing thoughts, so a tutorial broken off during them does not
        // start again.
        Game::User->Settings->SetWasBuffTutor(true);
    }
    _thought.CloseHand();
    EndingSequence(1);
}

void TutorBuff::EndingSequence(int stage)
{
    if (TutorPersHold::HomeMap() == nullptr) {
        TutorThought::DisposeTutor(this);
        return;
    }
    // The stage is also the suffix of the text key. Stages 1, 2 and 3 show FINISH_KEY with 1, 2
    // and 3 appended; the callback of the third calls stage 4, which exceeds FINISH_BUBBLES and
    // moves on to the car.
    if (stage > FINISH_BUBBLES) {
        OnCloseBubbleAction();
        PointAtDeliveryCar();
        return;
    }
    // Frozen only when it wanders, so a character still held from the previous stage is not frozen
    // again.
    if (TutorPersHold::IsWandering()) {
        TutorPersHold::Freeze(TutorPersHold::WORRY);
    }
    TutorPersHold::CameraToPers(CAMERA_SHIFT);
    if (MapObject* player = TutorPersHold::PlayerObject(); player != nullptr && Game::Tutor() != nullptr) {
        Game::Tutor()->AddThoughtsBubbleSelfLocalized(
            *player, FINISH_KEY + std::to_string(stage), _alive.Wrap([this, stage] { EndingSequence(stage + 1); }));
    }
}

// On a farm without a delivery car there is nothing to point at: the tutorial ends there.
void TutorBuff::PointAtDeliveryCar()
{
    const MapHome* home = TutorPersHold::HomeMap();
    MapObjectDeliveryCar* car = home != nullptr ? home->GetByType<MapObjectDeliveryCar>() : nullptr;
    if (car == nullptr) {
        TutorThought::DisposeTutor(this);
        return;
    }
    _thought.CloseHand();
    TutorHand::CreateHand(car).Done(
        _alive.Wrap([this](const engine::Handle<TutorHand>& hand) { _thought.KeepHand(hand); }), [](const std::exception_ptr&) {});
    TutorPersHold::CameraTo(car->WorldPosition());
    if (WindowsController* windows = Game::Windows()) {
        _onOpenWindow2 = windows->WindowOpenEvent.Subscribe(_alive.Wrap([this](AbstractWindow*) { OnOpenWindowAction2(); }));
    }
}

void TutorBuff::OnOpenWindowAction2()
{
    // Other windows leave the hand and the subscription in place until one of the four delivery
    // windows is on top.
    const AbstractWindow* top = BuffTutorTopWindow();
    if (TutorPersHold::HomeMap() == nullptr || top == nullptr
        || std::find(BUFF_TUTOR_DELIVERY_WINDOWS.begin(), BUFF_TUTOR_DELIVERY_WINDOWS.end(), top->ClassName())
            == BUFF_TUTOR_DELIVERY_WINDOWS.end()) {
        return;
    }
    _thought.CloseHand();
    _onOpenWindow2.Dispose();
    TutorThought::DisposeTutor(this);
}

void TutorBuff::Dispose(bool)
{
    // Releases the character first, which does nothing if it already wanders, then drops every
    // subscription and the hand, whichever stage the tutorial had reached.
    OnCloseBubbleAction();
    _onOpenWindow.Dispose();
    _onOpenWindow2.Dispose();
    _cardClick.Dispose();
    _activateClick.Dispose();
    _thought.CloseHand();
}

/*
 * Waits for the blow reported by the story's dynamite editor while a tutorial hand points at the
 * HUD button. Two promises carry the state: one resolves on the blow, the other when the first
 * hand appears, and the task's result chains them. Subscriptions and the hand live in members that
 * capture this, so both Dispose and the destructor release them.
 */
#include "Static/Story/Quests/TaskDynamite.h"

#include "Game.h"
#include "Map/Editor/StoryDynamiteController.h"
#include "Map/MapBase.h"
#include "Static/Story/Quests/LocationQuests.h"
#include "Tutors/TutorHand.h"
#include "UI/HUD/HUD.h"
#include "UI/HUD/HudContent.h"
#include "UI/HUD/PCBuildingPanel/BuildingPanel.h"
#include "User/UserData.h"
#include "User/UserSettings.h"

#include "engine/core/FrameStreams.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"

namespace {

engine::Transform* DynamiteButton()
{
    HUD* hud = Game::HUD.Get();
    HudContent* content = hud != nullptr ? hud->Content.Get() : nullptr;
    engine::GameObject* button = content != nullptr ? content->btnDynamite.Get() : nullptr;
    return button != nullptr ? &button->GetTransform() : nullptr;
}

} // namespace

TaskDynamite::~TaskDynamite() { ReleaseListeners(); }

const ActionType& TaskDynamite::Type() const { return LocationQuests::GetTaskType(TYPE); }

engine::Promise<void> TaskDynamite::Execute()
{
    if (Game::User != nullptr && Game::User->Settings != nullptr) {
        // Set before the HUD refresh below, so a refresh that reads the flag finds it already set.
        Game::User->Settings->SetWasBombTutor(true);
    }
    if (HUD* hud = Game::HUD.Get()) {
        hud->UpdateButtonsVisibility();
    }
    MapBase* map = Game::Map();
    if (auto* dynamite = map != nullptr ? dynamic_cast<StoryDynamiteController*>(map->Editor.get()) : nullptr) {
        _blow = dynamite->OnBlow.Subscribe([this] {
            // The subscription stays active after the first blow, so later blows must not resolve
            // the promise again.
            if (_executePromise.IsPending()) {
                _executePromise.Resolve();
            }
        });
    }
    ShowHand();
    engine::Promise<void> executed = _executePromise;
    // The hand gates the result: with a delay of 3 seconds and a blow after 2, the blow's promise
    // is already resolved, yet the task ends only once the hand arrives.
    return _handPromise.Then([executed] { return executed; });
}

// The timer fires every delay until a hand exists: a button that is missing
// now may be there on the next try.
void TaskDynamite::ShowHand()
{
    if (handShowDelay <= 0.0f) {
        CreateHand();
        return;
    }
    dynamiteSubscribe = engine::FrameStreams::Interval(handShowDelay, [this] { CreateHand(); });
}

void TaskDynamite::CreateHand()
{
    std::weak_ptr<AbstractAction> weak = weak_from_this();
    TutorHand::CreateHandUI(DynamiteButton(), 0.0f)
        .Then([weak, this](const engine::Handle<TutorHand>& hand) {
            // The lock comes first because this may be gone by the time the hand is ready, and
            // IsDisposed can be read only while the action lives.
            if (const auto alive = weak.lock(); alive != nullptr && !IsDisposed) {
                OnHand(hand);
            } else if (TutorHand* orphan = hand.Get()) {
                // Nobody else holds a hand that comes too late, so it is closed here.
                orphan->Close();
            }
        })
        .Catch([](const std::exception_ptr&) {});
}

void TaskDynamite::OnHand(engine::Handle<TutorHand> hand)
{
    // The timer stops only now that a hand exists. A creation begun by an earlier tick may still
    // deliver another one, so the previous hand is closed before the new one is stored.
    dynamiteSubscribe.Dispose();
    CloseHand();
    _hand = std::move(hand);
    if (_handPromise.IsPending()) {
        _handPromise.Resolve();
    }
    HUD* hud = Game::HUD.Get();
    if (BuildingPanel* panel = hud != nullptr ? hud->PlacementMenu() : nullptr) {
        _panelOpen = panel->OnOpenBuildingPanel.Subscribe([this] { ListenConfirm(true); });
        _panelClose = panel->OnCloseBuildingPanel.Subscribe([this] { ListenConfirm(false); });
    }
}

void TaskDynamite::ListenConfirm(bool open)
{
    // Dropped on opening and closing alike, so at most one click subscription is held; a closed
    // panel leaves none.
    _confirm.Dispose();
    HUD* hud = Game::HUD.Get();
    BuildingPanel* panel = hud != nullptr ? hud->PlacementMenu() : nullptr;
    engine::Button* confirm = open && panel != nullptr ? panel->DynamiteConfirm() : nullptr;
    if (confirm != nullptr) {
        // Confirming only removes the guidance; the task itself still waits for the blow.
        _confirm = confirm->OnClick().Subscribe([this](const engine::Unit&) {
            StopListeningPanel();
            CloseHand();
        });
    }
}

void TaskDynamite::StopListeningPanel()
{
    _confirm.Dispose();
    _panelOpen.Dispose();
    _panelClose.Dispose();
}

void TaskDynamite::CloseHand()
{
    if (TutorHand* hand = _hand.Get()) {
        hand->Close();
    }
    _hand = {};
}

void TaskDynamite::ReleaseListeners()
{
    StopListeningPanel();
    dynamiteSubscribe.Dispose();
    CloseHand();
    _blow.Dispose();
}

void TaskDynamite::Dispose()
{
    ReleaseListeners();
    LocationTask::Dispose();
}

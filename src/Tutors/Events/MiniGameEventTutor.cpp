/*
 * Carries the common course of a mini-game tutorial: Begin decides whether to start, the window
 * subscription feeds OnWindowOpen, and AfterAll ends the tutorial with a save. Hands are made
 * asynchronously and kept in one handle, which CloseHand and HasLiveHand work on. The window and
 * hand callbacks go through Guard, so they fall silent once the tutorial is disposed or destroyed.
 */
#include "Tutors/Events/MiniGameEventTutor.h"

#include "Game.h"
#include "Map/MapBase.h"
#include "Tutors/TutorController.h"
#include "Tutors/TutorHand.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/UserData.h"
#include "User/UserSettings.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include <exception>

MiniGameEventTutor::~MiniGameEventTutor() { _windowOpen.Dispose(); }

bool MiniGameEventTutor::WasKey(std::string_view key)
{
    const UserSettings* settings = Game::User != nullptr ? Game::User->Settings.get() : nullptr;
    // A missing player or missing settings reads as not done, just like a stored 0.
    return settings != nullptr && settings->GetInt(std::string(key)) > 0;
}

void MiniGameEventTutor::CheckTutors()
{
    if (TutorController* tutors = Game::Tutor()) {
        tutors->Check();
    }
}

void MiniGameEventTutor::Begin()
{
    const MapBase* map = Game::Map();
    if (IsAlreadyActive() || Game::User == nullptr || map == nullptr || !map->IsFarm()) {
        return;
    }
    if (WasTutor()) {
        Dispose(false);
        return;
    }
    Start();
}

void MiniGameEventTutor::AddListeners()
{
    if (WindowsController* windows = Game::Windows()) {
        // The subscription is kept in a member so that RemoveListeners or the destructor can end
        // it.
        _windowOpen = windows->WindowOpenEvent.Subscribe(Guard([this](AbstractWindow* win) {
            if (win != nullptr) {
                OnWindowOpen(win);
            }
        }));
    }
}

void MiniGameEventTutor::RemoveListeners() { _windowOpen.Dispose(); }

void MiniGameEventTutor::AfterAll()
{
    CloseHand();
    // Comes last, since the tutorial may be gone once Dispose returns.
    Dispose(true);
}

LineTutorWindow* MiniGameEventTutor::ShowText(const std::string& head, std::string_view key, TutorAlign align,
    std::function<void()> onClose, std::optional<float> backAlpha)
{
    LineTutorWindow* window = LineTutorWindow::Of(head, Utils::Localize(key), true, false, std::move(onClose), align);
    // When no window could be made there is nothing to dim, and the caller receives the null and
    // has to handle it.
    if (window != nullptr && backAlpha.has_value()) {
        window->SetBackAlpha(*backAlpha);
    }
    return window;
}

void MiniGameEventTutor::CreateHand(engine::Transform* parent, engine::Transform* target, bool upturned, float turn)
{
    if (target == nullptr) {
        return;
    }
    // The target is held by a handle because it may be destroyed while the hand is being made. The
    // hand is then still stored, so that CloseHand can reach it, but it is not aimed.
    const engine::Handle<engine::GameObject> aim(&target->GetGameObject());
    ::TutorHand::CreateHandUI(parent, 0)
        .Done(Guard([this, aim, upturned, turn](const engine::Handle<::TutorHand>& created) {
            ::TutorHand* hand = created.Get();
            if (hand == nullptr) {
                return;
            }
            TutorHand = created;
            if (engine::GameObject* point = aim.Get()) {
                AimHand(*hand, point->GetTransform(), upturned, turn);
            }
        }),
            [](const std::exception_ptr&) {});
}

void MiniGameEventTutor::AimHand(::TutorHand& hand, engine::Transform& target, bool upturned, float turn)
{
    hand.AimAt(target);
    hand.GetTransform().SetLocalRotation(turn);
    // No position is passed, so the hand stays where AimAt put it and only the flip can apply.
    PlaceHand(hand, std::nullopt, upturned);
}

void MiniGameEventTutor::PlaceHand(::TutorHand& hand, std::optional<engine::Vector3> position, bool upturned)
{
    if (position.has_value()) {
        hand.GetTransform().SetPosition(*position);
    }
    if (upturned) {
        // A half turn about the horizontal axis turns the picture upside down.
        engine::Vector3 scale = hand.GetTransform().LocalScale();
        // The sign is flipped rather than set, so upturning the same hand twice restores it: y
        // goes from 1 to -1 and back to 1.
        scale.y = -scale.y;
        hand.GetTransform().SetLocalScale(scale);
    }
}

void MiniGameEventTutor::CloseHand()
{
    if (::TutorHand* hand = TutorHand.Get()) {
        hand->Close();
    }
    // Emptied at once, so HasLiveHand answers false right after this call.
    TutorHand = {};
}

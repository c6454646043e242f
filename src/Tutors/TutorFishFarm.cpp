/*
 * Runs a two-step tutorial at the fish storage, choosing the step from two saved keys and the
 * storage's level. Start waits for the deferred window queue, and Decide then opens a step, ends
 * the tutorial or waits for the storage to be finished. Both steps place the player by the
 * storage, point a hand at it and show a thought, then wait for one event: the purchase window for
 * the first, a panel for the second. An update of the finished storage leads from the first to the
 * second. Callbacks are guarded by the alive token, since they may come after the tutorial is
 * gone.
 */
#include "Tutors/TutorFishFarm.h"

#include "Events/EventController.h"
#include "Game.h"
#include "Map/MapHome.h"
#include "Map/MapObjects/MapObjectFishSlotsContainer.h"
#include "Map/MapObjects/MapObjectFishStorage.h"
#include "Static/Entities/EntityLevel.h"
#include "Tutors/TutorController.h"
#include "Tutors/TutorHand.h"
#include "UI/Floating/FloatingPanelsManager.h"
#include "UI/ServerWindowsController.h"
#include "UI/Screens/NeedBuy/NeedBuyWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/Map/Production/UserMapObjectFishSlot.h"
#include "User/Map/UserMapObject.h"
#include "User/UserData.h"
#include "User/UserSettings.h"

#include "engine/scene/Transform.h"

#include <exception>

namespace {

using FishFarmUpdates = EventController::EventDelegate<MapEvents::UserMapObjectUpdate>;

UserSettings* FishFarmSettings() { return Game::User != nullptr ? Game::User->Settings.get() : nullptr; }

// With no user loaded the key reads as not set, and SaveFishFarmKey does nothing.
bool FishFarmKeySet(const char* key)
{
    const UserSettings* settings = FishFarmSettings();
    return settings != nullptr && settings->GetInt(key) > 0;
}

void SaveFishFarmKey(const char* key)
{
    if (UserSettings* settings = FishFarmSettings()) {
        settings->Set(key, 1, true);
    }
}

bool FishStorageBuilding(const MapObjectFishStorage& storage)
{
    return storage.UserMapObject != nullptr && storage.UserMapObject->IsUnderConstruction();
}

} // namespace

MapObjectFishStorage* TutorFishFarm::FindStorage()
{
    MapHome* map = TutorPersHold::OwnHomeMap();
    return map != nullptr ? map->GetByType<MapObjectFishStorage>() : nullptr;
}

// An unknown level gives 0, which counts as not upgraded in the comparisons below.
int TutorFishFarm::LevelOf(const MapObjectFishStorage& storage)
{
    return storage.UserMapObject != nullptr && storage.UserMapObject->Level != nullptr ? storage.UserMapObject->Level->Id : 0;
}

void TutorFishFarm::Start()
{
    if (FindStorage() == nullptr || Game::ServerWindowsController == nullptr) {
        End();
        return;
    }
    Game::ServerWindowsController->QueueDeferred().Done(_alive.Wrap([this] { Decide(); }));
}

// With neither key set the first step runs. With only the first key set, a finished storage of
// level 2 opens the second step, while one at level 1 or still under construction leaves the
// tutorial listening for updates. With both keys set it ends.
void TutorFishFarm::Decide()
{
    const MapObjectFishStorage* storage = FindStorage();
    if (!FishFarmKeySet(STEP_1_KEY)) {
        StartStep1();
    } else if (FishFarmKeySet(STEP_2_KEY)) {
        End();
    } else if (storage != nullptr && LevelOf(*storage) > 1 && !FishStorageBuilding(*storage)) {
        StartStep2();
    } else {
        ListenToUpdates();
    }
}

void TutorFishFarm::StartStep1()
{
    const MapObjectFishStorage* storage = FindStorage();
    if (storage == nullptr || FishFarmKeySet(STEP_1_KEY)) {
        End();
        return;
    }
    // A storage already at level 2 has nothing left to show here, so the key is saved and the
    // tutorial ends. A later Start would find that key and go on from Decide.
    if (LevelOf(*storage) >= 2) {
        SaveFishFarmKey(STEP_1_KEY);
        End();
        return;
    }
    StandByStorage(TutorPersHold::GREETING);
    // Listening begins already in the first step, so a storage finished while this step is still
    // open leads on to the second one.
    ListenToUpdates();
    CloseHand();
    PointAtStorage(false);
    _thoughts.Think("tutor_fish_farm_text", _alive.Wrap([this] { OnBubbleClosed(); }));
    if (WindowsController* windows = Game::Windows()) {
        _onOpenWindow = windows->WindowOpenEvent.Subscribe(_alive.Wrap([this](AbstractWindow* window) { OnWindowOpen(window); }));
    }
}

void TutorFishFarm::OnWindowOpen(const AbstractWindow* window)
{
    // The cast also fails for a null window, so only a purchase window opened on the player's own
    // home map completes the step.
    if (dynamic_cast<const NeedBuyWindow*>(window) == nullptr || TutorPersHold::OwnHomeMap() == nullptr) {
        return;
    }
    CloseHand();
    _thoughts.Release(TutorPersHold::Stay::Once);
    SaveFishFarmKey(STEP_1_KEY);
    // The tutor stays for the second step.
    _onOpenWindow.Dispose();
}

void TutorFishFarm::OnMapObjectUpdate(const MapEvents::UserMapObjectUpdate& update)
{
    const MapObjectFishStorage* storage = FindStorage();
    if (storage == nullptr || update.UserMapObject == nullptr || storage->UserMapObject == nullptr
        || update.UserMapObject->Id != storage->UserMapObject->Id || FishStorageBuilding(*storage)) {
        return;
    }
    // Stopped before the step opens, so further updates of the storage do not open it again.
    StopListeningToUpdates();
    StartStep2();
}

void TutorFishFarm::StartStep2()
{
    // Reaching this step through an update means the purchase was made even if its window was not
    // noticed, so the first step is marked done too.
    if (!FishFarmKeySet(STEP_1_KEY)) {
        SaveFishFarmKey(STEP_1_KEY);
    }
    CloseHand();
    const MapObjectFishStorage* storage = FindStorage();
    if (storage == nullptr || FishFarmKeySet(STEP_2_KEY) || FishStorageBuilding(*storage) || LevelOf(*storage) <= 1) {
        End();
        return;
    }
    const MapHome* map = TutorPersHold::OwnHomeMap();
    const auto* container = map != nullptr ? map->GetByType<MapObjectFishSlotsContainer>() : nullptr;
    const UserMapObjectFishSlot* slots = container != nullptr ? container->UserFishSlots() : nullptr;
    // With SHOWN_SLOTS at 2, a container showing 3 slots marks the step done without playing it,
    // while 2 slots play it. A container or slot data that is not there plays it as well.
    if (slots != nullptr && static_cast<int>(slots->GetSlotsToShow().size()) > SHOWN_SLOTS) {
        SaveFishFarmKey(STEP_2_KEY);
        End();
        return;
    }
    StandByStorage(TutorPersHold::WORRY);
    PointAtStorage(true);
    _thoughts.Think("tutor_fish_farm_text_2", _alive.Wrap([this] { OnBubbleClosed(); }));
    if (FloatingPanelsManager* panels = Game::FloatingPanels()) {
        _onPanelOpen = panels->VariablePanelOpenEvent.Subscribe(_alive.Wrap([this](UiPanelBase*) { OnPanelOpen(); }));
    }
}

void TutorFishFarm::OnPanelOpen()
{
    if (TutorPersHold::OwnHomeMap() == nullptr) {
        return;
    }
    _thoughts.Release(TutorPersHold::Stay::Once);
    SaveFishFarmKey(STEP_2_KEY);
    _onPanelOpen.Dispose();
    // Comes last, after the key is saved, because the controller is handed this very tutorial and
    // nothing of it is used afterwards.
    End();
}

void TutorFishFarm::StandByStorage(const char* anim)
{
    const MapObjectFishStorage* storage = FindStorage();
    MapBase* map = Game::Map();
    if (MapObject* player = map != nullptr ? map->Player.Get() : nullptr; player != nullptr && storage != nullptr) {
        // A storage at cell (30, 40) puts the player at (28, 34). With no player or storage, the
        // freeze and the camera call below still run.
        player->SetPosition(storage->Position() + PLAYER_OFFSET, true, true);
    }
    TutorPersHold::Freeze(anim);
    TutorPersHold::CameraToPers(LOOK_X, LOOK_Y);
}

// Closing the thought saves no key: the step stays open until its window or panel does, and the
// camera moves on to the storage.
void TutorFishFarm::OnBubbleClosed()
{
    _thoughts.Release(TutorPersHold::Stay::Once);
    if (const MapObjectFishStorage* storage = FindStorage()) {
        TutorPersHold::CameraTo(storage->GetTransform().LocalPosition());
    }
}

void TutorFishFarm::PointAtStorage(bool shifted)
{
    TutorHand::CreateHand(FindStorage())
        .Done(
            [this, alive = _alive.Token(), shifted](const engine::Handle<TutorHand>& made) {
                TutorHand* hand = made.Get();
                if (hand == nullptr) {
                    return;
                }
                // The token is tested first, because _ended belongs to this object and may be read
                // only while it lives. A hand that arrives too late is closed here, as no one else
                // holds it.
                if (alive.expired() || _ended) {
                    hand->Close();
                    return;
                }
                CloseHand();
                if (shifted) {
                    engine::Transform& transform = hand->GetTransform();
                    // The shift is -1.1 on both axes, so a hand at (5, 3) goes to (3.9, 1.9).
                    transform.SetPosition(transform.Position() + engine::Vector3{HAND_SHIFT, HAND_SHIFT, 0.0f});
                }
                _hand = made;
            },
            [](const std::exception_ptr&) {});
}

void TutorFishFarm::ListenToUpdates()
{
    // Without a controller the flag stays false, so a later call can still subscribe.
    if (_listensToUpdates || EventController::Instance() == nullptr) {
        return;
    }
    _listensToUpdates = true;
    EventController::AddListener(FishFarmUpdates(this, _alive.Wrap([this](const MapEvents::UserMapObjectUpdate& update) {
        OnMapObjectUpdate(update);
    })));
}

void TutorFishFarm::StopListeningToUpdates()
{
    if (_listensToUpdates && EventController::Instance() != nullptr) {
        EventController::RemoveListener(FishFarmUpdates(this, nullptr));
    }
    _listensToUpdates = false;
}

void TutorFishFarm::Dispose(bool /*needSave*/)
{
    // Set before the rest, so a hand still being made closes itself on arrival instead of being
    // kept.
    _ended = true;
    _thoughts.Release(TutorPersHold::Stay::Once);
    _onOpenWindow.Dispose();
    _onPanelOpen.Dispose();
    CloseHand();
    StopListeningToUpdates();
}

void TutorFishFarm::CloseHand()
{
    if (TutorHand* hand = _hand.Get()) {
        hand->Close();
    }
    _hand = {};
}

void TutorFishFarm::End()
{
    if (TutorController* tutor = Game::Tutor()) {
        tutor->EndTutor(*this);
    }
}

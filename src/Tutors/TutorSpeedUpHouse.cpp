/*
 * Teaches one house at a time: the saved keys pick a model, its object is found on the map, and
 * then the scene is set, the house is marked as taught, or the tutor waits for another map load.
 * Once the scene is set, a map object update that shows the house above level 1 saves its key and
 * ends the tutor. Callbacks can arrive after the tutor is gone, so they are wrapped by or check
 * _alive, and house and hand are kept as handles and read again at each use.
 */
#include "Tutors/TutorSpeedUpHouse.h"

#include "Events/EventController.h"
#include "Game.h"
#include "IsoEngine/IsoViewPort.h"
#include "Map/MapHome.h"
#include "Map/MapLoader.h"
#include "Map/MapObjects/MapObjectFeatures.h"
#include "Map/MapObjects/MapObjectSpeedupHouse.h"
#include "Map/MapTouchController.h"
#include "Static/Entities/EntityLevel.h"
#include "Tutors/TutorController.h"
#include "Tutors/TutorHand.h"
#include "UI/OffersController.h"
#include "User/Map/SpeedUpHouse/UserMapObjectSpeedUpHouse.h"
#include "User/Map/UserMap.h"
#include "User/UserData.h"
#include "User/UserSettings.h"
#include "Utils/Utils.h"

#include "engine/scene/Transform.h"

#include <algorithm>
#include <cctype>
#include <exception>

namespace {

using SpeedUpHouseUpdates = EventController::EventDelegate<MapEvents::UserMapObjectUpdate>;

UserSettings* SpeedUpHouseSettings() { return Game::User != nullptr ? Game::User->Settings.get() : nullptr; }

// A house without a level counts as 0, so it is treated as not yet upgraded.
int SpeedUpHouseLevelId(const UserMapObject& house) { return house.Level != nullptr ? house.Level->Id : 0; }

IsoCell SpeedUpHousePlayerCell(const std::string& modelId)
{
    if (modelId == TutorSpeedUpHouse::PUMP_HOUSE) {
        return {-1, 59};
    }
    return modelId == TutorSpeedUpHouse::VAGON ? IsoCell{7, 72} : IsoCell{4, 73};
}

} // namespace

// The keys are tested from the later house back: a pump house key of 1 gives VAGON whatever the
// thresher key says, a thresher key of 1 alone gives PUMP_HOUSE, and no key or no settings gives
// TRESHER.
std::string TutorSpeedUpHouse::SelectModelId()
{
    const UserSettings* settings = SpeedUpHouseSettings();
    if (settings != nullptr && settings->WasPumpHouseTutor() == 1) {
        return VAGON;
    }
    return settings != nullptr && settings->WasTresherTutor() == 1 ? PUMP_HOUSE : TRESHER;
}

void TutorSpeedUpHouse::Start()
{
    if (OffersController::GetStoryOfferMeta1() == nullptr) {
        StartForModel(SelectModelId());
    }
}

// Can run more than once on the same tutor, because the map load handler calls Start again, which
// picks the model afresh. The house handle is then renewed, while the flags keep the subscriptions
// single.
void TutorSpeedUpHouse::StartForModel(const std::string& modelId)
{
    _modelId = modelId;
    MapBase* map = Game::Map();
    MapObject* house = map != nullptr ? map->GetObjectByEntityModelId(modelId) : nullptr;
    if (house == nullptr || dynamic_cast<UserMapObjectSpeedUpHouse*>(house->UserMapObject.get()) == nullptr) {
        return;
    }
    _upgradeHouse = engine::Handle<MapObject>(house);
    // Subscribed before the check below, so a tutor that cannot begin yet gets another try when
    // the player's own farm loads.
    if (!_mapLoadSubscribed && Game::MapLoader != nullptr) {
        _mapLoadSubscribed = true;
        _mapLoaded = Game::MapLoader->MapLoadedEvent.Subscribe(_alive.Wrap([this](const UserMap&) {
            if (TutorPersHold::OwnHomeMap() != nullptr && Game::Map()->IsFarm()) {
                Start();
            }
        }));
    }
    if (CanInitTutor()) {
        InitTutor();
        return;
    }
    const auto* speedup = dynamic_cast<const MapObjectSpeedupHouse*>(house);
    // A house that cannot be taught but is already available is marked as taught, so the next
    // SelectModelId moves on to the following one.
    if (speedup != nullptr && speedup->IsAvailable()) {
        SaveModelKey();
        if (TutorController* tutor = Game::Tutor()) {
            tutor->EndTutor(*this);
        }
    }
}

bool TutorSpeedUpHouse::CanInitTutor() const
{
    const MapObject* house = _upgradeHouse.Get();
    // Level 2 is the first upgraded level, matching OnMapObjectUpdate: a house at level 1 is still
    // taught, one at level 2 is not.
    if (house == nullptr || house->UserMapObject == nullptr || SpeedUpHouseLevelId(*house->UserMapObject) >= 2) {
        return false;
    }
    const auto island = MapObjectFeatures::Instance().IslandWhereCanGet(*house->UserMapObject);
    return island.has_value() && (island->IsPassed || island->IsCompleteTimerTick);
}

void TutorSpeedUpHouse::InitTutor()
{
    MapBase* map = Game::Map();
    if (MapObject* player = map != nullptr ? map->Player.Get() : nullptr) {
        player->SetPosition(SpeedUpHousePlayerCell(_modelId), true, true);
    }
    TutorPersHold::Freeze(TutorPersHold::GREETING);
    std::string key = _modelId;
    // The text key uses the model in lower case: "PumpHouse" becomes "tutor_pumphouse_text". The
    // unsigned char parameter matters because std::tolower is undefined for negative values.
    std::ranges::transform(key, key.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    _thoughts.Think("tutor_" + key + "_text", _alive.Wrap([this] { _thoughts.Release(TutorPersHold::Stay::HomeOnly); }));
    Utils::Wait(CAMERA_DELAY).Done(_alive.Wrap([this] { MoveCamera(); }));
    PointAtHouse();
    // InitTutor may run again after a map load; the flag keeps one listener per tutor.
    if (!_listensToUpdates && EventController::Instance() != nullptr) {
        _listensToUpdates = true;
        EventController::AddListener(SpeedUpHouseUpdates(this, _alive.Wrap([this](const MapEvents::UserMapObjectUpdate& update) {
            OnMapObjectUpdate(update);
        })));
    }
}

void TutorSpeedUpHouse::OnMapObjectUpdate(const MapEvents::UserMapObjectUpdate& update)
{
    const MapObject* house = _upgradeHouse.Get();
    // Updates come for other map objects too, so the Id must match. The level is read from the
    // update: 1 is ignored, 2 goes on to finish the tutorial.
    if (house == nullptr || house->UserMapObject == nullptr || update.UserMapObject == nullptr
        || update.UserMapObject->Id != house->UserMapObject->Id || SpeedUpHouseLevelId(*update.UserMapObject) <= 1) {
        return;
    }
    CloseHand();
    _thoughts.Release(TutorPersHold::Stay::HomeOnly);
    // Saved before EndTutor, so a start check that follows already sees this house as taught.
    SaveModelKey();
    if (TutorController* tutor = Game::Tutor()) {
        tutor->CloseThoughtsBubble();
        tutor->EndTutor(*this);
    }
}

void TutorSpeedUpHouse::Dispose(bool /*needSave*/)
{
    // A disposed tutor may still be alive as an object; this flag lets a hand that arrives late be
    // closed instead of kept.
    _ended = true;
    StopListening();
    CloseHand();
    _thoughts.Release(TutorPersHold::Stay::HomeOnly);
}

void TutorSpeedUpHouse::StopListening()
{
    _mapLoaded.Dispose();
    if (_listensToUpdates && EventController::Instance() != nullptr) {
        EventController::RemoveListener(SpeedUpHouseUpdates(this, nullptr));
    }
    _listensToUpdates = false;
}

void TutorSpeedUpHouse::PointAtHouse()
{
    CloseHand();
    TutorHand::CreateHand(_upgradeHouse.Get())
        .Done(
            [this, alive = _alive.Token()](const engine::Handle<TutorHand>& made) {
                TutorHand* hand = made.Get();
                if (hand == nullptr) {
                    return;
                }
                // The token is tested first: if it has expired, the short circuit keeps _ended, a
                // member of a destroyed tutor, from being read.
                if (alive.expired() || _ended) {
                    hand->Close();
                    return;
                }
                // Closes a hand that an overlapping request may have delivered since the first
                // CloseHand, so only the newest stays.
                CloseHand();
                engine::Transform& transform = hand->GetTransform();
                transform.SetLocalPosition(transform.LocalPosition() + engine::Vector3{0.0f, HAND_RAISE, 0.0f});
                _hand = made;
            },
            [](const std::exception_ptr&) {});
}

void TutorSpeedUpHouse::MoveCamera() const
{
    MapBase* map = Game::Map();
    const MapObject* house = _upgradeHouse.Get();
    if (map != nullptr && map->ViewPort && house != nullptr) {
        map->ViewPort->MoveTo(house->Position(), CAMERA_TIME, MapTouchController::ZOOM()).Done();
    }
}

// Empties the handle as well, so calling it again or with no hand does nothing.
void TutorSpeedUpHouse::CloseHand()
{
    if (TutorHand* hand = _hand.Get()) {
        hand->Close();
    }
    _hand = {};
}

void TutorSpeedUpHouse::SaveModelKey() const
{
    UserSettings* settings = SpeedUpHouseSettings();
    if (settings == nullptr) {
        return;
    }
    if (_modelId == PUMP_HOUSE) {
        settings->SetWasPumpHouseTutor(1);
    } else if (_modelId == VAGON) {
        settings->SetWasVagonTutor(1);
    } else {
        settings->SetWasTresherTutor(1);
    }
}

#include "Map/MapHome.h"

#include "Events/EventController.h"
#include "Game.h"
#include "Map/Expansions/MapSurfaceExpansions.h"
#include "Map/MapObjectPlayer.h"
#include "Map/MapObjects/MapObjectHelicopterBase.h"
#include "Map/MapObjects/MapObjectOrdersBoard.h"
#include "Map/MapObjects/MapObjectOrdersBoardCar.h"
#include "Map/MapObjects/MapObjectRailwayStation.h"
#include "Map/MapObjects/MapObjectTrain.h"
#include "Static/Entities/Entity.h"
#include "User/Map/UserMap.h"
#include "User/Map/UserMapObject.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"

#include <climits>
#include <stdexcept>

namespace {

constexpr int NEW_LAYOUT_VERSION = 3;

// The first map object of the class, named for look-ups by name.
template <class T>
T* NamedHomeObject(const MapBase& map, const char* name)
{
    for (MapObject* object : map.MapObjects()) {
        if (auto* found = dynamic_cast<T*>(object)) {
            found->GetGameObject().SetName(name);
            return found;
        }
    }
    return nullptr;
}

template <class T>
T& AddHomeVehicle(MapBase& map, IsoCell size, const char* name)
{
    T& vehicle = map.CreateIsoObject<T>(size);
    vehicle.GetGameObject().SetName(name);
    map.AddChild(vehicle);
    return vehicle;
}

} // namespace

MapHome::MapHome() = default;

MapHome::~MapHome() = default;

IsoCell MapHome::GetRightExitPath() { return Game::MapHomeVersion < NEW_LAYOUT_VERSION ? RIGHT_EXIT_OLD : RIGHT_EXIT; }

engine::Promise<void> MapHome::Init(Progress onProgress)
{
    Expansions = std::make_unique<MapSurfaceExpansions>(*this);
    engine::Handle<MapHome> self(this);
    return MapBase::Init(std::move(onProgress)).Then([self] {
        MapHome* map = self.Get();
        if (map == nullptr) {
            return;
        }
        map->CreateCommonObjects();
        map->Expansions->Update();
        if (!map->IsHome() && EventController::Instance() != nullptr) {
            EventController::AddListener(
                EventController::EventDelegate<MapEvents::UserMapExpansionsUpdate>(map, &MapHome::OnExpansionsUpdate));
            map->_friendListener = true;
        }
    });
}

void MapHome::CreateCommonObjects()
{
    OrdersBoard = NamedHomeObject<MapObjectOrdersBoard>(*this, "MapObjectOrdersBoard");
    OrdersCar = &AddHomeVehicle<MapObjectOrdersBoardCar>(*this, MapObjectOrdersBoardCar::SIZE, "MapObjectOrdersBoardCar");
    RailwayStation = NamedHomeObject<MapObjectRailwayStation>(*this, "MapObjectRailwayStation");
    Train = &AddHomeVehicle<MapObjectTrain>(*this, MapObjectTrain::SIZE, "MapObjectTrain");
    HelicopterBase = NamedHomeObject<MapObjectHelicopterBase>(*this, "MapObjectHelicopterBase");
}

void MapHome::OnExpansionsUpdate(const MapEvents::UserMapExpansionsUpdate&)
{
    if (Expansions != nullptr) {
        Expansions->Update();
    }
}

void MapHome::CreatePlayer()
{
    if (!IsHome()) {
        return;
    }
    auto& player = CreateIsoObject<MapObjectPlayer>({1, 1});
    player.GetGameObject().SetName("Player");
    AddChild(player);
    Player = &player;
    player.UpdateByUserMapObject(std::make_shared<::UserMapObject>(0, Entity::GetFake(), &UserMap()), true, true);
    player.GetGameObject().SetName("Player");
}

void MapHome::SetPlayerPosition()
{
    if (MapObject* player = Player.Get()) {
        player->SetPosition(START_POSITION, true, true);
    }
}

bool MapHome::IsTileFree(IsoCell pos, const IsoObject* target) const
{
    return MapBase::IsTileFree(pos, target) && (Expansions == nullptr || Expansions->IsTileAvailable(pos));
}

void MapHome::SetDisposed()
{
    MapBase::SetDisposed();
    if (Expansions != nullptr) {
        Expansions->SetDisposed();
    }
}

IsoCell MapHome::NextGoPosition() const
{
    if (!IsHome()) {
        return START_POSITION;
    }
    IsoCell best = START_POSITION;
    long long bestDistance = LLONG_MAX;
    for (const auto& object : UserMap().GetAllBuildedObjects<::UserMapObject>()) {
        const long long dx = object->Position().x - START_POSITION.x;
        const long long dy = object->Position().y - START_POSITION.y;
        if (dx * dx + dy * dy < bestDistance) {
            bestDistance = dx * dx + dy * dy;
            best = {object->Position().x, object->Position().y};
        }
    }
    return best;
}

bool MapHome::CameraAlive() const { return !Disposed && ViewPort && ViewPort->World() != nullptr; }

engine::Promise<void> MapHome::GoToStartPosition()
{
    engine::Handle<MapHome> self(this);
    // Each step checks that the map and its camera are still there.
    auto guard = [self]() -> MapHome& {
        if (!self || !self->CameraAlive()) {
            throw std::runtime_error("[MapHome] The map went during its camera opening");
        }
        return *self;
    };
    engine::Promise<void> shown;
    if (EventController::Instance() != nullptr) {
        EventController::AddListenerOnce(EventController::EventDelegate<MapEvents::MapFullyLoadedAndShowedEvent>(
            this, [shown](const MapEvents::MapFullyLoadedAndShowedEvent&) mutable {
                if (shown.IsPending()) {
                    shown.Resolve();
                }
            }));
    }
    if (!CameraAlive()) {
        return engine::Promise<void>::Rejected(std::make_exception_ptr(std::runtime_error("[MapHome] The map has no camera")));
    }
    ViewPort->MoveTo(StartPosition(), 0.0f, MaxZoom());
    return shown.Then([] { return Utils::NextFrame(OPENING_FRAMES); }).Then([guard] {
        MapHome& map = guard();
        if (map.ViewPort->CenterPoint() != map.StartPosition()) {
            return engine::Promise<void>::Resolved();
        }
        return map.ViewPort->MoveTo(map.NextGoPosition(), OPENING_FLIGHT_SECONDS, map.DefaultZoom());
    });
}

void MapHome::OnDestroy()
{
    if (_friendListener && EventController::Instance() != nullptr) {
        EventController::RemoveListener(
            EventController::EventDelegate<MapEvents::UserMapExpansionsUpdate>(this, &MapHome::OnExpansionsUpdate));
    }
    _friendListener = false;
    MapBase::OnDestroy();
}

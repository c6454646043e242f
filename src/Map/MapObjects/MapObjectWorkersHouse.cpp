/*
 * Shows an upgrade bubble over the workers house and leads the player to that house when a
 * production lacks workers. User updates, finished item drops and model changes all run
 * CheckAlarm, which compares the need with the bubble that is up and spawns or destroys it. While
 * a spawn is pending, checks return early, so bubbles are requested one at a time. ShowNeedWorkers
 * needs no house object: it chains window, camera and house tap, or window and shop.
 */
#include "Map/MapObjects/MapObjectWorkersHouse.h"

#include "Game.h"
#include "Map/MapBase.h"
#include "Map/MapObjectAlarmIcon.h"
#include "Map/MapObjects/MapObjectWindows.h"
#include "Static/Entities/EntityProduction.h"
#include "Static/Entities/EntityWorkerHouse.h"
#include "Static/Entities/EntityWorkersData.h"
#include "UI/WindowsSystem/Components/WindowsControllerExtension.h"
#include "User/Map/UserMap.h"
#include "User/Map/UserMapObjectWorkersHouse.h"
#include "User/Shop/UserShop.h"
#include "User/UserData.h"
#include "User/UserItems.h"

#include "engine/scene/GameObject.h"

void MapObjectWorkersHouse::Init(IsoCell size, IsoObjectContainer* container)
{
    MapObject::Init(size, container);
    if (Game::User == nullptr) {
        return;
    }
    engine::Handle<MapObjectWorkersHouse> self(this);
    // Both subscriptions share this callback; it goes through a handle, so a signal that comes
    // after the house is destroyed does nothing.
    auto check = [self] {
        if (MapObjectWorkersHouse* house = self.Get()) {
            house->CheckAlarm();
        }
    };
    _userUpdated = Game::User->Updated.Subscribe(check);
    if (Game::User->Items != nullptr) {
        _dropFinished = Game::User->Items->OnDropFinishEvent.Subscribe([check](const ItemCount&) { check(); });
    }
}

void MapObjectWorkersHouse::OnDestroy()
{
    MapObject::OnDestroy();
    _userUpdated.Dispose();
    _dropFinished.Dispose();
    _tapSub.Dispose();
}

void MapObjectWorkersHouse::UpdateByUserMapObject(
    std::shared_ptr<::UserMapObject> userMapObject, bool changeContainerPosition, bool needRender)
{
    // The argument is moved into the base call, so the check that follows reads the UserMapObject
    // member instead.
    MapObject::UpdateByUserMapObject(std::move(userMapObject), changeContainerPosition, needRender);
    CheckAlarm();
}

bool MapObjectWorkersHouse::NeedAlarm() const
{
    const auto* house = dynamic_cast<const UserMapObjectWorkersHouse*>(UserMapObject.get());
    // Both conditions must hold: a house whose level allows the upgrade but whose items fall short
    // shows no bubble.
    return house != nullptr && house->CanUpgradeByLevel() && house->CanUpgradeByItems();
}

void MapObjectWorkersHouse::CheckAlarm()
{
    const MapBase* map = Container();
    if (UserMapObject == nullptr || map == nullptr || !map->IsHome() || IsSpawning()) {
        return;
    }
    const bool need = NeedAlarm();
    if (need && !_alarmIcon.IsAlive()) {
        SpawnAlarm();
    } else if (!need && _alarmIcon.IsAlive()) {
        // The tap subscription goes with the bubble, and the handle is cleared so that a later
        // check can spawn afresh.
        engine::Object::Destroy(_alarmIcon.Get());
        _alarmIcon = {};
        _tapSub.Dispose();
    }
}

void MapObjectWorkersHouse::SpawnAlarm()
{
    // Set before the panel is requested, so that IsSpawning holds until OnAlarmArrived resolves
    // it.
    _alarmPromise = engine::Promise<void>();
    engine::Handle<MapObjectWorkersHouse> self(this);
    MapObjectPanels::Instance().SpawnWorkersAlarmPanel(*this).Then([self](const MapObjectPanels::Panel& panel) {
        MapObjectWorkersHouse* house = self.Get();
        if (house != nullptr && !house->Disposed) {
            house->OnAlarmArrived(panel);
        }
    });
}

void MapObjectWorkersHouse::OnAlarmArrived(const MapObjectPanels::Panel& panel)
{
    engine::Handle<MapObjectWorkersHouse> self(this);
    MapObjectAlarmIcon::Take(_alarmIcon, _tapSub, panel, _alarmOffset, [self] {
        if (MapObjectWorkersHouse* house = self.Get()) {
            house->OnClick();
        }
    });
    if (_alarmPromise.has_value() && _alarmPromise->IsPending()) {
        _alarmPromise->Resolve();
    }
}

void MapObjectWorkersHouse::OnClick()
{
    MapObject::OnClick();
    const MapBase* map = Container();
    if (map != nullptr && map->IsHome()) {
        MapObjectWindows::Instance().Open("WorkersWindow.Of");
    }
}

void MapObjectWorkersHouse::ShowNeedWorkers(const ::UserMapObject& userMapObject)
{
    const auto* production = dynamic_cast<const EntityProduction*>(userMapObject.Entity.get());
    if (production == nullptr || production->WorkersData == nullptr) {
        return;
    }
    const std::shared_ptr<EntityWorkerHouse> houseEntity = production->WorkersData->HouseEntity();
    MapBase* map = Game::Map();
    if (houseEntity == nullptr || map == nullptr) {
        return;
    }
    // Stays pending until the need-workers window closes. The next step is attached first and the
    // window opened last, so the step waits for the close. The copies captured below share one
    // state, which is how Resolve in the last callback reaches the step attached here.
    engine::Promise<void> closed;
    const auto houseModel = map->UserMap().GetMapObjectByEntityId(houseEntity->Id);
    if (houseModel != nullptr) {
        // The house's scene object may be missing, or go while the windows close.
        engine::Handle<MapObject> house(map->GetByUserMapObject(*houseModel));
        // Map, view port and house are looked up after the close, since they may have changed or
        // gone meanwhile; a missing one ends the chain quietly.
        closed.Then([house] {
            MapBase* current = Game::Map();
            MapObject* target = house.Get();
            IsoViewPort* viewPort = current != nullptr ? current->ViewPort.Get() : nullptr;
            if (target == nullptr || viewPort == nullptr) {
                return;
            }
            viewPort->MoveTo(target, 1.0f, 1.0f, {}).Then([house] {
                // The virtual OnClick runs as if the player had tapped, which for a workers house
                // on the home map opens its workers window.
                if (MapObject* arrived = house.Get()) {
                    arrived->OnClick();
                }
            });
        });
    } else {
        closed.Then([houseEntity] {
            const auto shop = Game::User != nullptr ? Game::User->Shop : nullptr;
            WindowsController* windows = Game::Windows();
            if (shop != nullptr && windows != nullptr) {
                WindowsControllerExtension::OpenShopScreen(*windows, shop->GetFirstEntityItem(*houseEntity).get());
            }
        });
    }
    // For a house entity with id 7 that has no model on the map, the name becomes
    // "NeedWorkersWindow.Of(7, true)"; with a model it ends in "false)".
    const std::string needBuy = houseModel == nullptr ? "true" : "false";
    MapObjectWindows::Instance().Open("NeedWorkersWindow.Of(" + std::to_string(houseEntity->Id) + ", " + needBuy + ")").Then([closed]() mutable {
        if (closed.IsPending()) {
            closed.Resolve();
        }
    });
}

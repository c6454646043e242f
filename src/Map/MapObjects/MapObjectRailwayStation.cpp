/*
 * Turns a tap on the station into a screen, a train request or nothing, depending on who owns the
 * farm, the station's level and the train's times. Click filters out locked orders and fake
 * friends, then separates the owner's path in ClickOwn from a visitor's. Requests lead back into
 * Click once, so the answer is judged by the same rules as a tap. Separately, AfterInit gives the
 * alarm component two callbacks: CheckAlarm says whether a bubble is needed and SpawnPanelAction
 * makes it.
 */
#include "Map/MapObjects/MapObjectRailwayStation.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "Map/Components/MapObjectAlarmBaseComponent.h"
#include "Map/MapBase.h"
#include "Map/MapObjects/MapObjectFeatures.h"
#include "Static/Entities/EntityLevel.h"
#include "User/AllUsers.h"
#include "User/FramerPass/UserOfferFarmerPass.h"
#include "User/GameChecks.h"
#include "User/Map/UserMap.h"
#include "User/Map/UserMapObject.h"
#include "User/Train/UserTrainOrders.h"
#include "User/UserData.h"

namespace {

constexpr engine::Vector2 STATION_ALARM_OFFSET{0.1f, 0.0f};
// Level 1 is the ruin the player repairs; the station works from level 2.
constexpr int RUIN_LEVEL = 1;

} // namespace

bool MapObjectRailwayStation::IsBuilt() const
{
    // A level above 1 already implies a model, since LevelId gives 0 without one. Level 2 still
    // under construction counts as not built.
    return LevelId() > RUIN_LEVEL && UserMapObject != nullptr && !UserMapObject->IsUnderConstruction();
}

void MapObjectRailwayStation::AfterInit()
{
    MapObject::AfterInit();
    auto& alarm = AddMapComponent<MapObjectAlarmBaseComponent>();
    engine::Handle<MapObjectRailwayStation> self(this);
    // The component keeps these callbacks, so they hold a handle; once the station is gone they
    // answer with no alarm and an empty panel.
    alarm.Init(
        STATION_ALARM_OFFSET,
        [self] {
            const MapObjectRailwayStation* station = self.Get();
            return station != nullptr && station->CheckAlarm();
        },
        [self](MapObject& mapObject) {
            MapObjectRailwayStation* station = self.Get();
            return station != nullptr ? station->SpawnPanelAction(mapObject)
                                      : engine::Promise<MapObjectPanels::Panel>::Resolved(MapObjectPanels::Panel());
        });
}

engine::Promise<MapObjectPanels::Panel> MapObjectRailwayStation::SpawnPanelAction(MapObject& mapObject)
{
    engine::Handle<MapObjectRailwayStation> self(this);
    engine::Handle<MapObject> target(&mapObject);
    // The panel waits for the station's content, and both objects are looked up again afterwards
    // because either may have been destroyed meanwhile. The level is also read at that moment, not
    // when the spawn was requested.
    return LoadContentPromise.Then([self, target] {
        MapObjectRailwayStation* station = self.Get();
        MapObject* owner = target.Get();
        if (station == nullptr || owner == nullptr) {
            return engine::Promise<MapObjectPanels::Panel>::Resolved(MapObjectPanels::Panel());
        }
        return station->LevelId() == RUIN_LEVEL ? MapObjectPanels::Instance().SpawnBubbleBuildPanel(*owner)
                                                : MapObjectPanels::Instance().SpawnFarmerPassPanel(*owner);
    });
}

void MapObjectRailwayStation::OnClick() { Click(false); }

void MapObjectRailwayStation::Click(bool afterRequest)
{
    UserTrainOrders* orders = Orders();
    // While a request holds the orders, a tap is dropped entirely, before even the base click
    // runs.
    if (orders != nullptr && orders->LockedByRequest) {
        return;
    }
    const auto* owner = UserMapObject != nullptr && UserMapObject->UserMap != nullptr && Game::AllUsers != nullptr
        ? Game::AllUsers->GetByUid(UserMapObject->UserMap->OwnerUid()).get()
        : nullptr;
    if (owner != nullptr && owner->IsFakeFriend()) {
        return;
    }
    MapObject::OnClick();
    // Without orders the tap still gets the base class's click, but opens nothing.
    if (orders == nullptr) {
        return;
    }
    if (IsOwnerCurrent()) {
        ClickOwn(*orders, afterRequest);
        return;
    }
    // Visitors see the screen only while the train is running: 0 left to start and 120 left to end
    // opens it, 30 left to start does not. The level test comes first and also guarantees that
    // UserMapObject is set.
    if (LevelId() >= 2 && !UserMapObject->IsUnderConstruction() && orders->TimeLeftToStart() == 0 && orders->TimeLeftToEnd() > 0) {
        MapObjectPanels::Instance().OpenTrainOrdersScreen(*this);
    }
}

void MapObjectRailwayStation::ClickOwn(UserTrainOrders& orders, bool afterRequest)
{
    if (Game::Checks != nullptr && !Game::Checks->IsTrainAvailable(true)) {
        return;
    }
    if (LevelId() == RUIN_LEVEL) {
        MapObjectPanels::Instance().OpenNeedBuyRailway(*this);
        return;
    }
    // Both countdowns at 0 mean that the train's period has passed or that no times are set; the
    // next test separates out the second case.
    const bool timeOver = orders.TimeLeftToStart() == 0 && orders.TimeLeftToEnd() == 0;
    // No start time and no groups means there is no train to send or show, so no request is made.
    if (orders.TimeStart == 0 && timeOver && orders.Groups.empty()) {
        return;
    }
    // With the time over and groups unfinished, the state must be refreshed first. For example, 2
    // completed groups lead to Send and 0 lead to TrainInfo; either then calls Click(true), which
    // opens the screen if the train has changed and stops here if not. A fully completed train
    // goes straight to the screen.
    if (timeOver && !orders.IsAllComplete()) {
        if (afterRequest) {
            return;
        }
        engine::Handle<MapObjectRailwayStation> self(this);
        // The callback goes through Click instead of keeping the orders reference, so the orders,
        // level and owner are all looked up anew after the answer.
        auto again = [self] {
            if (MapObjectRailwayStation* station = self.Get()) {
                station->Click(true);
            }
        };
        if (orders.CompletedGroupsCount() > 0) {
            orders.Send(false, again);
        } else {
            orders.TrainInfo().Then(again);
        }
        return;
    }
    MapObjectPanels::Instance().OpenTrainOrdersScreen(*this);
}

bool MapObjectRailwayStation::Upgrade()
{
    const bool started = MapObject::Upgrade();
    if (started) {
        if (auto* alarm = GetMapComponent<MapObjectAlarmBaseComponent>()) {
            // The kind of panel is chosen from the level at spawn time, so the alarm is asked to
            // respawn once an upgrade has started.
            alarm->RespawnAlarm();
        }
    }
    return started;
}

bool MapObjectRailwayStation::CheckAlarm() const
{
    if (!IsOwnerCurrent()) {
        return false;
    }
    // The ruin's bubble needs an available train and no construction in progress. IsOwnerCurrent
    // above has already established that UserMapObject is not null.
    const bool buildBubble = LevelId() == RUIN_LEVEL && Game::Checks != nullptr && Game::Checks->IsTrainAvailable(false)
        && !UserMapObject->IsUnderConstruction();
    if (buildBubble) {
        return true;
    }
    const MapBase* map = Game::Map();
    const UserOfferFarmerPass* pass = UserOfferFarmerPass::CUR_FARMER_PASS.get();
    return map != nullptr && map->IsHome() && pass != nullptr && pass->isAlarmNeededObjectRailwayStation(true, true);
}

void MapObjectRailwayStation::PlaySoundOnClick()
{
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySoundTrainStop();
    }
}

bool MapObjectRailwayStation::IsOwnerCurrent() const
{
    return UserMapObject != nullptr && UserMapObject->UserMap != nullptr && UserMapObject->UserMap->IsOwnerCurrent();
}

int MapObjectRailwayStation::LevelId() const
{
    // 0 stands for no model or no level, and matches neither the ruin nor a working station.
    return UserMapObject != nullptr && UserMapObject->Level != nullptr ? UserMapObject->Level->Id : 0;
}

UserTrainOrders* MapObjectRailwayStation::Orders() const
{
    // The train of the farm's owner: a friend's farm shows the friend's.
    const UserData* owner = UserMapObject != nullptr && UserMapObject->UserMap != nullptr
        ? MapObjectFeatures::PlayerOfUid(UserMapObject->UserMap->OwnerUid())
        : nullptr;
    return owner != nullptr ? owner->TrainOrders.get() : nullptr;
}

/*
 * Picks the speed-up bubble for an object under construction and decides when it shows. Refresh
 * attaches at most one alarm component and gives it a checker built from one of the Need tests, so
 * the choice is made once while the showing is asked again at each check. The IsBuildAlarm mark
 * ties the methods together: Refresh sets it, and RemoveOld and SetBuildPanelOpen act on marked
 * alarms only, while AddBuyBubble leaves the mark unset.
 */
#include "Map/MapObjectBuildAlarms.h"

#include "Game.h"
#include "Map/Components/MapObjectAdvertBuildAlarmComponent.h"
#include "Map/Components/MapObjectAlarmBaseComponent.h"
#include "Map/MapObject.h"
#include "Map/MapObjectPanels.h"
#include "Map/MapObjects/MapObjectFeatures.h"
#include "Platform/Mobile/Advertising/AdvertisingController.h"
#include "Static/Entities/EntityLevel.h"
#include "User/Map/UserMap.h"
#include "User/Map/UserMapObject.h"

#include "engine/scene/Handle.h"

namespace {

// The check of an alarm, asked while its object lives.
MapObjectAlarmBaseComponent::Checker CheckOf(MapObject& object, bool (*need)(const MapObject&))
{
    // The component keeps the checker and may ask it after the object is gone, so a handle is
    // captured and tested first; a captured reference would dangle.
    engine::Handle<MapObject> owner(&object);
    return [owner, need] { return owner.IsAlive() && need(*owner); };
}

} // namespace

void MapObjectBuildAlarms::Refresh(MapObject& object)
{
    // Comes before the test for an alarm of the object's own: a build alarm from the last call
    // would pass for one there and block the new one.
    RemoveOld(object);
    const ::UserMapObject* model = object.UserMapObject.get();
    if (model == nullptr || !model->IsUnderConstruction() || model->UserMap == nullptr || !model->UserMap->IsOwnerCurrent()
        || object.HasMapComponent<MapObjectAlarmBaseComponent>()) {
        return;
    }
    MapObjectAlarmBaseComponent* alarm = nullptr;
    // The free speed-up wins when both are offered, and the choice holds until the next Refresh.
    if (model->HasFreeBuildSpeedUp()) {
        alarm = &object.AddMapComponent<MapObjectAlarmBaseComponent>();
        alarm->Init(std::nullopt, CheckOf(object, &NeedFreeAlarm));
    } else if (model->HasBuildSpeedUpAdvert()) {
        alarm = &object.AddMapComponent<MapObjectAdvertBuildAlarmComponent>();
        alarm->Init(std::nullopt, CheckOf(object, &NeedAdvertAlarm));
    }
    if (alarm != nullptr) {
        alarm->IsBuildAlarm = true;
    }
}

void MapObjectBuildAlarms::AddBuyBubble(MapObject& object, int Settings::*levelSetting)
{
    // Level 0 passes here although the checker wants exactly 1, so the bubble can appear once the
    // level is set, with no second call.
    if (!MapObjectFeatures::IsOwnerCurrent(object) || LevelOf(object) > 1) {
        return;
    }
    engine::Handle<MapObject> owner(&object);
    object.AddMapComponent<MapObjectAlarmBaseComponent>().Init(
        std::nullopt,
        [owner, levelSetting] {
            // A level of 1 also proves that the model exists, which the last term needs before it
            // follows UserMapObject.
            return owner.IsAlive() && MapObjectFeatures::IsOwnerCurrent(*owner) && LevelOf(*owner) == 1
                && MapObjectFeatures::PlayerLevel() >= MapObjectFeatures::NeedLevel(levelSetting)
                && !owner->UserMapObject->IsUnderConstruction();
        },
        [](MapObject& bubbleOwner) { return MapObjectPanels::Instance().SpawnBubbleBuildPanel(bubbleOwner); });
}

void MapObjectBuildAlarms::SetBuildPanelOpen(MapObject& object, bool open)
{
    // Set before the loop, since IsBuilding reads the flag during the checks.
    object.BuildPanelOpenned = open;
    for (MapObjectAbstractComponent* component : object.GetAllMapComponents()) {
        if (auto* alarm = dynamic_cast<MapObjectAlarmBaseComponent*>(component); alarm != nullptr && alarm->IsBuildAlarm) {
            alarm->CheckAlarm();
        }
    }
}

int MapObjectBuildAlarms::LevelOf(const MapObject& object)
{
    const ::UserMapObject* model = object.UserMapObject.get();
    return model != nullptr && model->Level != nullptr ? model->Level->Id : 0;
}

void MapObjectBuildAlarms::RemoveOld(MapObject& object)
{
    for (MapObjectAbstractComponent* component : object.GetAllMapComponents()) {
        const auto* alarm = dynamic_cast<const MapObjectAlarmBaseComponent*>(component);
        if (alarm != nullptr && alarm->IsBuildAlarm) {
            object.RemoveMapComponent(component);
        }
    }
}

bool MapObjectBuildAlarms::IsBuilding(const MapObject& object)
{
    const ::UserMapObject* model = object.UserMapObject.get();
    return model != nullptr && model->IsUnderConstruction() && model->BuildTimeLeft() > 0 && !object.BuildPanelOpenned;
}

bool MapObjectBuildAlarms::NeedFreeAlarm(const MapObject& object)
{
    // IsBuilding comes first because it rules out a null model.
    return IsBuilding(object) && object.UserMapObject->HasFreeBuildSpeedUp();
}

bool MapObjectBuildAlarms::NeedAdvertAlarm(const MapObject& object)
{
    if (!IsBuilding(object) || !object.UserMapObject->HasBuildSpeedUpAdvert()) {
        return false;
    }
    const AdvertisingController* adverts = Game::AdvertisingController();
    const EntityLevel* level = object.UserMapObject->Level.get();
    return adverts != nullptr && level != nullptr && adverts->IsRewardAvailable(level->BuildSpeedUpAdvId, false);
}

/*
 * Gates the alarm and the taps by the farm's owner, the construction state and the level.
 * CheckAlarm decides whether the alarm animates, while the panel itself comes from the static
 * SpawnPanelAction, which the base class receives as a callback. Upgrade joins the two, because
 * the step to level 2 changes which panel fits.
 */
#include "Map/MapObjects/MapObjectFishStorage.h"

#include "Game.h"
#include "Map/MapObjectPanels.h"
#include "Map/MapObjects/MapObjectFeatures.h"
#include "Static/Entities/EntityLevel.h"
#include "Static/Settings.h"
#include "User/GameChecks.h"
#include "User/Map/UserMapObjectFishStorage.h"

::UserMapObjectFishStorage* MapObjectFishStorage::UserMapObjectFishStorage() const
{
    return dynamic_cast<::UserMapObjectFishStorage*>(UserMapObject.get());
}

MapObjectAlarmBase::SpawnPanelAction MapObjectFishStorage::_spawnPanelAction() const
{
    return [](MapObject& building) { return SpawnPanelAction(building); };
}

engine::Promise<MapObjectPanels::Panel> MapObjectFishStorage::SpawnPanelAction(MapObject& mapObject)
{
    engine::Handle<MapObject> building(&mapObject);
    // The content may finish loading after the building is destroyed, so the callback keeps a
    // handle and looks the object up again. A dead building resolves to an empty panel.
    return mapObject.LoadContentPromise.Then([building]() -> engine::Promise<MapObjectPanels::Panel> {
        MapObject* alive = building.Get();
        if (alive == nullptr) {
            return engine::Promise<MapObjectPanels::Panel>::Resolved(MapObjectPanels::Panel());
        }
        const auto& model = alive->UserMapObject;
        const bool firstLevel = model != nullptr && model->Level != nullptr && model->Level->Id == 1;
        return firstLevel ? MapObjectPanels::Instance().SpawnBubbleBuildPanel(*alive)
                          : MapObjectPanels::Instance().SpawnAlarmPanel(*alive);
    });
}

void MapObjectFishStorage::CheckAlarm()
{
    if (!HasAlarmGuard()) {
        return;
    }
    const bool open = MapObjectFeatures::IsOwnerCurrent(*this) && !UserMapObject->IsUnderConstruction()
        && MapObjectFeatures::PlayerLevel() >= MapObjectFeatures::NeedLevel(&Settings::LEVEL_NEED_FISH_STORAGE);
    // At level 1 there is no question of CanUpgrade. The call is made with false as well, so a
    // condition that no longer holds also reaches the animation.
    StopStartAnim(open && (LevelId() == 1 || UserMapObject->CanUpgrade(false)));
}

void MapObjectFishStorage::OnClick()
{
    if (!MapObjectFeatures::IsOwnerCurrent(*this)) {
        return;
    }
    MapObject::OnClick();
    if (Game::Checks == nullptr || !Game::Checks->IsFishStorageAvailable(true)) {
        return;
    }
    if (LevelId() == 1) {
        MapObjectPanels::Instance().OpenNeedBuyWindow(*this);
        return;
    }
    if (UserMapObject->IsUnderConstruction()) {
        return;
    }
    OpenStorageScreen();
}

bool MapObjectFishStorage::Upgrade()
{
    const bool started = MapObject::Upgrade();
    // The level is read after the base upgrade. At 2 the bubble chosen for level 1 no longer fits;
    // later levels keep the alarm panel.
    if (started && LevelId() == 2) {
        RespawnAlarm();
    }
    return started;
}

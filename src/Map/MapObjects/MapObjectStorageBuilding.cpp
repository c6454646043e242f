/*
 * The level steers the building: 1 is a ruin, and above 1 it counts as built unless construction
 * is running. CheckAlarm and OpenStorageScreen both ask CanUpgrade(false), so the icon of a built
 * storage and the screen behind its tap follow the same condition.
 */
#include "Map/MapObjects/MapObjectStorageBuilding.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "Map/MapObjectPanels.h"
#include "Map/MapObjects/MapObjectFeatures.h"
#include "Static/Entities/EntityLevel.h"
#include "UI/WindowsSystem/Components/WindowsControllerExtension.h"
#include "User/Map/UserMapObjectStorage.h"

UserMapObjectStorage* MapObjectStorageBuilding::Storage() const
{
    return dynamic_cast<UserMapObjectStorage*>(UserMapObject.get());
}

int MapObjectStorageBuilding::LevelId() const
{
    // The fallback 0 is neither a ruin nor built, as IsBuilt needs more than 1.
    return UserMapObject != nullptr && UserMapObject->Level != nullptr ? UserMapObject->Level->Id : 0;
}

bool MapObjectStorageBuilding::IsBuilt() const
{
    return LevelId() > 1 && UserMapObject != nullptr && !UserMapObject->IsUnderConstruction();
}

void MapObjectStorageBuilding::CheckAlarm()
{
    // The guard comes first because the line below reads the model directly; a false condition is
    // passed on as well, so the icon also learns when an upgrade is no longer possible.
    if (HasAlarmGuard()) {
        StopStartAnim(MapObjectFeatures::IsOwnerCurrent(*this) && IsBuilt() && UserMapObject->CanUpgrade(false));
    }
}

void MapObjectStorageBuilding::OnClick()
{
    if (!MapObjectFeatures::IsOwnerCurrent(*this)) {
        return;
    }
    MapObject::OnClick();
    if (LevelId() == 1) {
        MapObjectPanels::Instance().OpenVariablePanel(*this, "Repair");
        return;
    }
    OpenStorageScreen();
}

void MapObjectStorageBuilding::OpenStorageScreen() const
{
    const UserMapObjectStorage* storage = Storage();
    WindowsController* windows = Game::Windows();
    if (storage == nullptr || windows == nullptr) {
        return;
    }
    if (storage->CanUpgrade(false)) {
        WindowsControllerExtension::OpenSiloShedUpgradeScreen(*windows, *storage, false);
    } else {
        WindowsControllerExtension::OpenSiloShedScreen(*windows, *storage);
    }
}

void MapObjectStorageBuilding::PlaySoundOnClick()
{
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySoundStorageOpen();
    }
}

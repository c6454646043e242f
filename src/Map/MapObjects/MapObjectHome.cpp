/*
 * Shows the house's prize icon and decides what a tap opens, both only for the house's own owner.
 * The level picks between the repair panel and the achievements.
 */
#include "Map/MapObjects/MapObjectHome.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "Map/MapObjectPanels.h"
#include "Map/MapObjects/MapObjectFeatures.h"
#include "Map/MapObjects/MapObjectWindows.h"
#include "Static/Entities/EntityLevel.h"
#include "User/Map/UserMapObject.h"

void MapObjectHome::CheckAlarm()
{
    if (UserMapObject != nullptr && !Disposed && alarmIcon.IsAlive()) {
        StopStartAnim(MapObjectFeatures::IsOwnerCurrent(*this) && MapObjectFeatures::Instance().CanGetPrize());
    }
}

void MapObjectHome::OnClick()
{
    if (!MapObjectFeatures::IsOwnerCurrent(*this)) {
        return;
    }
    if (UserMapObject->Level != nullptr && UserMapObject->Level->Id == 1) {
        MapObjectPanels::Instance().OpenVariablePanel(*this, "Repair");
        // This branch returns before MapObject::OnClick, so it plays the sound itself.
        PlaySoundOnClick();
        return;
    }
    MapObjectWindows::Instance().Open("AchievementsScreen.Of");
    MapObject::OnClick();
}

void MapObjectHome::PlaySoundOnClick()
{
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySoundStorageOpen();
    }
}

/*
 * Gates the training base by farm owner, player level and the object's own level. AfterInit adds
 * the buy bubble, and OnClick picks one of three windows.
 */
#include "Map/MapObjects/MapObjectAnimalUpgrader.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "Map/MapObjectBuildAlarms.h"
#include "Map/MapObjectPanels.h"
#include "Map/MapObjects/MapObjectFeatures.h"
#include "Map/MapObjects/MapObjectWindows.h"
#include "Static/Settings.h"
#include "User/Map/UserMapObject.h"

// Level 2 while still under construction does not count as built.
bool MapObjectAnimalUpgrader::IsBuilt() const
{
    return UserMapObject != nullptr && MapObjectBuildAlarms::LevelOf(*this) > 1 && !UserMapObject->IsUnderConstruction();
}

void MapObjectAnimalUpgrader::AfterInit()
{
    MapObject::AfterInit();
    // Uses the same setting as OnClick, so the bubble and the tap agree on the needed level.
    MapObjectBuildAlarms::AddBuyBubble(*this, &Settings::LEVEL_NEED_ANIMAL_UPGRADER);
}

void MapObjectAnimalUpgrader::OnClick()
{
    if (!MapObjectFeatures::IsOwnerCurrent(*this)) {
        return;
    }
    MapObject::OnClick();
    // The player's level is tested before the purchase: if 10 is needed, a player at 9 sees the
    // level window even when the base is at level 1.
    if (MapObjectFeatures::PlayerLevel() < MapObjectFeatures::NeedLevel(&Settings::LEVEL_NEED_ANIMAL_UPGRADER)) {
        MapObjectWindows::Instance().Open("NeedLevelWindow.OfAnimalUpgrader");
    } else if (MapObjectBuildAlarms::LevelOf(*this) == 1) {
        MapObjectPanels::Instance().OpenNeedBuyWindow(*this);
    } else {
        MapObjectWindows::Instance().Open("TrainingBaseWindow.Of(0)");
    }
}

void MapObjectAnimalUpgrader::PlaySoundOnClick()
{
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySoundBuildingsClick();
    }
}

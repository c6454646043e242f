/*
 * Chooses what a tap on the community building opens, from the player's level and the building's
 * own level. AfterInit adds the purchase bubble with the same level setting that the tap checks.
 */
#include "Map/MapObjects/MapObjectCommunity.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "Map/MapObjectBuildAlarms.h"
#include "Map/MapObjectPanels.h"
#include "Map/MapObjects/MapObjectFeatures.h"
#include "Map/MapObjects/MapObjectWindows.h"
#include "Static/Settings.h"

void MapObjectCommunity::AfterInit()
{
    MapObject::AfterInit();
    MapObjectBuildAlarms::AddBuyBubble(*this, &Settings::LEVEL_NEED_COMMUNITY);
}

void MapObjectCommunity::OnClick()
{
    MapObject::OnClick();
    if (!MapObjectFeatures::IsOwnerCurrent(*this)) {
        return;
    }
    // The player's level is tested first, so a building still at level 1 offers its purchase only
    // once that level is reached.
    if (MapObjectFeatures::PlayerLevel() < MapObjectFeatures::NeedLevel(&Settings::LEVEL_NEED_COMMUNITY)) {
        MapObjectWindows::Instance().Open("NeedLevelWindow.OfCommunity");
    } else if (MapObjectBuildAlarms::LevelOf(*this) == 1) {
        MapObjectPanels::Instance().OpenNeedBuyWindow(*this);
    } else {
        MapObjectWindows::Instance().Open("CommunityWindow.Of(1)");
    }
}

void MapObjectCommunity::PlaySoundOnClick()
{
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySoundBuildingsClick();
    }
}

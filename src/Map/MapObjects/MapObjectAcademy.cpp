/*
 * Picks the window for a tap: the owner's Meta2Enabled flag decides whether the player's level or
 * the state of a story island is the gate. On another player's farm a tap stops after the base
 * handling.
 */
#include "Map/MapObjects/MapObjectAcademy.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "Map/MapObjects/MapObjectFeatures.h"
#include "Map/MapObjects/MapObjectWindows.h"
#include "Static/Settings.h"
#include "User/UserData.h"

void MapObjectAcademy::OnClick()
{
    MapObject::OnClick();
    if (!MapObjectFeatures::IsOwnerCurrent(*this)) {
        return;
    }
    const UserData* owner = MapObjectFeatures::PlayerOfUid(MapObjectFeatures::OwnerUid(*this));
    MapObjectWindows& windows = MapObjectWindows::Instance();
    // An owner that cannot be found takes the level route, like one without the flag.
    if (owner == nullptr || !owner->Meta2Enabled) {
        if (MapObjectFeatures::PlayerLevel() < MapObjectFeatures::NeedLevel(&Settings::LEVEL_NEED_ACADEMY)) {
            windows.Open("NeedLevelWindow.OfAcademy");
            return;
        }
        windows.Open("AcademyWindow");
        return;
    }
    windows.Open(IsIslandReady() ? "AcademyWindow" : "AcademyNotAvailableWindow");
}

bool MapObjectAcademy::IsIslandReady()
{
    const std::optional<MapObjectFeatures::GivingIsland> island =
        MapObjectFeatures::Instance().IslandOfArea(MapObjectFeatures::NeedLevel(&Settings::ISLAND_NEED_ACADEMY));
    // No island for the configured area counts as not ready.
    return island.has_value() && (island->IsPassed || island->IsCompleteTimerTick);
}

void MapObjectAcademy::PlaySoundOnClick()
{
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySoundCollectPlant();
    }
}

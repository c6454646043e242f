/*
 * Opens the story map after the base click handling, provided the farm is the player's own and the
 * availability check passes.
 */
#include "Map/MapObjects/MapObjectAirPlane.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "Map/MapObjects/MapObjectFeatures.h"
#include "Map/MapObjects/MapObjectWindows.h"
#include "User/GameChecks.h"

#include <optional>

void MapObjectAirPlane::OnClick()
{
    MapObject::OnClick();
    if (!MapObjectFeatures::IsOwnerCurrent(*this)) {
        return;
    }
    // A missing Game::Checks does not block the tap; the map opens then.
    if (Game::Checks != nullptr && !Game::Checks->IsStoryIslandsAvailable(true)) {
        return;
    }
    MapObjectWindows::Instance().ShowStoryMap(std::nullopt, false);
}

void MapObjectAirPlane::PlaySoundOnClick()
{
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySoundCollectPlant();
    }
}

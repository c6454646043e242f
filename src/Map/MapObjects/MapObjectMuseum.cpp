/*
 * Answers a tap on the museum: on another player's farm only the base tap handling runs, while the
 * owner gets the level notice below the required level and the museum screen from that level on.
 */
#include "Map/MapObjects/MapObjectMuseum.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "Map/MapObjects/MapObjectFeatures.h"
#include "Map/MapObjects/MapObjectWindows.h"
#include "Static/Settings.h"

void MapObjectMuseum::OnClick()
{
    MapObject::OnClick();
    if (!MapObjectFeatures::IsOwnerCurrent(*this)) {
        return;
    }
    if (MapObjectFeatures::PlayerLevel() < MapObjectFeatures::NeedLevel(&Settings::LEVEL_NEED_MUSEUM)) {
        MapObjectWindows::Instance().Open("NeedLevelWindow.OfMuseum");
        return;
    }
    MapObjectWindows::Instance().Open("OpenMuseumScreen");
}

void MapObjectMuseum::PlaySoundOnClick()
{
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySoundBuildingsClick();
    }
}

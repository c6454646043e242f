/*
 * Gives the beggar guest its road-only movement, click sound and look, leaving the advert handling
 * to the base class.
 */
#include "Map/MapObjects/MapObjectPersAdvertReward.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"

#include <string>
#include <utility>

void MapObjectPersAdvertReward::Init(IsoCell size, IsoObjectContainer* container)
{
    InitVisitor(size, container, {TileBaseType::Road});
}

void MapObjectPersAdvertReward::PlaySoundOnClick()
{
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlayOnGuyClick();
    }
}

void MapObjectPersAdvertReward::SetPersAdvertPartner(
    MapPersOrderController* controller, std::shared_ptr<UserPartnersPoint> partnerPoint)
{
    SetPartner(controller, std::move(partnerPoint));
    // The id is appended to the path as text, so BEGGAR_ID 21 loads LOOK_PATH followed by "21".
    LoadLook(LOOK_PATH + std::to_string(BEGGAR_ID));
}

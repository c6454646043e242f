#include "User/Offers/UserStoryOfferMeta1.h"

#include "Game.h"
#include "Map/MapObjects/MapObjectStoryOfferWorkshop.h"
#include "UI/HUD/Offers/StoryOfferIconMeta1.h"
#include "User/Offers/OfferIconTemplate.h"
#include "User/UserData.h"
#include "User/UserSettings.h"

engine::Promise<OfferIcon*> UserStoryOfferMeta1::GetIcon()
{
    return OfferIconTemplate::Create<StoryOfferIconMeta1>(std::string(ICON_TEMPLATE), shared_from_this());
}

bool UserStoryOfferMeta1::NeedTutor() const
{
    return Game::User != nullptr && Game::User->Settings != nullptr && Game::User->Settings->Meta1TutorStep() == 0;
}

MapObjectStoryOffer& UserStoryOfferMeta1::CreateMapObject(MapBase& map, const std::shared_ptr<UserMapObject>& userMapObject)
{
    MapObjectStoryOfferWorkshop& workshop = CreateMapObject<MapObjectStoryOfferWorkshop>(map, userMapObject);
    if (NeedTutor()) {
        workshop.SetAlpha(0.0f);
    }
    return workshop;
}

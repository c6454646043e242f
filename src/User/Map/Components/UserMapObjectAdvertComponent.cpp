/*
 * Copies the advert part of the object record; a record without one leaves all fields as they
 * were.
 */
#include "User/Map/Components/UserMapObjectAdvertComponent.h"

#include "Network/Queries/ServerObjects/Map/ServerUserMapObject.h"

void UserMapObjectAdvertComponent::Update(const ServerUserMapObject& objData)
{
    if (!objData.Advert) {
        return;
    }
    AdvertId = objData.Advert->AdvertId;
    // A reward lacking arguments or items empties those lists, so nothing of an earlier reward
    // lingers.
    if (const auto& reward = objData.Advert->AdReward) {
        TranslKey = reward->TranslKey;
        TranslArgs = reward->TranslArgs.value_or(std::vector<std::string>{});
        AdvertReward = reward->Items.value_or(std::vector<ItemCount>{});
    }
}

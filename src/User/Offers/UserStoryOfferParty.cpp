#include "User/Offers/UserStoryOfferParty.h"

#include "Network/Queries/ServerObjects/Party/PartyStatic.h"
#include "UI/HUD/Offers/OfferIconParty.h"
#include "User/Offers/OfferIconTemplate.h"

engine::Promise<OfferIcon*> UserStoryOfferParty::GetIcon()
{
    return UserOffer::GetIcon<OfferIconParty>();
}

std::vector<std::string> UserStoryOfferParty::GetStorageItemTypes() const
{
    return Static != nullptr && Static->PartyStatic != nullptr ? Static->PartyStatic->GetStorageItemTypes()
                                                               : std::vector<std::string>{};
}

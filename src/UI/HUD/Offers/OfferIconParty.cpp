/*
 * Keeps a typed pointer to the party offer beside the base icon's data and sets the badge from it
 * after each base tick.
 */
#include "UI/HUD/Offers/OfferIconParty.h"

#include "User/Offers/UserStoryOfferParty.h"

void OfferIconParty::SetData(std::shared_ptr<IOfferIconTimerData> data)
{
    if (auto offer = std::dynamic_pointer_cast<UserStoryOfferParty>(data)) {
        _userOffer = std::move(offer);
    }
    OfferIcon::SetData(std::move(data));
}

void OfferIconParty::OnTimer()
{
    OfferIcon::OnTimer();
    if (_userOffer != nullptr) {
        ShowHideAlarm(_userOffer->NeedAlarm());
    }
}

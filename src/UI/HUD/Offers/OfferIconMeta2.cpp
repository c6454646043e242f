/*
 * Instantiates the shared story-task icon for this offer and window, and supplies the refresh that
 * reads the offer's tasks into the lamps and the badge.
 */
#include "UI/HUD/Offers/OfferIconMeta2.h"

#include "UI/HUD/Offers/OfferIconSvetofor.h"
#include "UI/Screens/StoryOffers/StoryOfferMeta2Window.h"
#include "User/Offers/UserStoryOfferMeta2.h"

template class OfferIconStoryTasks<UserStoryOfferMeta2, StoryOfferMeta2Window>;

void OfferIconMeta2::OnOffersUpdated()
{
    if (_userOffer == nullptr) {
        return;
    }
    SetLamps(progressObject.Get(), _userOffer->progressCount());
    ShowHideAlarm(_userOffer->AnyTaskActive() || _userOffer->HasCompleteTaskWithLockedAviary());
}

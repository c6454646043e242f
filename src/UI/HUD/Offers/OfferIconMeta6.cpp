/*
 * Redraws the lamps and the badge from the story offer when data is set, when the offer updates
 * and when its window closes. All three go through OnOffersUpdated, which does nothing until an
 * offer is known.
 */
#include "UI/HUD/Offers/OfferIconMeta6.h"

#include "UI/HUD/Offers/OfferIconSvetofor.h"
#include "UI/Screens/StoryOffers/StoryOfferMeta6Window.h"
#include "User/Offers/UserStoryOfferMeta6.h"

void OfferIconMeta6::SetData(std::shared_ptr<IOfferIconTimerData> data)
{
    OfferIconStoryBase::SetData(data);
    if (auto offer = std::dynamic_pointer_cast<UserStoryOfferMeta6>(data)) {
        _userOffer = std::move(offer);
    }
    ShowHideAlarm(false);
    OnOffersUpdated();
}

void OfferIconMeta6::AddListeners()
{
    OfferIconStoryBase::AddListeners();
    listeners.OnOfferUpdated<UserStoryOfferMeta6>([this] { OnOffersUpdated(); });
    listeners.OnWindowClosed<StoryOfferMeta6Window>([this] { OnOffersUpdated(); });
}

void OfferIconMeta6::OnOffersUpdated()
{
    if (_userOffer == nullptr) {
        return;
    }
    SetLamps(progressObject.Get(), _userOffer->ProgressCount());
    const UserStoryOfferAbstractTask* current = _userOffer->CurTask();
    // Lit in two cases: the current task is unfinished, or all tasks are complete and the offer is
    // still available.
    ShowHideAlarm((current != nullptr && !current->IsComplete())
        || (_userOffer->IsAllComplete() && _userOffer->IsAvailable()));
}

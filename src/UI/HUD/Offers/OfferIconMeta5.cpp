#include "UI/HUD/Offers/OfferIconMeta5.h"

#include "UI/HUD/Offers/OfferIconSvetofor.h"
#include "UI/Screens/StoryOffers/StoryOfferMeta5Window.h"
#include "User/Offers/UserStoryOfferMeta5.h"

#include "engine/core/Waits.h"

template class OfferIconStoryTasks<UserStoryOfferMeta5, StoryOfferMeta5Window>;

// The badge waits a frame so that every model the update touched has settled.
void OfferIconMeta5::OnOffersUpdated()
{
    if (_userOffer == nullptr) {
        return;
    }
    SetLamps(progressObject.Get(), _userOffer->progressCount());
    engine::Handle<OfferIconMeta5> self(this);
    engine::Waits::NextFrame().Done([self] {
        if (self) {
            self->ShowHideAlarm(self->needAlarm());
        }
    });
}

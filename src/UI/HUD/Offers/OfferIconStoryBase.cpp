/*
 * Shared steps of the story icons: one alarm rule, a pacer for the bubble, and cleanup of
 * subscriptions. Derived icons create the pacer once, then pass it fresh alarm state through
 * UpdateProgressGO.
 */
#include "UI/HUD/Offers/OfferIconStoryBase.h"

#include "UI/HUD/Offers/OfferIconProgressGO.h"
#include "UI/HUD/Offers/OfferIconSvetofor.h"
#include "User/Offers/UserStoryOffer.h"

#include "engine/scene/GameObject.h"

void OfferIconStoryBase::RemoveListeners()
{
    OfferIcon::RemoveListeners();
    // The stored callbacks capture the icon, so they must not outlast its time in the panel.
    listeners.Clear();
}

bool OfferIconStoryBase::StoryNeedAlarm(const UserStoryOffer& offer)
{
    // A finished story whose offer has ended raises no alarm by being complete.
    return offer.AnyTaskActive() || (offer.IsAllComplete() && offer.IsAvailable())
        || offer.CurrentTaskIslandNeedActive();
}

void OfferIconStoryBase::CreateProgressGOController()
{
    progressGOController = std::make_unique<StoryOfferMetaProgressGOController>(
        ProgressBubble(), StoryOfferMetaProgressGOController::UPDATE_TIME_INTERVAL);
}

void OfferIconStoryBase::UpdateProgressGO(bool needAlarm, const UserStoryOffer* offer)
{
    // Does nothing for icons that never called CreateProgressGOController.
    if (progressGOController) {
        progressGOController->UpdateProgressGO(needAlarm, offer != nullptr && offer->CurrentTaskIslandNeedActive(),
            offer != nullptr && offer->IsGroup());
    }
}

void OfferIconStoryBase::QueueMessage(const std::string& key)
{
    if (OfferIconProgressGO* bubble = ProgressBubble()) {
        bubble->AnimationToQueue(key);
    }
}

void OfferIconStoryBase::SetLamps(OfferIconSvetofor* lamps, int count)
{
    if (lamps != nullptr) {
        lamps->SetProgress(count);
    }
}

/*
 * Binds the zoo offer and records its current task and activity at that moment; data of another
 * type leaves null and false.
 */
#include "UI/HUD/Offers/StoryOfferIconZoo.h"

#include "User/Offers/UserStoryOfferMeta2.h"

void StoryOfferIconZoo::Awake()
{
    OfferIcon::Awake();
    DisableTimeText();
}

void StoryOfferIconZoo::SetData(std::shared_ptr<IOfferIconTimerData> data)
{
    OfferIcon::SetData(data);
    _userStoryOffer = std::dynamic_pointer_cast<UserStoryOfferMeta2>(data);
    curTask = _userStoryOffer ? _userStoryOffer->CurTask() : nullptr;
    wasActive = curTask != nullptr && curTask->IsActive();
}

#pragma once
// A task of the workshop story offer. Its reward is taken from the event
// window: the building drops, the items fly to their counters and, for the
// fifth task, the building goes to the store.

#include "User/Offers/UserStoryOfferAbstractTask.h"

class UserStoryOfferMeta1;

class UserStoryOfferMeta1Task : public UserStoryOfferAbstractTask {
public:
    UserStoryOfferMeta1Task(int id, UserStoryOfferMeta1& offer) : UserStoryOfferAbstractTask(id), UserOffer(&offer) {}

    UserStoryOfferMeta1* UserOffer;

    // Active or complete, and not past the offer's current task.
    bool IsEnabled() const override;
    bool IsLast() const override;
    bool IsCurrent() const override;

    void DropAndGetRewardItems() const;
    void AddEntityToStore() const;
};

#pragma once
// A task of the tortoise story offer, with its own texts and poster.

#include "User/Offers/UserStoryOfferAbstractTask.h"

class UserStoryOfferTortoise;

class UserStoryOfferTortoiseTask : public UserStoryOfferAbstractTask {
public:
    UserStoryOfferTortoiseTask(int id, UserStoryOfferTortoise& offer) : UserStoryOfferAbstractTask(id), UserOffer(&offer) {}

    UserStoryOfferTortoise* UserOffer;

    // Active or complete, and not past the offer's current task.
    bool IsEnabled() const override;
    bool IsLast() const override;
    bool IsCurrent() const override;
    // "circus_task_title_", the offer id, "_" and the task id.
    std::string Title() const;
    std::string Desc() const;
    // Where to play the task: its story location's title.
    std::string Where() const;
};

#pragma once
// A task of the tortoise story offer, with its own texts and poster.

#include "User/Offers/UserStoryOfferAbstractTask.h"

class UserStoryOfferTortoise;

namespace engine {
class Image;
}

class UserStoryOfferTortoiseTask : public UserStoryOfferAbstractTask {
public:
    UserStoryOfferTortoiseTask(int id, UserStoryOfferTortoise& offer) : UserStoryOfferAbstractTask(id), UserOffer(&offer) {}

    UserStoryOfferTortoise* UserOffer;

    // Active or complete, and not past the offer's current task.
    bool IsEnabled() const override;
    bool IsLast() const override;
    bool IsCurrent() const override;
    // Resolved once the task's poster is in the image.
    engine::Promise<void> GetPoster(engine::Image& image) const;
    // "circus_task_title_", the offer id, "_" and the task id.
    std::string Title() const;
    std::string Desc() const;
    // Where to play the task: its story location's title.
    std::string Where() const;
};

#pragma once
// A task of the zoo story offer: tied to a story island and to an animal kind
// whose aviary it opens in the zoo.

#include "User/Offers/UserStoryOfferAbstractTask.h"

#include "engine/core/Promise.h"

class UserStoryOfferMeta2;

namespace engine {
class Image;
}

class UserStoryOfferMeta2Task : public UserStoryOfferAbstractTask {
public:
    UserStoryOfferMeta2Task(int id, UserStoryOfferMeta2& offer) : UserStoryOfferAbstractTask(id), UserOffer(&offer) {}

    UserStoryOfferMeta2* UserOffer;
    // -1 until a record names the animal kind.
    int AnimalTypeId = -1;

    // Active or complete, and not past the offer's current task.
    bool IsEnabled() const override;
    bool IsLast() const override;
    bool IsCurrent() const override;
    // Resolved once the task's poster is in the image.
    engine::Promise<void> GetPoster(engine::Image& image) const;
    // The task's story location exists and its island is passed.
    bool IsIslandFinished() const;
    // The player's expedition reports the animal's aviary unlocked.
    bool IsAviaryUnlocked() const;
};

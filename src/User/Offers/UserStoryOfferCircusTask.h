#pragma once
// A task of the circus story offer, with its poster and texts.

#include "User/Offers/UserStoryOfferAbstractTask.h"

class UserStoryOfferCircus;
struct ServerStoryOfferCircusTask;

class UserStoryOfferCircusTask : public UserStoryOfferAbstractTask {
public:
    UserStoryOfferCircusTask(int id, UserStoryOfferCircus& userStoryOfferCircus)
        : UserStoryOfferAbstractTask(id), UserOffer(&userStoryOfferCircus)
    {
    }

    UserStoryOfferCircus* UserOffer;

    // Each key the record holds overwrites its field.
    void Update(const ServerStoryOfferCircusTask* data);
    // Its island is passed and it is not past the current task; false once nothing is current.
    bool IsEnabled() const override;
    bool IsLast() const override;
    bool IsCurrent() const override;
    // Resolved once the task's poster is in the image.
    engine::Promise<void> GetPoster(engine::Image& image) const;
    // "circus_task_title_", the offer id, "_" and the task id.
    std::string Title() const;
    std::string Desc() const;
    // Where to find the task: its story location's title.
    std::string Where() const;
};

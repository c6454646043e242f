#pragma once
// A task of the sixth meta event: its island, the items it asks for, its
// reward and the extra items and buildings it gives.

#include "User/Offers/UserStoryOfferAbstractTask.h"

#include "Static/Entities/EntityCount.h"

#include <memory>
#include <string>
#include <vector>

class Entity;
class UserStoryOfferMeta6;
struct ServerStoryOfferMeta6Task;

class UserStoryOfferMeta6Task : public UserStoryOfferAbstractTask {
public:
    // The extra reward; entries the server sent without an id or a count are left out.
    struct TaskRewardData {
        std::vector<ItemCount> Items;
        std::vector<EntityCount> Entities;
        bool HasItems = false;
    };

    UserStoryOfferMeta6Task(int id, UserStoryOfferMeta6& userStoryOffer)
        : UserStoryOfferAbstractTask(id), UserOffer(&userStoryOffer)
    {
    }

    UserStoryOfferMeta6* UserOffer;
    std::shared_ptr<::Entity> Entity;
    TaskRewardData RewardData;

    // Each key the record holds overwrites its field.
    void Update(const ServerStoryOfferMeta6Task* data);
    // Its island is passed and it is not past the current task; false once every task is done.
    bool IsEnabled() const override;
    bool IsLast() const override;
    bool IsCurrent() const override;
    bool IsIslandFinished() const;
    bool IsRewardUnlocked() const { return IsIslandComplete(); }
    // The reward picture, with "b" while the reward is still locked.
    std::string RewardIcon() const;
};

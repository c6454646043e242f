#pragma once
// A task of the fifth meta event: its island, the items it asks for, its
// reward, and the buildings its reward points at, by entity model id.

#include "User/Offers/UserStoryOfferAbstractTask.h"

#include "engine/json/OrderedMap.h"

#include <memory>
#include <optional>
#include <string>

class Entity;
class UserStoryOfferMeta5;
struct ServerStoryOfferMeta5Task;

class UserStoryOfferMeta5Task : public UserStoryOfferAbstractTask {
public:
    struct Action {
        std::optional<int> EntityId;
        std::optional<int> ItemId;
        std::optional<int> ActionId;
        std::optional<int> Count;
    };
    using Actions = engine::json::OrderedMap<std::string, Action>;

    UserStoryOfferMeta5Task(int id, UserStoryOfferMeta5& userStoryOffer)
        : UserStoryOfferAbstractTask(id), UserOffer(&userStoryOffer)
    {
    }

    UserStoryOfferMeta5* UserOffer;
    std::shared_ptr<::Entity> Entity;
    // By entity model id, in the server's order; none when the server sent none or an empty one.
    std::optional<Actions> ActionList;

    // Each key the record holds overwrites its field.
    void Update(const ServerStoryOfferMeta5Task* data);
    // Its island is passed and it is not past the current task; false once every task is done.
    bool IsEnabled() const override;
    bool IsLast() const override;
    bool IsCurrent() const override;
    bool IsIslandFinished() const;
    bool IsRewardUnlocked() const { return IsIslandComplete(); }
    std::string RewardPersIcon() const { return "img/meta5/rewards/reward_" + std::to_string(Id); }
    // The reward picture, with "b" while the reward is still locked.
    std::string RewardIcon() const { return RewardPersIcon() + (IsRewardUnlocked() ? "" : "b"); }
};

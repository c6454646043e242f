#pragma once
// The timed reward of a decoration: found in its map's decor rewards by the
// object's id, kept once found, and collected when due.

#include "User/Map/Components/UserMapObjectAbstractComponent.h"

#include "engine/core/Disposable.h"

#include <memory>

class UserDecorReward;

class UserMapObjectDecorRewardComponent : public UserMapObjectAbstractComponent {
public:
    ~UserMapObjectDecorRewardComponent() override { UnSub(); }

    // Follows the map's decor reward updates.
    void Create() override;
    void Destroy() override { UnSub(); }
    void UnSub() { _rewardsUpdated.Dispose(); }

    // None when the map holds no reward for the object.
    std::shared_ptr<::UserDecorReward> UserDecorReward() const;
    // The collection has been asked for and not answered yet.
    bool IsWaitingForAnswer() const;
    // Asks the reward to collect itself when it is due, not asked for yet and
    // held by the shown map; false when nothing was asked.
    bool CollectReward();

private:
    void ReadReward() const;

    mutable std::shared_ptr<::UserDecorReward> userDecorReward;
    mutable bool _looked = false;
    engine::Disposable _rewardsUpdated;
};

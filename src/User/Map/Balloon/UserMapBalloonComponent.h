#pragma once
// The air balloon of a story island or the party map: when it arrives, its bomb
// groups as the server reports them, which group to offer and which bomb is
// the big one. Firing a bomb is the scene's; a balloon that leaves with bombs
// still to fire is cancelled on the server.

#include "User/Map/Balloon/UserBalloonMerged.h"
#include "User/Map/Components/UserMapAbstractComponent.h"

#include "engine/json/OrderedMap.h"

#include <cstdint>

class UserMapBalloonComponent : public UserMapAbstractComponent {
public:
    UserMapBalloonComponent() = default;
    UserMapBalloonComponent(const UserMapBalloonComponent&) = delete;
    UserMapBalloonComponent& operator=(const UserMapBalloonComponent&) = delete;

    // Game time (seconds) at which the balloon may arrive; 0 when none.
    std::int64_t Time = 0;
    // The bomb groups by group id, in the order they were made.
    engine::json::OrderedMap<std::int32_t, UserBalloonMerged> Bombs;

    void Update(const ServerUserMap* serverData) override;

    // The balloon has arrived and some group is still to be fired.
    bool IsStarted() const;
    bool HasAvailableBombs() const;
    // The available group with the smallest id; none before the balloon starts.
    UserBalloonMerged* FirstBomb();
    // The bomb with the greatest id, used ones included; none before the balloon starts.
    UserBalloonBomb* LastBomb();
    const UserBalloonBomb* LastBomb() const;
    // The group of that id, made empty when missing.
    UserBalloonMerged& GetOrAdd(std::int32_t id);
    // The balloon leaves: it stops counting as started and the server hears of it.
    void Cancel();
};

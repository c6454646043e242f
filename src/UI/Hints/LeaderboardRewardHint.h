#pragma once
// The rewards of a leaderboard place: the resource's counter shows the first,
// copies in its row the others, in list order; entities may be added after
// them. A refill replaces the copies of counts it made before.

#include "Static/Items/ItemCount.h"
#include "UI/Hints/HintGeneric.h"
#include "UI/Hints/HintViews.h"

#include "engine/scene/Handle.h"
#include "engine/scene/Template.h"

#include <memory>
#include <optional>
#include <vector>

class Entity;
class ItemCountView;

class LeaderboardRewardHint : public HintGeneric<std::vector<ItemCount>> {
public:
    engine::Handle<ItemCountView> counter;
    // Builds the copies of the resource's counter.
    std::optional<engine::Template> counterCopy;
    // Row settings a resource may set; the rewards here stay in one row.
    int ItemsInRaw = 3;
    bool HasMaxRaws = false;
    int MaxRaws = 5;

    void SetData(std::vector<ItemCount> data) override;
    // A copy of the counter in the row with the entity's icon and no count.
    void AddEntity(const std::shared_ptr<Entity>& entity);
    const HintViews::Counters& Copies() const { return _copies; }
    const HintViews::Counters& EntityViews() const { return _entities; }

private:
    HintViews::Counters _copies;
    HintViews::Counters _entities;
};

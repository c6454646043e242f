#pragma once
// One score threshold of the racing rewards tab: its score and its offered
// items, of which the player marks at most one.

#include "Static/Racing/RacingThreshold.h"
#include "Static/Items/ItemCount.h"

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Text;
} // namespace engine
class RacingRewardContent;
class RacingRewardItemClip;

class RacingThresholdRewardItemClip : public engine::Component {
public:
    std::vector<engine::Handle<RacingRewardItemClip>> items;
    engine::Handle<engine::Text> value_count;
    engine::Handle<RacingRewardContent> RewardContent;
    RacingThreshold Threshold;
    std::string Lid;

    // The row on the node: its slots are the children of "items", in order.
    static RacingThresholdRewardItemClip* On(engine::GameObject* node);

    void Init(const RacingThreshold& threshold, std::string lid);
    void Refresh(const std::optional<std::vector<ItemCount>>& rewards, RacingRewardContent* rewardContent);
    void OnRewardItemClick(int ri);
};

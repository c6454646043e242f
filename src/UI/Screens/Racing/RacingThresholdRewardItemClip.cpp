/*
 * Joins a threshold's reward slots to the rewards tab. On gathers the slots, Init stores the
 * threshold, and Refresh hands the slots their items and a click callback. Clicks return through
 * OnRewardItemClick, which reports them with Threshold.Index, so Init has to come before a click
 * is handled.
 */
#include "UI/Screens/Racing/RacingThresholdRewardItemClip.h"

#include "UI/Screens/Racing/RacingRewardContent.h"
#include "UI/Screens/Racing/RacingRewardItemClip.h"
#include "UI/WindowsSystem/WindowLayout.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

RacingThresholdRewardItemClip* RacingThresholdRewardItemClip::On(engine::GameObject* node)
{
    if (node == nullptr) {
        return nullptr;
    }
    auto& row = node->AddComponent<RacingThresholdRewardItemClip>();
    row.value_count = WindowLayout::TextAt(*node, "value_count");
    if (engine::GameObject* list = WindowLayout::Node(*node, "items")) {
        // Every child becomes a slot, so a purely decorative node under "items" would shift the
        // numbering.
        for (engine::GameObject* slot : list->Children()) {
            row.items.emplace_back(RacingRewardItemClip::On(slot));
        }
    }
    return &row;
}

void RacingThresholdRewardItemClip::Init(const RacingThreshold& threshold, std::string lid)
{
    Threshold = threshold;
    Lid = std::move(lid);
    WindowLayout::SetText(value_count, std::to_string(threshold.Count));
}

void RacingThresholdRewardItemClip::Refresh(const std::optional<std::vector<ItemCount>>& rewards, RacingRewardContent* rewardContent)
{
    RewardContent = rewardContent;
    for (std::size_t i = 0; i < items.size(); ++i) {
        RacingRewardItemClip* slot = items[i].Get();
        if (slot == nullptr) {
            continue;
        }
        std::optional<ItemCount> item;
        if (rewards && i < rewards->size()) {
            item = (*rewards)[i];
        }
        // A slot beyond the end of the rewards, or with no rewards at all, gets an empty item.
        // Numbers start at 1, since 0 has its own branch in OnRewardItemClick: the first slot is
        // 1.
        slot->Refresh(item, static_cast<int>(i) + 1, [this](int ri) { OnRewardItemClick(ri); });
    }
}

void RacingThresholdRewardItemClip::OnRewardItemClick(int ri)
{
    if (!RewardContent) {
        return;
    }
    // Zero is passed on without touching the slots' marks.
    if (ri == 0) {
        RewardContent->OnRewardItemClick(Threshold.Index, 0);
        return;
    }
    // With three slots numbered 1 to 3 and ri 2, slots 1 and 3 are reset and 2 is reported, which
    // keeps the choice single.
    for (const auto& slot : items) {
        if (!slot) {
            continue;
        }
        if (slot->RowIndex == ri) {
            RewardContent->OnRewardItemClick(Threshold.Index, ri);
        } else {
            slot->ResetChoosen();
        }
    }
}

/*
 * Turns a node into a finished locked row in one call: On binds the text and star, writes the
 * localised notice and switches the star to its disabled look, so no later Init or Refresh is
 * needed.
 */
#include "UI/Screens/Racing/RacingRewardItemEmptyLeague.h"

#include "UI/WindowsSystem/WindowLayout.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

RacingRewardItemEmptyLeague* RacingRewardItemEmptyLeague::On(engine::GameObject* node)
{
    if (node == nullptr) {
        return nullptr;
    }
    auto& row = node->AddComponent<RacingRewardItemEmptyLeague>();
    row.text = WindowLayout::TextAt(*node, "text");
    row.star = engine::Handle<engine::GameObject>(WindowLayout::Node(*node, "star"));
    WindowLayout::SetText(row.text, Utils::Localize("racing_reward_league_locked"));
    if (row.star) {
        Utils::SetEnabled(row.star.Get(), false, true);
    }
    return &row;
}

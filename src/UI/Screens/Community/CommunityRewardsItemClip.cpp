/*
 * Shows one league's trophies in a row: On binds the four texts, and Init writes the league's name
 * and three counts into them.
 */
#include "UI/Screens/Community/CommunityRewardsItemClip.h"

#include "Static/Racing/RacingLeague.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/Communities/LeagueTrophies.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

#include <string>

CommunityRewardsItemClip* CommunityRewardsItemClip::On(engine::GameObject* node)
{
    if (node == nullptr) {
        return nullptr;
    }
    auto& clip = node->AddComponent<CommunityRewardsItemClip>();
    clip.league_name = WindowLayout::TextAt(*node, "league_name");
    clip.count_1 = WindowLayout::TextAt(*node, "count_1");
    clip.count_2 = WindowLayout::TextAt(*node, "count_2");
    clip.count_3 = WindowLayout::TextAt(*node, "count_3");
    return &clip;
}

// LeagueStatistic must hold at least three entries, with index 0 going to count_1 and index 2 to
// count_3. A missing league gives an empty name while the counts are still written.
void CommunityRewardsItemClip::Init(const LeagueTrophies& trophies)
{
    WindowLayout::SetText(league_name, trophies.League != nullptr ? trophies.League->Name() : std::string());
    WindowLayout::SetText(count_1, std::to_string(trophies.LeagueStatistic[0]));
    WindowLayout::SetText(count_2, std::to_string(trophies.LeagueStatistic[1]));
    WindowLayout::SetText(count_3, std::to_string(trophies.LeagueStatistic[2]));
}

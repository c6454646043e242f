/*
 * Resolves a group's prize entity and rank ids once, in StaticInitialization, and answers rank
 * queries from the group's own map. Membership is not stored: All scans the achievement catalogue
 * on each call.
 */
#include "Static/Achievements/AchievementGroup.h"

#include "engine/json/RecordCodec.h"

#include "Game.h"
#include "Static/Achievements/Achievements.h"
#include "Static/Entities/Entities.h"
#include "Static/StaticData.h"

void AchievementGroup::StaticInitialization()
{
    Entity = Game::Static && Game::Static->Entities ? Game::Static->Entities->Get(entityId) : nullptr;
    for (auto& [id, rank] : Ranks) {
        rank.Id = id;
    }
}

const AchievementGroupRank* AchievementGroup::HighestRank() const
{
    const AchievementGroupRank* highest = nullptr;
    int highestId = 0;
    for (const auto& [id, rank] : Ranks) {
        // The null test lets the first rank win whatever its id, and the comparison makes the
        // result independent of the map's order.
        if (highest == nullptr || id > highestId) {
            highest = &rank;
            highestId = id;
        }
    }
    return highest;
}

const AchievementGroupRank* AchievementGroup::GetRankById(int id) const
{
    auto found = Ranks.find(id);
    // With ranks 1, 2 and 3, asking for 2 gives rank 2, while 7 or 0 both give rank 3.
    return found != Ranks.end() ? &found->second : HighestRank();
}

int AchievementGroup::MaxProgress() const
{
    const auto* highest = HighestRank();
    return highest != nullptr ? highest->Count : 0;
}

std::vector<std::shared_ptr<::Achievement>> AchievementGroup::All() const
{
    std::vector<std::shared_ptr<::Achievement>> achievements;
    if (!Game::Static || !Game::Static->Achievements) {
        return achievements;
    }
    for (const auto& [id, achievement] : *Game::Static->Achievements->All) {
        // Compares addresses, so only the group object held by the catalogue finds its
        // achievements; a copy of it gets an empty list.
        if (achievement && achievement->Group().get() == this) {
            achievements.push_back(achievement);
        }
    }
    return achievements;
}

template <>
struct engine::json::Mapping<AchievementGroup> {
    using T = AchievementGroup;
    static constexpr auto Fields = std::tuple_cat(Mapping<StaticCollectionItemCode>::Fields,
        std::make_tuple(Field("point", &T::Ranks), Field("entity", &T::entityId)));
};

template struct engine::json::RecordCodec<AchievementGroup>;

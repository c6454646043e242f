/*
 * Gives the StaticCollection of GameLevel a type of its own, with inherited constructors and no
 * new members, merged through the base's member list.
 */
#pragma once
// The player levels by level number ("levels.json").

#include "Static/GameLevels/GameLevel.h"
#include "Static/StaticCollection.h"

class GameLevels : public StaticCollection<GameLevel> {
public:
    using StaticCollection<GameLevel>::StaticCollection;
};

template <>
struct MergeMembers<GameLevels> {
    static constexpr std::string_view Name = "GameLevels";
    static constexpr auto Members = MergeMembers<StaticCollection<GameLevel>>::Members;
};

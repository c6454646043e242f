#pragma once
// The game server's first-estate level: when a command brings the estate
// experience item ("estate_exp") to the stored need ("estate"/"need_exp"), the
// level ("estate"/"level") rises, the experience above the need is carried
// over, "last_need_exp" keeps the need just completed, "need_exp" takes the new
// level's, and the new level's "levelup_reward" waits in the estate record
// until "estate_levelup_reward" grants it, once. The levels come from
// "estate_levels.json": level id as text to "need_exp" (what the level needs
// to rise) and "levelup_reward" ({"items": [{"id", "cnt"}]}, given on reaching it).

#include "tools/devserver/JsonFields.h"

#include <cstdint>

namespace devserver {

class EstateLevelRules {
public:
    // `levels` is "estate_levels.json", `items` "items.json".
    EstateLevelRules(const Json& levels, const Json& items) : _levels(levels), _items(items) {}

    std::int64_t Experience(const Json& record) const;
    // After an accepted command; `before` is the experience before it.
    void AfterCommand(Json& record, std::int64_t before, Json& answer) const;
    // "estate_levelup_reward": the waiting reward, granted (twice for a watched advert) and
    // forgotten; refused when none waits.
    Json TakeReward(Json& record, const Json& request) const;

private:
    std::int64_t ExpItem() const;
    // The level's need; 0 for the last level or one the catalogue lacks.
    std::int64_t NeedOf(std::int64_t level) const;

    const Json& _levels;
    const Json& _items;
};

} // namespace devserver

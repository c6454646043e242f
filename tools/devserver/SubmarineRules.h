#pragma once
// The game server's rules for the submarine event's own commands on a stored
// player record, whose room lives under "mini_games"/"submarine"/"Data" (the
// current player's entry among its "players"). Each command is checked as the
// game server checks it; a refused command changes nothing and gets the error
// answer. The catalogue's "submarine.json" (elements and levels),
// "submarine_settings.json" (the coin, part and fuel items) and
// "submarine_maps.json" (each map's fuel) price and pay what the room does.

#include "tools/devserver/JsonFields.h"
#include "tools/devserver/MiniGameRewardRules.h"

#include <cstdint>
#include <functional>

namespace devserver {

class MiniGameRules;

class SubmarineRules {
public:
    using Clock = std::function<std::int64_t()>;

    struct Catalogue {
        const Json& Elements;
        const Json& Settings;
        const Json& Maps;
    };

    SubmarineRules(Catalogue catalogue, const MiniGameRules& event, Clock clock)
        : _catalogue(catalogue), _clock(clock), _rewards("submarine", "coin", catalogue.Settings, event, std::move(clock))
    {
    }

    // "id": takes the map's fuel; refused for an unknown map, too little fuel
    // or outside the room's play time.
    Json MapStart(Json& record, const Json& request) const;
    // Refused without a start; keeps the best "dist" as the score, adds the
    // collected coins and parts and moves to the next map.
    Json MapEnd(Json& record, const Json& request) const;
    // "p": the element's next level, paid with its "in_its"; refused at the top or when short.
    Json Upgrade(Json& record, const Json& request) const;
    // "tid" or "ptid" pays that reached, untaken step; neither pays every one due.
    Json ThresholdReward(Json& record, const Json& request) const;
    // After the counting, each once: the room reward by place, the rating reward, the end.
    Json RoomReward(Json& record, const Json& request) const;
    Json RatingReward(Json& record, const Json& request) const;
    Json End(Json& record, const Json& request) const;
    // The room's players by score for the rating "type", at any time.
    Json Rating(Json& record, const Json& request) const;
    Json SaveRes(Json& record, const Json& request) const;
    // A store payment for the room's premium pass opens it.
    void Credit(Json& record, std::int64_t position, Json& answer) const { _rewards.Credit(record, position, answer); }

private:
    Catalogue _catalogue;
    Clock _clock;
    // The score is the coins held.
    MiniGameRewardRules _rewards;
};

} // namespace devserver

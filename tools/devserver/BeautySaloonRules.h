#pragma once
// The game server's rules for the Hawaii party's beauty salon, kept in the
// party offer's "beauty_saloon" section ("field", "rwrds", "rwrd", "tm",
// "speed_up", "moves_pos"). Each command names the party under "id"; a refused
// command changes nothing and gets the error answer:
// "party_beauty_saloon" {"id", "field", "reward"} takes one move item, stores
// the board and deals one "rwrds" entry for each new max tile it reports
// (refused while the wait runs, without a move, for a board of the wrong size
// or with unknown tiles, and for more new max tiles than the board gained);
// "party_beauty_saloon_end" pays the rewards of the saved board's tiles with
// the max tiles' extras, gives "start_moves" moves, sets "tm" and deals the
// next board (refused while the wait runs); "party_beauty_saloon_speedup"
// takes "speed_up" and clears "tm" (refused when no wait runs or the price is
// short).

#include "tools/devserver/JsonFields.h"

#include <cstdint>
#include <functional>

namespace devserver {

class BeautySaloonRules {
public:
    using Clock = std::function<std::int64_t()>;

    // Seconds from a game's end to the next game.
    static constexpr std::int64_t WAIT = 4 * 3600;

    // "party_beauty_saloon.json"
    BeautySaloonRules(const Json& catalogue, Clock clock) : _catalogue(catalogue), _clock(std::move(clock)) {}

    Json Save(Json& record, const Json& request) const;
    Json End(Json& record, const Json& request) const;
    Json SpeedUp(Json& record, const Json& request) const;

    // The extra reward dealt for each new max tile.
    static Json ExtraReward();

private:
    std::int64_t MoveItem() const;
    std::int64_t MaxKind() const;
    const Json* Kind(std::int64_t id) const;
    std::int64_t Squares() const;
    int MaxTiles(const Json& field) const;
    // The board of a new game: two tiles of the likeliest kind.
    Json NewField() const;

    const Json& _catalogue;
    Clock _clock;
};

} // namespace devserver

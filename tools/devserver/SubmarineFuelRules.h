#pragma once
// The game server's rules for the submarine room's fuel: a contract slot of
// the current player's entry ("slot") trades its "in_items" for its
// "out_items" and then cools down for "tm" seconds, which crystals can cut
// short; the free fuel ("free_cnt" of the fuel item) comes back once a day.
// A refused command changes nothing and gets the error answer.

#include "tools/devserver/JsonFields.h"
#include "tools/devserver/MiniGameRewardRules.h"

#include <cstdint>
#include <functional>

namespace devserver {

class MiniGameRules;

class SubmarineFuelRules {
public:
    using Clock = std::function<std::int64_t()>;

    static constexpr std::int64_t CRYSTALS = 2;
    // The free fuel's period; the catalogue names none.
    static constexpr std::int64_t FREE_FUEL_PERIOD = 86400;

    SubmarineFuelRules(const Json& settings, const MiniGameRules& event, Clock clock)
        : _settings(settings), _clock(clock), _rewards("submarine", "coin", settings, event, std::move(clock))
    {
    }

    // "slot": an idle slot whose price is held; pays it, gives the product and starts the cooldown.
    Json StartContract(Json& record, const Json& request) const;
    // "slot": a cooling slot; charges the crystals for the time left and ends the cooldown.
    Json SpeedupContract(Json& record, const Json& request) const;
    // Gives the free fuel; refused before its time.
    Json Free(Json& record, const Json& request) const;

    // Crystals to end a cooldown with `left` of `duration` seconds to go at a full price of `price`.
    static std::int64_t SpeedupPrice(std::int64_t left, std::int64_t duration, std::int64_t price);

private:
    std::int64_t FuelItem() const;

    const Json& _settings;
    Clock _clock;
    MiniGameRewardRules _rewards;
};

} // namespace devserver

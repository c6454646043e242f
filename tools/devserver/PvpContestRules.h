#pragma once
// The game server's rules for the PvP airship contest ("fairinit",
// "fairgoodssend", "fairgoodsget", "fairordend", "fairaddcpct", "fairrwrd",
// "fairclrstore") on a stored player record. The windows live in the record's
// "fair_times", the player's entry in "fair" (room "id", capacity "c", end
// "tm", the contest store "store") and the room in the record's global "fair"
// (channel "ch", size "plrs", "orders" by position with item "o", points "s"
// and prize per unit "rits", and the players under "data", each with "id",
// "scr", the prize mark "r", the airship's return "gtm", its cargo "g" of
// {"order_id", "cnt"} and "info"). Settings come from "fair.json". A refused
// command changes nothing and gets the error answer.

#include "tools/devserver/JsonFields.h"

#include <cstdint>
#include <functional>
#include <string>

namespace devserver {

class PvpContestRules {
public:
    using Clock = std::function<std::int64_t()>;

    struct Catalogue {
        const Json& Contest; // "fair.json"
        const Json& Items;   // "items.json"
    };

    PvpContestRules(Catalogue catalogue, Clock clock);

    // Enters the running window "tid": a new room, or the one already entered for it.
    Json Enter(Json& record, const Json& request) const;
    // Loads "goods" into the airship at home: within the capacity and held by the player.
    Json Send(Json& record, const Json& request) const;
    // Brings the flying airship back for a "ticket_fair", the crystals' share ("c") or nothing ("tp") once it costs none.
    Json SpeedUp(Json& record, const Json& request) const;
    // Collects the airship that is back: its points and prizes.
    Json Collect(Json& record, const Json& request) const;
    // Buys the next capacity; "k" must name the purchases made so far.
    Json AddCapacity(Json& record, const Json& request) const;
    // The prize by place, once, after the contest's end.
    Json TakePrize(Json& record, const Json& request) const;
    // Empties the player's contest store.
    Json ClearStore(Json& record, const Json& request) const;

private:
    struct Call;
    // The player's room and own entry, or the reason there is none.
    bool Find(Json& record, Call& call, std::string& error) const;
    std::int64_t Setting(const char* key) const;
    static Json Answer(const Json& record);

    const Json& _contest;
    std::int64_t _crystals;
    std::int64_t _coins;
    std::int64_t _ticket;
    std::int64_t _egg;
    std::int64_t _milk;
    Clock _clock;
};

} // namespace devserver

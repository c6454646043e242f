#pragma once
// The game server's rule for the scratch-card lottery ("lotteryrwrd"). The
// player's "lttr" holds the drawn prize ("rit" item, "rcnt" count), the
// possible prizes "it", "fused" (1 once the day's free card is used) and "s"
// (1 once no card is left to play). A claim pays the prize once and uses an
// attempt, the free card first, then a lottery ticket; the next prize is then
// drawn from "it" in list order, after the one paid. Without a prize, or with
// no attempt left, the claim is refused and changes nothing. The answer carries
// "items" and "lttr" whole.

#include "tools/devserver/JsonFields.h"

#include <cstdint>
#include <utility>

namespace devserver {

class LotteryRules {
public:
    // `items` is "items.json", where the ticket is the item "LotteryTicket".
    explicit LotteryRules(Json items) : _items(std::move(items)) {}

    Json TakeReward(Json& record, const Json& request) const;

private:
    std::int64_t TicketId() const;
    static bool FreeCardLeft(const Json& lottery);
    // The prize after the one just paid, in list order; the same one when it is not listed.
    static std::int64_t NextPrize(const Json& lottery, std::int64_t paid);

    Json _items;
};

} // namespace devserver

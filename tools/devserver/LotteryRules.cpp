/*
 * Settles one scratch-card claim in place on the player's record. TakeReward finishes its checks
 * before the first write, then spends the attempt, credits the prize and puts the next one up; the
 * closing flag comes last, from the ticket count those steps leave.
 */
#include "tools/devserver/LotteryRules.h"

#include "tools/devserver/HeldItems.h"
#include "tools/devserver/RecordLookups.h"

#include <algorithm>
#include <iterator>
#include <vector>

namespace devserver {

std::int64_t LotteryRules::TicketId() const { return RecordLookups::ItemIdByCode(_items, "LotteryTicket"); }

// A missing counter reads as 0, so a lottery that never stored one still has its free card.
bool LotteryRules::FreeCardLeft(const Json& lottery) { return IntegerField(lottery, "fused").value_or(0) < 1; }

std::int64_t LotteryRules::NextPrize(const Json& lottery, std::int64_t paid)
{
    const Json& possible = ArrayField(lottery, "it");
    std::vector<std::int64_t> ids;
    for (const Json& id : possible) {
        if (id.is_number_integer()) {
            ids.push_back(id.get<std::int64_t>());
        }
    }
    const auto found = std::find(ids.begin(), ids.end(), paid);
    if (found == ids.end()) {
        return paid;
    }
    // The list wraps: with 5, 7, 9 a paid 7 leads to 9, and a paid 9 back to 5.
    return std::next(found) != ids.end() ? *std::next(found) : ids.front();
}

Json LotteryRules::TakeReward(Json& record, const Json& /*request*/) const
{
    auto section = record.find("lttr");
    if (section == record.end() || !section->is_object()) {
        return ErrorAnswer("lotteryrwrd: the player has no lottery");
    }
    Json& lottery = *section;
    const auto prize = IntegerField(lottery, "rit");
    const auto count = IntegerField(lottery, "rcnt");
    if (!prize || !count || IntegerField(lottery, "s").value_or(0) > 0) {
        return ErrorAnswer("lotteryrwrd: no prize waits");
    }
    const std::int64_t ticket = TicketId();
    const bool free = FreeCardLeft(lottery);
    if (!free && (ticket == 0 || HeldItems::Count(record, ticket) < 1)) {
        return ErrorAnswer("lotteryrwrd: no attempt left");
    }
    if (free) {
        lottery["fused"] = 1;
    } else {
        HeldItems::Add(record, ticket, -1);
    }
    HeldItems::Add(record, *prize, *count);
    lottery["rit"] = NextPrize(lottery, *prize);
    // Counted after the payment and the prize, so a prize that is itself a ticket keeps the
    // lottery open.
    const bool attemptLeft = ticket != 0 && HeldItems::Count(record, ticket) > 0;
    lottery["s"] = attemptLeft ? 0 : 1;
    return RecordLookups::ChangedSections(record, {"items", "lttr"});
}

} // namespace devserver

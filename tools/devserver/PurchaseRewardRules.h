#pragma once
// The game server's rules of the offers whose reward a purchase earns. The
// month offer ("mo") sells its "pos" once: that "payment" sets its "Bought"
// and the first reward time "rtm"; "actionrwrs" {"aid"} then gives "rits"
// only when bought, "rtm" has passed and the offer has not ended, and moves
// "rtm" on a day. The bank pack bonus ("bpb") is earned ("s") by any bank
// "payment" while it runs; "actionrwrs" {"aid"} gives its "rits" once, only
// after that. A refusal changes nothing.

#include "tools/devserver/JsonFields.h"

#include <cstdint>
#include <functional>
#include <utility>

namespace devserver {

class PurchaseRewardRules {
public:
    using Clock = std::function<std::int64_t()>;

    static constexpr std::int64_t REWARD_PERIOD = 24 * 3600;

    explicit PurchaseRewardRules(Clock clock) : _clock(std::move(clock)) {}

    // Whether the request's "aid" names a month offer or a bank pack bonus of the player.
    static bool Serves(Json& record, const Json& request);
    Json Claim(Json& record, const Json& request) const;
    // Applies a credited purchase of the bank position to these offers and
    // adds the changed ones to the answer.
    void Credit(Json& record, std::int64_t position, Json& answer) const;

private:
    Json ClaimMonth(Json& record, Json& offer) const;
    Json ClaimBonus(Json& record, Json& offer) const;

    Clock _clock;
};

} // namespace devserver

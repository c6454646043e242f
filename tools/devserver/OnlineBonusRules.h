#pragma once
// The game server's rules for the online bonus ("online" offers of a stored
// player record's "action" section): "stm" the start of the online clock,
// "tm" the end of the chain, "tasks" the boxes by id, each with its mark "tm"
// (seconds after "stm"), status "s", reward "rits" and advert variant
// ("advert_id", "advert_reward" {"items"}). "actionrwrs" with "task" pays a
// box once its mark has passed by this server's clock, and only once; with
// "adp_id" it needs a watched advert of the box's point and pays the advert
// variant. "actionrwrs" without "task" after the chain's end starts a new
// chain of the same length from now, every box closed again. A refusal
// changes nothing.

#include "tools/devserver/JsonFields.h"

#include <cstdint>
#include <functional>
#include <utility>

namespace devserver {

class OnlineBonusRules {
public:
    using Clock = std::function<std::int64_t()>;

    explicit OnlineBonusRules(Clock clock) : _clock(std::move(clock)) {}

    // Whether the request's "aid" names an online bonus of the player.
    static bool Serves(Json& record, const Json& request);
    Json Claim(Json& record, const Json& request) const;

private:
    Json TakeBox(Json& record, const Json& request, Json& offer) const;
    Json NewChain(Json& record, Json& offer) const;

    Clock _clock;
};

} // namespace devserver

#pragma once
// The game server's rules for the offers that pay a reward once, by
// "actionrwrs" {"aid"} on the stored player record: a gift ("r") and a return
// reward ("rt") pay their "rits" and end; a production task ("prod") pays its
// "rits" and its entity ("eid") once its progress ("prg") has reached the
// count of "its". The gift's and the return reward's items come as a drop the
// client adds (the gift's early addition is taken back after the answer), the
// task's with the new totals. A refused command changes nothing and gets the
// error answer.

#include "tools/devserver/JsonFields.h"

#include <cstdint>
#include <functional>
#include <utility>

namespace devserver {

class GiftOfferRules {
public:
    using Clock = std::function<std::int64_t()>;

    explicit GiftOfferRules(Clock clock) : _clock(std::move(clock)) {}

    // Whether the request's "aid" names such an offer of the player.
    static bool Serves(Json& record, const Json& request);
    Json TakePrize(Json& record, const Json& request) const;

private:
    Json TakeGift(Json& record, Json& offer) const;
    Json TakeTaskReward(Json& record, Json& offer) const;

    Clock _clock;
};

} // namespace devserver

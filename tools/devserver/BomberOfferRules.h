#pragma once
// The game server's rules for the two bomber offers of a stored player record
// (the "bb" and "bb2" offers of its "action" section). "actionstep" raises
// the offer's step ("stp"). "actionrwrs" of a "bb" offer with "close" 1 ends
// it; otherwise it claims the clearing: one ticket item when "ticket" is 1
// and the player holds one, else the price ("its"); the offer's objects
// ("objs": area id and object id pairs) leave their maps, the removal items
// ("rm_its") are dropped and the offer ends. "actionrwrs" of a "bb2" offer
// drops its prize ("rits") and leaves the offer without one. A refused
// command changes nothing and gets the error answer.

#include "tools/devserver/JsonFields.h"

#include <cstdint>
#include <functional>
#include <utility>

namespace devserver {

class BomberOfferRules {
public:
    using Clock = std::function<std::int64_t()>;

    explicit BomberOfferRules(Clock clock) : _clock(std::move(clock)) {}

    // Whether the request's "aid" names a bomber offer of the player.
    static bool Serves(Json& record, const Json& request);
    Json TakePrize(Json& record, const Json& request) const;
    Json Step(Json& record, const Json& request) const;

private:
    Json ClaimClearing(Json& record, const Json& request, Json& offer) const;
    Json TakeWalkerPrize(Json& record, Json& offer) const;

    Clock _clock;
};

} // namespace devserver

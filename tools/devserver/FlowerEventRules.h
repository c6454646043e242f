#pragma once
// The game server's rules for the flower events ("fw", "fw2", "fw3", "fw4",
// "fw5", "fw_ny") of a stored player record's "action" section, whose "week"
// object holds each week's start time ("stm"), required building
// ("build_eid"), early-start price ("buy") and days ("task": "cnt", "prg",
// "rwrd", "advert_id", "end"). "actionstep" raises the step ("stp") to the
// next week only once that week's start time has come and its building stands
// on a map; with "pay" 1 it starts it early for its price. Both are refused
// once the event's time is over. "actionrwrs" with "week" and "task_num" pays
// a started week's day whose progress has reached its count, once; an advert
// variant must name a watched advert of the day's point and pays it doubled. "actionrwrs" with
// "close" 1 pays the final prize ("rits") once every week is completed or the
// time is over, and removes the offer. A refusal changes nothing.

#include "tools/devserver/JsonFields.h"

#include <cstdint>
#include <functional>
#include <utility>

namespace devserver {

class FlowerEventRules {
public:
    using Clock = std::function<std::int64_t()>;

    explicit FlowerEventRules(Clock clock) : _clock(std::move(clock)) {}

    // Whether the request's "aid" names a flower event of the player.
    static bool Serves(Json& record, const Json& request);
    Json Step(Json& record, const Json& request) const;
    Json Claim(Json& record, const Json& request) const;

private:
    static Json TakeDay(Json& record, const Json& request, Json& offer);
    Json Close(Json& record, Json& offer) const;

    Clock _clock;
};

} // namespace devserver

#pragma once
// The game server's rules of the offer pass ("op" offers of the record's
// "action"): its open steps are "data", by id. "actionrwrs" {"aid", "p",
// "buy": 1} takes a free step: only the first open one (the smallest id), and
// never a paid one ("pos" above 0), which only its bank "payment" takes. A
// taken step gives its "reward" items and "entities", leaves "data", and the
// track is topped up to six open steps with new ids after the last, each a
// copy of the step taken. A refusal changes nothing.

#include "tools/devserver/JsonFields.h"

#include <cstdint>
#include <string>

namespace devserver {

class OfferPassRules {
public:
    static constexpr int MIN_OPEN_STEPS = 6;

    // Whether the request's "aid" names an offer pass of the player.
    static bool Serves(Json& record, const Json& request);
    Json TakeStep(Json& record, const Json& request) const;
    // A bought bank position takes the pass step it sells when that step is
    // first; the changed offer joins the answer and the step's prizes its
    // "payment", as for any bought position.
    void Credit(Json& record, std::int64_t position, Json& answer) const;

private:
    static void Take(Json& record, Json& offer, const std::string& stepId);
    static void AddToPayment(const Json& step, Json& answer);
};

} // namespace devserver

#pragma once
// The game server's rules for the pack offers of a stored player record (its
// "action" section) beyond the store purchase. "actionrwrs" of an energy offer
// ("e") takes the premium-currency price ("its") of its premium-currency entry
// of "data" and gives that entry's "rits"; of a no-ads offer ("iad") it gives
// the free items ("rits") once; of the teletype's trade ("tt") it takes "its"
// and gives "rits" once. "actionstep" of an achievement offer ("achiev") sets
// "stp" 1 and "tm" now plus its duration ("time"), once. "actionset" of a
// dynamic bank offer ("dynbank3") stores "selected", each an index into
// "select". A refused command changes nothing and gets the error answer.

#include "tools/devserver/JsonFields.h"

#include <cstdint>
#include <functional>
#include <utility>

namespace devserver {

class PackOfferRules {
public:
    using Clock = std::function<std::int64_t()>;

    explicit PackOfferRules(Clock clock) : _clock(std::move(clock)) {}

    // Whether the request's "aid" names an offer whose prize these rules give.
    static bool ServesPrize(const Json& record, const Json& request);
    // Whether the request's "aid" names an achievement offer.
    static bool ServesStep(const Json& record, const Json& request);
    Json TakePrize(Json& record, const Json& request) const;
    Json Step(Json& record, const Json& request) const;
    Json Select(Json& record, const Json& request) const;

private:
    static Json TakeEnergy(Json& record, Json& offer);
    static Json TakeFreeItems(Json& record, Json& offer);
    static Json TakeTrade(Json& record, Json& offer);

    Clock _clock;
};

} // namespace devserver

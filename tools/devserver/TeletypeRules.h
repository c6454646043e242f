#pragma once
// The game server's rule for the teletype ("teletypeup"; "tt" of a player
// record: "tm" the time from which a refresh is free, "ads" the goods other
// players sell). A refresh is free once "tm" has come or for a watched
// advert, and bought ("buy" 1) for the price of "tt.json" before that; it
// lists the selling slots of the sample players' stalls and restarts the timer.
// A refused refresh changes nothing and gets the error answer.

#include "tools/devserver/JsonFields.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace devserver {

class TeletypeRules {
public:
    // Seconds since the epoch.
    using Clock = std::function<std::int64_t()>;
    // The player records, each with its "rsshop", whose goods the teletype lists.
    using Sellers = std::function<std::vector<Json>()>;

    TeletypeRules(const Json& catalogue, Sellers sellers, Clock clock);

    Json Refresh(Json& record, const Json& request) const;

private:
    Json Ads() const;

    Json _price;
    std::int64_t _period = 0;
    Sellers _sellers;
    Clock _clock;
};

} // namespace devserver

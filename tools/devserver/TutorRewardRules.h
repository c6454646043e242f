#pragma once
// The game server's rule for the tutorial reward offer ("tutor_reward"):
// "actionrwrs" pays its reward "rits" once, while the offer runs; the claim
// ends the offer. A claim with a watched advert of the offer's "advert_id"
// ("adp_id", or advert options "tp" for the point's offering partner) also
// pays that advert partner's reward. Its advert variant
// "advert_rits" is the client's to show.

#include "tools/devserver/JsonFields.h"

#include <cstdint>
#include <functional>

namespace devserver {

class TutorRewardRules {
public:
    using Clock = std::function<std::int64_t()>;

    static constexpr const char* Type = "tutor_reward";

    explicit TutorRewardRules(Clock clock) : _clock(std::move(clock)) {}

    // The request's "aid" names a tutorial reward offer of the player.
    static bool Serves(const Json& record, const Json& request);
    // An offer that is over gets the error answer and changes nothing.
    Json Claim(Json& record, const Json& request) const;

private:
    Clock _clock;
};

} // namespace devserver

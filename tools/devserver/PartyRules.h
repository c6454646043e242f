#pragma once
// The game server's rules for the player's party offer ("party..." types, a
// story offer of the record's "story_actions"):
// "story_action_stage" ends a timed stage once its end has passed,
// "story_action_battlepass" pays open pass rows once each (premium rows only
// with the premium pass, "prm"), and "story_action_battlepass_totem" pays the
// idol's oldest waiting reward. A refusal changes nothing.

#include "tools/devserver/JsonFields.h"

#include <cstdint>
#include <functional>

namespace devserver {

class PartyRules {
public:
    using Clock = std::function<std::int64_t()>;

    explicit PartyRules(Clock clock) : _clock(std::move(clock)) {}

    // {"aid", "stage": 0}: back to star collecting from the main guest or the cool-down.
    Json EndStage(Json& record, const Json& request) const;
    // {"aid", "tid" | "ptid"}: one row; without either, every open row.
    Json TakePassRewards(Json& record, const Json& request) const;
    // {"aid"}: the oldest waiting idol reward.
    Json TakeIdolReward(Json& record, const Json& request) const;

    // The party offer ("party..." type) that the request's "aid" names; none when absent or ended.
    static Json* PartyOffer(Json& record, const Json& request);
    static const Json* PartyOffer(const Json& record, const Json& request);
    // The answer: the player's items and store, and the party offer whole.
    static Json PartyAnswer(const Json& record, const Json& request, const Json& offer);
    // Back to star collecting: no stars yet, the star loss counting from now.
    static void StartCollecting(Json& progress, std::int64_t now);

private:
    Clock _clock;
};

} // namespace devserver

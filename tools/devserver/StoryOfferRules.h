#pragma once
// The game server's rules for the story offers of a stored player record (its
// "story_actions" section) and for the social group offer ("sg" of "action").
// "story_action_task_end" ends an "active" task ("task") of the story offer
// "aid": it becomes "end", its items ("its") are given, and the fifth task of
// the workshop ("master") puts its building ("eid") into the store.
// "story_action_end" ("id") needs every task "end": it gives the offer's
// "reward" and disables the offer. "actionrwrs" of an "sg" offer whose step
// ("stp") is at least 1 gives its gift ("rits") once and disables the offer.
// "actionstep" of an "sg" offer with a network code ("link") listed in its
// "links" sets the step to 1; another code is refused.
// A refused command changes nothing and gets the error answer.

#include "tools/devserver/JsonFields.h"

namespace devserver {

class StoryOfferRules {
public:
    Json EndTask(Json& record, const Json& request) const;
    Json End(Json& record, const Json& request) const;
    // Whether the request's "aid" names a social group offer of the player.
    static bool ServesSocialGroup(Json& record, const Json& request);
    Json TakeSocialGroupGift(Json& record, const Json& request) const;
    Json StepSocialGroup(Json& record, const Json& request) const;
};

} // namespace devserver

#pragma once
// The game server's rule for an achievement rank's prize ("achievrwrd", "id"
// the achievement, "p" the rank): the rank of "achievements.json" must be
// reached and its prize not taken (state 1 in the record's "achvs"); its
// "rwrd" drop is given, with its advert's drop when the request carries a
// watched advert ("adp_id"), and the rank's state becomes 2. The answer
// carries "items" and "achvs" whole; a refused command changes nothing and
// gets the error answer.

#include "tools/devserver/JsonFields.h"

namespace devserver {

class AchievementRules {
public:
    static constexpr int RANK_COMPLETED = 1;
    static constexpr int RANK_PRIZE_GOT = 2;

    AchievementRules(const Json& achievements, const Json& drops) : _achievements(achievements), _drops(drops) {}

    Json TakePrize(Json& record, const Json& request) const;

private:
    const Json& _achievements;
    const Json& _drops;
};

} // namespace devserver

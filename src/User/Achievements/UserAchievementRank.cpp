/*
 * Gives a rank's target, read from its catalogue record each time.
 */
#include "User/Achievements/UserAchievementRank.h"

#include "Static/Achievements/AchievementRank.h"

int UserAchievementRank::MaxProgress() const { return Rank->Value; }

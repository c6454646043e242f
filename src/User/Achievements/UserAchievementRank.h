#pragma once
// One rank of a player's achievement: the catalogue rank and whether its
// target is met and its prize taken.

class AchievementRank;

class UserAchievementRank {
public:
    static constexpr int RANK_STATE_NONE = 0;
    static constexpr int RANK_STATE_COMPLETED = 1;
    static constexpr int RANK_STATE_PRIZE_GOT = 2;

    explicit UserAchievementRank(const AchievementRank& rank) : Rank(&rank) {}

    int MaxProgress() const;
    void SetPrizeGot() { State = RANK_STATE_PRIZE_GOT; }

    // Owned by the achievement's catalogue record, which the achievement holds.
    const AchievementRank* Rank;
    int State = RANK_STATE_NONE;
};

#pragma once
// What every player quest answers to the HUD and the story: whether it is
// completed and whether its reward is still waiting to be taken.

class UserQuestAbstract {
public:
    virtual ~UserQuestAbstract() = default;

    bool IsCompleted = false;
    bool IsRewarded = false;

    virtual bool CanGetReward() const { return IsCompleted && !IsRewarded; }
};

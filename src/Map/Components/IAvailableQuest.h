#pragma once
// An earlier quest that a waiting task's quest stands behind, as the map's
// taps need it: whether its reward can be taken now, its information window
// and the task the player is to do next.

class UserTaskLocation;

class IAvailableQuest {
public:
    virtual ~IAvailableQuest() = default;
    // Completed and its reward not yet taken.
    virtual bool CanGetReward() const = 0;
    virtual void OpenQuestInfo() = 0;
    // None when every task is completed.
    virtual const UserTaskLocation* getFirstNotCompletedTask() const { return nullptr; }
};

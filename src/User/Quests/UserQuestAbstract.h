#pragma once
// What every player quest answers to the HUD, the quest screens and the story:
// whether it is completed and its reward taken, its reward, texts and picture.
// The base answers "nothing": the quest models override what they have.

#include "Static/Items/ItemCount.h"

#include <string>
#include <vector>

class AdOptions;

class UserQuestAbstract {
public:
    virtual ~UserQuestAbstract() = default;

    virtual std::vector<ItemCount> RewardItems() const { return {}; }
    virtual bool End() const { return false; }
    virtual void SetEnd(bool /*end*/) {}
    virtual bool GotReward() const { return false; }
    virtual bool IsCompleted() const { return false; }
    // `adOptions` is the advert view that doubles the reward, or none.
    virtual void CollectReward(const AdOptions* /*adOptions*/) {}
    virtual std::string GetPersIconName() const { return {}; }
    virtual std::string Description() const { return {}; }
    virtual std::string Title() const { return {}; }

    // Completed and its reward not yet taken.
    bool CanGetReward() const { return IsCompleted() && !GotReward(); }

    // Where the quest stands among its set's quests.
    int Order = 0;
};

#pragma once
// What every player quest answers to the HUD, the quest screens and the story:
// whether it is completed and its reward taken, its reward, texts and picture.
// The base answers "nothing": the quest models override what they have.
// Quests live in shared pointers, so that a screen can keep the one it shows.

#include "Static/Items/ItemCount.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class AdOptions;
class UserTaskAbstract;

class UserQuestAbstract : public std::enable_shared_from_this<UserQuestAbstract> {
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
    // In the quest's task order.
    virtual std::vector<UserTaskAbstract*> Tasks() const { return {}; }

    // The advert that adds to the reward (-1: none), with its text and its own reward.
    virtual int AdvertId() const { return -1; }
    virtual std::optional<std::string> TranslKey() const { return std::nullopt; }
    virtual std::optional<std::vector<std::string>> TranslArgs() const { return std::nullopt; }
    virtual std::optional<std::vector<ItemCount>> AdvertReward() const { return std::nullopt; }

    // Completed and its reward not yet taken.
    bool CanGetReward() const { return IsCompleted() && !GotReward(); }

    // Where the quest stands among its set's quests.
    int Order = 0;
};

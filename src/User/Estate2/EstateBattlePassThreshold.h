#pragma once
// One threshold of the treasury pass: the cup count it waits for, its rewards,
// and its progress from the previous threshold's count, against the cup count
// now or at the last view of the treasury window.

#include "Static/Entities/EntityCount.h"
#include "Static/Items/ItemCount.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

class Entity;
class Item;
struct ServerEstateBattlePassThreshold;
class UserEstate2Battlepass;

enum class EstateBattlePassThresholdState { Locked = 0, TakeReward = 1, Completed = 2 };

class EstateBattlePassThreshold {
public:
    EstateBattlePassThreshold(int id, UserEstate2Battlepass& parent);

    UserEstate2Battlepass& BattlePass;
    const int Id;
    int Count = 0;
    std::vector<EntityCount> EntityReward;
    std::vector<ItemCount> ItemsReward;
    // Given besides the shown rewards; the name and hint leave them out.
    std::vector<ItemCount> HiddenItemsReward;
    std::string RewardIcon;
    std::string OverrideName;
    std::string OverrideDesc;
    bool Rewarded = false;
    bool GoToFarm = false;

    // Copies the record as it comes; the rewarded mark stays.
    void Update(const ServerEstateBattlePassThreshold& record);

    // Neighbours by id; none past either end.
    EstateBattlePassThreshold* PrevThreshold() const;
    EstateBattlePassThreshold* NextThreshold() const;
    bool isFirstThreshold() const { return Id < 1; }
    bool isLastThreshold() const;
    // The previous threshold's count, 0 for the first.
    int PrevCount() const;
    int NeedProgressCount() const { return Count - PrevCount(); }

    // 0 to 1 between the previous count and this one.
    float GetProgress(bool lastViewed) const;
    float Progress() const { return GetProgress(false); }
    float LastViewedProgress() const { return GetProgress(true); }
    int GetProgressCount(bool lastViewed) const;
    int ProgressCount() const { return GetProgressCount(false); }
    EstateBattlePassThresholdState GetState(bool lastViewed) const;
    EstateBattlePassThresholdState State() const { return GetState(false); }
    EstateBattlePassThresholdState LastViewedState() const { return GetState(true); }

    bool CanGetReward() const { return !Rewarded && Progress() >= 1.0f; }
    bool WasProgressChanged() const { return LastViewedProgress() != Progress(); }
    bool WasStateChanged() const { return !Rewarded && (LastViewedProgress() < 1.0f) != (Progress() < 1.0f); }

    // The override's text, else the first object's or item's; none without either.
    std::optional<std::string> Name() const;
    std::optional<std::string> Hint() const;

    // Takes the reward, first those of the earlier untaken thresholds that
    // reward this one's parent object. The rewards arrive with the answer.
    void GetReward();

private:
    // The override key's text, else the text of the first object, else of the first item.
    std::optional<std::string> RewardText(const std::string& overrideKey,
        const std::function<std::string(const Entity&)>& ofEntity,
        const std::function<std::string(const Item&)>& ofItem) const;
    // The earlier thresholds whose objects include the parent of this one's first object.
    std::vector<EstateBattlePassThreshold*> Requirements() const;
};

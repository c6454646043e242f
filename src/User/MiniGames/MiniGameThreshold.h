#pragma once
// One step of the current player's reward track in a mini-game room: the
// score it needs, its free and premium rewards and whether each was taken.

#include "Static/Items/ItemCount.h"

#include <memory>
#include <vector>

class CurrentMiniGame;
class Entity;
struct ServerMiniGameThreshold;

class MiniGameThreshold {
public:
    MiniGameThreshold(int id, ::CurrentMiniGame* currentMiniGame) : Id(id), CurrentMiniGame(currentMiniGame) {}

    const int Id;
    ::CurrentMiniGame* const CurrentMiniGame;
    int NeedScore = 0;
    std::vector<ItemCount> FreeItems;
    std::shared_ptr<Entity> FreeEntity;
    std::vector<ItemCount> PremiumItems;
    std::shared_ptr<Entity> PremiumEntity;
    bool EndFree = false;
    bool EndPremium = false;

    // Either part may be none; the needed score comes from the free part.
    void Update(const ServerMiniGameThreshold* thrData, const ServerMiniGameThreshold* prmThrData);

    bool IsComplete() const { return EndFree; }
    bool HaveFreeReward() const { return !FreeItems.empty() || FreeEntity != nullptr; }
    bool HavePremiumReward() const { return !PremiumItems.empty() || PremiumEntity != nullptr; }
    bool CanOpenByCurrentCount() const;
    bool CanOpenThresholdByCount(int count) const { return count >= NeedScore; }
    bool NeedToFreeOpen() const;
    bool NeedToPremiumOpen() const;
    // With `checkPremiumBought` false an untaken premium reward counts even without the pass.
    bool NeedToOpen(bool checkPremiumBought) const;
    // Due, and the player holds the needed score in the room's score item.
    bool CanComplete() const;
    // Taking the part shows the items window, unless it brings nothing or one item that flies by itself.
    bool needYouGotItemsWindowOnOpen(bool isPremium) const;

private:
    bool IsPremiumBought() const;
};

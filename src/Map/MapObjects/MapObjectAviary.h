#pragma once
// A zoo enclosure for one kind of zoo animal, in which walk the animals of
// that kind the map's owner has brought back from expeditions. On the owner's
// zoo one bubble tells its state (locked, can be unlocked, open with its daily
// reward or a newly arrived animal); on a friend's zoo it may carry the
// friend-reward icon.

#include "Map/MapObject.h"
#include "Map/MapObjectPanels.h"

#include "engine/core/Disposable.h"
#include "engine/core/Event.h"
#include "engine/scene/Handle.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class AviaryAnimal;
class IsoObjectContainer;
class ZooAnimalData;
class ZooAnimalType;

class MapObjectAviary : public MapObject {
public:
    static constexpr int STATE_NONE = 0;
    static constexpr int STATE_LOCKED = 1;
    static constexpr int STATE_CAN_UNLOCK = 2;
    static constexpr int STATE_UNLOCKED = 3;

    std::shared_ptr<ZooAnimalType> zooAnimalType;
    // -1 until the zoo map sets it.
    int State = -1;
    engine::Handle<IsoObjectContainer> container;
    std::vector<engine::Handle<AviaryAnimal>> animals;
    MapObjectPanels::Panel _alarmIcon;
    std::function<void()> _onFriendAwardClick;
    // Raised with the new state after every change.
    engine::Event<int> OnStateChange;

    const MapObjectPanels::Panel& AlarmIcon() const { return _alarmIcon; }
    bool NeedFriendAlarm() const;

    // -1 computes the state from the owner's expedition and the player's items.
    void UpdateState(int forceState);
    void OnClick() override;
    void UpdateContent() override;
    void UpdateAfterContent() override;
    void UpdateAnimals();
    std::vector<std::shared_ptr<ZooAnimalData>> GetAnimals() const;
    std::vector<std::shared_ptr<ZooAnimalData>> GetAllAnimals() const;
    void ClearState() {}
    void ZooGetDailyReward();

protected:
    void OnDestroy() override;

private:
    bool IsOwnerCurrent() const;
    int ComputeState() const;
    void ShowState();
    void ShowUnlockBubble();
    void OnUnlockBubbleArrived(const MapObjectPanels::Panel& bubble);
    void ShowUnlockedIcon();
    // The aviary while `request` is still the last icon asked for; otherwise the bubble that came goes.
    static MapObjectAviary* StillWanted(
        const engine::Handle<MapObjectAviary>& self, int request, const MapObjectPanels::Panel& bubble);
    // Takes the bubble that came as the one icon.
    void TakeIcon(const MapObjectPanels::Panel& bubble, engine::Vector2 offset, std::function<void()> onTap);
    void RemoveIcon();
    void OnInnerWorldArrived(engine::GameObject* content, const std::string& path);
    void ShowAnimals(const std::vector<std::shared_ptr<ZooAnimalData>>& owned);
    void SetAlarm();
    void OnFriendClick();
    void OnLockedClick();
    bool IsDailyRewardDue() const;

    engine::Disposable _iconTap;
    // Counts the icons asked for, so that only the last one asked for is kept.
    int _iconRequest = 0;
};

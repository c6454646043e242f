#pragma once
// A decoration on the own farm that yields a reward from time to time: a
// reward bubble shows while the reward can be taken, and a tap on the
// decoration or on the bubble takes it, or opens the decor-reward panel while
// it cannot be taken yet.

#include "Map/Components/MapObjectAbstractComponent.h"
#include "Map/MapObjectPanels.h"

#include "engine/core/Disposable.h"
#include "engine/scene/Handle.h"

#include <memory>

class UserDecorReward;

namespace engine {
class Image;
}

class MapObjectDecorRewardComponent : public MapObjectAbstractComponent {
public:
    // The decoration's reward on its map; none when the map holds none for it.
    std::shared_ptr<UserDecorReward> DecorReward() const;

    bool OnClick() override;
    void UpdateAfterContent() override;
    void Destroy() override;

    // Shows the bubble while the reward can be taken, else removes it.
    void OnRewardUpdated();
    void AddAlarm();
    void RemoveAlarm();

private:
    bool NeedAlarm() const;
    bool IsOwnMap() const;
    bool IsOn(const engine::Handle<::MapObject>& owner) const;
    // Sends the reward's collect when it is due and not already asked for.
    bool CollectReward();
    void OnBubbleArrived(const MapObjectPanels::Panel& bubble);
    void PlaceBubble();

    MapObjectPanels::Panel _alarmIcon;
    engine::Handle<engine::Image> _icon;
    bool _alarmCreating = false;
    engine::Disposable _onRewardUpdatedSub;
    engine::Disposable _mapRewardsSub;
    engine::Disposable _tapSub;
    bool _inited = false;
};

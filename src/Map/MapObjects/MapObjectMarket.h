#pragma once
// The roadside market stall. On the own farm its icon shows while takings
// wait; on a friend's farm while the friend has goods for sale. The stall is
// animated only while its icon shows. A tap opens the market on the stall's
// owner.

#include "Map/MapObjects/MapObjectAlarmBase.h"

#include <string>
#include <vector>

class MapObjectMarket : public MapObjectAlarmBase {
public:
    void Init(IsoCell size, IsoObjectContainer* container) override;
    void CheckAlarm() override;
    void StopStartAnim(bool start) override;
    void OnClick() override;
    void PlaySoundOnClick() override {}

    // The current player's market friends, with the stall's owner added when missing.
    std::vector<std::string> MarketFriends() const;

private:
    bool _lastIconState = false;
};

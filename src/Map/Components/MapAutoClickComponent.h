#pragma once
// Taps a story object by itself, once per armed trigger: when the clouds over
// it clear, when the player has the items it asks for, or when its quest
// becomes available. Each trigger waits its delay in seconds before the tap.

#include "Map/Components/MapObjectAbstractComponent.h"

#include <vector>

class MapAutoClickComponent : public MapObjectAbstractComponent {
public:
    enum class Trigger { CloudsClear, EnoughItems, QuestAvailable };
    struct Armed {
        Trigger On;
        float Delay;
        bool operator==(const Armed&) const = default;
    };

    void AddAutoClickOnCloudsClear(float seconds) { _armed.push_back({Trigger::CloudsClear, seconds}); }
    void AddAutoClickOnEnoughItemsTime(float seconds) { _armed.push_back({Trigger::EnoughItems, seconds}); }
    void AddAutoClickOnQuestAvailableTime(float seconds) { _armed.push_back({Trigger::QuestAvailable, seconds}); }
    // In the order they were armed.
    const std::vector<Armed>& ArmedTriggers() const { return _armed; }

private:
    std::vector<Armed> _armed;
};

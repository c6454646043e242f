#pragma once
// Taps a story object by itself, once per armed trigger: when the clouds over
// it clear, when the player has the items it asks for, or when its quest
// becomes available. Each trigger waits for a quiet map (no cut scene, balloon
// or window), then its delay in seconds, before the tap.

#include "Map/Components/MapObjectAbstractComponent.h"
#include "Network/Sockets/AliveGuard.h"

#include "engine/core/Disposable.h"

#include <vector>

class MapObjectRemoveTaskComponent;
class MapObjectUnderCloudComponent;
class UserQuestsLocation;

class MapAutoClickComponent : public MapObjectAbstractComponent {
public:
    static constexpr const char* LOCK_KEY = "auto_click";

    enum class Trigger { CloudsClear, EnoughItems, QuestAvailable };
    struct Armed {
        Trigger On;
        float Delay;
        bool operator==(const Armed&) const = default;
    };

    void AddAutoClickOnCloudsClear(float seconds);
    void AddAutoClickOnEnoughItemsTime(float seconds);
    void AddAutoClickOnQuestAvailableTime(float seconds);
    // In the order they were armed.
    const std::vector<Armed>& ArmedTriggers() const { return _armed; }

    // The player holds the items, the object is out of the clouds, and its task
    // (when it has one) is completed or in an available quest.
    bool IsAllow() const;
    bool IsCutScene() const;
    bool IsClicked() const { return _isClicked; }

    // Ends every trigger's subscription.
    void Destroy() override;

private:
    void AutoClick(float delay);
    void AutoClickOnceUncovered(float delay);
    void TapAfterWait(float delay);
    void CheckEnoughItems();
    void OnQuestsEvent();
    // Looked up at each use, so a component removed meanwhile is never read.
    MapObjectUnderCloudComponent* UnderCloud() const;
    MapObjectRemoveTaskComponent* RemoveTask() const;
    UserQuestsLocation* RemoveTaskQuests() const;

    std::vector<Armed> _armed;
    float removeTaskTime = 0.0f;
    float _enoughtTime = 0.0f;
    bool _isClicked = false;
    bool statusAvialable = false;
    bool statusEnought = false;
    bool statusEvent = false;
    engine::Disposable _availableSub;
    engine::Disposable _itemsSub;
    engine::Disposable _questsSub;
    engine::Disposable _curtainSub;
    AliveGuard _alive;
};

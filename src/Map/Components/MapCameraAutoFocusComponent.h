#pragma once
// Moves the camera onto a story object, without tapping it, once per trigger:
// when the clouds over it clear, when the player has its items, or when its
// quest becomes available. Nothing happens in the first seconds after it is
// attached, and a focus asked for during a cut scene is dropped.

#include "Map/Components/MapObjectAbstractComponent.h"
#include "Network/Sockets/AliveGuard.h"

#include "engine/core/Disposable.h"

class MapObjectRemoveTaskComponent;
class MapObjectUnderCloudComponent;

class MapCameraAutoFocusComponent : public MapObjectAbstractComponent {
public:
    static constexpr float StartDelay = 3.0f;
    // Waited after the last window closed, before the move.
    static constexpr float WINDOWS_CLOSED_SECONDS = 0.5f;

    void Create() override;
    // Ends every trigger's subscription.
    void Destroy() override;

    // The player holds the items and the object is out of the clouds.
    bool IsAllow() const;
    bool IsFocused() const { return _isFocused; }
    bool IsStartDelay() const { return _isStartDelay; }

private:
    void OnItemsUpdated();
    void OnQuestsEvent();
    void OnCloud();
    void Focus();
    MapObjectUnderCloudComponent* UnderCloud() const;
    MapObjectRemoveTaskComponent* RemoveTask() const;

    bool statusCloud = false;
    bool statusAllow = false;
    bool statusEvent = false;
    bool _isFocused = false;
    bool _isStartDelay = true;
    engine::Disposable _availableSub;
    engine::Disposable _itemsSub;
    engine::Disposable _questsSub;
    AliveGuard _alive;
};

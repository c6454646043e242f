#pragma once
// Keeps one gift bubble lit over the story containers of a kind: the one
// nearest the middle of the screen. A lit bubble stays while its container is
// on screen, even when another comes nearer; taps on the lit container are
// followed up on the next frame. The chest and energy kinds derive from it.

#include "Map/Components/MapAbstractComponent.h"
#include "Network/Sockets/AliveGuard.h"

#include "engine/core/Disposable.h"
#include "engine/scene/Handle.h"

class IsoObject;
class MapObject;
class MapObjectGiftPanelComponent;
class MapObjectStory;

class MapContainerBubblesComponent : public MapAbstractComponent {
public:
    // Follows the camera and the taps on objects; looks once on the next frame.
    void Create() override;
    void Destroy() override;

    void OnChangeViewPort();
    void TurnOnBubble();
    void TurnOffLastBubble();
    MapObjectGiftPanelComponent* GetNearestContainerBubbleOnScreen() const;
    // Only a tap on the lit container counts.
    void OnObjectUp(IsoObject* isoObject);

    // The lit bubble; none once its component or its object has gone.
    MapObjectGiftPanelComponent* LastBubble() const;

protected:
    // The container's bubble when the container is of this kind and may be lit.
    virtual MapObjectGiftPanelComponent* SuitableBubble(const MapObjectStory& story) const = 0;
    // On the frame after a tap on the lit container.
    virtual void AfterLitContainerTap() { OnChangeViewPort(); }

private:
    void Remember(MapObjectGiftPanelComponent* bubble);
    void OnNextFrame(void (MapContainerBubblesComponent::*action)());

    MapObjectGiftPanelComponent* _lastBubble = nullptr;
    // The bubble's owner: the component is read only while still listed on it.
    engine::Handle<MapObject> _lastObject;
    engine::Disposable _viewPortChanged;
    engine::Disposable _objectUp;
    AliveGuard _alive;
};

/*
 * Camera moves and object taps drive one remembered bubble: a viewport change either leaves it lit
 * or turns it off and searches the map's children for another. Remember stores the bubble and its
 * owner as a pair, and the raw bubble pointer is read through LastBubble, which checks the owner
 * first. Which containers qualify is decided by SuitableBubble in the derived class.
 */
#include "Map/Components/MapContainerBubblesComponent.h"

#include "IsoEngine/IsoBaseTouchController.h"
#include "IsoEngine/IsoViewPort.h"
#include "Map/Components/MapObjectGiftPanelComponent.h"
#include "Map/MapBase.h"
#include "Map/MapObject.h"
#include "Map/MapObjects/MapObjectStory.h"
#include "Utils/Utils.h"

void MapContainerBubblesComponent::Create()
{
    if (IsoViewPort* viewPort = Map->ViewPort.Get()) {
        _viewPortChanged = viewPort->ChangeViewPortEvent.Subscribe([this] { OnChangeViewPort(); });
    }
    if (IsoBaseTouchController* touch = Map->TouchController.Get()) {
        _objectUp = touch->OnObjectUpEvent.Subscribe([this](IsoObject* isoObject) { OnObjectUp(isoObject); });
    }
    // With no camera move yet, no event would light the first bubble, so one look is queued by
    // hand.
    OnNextFrame(&MapContainerBubblesComponent::OnChangeViewPort);
}

void MapContainerBubblesComponent::Destroy()
{
    // Both callbacks capture a bare this, so they are dropped before the component goes.
    _viewPortChanged.Dispose();
    _objectUp.Dispose();
    MapAbstractComponent::Destroy();
}

void MapContainerBubblesComponent::OnChangeViewPort()
{
    // Also reached from a queued frame, by which time the map may be null or disposed.
    if (Map == nullptr || Map->Disposed || IsDisposed) {
        return;
    }
    if (LastBubble() != nullptr) {
        const IsoViewPort* viewPort = Map->ViewPort.Get();
        // _lastObject can be dereferenced here because LastBubble returns a bubble only while its
        // owner is alive.
        if (viewPort != nullptr && viewPort->IsSignOfCamera(_lastObject->Position())) {
            return;
        }
        TurnOffLastBubble();
    }
    TurnOnBubble();
}

void MapContainerBubblesComponent::TurnOnBubble()
{
    // Does not switch off an earlier bubble, so callers do that first. A null result is stored too
    // and leaves nothing lit.
    Remember(GetNearestContainerBubbleOnScreen());
    if (MapObjectGiftPanelComponent* bubble = LastBubble()) {
        bubble->OnAvailable(true);
    }
}

void MapContainerBubblesComponent::TurnOffLastBubble()
{
    if (MapObjectGiftPanelComponent* bubble = LastBubble()) {
        bubble->OnAvailable(false);
    }
    // Cleared even when the bubble has already gone, so that no stale pointer is kept.
    Remember(nullptr);
}

MapObjectGiftPanelComponent* MapContainerBubblesComponent::GetNearestContainerBubbleOnScreen() const
{
    const IsoViewPort* viewPort = Map != nullptr ? Map->ViewPort.Get() : nullptr;
    if (viewPort == nullptr) {
        return nullptr;
    }
    const IsoCell centre = viewPort->CenterPoint();
    MapObjectGiftPanelComponent* nearest = nullptr;
    long long nearestDistance = 0;
    // Straight over the children: this runs on every camera move.
    for (const IsoObject* child : Map->Children) {
        const auto* story = dynamic_cast<const MapObjectStory*>(child);
        if (story == nullptr || story->Disposed || !viewPort->IsSignOfCamera(story->Position())) {
            continue;
        }
        // Null means the wrong kind of container or one that may not be lit; the search simply
        // goes on.
        MapObjectGiftPanelComponent* bubble = SuitableBubble(*story);
        if (bubble == nullptr) {
            continue;
        }
        // Squared distances order the same way as real ones and need no root: an offset of (3, 4)
        // gives 25 and beats (0, 6) with 36.
        const long long dx = story->Position().x - centre.x;
        const long long dy = story->Position().y - centre.y;
        // The first in child order keeps a tie.
        if (nearest == nullptr || dx * dx + dy * dy < nearestDistance) {
            nearest = bubble;
            nearestDistance = dx * dx + dy * dy;
        }
    }
    return nearest;
}

void MapContainerBubblesComponent::OnObjectUp(IsoObject* isoObject)
{
    if (isoObject == nullptr || LastBubble() == nullptr || isoObject != _lastObject.Get()) {
        return;
    }
    // OnNextFrame takes a member pointer, and a call through it still reaches a derived class's
    // override of AfterLitContainerTap.
    OnNextFrame(&MapContainerBubblesComponent::AfterLitContainerTap);
}

MapObjectGiftPanelComponent* MapContainerBubblesComponent::LastBubble() const
{
    const MapObject* owner = _lastObject.Get();
    if (_lastBubble == nullptr || owner == nullptr) {
        return nullptr;
    }
    // The order matters: the component may be gone while its owner lives, so the owner's list is
    // asked before the bubble itself is read.
    return owner->ListsMapComponent(_lastBubble) && !_lastBubble->IsDestroyed() ? _lastBubble : nullptr;
}

void MapContainerBubblesComponent::Remember(MapObjectGiftPanelComponent* bubble)
{
    _lastBubble = bubble;
    _lastObject = bubble != nullptr ? bubble->MapObject : nullptr;
}

void MapContainerBubblesComponent::OnNextFrame(void (MapContainerBubblesComponent::*action)())
{
    // The guard covers a component that no longer exists by the next frame, the IsDisposed test
    // one that exists but is disposed.
    Utils::NextFrame().Then(_alive.Wrap([this, action] {
        if (!IsDisposed) {
            (this->*action)();
        }
    }));
}

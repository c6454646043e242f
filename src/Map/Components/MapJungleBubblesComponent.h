#pragma once
// The gather bubbles over the jungle of an island: a tap on a jungle object
// opens a few bubbles over it and the objects around it, each showing the
// energy its object still needs. The active bubble clears its object when
// tapped, an inactive one becomes active; a tap elsewhere closes them all.

#include "Map/Components/IMapJungleBubbles.h"
#include "Map/Components/MapAbstractComponent.h"
#include "Network/Sockets/AliveGuard.h"

#include "engine/core/Disposable.h"
#include "engine/scene/Handle.h"

#include <vector>

class IsoObject;

class MapJungleBubblesComponent : public MapAbstractComponent, public IMapJungleBubbles {
public:
    // One open bubble and the object it stands over.
    struct GatherBubble {
        engine::Handle<MapObject> Object;
        engine::Handle<BubbleItemCount> Bubble;
    };

    void Create() override;
    void Destroy() override;
    // With bubbles open, closes them and keeps the tap from later components.
    bool onTileUp(IsoCell cell) override;

    void OnClickMapObject(MapObject& mapObject) override;
    bool AddPanelToObject(MapObject& mapObject, bool isActive) override;
    void OnClickBubble(BubbleItemCount* bubble);
    void OnCloseBubble(BubbleItemCount* bubble);
    void SetActiveBubble(BubbleItemCount* bubble);
    // The other open bubble whose object stands nearest; none without one.
    BubbleItemCount* FindNearestBubble(BubbleItemCount* bubble) const;
    // Closes the least recently activated bubbles beyond the number one tap opens.
    void HideOldestBubbles();
    // Drops the bubbles that have gone from the activation order.
    void CheckOldestBubbles();
    void KillBubbles() override;
    void KillBubble(const MapObject& mapObject);
    BubbleItemCount* GetBubbleItemCountByMapObject(const MapObject& mapObject) const override;

    // The open bubbles, one per object, in the order they opened.
    std::vector<GatherBubble> Bubbles;
    // From the least recently activated to the most recently activated.
    std::vector<engine::Handle<BubbleItemCount>> oldestBubbles;

private:
    void SubscribeLater();
    void OnObjectUp(IsoObject* isoObject);
    void OnCloudsOpened(const std::vector<MapObject*>& objects);
    // Offers bubbles to the story objects around the tapped one, nearest first.
    void OpenAround(MapObject& mapObject);
    bool OfferCell(MapObject& tapped, IsoCell cell, std::vector<const MapObject*>& lookedAt);
    BubbleItemCount* SpawnBubble(MapObject& mapObject);
    void Forget(const engine::Handle<BubbleItemCount>& bubble);
    std::vector<GatherBubble>::const_iterator Find(const BubbleItemCount* bubble) const;

    engine::Disposable _editorUpdated;
    engine::Disposable _objectUp;
    engine::Disposable _currentScreen;
    engine::Disposable _cloudsOpened;
    engine::Disposable _cutScene;
    // Bubbles and frame waits may call back after the component has gone.
    AliveGuard _alive;
};

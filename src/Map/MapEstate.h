#pragma once
// The scene of the first estate: a map of rooms, furniture, characters and
// bubbles divided into regions that open one after another. It shows them
// with the estate's depth rule, touch controller, factory and editor, opens
// with the camera on the last opened region, hides the characters and bubbles
// on a friend's estate and loads the pictures of the next region when one
// opens. An update of an estate object never moves it.

#include "Map/MapBase.h"

#include "engine/core/Disposable.h"

#include <memory>

class MapObjectEstate;
class UserMapEstate;
class UserMapObjectEstate;
class EstateEditorController;

class MapEstate : public MapBase {
public:
    // Null when the model or the editor is of another kind.
    UserMapEstate* EstateUserMap() const;
    EstateEditorController* EstateEditor() const;

    bool IsEnabledForTutorController() const override { return false; }
    void CreateRenderer() override;
    void CreateTouchController() override;
    void CreateFactory() override;
    void CreateEditor() override;
    engine::Promise<void> Init(Progress onProgress) override;
    engine::Promise<void> InitAfter() override;
    void OnUserMapObjectUpdated(const MapEvents::UserMapObjectUpdate& e) override;

    // The last opened region of the model's level component; 0 without one.
    int GetLastOpenedRegion() const;
    // At once: the region's zoom over its camera point; zoom 1 over cell (0, 0)
    // when the model has no such region.
    void SetZoomAndCameraPositionToRegion(int regionId);
    // The estate objects of type "npc" and "bubble" are hidden.
    void HideNpcAndBubbles();

protected:
    // The map components the estate adds once its objects are made.
    virtual void AddEstateComponents();
    // The region opened: the next region's pictures are loaded.
    virtual void OnNewRegion(int region);
    // The bubbles' locks follow the last opened region.
    void UpdateLockRegions();
    // The own estate starts its next location quest; a friend's hides its characters and bubbles.
    void StartQuestsOrHide();
    void OnDestroy() override;

    // New regions reach OnNewRegion while the map lives.
    void ListenToNewRegions();

private:
    MapObject* ShownEstateObject(const std::shared_ptr<UserMapObjectEstate>& model) const;

    engine::Disposable _newRegionListener;
};

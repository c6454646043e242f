#pragma once
// The placement of one story dynamite: while it lives the map plays a cut
// scene, a tap on a cell moves the dynamite there and the grid under it turns
// green where it may go off. Confirming takes one island bomb and blows it;
// cancelling takes the dynamite off the map and nothing else.

#include "Map/Editor/MapObjectEditorWrapper.h"

#include "IsoEngine/IsoCell.h"
#include "Core/TileBaseType.h"

#include "engine/core/Disposable.h"

#include <functional>
#include <memory>

class MapBase;
class MapObjectDynamite;
class StoryObjectDynamiteComponent;

class MapObjectDynamiteWrapper : public MapObjectEditorWrapper {
public:
    // The cut-scene key held while the dynamite is placed.
    static constexpr const char* BALLOON_LOCK_KEY = "dynamite_controller_lock";

    // A new dynamite on the map, wrapped; onBlow runs after its blast.
    static std::unique_ptr<MapObjectDynamiteWrapper> of(MapBase& world, std::function<void()> onBlow);
    MapObjectDynamiteWrapper(MapObjectDynamite& mapObject, std::function<void()> onBlow);
    ~MapObjectDynamiteWrapper() override;

    using MapObjectEditorWrapper::Map;
    // The edited object as the dynamite it is; none once it is gone.
    MapObjectDynamite* Dynamite() const;
    StoryObjectDynamiteComponent* Component() const;

    void UpdateActiveGrid() override;
    bool CanSell() const override { return false; }
    bool CanStore() const override { return false; }
    void PutInStorage() override {}
    bool CanRotate() const override { return false; }
    void Rotate() override {}
    void Cancel() override;
    void Commit() override;
    void End() override;
    bool CanCommit() const override { return _isActive; }

    void OnTileClick(IsoCell cell, TileBaseType type);
    // The map's player character walks to the dynamite unless it is busy; the
    // blast's end calls it, when the wrapper may be gone.
    static void MovePersToBomb(::MapObject* dynamite);
    // One island bomb, from the island's own stock while it has one, else from the main one.
    static void TakeIslandBomb(int areaId);

private:
    void RemoveDynamite();

    std::function<void()> _onBlow;
    bool _isActive = false;
    engine::Disposable _tileClick;
};

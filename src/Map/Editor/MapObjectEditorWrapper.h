#pragma once
// The edit of one map object: while it lives the object stops occupying its
// cells, is drawn above the map with a fixed depth, stands still and shows
// the placement grid, green where it fits and red where it does not. Commit
// writes the result into the model (the concrete wrappers send the command);
// Cancel puts everything back. The editor holds one at a time through its
// touch controller.

#include "IsoEngine/IsoCell.h"
#include "Network/Sockets/AliveGuard.h"

#include "engine/core/Disposable.h"
#include "engine/core/Event.h"
#include "engine/scene/Handle.h"

#include <optional>

class MapBase;
class MapObject;
class MapObjectTiles;
class ShopItemEntity;
struct ItemCount;

class MapObjectEditorWrapper {
public:
    // The editor's depth band: above every object of the map.
    static constexpr int EDIT_SORTING_ORDER = 110;

    virtual ~MapObjectEditorWrapper();
    MapObjectEditorWrapper(const MapObjectEditorWrapper&) = delete;
    MapObjectEditorWrapper& operator=(const MapObjectEditorWrapper&) = delete;

    // Gone once the scene object is destroyed.
    engine::Handle<::MapObject> MapObject;
    engine::Handle<::MapObjectTiles> MapObjectTiles;
    // Raised after each change of the object's cell or rotation; End drops every subscriber.
    engine::Event<> OnUpdateEvent;

    virtual void SetMapObjectParams();
    virtual void CreateGrid();
    virtual void UpdateActiveGrid();
    virtual bool CanSell() const = 0;
    virtual bool CanStore() const;
    virtual void PutInStorage() = 0;
    virtual bool CanRotate() const;
    virtual void Rotate() = 0;
    virtual void Cancel();
    virtual void Commit();
    virtual void End();
    virtual bool CanCommit() const = 0;
    // None when placing costs nothing.
    virtual std::optional<ItemCount> GetPrice() const;

    void OnUpdate();
    // Where a copy of the object fits beside it; the anchor itself when nowhere does.
    IsoCell GetPositionForNextPlace() const;
    // An object that walks at random stands still while edited and after.
    void CheckMovingLogic();
    // Leaves edit mode without giving the object its cells back: it leaves the map.
    void CancelWithoutMatrixUpdate();

protected:
    explicit MapObjectEditorWrapper(::MapObject& mapObject);
    // The creation steps, which call the overridable parts: the most derived
    // constructor runs them first, then records what its wrapper restores.
    void Begin();
    MapBase* Map() const;
    // The object fits with its anchor where it stands.
    bool Fits() const;
    // Turns the object and places it again on its cell, so that its footprint
    // in the tile matrix is the turned one.
    void TurnObject();
    // Ends the edit of an object the model never had and takes it off the map.
    void RemoveUnbuiltObject();
    static std::optional<ItemCount> PriceOf(const ShopItemEntity* shopItem);

private:
    void DestroyGrid();

    engine::Disposable _positionSubscription;
    // The grid's art may arrive after the edit has ended.
    AliveGuard _alive;
};

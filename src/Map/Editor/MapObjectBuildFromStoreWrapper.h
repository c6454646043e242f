#pragma once
// Places an object the player takes back from the store: free while the store
// still holds one, built once confirmed ("objgetstore"). Cancelled, the
// unbuilt object disappears and the store keeps its count.

#include "Map/Editor/MapObjectEditorWrapper.h"

#include <memory>

class ShopItemEntity;

class MapObjectBuildFromStoreWrapper final : public MapObjectEditorWrapper {
public:
    MapObjectBuildFromStoreWrapper(::MapObject& mapObject, std::shared_ptr<const ShopItemEntity> shopItem);

    std::shared_ptr<const ShopItemEntity> ShopItem;

    bool CanSell() const override { return false; }
    bool CanStore() const override { return false; }
    void PutInStorage() override {}
    void Rotate() override { TurnObject(); }
    void Cancel() override { RemoveUnbuiltObject(); }
    void Commit() override;
    bool CanCommit() const override { return Fits(); }
    // None while the store holds the entity, else the shop item's price.
    std::optional<ItemCount> GetPrice() const override;
};

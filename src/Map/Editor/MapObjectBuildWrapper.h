#pragma once
// Places a new object bought in the shop: it fits where nothing else stands,
// costs the shop item's price and, once confirmed, is built ("objadd").
// Cancelled, the unbuilt object simply disappears.

#include "Map/Editor/MapObjectEditorWrapper.h"

#include <memory>

class ShopItemEntity;

class MapObjectBuildWrapper final : public MapObjectEditorWrapper {
public:
    MapObjectBuildWrapper(::MapObject& mapObject, std::shared_ptr<const ShopItemEntity> shopItem);

    std::shared_ptr<const ShopItemEntity> ShopItem;

    bool CanSell() const override { return false; }
    bool CanStore() const override { return false; }
    void PutInStorage() override {}
    void Rotate() override { TurnObject(); }
    void Cancel() override { RemoveUnbuiltObject(); }
    void Commit() override;
    bool CanCommit() const override { return Fits(); }
    std::optional<ItemCount> GetPrice() const override;
};

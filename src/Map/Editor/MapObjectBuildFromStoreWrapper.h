#pragma once
// Places an object the player takes back from the store: the shop build's
// placement, free while the store still holds one and built once confirmed
// ("objgetstore"). Cancelled, the unbuilt object disappears and the store
// keeps its count.

#include "Map/Editor/MapObjectBuildWrapper.h"

class MapObjectBuildFromStoreWrapper final : public MapObjectBuildWrapper {
public:
    using MapObjectBuildWrapper::MapObjectBuildWrapper;

    void Commit() override;
    // None while the store holds the entity, else the shop item's price.
    std::optional<ItemCount> GetPrice() const override;
};

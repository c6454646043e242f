#pragma once
// Where item icons come from: the sprite at the item's icon path, or the
// stand-in tile of an item without art.

#include "Core/AssetsManager/AssetsLoader.h"

#include "engine/core/Promise.h"
#include "engine/scene/Sprite.h"

class Item;

class ItemsIconFactory {
public:
    ItemsIconFactory() = delete;

    // Kept in the loader's cache; the stand-in when the art is missing or there is no loader.
    static engine::Promise<AssetsLoader::Loaded<engine::Sprite>> LoadSpriteForItem(const Item& i);
    // A tile of the item's kind with the first letters of its localised name;
    // each base currency its own sign on its own colour.
    static engine::Sprite StandInFor(const Item& i);
};

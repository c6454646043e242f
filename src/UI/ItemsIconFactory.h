#pragma once
// Where item icons come from: the sprite at the item's icon path.

#include "Core/AssetsManager/AssetsLoader.h"

#include "engine/core/Promise.h"
#include "engine/scene/Sprite.h"

class Item;

class ItemsIconFactory {
public:
    ItemsIconFactory() = delete;

    // Kept in the loader's cache; none without a loader.
    static engine::Promise<AssetsLoader::Loaded<engine::Sprite>> LoadSpriteForItem(const Item& i);
};

#pragma once
// Loads icons into UI images through the game's asset manager. This first
// form loads an item's icon.

#include "engine/core/Promise.h"
#include "engine/scene/Sprite.h"

#include <functional>
#include <optional>

namespace engine {
class Image;
}
class Item;

class IconPlacer {
public:
    IconPlacer() = delete;

    // The image is transparent while the icon loads; the icon comes with its
    // aspect kept and the image opaque, unless the image is gone by then or
    // `needApply` says no. No icon is logged ("No image <path>") and resolves
    // with none; a missing image is rejected at once.
    static engine::Promise<std::optional<engine::Sprite>> LoadItemImage(
        engine::Image* image, const Item& item, std::function<bool()> needApply = nullptr);
};

#pragma once
// Loads icons into UI images through the game's asset manager.

#include "engine/core/Promise.h"
#include "engine/scene/Sprite.h"

#include <functional>
#include <optional>
#include <string>

namespace engine {
class Image;
}
class Item;
class AssetManagerCache;

class IconPlacer {
public:
    IconPlacer() = delete;

    // The image is transparent while the sprite loads; the sprite comes with
    // `preserveAspect` and the image opaque, unless the image is gone by then,
    // `needApplyFunction` says no, or a newer load into the same image was asked
    // for meanwhile. No sprite is logged ("No image <path>", when `needLogs`)
    // and resolves with none; a missing image is rejected at once.
    static engine::Promise<std::optional<engine::Sprite>> LoadFromAssets(engine::Image* img, const std::string& path,
        bool preserveAspect = true, bool needLogs = true, std::function<bool()> needApplyFunction = nullptr);
    // LoadFromAssets of the item's icon.
    static engine::Promise<std::optional<engine::Sprite>> LoadItemImage(
        engine::Image* image, const Item& item, std::function<bool()> needApply = nullptr);

    // A picture from the web into the image: an empty url changes nothing; the
    // cache, when given, keeps the sprite made for each url (none for the 8 x 8
    // placeholder a server sends for a missing picture). Rejected when the
    // download fails or there is no asset loader; pending for good when the
    // image is gone before the picture comes, or a newer load was asked for.
    static engine::Promise<void> LoadTexture(engine::Image* img, const std::string& url,
        AssetManagerCache* useCache = nullptr, bool setBackToAlpha = true);
};

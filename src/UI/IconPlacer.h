#pragma once
// Loads icons into UI images through the game's asset manager.

#include "engine/core/Promise.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Sprite.h"

#include <functional>
#include <optional>
#include <string>

namespace engine {
class GameObject;
class Image;
class RectTransform;
class SpriteRenderer;
} // namespace engine
class Contract;
class Entity;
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
    // Whether the image's latest LoadFromAssets found no art and had no
    // stand-in to show, so that it is still transparent.
    static bool FoundNoArt(const engine::Image& image);
    // LoadFromAssets that shows, and resolves with, `standIn` when the path has
    // no art, so a picture without art still tells what it stands for.
    static engine::Promise<std::optional<engine::Sprite>> LoadOrStandIn(
        engine::Image* img, const std::string& path, engine::Sprite standIn);
    // Into the rectangle's picture, added when it has none.
    static engine::Promise<std::optional<engine::Sprite>> LoadFromAssets(engine::RectTransform& rect, const std::string& path);
    // LoadFromAssets of the item's icon; an item without art shows, and
    // resolves with, its stand-in tile instead.
    static engine::Promise<std::optional<engine::Sprite>> LoadItemImage(
        engine::Image* image, const Item& item, std::function<bool()> needApply = nullptr);

    // LoadFromAssets of the contract's icon; a contract without art shows, and
    // resolves with, the stand-in of the item it shows as its result.
    static engine::Promise<std::optional<engine::Sprite>> LoadContractImage(
        engine::Image* image, const Contract& contract, std::function<bool()> needApply = nullptr);

    // A new 128 x 128 picture under `parent` (a scene root without one),
    // hidden until the item's icon (or its stand-in) has loaded into it; then,
    // keeping its aspect, it is given. Pending for good when the picture is destroyed
    // meanwhile; rejected for no item ("No item" in the error log).
    static engine::Promise<engine::Image*> SpawnIcon(const Item* item, engine::GameObject* parent = nullptr);
    // A new 128 x 128 picture under `parent` showing the same sprite, at once;
    // an empty one for no picture ("No image" in the error log).
    static engine::Image& SpawnIcon(const engine::Image* image, engine::GameObject* parent = nullptr);

    // A new 128 x 128 rectangle under `parent` holding the entity's icon,
    // given once the icon is built, whether or not it could be.
    static engine::Promise<engine::Handle<engine::RectTransform>> SpawnIcon(
        const Entity* entity, engine::GameObject* parent = nullptr);
    // The entity's skeleton icon inside the rectangle, else its map content
    // turned into pictures and fitted less `border`, else (for an entity) its
    // stand-in tile; never rejected: none when nothing could be made. The icon plays `forceAnimation` when it has
    // it, else "st_<needState>", else "idle".
    static engine::Promise<engine::Handle<engine::GameObject>> InstantiateEntityIconInsideRect(engine::RectTransform& t,
        const Entity* e, int needState = 1, float border = 5, const std::string& forceAnimation = {},
        bool forceLoop = false);
    static engine::Promise<engine::Handle<engine::GameObject>> InstantiateEntityIconInsideRect(engine::RectTransform& t,
        const std::string& path, int needState = 1, float border = 5, const std::string& forceAnimation = {},
        bool forceLoop = false);
    // A UI skeleton of the data at the path, playing "work" when it has it;
    // rejected when there is no such data.
    static engine::Promise<engine::Handle<engine::GameObject>> InstantiateEntityIconByPath(
        engine::RectTransform& t, const std::string& path, bool fit = true);
    // A copy of the premade icon "ICO_<last part of the path>" stretched over
    // the rectangle; rejected when there is none.
    static engine::Promise<engine::Handle<engine::GameObject>> InstantiatePremadeEntityIconByPath(
        engine::RectTransform& t, const std::string& path, bool fit = true);

    // Moves every sprite renderer below `parent` to be its direct child, in
    // drawing order, keeping world positions.
    static void FixPositionsInSpriteRendererers(engine::GameObject& parent, bool changeInactive = true);
    // UI pictures under `parent` in place of the target's sprite renderers,
    // keeping the hierarchy; null for an inactive target or nothing to show.
    static engine::RectTransform* TransformSpriteRenderersToImages(engine::GameObject& target, engine::GameObject& parent);
    // The same for the direct children only, sized to their bounds.
    static engine::RectTransform* TransformSpriteRenderersToImagesFlat(
        engine::GameObject& target, engine::GameObject& parent);
    // A new picture of the sprite's size under `t`; null when `t` or the sprite is missing.
    static engine::RectTransform* InstantiateSpriteInsideTransform(engine::GameObject* t, const engine::Sprite* s);
    static void LoadAndInstantiateSpriteInsideTransform(engine::GameObject* t, const std::string& path);

    // A picture from the web into the image: an empty url changes nothing; the
    // cache, when given, keeps the sprite made for each url (none for the 8 x 8
    // placeholder a server sends for a missing picture). Rejected when the
    // download fails or there is no asset loader; pending for good when the
    // image is gone before the picture comes, or a newer load was asked for.
    static engine::Promise<void> LoadTexture(engine::Image* img, const std::string& url,
        AssetManagerCache* useCache = nullptr, bool setBackToAlpha = true);
    // The same for a sprite renderer: every downloaded texture becomes its
    // sprite, and with `setBackToAlpha` it is shown once applied.
    static engine::Promise<void> LoadTexture(engine::SpriteRenderer* renderer, const std::string& url,
        AssetManagerCache* useCache = nullptr, bool setBackToAlpha = true);
    // A new picture of the downloaded sprite's size under `t`, named after the
    // url; rejected for an empty url or a failed download, none when `t` is gone.
    static engine::Promise<engine::Handle<engine::RectTransform>> LoadAndInstantiateTexture(
        engine::RectTransform& t, const std::string& url, AssetManagerCache* useCache = nullptr);
};

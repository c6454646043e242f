#include "UI/IconPlacer.h"

#include "Core/AssetsManager/AssetsManager.h"
#include "Static/Contracts/Contract.h"
#include "Static/Items/Item.h"
#include "UI/ItemsIconFactory.h"
#include "UI/Utils/ColorUtils.h"

#include "engine/core/Log.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/scene/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <unordered_map>
#include <utility>

namespace {

// Changes the alpha alone, so an image can be hidden and shown again without losing its tint.
void SetIconAlpha(engine::Image& image, float alpha)
{
    engine::Color color = image.GetColor();
    color.a = alpha;
    image.SetColor(color);
}

engine::Promise<std::shared_ptr<const engine::Sprite>> LoadIconSprite(const std::string& path)
{
    AssetsManager* assets = AssetsManager::Instance();
    if (assets == nullptr || !assets->Loader) {
        return engine::Promise<std::shared_ptr<const engine::Sprite>>::Resolved(nullptr);
    }
    return assets->Loader->Load<engine::Sprite>(path);
}

// The latest load asked for each image still waiting; an answer that is not
// the latest for its image is dropped, so a slow old load never overwrites a
// newer one.
std::unordered_map<const engine::Image*, std::uint64_t>& IconRequests()
{
    // The address serves as a key only and is not dereferenced, so an entry may outlive its image.
    static std::unordered_map<const engine::Image*, std::uint64_t> requests;
    return requests;
}

// Stamps start at 1 and are shared by all images. If two loads for one image get 7 and 8, the map
// holds 8 and the answer to 7 is refused, whichever arrives first.
std::uint64_t StampIconRequest(const engine::Image* image)
{
    static std::uint64_t next = 0;
    return IconRequests()[image] = ++next;
}

// Whether the stamp is the image's latest; the latest answer clears the entry.
bool TakeLatestIconAnswer(const engine::Image* image, std::uint64_t stamp)
{
    auto found = IconRequests().find(image);
    // A missing entry means that the latest load has already answered, so an older answer arriving
    // after it is refused as well.
    if (found == IconRequests().end() || found->second != stamp) {
        return false;
    }
    IconRequests().erase(found);
    return true;
}

// A downloaded texture as a sprite over all of it; none for the 8 x 8
// placeholder unless asked to keep it.
std::shared_ptr<const engine::Sprite> SpriteOfDownload(const engine::Texture& texture, bool keepPlaceholder)
{
    // Both sides must be 8: a picture of 8 x 16 is kept as art.
    if (!keepPlaceholder && texture.Size.x == 8 && texture.Size.y == 8) {
        return nullptr;
    }
    return std::make_shared<const engine::Sprite>(engine::Sprite{texture.PicturePath, texture.Size});
}

// Answers from the cache if it has the URL, and otherwise downloads and stores the result. A
// missing loader or texture rejects, unlike in LoadIconSprite, while a dropped placeholder
// resolves to null, so callers have to test the sprite.
engine::Promise<std::shared_ptr<const engine::Sprite>> DownloadSprite(
    const std::string& url, AssetManagerCache* cache, bool keepPlaceholder = false)
{
    using Result = engine::Promise<std::shared_ptr<const engine::Sprite>>;
    if (cache != nullptr) {
        if (auto cached = cache->find(url); cached != cache->end()) {
            return Result::Resolved(cached->second.As<engine::Sprite>());
        }
    }
    AssetsManager* assets = AssetsManager::Instance();
    if (assets == nullptr || !assets->Loader) {
        return Result::Rejected(std::make_exception_ptr(std::runtime_error("[IconPlacer] no asset loader for " + url)));
    }
    // The cache is captured as a raw pointer and written when the answer comes, so the caller's
    // map has to outlive the download.
    return assets->Loader->LoadURLImage(url).Then([url, cache, keepPlaceholder](
                                                      const std::shared_ptr<const engine::Texture>& texture) {
        if (!texture) {
            throw std::runtime_error("Error while loading URL " + url);
        }
        std::shared_ptr<const engine::Sprite> sprite = SpriteOfDownload(*texture, keepPlaceholder);
        // The result is stored even when it is null, and the lookup above takes any entry as a
        // hit, so a placeholder is not downloaded again through the same cache.
        if (cache != nullptr) {
            (*cache)[url] = engine::Asset::Of(sprite);
        }
        return sprite;
    });
}

// The images whose latest load found no art to show: they stay transparent.
std::unordered_map<const engine::Image*, engine::Handle<engine::Image>>& ArtlessIcons()
{
    static std::unordered_map<const engine::Image*, engine::Handle<engine::Image>> artless;
    return artless;
}

// Images destroyed since their load leave dead entries; they are swept only
// when the record has doubled, so a load costs nothing in the common case.
void MarkArtless(const engine::Image* key, const engine::Handle<engine::Image>& image, bool artless)
{
    // The first sweep comes at 64 entries. If 50 live ones remain, the next comes at 100; if 10
    // remain, the lower limit puts it at 64 again.
    static std::size_t sweepAt = 64;
    auto& record = ArtlessIcons();
    if (!artless) {
        record.erase(key);
        return;
    }
    // The handle is kept beside the address because a new image may be created where a destroyed
    // one was; FoundNoArt compares the two.
    record[key] = image;
    if (record.size() >= sweepAt) {
        std::erase_if(record, [](const auto& entry) { return !entry.second; });
        sweepAt = std::max<std::size_t>(64, record.size() * 2);
    }
}

// Options of one PlaceIcon call. Callers fill them by position, so the order of the fields
// matters.
struct IconPlacing {
    bool PreserveAspect = true;
    bool NeedLogs = true;
    // Asked when the sprite arrives, not when the load starts; empty means yes. On false the image
    // is left transparent, yet the promise still resolves with the sprite.
    std::function<bool()> NeedApply;
    // Shown, and given as the answer, when the path has no sprite.
    std::optional<engine::Sprite> StandIn;
};

engine::Promise<std::optional<engine::Sprite>> PlaceIcon(engine::Image* img, const std::string& path, IconPlacing placing)
{
    if (img == nullptr) {
        return engine::Promise<std::optional<engine::Sprite>>::Rejected(
            std::make_exception_ptr(std::invalid_argument("[IconPlacer] no image for " + path)));
    }
    // Hidden right away, so the earlier picture is not seen during the load.
    SetIconAlpha(*img, 0);
    const std::uint64_t stamp = StampIconRequest(img);
    engine::Handle<engine::Image> target(img);
    // A new load cancels the earlier verdict, so FoundNoArt gives false until this one has
    // answered.
    MarkArtless(img, target, false);
    // The key repeats the address because the maps still need it after the image is destroyed,
    // when the handle no longer gives it.
    return LoadIconSprite(path).Then([target, key = static_cast<const engine::Image*>(img), stamp, path,
                                         placing = std::move(placing)](const std::shared_ptr<const engine::Sprite>& loaded) {
        // Taken before any other test, so the map entry goes away even if the image is gone or the
        // sprite is missing.
        const bool latest = TakeLatestIconAnswer(key, stamp);
        if (!loaded && placing.NeedLogs) {
            engine::Log::Write(engine::LogLevel::Warning, "No image " + path);
        }
        const std::optional<engine::Sprite> sprite = loaded ? std::optional<engine::Sprite>(*loaded) : placing.StandIn;
        if (latest && target) {
            MarkArtless(key, target, !sprite);
        }
        if (sprite && latest && target && (!placing.NeedApply || placing.NeedApply())) {
            target->SetSprite(*sprite);
            target->SetPreserveAspect(placing.PreserveAspect);
            // A template's colour only marks where the art goes; the stand-in brings its own.
            target->SetColor(loaded ? target->GetColor() : engine::Color::White());
            SetIconAlpha(*target, 1);
        }
        return sprite;
    });
}

// A fresh 128 x 128 picture at the parent's origin.
engine::Image& NewIconImage(engine::GameObject* parent)
{
    engine::GameObject& element = engine::GameObject::Create("icon", parent);
    engine::RectTransform& rect = engine::RectTransform::Ensure(element);
    rect.SetLocalScale({1, 1, 1});
    rect.SetLocalPosition({0, 0, 0});
    rect.SetSizeDelta({128, 128});
    return element.AddComponent<engine::Image>();
}

} // namespace

// Shows a downloaded picture on an Image. An empty URL or a null image resolves at once and
// changes nothing. A placeholder answer removes the sprite and, with setBackToAlpha, leaves the
// image transparent.
engine::Promise<void> IconPlacer::LoadTexture(
    engine::Image* img, const std::string& url, AssetManagerCache* useCache, bool setBackToAlpha)
{
    if (url.empty() || img == nullptr) {
        return engine::Promise<void>::Resolved();
    }
    if (setBackToAlpha) {
        SetIconAlpha(*img, 0);
    }
    const std::uint64_t stamp = StampIconRequest(img);
    engine::Handle<engine::Image> target(img);
    // The callbacks hold copies of this promise and settle through them the one returned below.
    engine::Promise<void> applied;
    DownloadSprite(url, useCache)
        .Then(
            [target, key = static_cast<const engine::Image*>(img), stamp, setBackToAlpha, applied](
                const std::shared_ptr<const engine::Sprite>& sprite) mutable {
                // The stamp is tested first so that its entry is removed even when the image is
                // gone.
                if (!TakeLatestIconAnswer(key, stamp) || !target) {
                    return;
                }
                target->SetPreserveAspect(true);
                target->SetSprite(sprite ? std::optional<engine::Sprite>(*sprite) : std::nullopt);
                if (setBackToAlpha && sprite) {
                    SetIconAlpha(*target, 1);
                }
                applied.Resolve();
            },
            [key = static_cast<const engine::Image*>(img), stamp, applied](const std::exception_ptr& error) mutable {
                // A failed load has to remove its entry too, or the map would keep it until the
                // next load for that image.
                TakeLatestIconAnswer(key, stamp);
                applied.Reject(error);
            });
    return applied;
}

engine::Promise<std::optional<engine::Sprite>> IconPlacer::LoadFromAssets(engine::Image* img, const std::string& path,
    bool preserveAspect, bool needLogs, std::function<bool()> needApplyFunction)
{
    return PlaceIcon(img, path, {preserveAspect, needLogs, std::move(needApplyFunction), std::nullopt});
}

bool IconPlacer::FoundNoArt(const engine::Image& image)
{
    const auto found = ArtlessIcons().find(&image);
    // The handle must still lead to this very image, as the record may belong to a destroyed one
    // at the same address. The alpha test leaves out an image that has been made visible since.
    return found != ArtlessIcons().end() && found->second.Get() == &image && image.GetColor().a <= 0;
}

engine::Promise<std::optional<engine::Sprite>> IconPlacer::LoadOrStandIn(
    engine::Image* img, const std::string& path, engine::Sprite standIn)
{
    return PlaceIcon(img, path, {true, true, nullptr, std::move(standIn)});
}

engine::Promise<std::optional<engine::Sprite>> IconPlacer::LoadItemImage(
    engine::Image* image, const Item& item, std::function<bool()> needApply)
{
    return PlaceIcon(image, item.Icon(), {true, true, std::move(needApply), ItemsIconFactory::StandInFor(item)});
}

engine::Promise<std::optional<engine::Sprite>> IconPlacer::LoadContractImage(
    engine::Image* image, const Contract& contract, std::function<bool()> needApply)
{
    std::optional<ItemCount> shown = contract.ShowResult();
    if (!shown) {
        shown = contract.Result();
    }
    const std::shared_ptr<Item> item = shown ? shown->GetItem() : nullptr;
    // Stays empty for a contract without a result item, and a missing icon then leaves the image
    // transparent.
    std::optional<engine::Sprite> standIn;
    if (item != nullptr) {
        standIn = ItemsIconFactory::StandInFor(*item);
    }
    return PlaceIcon(image, contract.GetIconPath(), {true, true, std::move(needApply), std::move(standIn)});
}

// Creates the image at once and hands it over when its load has settled. A null item is logged and
// rejects before anything is created.
engine::Promise<engine::Image*> IconPlacer::SpawnIcon(const Item* item, engine::GameObject* parent)
{
    if (item == nullptr) {
        engine::Log::Write(engine::LogLevel::Error, "No item");
        return engine::Promise<engine::Image*>::Rejected(
            std::make_exception_ptr(std::invalid_argument("[IconPlacer] no item for an icon")));
    }
    engine::Image& image = NewIconImage(parent);
    engine::Handle<engine::Image> spawned(&image);
    engine::Promise<engine::Image*> arrived;
    // Shared by success and failure: a failed load still hands over the image. The handle is
    // tested because the image may be destroyed while it waits.
    auto settle = [spawned, arrived]() mutable {
        if (spawned) {
            spawned->SetPreserveAspect(true);
            arrived.Resolve(spawned.Get());
        }
    };
    LoadItemImage(&image, *item)
        .Then([settle](const std::optional<engine::Sprite>&) mutable { settle(); },
            [settle](const std::exception_ptr&) mutable { settle(); });
    return arrived;
}

// Copies the sprite but not the colour or size of the source. A null source is logged and gives a
// new image without a sprite, so the returned reference is valid in both cases.
engine::Image& IconPlacer::SpawnIcon(const engine::Image* image, engine::GameObject* parent)
{
    if (image == nullptr) {
        engine::Log::Write(engine::LogLevel::Error, "No image");
    }
    engine::Image& copy = NewIconImage(parent);
    copy.SetSprite(image != nullptr ? image->GetSprite() : std::nullopt);
    copy.SetPreserveAspect(true);
    return copy;
}

// Does the same for a sprite renderer, but keeps an 8 x 8 picture as a sprite where the Image
// version drops it.
engine::Promise<void> IconPlacer::LoadTexture(
    engine::SpriteRenderer* renderer, const std::string& url, AssetManagerCache* useCache, bool setBackToAlpha)
{
    if (url.empty() || renderer == nullptr) {
        return engine::Promise<void>::Resolved();
    }
    if (setBackToAlpha) {
        ColorUtils::SetColor(*renderer, {}, {}, {}, 0.0f);
    }
    engine::Handle<engine::SpriteRenderer> target(renderer);
    engine::Promise<void> applied;
    DownloadSprite(url, useCache, true)
        .Then(
            [target, setBackToAlpha, applied](const std::shared_ptr<const engine::Sprite>& sprite) mutable {
                // Tested before the sprite is set, because the renderer may be destroyed during
                // the download.
                if (!target) {
                    return;
                }
                target->SetSprite(sprite ? std::optional<engine::Sprite>(*sprite) : std::nullopt);
                if (setBackToAlpha) {
                    ColorUtils::SetColor(*target, {}, {}, {}, 1.0f);
                }
                applied.Resolve();
            },
            [applied](const std::exception_ptr& error) mutable { applied.Reject(error); });
    return applied;
}

// Downloads first and creates the element only when the picture has arrived, so a failed load adds
// nothing under t. If t is gone by then, the answer is an empty handle.
engine::Promise<engine::Handle<engine::RectTransform>> IconPlacer::LoadAndInstantiateTexture(
    engine::RectTransform& t, const std::string& url, AssetManagerCache* useCache)
{
    using Result = engine::Promise<engine::Handle<engine::RectTransform>>;
    // An empty URL rejects here, whereas both LoadTexture versions resolve.
    if (url.empty()) {
        return Result::Rejected(std::make_exception_ptr(std::invalid_argument("LoadAndInstantiateTexture: Empty or null url")));
    }
    engine::Handle<engine::RectTransform> target(&t);
    return DownloadSprite(url, useCache, true).Then([target, url](const std::shared_ptr<const engine::Sprite>& sprite) {
        if (!target || !sprite) {
            return engine::Handle<engine::RectTransform>();
        }
        // The result needs no test: it is null only for a null argument, and both were checked
        // above.
        engine::RectTransform* rect = InstantiateSpriteInsideTransform(&target->GetGameObject(), sprite.get());
        // Replaces the name taken from the picture path, so the element can be found by its URL.
        rect->GetGameObject().SetName(url);
        return engine::Handle<engine::RectTransform>(rect);
    });
}

// Reuses the Image of the element and adds one only if there is none. Repeated calls on one
// rectangle therefore share an Image, and its stamps let the newest path win.
engine::Promise<std::optional<engine::Sprite>> IconPlacer::LoadFromAssets(engine::RectTransform& rect, const std::string& path)
{
    engine::GameObject& element = rect.GetGameObject();
    engine::Image* image = element.GetComponent<engine::Image>();
    if (image == nullptr) {
        image = &element.AddComponent<engine::Image>();
    }
    return LoadFromAssets(image, path);
}

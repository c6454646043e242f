#include "UI/IconPlacer.h"

#include "Core/AssetsManager/AssetsManager.h"
#include "Static/Items/Item.h"

#include "engine/core/Log.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Texture.h"
#include "engine/ui/Image.h"

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <unordered_map>
#include <utility>

namespace {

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
    static std::unordered_map<const engine::Image*, std::uint64_t> requests;
    return requests;
}

std::uint64_t StampIconRequest(const engine::Image* image)
{
    static std::uint64_t next = 0;
    return IconRequests()[image] = ++next;
}

// Whether the stamp is the image's latest; the latest answer clears the entry.
bool TakeLatestIconAnswer(const engine::Image* image, std::uint64_t stamp)
{
    auto found = IconRequests().find(image);
    if (found == IconRequests().end() || found->second != stamp) {
        return false;
    }
    IconRequests().erase(found);
    return true;
}

// A downloaded texture as a sprite over all of it; none for the 8 x 8 placeholder.
std::shared_ptr<const engine::Sprite> SpriteOfDownload(const engine::Texture& texture)
{
    if (texture.Size.x == 8 && texture.Size.y == 8) {
        return nullptr;
    }
    return std::make_shared<const engine::Sprite>(engine::Sprite{texture.PicturePath, texture.Size});
}

engine::Promise<std::shared_ptr<const engine::Sprite>> DownloadSprite(const std::string& url, AssetManagerCache* cache)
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
    return assets->Loader->LoadURLImage(url).Then([url, cache](const std::shared_ptr<const engine::Texture>& texture) {
        if (!texture) {
            throw std::runtime_error("Error while loading URL " + url);
        }
        std::shared_ptr<const engine::Sprite> sprite = SpriteOfDownload(*texture);
        if (cache != nullptr) {
            (*cache)[url] = engine::Asset::Of(sprite);
        }
        return sprite;
    });
}

} // namespace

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
    engine::Promise<void> applied;
    DownloadSprite(url, useCache)
        .Then(
            [target, key = static_cast<const engine::Image*>(img), stamp, setBackToAlpha, applied](
                const std::shared_ptr<const engine::Sprite>& sprite) mutable {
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
                TakeLatestIconAnswer(key, stamp);
                applied.Reject(error);
            });
    return applied;
}

engine::Promise<std::optional<engine::Sprite>> IconPlacer::LoadFromAssets(engine::Image* img, const std::string& path,
    bool preserveAspect, bool needLogs, std::function<bool()> needApplyFunction)
{
    if (img == nullptr) {
        return engine::Promise<std::optional<engine::Sprite>>::Rejected(
            std::make_exception_ptr(std::invalid_argument("[IconPlacer] no image for " + path)));
    }
    SetIconAlpha(*img, 0);
    const std::uint64_t stamp = StampIconRequest(img);
    engine::Handle<engine::Image> target(img);
    return LoadIconSprite(path).Then([target, key = static_cast<const engine::Image*>(img), stamp, path,
                                         preserveAspect, needLogs, needApplyFunction](
                                         const std::shared_ptr<const engine::Sprite>& sprite) {
        const bool latest = TakeLatestIconAnswer(key, stamp);
        if (!sprite) {
            if (needLogs) {
                engine::Log::Write(engine::LogLevel::Warning, "No image " + path);
            }
            return std::optional<engine::Sprite>();
        }
        if (latest && target && (!needApplyFunction || needApplyFunction())) {
            target->SetSprite(*sprite);
            target->SetPreserveAspect(preserveAspect);
            SetIconAlpha(*target, 1);
        }
        return std::optional<engine::Sprite>(*sprite);
    });
}

engine::Promise<std::optional<engine::Sprite>> IconPlacer::LoadItemImage(
    engine::Image* image, const Item& item, std::function<bool()> needApply)
{
    return LoadFromAssets(image, item.Icon(), true, true, std::move(needApply));
}

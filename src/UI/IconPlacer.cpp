#include "UI/IconPlacer.h"

#include "Core/AssetsManager/AssetsManager.h"
#include "Static/Items/Item.h"

#include "engine/core/Log.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Image.h"

#include <memory>
#include <stdexcept>
#include <string>

namespace {

void SetAlpha(engine::Image& image, float alpha)
{
    engine::Color color = image.GetColor();
    color.a = alpha;
    image.SetColor(color);
}

engine::Promise<std::shared_ptr<const engine::Sprite>> LoadSprite(const std::string& path)
{
    AssetsManager* assets = AssetsManager::Instance();
    if (assets == nullptr || !assets->Loader) {
        return engine::Promise<std::shared_ptr<const engine::Sprite>>::Resolved(nullptr);
    }
    return assets->Loader->Load<engine::Sprite>(path);
}

} // namespace

engine::Promise<std::optional<engine::Sprite>> IconPlacer::LoadItemImage(
    engine::Image* image, const Item& item, std::function<bool()> needApply)
{
    if (image == nullptr) {
        return engine::Promise<std::optional<engine::Sprite>>::Rejected(
            std::make_exception_ptr(std::invalid_argument("[IconPlacer] no image for " + item.Icon())));
    }
    std::string path = item.Icon();
    SetAlpha(*image, 0);
    engine::Handle<engine::Image> target(image);
    return LoadSprite(path).Then([target, path, needApply](const std::shared_ptr<const engine::Sprite>& sprite) {
        if (!sprite) {
            engine::Log::Write(engine::LogLevel::Warning, "No image " + path);
            return std::optional<engine::Sprite>();
        }
        if (target && (!needApply || needApply())) {
            target->SetSprite(*sprite);
            target->SetPreserveAspect(true);
            SetAlpha(*target, 1);
        }
        return std::optional<engine::Sprite>(*sprite);
    });
}

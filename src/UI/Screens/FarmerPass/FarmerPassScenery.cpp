/*
 * Loads pass pictures into images and settles what an image looks like when its art is missing:
 * Load restores its opacity, LoadOrHide switches its object off.
 */
#include "UI/Screens/FarmerPass/FarmerPassScenery.h"

#include "UI/IconPlacer.h"

#include "engine/core/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Image.h"

#include <exception>
#include <optional>

void FarmerPassScenery::Load(engine::Image* image, const std::string& path)
{
    if (image == nullptr) {
        return;
    }
    const engine::Handle<engine::Image> target(image);
    // Read before the load starts, because afterwards the original opacity is no longer there to
    // read.
    const float alpha = image->GetColor().a;
    IconPlacer::LoadFromAssets(image, path, true, false)
        .Done(
            [target, alpha](const std::optional<engine::Sprite>& sprite) {
                // The load may finish after the image is destroyed, so the handle is tested before
                // use.
                if (!sprite && target) {
                    engine::Color color = target->GetColor();
                    color.a = alpha;
                    target->SetColor(color);
                }
            },
            [](const std::exception_ptr&) {});
}

void FarmerPassScenery::LoadOrHide(engine::Image* image, const std::string& path)
{
    if (image == nullptr) {
        return;
    }
    const engine::Handle<engine::Image> target(image);
    // A load that ends in an exception is swallowed and leaves the object shown or hidden as it
    // was.
    IconPlacer::LoadFromAssets(image, path, true, false)
        .Done(
            [target](const std::optional<engine::Sprite>& sprite) {
                if (target) {
                    target->GetGameObject().SetActive(sprite.has_value());
                }
            },
            [](const std::exception_ptr&) {});
}

/*
 * Loads a guest's figure into a container, attaches an animation controller and dresses it before
 * handing it over. Dressing clears the old skins, adds one per piece of clothing, then adds the
 * face and applies the whole set.
 */
#include "User/Party/GuestSpineHelper.h"

#include "Core/AssetsManager/AssetsManager.h"
#include "GameLogger.h"
#include "User/Offers/Party/PartyGuest.h"
#include "Utils/AnimationController/AbstractAnimationController.h"
#include "Utils/AnimationController/AnimationControllerFactory.h"

#include "engine/scene/GameObject.h"

engine::Promise<engine::Handle<AbstractAnimationController>> GuestSpineHelper::CreateSpine(
    const std::shared_ptr<const PartyGuest>& guest, engine::GameObject* container, bool& hasInCache)
{
    using Result = engine::Handle<AbstractAnimationController>;
    // Set before any return, so the caller can read the flag at once, without waiting for the
    // promise.
    hasInCache = false;
    if (guest == nullptr) {
        return engine::Promise<Result>::Rejected(nullptr);
    }
    const std::string path = guest->Spine();
    AssetsManager& assets = AssetsManager::Create();
    hasInCache = assets.Loader != nullptr && assets.Loader->Cache.contains(path);
    // The callback holds the shared guest, which keeps its clothes readable until the figure
    // arrives.
    return assets.Create(path, container).Then([guest, path](const engine::Handle<engine::GameObject>& figure) {
        engine::GameObject* made = figure.Get();
        if (made == nullptr) {
            GameLogger::error("guest spine not found (" + path + ")");
            // A missing figure resolves with an empty handle instead of rejecting, so callers must
            // test the handle.
            return Result();
        }
        AbstractAnimationController& controller = AnimationControllerFactory::CreateAnimationController(*made);
        UpdateSkins(&controller, guest.get());
        return Result(&controller);
    });
}

void GuestSpineHelper::UpdateSkins(AbstractAnimationController* controller, const PartyGuest* guest)
{
    if (controller != nullptr && guest != nullptr) {
        UpdateSkins(*controller, guest->Clothes);
    }
}

void GuestSpineHelper::SetSkin(AbstractAnimationController& controller, const std::string& skin)
{
    if (controller.HasSkin(skin)) {
        controller.AddSkin(skin);
    } else {
        GameLogger::warning("SKIN NOT FOUND: " + skin);
    }
}

void GuestSpineHelper::ClearSkins(AbstractAnimationController& controller) { controller.ClearSkin(); }

void GuestSpineHelper::PutOnFace(AbstractAnimationController& controller)
{
    // The face must follow ClearSkins, which would remove it again.
    SetSkin(controller, std::string(FaceSkin));
    // SetSkin only adds to the set; this single call at the end applies clothes and face together.
    controller.UpdateSkin();
}

// The asset manager's animated art: skeletons in the UI and on the map, and
// animated templates, each with the animation controller that drives it.

#include "Core/AssetsManager/AssetsManager.h"

#include "UI/Utils/RectFitter.h"
#include "Utils/AnimationController/AnimationControllerFactory.h"

#include "engine/scene/SkeletonAnimation.h"
#include "engine/scene/SkeletonData.h"
#include "engine/scene/SkeletonGraphic.h"

namespace {

using ControllerHandle = engine::Handle<AbstractAnimationController>;

constexpr float FIT_BORDER = 5;

std::string SkeletonPath(const std::string& path)
{
    return "Spine/" + path;
}

// Names are tried in list order, and an empty or unknown one is passed over without stopping the
// rest. The body test comes first in the condition, so a component that has no skeleton skips
// every name before its data is dereferenced.
void PutOnSkins(engine::SkeletonComponent& skeleton, const std::vector<std::string>& skinNames)
{
    engine::Skeleton* body = skeleton.GetSkeleton();
    for (const auto& name : skinNames) {
        if (body != nullptr && !name.empty() && skeleton.GetSkeletonData()->FindSkin(name) != nullptr) {
            body->SetSkin(name);
        }
    }
}

} // namespace

engine::Promise<ControllerHandle> AssetsManager::CreateSpineGraphic(const std::string& path, engine::RectTransform* parent,
    const std::string& animationName, bool fit, const std::vector<std::string>& skinNames)
{
    // The load may settle after the caller has returned, so the continuation holds a handle that
    // can notice the parent's end instead of a raw pointer. An empty handle alone can't tell "none
    // was given" from "gone since", which is why hasParent is recorded now.
    engine::Handle<engine::RectTransform> parentHandle(parent);
    const bool hasParent = parent != nullptr;
    return Loader->Load<engine::SkeletonData>(SkeletonPath(path))
        .Then([path, parentHandle, hasParent, animationName, fit, skinNames](const AssetsLoader::Loaded<engine::SkeletonData>& data) {
            // With a parent given and destroyed during the load, hasParent is true and the handle
            // is empty, so nothing is made. With no parent given, the second test is false and the
            // skeleton is built as a scene root.
            if (!data || (hasParent && !parentHandle)) {
                return ControllerHandle();
            }
            engine::GameObject& object = engine::GameObject::Create(path, hasParent ? &parentHandle->GetGameObject() : nullptr);
            engine::RectTransform& rect = engine::RectTransform::Ensure(object);
            auto& graphic = object.AddComponent<engine::SkeletonGraphic>();
            // The data has to be in place before the skins, because PutOnSkins looks each name up
            // in it.
            graphic.SetSkeletonData(data);
            PutOnSkins(graphic, skinNames);
            AbstractAnimationController& controller = AnimationControllerFactory::CreateAnimationController(object);
            // An empty or unknown name skips Play; the controller is still returned, so a missing
            // animation does not count as a failure.
            if (!animationName.empty() && controller.HasAnimation(animationName)) {
                controller.Play(animationName, true);
            }
            if (fit) {
                RectFitter::FitRectTransformScale(&rect, parentHandle.Get(), FIT_BORDER);
            }
            controller.GetGameObject().SetLayer(UI_LAYER);
            return ControllerHandle(&controller);
        })
        .Catch([](const std::exception_ptr&) { return ControllerHandle(); });
}

// Unlike CreateSpineGraphic, this keeps no flag for whether a parent was given: one that is gone
// when the load settles is treated like none, and the skeleton is still made.
engine::Promise<ControllerHandle> AssetsManager::CreateSpineAnimation(const std::string& path, engine::GameObject* parent)
{
    engine::Handle<engine::GameObject> parentHandle(parent);
    return Loader->Load<engine::SkeletonData>(SkeletonPath(path))
        .Then([path, parentHandle](const AssetsLoader::Loaded<engine::SkeletonData>& data) {
            if (!data) {
                return ControllerHandle();
            }
            engine::GameObject& object = engine::GameObject::Create(path, parentHandle.Get());
            if (parentHandle) {
                // A zero local position puts the skeleton exactly on the parent's origin; without
                // a parent the position is left as created.
                object.GetTransform().SetLocalPosition({0, 0, 0});
            }
            object.AddComponent<engine::SkeletonAnimation>().SetSkeletonData(data);
            return ControllerHandle(&AnimationControllerFactory::CreateAnimationController(object));
        })
        .Catch([](const std::exception_ptr&) { return ControllerHandle(); });
}

// Builds on Create, so an empty path or an absent Loader comes back as an empty object handle,
// which the continuation turns into an empty controller handle.
engine::Promise<ControllerHandle> AssetsManager::CreateAnimation(const std::string& path, engine::GameObject*)
{
    return Create<engine::GameObject>(path, &GetGameObject())
        .Then([](const engine::Handle<engine::GameObject>& object) {
            return object ? ControllerHandle(&AnimationControllerFactory::CreateAnimationController(*object)) : ControllerHandle();
        })
        .Catch([](const std::exception_ptr&) { return ControllerHandle(); });
}

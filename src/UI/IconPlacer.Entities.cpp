// Entity icons: the entity's skeleton inside a UI rectangle, its map content
// turned into pictures, or a premade icon.

#include "UI/IconPlacer.h"

#include "Core/AssetsManager/AssetsManager.h"
#include "Game.h"
#include "Static/Entities/Entity.h"
#include "UI/EntitiesIconFactory.h"
#include "UI/Utils/RectFitter.h"
#include "Utils/AnimationController/AbstractAnimationController.h"
#include "Utils/AnimationController/AnimationControllerFactory.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SkeletonGraphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace {

using IconObject = engine::Handle<engine::GameObject>;

// Side of the square that SpawnIcon creates for an entity.
constexpr float ENTITY_ICON_SIZE = 128;

// Tries the forced animation first, then "st_" plus needState, then "idle"; a needState of 2 asks
// for "st_2". An icon with none of these is left as it is. forceLoop counts for the forced
// animation alone, while the other two loop unless Game::IsSimpleProductions is set.
void PlayIconState(engine::GameObject& icon, int needState, const std::string& forceAnimation, bool forceLoop)
{
    AbstractAnimationController& controller = AnimationControllerFactory::CreateAnimationController(icon);
    if (!forceAnimation.empty() && controller.HasAnimation(forceAnimation)) {
        controller.Play(forceAnimation, forceLoop);
        return;
    }
    const bool loop = !Game::IsSimpleProductions;
    const std::string state = "st_" + std::to_string(needState);
    if (controller.HasAnimation(state)) {
        controller.Play(state, loop);
    } else if (controller.HasAnimation("idle")) {
        controller.Play("idle", loop);
    }
}

// The rectangle around the skeleton's bones; unchanged for a skeleton without extent.
void MatchSkeletonBounds(engine::RectTransform& rect, const engine::SkeletonData& data)
{
    // The call to front() below needs at least one bone.
    if (data.Bones.empty()) {
        return;
    }
    // Starting from the first bone and not from zero keeps the origin out of the box: bones at x
    // 10 and 30 give a width of 20, not 30.
    float xMin = data.Bones.front().Position.x;
    float xMax = xMin;
    float yMin = data.Bones.front().Position.y;
    float yMax = yMin;
    for (const auto& bone : data.Bones) {
        xMin = std::min(xMin, bone.Position.x);
        xMax = std::max(xMax, bone.Position.x);
        yMin = std::min(yMin, bone.Position.y);
        yMax = std::max(yMax, bone.Position.y);
    }
    // A single bone, or bones in a straight row, would give a side of zero, so the current size is
    // kept.
    if (xMax > xMin && yMax > yMin) {
        rect.SetSizeDelta({xMax - xMin, yMax - yMin});
    }
}

// The map content at the path under `t`, turned into pictures and fitted.
engine::Promise<IconObject> ContentIcon(engine::Handle<engine::RectTransform> t, const std::string& path, int needState,
    float border, const std::string& forceAnimation, bool forceLoop)
{
    // A vanished target or a missing manager resolves to an empty handle, and the Catch at the end
    // turns a failed load into the same, so callers have only the handle to test.
    AssetsManager* assets = AssetsManager::Instance();
    if (!t || assets == nullptr) {
        return engine::Promise<IconObject>::Resolved(IconObject());
    }
    return assets->Create<engine::GameObject>(path, &t->GetGameObject())
        .Then([t, path, needState, border, forceAnimation, forceLoop](const IconObject& content) {
            if (!content) {
                engine::Log::Write(engine::LogLevel::Warning, "[IconPlacer] No content for an icon at " + path);
            }
            if (!content || !t) {
                return content;
            }
            // The order matters here. The state is played while the sprites still exist, the
            // sprites are then lifted to be direct children of the content, and the flat
            // conversion after that looks at direct children only.
            PlayIconState(*content, needState, forceAnimation, forceLoop);
            IconPlacer::FixPositionsInSpriteRendererers(*content, false);
            engine::RectTransform* converted = IconPlacer::TransformSpriteRenderersToImagesFlat(*content, t->GetGameObject());
            // The name is copied before the content is destroyed. The pictures form a separate
            // tree under t and outlive it.
            const std::string name = content->Name();
            engine::Object::Destroy(content.Get());
            if (converted == nullptr) {
                return IconObject();
            }
            RectFitter::FitRectTransformScale(converted, t.Get(), border);
            converted->GetGameObject().SetName("Transformed: " + name);
            return IconObject(&converted->GetGameObject());
        })
        .Catch([](const std::exception_ptr&) { return IconObject(); });
}

// The stand-in tile filling the rectangle less `border` on each side.
IconObject StandInIcon(engine::RectTransform& t, const engine::Sprite& standIn, float border)
{
    engine::GameObject& object = engine::GameObject::Create("standIn", &t.GetGameObject());
    engine::RectTransform& rect = engine::RectTransform::Ensure(object);
    // With the anchors at the parent's corners the size delta is relative to the parent: a border
    // of 5 gives -10 on each axis, so a parent 128 wide gets a tile 118 wide.
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetSizeDelta({-2 * border, -2 * border});
    rect.SetLocalPosition({0, 0, 0});
    rect.SetLocalScale({1, 1, 1});
    engine::Image& image = object.AddComponent<engine::Image>();
    image.SetSprite(standIn);
    image.SetPreserveAspect(true);
    image.SetRaycastTarget(false);
    return IconObject(&object);
}

} // namespace

// Creates the square at once and resolves with it even if no icon could be put inside. A null
// entity is logged and still yields an empty square, because the fill below resolves to an empty
// handle for null.
engine::Promise<engine::Handle<engine::RectTransform>> IconPlacer::SpawnIcon(const Entity* entity, engine::GameObject* parent)
{
    if (entity == nullptr) {
        engine::Log::Write(engine::LogLevel::Error, "No entity");
    }
    engine::GameObject& element = engine::GameObject::Create("icon", parent);
    engine::RectTransform& rect = engine::RectTransform::Ensure(element);
    rect.SetLocalScale({1, 1, 1});
    rect.SetLocalPosition({0, 0, 0});
    rect.SetSizeDelta({ENTITY_ICON_SIZE, ENTITY_ICON_SIZE});
    // The square may be destroyed before the icon arrives, so the callback holds a handle and not
    // the reference.
    engine::Handle<engine::RectTransform> spawned(&rect);
    return InstantiateEntityIconInsideRect(rect, entity).Then([spawned](const IconObject&) { return spawned; });
}

engine::Promise<IconObject> IconPlacer::InstantiateEntityIconInsideRect(engine::RectTransform& t, const Entity* e,
    int needState, float border, const std::string& forceAnimation, bool forceLoop)
{
    if (e == nullptr) {
        return engine::Promise<IconObject>::Resolved(IconObject());
    }
    engine::Handle<engine::RectTransform> target(&t);
    // Worked out now, because e is a raw pointer that may no longer be valid when the load
    // answers.
    engine::Sprite standIn = EntitiesIconFactory::StandInFor(*e);
    return InstantiateEntityIconInsideRect(t, e->ContentAssetName(), needState, border, forceAnimation, forceLoop)
        .Then([target, standIn = std::move(standIn), border](const IconObject& icon) {
            return icon || !target ? icon : StandInIcon(*target, standIn, border);
        });
}

// Tries the skeleton first and the map content second. The border reaches the map content only, as
// the skeleton is fitted with its own fixed margin.
engine::Promise<IconObject> IconPlacer::InstantiateEntityIconInsideRect(engine::RectTransform& t,
    const std::string& path, int needState, float border, const std::string& forceAnimation, bool forceLoop)
{
    engine::Handle<engine::RectTransform> target(&t);
    auto fallback = [target, path, needState, border, forceAnimation, forceLoop] {
        return ContentIcon(target, path, needState, border, forceAnimation, forceLoop);
    };
    // The content is tried both for an empty icon and for a rejection, which is how a missing
    // skeleton is reported. ContentIcon turns its own rejections into an empty handle, so the
    // Catch does not start it a second time.
    return InstantiateEntityIconByPath(t, path, true)
        .Then([fallback, needState, forceAnimation, forceLoop](const IconObject& icon) {
            if (!icon) {
                return fallback();
            }
            // The loader may already have started "work", so an icon with none of the wanted
            // animations goes on playing that one.
            PlayIconState(*icon, needState, forceAnimation, forceLoop);
            return engine::Promise<IconObject>::Resolved(icon);
        })
        .Catch([fallback](const std::exception_ptr&) { return fallback(); });
}

// Adds a child of t that draws the skeleton. Missing data rejects, while a target destroyed during
// the load resolves to an empty handle.
engine::Promise<IconObject> IconPlacer::InstantiateEntityIconByPath(engine::RectTransform& t, const std::string& path, bool fit)
{
    engine::Handle<engine::RectTransform> target(&t);
    return EntitiesIconFactory::LoadSkeletonAssetData(path).Then(
        [target, path, fit](const AssetsLoader::Loaded<engine::SkeletonData>& data) {
            if (!data) {
                throw std::runtime_error("[IconPlacer] No skeleton for an icon at " + path);
            }
            if (!target) {
                return IconObject();
            }
            engine::GameObject& object = engine::GameObject::Create(path, &target->GetGameObject());
            engine::RectTransform& rect = engine::RectTransform::Ensure(object);
            object.AddComponent<engine::SkeletonGraphic>().SetSkeletonData(data);
            AbstractAnimationController& controller = AnimationControllerFactory::CreateAnimationController(object);
            if (controller.HasAnimation("work")) {
                controller.Play("work", true);
            }
            // The rectangle takes its size from the bones before it is fitted into the target.
            MatchSkeletonBounds(rect, *data);
            if (fit) {
                RectFitter::FitRectTransformScale(&rect, target.Get(), 5);
            }
            return IconObject(&object);
        });
}

// The last segment of the path names the icon: "houses/farm" loads "ICO_farm", and "farm" alone
// loads the same. A path that ends in a slash has no last segment and is used whole, without the
// prefix.
engine::Promise<IconObject> IconPlacer::InstantiatePremadeEntityIconByPath(
    engine::RectTransform& t, const std::string& path, bool /*fit*/)
{
    const std::string last = path.substr(path.rfind('/') == std::string::npos ? 0 : path.rfind('/') + 1);
    const std::string name = last.empty() ? path : "ICO_" + last;
    engine::Handle<engine::RectTransform> target(&t);
    return EntitiesIconFactory::LoadPremadeICOnsByPath(name).Then(
        [target, name](const AssetsLoader::Loaded<engine::Template>& premade) {
            if (!premade) {
                throw std::runtime_error("[IconPlacer] No premade icon " + name);
            }
            if (!target) {
                return IconObject();
            }
            engine::GameObject& copy = premade->Instantiate(&target->GetGameObject());
            engine::RectTransform& rect = engine::RectTransform::Ensure(copy);
            // Stretched anchors with a zero size delta make the copy cover the target, whatever
            // size the template had.
            rect.SetAnchors({0, 0}, {1, 1});
            rect.SetSizeDelta({0, 0});
            rect.SetLocalPosition({0, 0, 0});
            return IconObject(&copy);
        });
}

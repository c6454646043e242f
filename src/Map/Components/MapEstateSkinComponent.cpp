/*
 * Turns the estate's user record into what stands on the map. The record's skin gives a class name
 * for a level, the user map turns that name into an asset path, and the map object builds its
 * content from the path. Animations need loaded content, so they wait on LoadContentPromise and
 * then go through the object's MapObjectAnimQueueComponent. Callbacks can outlive both the map
 * object and this component, so they hold a handle to the first and test _alive for the second.
 * The blinking copy stands apart from the content and is tracked by ExtraContent and a request
 * number.
 */
#include "Map/Components/MapEstateSkinComponent.h"

#include "Core/AssetsManager/AssetsManager.h"
#include "Estate/EstateAnimHelper.h"
#include "GameLogger.h"
#include "Map/Components/MapObjectAnimQueueComponent.h"
#include "Map/MapBase.h"
#include "Map/MapObjects/MapObjectEstate.h"
#include "Static/Entities/EntityEstate.h"
#include "Static/Entities/EntityEstateLevel.h"
#include "User/Estate/UserEstateSkinComponent.h"
#include "User/Map/UserMap.h"
#include "User/Map/UserMapObjectEstate.h"
#include "Utils/AnimationController/AbstractAnimationController.h"
#include "Utils/Utils.h"

#include "engine/core/Easing.h"
#include "engine/core/Random.h"
#include "engine/core/Tween.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/scene/Template.h"

#include <algorithm>

namespace {

std::string IdleName(int state) { return "idle-" + std::to_string(state); }

} // namespace

UserMapObjectEstate* MapEstateSkinComponent::EstateUserMapObject() const
{
    return dynamic_cast<UserMapObjectEstate*>(UserMapObject());
}

MapObjectEstate* MapEstateSkinComponent::EstateMapObject() const { return dynamic_cast<MapObjectEstate*>(MapObject); }

UserEstateSkinComponent* MapEstateSkinComponent::UserSkin() const
{
    // The leading :: names the type, because inside this class the plain name UserMapObject finds
    // the member function.
    const ::UserMapObject* model = UserMapObject();
    return model != nullptr ? model->GetUserMapComponent<UserEstateSkinComponent>() : nullptr;
}

void MapEstateSkinComponent::Create()
{
    MapObjectAbstractComponent::Create();
    const UserEstateSkinComponent* skin = UserSkin();
    if (skin != nullptr && skin->GetGroupBubble() != nullptr) {
        engine::Handle<::MapObject> owner(MapObject);
        // The load promise is read a frame later, so the one taken is whichever is current by
        // then, and the content is swapped only after that load has ended.
        Utils::NextFrame()
            .Then([owner] { return owner.IsAlive() ? owner->LoadContentPromise : engine::Promise<void>::Resolved(); })
            .Then(_alive.Wrap([this, owner] {
                if (owner.IsAlive()) {
                    SetContentToLevel(GroupLevel());
                }
            }))
            .Done();
    }
    // PlayIdleAnim gives up while content is loading, so the first idle has to hang on the load
    // promise.
    MapObject->LoadContentPromise.Then(_alive.Wrap([this] { PlayIdleAnim(); }));
}

bool MapEstateSkinComponent::OnClick()
{
    // The interaction is started and not awaited; the answer is true whether or not anything
    // plays.
    EstateAnimHelper::InteractAnim(*this).Done();
    return true;
}

void MapEstateSkinComponent::Destroy()
{
    // The copy hangs under the content's parent, so removing the content would not remove it.
    // Stopping also renews the request number, which gets a copy still loading destroyed on
    // arrival.
    StopBlinkingLight();
    MapObjectAbstractComponent::Destroy();
}

int MapEstateSkinComponent::SetNextInteractiveState()
{
    UserEstateSkinComponent* skin = UserSkin();
    if (skin == nullptr) {
        return 0;
    }
    const int state = skin->InteractiveState();
    const std::string next = IdleName(state + 1);
    AbstractAnimationController* controller = MapObject->AnimationController.Get();
    const std::vector<std::string> names = controller != nullptr ? controller->GetAnimations() : std::vector<std::string>{};
    // With "idle-0" and "idle-1" in the art, state 0 looks for "idle-1" and becomes 1; state 1
    // looks for "idle-2", finds none and wraps to 0. Without a controller the list is empty, which
    // also gives 0.
    const bool hasNext = std::any_of(names.begin(), names.end(), [&next](const std::string& name) {
        return name.find(next) != std::string::npos;
    });
    skin->SetInteractiveState(hasNext ? state + 1 : 0);
    return skin->InteractiveState();
}

void MapEstateSkinComponent::PlayIdleAnim()
{
    const UserEstateSkinComponent* skin = UserSkin();
    if (skin == nullptr || MapObject->LoadContentPromise.IsPending()) {
        return;
    }
    std::string name = IdleName(skin->InteractiveState());
    AbstractAnimationController* controller = MapObject->AnimationController.Get();
    // Without a controller the art cannot be asked, so the numbered name is passed on unchanged.
    if (controller != nullptr && !controller->HasAnimation(name)) {
        name = "idle";
    }
    MapObject->AddMapComponent<MapObjectAnimQueueComponent>().SetIdleAnim(name);
}

// The fallback rests on IsResolved being read right after a try returns. A promise already
// resolved at that moment gives the other model its turn; one still pending is returned as it is,
// and the other model is not started.
engine::Promise<void> MapEstateSkinComponent::PlayAnim(const std::string& animName, int level, bool staticAnimFirst)
{
    engine::Promise<void> result = engine::Promise<void>::Resolved();
    if (staticAnimFirst) {
        result = TryPlayStaticAnim(animName, level);
    }
    if (result.IsResolved()) {
        result = TryPlayAdditionAnim(animName, level);
    }
    if (!staticAnimFirst && result.IsResolved()) {
        result = TryPlayStaticAnim(animName, level);
    }
    return result;
}

engine::Promise<void> MapEstateSkinComponent::TryPlayStaticAnim(const std::string& animName, std::optional<int> level)
{
    // The content is chosen before LoadContentPromise is read, so the wait below is for the model
    // of the wanted level and not for the one it replaces.
    SetContentToLevel(level.has_value() ? level : GroupLevel());
    engine::Handle<::MapObject> owner(MapObject);
    return MapObject->LoadContentPromise.Then([owner, animName, token = _alive.Token()] {
        if (!owner.IsAlive() || token.expired()) {
            return engine::Promise<void>::Resolved();
        }
        auto& queue = owner->AddMapComponent<MapObjectAnimQueueComponent>();
        // Asked only after the load, since the animations belong to the loaded content. A missing
        // animation resolves instead of failing, so the caller's chain goes on.
        return queue.HasAnimation(animName) ? queue.PlayAnim(animName, false, true, false) : engine::Promise<void>::Resolved();
    });
}

engine::Promise<void> MapEstateSkinComponent::TryPlayAdditionAnim(const std::string& animName, int level)
{
    const UserEstateSkinComponent* skin = UserSkin();
    const std::string path = skin != nullptr ? skin->AdditionalAssetPathByLevel(level) : std::string();
    // No path, or a path with no asset behind it, is an ordinary case and ends as resolved, which
    // PlayAnim reads as leave to try the other model.
    if (path.empty() || !AssetsManager::Create().HasAddressable(path)) {
        return engine::Promise<void>::Resolved();
    }
    return PlayAdditionAnim(path, animName);
}

// Works in three stages: clear the content and load the additional template, build it and play one
// animation, then rebuild the former content. The middle stage answers with a resolved promise
// when there is nothing to play, so the last one still runs and the object gets its model back.
engine::Promise<void> MapEstateSkinComponent::PlayAdditionAnim(const std::string& assetPath, const std::string& animName)
{
    AssetsManager& assets = AssetsManager::Create();
    MapBase* map = Map();
    // An asset that is not at hand is skipped before the content goes, so the object never stands empty.
    if (map == nullptr || !assets.Loader || !assets.Loader->Cache.contains(assetPath)) {
        GameLogger::warning("<b>'" + assetPath + "' is not cached, skip (" + animName + ")</b>");
        return engine::Promise<void>::Resolved();
    }
    // Has to be read before SetContent(nullptr), as it is what the last stage puts back.
    const std::string remembered = MapObject->GetCurrentContentAssetName();
    MapObject->SetContent(nullptr);
    engine::Handle<::MapObject> owner(MapObject);
    // Both tests are needed: the handle guards the map object, the token guards this component,
    // whose methods are called below through a captured this.
    const auto alive = [owner, token = _alive.Token()] { return owner.IsAlive() && !token.expired(); };
    return map->AssetManagerLocal.LoadAndCache<engine::Template>(assetPath)
        .Then([this, alive, owner, assetPath, animName](const auto& loaded) {
            if (!alive() || !loaded) {
                return engine::Promise<void>::Resolved();
            }
            owner->CreateContent(assetPath);
            return owner->LoadContentPromise.Then([this, alive, animName] {
                const std::vector<std::string> anims = alive() ? GetAnims(animName) : std::vector<std::string>{};
                // Several animations may share the prefix, and one of them is picked at random.
                // Random::Index is reached only with a non-empty list.
                return anims.empty() ? engine::Promise<void>::Resolved()
                                     : PlayOnceThroughQueue(anims[engine::Random::Index(static_cast<int>(anims.size()))]);
            });
        })
        .Then([alive, owner, remembered] {
            if (!alive()) {
                return engine::Promise<void>::Resolved();
            }
            // Returning this load promise makes the caller wait until the former model is in
            // again.
            owner->CreateContent(remembered);
            return owner->LoadContentPromise;
        });
}

engine::Promise<void> MapEstateSkinComponent::PlayOnceThroughQueue(const std::string& animName)
{
    return MapObject->AddMapComponent<MapObjectAnimQueueComponent>().PlayAnim(animName, false, true, false);
}

void MapEstateSkinComponent::SetContentToLevel(std::optional<int> level)
{
    const UserEstateSkinComponent* skin = UserSkin();
    const ::UserMapObject* model = UserMapObject();
    if (skin == nullptr || model == nullptr || model->UserMap == nullptr) {
        return;
    }
    const std::string name = level.has_value() ? skin->GetClassName(false, *level) : skin->GetClassName(false);
    const std::string path = model->UserMap->GetAssetPath(name);
    // Rebuilding the asset already on show would throw away the content and whatever it is
    // playing, so only a different path gets through.
    if (path != MapObject->GetCurrentContentAssetName()) {
        MapObject->CreateContent(path);
    }
}

std::optional<int> MapEstateSkinComponent::GroupLevel() const
{
    const UserEstateSkinComponent* skin = UserSkin();
    // No skin or no level gives nullopt, and SetContentToLevel then uses the class name the skin
    // gives without a level.
    const std::shared_ptr<EntityEstateLevel> level = skin != nullptr ? skin->GetEstateLevel() : nullptr;
    return level != nullptr ? std::optional<int>(level->Id) : std::nullopt;
}

// Makes a second instance of the current content under the same parent and pulses that, so the
// content's own materials and colours stay untouched.
void MapEstateSkinComponent::StartBlinkingLight()
{
    engine::GameObject* content = MapObject->Content();
    if (content == nullptr) {
        return;
    }
    if (ExtraContent.IsAlive()) {
        StartBlinking(*ExtraContent.Get());
        return;
    }
    MapBase* map = Map();
    // A start gives 1; a stop before the copy arrives makes it 2, so the callback holding 1
    // destroys its copy. Two quick starts give 1 and 2, and only the copy of request 2 is kept.
    const int request = ++_blinkRequest;
    if (map == nullptr) {
        return;
    }
    engine::Handle<::MapObject> owner(MapObject);
    map->AssetManagerLocal.Create(MapObject->GetCurrentContentAssetName(), content->Parent())
        .Then([this, owner, request, token = _alive.Token()](const engine::Handle<engine::GameObject>& copy) {
            if (!copy.IsAlive()) {
                return;
            }
            // The component is asked only while it lives.
            if (token.expired() || !owner.IsAlive() || request != _blinkRequest) {
                engine::Object::Destroy(copy.Get());
                return;
            }
            copy->SetName("ExtraContent");
            ExtraContent = copy;
            StartBlinking(*copy.Get());
        })
        .Done();
}

void MapEstateSkinComponent::StartBlinking(engine::GameObject& copy)
{
    ExtraContentRenderers.clear();
    for (engine::SpriteRenderer* renderer : copy.GetComponentsInChildren<engine::SpriteRenderer>(true)) {
        ExtraContentRenderers.emplace_back(renderer);
        renderer->SetMaterial(engine::SpriteMaterial::WhiteBlink);
        renderer->SetColor({1, 1, 1, 0});
        engine::Handle<engine::SpriteRenderer> handle(renderer);
        // Alpha climbs from 0 to BLINK_ALPHA (0.4) in one second and the yoyo takes it back in the
        // next, so a full pulse lasts two seconds. It loops without end; the link to the sprite's
        // game object ends it when the copy is destroyed.
        engine::Tween::To([handle] { return handle.IsAlive() ? handle->GetColor().a : 0.0f; },
            [handle](float alpha) {
                if (handle.IsAlive()) {
                    handle->SetColor({1, 1, 1, alpha});
                }
            },
            BLINK_ALPHA, BLINK_SECONDS)
            .SetEase(engine::Ease::InOutQuad)
            .SetLoops(-1, engine::LoopType::Yoyo)
            .SetLink(renderer->GetGameObject().LifeToken());
    }
}

void MapEstateSkinComponent::StopBlinkingLight()
{
    // Raised even when no copy stands, so one still being created is refused when it comes.
    ++_blinkRequest;
    if (engine::GameObject* copy = ExtraContent.Get()) {
        engine::Object::Destroy(copy);
    }
    ExtraContent = {};
    ExtraContentRenderers.clear();
}

engine::Color MapEstateSkinComponent::GetColor(bool isLocked) const
{
    const ::UserMapObject* model = UserMapObject();
    const bool rotatedWall = model != nullptr && model->Entity != nullptr && model->Entity->Type == EntityEstate::TYPE_WALL
        && MapObject->IsRotated();
    const float grey = rotatedWall ? (isLocked ? 0.5f : 0.8f) : (isLocked ? 0.6f : 1.0f);
    return {grey, grey, grey, 1.0f};
}

std::vector<std::string> MapEstateSkinComponent::GetAnims(const std::string& animName) const
{
    AbstractAnimationController* controller = MapObject->AnimationController.Get();
    std::vector<std::string> found;
    if (controller == nullptr) {
        return found;
    }
    for (const std::string& name : controller->GetAnimations()) {
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test: "tap" takes "tap-1" but not "double-tap". An empty animName takes every name.
        if (name.rfind(animName, 0) == 0) {
            found.push_back(name);
        }
    }
    return found;
}

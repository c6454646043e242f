/*
 * Dresses a premium character and queues its upgrade scene. Create reads the ownership state once,
 * applies the matching skin when the content has loaded, and listens for item changes. The first
 * change that finds the skin owned drops the bubble and appends a scene to a promise chain shared
 * by all instances of this component. As that chain can outlive a single component, its steps test
 * the alive token or the owner handle before touching either.
 */
#include "Map/Components/MapObjectPartyPremiumComponent.h"

#include "Core/Locker.h"
#include "Game.h"
#include "GameLogger.h"
#include "IsoEngine/IsoViewPort.h"
#include "Map/MapBase.h"
#include "Map/MapObject.h"
#include "Map/MapObjectAlarmIcon.h"
#include "Static/Entities/Entity.h"
#include "UI/Floating/FloatingCanvas.h"
#include "UI/OffersController.h"
#include "UI/Screens/Party/PartyDressWindow.h"
#include "UI/Screens/Party/PartyDrinkWindow.h"
#include "UI/Screens/Party/PartyKitchenWindow.h"
#include "UI/Screens/Party/PartySPAWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/Map/UserMap.h"
#include "User/Map/UserMapObject.h"
#include "User/Offers/Party/GuestTask.h"
#include "User/Offers/UserStoryOfferParty.h"
#include "User/UserData.h"
#include "User/UserItems.h"
#include "Utils/AnimationController/AbstractAnimationController.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"

#include <array>
#include <exception>
#include <functional>
#include <string>
#include <utility>

namespace {

using Step = std::function<engine::Promise<void>()>;

// A failed step of the scene is logged and the scene goes on with the next one.
engine::Promise<void> Guarded(const engine::Promise<void>& previous, const char* stepName, Step step)
{
    // The Catch follows the Then, so it covers a failure of the step as well as one carried in
    // from the previous promise. The returned promise is then fulfilled, which lets the next step
    // run.
    return previous.Then(std::move(step)).Catch([stepName](const std::exception_ptr& error) {
        GameLogger::warning(std::string("[MapObjectPartyPremiumComponent] upgrade step '") + stepName
            + "' failed: " + engine::DescribeException(error));
    });
}

} // namespace

int MapObjectPartyPremiumComponent::TaskTypeOf(std::string_view modelId)
{
    static constexpr std::array<std::pair<std::string_view, int>, 4> CHARACTERS = {{
        {"island_povar2102", GuestTask::Food},
        {"island_barmen2102", GuestTask::Coctail},
        {"island_spa_girl2102", GuestTask::Spa},
        {"island_stilist2102", GuestTask::Clothes},
    }};
    // The model id must match in full; a longer id that merely starts with one of these gives 0.
    for (const auto& [id, type] : CHARACTERS) {
        if (modelId == id) {
            return type;
        }
    }
    return 0;
}

int MapObjectPartyPremiumComponent::TaskType() const
{
    const ::UserMapObject* model = UserMapObject();
    // A missing model or entity also gives type 0, the same as a character outside the table.
    return model != nullptr && model->Entity != nullptr ? TaskTypeOf(model->Entity->ModelId) : 0;
}

bool MapObjectPartyPremiumComponent::HasSkin() const { return Party != nullptr && Party->HasPremiumSkin(TaskType()); }

void MapObjectPartyPremiumComponent::Create()
{
    Party = OffersController::GetStoryOfferParty();
    // Read before the bubble is requested: an owner of the item gets no bubble, and
    // CheckPremiumTest will not play the scene for it.
    IsPremium = HasSkin();
    if (!IsPremium && Party != nullptr) {
        SpawnPremiumBubble();
    }
    engine::Handle<::MapObject> owner(MapObject);
    // IsPremium is read when the content arrives, not here, so an item gained during loading is
    // already reflected in the first skin. The wrapper guards this component and the handle guards
    // the map object.
    MapObject->LoadContentPromise.Then(_alive.Wrap([this, owner] {
        if (owner.IsAlive()) {
            UpdateSkin();
        }
    }));
    if (Game::User != nullptr && Game::User->Items != nullptr) {
        _itemsSub = Game::User->Items->Updated.Subscribe(_alive.Wrap([this] { CheckPremiumTest(); }));
    }
}

void MapObjectPartyPremiumComponent::SpawnPremiumBubble()
{
    engine::Handle<::MapObject> owner(MapObject);
    MapObject->LoadContentPromise.Then([] { return Utils::NextFrame(); })
        .Then([owner] {
            // An owner that is gone yields an empty panel, which the next step recognises and
            // ignores.
            return owner.IsAlive() ? MapObjectPanels::Instance().SpawnPartyPremiumPanel(*owner.Get())
                                   : engine::Promise<MapObjectPanels::Panel>::Resolved(MapObjectPanels::Panel());
        })
        .Then(_alive.Wrap([this, owner](const MapObjectPanels::Panel& bubble) {
            if (!bubble.IsAlive()) {
                return;
            }
            // The item may have been gained while the bubble was loading. CheckPremiumTest had no
            // panel to drop at that time, so the late bubble must be destroyed here or it would
            // stay over a premium character.
            if (!owner.IsAlive() || IsPremium) {
                engine::Object::Destroy(bubble.Get());
                return;
            }
            FloatingCanvas::SetupTransformOnCollider(bubble->GetTransform(), owner->GetGameObject(), 1.0f, 0.0f);
            // A tap on the bubble runs the same code as a tap on the character.
            MapObjectAlarmIcon::Take(Panel, _tapSub, bubble, {}, [this] { OnClick(); });
        }))
        .Done();
}

bool MapObjectPartyPremiumComponent::OnClick()
{
    if (Party == nullptr) {
        return true;
    }
    MapObjectPanels& panels = MapObjectPanels::Instance();
    switch (TaskType()) {
    case GuestTask::Food: panels.OpenWindow("PartyKitchenWindow", [] { PartyKitchenWindow::Of(nullptr); }); break;
    case GuestTask::Coctail: panels.OpenWindow("PartyDrinkWindow", [] { PartyDrinkWindow::Of(nullptr); }); break;
    case GuestTask::Spa: panels.OpenWindow("PartySPAWindow", [] { PartySPAWindow::Of(nullptr); }); break;
    case GuestTask::Clothes: panels.OpenWindow("PartyDressWindow", [] { PartyDressWindow::Of(nullptr); }); break;
    // Type 0 opens no window, yet the method still returns true.
    default: break;
    }
    return true;
}

void MapObjectPartyPremiumComponent::Destroy()
{
    _itemsSub.Dispose();
    // Panel and its tap subscription are given up together, because the tap callback holds a bare
    // pointer to this component.
    MapObjectAlarmIcon::Drop(Panel, _tapSub);
    MapObjectAbstractComponent::Destroy();
}

void MapObjectPartyPremiumComponent::UpdateSkin() { SetFullSkin(IsPremium ? PREMIUM_SKIN : SIMPLE_SKIN); }

void MapObjectPartyPremiumComponent::SetFullSkin(const std::string& skinName)
{
    AbstractAnimationController* controller = MapObject != nullptr ? MapObject->AnimationController.Get() : nullptr;
    if (controller == nullptr) {
        return;
    }
    // The old skin is cleared before the new one is added, so that "simple" and "prem" are not
    // worn together.
    controller->ClearSkin();
    controller->AddSkin(skinName);
    controller->UpdateSkin();
}

void MapObjectPartyPremiumComponent::CheckPremiumTest()
{
    // Updated reports item changes in general, so most calls may have nothing to do with this
    // character. The flag is tested first, which makes the upgrade a one-time event per component.
    if (IsPremium || !HasSkin()) {
        return;
    }
    // Set before the scene is queued: another item update during the wait then returns early, and
    // UpdateSkin later picks the premium skin.
    IsPremium = true;
    MapObjectAlarmIcon::Drop(Panel, _tapSub);
    UpgradeToPremium();
}

void MapObjectPartyPremiumComponent::UpgradeToPremium()
{
    // The first scene starts from a fulfilled promise, later ones from the end of the scene
    // before. If the cook and the barman are upgraded in one update, the second to be notified
    // waits until the first has finished.
    const engine::Promise<void> previous = upgradePromise.value_or(engine::Promise<void>::Resolved());
    upgradePromise = PlayUpgradeScene(previous);
}

engine::Promise<void> MapObjectPartyPremiumComponent::PlayUpgradeScene(engine::Promise<void> previous)
{
    engine::Handle<::MapObject> owner(MapObject);
    const std::weak_ptr<const bool> alive = _alive.Token();
    // Waiting for the windows comes before the lock, so the player can still close them.
    engine::Promise<void> scene = Guarded(previous, "windows", [] {
        WindowsController* windows = Game::Windows();
        return windows != nullptr ? windows->WhenAllClosed() : engine::Promise<void>::Resolved();
    });
    scene = Guarded(scene, "camera", [owner] {
        // The lock is taken when this scene's turn comes, not when it is queued, so a waiting
        // scene does not hold the input.
        if (Game::Locker != nullptr) {
            Game::Locker->Lock(LOCK_KEY);
        }
        IsoViewPort* viewPort = owner.IsAlive() && owner->Container() != nullptr ? owner->Container()->ViewPort.Get() : nullptr;
        return viewPort != nullptr ? viewPort->ZoomAndMoveTo(owner.Get(), {}, CAMERA_SECONDS) : engine::Promise<void>::Resolved();
    });
    scene = Guarded(scene, "effect", [this, alive] {
        return alive.expired() ? engine::Promise<void>::Resolved() : ShowEffect();
    });
    // The effect step ends once the effect is created, not when it has played out. Counted from
    // there, the skin changes at 1 s, while the 2 s effect is still showing, and the scene ends at
    // about 2 s.
    scene = Guarded(scene, "skin", [this, alive] {
        return Utils::Wait(SKIN_DELAY_SECONDS).Then([this, alive] {
            if (!alive.expired()) {
                UpdateSkin();
            }
        });
    });
    scene = Guarded(scene, "end", [] { return Utils::Wait(END_DELAY_SECONDS); });
    // Runs whatever became of the component, so a character removed in mid-scene does not leave
    // the input locked. It must use the same key as the camera step.
    return scene.Finally([] {
        if (Game::Locker != nullptr) {
            Game::Locker->Unlock(LOCK_KEY);
        }
    });
}

engine::Promise<void> MapObjectPartyPremiumComponent::ShowEffect() const
{
    MapBase* map = Map();
    const ::UserMapObject* model = UserMapObject();
    // Without a map or model the step counts as done, and the skin still changes.
    if (map == nullptr || model == nullptr || model->UserMap == nullptr) {
        return engine::Promise<void>::Resolved();
    }
    const std::string path = model->UserMap->GetAssetPath(EFFECT_NAME);
    return map->AssetManagerLocal.Create(path, &MapObject->GetGameObject()).Then([](const engine::Handle<engine::GameObject>& effect) {
        if (!effect.IsAlive()) {
            return;
        }
        // The scene goes on while the effect plays out.
        Utils::Wait(EFFECT_SECONDS).Done([effect] {
            // The effect may have been destroyed before its time is up, so the handle is asked
            // again.
            if (effect.IsAlive()) {
                engine::Object::Destroy(effect.Get());
            }
        });
    });
}

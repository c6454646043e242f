/*
 * Turns the storage level into a looped stage animation and checks every second whether the
 * upgrade bubble should show. The storage window calls back into UpgradeStorage, which closes the
 * screens, moves the camera, plays the transition and ends in UpdateContent. currentSkinStage
 * holds the stage last shown, and its difference from GetSkinStage tells that there is a change to
 * play. The delayed steps test that both the component and its object still live.
 */
#include "Map/Components/MapObjectPartyBarnComponent.h"

#include "Game.h"
#include "IsoEngine/IsoViewPort.h"
#include "Map/MapBase.h"
#include "Map/MapObject.h"
#include "Map/MapObjectAlarmIcon.h"
#include "Static/Entities/EntityParty.h"
#include "UI/OffersController.h"
#include "UI/Screens/Party/PartyStorageWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/Map/UserMapObject.h"
#include "User/Offers/UserStoryOfferParty.h"
#include "Utils/AnimationController/AbstractAnimationController.h"

#include "engine/core/FrameStreams.h"
#include "engine/scene/GameObject.h"

#include <algorithm>
#include <cmath>

// The party is looked up once, at construction; the methods below read this pointer and accept
// null.
MapObjectPartyBarnComponent::MapObjectPartyBarnComponent() : Party(OffersController::GetStoryOfferParty()) {}

std::int32_t MapObjectPartyBarnComponent::SkinStageOf(int storageLevel, int maxLevel, int maxSkinStage)
{
    // A storage without levels has no share to show: the first stage, never a cast of an unbounded quotient.
    if (maxLevel <= 0) {
        return 0;
    }
    // MaxSkinStage gives -1 without an entity, and std::clamp needs a lower bound no greater than
    // the upper one.
    const int top = std::max(0, maxSkinStage);
    // Levels 1 and 2 map straight to stages 0 and 1; level 0 would give -1 and is raised to 0.
    if (storageLevel <= 2) {
        return std::clamp(storageLevel - 1, 0, top);
    }
    // Level 5 of 10 gives 2.5, floored to 2, so stage 3 if the art has it. Level 10 of 10 gives 5,
    // plus 1 makes 6, cut down to the last stage.
    const float share = static_cast<float>(storageLevel) / static_cast<float>(maxLevel) * 5.0f;
    // Clamped before the cast, so a level far above the last one cannot overflow.
    const float whole = std::min(std::floor(share), static_cast<float>(top));
    return std::clamp(static_cast<std::int32_t>(whole) + 1, 0, top);
}

PartyStorage* MapObjectPartyBarnComponent::Storage() const { return Party != nullptr ? Party->Storage.get() : nullptr; }

const EntityParty* MapObjectPartyBarnComponent::Entity() const
{
    const ::UserMapObject* model = UserMapObject();
    return model != nullptr ? dynamic_cast<const EntityParty*>(model->Entity.get()) : nullptr;
}

int MapObjectPartyBarnComponent::MaxSkinStage() const
{
    const EntityParty* entity = Entity();
    // Stages count from 0, so 4 stages give 3. The -1 without an entity makes IsMaxSkinStage true,
    // and UpgradeStorage then does nothing.
    return entity != nullptr ? entity->StagesCount - 1 : -1;
}

void MapObjectPartyBarnComponent::Create()
{
    MapObjectAbstractComponent::Create();
    engine::Handle<::MapObject> owner(MapObject);
    // The stage is played once the content has loaded, since PlayAnim needs the object's animation
    // controller.
    MapObject->LoadContentPromise.Then(_alive.Wrap([this, owner] {
        if (owner.IsAlive()) {
            UpdateContent();
        }
    }));
    SpawnAlarm();
    _checkTimer = engine::FrameStreams::Interval(CHECK_SECONDS, _alive.Wrap([this, owner] {
        if (owner.IsAlive()) {
            CheckAlarm();
        }
    }));
}

bool MapObjectPartyBarnComponent::OnClick()
{
    if (Party != nullptr) {
        MapObjectPanels::Instance().OpenWindow("PartyStorageWindow", [this, owner = engine::Handle<::MapObject>(MapObject)] {
            PartyStorageWindow::Of(_alive.Wrap([this, owner] {
                if (owner.IsAlive()) {
                    UpgradeStorage();
                }
            }));
        });
    }
    return true;
}

void MapObjectPartyBarnComponent::UpdateAfterContent()
{
    MapObjectAbstractComponent::UpdateAfterContent();
    UpdateContent();
}

void MapObjectPartyBarnComponent::Destroy()
{
    _checkTimer.Dispose();
    MapObjectAlarmIcon::Close(alarmIcon, _tapSub, alarmPromise);
    MapObjectAbstractComponent::Destroy();
}

std::int32_t MapObjectPartyBarnComponent::GetSkinStage() const
{
    const PartyStorage* storage = Storage();
    return storage != nullptr ? SkinStageOf(storage->StorageLevel, storage->MaxLevel(), MaxSkinStage()) : 0;
}

void MapObjectPartyBarnComponent::UpdateContent()
{
    if (MapObject == nullptr || MapObject->Disposed) {
        return;
    }
    const std::int32_t stage = GetSkinStage();
    PlayAnim(AnimPrfix + std::to_string(stage), true).Done();
    // Recorded even if the art lacks the animation, so the same stage is not taken for a new one
    // later.
    currentSkinStage = stage;
}

void MapObjectPartyBarnComponent::UpgradeStorage()
{
    const std::int32_t stage = GetSkinStage();
    // Not each new level crosses into a new stage: with 10 levels, 7 and 6 both give stage 4, and
    // nothing is played between them.
    if (IsMaxSkinStage() || stage == currentSkinStage) {
        return;
    }
    // For stage 3 the name is "st_2-3".
    const std::string transition = AnimPrfix + std::to_string(stage - 1) + "-" + std::to_string(stage);
    engine::Handle<::MapObject> owner(MapObject);
    // Asked anew before each step, as the barn or this component can go while a window closes or
    // the camera moves.
    const auto alive = [owner, token = _alive.Token()] { return owner.IsAlive() && !token.expired(); };
    WindowsController* windows = Game::Windows();
    engine::Promise<void> closed = windows != nullptr ? windows->CloseAllScreensPromise("MapObjectPartyBarnComponent")
                                                      : engine::Promise<void>::Resolved();
    // Each step waits for the one before, so the stage change starts with the windows closed and
    // the camera on the barn. Without a windows controller or view port that step resolves at once
    // and the chain goes on.
    closed
        .Then([owner, alive] {
            IsoViewPort* viewPort = alive() && owner->Container() != nullptr ? owner->Container()->ViewPort.Get() : nullptr;
            return viewPort != nullptr ? viewPort->ZoomAndMoveTo(owner.Get(), {}, CAMERA_SECONDS)
                                       : engine::Promise<void>::Resolved();
        })
        .Then([this, alive, transition] { return alive() ? PlayAnim(transition, false) : engine::Promise<void>::Resolved(); })
        .Then([this, alive] {
            // Replaces the one-off transition with the looped stage, and only here moves
            // currentSkinStage on.
            if (alive()) {
                UpdateContent();
            }
        })
        .Done();
}

void MapObjectPartyBarnComponent::SpawnAlarm()
{
    // A request under way or a live bubble blocks a second one.
    if (alarmPromise.has_value() || alarmIcon.IsAlive()) {
        return;
    }
    engine::Promise<void> spawn;
    // The callback passes this promise and the stored one to Settle; a bubble that Settle turns
    // down is destroyed.
    alarmPromise = spawn;
    engine::Handle<::MapObject> owner(MapObject);
    MapObjectPanels::Instance().SpawnAlarmPanel(*MapObject).Then([this, owner, spawn, token = _alive.Token()](
                                                                   const MapObjectPanels::Panel& bubble) {
        // The component is asked only while it lives.
        if (token.expired() || !owner.IsAlive() || owner->Disposed || !MapObjectAlarmIcon::Settle(alarmPromise, spawn)) {
            if (bubble.IsAlive()) {
                engine::Object::Destroy(bubble.Get());
            }
            return;
        }
        if (MapObjectAlarmIcon::Take(alarmIcon, _tapSub, bubble, alarmOffset, [this] { OnAlarmTap(); })) {
            // Sets the new bubble's showing at once, without waiting for the next timer tick.
            CheckAlarm();
        }
    });
}

void MapObjectPartyBarnComponent::CheckAlarm()
{
    if (UserMapObject() == nullptr || MapObject->Disposed || !alarmIcon.IsAlive()) {
        return;
    }
    const PartyStorage* storage = Storage();
    StopStartAnim(storage != nullptr && storage->CanUpgrade());
}

void MapObjectPartyBarnComponent::StopStartAnim(bool start) { MapObjectAlarmIcon::SetShown(alarmIcon, start); }

engine::Promise<void> MapObjectPartyBarnComponent::PlayAnim(const std::string& anim, bool loop)
{
    AbstractAnimationController* controller = MapObject != nullptr ? MapObject->AnimationController.Get() : nullptr;
    if (controller == nullptr || !controller->HasAnimation(anim)) {
        return engine::Promise<void>::Resolved();
    }
    return controller->Play(anim, loop);
}

void MapObjectPartyBarnComponent::OnAlarmTap()
{
    // While the map editor handles touches, a tap on the bubble must not open the storage window.
    if (const MapBase* map = Map(); map == nullptr || !map->IsEditorTouchActive()) {
        OnClick();
    }
}


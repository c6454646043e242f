/*
 * Keeps the totem's animation and reward bubble in step with the party's premium pass. A timer
 * polls for a waiting reward and spawns or closes the bubble, while a party event reports the
 * purchase and starts the buy scene. IsPremium is the state both looping animations are chosen
 * from. Bubble and animations wait for the owner's content, so their callbacks check that the
 * owner, and where needed the component, still lives.
 */
#include "Map/Components/MapObjectPartyTotemComponent.h"

#include "Events/EventController.h"
#include "Game.h"
#include "IsoEngine/IsoViewPort.h"
#include "Map/MapBase.h"
#include "Map/MapObject.h"
#include "Map/MapObjectAlarmIcon.h"
#include "UI/OffersController.h"
#include "UI/Screens/Party/PartyPremiumPassWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/Offers/UserStoryOfferParty.h"
#include "Utils/AnimationController/AbstractAnimationController.h"

#include "engine/core/FrameStreams.h"
#include "engine/scene/GameObject.h"

#include <stdexcept>

void MapObjectPartyTotemComponent::Create()
{
    MapObjectAbstractComponent::Create();
    Party = OffersController::GetStoryOfferParty();
    // A pass bought earlier is noted here, so the totem starts at "st_1" and a later party event
    // does not replay the purchase.
    IsPremium = Party != nullptr && Party->IsPremiumBuyed;
    engine::Handle<::MapObject> owner(MapObject);
    _checkTimer = engine::FrameStreams::Interval(CHECK_SECONDS, _alive.Wrap([this, owner] {
        if (owner.IsAlive()) {
            CheckAlarm();
        }
    }));
    // The timer's first tick comes only after 2 s; this call shows a reward that is already
    // waiting without that delay.
    CheckAlarm();
    EventController::AddListener(
        EventController::EventDelegate<PartyEvents::PartyUpdated>(this, &MapObjectPartyTotemComponent::OnPartyUpdated));
}

bool MapObjectPartyTotemComponent::OnClick()
{
    if (Party != nullptr) {
        MapObjectPanels::Instance().OpenWindow("PartyPremiumPassWindow", [] { PartyPremiumPassWindow::Of(true); });
    }
    return true;
}

void MapObjectPartyTotemComponent::UpdateAfterContent()
{
    MapObjectAbstractComponent::UpdateAfterContent();
    // The animation belongs to the content, so it is started again whenever new content has been
    // put in place.
    UpdateState();
}

void MapObjectPartyTotemComponent::Destroy()
{
    // The delegate must name the same object and method as in Create to match that listener.
    EventController::RemoveListener(
        EventController::EventDelegate<PartyEvents::PartyUpdated>(this, &MapObjectPartyTotemComponent::OnPartyUpdated));
    _checkTimer.Dispose();
    // The pending spawn is handed over along with the panel, since a bubble may still be loading
    // when the totem goes.
    MapObjectAlarmIcon::Close(AlarmPanel, _tapSub, LoadBubblePromise);
    MapObjectAbstractComponent::Destroy();
}

void MapObjectPartyTotemComponent::CheckAlarm()
{
    // No party, no pass and no reward all count alike: the totem carries no bubble.
    const bool hasReward = Party != nullptr && Party->BattlePass != nullptr && Party->BattlePass->HasReward();
    if (hasReward) {
        SpawnAlarm();
    } else if (AlarmPanel.IsAlive()) {
        MapObjectAlarmIcon::Close(AlarmPanel, _tapSub, LoadBubblePromise);
    }
}

void MapObjectPartyTotemComponent::SpawnAlarm()
{
    // CheckAlarm comes here on every tick while a reward waits. A bubble that takes 5 s to load
    // would otherwise be requested again at the ticks after 2 s and 4 s.
    if (AlarmPanel.IsAlive() || LoadBubblePromise.has_value()) {
        return;
    }
    engine::Promise<void> spawn;
    // Stored before the chain is built, so the spawn is already marked as pending whenever its
    // callback runs.
    LoadBubblePromise = spawn;
    engine::Handle<::MapObject> owner(MapObject);
    MapObject->LoadContentPromise
        .Then([owner] {
            return owner.IsAlive() ? MapObjectPanels::Instance().SpawnAlarmPanel(*owner.Get())
                                   : engine::Promise<MapObjectPanels::Panel>::Resolved(MapObjectPanels::Panel());
        })
        .Then([this, owner, spawn, token = _alive.Token()](const MapObjectPanels::Panel& bubble) {
            // The component is asked only while it lives.
            if (token.expired() || !owner.IsAlive() || !MapObjectAlarmIcon::Settle(LoadBubblePromise, spawn)) {
                if (bubble.IsAlive()) {
                    engine::Object::Destroy(bubble.Get());
                }
                return;
            }
            MapObjectAlarmIcon::Take(AlarmPanel, _tapSub, bubble, {}, [this] { OnClick(); });
        })
        .Done();
}

void MapObjectPartyTotemComponent::OnPartyUpdated(const PartyEvents::PartyUpdated& event)
{
    // Parties are compared by identity, so an event about another party object is ignored. The
    // IsPremium test lets through only the first event after the purchase.
    if (Party == nullptr || event.Party.get() != Party.get() || IsPremium || !Party->IsPremiumBuyed) {
        return;
    }
    // Set before the scene, so that further updates do not start it again and the closing
    // UpdateState picks "st_1".
    IsPremium = true;
    PlayBuyScene();
}

void MapObjectPartyTotemComponent::PlayBuyScene()
{
    engine::Handle<::MapObject> owner(MapObject);
    WindowsController* windows = Game::Windows();
    engine::Promise<void> closed = windows != nullptr ? windows->CloseAllScreensPromise("MapObjectPartyTotemComponent")
                                                      : engine::Promise<void>::Resolved();
    // The order matters: screens close first so the totem can be seen, the camera then takes 1 s
    // to reach it, and only after that does the change play.
    closed
        .Then([owner] {
            IsoViewPort* viewPort = owner.IsAlive() && owner->Container() != nullptr ? owner->Container()->ViewPort.Get() : nullptr;
            return viewPort != nullptr ? viewPort->ZoomAndMove(CAMERA_ZOOM, owner->Position(), CAMERA_SECONDS)
                                       : engine::Promise<void>::Resolved();
        })
        .Then([this, owner, token = _alive.Token()] {
            // PlayAnim is a member call, so both the owner and the component must still be there.
            return owner.IsAlive() && !token.expired() ? PlayAnim(BUY_ANIM, false) : engine::Promise<void>::Resolved();
        })
        .Then(_alive.Wrap([this, owner] {
            // The change plays once without looping; this puts the totem into its lasting "st_1"
            // loop.
            if (owner.IsAlive()) {
                UpdateState();
            }
        }))
        .Done();
}

void MapObjectPartyTotemComponent::UpdateState() { PlayAnim(CurrentState(), true).Done(); }

engine::Promise<void> MapObjectPartyTotemComponent::PlayAnim(const std::string& name, bool loop)
{
    if (MapObject == nullptr || MapObject->Disposed) {
        return engine::Promise<void>::Rejected(std::make_exception_ptr(std::runtime_error("the totem is gone")));
    }
    engine::Handle<::MapObject> owner(MapObject);
    return MapObject->LoadContentPromise.Then([owner, name, loop] {
        // The controller is looked up after loading, since it may not exist earlier. Without one
        // the call ends quietly, so the buy scene can still go on.
        AbstractAnimationController* controller = owner.IsAlive() ? owner->AnimationController.Get() : nullptr;
        return controller != nullptr ? controller->Play(name, loop) : engine::Promise<void>::Resolved();
    });
}

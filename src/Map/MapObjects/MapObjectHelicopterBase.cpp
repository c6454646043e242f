/*
 * Runs the base on the map: it registers itself as the home map's base, creates the helicopter and
 * the alarm icon, and routes taps to the HUD's helicopter button. Init sets all this up, but a
 * base that is not available yet stops after registering. Model updates, estate order events and
 * the icon's arrival all end in CheckAlarm, which alone decides whether the icon shows. The
 * helicopter and the icon arrive asynchronously, so their callbacks hold a handle to the base and
 * check it first. OnDestroy passes the home role on and undoes the icon and the event listening.
 */
#include "Map/MapObjects/MapObjectHelicopterBase.h"

#include "Events/EventController.h"
#include "Game.h"
#include "Map/MapBase.h"
#include "Map/MapHome.h"
#include "Map/MapObjectAlarmIcon.h"
#include "Map/MapObjects/MapObjectHelicopter.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/HUD/HUD.h"
#include "UI/HUD/HudContent.h"
#include "User/EstateOrders/UserEstateOrders.h"
#include "User/GameChecks.h"
#include "User/Map/UserMap.h"
#include "User/Map/UserMapObject.h"
#include "User/UserData.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/SkeletonAnimation.h"

namespace {

constexpr const char* HOME_BASE_NAME = "MapObjectHelicopterBase";

// The home map's base is the first one on the map: one bought or built during
// play counts from when it is made, and when it goes the next one left takes over.
void SetHomeBase(MapHome& home, MapObjectHelicopterBase* base)
{
    // A null base clears the field. The name is set together with it, because the home's base is
    // looked up by that name.
    home.HelicopterBase = base;
    if (base != nullptr) {
        base->GetGameObject().SetName(HOME_BASE_NAME);
    }
}

} // namespace

void MapObjectHelicopterBase::Init(IsoCell size, IsoObjectContainer* container)
{
    MapObject::Init(size, container);
    // Only the first base registers. A second one finds the field taken and leaves it alone.
    if (auto* home = dynamic_cast<MapHome*>(container); home != nullptr && !home->HelicopterBase) {
        SetHomeBase(*home, this);
    }
    if (Game::Checks == nullptr || !Game::Checks->IsHelicopterBaseAvailable(false)) {
        return;
    }
    SpawnAlarm();
    engine::Handle<MapObjectHelicopterBase> self(this);
    // The landing point is known only once the model has loaded, so the forced state has to wait
    // for the promise. The handle it passes is ignored: it is empty when the helicopter already
    // existed.
    CheckHelicopter().Then([self](const engine::Handle<engine::GameObject>&) {
        MapObjectHelicopterBase* base = self.Get();
        if (base != nullptr && base->Helicopter) {
            base->Helicopter->SetState(MapObjectHelicopter::STATE_ARRIVED, true);
        }
    });
    if (EventController::Instance() != nullptr) {
        EventController::AddListener(EventController::EventDelegate<UserEvents::EstateOrdersUpdated>(
            this, &MapObjectHelicopterBase::OnEstateOrdersUpdated));
        // Remembered so that OnDestroy removes only a listener that was really added; a base that
        // returned early above has none.
        _listening = true;
    }
}

engine::Promise<engine::Handle<engine::GameObject>> MapObjectHelicopterBase::CheckHelicopter()
{
    // Helicopter is set below before the model loads, so a second call during loading ends here
    // and makes no second holder.
    if (Helicopter) {
        return engine::Promise<engine::Handle<engine::GameObject>>::Resolved(engine::Handle<engine::GameObject>());
    }
    engine::GameObject& holder = engine::GameObject::Create("object_helicopter", &GetGameObject());
    holder.GetTransform().SetLocalPosition({});
    holder.GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
    auto& helicopter = holder.AddComponent<MapObjectHelicopter>();
    Helicopter = &helicopter;
    // Must be set before Create, as the landing and outer points are worked out from Base when the
    // model arrives.
    helicopter.Base = this;
    engine::Handle<MapObjectHelicopterBase> self(this);
    helicopter.OnClick.Add([self] {
        if (MapObjectHelicopterBase* base = self.Get()) {
            base->OnClick();
        }
    });
    return helicopter.Create();
}

void MapObjectHelicopterBase::UpdateByUserMapObject(
    std::shared_ptr<::UserMapObject> userMapObject, bool changeContainerPosition, bool needRender)
{
    MapObject::UpdateByUserMapObject(std::move(userMapObject), changeContainerPosition, needRender);
    // The update names the object after its model; the home's base keeps the name it is looked up by.
    if (auto* home = dynamic_cast<MapHome*>(Container()); home != nullptr && home->HelicopterBase.Get() == this) {
        GetGameObject().SetName(HOME_BASE_NAME);
    }
    // The new model can belong to another owner, and the alarm depends on the owner.
    CheckAlarm();
}

void MapObjectHelicopterBase::OnEstateOrdersUpdated(const UserEvents::EstateOrdersUpdated&) { CheckAlarm(); }

void MapObjectHelicopterBase::OnClick()
{
    // The ordinary tap reaction comes first and happens on any map. Only on the home map, with the
    // base available, does the tap go further.
    MapObject::OnClick();
    const MapBase* map = Game::Map();
    if (map == nullptr || !map->IsHome() || Game::Checks == nullptr || !Game::Checks->IsHelicopterBaseAvailable(true)) {
        return;
    }
    const HUD* hud = Game::HUD.Get();
    const HudContent* content = hud != nullptr ? hud->Content.Get() : nullptr;
    BasicButton* button = content != nullptr && content->btnHelicopter ? content->btnHelicopter->GetComponent<BasicButton>() : nullptr;
    if (button != nullptr) {
        // Sends a click through the button's own stream, so whatever listens to the button reacts
        // as to a real press. A missing HUD, content or button leaves the tap without this step.
        button->onClick().OnNext(engine::Unit{});
    }
}

void MapObjectHelicopterBase::ShowWindow() { MapObjectPanels::Instance().OpenHelicopterOrders(); }

void MapObjectHelicopterBase::SpawnAlarm()
{
    // The icon covers a finished spawn and the promise one still under way, so repeated calls make
    // one icon.
    if (alarmIcon.IsAlive() || alarmPromise.has_value()) {
        return;
    }
    engine::Promise<void> spawn;
    // Stored before the request, so the guard above already holds while the panel is being made.
    // The copy in the callback settles this same promise.
    alarmPromise = spawn;
    engine::Handle<MapObjectHelicopterBase> self(this);
    MapObjectPanels::Instance().SpawnAlarmPanel(*this).Then([self, spawn](const MapObjectPanels::Panel& icon) mutable {
        MapObjectHelicopterBase* base = self.Get();
        // The icon came too late for its base and would stay on the map with no owner, so it is
        // destroyed.
        if (base == nullptr || base->Disposed) {
            if (icon.IsAlive()) {
                engine::Object::Destroy(icon.Get());
            }
            return;
        }
        base->OnIconArrived(icon);
        // Kept settled, so that no second spawn starts.
        if (spawn.IsPending()) {
            spawn.Resolve();
        }
        // Has to follow OnIconArrived, as CheckAlarm returns early while alarmIcon is not alive.
        base->CheckAlarm();
    });
}

void MapObjectHelicopterBase::OnIconArrived(const MapObjectPanels::Panel& icon)
{
    engine::Handle<MapObjectHelicopterBase> self(this);
    // A tap on the icon takes the same path as a tap on the base itself.
    MapObjectAlarmIcon::Take(alarmIcon, _tapSub, icon, alarmOffset(), [self] {
        if (MapObjectHelicopterBase* base = self.Get()) {
            base->OnClick();
        }
    });
}

void MapObjectHelicopterBase::CheckAlarm()
{
    if (Disposed || !alarmIcon.IsAlive()) {
        return;
    }
    const UserEstateOrders* orders = Game::User != nullptr ? Game::User->EstateOrders.get() : nullptr;
    // The icon shows only when the orders call for the player and the base is the player's own.
    // With no user or no orders it is hidden.
    StopStartAnim(orders != nullptr && orders->NeedAlarm() && IsOwnerCurrent());
}

void MapObjectHelicopterBase::StopStartAnim(bool start)
{
    engine::GameObject* icon = alarmIcon.Get();
    // Nothing is touched when the icon is already in the wanted state, so frequent checks cost
    // little.
    if (icon == nullptr || icon->ActiveSelf() == start) {
        return;
    }
    icon->SetActive(start);
    // A hidden icon does not animate.
    if (auto* skeleton = icon->GetComponentInChildren<engine::SkeletonAnimation>(true)) {
        skeleton->SetEnabled(start);
    }
}

bool MapObjectHelicopterBase::IsOwnerCurrent() const
{
    return UserMapObject != nullptr && UserMapObject->UserMap != nullptr && UserMapObject->UserMap->IsOwnerCurrent();
}

void MapObjectHelicopterBase::OnDestroy()
{
    MapObject::OnDestroy();
    // Off the map's children by now, so the look-up finds only the others.
    if (auto* home = dynamic_cast<MapHome*>(Container());
        home != nullptr && !home->Disposed && home->HelicopterBase.Get() == this) {
        SetHomeBase(*home, home->GetByType<MapObjectHelicopterBase>());
    }
    MapObjectAlarmIcon::Close(alarmIcon, _tapSub, alarmPromise);
    if (_listening && EventController::Instance() != nullptr) {
        EventController::RemoveListener(EventController::EventDelegate<UserEvents::EstateOrdersUpdated>(
            this, &MapObjectHelicopterBase::OnEstateOrdersUpdated));
    }
    _listening = false;
}

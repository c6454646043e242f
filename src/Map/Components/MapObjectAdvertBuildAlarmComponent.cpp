/*
 * Offers an advert for a running build through a bubble over the building, and logs the first time
 * that bubble comes into view. The base class owns the bubble handle, the pending promise and the
 * periodic check; this class replaces the spawn with an item bubble, sets its icon and listens to
 * two outside signals, advert updates and viewport changes. Both signals lead to OnChangeViewPort,
 * which logs at most once in the component's life. Destroy has to undo both subscriptions, because
 * they call back into this object.
 */
#include "Map/Components/MapObjectAdvertBuildAlarmComponent.h"

#include "Events/EventController.h"
#include "Game.h"
#include "IsoEngine/IsoViewPort.h"
#include "Map/MapBase.h"
#include "Map/MapObject.h"
#include "Map/MapObjectAlarmIcon.h"
#include "Network/Logs/ServerLogs.h"
#include "Static/Entities/Entity.h"
#include "Static/Entities/EntityLevel.h"
#include "UI/General/ItemCountView.h"
#include "UI/IconPlacer.h"
#include "UI/IconStandIn.h"
#include "UI/Panels/UiPanelBase.h"
#include "User/Map/UserMap.h"
#include "User/Map/UserMapObject.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

#include <string>

namespace {

// The free video's stand-in while its art is missing.
constexpr std::string_view ADVERT_KIND = "advert";
constexpr std::string_view ADVERT_CODE = "video";

} // namespace

void MapObjectAdvertBuildAlarmComponent::Init(
    std::optional<engine::Vector2> offset, Checker checker, SpawnPanelAction spawnPanelAction)
{
    // The base Init calls the virtual SpawnAlarm, so the override below runs before the two
    // subscriptions are made.
    MapObjectAlarmBaseComponent::Init(offset, std::move(checker), std::move(spawnPanelAction));
    if (EventController::Instance() != nullptr) {
        EventController::AddListener(EventController::EventDelegate<GameEvents::UserAdsUpdated>(
            this, &MapObjectAdvertBuildAlarmComponent::OnUserAdsUpdated));
        _listensToAds = true;
    }
    MapBase* map = Game::Map();
    if (IsoViewPort* viewPort = map != nullptr ? map->ViewPort.Get() : nullptr) {
        _viewPortSub = viewPort->ChangeViewPortEvent.Subscribe([this] { OnChangeViewPort(); });
    }
}

void MapObjectAdvertBuildAlarmComponent::SpawnAlarm()
{
    if (alarmPromise.has_value() || alarmIcon.IsAlive()) {
        return;
    }
    engine::Promise<void> spawn;
    alarmPromise = spawn;
    engine::Handle<::MapObject> owner(MapObject);
    MapObjectPanels::Instance().SpawnItemBubble(*MapObject).Then([this, owner, spawn](const MapObjectPanels::Panel& bubble) {
        // The listing test comes first because alarmPromise is a member: when the component is
        // gone, the short circuit keeps the callback away from it. A bubble that is no longer
        // wanted is destroyed here, since no handle would keep track of it.
        if (!IsListedOn(owner, this) || !MapObjectAlarmIcon::Settle(alarmPromise, spawn)) {
            if (bubble.IsAlive()) {
                engine::Object::Destroy(bubble.Get());
            }
            return;
        }
        OnBubbleArrived(bubble);
    });
}

void MapObjectAdvertBuildAlarmComponent::OnBubbleArrived(const MapObjectPanels::Panel& bubble)
{
    if (!MapObjectAlarmIcon::Take(alarmIcon, _tapSub, bubble, alarmOffset(), [this] { OnBubbleTap(); })) {
        return;
    }
    const ::UserMapObject* model = UserMapObject();
    _wasOwnBuild = model != nullptr && model->IsUnderConstruction() && model->UserMap != nullptr
        && model->UserMap->IsOwnerCurrent();
    // The advert's icon goes where the bubble shows its item, not on the bubble's own back.
    const ItemCountView* item = bubble->GetComponentInChildren<ItemCountView>(true);
    engine::Image* icon = item != nullptr ? item->icon.Get() : bubble->GetComponentInChildren<engine::Image>(true);
    if (icon != nullptr) {
        IconPlacer::LoadOrStandIn(icon, std::string(ADVERT_ICON_PATH), IconStandIn::SpriteOf(ADVERT_KIND, "", ADVERT_CODE)).Done();
    }
    // CheckAlarm sets whether the bubble is shown and OnChangeViewPort tests exactly that, so the
    // order matters: reversed, a bubble already on screen could go unreported until the next
    // signal.
    CheckAlarm();
    OnChangeViewPort();
}

void MapObjectAdvertBuildAlarmComponent::OnBubbleTap()
{
    if (_wasOwnBuild && !IsEditing()) {
        SpeedUpOrOpenBuild("MapObject.AdvBuiltInformerClick");
    }
}

void MapObjectAdvertBuildAlarmComponent::OnAdsUpdated()
{
    CheckAlarm();
    OnChangeViewPort();
}

void MapObjectAdvertBuildAlarmComponent::OnChangeViewPort()
{
    const MapBase* map = Game::Map();
    // Leaving here keeps _adAlarmSeen unset, so a later viewport or advert signal tries again.
    if (_adAlarmSeen || !Game::IsLoaded.Value() || map == nullptr || map->Disposed || !IsBubbleVisible()) {
        return;
    }
    const IsoViewPort* viewPort = map->ViewPort.Get();
    if (viewPort == nullptr || !viewPort->IsSignOfCamera(alarmIcon->GetTransform().Position())) {
        return;
    }
    // Nothing clears this flag, so moving the view away and back gives no second report.
    _adAlarmSeen = true;
    const ::UserMapObject* model = UserMapObject();
    // Missing model data is logged as 0 instead of holding the report back.
    const int advertId = model != nullptr && model->Level != nullptr ? model->Level->BuildSpeedUpAdvId : 0;
    ServerLogs::Params params{{"obj_id", model != nullptr ? model->Id : 0},
        {"entity_id", model != nullptr && model->Entity != nullptr ? model->Entity->Id : 0}};
    ServerLogs::OnAdvertBubbleSeen("build", advertId, params);
}

bool MapObjectAdvertBuildAlarmComponent::IsBubbleVisible() const
{
    const engine::GameObject* bubble = alarmIcon.Get();
    if (bubble == nullptr || !bubble->ActiveSelf()) {
        return false;
    }
    // A panel on its way out may still be active, so closing is tested separately; a bubble
    // without a UiPanelBase counts as visible.
    const auto* panel = bubble->GetComponent<UiPanelBase>();
    return panel == nullptr || !panel->IsClosing();
}

void MapObjectAdvertBuildAlarmComponent::Destroy()
{
    if (_listensToAds && EventController::Instance() != nullptr) {
        EventController::RemoveListener(EventController::EventDelegate<GameEvents::UserAdsUpdated>(
            this, &MapObjectAdvertBuildAlarmComponent::OnUserAdsUpdated));
    }
    _listensToAds = false;
    _viewPortSub.Dispose();
    MapObjectAlarmBaseComponent::Destroy();
}

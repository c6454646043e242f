/*
 * Routes a tap on the gate by map: from the zoo to the owner's farm, from elsewhere through the
 * farm checks to the owner's zoo. Both trips close the windows first and carry the owner's uid by
 * value, so they do not need the gate object to outlive the wait. The icon animation follows the
 * zoo's need while an icon is alive.
 */
#include "Map/MapObjects/MapObjectZooEntrance.h"

#include "Game.h"
#include "Map/MapBase.h"
#include "Map/MapObjects/MapObjectFeatures.h"
#include "Map/MapObjects/MapObjectWindows.h"
#include "Static/Settings.h"
#include "UI/WindowsSystem/Components/WindowsController.h"

#include <functional>
#include <string>

namespace {

constexpr const char* ZOO_GATE_WINDOWS_TAG = "MapObjectZooEntrance";

// Closes every window under the gate's tag, then runs `then`.
void AfterZooGateWindowsClosed(std::function<void()> then)
{
    WindowsController* windows = Game::Windows();
    // Without a windows controller there is nothing to close, and the trip starts from an already
    // resolved promise.
    engine::Promise<void> closed = windows != nullptr ? windows->CloseAllScreensPromise(ZOO_GATE_WINDOWS_TAG, false)
                                                      : engine::Promise<void>::Resolved();
    closed.Then(std::move(then));
}

} // namespace

bool MapObjectZooEntrance::IsNeedAlarm() const
{
    return UserMapObject != nullptr && MapObjectFeatures::Instance().IsNeedZooAlarm(*UserMapObject);
}

void MapObjectZooEntrance::CheckAlarm()
{
    if (UserMapObject != nullptr && !Disposed && alarmIcon.IsAlive()) {
        StopStartAnim(IsNeedAlarm());
    }
}

void MapObjectZooEntrance::Init(IsoCell size, IsoObjectContainer* container)
{
    MapObjectAlarmBase::Init(size, container);
    SetAdditionalZIndex(-0.49f);
}

bool MapObjectZooEntrance::IsZooMap() const
{
    const MapBase* map = Container();
    // A gate without a container counts as not in the zoo, so its tap takes the farm route.
    return map != nullptr && map->Kind() == MapKind::MapZoo;
}

void MapObjectZooEntrance::OnClick()
{
    MapObject::OnClick();
    CloseTutorHand();
    if (IsZooMap()) {
        const std::string owner = MapObjectFeatures::OwnerUid(*this);
        AfterZooGateWindowsClosed([owner] { MapObjectFeatures::Instance().GoToUserFarm(owner); });
        return;
    }
    if (!MapObjectFeatures::IsOwnerFake(*this)) {
        OnFarmClick();
    }
}

void MapObjectZooEntrance::OnFarmClick() const
{
    MapObjectFeatures& features = MapObjectFeatures::Instance();
    const bool own = MapObjectFeatures::IsOwnerCurrent(*this);
    // In this branch the level is not tested. The owner goes in when the zoo is available and
    // IsMeta1Running is false, and otherwise gets the lock window; a visitor goes in when it is
    // available and otherwise gets no window.
    if (features.NeedMeta1()) {
        const bool available = features.IsZooAvailable(false);
        if (own && available && !features.IsMeta1Running()) {
            GoToZoo();
        } else if (own) {
            MapObjectWindows::Instance().Open("ZooLockWindow.Of");
        } else if (available) {
            GoToZoo();
        }
        return;
    }
    if (MapObjectFeatures::PlayerLevel() < MapObjectFeatures::NeedLevel(&Settings::LEVEL_NEED_STORY_ISLANDS)) {
        MapObjectWindows::Instance().Open("NeedLevelWindow.OfZoo");
        return;
    }
    if (features.IsZooAvailable(own)) {
        GoToZoo();
    }
}

void MapObjectZooEntrance::GoToZoo() const
{
    const std::string owner = MapObjectFeatures::OwnerUid(*this);
    AfterZooGateWindowsClosed([owner] { MapObjectFeatures::Instance().GoToUserZoo(owner); });
}


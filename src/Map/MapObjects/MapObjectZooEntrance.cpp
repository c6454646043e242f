#include "Map/MapObjects/MapObjectZooEntrance.h"

#include "Game.h"
#include "IsoEngine/IsoViewPort.h"
#include "Map/MapBase.h"
#include "Map/MapObjects/MapObjectFeatures.h"
#include "Map/MapObjects/MapObjectWindows.h"
#include "Static/Settings.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"

#include <string>

namespace {

constexpr const char* ZOO_GATE_WINDOWS_TAG = "MapObjectZooEntrance";
constexpr float ZOO_GATE_FOCUS_SECONDS = 0.3f;

// Closes every window under the gate's tag, then runs `then`.
void AfterZooGateWindowsClosed(std::function<void()> then)
{
    WindowsController* windows = Game::Windows();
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

void MapObjectZooEntrance::CloseTutorHand()
{
    if (engine::GameObject* hand = tutorHand.Get()) {
        engine::Object::Destroy(hand);
    }
    tutorHand = {};
}

engine::Promise<void> MapObjectZooEntrance::GetFocused()
{
    MapBase* map = Container();
    IsoViewPort* viewPort = map != nullptr ? map->ViewPort.Get() : nullptr;
    return viewPort != nullptr ? viewPort->ZoomAndMoveTo(this, {}, ZOO_GATE_FOCUS_SECONDS) : engine::Promise<void>::Resolved();
}

void MapObjectZooEntrance::CreateTutorHand(std::optional<float> duration)
{
    if (tutorHandLoading || tutorHand.IsAlive()) {
        return;
    }
    tutorHandLoading = true;
    engine::Handle<MapObjectZooEntrance> self(this);
    MapObjectFeatures::Instance().CreateHand(*this).Then([self, duration](const engine::Handle<engine::GameObject>& hand) {
        MapObjectZooEntrance* gate = self.Get();
        if (gate == nullptr) {
            return;
        }
        gate->tutorHand = hand;
        gate->tutorHandLoading = false;
        if (duration.has_value()) {
            Utils::Wait(*duration).Then([self] {
                if (MapObjectZooEntrance* alive = self.Get()) {
                    alive->CloseTutorHand();
                }
            });
        }
    });
}

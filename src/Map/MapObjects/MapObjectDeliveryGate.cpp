/*
 * Keeps the gate's pose in step with the player's delivery and the car's driving state. The
 * delivery's Updated signal, subscribed once the content has loaded, leads to OnUpdate, and so
 * does a one-second timer running since Init. OnUpdate works out the wanted pose afresh, while
 * Open and Close compare it with the last pose played, so repeated checks do not restart an
 * animation.
 */
#include "Map/MapObjects/MapObjectDeliveryGate.h"

#include "Game.h"
#include "Map/MapHome.h"
#include "Map/MapObjects/MapObjectDeliveryCar.h"
#include "User/Delivery/UserDelivery.h"
#include "User/UserData.h"
#include "Utils/AnimationController/AbstractAnimationController.h"

#include "engine/core/FrameStreams.h"

namespace {

constexpr float GATE_CHECK_SECONDS = 1.0f;

UserDelivery* PlayerDelivery() { return Game::User != nullptr ? Game::User->Delivery.get() : nullptr; }

bool IsDeliveryCarDriving()
{
    const auto* home = dynamic_cast<const MapHome*>(Game::Map());
    const MapObjectDeliveryCar* car = home != nullptr ? home->DeliveryCar.Get() : nullptr;
    // Another type of map, a map that is not home, a missing car or a parked one gives false.
    return home != nullptr && home->IsHome() && car != nullptr && car->CurrentState == MapObjectDeliveryCar::State::MOVE;
}

} // namespace

void MapObjectDeliveryGate::Init(IsoCell size, IsoObjectContainer* container)
{
    MapObject::Init(size, container);
    SetAdditionalZIndex(ADDITIONAL_Z_INDEX);
    engine::Handle<MapObjectDeliveryGate> self(this);
    LoadContentPromise.Then([self] {
        MapObjectDeliveryGate* gate = self.Get();
        if (gate == nullptr || gate->Disposed) {
            return;
        }
        // Without a user or a delivery at this moment nothing is subscribed, and the timer alone
        // brings later changes to the gate.
        if (UserDelivery* delivery = PlayerDelivery()) {
            gate->_updatedSub = delivery->Updated.Subscribe([self] {
                if (MapObjectDeliveryGate* updated = self.Get()) {
                    updated->OnUpdate();
                }
            });
        }
        gate->OnUpdate();
    });
    TimerCheckSub.Dispose();
    TimerCheckSub = engine::FrameStreams::Interval(GATE_CHECK_SECONDS, [self] {
        if (MapObjectDeliveryGate* gate = self.Get(); gate != nullptr && !gate->Disposed) {
            gate->OnUpdate();
        }
    });
}

void MapObjectDeliveryGate::OnUpdate()
{
    const UserDelivery* delivery = PlayerDelivery();
    // With 30 left on the delivery and 10 of rest this test fails, yet a driving car still opens
    // the gate below.
    if (delivery != nullptr && delivery->TimeLeft() > 0 && delivery->RestTimeLeft() == 0) {
        Open();
    } else if (IsDeliveryCarDriving()) {
        Open();
    } else {
        Close();
    }
}

void MapObjectDeliveryGate::Open()
{
    AbstractAnimationController* controller = AnimationController.Get();
    // A missing controller leaves _state untouched, so a later check tries again. The initial -1
    // equals neither pose, so the first check that finds a controller plays one.
    if (controller == nullptr || _state == OPEN) {
        return;
    }
    _state = OPEN;
    controller->Play("open");
}

void MapObjectDeliveryGate::Close()
{
    AbstractAnimationController* controller = AnimationController.Get();
    if (controller == nullptr || _state == CLOSE) {
        return;
    }
    _state = CLOSE;
    controller->Play("close");
}

void MapObjectDeliveryGate::OnDestroy()
{
    _updatedSub.Dispose();
    TimerCheckSub.Dispose();
    MapObject::OnDestroy();
}

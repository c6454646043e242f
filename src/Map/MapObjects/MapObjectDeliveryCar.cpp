/*
 * Runs the delivery car on the home map: a tap opens the window that fits the current delivery,
 * and finding, buying or removing an offer sends the car to the map exit and back. Init(size,
 * container) has to come first, since it gives the car its model, its movement logic and its home
 * cell. A round trip starts in MoveOut and ends in ComeHome, on success and on failure alike.
 * While the car is moving, taps and new requests are turned away. Callbacks that finish later hold
 * a Handle instead of a bare pointer, because the car may be destroyed before them.
 */
#include "Map/MapObjects/MapObjectDeliveryCar.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "GameLogger.h"
#include "IsoEngine/IsoMovableLogic.h"
#include "Map/MapBase.h"
#include "Map/MapHome.h"
#include "Map/MapObjectAlarmIcon.h"
#include "Map/MapObjects/CarMovableLogic.h"
#include "Map/MapObjects/MapObjectWindows.h"
#include "Static/Entities/Entities.h"
#include "Static/Entities/Entity.h"
#include "Static/Entities/EntityConst.h"
#include "Static/Items/Item.h"
#include "Static/Items/Items.h"
#include "Static/StaticData.h"
#include "UI/ControlElements/Loader.h"
#include "UI/General/ItemCountView.h"
#include "UI/DropController.h"
#include "Network/Logs/IServerLogsClip.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/Delivery/UserDelivery.h"
#include "User/GameChecks.h"
#include "User/Map/UserMapObject.h"
#include "User/UserData.h"
#include "Utils/AnimationController/AbstractAnimationController.h"

#include "engine/scene/GameObject.h"

#include <climits>
#include <stdexcept>

namespace {

constexpr float DELIVERY_LOADER_DELAY = 0.5f;
constexpr engine::Vector2 DELIVERY_ALARM_OFFSET{0.5f, -0.1f};

// The car when it still exists; a step of a trip whose car went ends the chain.
MapObjectDeliveryCar& DeliveryTripCar(const engine::Handle<MapObjectDeliveryCar>& self)
{
    // The throw rejects the chain in MoveOut, whose error handler then finds the car gone and does
    // nothing.
    if (!self || self->Disposed) {
        throw std::runtime_error("[MapObjectDeliveryCar] The car went during its trip");
    }
    return *self.Get();
}

SoundManager* DeliveryCarSound() { return Game::Sound.Get(); }

std::shared_ptr<Entity> DeliveryCarEntity()
{
    // Without static data, or without an entry for the car, a fake entity stands in, so the model
    // in Init always gets an entity.
    std::shared_ptr<Entity> entity = Game::Static != nullptr && Game::Static->Entities != nullptr
        ? Game::Static->Entities->Get(EntityConst::ENTITY_DELIVERY_CAR)
        : nullptr;
    return entity != nullptr ? entity : Entity::GetFake(std::string(EntityConst::ENTITY_DELIVERY_CAR));
}

// Counts as open when there is no checks object. Only a tap passes true; the checks that merely
// set the car's looks pass false.
bool IsDeliveryOpen(bool needWindow) { return Game::Checks == nullptr || Game::Checks->IsDeliveryAvailable(needWindow); }

} // namespace

MapObjectDeliveryCar::MapObjectDeliveryCar() = default;

MapObjectDeliveryCar::~MapObjectDeliveryCar() = default;

// Filled on the first call and then kept, so a right exit path that changes later is not picked
// up. The trips here use only the first entry, the left exit.
std::vector<IsoCell>& MapObjectDeliveryCar::TO_POSITION()
{
    if (_toPosition.empty()) {
        _toPosition = {MapHome::LEFT_EXIT, MapHome::GetRightExitPath()};
    }
    return _toPosition;
}

UserDelivery* MapObjectDeliveryCar::Delivery() { return Game::User != nullptr ? Game::User->Delivery.get() : nullptr; }

bool MapObjectDeliveryCar::IsOnHomeFarm() const
{
    const MapBase* map = Container();
    return map != nullptr && map->IsHome() && map->IsFarm();
}

void MapObjectDeliveryCar::Init(IsoCell size, IsoObjectContainer* container)
{
    MapObject::Init(size, container);
    if (MapBase* map = Container()) {
        UserMapObject = std::make_shared<::UserMapObject>(INT_MAX, DeliveryCarEntity(), &map->UserMap());
        UserMapObject->SetPosition({POSITION.x, POSITION.y});
    }
    SetIsRepresentInMatrix(false);
    AvailableTiles = std::vector<TileBaseType>{TileBaseType::Road, TileBaseType::CarRoad};
    // Drive rejects while no movement logic is set, so a trip started before this line would end
    // at once through its error handler.
    SetMovableLogic(std::make_unique<CarMovableLogic>(static_cast<float>(SPEED), false));
    SetPosition(POSITION, true, true);
    CheckZIndex();
    // No map record reaches the car: its art and its level gate come from its own model.
    UpdateContent();
    ApplyLevelGate();
}

void MapObjectDeliveryCar::UpdateByUserMapObject(
    std::shared_ptr<::UserMapObject> userMapObject, bool changeContainerPosition, bool needRender)
{
    MapObject::UpdateByUserMapObject(std::move(userMapObject), changeContainerPosition, needRender);
    // Runs after the base class has taken the record, so the level check has the last word on
    // alpha and touch.
    ApplyLevelGate();
}

// Alpha and touch change together, so a car that can't be seen can't be tapped either.
void MapObjectDeliveryCar::ApplyLevelGate()
{
    const bool open = IsDeliveryOpen(false);
    SetAlpha(open ? 1.0f : 0.0f);
    SetIsTouchAvailable(open);
}

// Rebuilds the car's look from the delivery once the art exists. With an item and BoughtCount 0
// the car stands open without a bubble; with BoughtCount 2 it gets the bubble as well; without an
// item it is closed.
void MapObjectDeliveryCar::UpdateAfterContent()
{
    MapObject::UpdateAfterContent();
    const UserDelivery* delivery = Delivery();
    if (delivery != nullptr && delivery->DeliveryItem != nullptr) {
        SetAnimationBoolean("open", true);
        if (delivery->BoughtCount > 0) {
            AddAlarm(*delivery->DeliveryItem);
        }
    } else {
        SetAnimationBoolean("open", false);
    }
    if (!IsDeliveryOpen(false) && IsOnHomeFarm()) {
        HideCar(true);
        WatchLevelUp();
    }
}

void MapObjectDeliveryCar::WatchLevelUp()
{
    WindowsController* windows = Game::Windows();
    if (windows == nullptr) {
        return;
    }
    engine::Handle<MapObjectDeliveryCar> self(this);
    // The subscription outlives every closed window until a LevelUpScreen closes with delivery
    // open. A level-up that does not unlock delivery therefore leaves it waiting for the next one.
    _windowCloseCheck = windows->SubscribeClosed([self](const IServerLogsClip* window) {
        MapObjectDeliveryCar* car = self.Get();
        if (car == nullptr || window == nullptr || window->ClassName() != "LevelUpScreen") {
            return;
        }
        if (IsDeliveryOpen(false) && car->IsOnHomeFarm()) {
            car->_windowCloseCheck.Dispose();
            car->HideCar(false);
        }
    });
}

// Switches the first child of the content, not the content itself. Before the content has arrived
// the call has no effect and is not remembered.
void MapObjectDeliveryCar::HideCar(bool hide)
{
    engine::GameObject* content = Content();
    if (content != nullptr && content->ChildCount() > 0) {
        content->GetChild(0).SetActive(!hide);
    }
}

void MapObjectDeliveryCar::SetState(State state)
{
    CurrentState = state;
    switch (state) {
    case State::HOME_CLOSE:
    case State::HOME_OPEN: {
        const bool open = state == State::HOME_OPEN;
        SetAnimationBoolean("open", open);
        SetAnimationBoolean("down", true);
        SetAnimationBoolean("flip", false);
        SetAnimationBoolean("move", false);
        // HOME_CLOSE leaves the pointer null, so a car that comes home closed gets no bubble here,
        // whatever the delivery still holds.
        const UserDelivery* delivery = open ? Delivery() : nullptr;
        if (delivery != nullptr && delivery->BoughtCount > 0 && delivery->DeliveryItem != nullptr) {
            AddAlarm(*delivery->DeliveryItem);
        }
        break;
    }
    case State::MOVE:
        SetAnimationBoolean("open", false);
        SetAnimationBoolean("move", true);
        break;
    }
    CheckZIndex();
}

void MapObjectDeliveryCar::CheckZIndex() { SetZIndex(ZIndex()); }

// Both UpdateAfterContent and SetState may ask for the bubble. A living panel or one still being
// created turns the second request away, so two bubbles never stack up.
void MapObjectDeliveryCar::AddAlarm(const Item& item)
{
    const MapBase* map = Container();
    if (map == nullptr || !map->IsHome() || alarmPanel.IsAlive() || _alarmCreating) {
        return;
    }
    _alarmCreating = true;
    engine::Handle<MapObjectDeliveryCar> self(this);
    // Only the id goes into the callback, because the item reference may no longer be valid when
    // the bubble arrives; the item is looked up again there.
    const int itemId = item.Id;
    MapObjectPanels::Instance().SpawnItemBubble(*this).Then([self, itemId](const MapObjectPanels::Panel& panel) {
        MapObjectDeliveryCar* car = self.Get();
        if (car == nullptr || car->Disposed) {
            // A bubble that arrives after the car has gone has no owner, so it is destroyed here.
            if (engine::GameObject* orphan = panel.Get()) {
                engine::Object::Destroy(orphan);
            }
            return;
        }
        car->_alarmCreating = false;
        if (!MapObjectAlarmIcon::Take(car->alarmPanel, car->_alarmTap, panel, DELIVERY_ALARM_OFFSET, [self] {
                if (MapObjectDeliveryCar* tapped = self.Get()) {
                    tapped->OnClick();
                }
            })) {
            return;
        }
        ItemCountView* view = car->alarmPanel->GetComponentInChildren<ItemCountView>(true);
        if (view != nullptr && Game::Static != nullptr && Game::Static->Items != nullptr) {
            view->SetItem(Game::Static->Items->Get(itemId));
        }
    });
}

void MapObjectDeliveryCar::RemoveAlarm()
{
    MapObjectAlarmIcon::Drop(alarmPanel, _alarmTap);
}

// Missing movement logic gives a rejected promise, so callers handle it in the same place as a
// blocked road.
engine::Promise<void> MapObjectDeliveryCar::Drive(IsoCell to)
{
    IsoMovableLogic* logic = MovableLogic();
    if (logic == nullptr) {
        return engine::Promise<void>::Rejected(std::make_exception_ptr(std::runtime_error("[MapObjectDeliveryCar] No movement")));
    }
    return logic->FindPathAndMove(to);
}

// Sends the car to the exit, holds it there until the request is settled, then drives it back.
// Without a request a resolved promise stands in, and the car turns round on arrival.
void MapObjectDeliveryCar::MoveOut(std::optional<engine::Promise<void>> waitForResponsePromise)
{
    if (IsMoving()) {
        return;
    }
    if (AbstractAnimationController* controller = AnimationController.Get()) {
        controller->Resume();
    }
    SetState(State::MOVE);
    if (SoundManager* sound = DeliveryCarSound()) {
        sound->PlaySoundDeliveryCarLeave();
        sound->PlayCarSoundDeliveryLoop();
    }
    // Tells OnDestroy that this trip started the driving loop, which must be stopped if the car
    // goes before it is home.
    _soundLoop = true;
    engine::Promise<void> wait = waitForResponsePromise.value_or(engine::Promise<void>::Resolved());
    engine::Handle<MapObjectDeliveryCar> self(this);
    // A refused request or a blocked road still brings the car home: a car
    // left at the exit in MOVE would ignore every tap.
    auto home = [self] {
        if (MapObjectDeliveryCar* car = self.Get(); car != nullptr && !car->Disposed) {
            // The flag set by Remove is used up here: this trip ends closed, and the next one ends
            // open again.
            const State arrival = car->discard ? State::HOME_CLOSE : State::HOME_OPEN;
            car->discard = false;
            car->ComeHome(arrival);
        }
    };
    // The request is already running while the car drives out. If the answer comes first, the car
    // turns at once; if it is slow, the car waits at the exit. A rejection at any step skips the
    // rest and goes straight to the error handler.
    Drive(TO_POSITION().front())
        .Then([wait] { return wait; })
        .Then([self] { return DeliveryTripCar(self).Drive(POSITION); })
        .Done(home, [home](const std::exception_ptr&) { home(); });
}

// Also ends trips that failed halfway, so it stops any movement still running before it puts the
// car on its home cell. SetState comes last, as it may add the bubble.
void MapObjectDeliveryCar::ComeHome(State home)
{
    if (IsoMovableLogic* logic = MovableLogic(); logic != nullptr && logic->IsMoving) {
        logic->Stop();
    }
    if (Position() != POSITION) {
        SetPosition(POSITION, true, true);
    }
    if (SoundManager* sound = DeliveryCarSound()) {
        sound->PlaySoundDeliveryCarStop();
        sound->StopCarSoundDeliveryLoop();
    }
    _soundLoop = false;
    SetState(home);
    GameLogger::debug("Delivery Come home");
}

// Hands the item to the delivery without a trip; the call is dropped while the car is moving.
void MapObjectDeliveryCar::Init(const DeliveryItem& item)
{
    if (IsMoving()) {
        return;
    }
    if (UserDelivery* delivery = Delivery()) {
        // A refusal has opened its window already.
        delivery->Init(item).Catch([](const std::exception_ptr&) {});
    }
}

void MapObjectDeliveryCar::Find(const Item& item)
{
    UserDelivery* delivery = Delivery();
    if (IsMoving() || delivery == nullptr) {
        return;
    }
    MoveOut(delivery->Find(item));
}

// True means the delivery accepted the purchase and the car has set out, not that the request has
// been answered. A refused purchase leaves the car at home.
bool MapObjectDeliveryCar::Buy(const UserDeliveryOffer& offer)
{
    UserDelivery* delivery = Delivery();
    if (IsMoving() || delivery == nullptr) {
        return false;
    }
    std::optional<engine::Promise<void>> request;
    if (!delivery->Buy(offer, request)) {
        return false;
    }
    MoveOut(request);
    return true;
}

engine::Promise<void> MapObjectDeliveryCar::Remove()
{
    discard = true;
    UserDelivery* delivery = Delivery();
    if (IsMoving() || delivery == nullptr) {
        return engine::Promise<void>::Rejected();
    }
    engine::Promise<void> request = delivery->Remove();
    RemoveAlarm();
    MoveOut(request);
    // The caller gets the request's own promise, which may settle well before the car is back.
    return request;
}

// A one-way trip: the car is put at the exit, drives in and ends closed. It waits for no request
// and does not start the driving loop.
void MapObjectDeliveryCar::InitMoveIn()
{
    if (IsMoving()) {
        return;
    }
    if (AbstractAnimationController* controller = AnimationController.Get()) {
        controller->Resume();
    }
    SetPosition(TO_POSITION().front(), true, true);
    SetState(State::MOVE);
    engine::Handle<MapObjectDeliveryCar> self(this);
    auto home = [self] {
        if (MapObjectDeliveryCar* car = self.Get(); car != nullptr && !car->Disposed) {
            car->ComeHome(State::HOME_CLOSE);
        }
    };
    Drive(POSITION).Done(home, [home](const std::exception_ptr&) { home(); });
}

// Hands over the goods on the spot, without a trip. The car closes and loses its bubble even when
// the delivery returns nothing.
void MapObjectDeliveryCar::Get()
{
    UserDelivery* delivery = Delivery();
    if (IsMoving() || delivery == nullptr) {
        return;
    }
    if (std::optional<ItemCount> goods = delivery->Get()) {
        if (DropController* drops = DropController::Instance()) {
            drops->DropItems(*goods, WorldPosition());
        }
    }
    SetAnimationBoolean("open", false);
    RemoveAlarm();
}

void MapObjectDeliveryCar::OnClick()
{
    const MapBase* map = Container();
    if (map == nullptr || !map->IsHome() || IsMoving()) {
        return;
    }
    const UserDelivery* delivery = Delivery();
    // While a request is running the delivery may still change, so the tap is held back and
    // repeated once the request has settled, whether it succeeded or failed. The repeated tap goes
    // through all the checks again.
    if (delivery != nullptr && delivery->LastRequestPromise && delivery->LastRequestPromise->IsPending()) {
        engine::Promise<void> pending = *delivery->LastRequestPromise;
        if (::Loader* loader = Game::Loader()) {
            loader->ShowByPromise(pending, DELIVERY_LOADER_DELAY);
        }
        engine::Handle<MapObjectDeliveryCar> self(this);
        auto again = [self] {
            if (MapObjectDeliveryCar* car = self.Get(); car != nullptr && !car->Disposed) {
                car->OnClick();
            }
        };
        pending.Done(again, [again](const std::exception_ptr&) { again(); });
        return;
    }
    MapObject::OnClick();
    if (!IsDeliveryOpen(true)) {
        return;
    }
    OpenWindowForState();
}

// The order of the checks decides. With no rest time left and BoughtCount 2 the goods are handed
// over even if Offered is set. With nothing bought or offered, a TimeLeft of 0 opens
// DeliveryChooseWindow and a TimeLeft of 5 opens DeliveryChooseItemWindow.
void MapObjectDeliveryCar::OpenWindowForState()
{
    const UserDelivery* delivery = Delivery();
    if (delivery == nullptr) {
        return;
    }
    MapObjectWindows& windows = MapObjectWindows::Instance();
    if (delivery->RestTimeLeft() > 0) {
        windows.Open("DeliveryRestWindow");
    } else if (delivery->BoughtCount > 0) {
        Get();
    } else if (delivery->Offered) {
        windows.Open("DeliveryChooseResultWindow");
    } else if (delivery->TimeLeft() < 1) {
        windows.Open("DeliveryChooseWindow");
    } else {
        windows.Open("DeliveryChooseItemWindow");
    }
}

void MapObjectDeliveryCar::PlaySoundOnClick()
{
    if (SoundManager* sound = DeliveryCarSound()) {
        sound->PlaySoundDeliveryCarLeave();
    }
}

// A value set while there is no controller is dropped, not stored for later.
void MapObjectDeliveryCar::SetAnimationBoolean(std::string_view parameter, bool value)
{
    if (AbstractAnimationController* controller = AnimationController.Get()) {
        controller->SetBoolean(parameter, value);
    }
}

void MapObjectDeliveryCar::OnDestroy()
{
    // The loop is stopped only if a trip of this car started it; a car driving in through
    // InitMoveIn leaves the flag false.
    if (IsMoving() && _soundLoop) {
        if (SoundManager* sound = DeliveryCarSound()) {
            sound->StopCarSoundDeliveryLoop();
        }
    }
    _soundLoop = false;
    _windowCloseCheck.Dispose();
    _alarmTap.Dispose();
    MapObject::OnDestroy();
}

/*
 * Runs the delivery car's round trip and the collecting of its reward by a tap. Send drives it to
 * TO_POSITION, WaitForReward holds it until the player's orders report a reward, ComeBack drives
 * it home and Arrived parks it; RestoreState enters at the waiting step when a delivery is already
 * open. The steps form one promise chain, so a failed step leads to ReturnAfterFailedDrive.
 * _driving covers the whole chain, including the wait, when the car stands still. The skin comes
 * from the board's model, and new art passes through RestoreState to get its animation flags while
 * no drive is under way.
 */
#include "Map/MapObjects/MapObjectOrdersBoardCar.h"

#include "Core/GameTime.h"
#include "Core/Sound/SoundManager.h"
#include "Events/EventController.h"
#include "Game.h"
#include "GameLogger.h"
#include "IsoEngine/IsoGrid.h"
#include "Map/MapBase.h"
#include "Map/MapEvents.h"
#include "Map/MapHome.h"
#include "Map/MapObjects/CarMovableLogic.h"
#include "Map/MapObjects/MapObjectOrdersBoard.h"
#include "Map/MapPlaceholders.h"
#include "Static/Entities/Entity.h"
#include "Static/Items/SkinItem.h"
#include "UI/DropController.h"
#include "User/CarOrders/UserCarOrder.h"
#include "User/CarOrders/UserCarOrders.h"
#include "User/Map/Components/UserSkinObjectComponent.h"
#include "User/Map/UserMapObject.h"
#include "User/Map/UserSkin.h"
#include "User/UserData.h"
#include "User/UserItems.h"
#include "Utils/Utils.h"
#include "Utils/AnimationController/AbstractAnimationController.h"

#include "engine/core/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PolygonCollider2D.h"
#include "engine/scene/ShapeRenderer.h"

#include <stdexcept>
#include <string>

namespace {

constexpr float CAR_Z_INDEX = -0.49f;
constexpr const char* SKIN_PREFIX = "map_anim/";
constexpr const char* CAR_MODEL = "car";
constexpr engine::Color CAR_PLACEHOLDER_BODY{0.85f, 0.25f, 0.20f, 1};

using BoardCar = MapObjectOrdersBoardCar;

// The car when it still exists; a step of a drive whose car went ends the chain.
BoardCar& DrivingCar(const engine::Handle<BoardCar>& self)
{
    // Thrown inside a Then step, this becomes a rejection that skips the remaining steps and
    // reaches the chain's Catch, where Send still runs the caller's callback.
    if (!self || self->Disposed) {
        throw std::runtime_error("[MapObjectOrdersBoardCar] The car went during its drive");
    }
    return *self.Get();
}

SoundManager* CarSound() { return Game::Sound.Get(); }

std::string CarLabel() { return Utils::Localize("order_car"); }

// Without its art the car is a low labelled block, tapped where it is drawn.
void SetCarPlaceholder(BoardCar& car, bool shown)
{
    engine::GameObject& node = car.GetGameObject();
    auto* block = node.GetComponent<engine::ShapeRenderer>();
    const MapBase* map = car.Container();
    if (block == nullptr && shown && map != nullptr && map->TileMatrix != nullptr) {
        const IsoGrid& grid = map->TileMatrix->Grid();
        block = &node.AddComponent<engine::ShapeRenderer>();
        MapPlaceholders::Fill(*block, grid, car.Size, {MapPlaceholders::Shape::Low, CAR_PLACEHOLDER_BODY, CarLabel()});
        MapPlaceholders::SetTouchShape(node.AddComponent<engine::PolygonCollider2D>(), *block);
    }
    if (block != nullptr) {
        block->SetEnabled(shown);
        node.GetComponent<engine::PolygonCollider2D>()->SetEnabled(shown);
    }
}

} // namespace

MapObjectOrdersBoardCar::MapObjectOrdersBoardCar() : TO_POSITION(MapHome::LEFT_EXIT) {}

MapObjectOrdersBoardCar::~MapObjectOrdersBoardCar() = default;

// The board is searched for among the container's children once and remembered in a handle. The
// handle turns empty when the board goes, which leads to a new search on the next call.
MapObjectOrdersBoard* MapObjectOrdersBoardCar::Board()
{
    if (board) {
        return board.Get();
    }
    if (const IsoObjectContainer* container = IsoObject::Container()) {
        for (IsoObject* child : container->Children) {
            if (auto* found = dynamic_cast<MapObjectOrdersBoard*>(child)) {
                board = found;
                return found;
            }
        }
    }
    return nullptr;
}

UserSkinObjectComponent* MapObjectOrdersBoardCar::UserSkinComponent()
{
    MapObjectOrdersBoard* found = Board();
    if (found == nullptr || found->UserMapObject == nullptr) {
        return nullptr;
    }
    return found->UserMapObject->GetUserMapComponent<UserSkinObjectComponent>();
}

// Returns the art path and, as a side effect, sets Skin, which the sound methods pass on. For the
// name "car" and a skin item with ChildClassName "winter" the result is "map_anim/car_winter";
// with an empty ChildClassName its ModelId is used, and without an available skin the result is
// "map_anim/car" and Skin is empty.
std::string MapObjectOrdersBoardCar::GetSkinName(const std::string& name)
{
    UserSkinObjectComponent* skins = UserSkinComponent();
    const std::shared_ptr<UserSkin> last = skins != nullptr ? skins->LastSkin() : nullptr;
    const std::shared_ptr<SkinItem> item = last != nullptr && last->IsAvailable() ? last->Item() : nullptr;
    if (item == nullptr) {
        Skin.clear();
        return SKIN_PREFIX + name;
    }
    Skin = !item->ChildClassName.empty() ? item->ChildClassName : item->ModelId;
    return SKIN_PREFIX + name + "_" + Skin;
}

bool MapObjectOrdersBoardCar::IsDelivering() const
{
    const UserCarOrders* orders = MapObjectOrdersBoard::PlayerOrders();
    return IsMoving() || (orders != nullptr && orders->WaitingForReward);
}

void MapObjectOrdersBoardCar::Init(IsoCell size, IsoObjectContainer* container)
{
    MapObject::Init(size, container);
    SetAdditionalZIndex(CAR_Z_INDEX);
    if (MapBase* map = Container()) {
        UserMapObject = std::make_shared<::UserMapObject>(-1, Entity::GetFake(), &map->UserMap());
    }
    SetIsRepresentInMatrix(false);
    AvailableTiles = std::vector<TileBaseType>{TileBaseType::Road};
    SetMovableLogic(std::make_unique<CarMovableLogic>(SPEED, false));
    if (EventController::Instance() != nullptr) {
        EventController::AddListener(
            EventController::EventDelegate<MapEvents::UserMapObjectUpdate>(this, &MapObjectOrdersBoardCar::OnBoardUpdate));
        _listening = true;
    }
    UpdateCarSkin();
    SetPosition(POSITION, true, true);
}

void MapObjectOrdersBoardCar::UpdateCarSkin()
{
    const std::string path = GetSkinName(CAR_MODEL);
    if (path == lastSkinName) {
        return;
    }
    // Written before the load starts, as it doubles as the ticket of the newest request. If skin A
    // is asked for and then skin B, a late A no longer matches lastSkinName and is destroyed,
    // whatever order the two arrive in.
    lastSkinName = path;
    MapBase* map = Container();
    if (map == nullptr || map->Disposed) {
        return;
    }
    engine::Handle<BoardCar> self(this);
    map->AssetManagerLocal.Create(path, &GetGameObject()).Then([self, path](const engine::Handle<engine::GameObject>& content) {
        if (BoardCar* car = self.Get(); car != nullptr && !car->Disposed && path == car->lastSkinName) {
            car->OnSkinArrived(content.Get(), path);
        } else if (content) {
            engine::Object::Destroy(content.Get());
        }
    });
}

void MapObjectOrdersBoardCar::OnSkinArrived(engine::GameObject* content, const std::string& path)
{
    if (content == nullptr) {
        GameLogger::warning("OrderBoard car skin " + path + " not found");
    }
    SetContent(content);
    SetCarPlaceholder(*this, content == nullptr);
    UpdateAfterContent();
}

void MapObjectOrdersBoardCar::OnBoardUpdate(const MapEvents::UserMapObjectUpdate& event)
{
    MapObjectOrdersBoard* found = Board();
    if (found != nullptr && event.UserMapObject != nullptr && event.UserMapObject == found->UserMapObject) {
        UpdateCarSkin();
    }
}

void MapObjectOrdersBoardCar::UpdateAfterContent()
{
    MapObject::UpdateAfterContent();
    RestoreState();
}

void MapObjectOrdersBoardCar::RestoreState()
{
    // A drive under way keeps its own state.
    if (_driving || Disposed) {
        return;
    }
    const UserCarOrders* orders = MapObjectOrdersBoard::PlayerOrders();
    const MapBase* map = Container();
    if (orders != nullptr && orders->CanGetReward() && map != nullptr && map->IsHome()) {
        SetState(State::MONEY, false);
        return;
    }
    const bool waiting = orders != nullptr && orders->WaitingForReward;
    SetState(State::NONE, false);
    if (waiting) {
        // The outbound half is taken as done: the car is put straight at the exit, and only the
        // wait and the way home are played.
        SetPosition(TO_POSITION, true, true);
        WaitForRewardAndComeBack();
    }
}

// Records the state even without an animator, then sets the flags from it: MONEY with move false
// gives gold and flip true, box and move false. While the car moves, flip is not written and keeps
// its previous value.
void MapObjectOrdersBoardCar::SetState(State state, bool move)
{
    CurrentState = state;
    AbstractAnimationController* controller = AnimationController.Get();
    if (controller == nullptr) {
        return;
    }
    controller->SetBoolean("gold", state == State::MONEY);
    controller->SetBoolean("box", state == State::BOX);
    controller->SetBoolean("move", move);
    if (!move) {
        controller->SetBoolean("flip", state == State::MONEY);
    }
}

// Returns false when nothing was started, and then callback is not called. After true, callback
// runs from Arrived or, if a step fails, from the Catch below. A real order is asked to send
// before the car is changed, so a refusal leaves its speed and state untouched.
bool MapObjectOrdersBoardCar::Send(
    const std::shared_ptr<UserCarOrder>& carOrder, std::function<void()> callback, const AdOptions* adOptions)
{
    IsoMovableLogic* logic = MovableLogic();
    if (logic == nullptr || carOrder == nullptr || IsMoving() || _driving) {
        return false;
    }
    // Send is not called on a fake order; it is kept in fakeOrder until a tap collects it.
    // TUTOR_SPEED also acts as a signal, since WaitForReward skips the wait for a car at that
    // speed.
    if (carOrder->Type == UserCarOrder::TYPE_FAKE) {
        logic->Speed = TUTOR_SPEED;
        fakeOrder = carOrder;
    } else {
        if (!carOrder->Send(adOptions)) {
            return false;
        }
        logic->Speed = IsTutor ? TUTOR_SPEED : SPEED;
        IsTutor = false;
    }
    // A promise still pending is kept, so those already waiting on it are answered by this trip;
    // only a settled one is replaced.
    if (!OnSecondHalfStartMove.IsPending()) {
        OnSecondHalfStartMove = engine::Promise<std::int64_t>();
    }
    LastAnimationStartTime = GameTime::Now();
    if (AbstractAnimationController* controller = AnimationController.Get()) {
        controller->Resume();
    }
    // Raised before the chain so that another Send or a RestoreState cannot interfere before the
    // car reports movement.
    _driving = true;
    engine::Handle<BoardCar> self(this);
    // Starting from a resolved promise puts even the first step inside the chain, so a throw in it
    // reaches the Catch as well.
    engine::Promise<void>::Resolved()
        .Then([self] {
            BoardCar& car = DrivingCar(self);
            car.SetState(State::BOX, true);
            car.PlayCarSoundLeave();
            car.PlayCarSoundLoop();
            return car.Drive(car.TO_POSITION);
        })
        .Then([self] { return DrivingCar(self).WaitForReward(); })
        .Then([self] { return DrivingCar(self).ComeBack(); })
        .Then([self, callback] { DrivingCar(self).Arrived(callback); })
        .Catch([self, callback](const std::exception_ptr&) {
            if (BoardCar* car = self.Get(); car != nullptr && !car->Disposed) {
                car->ReturnAfterFailedDrive();
            }
            // The trip is over all the same: whoever waits on it lets go.
            if (callback) {
                callback();
            }
        });
    return true;
}

// The tail of Send's chain without an outbound drive or a callback, for a delivery that
// RestoreState found open.
void MapObjectOrdersBoardCar::WaitForRewardAndComeBack()
{
    _driving = true;
    engine::Handle<BoardCar> self(this);
    WaitForReward()
        .Then([self] { return DrivingCar(self).ComeBack(); })
        .Then([self] { DrivingCar(self).Arrived(nullptr); })
        .Catch([self](const std::exception_ptr&) {
            if (BoardCar* car = self.Get(); car != nullptr && !car->Disposed) {
                car->ReturnAfterFailedDrive();
            }
        });
}

engine::Promise<void> MapObjectOrdersBoardCar::Drive(IsoCell to)
{
    IsoMovableLogic* logic = MovableLogic();
    if (logic == nullptr) {
        return engine::Promise<void>::Rejected(std::make_exception_ptr(std::runtime_error("[MapObjectOrdersBoardCar] No movement")));
    }
    return logic->FindPathAndMove(to);
}

engine::Promise<void> MapObjectOrdersBoardCar::ComeBack()
{
    LastAnimationSecondHalfStartTime = GameTime::Now();
    if (OnSecondHalfStartMove.IsPending()) {
        OnSecondHalfStartMove.Resolve(LastAnimationSecondHalfStartTime);
    }
    SetState(State::MONEY, true);
    return Drive(POSITION);
}

void MapObjectOrdersBoardCar::Arrived(const std::function<void()>& callback)
{
    SetAnimationBoolean("down", false);
    // The coins are the current player's: on a friend's farm the car parks empty.
    const MapBase* map = Container();
    SetState(map != nullptr && map->IsHome() ? State::MONEY : State::NONE, false);
    // State and _driving are settled before callback and OnDelivered run, so listeners find the
    // car already parked.
    _driving = false;
    if (callback) {
        callback();
    }
    OnDelivered.Invoke();
    StopCarSoundLoop();
    PlayCarSoundStop();
}

// Brings the car back to a usable state from whichever step failed: the reward watch is dropped so
// a late reward cannot act on this trip, movement stops, and the car jumps home. Clearing _driving
// lets Send accept the next order.
void MapObjectOrdersBoardCar::ReturnAfterFailedDrive()
{
    _driving = false;
    _rewardWatch.Dispose();
    StopCarSoundLoop();
    if (IsoMovableLogic* logic = MovableLogic()) {
        logic->Stop();
    }
    SetPosition(POSITION, true, true);
    SetState(State::NONE, false);
}

// Settles at once in three cases: a trip at tutorial speed, no orders object, or a reward already
// there. Otherwise the result stays pending until CurrentReward delivers a non-empty list.
engine::Promise<void> MapObjectOrdersBoardCar::WaitForReward()
{
    const IsoMovableLogic* logic = MovableLogic();
    UserCarOrders* orders = MapObjectOrdersBoard::PlayerOrders();
    if ((logic != nullptr && logic->Speed == TUTOR_SPEED) || orders == nullptr || orders->CanGetReward()) {
        return engine::Promise<void>::Resolved();
    }
    StopCarSoundLoop();
    engine::Promise<void> arrived;
    engine::Handle<BoardCar> self(this);
    _rewardWatch.Dispose();
    _rewardWatch = orders->CurrentReward.Subscribe([self, arrived](const std::vector<ItemCount>& reward) mutable {
        BoardCar* car = self.Get();
        if (reward.empty() || car == nullptr || !arrived.IsPending()) {
            return;
        }
        // The drive home runs within the resolve, so the engine sounds first.
        car->PlayCarSoundLoop();
        car->_rewardWatch.Dispose();
        arrived.Resolve();
    });
    return arrived;
}

void MapObjectOrdersBoardCar::OnClick()
{
    const MapBase* map = Container();
    // Taps are ignored on a visited farm and during movement. After that the order matters: a fake
    // order is collected first, then a real reward, and with neither the tap is passed to the
    // board.
    if (map == nullptr || !map->IsHome() || IsMoving()) {
        return;
    }
    MapObject::OnClick();
    if (fakeOrder != nullptr) {
        CollectFakeOrder();
    } else if (CanGetReward()) {
        GetReward();
    } else if (MapObjectOrdersBoard* found = Board()) {
        found->OnClick();
    }
}

// Adds the prize straight to the player's items without asking the orders object. fakeOrder is
// cleared only after OnGetReward, so a listener can still read it; once cleared, taps go to the
// real reward or the board.
void MapObjectOrdersBoardCar::CollectFakeOrder()
{
    const std::vector<ItemCount> prize = fakeOrder->PrizeItems;
    if (Game::User != nullptr && Game::User->Items != nullptr) {
        Game::User->Items->AddItems(prize);
    }
    // Counted flights: the HUD shows the prize as each pack lands.
    if (DropController* drops = DropController::Instance()) {
        drops->DropItems(prize, *this, true, true, false);
    }
    OnGetReward.Invoke();
    fakeOrder.reset();
    SetState(State::NONE, false);
}

// The reward can be there while the car is still on its way home, so movement is tested too: coins
// are collectable only from a standing car.
bool MapObjectOrdersBoardCar::CanGetReward() const
{
    const UserCarOrders* orders = MapObjectOrdersBoard::PlayerOrders();
    return !IsMoving() && orders != nullptr && orders->CanGetReward();
}

engine::Promise<void> MapObjectOrdersBoardCar::GetReward()
{
    if (!CanGetReward()) {
        return engine::Promise<void>::Rejected();
    }
    engine::Handle<BoardCar> self(this);
    return MapObjectOrdersBoard::PlayerOrders()->GetReward().Then([self] {
        if (SoundManager* sound = CarSound()) {
            sound->PlaySoundMoneyCollectedFromCar();
        }
        // The answer can come after the car has gone; the sound does not depend on it, but the
        // state and the event do. Until the answer the coins stay shown.
        if (BoardCar* car = self.Get()) {
            car->SetState(State::NONE, false);
            car->OnGetReward.Invoke();
        }
    });
}

// The stop is tied to a promise: resolving soundLoop runs the step that ends the sound. The skin
// is copied at the start, so after a skin change during the drive the loop that was begun is still
// the one stopped. Ending the former loop first keeps two from running at once.
void MapObjectOrdersBoardCar::PlayCarSoundLoop()
{
    StopCarSoundLoop();
    engine::Promise<void> loop;
    soundLoop = loop;
    const std::string skin = Skin;
    if (SoundManager* sound = CarSound()) {
        sound->PlaySoundCarLoop(skin);
    }
    loop.Then([skin] {
        if (SoundManager* sound = CarSound()) {
            sound->StopSoundCarLoop(skin);
        }
    });
}

void MapObjectOrdersBoardCar::StopCarSoundLoop()
{
    if (soundLoop.has_value() && soundLoop->IsPending()) {
        soundLoop->Resolve();
    }
    soundLoop.reset();
}

void MapObjectOrdersBoardCar::PlayCarSoundLeave()
{
    if (SoundManager* sound = CarSound()) {
        sound->PlaySoundCarLeave(Skin);
    }
}

void MapObjectOrdersBoardCar::PlayCarSoundStop()
{
    if (SoundManager* sound = CarSound()) {
        sound->PlaySoundCarStop(Skin);
    }
}

void MapObjectOrdersBoardCar::PlaySoundOnClick()
{
    if (SoundManager* sound = CarSound()) {
        sound->PlaySoundCarClick(Skin);
    }
}

void MapObjectOrdersBoardCar::OnChangeLocale()
{
    MapObject::OnChangeLocale();
    if (auto* block = GetGameObject().GetComponent<engine::ShapeRenderer>()) {
        block->Label = CarLabel();
    }
}

bool MapObjectOrdersBoardCar::IsMoving() const
{
    const IsoMovableLogic* logic = MovableLogic();
    return logic != nullptr && logic->IsMoving;
}

void MapObjectOrdersBoardCar::SetAnimationBoolean(std::string_view parameter, bool value)
{
    if (AbstractAnimationController* controller = AnimationController.Get()) {
        controller->SetBoolean(parameter, value);
    }
}

void MapObjectOrdersBoardCar::OnDestroy()
{
    // A destroyed car takes no further steps of its drive, so the sound loop and the reward watch
    // have to be ended here.
    StopCarSoundLoop();
    _rewardWatch.Dispose();
    MapObject::OnDestroy();
    if (_listening && EventController::Instance() != nullptr) {
        EventController::RemoveListener(
            EventController::EventDelegate<MapEvents::UserMapObjectUpdate>(this, &MapObjectOrdersBoardCar::OnBoardUpdate));
    }
    _listening = false;
}

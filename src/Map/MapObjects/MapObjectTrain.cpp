/*
 * Runs the train as a state machine driven by the owner's orders: it waits without content, comes
 * in, stands at the station and goes out. UpdateCurrentState picks the next step, on a timer and
 * on order updates, and the end of each ride sets the state that follows. Before a ride in,
 * UpdateTrainContent assembles engine, carts and end wagon asynchronously, and the wagons list it
 * fills is what the animation and box methods work on. Asynchronous callbacks hold handles,
 * because the train may be destroyed before they run.
 */
#include "Map/MapObjects/MapObjectTrain.h"

#include "Core/Sound/SoundManager.h"
#include "Events/EventController.h"
#include "Game.h"
#include "GameLogger.h"
#include "Map/MapHome.h"
#include "Map/MapObjectAlarmIcon.h"
#include "Map/MapObjects/MapObjectBarrier.h"
#include "Map/MapObjects/MapObjectFeatures.h"
#include "Map/MapObjects/MapObjectRailwayStation.h"
#include "Map/MapObjects/TrainMovableLogic.h"
#include "Static/Entities/Entity.h"
#include "Static/Items/SkinItem.h"
#include "User/Map/Components/UserSkinObjectComponent.h"
#include "User/Map/UserMap.h"
#include "User/Map/UserMapObject.h"
#include "User/Map/UserSkin.h"
#include "User/Train/UserTrainOrders.h"
#include "User/UserData.h"
#include "User/Wishes/UserWishes.h"
#include "Utils/AnimationController/AbstractAnimationController.h"
#include "Utils/AnimationController/AnimationControllerFactory.h"

#include "engine/core/FrameStreams.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SortingGroup.h"
#include "engine/core/Random.h"

#include <algorithm>
#include <random>

namespace {

// Period of both timers, the state check and the refresh on a friend's farm.
constexpr float STATE_CHECK_SECONDS = 1.0f;
// The seven candidates of GetRandomTrainContent take positions 0 to 6, so the end wagon sorts
// after them even when some are left out.
constexpr int RANDOM_END_POSITION = 7;
constexpr float RANDOM_KEEP_CHANCE = 0.5f;

float TrainRandomUnit()
{
    return engine::Random::Unit();
}

SoundManager* TrainSound() { return Game::Sound.Get(); }

} // namespace

// Indexed by the number of orders. Capacities come in even sizes, so an odd number leaves one slot
// spare: 7 orders give {6, 2}, which holds 8. Entry 0 is empty, and UpdateTrainContent builds a
// random train for that case instead.
const std::array<std::vector<int>, 13> MapObjectTrain::wagonCounts = {{
    {},
    {2},
    {2},
    {2, 2},
    {2, 2},
    {6},
    {6},
    {6, 2},
    {6, 2},
    {6, 2, 2},
    {6, 2, 2},
    {6, 6},
    {6, 6},
}};

MapObjectTrain::MapObjectTrain() = default;

MapObjectTrain::~MapObjectTrain() = default;

void MapObjectTrain::Init(IsoCell size, IsoObjectContainer* container)
{
    MapObject::Init(size, container);
    // Must precede the first state check, because that may build wagons and their asset names
    // depend on the station's skin. On a map that is not a MapHome the handle stays empty and the
    // unskinned names are used.
    if (auto* home = dynamic_cast<MapHome*>(container)) {
        _railwayStation = home->RailwayStation;
    }
    if (MapBase* map = Container()) {
        // The train has no entry in the player's map data, so it gets a stand-alone user object
        // with id -1 and a fake entity.
        UserMapObject = std::make_shared<::UserMapObject>(-1, Entity::GetFake(), &map->UserMap());
    }
    SetIsRepresentInMatrix(false);
    AvailableTiles = std::vector<TileBaseType>{TileBaseType::Road};
    SetMovableLogic(std::make_unique<TrainMovableLogic>(SPEED, false));
    engine::Handle<MapObjectTrain> self(this);
    _stateTimer = engine::FrameStreams::Interval(STATE_CHECK_SECONDS, [self] {
        if (MapObjectTrain* train = self.Get()) {
            train->UpdateCurrentState(false);
        }
    });
    SetPosition(STATION_POINT, true, true);
    // With true, a train that is already due appears standing at the station instead of driving in
    // while the farm opens.
    UpdateCurrentState(true);
    // On the home farm the orders report their changes. On a friend's farm boxes and bubble are
    // polled by a timer instead.
    if (IsOwnerCurrent()) {
        if (UserTrainOrders* orders = Orders()) {
            _ordersUpdated = orders->Updated.Subscribe([self] {
                if (MapObjectTrain* train = self.Get()) {
                    train->OnUpdate();
                }
            });
        }
    } else {
        _friendTimer = engine::FrameStreams::Interval(STATE_CHECK_SECONDS, [self] {
            if (MapObjectTrain* train = self.Get()) {
                train->UpdateBoxes();
                train->UpdateAlarm();
            }
        });
    }
    UpdateAlarm();
    if (EventController::Instance() != nullptr) {
        EventController::AddListener(EventController::EventDelegate<MapEvents::UserMapObjectUpdate>(this, &MapObjectTrain::OnSkinUpdate));
        _listening = true;
    }
}

// The state goes first: if it starts a ride out, UpdateBoxes then leaves the boxes as they are and
// UpdateAlarm sees a moving train.
void MapObjectTrain::OnUpdate()
{
    UpdateCurrentState(false);
    UpdateBoxes();
    UpdateAlarm();
}

// Takes at most one step per call. A train in state IN matches neither branch, so repeated checks
// can't restart it while its wagons are still loading. A train that came in without orders has
// CurBoxesState EMPTY and leaves at the next check, unless it is forced to stay.
void MapObjectTrain::UpdateCurrentState(bool first)
{
    const UserTrainOrders* orders = Orders();
    if (orders == nullptr) {
        return;
    }
    if (orders->NeedComeIn() && (CurState == State::STAY_ON_START || CurState == State::OUT)) {
        if (first) {
            StayOnStation();
        } else {
            ComeIn();
        }
    } else if (CurState == State::STAY_ON_STATION && !forceStayOnStation
        && (orders->NeedComeOut() || CurBoxesState == BoxesState::EMPTY)) {
        GoOut();
    }
}

MapObjectTrain::BoxesState MapObjectTrain::BoxesStateOfOrders() const
{
    const UserTrainOrders* orders = Orders();
    return orders == nullptr || orders->OrdersCount() < 1 ? BoxesState::EMPTY : BoxesState::BOXES;
}

// Places the train at the start of the row, builds its wagons there and drives in only when they
// are ready. The barriers are not touched.
void MapObjectTrain::ComeIn()
{
    if (IsMoving()) {
        return;
    }
    StopSoundTrainLoop();
    PlaySoundTrainLoop();
    PlaySoundTrainStart();
    // Set before UpdateTrainContent, which builds nothing while the state is STAY_ON_START.
    // CurBoxesState is a snapshot for this visit; orders that change later don't alter it.
    CurState = State::IN;
    CurBoxesState = BoxesStateOfOrders();
    SetPosition(FROM_POINT, true, true);
    engine::Handle<MapObjectTrain> self(this);
    UpdateTrainContent().Then([self] {
        MapObjectTrain* train = self.Get();
        if (train == nullptr || train->Disposed) {
            return;
        }
        train->MoveAlongRow(FROM_POINT.x, STATION_POINT.x, [](MapObjectTrain& arrived) {
            arrived.StopSoundTrainLoop();
            arrived.PlaySoundTrainStop();
            arrived.CurState = State::STAY_ON_STATION;
            arrived.PlayWagonsAnim("stop");
        });
    });
}

// Puts the train at the station without a ride or its sounds. As in ComeIn, the state has to
// change before the content is requested.
void MapObjectTrain::StayOnStation()
{
    GameLogger::debug("train: stayOnStation");
    CurState = State::STAY_ON_STATION;
    CurBoxesState = BoxesStateOfOrders();
    engine::Handle<MapObjectTrain> self(this);
    UpdateTrainContent().Then([self] {
        if (MapObjectTrain* train = self.Get()) {
            // Runs after the build is finished, replacing the "run" animation that OnContentBuilt
            // starts.
            train->PlayWagonsAnim("stop");
        }
    });
    SetPosition(STATION_POINT, true, true);
}

// Drives the train off the far end, then clears it and returns it to the starting point, ready for
// the next ComeIn.
void MapObjectTrain::GoOut()
{
    if (IsMoving()) {
        return;
    }
    CurState = State::OUT;
    PlaySoundTrainStart();
    PlaySoundTrainLoop();
    PlayWagonsAnim("run");
    MoveAlongRow(STATION_POINT.x, TO_POINT.x, [](MapObjectTrain& gone) {
        gone.StopSoundTrainLoop();
        gone.SetBarriersOpen(true);
        gone.CurState = State::STAY_ON_START;
        // The content and the wagons list go together, since the list holds handles to controllers
        // on the removed wagons.
        gone.SetContent(nullptr);
        gone.wagons.clear();
        gone.SetPosition(FROM_POINT, true, true);
    });
    SetBarriersOpen(false);
    // Comes after the start of the move because UpdateAlarm closes the bubble of a moving train.
    UpdateAlarm();
}

// Builds a path of single cells towards smaller x, leaving out the cell the train stands on.
// Coming in from 35 to 12 gives 34, 33 and so on down to 12, which is 23 cells. Both points must
// lie on the station's row, as y is fixed, and toX must be below fromX or the path is empty.
void MapObjectTrain::MoveAlongRow(int fromX, int toX, std::function<void(MapObjectTrain&)> atEnd)
{
    IsoMovableLogic* logic = MovableLogic();
    if (logic == nullptr) {
        return;
    }
    PathFinder::Path path;
    for (int x = fromX - 1; x >= toX; --x) {
        path.push_back({x, STATION_POINT.y});
    }
    engine::Handle<MapObjectTrain> self(this);
    // A stopped move (the train told to stay) leaves the rest to whoever stopped it.
    logic->MoveByPath(std::move(path)).Done(
        [self, atEnd = std::move(atEnd)] {
            if (MapObjectTrain* train = self.Get(); train != nullptr && !train->Disposed) {
                atEnd(*train);
            }
        },
        [](const std::exception_ptr&) {});
}

// Clearing the flag only lets the next state check send the train out again. Setting it matters at
// once only during a ride out.
void MapObjectTrain::SetForceStayOnStation(bool value)
{
    forceStayOnStation = value;
    if (!value || CurState != State::OUT) {
        return;
    }
    // Stopping comes first, since ComeIn returns at once for a moving train. The stopped ride
    // skips its end callback, so the barriers are raised here, and ComeIn ends the loop sound and
    // starts again from FROM_POINT.
    if (IsoMovableLogic* logic = MovableLogic()) {
        logic->Stop();
    }
    SetBarriersOpen(true);
    ComeIn();
}

void MapObjectTrain::SetBarriersOpen(bool open)
{
    // The map is searched once, at the first call, and the barriers found are kept as handles. One
    // that has been destroyed since is skipped.
    if (!barriers.has_value()) {
        barriers.emplace();
        if (const MapBase* map = Container()) {
            for (MapObject* object : map->MapObjects()) {
                if (auto* barrier = dynamic_cast<MapObjectBarrier*>(object)) {
                    barriers->emplace_back(barrier);
                }
            }
        }
    }
    for (const engine::Handle<MapObjectBarrier>& barrier : *barriers) {
        if (MapObjectBarrier* alive = barrier.Get()) {
            alive->SetIsOpen(open);
        }
    }
}

// The returned promise resolves when the build ends, whether or not it succeeded, so a caller
// waiting to move the train is not held up by a failed asset.
engine::Promise<void> MapObjectTrain::UpdateTrainContent()
{
    if (CurState == State::STAY_ON_START) {
        return engine::Promise<void>::Resolved();
    }
    // Callers during a build get the same promise. Two builds at once would both append to wagons
    // and add to trainLength.
    if (_updatingContent.has_value() && _updatingContent->IsPending()) {
        return *_updatingContent;
    }
    engine::Promise<void> rebuild;
    _updatingContent = rebuild;
    const UserTrainOrders* orders = Orders();
    const int count = orders != nullptr ? orders->OrdersCount() : 0;
    engine::Handle<MapObjectTrain> self(this);
    (count < 1 ? GetRandomTrainContent() : GetWagonsByBoxCount(count))
        .Then([self](const Composition& content) {
            if (MapObjectTrain* train = self.Get(); train != nullptr && !train->Disposed) {
                train->OnContentBuilt(content);
            } else if (content) {
                // With the train gone nobody would take over the finished composition, so it is
                // destroyed here.
                engine::Object::Destroy(content.Get());
            }
        })
        .Finally([rebuild]() mutable {
            if (rebuild.IsPending()) {
                rebuild.Resolve();
            }
        });
    return rebuild;
}

// The boxes are set now, before ComeIn starts the ride, because UpdateBoxes does nothing while the
// train moves.
void MapObjectTrain::OnContentBuilt(const Composition& content)
{
    SetContent(content.Get());
    UpdateBoxes();
    PlayWagonsAnim("run");
}

// Lines up the engine, the carts from the table and the end wagon. For 7 boxes that is the engine
// at position 0, a cart for 6 at 1, a cart for 2 at 2 and the end wagon at 3.
engine::Promise<MapObjectTrain::Composition> MapObjectTrain::GetWagonsByBoxCount(int boxCount)
{
    // The table ends at 12 boxes; a longer train shows the longest composition.
    const std::vector<int>& carts = wagonCounts[static_cast<std::size_t>(std::clamp(boxCount, 0, 12))];
    std::vector<WagonPart> parts{{TRAIN(), 0, 0}};
    for (std::size_t i = 0; i < carts.size(); ++i) {
        parts.push_back({TELEGA(carts[i]), carts[i], static_cast<int>(i) + 1});
    }
    parts.push_back({END_VAGON(), 0, static_cast<int>(carts.size()) + 1});
    return BuildComposition(parts);
}

// The engine and the end wagon are always included; each of the six candidates between them is
// drawn separately. Box counts are 0, so UpdateBoxes finds no slots to fill.
engine::Promise<MapObjectTrain::Composition> MapObjectTrain::GetRandomTrainContent()
{
    const std::vector<std::string> candidates{TRAIN(), VAGON(), COIL(), VAGON(), COIL(), VAGON(), COIL()};
    std::vector<WagonPart> parts;
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        if (i == 0 || TrainRandomUnit() <= RANDOM_KEEP_CHANCE) {
            // Keeps the candidate's own index, gaps included. Position only sets the drawing
            // order; the place along the train comes from trainLength, so a skipped wagon leaves
            // no hole.
            parts.push_back({candidates[i], 0, static_cast<int>(i)});
        }
    }
    parts.push_back({END_VAGON(), 0, RANDOM_END_POSITION});
    return BuildComposition(parts);
}

// Empties the wagons list at once, while the old content stays in place until OnContentBuilt swaps
// it.
engine::Promise<MapObjectTrain::Composition> MapObjectTrain::BuildComposition(const std::vector<WagonPart>& parts)
{
    wagons.clear();
    trainLength = 0;
    const Composition parent(&engine::GameObject::Create("wagons", &GetGameObject()));
    engine::Handle<MapObjectTrain> self(this);
    std::vector<std::function<engine::Promise<void>()>> steps;
    for (const WagonPart& part : parts) {
        // The steps run strictly in sequence, because each wagon is placed at the length reached
        // by those before it and its index in wagons must follow the train's order.
        steps.emplace_back([self, part, parent] {
            MapObjectTrain* train = self.Get();
            return train != nullptr ? train->AddWagon(part.Name, part.BoxCount, part.Position, parent) : engine::Promise<void>::Resolved();
        });
    }
    return engine::Promise<void>::Sequence(steps).Then([parent] { return parent; });
}

// Loads one wagon and appends it behind the current end. Its promise resolves even when the asset
// is missing, so the sequence goes on with the next wagon, which then takes the free place.
engine::Promise<void> MapObjectTrain::AddWagon(const std::string& animName, int boxCount, int position, const Composition& parent)
{
    MapBase* map = Container();
    if (map == nullptr || map->Disposed || !parent) {
        return engine::Promise<void>::Resolved();
    }
    engine::Promise<void> added;
    engine::Handle<MapObjectTrain> self(this);
    map->AssetManagerLocal.Create(animName, parent.Get())
        .Then([self, animName, boxCount, position](const Composition& wagon) {
            MapObjectTrain* train = self.Get();
            if (!wagon) {
                GameLogger::warning("Vagon anim " + animName + " not found");
                return;
            }
            if (train == nullptr) {
                return;
            }
            AbstractAnimationController& controller = AnimationControllerFactory::CreateAnimationController(*wagon);
            train->wagons.emplace_back(boxCount, &controller);
            // Placed with the length before this wagon is added. In the train for 7 boxes the
            // engine stands at 0, the carts at 2.2 and 3.7, and the end wagon at 4.5.
            correctWagonPosition(*wagon, train->trainLength, position);
            train->trainLength += train->getWidthByAnim(animName);
        })
        .Finally([added]() mutable {
            if (added.IsPending()) {
                added.Resolve();
            }
        });
    return added;
}

// Compares full asset names, which include the skin, so the table is made from the same name
// methods that request the wagons. An unlisted name has width 0 and doesn't move the next wagon
// along.
float MapObjectTrain::getWidthByAnim(const std::string& animName) const
{
    const std::pair<std::string, float> widths[] = {
        {TRAIN(), 2.2f}, {TELEGA(6), 1.5f}, {TELEGA(2), 0.8f}, {VAGON(), 2.0f}, {COIL(), 0.9f}, {END_VAGON(), 0.8f}};
    for (const auto& [name, width] : widths) {
        if (name == animName) {
            return width;
        }
    }
    return 0.0f;
}

// Shifts the wagon back along the isometric row, half as far in y as in x: a length of 2.2 gives
// (1.1, 0.55). The negated position draws each wagon behind the ones ahead of it.
void MapObjectTrain::correctWagonPosition(engine::GameObject& wagon, float width, int position)
{
    wagon.GetTransform().SetLocalPosition({0.5f * width, 0.25f * width, 0.0f});
    auto* group = wagon.GetComponent<engine::SortingGroup>();
    (group != nullptr ? *group : wagon.AddComponent<engine::SortingGroup>()).SetSortingOrder(-position);
}

void MapObjectTrain::PlayWagonsAnim(const std::string& anim)
{
    _lastWagonsAnim = anim;
    for (const Wagon& wagon : wagons) {
        AbstractAnimationController* controller = wagon.second.Get();
        if (controller == nullptr) {
            continue;
        }
        if (controller->HasAnimation(anim)) {
            controller->Play(anim, true);
        } else {
            // A wagon without this animation is paused, so it doesn't go on playing the previous
            // one.
            controller->Pause();
        }
    }
}

// Numbers the slots through all carts and shows one of two children in each: "f_box_" for a
// completed order, "e_box_" for an open one, neither for a spare slot. With 7 orders, 3 of them
// completed, on carts of 6 and 2, slots 0 to 2 show "f_box_", 3 to 6 show "e_box_" and 7 stays
// bare.
void MapObjectTrain::UpdateBoxes()
{
    const UserTrainOrders* orders = Orders();
    if (IsMoving() || orders == nullptr) {
        return;
    }
    const int ordersCount = orders->OrdersCount();
    const int completed = orders->CompletedOrdersCount();
    int total = 0;
    for (const Wagon& wagon : wagons) {
        total += wagon.first;
    }
    int index = 0;
    // Starts at 1 because the engine is entry 0.
    for (std::size_t w = 1; w < wagons.size() && index < total; ++w) {
        AbstractAnimationController* controller = wagons[w].second.Get();
        for (int k = 0; k < wagons[w].first && index < total; ++k, ++index) {
            if (controller == nullptr) {
                continue;
            }
            // Child names restart at 0 in each cart while index runs on: slot 6 of the example
            // above is box 0 of the second cart.
            const std::string box = std::to_string(k);
            controller->SetChildVisible("e_box_" + box, index < ordersCount && index >= completed);
            controller->SetChildVisible("f_box_" + box, index < completed && index < ordersCount);
        }
    }
}

void MapObjectTrain::UpdateAlarm()
{
    if (IsOwnerCurrent()) {
        return;
    }
    if (!HasTrainWishes() || IsMoving()) {
        MapObjectAlarmIcon::Close(friendAlarm, _friendAlarmTap, _friendAlarmSpawn);
        return;
    }
    // A bubble that is shown or still loading is enough; without this test the timer would request
    // another every second.
    if (friendAlarm.IsAlive() || _friendAlarmSpawn.has_value()) {
        return;
    }
    engine::Promise<void> spawn;
    _friendAlarmSpawn = spawn;
    engine::Handle<MapObjectTrain> self(this);
    MapObjectPanels::Instance().SpawnAlarmPanel(*this).Then([self, spawn](const MapObjectPanels::Panel& bubble) {
        MapObjectTrain* train = self.Get();
        // A bubble that comes after the train left, or after the wishes were met, is not wanted.
        if (train == nullptr || train->Disposed || !MapObjectAlarmIcon::Settle(train->_friendAlarmSpawn, spawn)) {
            if (bubble.IsAlive()) {
                engine::Object::Destroy(bubble.Get());
            }
            return;
        }
        MapObjectAlarmIcon::Take(train->friendAlarm, train->_friendAlarmTap, bubble, {}, [self] {
            if (MapObjectTrain* tapped = self.Get()) {
                tapped->OnClick();
            }
        });
    });
}

bool MapObjectTrain::HasTrainWishes() const
{
    const MapBase* map = Container();
    const UserData* owner = map != nullptr ? MapObjectFeatures::PlayerOfUid(map->OwnerUid()) : nullptr;
    return owner != nullptr && owner->Wishes != nullptr && !owner->Wishes->GetWishesByTrain().empty();
}

void MapObjectTrain::OnSkinUpdate(const MapEvents::UserMapObjectUpdate& event)
{
    const ::UserMapObject* changed = event.UserMapObject.get();
    // Skin changes matter only on the station, since the train wears the station's skin.
    if (changed == nullptr || changed->Entity == nullptr || changed->Entity->ModelId != "RailwayStation") {
        return;
    }
    if (_updatingSkin.has_value() && _updatingSkin->IsPending()) {
        return;
    }
    engine::Promise<void> rebuild;
    _updatingSkin = rebuild;
    engine::Handle<MapObjectTrain> self(this);
    UpdateTrainContent()
        .Then([self] {
            if (MapObjectTrain* train = self.Get()) {
                train->PlayWagonsAnim(train->_lastWagonsAnim);
            }
        })
        .Finally([rebuild]() mutable {
            if (rebuild.IsPending()) {
                rebuild.Resolve();
            }
        });
}

// Returns "Entities/Train_" plus the skin's model id for a usable skin, otherwise
// "map_anim/Train", and likewise for the other wagons. HasSkinToUse has to be tested first: it
// ensures that the component and its last skin, used unchecked below, exist.
std::string MapObjectTrain::getSkinName(const std::string& name) const
{
    const MapObjectRailwayStation* station = _railwayStation.Get();
    if (station != nullptr && station->CanUseSkin() && HasSkinToUse()) {
        if (const std::shared_ptr<SkinItem> item = UserSkinComponent()->LastSkin()->Item()) {
            return "Entities/" + name + "_" + item->ModelId;
        }
    }
    return "map_anim/" + name;
}

UserSkinObjectComponent* MapObjectTrain::UserSkinComponent() const
{
    const MapObjectRailwayStation* station = _railwayStation.Get();
    if (station == nullptr || station->UserMapObject == nullptr) {
        return nullptr;
    }
    return station->UserMapObject->GetUserMapComponent<UserSkinObjectComponent>();
}

bool MapObjectTrain::HasSkinToUse() const
{
    UserSkinObjectComponent* skins = UserSkinComponent();
    const std::shared_ptr<UserSkin> last = skins != nullptr ? skins->LastSkin() : nullptr;
    return last != nullptr && last->IsAvailable();
}

void MapObjectTrain::OnClick()
{
    const UserTrainOrders* orders = Orders();
    // While the orders are locked by a request the tap is dropped entirely, before the base class
    // or any sound.
    if (orders != nullptr && orders->LockedByRequest) {
        return;
    }
    MapObject::OnClick();
    PlaySoundTrainStop();
    MapObjectRailwayStation* station = _railwayStation.Get();
    // The train has no window of its own and passes the tap to the station, except while that is
    // under construction.
    if (station != nullptr && station->UserMapObject != nullptr && !station->UserMapObject->IsUnderConstruction()) {
        station->OnClick();
    }
}

// The pending promise stands for the playing loop, and resolving it stops the sound. Any earlier
// loop is ended first, so at most one promise is pending.
void MapObjectTrain::PlaySoundTrainLoop()
{
    StopSoundTrainLoop();
    engine::Promise<void> loop;
    loopSoundPromise = loop;
    if (SoundManager* sound = TrainSound()) {
        sound->PlaySoundTrainLoop();
    }
    loop.Then([] {
        if (SoundManager* sound = TrainSound()) {
            sound->StopSoundTrainLoop();
        }
    });
}

void MapObjectTrain::StopSoundTrainLoop()
{
    if (loopSoundPromise.has_value() && loopSoundPromise->IsPending()) {
        loopSoundPromise->Resolve();
    }
    loopSoundPromise.reset();
}

void MapObjectTrain::PlaySoundTrainStart()
{
    if (SoundManager* sound = TrainSound()) {
        sound->PlaySoundTrainStart();
    }
}

void MapObjectTrain::PlaySoundTrainStop()
{
    if (SoundManager* sound = TrainSound()) {
        sound->PlaySoundTrainStop();
    }
}

UserTrainOrders* MapObjectTrain::Orders() const
{
    // The train of the farm's owner: a friend's farm shows the friend's.
    const MapBase* map = Container();
    const UserData* owner = map != nullptr ? MapObjectFeatures::PlayerOfUid(map->OwnerUid()) : nullptr;
    return owner != nullptr ? owner->TrainOrders.get() : nullptr;
}

bool MapObjectTrain::IsOwnerCurrent() const
{
    const MapBase* map = Container();
    return map != nullptr && map->IsHome();
}

// True only during an actual ride. While ComeIn waits for its wagons the state is already IN but
// this is still false.
bool MapObjectTrain::IsMoving() const
{
    const IsoMovableLogic* logic = MovableLogic();
    return logic != nullptr && logic->IsMoving;
}

void MapObjectTrain::OnDestroy()
{
    StopSoundTrainLoop();
    _stateTimer.Dispose();
    _friendTimer.Dispose();
    _ordersUpdated.Dispose();
    MapObjectAlarmIcon::Close(friendAlarm, _friendAlarmTap, _friendAlarmSpawn);
    MapObject::OnDestroy();
    // The event controller may be gone before the train. The listener is removed with the same
    // object and method it was added with, and only if Init added it.
    if (_listening && EventController::Instance() != nullptr) {
        EventController::RemoveListener(EventController::EventDelegate<MapEvents::UserMapObjectUpdate>(this, &MapObjectTrain::OnSkinUpdate));
    }
    _listening = false;
}

/*
 * Runs a farm map from loading to teardown, with one set of objects for every farm and further
 * ones for the player's own. Init makes the expansions, waits for MapBase, fills the scene and
 * only then subscribes to events; later lottery, drop box and offer events go through the same
 * methods that placed the first characters. Scene objects are kept in handles, and an empty handle
 * means that the object may be made, which lets the create and update methods be called
 * repeatedly. The camera opening is a separate promise chain that checks the map again at each
 * step. OnDestroy takes back the subscriptions recorded in the flags and disposables.
 */
#include "Map/MapHome.h"

#include "Events/EventController.h"
#include "Game.h"
#include "GameLogger.h"
#include "Map/Components/MapObjectHomePersComponent.h"
#include "Map/Components/MapObjectPersBuilderComponent.h"
#include "Map/Expansions/MapHomeExpansion.h"
#include "Map/Expansions/MapSurfaceExpansions.h"
#include "Map/MapObjectPlayer.h"
#include "Map/MapHomeRenderer.h"
#include "Map/MapObjects/DropBoxPostman.h"
#include "Map/MapObjects/MapObjectDeliveryCar.h"
#include "Map/MapObjects/EstateRestorerCar.h"
#include "Map/MapObjects/EstateRestorerPers.h"
#include "Map/MapObjects/FlowerPers.h"
#include "Map/MapObjects/MapObjectDropBoxPrize.h"
#include "Map/MapObjects/MapObjectEstatePostman.h"
#include "Map/MapObjects/MapObjectHelicopterBase.h"
#include "Map/MapObjects/MapObjectOrdersBoard.h"
#include "Map/MapObjects/MapObjectOrdersBoardCar.h"
#include "Map/MapObjects/MapObjectPresetRemovable.h"
#include "Map/MapObjects/MapObjectRailwayStation.h"
#include "Map/MapObjectFactory.h"
#include "Map/MapObjects/MapObjectStoryOffer.h"
#include "Map/MapObjects/MapObjectTrain.h"
#include "Map/MapObjects/MapObjectTutorPers.h"
#include "Map/MapObjects/Postman.h"
#include "Map/MapObjects/Worker1.h"
#include "Map/MapPersOrderController.h"
#include "Map/Offers/MapOfferController.h"
#include "Static/Entities/Entity.h"
#include "UI/OffersController.h"
#include "UI/ServerWindowsController.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/DropBox/UserDropBox.h"
#include "User/Estate2/UserEstate2Battlepass.h"
#include "User/GameChecks.h"
#include "User/Map/Components/UserMapObjectPlayerComponent.h"
#include "User/Map/UserMap.h"
#include "User/Map/UserMapObject.h"
#include "User/Map/UserSkins.h"
#include "User/Offers/Flowers/UserOfferFlowers.h"
#include "User/Offers/UserOffers.h"
#include "User/Offers/UserStoryOffer.h"
#include "User/Rewards/UserLottery.h"
#include "User/UserData.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"

#include <climits>
#include <stdexcept>
#include <utility>

namespace {

constexpr int NEW_LAYOUT_VERSION = 3;

// The first map object of the class, named for look-ups by name.
template <class T>
T* NamedHomeObject(const MapBase& map, const char* name)
{
    // The search stops at the first match in map order, and only that object is renamed. A farm
    // without such a building yields null, so the handles filled from here can be empty.
    for (MapObject* object : map.MapObjects()) {
        if (auto* found = dynamic_cast<T*>(object)) {
            found->GetGameObject().SetName(name);
            return found;
        }
    }
    return nullptr;
}

// Makes the vehicle, names it and puts it on the map. The caller gets a reference to keep in a
// handle, not ownership.
template <class T>
T& AddHomeVehicle(MapBase& map, IsoCell size, const char* name)
{
    T& vehicle = map.CreateIsoObject<T>(size);
    vehicle.GetGameObject().SetName(name);
    map.AddChild(vehicle);
    return vehicle;
}

engine::Promise<void> StartWindowsPlayed()
{
    // Without a controller there is nothing to wait for, and a resolved promise lets the camera
    // opening go on instead of hanging.
    return Game::ServerWindowsController != nullptr ? Game::ServerWindowsController->QueueDeferred()
                                                    : engine::Promise<void>::Resolved();
}

engine::Promise<void> AllWindowsClosed()
{
    WindowsController* windows = Game::Windows();
    return windows != nullptr ? windows->WhenAllClosed() : engine::Promise<void>::Resolved();
}

} // namespace

MapHome::MapHome() = default;

// Defined here and not in the header because the unique_ptr members point to classes that the
// header only declares; deleting them needs the full types included above.
MapHome::~MapHome() = default;

void MapHome::CreateRenderer() { SetRenderer<MapHomeRenderer>(); }

// Version 2 gives the old exit {21, 9}, while version 3 and later give {21, -13}.
IsoCell MapHome::GetRightExitPath() { return Game::MapHomeVersion < NEW_LAYOUT_VERSION ? RIGHT_EXIT_OLD : RIGHT_EXIT; }

engine::Promise<void> MapHome::Init(Progress onProgress)
{
    // Made before MapBase::Init so that a tile check during loading already respects the
    // expansions; IsTileFree treats a null pointer as no restriction at all.
    Expansions = std::make_unique<MapSurfaceExpansions>(*this);
    engine::Handle<MapHome> self(this);
    return MapBase::Init(std::move(onProgress)).Then([self] {
        MapHome* map = self.Get();
        if (map == nullptr) {
            return;
        }
        map->Expansions->Update();
        map->Expansions->OnMapCreated();
        map->CreateCommonObjects();
        // False puts a prize or parcel that is already waiting straight into the scene.
        // AddListeners comes afterwards, so later changes arrive through the subscriptions and may
        // walk in.
        map->OnUpdateLottery(false);
        map->OnUpdateDropBox(false);
        map->AddListeners();
        if (map->IsHome()) {
            map->PersOrderController = std::make_unique<MapPersOrderController>(*map);
        }
        if (map->UserMap().OwnerUid() == UserData::FAKE_FRIEND_UID) {
            map->CreateAlice();
        }
        // A friend's map follows expansion changes through this event. The flag tells OnDestroy
        // that there is a listener to remove.
        if (!map->IsHome() && EventController::Instance() != nullptr) {
            EventController::AddListener(
                EventController::EventDelegate<MapEvents::UserMapExpansionsUpdate>(map, &MapHome::OnExpansionsUpdate));
            map->_friendListener = true;
        }
        if (map->MapOfferController == nullptr) {
            map->MapOfferController = std::make_unique<::MapOfferController>(*map);
            map->MapOfferController->Start();
        }
    });
}

MapObjectStoryOffer* MapHome::GetStoryOfferMapObject() const
{
    // Null has two causes, no object with this model id or one of another class, and
    // CreateStoryOfferObject treats both as a map without a plot.
    return dynamic_cast<MapObjectStoryOffer*>(GetObjectByEntityModelId("story_offer_object"));
}

MapObject* MapHome::GetAnimalUpgrader() const { return GetObjectByEntityModelId("AnimalUpgrader"); }

std::vector<MapObjectPresetRemovable*> MapHome::GetAllRemovableByExpansion(const MapHomeExpansion& expansion) const
{
    std::vector<MapObjectPresetRemovable*> found;
    for (MapObject* object : MapObjects()) {
        auto* removable = dynamic_cast<MapObjectPresetRemovable*>(object);
        if (removable != nullptr && expansion.ContainsTile(removable->Position())) {
            found.push_back(removable);
        }
    }
    return found;
}

// Finds the scene part by the address of the expansion, so a copy of the same expansion matches
// nothing. An empty optional means that no scene part shows it; an empty vector means that one
// does but holds no removables.
std::optional<std::vector<MapObjectPresetRemovable*>> MapHome::GetAllRemovableByExpansion(const UserMapExpansion& expansion) const
{
    if (Expansions == nullptr) {
        return std::nullopt;
    }
    for (const MapHomeExpansion* shown : Expansions->Expansions()) {
        if (shown->Expansion == &expansion) {
            return GetAllRemovableByExpansion(*shown);
        }
    }
    return std::nullopt;
}

void MapHome::CreateCommonObjects()
{
    // The buildings are looked up among the objects MapBase has already placed, whereas the
    // vehicles are made here. A vehicle therefore exists even when its building was not found.
    OrdersBoard = NamedHomeObject<MapObjectOrdersBoard>(*this, "MapObjectOrdersBoard");
    OrdersCar = &AddHomeVehicle<MapObjectOrdersBoardCar>(*this, MapObjectOrdersBoardCar::SIZE, "MapObjectOrdersBoardCar");
    DeliveryCar = &AddHomeVehicle<MapObjectDeliveryCar>(*this, MapObjectDeliveryCar::SIZE, "MapObjectDeliveryCar");
    RailwayStation = NamedHomeObject<MapObjectRailwayStation>(*this, "MapObjectRailwayStation");
    Train = &AddHomeVehicle<MapObjectTrain>(*this, MapObjectTrain::SIZE, "MapObjectTrain");
    HelicopterBase = NamedHomeObject<MapObjectHelicopterBase>(*this, "MapObjectHelicopterBase");
    CreatePostman();
    CreateEstateRestorer();
    // Skins that came before this scene was built reach its objects now.
    if (Game::User != nullptr && Game::User->Skins != nullptr) {
        Game::User->Skins->LateSkinsUpdate();
    }
}

void MapHome::AddListeners()
{
    if (!IsHome() || Game::User == nullptr) {
        return;
    }
    // The first host and story building are placed directly, since the subscription below reports
    // only later updates.
    CreateFlowerPers();
    PlaceStoryOffer();
    if (EventController::Instance() != nullptr) {
        EventController::AddListener(
            EventController::EventDelegate<UserEvents::UserOffersUpdated>(this, &MapHome::OnOffersUpdated));
        _offersListener = true;
    }
    // The callbacks below belong to objects that can outlive the map, so they reach it through a
    // handle and do nothing once it has gone.
    engine::Handle<MapHome> self(this);
    if (Game::User->Lottery != nullptr) {
        _lotteryListener = Game::User->Lottery->OnUpdate.Subscribe([self](bool needComeIn) {
            if (MapHome* map = self.Get()) {
                map->OnUpdateLottery(needComeIn);
            }
        });
    }
    if (Game::User->DropBox != nullptr) {
        _dropBoxListener = Game::User->DropBox->OnUpdate.Subscribe([self] {
            if (MapHome* map = self.Get()) {
                // The overload without arguments passes true, so a box that turns up during play
                // is carried in by the postman, unlike one found in Init.
                map->OnUpdateDropBox();
            }
        });
    }
    _offerAddListener = OffersController::OfferAddEvent.Subscribe([self](const IOfferIconTimerData* offer) {
        if (MapHome* map = self.Get()) {
            map->OnOfferAdd(offer);
        }
    });
    _offerRemoveListener = OffersController::OfferRemoveEvent.Subscribe([self](const IOfferIconTimerData* offer) {
        if (MapHome* map = self.Get()) {
            map->OnOfferRemove(offer);
        }
    });
}

void MapHome::OnOfferAdd(const IOfferIconTimerData* userOffer)
{
    const auto* flowers = dynamic_cast<const UserOfferFlowers*>(userOffer);
    // The same event may also reach the farm through OnOffersUpdated. Whichever comes first fills
    // the handle, and the other then leaves the host alone.
    if (!FlowerPers && flowers != nullptr) {
        FlowerPers = flowers->CreatePers(*this);
    }
}

void MapHome::OnOfferRemove(const IOfferIconTimerData* userOffer)
{
    if (dynamic_cast<const UserStoryOffer*>(userOffer) != nullptr) {
        // A null offer asks for the placeholder. Nobody waits for the result here, so a failed
        // load is dropped instead of being passed on.
        CreateStoryOfferObject(nullptr).Catch([](const std::exception_ptr&) {});
    } else if (dynamic_cast<const UserOfferFlowers*>(userOffer) != nullptr) {
        // Inside this class the member FlowerPers hides the class of that name, hence the leading
        // colons; the other handles named after their class need the same.
        if (::FlowerPers* pers = FlowerPers.Get()) {
            pers->RemoveFromParent();
        }
        FlowerPers = nullptr;
    }
}

::MapObjectEstatePostman* MapHome::CreatePostman()
{
    // A filled handle skips the creation, so a repeated call returns the same postman. When a
    // condition fails and none was made before, the result is null.
    if (IsHome() && !MapObjectEstatePostman && Game::Checks != nullptr && Game::Checks->IsEstate2Available(false)
        && !UserEstate2Battlepass::IsCurrentPassOver()) {
        auto& postman = CreateIsoObject<::MapObjectEstatePostman>({1, 1});
        AddChild(postman);
        MapObjectEstatePostman = &postman;
    }
    return MapObjectEstatePostman.Get();
}

void MapHome::CreateEstateRestorer()
{
    // Restorer and car are made together, so the restorer's handle alone guards both against a
    // second call.
    if (!IsHome() || EstateRestorer || Game::Checks == nullptr || !Game::Checks->IsEstateRestorerAvailable()) {
        return;
    }
    auto& restorer = CreateIsoObject<EstateRestorerPers>({1, 1});
    AddChild(restorer);
    EstateRestorer = &restorer;
    auto& car = CreateIsoObject<::EstateRestorerCar>(::EstateRestorerCar::SIZE);
    AddChild(car);
    EstateRestorerCar = &car;
}

void MapHome::OnUpdateLottery(bool needComeIn)
{
    if (!IsHome() || Game::User == nullptr || Game::User->Lottery == nullptr) {
        return;
    }
    // Only a change of state acts: a prize without a postman brings one, a postman without a prize
    // leaves. In the two other cases nothing happens, so repeated updates do no harm.
    const bool prizeWaits = Game::User->Lottery->IsAvailable();
    if (prizeWaits && !LotteryPostman) {
        auto& postman = CreateIsoObject<Postman>({1, 1});
        AddChild(postman);
        LotteryPostman = &postman;
        if (needComeIn) {
            postman.ComeIn();
        } else {
            postman.StayOnRandomPosition();
        }
    } else if (!prizeWaits && LotteryPostman) {
        LotteryPostman->GoOut();
        // The handle is emptied as soon as he starts to leave, so a prize that arrives meanwhile
        // gets a new postman instead of being tied to the departing one.
        LotteryPostman = nullptr;
    }
}

void MapHome::OnUpdateDropBox(bool needComeIn)
{
    if (!IsHome() || Game::User == nullptr || Game::User->DropBox == nullptr) {
        return;
    }
    const bool available = Game::User->DropBox->IsAvailable(UserDropBox::LEVEL_UP);
    // Both handles are tested because the postman is on his way before there is a parcel. With the
    // parcel's handle alone, a second update during his walk would send another postman.
    if (available && !DropBoxPostman && !DropBoxPrize) {
        if (!needComeIn) {
            CreateDropBox();
            return;
        }
        auto& postman = CreateIsoObject<::DropBoxPostman>({1, 1});
        AddChild(postman);
        DropBoxPostman = &postman;
        engine::Handle<MapHome> self(this);
        // The parcel is laid only when the postman reports his arrival, and by then the map may be
        // gone, hence the handle.
        postman.ComeIn([self] {
            if (MapHome* map = self.Get()) {
                map->CreateDropBox();
            }
        });
    } else if (!available && DropBoxPrize) {
        DropBoxPrize->RemoveFromParent();
        DropBoxPrize = nullptr;
    }
}

void MapHome::CreateDropBox()
{
    auto& prize = CreateIsoObject<MapObjectDropBoxPrize>({1, 1});
    prize.SetPosition(::DropBoxPostman::AVAILABLE_POSITIONS[0], true, true);
    AddChild(prize);
    DropBoxPrize = &prize;
}

MapObjectTutorPers& MapHome::CreateAlice()
{
    auto& alice = CreateIsoObject<MapObjectTutorPers>(MapObjectTutorPers::SIZE);
    AddChild(alice);
    Alice = &alice;
    alice.InitAtAliceHome();
    return alice;
}

Worker1& MapHome::CreateWorkerHummer()
{
    if (!WorkerHummer) {
        auto& worker = CreateIsoObject<Worker1>({1, 1});
        AddChild(worker);
        WorkerHummer = &worker;
    }
    return *WorkerHummer;
}

void MapHome::CreateFlowerPers()
{
    if (!IsHome() || FlowerPers || Game::User == nullptr || Game::User->Offers == nullptr) {
        return;
    }
    // The first available flower offer in list order wins, and the search ends there because the
    // farm has room for one host.
    for (const std::shared_ptr<UserOffer>& offer : Game::User->Offers->All) {
        const auto* flowers = dynamic_cast<const UserOfferFlowers*>(offer.get());
        if (flowers != nullptr && flowers->IsAvailable()) {
            FlowerPers = flowers->CreatePers(*this);
            return;
        }
    }
}

void MapHome::OnOffersUpdated(const UserEvents::UserOffersUpdated&)
{
    // A host whose offer has gone must leave before CreateFlowerPers runs, because that method
    // returns early while the handle is filled. In the reverse order a new event would get no host
    // in this update.
    if (::FlowerPers* pers = FlowerPers.Get(); pers != nullptr && pers->Offer() == nullptr) {
        pers->RemoveFromParent();
        FlowerPers = nullptr;
    }
    CreateFlowerPers();
    PlaceStoryOffer();
}

void MapHome::PlaceStoryOffer()
{
    if (!IsHome() || Game::User == nullptr || Game::User->Offers == nullptr) {
        return;
    }
    // Stays null when no story offer is available, which makes the call below bring back the
    // placeholder.
    std::shared_ptr<UserStoryOffer> running;
    for (const std::shared_ptr<UserOffer>& offer : Game::User->Offers->All) {
        auto story = std::dynamic_pointer_cast<UserStoryOffer>(offer);
        if (story != nullptr && story->IsAvailable()) {
            running = std::move(story);
            break;
        }
    }
    CreateStoryOfferObject(running).Catch([](const std::exception_ptr&) {});
}

engine::Promise<void> MapHome::CreateStoryOfferObject(const std::shared_ptr<UserStoryOffer>& storyOffer)
{
    MapObjectStoryOffer* old = GetStoryOfferMapObject();
    if (old == nullptr) {
        return engine::Promise<void>::Resolved();
    }
    // PlaceStoryOffer runs on each offers update, and this test keeps an unchanged building from
    // being rebuilt. Two null pointers are equal too, so a placeholder also stays, and the caller
    // gets the promise of the load already started.
    if (old->Offer == storyOffer) {
        return old->LoadContentPromise;
    }
    // The shared pointer is copied before the old object is removed, since the replacement has to
    // stand on the same plot model and the old object may not survive its removal.
    const std::shared_ptr<::UserMapObject> plot = old->UserMapObject;
    old->GetGameObject().SetActive(false);
    old->RemoveFromParent();
    MapObject* building = storyOffer != nullptr ? &storyOffer->CreateMapObject(*this, plot)
                                                : (Factory != nullptr ? Factory->Create(plot) : nullptr);
    // Happens when there is no factory or it makes nothing. The old building is already off the
    // map by now, so the plot stays empty and no event is sent.
    if (building == nullptr) {
        return engine::Promise<void>::Resolved();
    }
    AddChild(*building);
    // Sent after AddChild, so listeners find the building on the map, though its content may still
    // be loading.
    EventController::TriggerEvent(MapEvents::StoryOfferObjectCreated(building));
    return building->LoadContentPromise;
}

void MapHome::OnExpansionsUpdate(const MapEvents::UserMapExpansionsUpdate&)
{
    if (Expansions != nullptr) {
        Expansions->Update();
    }
}

void MapHome::CreatePlayer()
{
    // A friend's farm gets no figure, so Player stays empty there and SetPlayerPosition does
    // nothing.
    if (!IsHome()) {
        return;
    }
    auto& player = CreateIsoObject<MapObjectPlayer>({1, 1});
    player.GetGameObject().SetName("Player");
    AddChild(player);
    Player = &player;
    auto model = std::make_shared<::UserMapObject>(0, Entity::GetFake(), &UserMap());
    // Added before the model is handed over, because the pointer is moved from in the next call.
    model->AddUserMapComponent<UserMapObjectPlayerComponent>();
    player.UpdateByUserMapObject(std::move(model), true, true);
    // Set a second time because taking the model names the object after its fake entity.
    player.GetGameObject().SetName("Player");
    player.AddMapComponent<MapObjectPersBuilderComponent>();
    player.AddMapComponent<MapObjectHomePersComponent>();
}

void MapHome::SetPlayerPosition()
{
    if (MapObject* player = Player.Get()) {
        player->SetPosition(START_POSITION, true, true);
    }
}

bool MapHome::IsTileFree(IsoCell pos, const IsoObject* target) const
{
    // The base check runs first and a failure there settles the answer. Before Init has made the
    // expansions, the base check alone decides.
    return MapBase::IsTileFree(pos, target) && (Expansions == nullptr || Expansions->IsTileAvailable(pos));
}

void MapHome::SetDisposed()
{
    MapBase::SetDisposed();
    if (Expansions != nullptr) {
        Expansions->SetDisposed();
    }
    if (PersOrderController != nullptr) {
        PersOrderController->Dispose();
    }
    // OnDestroy disposes this controller as well and the pointer is not cleared here, so its
    // Dispose must put up with a second call.
    if (MapOfferController != nullptr) {
        MapOfferController->Dispose();
    }
}

IsoCell MapHome::NextGoPosition() const
{
    if (!IsHome()) {
        return START_POSITION;
    }
    IsoCell best = START_POSITION;
    // Compares squared distances, which keeps the order without a square root. From {22, 69}, a
    // building at {25, 65} scores 9 + 16 = 25 and one at {20, 70} scores 4 + 1 = 5, so the second
    // wins. The strict comparison keeps the earlier of two equals, and without buildings the start
    // cell remains.
    long long bestDistance = LLONG_MAX;
    for (const auto& object : UserMap().GetAllBuildedObjects<::UserMapObject>()) {
        const long long dx = object->Position().x - START_POSITION.x;
        const long long dy = object->Position().y - START_POSITION.y;
        if (dx * dx + dy * dy < bestDistance) {
            bestDistance = dx * dx + dy * dy;
            best = {object->Position().x, object->Position().y};
        }
    }
    return best;
}

bool MapHome::CameraAlive() const { return !Disposed && ViewPort && ViewPort->World() != nullptr; }

engine::Promise<void> MapHome::GoToStartPosition()
{
    engine::Handle<MapHome> self(this);
    // Each step checks that the map and its camera are still there.
    auto guard = [self]() -> MapHome& {
        if (!self || !self->CameraAlive()) {
            throw std::runtime_error("[MapHome] The map went during its camera opening");
        }
        return *self;
    };
    engine::Promise<void> shown;
    if (EventController::Instance() != nullptr) {
        // Registered before the camera is placed, so the event cannot slip by in between. The
        // captured promise shares its state with the one the chain below hangs on, and the pending
        // test prevents resolving it twice.
        EventController::AddListenerOnce(EventController::EventDelegate<MapEvents::MapFullyLoadedAndShowedEvent>(
            this, [shown](const MapEvents::MapFullyLoadedAndShowedEvent&) mutable {
                if (shown.IsPending()) {
                    shown.Resolve();
                }
            }));
    }
    if (!CameraAlive()) {
        return engine::Promise<void>::Rejected(std::make_exception_ptr(std::runtime_error("[MapHome] The map has no camera")));
    }
    // A flight of zero seconds sets the opening view at once, and the last step later compares the
    // camera's centre with this cell.
    ViewPort->MoveTo(StartPosition(), 0.0f, MaxZoom());
    // The flight waits for the server's start-up windows: it would zoom in behind them.
    return shown.Then([guard] {
                    guard();
                    return StartWindowsPlayed();
                })
        .Then([guard] {
            guard();
            return AllWindowsClosed();
        })
        .Then([guard] {
            guard();
            return Utils::NextFrame(OPENING_FRAMES);
        })
        .Then([guard] {
            // Asked again because a window may have opened during the frames just waited.
            guard();
            return AllWindowsClosed();
        })
        .Then([guard] {
            MapHome& map = guard();
            // A centre that differs from the start cell means the camera has been moved since it
            // was placed, so the opening ends without a flight and leaves the view alone.
            if (map.ViewPort->CenterPoint() != map.StartPosition()) {
                return engine::Promise<void>::Resolved();
            }
            const IsoCell target = map.NextGoPosition();
            GameLogger::info("[MapHome] The camera opens on " + std::to_string(target.x) + " " + std::to_string(target.y));
            return map.ViewPort->MoveTo(target, OPENING_FLIGHT_SECONDS, map.DefaultZoom());
        });
}

void MapHome::OnDestroy()
{
    // The removal builds its delegate from the same object and method as the subscription did, so
    // the two have to be changed together. The flag limits it to a listener that was really added.
    if (_friendListener && EventController::Instance() != nullptr) {
        EventController::RemoveListener(
            EventController::EventDelegate<MapEvents::UserMapExpansionsUpdate>(this, &MapHome::OnExpansionsUpdate));
    }
    _friendListener = false;
    if (_offersListener && EventController::Instance() != nullptr) {
        EventController::RemoveListener(
            EventController::EventDelegate<UserEvents::UserOffersUpdated>(this, &MapHome::OnOffersUpdated));
    }
    _offersListener = false;
    // These four stay unset on a friend's farm, where AddListeners returns before subscribing.
    _lotteryListener.Dispose();
    _dropBoxListener.Dispose();
    _offerAddListener.Dispose();
    _offerRemoveListener.Dispose();
    if (MapOfferController != nullptr) {
        MapOfferController->Dispose();
    }
    // The base teardown comes last, so that the listeners and the offer controller are released
    // while the map's base part is still intact.
    MapBase::OnDestroy();
}

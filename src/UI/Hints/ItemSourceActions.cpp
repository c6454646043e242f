/*
 * Finds where an item comes from and leads the player there, working through the Game globals and
 * logging a warning when the producer, the station or the windows controller is absent.
 * ShowRailwayStation has the most branches: TrainTakesOrders chooses between a tap on the station,
 * prepared by LeadToItemOnTrain, and a plain camera move with an optional hand. The globals are
 * tested for null before use, so a lookup made without game data gives null.
 */
#include "UI/Hints/ItemSourceActions.h"

#include "Game.h"
#include "GameLogger.h"
#include "IsoEngine/IsoViewPort.h"
#include "Map/MapBase.h"
#include "Map/MapObject.h"
#include "Static/Entities/Entities.h"
#include "Static/Entities/EntityProduction.h"
#include "Static/Items/Item.h"
#include "Static/Items/Items.h"
#include "Static/Shop/ShopItemEntity.h"
#include "Static/StaticData.h"
#include "Tutors/TutorController.h"
#include "Tutors/TutorTrainSearchItem.h"
#include "UI/FastSearch/ItemsProductionFastSearchController.h"
#include "UI/Hints/ItemWhereCanGetHintBubble.h"
#include "UI/WindowsSystem/Components/WindowsControllerExtension.h"
#include "User/GameChecks.h"
#include "User/Map/UserMapObject.h"
#include "User/Train/UserTrainOrders.h"
#include "User/UserData.h"

#include "engine/scene/Handle.h"

#include <string>

std::shared_ptr<Entity> ItemSourceActions::FindProducer(const Item& item)
{
    return item.FindWhereCanProduce();
}

bool ItemSourceActions::CanGetByTrain(const Item& item)
{
    return item.CanGetFromTrain() || item.CanPossiblyGetByTrainNext();
}

std::shared_ptr<Entity> ItemSourceActions::RailwayStation()
{
    return Game::Static != nullptr && Game::Static->Entities != nullptr ? Game::Static->Entities->Get(RAILWAY_STATION)
                                                                        : nullptr;
}

void ItemSourceActions::ShowProducer(const Item& item, bool shopCheck)
{
    // The search controller takes a shared pointer but the caller passes only a reference, so the
    // catalogue record with the same Id is used. An item without such a record is refused in the
    // same way as one without a producer.
    std::shared_ptr<Item> held = Held(item);
    if (held == nullptr || FindProducer(item) == nullptr) {
        GameLogger::warning("[ItemSourceActions] Nothing makes the item " + item.ModelId);
        return;
    }
    ItemsProductionFastSearchController(std::move(held)).OnClickItem(shopCheck);
}

void ItemSourceActions::ShowRailwayStation(const Item& item)
{
    MapBase* map = Game::Map();
    MapObject* station = map != nullptr ? map->GetObjectByEntityModelId(std::string(RAILWAY_STATION)) : nullptr;
    if (station == nullptr) {
        GameLogger::warning("[ItemSourceActions] No railway station on the map for " + item.ModelId);
        return;
    }
    // The tutorial is started before the tap. Without a view port the camera promise is already
    // resolved, so the tap need not wait for any movement.
    if (TrainTakesOrders(*station)) {
        LeadToItemOnTrain(item);
        GoToAndClick(*station);
        return;
    }
    MoveCameraTo(*station).Done();
    // A train not open at the player's level gets no hand either.
    if (Game::Checks != nullptr && Game::Checks->IsTrainAvailable(false)) {
        ItemWhereCanGetHintBubble::GetTutorHandOnMapObject(station);
    }
}

std::shared_ptr<Item> ItemSourceActions::Held(const Item& item)
{
    return Game::Static != nullptr && Game::Static->Items != nullptr ? Game::Static->Items->Get(item.Id) : nullptr;
}

void ItemSourceActions::LeadToItemOnTrain(const Item& item)
{
    // A train that is under way and brings the item shows it on its own screen.
    const UserTrainOrders* train = Game::User != nullptr ? Game::User->TrainOrders.get() : nullptr;
    // With no train orders there is nothing to search. Once the time to start is down to 0 and the
    // current train can bring the item, the tap alone is enough; with 30 still left, or an item
    // that only a next train may bring, the tutorial goes ahead.
    if (train == nullptr || (train->TimeLeftToStart() <= 0 && item.CanGetFromTrain())) {
        return;
    }
    TutorController* tutor = Game::Tutor();
    std::shared_ptr<Item> held = Held(item);
    if (tutor != nullptr && held != nullptr) {
        tutor->RunSearchItemTutor(std::make_shared<TutorTrainSearchItem>(std::move(held)));
    }
}

void ItemSourceActions::OpenShop(const Entity& entity)
{
    WindowsController* windows = Game::Windows();
    if (windows == nullptr) {
        GameLogger::warning("[ItemSourceActions] No windows to open the shop on " + entity.ModelId);
        return;
    }
    // The local owner keeps the raw pointer valid for the whole of the call below.
    const auto shopItem = ShopItemEntity::FakeShopItem(entity.Id);
    WindowsControllerExtension::OpenShopScreen(*windows, shopItem.get());
}

void ItemSourceActions::GoToAndClick(MapObject& object)
{
    // The camera arrives later, and the object may be destroyed by then. The handle then tests
    // false and the tap is dropped, where a captured reference would dangle.
    engine::Handle<MapObject> target(&object);
    MoveCameraTo(object).Done([target] {
        if (target) {
            target->OnClick();
        }
    });
}

engine::Promise<void> ItemSourceActions::MoveCameraTo(const MapObject& object)
{
    MapBase* map = Game::Map();
    // A resolved promise lets the caller's next step, such as the tap, still run when there is no
    // view to move.
    if (map == nullptr || !map->ViewPort) {
        return engine::Promise<void>::Resolved();
    }
    return map->ViewPort->ZoomAndMove(CAMERA_ZOOM, object.WorldPosition(), CAMERA_TIME);
}

bool ItemSourceActions::TrainTakesOrders(const MapObject& station)
{
    if (Game::Checks == nullptr || !Game::Checks->IsTrainAvailable(false)) {
        return false;
    }
    // Orders need an available train, a station that is no longer under construction and time left
    // before the end; exactly 0 left already counts as over.
    const UserTrainOrders* train = Game::User != nullptr ? Game::User->TrainOrders.get() : nullptr;
    const bool built = station.UserMapObject != nullptr && !station.UserMapObject->IsUnderConstruction();
    return built && train != nullptr && train->TimeLeftToEnd() > 0;
}

/*
 * Carries out the steps that lead a player to an order's goal, acting on whatever map and windows
 * the game has at that moment. Callers reach it through Instance and chain the steps by the
 * promises returned. Home objects are looked up afresh for each camera move or click, since the
 * map may have changed in between. A building missing from the map leads to the shop instead.
 */
#include "User/EstateOrders/EstateOrderStarts.h"

#include "Game.h"
#include "GameLogger.h"
#include "IsoEngine/IsoViewPort.h"
#include "Map/MapBase.h"
#include "Map/MapHome.h"
#include "Map/MapObject.h"
#include "Map/MapObjects/MapObjectOrdersBoard.h"
#include "Map/MapObjects/MapObjectTrain.h"
#include "Static/Contracts/FarmContract.h"
#include "Static/Entities/Entity.h"
#include "Static/Items/Item.h"
#include "Static/Items/Items.h"
#include "Static/Shop/ShopItemEntity.h"
#include "Static/StaticData.h"
#include "UI/FastSearch/ItemsProductionFastSearchController.h"
#include "UI/WindowsSystem/Components/WindowsControllerExtension.h"
#include "User/Shop/UserShop.h"
#include "User/UserData.h"

#include "engine/scene/Handle.h"

#include <stdexcept>
#include <string>

namespace {

// Built on first use. The owning pointer itself is returned by reference, so that SetInstance can
// swap the object in place.
std::unique_ptr<EstateOrderStarts>& EstateOrderStartsHeld()
{
    static std::unique_ptr<EstateOrderStarts> held = std::make_unique<EstateOrderStarts>();
    return held;
}

MapObject* EstateOrderHomeMapObject(EstateOrderStarts::HomeObject object)
{
    // The cast also covers having no map, as casting null gives null. The result is null on
    // another player's map too, and may be null at home when the object isn't there.
    auto* home = dynamic_cast<MapHome*>(Game::Map());
    if (home == nullptr || !home->IsHome()) {
        return nullptr;
    }
    if (object == EstateOrderStarts::HomeObject::OrdersBoard) {
        return home->OrdersBoard.Get();
    }
    return home->Train.Get();
}

void OpenEstateOrderShop(const ShopItemEntity* shopItem)
{
    if (WindowsController* windows = Game::Windows()) {
        WindowsControllerExtension::OpenShopScreen(*windows, shopItem);
    } else {
        GameLogger::warning("[EstateOrderStarts] No windows to open the shop on");
    }
}

} // namespace

EstateOrderStarts& EstateOrderStarts::Instance() { return *EstateOrderStartsHeld(); }

void EstateOrderStarts::SetInstance(std::unique_ptr<EstateOrderStarts> starts)
{
    // The holder is never left empty, because Instance dereferences it untested. The previous
    // object is destroyed here, so a reference taken from Instance must not be kept across this
    // call.
    EstateOrderStartsHeld() = starts != nullptr ? std::move(starts) : std::make_unique<EstateOrderStarts>();
}

bool EstateOrderStarts::IsOnHomeFarm() const
{
    const MapBase* map = Game::Map();
    // Both conditions must hold: a farm that isn't the player's own fails here but passes
    // IsOnFarmOrHome.
    return map != nullptr && map->IsFarm() && map->IsHome();
}

bool EstateOrderStarts::IsOnFarmOrHome() const
{
    const MapBase* map = Game::Map();
    return map != nullptr && (map->IsFarm() || map->IsHome());
}

engine::Promise<void> EstateOrderStarts::GoToHomeFarm()
{
    Game* game = Game::Instance();
    return game != nullptr ? game->GoToUserFarm() : engine::Promise<void>::Rejected(nullptr);
}

engine::Promise<void> EstateOrderStarts::MoveCameraTo(HomeObject object)
{
    MapObject* target = EstateOrderHomeMapObject(object);
    if (target == nullptr) {
        return engine::Promise<void>::Rejected(
            std::make_exception_ptr(std::runtime_error("[EstateOrderStarts] The home farm lacks the object")));
    }
    // Needs no null test, since the target was just found on this map. Without a view port the
    // promise is resolved at once, so chained steps still run.
    MapBase* map = Game::Map();
    return map->ViewPort ? map->ViewPort->ZoomAndMoveTo(target, {}, BOARD_CAMERA_SECONDS) : engine::Promise<void>::Resolved();
}

void EstateOrderStarts::Click(HomeObject object)
{
    // A missing object makes the click do nothing, whereas MoveCameraTo reports it by rejecting.
    if (MapObject* target = EstateOrderHomeMapObject(object)) {
        target->OnClick();
    }
}

void EstateOrderStarts::ShowBuilding(const Entity& building)
{
    MapBase* map = Game::Map();
    MapObject* found = map != nullptr ? map->GetObjectByEntity(building) : nullptr;
    if (found == nullptr) {
        // The pointer behind get() lives at least until this statement ends, which covers the call
        // that opens the shop.
        OpenEstateOrderShop(ShopItemEntity::FakeShopItem(building.Id).get());
        return;
    }
    // The flight takes time and the object may be gone when it ends, so the callback holds a
    // handle and tests it before the tap. A raw pointer could dangle there.
    engine::Handle<MapObject> target(found);
    engine::Promise<void> flight = map->ViewPort
        ? map->ViewPort->ZoomAndMove(BUILDING_ZOOM, found->WorldPosition(), BUILDING_CAMERA_SECONDS)
        : engine::Promise<void>::Resolved();
    flight.Done([target] {
        if (target) {
            target->OnClick();
        }
    });
}

void EstateOrderStarts::OpenShopAt(const Entity& entity)
{
    const UserShop* shop = Game::User != nullptr ? Game::User->Shop.get() : nullptr;
    // With no user or no shop, null is passed on and the shop is opened without a chosen item.
    OpenEstateOrderShop(shop != nullptr ? shop->GetFirstEntityItem(entity).get() : nullptr);
}

void EstateOrderStarts::FastSearch(const std::shared_ptr<Item>& item, bool checkShopIfCanBuy)
{
    // The controller is a temporary that lives for this one statement.
    ItemsProductionFastSearchController(item).OnClickItem(checkShopIfCanBuy);
}

void EstateOrderStarts::FastSearch(const FarmContract& contract)
{
    // The search leads to where the contract's result is made, which is where the contract runs.
    const std::optional<ItemCount> result = contract.Result();
    const Items* items = Game::Static != nullptr ? Game::Static->Items.get() : nullptr;
    // The item is null when the contract has no result or the static data isn't loaded; the
    // controller is still built and clicked.
    ItemsProductionFastSearchController(result && items != nullptr ? items->Get(result->ItemId) : nullptr)
        .OnClickItem(false);
}

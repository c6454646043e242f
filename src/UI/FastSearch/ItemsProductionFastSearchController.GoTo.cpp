// How the production search takes the player somewhere: the camera flight to
// an object with its tap or hand, the production panel on the item's page,
// and the shop.

#include "UI/FastSearch/ItemsProductionFastSearchController.h"

#include "Game.h"
#include "IsoEngine/IsoViewPort.h"
#include "Map/MapBase.h"
#include "Map/MapObject.h"
#include "Map/MapObjects/MapObjectField.h"
#include "Map/MapObjects/MapObjectFishSlot.h"
#include "Map/MapObjects/MapObjectFruitTree.h"
#include "Map/MapObjects/MapObjectProduction.h"
#include "Static/Contracts/FarmContract.h"
#include "Static/Entities/Entities.h"
#include "Static/Entities/EntityConst.h"
#include "Static/Entities/EntityProduction.h"
#include "Static/Shop/ShopItemEntity.h"
#include "Static/StaticData.h"
#include "Tutors/TutorHand.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/Components/WindowsControllerExtension.h"
#include "User/GameChecks.h"
#include "User/Map/Production/UserMapObjectProduction.h"
#include "User/Map/UserMapObject.h"

#include "engine/core/Waits.h"

#include <string>

namespace {

// The map and the object are both still there.
bool ProductionGoStillThere(const engine::Handle<MapBase>& map, const engine::Handle<MapObject>& object)
{
    return map && object && !object->Disposed;
}

// Wraps the entity in a temporary shop item, since CanBuy takes shop items and not entities. A
// missing entity or missing checks count as "cannot buy".
bool ProductionGoCanBuy(const std::shared_ptr<Entity>& entity)
{
    const GameChecks* checks = Game::Checks.get();
    return entity != nullptr && checks != nullptr && checks->CanBuy(ShopItemEntity::FakeShopItem(entity).get());
}

void ProductionGoOpenShop(const std::shared_ptr<Entity>& entity)
{
    if (WindowsController* windows = Game::Windows()) {
        const auto shopItem = ShopItemEntity::FakeShopItem(entity);
        WindowsControllerExtension::OpenShopScreen(*windows, shopItem.get());
    }
}

} // namespace

// The promise is resolved at once when there is no windows controller, so callers can chain the
// next step either way.
engine::Promise<void> ItemsProductionFastSearchController::CloseAllScreens(std::string_view tag)
{
    WindowsController* windows = Game::Windows();
    return windows != nullptr ? windows->CloseAllScreensPromise(tag, false) : engine::Promise<void>::Resolved();
}

// Returns the object's entity at once, while the trip itself runs later: screens close, the camera
// flies, the content loads, one frame passes, then Arrive acts. The return value therefore says
// that a trip was started, not that it ended. An object without a user model gives null, which
// Search takes as a sign to try its next check.
std::shared_ptr<::Entity> ItemsProductionFastSearchController::GoToObject(
    MapObject& mapObject, bool withClick, std::shared_ptr<::Item> item)
{
    // The callbacks outlive this call, and the map may be replaced meanwhile. They hold handles
    // instead of the reference and test them again at each stage; once either is gone, the
    // remaining stages pass through without effect.
    const engine::Handle<MapBase> map(mapObject.Container());
    const engine::Handle<MapObject> object(&mapObject);
    CloseAllScreens(GO_TO_TAG)
        .Then([map, object] {
            IsoViewPort* viewPort = ProductionGoStillThere(map, object) ? map->ViewPort.Get() : nullptr;
            return viewPort != nullptr ? viewPort->ZoomAndMove(CAMERA_ZOOM, object->Position(), CAMERA_TIME)
                                       : engine::Promise<void>::Resolved();
        })
        .Then([map, object] {
            return ProductionGoStillThere(map, object) ? object->LoadContentPromise : engine::Promise<void>::Resolved();
        })
        .Then([] { return engine::Waits::NextFrame(); })
        .Done([map, object, withClick, item] {
            if (ProductionGoStillThere(map, object)) {
                Arrive(*object, withClick, item);
            }
        });
    return mapObject.UserMapObject != nullptr ? mapObject.UserMapObject->Entity : nullptr;
}

// Decides between a tap and a pointing hand. A tap needs withClick and a built object that is not
// under construction; everything else gets the hand, including an unbuilt object reached with
// withClick set.
void ItemsProductionFastSearchController::Arrive(
    MapObject& mapObject, bool withClick, const std::shared_ptr<::Item>& item)
{
    const auto& model = mapObject.UserMapObject;
    if (withClick) {
        const std::string modelId = model != nullptr && model->Entity != nullptr ? model->Entity->ModelId : "";
        const GameChecks* checks = Game::Checks.get();
        // An airship or station that is not available yet ends the trip here, with neither tap nor
        // hand.
        if (checks != nullptr
            && ((modelId == EntityConst::ENTITY_AIRSHIP && !checks->IsAirshipAvailable(true))
                || (modelId == EntityConst::ENTITY_RAILWAY_STATION && !checks->IsTrainAvailable(true)))) {
            return;
        }
        if (mapObject.IsBuilt() && model != nullptr && !model->IsUnderConstruction()) {
            if (auto* production = dynamic_cast<MapObjectProductionAbstract*>(&mapObject)) {
                // Productions need their own path because the item decides which page of the panel
                // opens. In the branch after this one a fruit tree is left alone, and any other
                // object gets its ordinary tap.
                ProductionClick(*production, item);
            } else if (dynamic_cast<MapObjectFruitTree*>(&mapObject) == nullptr) {
                mapObject.OnClick();
            }
            return;
        }
    }
    ShowHand(mapObject);
}

void ItemsProductionFastSearchController::ProductionClick(
    MapObjectProductionAbstract& production, const std::shared_ptr<::Item>& item)
{
    // The finished product waits on the object for the player's own tap.
    if (const UserMapObjectProduction* model = production.ProductionModel(); model != nullptr && model->HasCompletedContract()) {
        return;
    }
    const int page = PageOf(item.get(), production);
    // A negative page means the item has no place in this object's list, so it opens with a plain
    // tap. Otherwise PageOf has recognised one of the three types below; a type added there needs
    // a branch here too, or its tap does nothing.
    if (page < 0) {
        production.OnClick();
    } else if (auto* building = dynamic_cast<MapObjectProduction*>(&production)) {
        building->OnClick(page);
    } else if (auto* field = dynamic_cast<MapObjectField*>(&production)) {
        field->OnClick(page);
    } else if (auto* fishSlot = dynamic_cast<MapObjectFishSlot*>(&production)) {
        fishSlot->OnClick(page);
    }
}

void ItemsProductionFastSearchController::ShowHand(MapObject& mapObject)
{
    TutorHand::CreateHand(&mapObject, HAND_INTERVAL)
        .Done(
            [](const engine::Handle<TutorHand>& hand) {
                if (!hand) {
                    return;
                }
                // The hand arrives asynchronously, so the earlier one is closed only once its
                // successor exists. The comparison keeps a hand that is handed out twice from
                // closing itself.
                if (TutorHand* previous = _lastHand.Get(); previous != nullptr && previous != hand.Get()) {
                    previous->Close();
                }
                _lastHand = hand;
            },
            // A hand that cannot be made is logged where it is refused.
            [](const std::exception_ptr&) {});
}

// Returns the production entity when the shop is the answer, and null when there is nothing to
// offer. With needGo false no purchase check is made and nothing opens.
std::shared_ptr<::Entity> ItemsProductionFastSearchController::GoToShop(bool checkIfCanBuy, bool needGo) const
{
    const std::shared_ptr<EntityProduction> production = ProductionEntity();
    if (production == nullptr) {
        return nullptr;
    }
    if (!needGo) {
        return production;
    }
    std::shared_ptr<::Entity> shown = production;
    // A cote variant is shown in the shop as its basic entity when static data knows one. Only the
    // shop page changes: the caller still gets the production entity back.
    const auto basicId = EntityConst::GetCoteBasicEntityId(production->ModelId);
    if (basicId && Game::Static != nullptr && Game::Static->Entities != nullptr) {
        if (auto basic = Game::Static->Entities->Get(*basicId)) {
            shown = std::move(basic);
        }
    }
    // The basic entity is tried first, then the production itself. If only the second can be
    // bought, the shop opens on that one; if neither can, no screen is closed and null is
    // returned.
    if (checkIfCanBuy && !ProductionGoCanBuy(shown)) {
        shown = production;
        if (!ProductionGoCanBuy(shown)) {
            return nullptr;
        }
    }
    CloseAllScreens(GO_TO_SHOP_TAG)
        .Then([] {
            MapBase* map = Game::Map();
            Game* game = Game::Instance();
            // A farm or zoo map can show the shop directly; from any other map the player is first
            // taken to the farm. A failed switch ends in the empty handler below, so the shop
            // stays closed.
            const bool shopHere = map != nullptr && (map->IsFarm() || map->IsZoo());
            return shopHere || game == nullptr ? engine::Promise<void>::Resolved() : game->GoToUserFarm();
        })
        .Done([shown] { ProductionGoOpenShop(shown); }, [](const std::exception_ptr&) {});
    return production;
}

/*
 * Drives a production building's behaviour apart from its look. Init starts a timer that calls
 * OnTimerProduction each second, Start subscribes to offer updates, and OnDestroy undoes both. On
 * the player's own map a tap either opens the production panel, collects a finished contract once
 * the open screens are closed, or reports that its result does not fit. Starting a contract goes
 * through the base class and then tells the player's buffs.
 */
#include "Map/MapObjects/MapObjectProduction.h"

#include "Core/Sound/SoundManager.h"
#include "Events/EventController.h"
#include "Game.h"
#include "GameLogger.h"
#include "Map/MapBase.h"
#include "Static/Contracts/Contract.h"
#include "Static/Entities/Entity.h"
#include "Static/Items/Item.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/Map/Production/UserMapObjectProduction.h"
#include "User/Buffs/UserBuffs.h"
#include "User/Map/UserMap.h"
#include "User/Offers/UserOfferBuyAnimalFood.h"
#include "User/UserData.h"

#include "engine/core/FrameStreams.h"
#include "engine/scene/GameObject.h"

#include <string>
#include <utility>

namespace {

constexpr float ProductionTickSeconds = 1.0f;

} // namespace

void MapObjectProduction::Init(IsoCell size, IsoObjectContainer* container)
{
    MapObjectProductionAbstract::Init(size, container);
    // The timer callback holds a handle rather than the bare pointer, so a late tick finds nothing
    // instead of a destroyed building.
    engine::Handle<MapObjectProduction> self(this);
    _productionTimer = engine::FrameStreams::Interval(ProductionTickSeconds, [self] {
        if (MapObjectProduction* production = self.Get()) {
            production->OnTimerProduction();
        }
    });
}

void MapObjectProduction::Start()
{
    MapObjectProductionAbstract::Start();
    // The flag is set only after a real subscription. It prevents a double one and tells OnDestroy
    // whether there is anything to remove.
    if (!_offerListening && EventController::Instance() != nullptr) {
        EventController::AddListener(EventController::EventDelegate<UserEvents::UserOfferUpdated<UserOfferBuyAnimalFood>>(
            this, &MapObjectProduction::OnOfferAnimalUpdate));
        _offerListening = true;
    }
}

void MapObjectProduction::OnDestroy()
{
    // The controller may be gone before the building, so it is checked again here.
    if (_offerListening && EventController::Instance() != nullptr) {
        EventController::RemoveListener(EventController::EventDelegate<UserEvents::UserOfferUpdated<UserOfferBuyAnimalFood>>(
            this, &MapObjectProduction::OnOfferAnimalUpdate));
    }
    _offerListening = false;
    KillWorkTween();
    // The tween and the timer are stopped and the bubble is destroyed before the base class tears
    // down the rest.
    _productionTimer.Dispose();
    DestroySleepIcon();
    MapObjectProductionAbstract::OnDestroy();
}

bool MapObjectProduction::IsOwnMap() const
{
    // A building without a model or a map counts as not owned.
    return UserMapObject != nullptr && UserMapObject->UserMap != nullptr && UserMapObject->UserMap->IsOwnerCurrent();
}

void MapObjectProduction::CheckOfferProductionBoost() { CheckSpeedUpOffer(OfferProductionBoost, IsOwnMap()); }

void MapObjectProduction::OnOfferAnimalUpdate(const UserEvents::UserOfferUpdated<UserOfferBuyAnimalFood>& event)
{
    TakeUpdatedSpeedUpOffer(OfferProductionBoost, event.Offer, IsOwnMap());
}

// Asks about the owner of the map on screen, not of the building's own map as IsOwnMap does.
// Whether the building is working is not checked, because ShowIdle asks only for an idle one. A
// finished contract rules the bubble out, as does the entity type "cote".
bool MapObjectProduction::NeedSleepIcon() const
{
    const MapBase* map = Game::Map();
    const UserMapObjectProduction* model = ProductionModel();
    return map != nullptr && map->UserMap().IsOwnerCurrent() && model != nullptr && model->Entity != nullptr
        && model->Entity->Type != "cote" && !model->IsUnderConstruction() && !model->HasCompletedContract();
}

engine::Vector2 MapObjectProduction::LocalPointToWorldWithRotation(engine::Vector2 point) const
{
    const engine::Vector3 world = GetTransform().Position();
    // Only x is mirrored: for a building at (10, 5) the point (2, 3) gives (12, 8), or (8, 8) when
    // rotated.
    return {world.x + (IsRotated() ? -point.x : point.x), world.y + point.y};
}

engine::Vector3 MapObjectProduction::GetWorldContractsFromPointWithRotation() const
{
    const engine::Vector2 point = LocalPointToWorldWithRotation(ContractsFromPoint);
    return {point.x, point.y, 0};
}

engine::Vector3 MapObjectProduction::GetWorldContractsToPointWithRotation() const
{
    const engine::Vector2 point = LocalPointToWorldWithRotation(ContractsToPoint);
    return {point.x, point.y, 0};
}

void MapObjectProduction::OpenProductionPanel() { MapObjectPanels::Instance().OpenVariablePanel(*this, "Production"); }

void MapObjectProduction::OpenProductionPanel(int needPage)
{
    MapObjectPanels::Instance().OpenVariablePanel(*this, "Production", needPage);
}

void MapObjectProduction::OnClick(int needPage)
{
    // On a visited farm the tap ends here, before even the base click.
    if (!IsOwnMap()) {
        return;
    }
    MapObject::OnClick();
    const UserMapObjectProduction* model = ProductionModel();
    if (model == nullptr || model->GetFirstCompletedContract() == nullptr) {
        // Pages below 1 use the overload without a page, so a subclass that overrides only that
        // one, as the pet does, is reached by a plain tap.
        if (needPage < 1) {
            OpenProductionPanel();
        } else {
            OpenProductionPanel(needPage);
        }
        return;
    }
    // Room is checked before any screen is closed; a result that does not fit leaves the contract
    // in place and leads to the window about space.
    if (model->CanCollectContract(nullptr)) {
        CollectFinished();
    } else {
        OpenNotEnoughSpace();
    }
}

void MapObjectProduction::CollectFinished()
{
    WindowsController* windows = Game::Windows();
    // With no window controller there is nothing to close, so the contract is collected at once.
    if (windows == nullptr) {
        CollectContract(nullptr);
        return;
    }
    const std::string modelId = UserMapObject->Entity != nullptr ? UserMapObject->Entity->ModelId : "";
    // Names this building in the close request: id 12 with model "mill" gives "CollectContract
    // 12:mill".
    const std::string tag = std::string(CLOSE_SCREEN_KEY) + std::to_string(Id()) + ":" + modelId;
    engine::Handle<MapObjectProduction> self(this);
    windows->CloseAllScreensPromise(tag, false).Then([self] {
        // Closing may take a while, so the building is looked up again before it collects.
        if (MapObjectProduction* production = self.Get()) {
            production->CollectContract(nullptr);
        }
    });
}

void MapObjectProduction::OpenNotEnoughSpace() const
{
    const std::shared_ptr<const ::Contract> contract = GetFirstCompletedContract();
    // The window is told what did not fit: the result with the academy's bonus.
    const std::optional<ItemCount> result = contract != nullptr ? contract->ResultWithAcademy() : std::nullopt;
    const std::shared_ptr<Item> item = result.has_value() ? result->GetItem() : nullptr;
    // A contract without a result, or with an unknown item, opens no window.
    if (item == nullptr) {
        return;
    }
    MapObjectPanels::Instance().OpenNotEnoughSpaceFor(*item, &*result);
}

void MapObjectProduction::PlaySoundOnClick()
{
    SoundManager* sound = Game::Sound.Get();
    const UserMapObjectProduction* model = ProductionModel();
    if (sound == nullptr || model == nullptr) {
        return;
    }
    // A finished contract takes precedence over construction, and the small building click is left
    // for all other cases.
    if (model->HasCompletedContract()) {
        sound->PlaySoundCollectProduction();
    } else if (model->IsUnderConstruction()) {
        sound->PlaySoundRepairProgress();
    } else {
        sound->PlaySoundSmallBuildingsClick();
    }
}

bool MapObjectProduction::RunContract(std::shared_ptr<::Contract> contract, UserMapObjectSlot* slot)
{
    // Buffs hear only of contracts that really started; a refusal by the base class returns before
    // them.
    if (!MapObjectProductionAbstract::RunContract(std::move(contract), slot)) {
        return false;
    }
    // Missing user data skips the buffs, but the contract still counts as started.
    if (Game::User != nullptr && Game::User->Buffs != nullptr) {
        Game::User->Buffs->OnProductionStart(*this);
    }
    return true;
}

/*
 * Replaces the contract list with the purchase of animals for a house. InitContracts hides the
 * generic cells, then gives the first one the next animal's price. Success on that cell runs
 * TryRunContract, which buys, refreshes the house and calls InitContracts again, so the cell moves
 * on to the new state. RebuildSlots draws the slot row, and CanWork decides what of it is visible.
 * Subclasses put in their own house and resource source by overriding CanWork and ShopTargetCode.
 */
#include "UI/Production/ProductionViewDogs.h"

#include "Game.h"
#include "Map/MapObjects/MapObjectDogsHouse.h"
#include "Static/Entities/EntityConst.h"
#include "Static/Entities/EntityLevel.h"
#include "Static/Entities/Entities.h"
#include "Static/StaticData.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/ControlElements/TabPagesSelectorDynamic.h"
#include "UI/DropController.h"
#include "UI/General/ItemCountView.h"
#include "UI/Hints/ContractHint.h"
#include "UI/Hints/HintBuilder.h"
#include "UI/Hints/HintDisplayMouseDown.h"
#include "UI/Production/DragItemWithTextAndAction.h"
#include "UI/Production/ProductionBuyMoreSlotsButton.h"
#include "UI/Production/ProductionSlotView.h"
#include "UI/Production/ProductionSlotViewActive.h"
#include "UI/Utils/Util.h"
#include "UI/WindowsSystem/Components/WindowsControllerExtension.h"
#include "User/AnimalCollectors/UserAnimalCollectorBase.h"
#include "User/EntityStars/UserEntityStars.h"
#include "User/Map/AnimalCollectors/UserMapObjectAnimalCollectorHouse.h"
#include "User/Shop/UserShop.h"
#include "User/UserData.h"

#include "engine/scene/GameObject.h"

namespace {

// A house has three stars at most; past them there is nothing to buy more.
constexpr int MAX_HOUSE_STARS = 3;

} // namespace

// SetupBoost and RebuildSlots rely on this virtual call, so a subclass must count its own animals
// and sources. An object of another type fails the cast and counts as unable to work, as does a
// house with 2 dogs and 0 glades.
bool ProductionViewDogs::CanWork() const
{
    const auto* house = dynamic_cast<const MapObjectDogsHouse*>(Production());
    return house != nullptr && house->DogsCount() > 0 && house->TruffelGladesCount() > 0;
}

std::string_view ProductionViewDogs::ShopTargetCode() const { return EntityConst::ENTITY_TRUFFEL_GLADE; }

std::shared_ptr<ShopItemEntity> ProductionViewDogs::ShopTargetItem() const
{
    if (Game::Static == nullptr || Game::Static->Entities == nullptr || Game::User == nullptr || Game::User->Shop == nullptr) {
        return nullptr;
    }
    std::shared_ptr<Entity> source = Game::Static->Entities->Get(ShopTargetCode());
    return source != nullptr ? Game::User->Shop->ShopItem(*source) : nullptr;
}

// Without a model, a level or an animals value the limit is 0 and nothing can be bought. A level
// that allows 3 animals gives true at 2 and false at 3.
bool ProductionViewDogs::CanBuyNext() const
{
    std::shared_ptr<UserAnimalCollectorBase> collector = Collector();
    UserMapObjectProduction* model = Model();
    const int allowed = model != nullptr && model->Level != nullptr ? model->Level->animals.value_or(0) : 0;
    return collector != nullptr && collector->AnimalsCount < allowed;
}

void ProductionViewDogs::OpenShop()
{
    if (WindowsController* windows = Game::Windows()) {
        // The local pointer keeps the item alive during the call. It is null when static data, the
        // user or the source entity is missing.
        std::shared_ptr<ShopItemEntity> target = ShopTargetItem();
        WindowsControllerExtension::OpenShopScreen(*windows, target.get());
    }
}

std::shared_ptr<UserAnimalCollectorBase> ProductionViewDogs::Collector() const
{
    const auto* model = dynamic_cast<const UserMapObjectAnimalCollectorHouse*>(Model());
    return model != nullptr ? model->UserAnimal() : nullptr;
}

MapObjectAnimalCollectorHouse* ProductionViewDogs::House() const
{
    return dynamic_cast<MapObjectAnimalCollectorHouse*>(Production());
}

void ProductionViewDogs::TryRunContract(std::shared_ptr<::Contract> /*contract*/)
{
    std::shared_ptr<UserAnimalCollectorBase> collector = Collector();
    // Taken before the purchase, because it is the price of the next animal and buying changes
    // which one is next.
    const std::optional<ItemCount> price = collector != nullptr ? collector->GetNextAnimalPrice() : std::nullopt;
    if (collector != nullptr && collector->AnimalBuy(nullptr)) {
        MapObjectAnimalCollectorHouse* house = House();
        if (DropController* drops = DropController::Instance(); drops != nullptr && house != nullptr && price) {
            drops->ShowDecrease(*house, {*price});
        }
        if (house != nullptr) {
            house->UpdateAnimals();
        }
    }
    // Also runs after a refused purchase, so the cell is rebuilt from the collector's present
    // state either way.
    InitContracts(0);
}

// The view goes first: the speed-up waits for the server with input locked.
void ProductionViewDogs::SpeedUpContract()
{
    // Fetched before the close, and held by the local pointer, so nothing after CloseView has to
    // touch the view.
    std::shared_ptr<UserAnimalCollectorBase> collector = Collector();
    CloseView();
    if (collector != nullptr) {
        collector->AnimalSpeedup(nullptr);
    }
}

void ProductionViewDogs::SetupBoost()
{
    // The base setup goes first so that it cannot undo the visibility set from CanWork below.
    ProductionView::SetupBoost();
    if (engine::GameObject* shown = boost.Get()) {
        shown->SetActive(CanWork());
    }
}

void ProductionViewDogs::InitPages(int page)
{
    ProductionView::InitPages(page);
    Util::SetActive(tabPagesSelector.Get(), false);
}

void ProductionViewDogs::InitContracts(int /*starting*/)
{
    for (const auto& cell : dragItems) {
        if (cell) {
            cell->SetActive(false);
        }
    }
    InitBuyCell();
    InitShopButton();
    if (ProductionBuyMoreSlotsButton* more = buyMore.Get(); more != nullptr && more->btn) {
        // InitContracts runs again after each purchase attempt, so the old subscription is dropped
        // first to leave one live handler per button.
        _buyMoreClick.Dispose();
        _buyMoreClick = more->btn->onClick().Subscribe([this](const engine::Unit&) {
            WindowsController* windows = Game::Windows();
            if (UserMapObjectProduction* model = Model(); windows != nullptr && model != nullptr) {
                WindowsControllerExtension::OpenEntityStarsWindow(*windows, *model);
            }
        });
    }
}

// With no animal left to buy the cell stays visible but is disabled, and its price is hidden. If
// there is a price but no slot yet, the price shows on a disabled cell, unless BuyNeedsSlot
// returns false.
void ProductionViewDogs::InitBuyCell()
{
    DragItemWithTextAndAction* cell = dragItems.empty() ? nullptr : dragItems.front().Get();
    if (cell == nullptr) {
        return;
    }
    std::shared_ptr<UserAnimalCollectorBase> collector = Collector();
    const std::optional<ItemCount> price = CanBuyNext() && collector != nullptr ? collector->GetNextAnimalPrice() : std::nullopt;
    UserMapObjectProduction* model = Model();
    const bool hasSlot = model != nullptr && !model->Slots.empty();
    cell->SetActive(true);
    cell->SetEnabled(price.has_value() && (hasSlot || !BuyNeedsSlot()));
    if (ItemCountView* count = cell->itemCountView.Get()) {
        Util::SetActive(count, price.has_value());
        if (price) {
            count->SetItemCount(*price).Done();
        }
    }
    cell->OnSuccess = [this] { TryRunContract(nullptr); };
}

void ProductionViewDogs::InitShopButton()
{
    BasicButton* button = option1Btn.Get();
    if (button == nullptr) {
        return;
    }
    _optionClick.Dispose();
    _optionClick = button->onClick().Subscribe([this](const engine::Unit&) { OpenShop(); });
    std::shared_ptr<UserAnimalCollectorBase> collector = Collector();
    // The hint's callback holds its own pointer to this contract, so the contract outlives this
    // method. It is null without a collector.
    std::shared_ptr<::Contract> gathering = collector != nullptr ? collector->ProductionContract() : nullptr;
    auto& display = HintBuilder::SetupHintShower<HintDisplayMouseDown, ContractHint>(
        "ContractHint", button->GetGameObject(), [gathering](ContractHint& hint) { hint.SetData({gathering, true}); });
    display.SetDelayAppear(true).SetPosition(DisplayPosition::Mouse).SetPivotPosition(FixPosition::WidthAndHeight);
}

void ProductionViewDogs::RebuildSlots()
{
    UserMapObjectProduction* model = Model();
    if (model == nullptr) {
        return;
    }
    const UserMapObjectProduction::SlotList slots = model->GetSlotsToShow();
    SlotCells shown(slots.begin(), slots.end());
    // Null slots go before any cells are built: {a, null, b} becomes {a, b}.
    std::erase(shown, nullptr);
    BuildSlotCells(shown);
    const bool canWork = CanWork();
    for (ProductionSlotView* cell : MoveBusyCellsToFront(shown)) {
        cell->GetGameObject().SetActive(canWork);
    }
    ProductionSlotView* own = BindActiveSlot(model->GetCurrentActiveSlot());
    Util::SetActive(activeSlot.Get(), canWork);
    // Comes after the loop, which would otherwise switch this cell back on.
    if (own != nullptr) {
        own->GetGameObject().SetActive(false);
    }
    ShowBuyMore(canWork);
}

void ProductionViewDogs::ShowBuyMore(bool canWork)
{
    ProductionBuyMoreSlotsButton* more = buyMore.Get();
    if (more == nullptr) {
        return;
    }
    // A missing star record hides the button, as do 3 stars; with 2 it is shown while the house
    // can work.
    const UserEntityStars* record = StarRecordOf(Model());
    more->GetGameObject().SetActive(canWork && record != nullptr && record->Stars < MAX_HOUSE_STARS);
    // Moved last once the busy cells have been reordered, so the button ends the row.
    more->GetGameObject().SetAsLastSibling();
}

void ProductionViewDogs::OnDestroy()
{
    // Both handlers capture this view, so they are released before the base tears it down.
    _optionClick.Dispose();
    _buyMoreClick.Dispose();
    ProductionView::OnDestroy();
}

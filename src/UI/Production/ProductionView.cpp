/*
 * Drives the production panel: it lays out the contract pages and the slot row, starts, speeds up
 * and removes contracts, and shows the boost, the stars and the slots offer. Init stores the
 * building, and Setup collects the cells' parts before anything colours or fills them. Actions go
 * to the building first, and a success then rebuilds the slot row or closes the panel. The model
 * is looked up through the building on each use and not kept, so a missing building makes such
 * steps do nothing. Subscriptions, the timer and the bus listeners refer to this view and end in
 * OnDestroy.
 */
#include "UI/Production/ProductionView.h"

#include "Core/ButtonPrefab.h"
#include "Events/EventController.h"
#include "Game.h"
#include "GameLogger.h"
#include "IsoEngine/IsoViewPort.h"
#include "Map/MapBase.h"
#include "Map/MapObjects/MapObjectProduction.h"
#include "Map/MapObjects/MapObjectProductionAbstract.h"
#include "Map/MapObjects/MapObjectWorkersHouse.h"
#include "Map/MapTouchController.h"
#include "Static/Contracts/Contract.h"
#include "Static/Contracts/DynamicContract.h"
#include "Static/Entities/EntityProduction.h"
#include "Static/GameLevels/GameLevel.h"
#include "Static/Items/Item.h"
#include "Static/Settings.h"
#include "Tutors/TutorController.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/ControlElements/Loader.h"
#include "UI/ControlElements/TabPagesSelectorDynamic.h"
#include "UI/DropController.h"
#include "UI/HUD/WhereNeedPanel.h"
#include "UI/Floating/VariablePanelLoader.h"
#include "UI/Production/DragItemContract.h"
#include "UI/Production/ProductionBuyMoreSlotsButton.h"
#include "UI/Production/ProductionOfferPanel.h"
#include "UI/Production/ProductionSlotView.h"
#include "UI/Production/ProductionSlotViewActive.h"
#include "UI/Production/StarsPanelView.h"
#include "UI/Screens/InfoScreen.h"
#include "UI/Utils/FloatingText.h"
#include "UI/Utils/Util.h"
#include "UI/WindowsSystem/Components/WindowsControllerExtension.h"
#include "Static/Entities/EntitySpeedupHouse.h"
#include "User/EntityStars/UserEntitiesStars.h"
#include "User/GameChecksWindows.h"
#include "User/Map/Production/UserMapObjectProduction.h"
#include "User/Map/SpeedUpHouse/UserMapObjectSpeedUpHouse.h"
#include "User/Offers/UserOfferBuyAnimalFood.h"
#include "User/Offers/UserOfferBuyProductionSlots.h"
#include "User/Offers/UserOffers.h"
#include "User/UserData.h"
#include "User/Story/UserStories.h"
#include "User/Story/UserStory.h"
#include "User/UserItems.h"
#include "Utils/Utils.h"

#include "engine/core/FrameStreams.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// The main tutorial step at which contract cells may turn green.
constexpr int TUTOR_GREEN_CONTRACTS_STEP = 11;

// False without a tutor controller, so code that got true may read the current step with no null
// check of its own.
bool InMainTutor() { return Game::Tutor() != nullptr && Game::Tutor()->IsMainTutor(); }

std::shared_ptr<UserOfferBuyProductionSlots> PlayerSlotsOffer()
{
    return Game::User != nullptr && Game::User->Offers != nullptr
               ? Game::User->Offers->GetByType<UserOfferBuyProductionSlots>()
               : nullptr;
}

using SlotsOfferUpdated = UserEvents::UserOfferUpdated<UserOfferBuyProductionSlots>;

} // namespace

int ProductionView::PlayerLevel()
{
    // Level 1 stands in while there is no player data, so the contract list can still be cut at
    // the next unlock.
    return Game::User != nullptr && Game::User->Level != nullptr ? Game::User->Level->Id : 1;
}

UserEntityStars* ProductionView::StarRecordOf(const UserMapObject* building)
{
    // The record is looked up by entity and not by building, so buildings that share an entity ask
    // for the same one.
    const Entity* entity = building != nullptr ? building->Entity.get() : nullptr;
    return entity != nullptr && Game::User != nullptr && Game::User->EntitiesStars != nullptr
               ? Game::User->EntitiesStars->GetByEntity(entity)
               : nullptr;
}

engine::GameObject& ProductionView::Init(::MapObject* obj) { return Init(obj, 0); }

engine::GameObject& ProductionView::Init(::MapObject* obj, int page)
{
    // Another kind of map object casts to null; Setup then finds no model, hides the contract
    // cells and builds no slot row.
    Init(dynamic_cast<MapObjectProductionAbstract*>(obj), page);
    return UiPanelBase::Init(obj, true);
}

void ProductionView::Init(MapObjectProductionAbstract* production, int page)
{
    _production = production;
    Setup(page);
}

void ProductionView::Setup(int page)
{
    // Cleared first, so a second set-up does not append to old entries. A missing cell still adds
    // an empty handle, which keeps each index equal to the cell's index in dragContracts.
    dragContractsBgs.clear();
    for (const auto& cell : dragContracts) {
        dragContractsBgs.emplace_back(cell ? cell->GetGameObject().GetComponent<engine::Image>() : nullptr);
    }
    if (boostButton) {
        _boostBg = boostButton->GetGameObject().GetComponent<engine::Image>();
    }
    dragContractsNeedPanels.clear();
    for (const auto& cell : dragContracts) {
        dragContractsNeedPanels.emplace_back(cell ? cell->GetGameObject().GetComponentInChildren<WhereNeedPanel>(true) : nullptr);
    }
    ListenToCellClicks();
    // Both lists above must be filled by now, because the rebuild colours the cells and updates
    // the need panels by index.
    RebuildSlots();
    InitPages(page);
    InitStars();
    SetupBoost();
    // Kept in a member because TryRunContract checks the same offer again once a contract has
    // taken a slot.
    _slotsOffer = PlayerSlotsOffer();
    SetupOffer(_slotsOffer);
    if (EventController::Instance() != nullptr) {
        EventController::AddListener(EventController::EventDelegate<SlotsOfferUpdated>(this, &ProductionView::OnSlotsOfferUpdated));
    }
}

// Gives an empty list without a building or an entity. A tutorial building gets its own list as it
// stands, with no sorting and no level cut.
ProductionView::ContractList ProductionView::GetAllContractsToDisplay() const
{
    MapObjectProductionAbstract* production = Production();
    UserMapObjectProduction* model = Model();
    std::shared_ptr<EntityProduction> entity = model != nullptr ? model->ProductionEntity() : nullptr;
    if (production == nullptr || entity == nullptr) {
        return {};
    }
    if (production->IsTutor()) {
        return entity->TutorContracts;
    }
    // The highest possible level brings in the locked contracts too, which PreprocessContracts
    // needs to find the next unlock.
    return PreprocessContracts(entity->GetContractsAvailableByLevel(std::numeric_limits<int>::max()), PlayerLevel());
}

// Keeps what the player has reached plus the next level group to unlock. At player level 5,
// minimum levels 7, 3, 9, 7 sort to 3, 7, 7, 9; the first above 5 is 7, so 9 is dropped and 3, 7,
// 7 stay.
ProductionView::ContractList ProductionView::PreprocessContracts(ContractList contracts, int playerLevel)
{
    // The search below relies on this order, and stability keeps contracts of equal level in the
    // order they came.
    std::stable_sort(contracts.begin(), contracts.end(),
        [](const auto& a, const auto& b) { return a->MinPlayerLevel < b->MinPlayerLevel; });
    auto locked = std::find_if(contracts.begin(), contracts.end(),
        [playerLevel](const auto& contract) { return contract->MinPlayerLevel > playerLevel; });
    if (locked == contracts.end()) {
        return contracts;
    }
    // Copied out first, since erase_if moves the elements and the iterator could no longer be
    // relied on inside the predicate.
    const int nextUnlock = (*locked)->MinPlayerLevel;
    std::erase_if(contracts, [nextUnlock](const auto& contract) { return contract->MinPlayerLevel > nextUnlock; });
    return contracts;
}

void ProductionView::InitPages(int page)
{
    const ContractList contracts = GetAllContractsToDisplay();
    // Rounded up so that a partly filled last page counts: 10 contracts at 4 a page give 2.5, so 3
    // pages. A page size of 0 gives no pages and avoids the division.
    const int pages = PageSize() > 0
                          ? static_cast<int>(std::ceil(static_cast<float>(contracts.size()) / static_cast<float>(PageSize())))
                          : 0;
    // The old watch ends before the selector is set up again, so a page change made there does not
    // reach the old callback.
    _pageWatch.Dispose();
    TabPagesSelectorDynamic* selector = tabPagesSelector.Get();
    if (selector == nullptr) {
        InitContracts(page * PageSize());
        return;
    }
    selector->Init(pages, page);
    // With a selector the cells are filled from this callback. The page number times the page size
    // is the first contract: page 2 at 4 a page starts at contract 8.
    _pageWatch = selector->WatchCurrentPage([this](int current) { InitContracts(current * PageSize()); });
}

// Set up again on the same cells, so each click keeps one sound.
void ProductionView::ListenToCellClicks()
{
    _cellClicks.Clear();
    for (const auto& cell : dragContracts) {
        if (engine::Button* button = cell ? cell->btn.Get() : nullptr) {
            _cellClicks.Add(button->OnClick().Subscribe([](const engine::Unit&) { PlaySoundDragClick(); }));
        }
    }
}

void ProductionView::InitContracts(int starting)
{
    const ContractList contracts = GetAllContractsToDisplay();
    for (std::size_t index = 0; index < dragContracts.size(); ++index) {
        DragItemContract* cell = dragContracts[index].Get();
        if (cell == nullptr) {
            continue;
        }
        // Starting at 8, cell 1 takes contract 9. Cells that fall past the end of the list are
        // hidden, which is how a short last page looks.
        const std::size_t position = static_cast<std::size_t>(starting) + index;
        const bool shown = position < contracts.size();
        cell->GetGameObject().SetActive(shown);
        if (!shown) {
            continue;
        }
        cell->Init(contracts[position], this);
        // Besides colouring the cell, this follows the stock of the contract's ingredients from
        // now on.
        SubBackgroundOnContractUpdate(index, contracts[position]);
    }
    UpdateNeedPanels(contracts);
}

void ProductionView::RefreshCurrentPage() { InitContracts(CurrentPage() * PageSize()); }

ProductionSlotView* ProductionView::GetProductionSlotViewAt(std::size_t index) const
{
    return index < slotViews.size() ? slotViews[index].second.Get() : nullptr;
}

// Works through the refusals in order: no free slot, then what CanRunContract rejects, then the
// building's own answer. Only a contract that really started reaches the sound and the rebuild at
// the end.
void ProductionView::TryRunContract(std::shared_ptr<::Contract> contract)
{
    MapObjectProductionAbstract* production = Production();
    UserMapObjectProduction* model = Model();
    if (production == nullptr || model == nullptr || contract == nullptr) {
        return;
    }
    if (model->GetFreeSlotsCount() == 0) {
        std::shared_ptr<EntityProduction> entity = model->ProductionEntity();
        // A building whose entity may stand in the zoo is refused without a text, while a missing
        // entity still gets one.
        if (entity == nullptr || !entity->CanPlaceInZoo) {
            Utils::ShowFloatingText(GetTransform(), Game::Localize("no_available_slots"));
        }
        return;
    }
    if (!model->CanRunContract(*contract, nullptr)) {
        // The first cause found decides the reaction: workers, then the island, then the
        // contract's own hint text. What remains is treated as missing items, so that case has to
        // stay last.
        if (!model->CanRunContractByWorkers()) {
            CloseView();
            MapObjectWorkersHouse::ShowNeedWorkers(*model);
        } else if (!contract->IsAvailableByIsland()) {
            ShowNeedIsland(*contract);
        } else if (!contract->HintNoItems.empty()) {
            ShowFloatingAtBuilding(Game::Localize(contract->HintNoItems));
        } else {
            RunWithMissingItems(contract);
        }
        return;
    }
    if (!production->RunContract(contract, nullptr)) {
        return;
    }
    PlaySoundRunContract();
    RebuildSlots();
    // Other contracts need no refill, because RebuildSlots has already updated the colours and the
    // need panels of the current page.
    if (std::dynamic_pointer_cast<DynamicContract>(contract) != nullptr) {
        RefreshCurrentPage();
    }
    // The start may have used up the last free slot, and having none is a condition for showing
    // the offer.
    SetupOffer(_slotsOffer);
}

// The alert buys what lacks and then runs the contract; the view goes either way.
void ProductionView::RunWithMissingItems(const std::shared_ptr<::Contract>& contract)
{
    // Without player data the list stays empty, so no alert opens and the panel just closes.
    const std::vector<ItemCount> missing = Game::User != nullptr && Game::User->Items != nullptr
                                               ? Game::User->Items->GetNeedItems(contract->InItems, false)
                                               : std::vector<ItemCount>{};
    if (!missing.empty()) {
        // The panel closes below while the alert may still be open, so the callback holds the
        // building through a handle and does not touch this view.
        engine::Handle<MapObjectProductionAbstract> target(Production());
        OpenResourcesAlert(missing, [target, contract] {
            if (MapObjectProductionAbstract* production = target.Get()) {
                production->RunContract(contract, nullptr);
            }
        }, true);
    }
    CloseView();
}

void ProductionView::ShowNeedIsland(const ::Contract& contract)
{
    // The island is found through the item the contract yields; a contract without a result shows
    // no text.
    const std::optional<ItemCount> result = contract.Result();
    const std::shared_ptr<Item> item = result.has_value() ? result->GetItem() : nullptr;
    UserStories* stories = Game::User != nullptr ? Game::User->UserStories.get() : nullptr;
    if (item == nullptr || stories == nullptr) {
        return;
    }
    ShowFloatingAtBuilding(Game::Localize("need_island_desc", {stories->GetUserStory(item->NeedIslandComplete).Title()}));
}

// The building stands on the map and the text on the HUD: its point goes through the screen.
void ProductionView::ShowFloatingAtBuilding(const std::string& text)
{
    MapObjectProductionAbstract* production = Production();
    FloatingText* floating = production != nullptr
                                 ? Utils::ShowFloatingFromPosText(production->GetTransform(), text, engine::Vector3{})
                                 : nullptr;
    engine::Camera* camera = engine::Camera::Main();
    engine::Canvas* canvas = floating != nullptr ? floating->GetGameObject().GetComponentInParent<engine::Canvas>() : nullptr;
    // Without a camera or a canvas the text stays where it was first placed.
    if (camera != nullptr && canvas != nullptr) {
        const engine::Vector3 screen = camera->WorldToScreenPoint(production->GetTransform().Position());
        floating->GetTransform().SetPosition(canvas->ScreenToWorldPoint(screen.XY()));
    }
}

void ProductionView::OpenResourcesAlert(const std::vector<ItemCount>& missing, std::function<void()> onBuy, bool needCloseWindow)
{
    GameChecksWindows::Current().OpenResourcesAlert(missing, std::move(onBuy), nullptr, true, needCloseWindow);
}

void ProductionView::RebuildSlots()
{
    UserMapObjectProduction* model = Model();
    if (model == nullptr) {
        return;
    }
    const UserMapObjectProduction::SlotList shown = model->GetSlotsToShow();
    ShowSlotRow(SlotCells(shown.begin(), shown.end()), model->GetNextSlotPrice(), model->GetCurrentActiveSlot());
}

void ProductionView::ShowSlotRow(SlotCells shown, const std::optional<ItemCount>& nextPrice, UserMapObjectSlotAbstract* active)
{
    // A null last entry stands for a slot that can be bought. It must come off before the steps
    // below, which dereference each entry. For A, B, null, two cells are built and the button gets
    // the next price; for A, B it gets none.
    const bool buyable = !shown.empty() && shown.back() == nullptr;
    if (buyable) {
        shown.pop_back();
    }
    BuildSlotCells(shown);
    if (ProductionBuyMoreSlotsButton* button = buyMore.Get()) {
        button->Init(buyable ? nextPrice : std::nullopt, buyable ? this : nullptr);
        if (buyable) {
            // Moved on each rebuild, so the button ends up behind cells that have just been added.
            button->GetGameObject().SetAsLastSibling();
        }
    }
    MoveBusyCellsToFront(shown);
    ProductionSlotView* hidden = BindActiveSlot(active);
    // With nothing active the large cell shows the empty caption, and it takes the place of the
    // first small cell built.
    if (active == nullptr && !slotViews.empty()) {
        hidden = slotViews.front().second.Get();
    }
    // Hiding comes after BuildSlotCells, whose refresh switches each shown cell on again. The slot
    // would otherwise appear both in the large cell and in the row.
    if (hidden != nullptr) {
        hidden->GetGameObject().SetActive(false);
    }
    // Taking or freeing a slot changes which contracts can start, so the page is recoloured with
    // each rebuild of the row.
    const ContractList contracts = GetAllContractsToDisplay();
    UpdateBackgrounds(contracts);
    UpdateNeedPanels(contracts);
}

void ProductionView::BuildSlotCells(const SlotCells& shown)
{
    for (const auto& slot : shown) {
        // A slot keeps the cell made for it, so later rebuilds only refresh it and create cells
        // for slots not seen before.
        ProductionSlotView* cell = CellOf(slot);
        if (cell == nullptr && slotInOrderTemplate && slotsOrderContainer) {
            cell = slotInOrderTemplate->Instantiate(&slotsOrderContainer->GetGameObject()).GetComponent<ProductionSlotView>();
            if (cell != nullptr) {
                slotViews.emplace_back(slot, cell);
                cell->InitSlot(slot);
            }
        }
        if (cell != nullptr) {
            cell->Refresh();
        }
    }
}

// The cells come back in the order they were moved, which is the reverse of their order in the
// row.
std::vector<ProductionSlotView*> ProductionView::MoveBusyCellsToFront(const SlotCells& shown)
{
    SlotCells busy;
    std::copy_if(shown.begin(), shown.end(), std::back_inserter(busy), [](const auto& slot) { return !slot->IsFree(); });
    // Each cell is moved to the very front in turn, which reverses the order, so the longest time
    // has to go first. Times 30, 10, 20 sort to 30, 20, 10 and stand in the row as 10, 20, 30.
    std::stable_sort(busy.begin(), busy.end(), [](const auto& a, const auto& b) { return a->TimeLeft() > b->TimeLeft(); });
    std::vector<ProductionSlotView*> moved;
    for (const auto& slot : busy) {
        if (ProductionSlotView* cell = CellOf(slot)) {
            cell->GetGameObject().SetAsFirstSibling();
            moved.push_back(cell);
        }
    }
    return moved;
}

// Gives the large cell its slot and returns the small cell that shows the same one, or null when
// nothing is active or no cell matches. The large cell is bound even to null, so that it lets go
// of its earlier slot pointer.
ProductionSlotView* ProductionView::BindActiveSlot(UserMapObjectSlotAbstract* active)
{
    if (ProductionSlotViewActive* big = activeSlot.Get()) {
        big->SetSlot(active, this);
    }
    for (const auto& [slot, cell] : slotViews) {
        // An expired entry locks to null, so the check on active keeps it from matching when
        // nothing runs.
        if (active != nullptr && slot.lock().get() == active) {
            return cell.Get();
        }
    }
    return nullptr;
}

void ProductionView::AddSlot()
{
    MapObjectProductionAbstract* production = Production();
    if (production != nullptr && production->BuySlot()) {
        // The offer is shown only to a building without free slots, so a slot just bought takes it
        // down.
        Util::SetActive(_offerPanel.Get(), false);
        PlaySoundPurchase();
        RebuildSlots();
    }
}

void ProductionView::SpeedUpContract()
{
    MapObjectProductionAbstract* production = Production();
    // A refused speed-up leaves the panel open and makes no sound.
    if (production != nullptr && production->SpeedUpContract(nullptr, std::nullopt)) {
        PlaySoundPurchase();
        CloseView();
    }
}

void ProductionView::RemoveContract()
{
    InfoScreen* confirm = InfoScreen::Of("remove_contract_title", "remove_contract_desc", false, true, true);
    if (confirm == nullptr) {
        return;
    }
    // The question closes the view: the answer goes to the building, and to the view only if it is still open.
    engine::Handle<ProductionView> self(this);
    engine::Handle<MapObjectProductionAbstract> building = _production;
    confirm->AddButton(ButtonPrefab::RedSquareButtonWithText, Game::Localize("yes"), [self, building] {
        MapObjectProductionAbstract* production = building.Get();
        if (production != nullptr && production->RemoveContract(nullptr)) {
            if (ProductionView* view = self.Get()) {
                view->CloseView();
            }
        }
    });
    // This answer has no callback, so nothing happens to the contract.
    confirm->AddButton(ButtonPrefab::GreenSquareButtonWithText, Game::Localize("no"));
    confirm->FinishAddingButtons();
}

std::shared_ptr<UserMapObjectSpeedUpHouse> ProductionView::SpeedUpHouse()
{
    UserMapObjectProduction* model = Model();
    return model != nullptr ? model->SpeedUpHouse() : nullptr;
}

bool ProductionView::NeedHideDiamond()
{
    UserMapObjectProduction* model = Model();
    return model != nullptr && model->NeedHideDiamond();
}

bool ProductionView::NeedHideRemoveButton() const
{
    UserMapObjectProduction* model = Model();
    // Without a building the remove button is hidden, just as when nothing runs, whereas
    // NeedHideDiamond answers false in that case.
    return model == nullptr || !model->IsAnyRunning();
}

void ProductionView::MoveToObject()
{
    ::MapObject* obj = MapObject();
    // The view port is reached through the object's container, so an object without one cannot be
    // moved to.
    if (obj == nullptr || obj->Container() == nullptr) {
        return;
    }
    if (IsoViewPort* viewPort = obj->Container()->ViewPort.Get()) {
        viewPort->MoveTo(obj, MOVE_SECONDS, 0, engine::Vector3{0, -MOVE_OFFSET_DOWN, 0}).Done();
    }
}

void ProductionView::SetupBoost()
{
    std::shared_ptr<UserMapObjectSpeedUpHouse> house = SpeedUpHouse();
    if (BasicButton* button = boostButton.Get()) {
        Util::SetActive(button, house != nullptr);
        // Disposed even when there is no house, so repeated set-ups leave at most one click
        // handler.
        _boostClick.Dispose();
        if (house != nullptr) {
            RefreshBoostAmount();
            _boostClick = button->onClick().Subscribe([this](const engine::Unit&) { OnBoostClick(); });
        }
    }
    _boostTimer.Dispose();
    // The first tick is made by hand, so the button is right without waiting for the timer.
    OnBoostTick();
    _boostTimer = engine::FrameStreams::Interval(BOOST_TIMER_SECONDS, [this] { OnBoostTick(); });
}

// The view dies with its building, so the listeners go whatever is left of either.
void ProductionView::OnDestroy()
{
    RemoveBusListeners();
    _pageWatch.Dispose();
    _boostTimer.Dispose();
    _boostClick.Dispose();
    _starsClick.Dispose();
    _cellClicks.Dispose();
    // These callbacks capture this view, while the item counts they follow exist apart from it, so
    // they have to end here.
    for (auto& subscriptions : bgsSubs) {
        subscriptions->Dispose();
    }
    UiPanelBase::OnDestroy();
}

UserMapObjectProduction* ProductionView::Model() const
{
    MapObjectProductionAbstract* production = Production();
    // Null without a building on the map, which is why the callers test the result.
    return production != nullptr ? production->ProductionModel() : nullptr;
}

int ProductionView::CurrentPage() const
{
    TabPagesSelectorDynamic* selector = tabPagesSelector.Get();
    // A panel without a selector counts as being on page 0.
    return selector != nullptr ? selector->CurrentPage().Value() : 0;
}

UserEntityStars* ProductionView::StarsRecord() const
{
    UserMapObjectProduction* model = Model();
    std::shared_ptr<EntityProduction> entity = model != nullptr ? model->ProductionEntity() : nullptr;
    // Stars need an entity that has star entries and cannot stand in the zoo. In all other cases
    // the result is null, and InitStars hides the stars.
    return entity != nullptr && !entity->CanPlaceInZoo && !entity->Stars.empty() && Game::User != nullptr &&
                   Game::User->EntitiesStars != nullptr
               ? Game::User->EntitiesStars->GetByEntity(entity.get())
               : nullptr;
}

void ProductionView::InitStars()
{
    StarsPanelView* stars = StarsView.Get();
    if (stars == nullptr) {
        return;
    }
    UserEntityStars* record = StarsRecord();
    stars->GetGameObject().SetActive(record != nullptr);
    // Disposed before the null check, so a hidden stars panel keeps no click handler from an
    // earlier set-up.
    _starsClick.Dispose();
    if (record == nullptr) {
        return;
    }
    stars->Init(*record);
    _starsClick = stars->onClick().Subscribe([this](const engine::Unit&) {
        PlaySoundClick();
        const UserMapObject* building = StarsOwner();
        if (WindowsController* windows = Game::Windows(); windows != nullptr && building != nullptr) {
            WindowsControllerExtension::OpenEntityStarsWindow(*windows, *building);
        }
        // The panel closes even if no stars window could be opened.
        CloseView();
    });
}

void ProductionView::CloseView() { VariablePanelLoader::CloseThroughHost(*this); }

void ProductionView::RefreshBoostAmount()
{
    std::shared_ptr<UserMapObjectSpeedUpHouse> house = SpeedUpHouse();
    if (house == nullptr) {
        return;
    }
    // The tutorial's boost is free: with the diamond speed-up hidden the panel promises one.
    const Settings* settings = Game::Settings();
    const bool followsTutor = BoostFollowsTutor();
    const bool tutorBoost = followsTutor && InMainTutor() && settings != nullptr && settings->HIDE_DIAMOND_SPEED_UP;
    const int count = tutorBoost ? 1 : house->CurrentCountWithItem();
    if (engine::Text* text = boostAmount.Get()) {
        text->SetText(std::to_string(count));
    }
    if (engine::Image* bg = _boostBg.Get(); bg != nullptr && followsTutor) {
        // Outside the main tutorial one boost in stock is enough for green; inside it the tutorial
        // must also have reached the speed-up step.
        SetGreenColor(bg, count > 0 && (!InMainTutor() || Game::Tutor()->CurrentStep() == UserMapObjectSlotAbstract::TUTOR_SPEEDUP_CHICKEN_FOOD));
    }
    // The alarm gets the house's real count and not the tutorial's 1, so a promised boost does not
    // change the marks.
    CheckBoostAlarm(house->CurrentCountWithItem());
}

// At most one of the two marks is on: a free boost wins over one that needs an ad, and with a
// count above 0 both go off. Unless both marks exist, neither is touched.
void ProductionView::CheckBoostAlarm(int count)
{
    engine::GameObject* freeMark = _boostFreeAlarm.Get();
    engine::GameObject* adMark = _boostAdAlarm.Get();
    if (freeMark == nullptr || adMark == nullptr) {
        return;
    }
    const auto* building = dynamic_cast<MapObjectProduction*>(Production());
    const std::shared_ptr<UserOfferBuyAnimalFood> offer = building != nullptr ? building->OfferProductionBoost : nullptr;
    const bool offered = count == 0 && offer != nullptr && offer->IsAvailable();
    int adPoint = -1;
    const bool free = offered && offer->HasFree();
    freeMark->SetActive(free);
    adMark->SetActive(offered && !free && offer->NeedAd(adPoint));
}

// While the view is open the boost button follows the running slot, and the
// view goes once the slot it shows has finished.
void ProductionView::OnBoostTick()
{
    ProductionSlotViewActive* big = activeSlot.Get();
    UserMapObjectSlotAbstract* slot = big != nullptr ? big->Slot() : nullptr;
    if (SpeedUpHouse() != nullptr) {
        Util::SetActive(boostButton.Get(), slot != nullptr && slot->IsRunning());
        RefreshBoostAmount();
    }
    // This check runs with or without a speed-up house, which is why SetupBoost starts the timer
    // in both cases.
    if (slot != nullptr && slot->IsReady()) {
        // Stopped before closing, so a later tick does not ask to close the panel again.
        _boostTimer.Dispose();
        CloseView();
    }
}

void ProductionView::OnBoostClick()
{
    if (!SpeedupByBoost()) {
        OfferBoostItem();
        return;
    }
    PlaySoundDSpeedUpVagon();
    std::shared_ptr<Item> item = SpeedupItem();
    if (DropController* drop = DropController::Instance(); drop != nullptr && item != nullptr && MapObject() != nullptr) {
        drop->ShowDecrease(*MapObject(), {ItemCount(item, 1)});
    }
    RefreshBoostAmount();
    // When the boost leaves no completed contract, the panel stays open with the new amount.
    if (HasCompletedContract()) {
        CloseView();
    }
}

bool ProductionView::SpeedupByBoost()
{
    UserMapObjectProduction* model = Model();
    return model != nullptr && model->SpeedupByBoost(nullptr);
}

bool ProductionView::HasCompletedContract() const
{
    UserMapObjectProduction* model = Model();
    // Asks the whole building, not just the slot in the large cell.
    return model != nullptr && model->GetFirstCompletedContract() != nullptr;
}

const UserMapObject* ProductionView::StarsOwner() const { return Model(); }

// Green takes a free slot, the right step during the main tutorial, and enough of each ingredient.
// A contract without ingredients turns green before IsAvailable is asked.
bool ProductionView::IsGreen(const ::Contract& contract) const
{
    UserMapObjectProduction* model = Model();
    if (model == nullptr || model->GetFreeSlotsCount() == 0) {
        return false;
    }
    if (InMainTutor() && Game::Tutor()->CurrentStep() != TUTOR_GREEN_CONTRACTS_STEP) {
        return false;
    }
    if (contract.InItems.empty()) {
        return true;
    }
    return contract.IsAvailable() &&
           std::all_of(contract.InItems.begin(), contract.InItems.end(), [](const ItemCount& need) { return need.EnoughInUser(); });
}

void ProductionView::UpdateBackground(std::size_t index, const std::shared_ptr<::Contract>& contract)
{
    // Item watches keep their index between page changes, so it is checked against the current
    // list before use.
    if (index < dragContractsBgs.size() && contract != nullptr) {
        SetGreenColor(dragContractsBgs[index].Get(), IsGreen(*contract));
    }
}

void ProductionView::UpdateBackgrounds(const ContractList& contracts)
{
    // Cells count from 0 on each page. On page 1 at 6 a page the first contract is 6, so with 8
    // contracts only cells 0 and 1 are coloured and the loop ends.
    const std::size_t first = static_cast<std::size_t>(CurrentPage() * PageSize());
    for (std::size_t index = 0; index < dragContracts.size() && first + index < contracts.size(); ++index) {
        UpdateBackground(index, contracts[first + index]);
    }
}

void ProductionView::UpdateNeedPanels(const ContractList& contracts)
{
    const std::size_t first = static_cast<std::size_t>(CurrentPage() * PageSize());
    for (std::size_t index = 0; index < dragContractsNeedPanels.size() && first + index < contracts.size(); ++index) {
        WhereNeedPanel* panel = dragContractsNeedPanels[index].Get();
        if (panel == nullptr) {
            continue;
        }
        const std::optional<ItemCount> result = contracts[first + index]->Result();
        const std::shared_ptr<Item> item = result.has_value() ? result->GetItem() : nullptr;
        // The panel is updated for a contract without a result too, with null as its item.
        panel->UpdateVisual(item.get());
    }
}

// Puts out the contract cells so that the boost can be the one thing lit. It lasts until the next
// stock change or slot rebuild, which colours cells by IsGreen again.
void ProductionView::ControlGreenByTutor(bool byBoost)
{
    for (const auto& bg : dragContractsBgs) {
        SetGreenColor(bg.Get(), false);
    }
    if (byBoost) {
        SetGreenColor(_boostBg.Get(), true);
    }
}

void ProductionView::SubBackgroundOnContractUpdate(std::size_t index, const std::shared_ptr<::Contract>& contract)
{
    // Grows to one set per cell, so each index that InitContracts passes has its set.
    while (bgsSubs.size() < dragContracts.size()) {
        bgsSubs.push_back(std::make_unique<engine::CompositeDisposable>());
    }
    // The cell may have shown another contract before, and that one's item watches must not go on
    // recolouring it.
    bgsSubs[index]->Clear();
    // Coloured once by hand, because the watches below skip the current value and report only
    // later changes.
    UpdateBackground(index, contract);
    for (const ItemCount& need : contract->InItems) {
        std::shared_ptr<Item> item = need.GetItem();
        std::shared_ptr<engine::ReactiveProperty<int>> count = item != nullptr ? item->UserReactive() : nullptr;
        if (count != nullptr) {
            bgsSubs[index]->Add(count->SubscribeSkipFirst([this, index, contract](int) { UpdateBackground(index, contract); }));
        }
    }
}

ProductionSlotView* ProductionView::CellOf(const std::shared_ptr<UserMapObjectSlotAbstract>& slot) const
{
    for (const auto& [known, cell] : slotViews) {
        // The slot passed in must exist: a null one would match an entry whose slot has expired,
        // as that locks to null too.
        if (known.lock() == slot) {
            return cell.Get();
        }
    }
    return nullptr;
}

// A failed boost offers one speed-up item while the shown contract still runs.
void ProductionView::OfferBoostItem()
{
    ProductionSlotViewActive* big = activeSlot.Get();
    UserMapObjectSlotAbstract* slot = big != nullptr ? big->Slot() : nullptr;
    std::shared_ptr<Item> item = SpeedupItem();
    if (slot == nullptr || slot->IsReady() || item == nullptr) {
        return;
    }
    // No callback is passed, so nothing here applies the boost after the purchase; the player taps
    // the button again.
    OpenResourcesAlert({ItemCount(item->Id, 1)}, nullptr, false);
}

std::shared_ptr<Item> ProductionView::SpeedupItem()
{
    std::shared_ptr<UserMapObjectSpeedUpHouse> house = SpeedUpHouse();
    // Null without a house or for an entity of another type; the callers then skip the drop effect
    // and the offer.
    auto entity = house != nullptr ? std::dynamic_pointer_cast<EntitySpeedupHouse>(house->Entity) : nullptr;
    return entity != nullptr ? entity->SpeedupItem() : nullptr;
}

// Shows the offer only when it is available, is not being bought and the building has no free
// slot. It runs at set-up, after each contract start and on each offer update, so every outcome
// has to leave the block in a definite state.
void ProductionView::SetupOffer(const std::shared_ptr<UserOfferBuyProductionSlots>& offer)
{
    UserMapObjectProduction* model = Model();
    if (_offerPanel.Get() == nullptr || _loader.Get() == nullptr || model == nullptr) {
        return;
    }
    // The offer gets a chance to start again, but the block is hidden for now; an update event
    // brings control back here.
    if (offer != nullptr && !offer->IsAvailable()) {
        offer->TryReinit();
        ShowOfferBlock(false);
        return;
    }
    if (offer == nullptr || offer->BuyInProgress() || model->GetFreeSlotsCount() > 0) {
        ShowOfferBlock(false);
        return;
    }
    _offerPanel->GetGameObject().SetActive(true);
    _offerPanel->Init(this, offer);
    _loader->GetGameObject().SetActive(false);
    const EventController::EventDelegate<UserEvents::UserSlotsOfferEndBuy> listener(this, &ProductionView::OnSlotsOfferEndBuy);
    // This method runs many times in a view's life. Removing the listener first keeps one
    // registered, so a finished purchase does not rebuild the row several times.
    EventController::RemoveListener(listener);
    EventController::AddListenerOnce(listener);
}

void ProductionView::ShowOfferBlock(bool shown)
{
    Util::SetActive(_offerPanel.Get(), shown);
    Util::SetActive(_loader.Get(), shown);
}

void ProductionView::OnSlotsOfferEndBuy(const UserEvents::UserSlotsOfferEndBuy& event)
{
    UserMapObjectProduction* model = Model();
    // PositionId is compared with the building's id, so a purchase for another building leaves
    // this loader alone. The slot row is rebuilt in either case.
    if (model != nullptr && event.PositionId == model->Id) {
        Util::SetActive(_loader.Get(), false);
    }
    RebuildSlots();
}

void ProductionView::OnSlotsOfferUpdated(const SlotsOfferUpdated& event)
{
    // Going through the offer's own weak reference lets the view share ownership and not hold a
    // bare pointer. An event without an offer gives null, and SetupOffer then hides the block.
    auto held = event.Offer != nullptr ? std::const_pointer_cast<UserOffer>(event.Offer->weak_from_this().lock()) : nullptr;
    _slotsOffer = std::dynamic_pointer_cast<UserOfferBuyProductionSlots>(held);
    SetupOffer(_slotsOffer);
}

void ProductionView::RemoveBusListeners()
{
    if (EventController::Instance() == nullptr) {
        return;
    }
    // The delegates are built anew and not stored, so removal relies on the same object and method
    // identifying the listener.
    EventController::RemoveListener(
        EventController::EventDelegate<UserEvents::UserSlotsOfferEndBuy>(this, &ProductionView::OnSlotsOfferEndBuy));
    EventController::RemoveListener(EventController::EventDelegate<SlotsOfferUpdated>(this, &ProductionView::OnSlotsOfferUpdated));
}

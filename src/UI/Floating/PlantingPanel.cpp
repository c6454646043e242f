/*
 * Drives a single panel through two modes: Init binds it to a map object and picks harvesting when
 * that object has an active or completed slot, planting otherwise. A tap acts on the bound object
 * through PlantClick or CollectClick. A drag first arms the hover controller for the object's
 * kind; CanAdd then filters the objects it meets, and the ones it adds go on to RunContract or
 * TryCollect. The flags _canGrow and _canCollect link the two halves, since CanAdd refuses
 * everything until the dragged cell or tool has left its starting place. Subscriptions made in
 * OnAwake last until OnDestroy, while those made for an opening are replaced by the next one.
 */
#include "UI/Floating/PlantingPanel.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "Map/MapObjectPanels.h"
#include "Map/MapObjects/MapObjectField.h"
#include "Map/MapObjects/MapObjectFishSlot.h"
#include "Static/Contracts/Contract.h"
#include "Static/Entities/EntityProduction.h"
#include "Static/GameLevels/GameLevel.h"
#include "Static/Items/Item.h"
#include "Tutors/TutorController.h"
#include "UI/ControlElements/TabPagesSelectorDynamic.h"
#include "UI/Floating/PlantingItemView.h"
#include "UI/Floating/VariablePanelLoader.h"
#include "UI/General/DragItem.h"
#include "UI/General/DragItemButton.h"
#include "UI/Utils/ObservableUtils.h"
#include "User/GameChecksWindows.h"
#include "User/Map/Production/UserMapObjectProduction.h"
#include "User/UserData.h"
#include "User/UserItems.h"
#include "User/UserSettings.h"
#include "Utils/TextFormatting.h"
#include "Utils/Utils.h"

#include "engine/core/FrameStreams.h"
#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <string>

namespace {

bool IsMainTutor()
{
    // A game without a tutor controller counts as not being in the main tutorial.
    TutorController* tutor = Game::Tutor();
    return tutor != nullptr && tutor->IsMainTutor();
}

void SetShown(engine::GameObject* node, bool shown)
{
    if (node != nullptr) {
        node->SetActive(shown);
    }
}

} // namespace

// Can run again on the same panel for another object, so what the last opening bound is dropped or
// overwritten before a mode is chosen. An object that is no production, or a null one, leaves
// `production` empty and neither mode is set up.
engine::GameObject& PlantingPanel::Init(::MapObject* obj, int currentPage)
{
    UiPanelBase::Init(obj, true);
    _pressWatch.Dispose();
    // This press handler only deactivates the panel's object. It does not go through Close, so the
    // hover controllers stay alive until the next Init, Close or OnDestroy.
    _pressWatch = ObservableUtils::DoWhenMouseDownOutsideOfRectOrNotOverUI(
        constrains.Get(), engine::Camera::Main(), [this] { GetGameObject().SetActive(false); });
    production = dynamic_cast<MapObjectProductionAbstract*>(obj);
    // Both kinds are cleared first because just one of the branches below can fill its handle and
    // controller. ArmDragTargets relies on at most one controller existing.
    field = {};
    fishNet = {};
    DisposeHoverControllers();
    if (auto* tapped = dynamic_cast<MapObjectField*>(obj)) {
        field = tapped;
        // The predicate captures `this`, which holds because the panel owns the controller and
        // destroys it in DisposeHoverControllers.
        _fieldHover = std::make_unique<FieldHover>(nullptr, [this](MapObjectField& object) { return CanAdd(object); });
        ShowToolSprite(plantCollectSprite);
    } else if (auto* pond = dynamic_cast<MapObjectFishSlot*>(obj)) {
        fishNet = pond;
        _netHover = std::make_unique<NetHover>(nullptr, [this](MapObjectFishSlot& object) { return CanAdd(object); });
        ShowToolSprite(fishCollectSprite);
    }
    if (MapObjectProductionAbstract* prod = production.Get()) {
        // A crop that is still growing also lands here, not just a ripe one. The harvest tool is
        // shown for it, and TryCollect then returns false because no contract is completed yet.
        if (UserMapObjectSlot* slot = prod->GetActiveOrCompletedSlot()) {
            InitAsCollecting(*slot);
        } else {
            InitAsPlanting(currentPage);
        }
    }
    return GetGameObject();
}

void PlantingPanel::ShowToolSprite(const std::optional<engine::Sprite>& sprite)
{
    // With no icon or no sprite set on the template, the icon keeps the picture it already has.
    engine::Image* icon = collectIcon.Get();
    if (icon != nullptr && sprite.has_value()) {
        icon->SetSprite(sprite);
    }
}

void PlantingPanel::InitAsCollecting(UserMapObjectSlot& /*slot*/)
{
    SetShown(botPanel.Get(), false);
    SetShown(topPanel.Get(), false);
    SetPageSelectorShown(false);
    DragItemButton* tool = collect.Get();
    if (tool == nullptr) {
        return;
    }
    // The tool outlives one opening, so handlers from earlier openings must go first. Otherwise
    // the third opening would call CollectClick three times for one tap.
    tool->ClearEventSubscriptions();
    tool->SuccessEvent.Add([this](DragItemButton&) { CollectClick(); });
    tool->GetGameObject().SetActive(true);
    if (IsMainTutor()) {
        SetGreenColor(collectBack.Get());
    }
}

void PlantingPanel::InitAsPlanting(int currentPage)
{
    SetShown(botPanel.Get(), true);
    SetShown(topPanel.Get(), true);
    // `production` is dereferenced without a check, so this may be called only once Init has found
    // it non-null. A missing model or entity is allowed and gives an empty name and an empty crop
    // list.
    const UserMapObjectProduction* model = production->ProductionModel();
    const std::shared_ptr<EntityProduction> entity = model != nullptr ? model->ProductionEntity() : nullptr;
    if (engine::Text* name = fieldName.Get()) {
        name->GetGameObject().SetActive(true);
        name->SetText(entity != nullptr ? entity->Name() : std::string());
    }
    if (DragItemButton* tool = collect.Get()) {
        tool->GetGameObject().SetActive(false);
    }
    // The list has to be ready before the selector is set up, because PagesCount and SetPage both
    // read `contracts`.
    contracts = PreprocessContracts(entity != nullptr ? entity->Contracts : std::vector<std::shared_ptr<Contract>>{});
    _pageWatch.Dispose();
    if (TabPagesSelectorDynamic* selector = _tabPagesSelector.Get()) {
        selector->Init(PagesCount(), currentPage);
        _pageWatch = selector->WatchCurrentPage([this](int page) {
            PlaySoundSwap();
            Page(page);
        });
    } else {
        // Without a selector nothing reports page changes, so the requested page is filled
        // directly.
        Page(currentPage);
    }
    // Clicks are subscribed anew on each opening in planting mode. Dropping the old ones keeps one
    // tap from planting twice.
    _cellClicks.Clear();
    for (const engine::Handle<PlantingItemView>& cell : dragItems) {
        engine::Button* button = cell.Get() != nullptr ? cell->button.Get() : nullptr;
        if (button != nullptr) {
            button->SwapOnClick();
            // The handle is captured by value and resolved at click time, so a cell destroyed in
            // the meantime is skipped instead of being reached through a dangling reference.
            _cellClicks.Add(button->OnClick().Subscribe([this, cell](const engine::Unit&) {
                if (PlantingItemView* tapped = cell.Get()) {
                    PlantClick(*tapped);
                }
            }));
        }
    }
    StartLifeTimer();
}

std::vector<std::shared_ptr<Contract>> PlantingPanel::PreprocessContracts(std::vector<std::shared_ptr<Contract>> c)
{
    // Nulls go first because the sort and the searches below dereference every entry.
    std::erase(c, nullptr);
    std::stable_sort(c.begin(), c.end(), [](const auto& a, const auto& b) { return a->MinPlayerLevel < b->MinPlayerLevel; });
    const int level = Game::User != nullptr && Game::User->Level != nullptr ? Game::User->Level->Id : 0;
    // The list is sorted by now, so the first crop above the player's level also has the next
    // unlock level. At level 5 with crops at 1, 3, 5, 7, 7 and 9, that is 7: the crop at 9 is
    // erased and both at 7 stay as a preview. If nothing is locked, the whole list is kept.
    const auto locked = std::find_if(c.begin(), c.end(), [level](const auto& contract) { return contract->MinPlayerLevel > level; });
    if (locked != c.end()) {
        const int nextLevel = (*locked)->MinPlayerLevel;
        std::erase_if(c, [nextLevel](const auto& contract) { return contract->MinPlayerLevel > nextLevel; });
    }
    return c;
}

int PlantingPanel::PagesCount() const
{
    const int n = GetDraItemsCount();
    const int total = static_cast<int>(contracts.size());
    // Rounds up: with 6 cells, 12 crops give 11 / 6 + 1 = 2 pages and 13 give 3. An empty list
    // still counts as one page here, since -1 / 6 truncates to 0. With fewer than two cells the
    // count is simply the number of crops, which also avoids dividing by zero.
    return n < 2 ? total : (total - 1) / n + 1;
}

void PlantingPanel::Page(int value)
{
    const int count = PagesCount();
    // The remainder keeps the sign of the value, so going back from page 0 of 3 gives -1 % 3 = -1,
    // and adding the count turns it into 2. A count of 0 skips the division.
    int p = count == 0 ? value : value % count;
    if (p < 0) {
        p += count;
    }
    if (p != _page) {
        SetPage(p);
        _page = p;
    }
}

// The main tutorial never offers the last crop, and marks every cell green.
void PlantingPanel::SetPage(int p)
{
    const bool tutor = IsMainTutor();
    const int n = GetDraItemsCount();
    // Kept as a signed int because an empty list in the tutorial gives -1, and the comparison with
    // k below must then fail for all cells.
    const int shown = static_cast<int>(contracts.size()) - (tutor ? 1 : 0);
    for (int i = 0; i < n; ++i) {
        PlantingItemView* cell = dragItems[static_cast<std::size_t>(i)].Get();
        if (cell == nullptr) {
            continue;
        }
        // Position in the whole list: with 6 cells, cell 1 of page 2 shows crop 2 * 6 + 1 = 13.
        // Positions past the end pass null, so a half-filled last page does not keep crops from
        // the page before.
        const int k = p * n + i;
        cell->Set(k < shown ? contracts[static_cast<std::size_t>(k)] : nullptr);
        if (tutor) {
            SetGreenColor(cell->imgBack.Get());
        }
    }
    if (Game::User != nullptr && Game::User->Settings != nullptr) {
        Game::User->Settings->UpdateNewCultivations();
    }
}

PlantingItemView* PlantingPanel::GetDragItem(int index) const
{
    // An index out of range gives null, the same answer as a cell that no longer exists.
    return index >= 0 && index < GetDraItemsCount() ? dragItems[static_cast<std::size_t>(index)].Get() : nullptr;
}

void PlantingPanel::PlantClick(PlantingItemView& cell)
{
    // The panel closes whatever the outcome, so a refused crop leaves just its floating text or
    // the resources window behind.
    RunContract(production.Get(), cell.contract, cell.GetTransform());
    CloseThroughHost();
}

// Tries to plant first and looks for a reason only when that fails. The reasons are checked in a
// fixed order and the first that applies ends the search: no free slot or a crop foreign to the
// object, then the player's level, then the crop's own hint, then missing items.
void PlantingPanel::RunContract(MapObjectProductionAbstract* prod, const std::shared_ptr<Contract>& c, engine::Transform& textPos)
{
    // The last operand is the planting itself. The null checks must stay in front of it, and a
    // true result means nothing is left to explain.
    if (prod == nullptr || c == nullptr || prod->RunContract(c, nullptr)) {
        return;
    }
    // These cases end without a message.
    if (prod->GetFreeSlots().empty() || !prod->HasContract(c.get())) {
        return;
    }
    if (!c->IsAvailableByLevel()) {
        Utils::ShowFloatingFromPosText(
            textPos, Utils::Localize("need_level_new_desc", {std::to_string(c->MinPlayerLevel)}), engine::Vector3{});
        return;
    }
    if (!c->HintNoItems.empty()) {
        Utils::ShowFloatingFromPosText(textPos, Utils::Localize(c->HintNoItems), engine::Vector3{});
        return;
    }
    const std::vector<ItemCount> missing =
        Game::User != nullptr && Game::User->Items != nullptr ? Game::User->Items->GetNeedItems(c->InItems, false) : std::vector<ItemCount>{};
    // With no missing items to offer, the refusal has some other cause and nothing is shown.
    if (missing.empty()) {
        return;
    }
    // The window's callback may run long after this call and after the panel has closed. It
    // therefore captures a handle to the object and a share of the contract, but not `this`, and
    // does nothing if the object is gone by then.
    engine::Handle<MapObjectProductionAbstract> target(prod);
    GameChecksWindows::Current().OpenResourcesAlert(
        missing,
        [target, c] {
            if (MapObjectProductionAbstract* bought = target.Get()) {
                bought->RunContract(c, nullptr);
            }
        },
        nullptr, true, true);
    CloseThroughHost();
}

void PlantingPanel::CollectClick()
{
    if (TryCollect(production.Get())) {
        CloseThroughHost();
    }
}

// True means the crop was collected, and closing is then left to the caller: CollectClick closes,
// while a drag ignores the result and carries on to the next object. When the storage lacks room,
// this method closes the panel itself and returns false.
bool PlantingPanel::TryCollect(MapObjectProductionAbstract* f)
{
    const std::shared_ptr<const Contract> ready = f != nullptr ? f->GetFirstCompletedContract() : nullptr;
    if (ready == nullptr || !ready->Result().has_value()) {
        return false;
    }
    // The academy's bonus comes with the crop, so the storage must hold it too.
    const std::optional<ItemCount> yield = ready->ResultWithAcademy();
    if (!yield.has_value()) {
        return false;
    }
    const UserItems* items = Game::User != nullptr ? Game::User->Items.get() : nullptr;
    if (items != nullptr && items->IsEnoughPlaceInSiloAndShedAndFishStorage(*yield)) {
        f->CollectContract(nullptr);
        return true;
    }
    OpenNotEnoughSpace(*yield);
    CloseThroughHost();
    return false;
}

void PlantingPanel::OpenNotEnoughSpace(const ItemCount& yield)
{
    // A yield that resolves to no item opens no window, though TryCollect still closes the panel.
    if (const std::shared_ptr<Item> item = yield.GetItem()) {
        MapObjectPanels::Instance().OpenNotEnoughSpaceFor(*item, &yield);
    }
}

void PlantingPanel::OnAwake()
{
    // Cells that are missing now are not watched later, so `dragItems` must be filled before the
    // panel awakes.
    for (const engine::Handle<PlantingItemView>& cell : dragItems) {
        if (PlantingItemView* view = cell.Get()) {
            WatchCell(*view);
        }
    }
    WatchCollectTool();
}

void PlantingPanel::WatchCell(PlantingItemView& cell)
{
    engine::Handle<PlantingItemView> watched(&cell);
    // Skipping the first value keeps the current state from being delivered on subscription, which
    // would run the handler before any drag has happened.
    _awakeSubscriptions.Add(cell.LeftVicinity.SubscribeSkipFirst([this, watched](bool left) {
        if (PlantingItemView* view = watched.Get()) {
            OnCellLeftVicinity(*view, left);
        }
    }));
    if (::DragItem* item = cell.dragItem.Get()) {
        _awakeSubscriptions.Add(item->IsDragging().SubscribeSkipFirst([this, watched](bool dragging) {
            if (PlantingItemView* view = watched.Get()) {
                OnCellDragging(*view, dragging);
            }
        }));
    }
}

// A crop being dragged hides the rest of the panel, so the map under it shows.
void PlantingPanel::OnCellLeftVicinity(PlantingItemView& cell, bool left)
{
    for (const engine::Handle<PlantingItemView>& other : dragItems) {
        PlantingItemView* view = other.Get();
        // Empty cells are left alone. Without this check, the end of a drag would activate cells
        // that have no crop.
        if (view == nullptr || !view->HasContract()) {
            continue;
        }
        if (view != &cell) {
            view->GetGameObject().SetActive(!left);
        } else if (left) {
            // The dragged cell itself must stay active while it is being carried, so only its back
            // is hidden.
            view->HideBack();
        } else {
            view->ShowBack();
        }
    }
    SetPageSelectorShown(!left);
    // Opens or shuts the planting branch of CanAdd, so objects under the panel are not planted
    // while the crop is still near its cell.
    _canGrow = left;
    if (left) {
        ResetHoverControllers();
    }
}

void PlantingPanel::OnCellDragging(PlantingItemView& cell, bool dragging)
{
    if (MapObject() == nullptr || !cell.HasContract()) {
        return;
    }
    if (dragging) {
        StartPlanting(cell.contract, cell.GetTransform());
    } else {
        // A drag that took no object leaves the panel open for another try.
        CloseIfSomeActivated();
    }
}

void PlantingPanel::WatchCollectTool()
{
    // Subscribed before the tool is looked up, so changes made through CollectLeftVicinity() are
    // handled even when the layout has no tool.
    _awakeSubscriptions.Add(_collectLeftVicinity.SubscribeSkipFirst([this](bool left) { OnCollectLeftVicinity(left); }));
    DragItemButton* tool = collect.Get();
    ::DragItem* item = tool != nullptr ? tool->drag.Get() : nullptr;
    if (item == nullptr) {
        return;
    }
    _awakeSubscriptions.Add(item->RelativeDistanceSub([this](std::optional<float> distance) {
        // Works as a latch: distances below the threshold change nothing. A drag reporting 0.02,
        // 0.05, 0.01 and then no distance sets the flag at 0.05, keeps it at 0.01 and clears it at
        // the end, so passing back over the start does not interrupt harvesting.
        if (!distance.has_value()) {
            _collectLeftVicinity.SetValue(false);
        } else if (*distance >= COLLECT_VICINITY) {
            _collectLeftVicinity.SetValue(true);
        }
    }));
    _awakeSubscriptions.Add(item->IsDragging().SubscribeSkipFirst([this](bool dragging) {
        if (MapObject() == nullptr) {
            return;
        }
        if (dragging) {
            StartCollecting();
        } else {
            CloseIfSomeActivated();
        }
    }));
}

void PlantingPanel::OnCollectLeftVicinity(bool left)
{
    _canCollect = left;
    if (engine::Image* back = collectBack.Get()) {
        back->GetGameObject().SetActive(!left);
    }
    if (left) {
        ResetHoverControllers();
    }
}

void PlantingPanel::CloseIfSomeActivated()
{
    // Either controller may be absent, so each is checked before its list is read.
    const bool fieldTaken = _fieldHover != nullptr && !_fieldHover->GetActivatedObjects().empty();
    const bool netTaken = _netHover != nullptr && !_netHover->GetActivatedObjects().empty();
    if (fieldTaken || netTaken) {
        CloseThroughHost();
    }
}

// A pond shares its production with the other ponds, so its own slot must be free too.
bool PlantingPanel::CanAdd(MapObjectProductionAbstract& object) const
{
    // Harvesting is decided first, and its answer is final: while the tool is out, an object
    // without a completed result is refused rather than tried for planting.
    if (_canCollect) {
        const std::shared_ptr<const Contract> ready = object.GetFirstCompletedContract();
        return ready != nullptr && ready->Result().has_value();
    }
    if (_canGrow && _lastContract != nullptr) {
        const UserMapObjectProduction* model = object.ProductionModel();
        return model != nullptr && !object.GetFreeSlots().empty() && model->CanRunContract(*_lastContract, nullptr);
    }
    return false;
}

void PlantingPanel::StartPlanting(const std::shared_ptr<Contract>& contract, engine::Transform& dragItem)
{
    // CanAdd tests objects against this crop, so it has to be set before the controller can offer
    // any.
    _lastContract = contract;
    // The cell's transform serves as the place for floating texts. If it is gone when an object is
    // added, that object is not planted.
    engine::Handle<engine::Transform> textPos(&dragItem);
    ArmDragTargets([this, contract, textPos](MapObjectProductionAbstract& added) {
        if (engine::Transform* at = textPos.Get()) {
            RunContract(&added, contract, *at);
        }
    });
}

void PlantingPanel::StartCollecting()
{
    ArmDragTargets([this](MapObjectProductionAbstract& added) { TryCollect(&added); });
}

void PlantingPanel::ArmDragTargets(const std::function<void(MapObjectProductionAbstract&)>& onAdded)
{
    // The controller present tells the kind of the bound object, so a drag started over a field
    // reaches fields and one started over a pond reaches ponds.
    if (_fieldHover != nullptr) {
        ArmDragTargets(*_fieldHover, onAdded);
    } else if (_netHover != nullptr) {
        ArmDragTargets(*_netHover, onAdded);
    }
}

template <class Hover>
void PlantingPanel::ArmDragTargets(Hover& hover, const std::function<void(MapObjectProductionAbstract&)>& onAdded)
{
    hover.Reset();
    hoveredOverTargetSubscription.Dispose();
    // Replaces the previous drag's subscription, so one added object is not handled twice.
    // Skipping the first value keeps an object left over in LastAdded from being acted on at once.
    // `onAdded` is copied into the lambda because the reference ends with this call.
    hoveredOverTargetSubscription = hover.LastAdded.SubscribeSkipFirst([onAdded](const auto& added) {
        if (auto* object = added.Get()) {
            onAdded(*object);
        }
    });
}

void PlantingPanel::ResetHoverControllers()
{
    if (_fieldHover != nullptr) {
        _fieldHover->Reset();
    }
    if (_netHover != nullptr) {
        _netHover->Reset();
    }
}

void PlantingPanel::DisposeHoverControllers()
{
    // The subscription listens to a property inside a controller, so it is released before the
    // controllers are destroyed.
    hoveredOverTargetSubscription.Dispose();
    _fieldHover.reset();
    _netHover.reset();
}

void PlantingPanel::StartLifeTimer()
{
    _updateTimer.Dispose();
    // `field` is empty over a pond, so a pond never shows a use timer. The text is hidden then,
    // which also clears the state left by a field opened earlier.
    const MapObjectField* tapped = field.Get();
    const UserMapObjectProduction* model = tapped != nullptr ? tapped->ProductionModel() : nullptr;
    engine::Text* text = fieldLifeTimerText.Get();
    const bool limited = model != nullptr && model->HaveTimerToUse();
    if (text != nullptr) {
        text->GetGameObject().SetActive(limited);
    }
    if (!limited) {
        return;
    }
    // Fills the text at once, as the first tick comes only after TIMER_INTERVAL.
    RefreshLifeTimer();
    _updateTimer = engine::FrameStreams::Interval(TIMER_INTERVAL, [this] { RefreshLifeTimer(); });
}

void PlantingPanel::RefreshLifeTimer()
{
    const MapObjectField* tapped = field.Get();
    const UserMapObjectProduction* model = tapped != nullptr ? tapped->ProductionModel() : nullptr;
    // An overdue time is raised to zero, so -3 and 0 both take the closing branch. A field or
    // model that has gone away counts as expired too.
    const std::int64_t timeLeft = model != nullptr ? std::max<std::int64_t>(model->GetEndUseTimeLeft(), 0) : 0;
    if (timeLeft == 0) {
        _updateTimer.Dispose();
        CloseThroughHost();
        return;
    }
    if (engine::Text* text = fieldLifeTimerText.Get()) {
        text->SetText(Utils::Localize("premium_object_timeleft") + TextFormatting::GetCharNumericTime(timeLeft, true, 2, true, false));
    }
}

// A single page keeps the selector hidden, as the selector itself decides.
void PlantingPanel::SetPageSelectorShown(bool shown)
{
    if (TabPagesSelectorDynamic* selector = _tabPagesSelector.Get()) {
        selector->GetGameObject().SetActive(shown && selector->Pages() > 1);
    }
}

void PlantingPanel::PlaySoundSwap()
{
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySoundSwap();
    }
}

// Taps, drags and the timer close the panel through here instead of calling Close directly.
void PlantingPanel::CloseThroughHost() { VariablePanelLoader::CloseThroughHost(*this); }

void PlantingPanel::Close()
{
    GetGameObject().SetActive(false);
    // Drops the hover state with the panel, so a closed panel no longer takes objects.
    DisposeHoverControllers();
    UiPanelBase::Close();
}

void PlantingPanel::OnDestroy()
{
    // The callbacks released here capture `this`, so they must be gone before the panel is.
    DisposeHoverControllers();
    _updateTimer.Dispose();
    _pressWatch.Dispose();
    _pageWatch.Dispose();
    _cellClicks.Dispose();
    _awakeSubscriptions.Dispose();
    UiPanelBase::OnDestroy();
}

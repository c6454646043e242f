/*
 * Draws the train's reward table from the orders and can be drawn again whenever they change. Init
 * reads the number of completed groups once and passes it to each row, so cells and marks agree.
 * The first two tiers reuse cells found in Awake, while the third destroys its cells and builds
 * new ones from a template on each call. The skin rows go through the same methods with a flag
 * that picks the other cells and container. Hints are attached after a cell has its content.
 */
#include "UI/Screens/Train/TrainSkinsRewardsView.h"

#include "Game.h"
#include "Static/Items/Item.h"
#include "Static/Items/ItemCount.h"
#include "Static/Items/Items.h"
#include "Static/StaticData.h"
#include "UI/General/ItemCountView.h"
#include "UI/Hints/HeaderTextHint.h"
#include "UI/Hints/HintBuilder.h"
#include "UI/Hints/HintDisplayMouseDownWithDelayOrMovingClose.h"
#include "UI/Hints/TrainRewardHint.h"
#include "UI/Screens/Train/TrainLayout.h"
#include "UI/WindowsSystem/Components/WindowTemplates.h"
#include "User/Train/UserTrainOrders.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <functional>
#include <memory>
#include <string>

namespace {

constexpr float TrainHintOffsetX = 0.6f;
constexpr float TrainHintOffsetY = 0.7f;
constexpr float CELL_SPACING = 8;

// Gives both kinds of hint the same trigger, placement and offset; only the hint type and the
// function that fills it differ.
template <class H>
void TrainHint(const char* hintName, engine::GameObject& node, std::function<void(H&)> fill)
{
    HintBuilder::SetupHintShower<HintDisplayMouseDownWithDelayOrMovingClose, H>(hintName, node, std::move(fill))
        .SetPosition(DisplayPosition::MouseStart)
        .SetPivotPosition(FixPosition::WidthAndHeight)
        .SetDisplayOffset(TrainHintOffsetX, TrainHintOffsetY);
}

std::vector<engine::Handle<ItemCountView>> TrainCells(const engine::GameObject& root, std::string_view name)
{
    std::vector<engine::Handle<ItemCountView>> cells;
    for (engine::GameObject* child : TrainLayout::Children(root, name)) {
        cells.emplace_back(&TrainLayout::Cell(*child));
    }
    return cells;
}

std::vector<engine::Handle<engine::GameObject>> TrainMarks(const engine::GameObject& root, std::string_view name)
{
    std::vector<engine::Handle<engine::GameObject>> marks;
    for (engine::GameObject* child : TrainLayout::Children(root, name)) {
        marks.emplace_back(child);
    }
    return marks;
}

// Grey is the node's disabled state, hence the inverted flag.
void GreyTrainCell(ItemCountView& cell, bool grey) { Utils::SetEnabled(&cell.GetGameObject(), !grey); }

// The drawn items of a tier-3 reward, the chest standing for its drawn content.
std::vector<ItemCount> LastTierItems(const UserTrainOrders& orders, bool skin)
{
    // The chest item itself never enters the list: it only sets a flag, and its drawn content is
    // appended after the direct rewards. Content therefore sits at the tail, which is the part the
    // caller folds away when slots run out. With no reward for the tier the list is empty.
    const Items* catalogue = Game::Static != nullptr ? Game::Static->Items.get() : nullptr;
    const std::shared_ptr<Item> chest = catalogue != nullptr ? catalogue->TrainChest() : nullptr;
    std::vector<ItemCount> list;
    bool hasChest = false;
    for (const ItemCount& count : orders.GetRewardForCompleteGroups(3, skin).value_or(std::vector<ItemCount>{})) {
        if (chest != nullptr && count.ItemId == chest->Id) {
            hasChest = true;
        } else if (Items::NeedToDrawItem(count.GetItem().get())) {
            list.push_back(count);
        }
    }
    if (hasChest && orders.TrainChestReward) {
        for (const ItemCount& count : *orders.TrainChestReward) {
            if (Items::NeedToDrawItem(count.GetItem().get())) {
                list.push_back(count);
            }
        }
    }
    return list;
}

} // namespace

void TrainSkinsRewardsView::Awake()
{
    // Position in each of these lists is the tier: entry 0 belongs to one completed group, entry 1
    // to two. SetupLine and the marks in Init rely on that order.
    const engine::GameObject& root = GetGameObject();
    _doneMarks = TrainMarks(root, "_doneMarks");
    _notDoneMarks = TrainMarks(root, "_notDoneMarks");
    _itemLines = TrainCells(root, "_itemLines");
    _itemSkinLines = TrainCells(root, "_itemSkinLines");
    _lastRewardContainer = TrainLayout::Node(root, "_lastRewardContainer");
    _skinItemsContainer = TrainLayout::Node(root, "_skinItemsContainer");
    _lastSkinRewardContainer = TrainLayout::Node(root, "_lastSkinRewardContainer");
    _lastRewardTemplate = WindowTemplates::Load(CELL_PATH);
}

void TrainSkinsRewardsView::Init(UserTrainOrders& orders)
{
    // Kept as a plain pointer for the row methods, so it has to be set before any of them runs.
    _orders = &orders;
    const bool skinBonus = orders.HasSkinBonus();
    const int completed = orders.CompletedGroupsCount();
    SetupLine(0, false, completed);
    SetupLine(1, false, completed);
    SetupLastLine(false, skinBonus, completed);
    if (_skinItemsContainer) {
        _skinItemsContainer->SetActive(skinBonus);
    }
    if (skinBonus) {
        SetupLine(0, true, completed);
        SetupLine(1, true, completed);
        SetupLastLine(true, skinBonus, completed);
    }
    // The two mark lists complement each other. With 2 groups completed, done marks 0 and 1 show
    // and so does not-done mark 2.
    for (std::size_t i = 0; i < _doneMarks.size(); ++i) {
        if (_doneMarks[i]) {
            _doneMarks[i]->SetActive(static_cast<int>(i) < completed);
        }
    }
    for (std::size_t i = 0; i < _notDoneMarks.size(); ++i) {
        if (_notDoneMarks[i]) {
            _notDoneMarks[i]->SetActive(static_cast<int>(i) >= completed);
        }
    }
}

engine::Vector3 TrainSkinsRewardsView::LastRewardContainerPosition() const
{
    // Falls back to the view's own position, so callers get a usable point even without the
    // container.
    return _lastRewardContainer ? _lastRewardContainer->GetTransform().Position() : GetTransform().Position();
}

void TrainSkinsRewardsView::SetupLine(int index, bool skin, int completed)
{
    const auto& lines = skin ? _itemSkinLines : _itemLines;
    if (index >= static_cast<int>(lines.size()) || !lines[static_cast<std::size_t>(index)]) {
        return;
    }
    ItemCountView& cell = *lines[static_cast<std::size_t>(index)];
    // The index counts from 0 but rewards are asked for by number of groups, hence the +1. Only
    // the first item of the reward is drawn; a missing or empty reward hides the cell.
    const std::optional<std::vector<ItemCount>> reward = _orders->GetRewardForCompleteGroups(index + 1, skin);
    if (!reward || reward->empty()) {
        cell.GetGameObject().SetActive(false);
        return;
    }
    cell.GetGameObject().SetActive(true);
    cell.SetItemCount(reward->front()).Done();
    // With 1 group completed, index 0 stays bright and index 1 turns grey, provided greying is
    // switched on.
    GreyTrainCell(cell, _needDisable && index >= completed);
    SetItemHint(cell);
}

void TrainSkinsRewardsView::SetupLastLine(bool skin, bool skinBonus, int completed)
{
    std::vector<engine::Handle<ItemCountView>>& cells = skin ? _itemsLine3Skin : _itemsLine3;
    // Old cells go before anything else, so a repeated Init does not stack a second row over the
    // first.
    ClearLastLine(cells);
    engine::GameObject* container = skin ? _lastSkinRewardContainer.Get() : _lastRewardContainer.Get();
    if (container == nullptr) {
        return;
    }
    const std::vector<ItemCount> list = LastTierItems(*_orders, skin);
    // The slot count follows the bonus and not the row being drawn: when there is a skin bonus,
    // the ordinary row is cut to 3 slots as well.
    const std::size_t slots = skinBonus ? SKIN_SLOTS : SLOTS;
    const bool withChest = list.size() > slots;
    // On overflow the last slot is given up to the chest. With 8 items and 6 slots, 5 are drawn
    // and the chest's hint lists the other 3; with exactly 6 items all are drawn and no chest
    // appears.
    const std::size_t shown = withChest ? slots - 1 : list.size();
    for (std::size_t i = 0; i < shown; ++i) {
        // The position comes from the cells made so far, not from i, so a cell that could not be
        // created leaves no gap.
        if (ItemCountView* cell = NewCell(*container, cells.size())) {
            cell->SetItemCount(list[i]).Done();
            SetItemHint(*cell);
            cells.emplace_back(cell);
        }
    }
    const Items* catalogue = Game::Static != nullptr ? Game::Static->Items.get() : nullptr;
    const std::shared_ptr<Item> chest = catalogue != nullptr ? catalogue->TrainChest() : nullptr;
    if (withChest) {
        if (ItemCountView* cell = NewCell(*container, cells.size())) {
            cell->SetItem(chest).Done();
            if (cell->count) {
                // The chest cell stands for several items, so it shows no number.
                cell->count->SetText("");
            }
            // Copied into the hint's lambda by value, since the list is gone once this method
            // returns.
            const std::vector<ItemCount> rest(list.begin() + static_cast<std::ptrdiff_t>(shown), list.end());
            TrainHint<TrainRewardHint>("TrainRewardHint", cell->GetGameObject(), [rest](TrainRewardHint& hint) { hint.SetData(rest); });
            cells.emplace_back(cell);
        }
    }
    for (const auto& cell : cells) {
        // The third tier needs all 3 groups, so 2 or fewer leave it grey.
        GreyTrainCell(*cell, _needDisable && completed <= 2);
    }
}

void TrainSkinsRewardsView::ClearLastLine(std::vector<engine::Handle<ItemCountView>>& cells)
{
    for (const auto& cell : cells) {
        // A cell may already have been destroyed elsewhere; its handle is then empty and is just
        // dropped.
        if (cell) {
            engine::Object::Destroy(&cell->GetGameObject());
        }
    }
    cells.clear();
}

ItemCountView* TrainSkinsRewardsView::NewCell(engine::GameObject& container, std::size_t index)
{
    if (!_lastRewardTemplate) {
        return nullptr;
    }
    engine::GameObject& copy = _lastRewardTemplate->Instantiate(&container);
    copy.SetActive(true);
    engine::RectTransform& rect = engine::RectTransform::Ensure(copy);
    // Cells are laid out left to right by hand: at a width of 90, index 2 lands at 2 * (90 + 8) =
    // 196.
    rect.SetAnchoredPosition({static_cast<float>(index) * (rect.SizeDelta().x + CELL_SPACING), 0});
    return &TrainLayout::Cell(copy);
}

void TrainSkinsRewardsView::SetItemHint(ItemCountView& cell)
{
    // The item is read back from the cell, so the content must be set before this call. The lambda
    // shares ownership of it and asks for the name and description only when the hint is filled.
    const std::shared_ptr<Item> item = cell.GetItem();
    if (item == nullptr) {
        return;
    }
    TrainHint<HeaderTextHint>("HeaderTextHint", cell.GetGameObject(), [item](HeaderTextHint& hint) {
        hint.SetData(HeaderTextHintData(item->Name(), item->GetDescNeedFor(), HINT_WIDTH));
    });
}

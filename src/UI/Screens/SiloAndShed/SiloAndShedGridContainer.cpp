/*
 * Cuts an item list into pages and fills one page of a storage grid, padding it with empty cells.
 * PrepareData makes the pages, Awake finds the layout and loads the cell template, and SetData
 * rebuilds the cells for the page it is given, so it makes none before Awake has run. Each filled
 * cell is handed NeedEntityToDeliver, which compares the buildings on the farm with what the
 * item's delivery demands.
 */
#include "UI/Screens/SiloAndShed/SiloAndShedGridContainer.h"

#include "Game.h"
#include "Static/Entities/Entities.h"
#include "Static/Entities/Entity.h"
#include "Static/Entities/EntityLevel.h"
#include "Static/Items/Item.h"
#include "Static/StaticData.h"
#include "UI/Screens/SiloAndShed/SiloAndShedItemView.h"
#include "UI/Screens/Train/TrainLayout.h"
#include "UI/WindowsSystem/Components/WindowTemplates.h"
#include "User/Map/UserMap.h"
#include "User/Map/UserMapObject.h"
#include "User/Map/UserMaps.h"
#include "User/UserData.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "engine/ui/GridLayoutGroup.h"

#include <stdexcept>
#include <utility>

namespace {

// A storage's goods cell and the gap between cells.
constexpr float STORAGE_GRID_CELL = 130;
constexpr float STORAGE_GRID_SPACING = 12;

void AttachGridCell(engine::GameObject& root) { root.AddComponent<SiloAndShedItemView>(); }

// Without a user, maps or a farm nothing counts as built.
int BuiltOnFarm(const Entity& entity)
{
    UserMaps* maps = Game::User != nullptr ? Game::User->Maps.get() : nullptr;
    const auto farm = maps != nullptr ? maps->Farm() : nullptr;
    if (farm == nullptr) {
        return 0;
    }
    const bool repairedOnly = SiloAndShedGridContainer::IsPresetEntity(entity.ModelId);
    int present = 0;
    for (const auto& object : farm->GetAllMapObjectsByModelId<UserMapObject>(entity.ModelId)) {
        // A preset model counts from level 2 up and not at all without a level; other models count
        // at any level.
        if (!repairedOnly || (object->Level != nullptr && object->Level->Id > 1)) {
            ++present;
        }
    }
    return present;
}

} // namespace

std::vector<SiloAndShedGridContainer::GridItemsData> SiloAndShedGridContainer::PrepareData(
    const std::vector<std::shared_ptr<Item>>& items, int itemsPerPage, ClickAction onClick)
{
    if (itemsPerPage <= 0) {
        throw std::invalid_argument("SiloAndShedGridContainer.PrepareData wrong itemsPerPage: " + std::to_string(itemsPerPage));
    }
    // One copy of the list serves all the pages, so later changes to the caller's list do not
    // reach them. 30 items at 12 a page give starts of 0, 12 and 24. The page size is not stored:
    // SetData takes up to MAX_ITEMS_IN_GRID items from the start.
    auto shared = std::make_shared<const std::vector<std::shared_ptr<Item>>>(items);
    std::vector<GridItemsData> pages;
    for (std::size_t start = 0; start < items.size(); start += static_cast<std::size_t>(itemsPerPage)) {
        pages.push_back(GridItemsData{shared, static_cast<int>(start), onClick});
    }
    return pages;
}

bool SiloAndShedGridContainer::IsPresetEntity(const std::string& modelId) { return modelId == "career" || modelId == "Mine"; }

// A null entity in the result means nothing is lacking, or that the item or the static data names
// no building to check. With 3 needed and 2 standing the result is the entity, 3 and 2.
SiloAndShedGridContainer::Lacking SiloAndShedGridContainer::NeedEntityToDeliver(const Item& item)
{
    if (item.EntityId == 0 || item.NeedEntitiesCountByDelivery == 0 || Game::Static == nullptr
        || Game::Static->Entities == nullptr) {
        return {};
    }
    std::shared_ptr<Entity> entity = Game::Static->Entities->Get(item.EntityId);
    if (entity == nullptr) {
        return {};
    }
    const int present = BuiltOnFarm(*entity);
    if (present >= item.NeedEntitiesCountByDelivery) {
        return {};
    }
    return {std::move(entity), item.NeedEntitiesCountByDelivery, present};
}

void SiloAndShedGridContainer::LayOutCells(engine::GameObject& page, int columns)
{
    engine::GameObject* cells = TrainLayout::Node(page, "layout");
    if (cells == nullptr || cells->GetComponent<engine::GridLayoutGroup>() != nullptr) {
        return;
    }
    auto& grid = cells->AddComponent<engine::GridLayoutGroup>();
    // Four columns come to 4 * 130 + 3 * 12 = 556 across.
    grid.SetCellSize({STORAGE_GRID_CELL, STORAGE_GRID_CELL});
    grid.SetSpacing({STORAGE_GRID_SPACING, STORAGE_GRID_SPACING});
    grid.SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
    grid.SetConstraintCount(columns);
}

// Without a "layout" node the cells go directly under this object, and ClearCells then removes all
// of its children. If the template does not load, _cellTemplate stays null and AddCell makes
// nothing.
void SiloAndShedGridContainer::Awake()
{
    layout = TrainLayout::Node(GetGameObject(), "layout");
    if (layout == nullptr) {
        layout = &GetGameObject();
    }
    if (auto cell = WindowTemplates::Load(CELL_PATH, AttachGridCell)) {
        _cellTemplate = std::make_shared<engine::Template>(std::move(*cell));
    }
}

// The pointer is untyped and the cast cannot check it, so data must point to a GridItemsData. Null
// data gives a page of empty cells.
void SiloAndShedGridContainer::SetData(const std::shared_ptr<void>& data)
{
    Data = data;
    ClearCells();
    const auto* page = static_cast<const GridItemsData*>(data.get());
    int made = 0;
    if (page != nullptr && page->Items != nullptr) {
        // For 30 items and a start of 24, end is min(36, 30) = 30: 6 cells are filled and the
        // second loop adds 6 empty ones.
        const int end = std::min<int>(page->StartIndex + MAX_ITEMS_IN_GRID, static_cast<int>(page->Items->size()));
        for (int index = page->StartIndex; index < end; ++index, ++made) {
            if (engine::GameObject* cell = AddCell()) {
                cell->GetComponent<SiloAndShedItemView>()->Set(
                    (*page->Items)[static_cast<std::size_t>(index)], page->OnClick, &NeedEntityToDeliver);
            }
        }
    }
    for (; made < MAX_ITEMS_IN_GRID; ++made) {
        if (engine::GameObject* cell = AddCell()) {
            cell->GetComponent<SiloAndShedItemView>()->Set(nullptr, nullptr, nullptr);
        }
    }
}

void SiloAndShedGridContainer::ClearCells()
{
    if (layout == nullptr) {
        return;
    }
    for (engine::GameObject* child : std::vector<engine::GameObject*>(layout->Children())) {
        engine::Object::Destroy(child);
    }
}

// Returns a cell only if it carries a SiloAndShedItemView, which is why SetData uses that
// component without a check.
engine::GameObject* SiloAndShedGridContainer::AddCell()
{
    if (_cellTemplate == nullptr || layout == nullptr) {
        return nullptr;
    }
    engine::GameObject& cell = _cellTemplate->Instantiate(layout);
    return cell.GetComponent<SiloAndShedItemView>() != nullptr ? &cell : nullptr;
}

/*
 * Cuts an item list into pages and shows one page of it, with a cell for each item and nothing in
 * the places left over. PrepareData makes the pages, Awake finds the layout and loads the cell
 * template, and SetData replaces the cells, so Awake has to come first.
 */
#include "UI/Screens/SiloAndShed/SiloAndShedGridContainerOld.h"

#include "UI/Screens/SiloAndShed/SiloAndShedItemViewOld.h"
#include "UI/Screens/Train/TrainLayout.h"
#include "UI/WindowsSystem/Components/WindowTemplates.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

namespace {

void AttachOldGridCell(engine::GameObject& root) { root.AddComponent<SiloAndShedItemViewOld>(); }

} // namespace

std::vector<SiloAndShedGridContainerOld::GridItemsData> SiloAndShedGridContainerOld::PrepareData(
    const std::vector<std::shared_ptr<Item>>& items, int itemsPerPage, ClickAction onClick)
{
    if (itemsPerPage <= 0) {
        throw std::invalid_argument("SiloAndShedGridContainerOld.PrepareData wrong itemsPerPage: " + std::to_string(itemsPerPage));
    }
    // The pages share one copy of the list and differ only in their start: 40 items at 15 a page
    // give 0, 15 and 30.
    auto shared = std::make_shared<const std::vector<std::shared_ptr<Item>>>(items);
    std::vector<GridItemsData> pages;
    for (std::size_t start = 0; start < items.size(); start += static_cast<std::size_t>(itemsPerPage)) {
        pages.push_back(GridItemsData{shared, static_cast<int>(start), onClick});
    }
    return pages;
}

void SiloAndShedGridContainerOld::Awake()
{
    layout = TrainLayout::Node(GetGameObject(), "layout");
    // With no "layout" node this object holds the cells itself, and ClearCells empties it of all
    // its children.
    if (layout == nullptr) {
        layout = &GetGameObject();
    }
    if (auto cell = WindowTemplates::Load(CELL_PATH, AttachOldGridCell)) {
        _cellTemplate = std::make_shared<engine::Template>(std::move(*cell));
    }
}

// Expects data to point to a GridItemsData, which the cast cannot verify. The old cells are
// cleared before the checks, so null data or a missing template leaves the page empty.
void SiloAndShedGridContainerOld::SetData(const std::shared_ptr<void>& data)
{
    Data = data;
    ClearCells();
    const auto* page = static_cast<const GridItemsData*>(data.get());
    if (page == nullptr || page->Items == nullptr || _cellTemplate == nullptr || layout == nullptr) {
        return;
    }
    // For 40 items and a start of 30, end is min(45, 40) = 40, which makes 10 cells.
    const int end = std::min<int>(page->StartIndex + MAX_ITEMS_IN_GRID, static_cast<int>(page->Items->size()));
    for (int index = page->StartIndex; index < end; ++index) {
        engine::GameObject& cell = _cellTemplate->Instantiate(layout);
        if (auto* view = cell.GetComponent<SiloAndShedItemViewOld>()) {
            view->Set((*page->Items)[static_cast<std::size_t>(index)], page->OnClick);
        }
    }
}

// Walks a copy of the child list, because detaching a child changes the layout's own list.
void SiloAndShedGridContainerOld::ClearCells()
{
    if (layout == nullptr) {
        return;
    }
    // Detached at once: a page refilled in the same frame holds only its new cells.
    for (engine::GameObject* child : std::vector<engine::GameObject*>(layout->Children())) {
        child->SetActive(false);
        child->SetParent(nullptr, false);
        engine::Object::Destroy(child);
    }
}

/*
 * Shows a list of items as rows of views that are kept from one fill to the next. Init guards the
 * input, lets Refill match views and rows to the list, has ScaleRows shrink a tall stack and then
 * rebuilds the layout. The two handle vectors are the shared state: views stay in list order and
 * rows from first to last, so AddView can put a new view into the last row. A template that fails
 * to load throws, and Init turns the exception into a log line.
 */
#include "UI/Screens/Bank/BankDropItemsPanel.h"

#include "GameLogger.h"
#include "UI/Screens/Bank/BankDropItem.h"
#include "UI/WindowsSystem/Components/WindowTemplates.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include <exception>
#include <stdexcept>

namespace {

// Throws instead of returning null, so callers use the node without a check.
engine::GameObject& InstantiateDropNode(const std::string& path, engine::GameObject& parent)
{
    const auto source = WindowTemplates::Load(path);
    if (!source) {
        throw std::runtime_error("no template " + path);
    }
    return source->Instantiate(&parent);
}

// The panel stacks its rows; a row lines its views up.
template <class Group>
void EnsureDropLayout(engine::GameObject& node)
{
    // A group already on the node keeps its own settings; these values apply just to one added
    // here.
    if (node.GetComponent<Group>() == nullptr) {
        auto& group = node.AddComponent<Group>();
        group.SetChildControlWidth(false);
        group.SetChildControlHeight(false);
        group.SetChildForceExpandWidth(false);
        group.SetChildForceExpandHeight(false);
        group.SetChildAlignment(engine::TextAnchor::MiddleCenter);
    }
}

} // namespace

void BankDropItemsPanel::Init(const std::vector<ItemCount>* items, bool bankItem)
{
    const std::string flags = std::string(bankItem ? "1" : "0") + ", is bankItem = " + (bankItem ? "True" : "False");
    if (items == nullptr) {
        GameLogger::error("BankDropItemsPanel: (ItemCount)items is null. startIndex = " + flags);
        return;
    }
    try {
        EnsureDropLayout<engine::VerticalLayoutGroup>(GetGameObject());
        Refill(*items, bankItem ? 1 : 0);
        ScaleRows();
    } catch (const std::exception& error) {
        GameLogger::error(std::string("BankDropItemsPanel: Exception ") + error.what() + ". startIndex = " + flags);
    }
    // Runs after a failed fill too, so the views placed before the failure still get laid out.
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(engine::RectTransform::Ensure(GetGameObject()));
}

void BankDropItemsPanel::Refill(const std::vector<ItemCount>& items, std::size_t firstShown)
{
    // Clamped at zero, as the unsigned subtraction would wrap when the list is empty and the first
    // item is skipped.
    const std::size_t needed = items.size() > firstShown ? items.size() - firstShown : 0;
    const std::size_t existing = bankDropItems.size();
    // Goes from the back so that an erase doesn't shift the entries still to be visited.
    for (std::size_t k = existing; k-- > 0;) {
        if (k < needed) {
            if (BankDropItem* view = bankDropItems[k].Get()) {
                view->Init(items[firstShown + k]);
            }
        } else {
            if (BankDropItem* view = bankDropItems[k].Get()) {
                engine::Object::Destroy(&view->GetGameObject());
            }
            bankDropItems.erase(bankDropItems.begin() + static_cast<std::ptrdiff_t>(k));
        }
    }
    const std::size_t perRow = static_cast<std::size_t>(MaxInRow > 0 ? MaxInRow : 1);
    // Continues where the kept views end. With firstShown 1, two to a row, 3 kept views and 6
    // items, j starts at 4: offset 3 fills the second row, offset 4 opens a third.
    for (std::size_t j = firstShown + existing; j < items.size(); ++j) {
        if ((j - firstShown) % perRow == 0) {
            engine::GameObject& row = InstantiateDropNode(bankDropItemsContainerPrefab, GetGameObject());
            EnsureDropLayout<engine::HorizontalLayoutGroup>(row);
            bankDropItemsContainers.push_back(&row);
        }
        AddView(items[j]);
    }
    // Rounded up: 5 views at two to a row need 3 rows. Rows past that lost their views above.
    const std::size_t rows = (needed + perRow - 1) / perRow;
    while (bankDropItemsContainers.size() > rows) {
        if (engine::GameObject* row = bankDropItemsContainers.back().Get()) {
            engine::Object::Destroy(row);
        }
        bankDropItemsContainers.pop_back();
    }
}

BankDropItem* BankDropItemsPanel::AddView(const ItemCount& item)
{
    engine::GameObject* row = bankDropItemsContainers.empty() ? nullptr : bankDropItemsContainers.back().Get();
    if (row == nullptr) {
        throw std::runtime_error("no row for the item view");
    }
    engine::GameObject& node = InstantiateDropNode(bankDropItemPrefab, *row);
    BankDropItem* view = node.GetComponent<BankDropItem>();
    if (view == nullptr) {
        view = &node.AddComponent<BankDropItem>();
    }
    // Set before Init, which reads it to write the count.
    view->_itemCountStyle = itemCountStyle;
    view->Init(item);
    bankDropItems.push_back(view);
    return view;
}

void BankDropItemsPanel::ScaleRows()
{
    if (bankDropItemsContainers.size() < SCALED_ROWS) {
        return;
    }
    const float scale = bigPanel ? BIG_PANEL_ROW_SCALE : ROW_SCALE;
    for (const auto& row : bankDropItemsContainers) {
        if (engine::GameObject* node = row.Get()) {
            node->GetTransform().SetLocalScale({scale, scale, 1.0f});
        }
    }
}

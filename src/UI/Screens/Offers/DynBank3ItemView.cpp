/*
 * Turns a template node into a cell that switches between an item with its count and an empty slot
 * with an arrow. Init fills the cell and Clear empties it. Clear leaves `current` as it was, so
 * only IsEmpty tells whether that item is on show.
 */
#include "UI/Screens/Offers/DynBank3ItemView.h"

#include "Static/Items/Item.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/IconPlacer.h"
#include "UI/Screens/Train/TrainLayout.h"
#include "UI/WindowsSystem/WindowLayout.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <exception>
#include <string>
#include <utility>

DynBank3ItemView& DynBank3ItemView::On(engine::GameObject& node)
{
    // A view made earlier comes back with its item and listeners untouched; calling this again
    // resets nothing.
    if (auto* existing = node.GetComponent<DynBank3ItemView>()) {
        return *existing;
    }
    auto& view = node.AddComponent<DynBank3ItemView>();
    view.icon = TrainLayout::Image(node, "icon");
    view.count = TrainLayout::Text(node, "count");
    view.arrow = TrainLayout::Node(node, "arrow");
    view.btn = TrainLayout::PlainButton(node, "btn");
    return view;
}

void DynBank3ItemView::Init(const ItemCount& itemCount)
{
    if (icon) {
        icon->GetGameObject().SetActive(true);
    }
    WindowLayout::SetActive(arrow.Get(), false);
    // The same item and count need no reload. The _isEmpty test matters because Clear wipes the
    // label but keeps `current`: without it, refilling a cleared slot with the same item would
    // leave the label blank.
    if (current && current->ItemId == itemCount.ItemId && current->Count == itemCount.Count && !_isEmpty) {
        return;
    }
    current = itemCount;
    if (const auto item = itemCount.GetItem(); item != nullptr && icon) {
        IconPlacer::LoadItemImage(icon.Get(), *item).Done([](auto&&) {}, [](const std::exception_ptr&) {});
    }
    WindowLayout::SetText(count, "x" + std::to_string(itemCount.Count));
    _isEmpty = false;
}

void DynBank3ItemView::Clear()
{
    if (icon) {
        icon->GetGameObject().SetActive(false);
    }
    WindowLayout::SetActive(arrow.Get(), true);
    WindowLayout::SetText(count, "");
    _isEmpty = true;
}

void DynBank3ItemView::OnClick(std::function<void()> action)
{
    if (BasicButton* button = btn.Get()) {
        // Handlers add up, so call RemoveAllListeners first to replace one. `action` must hold a
        // function, since calling an empty std::function throws.
        button->onClick().Subscribe([action = std::move(action)](engine::Unit) { action(); });
    }
}

void DynBank3ItemView::RemoveAllListeners()
{
    if (BasicButton* button = btn.Get()) {
        button->RemoveAllClickListeners();
    }
}
